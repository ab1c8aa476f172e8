/*
 * Checks pair folds of 变阻器1 and 变阻器2 in which a bridge part, 电阻1 or the folded 拟组件2, spans two
 * nodes that each hold an end of both: between the outer ends, from an outer end to a middle, from
 * the middles, and crossed. The 〓 rows need no bridge, every end meeting one of the other's in a
 * node with one further member, and a follow-on test shows the part that fold makes pairing again
 * with 变阻器3. The QStringList constants are extra nodes that keep the ends not under test from
 * closing through a single part; each table row goes to expectPairFold.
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

// A = 变阻器1, B = 变阻器2, the bridge 电阻1 (or the folded 拟组件2 of width 2 and height 1.5); the
// middles lead on through two resistors in parallel, so that no part hangs alone there.
const QStringList kMiddleA{"变阻器1◎", "电阻8∧", "电阻9∧"};
const QStringList kMiddleB{"变阻器2◎", "电阻8∨", "电阻9∨"};

// The two bridge terminals sit in the two nodes holding both outer ends; the end list takes
// whichever bridge terminal shares 变阻器1○'s node, 电阻1∧ in the first row and 电阻1∨ in the mirrored
// one.
TEST(PairBridgeBetweenEnds, BridgesFoldAsTheirTableSays)
{
    // clang-format off
    const PatternCase cases[] = {
        {"┐: left ends with one bridge terminal, right ends with the other",
         nodeList({{"变阻器1○", "变阻器2○", "电阻1∧"}, {"变阻器1●", "变阻器2●", "电阻1∨"}, kMiddleA, kMiddleB}),
         402, kindCodeText(kindCode::LightDownAndLeft), {"变阻器1○", "电阻1∧", "变阻器2●"}, {"左", "左"}, 2.0, 3.25},
        {"┐ mirrored: the bridge entered by its terminal at A○",
         nodeList({{"变阻器1●", "变阻器2●", "电阻1∧"}, {"变阻器1○", "变阻器2○", "电阻1∨"}, kMiddleA, kMiddleB}),
         402, kindCodeText(kindCode::LightDownAndLeft), {"变阻器1○", "电阻1∨", "变阻器2●"}, {"左", "左"}, 2.0, 3.25},
        {"┐ crossed",
         nodeList({{"变阻器1○", "变阻器2●", "电阻1∧"}, {"变阻器1●", "变阻器2○", "电阻1∨"}, kMiddleA, kMiddleB}),
         403, kindCodeText(kindCode::LightDownAndLeft), {"变阻器1○", "电阻1∧", "变阻器2○"}, {"左", "右"}, 2.0, 3.25},
        {"┙ turned: a lamp on A●'s leg",
         nodeList({{"变阻器1●", "电灯1∧"}, {"电灯1∨", "变阻器2○", "电阻1∧"}, {"变阻器1○", "变阻器2●", "电阻1∨"}, kMiddleA,
                   kMiddleB}),
         406, kindCodeText(kindCode::UpLightAndLeftHeavy), {"变阻器1●", "电阻1∧", "电灯1∨", "变阻器2●"}, {"右", "左"}, 3.0, 3.25},
        {"┓: lamps on all four legs, a folded bridge",
         nodeList({{"变阻器1○", "电灯1∧"}, {"变阻器2○", "电灯2∧"}, {"电灯1∨", "电灯2∨", "拟组件2∧"}, {"变阻器1●", "电灯3∧"},
                   {"变阻器2●", "电灯4∧"}, {"电灯3∨", "电灯4∨", "拟组件2∨"}, kMiddleA, kMiddleB}),
         412, kindCodeText(kindCode::HeavyDownAndLeft),
         {"变阻器1○", "拟组件2∧", "电灯1∨", "电灯3∧", "电灯2∨", "电灯4∧", "变阻器2●"}, {"左", "左"}, 5.0, 3.75},
    };
    // clang-format on
    for (const PatternCase& c : cases)
        expectPairFold(c, "变阻器1", "变阻器2", false);
}

// The middles share one node with only 电阻8∧ besides, unlike the parallel kMiddleA and kMiddleB,
// and the fold still takes them as the new part's ends.
TEST(PairBridgeBetweenEnds, TheMiddlesBecomeTheNewEndsWhateverTheyHold)
{
    DiagramFolding f(nodeList(
        {{"变阻器1○", "变阻器2○", "电阻1∧"}, {"变阻器1●", "变阻器2●", "电阻1∨"}, {"电阻8∧", "变阻器1◎", "变阻器2◎"}}));
    EXPECT_TRUE(foldThreeTerminalPairs(f.nodes, f.table, f.counter));
    EXPECT_EQ(f.last().kindCode, kindCodeText(kindCode::LightDownAndLeft));
    // 拟组件2∧ and 拟组件2∨ replace 变阻器1◎ and 变阻器2◎ in place after 电阻8∧, so both new ends share one
    // node, and the two outer-end nodes, which held only the pair and the bridge, are left empty.
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{}, {}, {"电阻8∧", "拟组件2∧", "拟组件2∨"}}));
}

// Each list changes the ┐ row in one way, and foldThreeTerminalPairs must then return false for
// the whole list, so no other pattern may match it either; the third case shows that two
// three-member nodes holding both terminals of 拟电源1 still make no bridge.
TEST(PairBridgeBetweenEnds, NoBridgeWithoutTwoThreeMemberNodesOfOnePart)
{
    const struct {
        const char* what;
        NodeList nodes;
    } cases[] = {
        {"a fourth member",
         nodeList(
             {{"变阻器1○", "变阻器2○", "电阻1∧", "电铃1∧"}, {"变阻器1●", "变阻器2●", "电阻1∨"}, kMiddleA, kMiddleB})},
        {"two different parts",
         nodeList({{"变阻器1○", "变阻器2○", "电阻1∧"}, {"变阻器1●", "变阻器2●", "电阻2∨"}, kMiddleA, kMiddleB})},
        {"the virtual source",
         nodeList({{"变阻器1○", "变阻器2○", "拟电源1∧"}, {"变阻器1●", "变阻器2●", "拟电源1∨"}, kMiddleA, kMiddleB})},
    };
    for (const auto& c : cases) {
        DiagramFolding f(c.nodes);
        EXPECT_FALSE(foldThreeTerminalPairs(f.nodes, f.table, f.counter)) << c.what;
    }
}

// A's middle and B's outer end b2 lead on through two resistors in parallel.
const QStringList kOuterB{"变阻器2●", "电阻8∨", "电阻9∨"};
// The resistors move to 变阻器2○ for rows where 变阻器2 enters turned, so 变阻器2○ closes the end list with
// 右 as the second direction, as in the ┟ row.
const QStringList kOuterBTurned{"变阻器2○", "电阻8∨", "电阻9∨"};

// 变阻器2◎ stands where 变阻器2's outer end stood in the ┐ rows, so the bridge's second node pairs an
// outer end of 变阻器1 with 变阻器2's middle.
TEST(PairMiddleAsOuterEnd, BridgesFromAsEndsFoldAsTheirTableSays)
{
    // clang-format off
    const PatternCase cases[] = {
        {"┤: A○ with B○, A● with B◎, one resistor across",
         nodeList({{"变阻器1○", "变阻器2○", "电阻1∧"}, {"变阻器1●", "变阻器2◎", "电阻1∨"}, kMiddleA, kOuterB}),
         414, kindCodeText(u'\u2524'), {"变阻器1○", "电阻1∧", "变阻器2●"}, {"左", "左"}, 2.75, 3.125},
        {"┤ with A's ends exchanged",
         nodeList({{"变阻器1●", "变阻器2○", "电阻1∧"}, {"变阻器1○", "变阻器2◎", "电阻1∨"}, kMiddleA, kOuterB}),
         416, kindCodeText(u'\u2524'), {"变阻器1●", "电阻1∧", "变阻器2●"}, {"右", "左"}, 2.75, 3.125},
        {"┟ turned both ways: lamps on A●'s leg and on B◎'s",
         nodeList({{"变阻器1●", "电灯1∧"}, {"电灯1∨", "变阻器2●", "电阻1∧"}, {"变阻器2◎", "电灯2∧"},
                   {"电灯2∨", "变阻器1○", "电阻1∨"}, kMiddleA, kOuterBTurned}),
         445, kindCodeText(u'\u251f'), {"变阻器1●", "电阻1∧", "电灯1∨", "电灯2∨", "变阻器2○"}, {"右", "右"}, 4.75, 3.125},
        {"┣: lamps on all four legs, a folded bridge",
         nodeList({{"变阻器1○", "电灯1∧"}, {"变阻器2○", "电灯3∧"}, {"电灯1∨", "电灯3∨", "拟组件2∧"}, {"变阻器1●", "电灯2∧"},
                   {"变阻器2◎", "电灯4∧"}, {"电灯2∨", "电灯4∨", "拟组件2∨"}, kMiddleA, kOuterB}),
         474, kindCodeText(u'\u2523'), {"变阻器1○", "拟组件2∧", "电灯1∨", "电灯2∧", "电灯3∨", "电灯4∨", "变阻器2●"},
         {"左", "左"}, 5.75, 3.625},
    };
    // clang-format on
    for (const PatternCase& c : cases)
        expectPairFold(c, "变阻器1", "变阻器2", false);
}

// A○ and B● lead on through two resistors in parallel.
const QStringList kOuterA{"变阻器1○", "电阻8∧", "电阻9∧"};
// The row using it expects the end list to start at 变阻器1● with 右 as the first direction.
const QStringList kOuterATurned{"变阻器1●", "电阻8∧", "电阻9∧"};

// Both middles meet the bridge's second node, directly or through 电灯1, while the outer ends away
// from the bridge lead on through the parallel resistors; in every row those outer ends open and
// close the end list.
TEST(PairBridgeFromMiddles, BridgesFromTheMiddlesFoldAsTheirTableSays)
{
    // clang-format off
    const PatternCase cases[] = {
        {"┴: A● with B○, the middles together, one resistor across",
         nodeList({{"变阻器1●", "变阻器2○", "电阻1∧"}, {"变阻器1◎", "变阻器2◎", "电阻1∨"}, kOuterA, kOuterB}),
         478, kindCodeText(u'\u2534'), {"变阻器1○", "电阻1∨", "变阻器2●"}, {"左", "左"}, 3.5, 2.125},
        {"┵: a lamp on A◎'s leg",
         nodeList({{"变阻器1●", "变阻器2○", "电阻1∧"}, {"变阻器1◎", "电灯1∧"}, {"电灯1∨", "变阻器2◎", "电阻1∨"}, kOuterA,
                   kOuterB}),
         486, kindCodeText(u'\u2535'), {"变阻器1○", "电阻1∨", "电灯1∧", "变阻器2●"}, {"左", "左"}, 4.5, 3.0},
        {"┵ with A○ at the bridge",
         nodeList({{"变阻器1○", "变阻器2○", "电阻1∧"}, {"变阻器1◎", "电灯1∧"}, {"电灯1∨", "变阻器2◎", "电阻1∨"},
                   kOuterATurned, kOuterB}),
         488, kindCodeText(u'\u2535'), {"变阻器1●", "电阻1∨", "电灯1∧", "变阻器2●"}, {"右", "左"}, 4.5, 3.0},
        {"┰: lamps on all four legs, a folded bridge",
         nodeList({{"变阻器1●", "电灯1∧"}, {"变阻器2○", "电灯3∧"}, {"电灯1∨", "电灯3∨", "拟组件2∧"}, {"变阻器1◎", "电灯2∧"},
                   {"变阻器2◎", "电灯4∧"}, {"电灯2∨", "电灯4∨", "拟组件2∨"}, kOuterA, kOuterB}),
         514, kindCodeText(u'\u2530'), {"变阻器1○", "拟组件2∨", "电灯1∧", "电灯2∧", "电灯4∨", "电灯3∨", "变阻器2●"},
         {"左", "左"}, 6.5, 3.5},
    };
    // clang-format on
    for (const PatternCase& c : cases)
        expectPairFold(c, "变阻器1", "变阻器2", false);
}

// Crossed rows join 变阻器1◎ to an outer end of 变阻器2 and 变阻器1● to 变阻器2◎ across the bridge; the 〓 rows
// instead spread the six ends over three nodes, each with one extra resistor end, and keep only
// the two outer ends, sized 1.75 by 2.375.
TEST(PairCrossedBridge, CrossedBridgesFoldAsTheirTableSays)
{
    // clang-format off
    const PatternCase cases[] = {
        {"┹: A◎ with B○, A● with B◎, one resistor across",
         nodeList({{"变阻器1◎", "变阻器2○", "电阻1∧"}, {"变阻器1●", "变阻器2◎", "电阻1∨"}, kOuterA, kOuterB}),
         518, kindCodeText(u'\u2539'), {"变阻器1○", "电阻1∧", "变阻器2●"}, {"左", "左"}, 3.5, 3.0},
        {"┹ with B● at the bridge",
         nodeList({{"变阻器1◎", "变阻器2●", "电阻1∧"}, {"变阻器1●", "变阻器2◎", "电阻1∨"}, kOuterA, kOuterBTurned}),
         519, kindCodeText(u'\u2539'), {"变阻器1○", "电阻1∧", "变阻器2○"}, {"左", "右"}, 3.5, 3.0},
        {"┽: lamps on all four legs, a folded bridge",
         nodeList({{"变阻器1◎", "电灯1∧"}, {"变阻器2○", "电灯2∧"}, {"电灯1∨", "电灯2∨", "拟组件2∧"}, {"变阻器1●", "电灯3∧"},
                   {"变阻器2◎", "电灯4∧"}, {"电灯3∨", "电灯4∨", "拟组件2∨"}, kOuterA, kOuterB}),
         554, kindCodeText(u'\u253d'), {"变阻器1○", "拟组件2∧", "电灯3∧", "电灯1∧", "电灯2∨", "电灯4∨", "变阻器2●"},
         {"左", "左"}, 6.5, 3.5},
        {"〓: every end meeting an end of the other among further members",
         nodeList({{"变阻器1○", "变阻器2○", "电阻1∧"}, {"变阻器1●", "变阻器2◎", "电阻2∧"}, {"变阻器1◎", "变阻器2●", "电阻3∧"}}),
         558, kindCodeText(kindCode::DoubledThreeTerminal), {"变阻器1○", "变阻器2●"}, {"左", "左"}, 1.75, 2.375},
        {"〓 with A's ends exchanged",
         nodeList({{"变阻器1●", "变阻器2○", "电阻1∧"}, {"变阻器1○", "变阻器2◎", "电阻2∧"}, {"变阻器1◎", "变阻器2●", "电阻3∧"}}),
         560, kindCodeText(kindCode::DoubledThreeTerminal), {"变阻器1●", "变阻器2●"}, {"右", "左"}, 1.75, 2.375},
    };
    // clang-format on
    for (const PatternCase& c : cases)
        expectPairFold(c, "变阻器1", "变阻器2", false);
}

// Two of the three nodes holding both 变阻器1 and 变阻器2 take 变阻器3's outer ends as their further
// member, so the 〓 fold applies first and the made part then pairs with 变阻器3 through 拟组件2◎ and
// 变阻器3◎.
TEST(PairDoubledThreeTerminal, TheDoubledPartTakesAsEndsAndPairsAgain)
{
    DiagramFolding f(nodeList({{"变阻器1○", "变阻器2○", "变阻器3○"},
                               {"变阻器1●", "变阻器2◎", "变阻器3●"},
                               {"变阻器1◎", "变阻器2●", "电阻1∧"},
                               {"变阻器3◎", "电阻1∨"}}));
    const NodeList before = f.nodes;
    EXPECT_TRUE(foldThreeTerminalPairs(f.nodes, f.table, f.counter));
    // Two parts are made, and the counter ends at 3, the number in the last name 拟组件3.
    ASSERT_EQ(f.counter, 3);
    const VirtualPart doubled{
        "拟组件2", kindCodeText(kindCode::DoubledThreeTerminal), {"变阻器1○", "变阻器2●"}, {"左", "左"}, 0.0, 1.75,
        2.375};
    // at1 counts from 1; this second entry matches the 〓 row's ends, directions and sizes exactly.
    EXPECT_EQ(f.table.at1(2), doubled);
    // The doubled part and 变阻器3 are joined end to end by two bare wires.
    const VirtualPart paired{"拟组件3", kindCodeText(kindCode::Eta), {"拟组件2◎", "变阻器3◎"}, {"左", "右"}, 0.0, 3.75,
                             2.625};
    EXPECT_EQ(f.last(), paired);
    // Only the nodes with 电阻1's ends keep anything, now holding 拟组件3's ends; the first two stay in
    // place empty.
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{}, {}, {"拟组件3∧", "电阻1∧"}, {"拟组件3∨", "电阻1∨"}}));
    EXPECT_EQ(foldInvariantViolations(f.nodes, f.table, f.counter, f.before), QStringList());
    EXPECT_EQ(qm::test::untracedPairMember(before, f.nodes, f.table), QString());
}

// The first node holds 变阻器1○ and 变阻器2○ with no further member, which the 〓 rows have in every
// node; another fold may still be found, so only the doubled code is ruled out.
TEST(PairDoubledThreeTerminal, ABareWireAmongTheJoinsKeepsItApart)
{
    DiagramFolding f(
        nodeList({{"变阻器1○", "变阻器2○"}, {"变阻器1●", "变阻器2◎", "电阻2∧"}, {"变阻器1◎", "变阻器2●", "电阻3∧"}}));
    const std::optional<PairFold> fold = firstPairFold(computePairFacts(f.nodes, "变阻器1", "变阻器2"), f.table);
    EXPECT_TRUE(!fold || fold->code != kindCode::DoubledThreeTerminal);
}

}  // namespace
