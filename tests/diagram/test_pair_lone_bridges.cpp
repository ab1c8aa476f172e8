/*
 * Tests folds of a pair joined by two lone bridges, named ρ, σ, τ and υ by which ends the bridges
 * join. Rows include ones where a folded 拟组件2 serves as a bridge, and they run through
 * expectPairFold in the order 变阻器1 then 变阻器2. The second test checks that a third lone bridge
 * between the pair survives the fold and ends up joining the new part's two ends.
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

// Kind code texts computed once and compared with each row's and each fold's code.
const QString kRho = kindCodeText(kindCode::Rho);
const QString kSigma = kindCodeText(kindCode::Sigma);
const QString kTau = kindCodeText(kindCode::Tau);
const QString kUpsilon = kindCodeText(kindCode::Upsilon);

// A = 变阻器1, B = 变阻器2; 拟组件2 is a folded part of width 2 and height 1.5.
TEST(PairLoneBridges, TwoLonePartsFoldAsTheirTableSays)
{
    // clang-format off
    const PatternCase cases[] = {
        {"middles and left ends bridged",
         nodeList({{"变阻器1◎", "电灯1∧"}, {"电灯1∨", "变阻器2◎"}, {"变阻器1○", "电灯2∧"}, {"电灯2∨", "变阻器2○"},
                   {"变阻器1●", "电阻1∧"}, {"变阻器2●", "电阻2∧"}}),
         50, kSigma, {"变阻器1●", "电灯1∧", "电灯2∧", "变阻器2●"}, {"右", "左"}, 3.5, 2.0},
        {"A's middle to B's left end, A's right end to B's middle, a folded part first",
         nodeList({{"变阻器1◎", "拟组件2∧"}, {"拟组件2∨", "变阻器2○"}, {"变阻器1●", "电灯1∨"}, {"电灯1∧", "变阻器2◎"},
                   {"变阻器1○", "电阻1∧"}, {"变阻器2●", "电阻2∧"}}),
         55, kTau, {"变阻器1○", "电灯1∨", "拟组件2∧", "变阻器2●"}, {"左", "左"}, 4.5, 2.5},
        {"outer ends bridged straight, B's middle node crowded",
         nodeList({{"变阻器1◎", "电灯1∧"}, {"电灯1∨", "变阻器2◎", "电阻1∧"}, {"变阻器1○", "电灯2∧"},
                   {"电灯2∨", "变阻器2○"}, {"变阻器1●", "电灯3∧"}, {"电灯3∨", "变阻器2●"}}),
         58, kRho, {"变阻器1◎", "电灯3∧", "电灯2∧", "变阻器2◎"}, {"左", "右"}, 4.0, 2.125},
        {"outer ends bridged crossed",
         nodeList({{"变阻器1◎", "电阻1∧"}, {"变阻器1○", "电灯2∧"}, {"电灯2∨", "变阻器2●"}, {"变阻器1●", "电灯3∧"},
                   {"电灯3∨", "变阻器2○"}, {"变阻器2◎", "电阻2∧"}}),
         59, kRho, {"变阻器1◎", "电灯3∧", "电灯2∧", "变阻器2◎"}, {"左", "左"}, 4.0, 2.125},
        {"A's left end to B's middle, A's right end to B's right end",
         nodeList({{"变阻器1○", "电灯1∧"}, {"电灯1∨", "变阻器2◎"}, {"变阻器1●", "电灯2∧"}, {"电灯2∨", "变阻器2●"},
                   {"变阻器1◎", "电阻1∧"}, {"变阻器2○", "电阻2∧"}}),
         60, kUpsilon, {"变阻器1◎", "电灯1∧", "电灯2∧", "变阻器2○"}, {"右", "右"}, 3.75, 2.125},
        {"exchanged: B's right end to A's middle through a folded part, left ends bridged",
         nodeList({{"变阻器1○", "电灯2∧"}, {"电灯2∨", "变阻器2○"}, {"变阻器2●", "拟组件2∧"}, {"拟组件2∨", "变阻器1◎"},
                   {"变阻器1●", "电阻1∧"}, {"变阻器2◎", "电阻2∧"}}),
         67, kUpsilon, {"变阻器2◎", "拟组件2∧", "电灯2∨", "变阻器1●"}, {"左", "左"}, 4.75, 2.625},
    };
    // clang-format on
    for (const PatternCase& c : cases)
        expectPairFold(c, "变阻器1", "变阻器2");
}

// All three pairs of matching ends are bridged by lone lamps; the fold takes 电灯1 and 电灯2 and
// leaves 电灯3.
TEST(PairLoneBridges, AThirdBridgeStaysBetweenTheNewEnds)
{
    DiagramFolding f(nodeList({{"变阻器1◎", "电灯1∧"},
                               {"电灯1∨", "变阻器2◎"},
                               {"变阻器1○", "电灯2∧"},
                               {"电灯2∨", "变阻器2○"},
                               {"变阻器1●", "电灯3∧"},
                               {"电灯3∨", "变阻器2●"}}));
    EXPECT_TRUE(foldThreeTerminalPairs(f.nodes, f.table, f.counter));
    EXPECT_EQ(f.last().kindCode, kSigma);
    // The members run from A● to B●, the two ends 电灯3 joins, so the new part's ends are exactly
    // 电灯3's ends.
    EXPECT_EQ(f.last().members, (QStringList{"变阻器1●", "电灯1∧", "电灯2∧", "变阻器2●"}));
    // ∧ takes 变阻器1●'s slot and ∨ takes 变阻器2●'s, so 电灯3 now runs between the two new ends while the
    // four inner nodes are empty.
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{}, {}, {}, {}, {"拟组件2∧", "电灯3∧"}, {"电灯3∨", "拟组件2∨"}}));
    EXPECT_EQ(f.faults(), QStringList());
}

}  // namespace
