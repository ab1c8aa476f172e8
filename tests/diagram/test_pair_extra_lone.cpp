/*
 * Checks two more fold shapes of a pair of three-terminal parts. In the first, two lone parts hang
 * from A's side ends and a bridge runs into B. In the second, three lone parts sit with a resistor
 * bridging into B◎. Each ExtraCase row is checked whole by expectExtraFold. A folded row also
 * gives the folded part's width and height. In the two-lone table, a 5 by 2 bridge takes the width
 * from 4.75 to 6.75 and the height from 3.125 to 4.125, while a 2 by 3 left lone part gives 5.75
 * by 5.125.
 */
#include <gtest/gtest.h>

#include "pair_extra_support.h"

using namespace qm;
using qm::test::expectExtraFold;
using qm::test::expectNoFoldOf;
using qm::test::ExtraCase;
using qm::test::nodeList;

namespace {

// Kind code that both two-lone tests use.
constexpr char16_t kTwoLone = u'\u251e';  // ┞
// Kind code that every three-lone row expects.
constexpr char16_t kThreeLone = u'\u2521';  // ┡

// Lone parts L = 电灯3 at A○ and M = 电灯4 at A●, bridge X = 电灯1 between B's side end and B◎;
// P = 电阻1 at A◎ and Q = 电阻2 at B's outer end stay outside.
TEST(PairExtraTwoLone, FoldsAsItsOrientationSays)
{
    // Node texts after a two-lone fold: the four nodes inside the pair lose every member, and the
    // new part's ∧ and ∨ ends take the slots A◎ and B's outer end held beside 电阻1 and 电阻2. The
    // last row writes its own list because A◎ and B's outer end share one node there, so both new
    // ends land in it.
    const QList<QStringList> emptied{{}, {}, {}, {}, {"电阻1∧", "拟组件5∧"}, {"拟组件5∨", "电阻2∨"}};
    // clang-format off
    const ExtraCase cases[] = {
        {"L reaching B○, M reaching B◎",
         nodeList({{"变阻器1○", "电灯3∧"}, {"变阻器1●", "电灯4∧"}, {"电灯3∨", "变阻器2○", "电灯1∧"},
                   {"电灯4∨", "变阻器2◎", "电灯1∨"}, {"电阻1∧", "变阻器1◎"}, {"变阻器2●", "电阻2∨"}}),
         434, kTwoLone, {"变阻器1○", "电灯1∧", "电灯3∨", "电灯4∧", "变阻器2●"}, {"左", "左"}, 4.75, 3.125, emptied},
        {"B's side ends exchanged",
         nodeList({{"变阻器1○", "电灯3∧"}, {"变阻器1●", "电灯4∧"}, {"电灯3∨", "变阻器2●", "电灯1∧"},
                   {"电灯4∨", "变阻器2◎", "电灯1∨"}, {"电阻1∧", "变阻器1◎"}, {"变阻器2○", "电阻2∨"}}),
         435, kTwoLone, {"变阻器1○", "电灯1∧", "电灯3∨", "电灯4∧", "变阻器2○"}, {"左", "右"}, 4.75, 3.125, emptied},
        {"M reaching B○, L reaching B◎",
         nodeList({{"变阻器1○", "电灯3∧"}, {"变阻器1●", "电灯4∧"}, {"电灯4∨", "变阻器2○", "电灯1∧"},
                   {"电灯3∨", "变阻器2◎", "电灯1∨"}, {"电阻1∧", "变阻器1◎"}, {"变阻器2●", "电阻2∨"}}),
         436, kTwoLone, {"变阻器1●", "电灯1∧", "电灯4∨", "电灯3∧", "变阻器2●"}, {"右", "左"}, 4.75, 3.125, emptied},
        {"the bridge meeting B○ by its ∨",
         nodeList({{"变阻器1○", "电灯3∧"}, {"变阻器1●", "电灯4∧"}, {"电灯3∨", "变阻器2○", "电灯1∨"},
                   {"电灯4∨", "变阻器2◎", "电灯1∧"}, {"电阻1∧", "变阻器1◎"}, {"变阻器2●", "电阻2∨"}}),
         434, kTwoLone, {"变阻器1○", "电灯1∨", "电灯3∨", "电灯4∧", "变阻器2●"}, {"左", "左"}, 4.75, 3.125, emptied},
        {"a folded bridge 5 wide and 2 high",
         nodeList({{"变阻器1○", "电灯3∧"}, {"变阻器1●", "电灯4∧"}, {"电灯3∨", "变阻器2○", "拟组件2∧"},
                   {"电灯4∨", "变阻器2◎", "拟组件2∨"}, {"电阻1∧", "变阻器1◎"}, {"变阻器2●", "电阻2∨"}}),
         434, kTwoLone, {"变阻器1○", "拟组件2∧", "电灯3∨", "电灯4∧", "变阻器2●"}, {"左", "左"}, 6.75, 4.125, emptied,
         5.0, 2.0},
        {"a folded left lone part 2 wide and 3 high",
         nodeList({{"变阻器1○", "拟组件2∧"}, {"变阻器1●", "电灯4∧"}, {"拟组件2∨", "变阻器2○", "电灯1∧"},
                   {"电灯4∨", "变阻器2◎", "电灯1∨"}, {"电阻1∧", "变阻器1◎"}, {"变阻器2●", "电阻2∨"}}),
         434, kTwoLone, {"变阻器1○", "电灯1∧", "拟组件2∨", "电灯4∧", "变阻器2●"}, {"左", "左"}, 5.75, 5.125, emptied,
         2.0, 3.0},
        {"A◎ and B's outer end in one node",
         nodeList({{"变阻器1○", "电灯3∧"}, {"变阻器1●", "电灯4∧"}, {"电灯3∨", "变阻器2○", "电灯1∧"},
                   {"电灯4∨", "变阻器2◎", "电灯1∨"}, {"电阻1∧", "变阻器1◎", "变阻器2●", "电阻2∨"}}),
         434, kTwoLone, {"变阻器1○", "电灯1∧", "电灯3∨", "电灯4∧", "变阻器2●"}, {"左", "左"}, 4.75, 3.125,
         {{}, {}, {}, {}, {"电阻1∧", "拟组件5∧", "拟组件5∨", "电阻2∨"}}},
    };
    // clang-format on
    for (const ExtraCase& c : cases)
        expectExtraFold(c);
}

// Each case breaks one condition of the shape: an extra member, a bridge ending in two nodes, a
// three-terminal end as the bridge, or the virtual source as a lone part.
TEST(PairExtraTwoLone, LeavesOtherShapesAlone)
{
    // Nodes of the first fitting row with the two outside nodes merged into one; each case
    // replaces one or more of them.
    const QStringList left{"变阻器1○", "电灯3∧"};
    const QStringList right{"变阻器1●", "电灯4∧"};
    const QStringList meeting{"电灯3∨", "变阻器2○", "电灯1∧"};
    const QStringList middle{"电灯4∨", "变阻器2◎", "电灯1∨"};
    const QStringList outside{"电阻1∧", "变阻器1◎", "变阻器2●", "电阻2∨"};
    const struct {
        const char* what;
        NodeList nodes;
    } cases[] = {
        {"a third member at A○", nodeList({{"变阻器1○", "电灯3∧", "电阻3∧"}, right, meeting, middle, outside})},
        {"a fourth member in B○'s node",
         nodeList({left, right, {"电灯3∨", "变阻器2○", "电灯1∧", "电阻3∧"}, middle, outside})},
        {"the bridge's ends of two parts",
         nodeList({left, right, meeting, {"电灯4∨", "变阻器2◎", "电灯5∨"}, {"电灯1∨", "电阻3∧"}, outside})},
        {"a three-terminal end as the bridge",
         nodeList({left, right, {"电灯3∨", "变阻器2○", "开关3○"}, middle, {"开关3●", "电阻3∧"}, outside})},
        {"the virtual source as a lone part",
         nodeList({{"变阻器1○", "拟电源1∧"}, right, {"拟电源1∨", "变阻器2○", "电灯1∧"}, middle, outside})},
    };
    for (const auto& c : cases) {
        // All cases share one loop, so the trace names the case in any failure message.
        SCOPED_TRACE(c.what);
        expectNoFoldOf(kTwoLone, c.nodes);
    }
}

// L1 = 电灯3 at A○, L2 = 电灯4 at A●, L3 = 电灯5 at B's side end; R1 = 电阻3 bridges the node of L1
// and L3 to B◎.
TEST(PairExtraThreeLone, FoldsAsItsOrientationSays)
{
    // Like the two-lone list but with five emptied inner nodes, because the three-lone circuit
    // holds five nodes between the pair before the two outside ones.
    const QList<QStringList> emptied{{}, {}, {}, {}, {}, {"电阻1∧", "拟组件5∧"}, {"拟组件5∨", "电阻2∨"}};
    // Builds the three-lone circuit with L3 hung from bSide and Q from bOuter. Swapping the two B
    // ends flips B's side from 左 to 右 and the pattern from 458 to 459, while the size stays 4.75
    // by 3.125. The folded rows after it show a 5 by 1 bridge raising only the width, to 6.75. A 1
    // by 2.5 lone part at B○ raises only the height, to 4.625.
    auto circuit = [](const char* bSide, const char* bOuter) {
        return nodeList({{"变阻器1○", "电灯3∧"},
                         {"变阻器1●", "电灯4∧"},
                         {bSide, "电灯5∧"},
                         {"电灯3∨", "电灯5∨", "电阻3∧"},
                         {"电灯4∨", "变阻器2◎", "电阻3∨"},
                         {"电阻1∧", "变阻器1◎"},
                         {bOuter, "电阻2∨"}});
    };
    // clang-format off
    const ExtraCase cases[] = {
        {"L3 on B○", circuit("变阻器2○", "变阻器2●"), 458, kThreeLone,
         {"变阻器1○", "电阻3∧", "电灯3∨", "电灯4∧", "电灯5∨", "变阻器2●"}, {"左", "左"}, 4.75, 3.125, emptied},
        {"L3 on B●", circuit("变阻器2●", "变阻器2○"), 459, kThreeLone,
         {"变阻器1○", "电阻3∧", "电灯3∨", "电灯4∧", "电灯5∨", "变阻器2○"}, {"左", "右"}, 4.75, 3.125, emptied},
        {"a folded bridge 5 wide and 1 high",
         nodeList({{"变阻器1○", "电灯3∧"}, {"变阻器1●", "电灯4∧"}, {"变阻器2○", "电灯5∧"}, {"电灯3∨", "电灯5∨", "拟组件2∧"},
                   {"电灯4∨", "变阻器2◎", "拟组件2∨"}, {"电阻1∧", "变阻器1◎"}, {"变阻器2●", "电阻2∨"}}),
         458, kThreeLone, {"变阻器1○", "拟组件2∧", "电灯3∨", "电灯4∧", "电灯5∨", "变阻器2●"}, {"左", "左"}, 6.75, 3.125,
         emptied, 5.0, 1.0},
        {"a folded lone part at B○ 1 wide and 2.5 high",
         nodeList({{"变阻器1○", "电灯3∧"}, {"变阻器1●", "电灯4∧"}, {"变阻器2○", "拟组件2∧"}, {"电灯3∨", "拟组件2∨", "电阻3∧"},
                   {"电灯4∨", "变阻器2◎", "电阻3∨"}, {"电阻1∧", "变阻器1◎"}, {"变阻器2●", "电阻2∨"}}),
         458, kThreeLone, {"变阻器1○", "电阻3∧", "电灯3∨", "电灯4∧", "拟组件2∨", "变阻器2●"}, {"左", "左"}, 4.75, 4.625,
         emptied, 1.0, 2.5},
    };
    // clang-format on
    for (const ExtraCase& c : cases)
        expectExtraFold(c);
}

}  // namespace
