/*
 * Checks the across fold of a pair of three-terminal parts. Each ExtraCase row gives a circuit,
 * the expected pattern number, kind code, members, A's and B's sides, width and height, and the
 * node texts after folding. When X is already folded, the row also gives X's width and height, and
 * expectExtraFold checks the whole row. The folded-X row shows X's size adding in full: against
 * the first row, a 2 by 3 X takes the width from 3.75 to 4.75 and the height from 3.125 to 5.125.
 * The second test alters a fitting circuit and requires that no fold carries the across code.
 */
#include <gtest/gtest.h>

#include "pair_extra_support.h"

using namespace qm;
using qm::test::expectExtraFold;
using qm::test::expectNoFoldOf;
using qm::test::ExtraCase;
using qm::test::nodeList;

namespace {

// Kind code that every row of the first test expects and that the second test rules out.
constexpr char16_t kAcross = u'\u2526';  // ┦

// X = 电灯1 across A's side ends, Y = 电灯2 into B's middle; P = 电阻1 and Q = 电阻2 outside.
TEST(PairExtraAcross, FoldsAsItsOrientationSays)
{
    // clang-format off
    const ExtraCase cases[] = {
        {"meeting at A○ and B○",
         nodeList({{"变阻器1○", "变阻器2○", "电灯1∧"}, {"变阻器1●", "电灯1∨", "电灯2∨"}, {"变阻器2◎", "电灯2∧"},
                   {"电阻1∧", "变阻器1◎"}, {"变阻器2●", "电阻2∨"}}),
         430, kAcross, {"变阻器1○", "电灯1∧", "电灯2∨", "变阻器2●"}, {"左", "左"}, 3.75, 3.125,
         {{}, {}, {}, {"电阻1∧", "拟组件5∧"}, {"拟组件5∨", "电阻2∨"}}},
        {"B's side ends exchanged",
         nodeList({{"变阻器1○", "变阻器2●", "电灯1∧"}, {"变阻器1●", "电灯1∨", "电灯2∨"}, {"变阻器2◎", "电灯2∧"},
                   {"电阻1∧", "变阻器1◎"}, {"变阻器2○", "电阻2∨"}}),
         431, kAcross, {"变阻器1○", "电灯1∧", "电灯2∨", "变阻器2○"}, {"左", "右"}, 3.75, 3.125,
         {{}, {}, {}, {"电阻1∧", "拟组件5∧"}, {"拟组件5∨", "电阻2∨"}}},
        {"X entering the meeting node by its ∨",
         nodeList({{"变阻器1○", "变阻器2○", "电灯1∨"}, {"变阻器1●", "电灯1∧", "电灯2∨"}, {"变阻器2◎", "电灯2∧"},
                   {"电阻1∧", "变阻器1◎"}, {"变阻器2●", "电阻2∨"}}),
         430, kAcross, {"变阻器1○", "电灯1∨", "电灯2∨", "变阻器2●"}, {"左", "左"}, 3.75, 3.125,
         {{}, {}, {}, {"电阻1∧", "拟组件5∧"}, {"拟组件5∨", "电阻2∨"}}},
        {"meeting at A● and B●",
         nodeList({{"变阻器1●", "变阻器2●", "电灯1∧"}, {"变阻器1○", "电灯1∨", "电灯2∨"}, {"变阻器2◎", "电灯2∧"},
                   {"电阻1∧", "变阻器1◎"}, {"变阻器2○", "电阻2∨"}}),
         433, kAcross, {"变阻器1●", "电灯1∧", "电灯2∨", "变阻器2○"}, {"右", "右"}, 3.75, 3.125,
         {{}, {}, {}, {"电阻1∧", "拟组件5∧"}, {"拟组件5∨", "电阻2∨"}}},
        {"X folded before, 2 wide and 3 high",
         nodeList({{"变阻器1○", "变阻器2○", "拟组件2∧"}, {"变阻器1●", "拟组件2∨", "电灯2∨"}, {"变阻器2◎", "电灯2∧"},
                   {"电阻1∧", "变阻器1◎"}, {"变阻器2●", "电阻2∨"}}),
         430, kAcross, {"变阻器1○", "拟组件2∧", "电灯2∨", "变阻器2●"}, {"左", "左"}, 4.75, 5.125,
         {{}, {}, {}, {"电阻1∧", "拟组件5∧"}, {"拟组件5∨", "电阻2∨"}}, 2.0, 3.0},
        {"A◎ and B's outer end in one node",
         nodeList({{"变阻器1○", "变阻器2○", "电灯1∧"}, {"变阻器1●", "电灯1∨", "电灯2∨"}, {"变阻器2◎", "电灯2∧"},
                   {"电阻1∧", "变阻器1◎", "变阻器2●", "电阻2∨"}}),
         430, kAcross, {"变阻器1○", "电灯1∧", "电灯2∨", "变阻器2●"}, {"左", "左"}, 3.75, 3.125,
         {{}, {}, {}, {"电阻1∧", "拟组件5∧", "拟组件5∨", "电阻2∨"}}},
    };
    // clang-format on
    for (const ExtraCase& c : cases)
        expectExtraFold(c);
}

// Each case keeps the fitting circuit apart from one changed node or one extra member, so a fold
// here means that change was overlooked.
TEST(PairExtraAcross, LeavesOtherShapesAlone)
{
    // Nodes of the first fitting row, with A◎'s node and B's outer end's node merged into outside;
    // each case below swaps one or more of them for a variant.
    const QStringList middle{"变阻器2◎", "电灯2∧"};
    const QStringList outside{"电阻1∧", "变阻器1◎", "变阻器2●", "电阻2∨"};
    const QStringList meeting{"变阻器1○", "变阻器2○", "电灯1∧"};
    const QStringList back{"变阻器1●", "电灯1∨", "电灯2∨"};
    // Only a label and the nodes are kept, since these cases expect no across fold and have no
    // sizes or members to compare.
    const struct {
        const char* what;
        NodeList nodes;
    } cases[] = {
        {"fourth member in the meeting node",
         nodeList({{"变阻器1○", "变阻器2○", "电灯1∧", "电阻3∧"}, back, middle, outside})},
        {"fourth member in the return node",
         nodeList({meeting, {"变阻器1●", "电灯1∨", "电灯2∨", "电阻3∧"}, middle, outside})},
        {"third member in B's middle node", nodeList({meeting, back, {"变阻器2◎", "电灯2∧", "电阻3∧"}, outside})},
        {"X's other end elsewhere",
         nodeList({meeting, {"变阻器1●", "电灯3∨", "电灯2∨"}, {"电灯1∨", "电阻3∧"}, middle, outside})},
        {"X is the virtual source",
         nodeList({{"变阻器1○", "变阻器2○", "拟电源1∧"}, {"变阻器1●", "拟电源1∨", "电灯2∨"}, middle, outside})},
        {"Y is the virtual source",
         nodeList({meeting, {"变阻器1●", "电灯1∨", "拟电源1∨"}, {"变阻器2◎", "拟电源1∧"}, outside})},
    };
    for (const auto& c : cases) {
        // All cases share one loop, so the trace names the case in any failure message.
        SCOPED_TRACE(c.what);
        // The label set by the trace above is attached to any failure this raises.
        expectNoFoldOf(kAcross, c.nodes);
    }
}

}  // namespace
