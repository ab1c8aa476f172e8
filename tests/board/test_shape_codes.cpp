/*
 * Tests for the picture-code tables: what each code becomes under a left-right mirror, a
 * top-bottom mirror and quarter turns, which state each code implies, which side carries which
 * terminal mark, and the board grid's size and node positions for a canvas size. Codes up to 50
 * are checked geometrically: the transform must carry each side's terminal to where it moves the
 * picture. The rheostat variants above 50 do not cycle under repeated transforms and are checked
 * row by row. Each invalid code tried maps to 0.
 */
#include <gtest/gtest.h>

#include <climits>

#include "board/board_grid.h"
#include "board/shape_codes.h"
#include "model/document.h"

namespace qm {
namespace {

using Transform = int (*)(int);

// Applies the transform n times, so times(t, 4, c) checks that four quarter turns come back to c.
int times(Transform t, int n, int code)
{
    for (int i = 0; i < n; ++i)
        code = t(code);
    return code;
}

// True for codes up to 50 and for picture-only codes, but not for the rheostat variants between
// them. A variant mirrored becomes a plain code (51 mirrored left-right gives 29, which mirrors to
// itself), so repeating the transform does not bring it back.
bool pictureOnlyOrPlain(int code) { return code <= 50 || code >= kFirstPictureOnlyCode; }

TEST(ShapeCodes, MirrorsAreInvolutionsAndTurnsCycleExceptRheostatVariants)
{
    for (int code = 1; code <= kShapeCodeCount; ++code) {
        SCOPED_TRACE(code);
        // A left-right of a top-bottom mirror is a half turn, for every code.
        EXPECT_EQ(shapeCodeFlippedLeftRight(shapeCodeFlippedVertically(code)),
                  times(shapeCodeTurnedClockwise, 2, code));
        if (!pictureOnlyOrPlain(code))
            continue;
        EXPECT_EQ(times(shapeCodeFlippedLeftRight, 2, code), code);
        EXPECT_EQ(times(shapeCodeFlippedVertically, 2, code), code);
        EXPECT_EQ(times(shapeCodeTurnedClockwise, 4, code), code);
        EXPECT_EQ(shapeCodeTurnedCounterClockwise(shapeCodeTurnedClockwise(code)), code);
        EXPECT_EQ(shapeCodeTurnedClockwise(shapeCodeTurnedCounterClockwise(code)), code);
    }
}

TEST(ShapeCodes, TransformsStayInTheirFamilyAndTheStateFollowsTheNewCode)
{
    for (int code = 1; code <= kShapeCodeCount; ++code) {
        for (Transform t : {shapeCodeFlippedLeftRight, shapeCodeFlippedVertically, shapeCodeTurnedClockwise,
                            shapeCodeTurnedCounterClockwise}) {
            // Every output must be a valid code of the same category, and picture-only codes map
            // only among themselves.
            const int out = t(code);
            SCOPED_TRACE(testing::Message() << code << " -> " << out);
            ASSERT_GE(out, 1);
            ASSERT_LE(out, kShapeCodeCount);
            EXPECT_EQ(shapeCodeCategory(out), shapeCodeCategory(code));
            EXPECT_EQ(code >= kFirstPictureOnlyCode, out >= kFirstPictureOnlyCode);
        }
    }
    // Switches keep open or closed through turns.
    EXPECT_EQ(stateOfShapeCode(shapeCodeTurnedClockwise(6)), 1);
    EXPECT_EQ(stateOfShapeCode(shapeCodeTurnedClockwise(5)), 0);
}

// Where a transform moves each side: left, right, top, bottom.
SideTerminals moved(const SideTerminals& s, Transform t)
{
    if (t == shapeCodeFlippedLeftRight)
        return {s.right, s.left, s.top, s.bottom};
    if (t == shapeCodeFlippedVertically)
        return {s.left, s.right, s.bottom, s.top};
    // A clockwise turn carries the old left side to the top, the top to the right, the right to
    // the bottom and the bottom to the left. The fields are in SideTerminals order: left, right,
    // top, bottom.
    if (t == shapeCodeTurnedClockwise)
        return {s.bottom, s.top, s.left, s.right};
    // Anything else is taken as the counter-clockwise turn, the reverse of the one above.
    return {s.top, s.bottom, s.right, s.left};
}

SideTerminals presence(const SideTerminals& s)
{
    // Replaces each non-empty mark with a placeholder, so the comparison checks only which sides
    // have a terminal, not which mark sits there.
    auto mark = [](const QString& m) { return m.isEmpty() ? QString() : QStringLiteral("x"); };
    return {mark(s.left), mark(s.right), mark(s.top), mark(s.bottom)};
}

// The tables are geometric: the terminals of the new code sit where the transform carries the old
// ones, and the polar parts' marks travel with them.
TEST(ShapeCodes, TerminalSidesMoveWithThePicture)
{
    for (int code = 1; code <= 50; ++code) {
        for (Transform t : {shapeCodeFlippedLeftRight, shapeCodeFlippedVertically, shapeCodeTurnedClockwise,
                            shapeCodeTurnedCounterClockwise}) {
            const int out = t(code);
            SCOPED_TRACE(testing::Message() << code << " -> " << out);
            const SideTerminals expected = moved(sideTerminalMarks(code), t);
            // For polar codes the exact mark must travel with its side; for the others only the
            // set of occupied sides is checked.
            const bool polar = code <= 4 || code >= 35;
            if (polar)
                EXPECT_EQ(sideTerminalMarks(out), expected);
            else
                EXPECT_EQ(presence(sideTerminalMarks(out)), presence(expected));
        }
    }
    // The mirror along a variant's missing lead keeps the variant.
    for (int code : {51, 52, 53, 54})
        EXPECT_EQ(sideTerminalMarks(shapeCodeFlippedVertically(code)),
                  moved(sideTerminalMarks(code), shapeCodeFlippedVertically));
    // For 55 to 58 only the occupied sides are compared after the left-right mirror.
    for (int code : {55, 56, 57, 58})
        EXPECT_EQ(presence(sideTerminalMarks(shapeCodeFlippedLeftRight(code))),
                  presence(moved(sideTerminalMarks(code), shapeCodeFlippedLeftRight)));
}

TEST(ShapeCodes, TableRowsAndFixedCycles)
{
    // Each row gives a code's image under the left-right mirror, the top-bottom mirror, the
    // clockwise turn and the counter-clockwise turn. Code 59 maps to itself under both mirrors and
    // to 60 under both turns.
    struct Row {
        int code, leftRight, topBottom, clockwise, counterClockwise;
    };
    // clang-format off
    const Row rows[] = {
        {1, 2, 1, 3, 4},     {9, 9, 12, 18, 15},  {10, 11, 13, 19, 17}, {20, 17, 19, 13, 11},
        {29, 29, 30, 32, 31}, {35, 36, 35, 37, 38}, {50, 50, 49, 47, 48}, {51, 29, 53, 32, 31},
        {52, 29, 54, 32, 31}, {55, 57, 31, 29, 30}, {58, 56, 32, 30, 29}, {59, 59, 59, 60, 60},
        {64, 64, 63, 61, 62},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(shapeCodeFlippedLeftRight(r.code), r.leftRight);
        EXPECT_EQ(shapeCodeFlippedVertically(r.code), r.topBottom);
        EXPECT_EQ(shapeCodeTurnedClockwise(r.code), r.clockwise);
        EXPECT_EQ(shapeCodeTurnedCounterClockwise(r.code), r.counterClockwise);
    }
    // The double-throw blade turns with the picture.
    for (const QList<int>& cycle : {QList<int>{9, 18, 12, 15}, {10, 19, 14, 17}, {11, 20, 13, 16}})
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(shapeCodeTurnedClockwise(cycle[i]), cycle[(i + 1) % 4]);
    // Zero, negative codes, 65 and 1000 give 0 from every transform rather than some other code.
    for (int bad : {0, -1, 65, 1000})
        for (Transform t : {shapeCodeFlippedLeftRight, shapeCodeFlippedVertically, shapeCodeTurnedClockwise,
                            shapeCodeTurnedCounterClockwise})
            EXPECT_EQ(t(bad), 0);
}

TEST(ShapeCodes, StateOfEveryCode)
{
    // The range runs one past each end, so out-of-range codes are checked to have state 0. Only
    // the listed switch codes have a state, either 1 or 3.
    for (int code = -1; code <= 66; ++code) {
        int expected = 0;
        if (code == 6 || code == 8 || code == 10 || code == 13 || code == 16 || code == 19)
            expected = 1;
        else if (code == 11 || code == 14 || code == 17 || code == 20)
            expected = 3;
        EXPECT_EQ(stateOfShapeCode(code), expected) << code;
    }
}

TEST(ShapeCodes, SideTerminalNamesFollowTheTerminalTable)
{
    // A row lists the sides as left, top, right, bottom, while SideTerminals is built below as
    // left, right, top, bottom.
    struct Row {
        int code;
        const char* left;
        const char* top;
        const char* right;
        const char* bottom;
    };
    // clang-format off
    const Row rows[] = {
        {1, "∧", "", "∨", ""},       {2, "∨", "", "∧", ""},         {3, "", "∧", "", "∨"},
        {4, "", "∨", "", "∧"},       {47, "∧", "", "∨", ""},        {49, "", "∧", "", "∨"},
        {9, "左∧", "右∧", "右∨", ""}, {51, "左∧", "右∧", "", ""},     {52, "", "右∧", "右∨", ""},
        {12, "左∧", "", "右∨", "右∧"}, {53, "左∧", "", "", "右∧"},     {54, "", "", "右∨", "右∧"},
        {15, "右∧", "左∧", "", "右∨"}, {55, "右∧", "左∧", "", ""},     {56, "右∧", "", "", "右∨"},
        {18, "", "左∧", "右∧", "右∨"}, {57, "", "左∧", "右∧", ""},     {58, "", "", "右∧", "右∨"},
        {59, "", "", "", ""},        {64, "", "", "", ""},          {0, "", "", "", ""},
    };
    // clang-format on
    BoardDocument board;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        Component part;
        part.id = QStringLiteral("变阻器1");
        part.picture = r.code;
        board.boardParts = {part};
        // An empty mark gives an empty name; otherwise the name is the part's id followed by the
        // mark.
        auto named = [&](const char* mark) { return *mark ? part.id + QString::fromUtf8(mark) : QString(); };
        EXPECT_EQ(sideTerminalNames(board, 1),
                  (SideTerminals{named(r.left), named(r.right), named(r.top), named(r.bottom)}));
    }
    // Index 2 is past the single part and 0 is below the 1-based range; both give all sides empty.
    EXPECT_EQ(sideTerminalNames(board, 2), SideTerminals{});
    EXPECT_EQ(sideTerminalNames(board, 0), SideTerminals{});
}

TEST(ShapeCodes, TurningARheostatVariantGivesAllThreeTerminals)
{
    // Code 52 has marks only on the top and right. Its clockwise turn is the full rheostat code
    // 32, so all three terminals come back.
    const int turned = shapeCodeTurnedClockwise(52);
    EXPECT_EQ(turned, 32);
    const SideTerminals marks = sideTerminalMarks(turned);
    EXPECT_FALSE(marks.top.isEmpty());
    EXPECT_FALSE(marks.right.isEmpty());
    EXPECT_FALSE(marks.bottom.isEmpty());
}

// Cells are 30 pixels. The count on each axis is what fits after 40 pixels of margins, rounded
// down to an even number. The origin is half the space the cells leave: (621 − 18 × 30) / 2 = 40
// and (502 − 14 × 30) / 2 = 41.
TEST(BoardGridGeometry, FollowsTheCanvasSize)
{
    struct Row {
        int width, height, columns, rows, originX, originY;
    };
    // clang-format off
    const Row rows[] = {
        {621, 502, 18, 14, 40, 41},  // 581 / 30 = 19 -> 18; 462 / 30 = 15 -> 14
        {100, 100, 2, 2, 20, 20},    // 60 / 30 = 2 exactly
        {99, 99, 0, 0, 49, 49},      // one cell fits: odd, so none
        {40, 40, 0, 0, 20, 20},      // no room inside the margins
        {10, 0, 0, 0, 5, 0},         // smaller than the margins: no cells, never a negative count
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.width << "x" << r.height);
        BoardGrid grid;
        grid.recompute(r.width, r.height);
        EXPECT_EQ(grid.boardGridColumns, r.columns);
        EXPECT_EQ(grid.boardGridRows, r.rows);
        EXPECT_EQ(grid.boardOriginX, r.originX);
        EXPECT_EQ(grid.boardOriginY, r.originY);
    }
    BoardGrid grid;
    grid.recompute(621, 502);
    // A node's pixel is the origin plus 30 pixels per step: 40 + 3 × 30 = 130 and 41 + 2 × 30 =
    // 101.
    EXPECT_EQ(grid.nodePixel({3, 2}), QPoint(130, 101));
    // A node far off the grid is held to a billion pixels instead of overflowing.
    EXPECT_EQ(grid.nodePixel({INT_MAX, INT_MIN}), QPoint(1'000'000'000, -1'000'000'000));
    // These nodes are far off the grid but still in range, so they are not clamped: 40 − 1,000,000
    // × 30.
    EXPECT_EQ(grid.nodePixel({-1'000'000, 1'000'000}), QPoint(40 - 30'000'000, 41 + 30'000'000));
}

}  // namespace
}  // namespace qm
