/*
 * Maps each symbol shape code to its side terminal marks, its parts-box category and the code it
 * becomes when mirrored or turned. The four transforms read one column of a 64-row table through a
 * member pointer, so each row holds all four results for one code, and codes outside 1-64 give 0.
 * Terminal marks are chosen by code group, and sideTerminalNames prefixes each non-empty mark with
 * the part's id. Category and the rheostat, meter and circle tests are plain range checks on the
 * code.
 */
#include "board/shape_codes.h"

#include <array>

#include "model/document.h"
#include "model/records.h"

namespace qm {

namespace {

// One table row: the codes a symbol takes after each transform. For code 1, row {2, 1, 3, 4} means
// a left-right flip gives 2, a vertical flip keeps 1, a clockwise turn gives 3 and a
// counter-clockwise turn 4.
struct Transforms {
    int leftRight;
    int topBottom;
    int clockwise;
    int counterClockwise;
};

// Row n - 1 for code n.
// clang-format off
constexpr std::array<Transforms, kShapeCodeCount> kTransforms = {{
    {2, 1, 3, 4}, {1, 2, 4, 3}, {3, 4, 2, 1}, {4, 3, 1, 2},                  // 1-4 source
    {5, 5, 7, 7}, {6, 6, 8, 8}, {7, 7, 5, 5}, {8, 8, 6, 6},                  // 5-8 switch
    {9, 12, 18, 15}, {11, 13, 19, 17}, {10, 14, 20, 16},                     // 9-11 double throw
    {12, 9, 15, 18}, {14, 10, 16, 20}, {13, 11, 17, 19},                     // 12-14
    {18, 15, 9, 12}, {19, 17, 11, 13}, {20, 16, 10, 14},                     // 15-17
    {15, 18, 12, 9}, {16, 20, 14, 10}, {17, 19, 13, 11},                     // 18-20
    {21, 21, 22, 22}, {22, 22, 21, 21},                                      // lamp
    {23, 23, 24, 24}, {24, 24, 23, 23},                                      // bell
    {25, 25, 26, 26}, {26, 26, 25, 25},                                      // resistor
    {27, 27, 28, 28}, {28, 28, 27, 27},                                      // resistance box
    {29, 30, 32, 31}, {30, 29, 31, 32}, {32, 31, 29, 30}, {31, 32, 30, 29},  // rheostat
    {33, 33, 34, 34}, {34, 34, 33, 33},                                      // motor
    {36, 35, 37, 38}, {35, 36, 38, 37}, {37, 38, 36, 35}, {38, 37, 35, 36},  // galvanometer
    {40, 39, 41, 42}, {39, 40, 42, 41}, {41, 42, 40, 39}, {42, 41, 39, 40},  // ammeter
    {44, 43, 45, 46}, {43, 44, 46, 45}, {45, 46, 44, 43}, {46, 45, 43, 44},  // voltmeter
    {48, 47, 49, 50}, {47, 48, 50, 49}, {49, 50, 48, 47}, {50, 49, 47, 48},  // diode
    {29, 53, 32, 31}, {29, 54, 32, 31}, {30, 51, 31, 32}, {30, 52, 31, 32},  // 51-54 rheostat variants
    {57, 31, 29, 30}, {58, 31, 29, 30}, {55, 32, 30, 29}, {56, 32, 30, 29},  // 55-58
    {59, 59, 60, 60}, {60, 60, 59, 59},                                      // empty circle
    {62, 61, 63, 64}, {61, 62, 64, 63}, {63, 64, 62, 61}, {64, 63, 61, 62},  // empty meter circle
}};
// clang-format on

int transformed(int code, int Transforms::*column)
{
    // Without this guard code 0 or 65 would index outside the array; 0 is the answer for no code.
    if (code < 1 || code > kShapeCodeCount)
        return 0;
    // For example shapeCodeTurnedClockwise(9) reads kTransforms[8].clockwise, which is 18; turning
    // variant 51 clockwise reads row 51 and gives 32, a plain rheostat code.
    return kTransforms[code - 1].*column;
}

}  // namespace

SideTerminals sideTerminalMarks(int code)
{
    // The three compound marks put a side character before these two; only the three-terminal
    // groups use them.
    const QString& up = mark::Positive;
    const QString& down = mark::Negative;
    const QString leftUp = QStringLiteral("左") + up;
    const QString rightUp = QStringLiteral("右") + up;
    const QString rightDown = QStringLiteral("右") + down;
    SideTerminals m;
    // Two-terminal symbols: the pair sits left/right or top/bottom, and a code mirrored from
    // another swaps the pair (code 2 is code 1 flipped, so its marks change sides).
    if (codeIn(code, {1, 5, 6, 21, 23, 25, 27, 33, 35, 39, 43, 47})) {
        m.left = up;
        m.right = down;
    } else if (codeIn(code, {2, 36, 40, 44, 48})) {
        m.left = down;
        m.right = up;
    } else if (codeIn(code, {3, 7, 8, 22, 24, 26, 28, 34, 37, 41, 45, 49})) {
        m.top = up;
        m.bottom = down;
    } else if (codeIn(code, {4, 38, 42, 46, 50})) {
        m.top = down;
        m.bottom = up;
    } else if (codeIn(code, {9, 10, 11, 29, 51, 52})) {
        if (code != 52)
            m.left = leftUp;
        m.top = rightUp;
        if (code != 51)
            m.right = rightDown;
    } else if (codeIn(code, {12, 13, 14, 30, 53, 54})) {
        if (code != 54)
            m.left = leftUp;
        if (code != 53)
            m.right = rightDown;
        m.bottom = rightUp;
    } else if (codeIn(code, {15, 16, 17, 31, 55, 56})) {
        m.left = rightUp;
        if (code != 56)
            m.top = leftUp;
        if (code != 55)
            m.bottom = rightDown;
    } else if (codeIn(code, {18, 19, 20, 32, 57, 58})) {
        if (code != 58)
            m.top = leftUp;
        m.right = rightUp;
        if (code != 57)
            m.bottom = rightDown;
    }
    // Codes in no group, such as 0 or 59-64, leave all four sides empty.
    return m;
}

SideTerminals sideTerminalNames(const Component& part)
{
    SideTerminals names = sideTerminalMarks(part.picture);
    // Only sides with a mark get the id, so an empty side still means no terminal; a part with id
    // R1 and code 25 gets left R1 followed by the up mark.
    for (QString* side : {&names.left, &names.right, &names.top, &names.bottom})
        if (!side->isEmpty())
            side->prepend(part.id);
    return names;
}

SideTerminals sideTerminalNames(const BoardDocument& board, int index)
{
    // boardParts is 1-based; index 0 and anything past the end give four empty sides.
    if (!board.boardParts.valid1(index))
        return {};
    return sideTerminalNames(board.boardParts.at1(index));
}

int shapeCodeFlippedLeftRight(int code) { return transformed(code, &Transforms::leftRight); }

int shapeCodeFlippedVertically(int code) { return transformed(code, &Transforms::topBottom); }

int shapeCodeTurnedClockwise(int code) { return transformed(code, &Transforms::clockwise); }

int shapeCodeTurnedCounterClockwise(int code) { return transformed(code, &Transforms::counterClockwise); }

// The first range holding the code wins; 51-58 share the rheostat category with 29-32.
QString shapeCodeCategory(int code)
{
    struct Range {
        int first;
        int last;
        const QString& category;
    };
    // clang-format off
    static const Range ranges[] = {
        {1, 4, kind::PowerSource},    {5, 8, kind::Switch},         {9, 20, kind::DoubleThrow},
        {21, 22, kind::Lamp},         {23, 24, kind::Bell},         {25, 26, kind::Resistor},
        {27, 28, kind::ResistanceBox}, {29, 32, kind::Rheostat},    {33, 34, kind::Motor},
        {35, 38, kind::Galvanometer}, {39, 42, kind::AmmeterDual},  {43, 46, kind::VoltmeterDual},
        {47, 50, kind::Diode},        {51, 58, kind::Rheostat},
    };
    // clang-format on
    for (const Range& r : ranges)
        if (code >= r.first && code <= r.last)
            return r.category;
    return {};
}

bool isRheostatCode(int code) { return (code >= 29 && code <= 32) || (code >= 51 && code <= 58); }

bool isMeterCode(int code) { return code >= 35 && code <= 46; }

// Covers the motor (33-34) and the meters (35-46) but not the picture-only circles 59-64.
bool isCircleCode(int code) { return code >= 33 && code <= 46; }

}  // namespace qm
