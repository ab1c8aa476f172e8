// A prepared netlist folded as the diagram's fold loop folds it, checking after every rule that
// the fold invariants hold and that the members of every node trace back into one prepared node.
#pragma once

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <random>
#include <string>

#include "diagram/free_branches.h"
#include "diagram/rules/branch_composites.h"
#include "diagram/rules/bypass_hanging.h"
#include "diagram/rules/three_terminal_branches.h"
#include "diagram_fold_support.h"
#include "diagram/fold/layout_folds.h"

namespace qm::test {

// Empty when the members of every node trace back into one prepared node.
inline QString untracedNode(const NodeList& nodes, const QHash<QString, int>& preparedNodeOf,
                            const VirtualPartTable& table)
{
    for (const NodeGroup& node : nodes) {
        QSet<int> origins;
        for (const QString& member : node.terminals) {
            const QString real = resolveVirtualTerminal(member, table);
            if (!preparedNodeOf.contains(real))
                return QStringLiteral("%1 traces to %2, in no prepared node").arg(member, real);
            origins.insert(preparedNodeOf.value(real));
        }
        if (origins.size() > 1)
            return QStringLiteral("[%1] traces into %2 prepared nodes")
                .arg(node.terminals.join(", "))
                .arg(origins.size());
    }
    return {};
}

inline QString describeNodes(const NodeList& nodes)
{
    QStringList all;
    for (const NodeGroup& n : nodes)
        all << "{" + n.terminals.join(",") + "}";
    return all.join(" ");
}

// What the random netlist makers share: the picks, the circuit nodes with the source's ends in the
// first two, and the nodes handed out shuffled.
class RandomNetlistMaker {
protected:
    explicit RandomNetlistMaker(std::mt19937& random) : random_(random) {}

    int pick(int n) { return int(random_() % unsigned(n)); }

    void startNodes(int circuitNodes)
    {
        nodes_.clear();
        parts_ = 0;
        for (int i = 0; i < circuitNodes; ++i)
            nodes_.append(QStringList());
        nodes_[0] << kVirtualSourceName + mark::Positive;
        nodes_[1] << kVirtualSourceName + mark::Negative;
    }

    // The nodes that have members, the members of each and the nodes in a random order.
    NodeList shuffledNodes()
    {
        NodeList out;
        for (QStringList& members : nodes_) {
            std::shuffle(members.begin(), members.end(), random_);
            if (!members.isEmpty())
                out.append(NodeGroup{members});
        }
        std::shuffle(out.begin(), out.end(), random_);
        return out;
    }

    std::mt19937& random_;
    QList<QStringList> nodes_;
    int parts_ = 0;
};

class FoldLoopCheck {
public:
    struct Rule {
        const char* name;
        std::function<bool(DiagramFolding&)> fold;
    };

    // `skipTracing`, when given, says for which tables the tracing check does not apply.
    FoldLoopCheck(const NodeList& prepared, int round, std::function<bool(const VirtualPartTable&)> skipTracing = {})
        : f(prepared), start(QStringLiteral("round %1: %2").arg(round).arg(describeNodes(prepared)).toStdString()),
          skipTracing_(std::move(skipTracing))
    {
        for (int i = 1; i <= prepared.size(); ++i) {
            for (const QString& t : prepared.at1(i).terminals)
                preparedNodeOf_.insert(t, i);
        }
    }

    // Runs one rule and checks the nodes after it; once a check has failed, runs nothing more.
    bool run(const char* rule, const std::function<bool()>& fold)
    {
        if (!sound)
            return false;
        const int partsBefore = f.counter;
        const bool folded = fold();
        const QStringList broken = foldInvariantViolations(f.nodes, f.table, f.counter, partsBefore);
        const QString untraced =
            skipTracing_ && skipTracing_(f.table) ? QString() : untracedNode(f.nodes, preparedNodeOf_, f.table);
        EXPECT_EQ(broken, QStringList()) << rule << "\n" << start;
        EXPECT_EQ(untraced, QString()) << rule << "\n" << start;
        sound = broken.isEmpty() && untraced.isEmpty();
        if (folded)
            ++folds[QString::fromUtf8(rule)];
        return folded;
    }

    // The loop's rules in its order, `extra` after the branch composites, until none folds.
    // A loop that does not end is a failure and leaves the check unsound.
    void foldToEnd(std::initializer_list<Rule> extra = {})
    {
        int passes = 0;
        for (bool folding = true; folding && sound; ++passes) {
            if (passes >= 200) {
                ADD_FAILURE() << "the fold loop does not end\n" << start;
                sound = false;
                return;
            }
            folding = false;
            folding |= run("series", [&] { return foldSeries(f.nodes, FoldMode::Layout, f.table, f.counter); });
            folding |= run("parallel", [&] { return foldParallel(f.nodes, FoldMode::Layout, f.table, f.counter); });
            folding |= run("bypassed", [&] { return foldBypassedParts(f.nodes, f.table, f.counter); });
            folding |= run("hanging", [&] { return foldHangingParts(f.nodes, f.table, f.counter); });
            folding |= run("branches", [&] { return foldThreeTerminalBranches(f.nodes, f.table, f.counter); });
            folding |= run("composites", [&] { return foldBranchComposites(f.nodes, f.table, f.counter); });
            for (const Rule& rule : extra)
                folding |= run(rule.name, [&] { return rule.fold(f); });
            if (!folding)
                folding =
                    run("dangling", [&] { return removeDanglingParts(f.nodes, FoldMode::Layout, f.table, taken); });
            if (!folding)
                folding = run("bridge", [&] { return foldBridge(f.nodes, FoldMode::Layout, f.table, f.counter); });
        }
    }

    DiagramFolding f;
    FreeBranchList taken;
    const std::string start;
    bool sound = true;
    QHash<QString, int> folds;  // how many times each rule folded something

private:
    std::function<bool(const VirtualPartTable&)> skipTracing_;
    QHash<QString, int> preparedNodeOf_;
};

}  // namespace qm::test
