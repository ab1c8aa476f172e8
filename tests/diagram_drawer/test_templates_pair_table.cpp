// The pairs drawn from row tables: stacked with a corner lead (the first part's middle lead is the
// entry) and side by side (a bridge between the joined sliders and the joined inner ends). Boxes
// are drawn at the part's own size in units of 96 x 56 px from (30, 30), so every offset lands on
// a whole pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "diagram/drawer/pair_table.h"
#include "blank_members.h"
#include "pair_mirror.h"
#include "part_probe.h"
#include "render_checks.h"
#include "rendered_check.h"
#include "support/qstring_printer.h"
#include "support/readable_cases.h"

namespace qm {
namespace {

// Two rheostats (P, Q) and lamps (A, B, ...) between them.
void fillRealRig(DrawerRig& rig, char16_t code, int count, double width, double height)
{
    rig.parts = {diagramPart("变阻器1", "P"), diagramPart("变阻器2", "Q")};
    QStringList members{"变阻器1○"};
    for (int i = 1; i <= count - 2; ++i) {
        rig.parts << diagramPart(QStringLiteral("电灯%1").arg(i), QString(QChar('A' + i - 1)));
        members << QStringLiteral("电灯%1∧").arg(i);
    }
    members << "变阻器2●";
    rig.table.append({"变阻器1", 0, 0, 0});
    rig.table.append({"变阻器2", 0, 0, 0});
    rig.virtualParts << virtualRecord("拟组件9", kindCodeText(code), members, width, height, {"左", "右"});
}

// At one unit per member no column has room to spare, so the codes that keep their top row at
// the left are mirror images too.
// clang-format off
const MirrorCase kNatural[] = {
    {"left", u'\u2524', 3, 2.75, 3.125},          {"right", u'\u251c', 4, 3.75, 3.125},
    {"left_heavy", u'\u2525', 4, 3.75, 3.125},    {"right_heavy", u'\u251d', 4, 2.75, 3.125},
    {"left_up", u'\u2526', 4, 3.75, 3.125},       {"right_up", u'\u251e', 5, 4.75, 3.125},
    {"left_down", u'\u2527', 5, 3.75, 3.125},     {"right_down", u'\u251f', 5, 4.75, 3.125},
    {"vertical_heavy", u'\u2528', 5, 3.75, 3.125},
    {"up", u'\u2534', 3, 3.5, 2.125},             {"down", u'\u252c', 4, 4.5, 2.125},
    {"left_up_side", u'\u2535', 4, 4.5, 3},       {"left_down_side", u'\u252d', 5, 4.5, 3},
    {"right_up_side", u'\u2536', 5, 5.5, 3},      {"right_down_side", u'\u252e', 5, 5.5, 2.125},
    {"up_heavy", u'\u2537', 5, 5.5, 3},           {"down_heavy", u'\u252f', 6, 5.5, 3},
    {"heavy_up", u'\u2538', 6, 5.5, 3},           {"heavy_down", u'\u2530', 7, 5.5, 3},
};
// clang-format on

// ---- exact coordinates ----

TEST(PairTableTemplates, SideBySideForward)
{
    DrawerRig rig;
    fillBlankRig(rig, u'\u2534', 3, 3.5, 2.125);
    drawWhole(rig, "∧", 3.5, 2.125);
    EXPECT_EQ(rig.calls({"line", "dot", "pen"}),
              QStringList({"pen solid 0 #000000", "line 30 89 54 89", "line 366 89 342 89", "line 54 121 54 89",
                           "line 342 121 342 89", "line 102 37 102 93", "line 294 37 294 93", "line 150 37 150 65",
                           "line 246 121 246 65", "line 102 37 294 37", "line 150 121 246 121", "pen solid 5 #000000",
                           "dot 150 37", "dot 246 121", "pen solid 0 #000000"}));
}

// Entered by "∨": the last part first at the left, the first one after the bridge's width, the
// bridge by its partner between them.
TEST(PairTableTemplates, MembersInBothVariants)
{
    DrawerRig rig;
    fillRealRig(rig, u'\u2534', 3, 3.5, 2.125);
    drawWhole(rig, "∧", 3.5, 2.125);
    EXPECT_EQ(partsDrawn(rig), QStringList({"P 54-151 @121 ^93", "Q 246-343 @121 ^93", "A 150-247 @65"}));
    rig.canvas.clearCalls();
    drawWhole(rig, "∨", 3.5, 2.125);
    EXPECT_EQ(partsDrawn(rig), QStringList({"Q 54-151 @121 ^93", "P 246-343 @121 ^93", "A 150-247 @65"}));

    DrawerRig corner;
    fillRealRig(corner, u'\u2524', 3, 2.75, 3.125);
    drawWhole(corner, "∧", 2.75, 3.125);
    EXPECT_EQ(partsDrawn(corner), QStringList({"P 78-175 @65 ^37", "A 78-175 @121", "Q 174-271 @177 ^149"}));
    corner.canvas.clearCalls();
    drawWhole(corner, "∨", 2.75, 3.125);
    EXPECT_EQ(partsDrawn(corner), QStringList({"Q 54-151 @177 ^149", "P 150-247 @65 ^37", "A 150-247 @121"}));
    const QStringList dots = corner.calls({"dot"});
    EXPECT_EQ(dots, QStringList({"dot 246 121", "dot 102 121"}));
}

// The members are entered as the mirror asks: the three-terminal ones by their own text facing
// the other way, the others by their partner terminal.
TEST(PairTableTemplates, MirrorEntersMembersMirrored)
{
    PairTemplate t{u'\u2534',
                   {byItself(1, 0.25, 0, grid::W1, grid::H1, SideArg::First), byItself(2, 0.5, 0, grid::W2, grid::H2),
                    hLine(0.25, 0, grid::W - 0.25)},
                   {},
                   0.5 + grid::W1 + grid::W2,
                   {2, 1}};
    const std::vector<TemplateRow> rows = mirroredRows(t);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].member, 2);
    EXPECT_TRUE(rows[0].byPartner);
    EXPECT_EQ(rows[1].member, 1);
    EXPECT_FALSE(rows[1].byPartner);
    EXPECT_EQ(rows[1].side, SideArg::FirstSwapped);
    // Summed from the left edge, the part's width written out and cancelled.
    EXPECT_TRUE(rows[0].x == grid::W1);
    EXPECT_TRUE(rows[1].x == 0.25 + grid::W2);
    EXPECT_TRUE(rows[2].x == 0.25 + grid::W1 + grid::W2);
    EXPECT_TRUE(rows[2].x2 == GridSum(0.25));
}

// A middle lead leaving from the box's centre stays there in the mirror, however far the part's
// width is from the width the rest is reflected about.
TEST(PairTableTemplates, MirrorKeepsTheBoxCentre)
{
    PairTemplate t{u'\u3013',
                   {vLine(0.5 * grid::W, 0, 0.25), dot(0.5 * grid::W, 0.25), hLine(0.25, 0.25, 0.5 * grid::W)},
                   {},
                   0.75 + grid::W1,
                   {}};
    const std::vector<TemplateRow> rows = mirroredRows(t);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].x == 0.5 * grid::W);
    EXPECT_TRUE(rows[1].x == 0.5 * grid::W);
    EXPECT_TRUE(rows[2].x == 0.5 + grid::W1);
    EXPECT_TRUE(rows[2].x2 == 0.5 * grid::W);
}

// Whole pixels are never scaled: reflected about the part's width, a lead a pixel past the far
// edge becomes one a pixel before the near edge.
TEST(PairTableTemplates, MirrorTurnsWholePixelsAround)
{
    PairTemplate t{u'\u3013', {hLine(grid::W - 0.25, 0.5 * grid::H, grid::W + px(1))}, {}, grid::W, {}};
    const std::vector<TemplateRow> rows = mirroredRows(t);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].x == GridSum(0.25));
    EXPECT_TRUE(rows[0].x2 == -1.0 * px(1));
    EXPECT_FALSE(rows[0].x2 == px(1));
}

// A row for one variant only: the "∧" drawing leaves out the row only the mirror draws, and the
// mirror leaves out the row only "∧" draws.
TEST(PairTableTemplates, RowsForOneVariantOnly)
{
    PairTemplate t{u'\u3013',
                   {forwardOnly(hLine(0.25, 0, 0.5)), mirrorOnly(hLine(0.25, 0, 0.75)), dot(0.25, 0)},
                   {},
                   GridSum(2),
                   {}};
    const std::vector<PairTemplate> made = withMirrors({t});
    const std::vector<TemplateRow>& forward = made.front().forward;
    const std::vector<TemplateRow>& backward = made.front().backward;
    ASSERT_EQ(forward.size(), 2u);
    EXPECT_TRUE(forward[0].x2 == GridSum(0.5));
    EXPECT_EQ(forward[1].kind, TemplateRow::Kind::Dot);
    ASSERT_EQ(backward.size(), 2u);
    EXPECT_TRUE(backward[0].x == GridSum(1.75));
    EXPECT_TRUE(backward[0].x2 == GridSum(1.25));
    EXPECT_EQ(backward[0].variant, TemplateRow::Variant::Both);
    EXPECT_TRUE(backward[1].x == GridSum(1.75));
}

// Exchanged members trade places, size terms (inside maxima too) and the lines built on their
// boxes; they are entered by their partners, a member given a side keeps its text and turns round.
TEST(PairTableTemplates, ExchangedMembersTradePlaces)
{
    using namespace grid;
    const std::vector<TemplateRow> rows =
        exchangedRows({byItself(1, 0.25, 0, W1, mx(H1, H3), s1), byItself(2, 0.25 + W1, 0, W2, H2),
                       byItself(3, 0.25 + W1 + W2, 0, W3, mx(H3, H4)), byPartner(4, 0.25, H1, W4, H4),
                       hLine(Lm(3) + 0.5 * W3, 0.5 * H3, W - W4)},
                      {{3, 4}});
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].member, 1);
    EXPECT_FALSE(rows[0].byPartner);
    EXPECT_EQ(rows[0].side, SideArg::FirstSwapped);
    EXPECT_TRUE(rows[0].y2 == mx(H1, H4));
    EXPECT_EQ(rows[1].member, 2);
    EXPECT_FALSE(rows[1].byPartner);
    EXPECT_EQ(rows[2].member, 4);
    EXPECT_TRUE(rows[2].byPartner);
    EXPECT_TRUE(rows[2].x == 0.25 + W1 + W2);
    EXPECT_TRUE(rows[2].x2 == W4);
    EXPECT_TRUE(rows[2].y2 == mx(H4, H3));
    EXPECT_EQ(rows[3].member, 3);
    EXPECT_FALSE(rows[3].byPartner);
    EXPECT_TRUE(rows[3].y2 == H3);
    EXPECT_TRUE(rows[4].x == Lm(4) + 0.5 * W4);
    EXPECT_TRUE(rows[4].y == 0.5 * H4);
    EXPECT_TRUE(rows[4].x2 == W - W3);
}

// The "∨" drawings that keep the top row at the column's left end: with a column wider than the
// top row the free room stays at its right end, closed by a filler; "∧" runs the top row's line
// on to the second part's middle lead instead.
TEST(PairTableTemplates, TopRowKeptLeftWithAWideColumn)
{
    DrawerRig rig;
    fillBlankRig(rig, u'\u251c', 4, 4.75, 3.125, {{2, 3}});
    drawWhole(rig, "∧", 4.75, 3.125);
    const QStringList forward = rig.calls({"line"});
    EXPECT_TRUE(forward.contains("line 270 65 414 65"));
    rig.canvas.clearCalls();
    drawWhole(rig, "∨", 4.75, 3.125);
    const QStringList backward = rig.calls({"line"});
    EXPECT_TRUE(backward.contains("line 102 65 150 65"));  // from the second part's middle lead
    EXPECT_TRUE(backward.contains("line 342 65 438 65"));  // the filler
    EXPECT_TRUE(backward.contains("line 438 65 438 177"));  // down the column's right end
}

// "┟" closes a top row narrower than its column in both variants, and only then.
TEST(PairTableTemplates, FillerOnlyWhereTheColumnIsWider)
{
    for (const QString mark : {"∧", "∨"}) {
        DrawerRig narrow;
        fillBlankRig(narrow, u'\u251f', 5, 4.75, 3.125);
        drawWhole(narrow, mark, 4.75, 3.125);
        DrawerRig wide;
        fillBlankRig(wide, u'\u251f', 5, 5.75, 3.125, {{2, 3}});
        drawWhole(wide, mark, 5.75, 3.125);
        EXPECT_EQ(wide.calls({"line"}).size(), narrow.calls({"line"}).size() + 1) << qPrintable(mark);
    }
    DrawerRig wide;
    fillBlankRig(wide, u'\u251f', 5, 5.75, 3.125, {{2, 3}});
    drawWhole(wide, "∧", 5.75, 3.125);
    EXPECT_TRUE(wide.calls({"line"}).contains("line 270 65 366 65"));
}

// Any other entry mark draws the pen change and the two end leads only.
TEST(PairTableTemplates, UnknownMarkDrawsOnlyTheEndLeads)
{
    for (const MirrorCase& c : kNatural) {
        DrawerRig rig;
        fillBlankRig(rig, c.code, c.members, 3, 3);
        drawWhole(rig, "◎", 3, 3);
        EXPECT_EQ(rig.calls({"line", "dot", "pen"}),
                  QStringList({"pen solid 0 #000000", "line 30 114 54 114", "line 318 114 294 114"}))
            << c.name;
    }
}

// ---- the mirror ----

class PairTableMirror : public testing::TestWithParam<MirrorCase> {};

TEST_P(PairTableMirror, MirroredLayoutIsTheMirrorImage) { expectMirrorImage(GetParam(), 10); }

INSTANTIATE_TEST_SUITE_P(Codes, PairTableMirror, testing::ValuesIn(kNatural), test::ByName());

// ---- a part no template draws ----

// A code no template knows, at the top or nested, leaves its place blank and is counted, so the
// caller can refuse the picture; every known code is drawn without a count.
TEST(PairTableTemplates, UndrawnPartsAreCounted)
{
    DrawerRig top;
    top.virtualParts << virtualRecord("拟组件1", kBlank, {}, 1, 1);
    top.draw("拟组件1∧", 30, 30, 96, 56);
    EXPECT_EQ(top.context.undrawnParts, 1);
    EXPECT_TRUE(top.calls().isEmpty());

    DrawerRig nested;
    nested.parts = {diagramPart("电灯1", "A")};
    nested.virtualParts << virtualRecord("拟组件1", kBlank, {}, 1, 1)
                        << virtualRecord("拟组件2", kSeriesCode, {"电灯1∧", "拟组件1∧"}, 2, 1);
    nested.draw("拟组件2∧", 30, 30, 192, 56);
    EXPECT_EQ(nested.context.undrawnParts, 1);
    EXPECT_EQ(partsDrawn(nested).size(), 1);

    for (const MirrorCase& c : kNatural) {
        DrawerRig rig;
        fillRealRig(rig, c.code, c.members, c.width, c.height);
        drawWhole(rig, "∧", c.width, c.height);
        drawWhole(rig, "∨", c.width, c.height);
        EXPECT_EQ(rig.context.undrawnParts, 0) << c.name;
        EXPECT_EQ(partsDrawn(rig).size(), 2 * c.members) << c.name;
    }
}

// Every kind code has a template: none of them, entered either way, is counted as undrawn.
TEST(PairTableTemplates, EveryKindCodeHasATemplate)
{
    for (const KindCode& k : kindCodes()) {
        for (const QString mark : {"∧", "∨", "○"}) {
            DrawerRig rig;
            rig.virtualParts << virtualRecord("拟组件1", kindCodeText(k.code), {}, 2, 2);
            rig.draw(QStringLiteral("拟组件1") + mark, 30, 30, 192, 112);
            EXPECT_EQ(rig.context.undrawnParts, 0) << qPrintable(kindCodeText(k.code)) << qPrintable(mark);
        }
    }
}

// ---- painted ----

// Rheostats and lamps painted at the part's size: every recorded line and dot is black, the
// pictures meet their leads, nothing lands outside the box. Set QM_DIAGRAM_PNG to keep a picture.
TEST(PairTableTemplatesRendered, PaintedLinesMeetTheParts)
{
    QImage sheet(640, 220 * int(std::size(kNatural)), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    int row = 0;
    for (const MirrorCase& c : kNatural) {
        const char* mark = row % 2 ? "∨" : "∧";
        DrawerRig rig;
        fillRealRig(rig, c.code, c.members, c.width, c.height);
        rig.pictures.load();
        drawWhole(rig, mark, c.width, c.height);
        PainterCanvas canvas(640, 220);
        DiagramContext context(canvas, rig.pictures, rig.table);
        drawDiagramPart(context, QStringLiteral("拟组件9") + mark, rig.attachments, rig.parts, rig.virtualParts, 30, 30,
                        c.width * kUnitWidth, c.height * kUnitHeight);
        const QImage& img = *canvas.image();
        EXPECT_GE(expectRecordingPainted(rig, img), 10) << c.name;
        EXPECT_EQ(paintedOutside(img, 30, 30, 30 + int(c.width * kUnitWidth) + 1, 30 + int(c.height * kUnitHeight) + 1),
                  0)
            << c.name;
        QPainter(&sheet).drawImage(0, 220 * row++, img);
    }
    const QString path = qEnvironmentVariable("QM_DIAGRAM_PNG");
    if (!path.isEmpty())
        sheet.save(QString(path).replace(QStringLiteral(".png"), QStringLiteral("-pair-table.png")));
}

}  // namespace
}  // namespace qm
