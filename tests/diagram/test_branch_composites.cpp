/*
 * Tests foldBranchComposites, which takes a branch record of code ! or $ that has one more part
 * hanging loose from one of its two ends. It rewrites that same record in place as a three-member
 * record of code ^ or ~, empties the nodes the hanging part filled, and leaves one end, named ∧,
 * in the circuit. appendBranchPart builds the starting record sized as the branch fold sizes it.
 * The last test checks that folding the branch first and the hanging part later ends where folding
 * both at once does.
 */
#include <gtest/gtest.h>

#include "branch_code_texts.h"
#include "diagram/free_branches.h"
#include "diagram/rules/branch_composites.h"
#include "diagram/rules/bypass_hanging.h"
#include "diagram/rules/three_terminal_branches.h"
#include "diagram_fold_support.h"
#include "support/qstring_printer.h"

using namespace qm;
using namespace qm::test::branchCodeText;
using qm::test::DiagramFolding;
using qm::test::nodeList;
using qm::test::texts;

namespace {

// Appends a record as the branch fold makes it, of real members, sized for its code.
void appendBranchPart(DiagramFolding& f, const QString& code, QStringList members, const QString& side)
{
    VirtualPart p;
    p.kindCode = code;
    p.members = std::move(members);
    p.sides = {side};
    // Only the code's first character is passed, and members resolve against the current table, so
    // virtual members such as 拟组件2◎ count with the sizes their records hold.
    const GridSize size = branchPartSize(code.at(0).unicode(), p.members, f.table);
    p.width = size.width;
    p.height = size.height;
    appendVirtualPart(f.table, f.counter, p);
}

// ---- The six changes ---------------------------------------------------------------------

struct CompositeCase {
    const char* what;
    QString code;
    QStringList members;
    QString side;
    NodeList nodes;  // 拟组件2 is the record above
    QString newCode;
    QString newSide;
    QStringList newMembers;
    double width;
    double height;
    QList<QStringList> after;
    QString endTracesTo;  // what the one end left, 拟组件2∧, resolves to
};

// A ! record with its branch at ∨ becomes ^ facing 左, the new member last when it faced left and
// in the middle when it faced right; a $ record becomes ~. A branch at ∧ always gives ~, with the
// first member moving from ◎ or ○ to ○ or ●.
TEST(FoldBranchComposites, ASecondHangingBranchMakesTheHangingCode)
{
    // clang-format off
    const CompositeCase cases[] = {
        {"! left, branch at its ∨", kBang, {"变阻器1◎", "电灯1∧"}, "左",
         nodeList({{"拟组件2∧", "拟电源1∧"}, {"拟组件2∨", "电铃1∧"}, {"电铃1∨"}}),
         kCaret, "左", {"变阻器1◎", "电灯1∧", "电铃1∧"}, 2.5, 2.125,
         {{"拟组件2∧", "拟电源1∧"}, {}, {}}, "变阻器1◎"},
        {"! right, branch at its ∨", kBang, {"变阻器1◎", "电灯1∧"}, "右",
         nodeList({{"拟组件2∧", "拟电源1∧"}, {"拟组件2∨", "电铃1∨"}}),
         kCaret, "左", {"变阻器1◎", "电铃1∨", "电灯1∧"}, 2.5, 2.125,
         {{"拟组件2∧", "拟电源1∧"}, {}}, "变阻器1◎"},
        {"$, branch at its ∨", kDollar, {"变阻器1○", "电灯1∧"}, "左",
         nodeList({{"拟电源1∧", "拟组件2∧"}, {"电铃1∧", "拟组件2∨"}, {"电铃1∨"}}),
         kTilde, "左", {"变阻器1○", "电灯1∧", "电铃1∧"}, 2.25, 2.0,
         {{"拟电源1∧", "拟组件2∧"}, {}, {}}, "变阻器1○"},
        {"! right, branch at its ∧", kBang, {"变阻器1◎", "电灯1∧"}, "右",
         nodeList({{"拟组件2∧", "电铃1∧"}, {"电铃1∨"}, {"拟电源1∧", "拟组件2∨"}}),
         kTilde, "左", {"变阻器1○", "电铃1∧", "电灯1∧"}, 2.25, 2.0,
         {{}, {}, {"拟电源1∧", "拟组件2∧"}}, "变阻器1○"},
        {"! left, branch at its ∧", kBang, {"变阻器1◎", "电灯1∧"}, "左",
         nodeList({{"拟组件2∧", "电铃1∧"}, {"电铃1∨"}, {"拟组件2∨", "拟电源1∧"}}),
         kTilde, "右", {"变阻器1●", "电铃1∧", "电灯1∧"}, 2.25, 2.0,
         {{}, {}, {"拟组件2∧", "拟电源1∧"}}, "变阻器1●"},
        {"$, branch at its ∧", kDollar, {"变阻器1○", "电灯1∧"}, "左",
         nodeList({{"拟组件2∧", "电铃1∧"}, {"电铃1∨"}, {"拟组件2∨", "拟电源1∧"}}),
         kTilde, "右", {"变阻器1●", "电灯1∧", "电铃1∧"}, 2.25, 2.0,
         {{}, {}, {"拟组件2∧", "拟电源1∧"}}, "变阻器1●"},
    };
    // clang-format on
    for (const CompositeCase& c : cases) {
        // No sizes are given, so the table holds only the virtual source and the record appended
        // next becomes the 拟组件2 that the case's nodes use.
        DiagramFolding f(c.nodes);
        appendBranchPart(f, c.code, c.members, c.side);
        ASSERT_TRUE(foldBranchComposites(f.nodes, f.table, f.counter)) << c.what;
        // Counter and table size stay at 2: the fold rewrites 拟组件2 in place rather than appending
        // a record.
        EXPECT_EQ(f.counter, 2) << c.what;
        ASSERT_EQ(f.table.size(), 2) << c.what;
        const VirtualPart& v = f.last();
        EXPECT_EQ(v.name, "拟组件2") << c.what;
        EXPECT_EQ(v.kindCode, c.newCode) << c.what;
        EXPECT_EQ(v.sides, QStringList{c.newSide}) << c.what;
        EXPECT_EQ(v.members, c.newMembers) << c.what;
        EXPECT_DOUBLE_EQ(v.width, c.width) << c.what;
        EXPECT_DOUBLE_EQ(v.height, c.height) << c.what;
        // The surviving end is named 拟组件2∧ even where it was 拟组件2∨, and every node the other end
        // and the hanging part filled is left empty in its place, so node positions do not shift.
        EXPECT_EQ(texts(f.nodes), c.after) << c.what;
        EXPECT_EQ(f.faults(), QStringList()) << c.what;
        EXPECT_EQ(resolveVirtualTerminal("拟组件2∧", f.table), c.endTracesTo) << c.what;
    }
}

TEST(FoldBranchComposites, SizesFollowTheMembersGridSizes)
{
    // 拟组件2 is a three-terminal part of 2.5 by 2.25, 拟组件3 the old branch (3.0 by 1.5), 拟组件4
    // the new one (0.5 by 3.0); 拟组件5 is the record that changes.
    const struct {
        const char* what;
        QString code;
        QStringList members;
        QString side;
        NodeList nodes;
        double width;
        double height;
    } cases[] = {
        {"^ from ! left",
         kBang,
         {"拟组件2◎", "拟组件3∧"},
         "左",
         nodeList({{"拟组件5∧", "拟电源1∧"}, {"拟组件5∨", "拟组件4∧"}}),
         3.5,
         4.625},
        {"^ from ! right",
         kBang,
         {"拟组件2◎", "拟组件3∧"},
         "右",
         nodeList({{"拟组件5∧", "拟电源1∧"}, {"拟组件5∨", "拟组件4∧"}}),
         6.0,
         5.375},
        {"~ from $ (the template's width, quarter unit included)",
         kDollar,
         {"拟组件2○", "拟组件3∧"},
         "左",
         nodeList({{"拟组件5∧", "拟电源1∧"}, {"拟组件5∨", "拟组件4∧"}}),
         5.75,
         4.5},
        {"~ from ! right",
         kBang,
         {"拟组件2◎", "拟组件3∧"},
         "右",
         nodeList({{"拟组件5∧", "拟组件4∧"}, {"拟组件5∨", "拟电源1∧"}}),
         5.75,
         5.25},
    };
    // The two ! cases differ only in side, yet left gives 3.5 by 4.625 and right 6.0 by 5.375, so
    // the side feeds into the size as well as the members.
    for (const auto& c : cases) {
        DiagramFolding f(c.nodes, {{2.5, 2.25}, {3.0, 1.5}, {0.5, 3.0}});
        appendBranchPart(f, c.code, c.members, c.side);
        ASSERT_TRUE(foldBranchComposites(f.nodes, f.table, f.counter)) << c.what;
        EXPECT_DOUBLE_EQ(f.last().width, c.width) << c.what;
        EXPECT_DOUBLE_EQ(f.last().height, c.height) << c.what;
    }
}

TEST(FoldBranchComposites, LeavesOtherRecordsAndEndsAlone)
{
    // The shape of the first six-change case, where a left ! record folds; cases that reuse it
    // fail only because of the record itself.
    const NodeList branchAtNegative = nodeList({{"拟组件2∧", "拟电源1∧"}, {"拟组件2∨", "电铃1∧"}, {"电铃1∨"}});
    const struct {
        const char* what;
        QString code;
        QStringList members;
        QStringList sides;
        NodeList nodes;
    } cases[] = {
        {"branches at both ends",
         kBang,
         {"变阻器1◎", "电灯1∧"},
         {"左"},
         nodeList({{"拟组件2∧", "电阻1∧"}, {"电阻1∨"}, {"拟组件2∨", "电铃1∧"}, {"电铃1∨"}})},
        {"no branch",
         kBang,
         {"变阻器1◎", "电灯1∧"},
         {"左"},
         nodeList({{"拟组件2∧", "拟电源1∧"}, {"拟组件2∨", "电铃1∧", "电阻1∧"}, {"电铃1∨"}, {"电阻1∨"}})},
        {"far end wired",
         kDollar,
         {"变阻器1○", "电灯1∧"},
         {"左"},
         nodeList({{"拟组件2∧", "电阻1∧"}, {"拟组件2∨", "电铃1∧"}, {"电铃1∨", "电阻1∨"}})},
        {"the virtual source",
         kBang,
         {"变阻器1◎", "电灯1∧"},
         {"左"},
         nodeList({{"拟组件2∧", "电阻1∧", "电阻1∨"}, {"拟组件2∨", "拟电源1∧"}})},
        {"a three-terminal end",
         kBang,
         {"变阻器1◎", "电灯1∧"},
         {"左"},
         nodeList({{"拟组件2∧", "拟电源1∧"}, {"拟组件2∨", "双掷开关1○"}})},
        {"$ facing right", kDollar, {"变阻器1●", "电灯1∧"}, {"右"}, branchAtNegative},
        {"^ already", kCaret, {"变阻器1◎", "电灯1∧", "电铃2∧"}, {"左"}, branchAtNegative},
        {"~ already", kTilde, {"变阻器1○", "电灯1∧", "电铃2∧"}, {"左"}, branchAtNegative},
        {"a series part", QStringLiteral("\u002d"), {"电灯1∧", "电铃2∧"}, {""}, branchAtNegative},
        // Records too short for their code are not read past their end.
        {"no sides", kBang, {"变阻器1◎", "电灯1∧"}, {}, branchAtNegative},
        {"one member", kBang, {"变阻器1◎"}, {"左"}, branchAtNegative},
    };
    // The other shapes vary one thing: loose parts at both ends, two loose parts on the ∨ node,
    // the bell's far end joined to 电阻1∨, the source at ∨ with 电阻1 looped on ∧, or 双掷开关1○ at ∨.
    for (const auto& c : cases) {
        DiagramFolding f(c.nodes);
        // The record gets no name here; appended after the source alone, it is the 拟组件2 the nodes
        // refer to.
        const VirtualPart record{{}, c.code, c.members, c.sides, 0.0, 2.0, 2.25};
        appendVirtualPart(f.table, f.counter, record);
        // A copy taken before the fold, so the comparison below catches any rewrite of the record
        // as well as any append.
        const VirtualPartTable table = f.table;
        EXPECT_FALSE(foldBranchComposites(f.nodes, f.table, f.counter)) << c.what;
        EXPECT_EQ(f.nodes, c.nodes) << c.what;
        EXPECT_EQ(f.table, table) << c.what;
        EXPECT_EQ(f.counter, 2) << c.what;
    }
}

TEST(FoldBranchComposites, ChangesEveryMatchingRecordInTableOrder)
{
    DiagramFolding f(nodeList({{"拟组件3∧", "拟电源1∧"},
                               {"拟组件3∨", "电铃1∧"},
                               {"电铃1∨"},
                               {"拟组件2∨", "拟电源1∨"},
                               {"拟组件2∧", "电铃2∧"}}));
    appendBranchPart(f, kDollar, {"变阻器1○", "电灯1∧"}, "左");
    appendBranchPart(f, kBang, {"变阻器2◎", "电灯2∧"}, "左");
    // 拟组件2 is a $ record with 电铃2 hanging at its ∧ and 拟组件3 a ! record with 电铃1 hanging at its ∨,
    // so one call turns the first into ~ facing 右 and the second into ^.
    ASSERT_TRUE(foldBranchComposites(f.nodes, f.table, f.counter));
    EXPECT_EQ(f.counter, 3);
    EXPECT_EQ(f.table.at1(2).kindCode, kTilde);
    EXPECT_EQ(f.table.at1(2).sides, QStringList{"右"});
    EXPECT_EQ(f.table.at1(3).kindCode, kCaret);
    // Node 4 now holds 拟组件2∧ where it held 拟组件2∨, and the three nodes the bells and the folded
    // ends filled are empty.
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{"拟组件3∧", "拟电源1∧"}, {}, {}, {"拟组件2∧", "拟电源1∨"}, {}}));
}

// ---- The same result as when both branches hang from the start ----------------------------

// The three ends of 变阻器1, each with what is wired to it: the first branch (a lamp hanging by
// its ∧), the second branch (two bells hanging from one node, gathered only by the hanging-part
// fold), or the circuit.
enum class EndHolds { FirstBranch, SecondBranch, Circuit };

// Nodes are built end by end in the order ○, ◎, ●, so the arguments decide which end each branch
// or the source sits on. Each case uses every EndHolds value once, so the one Circuit end always
// gets 拟电源1∧.
NodeList netlistWith(EndHolds left, EndHolds middle, EndHolds right)
{
    NodeList nodes;
    int circuitEnds = 0;
    const std::pair<QString, EndHolds> ends[] = {{"变阻器1○", left}, {"变阻器1◎", middle}, {"变阻器1●", right}};
    for (const auto& [end, holds] : ends) {
        switch (holds) {
        case EndHolds::FirstBranch:
            nodes << NodeGroup{{end, "电灯1∧"}} << NodeGroup{{"电灯1∨"}};
            break;
        case EndHolds::SecondBranch:
            nodes << NodeGroup{{end, "电铃1∧", "电铃2∨"}} << NodeGroup{{"电铃1∨"}} << NodeGroup{{"电铃2∧"}};
            break;
        case EndHolds::Circuit:
            nodes << NodeGroup{{end, circuitEnds++ == 0 ? "拟电源1∧" : "拟电源1∨"}};
            break;
        }
    }
    return nodes;
}

TEST(FoldBranchComposites, EqualsTheFoldOfBothBranchesFromTheStart)
{
    using enum EndHolds;
    const struct {
        const char* what;
        NodeList nodes;
    } cases[] = {
        {"! left, then its ∨", netlistWith(FirstBranch, Circuit, SecondBranch)},
        {"! right, then its ∨", netlistWith(SecondBranch, Circuit, FirstBranch)},
        {"$, then its ∨", netlistWith(Circuit, FirstBranch, SecondBranch)},
        {"! right, then its ∧", netlistWith(Circuit, SecondBranch, FirstBranch)},
        {"! left, then its ∧", netlistWith(FirstBranch, SecondBranch, Circuit)},
        {"$, then its ∧", netlistWith(SecondBranch, FirstBranch, Circuit)},
    };
    for (const auto& c : cases) {
        // Later: the first branch folds with the part, then the bells hang from the new part's end.
        DiagramFolding later(c.nodes);
        ASSERT_TRUE(foldThreeTerminalBranches(later.nodes, later.table, later.counter)) << c.what;
        ASSERT_TRUE(foldHangingParts(later.nodes, later.table, later.counter)) << c.what;
        // The composite fold rewrites 拟组件2 in place while the bells' record comes after it, which
        // is why the later record is read at place 2 rather than last.
        ASSERT_TRUE(foldBranchComposites(later.nodes, later.table, later.counter)) << c.what;
        EXPECT_EQ(later.faults(), QStringList()) << c.what;
        const VirtualPart& composite = later.table.at1(2);

        // At once: the bells hang from the part's end before the branch fold sees it.
        DiagramFolding atOnce(c.nodes);
        ASSERT_TRUE(foldHangingParts(atOnce.nodes, atOnce.table, atOnce.counter)) << c.what;
        ASSERT_TRUE(foldThreeTerminalBranches(atOnce.nodes, atOnce.table, atOnce.counter)) << c.what;
        // Here the bells' part exists first, so the branch fold's own record is the last one
        // appended.
        const VirtualPart& direct = atOnce.last();

        EXPECT_EQ(composite.kindCode, direct.kindCode) << c.what;
        EXPECT_EQ(composite.sides, direct.sides) << c.what;
        EXPECT_DOUBLE_EQ(composite.width, direct.width) << c.what;
        EXPECT_DOUBLE_EQ(composite.height, direct.height) << c.what;
        ASSERT_EQ(composite.members.size(), direct.members.size()) << c.what;
        for (qsizetype i = 0; i < direct.members.size(); ++i) {
            // The two paths fold in different orders, so a member may name a different virtual
            // part in each; members are compared by the real terminal each resolves to.
            EXPECT_EQ(resolveVirtualTerminal(composite.members.at(i), later.table),
                      resolveVirtualTerminal(direct.members.at(i), atOnce.table))
                << c.what << ", member " << i + 1;
        }
        // The one end left stands where the direct fold's does, and leads to the same terminal.
        ASSERT_EQ(later.nodes.size(), atOnce.nodes.size()) << c.what;
        // Node lists keep their length and order through these folds, so comparing node n with
        // node n checks that the kept end sits where the direct record's ∧ does, with as many
        // members around it.
        for (int n = 1; n <= later.nodes.size(); ++n) {
            EXPECT_EQ(later.nodes.at1(n).terminals.size(), atOnce.nodes.at1(n).terminals.size()) << c.what;
            EXPECT_EQ(later.nodes.at1(n).terminals.contains(composite.name + mark::Positive),
                      atOnce.nodes.at1(n).terminals.contains(direct.name + mark::Positive))
                << c.what << ", node " << n;
        }
        EXPECT_EQ(resolveVirtualTerminal(composite.name + mark::Positive, later.table),
                  resolveVirtualTerminal(direct.name + mark::Positive, atOnce.table))
            << c.what;
    }
}

}  // namespace
