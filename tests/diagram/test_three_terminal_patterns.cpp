/*
 * Tests for foldThreeTerminalPatterns. They use hand-built netlists of rheostats and double-throw
 * switches. When several parts' three ends share the same three nodes, the tests check that these
 * fold into one parallel group record, with the right members, size and rewired nodes. A group
 * made in the call whose ends lead nowhere must turn into a two-terminal or hanging form. Each
 * case builds a DiagramFolding and may append earlier records, setting f.before to the counter so
 * those records count as made before the call. It then folds and compares the table and the node
 * texts. The last test runs the rule inside a reduced fold loop.
 */
#include <gtest/gtest.h>

#include "diagram/rules/bypass_hanging.h"
#include "diagram/rules/three_terminal_junctions.h"
#include "diagram/rules/three_terminal_patterns.h"
#include "diagram_fold_support.h"
#include "support/qstring_printer.h"
#include "diagram/fold/layout_folds.h"
#include "test_three_terminal_patterns_checks.h"

using namespace qm;
using qm::test::DiagramFolding;
using qm::test::nodeList;
using qm::test::texts;
using qm::test::untracedEnds;

namespace {

// Kind codes compared against a record's kindCode; kCross only appears on a record given as input.
const QString kParallel = QStringLiteral("\u2261");
const QString kBackslash = QStringLiteral("\u005c");
const QString kSlash = QStringLiteral("\u002f");
const QString kTherefore = QStringLiteral("\u2234");
const QString kBecause = QStringLiteral("\u2235");
const QString kCross = QStringLiteral("\u253f");

// Folds and checks what every fold must keep; returns the call's result.
bool fold(DiagramFolding& f)
{
    // Copied before folding so untracedEnds can trace every end in the new nodes back into a node
    // of this copy, with f.before passed as the counter value before the call.
    const NodeList before = f.nodes;
    const bool folded = foldThreeTerminalPatterns(f.nodes, f.table, f.counter);
    EXPECT_EQ(untracedEnds(before, f.nodes, f.table, f.before), QStringList());
    return folded;
}

// ---- Parallel groups ---------------------------------------------------------------------

struct GroupCase {
    const char* what;
    NodeList nodes;
    QStringList members;
    // Expected size: 2.5 by 2.25 for two members and 3.5 by 3.25 for three, so each extra member
    // adds one to both.
    double width;
    double height;
    // Node texts after the fold, in node order.
    QList<QStringList> after;
};

TEST(FoldThreeTerminalPatterns, FoldsThreeTerminalPartsInParallelIntoOneGroup)
{
    // clang-format off
    const GroupCase cases[] = {
        {"straight",
         nodeList({{"拟电源1∧", "变阻器1○", "变阻器2○"},
                   {"变阻器1◎", "电灯1∧", "变阻器2◎"},
                   {"变阻器2●", "变阻器1●", "电灯1∨", "拟电源1∨"}}),
         {"变阻器1○", "变阻器2○"}, 2.5, 2.25,
         {{"拟电源1∧", "拟组件2○"}, {"拟组件2◎", "电灯1∧"}, {"拟组件2●", "电灯1∨", "拟电源1∨"}}},
        {"crosswise: the second is held by its ● on the group's ○ side",
         nodeList({{"拟电源1∧", "变阻器1○", "双掷开关1●"},
                   {"变阻器1◎", "电灯1∧", "双掷开关1◎"},
                   {"双掷开关1○", "变阻器1●", "电灯1∨", "拟电源1∨"}}),
         {"变阻器1○", "双掷开关1●"}, 2.5, 2.25,
         {{"拟电源1∧", "拟组件2○"}, {"拟组件2◎", "电灯1∧"}, {"拟组件2●", "电灯1∨", "拟电源1∨"}}},
        {"the group stands where the first listed part stood",
         nodeList({{"拟电源1∧", "变阻器2●", "变阻器1●"},
                   {"变阻器1◎", "变阻器2◎", "电灯1∧"},
                   {"电灯1∨", "变阻器1○", "变阻器2○", "拟电源1∨"}}),
         {"变阻器2○", "变阻器1○"}, 2.5, 2.25,
         {{"拟电源1∧", "拟组件2●"}, {"拟组件2◎", "电灯1∧"}, {"电灯1∨", "拟组件2○", "拟电源1∨"}}},
        {"three in parallel, the third crosswise",
         nodeList({{"拟电源1∧", "变阻器1○", "变阻器2○", "变阻器3●"},
                   {"变阻器1◎", "变阻器2◎", "变阻器3◎", "电灯1∧"},
                   {"变阻器1●", "变阻器2●", "变阻器3○", "电灯1∨", "拟电源1∨"}}),
         {"变阻器1○", "变阻器2○", "变阻器3●"}, 3.5, 3.25,
         {{"拟电源1∧", "拟组件3○"}, {"拟组件3◎", "电灯1∧"}, {"拟组件3●", "电灯1∨", "拟电源1∨"}}},
    };
    // clang-format on
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.what);
        DiagramFolding f(c.nodes);
        ASSERT_TRUE(fold(f));
        // The group is the last record made in the call.
        const VirtualPart& v = f.last();
        EXPECT_EQ(v.kindCode, kParallel);
        EXPECT_EQ(v.members, c.members);
        // A plain parallel group records a single empty side.
        EXPECT_EQ(v.sides, QStringList{""});
        EXPECT_DOUBLE_EQ(v.width, c.width);
        EXPECT_DOUBLE_EQ(v.height, c.height);
        EXPECT_EQ(texts(f.nodes), c.after);
    }
}

TEST(FoldThreeTerminalPatterns, ThreeInParallelLeaveTheFirstGroupUnreferencedAndUnturned)
{
    // The middle node ends with the group's ◎ alone, but the first group was taken in by the second
    // in the same call, so only the second turns.
    DiagramFolding f(nodeList({{"拟电源1∧", "变阻器1○", "变阻器2○", "变阻器3○"},
                               {"变阻器1◎", "变阻器2◎", "变阻器3◎"},
                               {"变阻器1●", "变阻器2●", "变阻器3●", "拟电源1∨"}}));
    ASSERT_TRUE(fold(f));
    // Two records made in one call: 拟组件2 for the first pair, then 拟组件3 for the group that adds
    // 变阻器3.
    ASSERT_EQ(f.counter, 3);
    const VirtualPart& first = f.table.at1(2);
    EXPECT_EQ(first.kindCode, kParallel);
    EXPECT_EQ(first.members, (QStringList{"变阻器1○", "变阻器2○"}));
    EXPECT_DOUBLE_EQ(first.width, 2.5);
    EXPECT_DOUBLE_EQ(first.height, 2.25);
    const VirtualPart& second = f.table.at1(3);
    // The middle node holds only the group's ◎, so the second group turns into the backslash form
    // with ∧ and ∨ outer ends.
    EXPECT_EQ(second.kindCode, kBackslash);
    EXPECT_EQ(second.members, (QStringList{"变阻器1○", "变阻器2○", "变阻器3○"}));
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{"拟电源1∧", "拟组件3∧"}, {}, {"拟组件3∨", "拟电源1∨"}}));
    // A group's members are spliced into the next, so the first record is left behind on purpose.
    EXPECT_EQ(f.faults(), QStringList{"拟组件2 stands in no node"});
}

TEST(FoldThreeTerminalPatterns, GroupsFromEarlierPassesBringTheirMembers)
{
    // 拟组件2 is a group of two made earlier, [变阻器1○, 变阻器2●] at 2.5 by 2.25.
    const VirtualPart earlier{{}, kParallel, {"变阻器1○", "变阻器2●"}, {""}, 0.0, 2.5, 2.25};
    struct Case {
        const char* what;
        NodeList nodes;
        QStringList members;
        double width;
        double height;
    } cases[] = {
        {"group first, real part second",
         nodeList({{"拟电源1∧", "拟组件2○", "变阻器3○"},
                   {"拟组件2◎", "变阻器3◎", "电灯1∧"},
                   {"拟组件2●", "变阻器3●", "电灯1∨", "拟电源1∨"}}),
         {"变阻器1○", "变阻器2●", "变阻器3○"},
         3.5,
         3.25},
        {"real part first, group second crosswise: the group's members flip",
         nodeList({{"拟电源1∧", "变阻器3○", "拟组件2●"},
                   {"拟组件2◎", "变阻器3◎", "电灯1∧"},
                   {"拟组件2○", "变阻器3●", "电灯1∨", "拟电源1∨"}}),
         {"变阻器3○", "变阻器1●", "变阻器2○"},
         3.5,
         3.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiagramFolding f(c.nodes);
        // Appended before f.before is set, so 拟组件2 counts as made in an earlier pass and the new
        // group takes in its members instead of nesting it.
        appendVirtualPart(f.table, f.counter, earlier);
        f.before = f.counter;
        ASSERT_TRUE(fold(f));
        EXPECT_EQ(f.last().name, "拟组件3");
        EXPECT_EQ(f.last().members, c.members);
        EXPECT_DOUBLE_EQ(f.last().width, c.width);
        EXPECT_DOUBLE_EQ(f.last().height, c.height);
        // The earlier record itself is left exactly as it was, now named 拟组件2.
        EXPECT_EQ(f.table.at1(2), (VirtualPart{"拟组件2", kParallel, {"变阻器1○", "变阻器2●"}, {""}, 0.0, 2.5, 2.25}));
        EXPECT_EQ(f.faults(), QStringList());
    }
}

TEST(FoldThreeTerminalPatterns, TwoGroupsJoinWithTheirSizesLessTheSharedMargin)
{
    DiagramFolding f(nodeList({{"拟电源1∧", "拟组件2○", "拟组件3●"},
                               {"拟组件2◎", "拟组件3◎", "电灯1∧"},
                               {"拟组件2●", "拟组件3○", "电灯1∨", "拟电源1∨"}}));
    // Two earlier groups, of two and three members, held side by side with the second crosswise.
    appendVirtualPart(f.table, f.counter, {{}, kParallel, {"变阻器1○", "变阻器2○"}, {""}, 0.0, 2.5, 2.25});
    appendVirtualPart(f.table, f.counter, {{}, kParallel, {"变阻器3○", "变阻器4○", "变阻器5●"}, {""}, 0.0, 3.5, 3.25});
    f.before = f.counter;
    ASSERT_TRUE(fold(f));
    // 拟组件3 is held by its ● on the ○ side, so its members flip: 3○ 4○ 5● come in as 3● 4● 5○.
    EXPECT_EQ(f.last().members, (QStringList{"变阻器1○", "变阻器2○", "变阻器3●", "变阻器4●", "变阻器5○"}));
    // Width 2.5 + 3.5 - 0.5 = 5.5 and height 2.25 + 3.25 - 0.25 = 5.25, one shared margin taken
    // off each.
    EXPECT_DOUBLE_EQ(f.last().width, 5.5);
    EXPECT_DOUBLE_EQ(f.last().height, 5.25);
    EXPECT_EQ(f.faults(), QStringList());
}

TEST(FoldThreeTerminalPatterns, AnElementOfAnotherCodeJoinsAsOnePart)
{
    // 拟组件2 is a rheostat with a resistor across its outer ends: a three-terminal element, but not a
    // group of parallel parts. Its resistor must not turn up as a member of the ladder.
    DiagramFolding f(nodeList({{"拟电源1∧", "拟组件2○", "变阻器2○"},
                               {"拟组件2◎", "变阻器2◎", "电灯1∧"},
                               {"拟组件2●", "变阻器2●", "电灯1∨", "拟电源1∨"}}));
    // A record whose kind is not the parallel code, holding a rheostat and a resistor.
    appendVirtualPart(f.table, f.counter, {{}, kCross, {"变阻器1○", "电阻1∧"}, {"左"}, 0.0, 1.5, 2.0});
    f.before = f.counter;
    ASSERT_TRUE(fold(f));
    EXPECT_EQ(f.last().kindCode, kParallel);
    // 拟组件2 stays a single member, so 电阻1∧ does not appear, and the size is that of a plain pair.
    EXPECT_EQ(f.last().members, (QStringList{"拟组件2○", "变阻器2○"}));
    EXPECT_DOUBLE_EQ(f.last().width, 2.5);
    EXPECT_DOUBLE_EQ(f.last().height, 2.25);
    EXPECT_EQ(f.faults(), QStringList());
}

TEST(FoldThreeTerminalPatterns, AnElementWithoutARecordJoinsAsOnePart)
{
    // No record 9 in the table: nothing is read past its end.
    DiagramFolding f(nodeList({{"拟电源1∧", "拟组件9○", "变阻器2○"},
                               {"拟组件9◎", "变阻器2◎", "电灯1∧"},
                               {"拟组件9●", "变阻器2●", "电灯1∨", "拟电源1∨"}}));
    // Called directly, without the trace check that fold() adds.
    ASSERT_TRUE(foldThreeTerminalPatterns(f.nodes, f.table, f.counter));
    EXPECT_EQ(f.last().members, (QStringList{"拟组件9○", "变阻器2○"}));
    EXPECT_DOUBLE_EQ(f.last().width, 2.5);
    EXPECT_DOUBLE_EQ(f.last().height, 2.25);
}

TEST(FoldThreeTerminalPatterns, LeavesPartsThatAreNotInParallelAlone)
{
    const struct {
        const char* what;
        NodeList nodes;
    } cases[] = {
        {"middles in different nodes", nodeList({{"拟电源1∧", "变阻器1○", "变阻器2○"},
                                                 {"变阻器1◎", "电灯1∧"},
                                                 {"变阻器2◎", "电灯1∨"},
                                                 {"变阻器1●", "变阻器2●", "拟电源1∨"}})},
        {"only one outer pair shared", nodeList({{"拟电源1∧", "变阻器1○", "变阻器2○"},
                                                 {"变阻器1◎", "变阻器2◎", "电灯1∧"},
                                                 {"变阻器1●", "电灯1∨"},
                                                 {"变阻器2●", "拟电源1∨"}})},
        {"straight on one side, crosswise on the other", nodeList({{"拟电源1∧", "变阻器1○", "变阻器2○"},
                                                                   {"变阻器1◎", "变阻器2◎"},
                                                                   {"变阻器1●", "电灯1∧"},
                                                                   {"变阻器2●", "电灯1∨", "拟电源1∨"}})},
        {"a single three-terminal part", nodeList({{"拟电源1∧", "变阻器1○"}, {"变阻器1◎"}, {"变阻器1●", "拟电源1∨"}})},
        {"no three-terminal part", nodeList({{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DiagramFolding f(c.nodes);
        EXPECT_FALSE(fold(f));
        // A refusal leaves the nodes and the counter as they were.
        EXPECT_EQ(f.nodes, c.nodes);
        EXPECT_EQ(f.counter, f.before);
    }
}

// ---- Groups with ends that lead nowhere ---------------------------------------------------

struct TurnCase {
    // Whether each of the group's nodes, middle (◎), left (○) and right (●), holds nothing but the
    // group's own ends.
    bool middleAlone, leftAlone, rightAlone;
    // Expected kind code of the group after the call.
    QString code;
    // Expected single side entry: "左" or "右", empty when the group stays a plain parallel group.
    QString side;
    double width;
    double height;
    QList<QStringList> after;  // left, middle and right node
};

TEST(FoldThreeTerminalPatterns, GroupWithLoneEndsTurnsIntoItsTwoTerminalOrHangingForm)
{
    // Middle alone gives backslash at 2.5 by 2.25. One outer end alone gives slash at 2.75 by
    // 2.375 on that end's side. Middle plus one outer end gives therefore on the other side. Both
    // outer ends give because. When none or all are alone, the parallel group stays.
    const TurnCase cases[] = {
        {true, false, false, kBackslash, "左", 2.5, 2.25, {{"电灯1∧", "拟组件2∧"}, {}, {"电灯3∧", "拟组件2∨"}}},
        {false, true, false, kSlash, "左", 2.75, 2.375, {{}, {"电灯2∧", "拟组件2∧"}, {"电灯3∧", "拟组件2∨"}}},
        {false, false, true, kSlash, "右", 2.75, 2.375, {{"电灯1∧", "拟组件2∨"}, {"电灯2∧", "拟组件2∧"}, {}}},
        {true, true, false, kTherefore, "右", 2.5, 2.25, {{}, {}, {"电灯3∧", "拟组件2∧"}}},
        {true, false, true, kTherefore, "左", 2.5, 2.25, {{"电灯1∧", "拟组件2∧"}, {}, {}}},
        {false, true, true, kBecause, "左", 2.75, 2.375, {{}, {"电灯2∧", "拟组件2∧"}, {}}},
        {false,
         false,
         false,
         kParallel,
         "",
         2.5,
         2.25,
         {{"电灯1∧", "拟组件2○"}, {"电灯2∧", "拟组件2◎"}, {"电灯3∧", "拟组件2●"}}},
        {true, true, true, kParallel, "", 2.5, 2.25, {{"拟组件2○"}, {"拟组件2◎"}, {"拟组件2●"}}},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("M %1 L %2 R %3").arg(c.middleAlone).arg(c.leftAlone).arg(c.rightAlone).toStdString());
        // An end that is not alone shares its node with a lamp.
        const auto end = [](bool alone, const QString& lamp, const QString& mark) {
            QStringList node;
            if (!alone)
                node << lamp;
            // Both switches sit in the same orientation, so each node holds the same mark twice.
            return node << "双掷开关1" + mark << "双掷开关2" + mark;
        };
        DiagramFolding f(nodeList(
            {end(c.leftAlone, "电灯1∧", "○"), end(c.middleAlone, "电灯2∧", "◎"), end(c.rightAlone, "电灯3∧", "●")}));
        ASSERT_TRUE(fold(f));
        const VirtualPart& v = f.last();
        EXPECT_EQ(v.kindCode, c.code);
        EXPECT_EQ(v.sides, QStringList{c.side});
        // Both switches are straight, so every case lists them by their ○.
        EXPECT_EQ(v.members, (QStringList{"双掷开关1○", "双掷开关2○"}));
        EXPECT_DOUBLE_EQ(v.width, c.width);
        EXPECT_DOUBLE_EQ(v.height, c.height);
        // In the turned forms the lone node is emptied and the group's remaining ends are renamed
        // ∧ and ∨.
        EXPECT_EQ(texts(f.nodes), c.after);
        EXPECT_EQ(f.faults(), QStringList());
    }
}

TEST(FoldThreeTerminalPatterns, OnlyGroupsMadeInThisCallAreTurned)
{
    // 拟组件2 was made in an earlier pass and its middle stands alone; the call folds another pair.
    DiagramFolding f(nodeList({{"拟电源1∧", "拟组件2○", "电灯1∧"},
                               {"拟组件2◎"},
                               {"拟组件2●", "电灯1∨", "变阻器1○", "变阻器2○"},
                               {"变阻器1◎", "变阻器2◎", "电灯2∧"},
                               {"变阻器1●", "变阻器2●", "拟电源1∨"}}));
    const VirtualPart earlier{{}, kParallel, {"变阻器3○", "变阻器4○"}, {""}, 0.0, 2.5, 2.25};
    appendVirtualPart(f.table, f.counter, earlier);
    // Marks 拟组件2 as made before the call, although its middle node holds only its ◎.
    f.before = f.counter;
    ASSERT_TRUE(fold(f));
    // The earlier group is not turned; only the new pair folds.
    EXPECT_EQ(f.table.at1(2).kindCode, kParallel);
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{"拟电源1∧", "拟组件2○", "电灯1∧"},
                                                  {"拟组件2◎"},
                                                  {"拟组件2●", "电灯1∨", "拟组件3○"},
                                                  {"拟组件3◎", "电灯2∧"},
                                                  {"拟组件3●", "拟电源1∨"}}));
    EXPECT_EQ(f.last().kindCode, kParallel);

    // With nothing to pair, the earlier group stays as it is.
    DiagramFolding alone(nodeList({{"拟电源1∧", "拟组件2○"}, {"拟组件2◎"}, {"拟组件2●", "拟电源1∨"}}));
    appendVirtualPart(alone.table, alone.counter, earlier);
    // The only candidate is a group made before the call, so the rule reports nothing folded.
    EXPECT_FALSE(foldThreeTerminalPatterns(alone.nodes, alone.table, alone.counter));
    EXPECT_EQ(alone.table.at1(2).kindCode, kParallel);
}

// ---- In the fold loop ---------------------------------------------------------------------

// The passes of the diagram's fold loop with the rule sets built so far; returns the passes run.
int foldUntilStuck(DiagramFolding& f, FreeBranchList& freeBranches)
{
    // The first five rules run on every pass, since the call comes before "|| folded". The last
    // three run only when nothing earlier in the pass folded.
    for (int pass = 1; pass <= 50; ++pass) {
        bool folded = foldSeries(f.nodes, FoldMode::Layout, f.table, f.counter);
        folded = foldParallel(f.nodes, FoldMode::Layout, f.table, f.counter) || folded;
        folded = foldThreeTerminalPatterns(f.nodes, f.table, f.counter) || folded;
        folded = foldBypassedParts(f.nodes, f.table, f.counter) || folded;
        folded = foldHangingParts(f.nodes, f.table, f.counter) || folded;
        folded = folded || removeDanglingParts(f.nodes, FoldMode::Layout, f.table, freeBranches);
        folded = folded || foldThreeTerminalJunctions(f.nodes, f.table, f.counter);
        folded = folded || foldBridge(f.nodes, FoldMode::Layout, f.table, f.counter);
        if (!folded)
            return pass;
    }
    // -1 means something still folded on every one of the 50 passes.
    return -1;
}

TEST(FoldThreeTerminalPatterns, TwoSwitchesCrosswiseWithTheirCommonsJoinedFoldToOnePartInSeriesWithTheLamp)
{
    // The commons meet only each other, so the pair is a plain two-terminal element.
    DiagramFolding f(nodeList({{"拟电源1∧", "电灯1∧"},
                               {"电灯1∨", "双掷开关1○", "双掷开关2●"},
                               {"双掷开关1◎", "双掷开关2◎"},
                               {"双掷开关1●", "双掷开关2○", "拟电源1∨"}}));
    FreeBranchList freeBranches;
    // A positive pass count means the loop stopped with nothing left to fold.
    ASSERT_GT(foldUntilStuck(f, freeBranches), 0);
    EXPECT_TRUE(freeBranches.isEmpty());
    // Records 2 and 3: the crosswise pair in backslash form, then 拟组件3, which takes the place of
    // both the pair and the lamp.
    ASSERT_EQ(f.counter, 3);
    EXPECT_EQ(f.table.at1(2).kindCode, kBackslash);
    EXPECT_EQ(f.table.at1(2).members, (QStringList{"双掷开关1○", "双掷开关2●"}));
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{"拟电源1∧", "拟组件3∧"}, {"拟组件3∨", "拟电源1∨"}}));
    // Resolving the new part's ∨ end leads down through the pair to 双掷开关1●.
    EXPECT_EQ(resolveVirtualTerminal("拟组件3∨", f.table), "双掷开关1●");
    EXPECT_EQ(f.faults(), QStringList());
}

}  // namespace
