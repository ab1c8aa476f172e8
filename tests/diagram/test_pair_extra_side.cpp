/*
 * Tests the side-bridged fold, in which one side end of each part is wired alone to the other's,
 * the other side ends share a node with 电阻2, and a lone X joins A◎ to B◎'s node. Table rows run
 * through expectExtraFold. A second test puts X alone at B◎ instead. It shows that asking in the
 * (A, B) order finds no side-bridged fold while foldThreeTerminalPairs still produces one with B
 * listed first. The last test alters the fitting circuit and requires no side-bridged fold.
 */
#include <gtest/gtest.h>

#include "pair_extra_support.h"

using namespace qm;
using qm::test::DiagramFolding;
using qm::test::expectExtraFold;
using qm::test::expectNoFoldOf;
using qm::test::ExtraCase;
using qm::test::nodeList;
using qm::test::texts;

namespace {

// Kind code shared by all three tests in this file.
constexpr char16_t kSideBridged = u'\u3112';  // ㄒ

// One side end of each wired alone to the other's, the other side ends sharing a node with Q =
// 电阻2, X = 电灯1 from A◎ into B◎'s node, which also holds P = 电阻1.
TEST(PairExtraSideBridged, FoldsAsItsRowSays)
{
    // clang-format off
    const ExtraCase cases[] = {
        {"A○ wired to B○",
         nodeList({{"变阻器1○", "变阻器2○"}, {"变阻器1●", "变阻器2●", "电阻2∨"}, {"变阻器1◎", "电灯1∧"},
                   {"变阻器2◎", "电灯1∨", "电阻1∧"}}),
         330, kSideBridged, {"变阻器1○", "电灯1∨", "变阻器2●"}, {"左", "左"}, 2.5, 3.125,
         {{}, {"拟组件5∨", "电阻2∨"}, {}, {"拟组件5∧", "电阻1∧"}}},
        {"A○ wired to B●",
         nodeList({{"变阻器1○", "变阻器2●"}, {"变阻器1●", "变阻器2○", "电阻2∨"}, {"变阻器1◎", "电灯1∧"},
                   {"变阻器2◎", "电灯1∨", "电阻1∧"}}),
         331, kSideBridged, {"变阻器1○", "电灯1∨", "变阻器2○"}, {"左", "右"}, 2.5, 3.125,
         {{}, {"拟组件5∨", "电阻2∨"}, {}, {"拟组件5∧", "电阻1∧"}}},
        {"A● wired to B●: A○ becomes the ∨ end",
         nodeList({{"变阻器1●", "变阻器2●"}, {"电阻2∨", "变阻器1○", "变阻器2○"}, {"变阻器1◎", "电灯1∧"},
                   {"变阻器2◎", "电灯1∨", "电阻1∧"}}),
         333, kSideBridged, {"变阻器1●", "电灯1∨", "变阻器2○"}, {"右", "右"}, 2.5, 3.125,
         {{}, {"电阻2∨", "拟组件5∨"}, {}, {"拟组件5∧", "电阻1∧"}}},
        {"a folded X 2 wide and 1.5 high",
         nodeList({{"变阻器1○", "变阻器2○"}, {"变阻器1●", "变阻器2●", "电阻2∨"}, {"变阻器1◎", "拟组件2∧"},
                   {"变阻器2◎", "拟组件2∨", "电阻1∧"}}),
         330, kSideBridged, {"变阻器1○", "拟组件2∨", "变阻器2●"}, {"左", "左"}, 3.5, 3.625,
         {{}, {"拟组件5∨", "电阻2∨"}, {}, {"拟组件5∧", "电阻1∧"}}, 2.0, 1.5},
    };
    // clang-format on
    for (const ExtraCase& c : cases)
        expectExtraFold(c);
}

// X hangs alone at B◎ instead: (A, B) has no lone part at A◎, so the fold comes from (B, A).
TEST(PairExtraSideBridged, FoldsFromTheOtherOrderWhenXHangsAtB)
{
    // Here X is lone at B◎ and 电阻1 sits in A◎'s node, mirroring the first test's circuit.
    DiagramFolding f(nodeList({{"变阻器1○", "变阻器2○"},
                               {"变阻器1●", "变阻器2●", "电阻2∨"},
                               {"变阻器1◎", "电灯1∨", "电阻1∧"},
                               {"变阻器2◎", "电灯1∧"}}));
    // computePairFacts is given 变阻器1 first, so this looks at the (A, B) order alone.
    const std::optional<PairFold> forward = firstPairFold(computePairFacts(f.nodes, "变阻器1", "变阻器2"), f.table);
    // Holds when that order finds no fold at all or a fold with another code.
    EXPECT_FALSE(forward && forward->code == kSideBridged);
    // Stops the test if nothing folded, since the checks below read the last folded part.
    ASSERT_TRUE(foldThreeTerminalPairs(f.nodes, f.table, f.counter));
    // Members start at 变阻器2○, so B leads the record. The width 2.5 and height 3.125 equal those of
    // the unfolded first rows.
    const VirtualPart expected{
        "拟组件2", kindCodeText(kSideBridged), {"变阻器2○", "电灯1∨", "变阻器1●"}, {"左", "左"}, 0.0, 2.5, 3.125};
    EXPECT_EQ(f.last(), expected);
    // Each new end takes the slot of the first member it removes: ∨ where 变阻器1● stood beside 电阻2,
    // ∧ where 变阻器1◎ stood beside 电阻1. The wire's node and B◎'s node end up empty.
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{}, {"拟组件2∨", "电阻2∨"}, {"拟组件2∧", "电阻1∧"}, {}}));
    // No fault text is recorded while folding.
    EXPECT_EQ(f.faults(), QStringList());
}

TEST(PairExtraSideBridged, LeavesOtherShapesAlone)
{
    // Nodes of the first fitting row; each case below replaces or extends one or two of them.
    const QStringList wire{"变阻器1○", "变阻器2○"};
    const QStringList shared{"变阻器1●", "变阻器2●", "电阻2∨"};
    const QStringList middle{"变阻器2◎", "电灯1∨", "电阻1∧"};
    const struct {
        const char* what;
        NodeList nodes;
    } cases[] = {
        {"a third member at A◎", nodeList({wire, shared, {"变阻器1◎", "电灯1∧", "电阻3∧"}, middle})},
        {"the virtual source at A◎",
         nodeList({wire, shared, {"变阻器1◎", "拟电源1∧"}, {"变阻器2◎", "拟电源1∨", "电阻1∧"}})},
        {"a three-terminal end at A◎", nodeList({wire, shared, {"变阻器1◎", "开关3○"}, middle, {"开关3●", "电阻3∧"}})},
        {"X's far end away from B◎",
         nodeList({wire, shared, {"变阻器1◎", "电灯1∧"}, {"电灯1∨", "电阻1∧"}, {"变阻器2◎", "电阻3∧"}})},
        {"a third member on the wire",
         nodeList({{"变阻器1○", "变阻器2○", "电阻3∧"}, shared, {"变阻器1◎", "电灯1∧"}, middle})},
    };
    for (const auto& c : cases) {
        // All cases share one loop, so the trace names the case in any failure message.
        SCOPED_TRACE(c.what);
        expectNoFoldOf(kSideBridged, c.nodes);
    }
}

}  // namespace
