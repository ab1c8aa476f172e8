/*
 * Checks pair folds in which 变阻器1 and 变阻器2 meet end to end, in a row or side by side, with links
 * through lamps, 电阻1 or the folded 拟组件2 closing the remaining ends. The row table runs each case
 * through expectPairFold, and the near-tie test asks firstPairFold alone for the chosen pattern
 * and height. The last two tests take one ㄔ circuit, whose link nodes hold 电阻9∧ and 电阻8∧, and the
 * same circuit without 电阻9∧, to show that a further member in a closing node decides which fold is
 * found.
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

// A = 变阻器1, B = 变阻器2. In a row: A's outer end joined to B's by a wire or X = 电灯9; P = 电灯2
// at Aℓ, T = 电灯4 at B◎, M = 电灯3 at A◎, S = 电灯5 at Br. Side by side: Aℓ wired to Bℓ, M = 电灯3 at
// A◎, N = 电灯4 at B◎, Q = 电灯2 at Ar, S = 电灯5 at Br. 电阻8 and 电阻9 keep closing nodes open.
TEST(PairEndToEnd, RowsAndSideBySidePairsFoldAsTheirTableSays)
{
    // clang-format off
    const PatternCase cases[] = {
        {"ㄍ: wired joint, P reaching B◎, A◎ sharing B●'s node",
         nodeList({{"变阻器1●", "变阻器2○"}, {"变阻器1○", "电灯2∧"}, {"电灯2∨", "变阻器2◎", "电阻9∧"},
                   {"变阻器1◎", "变阻器2●", "电阻8∧"}}),
         258, kindCodeText(kindCode::BopomofoG), {"变阻器1○", "电灯2∨", "变阻器2●"}, {"左", "左"}, 3.5, 1.25},
        {"ㄛ turned: T reaching A●, M reaching B●",
         nodeList({{"变阻器1○", "变阻器2○"}, {"变阻器2◎", "电灯4∧"}, {"电灯4∨", "变阻器1●", "电阻9∧"},
                   {"变阻器1◎", "电灯3∧"}, {"电灯3∨", "变阻器2●", "电阻8∧"}}),
         280, kindCodeText(kindCode::BopomofoO), {"变阻器1●", "电灯3∧", "电灯4∨", "变阻器2●"}, {"右", "左"}, 2.5, 3.0},
        {"ㄠ turned: X at the joint, P reaching B◎, S reaching A◎",
         nodeList({{"变阻器1○", "电灯9∧"}, {"电灯9∨", "变阻器2○"}, {"变阻器1●", "电灯2∧"}, {"电灯2∨", "变阻器2◎", "电阻9∧"},
                   {"变阻器2●", "电灯5∧"}, {"电灯5∨", "变阻器1◎", "电阻8∧"}}),
         312, kindCodeText(kindCode::BopomofoAu), {"变阻器1●", "电灯9∧", "电灯2∨", "电灯5∧", "变阻器2●"}, {"右", "左"},
         5.5, 1.25},
        {"ㄏ: X at the joint, both links through two parts",
         nodeList({{"变阻器1●", "电灯9∧"}, {"电灯9∨", "变阻器2○"}, {"变阻器1○", "电灯2∧"}, {"变阻器2◎", "电灯4∧"},
                   {"电灯2∨", "电灯4∨"}, {"变阻器1◎", "电灯3∧"}, {"变阻器2●", "电灯5∧"}, {"电灯3∨", "电灯5∨"}}),
         326, kindCodeText(kindCode::BopomofoH),
         {"变阻器1○", "电灯9∧", "电灯2∨", "电灯3∧", "电灯4∨", "电灯5∧", "变阻器2●"}, {"左", "左"}, 5.5, 3.0},
        {"ㄒ: M reaching B◎, the other ends shared",
         nodeList({{"变阻器1○", "变阻器2○"}, {"变阻器1●", "变阻器2●", "电阻8∧"}, {"变阻器1◎", "电灯3∧"},
                   {"电灯3∨", "变阻器2◎", "电阻9∧"}}),
         330, kindCodeText(kindCode::BopomofoX), {"变阻器1○", "电灯3∨", "变阻器2●"}, {"左", "左"}, 2.5, 3.125},
        {"ㄒ with A○ wired to B●",
         nodeList({{"变阻器1○", "变阻器2●"}, {"变阻器1●", "变阻器2○", "电阻8∧"}, {"变阻器1◎", "电灯3∧"},
                   {"电灯3∨", "变阻器2◎", "电阻9∧"}}),
         331, kindCodeText(kindCode::BopomofoX), {"变阻器1○", "电灯3∨", "变阻器2○"}, {"左", "右"}, 2.5, 3.125},
        {"ㄖ: middles shared, Q reaching B●",
         nodeList({{"变阻器1○", "变阻器2○"}, {"变阻器1◎", "变阻器2◎", "电阻9∧"}, {"变阻器1●", "电灯2∧"},
                   {"电灯2∨", "变阻器2●", "电阻8∧"}}),
         334, kindCodeText(kindCode::BopomofoR), {"变阻器1○", "电灯2∧", "变阻器2●"}, {"左", "左"}, 2.75, 2.25},
        {"ㄙ turned: A● wired to B○",
         nodeList({{"变阻器1●", "变阻器2○"}, {"变阻器1◎", "电灯3∧"}, {"电灯3∨", "变阻器2◎", "电阻9∧"},
                   {"变阻器1○", "电灯2∧"}, {"电灯2∨", "变阻器2●", "电阻8∧"}}),
         340, kindCodeText(kindCode::BopomofoS), {"变阻器1●", "电灯3∨", "电灯2∧", "变阻器2●"}, {"右", "左"}, 3.5, 3.125},
        {"ψ: both joins through two parts",
         nodeList({{"变阻器1○", "变阻器2○"}, {"变阻器1◎", "电灯3∧"}, {"变阻器2◎", "电灯4∧"}, {"电灯3∨", "电灯4∨"},
                   {"变阻器1●", "电灯2∧"}, {"变阻器2●", "电灯5∧"}, {"电灯2∨", "电灯5∨"}}),
         362, kindCodeText(kindCode::Psi), {"变阻器1○", "电灯3∨", "电灯2∧", "电灯4∨", "电灯5∧", "变阻器2●"},
         {"左", "左"}, 3.5, 4.0},
        {"└: R between the left ends, M reaching B◎, the other ends shared",
         nodeList({{"变阻器1○", "电阻1∧"}, {"电阻1∨", "变阻器2○"}, {"变阻器1●", "变阻器2●", "电阻8∧"},
                   {"变阻器1◎", "电灯3∧"}, {"电灯3∨", "变阻器2◎", "电阻9∧"}}),
         366, kindCodeText(kindCode::LightUpAndRight), {"变阻器1○", "电阻1∧", "电灯3∨", "变阻器2●"}, {"左", "左"}, 3.5, 3.125},
        {"└ with R between A○ and B●",
         nodeList({{"变阻器1○", "电阻1∧"}, {"电阻1∨", "变阻器2●"}, {"变阻器1●", "变阻器2○", "电阻8∧"},
                   {"变阻器1◎", "电灯3∧"}, {"电灯3∨", "变阻器2◎", "电阻9∧"}}),
         367, kindCodeText(kindCode::LightUpAndRight), {"变阻器1○", "电阻1∧", "电灯3∨", "变阻器2○"}, {"左", "右"}, 3.5, 3.125},
        {"┌: R between the left ends, middles shared, Q reaching B●",
         nodeList({{"变阻器1○", "电阻1∧"}, {"电阻1∨", "变阻器2○"}, {"变阻器1◎", "变阻器2◎", "电阻9∧"},
                   {"变阻器1●", "电灯2∧"}, {"电灯2∨", "变阻器2●", "电阻8∧"}}),
         370, kindCodeText(kindCode::LightDownAndRight), {"变阻器1○", "电阻1∧", "电灯2∧", "变阻器2●"}, {"左", "左"}, 3.75, 2.25},
        {"┘: a folded R, both joins through two parts",
         nodeList({{"变阻器1○", "拟组件2∧"}, {"拟组件2∨", "变阻器2○"}, {"变阻器1◎", "电灯3∧"}, {"变阻器2◎", "电灯4∧"},
                   {"电灯3∨", "电灯4∨"}, {"变阻器1●", "电灯2∧"}, {"变阻器2●", "电灯5∧"}, {"电灯2∨", "电灯5∨"}}),
         398, kindCodeText(kindCode::LightUpAndLeft), {"变阻器1○", "拟组件2∧", "电灯3∨", "电灯2∧", "电灯4∨", "电灯5∧", "变阻器2●"},
         {"左", "左"}, 5.5, 4.5},
    };
    // clang-format on
    for (const PatternCase& c : cases)
        expectPairFold(c, "变阻器1", "变阻器2", false);
}

// Heights within 1e-7 of each other: the tolerant maximum keeps the operand written first, so the
// order each code's height is written in decides. 拟组件2, a hair taller than a real part, stands
// in the role the case names.
TEST(PairEndToEnd, SideBySideNearTiesFollowTheOrderTheHeightsAreWrittenIn)
{
    // tall exceeds 1.0 by 5e-8, under the 1e-7 tolerance, so a maximum of it against a height of
    // 1.0 is a tie and the written order picks the result.
    constexpr double tall = 1.0 + 5e-8;
    const struct {
        const char* what;
        NodeList nodes;
        int pattern;
        double height;
    } cases[] = {
        {"ㄖ: max(H(Q), H(A)) with Q the taller",
         nodeList({{"变阻器1○", "变阻器2○"},
                   {"变阻器1◎", "变阻器2◎", "电阻9∧"},
                   {"变阻器1●", "拟组件2∧"},
                   {"拟组件2∨", "变阻器2●", "电阻8∧"}}),
         334, tall + 1.0 + 0.25},
        {"└: max(H(R), H(B)) with R the taller",
         nodeList({{"变阻器1○", "拟组件2∧"},
                   {"拟组件2∨", "变阻器2○"},
                   {"变阻器1●", "变阻器2●", "电阻8∧"},
                   {"变阻器1◎", "电灯3∧"},
                   {"电灯3∨", "变阻器2◎", "电阻9∧"}}),
         366, 1.0 + 1.0 + tall + 0.125},
        {"┌: max(H(R), H(B)) with R the taller",
         nodeList({{"变阻器1○", "拟组件2∧"},
                   {"拟组件2∨", "变阻器2○"},
                   {"变阻器1◎", "变阻器2◎", "电阻9∧"},
                   {"变阻器1●", "电灯2∧"},
                   {"电灯2∨", "变阻器2●", "电阻8∧"}}),
         370, 1.0 + tall + 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DiagramFolding f(c.nodes, {{1.0, tall}});
        // No fold is carried out through foldThreeTerminalPairs here; pattern and height are read
        // straight from the returned PairFold, and the pattern is checked so the height is known
        // to come from the code the case names.
        const std::optional<PairFold> fold = firstPairFold(computePairFacts(f.nodes, "变阻器1", "变阻器2"), f.table);
        ASSERT_TRUE(fold);
        EXPECT_EQ(fold->pattern, c.pattern);
        // EXPECT_DOUBLE_EQ allows only a few units in the last place, so the 5e-8 shows: for └,
        // keeping R's height gives 1.0 + 1.0 + tall + 0.125 = 3.12500005, while taking B's 1.0
        // would give 3.125 and fail.
        EXPECT_DOUBLE_EQ(fold->height, c.height);
    }
}

// The links are 电灯1 from 变阻器1○ to 变阻器2◎'s node and 电铃1 from 变阻器1◎ to 变阻器2●'s node, each closing
// node holding one more resistor end.
TEST(PairEndToEnd, TheNewEndsStandWhereTheLinksClose)
{
    DiagramFolding f(nodeList({{"变阻器1●", "变阻器2○"},
                               {"变阻器1○", "电灯1∧"},
                               {"电灯1∨", "变阻器2◎", "电阻9∧"},
                               {"变阻器1◎", "电铃1∧"},
                               {"电铃1∨", "变阻器2●", "电阻8∧"}}));
    EXPECT_TRUE(foldThreeTerminalPairs(f.nodes, f.table, f.counter));
    const VirtualPart expected{"拟组件2",
                               kindCodeText(kindCode::BopomofoCh),
                               {"变阻器1○", "电灯1∨", "电铃1∧", "变阻器2●"},
                               {"左", "左"},
                               0.0,
                               3.5,
                               2.125};
    EXPECT_EQ(f.last(), expected);
    // 拟组件2∧ takes 电灯1∨'s first place beside 电阻9∧ and 拟组件2∨ takes 电铃1∨'s place beside 电阻8∧, while
    // the nodes that held only pair ends and link ends are left empty.
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{}, {}, {"拟组件2∧", "电阻9∧"}, {}, {"拟组件2∨", "电阻8∧"}}));
    EXPECT_EQ(f.faults(), QStringList());
}

// Without 电阻9∧ the node of 电灯1∨ and 变阻器2◎ has no further member, so firstPairFold settles on
// pattern 33 instead of the ㄔ fold the previous test makes from otherwise the same wiring.
TEST(PairEndToEnd, AClosedLinkNodeLeavesTheFoldToAnEarlierPattern)
{
    // ㄔ's circuit with B◎'s node holding nothing more: the lamp is alone between A○ and B◎.
    DiagramFolding f(nodeList({{"变阻器1●", "变阻器2○"},
                               {"变阻器1○", "电灯1∧"},
                               {"电灯1∨", "变阻器2◎"},
                               {"变阻器1◎", "电铃1∧"},
                               {"电铃1∨", "变阻器2●", "电阻8∧"}}));
    const std::optional<PairFold> fold = firstPairFold(computePairFacts(f.nodes, "变阻器1", "变阻器2"), f.table);
    ASSERT_TRUE(fold);
    EXPECT_EQ(fold->pattern, 33);
}

}  // namespace
