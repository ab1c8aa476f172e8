// Random netlists of rheostats wired to each other directly and through lamps: the pair rule set
// ends, every fold keeps the fold invariants, every member still traces back to the node it stood
// in, each fold takes two three-terminal parts out of the listing, and a second call finds nothing.
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include <random>

#include "diagram/rules/branch_composites.h"
#include "diagram/rules/bypass_hanging.h"
#include "diagram/rules/three_terminal_branches.h"
#include "pair_test_support.h"
#include "solver/layout_folds.h"

using namespace qm;
using qm::test::DiagramFolding;

namespace {

class PairNetlistMaker {
public:
    explicit PairNetlistMaker(std::mt19937& random) : random_(random) {}

    // Few nodes for many terminals, so that ends often meet two to a node.
    NodeList make()
    {
        const int count = 3 + pick(6);
        QList<QStringList> nodes(count);
        nodes[pick(count)] << kVirtualSourceName + mark::Positive;
        nodes[pick(count)] << kVirtualSourceName + mark::Negative;
        const int rheostats = 2 + pick(3);
        for (int r = 1; r <= rheostats; ++r) {
            for (const QString& end : {endMark::Left, endMark::Middle, endMark::Right})
                nodes[pick(count)] << QStringLiteral("变阻器%1").arg(r) + end;
        }
        for (int l = pick(5); l > 0; --l) {
            const QString name = QStringLiteral("电灯%1").arg(l);
            nodes[pick(count)] << name + mark::Positive;
            if (pick(6) != 0)
                nodes[pick(count)] << name + mark::Negative;
        }
        // Split crowded nodes now and then into two-member pieces: direct wires and lone parts.
        NodeList out;
        for (QStringList& members : nodes) {
            std::shuffle(members.begin(), members.end(), random_);
            while (members.size() > 2 && pick(2) == 0)
                out.append(NodeGroup{{members.takeFirst(), members.takeFirst()}});
            if (!members.isEmpty())
                out.append(NodeGroup{members});
        }
        std::shuffle(out.begin(), out.end(), random_);
        return out;
    }

private:
    int pick(int n) { return int(random_() % unsigned(n)); }

    std::mt19937& random_;
};

QString describe(const NodeList& nodes)
{
    QStringList all;
    for (const NodeGroup& n : nodes)
        all << "{" + n.terminals.join(",") + "}";
    return all.join(" ");
}

qsizetype threeTerminalCount(const NodeList& nodes)
{
    QStringList names;
    listThreeTerminalParts(nodes, names);
    return names.size();
}

TEST(PairRuleSetOnRandomNetlists, EndsAndKeepsEveryInvariant)
{
    std::mt19937 random(20261212);
    PairNetlistMaker maker(random);
    QSet<int> patterns;
    int folds = 0;
    for (int round = 0; round < 3000; ++round) {
        DiagramFolding f(maker.make());
        const std::string start = QStringLiteral("round %1: %2").arg(round).arg(describe(f.nodes)).toStdString();
        const NodeList before = f.nodes;
        const qsizetype partsBefore = threeTerminalCount(f.nodes);
        const std::optional<PairFold> first = [&]() -> std::optional<PairFold> {
            QStringList names;
            listThreeTerminalParts(f.nodes, names);
            for (const QString& a : names)
                for (const QString& b : names)
                    if (a != b)
                        if (auto fold = firstPairFold(computePairFacts(f.nodes, a, b), f.table))
                            return fold;
            return std::nullopt;
        }();
        const bool folded = foldThreeTerminalPairs(f.nodes, f.table, f.counter);
        const int made = f.counter - f.before;
        ASSERT_EQ(folded, made > 0) << start;
        ASSERT_EQ(folded, first.has_value()) << start;
        if (first)
            patterns.insert(first->pattern);
        folds += made;
        EXPECT_EQ(threeTerminalCount(f.nodes), partsBefore - 2 * made) << start;
        EXPECT_EQ(f.faults(), QStringList()) << start;
        EXPECT_EQ(qm::test::untracedPairMember(before, f.nodes, f.table), QString()) << start;
        const NodeList after = f.nodes;
        EXPECT_FALSE(foldThreeTerminalPairs(f.nodes, f.table, f.counter)) << start;
        EXPECT_EQ(f.nodes, after) << start;
        if (HasFailure())
            break;
    }
    // The netlists must reach many patterns, of both kinds of link.
    EXPECT_GT(folds, 200);
    EXPECT_GT(patterns.size(), 30u);
    for (const auto& [from, to] : {std::pair{1, 13}, {14, 49}, {50, 67}, {68, 97}, {98, 121}})
        EXPECT_TRUE(std::any_of(patterns.cbegin(), patterns.cend(), [&](int p) { return p >= from && p <= to; }))
            << "no pattern from " << from << " to " << to;
}

// The rule set inside a fold loop of the rules built so far: the loop ends with every invariant.
TEST(PairRuleSetOnRandomNetlists, TheFoldLoopEnds)
{
    std::mt19937 random(7);
    PairNetlistMaker maker(random);
    for (int round = 0; round < 500; ++round) {
        DiagramFolding f(maker.make());
        const std::string start = QStringLiteral("round %1: %2").arg(round).arg(describe(f.nodes)).toStdString();
        FreeBranchList taken;
        auto run = [&](const char* rule, bool folded, int partsBefore) {
            EXPECT_EQ(foldInvariantViolations(f.nodes, f.table, f.counter, partsBefore), QStringList())
                << rule << "\n" << start;
            return folded;
        };
        bool folding = true;
        for (int passes = 0; folding && !HasFailure(); ++passes) {
            ASSERT_LT(passes, 100) << "the fold loop does not end\n" << start;
            folding = false;
            int n = f.counter;
            folding |= run("series", foldSeries(f.nodes, FoldMode::Layout, f.table, f.counter), n);
            n = f.counter;
            folding |= run("parallel", foldParallel(f.nodes, FoldMode::Layout, f.table, f.counter), n);
            n = f.counter;
            folding |= run("pairs", foldThreeTerminalPairs(f.nodes, f.table, f.counter), n);
            n = f.counter;
            folding |= run("bypassed", foldBypassedParts(f.nodes, f.table, f.counter), n);
            n = f.counter;
            folding |= run("hanging", foldHangingParts(f.nodes, f.table, f.counter), n);
            n = f.counter;
            folding |= run("branches", foldThreeTerminalBranches(f.nodes, f.table, f.counter), n);
            n = f.counter;
            folding |= run("composites", foldBranchComposites(f.nodes, f.table, f.counter), n);
            if (!folding)
                folding = removeDanglingParts(f.nodes, FoldMode::Layout, f.table, taken);
            n = f.counter;
            if (!folding)
                folding = run("bridge", foldBridge(f.nodes, FoldMode::Layout, f.table, f.counter), n);
        }
        if (HasFailure())
            break;
    }
}

}  // namespace
