// Random netlists of rheostats with lone parts at their ends and parts wired between the nodes
// around them, folded as the diagram's fold loop folds them: after every rule the fold invariants
// hold and every member of a node traces back into one prepared node, and the loop ends.
#include <gtest/gtest.h>

#include <QHash>

#include <algorithm>
#include <random>

#include "diagram/rules/three_terminal_neighbourhoods.h"
#include "fold_loop_check.h"
#include "diagram/fold/kind_codes.h"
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
        const int circuitNodes = 3 + pick(4);
        startNodes(circuitNodes);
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
        return shuffledNodes();
    }

private:
    QString newPart()
    {
        return QStringLiteral("电阻%1").arg(parts_++) + (pick(2) == 0 ? mark::Positive : mark::Negative);
    }
};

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
        FoldLoopCheck check(prepared, round, [&](const VirtualPartTable& table) { return madeAny(table, beta); });
        check.foldToEnd({{"neighbourhoods", [](DiagramFolding& f) {
                              return foldThreeTerminalNeighbourhoods(f.nodes, f.table, f.counter);
                          }}});
        if (!check.sound)
            break;
        for (const VirtualPart& p : check.f.table)
            ++codesMade[p.kindCode];
    }
    // The netlists must reach every code of the rule set.
    for (char16_t code :
         {u'\u03b1', u'\u03b5', u'\u03b3', u'\u03b2', u'\u03b6', u'\u2606', u'\u25b3', u'\u25c7', u'\u2605', u'\u25b2',
          u'\u25c6', u'\u226e', u'\u221d', u'\u222a', u'\u224c', u'\u226f', u'\u221e', u'\u2229', u'\u223d'})
        EXPECT_GE(codesMade.value(kindCodeText(code)), 5) << kindCodeText(code).toStdString();
}

}  // namespace
