/*
 * Tests the rule that folds a three-terminal part together with two-terminal parts hanging loose
 * from one or two of its ends. hangingPartAt finds such a part beside one given end.
 * foldThreeTerminalBranches replaces the part and its branches with a new 拟组件 record, whose kind
 * code depends on which ends hang. branchPartSize sizes such records. Each fold is checked for the
 * record it adds, the nodes left behind and the fixture's faults, and for whether every remaining
 * member traces through resolveVirtualTerminal to a terminal that stood in the same node before.
 */
#include <gtest/gtest.h>

#include "branch_code_texts.h"
#include "diagram/free_branches.h"
#include "diagram/rules/three_terminal_branches.h"
#include "diagram_fold_support.h"
#include "support/qstring_printer.h"

using namespace qm;
using namespace qm::test::branchCodeText;
using qm::test::DiagramFolding;
using qm::test::nodeList;
using qm::test::texts;

namespace {

// Nodes keep their places through a fold, so every member of node i after it must trace back to
// a terminal that stood in node i before it. Empty when they all do.
QString untracedMembers(const NodeList& before, const NodeList& after, const VirtualPartTable& table)
{
    // A fold keeps every node in its place, so nodes are compared by position. A changed count is
    // reported at once rather than comparing positions that no longer match.
    if (before.size() != after.size())
        return QStringLiteral("%1 nodes became %2").arg(before.size()).arg(after.size());
    // at1 counts from 1, hence the loop over 1..size.
    for (int i = 1; i <= after.size(); ++i) {
        for (const QString& member : after.at1(i).terminals) {
            // Follows a 拟组件 terminal back to the real terminal it stands for; in
            // APartMadeInTheCallHangsFromTheNextOne, 拟组件2∧ leads to 变阻器1◎.
            const QString real = resolveVirtualTerminal(member, table);
            // The members from before the fold are not resolved, so the starting nodes must hold
            // real terminals. Only the first untraced member is reported.
            if (!before.at1(i).terminals.contains(real))
                return QStringLiteral("%1 in node %2 traces to %3").arg(member).arg(i).arg(real);
        }
    }
    return {};
}

// ---- hangingPartAt -----------------------------------------------------------------------

TEST(HangingPartAt, FindsTheOneLoosePartBesideAnEnd)
{
    const struct {
        const char* what;
        NodeList nodes;
        QString expected;
    } cases[] = {
        {"lamp with its far end alone", nodeList({{"变阻器1○", "电灯1∧"}, {"电灯1∨"}}), "电灯1∧"},
        {"the part listed first", nodeList({{"电灯1∨", "变阻器1○"}, {"电灯1∧"}}), "电灯1∨"},
        {"far end in no node", nodeList({{"变阻器1○", "电灯1∧"}}), "电灯1∧"},
        {"a virtual part hanging by its ∧", nodeList({{"变阻器1○", "拟组件7∧"}}), "拟组件7∧"},
        {"three terminals at the end", nodeList({{"变阻器1○", "电灯1∧", "电铃1∧"}, {"电灯1∨"}, {"电铃1∨"}}), ""},
        {"far end wired", nodeList({{"变阻器1○", "电灯1∧"}, {"电灯1∨", "电阻1∧"}}), ""},
        {"another three-terminal end", nodeList({{"变阻器1○", "双掷开关1●"}}), ""},
        {"the virtual source", nodeList({{"变阻器1○", "拟电源1∨"}}), ""},
        {"an empty text", nodeList({{"变阻器1○", ""}}), ""},
        {"the end standing twice", nodeList({{"变阻器1○", "变阻器1○"}}), ""},
        {"the end alone", nodeList({{"变阻器1○"}}), ""},
        {"the end in no node", nodeList({{"电灯1∧", "电铃1∧"}}), ""},
    };
    // The end is given as its full terminal text. A part is returned only when it is the one other
    // member of the end's node and its partner terminal is loose or absent. The rows give an empty
    // result for two candidates, a wired far end, another three-terminal part, the virtual source
    // 拟电源1, an empty text and the end repeated.
    for (const auto& c : cases)
        EXPECT_EQ(hangingPartAt(c.nodes, "变阻器1○"), c.expected) << c.what;
}

// ---- foldThreeTerminalBranches: the six cases --------------------------------------------

struct BranchCase {
    // One fold's expected outcome: code and side as the record's kindCode and its sole sides
    // entry, members in record order, its size, and after as the full node list once folded.
    const char* what;
    NodeList nodes;
    QString code;
    QString side;
    // Members start with an end of the part that does not hang, followed by the hanging parts'
    // terminals that met the part, as in {变阻器1◎, 电灯1∧} for the left end.
    QStringList members;
    double width;
    double height;
    // In after, the kept ends have become 拟组件2∧ and 拟组件2∨, and the nodes that held the hanging end
    // and the branch's far end remain as empty lists. With two hanging ends only 拟组件2∧ remains, so
    // the record itself hangs by one terminal.
    QList<QStringList> after;
};

TEST(FoldThreeTerminalBranches, FoldsEachCaseOfHangingEnds)
{
    // clang-format off
    const BranchCase cases[] = {
        {"left end", nodeList({{"变阻器1○", "电灯1∧"}, {"电灯1∨"}, {"变阻器1◎", "拟电源1∧"}, {"变阻器1●", "拟电源1∨"}}),
         kBang, "左", {"变阻器1◎", "电灯1∧"}, 2.0, 2.25,
         {{}, {}, {"拟组件2∧", "拟电源1∧"}, {"拟组件2∨", "拟电源1∨"}}},
        {"right end", nodeList({{"变阻器1○", "拟电源1∨"}, {"变阻器1◎", "拟电源1∧"}, {"变阻器1●", "电灯1∧"}, {"电灯1∨"}}),
         kBang, "右", {"变阻器1◎", "电灯1∧"}, 2.0, 2.25,
         {{"拟组件2∨", "拟电源1∨"}, {"拟组件2∧", "拟电源1∧"}, {}, {}}},
        {"middle end, branch held by its ∨",
         nodeList({{"变阻器1○", "拟电源1∧"}, {"变阻器1◎", "电灯1∨"}, {"电灯1∧"}, {"变阻器1●", "拟电源1∨"}}),
         kDollar, "左", {"变阻器1○", "电灯1∨"}, 2.75, 2.0,
         {{"拟组件2∧", "拟电源1∧"}, {}, {}, {"拟组件2∨", "拟电源1∨"}}},
        {"both outer ends",
         nodeList({{"变阻器1○", "电灯1∧"}, {"电灯1∨"}, {"变阻器1◎", "拟电源1∧", "电阻1∧"}, {"变阻器1●", "电铃1∧"},
                   {"电阻1∨", "拟电源1∨"}}),
         kCaret, "左", {"变阻器1◎", "电灯1∧", "电铃1∧"}, 2.5, 2.125,
         {{}, {}, {"拟组件2∧", "拟电源1∧", "电阻1∧"}, {}, {"电阻1∨", "拟电源1∨"}}},
        {"middle and right ends",
         nodeList({{"变阻器1○", "拟电源1∧", "拟电源1∨"}, {"变阻器1◎", "电灯1∧"}, {"电灯1∨"}, {"变阻器1●", "电铃1∧"},
                   {"电铃1∨"}}),
         kTilde, "左", {"变阻器1○", "电灯1∧", "电铃1∧"}, 2.25, 2.0,
         {{"拟组件2∧", "拟电源1∧", "拟电源1∨"}, {}, {}, {}, {}}},
        {"middle and left ends",
         nodeList({{"变阻器1○", "电铃1∨"}, {"电铃1∧"}, {"变阻器1◎", "电灯1∧"}, {"电灯1∨"}, {"变阻器1●", "拟电源1∧"}}),
         kTilde, "右", {"变阻器1●", "电灯1∧", "电铃1∨"}, 2.25, 2.0,
         {{}, {}, {}, {}, {"拟组件2∧", "拟电源1∧"}}},
    };
    // clang-format on
    for (const BranchCase& c : cases) {
        DiagramFolding f(c.nodes);
        // ASSERT ends the whole test at the first failing row, because the checks below read
        // f.last().
        ASSERT_TRUE(foldThreeTerminalBranches(f.nodes, f.table, f.counter)) << c.what;
        // With no sizes given, the fixture starts the counter at 1, so one fold brings it to 2 and
        // the record is named 拟组件2.
        ASSERT_EQ(f.counter, 2) << c.what;
        const VirtualPart& v = f.last();
        EXPECT_EQ(v.name, "拟组件2") << c.what;
        EXPECT_EQ(v.kindCode, c.code) << c.what;
        EXPECT_EQ(v.sides, QStringList{c.side}) << c.what;
        EXPECT_EQ(v.members, c.members) << c.what;
        EXPECT_DOUBLE_EQ(v.width, c.width) << c.what;
        EXPECT_DOUBLE_EQ(v.height, c.height) << c.what;
        EXPECT_DOUBLE_EQ(v.resistance, 0.0) << c.what;
        EXPECT_EQ(texts(f.nodes), c.after) << c.what;
        EXPECT_EQ(f.faults(), QStringList()) << c.what;
        // Compared against the row's own starting nodes, which hold only real terminals.
        EXPECT_EQ(untracedMembers(c.nodes, f.nodes, f.table), QString()) << c.what;
    }
}

TEST(FoldThreeTerminalBranches, SizesFollowTheMembersGridSizes)
{
    // 拟组件2 stands for a three-terminal part of 2.5 by 2.25, 拟组件3 and 拟组件4 for branches.
    const std::initializer_list<std::pair<double, double>> sizes = {{2.5, 2.25}, {3.0, 1.5}, {0.5, 3.0}};
    const struct {
        const char* what;
        NodeList nodes;
        QString code;
        double width;
        double height;
    } cases[] = {
        {"!: the wider of part and branch, plus a unit",
         nodeList({{"拟组件2○", "拟组件3∧"}, {"拟组件2◎", "拟电源1∧"}, {"拟组件2●", "拟电源1∨"}}), kBang, 4.0, 4.0},
        {"$: side by side", nodeList({{"拟组件2○", "拟电源1∧"}, {"拟组件2◎", "拟组件4∨"}, {"拟组件2●", "拟电源1∨"}}),
         kDollar, 3.75, 5.25},
        {"^: left branch under part and right branch",
         nodeList({{"拟组件2○", "拟组件3∧"}, {"拟组件2◎", "拟电源1∧"}, {"拟组件2●", "拟组件4∨"}}), kCaret, 3.5, 4.625},
        {"~: part beside the column of its branches",
         nodeList({{"拟组件2○", "拟组件4∧"}, {"拟组件2◎", "拟组件3∧"}, {"拟组件2●", "拟电源1∧"}}), kTilde, 5.75, 4.5},
    };
    for (const auto& c : cases) {
        // Each pair in sizes becomes the width and height of the next earlier record, 拟组件2 first,
        // so the nodes can name them as parts.
        DiagramFolding f(c.nodes, sizes);
        ASSERT_TRUE(foldThreeTerminalBranches(f.nodes, f.table, f.counter)) << c.what;
        EXPECT_EQ(f.last().kindCode, c.code) << c.what;
        // For the ! row, 4.0 = max(2.5, 3.0) + 1 and 4.0 = 2.25 + 1.5 + 0.25. For the $ row, 3.75
        // = 2.5 + 0.5 + 0.75 and 5.25 = 2.25 + 3.0; the same sums give the 2.75 by 2.0 of 1-by-1
        // parts in the table above.
        EXPECT_DOUBLE_EQ(f.last().width, c.width) << c.what;
        EXPECT_DOUBLE_EQ(f.last().height, c.height) << c.what;
        EXPECT_EQ(f.faults(), QStringList()) << c.what;
    }

    // A branch wider than the part by less than 1e-7 does not count as wider.
    DiagramFolding f(nodeList({{"变阻器1○", "拟组件2∧"}, {"变阻器1◎", "拟电源1∧"}, {"变阻器1●", "拟电源1∨"}}),
                     {{1.00000005, 1.0}});
    ASSERT_TRUE(foldThreeTerminalBranches(f.nodes, f.table, f.counter));
    // Were the branch counted as wider, the width would be 1.00000005 + 1. EXPECT_DOUBLE_EQ allows
    // only a few units in the last place, so it tells that value apart from 2.0.
    EXPECT_DOUBLE_EQ(f.last().width, 2.0);
}

TEST(FoldThreeTerminalBranches, LeavesPartsWithoutOneOrTwoHangingEndsAlone)
{
    // Each row breaks one condition: no end hangs, all three ends hang, a loose part shares its
    // node with another terminal, the far end is wired on, the virtual source sits at two ends, an
    // end holds another three-terminal part, an end holds an empty text, or there is no
    // three-terminal part at all.
    const struct {
        const char* what;
        NodeList nodes;
    } cases[] = {
        {"no hanging end",
         nodeList({{"变阻器1○", "拟电源1∧"}, {"变阻器1◎", "电灯1∧"}, {"电灯1∨", "拟电源1∨", "变阻器1●"}})},
        {"all three ends hanging",
         nodeList({{"变阻器1○", "电灯1∧"}, {"电灯1∨"}, {"变阻器1◎", "电铃1∧"}, {"变阻器1●", "电阻1∧"}, {"电阻1∨"}})},
        {"a dangling part beside another terminal", nodeList({{"变阻器1○", "电灯1∧", "拟电源1∧"},
                                                              {"电灯1∨"},
                                                              {"变阻器1◎", "拟电源1∨", "电阻1∧"},
                                                              {"变阻器1●", "电阻1∨", "电铃1∧"},
                                                              {"电铃1∨"}})},
        {"far end wired",
         nodeList({{"变阻器1○", "电灯1∧"}, {"电灯1∨", "电阻1∧"}, {"变阻器1◎", "电阻1∨"}, {"变阻器1●", "拟电源1∧"}})},
        {"the virtual source at two ends",
         nodeList({{"变阻器1○", "拟电源1∧"}, {"变阻器1◎", "拟电源1∨"}, {"变阻器1●", "电阻1∧", "电阻1∨"}})},
        {"another three-terminal part at an end",
         nodeList({{"变阻器1○", "双掷开关1●"}, {"变阻器1◎", "拟电源1∧"}, {"变阻器1●", "拟电源1∨"}})},
        // An empty text taken as a branch would cut the record's members short of what the
        // drawer reads.
        {"an empty text at an end", nodeList({{"变阻器1○", ""}, {"变阻器1◎", "拟电源1∧"}, {"变阻器1●", "拟电源1∨"}})},
        {"no three-terminal part", nodeList({{"电灯1∧", "拟电源1∧"}, {"电灯1∨"}})},
    };
    for (const auto& c : cases) {
        DiagramFolding f(c.nodes);
        EXPECT_FALSE(foldThreeTerminalBranches(f.nodes, f.table, f.counter)) << c.what;
        // A refused netlist must come back unchanged and the counter must stay at 1, so no record
        // name is spent.
        EXPECT_EQ(f.nodes, c.nodes) << c.what;
        EXPECT_EQ(f.counter, 1) << c.what;
    }
}

// ---- foldThreeTerminalBranches: several folds in one call --------------------------------

TEST(FoldThreeTerminalBranches, FoldsEveryMatchingPartInListOrder)
{
    // 双掷开关1 comes first in the list and its middle end holds the hanging 电铃1, so it becomes 拟组件2
    // with code $. 变阻器1, whose left end holds 电灯1, follows as 拟组件3 with code !.
    const NodeList start = nodeList({{"双掷开关1○", "拟电源1∧"},
                                     {"双掷开关1◎", "电铃1∧"},
                                     {"电铃1∨"},
                                     {"双掷开关1●", "变阻器1◎"},
                                     {"变阻器1○", "电灯1∧"},
                                     {"电灯1∨"},
                                     {"变阻器1●", "拟电源1∨"}});
    DiagramFolding f(start);
    ASSERT_TRUE(foldThreeTerminalBranches(f.nodes, f.table, f.counter));
    ASSERT_EQ(f.counter, 3);
    EXPECT_EQ(f.table.at1(2).kindCode, kDollar);
    EXPECT_EQ(f.table.at1(2).members, (QStringList{"双掷开关1○", "电铃1∧"}));
    EXPECT_EQ(f.table.at1(3).kindCode, kBang);
    EXPECT_EQ(f.table.at1(3).members, (QStringList{"变阻器1◎", "电灯1∧"}));
    // Node 4 held 双掷开关1● and 变阻器1◎, an end kept by each fold, so it ends up with a terminal of
    // each record.
    EXPECT_EQ(texts(f.nodes),
              (QList<QStringList>{
                  {"拟组件2∧", "拟电源1∧"}, {}, {}, {"拟组件2∨", "拟组件3∧"}, {}, {}, {"拟组件3∨", "拟电源1∨"}}));
    EXPECT_EQ(f.faults(), QStringList());
    EXPECT_EQ(untracedMembers(start, f.nodes, f.table), QString());
}

TEST(FoldThreeTerminalBranches, APartMadeInTheCallHangsFromTheNextOne)
{
    // 变阻器1 becomes a "^" that hangs by its ∧ from 变阻器2's left end; the fresh search after the
    // fold finds it there.
    const NodeList start = nodeList({{"变阻器1○", "电灯1∧"},
                                     {"电灯1∨"},
                                     {"变阻器1●", "电铃1∧"},
                                     {"电铃1∨"},
                                     {"变阻器1◎", "变阻器2○"},
                                     {"变阻器2◎", "拟电源1∧"},
                                     {"变阻器2●", "拟电源1∨"}});
    DiagramFolding f(start);
    ASSERT_TRUE(foldThreeTerminalBranches(f.nodes, f.table, f.counter));
    ASSERT_EQ(f.counter, 3);
    // Both outer ends of 变阻器1 hang, so its record is a ^ that keeps only 拟组件2∧, in the node it
    // shares with 变阻器2○.
    EXPECT_EQ(f.table.at1(2).kindCode, kCaret);
    const VirtualPart& outer = f.table.at1(3);
    EXPECT_EQ(outer.kindCode, kBang);
    EXPECT_EQ(outer.sides, QStringList{"左"});
    EXPECT_EQ(outer.members, (QStringList{"变阻器2◎", "拟组件2∧"}));
    EXPECT_DOUBLE_EQ(outer.width, 3.5);  // max(1, 2.5) + 1
    EXPECT_DOUBLE_EQ(outer.height, 3.375);  // 1 + 2.125 + 0.25
    // Every node empties except the two at 变阻器2's kept ends: the first record's ∧ replaced 变阻器1◎
    // and was then taken into the second fold.
    EXPECT_EQ(texts(f.nodes),
              (QList<QStringList>{{}, {}, {}, {}, {}, {"拟组件3∧", "拟电源1∧"}, {"拟组件3∨", "拟电源1∨"}}));
    EXPECT_EQ(f.faults(), QStringList());
    EXPECT_EQ(untracedMembers(start, f.nodes, f.table), QString());
    EXPECT_EQ(resolveVirtualTerminal(outer.members.at(1), f.table), "变阻器1◎");
}

// ---- branchPartSize ----------------------------------------------------------------------

TEST(BranchPartSize, OtherCodesAndShortMemberListsHaveNoSize)
{
    // No records are needed, since no member here is a 拟组件.
    const VirtualPartTable table;
    const struct {
        const char* what;
        char16_t code;
        QStringList members;
    } cases[] = {
        {"not a branch code", u'\u002d', {"电灯1∧", "电铃1∧", "电阻1∧"}},
        {"! of one member", kindCode::BranchAtEnd, {"变阻器1◎"}},
        {"^ of two members", kindCode::BranchesAtEnds, {"变阻器1◎", "电灯1∧"}},
        {"~ of no member", kindCode::BranchesAtMiddle, {}},
    };
    // A zero size on both axes marks a refusal. The rows give fewer members than the fold tables
    // above use (two for !, three for ^ and ~), or a code that is not a branch code.
    for (const auto& c : cases) {
        const GridSize size = branchPartSize(c.code, c.members, table);
        EXPECT_EQ(size.width, 0.0) << c.what;
        EXPECT_EQ(size.height, 0.0) << c.what;
    }
}

}  // namespace
