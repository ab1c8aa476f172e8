// Checks of one pair fold against the record a pattern should make.
#pragma once

#include <gtest/gtest.h>

#include "diagram/free_branches.h"
#include "diagram/rules/pair_patterns.h"
#include "diagram/rules/pair_rules.h"
#include "diagram_fold_support.h"
#include "support/qstring_printer.h"

namespace qm::test {

// Nodes keep their places through a fold: empty when every member of node i after it traces back
// to the real terminal that one member of node i traced to before it.
inline QString untracedPairMember(const NodeList& before, const NodeList& after, const VirtualPartTable& table)
{
    if (before.size() != after.size())
        return QStringLiteral("%1 nodes became %2").arg(before.size()).arg(after.size());
    for (int i = 1; i <= after.size(); ++i) {
        QStringList real;
        for (const QString& member : before.at1(i).terminals)
            real << resolveVirtualTerminal(member, table);
        for (const QString& member : after.at1(i).terminals) {
            const QString traced = resolveVirtualTerminal(member, table);
            if (traced.isEmpty() || !real.contains(traced))
                return QStringLiteral("%1 in node %2").arg(member).arg(i);
        }
    }
    return {};
}

// A circuit of the pair (A, B), A listed first, and what its one fold should append.
struct PatternCase {
    const char* what;
    NodeList nodes;
    int pattern;
    QString code;
    QStringList members;
    QStringList sides;
    double width;
    double height;
};

// Folds the case with "拟组件2" in the table at width 2 and height 1.5, so that the new part is
// "拟组件3"; "拟组件2" stands for two three-terminal parts folded into one ("〓", traced to
// 变阻器9) when the nodes hold its "◎", else for the resistor 电阻9 alone. The first member's place then holds its ∧ and the last member's its ∨ when
// `twoTerminal`.
inline void expectPairFold(const PatternCase& c, const QString& a, const QString& b, bool twoTerminal = true)
{
    SCOPED_TRACE(c.what);
    DiagramFolding f(c.nodes, {{2.0, 1.5}});
    bool threeTerminal = false;
    for (const NodeGroup& node : c.nodes)
        threeTerminal = threeTerminal || node.terminals.contains("拟组件2◎");
    VirtualPart& folded = f.table[1];
    if (threeTerminal) {
        folded.kindCode = QStringLiteral("\u3013");
        folded.members = {"变阻器9○", "变阻器9●"};
        folded.sides = {"左", "左"};
    } else {
        folded.members = {"电阻9∧"};
    }
    const std::optional<PairFold> fold = firstPairFold(computePairFacts(f.nodes, a, b), f.table);
    ASSERT_TRUE(fold);
    EXPECT_EQ(fold->pattern, c.pattern);
    const NodeList before = f.nodes;
    EXPECT_TRUE(foldThreeTerminalPairs(f.nodes, f.table, f.counter));
    ASSERT_EQ(f.counter, 3);
    const VirtualPart expected{"拟组件3", c.code, c.members, c.sides, 0.0, c.width, c.height};
    EXPECT_EQ(f.last(), expected);
    EXPECT_EQ(f.faults(), QStringList());
    EXPECT_EQ(untracedPairMember(before, f.nodes, f.table), QString());
    if (!twoTerminal)
        return;
    for (int i = 1; i <= before.size(); ++i) {
        EXPECT_EQ(before.at1(i).terminals.contains(c.members.first()), f.nodes.at1(i).terminals.contains("拟组件3∧"))
            << "node " << i;
        EXPECT_EQ(before.at1(i).terminals.contains(c.members.last()), f.nodes.at1(i).terminals.contains("拟组件3∨"))
            << "node " << i;
    }
}

}  // namespace qm::test
