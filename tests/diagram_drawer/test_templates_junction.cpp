// A three-terminal part with parts wired across two of its ends ("┿", "┾", "╆", "╀", "╁", "╉",
// "╂"), drawn with 96 x 56 px grid units: rows, buses, the carried middle lead and the dots, for
// each way the part can face and its middle lead can point.
#include <gtest/gtest.h>

#include "drawer_rig.h"
#include "part_probe.h"
#include "support/qstring_printer.h"

namespace qm {
namespace {

const QString kOuter = kindCodeText(u'\u253f');  // ┿
const QString kLeftHalf = kindCodeText(u'\u253e');  // ┾
const QString kRightHalf = kindCodeText(u'\u2546');  // ╆
const QString kBothHalves = kindCodeText(u'\u2540');  // ╀
const QString kOuterAndLeft = kindCodeText(u'\u2541');  // ╁
const QString kOuterAndRight = kindCodeText(u'\u2549');  // ╉
const QString kAll = kindCodeText(u'\u2542');  // ╂

// Rheostat P1, fully wired; lamps A to F.
DrawerRig junctionRig()
{
    DrawerRig rig;
    rig.parts = {diagramPart("变阻器1", "P1")};
    for (int i = 1; i <= 6; ++i)
        rig.parts << diagramPart(QStringLiteral("电灯%1").arg(i), QString(QChar('A' + i - 1)));
    rig.table.append({"变阻器1", 0, 0, 0});
    return rig;
}

// "┿": the part over the member across its outer ends, both as wide as the column; the part's
// own middle lead reaches the edge. Turned over with the middle lead down.
TEST(JunctionTemplates, AcrossOuterEnds)
{
    DrawerRig rig = junctionRig();
    rig.virtualParts = {virtualRecord("拟组件1", kOuter, {"变阻器1○", "电灯1∧"}, 1.5, 2, {kSideLeft})};
    rig.draw("拟组件1○", 30, 30, 144, 112, 0, 0, kSideLeft);
    EXPECT_EQ(partsDrawn(rig), QStringList({"P1 54-151 @58 ^30", "A 54-151 @114"}));
    const QStringList own = {"line 30 86 54 86",    "line 174 86 150 86", "line 54 58 54 114",
                             "line 150 58 150 114", "dot 54 86",          "dot 150 86"};
    EXPECT_EQ(ownLines(rig), own);

    // The entry mark changes nothing; only the side and the middle lead orient the part.
    for (const char* mark : {"◎", "●"}) {
        DrawerRig again = junctionRig();
        again.virtualParts = rig.virtualParts;
        again.draw(QStringLiteral("拟组件1") + mark, 30, 30, 144, 112, 0, 0, kSideLeft);
        EXPECT_EQ(again.canvas.calls(), rig.canvas.calls()) << mark;
    }

    rig.canvas.clearCalls();
    rig.draw("拟组件1○", 30, 30, 144, 112, 0, 1, kSideLeft);
    EXPECT_EQ(partsDrawn(rig), QStringList({"P1 54-151 @114 v142", "A 54-151 @58"}));
    EXPECT_EQ(ownLines(rig), QStringList({"line 30 86 54 86", "line 174 86 150 86", "line 54 114 54 58",
                                          "line 150 114 150 58", "dot 54 86", "dot 150 86"}));
    // A box whose edges cut to whole pixels unevenly: the lead still reaches the bottom edge, where
    // the wire below it runs.
    rig.canvas.clearCalls();
    rig.draw("拟组件1○", 30, 30, 144, 111.4, 0, 1, kSideLeft);
    ASSERT_FALSE(partsDrawn(rig).isEmpty());
    EXPECT_TRUE(partsDrawn(rig).first().endsWith("v141")) << partsDrawn(rig).first().toStdString();

    // Facing right the member across the outer ends is entered from its other end.
    rig.canvas.clearCalls();
    rig.attachments = {{"电灯1∨"}};
    rig.draw("拟组件1○", 30, 30, 144, 112, 0, 0, kSideRight);
    EXPECT_EQ(ownLines(rig), own);
    EXPECT_EQ(markTicks(rig), QStringList({"line 66 114 66 104"}));

    // Facing neither way, or a middle lead neither up nor down: the two leads only.
    for (const auto& [side, down] : {std::pair{QString(), 0}, std::pair{kSideLeft, 2}}) {
        DrawerRig bare = junctionRig();
        bare.virtualParts = rig.virtualParts;
        bare.draw("拟组件1○", 30, 30, 144, 112, 0, down, side);
        EXPECT_TRUE(partsDrawn(bare).isEmpty());
        EXPECT_EQ(ownLines(bare), QStringList({"line 30 86 54 86", "line 174 86 150 86"}));
    }
}

struct JunctionCase {
    const char* name;
    QString code;
    QStringList members;
    double W, H;
    int w, h;
    QString side;
    int middleLeadDown;
    QStringList parts;
    QStringList own;  // the template's own lines and dots, after the two leads
};

// Each template at a real-part size, for the part facing either way and with its middle lead up
// or down; the box is at (30, 30).
TEST(JunctionTemplates, RowsBusesAndTheCarriedMiddleLead)
{
    const QString L = kSideLeft, R = kSideRight;
    // clang-format off
    const JunctionCase cases[] = {
        {"┾ facing left: the member across ○ and ◎ upper left, the part lower right", kLeftHalf,
         {"变阻器1○", "电灯1∧"}, 2.5, 2.375, 240, 133, L, 0,
         {"A 54-151 @79", "P1 150-247 @135 ^107"},
         {"line 54 79 54 135", "line 246 135 246 96", "line 150 79 198 79", "line 54 135 150 135",
          "line 198 44 198 107", "line 198 44 150 44", "line 150 30 150 44", "dot 54 96", "dot 198 79"}},
        {"┾ facing right: the mirror image", kLeftHalf, {"变阻器1○", "电灯1∧"}, 2.5, 2.375, 240, 133, R, 0,
         {"A 150-247 @79", "P1 54-151 @135 ^107"},
         {"line 246 79 246 135", "line 54 135 54 96", "line 150 79 102 79", "line 246 135 150 135",
          "line 102 44 102 107", "line 102 44 150 44", "line 150 30 150 44", "dot 246 96", "dot 102 79"}},
        {"┾ with the middle lead down: upside down, the lead from a pixel below the box", kLeftHalf,
         {"变阻器1○", "电灯1∧"}, 2.5, 2.375, 240, 133, L, 1,
         {"A 54-151 @114", "P1 150-247 @58 v86"},
         {"line 54 114 54 58", "line 246 58 246 96", "line 150 114 198 114", "line 54 58 150 58",
          "line 198 149 198 86", "line 198 149 150 149", "line 150 164 150 149", "dot 54 96", "dot 198 114"}},
        {"╆ facing left: the ┾ figure mirrored", kRightHalf, {"变阻器1○", "电灯1∧"}, 2.5, 2.375, 240, 133, L, 0,
         {"A 150-247 @79", "P1 54-151 @135 ^107"},
         {"line 246 79 246 135", "line 54 135 54 96", "line 150 79 102 79", "line 246 135 150 135",
          "line 102 44 102 107", "line 102 44 150 44", "line 150 30 150 44", "dot 246 96", "dot 102 79"}},
        {"╆ facing right: the ┾ figure", kRightHalf, {"变阻器1○", "电灯1∧"}, 2.5, 2.375, 240, 133, R, 0,
         {"A 54-151 @79", "P1 150-247 @135 ^107"},
         {"line 54 79 54 135", "line 246 135 246 96", "line 150 79 198 79", "line 54 135 150 135",
          "line 198 44 198 107", "line 198 44 150 44", "line 150 30 150 44", "dot 54 96", "dot 198 79"}},
        {"╀: the members across each half either side of the part's column", kBothHalves,
         {"变阻器1○", "电灯1∧", "电灯2∧"}, 3.5, 2.375, 336, 133, L, 0,
         {"A 54-151 @79", "P1 150-247 @135 ^107", "B 246-343 @79"},
         {"line 54 79 54 135", "line 342 79 342 135", "line 150 79 246 79", "line 54 135 150 135",
          "line 342 135 246 135", "line 198 44 198 107", "line 198 44 198 44", "line 198 30 198 44",
          "dot 54 96", "dot 342 96", "dot 198 79"}},
        {"╀ facing right: mirrored", kBothHalves, {"变阻器1○", "电灯1∧", "电灯2∧"}, 3.5, 2.375, 336, 133, R, 0,
         {"A 246-343 @79", "P1 150-247 @135 ^107", "B 54-151 @79"},
         {"line 342 79 342 135", "line 54 79 54 135", "line 246 79 150 79", "line 342 135 246 135",
          "line 54 135 150 135", "line 198 44 198 107", "line 198 44 198 44", "line 198 30 198 44",
          "dot 342 96", "dot 54 96", "dot 198 79"}},
        {"╁ facing left: rows L, part, E; the part's row below mid, so its bus starts at mid", kOuterAndLeft,
         {"变阻器1○", "电灯2∧", "电灯1∧"}, 2.5, 3.375, 240, 189, L, 0,
         {"A 54-151 @79", "P1 150-247 @135 ^107", "B 54-247 @191"},
         {"line 54 79 54 191", "line 246 124 246 191", "line 54 135 150 135", "line 150 79 198 79",
          "line 198 44 198 107", "line 198 44 150 44", "line 150 30 150 44", "dot 54 124", "dot 246 135",
          "dot 54 135", "dot 198 79"}},
        {"╁ facing right: the part first in its row, L beside it", kOuterAndLeft,
         {"变阻器1○", "电灯2∧", "电灯1∧"}, 2.5, 3.375, 240, 189, R, 0,
         {"A 150-247 @79", "P1 54-151 @135 ^107", "B 54-247 @191"},
         {"line 246 79 246 191", "line 54 124 54 191", "line 150 135 246 135", "line 102 79 150 79",
          "line 102 44 102 107", "line 102 44 150 44", "line 150 30 150 44", "dot 246 124", "dot 54 135",
          "dot 246 135", "dot 102 79"}},
        {"╁ with the middle lead down", kOuterAndLeft, {"变阻器1○", "电灯2∧", "电灯1∧"}, 2.5, 3.375, 240, 189, L,
         1, {"A 54-151 @170", "P1 150-247 @114 v142", "B 54-247 @58"},
         {"line 54 170 54 58", "line 246 124 246 58", "line 54 114 150 114", "line 150 170 198 170",
          "line 198 205 198 142", "line 198 205 150 205", "line 150 220 150 205", "dot 54 124", "dot 246 114",
          "dot 54 114", "dot 198 170"}},
        {"╉ facing left: the ╁ figure for the other side", kOuterAndRight, {"变阻器1○", "电灯2∧", "电灯1∧"}, 2.5,
         3.375, 240, 189, L, 0, {"A 150-247 @79", "P1 54-151 @135 ^107", "B 54-247 @191"},
         {"line 246 79 246 191", "line 54 124 54 191", "line 150 135 246 135", "line 102 79 150 79",
          "line 102 44 102 107", "line 102 44 150 44", "line 150 30 150 44", "dot 246 124", "dot 54 135",
          "dot 246 135", "dot 102 79"}},
        {"╂: L and R either side of the part's column, E under all", kAll,
         {"变阻器1○", "电灯2∧", "电灯1∧", "电灯3∧"}, 3.5, 3.375, 336, 189, L, 0,
         {"A 54-151 @79", "P1 150-247 @135 ^107", "C 246-343 @79", "B 54-343 @191"},
         {"line 54 79 54 191", "line 342 79 342 191", "line 150 79 246 79", "line 54 135 150 135",
          "line 342 135 246 135", "line 198 44 198 107", "line 198 44 198 44", "line 198 30 198 44",
          "dot 54 124", "dot 342 124", "dot 198 79", "dot 54 135", "dot 342 135"}},
        {"╂ facing right: L and R change places", kAll, {"变阻器1○", "电灯2∧", "电灯1∧", "电灯3∧"}, 3.5, 3.375,
         336, 189, R, 0, {"C 54-151 @79", "P1 150-247 @135 ^107", "A 246-343 @79", "B 54-343 @191"},
         {"line 54 79 54 191", "line 342 79 342 191", "line 150 79 246 79", "line 54 135 150 135",
          "line 342 135 246 135", "line 198 44 198 107", "line 198 44 198 44", "line 198 30 198 44",
          "dot 54 124", "dot 342 124", "dot 198 79", "dot 54 135", "dot 342 135"}},
    };
    // clang-format on
    for (const JunctionCase& c : cases) {
        SCOPED_TRACE(c.name);
        DrawerRig rig = junctionRig();
        rig.virtualParts = {virtualRecord("拟组件1", c.code, c.members, c.W, c.H, {kSideLeft})};
        rig.draw("拟组件1○", 30, 30, c.w, c.h, 0, c.middleLeadDown, c.side);
        EXPECT_EQ(partsDrawn(rig), c.parts);
        const int mid = 30 + c.h / 2;
        const QStringList leads = {QStringLiteral("line 30 %1 54 %1").arg(mid),
                                   QStringLiteral("line %1 %2 %3 %2").arg(30 + c.w).arg(mid).arg(30 + c.w - 24)};
        EXPECT_EQ(ownLines(rig), leads + c.own);
    }
}

// Facing right the bridging members stand the other way round: each is entered by its partner,
// so its marked end moves to the other side of its symbol.
TEST(JunctionTemplates, BridgingMembersTurnWithTheFacing)
{
    const auto tickOf = [](const QString& code, const QStringList& members, double W, double H, int w, int h,
                           const QString& side, const QString& attached) {
        DrawerRig rig = junctionRig();
        rig.virtualParts = {virtualRecord("拟组件1", code, members, W, H, {kSideLeft})};
        rig.attachments = {{attached}};
        rig.draw("拟组件1○", 30, 30, w, h, 0, 0, side);
        return markTicks(rig);
    };
    // ╆'s R by its own terminal facing left (upper right, ∧ end on its left) ...
    EXPECT_EQ(tickOf(kRightHalf, {"变阻器1○", "电灯1∧"}, 2.5, 2.375, 240, 133, kSideLeft, "电灯1∧"),
              QStringList({"line 162 79 162 69"}));
    // ... by its partner facing right (upper left, ∧ end on its right).
    EXPECT_EQ(tickOf(kRightHalf, {"变阻器1○", "电灯1∧"}, 2.5, 2.375, 240, 133, kSideRight, "电灯1∧"),
              QStringList({"line 138 79 138 69"}));
    // ╉'s E by its own terminal facing left, by its partner facing right.
    EXPECT_EQ(tickOf(kOuterAndRight, {"变阻器1○", "电灯2∧", "电灯1∧"}, 2.5, 3.375, 240, 189, kSideLeft, "电灯2∧"),
              QStringList({"line 78 191 78 181"}));
    EXPECT_EQ(tickOf(kOuterAndRight, {"变阻器1○", "电灯2∧", "电灯1∧"}, 2.5, 3.375, 240, 189, kSideRight, "电灯2∧"),
              QStringList({"line 222 191 222 181"}));
}

// "╁" when the member across the outer ends is tall enough that the part's row lies above mid:
// the bus on the part's outer side starts at its row, and its dot is at mid-height. When that
// member is wider than the row above, the part's far end is wired out to the bus.
TEST(JunctionTemplates, OuterAndHalfByRowPositions)
{
    DrawerRig rig = junctionRig();
    rig.virtualParts = {
        virtualRecord("拟组件1", kParallelCode, {"电灯2∧", "电灯3∧"}, 1.5, 2),
        virtualRecord("拟组件2", kOuterAndLeft, {"变阻器1○", "拟组件1∧", "电灯1∧"}, 2.5, 4.375, {kSideLeft})};
    rig.draw("拟组件2○", 30, 30, 240, 245, 0, 0, kSideLeft);
    const QStringList own = ownLines(rig);
    EXPECT_TRUE(own.contains("line 246 135 246 219"));
    EXPECT_EQ(rig.calls({"dot"}).mid(rig.calls({"dot"}).size() - 4),
              QStringList({"dot 54 152", "dot 246 152", "dot 54 135", "dot 198 79"}));

    DrawerRig wide = junctionRig();
    wide.virtualParts = {
        virtualRecord("拟组件1", kSeriesCode, {"电灯2∧", "电灯3∧", "电灯4∧"}, 3, 1),
        virtualRecord("拟组件2", kOuterAndLeft, {"变阻器1○", "拟组件1∧", "电灯1∧"}, 3.5, 3.375, {kSideLeft}),
        virtualRecord("拟组件3", kSeriesCode, {"电灯2∧", "电灯3∧", "电灯4∧", "电灯5∧"}, 4, 1),
        virtualRecord("拟组件4", kAll, {"变阻器1○", "拟组件3∧", "电灯1∧", "电灯6∧"}, 4.5, 3.375, {kSideLeft})};
    wide.draw("拟组件2○", 30, 30, 336, 189, 0, 0, kSideLeft);
    EXPECT_TRUE(ownLines(wide).contains("line 246 135 342 135"));
    // Facing right the far end of L is wired out instead.
    wide.canvas.clearCalls();
    wide.draw("拟组件2○", 30, 30, 336, 189, 0, 0, kSideRight);
    EXPECT_TRUE(ownLines(wide).contains("line 246 79 342 79"));
    // "╂" wires R's far end out along the upper row.
    wide.canvas.clearCalls();
    wide.draw("拟组件4○", 30, 30, 432, 189, 0, 0, kSideLeft);
    EXPECT_TRUE(ownLines(wide).contains("line 342 79 438 79"));
}

}  // namespace
}  // namespace qm
