/*
 * Checks the two folds that turn bypassed and hanging parts into virtual parts, and
 * classifyFarEnd, which tells what the other end of a terminal touches. Each fold test builds a
 * DiagramFolding fixture from a node list, and can also give it the sizes of virtual parts it
 * already holds. It runs one fold on the fixture's nodes, table and counter, then checks the
 * return value, the counter, the newest table entry, the rewritten nodes and the fixture's fault
 * list. A fold that changes nothing returns false and leaves the nodes and the counter as they
 * were.
 */
#include <gtest/gtest.h>

#include "diagram/free_branches.h"
#include "diagram/rules/bypass_hanging.h"
#include "diagram_fold_support.h"
#include "support/qstring_printer.h"

using namespace qm;
using qm::test::DiagramFolding;
using qm::test::nodeList;
using qm::test::texts;

namespace {

// Kind codes the tests expect: "@" on a part made by foldBypassedParts and "&" on one made by
// foldHangingParts.
const QString kAt = QStringLiteral("\u0040");
const QString kAmpersand = QStringLiteral("\u0026");

// ---- classifyFarEnd ----------------------------------------------------------------------

struct FarEndCase {
    // Label printed with a failing case.
    const char* what;
    NodeList nodes;
    // The end whose partner is classified: a ∧ end's partner is the ∨ of the same id, and the
    // other way round.
    QString terminal;
    int expected;
};

TEST(ClassifyFarEnd, TellsWhatTheOtherEndTouches)
{
    // A three-terminal mark gives ThreeTerminal even with no nodes. Otherwise the first node
    // holding the partner decides: Loose if the partner stands alone there, Connected if it shares
    // the node. A partner found in no node, or a text with no ∧ or ∨, is Loose.
    const FarEndCase cases[] = {
        {"three-terminal end", nodeList({{"变阻器1○", "电灯1∧"}}), "变阻器1○", farEnd::ThreeTerminal},
        {"three-terminal middle", nodeList({}), "双掷开关1◎", farEnd::ThreeTerminal},
        {"partner alone", nodeList({{"电灯1∧", "电阻1∧", "电铃1∧"}, {"电灯1∨"}}), "电灯1∧", farEnd::Loose},
        {"partner joined", nodeList({{"电灯1∧", "电阻1∧"}, {"电灯1∨", "电阻1∨"}}), "电灯1∧", farEnd::Connected},
        {"partner of ∨", nodeList({{"电灯1∧", "电阻1∧"}, {"电灯1∨", "电阻1∨"}}), "电阻1∨", farEnd::Connected},
        {"partner in no node", nodeList({{"电灯1∧", "电阻1∧"}}), "电灯1∧", farEnd::Loose},
        {"first holding node decides (alone)", nodeList({{"电灯1∨"}, {"电灯1∨", "电阻1∧"}}), "电灯1∧", farEnd::Loose},
        {"first holding node decides (joined)", nodeList({{"电灯1∨", "电阻1∧"}, {"电灯1∨"}}), "电灯1∧",
         farEnd::Connected},
        {"no two-terminal mark", nodeList({{"电灯1∧", "电阻1∧"}}), "电灯1", farEnd::Loose},
    };
    for (const FarEndCase& c : cases)
        EXPECT_EQ(classifyFarEnd(c.nodes, c.terminal), c.expected) << c.what;
}

// ---- foldBypassedParts -------------------------------------------------------------------

TEST(FoldBypassedParts, LampWithBothEndsInOneNodeHangsThere)
{
    // 电灯1 has both ends in the first node, so it is bypassed; 电阻1 spans both nodes and stays.
    DiagramFolding f(nodeList({{"拟电源1∧", "电灯1∧", "电阻1∧", "电灯1∨"}, {"电阻1∨", "拟电源1∨"}}));
    ASSERT_TRUE(foldBypassedParts(f.nodes, f.table, f.counter));

    // The counter starts at 1 and one fold raises it to 2, which names the new part 拟组件2.
    EXPECT_EQ(f.counter, 2);
    const VirtualPart& v = f.last();
    EXPECT_EQ(v.name, "拟组件2");
    EXPECT_EQ(v.kindCode, kAt);
    // Only the ∧ end is kept as a member; the part hangs from the node by that end.
    EXPECT_EQ(v.members, QStringList{"电灯1∧"});
    EXPECT_EQ(v.sides, QStringList{""});
    // A plain part counts as 1 by 1, and this fold adds 0.25 to the width and 0.125 to the height:
    // 1 + 0.25 = 1.25 and 1 + 0.125 = 1.125.
    EXPECT_DOUBLE_EQ(v.width, 1.25);
    EXPECT_DOUBLE_EQ(v.height, 1.125);
    // The new ∧ end takes the lamp's ∧ place, and the lamp's ∨ leaves the node.
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{"拟电源1∧", "拟组件2∧", "电阻1∧"}, {"电阻1∨", "拟电源1∨"}}));
    EXPECT_EQ(f.faults(), QStringList());
    // The virtual end resolves back to the real member end.
    EXPECT_EQ(resolveVirtualTerminal("拟组件2∧", f.table), "电灯1∧");
}

TEST(FoldBypassedParts, VirtualPartKeepsItsSizePlusTheMargin)
{
    // The fixture's one size belongs to the virtual part 拟组件2, whose two ends share the first
    // node, so the new part becomes 拟组件3.
    DiagramFolding f(nodeList({{"拟组件2∨", "拟电源1∧", "拟组件2∧"}, {"拟电源1∨"}}), {{2.5, 3.0}});
    ASSERT_TRUE(foldBypassedParts(f.nodes, f.table, f.counter));
    // 2.5 + 0.25 = 2.75 and 3.0 + 0.125 = 3.125, the same margins as for a plain part.
    EXPECT_DOUBLE_EQ(f.last().width, 2.75);
    EXPECT_DOUBLE_EQ(f.last().height, 3.125);
    // A virtual member is kept under its own virtual name, not resolved to a real end.
    EXPECT_EQ(f.last().members, QStringList{"拟组件2∧"});
    // The new end takes the place of the ∧, wherever the ∨ stood.
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{"拟电源1∧", "拟组件3∧"}, {"拟电源1∨"}}));
    EXPECT_EQ(f.faults(), QStringList());
}

TEST(FoldBypassedParts, FoldsEveryBypassedPartInNameOrderButNeverTheSource)
{
    // The source 拟电源1 also has both ends in the first node but is not folded. 电铃1 and 电动机1 are
    // bypassed, while 电阻1 and 电灯1 span nodes two and three.
    DiagramFolding f(nodeList({{"拟电源1∧", "拟电源1∨", "电铃1∨", "电铃1∧"},
                               {"电阻1∧", "电灯1∧"},
                               {"电阻1∨", "电灯1∨", "电动机1∧", "电动机1∨"}}));
    ASSERT_TRUE(foldBypassedParts(f.nodes, f.table, f.counter));
    // Both bypassed parts fold in one call, so the counter climbs from 1 to 3.
    ASSERT_EQ(f.counter, 3);
    // 电铃1 becomes 拟组件2 and 电动机1 becomes 拟组件3.
    EXPECT_EQ(f.table.at1(2).members, QStringList{"电铃1∧"});
    EXPECT_EQ(f.table.at1(3).members, QStringList{"电动机1∧"});
    EXPECT_EQ(texts(f.nodes),
              (QList<QStringList>{
                  {"拟电源1∧", "拟电源1∨", "拟组件2∧"}, {"电阻1∧", "电灯1∧"}, {"电阻1∨", "电灯1∨", "拟组件3∧"}}));
    EXPECT_EQ(f.faults(), QStringList());
}

TEST(FoldBypassedParts, LeavesPartsWithEndsInTwoNodesAndThreeTerminalPartsAlone)
{
    // The lamp spans two nodes, and 变阻器1's ○ and ● sharing a node do not count as a bypass.
    const NodeList start =
        nodeList({{"拟电源1∧", "电灯1∧", "变阻器1○", "变阻器1●"}, {"电灯1∨", "变阻器1◎", "拟电源1∨"}});
    DiagramFolding f(start);
    EXPECT_FALSE(foldBypassedParts(f.nodes, f.table, f.counter));
    // Nothing folded: the list is unchanged and the counter stays at 1.
    EXPECT_EQ(f.nodes, start);
    EXPECT_EQ(f.counter, 1);
}

// ---- foldHangingParts --------------------------------------------------------------------

TEST(FoldHangingParts, GathersTheLooseEndsOfOneNode)
{
    // The far ends 电灯2∨ and 电铃3∨ each stand alone in a node, so both ∧ ends in node two are loose.
    DiagramFolding f(
        nodeList({{"拟电源1∧", "电阻1∧"}, {"电阻1∨", "电灯2∧", "电铃3∧", "拟电源1∨"}, {"电灯2∨"}, {"电铃3∨"}}));
    ASSERT_TRUE(foldHangingParts(f.nodes, f.table, f.counter));

    const VirtualPart& v = f.last();
    EXPECT_EQ(v.name, "拟组件2");
    EXPECT_EQ(v.kindCode, kAmpersand);
    // Members are the loose ends, in the order they stand in the node.
    EXPECT_EQ(v.members, (QStringList{"电灯2∧", "电铃3∧"}));
    EXPECT_EQ(v.sides, QStringList{""});
    // The width is the widest member, 1, plus 0.25. The height is the sum of the member heights, 1
    // + 1, with no margin added.
    EXPECT_DOUBLE_EQ(v.width, 1.25);
    EXPECT_DOUBLE_EQ(v.height, 2.0);
    // The far ends' nodes are left empty for the dangling-part fold to drop.
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{"拟电源1∧", "电阻1∧"}, {"电阻1∨", "拟组件2∧", "拟电源1∨"}, {}, {}}));
    EXPECT_EQ(f.faults(), QStringList());
}

TEST(FoldHangingParts, SizesTakeTheWidestMemberWithinToleranceAndSumHeights)
{
    // 拟组件2 hangs by its ∨; a partner in no node counts as loose.
    DiagramFolding f(nodeList({{"拟电源1∧", "拟组件2∨", "拟组件3∧", "拟组件4∧", "拟电源1∨"}}),
                     {{2.0, 1.5}, {2.00000005, 0.5}, {1.0, 2.25}});
    ASSERT_TRUE(foldHangingParts(f.nodes, f.table, f.counter));
    const VirtualPart& v = f.last();
    // 拟组件2∨ is loose because its partner 拟组件2∧ stands in no node; each member keeps its own mark.
    EXPECT_EQ(v.members, (QStringList{"拟组件2∨", "拟组件3∧", "拟组件4∧"}));
    EXPECT_DOUBLE_EQ(v.width, 2.25);  // 2.00000005 does not exceed 2.0 by more than 1e-7
    // Heights add up: 1.5 + 0.5 + 2.25 = 4.25.
    EXPECT_DOUBLE_EQ(v.height, 4.25);
    // The three given sizes are parts 2 to 4, so the gathered part is 拟组件5, and its ∧ takes the
    // place of the first loose end.
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{"拟电源1∧", "拟组件5∧", "拟电源1∨"}}));
}

TEST(FoldHangingParts, FoldsEachQualifyingNodeInNodeOrderInOneCall)
{
    // Node two's loose ends are 电灯1∧, whose partner sits alone in the last node, and 电灯2∧, whose
    // partner is in no node. Node three holds 电铃1∧ and 电铃2∧ in the same way.
    DiagramFolding f(nodeList({{"拟电源1∧", "电阻1∧"},
                               {"电阻1∨", "电灯1∧", "电灯2∧", "电阻2∧"},
                               {"电阻2∨", "电铃1∧", "电铃2∧", "拟电源1∨"},
                               {"电铃1∨"},
                               {"电灯1∨"}}));
    ASSERT_TRUE(foldHangingParts(f.nodes, f.table, f.counter));
    ASSERT_EQ(f.counter, 3);
    // Nodes fold in list order, so node two's part is numbered 2 and node three's is numbered 3.
    EXPECT_EQ(f.table.at1(2).members, (QStringList{"电灯1∧", "电灯2∧"}));
    EXPECT_EQ(f.table.at1(3).members, (QStringList{"电铃1∧", "电铃2∧"}));
    // Each node keeps its other members in order, and the emptied far-end nodes stay in the list
    // as empty nodes.
    EXPECT_EQ(
        texts(f.nodes),
        (QList<QStringList>{
            {"拟电源1∧", "电阻1∧"}, {"电阻1∨", "拟组件2∧", "电阻2∧"}, {"电阻2∨", "拟组件3∧", "拟电源1∨"}, {}, {}}));
    EXPECT_EQ(f.faults(), QStringList());
}

TEST(FoldHangingParts, LeavesNodesWithoutTwoLooseEndsAlone)
{
    // A node made only of two loose ends is also left alone. Each case must return false, keep the
    // list and leave the counter at 1.
    const struct {
        const char* what;
        NodeList nodes;
    } cases[] = {
        {"a node of exactly two loose ends", nodeList({{"电灯1∧", "电灯2∧"}, {"电灯1∨"}, {"电灯2∨"}})},
        {"one loose end", nodeList({{"拟电源1∧", "电灯1∧", "电阻1∧"}, {"电灯1∨"}, {"电阻1∨", "拟电源1∨"}})},
        {"far end joined to another member",
         nodeList({{"拟电源1∧", "电灯1∧", "电阻1∧"}, {"电灯1∨", "电阻1∨", "拟电源1∨"}})},
        {"source and three-terminal ends are never loose",
         nodeList({{"拟电源1∧", "拟电源1∨", "变阻器1○", "电灯1∧"}, {"电灯1∨"}})},
        {"empty texts are never loose", nodeList({{"", "", "电灯1∧"}, {"电灯1∨"}})},
        // One loose text standing twice is one loose end; gathering it "twice" would put the new
        // part's end twice into the node and gather it again without end.
        {"one loose end standing twice", nodeList({{"拟电源1∧", "电灯1∧", "电灯1∧"}, {"电灯1∨"}})},
    };
    for (const auto& c : cases) {
        DiagramFolding f(c.nodes);
        EXPECT_FALSE(foldHangingParts(f.nodes, f.table, f.counter)) << c.what;
        EXPECT_EQ(f.nodes, c.nodes) << c.what;
        EXPECT_EQ(f.counter, 1) << c.what;
    }
}

TEST(FoldHangingParts, RepeatedLooseTextCountsOnceAndTheFoldEnds)
{
    // 电灯1∧ stands twice but counts as one loose end, so together with 电铃1∧ there are two, and the
    // node folds.
    DiagramFolding f(nodeList({{"拟电源1∧", "电灯1∧", "电灯1∧", "电铃1∧"}, {"电灯1∨"}, {"电铃1∨"}}));
    ASSERT_TRUE(foldHangingParts(f.nodes, f.table, f.counter));
    EXPECT_EQ(f.counter, 2);
    // The repeated text appears once among the members, and a counter of 2 shows that only one
    // fold ran.
    EXPECT_EQ(f.last().members, (QStringList{"电灯1∧", "电铃1∧"}));
}

TEST(FoldHangingParts, GatheredPartsOfEarlierFoldsHangAgain)
{
    // An "@" part hangs by its ∧ alone, so it is loose, and joins a later "&".
    DiagramFolding f(nodeList({{"拟电源1∧", "电灯1∧", "电灯1∨", "电铃1∧", "拟电源1∨"}, {"电铃1∨"}}));
    // The bypass fold first turns 电灯1 into 拟组件2, sized 1.25 by 1.125, hanging by its ∧ in the
    // first node.
    ASSERT_TRUE(foldBypassedParts(f.nodes, f.table, f.counter));
    ASSERT_TRUE(foldHangingParts(f.nodes, f.table, f.counter));
    EXPECT_EQ(f.last().members, (QStringList{"拟组件2∧", "电铃1∧"}));
    // The widest member, 1.25, plus 0.25 gives 1.5; the heights 1.125 + 1 give 2.125.
    EXPECT_DOUBLE_EQ(f.last().width, 1.5);
    EXPECT_DOUBLE_EQ(f.last().height, 2.125);
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{"拟电源1∧", "拟组件3∧", "拟电源1∨"}, {}}));
    EXPECT_EQ(f.faults(), QStringList());
    // Resolving goes through both levels: 拟组件3∧ leads through 拟组件2∧ to 电灯1∧.
    EXPECT_EQ(resolveVirtualTerminal("拟组件3∧", f.table), "电灯1∧");
}

}  // namespace
