// A three-terminal part with hanging branches ("$", "!", "^", "~"), drawn with 96 x 56 px grid
// units: where the part and its branches go, the wires that join them, which way the part faces.
#include <gtest/gtest.h>

#include <algorithm>

#include "diagram/rules/branch_composites.h"
#include "diagram_fold/fold_test_support.h"
#include "drawer_rig.h"
#include "part_probe.h"
#include "support/qstring_printer.h"

namespace qm {
namespace {

const QString kAtMiddle = kindCodeText(u'\u0024');  // $
const QString kAtEnd = kindCodeText(u'\u0021');  // !
const QString kAtEnds = kindCodeText(u'\u005e');  // ^
const QString kAtMiddleAnd = kindCodeText(u'\u007e');  // ~

// Rheostat P1, fully wired; lamps A, B, C.
DrawerRig branchRig()
{
    DrawerRig rig;
    rig.parts = {diagramPart("变阻器1", "P1"), diagramPart("电灯1", "A"), diagramPart("电灯2", "B"),
                 diagramPart("电灯3", "C")};
    rig.table.append({"变阻器1", 0, 0, 0});
    return rig;
}

// "$": the part in the lower left, its middle lead carried up and over to the branch above it,
// its outer ends led round to the leads. Entered by "∨" the part turns about; by any other mark
// everything but the part is drawn.
TEST(BranchTemplates, BranchAtMiddle)
{
    DrawerRig rig = branchRig();
    rig.virtualParts = {virtualRecord("拟组件1", kAtMiddle, {"变阻器1○", "电灯1∧"}, 2.75, 2, {kSideLeft})};
    rig.attachments = {{"变阻器1○"}};
    rig.draw("拟组件1∧", 30, 30, 264, 112);
    EXPECT_EQ(partsDrawn(rig), QStringList({"P1 54-151 @114 ^86", "A 150-247 @58"}));
    // clang-format off
    const QStringList own = {"line 30 86 54 86",   "line 294 86 270 86",  "line 54 86 54 114",
                             "line 270 86 270 114", "line 102 86 102 58", "line 102 58 150 58",
                             "line 150 114 270 114"};
    // clang-format on
    EXPECT_EQ(ownLines(rig), own);
    EXPECT_EQ(markTicks(rig), QStringList({"line 66 114 66 124"}));  // ○ on the left

    rig.canvas.clearCalls();
    rig.attachments = {{"变阻器1○"}};
    rig.draw("拟组件1∨", 30, 30, 264, 112);
    EXPECT_EQ(ownLines(rig), own);
    EXPECT_EQ(markTicks(rig), QStringList({"line 138 114 138 104"}));  // ○ on the right

    rig.canvas.clearCalls();
    rig.draw("拟组件1◎", 30, 30, 264, 112);
    EXPECT_EQ(partsDrawn(rig), QStringList({"A 150-247 @58"}));
    EXPECT_EQ(ownLines(rig), own);
}

// "!": the part over its branch in one column. By "∧" the middle lead is fed over the top from
// the left lead and the branch hangs under the part's left end; by "∨" the part turns about, its
// middle lead goes over to the right lead and its branch end is led round underneath.
TEST(BranchTemplates, BranchAtEnd)
{
    DrawerRig rig = branchRig();
    rig.virtualParts = {virtualRecord("拟组件1", kAtEnd, {"变阻器1◎", "电灯1∧"}, 2, 2.25, {kSideLeft})};
    rig.attachments = {{"变阻器1○"}};
    rig.draw("拟组件1∧", 30, 30, 192, 126);
    EXPECT_EQ(partsDrawn(rig), QStringList({"P1 78-175 @65 ^37", "A 78-175 @121"}));
    EXPECT_EQ(ownLines(rig),
              QStringList({"line 30 93 54 93", "line 222 93 198 93", "line 54 93 54 37", "line 54 37 126 37",
                           "line 174 65 198 65", "line 198 65 198 93", "line 78 65 78 121"}));
    EXPECT_EQ(markTicks(rig), QStringList({"line 90 65 90 75"}));

    rig.canvas.clearCalls();
    rig.attachments = {{"变阻器1○"}};
    rig.draw("拟组件1∨", 30, 30, 192, 126);
    EXPECT_EQ(partsDrawn(rig), QStringList({"P1 78-175 @65 ^37", "A 78-175 @128"}));
    EXPECT_EQ(ownLines(rig), QStringList({"line 30 93 54 93", "line 222 93 198 93", "line 54 93 54 65",
                                          "line 54 65 78 65", "line 126 37 198 37", "line 198 37 198 93",
                                          "line 174 65 174 96", "line 78 96 174 96", "line 78 96 78 128"}));
    EXPECT_EQ(markTicks(rig), QStringList({"line 162 65 162 55"}));

    rig.canvas.clearCalls();
    rig.draw("拟组件1○", 30, 30, 192, 126);
    EXPECT_TRUE(partsDrawn(rig).isEmpty());
    EXPECT_EQ(ownLines(rig), QStringList({"line 30 93 54 93", "line 222 93 198 93"}));
}

// A branch wider than the part: both share a column of the branch's width, the part's symbol
// centred in it with its leads out to the column's edges.
TEST(BranchTemplates, BranchWiderThanThePart)
{
    DrawerRig rig = branchRig();
    rig.virtualParts = {virtualRecord("拟组件1", kSeriesCode, {"电灯1∧", "电灯2∧"}, 2, 1),
                        virtualRecord("拟组件2", kAtEnd, {"变阻器1◎", "拟组件1∧"}, 3, 2.25, {kSideRight})};
    rig.draw("拟组件2∧", 30, 30, 288, 126);
    EXPECT_EQ(partsDrawn(rig), QStringList({"P1 78-271 @65 ^37", "A 78-175 @121", "B 174-271 @121"}));
    EXPECT_TRUE(ownLines(rig).contains("line 270 65 294 65"));
}

// "^" hangs by the part's middle end: the part and the branch at its "●" end in the upper row,
// the branch at "○" under both at their joint width. Only "∧" is drawn.
TEST(BranchTemplates, BranchesAtBothEnds)
{
    DrawerRig rig = branchRig();
    rig.virtualParts = {virtualRecord("拟组件1", kAtEnds, {"变阻器1◎", "电灯1∧", "电灯2∧"}, 2.5, 2.125, {kSideLeft})};
    rig.draw("拟组件1∧", 30, 30, 240, 119);
    EXPECT_EQ(partsDrawn(rig), QStringList({"P1 78-175 @65 ^37", "B 174-271 @65", "A 78-271 @121"}));
    EXPECT_EQ(ownLines(rig),
              QStringList({"line 30 89 54 89", "line 54 89 54 37", "line 54 37 126 37", "line 78 65 78 121"}));

    for (const char* mark : {"∨", "○", "◎"}) {
        rig.canvas.clearCalls();
        rig.draw(QStringLiteral("拟组件1") + mark, 30, 30, 240, 119);
        EXPECT_TRUE(rig.canvas.calls().isEmpty()) << mark;
    }
}

// "~" hangs by one outer end: the part in the lower left, its middle lead up and over to the
// branch above, the other branch beside it; both branches end at the box's right edge.
TEST(BranchTemplates, BranchesAtMiddleAndOneEnd)
{
    DrawerRig rig = branchRig();
    rig.virtualParts = {virtualRecord("拟组件1", kAtMiddleAnd, {"变阻器1○", "电灯1∧", "电灯2∧"}, 2.25, 2, {kSideLeft})};
    rig.attachments = {{"变阻器1●"}};
    rig.draw("拟组件1∧", 30, 30, 216, 112);
    EXPECT_EQ(partsDrawn(rig), QStringList({"P1 54-151 @114 ^86", "A 150-247 @58", "B 150-247 @114"}));
    EXPECT_EQ(ownLines(rig),
              QStringList({"line 30 86 54 86", "line 54 86 54 114", "line 102 58 102 86", "line 102 58 150 58"}));
    EXPECT_EQ(markTicks(rig), QStringList({"line 138 114 138 104"}));  // ● on the right, facing left

    // Hanging by "●": the part faces right, so that end still meets the lead.
    rig.virtualParts.first().members.first() = "变阻器1●";
    rig.virtualParts.first().sides = {kSideRight};
    rig.canvas.clearCalls();
    rig.attachments = {{"变阻器1○"}};
    rig.draw("拟组件1∧", 30, 30, 216, 112);
    EXPECT_EQ(markTicks(rig), QStringList({"line 138 114 138 104"}));

    rig.canvas.clearCalls();
    rig.draw("拟组件1∨", 30, 30, 216, 112);
    EXPECT_TRUE(rig.canvas.calls().isEmpty());
}

// The rightmost x a recorded line or picture reaches.
int rightmostDrawn(const QStringList& calls)
{
    int right = 0;
    for (const QString& call : calls) {
        const QStringList f = call.split(QLatin1Char(' '));
        if (f.first() == "line")
            right = std::max({right, f.at(1).toInt(), f.at(3).toInt()});
        else if (f.first() == "picture")
            right = std::max(right, f.at(1).toInt() + f.at(3).section(QLatin1Char('x'), 0, 0).toInt());
    }
    return right;
}

// A "~" that a "$" becomes when its other end takes a hanging part lays out the part, then its
// two branches in a column beside it: a quarter unit for the lead, the part, the column. Sized by
// its members alone, the column would stick a quarter unit out of the box, over whatever is drawn
// to its right; so the change adds that quarter as the fold of both branches at once does.
TEST(BranchTemplates, TildeMadeFromADollarStaysInsideItsBox)
{
    DrawerRig rig = branchRig();
    rig.virtualParts = {virtualRecord("拟组件1", kAtMiddle, {"变阻器1○", "电灯1∧"}, 2.75, 2, {kSideLeft})};
    NodeList nodes = test::nodeList({{"拟组件1∧", "拟电源1∧"}, {"拟组件1∨", "电灯2∧"}, {"电灯2∨"}});
    int counter = 1;
    ASSERT_TRUE(foldBranchComposites(nodes, rig.virtualParts, counter));
    const VirtualPart& tilde = rig.virtualParts.first();
    ASSERT_EQ(tilde.kindCode, kAtMiddleAnd);
    EXPECT_DOUBLE_EQ(tilde.width, 2.25);  // the members' 1 + max(1, 1), and the quarter unit

    rig.draw("拟组件1∧", 30, 30, tilde.width * 96, tilde.height * 56);
    // Leads end one pixel past the box's right edge, never further.
    EXPECT_EQ(rightmostDrawn(rig.calls({"line", "picture"})), 30 + int(tilde.width * 96) + 1);
}

// A record with fewer members than its code names draws what it has and reads nothing past its
// end; one with no side hands its part none.
TEST(BranchTemplates, ShortRecords)
{
    DrawerRig rig = branchRig();
    rig.virtualParts = {virtualRecord("拟组件1", kAtEnds, {"变阻器1◎"}, 2.5, 2.125, {}),
                        virtualRecord("拟组件2", kAtMiddle, {}, 2.75, 2, {})};
    rig.attachments = {{"变阻器1○"}};
    rig.draw("拟组件1∧", 30, 30, 240, 119);
    EXPECT_EQ(partsDrawn(rig), QStringList({"P1 78-175 @65 ^37"}));
    EXPECT_EQ(rig.attachments.first(), QStringList({"变阻器1○"}));
    rig.canvas.clearCalls();
    rig.draw("拟组件2∧", 30, 30, 264, 112);
    EXPECT_TRUE(partsDrawn(rig).isEmpty());
    EXPECT_FALSE(ownLines(rig).isEmpty());
}

}  // namespace
}  // namespace qm
