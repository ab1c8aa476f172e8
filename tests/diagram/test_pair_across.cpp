/*
 * Checks that 变阻器1 and 变阻器2, whose middles share a node in every row but ж, fold into one new part
 * when lone parts reach from one to the other. Each PatternCase row gives a label, the node list,
 * the expected pattern number and kind code, the end list running from an end of 变阻器1 through part
 * ends to an end of 变阻器2, two directions and two sizes, and expectPairFold judges it with false as
 * its last argument. In these rows the first direction is 右 exactly when the end list starts at
 * 变阻器1●, and the second exactly when it ends at 变阻器2○. The second test runs the whole fold and
 * reads the resulting node list.
 */
#include <gtest/gtest.h>

#include "pair_test_support.h"

using namespace qm;
using qm::test::DiagramFolding;
using qm::test::expectPairFold;
using qm::test::nodeList;
using qm::test::PatternCase;
using qm::test::texts;

namespace {

// A = 变阻器1, B = 变阻器2; 拟组件2 is a folded part of width 2 and height 1.5. The new part's ends
// stand where far ends and shared nodes were, not where its first and last members stood.
TEST(PairLonePartsAcross, LonePartsReachingAcrossFoldAsTheirTableSays)
{
    // clang-format off
    const PatternCase cases[] = {
        {"а: a folded part from A○ reaching B○'s node",
         nodeList({{"变阻器1◎", "变阻器2◎"}, {"变阻器1○", "拟组件2∧"}, {"拟组件2∨", "变阻器2○", "电阻1∧"},
                   {"变阻器1●", "变阻器2●", "电阻2∧"}}),
         98, kindCodeText(kindCode::CyrA), {"变阻器1○", "拟组件2∨", "变阻器2●"}, {"左", "左"}, 3.5, 2.5},
        {"а turned: from A● reaching B●'s node",
         nodeList({{"变阻器1◎", "变阻器2◎"}, {"变阻器1●", "电灯1∧"}, {"电灯1∨", "变阻器2●", "电阻1∧"},
                   {"变阻器1○", "变阻器2○", "电阻2∧"}}),
         101, kindCodeText(kindCode::CyrA), {"变阻器1●", "电灯1∨", "变阻器2○"}, {"右", "右"}, 2.5, 2.0},
        {"б: both outer ends of A reaching across",
         nodeList({{"变阻器1◎", "变阻器2◎"}, {"变阻器1○", "电灯1∧"}, {"电灯1∨", "变阻器2○", "电阻1∧"},
                   {"变阻器1●", "电灯2∧"}, {"电灯2∨", "变阻器2●", "电阻2∧"}}),
         102, kindCodeText(kindCode::CyrBe), {"变阻器1○", "电灯1∨", "电灯2∧", "变阻器2●"}, {"左", "左"}, 3.5, 2.0},
        {"в: the lone parts at the left ends meeting",
         nodeList({{"变阻器1◎", "变阻器2◎"}, {"变阻器1○", "电灯1∧"}, {"变阻器2○", "电灯2∧"},
                   {"电灯1∨", "电灯2∨", "电阻1∧"}, {"变阻器1●", "变阻器2●", "电阻2∧"}}),
         104, kindCodeText(kindCode::CyrVe), {"变阻器1○", "电灯1∨", "电灯2∨", "变阻器2●"}, {"左", "左"}, 2.5, 2.0},
        {"г: A's lone part reaching B, B's reaching A",
         nodeList({{"变阻器1◎", "变阻器2◎"}, {"变阻器1○", "电灯1∧"}, {"电灯1∨", "变阻器2○", "电阻1∧"},
                   {"变阻器2●", "电灯2∧"}, {"电灯2∨", "变阻器1●", "电阻2∧"}}),
         108, kindCodeText(kindCode::CyrGhe), {"变阻器1○", "电灯1∨", "电灯2∧", "变阻器2●"}, {"左", "左"}, 3.5, 2.0},
        {"г turned: a folded part from A● reaching B●, B○'s reaching A○",
         nodeList({{"变阻器1◎", "变阻器2◎"}, {"变阻器1●", "拟组件2∧"}, {"拟组件2∨", "变阻器2●", "电阻1∧"},
                   {"变阻器2○", "电灯2∧"}, {"电灯2∨", "变阻器1○", "电阻2∧"}}),
         111, kindCodeText(kindCode::CyrGhe), {"变阻器1●", "拟组件2∨", "电灯2∧", "变阻器2○"}, {"右", "右"}, 4.5, 2.5},
        {"д: left lone parts meeting, A● reaching B●",
         nodeList({{"变阻器1◎", "变阻器2◎"}, {"变阻器1○", "电灯1∧"}, {"变阻器2○", "电灯3∧"},
                   {"电灯1∨", "电灯3∨", "电阻1∧"}, {"变阻器1●", "电灯2∧"}, {"电灯2∨", "变阻器2●", "电阻2∧"}}),
         112, kindCodeText(kindCode::CyrDe), {"变阻器1○", "电灯1∨", "电灯2∧", "电灯3∨", "变阻器2●"}, {"左", "左"},
         3.5, 2.0},
        {"е: both pairs of lone parts meeting",
         nodeList({{"变阻器1◎", "变阻器2◎"}, {"变阻器1○", "电灯1∧"}, {"变阻器2○", "电灯3∧"},
                   {"电灯1∨", "电灯3∨", "电阻1∧"}, {"变阻器1●", "电灯2∧"}, {"变阻器2●", "电灯4∧"},
                   {"电灯2∨", "电灯4∨", "电阻2∧"}}),
         116, kindCodeText(kindCode::CyrIe), {"变阻器1○", "电灯1∨", "电灯2∧", "电灯3∨", "电灯4∧", "变阻器2●"},
         {"左", "左"}, 3.5, 2.0},
        {"ж: middles bridged, A○ reaching B○'s node",
         nodeList({{"变阻器1◎", "电灯1∧"}, {"电灯1∨", "变阻器2◎"}, {"变阻器1○", "电灯2∧"},
                   {"电灯2∨", "变阻器2○", "电阻1∧"}, {"变阻器1●", "变阻器2●", "电阻2∧"}}),
         118, kindCodeText(kindCode::CyrZhe), {"变阻器1○", "电灯1∧", "电灯2∨", "变阻器2●"}, {"左", "左"}, 4.5, 3.0},
    };
    // clang-format on
    for (const PatternCase& c : cases)
        expectPairFold(c, "变阻器1", "变阻器2", false);
}

// The circuit is the д row's with 电铃1∧ in place of 电阻2∧, so the same д kind code is expected while
// the last node holds a member the fold must leave there.
TEST(PairLonePartsAcross, TheNewEndsTakeTheFarEndsPlaces)
{
    DiagramFolding f(nodeList({{"变阻器1◎", "变阻器2◎"},
                               {"变阻器1○", "电灯1∧"},
                               {"变阻器2○", "电灯3∧"},
                               {"电灯1∨", "电阻1∧", "电灯3∨"},
                               {"变阻器1●", "电灯2∧"},
                               {"电铃1∧", "电灯2∨", "变阻器2●"}}));
    EXPECT_TRUE(foldThreeTerminalPairs(f.nodes, f.table, f.counter));
    EXPECT_EQ(f.last().kindCode, kindCodeText(kindCode::CyrDe));
    // Nodes keep their places and emptied ones stay as empty lists: 拟组件2∧ takes 电灯1∨'s first place
    // in the fourth node and 拟组件2∨ takes 电灯2∨'s second place in the sixth, while 电灯3∨ and 变阻器2●
    // drop out; nothing new lands in the second node, where 变阻器1○ stood.
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{}, {}, {}, {"拟组件2∧", "电阻1∧"}, {}, {"电铃1∧", "拟组件2∨"}}));
    EXPECT_EQ(f.faults(), QStringList());
}

}  // namespace
