/*
 * Tests foldThreeTerminalJunctions, which folds a three-terminal element together with the
 * two-terminal parts that join two of its own ends into one record. The record's kind code names
 * which pairs of ends were bridged. Cases are built by elementWith around a fixed circuit, so
 * after a fold the nodes read as foldedElement gives them for the new record's name. Every call
 * goes through fold(), which also checks tracing and faults.
 */
#include <gtest/gtest.h>

#include "diagram/rules/three_terminal_junctions.h"
#include "diagram_fold_support.h"
#include "support/qstring_printer.h"
#include "test_three_terminal_patterns_checks.h"

using namespace qm;
using qm::test::DiagramFolding;
using qm::test::nodeList;
using qm::test::texts;
using qm::test::untracedEnds;

namespace {

// Expected kind codes, named for the ends the folded parts bridge: outer for ○ and ●, left for ○
// and ◎, right for ◎ and ●, and their combinations.
const QString kOuter = QStringLiteral("\u253f");  // ┿
const QString kLeft = QStringLiteral("\u253e");  // ┾
const QString kRight = QStringLiteral("\u2546");  // ╆
const QString kLeftRight = QStringLiteral("\u2540");  // ╀
const QString kOuterLeft = QStringLiteral("\u2541");  // ╁
const QString kOuterRight = QStringLiteral("\u2549");  // ╉
const QString kAll = QStringLiteral("\u2542");  // ╂
const QString kParallel = QStringLiteral("\u2261");  // ≡

// Every call here also runs untracedEnds from the shared pattern checks against the fixture's
// count before the call, and the fixture's fault check. Both must return empty lists, and both run
// even when nothing folds, so refused cases are checked too.
bool fold(DiagramFolding& f)
{
    const NodeList before = f.nodes;
    const bool folded = foldThreeTerminalJunctions(f.nodes, f.table, f.counter);
    EXPECT_EQ(untracedEnds(before, f.nodes, f.table, f.before), QStringList());
    EXPECT_EQ(f.faults(), QStringList());
    return folded;
}

// A three-terminal element in a circuit: its left end at the source, its middle and right ends led
// by the lamps 电灯9 and 电灯8 to the source's other end, with the given parts added at its ends.
NodeList elementWith(const QString& element, const QStringList& atLeft, const QStringList& atMiddle,
                     const QStringList& atRight)
{
    // Each end leads elsewhere through 电灯9, 电灯8 or the source, none of which bridges two ends.
    // Only the parts passed in atLeft, atMiddle and atRight can fold, and with all three empty
    // nothing does.
    return nodeList({QStringList{"拟电源1∧", element + "○"} + atLeft,
                     QStringList{element + "◎", "电灯9∧"} + atMiddle,
                     QStringList{element + "●", "电灯8∧"} + atRight,
                     {"电灯9∨", "电灯8∨", "拟电源1∨"}});
}

NodeList rheostatWith(const QStringList& atLeft, const QStringList& atMiddle, const QStringList& atRight)
{
    return elementWith("变阻器1", atLeft, atMiddle, atRight);
}

// The record keeps the ○, ◎ and ● marks, so the result is itself a three-terminal element that
// later folds can take, as 拟组件2○ does in the nesting test.
QList<QStringList> foldedElement(const QString& name)
{
    return {{"拟电源1∧", name + "○"}, {name + "◎", "电灯9∧"}, {name + "●", "电灯8∧"}, {"电灯9∨", "电灯8∨", "拟电源1∨"}};
}

struct JunctionCase {
    const char* what;
    NodeList nodes;
    QString code;
    // The element's ○ comes first, then each bridging part's terminal at the earlier of its two
    // ends, in the order outer, left, right.
    QStringList members;
    double width;
    double height;
};

TEST(FoldThreeTerminalJunctions, FoldsTheRheostatWithThePartsAcrossItsEnds)
{
    // 电阻1 across ○ and ●, 电灯1 across ○ and ◎, 电铃1 across ◎ and ●, each either way round.
    // clang-format off
    const JunctionCase cases[] = {
        {"outer", rheostatWith({"电阻1∧"}, {}, {"电阻1∨"}), kOuter, {"变阻器1○", "电阻1∧"}, 1.5, 2.0},
        {"outer reversed", rheostatWith({"电阻1∨"}, {}, {"电阻1∧"}), kOuter, {"变阻器1○", "电阻1∨"}, 1.5, 2.0},
        {"left", rheostatWith({"电灯1∧"}, {"电灯1∨"}, {}), kLeft, {"变阻器1○", "电灯1∧"}, 2.5, 2.375},
        {"left reversed", rheostatWith({"电灯1∨"}, {"电灯1∧"}, {}), kLeft, {"变阻器1○", "电灯1∨"}, 2.5, 2.375},
        {"right, held at the middle", rheostatWith({}, {"电铃1∨"}, {"电铃1∧"}), kRight, {"变阻器1○", "电铃1∨"}, 2.5,
         2.375},
        {"right reversed", rheostatWith({}, {"电铃1∧"}, {"电铃1∨"}), kRight, {"变阻器1○", "电铃1∧"}, 2.5, 2.375},
        {"left and right", rheostatWith({"电灯1∧"}, {"电灯1∨", "电铃1∧"}, {"电铃1∨"}), kLeftRight,
         {"变阻器1○", "电灯1∧", "电铃1∧"}, 3.5, 2.375},
        {"outer and left", rheostatWith({"电阻1∧", "电灯1∧"}, {"电灯1∨"}, {"电阻1∨"}), kOuterLeft,
         {"变阻器1○", "电阻1∧", "电灯1∧"}, 2.5, 3.375},
        {"outer and right", rheostatWith({"电阻1∧"}, {"电铃1∧"}, {"电阻1∨", "电铃1∨"}), kOuterRight,
         {"变阻器1○", "电阻1∧", "电铃1∧"}, 2.5, 3.375},
        {"all three", rheostatWith({"电阻1∧", "电灯1∧"}, {"电灯1∨", "电铃1∧"}, {"电阻1∨", "电铃1∨"}), kAll,
         {"变阻器1○", "电阻1∧", "电灯1∧", "电铃1∧"}, 3.5, 3.375},
    };
    // clang-format on
    for (const JunctionCase& c : cases) {
        SCOPED_TRACE(c.what);
        DiagramFolding f(c.nodes);
        ASSERT_TRUE(fold(f));
        // One record per row: every bridging part of the row goes into it.
        ASSERT_EQ(f.counter, 2);
        const VirtualPart& v = f.last();
        EXPECT_EQ(v.kindCode, c.code);
        EXPECT_EQ(v.members, c.members);
        EXPECT_EQ(v.sides, QStringList{"左"});
        EXPECT_DOUBLE_EQ(v.width, c.width);
        EXPECT_DOUBLE_EQ(v.height, c.height);
        // The new ends stand where the rheostat's stood; the bridging parts are gone.
        EXPECT_EQ(texts(f.nodes), foldedElement("拟组件2"));
    }
}

TEST(FoldThreeTerminalJunctions, SizesComeFromTheFoldedPartsAndTheWiderRowWins)
{
    // 拟组件2 is the three-terminal element (2 by 3); 拟组件3 (4 by 0.5), 拟组件4 (1 by 2), 拟组件5 (1.5
    // by 1.5) and 拟组件6 (6 by 1) are earlier folds.
    const std::initializer_list<std::pair<double, double>> sizes = {
        {2.0, 3.0}, {4.0, 0.5}, {1.0, 2.0}, {1.5, 1.5}, {6.0, 1.0}};
    const auto element = [](const QStringList& atLeft, const QStringList& atMiddle, const QStringList& atRight) {
        return elementWith("拟组件2", atLeft, atMiddle, atRight);
    };
    // clang-format off
    const JunctionCase cases[] = {
        {"outer wider than the element", element({"拟组件3∧"}, {}, {"拟组件3∨"}), kOuter, {"拟组件2○", "拟组件3∧"},
         4.5, 3.5},
        {"left", element({"拟组件4∧"}, {"拟组件4∨"}, {}), kLeft, {"拟组件2○", "拟组件4∧"}, 3.5, 5.375},
        {"left and right: the taller of the two", element({"拟组件4∧"}, {"拟组件4∨", "拟组件5∨"}, {"拟组件5∧"}),
         kLeftRight, {"拟组件2○", "拟组件4∧", "拟组件5∨"}, 5.0, 5.375},
        {"outer and right: the outer row is wider",
         element({"拟组件3∨"}, {"拟组件5∧"}, {"拟组件3∧", "拟组件5∨"}), kOuterRight,
         {"拟组件2○", "拟组件3∨", "拟组件5∧"}, 4.5, 5.375},
        {"all three: the element's row is wider",
         element({"拟组件3∧", "拟组件4∧"}, {"拟组件4∨", "拟组件5∧"}, {"拟组件3∨", "拟组件5∨"}), kAll,
         {"拟组件2○", "拟组件3∧", "拟组件4∧", "拟组件5∧"}, 5.0, 5.875},
        {"all three: the outer row is wider",
         element({"拟组件6∧", "拟组件4∧"}, {"拟组件4∨", "拟组件5∧"}, {"拟组件6∨", "拟组件5∨"}), kAll,
         {"拟组件2○", "拟组件6∧", "拟组件4∧", "拟组件5∧"}, 6.5, 6.375},
    };
    // clang-format on
    for (const JunctionCase& c : cases) {
        SCOPED_TRACE(c.what);
        DiagramFolding f(c.nodes, sizes);
        f.table.at1(2).kindCode = kParallel;  // a three-terminal element
        f.table.at1(2).members = {"变阻器1○", "变阻器2○"};
        ASSERT_TRUE(fold(f));
        EXPECT_EQ(f.last().kindCode, c.code);
        EXPECT_EQ(f.last().members, c.members);
        // In the outer row, 4.5 = max(2, 4) + 0.5 and 3.5 = 3 + 0.5; the same sums give the 1.5 by
        // 2.0 of 1-by-1 parts in the test above.
        EXPECT_DOUBLE_EQ(f.last().width, c.width);
        EXPECT_DOUBLE_EQ(f.last().height, c.height);
    }
}

TEST(FoldThreeTerminalJunctions, TwoPartsAcrossTheSameEndsNestOneJunctionInTheOther)
{
    DiagramFolding f(rheostatWith({"电阻1∧", "电阻2∧"}, {}, {"电阻1∨", "电阻2∨"}));
    ASSERT_TRUE(fold(f));
    ASSERT_EQ(f.counter, 3);
    // The later of the two in name order is taken first; the other bridges the new element.
    EXPECT_EQ(f.table.at1(2).kindCode, kOuter);
    EXPECT_EQ(f.table.at1(2).members, (QStringList{"变阻器1○", "电阻2∧"}));
    EXPECT_EQ(f.table.at1(3).kindCode, kOuter);
    // The second fold takes the first record as its element, so its members start with 拟组件2○.
    EXPECT_EQ(f.table.at1(3).members, (QStringList{"拟组件2○", "电阻1∧"}));
    // 2.0 = max(1.5, 1) + 0.5 and 3.0 = 2.0 + 1, with the outer record 拟组件2 as the element and 电阻1
    // as a 1-by-1 bridge.
    EXPECT_DOUBLE_EQ(f.table.at1(3).width, 2.0);
    EXPECT_DOUBLE_EQ(f.table.at1(3).height, 3.0);
    EXPECT_EQ(texts(f.nodes), foldedElement("拟组件3"));
}

TEST(FoldThreeTerminalJunctions, TakesElementsInListOrderOneFoldAtATime)
{
    // Two switches, each with a lamp across its outer ends; the second is found by a fresh search.
    DiagramFolding f(nodeList({{"拟电源1∧", "双掷开关1○", "电灯1∧"},
                               {"双掷开关1◎", "双掷开关2○", "电灯2∧"},
                               {"双掷开关1●", "电灯1∨", "双掷开关2◎"},
                               {"双掷开关2●", "电灯2∨", "拟电源1∨"}}));
    ASSERT_TRUE(fold(f));
    ASSERT_EQ(f.counter, 3);
    EXPECT_EQ(f.table.at1(2).members, (QStringList{"双掷开关1○", "电灯1∧"}));
    EXPECT_EQ(f.table.at1(3).members, (QStringList{"双掷开关2○", "电灯2∧"}));
    EXPECT_EQ(f.table.at1(3).kindCode, kOuter);
    // Each switch's ends pass to its record, so the two records meet where the switches met: 拟组件2◎
    // beside 拟组件3○ and 拟组件2● beside 拟组件3◎.
    EXPECT_EQ(
        texts(f.nodes),
        (QList<QStringList>{
            {"拟电源1∧", "拟组件2○"}, {"拟组件2◎", "拟组件3○"}, {"拟组件2●", "拟组件3◎"}, {"拟组件3●", "拟电源1∨"}}));
}

TEST(FoldThreeTerminalJunctions, LeavesElementsWithoutABridgeAlone)
{
    // A part with both ends in one node bridges nothing. The virtual source is not taken as a
    // bridge, a part leading from an end to a node outside the element bridges nothing, and an
    // empty list has nothing to fold.
    const struct {
        const char* what;
        NodeList nodes;
    } cases[] = {
        {"both terminals at one end", rheostatWith({"电阻1∧", "电阻1∨"}, {}, {})},
        {"the virtual source across the outer ends",
         nodeList({{"拟电源1∧", "变阻器1○"}, {"变阻器1◎", "电灯9∧"}, {"变阻器1●", "拟电源1∨"}, {"电灯9∨"}})},
        {"a part from one end to elsewhere", nodeList({{"拟电源1∧", "变阻器1○", "电阻1∧"},
                                                       {"变阻器1◎", "电灯9∧"},
                                                       {"变阻器1●", "电灯8∧"},
                                                       {"电灯9∨", "电灯8∨", "电阻1∨", "拟电源1∨"}})},
        {"the lamps lead from the ends to elsewhere", rheostatWith({}, {}, {})},
        {"no three-terminal element", nodeList({{"拟电源1∧", "电灯1∧", "电阻1∧"}, {"电灯1∨", "电阻1∨", "拟电源1∨"}})},
        {"no node", NodeList{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DiagramFolding f(c.nodes);
        EXPECT_FALSE(fold(f));
        // Refused: the nodes come back unchanged and the counter stays at 1.
        EXPECT_EQ(f.nodes, c.nodes);
        EXPECT_EQ(f.counter, 1);
    }
}

}  // namespace
