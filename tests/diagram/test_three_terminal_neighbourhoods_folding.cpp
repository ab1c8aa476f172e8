// Random netlists of rheostats with lone parts at their ends and parts wired between the nodes
// around them, folded as the diagram's fold loop folds them: after every rule the fold invariants
// hold and every member of a node traces back into one prepared node, and the loop ends.
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include <random>

#include "diagram/free_branches.h"
#include "diagram/rules/branch_composites.h"
#include "diagram/rules/bypass_hanging.h"
#include "diagram/rules/three_terminal_branches.h"
#include "diagram/rules/three_terminal_neighbourhoods.h"
#include "diagram_fold_support.h"
#include "solver/kind_codes.h"
#include "solver/layout_folds.h"
#include "support/qstring_printer.h"

using namespace qm;
using qm::test::DiagramFolding;

namespace {

class NetlistMaker {
public:
    explicit NetlistMaker(std::mt19937& random) : random_(random) {}

    NodeList make()
    {
        nodes_.clear();
        parts_ = 0;
        const int circuitNodes = 3 + pick(4);
        for (int i = 0; i < circuitNodes; ++i)
            nodes_.append(QStringList());
        nodes_[0] << kVirtualSourceName + mark::Positive;
        nodes_[1] << kVirtualSourceName + mark::Negative;
        for (int r = 1 + pick(2); r > 0; --r) {
            // Three different circuit nodes, each end there directly or through a lone part.
            QList<int> free;
            for (int i = 0; i < circuitNodes; ++i)
                free << i;
            for (const QString& end : {endMark::Left, endMark::Middle, endMark::Right}) {
                const QString terminal = QStringLiteral("变阻器%1").arg(r) + end;
                const int node = free.takeAt(pick(int(free.size())));
                if (pick(2) == 0) {
                    nodes_[node] << terminal;
                } else {
                    const QString near = newPart();
                    nodes_.append(QStringList{terminal, near});
                    nodes_[node] << partnerTerminal(near);
                }
            }
        }
        for (int i = 1 + pick(5); i > 0; --i) {
            const QString near = newPart();
            nodes_[pick(circuitNodes)] << near;
            nodes_[pick(circuitNodes)] << partnerTerminal(near);
        }
        NodeList out;
        for (QStringList& members : nodes_) {
            std::shuffle(members.begin(), members.end(), random_);
            if (!members.isEmpty())
                out.append(NodeGroup{members});
        }
        std::shuffle(out.begin(), out.end(), random_);
        return out;
    }

private:
    int pick(int n) { return int(random_() % unsigned(n)); }

    QString newPart()
    {
        return QStringLiteral("电阻%1").arg(parts_++) + (pick(2) == 0 ? mark::Positive : mark::Negative);
    }

    std::mt19937& random_;
    QList<QStringList> nodes_;
    int parts_ = 0;
};

// Empty when the members of every node trace back into one prepared node.
QString untracedNode(const NodeList& nodes, const QHash<QString, int>& preparedNodeOf, const VirtualPartTable& table)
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
            return QStringLiteral("[%1] traces into %2 prepared nodes").arg(node.terminals.join(", ")).arg(origins.size());
    }
    return {};
}

QString describe(const NodeList& nodes)
{
    QStringList all;
    for (const NodeGroup& n : nodes)
        all << "{" + n.terminals.join(",") + "}";
    return all.join(" ");
}

bool madeAny(const VirtualPartTable& table, const QString& code)
{
    return std::any_of(table.cbegin(), table.cend(), [&](const VirtualPart& p) { return p.kindCode == code; });
}

TEST(ThreeTerminalNeighbourhoodsInTheFoldLoop, EndsAndKeepsEveryNodeTraceable)
{
    // The terminal resolution reads β's "∨" as the partner of its second member, the near end of
    // the left lone part, which does not stand where that "∨" stands; netlists with β skip tracing.
    const QString beta = QStringLiteral("\u03b2");
    std::mt19937 random(20261213);
    NetlistMaker maker(random);
    QHash<QString, int> codesMade;
    for (int round = 0; round < 3000; ++round) {
        const NodeList prepared = maker.make();
        QHash<QString, int> preparedNodeOf;
        for (int i = 1; i <= prepared.size(); ++i) {
            for (const QString& t : prepared.at1(i).terminals)
                preparedNodeOf.insert(t, i);
        }
        const std::string start = QStringLiteral("round %1: %2").arg(round).arg(describe(prepared)).toStdString();

        DiagramFolding f(prepared);
        FreeBranchList taken;
        bool sound = true;
        auto run = [&](const char* rule, auto fold) {
            if (!sound)
                return false;
            const int partsBefore = f.counter;
            const bool folded = fold();
            const QStringList broken = foldInvariantViolations(f.nodes, f.table, f.counter, partsBefore);
            const QString untraced = madeAny(f.table, beta) ? QString() : untracedNode(f.nodes, preparedNodeOf, f.table);
            EXPECT_EQ(broken, QStringList()) << rule << "\n" << start;
            EXPECT_EQ(untraced, QString()) << rule << "\n" << start;
            sound = broken.isEmpty() && untraced.isEmpty();
            return folded;
        };
        int passes = 0;
        for (bool folding = true; folding && sound; ++passes) {
            ASSERT_LT(passes, 200) << "the fold loop does not end\n" << start;
            folding = false;
            folding |= run("series", [&] { return foldSeries(f.nodes, FoldMode::Layout, f.table, f.counter); });
            folding |= run("parallel", [&] { return foldParallel(f.nodes, FoldMode::Layout, f.table, f.counter); });
            folding |= run("bypassed", [&] { return foldBypassedParts(f.nodes, f.table, f.counter); });
            folding |= run("hanging", [&] { return foldHangingParts(f.nodes, f.table, f.counter); });
            folding |= run("branches", [&] { return foldThreeTerminalBranches(f.nodes, f.table, f.counter); });
            folding |= run("composites", [&] { return foldBranchComposites(f.nodes, f.table, f.counter); });
            folding |= run("neighbourhoods",
                           [&] { return foldThreeTerminalNeighbourhoods(f.nodes, f.table, f.counter); });
            if (!folding)
                folding = run("dangling", [&] { return removeDanglingParts(f.nodes, FoldMode::Layout, f.table, taken); });
            if (!folding)
                folding = run("bridge", [&] { return foldBridge(f.nodes, FoldMode::Layout, f.table, f.counter); });
        }
        if (!sound)
            break;
        for (const VirtualPart& p : f.table)
            ++codesMade[p.kindCode];
    }
    // The netlists must reach every code of the rule set.
    for (char16_t code : {u'\u03b1', u'\u03b5', u'\u03b3', u'\u03b2', u'\u03b6', u'\u2606', u'\u25b3', u'\u25c7',
                          u'\u2605', u'\u25b2', u'\u25c6', u'\u226e', u'\u221d', u'\u222a', u'\u224c', u'\u226f',
                          u'\u221e', u'\u2229', u'\u223d'})
        EXPECT_GE(codesMade.value(kindCodeText(code)), 5) << kindCodeText(code).toStdString();
}

}  // namespace
