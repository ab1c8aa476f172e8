// Random netlists of two-terminal parts, folded as the diagram's fold loop folds them: after
// every rule, each end of every new part must trace back to a terminal that stood, before any
// fold, in the node where that end stands now, and every free branch must find its node.
#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <random>

#include "diagram/free_branches.h"
#include "diagram/rules/bypass_hanging.h"
#include "diagram_fold_support.h"
#include "diagram/fold/layout_folds.h"
#include "support/qstring_printer.h"

using namespace qm;
using qm::test::DiagramFolding;

namespace {

// Parts between random nodes, some with both ends in one node, some hanging from one node by a
// loose far end or by no far end at all; the source's ends in nodes 1 and 2.
NodeList randomNetlist(std::mt19937& random)
{
    const int nodeCount = 2 + int(random() % 5);
    QList<QStringList> members(nodeCount);
    members[0] << kVirtualSourceName + mark::Positive;
    members[1] << kVirtualSourceName + mark::Negative;
    const int parts = 1 + int(random() % 10);
    for (int i = 1; i <= parts; ++i) {
        const QString name = QStringLiteral("电阻%1").arg(i);
        const int a = int(random() % nodeCount);
        members[a] << name + mark::Positive;
        switch (random() % 6) {
        case 0:
            members[a] << name + mark::Negative;  // bypassed
            break;
        case 1:
            members << QStringList{name + mark::Negative};  // hanging with a loose far end
            break;
        case 2:
            break;  // hanging by its ∧ alone
        default:
            members[int(random() % nodeCount)] << name + mark::Negative;
            break;
        }
    }
    NodeList nodes;
    for (QStringList& m : members) {
        std::shuffle(m.begin(), m.end(), random);
        if (!m.isEmpty())
            nodes.append(NodeGroup{m});
    }
    std::shuffle(nodes.begin(), nodes.end(), random);
    return nodes;
}

// Empty when the members of every node trace back into one prepared node.
QString untracedMembers(const NodeList& nodes, const NodeList& prepared, const VirtualPartTable& table)
{
    auto preparedNodeOf = [&](const QString& terminal) {
        for (int i = 1; i <= prepared.size(); ++i) {
            if (prepared.at1(i).terminals.contains(terminal))
                return i;
        }
        return 0;
    };
    for (const NodeGroup& node : nodes) {
        QSet<int> origins;
        for (const QString& member : node.terminals) {
            const QString real = resolveVirtualTerminal(member, table);
            const int origin = preparedNodeOf(real);
            if (origin == 0)
                return QStringLiteral("%1 traces to %2, in no prepared node").arg(member, real);
            origins.insert(origin);
        }
        if (origins.size() > 1)
            return QStringLiteral("node [%1] traces into %2 prepared nodes")
                .arg(node.terminals.join(", "))
                .arg(origins.size());
    }
    return {};
}

TEST(FreeBranchesAfterFolding, EveryEndAndEveryBranchTracesBackToItsNode)
{
    std::mt19937 random(20261212);
    int branchesSeen = 0;
    int hangingFolds = 0;
    for (int round = 0; round < 400; ++round) {
        const NodeList prepared = randomNetlist(random);
        DiagramFolding f(prepared);
        FreeBranchList taken;
        const QString start = QStringLiteral("round %1: [%2]").arg(round).arg([&] {
            QStringList all;
            for (const NodeGroup& n : prepared)
                all << "{" + n.terminals.join(",") + "}";
            return all.join(" ");
        }());

        auto check = [&](const char* rule, int partsBefore) {
            const QStringList broken = foldInvariantViolations(f.nodes, f.table, f.counter, partsBefore);
            const QString untraced = untracedMembers(f.nodes, prepared, f.table);
            EXPECT_TRUE(broken.isEmpty()) << rule << ": " << broken.join("; ").toStdString() << "\n"
                                          << start.toStdString();
            EXPECT_TRUE(untraced.isEmpty()) << rule << ": " << untraced.toStdString() << "\n" << start.toStdString();
            return broken.isEmpty() && untraced.isEmpty();
        };
        bool sound = true;
        for (bool folding = true; folding && sound;) {
            folding = false;
            auto run = [&](const char* rule, auto fold) {
                if (!sound)
                    return false;
                const int partsBefore = f.counter;
                const bool folded = fold();
                sound = check(rule, partsBefore);
                return folded;
            };
            folding |= run("series", [&] { return foldSeries(f.nodes, FoldMode::Layout, f.table, f.counter); });
            folding |= run("parallel", [&] { return foldParallel(f.nodes, FoldMode::Layout, f.table, f.counter); });
            folding |= run("bypassed", [&] { return foldBypassedParts(f.nodes, f.table, f.counter); });
            const int before = f.counter;
            folding |= run("hanging", [&] { return foldHangingParts(f.nodes, f.table, f.counter); });
            hangingFolds += f.counter - before;
            if (!folding)
                folding =
                    run("dangling", [&] { return removeDanglingParts(f.nodes, FoldMode::Layout, f.table, taken); });
            if (!folding)
                folding = run("bridge", [&] { return foldBridge(f.nodes, FoldMode::Layout, f.table, f.counter); });
        }
        if (!sound)
            break;

        FreeBranchList numbered;
        reverseFreeBranches(taken, numbered);
        AttachmentList attachments;
        findFreeBranchAttachments(numbered, prepared, f.table, attachments);
        ASSERT_EQ(attachments.size(), numbered.size()) << start.toStdString();
        for (qsizetype i = 0; i < numbered.size(); ++i) {
            const QString real = resolveVirtualTerminal(numbered.at(i).terminal, f.table);
            EXPECT_TRUE(attachments.at(i).contains(real))
                << "branch " << i + 1 << " " << numbered.at(i).terminal.toStdString() << " → " << real.toStdString()
                << "\n"
                << start.toStdString();
        }
        branchesSeen += int(numbered.size());
    }
    // The netlists must exercise what is checked.
    EXPECT_GT(branchesSeen, 100);
    EXPECT_GT(hangingFolds, 20);
}

}  // namespace
