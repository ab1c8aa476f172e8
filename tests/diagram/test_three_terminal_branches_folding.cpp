// Random netlists of rheostats with pieces hanging from their ends, folded as the diagram's fold
// loop folds them (the rules built so far, in the loop's order): after every rule the fold
// invariants hold, every member of a node traces back into one prepared node, and every free
// branch finds the node it hung from.
#include <gtest/gtest.h>

#include <QHash>

#include <random>

#include "fold_loop_check.h"
#include "support/qstring_printer.h"

using namespace qm;
using qm::test::DiagramFolding;
using qm::test::FoldLoopCheck;
using qm::test::RandomNetlistMaker;

namespace {

class NetlistMaker : RandomNetlistMaker {
public:
    explicit NetlistMaker(std::mt19937& random) : RandomNetlistMaker(random) {}

    NodeList make()
    {
        const int circuitNodes = 2 + pick(4);
        startNodes(circuitNodes);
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
        return shuffledNodes();
    }

private:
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
};

TEST(ThreeTerminalBranchesInTheFoldLoop, EveryEndAndEveryBranchTracesBackToItsNode)
{
    std::mt19937 random(20261212);
    NetlistMaker maker(random);
    QHash<QString, int> codesMade;
    int compositeCalls = 0;
    for (int round = 0; round < 500; ++round) {
        const NodeList prepared = maker.make();
        FoldLoopCheck check(prepared, round);
        check.foldToEnd();
        compositeCalls += check.folds.value(QStringLiteral("composites"));
        if (!check.sound)
            break;
        const DiagramFolding& f = check.f;
        const FreeBranchList& taken = check.taken;
        const std::string& start = check.start;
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
                << "\n"
                << start;
        }
    }
    // The netlists must reach every code and the composite change.
    for (char16_t code :
         {kindCode::BranchAtEnd, kindCode::BranchAtMiddle, kindCode::BranchesAtEnds, kindCode::BranchesAtMiddle})
        EXPECT_GT(codesMade.value(kindCodeText(code)), 10) << QString(QChar(code)).toStdString();
    EXPECT_GT(compositeCalls, 10);
}

}  // namespace
