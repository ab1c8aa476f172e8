// Two three-terminal parts stacked in three rows: the first part in the top row, a column under it,
// the second part at the bottom right. Boxes are drawn at the part's own size in units of
// 96 x 56 px from (30, 30), so quarter and eighth units land on whole pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "diagram/drawer/diagram_lines.h"
#include "blank_members.h"
#include "pair_mirror.h"
#include "part_probe.h"
#include "render_checks.h"
#include "rendered_check.h"
#include "support/qstring_printer.h"
#include "support/readable_cases.h"

namespace qm {
namespace {

const char16_t kVertical = u'\u2520', kLeftUp = u'\u2529', kRightUp = u'\u2521', kLeftDown = u'\u252a',
               kRightDown = u'\u2522', kLeftHeavy = u'\u252b', kRightHeavy = u'\u2523';

// Two rheostats and lamps between them.
void fillRealRig(DrawerRig& rig, char16_t code, const QStringList& members, double width, double height)
{
    rig.parts = {diagramPart("变阻器1", "P"), diagramPart("变阻器2", "Q")};
    for (int i = 1; i <= 5; ++i)
        rig.parts << diagramPart(QStringLiteral("电灯%1").arg(i), QString(QChar('A' + i - 1)));
    rig.table.append({"变阻器1", 0, 0, 0});
    rig.table.append({"变阻器2", 0, 0, 0});
    rig.virtualParts << virtualRecord("拟组件9", kindCodeText(code), members, width, height, {"左", "右"});
}

// ---- exact coordinates ----

TEST(PairStackedTemplates, FullestCodeForward)
{
    DrawerRig rig;
    fillBlankRig(rig, kVertical, 5, 4.75, 3.125);
    drawWhole(rig, "∧", 4.75, 3.125);
    EXPECT_EQ(rig.calls({"line", "dot", "pen"}),
              QStringList({"pen solid 0 #000000", "line 30 117 54 117", "line 486 117 462 117", "line 54 37 54 117",
                           "line 462 177 462 117", "line 54 37 126 37", "line 78 65 78 177", "line 270 65 270 121",
                           "line 366 121 414 121", "line 414 121 414 149", "line 78 177 366 177", "pen solid 5 #000000",
                           "dot 78 121", "dot 270 121", "pen solid 0 #000000"}));
}

// A column wider than the top row: the filler joins the top row's right end to the column's.
TEST(PairStackedTemplates, FillerWhenTheColumnIsWider)
{
    DrawerRig rig;
    fillBlankRig(rig, kVertical, 5, 5.75, 3.125, {{2, 3}});
    drawWhole(rig, "∧", 5.75, 3.125);
    EXPECT_TRUE(rig.calls({"line"}).contains("line 270 65 366 65"));
}

// Mirrored with a wide column: the last part first at the left, the top row packed at the
// column's left end, the filler at its right end, the dots on the column's two sides.
TEST(PairStackedTemplates, MirroredTopRowKeepsLeft)
{
    DrawerRig rig;
    fillBlankRig(rig, kVertical, 5, 5.75, 3.125, {{2, 3}});
    drawWhole(rig, "∨", 5.75, 3.125);
    EXPECT_EQ(rig.calls({"line", "dot"}),
              QStringList({"line 30 117 54 117", "line 582 117 558 117", "line 54 177 54 117", "line 558 37 558 117",
                           "line 558 37 390 37", "line 150 177 534 177", "line 438 65 534 65", "line 246 65 246 121",
                           "line 534 65 534 177", "line 102 121 150 121", "line 102 121 102 149", "dot 246 121",
                           "dot 534 121"}));
}

// Any other entry mark draws the pen change and the two end leads only.
TEST(PairStackedTemplates, UnknownMarkDrawsOnlyTheEndLeads)
{
    for (const char16_t code : {kVertical, kLeftUp, kRightUp, kLeftDown, kRightDown, kLeftHeavy, kRightHeavy}) {
        DrawerRig rig;
        fillBlankRig(rig, code, 7, 3, 3);
        drawWhole(rig, "◎", 3, 3);
        EXPECT_EQ(rig.calls({"line", "dot", "pen"}),
                  QStringList({"pen solid 0 #000000", "line 30 114 54 114", "line 318 114 294 114"}));
    }
}

// ---- real members: order of the calls, boxes and middle leads ----

TEST(PairStackedTemplates, MembersInBothVariants)
{
    const QStringList members = {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"};
    DrawerRig rig;
    fillRealRig(rig, kVertical, members, 4.75, 3.125);
    drawWhole(rig, "∧", 4.75, 3.125);
    EXPECT_EQ(partsDrawn(rig), QStringList({"P 78-175 @65 ^37", "B 174-271 @65", "A 78-271 @121", "C 270-367 @121",
                                            "Q 366-463 @177 ^149"}));
    rig.canvas.clearCalls();
    drawWhole(rig, "∨", 4.75, 3.125);
    EXPECT_EQ(partsDrawn(rig), QStringList({"Q 54-151 @177 ^149", "C 150-247 @121", "B 246-343 @65",
                                            "P 342-439 @65 ^37", "A 246-439 @121"}));
}

// ---- the mirror ----

const MirrorCase kNatural[] = {
    {"vertical", kVertical, 5, 4.75, 3.125},      {"left_up", kLeftUp, 5, 3.75, 3.125},
    {"right_up", kRightUp, 6, 4.75, 3.125},       {"left_down", kLeftDown, 6, 5.75, 3.125},
    {"right_down", kRightDown, 6, 4.75, 3.125},   {"left_heavy", kLeftHeavy, 6, 4.75, 3.125},
    {"right_heavy", kRightHeavy, 7, 5.75, 3.125},
};

class PairStackedMirror : public testing::TestWithParam<MirrorCase> {};

// At the part's own size with members of one unit, "∨" draws the mirror image of "∧".
TEST_P(PairStackedMirror, MirroredLayoutIsTheMirrorImage) { expectMirrorImage(GetParam(), 10); }

INSTANTIATE_TEST_SUITE_P(Codes, PairStackedMirror, testing::ValuesIn(kNatural), test::ByName());

// ---- painted ----

// Rheostats and lamps painted at the part's size: every recorded line and dot is black, the
// pictures meet their leads, nothing lands outside the box. Set QM_DIAGRAM_PNG to keep a picture.
TEST(PairStackedTemplatesRendered, PaintedLinesMeetTheParts)
{
    struct Case {
        char16_t code;
        QStringList members;
        double width, height;
        const char* mark;
    };
    const Case cases[] = {
        {kVertical, {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"}, 4.75, 3.125, "∧"},
        {kRightUp, {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "电灯4∧", "变阻器2●"}, 4.75, 3.125, "∨"},
        {kRightHeavy, {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "电灯4∧", "电灯5∧", "变阻器2●"}, 5.75, 3.125, "∨"},
    };
    QImage sheet(640, 220 * int(std::size(cases)), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    int row = 0;
    for (const Case& c : cases) {
        DrawerRig rig;
        fillRealRig(rig, c.code, c.members, c.width, c.height);
        rig.pictures.load();
        drawWhole(rig, c.mark, c.width, c.height);
        PainterCanvas canvas(640, 220);
        DiagramContext context(canvas, rig.pictures, rig.table);
        drawDiagramPart(context, QStringLiteral("拟组件9") + c.mark, rig.attachments, rig.parts, rig.virtualParts, 30,
                        30, c.width * kUnitWidth, c.height * kUnitHeight);
        const QImage& img = *canvas.image();
        EXPECT_GE(expectRecordingPainted(rig, img), 10);
        EXPECT_EQ(paintedOutside(img, 30, 30, 30 + int(c.width * kUnitWidth) + 1, 30 + int(c.height * kUnitHeight) + 1),
                  0);
        QPainter(&sheet).drawImage(0, 220 * row++, img);
    }
    const QString path = qEnvironmentVariable("QM_DIAGRAM_PNG");
    if (!path.isEmpty())
        sheet.save(QString(path).replace(QStringLiteral(".png"), QStringLiteral("-pair-stacked.png")));
}

}  // namespace
}  // namespace qm
