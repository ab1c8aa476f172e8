/*
 * Tests folds in which A's middle end is joined to one of B's side ends, by a wire, by X or by a
 * folded part. The table rows go through expectPairFold in the order 变阻器1 then 变阻器2. The near-tie
 * test gives 拟组件2 a size and reads only the pattern and sizes from firstPairFold. The last test
 * folds a diagram that already holds a folded joint part and checks the new record and the nodes
 * left behind.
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

// A = 变阻器1, B = 变阻器2; A's middle is joined to B○ (B● when B's side is 右) by a wire or by X =
// 电灯1 (or the folded 拟组件2 of width 2 and height 1.5). P = 电灯2 at Aℓ, Q = 电灯3 at Ar, T = 电灯4
// at B◎, S = 电灯5 at Br; 电阻1 and 电阻2 keep the closing nodes open.
TEST(PairMiddleJoinedToEnd, CornersFoldAsTheirTableSays)
{
    // clang-format off
    const PatternCase cases[] = {
        {"н: wired joint, P reaching B◎, lower ends shared",
         nodeList({{"变阻器1◎", "变阻器2○"}, {"变阻器1○", "电灯2∧"}, {"电灯2∨", "变阻器2◎", "电阻1∧"},
                   {"变阻器1●", "变阻器2●", "电阻2∧"}}),
         138, kindCodeText(kindCode::CyrEn), {"变阻器1○", "电灯2∨", "变阻器2●"}, {"左", "左"}, 3.5, 2.125},
        {"п turned both ways: T reaching A●, lower ends shared",
         nodeList({{"变阻器1◎", "变阻器2●"}, {"变阻器2◎", "电灯4∧"}, {"电灯4∨", "变阻器1●", "电阻1∧"},
                   {"变阻器1○", "变阻器2○", "电阻2∧"}}),
         149, kindCodeText(kindCode::CyrPe), {"变阻器1●", "电灯4∨", "变阻器2○"}, {"右", "右"}, 2.5, 3.0},
        {"ц: T reaching A○, S reaching A●",
         nodeList({{"变阻器1◎", "变阻器2○"}, {"变阻器2◎", "电灯4∧"}, {"变阻器1○", "电灯4∨", "电阻1∧"},
                   {"变阻器2●", "电灯5∧"}, {"变阻器1●", "电灯5∨", "电阻2∧"}}),
         174, kindCodeText(kindCode::CyrTse), {"变阻器1○", "电灯4∨", "电灯5∧", "变阻器2●"}, {"左", "左"}, 3.5, 3.0},
        {"ы: wired joint, both links through two parts",
         nodeList({{"变阻器1◎", "变阻器2○"}, {"变阻器1○", "电灯2∧"}, {"变阻器2◎", "电灯4∧"}, {"电灯2∨", "电灯4∨", "电阻1∧"},
                   {"变阻器1●", "电灯3∧"}, {"变阻器2●", "电灯5∧"}, {"电灯3∨", "电灯5∨", "电阻2∧"}}),
         194, kindCodeText(kindCode::CyrYeru), {"变阻器1○", "电灯2∨", "电灯3∧", "电灯4∨", "电灯5∧", "变阻器2●"},
         {"左", "左"}, 4.5, 3.0},
        {"э: a folded part at the joint, P reaching B◎",
         nodeList({{"变阻器1◎", "拟组件2∧"}, {"拟组件2∨", "变阻器2○"}, {"变阻器1○", "电灯2∧"},
                   {"电灯2∨", "变阻器2◎", "电阻1∧"}, {"变阻器1●", "变阻器2●", "电阻2∧"}}),
         198, kindCodeText(kindCode::CyrE), {"变阻器1○", "拟组件2∧", "电灯2∨", "变阻器2●"}, {"左", "左"}, 5.5, 2.625},
        {"э before ю: the lower ends, B◎ and P's far end in one node",
         nodeList({{"变阻器1◎", "电灯1∧"}, {"电灯1∨", "变阻器2○"}, {"变阻器1○", "电灯2∧"},
                   {"电灯2∨", "变阻器1●", "变阻器2●", "变阻器2◎"}}),
         198, kindCodeText(kindCode::CyrE), {"变阻器1○", "电灯1∧", "电灯2∨", "变阻器2●"}, {"左", "左"}, 4.5, 2.125},
        {"ㄓ: T reaching A○, Q reaching B●",
         nodeList({{"变阻器1◎", "电灯1∧"}, {"电灯1∨", "变阻器2○"}, {"变阻器2◎", "电灯4∧"}, {"电灯4∨", "变阻器1○", "电阻1∧"},
                   {"变阻器1●", "电灯3∧"}, {"电灯3∨", "变阻器2●", "电阻2∧"}}),
         226, kindCodeText(kindCode::BopomofoZh), {"变阻器1○", "电灯1∧", "电灯3∧", "电灯4∨", "变阻器2●"}, {"左", "左"},
         3.5, 3.0},
        {"ㄆ: seven members",
         nodeList({{"变阻器1◎", "电灯1∧"}, {"电灯1∨", "变阻器2○"}, {"变阻器1○", "电灯2∧"}, {"变阻器2◎", "电灯4∧"},
                   {"电灯2∨", "电灯4∨", "电阻1∧"}, {"变阻器1●", "电灯3∧"}, {"变阻器2●", "电灯5∧"},
                   {"电灯3∨", "电灯5∨", "电阻2∧"}}),
         254, kindCodeText(kindCode::BopomofoP),
         {"变阻器1○", "电灯1∧", "电灯2∨", "电灯3∧", "电灯4∨", "电灯5∧", "变阻器2●"}, {"左", "左"}, 5.5, 3.0},
    };
    // clang-format on
    for (const PatternCase& c : cases)
        expectPairFold(c, "变阻器1", "变阻器2", false);
}

// Sizes within 1e-7 of each other: the tolerant maximum keeps the operand written first, so the
// order each code's formula is written in decides. 拟组件2 is a lone part a hair larger than a
// real one (1 + 5e-8) in the role the case names.
TEST(PairMiddleJoinedToEnd, NearTiesFollowTheOrderTheSizesAreWrittenIn)
{
    // 5e-8 lies below the 1e-7 tolerance, so the sizes count as tied. It is still far above
    // EXPECT_DOUBLE_EQ's four-ULP margin, so the check sees which operand was kept.
    constexpr double hair = 5e-8;
    // In the н row P is 拟组件2 at 1 by 1+5e-8, and the height formula writes H(P) first. The kept
    // term is therefore 1+5e-8, and the expected height is (1+5e-8)+1+0.125. The ц row writes W(A)
    // first, so its width stays exactly 3.5.
    const struct {
        const char* what;
        NodeList nodes;
        int pattern;
        std::pair<double, double> size;  // of 拟组件2
        double width;
        double height;
    } cases[] = {
        {"н: max(H(P), H(A)) with P the larger",
         nodeList({{"变阻器1◎", "变阻器2○"},
                   {"变阻器1○", "拟组件2∧"},
                   {"拟组件2∨", "变阻器2◎", "电阻1∧"},
                   {"变阻器1●", "变阻器2●", "电阻2∧"}}),
         138,
         {1.0, 1.0 + hair},
         3.5,
         (1.0 + hair) + 1.0 + 0.125},
        {"п: max(W(T), W(A)) with T the larger",
         nodeList({{"变阻器1◎", "变阻器2●"},
                   {"变阻器2◎", "拟组件2∧"},
                   {"拟组件2∨", "变阻器1●", "电阻1∧"},
                   {"变阻器1○", "变阻器2○", "电阻2∧"}}),
         149,
         {1.0 + hair, 1.0},
         (1.0 + hair) + 1.0 + 0.5,
         3.0},
        {"ц: max(W(A), W(T)) keeps A",
         nodeList({{"变阻器1◎", "变阻器2○"},
                   {"变阻器2◎", "拟组件2∧"},
                   {"变阻器1○", "拟组件2∨", "电阻1∧"},
                   {"变阻器2●", "电灯5∧"},
                   {"变阻器1●", "电灯5∨", "电阻2∧"}}),
         174,
         {1.0 + hair, 1.0},
         3.5,
         3.0},
        {"х: max(W(Q), W(B) + W(S)) with Q the wider",
         nodeList({{"变阻器1◎", "变阻器2○"},
                   {"变阻器1○", "变阻器2◎", "电阻1∧"},
                   {"变阻器1●", "拟组件2∧"},
                   {"变阻器2●", "电灯5∧"},
                   {"拟组件2∨", "电灯5∨", "电阻2∧"}}),
         170,
         {2.0 + hair, 1.0},
         1.0 + (2.0 + hair) + 0.5,
         2.125},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives 拟组件2 the case's width and height.
        DiagramFolding f(c.nodes, {c.size});
        // foldThreeTerminalPairs is not called, so only the record from the (A, B) order is
        // checked.
        const std::optional<PairFold> fold = firstPairFold(computePairFacts(f.nodes, "变阻器1", "变阻器2"), f.table);
        // Stops the case if no fold is found, since the lines below dereference it.
        ASSERT_TRUE(fold);
        EXPECT_EQ(fold->pattern, c.pattern);
        // A width that gained or lost the hair differs by far more than four ULPs and fails.
        EXPECT_DOUBLE_EQ(fold->width, c.width);
        EXPECT_DOUBLE_EQ(fold->height, c.height);
    }
}

// 拟组件2 sits at the joint with size 2.5 by 1.25, and the expected width 5.0 and height 3.25 are
// taken with that size in place of a unit part.
TEST(PairMiddleJoinedToEnd, AFoldedJointPartCountsWithItsOwnSize)
{
    DiagramFolding f(nodeList({{"变阻器1◎", "拟组件2∧"},
                               {"拟组件2∨", "变阻器2○"},
                               {"变阻器2◎", "电灯4∧"},
                               {"电灯4∨", "变阻器1○", "电阻1∧"},
                               {"变阻器1●", "变阻器2●", "电阻2∧"}}),
                     {{2.5, 1.25}});
    EXPECT_TRUE(foldThreeTerminalPairs(f.nodes, f.table, f.counter));
    // The new part is 拟组件3 because the diagram already holds a 拟组件2, which stays among the members
    // as the joint part.
    const VirtualPart expected{"拟组件3",
                               kindCodeText(kindCode::CyrYa),
                               {"变阻器1○", "拟组件2∧", "电灯4∨", "变阻器2●"},
                               {"左", "左"},
                               0.0,
                               5.0,
                               3.25};
    EXPECT_EQ(f.last(), expected);
    // ∧ takes 电灯4∨'s slot beside 电阻1 and ∨ takes 变阻器1●'s slot beside 电阻2, while the three inner
    // nodes end up empty.
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{}, {}, {}, {"拟组件3∧", "电阻1∧"}, {"拟组件3∨", "电阻2∧"}}));
}

}  // namespace
