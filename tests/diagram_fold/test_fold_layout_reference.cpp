// The indexed series, parallel and bridge folds against the folds as they were before the index,
// call by call through the fold loop, on random netlists of every shape the loop may meet.
#include <gtest/gtest.h>

#include <random>

#include "diagram/fold/layout_folds.h"
#include "reference_layout_folds.h"

using namespace qm;

namespace {

// One list folded three ways: by the old folds, by the indexed folds with one index for the whole
// loop, and by the indexed folds with none (each call reads the list afresh).
struct ThreeWays {
    struct Run {
        NodeList nodes;
        VirtualPartTable table;
        int counter = 0;
        FreeBranchList branches;

        friend bool operator==(const Run&, const Run&) = default;
    };
    Run reference;
    Run kept;
    Run fresh;
    LayoutFoldIndex index;

    explicit ThreeWays(const NodeList& nodes)
    {
        VirtualPart source;
        source.name = kVirtualSourceName;
        source.kindCode = QStringLiteral("*");
        source.members = {"", "电源1∧", ""};
        source.width = 1.0;
        source.height = 1.0;
        Run start{nodes, {}, 0, {}};
        appendVirtualPart(start.table, start.counter, source);
        reference = kept = fresh = start;
    }

    // One rule on all three; empty when they agree.
    using OldRule = bool (*)(NodeList&, VirtualPartTable&, int&);
    using NewRule = bool (*)(NodeList&, FoldMode, VirtualPartTable&, int&, LayoutFoldIndex*);
    std::string step(const char* rule, OldRule old, NewRule indexed, bool& folded)
    {
        folded = old(reference.nodes, reference.table, reference.counter);
        const bool byKept = indexed(kept.nodes, FoldMode::Layout, kept.table, kept.counter, &index);
        const bool byFresh = indexed(fresh.nodes, FoldMode::Layout, fresh.table, fresh.counter, nullptr);
        if (byKept != folded || byFresh != folded)
            return std::string(rule) + ": the results differ";
        if (!(kept == reference))
            return std::string(rule) + " with a kept index: " + describe(kept) + " instead of " + describe(reference);
        if (!(fresh == reference))
            return std::string(rule) + " with no index: " + describe(fresh) + " instead of " + describe(reference);
        return {};
    }

    std::string dangling(bool& folded)
    {
        folded = removeDanglingParts(reference.nodes, FoldMode::Layout, reference.table, reference.branches);
        removeDanglingParts(kept.nodes, FoldMode::Layout, kept.table, kept.branches);
        removeDanglingParts(fresh.nodes, FoldMode::Layout, fresh.table, fresh.branches);
        return kept == reference && fresh == reference ? std::string() : std::string("dangling parts differ");
    }

    // The same change made to all three lists from outside the folds.
    template <typename Change>
    void changeAll(Change change)
    {
        change(reference.nodes);
        change(kept.nodes);
        change(fresh.nodes);
    }

    // The driver's order of these rules until nothing folds; after each pass `between` may change
    // the lists. Empty when every call agreed.
    template <typename Between>
    std::string foldAll(Between between)
    {
        for (int pass = 0; pass < 400; ++pass) {
            bool folded = false;
            bool any = false;
            std::string fault = step("series", reference::foldSeries, foldSeries, folded);
            any |= folded;
            if (fault.empty())
                fault = step("parallel", reference::foldParallel, foldParallel, folded);
            any |= folded;
            if (fault.empty() && !any)
                fault = dangling(any);
            if (fault.empty() && !any)
                fault = step("bridge", reference::foldBridge, foldBridge, any);
            if (!fault.empty())
                return "pass " + std::to_string(pass) + ", " + fault;
            if (!any)
                return {};
            between(*this);
        }
        return "the loop did not end";
    }

    static std::string describe(const Run& run)
    {
        QStringList all;
        for (const NodeGroup& n : run.nodes)
            all << "{" + n.terminals.join(",") + "}";
        QStringList parts;
        for (const VirtualPart& p : run.table)
            parts << p.name + p.kindCode + "[" + p.members.join(",") + "]" + QString::number(p.width) + "x" +
                         QString::number(p.height);
        return (all.join(" ") + " / " + parts.join(" ")).toStdString();
    }
};

std::string describeNodes(const NodeList& nodes)
{
    QStringList all;
    for (const NodeGroup& n : nodes)
        all << "{" + n.terminals.join(",") + "}";
    return all.join(" ").toStdString();
}

// A network grown between the source's two nodes by splitting parts in series, doubling them in
// parallel, putting bridges in their place and ladders behind them; members and nodes shuffled.
NodeList grownNetwork(std::mt19937& random, int steps)
{
    struct Edge {
        int a;
        int b;
    };
    QList<Edge> edges{{0, 1}};
    int nodeCount = 2;
    for (int s = 0; s < steps; ++s) {
        const qsizetype e = qsizetype(random() % edges.size());
        const Edge old = edges[e];
        switch (random() % 7) {
        case 0: {
            const int c = nodeCount++;
            const int d = nodeCount++;
            edges[e] = {old.a, c};
            edges.append({{c, old.b}, {c, d}, {old.a, d}, {d, old.b}});
            break;
        }
        case 1:
        case 2:
        case 3:
            edges[e] = {old.a, nodeCount};
            edges.append({nodeCount, old.b});
            ++nodeCount;
            break;
        default:
            edges.append(old);
            break;
        }
    }
    QList<QStringList> members(nodeCount);
    members[0].append("拟电源1∧");
    members[1].append("拟电源1∨");
    for (qsizetype e = 0; e < edges.size(); ++e) {
        const bool flipped = random() % 2;
        const QString name = QStringLiteral("电阻%1").arg(e + 1);
        members[edges[e].a].append(name + (flipped ? "∨" : "∧"));
        members[edges[e].b].append(name + (flipped ? "∧" : "∨"));
    }
    NodeList nodes;
    for (QStringList& m : members) {
        std::shuffle(m.begin(), m.end(), random);
        nodes.append(NodeGroup{m});
    }
    std::shuffle(nodes.begin(), nodes.end(), random);
    return nodes;
}

// Anything at all: two-terminal parts, rheostat ends, ends left out, texts in two nodes or twice
// in one, empty texts and bare marks.
NodeList messyNetlist(std::mt19937& random)
{
    const int nodeCount = 2 + int(random() % 7);
    QList<QStringList> members(nodeCount);
    members[0].append("拟电源1∧");
    members[random() % 3 ? 1 : 0].append("拟电源1∨");
    const int parts = 1 + int(random() % 14);
    for (int p = 1; p <= parts; ++p) {
        const bool rheostat = random() % 6 == 0;
        const QString name = (rheostat ? QStringLiteral("变阻器") : QStringLiteral("电阻")) + QString::number(p);
        const QStringList marks = rheostat ? QStringList{"○", "◎", "●"} : QStringList{"∧", "∨"};
        for (const QString& m : marks) {
            if (random() % 9)
                members[random() % nodeCount].append(name + m);
        }
    }
    for (int extra = int(random() % 4); extra > 0; --extra) {
        QStringList& from = members[random() % nodeCount];
        QStringList& to = members[random() % nodeCount];
        switch (random() % 4) {
        case 0:
            if (!from.isEmpty())
                to.append(from.at(qsizetype(random() % from.size())));
            break;
        case 1:
            to.append(QString());
            break;
        case 2:
            to.append("∧");
            break;
        default:
            to.append(QStringLiteral("拟组件%1∨").arg(random() % 3 + 1));
            break;
        }
    }
    NodeList nodes;
    for (QStringList& m : members) {
        std::shuffle(m.begin(), m.end(), random);
        nodes.append(NodeGroup{m});
    }
    return nodes;
}

void noChange(ThreeWays&) {}

TEST(LayoutFoldsAgainstTheFullScan, GrownNetworksFoldCallByCallAsBefore)
{
    std::mt19937 random(31);
    for (int round = 0; round < 400; ++round) {
        const NodeList nodes = grownNetwork(random, int(random() % (round < 300 ? 30 : 150)));
        ThreeWays folds(nodes);
        ASSERT_EQ(folds.foldAll(noChange), "") << "round " << round << ": " << describeNodes(nodes);
        EXPECT_EQ(folds.reference.nodes.size(), 2) << "round " << round;
    }
}

TEST(LayoutFoldsAgainstTheFullScan, MessyNetlistsFoldCallByCallAsBefore)
{
    std::mt19937 random(32);
    for (int round = 0; round < 4000; ++round) {
        const NodeList nodes = messyNetlist(random);
        ThreeWays folds(nodes);
        ASSERT_EQ(folds.foldAll(noChange), "") << "round " << round << ": " << describeNodes(nodes);
    }
}

// Chains and rings longer than a series fold keeps in its short list of parts, turned at random.
TEST(LayoutFoldsAgainstTheFullScan, LongChainsAndRingsFoldCallByCallAsBefore)
{
    std::mt19937 random(34);
    auto ends = [&](const QString& name) {
        const bool flipped = random() % 2;
        return std::pair{name + (flipped ? "∨" : "∧"), name + (flipped ? "∧" : "∨")};
    };
    for (int round = 0; round < 40; ++round) {
        const int length = 10 + round;
        QList<QStringList> members;
        QString previous = "拟电源1∧";
        for (int k = 1; k <= length; ++k) {
            const auto [in, out] = ends(QStringLiteral("电阻%1").arg(k));
            members.append({previous, in});
            previous = out;
        }
        members.append({previous, "拟电源1∨"});
        QString first;
        for (int k = 1; k <= length; ++k) {
            const auto [in, out] = ends(QStringLiteral("电灯%1").arg(k));
            if (k == 1)
                first = in;
            else
                members.append({previous, in});
            previous = out;
        }
        members.append({previous, first});
        NodeList nodes;
        for (QStringList& m : members) {
            std::shuffle(m.begin(), m.end(), random);
            nodes.append(NodeGroup{m});
        }
        std::shuffle(nodes.begin(), nodes.end(), random);
        ThreeWays folds(nodes);
        ASSERT_EQ(folds.foldAll(noChange), "") << "round " << round << ": " << describeNodes(nodes);
    }
}

// Other rule sets change the list between these folds: a kept index must notice every change.
TEST(LayoutFoldsAgainstTheFullScan, AKeptIndexNoticesChangesMadeElsewhere)
{
    std::mt19937 random(33);
    int changes = 0;
    for (int round = 0; round < 1500; ++round) {
        const NodeList nodes = round % 2 ? messyNetlist(random) : grownNetwork(random, int(random() % 40));
        ThreeWays folds(nodes);
        auto elsewhere = [&](ThreeWays& f) {
            const NodeList& now = f.reference.nodes;
            if (now.isEmpty() || random() % 2)
                return;
            const qsizetype n = qsizetype(random() % now.size());
            const QStringList& texts = now.at(n).terminals;
            const QString some = texts.isEmpty() ? QString() : texts.at(qsizetype(random() % texts.size()));
            ++changes;
            switch (random() % 5) {
            case 0:  // a part's end renamed, as a rule set's fold does
                f.changeAll([&](NodeList& l) { rewriteNodes(l, {{some, QStringLiteral("电灯%1∧").arg(changes)}}); });
                break;
            case 1:  // a member dropped
                f.changeAll([&](NodeList& l) { l[n].terminals.removeAll(some); });
                break;
            case 2:  // a node taken out
                f.changeAll([&](NodeList& l) { l.removeAt(n); });
                break;
            case 3:  // two parts put in parallel with an end, or a node of their own
                f.changeAll([&](NodeList& l) {
                    l[n].terminals << QStringLiteral("电灯%1∧").arg(changes) << QStringLiteral("电铃%1∧").arg(changes);
                    l.append(
                        NodeGroup{{QStringLiteral("电灯%1∨").arg(changes), QStringLiteral("电铃%1∨").arg(changes)}});
                });
                break;
            default:  // a node's members turned round
                f.changeAll([&](NodeList& l) { std::reverse(l[n].terminals.begin(), l[n].terminals.end()); });
                break;
            }
        };
        ASSERT_EQ(folds.foldAll(elsewhere), "") << "round " << round << ": " << describeNodes(nodes);
    }
    EXPECT_GT(changes, 1000);
}

}  // namespace
