#include <gtest/gtest.h>

#include <QRegularExpression>

#include "drawer_rig.h"
#include "support/qstring_printer.h"

namespace qm {
namespace {

// The lamps' one-letter labels tell which lamp was drawn where, in drawing order: "B@174,58" is
// lamp 2 centred at (174, 58) (a label stands at (centre - 3, centre y - 26)).
QStringList labelsIn(const DrawerRig& rig)
{
    QStringList out;
    for (const QString& call : rig.textCalls()) {
        const QStringList f = call.split(' ');
        if (f.size() == 4 && f.at(3).size() == 1 && f.at(3).at(0).isUpper())
            out << QStringLiteral("%1@%2,%3").arg(f.at(3)).arg(f.at(1).toInt() + 3).arg(f.at(2).toInt() + 26);
    }
    return out;
}

QList<Component> lamps(int n)
{
    QList<Component> parts;
    for (int i = 1; i <= n; ++i)
        parts << diagramPart(QStringLiteral("电灯%1").arg(i), QString(QChar('A' + i - 1)));
    return parts;
}

// Each slot of the source row takes one grid unit from the left; with the positive pole on the
// right the slots run backwards, each entered by its other end, and empty slots are skipped.
TEST(BasicTemplates, VirtualSourceRow)
{
    DrawerRig rig;
    rig.parts = {diagramPart("开关1", "S1", 1), diagramPart("开关2", "S2", 0), diagramPart("电源1")};
    rig.virtualParts = {virtualRecord("拟电源1", kSourceCode, {"开关1∨", "电源1∧", "开关2∧"}, 3, 1)};
    rig.draw("拟电源1∧", 30, 200, 288, 56);
    EXPECT_EQ(rig.pictureCalls(),
              QStringList({"picture 61 216 34x24", "picture 157 216 34x24", "picture 253 216 34x24"}));
    EXPECT_EQ(rig.textCalls().filter("S"), QStringList({"text 71 202 S", "text 263 202 S"}));

    // Without switches the cell takes the whole row.
    DrawerRig alone;
    alone.virtualParts = {virtualRecord("拟电源1", kSourceCode, {"", "电源1∧", ""}, 1, 1)};
    alone.draw("拟电源1∧", 30, 200, 288, 56);
    EXPECT_EQ(alone.calls({"line", "picture"}),
              QStringList({"line 30 228 159 228", "line 189 228 319 228", "picture 157 216 34x24"}));

    DrawerRig mirrored;
    mirrored.parts = rig.parts;
    mirrored.context.powerSide = 1;
    mirrored.virtualParts = {virtualRecord("拟电源1", kSourceCode, {"", "电源1∧", "开关2∧"}, 2, 1)};
    mirrored.attachments = {{"开关2∨"}};
    mirrored.draw("拟电源1∨", 30, 200, 288, 56);
    // Switch 2 first, entered by its ∨ end: its ∨ end is on the left, where the mark goes.
    EXPECT_EQ(mirrored.pictureCalls(), QStringList({"picture 85 216 34x24", "picture 229 216 34x24"}));
    EXPECT_TRUE(mirrored.calls({"ellipse"}).contains("ellipse 46 215 51 220"));
}

TEST(BasicTemplates, SeriesForwardAndMirrored)
{
    DrawerRig rig;
    rig.parts = lamps(3);
    rig.virtualParts = {virtualRecord("拟电源1", kSourceCode, {"", "电源1∧", ""}, 1, 1),
                        virtualRecord("拟组件2", kSeriesCode, {"电灯2∧"}, 1, 1),
                        virtualRecord("拟组件3", kSeriesCode, {"电灯1∧", "拟组件2∧", "电灯3∨"}, 3, 1)};
    rig.draw("拟组件3∧", 30, 30, 288, 56);
    EXPECT_EQ(labelsIn(rig), QStringList({"A@78,58", "B@174,58", "C@270,58"}));
    // No lines of its own: only the members' leads, which meet.
    EXPECT_EQ(rig.calls({"line"}).mid(0, 3),
              QStringList({"line 30 58 63 58", "line 93 58 127 58", "line 126 58 159 58"}));

    // Entered by ∨: the members from the last, each entered by its other end.
    rig.canvas.clearCalls();
    rig.attachments = {{"电灯3∨"}, {"电灯2∨"}};
    rig.draw("拟组件3∨", 30, 30, 288, 56);
    EXPECT_EQ(labelsIn(rig), QStringList({"C@78,58", "B@174,58", "A@270,58"}));
    // Lamp 3 is entered by its ∧ end now, so its ∨ end is on its right; lamp 2's on its left.
    EXPECT_EQ(rig.calls({"ellipse"}), QStringList({"ellipse 112 45 117 50", "ellipse 136 45 141 50"}));

    rig.canvas.clearCalls();
    rig.draw("拟组件3○", 30, 30, 288, 56);
    EXPECT_TRUE(rig.calls().isEmpty());
}

// Parallel members are stacked between rails that run from the middle of the first to the middle
// of the last; stubs and dots at mid-height; the right stub reaches one pixel past the edge.
TEST(BasicTemplates, Parallel)
{
    DrawerRig rig;
    rig.parts = lamps(3);
    rig.virtualParts = {virtualRecord("拟组件1", kParallelCode, {"电灯1∧", "电灯2∨", "电灯3∧"}, 1.5, 3)};
    rig.draw("拟组件1∧", 30, 30, 144, 168);
    EXPECT_EQ(labelsIn(rig), QStringList({"A@102,58", "B@102,114", "C@102,170"}));
    const QStringList calls = rig.calls({"pen", "line", "dot"});
    EXPECT_EQ(calls.mid(calls.size() - 9),
              QStringList({"pen solid 0 #000000", "line 30 114 54 114", "line 150 114 175 114", "line 54 58 54 170",
                           "line 150 58 150 170", "pen solid 5 #000000", "dot 54 114", "dot 150 114",
                           "pen solid 0 #000000"}));

    // Entered by ∨: the same order top to bottom, every member mirrored.
    rig.canvas.clearCalls();
    rig.attachments = {{"电灯1∨"}};
    rig.draw("拟组件1∨", 30, 30, 144, 168);
    EXPECT_EQ(labelsIn(rig), QStringList({"A@102,58", "B@102,114", "C@102,170"}));
    EXPECT_EQ(rig.calls({"ellipse"}), QStringList({"ellipse 64 45 69 50"}));

    // Any other mark: the rails only.
    rig.canvas.clearCalls();
    rig.draw("拟组件1◎", 30, 30, 144, 168);
    EXPECT_TRUE(rig.pictureCalls().isEmpty());
    EXPECT_EQ(rig.calls({"line"}).size(), 4);
}

// A bridge of five lamps in a 4 x 3 unit box of 96 x 56 px units.
TEST(BasicTemplates, Bridge)
{
    DrawerRig rig;
    rig.parts = lamps(5);
    rig.virtualParts = {
        virtualRecord("拟组件1", kBridgeCode, {"电灯1∧", "电灯2∧", "电灯3∧", "电灯4∧", "电灯5∧"}, 4, 3)};
    rig.draw("拟组件1∧", 30, 30, 384, 168);
    // m1 top-left, m2 top-right, m3 between the junctions, m4 bottom-left, m5 bottom-right.
    EXPECT_EQ(labelsIn(rig), QStringList({"A@102,58", "B@342,58", "C@222,114", "D@102,170", "E@342,170"}));
    const QStringList lines = rig.calls({"line", "dot"});
    for (const char* expected :
         {"line 30 114 54 114", "line 390 114 414 114", "line 150 58 294 58", "line 174 58 174 114",
          "line 270 114 270 170", "line 150 170 294 170", "line 54 58 54 170", "line 390 58 390 170", "dot 54 114",
          "dot 390 114", "dot 174 58", "dot 270 170"})
        EXPECT_TRUE(lines.contains(expected)) << expected;
    EXPECT_EQ(lines.mid(lines.size() - 4), QStringList({"dot 54 114", "dot 390 114", "dot 174 58", "dot 270 170"}));

    // Entered by ∨: the columns change places, mirrored; the bridging lamp keeps its way round.
    rig.canvas.clearCalls();
    rig.attachments = {{"电灯2∨"}, {"电灯3∧"}};
    rig.draw("拟组件1∨", 30, 30, 384, 168);
    EXPECT_EQ(labelsIn(rig), QStringList({"B@102,58", "A@342,58", "C@222,114", "E@102,170", "D@342,170"}));
    // Lamp 2, entered by its ∨ end, has that end on its left; the bridging lamp its ∧ end.
    EXPECT_EQ(rig.calls({"ellipse"}), QStringList({"ellipse 64 45 69 50", "ellipse 184 101 189 106"}));
}

// A bypassed part: the part indented a quarter unit, the wire that shorts it underneath, one dot.
TEST(BasicTemplates, Bypassed)
{
    DrawerRig rig;
    rig.parts = lamps(1);
    rig.virtualParts = {virtualRecord("拟组件1", kBypassedCode, {"电灯1∧"}, 1.25, 1.125)};
    for (const char* mark : {"∧", "∨"}) {
        rig.canvas.clearCalls();
        rig.draw(QStringLiteral("拟组件1") + mark, 30, 30, 120, 63);
        EXPECT_EQ(labelsIn(rig), QStringList({"A@102,61"}));
        const QStringList calls = rig.calls({"pen", "line", "dot"});
        EXPECT_EQ(calls.mid(calls.size() - 8),
                  QStringList({"pen solid 0 #000000", "line 30 61 54 61", "line 54 61 54 91", "line 150 61 150 91",
                               "line 54 91 150 91", "pen solid 5 #000000", "dot 54 61", "pen solid 0 #000000"}));
    }
}

// An "@" inside an "@", directly or as the last of a series group: the inner bypass wire runs more
// than 4 px above the outer one (nearer, the two read as one wire), and the lamp's leads stay on
// the row of the outer stub, at grid units that cut to whole pixels differently.
TEST(BasicTemplates, NestedBypassWiresStandApart)
{
    for (const bool inSeries : {false, true}) {
        for (const double unitY : {40.0, 44.0, 56.0, 60.0}) {
            const QString what = QStringLiteral("%1, unit %2").arg(inSeries ? "in a series" : "direct").arg(unitY);
            DrawerRig rig;
            rig.parts = lamps(2);
            rig.virtualParts = {virtualRecord("拟组件1", kBypassedCode, {"电灯1∧"}, 1.25, 1.125),
                                virtualRecord("拟组件2", kSeriesCode, {"电灯2∧", "拟组件1∧"}, 2.25, 1.125),
                                virtualRecord("拟组件3", kBypassedCode, {inSeries ? "拟组件2∧" : "拟组件1∧"},
                                              inSeries ? 2.5 : 1.5, 1.25)};
            const double h = 1.25 * unitY;
            rig.draw("拟组件3∧", 30, 30, (inSeries ? 2.5 : 1.5) * 96, h);
            // The bypass wires: the horizontal lines below the lamps' row.
            const int mid = int(30 + h / 2);
            QList<int> wires;
            for (const QString& line : rig.calls({"line"})) {
                const QStringList f = line.split(' ');
                if (f.at(2) == f.at(4) && f.at(2).toInt() > mid)
                    wires << f.at(2).toInt();
            }
            ASSERT_EQ(wires.size(), 2) << qPrintable(what);
            EXPECT_GT(std::abs(wires.at(0) - wires.at(1)), 4) << qPrintable(what);
            // The lamps' symbols (their leads' row) by the pictures: a label in a box this tight
            // keeps its letters inside the box, lower than over a lamp of a full unit.
            for (const QString& picture : rig.calls({"picture"}))
                EXPECT_EQ(picture.split(' ').at(2).toInt() + 12, mid) << qPrintable(what + ": " + picture);
        }
    }
}

// Parts hanging from one node: stacked on a rail, far ends open; entered by ∨ only the rail.
TEST(BasicTemplates, Hanging)
{
    DrawerRig rig;
    rig.parts = lamps(2);
    rig.virtualParts = {virtualRecord("拟组件1", kHangingCode, {"电灯1∧", "电灯2∨"}, 1.25, 2)};
    rig.draw("拟组件1∧", 30, 30, 120, 112);
    EXPECT_EQ(labelsIn(rig), QStringList({"A@102,58", "B@102,114"}));
    QStringList calls = rig.calls({"pen", "line", "dot"});
    const QStringList own = {"pen solid 0 #000000", "line 30 86 54 86", "line 54 58 54 114",
                             "pen solid 5 #000000", "dot 54 86",        "pen solid 0 #000000"};
    EXPECT_EQ(calls.mid(calls.size() - 6), own);

    rig.canvas.clearCalls();
    rig.draw("拟组件1∨", 30, 30, 120, 112);
    EXPECT_EQ(rig.calls({"pen", "line", "dot"}), own);
}

}  // namespace
}  // namespace qm
