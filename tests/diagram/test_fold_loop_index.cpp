// The diagram's whole fold loop with the layout folds sharing one index, as the driver runs it,
// against the same loop with the folds as they were before the index: every rule set changes the
// list between the layout folds, and the two loops must agree after every call.
#include <gtest/gtest.h>

#include <random>

#include "diagram/diagram_driver.h"
#include "diagram/rules/bypass_hanging.h"
#include "diagram_fold/reference_layout_folds.h"
#include "diagram_fold_support.h"

using namespace qm;
using qm::test::DiagramFolding;

namespace {

// Two-terminal parts and rheostats between a handful of nodes, some ends left out, some parts in
// series chains, parallel bundles or hanging.
NodeList mixedNetlist(std::mt19937& random)
{
    // Returns a value from 0 to n − 1, taken from the generator by remainder.
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    // Between 3 and 8 nodes.
    const int nodeCount = 3 + pick(6);
    QList<QStringList> members(nodeCount);
    // The first two nodes hold the virtual source's ends, so neither is ever empty.
    members[0] << kVirtualSourceName + mark::Positive;
    members[1] << kVirtualSourceName + mark::Negative;
    // One counter numbers parts of every kind, so no two parts share a name.
    int next = 0;
    auto part = [&](const QString& kind) { return kind + QString::number(++next); };
    // Between 2 and 13 parts.
    for (int k = 2 + pick(12); k > 0; --k) {
        switch (pick(5)) {
        case 0: {  // a rheostat
            const QString name = part(QStringLiteral("变阻器"));
            for (const QString& m : {endMark::Left, endMark::Middle, endMark::Right}) {
                // Each rheostat end is wired with odds of 6 in 7, into any node, so ends may share
                // a node or be missing.
                if (pick(7))
                    members[pick(nodeCount)] << name + m;
            }
            break;
        }
        case 1: {  // a chain of two through a node of its own
            const QString a = part(QStringLiteral("电阻"));
            const QString b = part(QStringLiteral("电灯"));
            members[pick(nodeCount)] << a + mark::Positive;
            // The chain's middle node is appended past nodeCount, so later picks never land on it.
            members.append({a + mark::Negative, b + mark::Positive});
            members[pick(nodeCount)] << b + mark::Negative;
            break;
        }
        default: {  // one part, now and then with an end left out
            const QString name = part(QStringLiteral("电阻"));
            members[pick(nodeCount)] << name + mark::Positive;
            // The negative end is left out with odds of 1 in 8.
            if (pick(8))
                members[pick(nodeCount)] << name + mark::Negative;
            break;
        }
        }
    }
    NodeList nodes;
    for (QStringList& m : members) {
        // Members are shuffled, then nodes that no part picked are dropped, and node order is
        // shuffled last.
        std::shuffle(m.begin(), m.end(), random);
        if (!m.isEmpty())
            nodes.append(NodeGroup{m});
    }
    std::shuffle(nodes.begin(), nodes.end(), random);
    return nodes;
}

// Puts the starting list on one line for failure messages.
std::string describe(const NodeList& nodes)
{
    QStringList all;
    for (const NodeGroup& n : nodes)
        all << "{" + n.terminals.join(",") + "}";
    return all.join(" ").toStdString();
}

TEST(FoldLoopWithAKeptIndex, AgreesCallByCallWithTheFoldsThatReadEveryNode)
{
    // Both loops call the listed sets after the series and parallel folds on each pass, the bypass
    // and hanging folds among them.
    const DiagramRuleSets rules = builtDiagramRuleSets();
    // clang-format off
    const DiagramRuleSet sets[] = {rules.threeTerminalPatterns, rules.threeTerminalNeighbourhoods,
                                   rules.threeTerminalPairs,    foldBypassedParts,
                                   foldHangingParts,            rules.threeTerminalBranches,
                                   rules.branchComposites};
    // clang-format on
    std::mt19937 random(2027);
    int passesWithFolds = 0;
    // The fixed seed gives the same 1500 netlists on every run.
    for (int round = 0; round < 1500; ++round) {
        const NodeList start = mixedNetlist(random);
        // kept runs the folds that share an index across calls; old runs the reference folds.
        DiagramFolding kept(start);
        DiagramFolding old(start);
        FreeBranchList keptBranches;
        FreeBranchList oldBranches;
        // There is one index per round, handed to each layout fold of kept, so it has to follow
        // every change the rule sets make between those folds.
        LayoutFoldIndex index;
        const std::string what = "round " + std::to_string(round) + ": " + describe(start);
        // Compares the two results, then the nodes, tables and free branches, and returns kept's
        // result for the loop.
        auto same = [&](const char* rule, bool a, bool b) {
            EXPECT_EQ(a, b) << rule << "\n" << what;
            EXPECT_EQ(kept.nodes, old.nodes) << rule << "\n" << what;
            EXPECT_EQ(kept.table, old.table) << rule << "\n" << what;
            EXPECT_EQ(keptBranches, oldBranches) << rule << "\n" << what;
            return a;
        };
        // At most 200 passes, stopping at the first failure so the message names the first call
        // that disagreed.
        for (int pass = 0; pass < 200 && !HasFailure(); ++pass) {
            bool folded = same("series", foldSeries(kept.nodes, FoldMode::Layout, kept.table, kept.counter, &index),
                               reference::foldSeries(old.nodes, old.table, old.counter));
            folded |= same("parallel", foldParallel(kept.nodes, FoldMode::Layout, kept.table, kept.counter, &index),
                           reference::foldParallel(old.nodes, old.table, old.counter));
            for (const DiagramRuleSet& set : sets)
                folded |=
                    same("rule set", set(kept.nodes, kept.table, kept.counter), set(old.nodes, old.table, old.counter));
            // Dangling removal, junctions and bridge each run only when nothing before them folded
            // on this pass.
            if (!folded) {
                folded = same("dangling", removeDanglingParts(kept.nodes, FoldMode::Layout, kept.table, keptBranches),
                              removeDanglingParts(old.nodes, FoldMode::Layout, old.table, oldBranches));
            }
            if (!folded) {
                folded = same("junctions", rules.threeTerminalJunctions(kept.nodes, kept.table, kept.counter),
                              rules.threeTerminalJunctions(old.nodes, old.table, old.counter));
            }
            if (!folded) {
                folded = same("bridge", foldBridge(kept.nodes, FoldMode::Layout, kept.table, kept.counter, &index),
                              reference::foldBridge(old.nodes, old.table, old.counter));
            }
            // A pass with no fold ends the round.
            if (!folded)
                break;
            ++passesWithFolds;
        }
        // Stops the test at the first round that failed.
        ASSERT_FALSE(HasFailure());
    }
    // Checks that the generated netlists fold over many passes instead of ending at once.
    EXPECT_GT(passesWithFolds, 3000);
}

}  // namespace
