/*
 * Tests the ladder folds of a pair with a middle bridge X between A◎ and B◎, where lamps link the
 * outer ends in the ways each row names. Each PatternCase row gives the circuit, pattern number,
 * kind code, members, sides, width and height, checked by expectPairFold for the order 变阻器1 then
 * 变阻器2. The table's last row shows that without 电阻1 at the meeting node, P becomes a lone bridge
 * and the circuit folds as pattern 50, Sigma. The second test checks in which nodes the new part's
 * ends land.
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

// A = 变阻器1, B = 变阻器2, the middle bridge X = 电灯1 (or the folded 拟组件2 of width 2 and height
// 1.5), P = 电灯2 at Aℓ, Q = 电灯3 at Ar, R = 电灯4 at Bℓ, S = 电灯5 at Br; 电阻1 and 电阻2 keep the
// nodes where the links meet open.
TEST(PairMiddleBridgeLadders, LaddersFoldAsTheirTableSays)
{
    // clang-format off
    const PatternCase cases[] = {
        {"з: P reaching B○, Q reaching B●",
         nodeList({{"变阻器1◎", "电灯1∧"}, {"电灯1∨", "变阻器2◎"}, {"变阻器1○", "电灯2∧"}, {"电灯2∨", "变阻器2○", "电阻1∧"},
                   {"变阻器1●", "电灯3∧"}, {"电灯3∨", "变阻器2●", "电阻2∧"}}),
         122, kindCodeText(kindCode::CyrZe), {"变阻器1○", "电灯1∧", "电灯2∨", "电灯3∧", "变阻器2●"}, {"左", "左"}, 4.5, 3.0},
        {"и: P meeting R, right ends shared",
         nodeList({{"变阻器1◎", "电灯1∧"}, {"电灯1∨", "变阻器2◎"}, {"变阻器1○", "电灯2∧"}, {"变阻器2○", "电灯4∧"},
                   {"电灯2∨", "电灯4∨", "电阻1∧"}, {"变阻器1●", "变阻器2●", "电阻2∧"}}),
         124, kindCodeText(kindCode::CyrI), {"变阻器1○", "电灯1∧", "电灯2∨", "电灯4∨", "变阻器2●"}, {"左", "左"}, 4.5, 3.0},
        {"и turned: A's ends exchanged",
         nodeList({{"变阻器1◎", "电灯1∧"}, {"电灯1∨", "变阻器2◎"}, {"变阻器1●", "电灯2∧"}, {"变阻器2○", "电灯4∧"},
                   {"电灯2∨", "电灯4∨", "电阻1∧"}, {"变阻器1○", "变阻器2●", "电阻2∧"}}),
         126, kindCodeText(kindCode::CyrI), {"变阻器1●", "电灯1∧", "电灯2∨", "电灯4∨", "变阻器2●"}, {"右", "左"}, 4.5, 3.0},
        {"й: P reaching B○, S reaching A●",
         nodeList({{"变阻器1◎", "电灯1∧"}, {"电灯1∨", "变阻器2◎"}, {"变阻器1○", "电灯2∧"}, {"电灯2∨", "变阻器2○", "电阻1∧"},
                   {"变阻器2●", "电灯5∧"}, {"电灯5∨", "变阻器1●", "电阻2∧"}}),
         128, kindCodeText(kindCode::CyrShortI), {"变阻器1○", "电灯1∧", "电灯2∨", "电灯5∧", "变阻器2●"}, {"左", "左"}, 5.5, 3.0},
        {"к: P meeting R, Q reaching B●, a folded middle bridge",
         nodeList({{"变阻器1◎", "拟组件2∧"}, {"拟组件2∨", "变阻器2◎"}, {"变阻器1○", "电灯2∧"}, {"变阻器2○", "电灯4∧"},
                   {"电灯2∨", "电灯4∨", "电阻1∧"}, {"变阻器1●", "电灯3∧"}, {"电灯3∨", "变阻器2●", "电阻2∧"}}),
         132, kindCodeText(kindCode::CyrKa), {"变阻器1○", "拟组件2∧", "电灯2∨", "电灯3∧", "电灯4∨", "变阻器2●"},
         {"左", "左"}, 5.5, 3.5},
        {"л: P meeting R, Q meeting S",
         nodeList({{"变阻器1◎", "电灯1∧"}, {"电灯1∨", "变阻器2◎"}, {"变阻器1○", "电灯2∧"}, {"变阻器2○", "电灯4∧"},
                   {"电灯2∨", "电灯4∨", "电阻1∧"}, {"变阻器1●", "电灯3∧"}, {"变阻器2●", "电灯5∧"},
                   {"电灯3∨", "电灯5∨", "电阻2∧"}}),
         136, kindCodeText(kindCode::CyrEl), {"变阻器1○", "电灯1∧", "电灯2∨", "电灯3∧", "电灯4∨", "电灯5∧", "变阻器2●"},
         {"左", "左"}, 5.5, 3.0},
        {"з with P alone between A○ and B○ is two lone bridges",
         nodeList({{"变阻器1◎", "电灯1∧"}, {"电灯1∨", "变阻器2◎"}, {"变阻器1○", "电灯2∧"}, {"电灯2∨", "变阻器2○"},
                   {"变阻器1●", "电灯3∧"}, {"电灯3∨", "变阻器2●", "电阻2∧"}}),
         50, kindCodeText(kindCode::Sigma), {"变阻器1●", "电灯1∧", "电灯2∧", "变阻器2●"}, {"右", "左"}, 3.5, 2.0},
    };
    // clang-format on
    for (const PatternCase& c : cases)
        expectPairFold(c, "变阻器1", "变阻器2", false);
}

// Same circuit as the з row, with members listed in other orders inside the two nodes that meet
// B's side ends.
TEST(PairMiddleBridgeLadders, TheNewEndsStandWhereTheLinksMeet)
{
    DiagramFolding f(nodeList({{"变阻器1◎", "电灯1∧"},
                               {"电灯1∨", "变阻器2◎"},
                               {"变阻器1○", "电灯2∧"},
                               {"电阻1∧", "电灯2∨", "变阻器2○"},
                               {"变阻器1●", "电灯3∧"},
                               {"电灯3∨", "电阻2∧", "变阻器2●"}}));
    // Folds the diagram in place; a true result means a fold was made.
    EXPECT_TRUE(foldThreeTerminalPairs(f.nodes, f.table, f.counter));
    EXPECT_EQ(f.last().kindCode, kindCodeText(kindCode::CyrZe));
    // Each new end takes the slot of the first member it removes. ∧ lands at index 1, where 电灯2∨
    // was, after 电阻1∧. ∨ lands at index 0, where 电灯3∨ was, before 电阻2∧. So the new ends stand in
    // the nodes where P and Q reach B.
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{}, {}, {}, {"电阻1∧", "拟组件2∧"}, {}, {"拟组件2∨", "电阻2∧"}}));
    // No fault text is recorded while folding.
    EXPECT_EQ(f.faults(), QStringList());
}

}  // namespace
