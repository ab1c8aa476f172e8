// Random experiments through the whole preparation (node list, classification, virtual source),
// checked against a plain connectivity model of the same wires.
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include <random>

#include "diagram/classification.h"
#include "diagram/netlist.h"
#include "diagram/virtual_source.h"
#include "diagram/fold/fold_invariants.h"
#include "support/qstring_printer.h"
#include "test_classification_print.h"

namespace qm {
namespace {

struct RandomPart {
    QString id;
    QStringList positions;  // as wired on the experiment
    QStringList ends;  // as named in the diagram netlist
};

struct RandomExperiment {
    QList<RandomPart> parts;
    QList<Wire> wires;
};

RandomExperiment makeExperiment(std::mt19937& rng)
{
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    RandomExperiment e;
    const QStringList two{"∧", "∨"};
    e.parts.append({"电源1", two, two});
    const int count = pick(1, 7);
    for (int i = 1; i <= count; ++i) {
        switch (pick(0, 4)) {
        case 0:
            e.parts.append({QStringLiteral("电灯%1").arg(i), two, two});
            break;
        case 1:
            e.parts.append({QStringLiteral("开关%1").arg(i), two, two});
            break;
        case 2:
            e.parts.append({QStringLiteral("接线柱%1").arg(i), {"∧"}, {}});
            break;
        case 3:
            e.parts.append({QStringLiteral("变阻器%1").arg(i), {"左∧", "左∨", "右∧", "右∨"}, {"○", "◎", "◎", "●"}});
            break;
        default:
            e.parts.append({QStringLiteral("双掷开关%1").arg(i), {"左∧", "左∨", "右∨"}, {"○", "◎", "●"}});
            break;
        }
    }
    const int wires = pick(0, 12);
    for (int w = 0; w < wires; ++w) {
        const RandomPart& pa = e.parts.at(pick(0, int(e.parts.size()) - 1));
        const RandomPart& pb = e.parts.at(pick(0, int(e.parts.size()) - 1));
        Wire wire;
        wire.startTerminal = pa.id + pa.positions.at(pick(0, int(pa.positions.size()) - 1));
        wire.endTerminal = pick(0, 9) ? pb.id + pb.positions.at(pick(0, int(pb.positions.size()) - 1)) : QString();
        // The experiment refuses a wire from a terminal to itself; one between two terminals of
        // a part (the slider bar's two ends too) is allowed.
        if (wire.startTerminal != wire.endTerminal)
            e.wires.append(wire);
    }
    return e;
}

// Terminal texts joined into sets, with the diagram's end marks.
class Connectivity {
public:
    explicit Connectivity(const RandomExperiment& e)
    {
        for (const RandomPart& p : e.parts) {
            for (int k = 0; k < p.positions.size(); ++k)
                diagramName_.insert(p.id + p.positions.at(k),
                                    p.id + (p.ends.isEmpty() ? p.positions.at(k) : p.ends.at(k)));
        }
    }
    QString diagramName(const QString& wired) const { return diagramName_.value(wired); }
    void join(const QString& a, const QString& b) { parent_[root(a)] = root(b); }
    QString root(const QString& t)
    {
        QString r = t;
        while (parent_.contains(r) && parent_.value(r) != r)
            r = parent_.value(r);
        return r;
    }

private:
    QHash<QString, QString> diagramName_;
    QHash<QString, QString> parent_;
};

QStringList allTexts(const NodeList& nodes)
{
    QStringList all;
    for (const NodeGroup& n : nodes)
        all += n.terminals;
    return all;
}

int nodeOf(const NodeList& nodes, const QString& text)
{
    for (int i = 1; i <= nodes.size(); ++i) {
        if (nodes.at1(i).terminals.contains(text))
            return i;
    }
    return 0;
}

// The record a three-terminal part must get from the nodes its three ends are in (0: unwired).
ThreeTerminalUse expectedUse(const QString& id, int left, int middle, int right)
{
    if (left && left == middle && middle == right)
        return {id, 1, 0, 0};
    if (left && left == middle)
        return {id, 2, 1, 0};
    if (middle && middle == right)
        return {id, 2, 0, 0};
    if (left && left == right)
        return {id, 3, 0, 0};
    if (left && middle && right)
        return {id, 0, 0, 0};
    if (left && right)
        return {id, 4, 1, 0};
    if (left && middle)
        return {id, 5, 0, 1};
    if (middle && right)
        return {id, 5, 0, 0};
    if (middle)
        return {id, 6, 0, 0};
    return {id, 4, left ? 1 : 0, 0};
}

TEST(NetlistRandom, PreparationClassificationAndSourceAgreeWithConnectivity)
{
    std::mt19937 rng(20261212);
    for (int round = 0; round < 3000; ++round) {
        const RandomExperiment e = makeExperiment(rng);
        SCOPED_TRACE(round);

        // Wires join terminals into nodes; a part joins its own terminals for reachability only.
        Connectivity wired(e);
        Connectivity reach(e);
        QSet<QString> present;
        for (const Wire& w : e.wires) {
            if (w.endTerminal.isEmpty())
                continue;
            const QString a = wired.diagramName(w.startTerminal);
            const QString b = wired.diagramName(w.endTerminal);
            wired.join(a, b);
            reach.join(a, b);
            present << a << b;
        }
        for (const RandomPart& p : e.parts) {
            if (p.ends.isEmpty())
                continue;  // a binding post only joins the wires at it
            QString first;
            for (const QString& end : p.ends) {
                if (!present.contains(p.id + end))
                    continue;
                if (first.isEmpty())
                    first = p.id + end;
                reach.join(p.id + end, first);
            }
        }
        QSet<QString> expectedTexts;
        for (const QString& t : std::as_const(present)) {
            const bool reached = (present.contains("电源1∧") && reach.root(t) == reach.root("电源1∧")) ||
                                 (present.contains("电源1∨") && reach.root(t) == reach.root("电源1∨"));
            if (reached && !t.contains(kind::TerminalPost))
                expectedTexts.insert(t);
        }

        NodeList nodes = prepareExperimentNodes(e.wires);
        QSet<QString> seen;
        QSet<QString> roots;
        for (const NodeGroup& node : nodes) {
            ASSERT_FALSE(node.terminals.isEmpty());
            // Members of one node are wired together, and nothing wired to them is elsewhere.
            const QString root = wired.root(node.terminals.first());
            ASSERT_FALSE(roots.contains(root));
            roots.insert(root);
            for (const QString& t : node.terminals) {
                ASSERT_FALSE(seen.contains(t)) << t.toStdString();
                seen.insert(t);
            }
            for (const QString& t : node.terminals)
                ASSERT_EQ(wired.root(t), root) << t.toStdString();
        }
        ASSERT_EQ(seen, expectedTexts);

        ThreeTerminalTable table;
        NodeList classified = nodes;
        const int threeNodeParts = classifyThreeTerminalParts(classified, table);
        QStringList order;
        listThreeTerminalParts(nodes, order);
        ASSERT_EQ(table.size(), order.size());
        int modeZero = 0;
        for (int i = 1; i <= table.size(); ++i) {
            const QString& id = order.at(i - 1);
            const ThreeTerminalUse expected =
                expectedUse(id, nodeOf(nodes, id + "○"), nodeOf(nodes, id + "◎"), nodeOf(nodes, id + "●"));
            ASSERT_EQ(table.at1(i), expected);
            modeZero += expected.mode == 0;
            const bool keepsEnds = hasThreeTerminalEnd(allTexts(classified), id);
            ASSERT_EQ(keepsEnds, expected.mode == 0) << id.toStdString();
        }
        ASSERT_EQ(threeNodeParts, modeZero);

        VirtualPartTable parts;
        int counter = 0;
        NodeList withSource = classified;
        makeVirtualSource(withSource, parts, counter);
        // An unwired source stands in no node, so it is not held to the rule for new parts.
        ASSERT_EQ(foldInvariantViolations(withSource, parts, counter, 1), QStringList());
        for (const NodeGroup& node : withSource) {
            ASSERT_FALSE(node.terminals.contains("电源1∧"));
            ASSERT_FALSE(node.terminals.contains("电源1∨"));
        }
        // Nothing but the switches taken in and the poles leaves the netlist.
        const QStringList after = allTexts(withSource);
        for (const QString& t : allTexts(classified)) {
            if (!after.contains(t)) {
                ASSERT_TRUE(t.startsWith("电源1") || t.startsWith(kind::Switch)) << t.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace qm
