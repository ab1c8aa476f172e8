#include "diagram/netlist.h"

#include <QSet>

#include "model/components.h"

namespace qm {

namespace {

bool touchesWire(const JunctionNode& junction, int number)
{
    return junction.startingWires.contains(number) || junction.endingWires.contains(number);
}

}  // namespace

void buildHandDrawnNodeGroups(const QList<Wire>& wires, const QList<JunctionNode>& junctions,
                              NodeList& nodes)
{
    QList<JunctionNode> joined = junctions;
    for (const Wire& wire : wires) {
        QList<qsizetype> touched;
        for (qsizetype i = 0; i < joined.size(); ++i) {
            if (touchesWire(joined.at(i), wire.number))
                touched.append(i);
        }
        // Fold the last into the one before it until one is left: positions are ascending, so
        // removing the last never shifts one still to be merged, and the first ends up holding
        // every list in junction order.
        while (touched.size() >= 2) {
            const qsizetype from = touched.takeLast();
            JunctionNode& into = joined[touched.last()];
            const JunctionNode merged = joined.takeAt(from);
            into.startingWires += merged.startingWires;
            into.endingWires += merged.endingWires;
            into.terminals += merged.terminals;
        }
    }
    for (const JunctionNode& junction : std::as_const(joined))
        nodes.append(NodeGroup{junction.terminals});
}

void normalizeSwitchTerminals(NodeGroup& node)
{
    for (QString& text : node.terminals) {
        text.replace(QStringLiteral("左∧"), endMark::Left);
        text.replace(QStringLiteral("左∨"), endMark::Middle);
        text.replace(QStringLiteral("右∧"), endMark::Middle);
        text.replace(QStringLiteral("右∨"), endMark::Right);
    }
}

void removeBindingPostTerminals(NodeList& nodes)
{
    NodeList kept;
    kept.reserve(nodes.size());
    for (NodeGroup& node : nodes) {
        node.terminals.removeIf([](const QString& text) { return text.contains(kind::TerminalPost); });
        if (!node.terminals.isEmpty())
            kept.append(std::move(node));
    }
    nodes = std::move(kept);
}

void keepNodesReachableFromSource(NodeList& nodes)
{
    QSet<QString> reached{kDiagramSourceName};
    NodeList kept;
    QList<NodeGroup> pending(nodes.cbegin(), nodes.cend());
    bool found = true;
    while (found) {
        found = false;
        QList<NodeGroup> rest;
        for (NodeGroup& node : pending) {
            const bool joined = std::any_of(node.terminals.cbegin(), node.terminals.cend(),
                                            [&](const QString& t) { return reached.contains(componentNameOfTerminal(t)); });
            if (!joined) {
                rest.append(std::move(node));
                continue;
            }
            for (const QString& t : std::as_const(node.terminals)) {
                const QString part = componentNameOfTerminal(t);
                if (!part.isEmpty())
                    reached.insert(part);
            }
            kept.append(std::move(node));
            found = true;
        }
        pending = std::move(rest);
    }
    nodes = std::move(kept);
}

namespace {

void finishPreparation(NodeList& nodes, bool dropBindingPosts)
{
    for (NodeGroup& node : nodes)
        normalizeSwitchTerminals(node);
    mergeNodeGroups(nodes);
    if (dropBindingPosts)
        removeBindingPostTerminals(nodes);
    keepNodesReachableFromSource(nodes);
}

}  // namespace

NodeList prepareExperimentNodes(const QList<Wire>& wires)
{
    NodeList nodes;
    collectWireGroups(wires, nodes);
    finishPreparation(nodes, true);
    return nodes;
}

NodeList prepareBoardNodes(const QList<Wire>& wires, const QList<JunctionNode>& junctions)
{
    NodeList nodes;
    buildHandDrawnNodeGroups(wires, junctions, nodes);
    finishPreparation(nodes, false);
    return nodes;
}

}  // namespace qm
