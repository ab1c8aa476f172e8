/*
 * Checks the fold of two 变阻器 parts whose terminals meet in shared nodes into one record. The table
 * gives, for each wiring, a node list and the values expectPairFold compares for the pair 变阻器1 and
 * 变阻器2. A second test calls foldThreeTerminalPairs directly on nodes that also hold other members,
 * and checks the kind code, the nodes afterwards and the fixture's faults.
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

// Expected kind codes as text, compared with a record's kindCode. A wiring and its exchanged form
// share one code, so kEm and kSoftSign each serve two rows.
const QString kEm = kindCodeText(kindCode::CyrEm);
const QString kT = kindCodeText(kindCode::BopomofoT);
const QString kIo = kindCodeText(kindCode::CyrIo);
const QString kSoftSign = kindCodeText(kindCode::CyrSoftSign);
const QString kQ = kindCodeText(kindCode::BopomofoQ);
const QString kOmega = kindCodeText(kindCode::Omega);

// A = 变阻器1, B = 变阻器2; 拟组件2 is a folded part of width 2 and height 1.5.
TEST(PairSharedNodes, PairsMeetingInSharedNodesFoldAsTheirTableSays)
{
    // clang-format off
    const PatternCase cases[] = {
        {"A's middle wired to B○, the rest shared",
         nodeList({{"变阻器1○", "变阻器2◎", "电灯1∧"}, {"变阻器1●", "变阻器2●", "电阻1∧"}, {"变阻器1◎", "变阻器2○"}}),
         68, kEm, {"变阻器1○", "变阻器2●"}, {"左", "左"}, 2.5, 2.125},
        {"exchanged: B's middle wired to A○",
         nodeList({{"变阻器1○", "变阻器2◎"}, {"变阻器1◎", "变阻器2○", "电灯1∧"}, {"变阻器1●", "变阻器2●", "电阻1∧"}}),
         72, kEm, {"变阻器2○", "变阻器1●"}, {"左", "左"}, 2.5, 2.125},
        {"A● wired to B○, the middles each meeting an end",
         nodeList({{"变阻器1○", "变阻器2◎", "电灯1∧"}, {"变阻器1◎", "变阻器2●", "电阻1∧"}, {"变阻器1●", "变阻器2○"}}),
         76, kT, {"变阻器1○", "变阻器2●"}, {"左", "左"}, 2.5, 1.25},
        {"outer ends shared, middles bridged by a folded part",
         nodeList({{"变阻器1○", "变阻器2○", "电阻1∧"}, {"变阻器1●", "变阻器2●", "电阻2∧"}, {"变阻器1◎", "拟组件2∧"},
                   {"拟组件2∨", "变阻器2◎"}}),
         80, kIo, {"变阻器1○", "拟组件2∧", "变阻器2●"}, {"左", "左"}, 4.5, 3.5},
        {"A's middle bridged to B○",
         nodeList({{"变阻器1○", "变阻器2◎", "电阻1∧"}, {"变阻器1●", "变阻器2●", "电阻2∧"}, {"变阻器1◎", "电灯1∧"},
                   {"电灯1∨", "变阻器2○"}}),
         82, kSoftSign, {"变阻器1○", "电灯1∧", "变阻器2●"}, {"左", "左"}, 3.5, 2.125},
        {"exchanged: B's middle bridged to A○",
         nodeList({{"变阻器1◎", "变阻器2○", "电阻1∧"}, {"变阻器1●", "变阻器2●", "电阻2∧"}, {"变阻器2◎", "电灯1∧"},
                   {"电灯1∨", "变阻器1○"}}),
         86, kSoftSign, {"变阻器2○", "电灯1∧", "变阻器1●"}, {"左", "左"}, 3.5, 2.125},
        {"A○ bridged to B●, listed by the bridge's end at B●",
         nodeList({{"变阻器1◎", "变阻器2○", "电阻1∧"}, {"变阻器1●", "变阻器2◎", "电阻2∧"}, {"变阻器1○", "电灯1∧"},
                   {"电灯1∨", "变阻器2●"}}),
         90, kQ, {"变阻器1◎", "电灯1∨", "变阻器2◎"}, {"左", "左"}, 3.5, 1.25},
        {"middles shared, left ends bridged by a folded part",
         nodeList({{"变阻器1◎", "变阻器2◎", "电阻1∧"}, {"变阻器1●", "变阻器2●", "电阻2∧"}, {"变阻器1○", "拟组件2∧"},
                   {"拟组件2∨", "变阻器2○"}}),
         94, kOmega, {"变阻器1◎", "拟组件2∧", "变阻器2●"}, {"左", "左"}, 3.75, 2.75},
    };
    // clang-format on
    for (const PatternCase& c : cases)
        expectPairFold(c, "变阻器1", "变阻器2");
}

TEST(PairSharedNodes, FurtherMembersStayBesideTheNewEnds)
{
    DiagramFolding f(nodeList(
        {{"电灯1∧", "变阻器1○", "电铃1∧", "变阻器2◎"}, {"变阻器2●", "电阻1∧", "变阻器1●"}, {"变阻器1◎", "变阻器2○"}}));
    // Returns true once a fold is made; the fixture's counter moves on, so the record made is
    // 拟组件2.
    EXPECT_TRUE(foldThreeTerminalPairs(f.nodes, f.table, f.counter));
    // The pairing of ends is the same as in the table's first row, so the same code is expected
    // here.
    EXPECT_EQ(f.last().kindCode, kEm);
    // In node 1, 拟组件2∧ takes 变阻器1○'s place between 电灯1∧ and 电铃1∧, and 变阻器2◎ drops out. In node 2,
    // 拟组件2∨ stands where 变阻器1● stood, after 电阻1∧. Node 3 held only the pair's terminals, so it is
    // left empty but kept, and the node count does not change.
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{"电灯1∧", "拟组件2∧", "电铃1∧"}, {"电阻1∧", "拟组件2∨"}, {}}));
    EXPECT_EQ(f.faults(), QStringList());
}

}  // namespace
