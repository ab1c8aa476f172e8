// Random netlists of rheostats with pieces hanging from their ends, folded as the diagram's fold
// loop folds them (the rules built so far, in the loop's order): after every rule the fold
// invariants hold, every member of a node traces back into one prepared node, and every free
// branch finds the node it hung from.
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include <random>

#include "diagram/free_branches.h"
#include "diagram/rules/branch_composites.h"
#include "diagram/rules/bypass_hanging.h"
#include "diagram/rules/three_terminal_branches.h"
#include "diagram_fold_support.h"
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
        const int circuitNodes = 2 + pick(4);
        for (int i = 0; i < circuitNodes; ++i)
            nodes_.append(QStringList());
        nodes_[0] << kVirtualSourceName + mark::Positive;
        nodes_[1] << kVirtualSourceName + mark::Negative;
        for (int i = pick(4); i > 0; --i) {
            const QString name = QStringLiteral("电阻%1").arg(parts_++);
            nodes_[pick(circuitNodes)] << name + mark::Positive;
            nodes_[pick(circuitNodes)] << name + mark::Negative;
        }
        const int rheostats = 1 + pick(3);
        for (int r = 1; r <= rheostats; ++r) {
            // Three different circuit nodes, or a new node with pieces hanging from it.
            QList<int> free;
            for (int i = 0; i < circuitNodes; ++i)
                free << i;
            for (const QString& end : {endMark::Left, endMark::Middle, endMark::Right}) {
                const QString terminal = QStringLiteral("变阻器%1").arg(r) + end;
                if (pick(3) == 0 && !free.isEmpty()) {
                    nodes_[free.takeAt(pick(int(free.size())))] << terminal;
                } else {
                    nodes_.append(QStringList{terminal});
                    hangPieces(int(nodes_.size()) - 1, 2);
                }
            }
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

    // One or more parts from the node, each loose at its far end, hanging by one terminal, or
    // carrying further pieces there; now and then a part bypassed at the node.
    void hangPieces(int node, int depth)
    {
        for (int count = 1 + (pick(3) == 0); count > 0; --count) {
            const QString name = QStringLiteral("电灯%1").arg(parts_++);
            const bool flipped = pick(2) == 0;
            const QString near = name + (flipped ? mark::Negative : mark::Positive);
            const QString far = partnerTerminal(near);
            nodes_[node] << near;
            switch (depth > 0 ? pick(5) : pick(3)) {
            case 0:
                nodes_.append(QStringList{far});
                break;
            case 1:
                break;  // no far end at all
            case 2:
                nodes_[node] << far;  // bypassed
                break;
            default:
                nodes_.append(QStringList{far});
                hangPieces(int(nodes_.size()) - 1, depth - 1);
                break;
            }
        }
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

TEST(ThreeTerminalBranchesInTheFoldLoop, EveryEndAndEveryBranchTracesBackToItsNode)
{
    std::mt19937 random(20261212);
    NetlistMaker maker(random);
    QHash<QString, int> codesMade;
    int compositeCalls = 0;
    for (int round = 0; round < 500; ++round) {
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
            const QString untraced = untracedNode(f.nodes, preparedNodeOf, f.table);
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
            const bool changed = run("composites", [&] { return foldBranchComposites(f.nodes, f.table, f.counter); });
            compositeCalls += int(changed);
            folding |= changed;
            if (!folding)
                folding = run("dangling", [&] { return removeDanglingParts(f.nodes, FoldMode::Layout, f.table, taken); });
            if (!folding)
                folding = run("bridge", [&] { return foldBridge(f.nodes, FoldMode::Layout, f.table, f.counter); });
        }
        if (!sound)
            break;
        for (const VirtualPart& p : f.table)
            ++codesMade[p.kindCode];

        FreeBranchList numbered;
        reverseFreeBranches(taken, numbered);
        AttachmentList attachments;
        findFreeBranchAttachments(numbered, prepared, f.table, attachments);
        ASSERT_EQ(attachments.size(), numbered.size()) << start;
        for (qsizetype i = 0; i < numbered.size(); ++i) {
            const QString real = resolveVirtualTerminal(numbered.at(i).terminal, f.table);
            EXPECT_TRUE(attachments.at(i).contains(real))
                << "branch " << i + 1 << " " << numbered.at(i).terminal.toStdString() << " → " << real.toStdString()
                << "\n" << start;
        }
    }
    // The netlists must reach every code and the composite change.
    for (char16_t code : {branchCode::BranchAtEnd, branchCode::BranchAtMiddle, branchCode::BranchesAtEnds,
                          branchCode::BranchesAtMiddle})
        EXPECT_GT(codesMade.value(kindCodeText(code)), 10) << QString(QChar(code)).toStdString();
    EXPECT_GT(compositeCalls, 10);
}

}  // namespace
