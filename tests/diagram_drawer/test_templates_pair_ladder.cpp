// The ladder templates: two three-terminal parts one above the other between two inner rails.
// Boxes are drawn at the part's own size in units of 96 x 56 px from (30, 30), so quarter and
// eighth units land on whole pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QMap>

#include "platform/canvas.h"
#include "blank_members.h"
#include "rendered_check.h"
#include "support/qstring_printer.h"

namespace qm {
namespace {

const char16_t kDownLeft = u'\u2510', kUpLeftHeavy = u'\u2519', kDownLeftHeavy = u'\u2511', kHeavyUpLeft = u'\u251b',
               kHeavyDownLeft = u'\u2513';

TEST(PairLadderTemplates, PlainLadderForward)
{
    DrawerRig rig;
    fillBlankRig(rig, kDownLeft, 3, 2, 3.25);
    drawWhole(rig, "∧", 2, 3.25);
    EXPECT_EQ(rig.calls({"line", "dot", "pen"}),
              QStringList({"pen solid 0 #000000", "line 30 121 54 121", "line 222 121 198 121", "line 54 37 54 121",
                           "line 198 205 198 121", "line 54 37 126 37", "line 198 205 126 205", "line 78 65 78 177",
                           "line 174 65 174 177", "pen solid 5 #000000", "dot 78 121", "dot 174 121",
                           "pen solid 0 #000000"}));
}

// Entered by "∨" only the outer leads and wires change; a wide left member moves the column.
TEST(PairLadderTemplates, FullLadderBackward)
{
    DrawerRig rig;
    fillBlankRig(rig, kHeavyDownLeft, 7, 5, 3.25, {{3, 2}});
    drawWhole(rig, "∨", 5, 3.25);
    EXPECT_EQ(rig.calls({"line", "dot"}),
              QStringList({"line 30 121 54 121", "line 510 121 486 121", "line 54 205 54 121", "line 486 37 486 121",
                           "line 486 37 318 37", "line 54 205 318 205", "line 78 65 78 177", "line 462 65 462 177",
                           "line 78 121 270 121", "line 462 121 366 121", "dot 78 121", "dot 462 121"}));
}

// Empty bottom cells get a line from the rail to the second part's end.
TEST(PairLadderTemplates, EmptyBottomCellsAreBridged)
{
    DrawerRig rig;
    fillBlankRig(rig, kDownLeftHeavy, 5, 4, 3.25);
    drawWhole(rig, "∧", 4, 3.25);
    const QStringList calls = rig.calls({"line"});
    EXPECT_TRUE(calls.contains("line 78 177 174 177"));
    EXPECT_TRUE(calls.contains("line 366 177 270 177"));
    EXPECT_TRUE(calls.contains("line 78 121 174 121"));
    EXPECT_TRUE(calls.contains("line 366 121 270 121"));
    EXPECT_EQ(calls.size(), 12);

    DrawerRig heavy;
    fillBlankRig(heavy, kHeavyUpLeft, 6, 4, 3.25);
    drawWhole(heavy, "∧", 4, 3.25);
    const QStringList six = heavy.calls({"line"});
    EXPECT_FALSE(six.contains("line 78 177 174 177"));  // m5 fills the bottom left cell
    EXPECT_TRUE(six.contains("line 366 177 270 177"));
}

TEST(PairLadderTemplates, UnknownMarkDrawsOnlyTheEndLeads)
{
    for (const char16_t code : {kDownLeft, kUpLeftHeavy, kDownLeftHeavy, kHeavyUpLeft, kHeavyDownLeft}) {
        DrawerRig rig;
        fillBlankRig(rig, code, 7, 3, 3.25);
        drawWhole(rig, "◎", 3, 3.25);
        EXPECT_EQ(rig.calls({"line", "dot"}), QStringList({"line 30 121 54 121", "line 318 121 294 121"}));
    }
}

// Members are drawn in table order into their cells; the second part with its middle lead down.
TEST(PairLadderTemplates, MembersGoIntoTheirCellsInOrder)
{
    DrawerRig rig;
    rig.parts = {diagramPart("变阻器1", "P"), diagramPart("变阻器2", "Q")};
    for (int i = 1; i <= 5; ++i)
        rig.parts << diagramPart(QStringLiteral("电灯%1").arg(i), QString(QChar('A' + i - 1)));
    rig.table.append({"变阻器1", 0, 0, 0});
    rig.table.append({"变阻器2", 0, 0, 0});
    rig.virtualParts << virtualRecord("拟组件9", kindCodeText(kHeavyDownLeft),
                                      {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "电灯4∧", "电灯5∧", "变阻器2●"}, 4,
                                      3.25, {"左", "右"});
    rig.pictures.load();
    drawWhole(rig, "∧", 4, 3.25);
    const QStringList texts = rig.textCalls();
    QStringList order;
    for (const QString& t : texts)
        order << t.section(' ', -1);
    const QStringList expected = {"B", "P", "C", "A", "D", "Q", "E"};
    QStringList seen;
    for (const QString& label : order)
        if (expected.contains(label) && !seen.contains(label))
            seen << label;
    EXPECT_EQ(seen, expected);
    // Three rows of symbols: three on top, m2 alone in the middle, three at the bottom.
    QMap<int, int> perRow;
    for (const QString& call : rig.pictureCalls())
        ++perRow[call.section(' ', 2, 2).toInt()];
    EXPECT_EQ(perRow.values(), QList<int>({3, 1, 3}));

    PainterCanvas canvas(500, 300);
    DiagramContext painter(canvas, rig.pictures, rig.table);
    AttachmentList none;
    drawDiagramPart(painter, "拟组件9∧", none, rig.parts, rig.virtualParts, 30, 30, 4 * kUnitWidth, 3.25 * kUnitHeight);
    const QImage& img = *canvas.image();
    const QString path = qEnvironmentVariable("QM_PAIR_LADDER_PNG");
    if (!path.isEmpty())
        img.save(path);
    EXPECT_GT(expectRecordingPainted(rig, img), 10);
}

}  // namespace
}  // namespace qm
