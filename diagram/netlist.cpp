#include "diagram/netlist.h"

#include <QHash>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "model/components.h"

namespace qm {

void buildHandDrawnNodeGroups(const QList<Wire>& wires, const QList<JunctionNode>& junctions, NodeList& nodes)
{
    // Junctions merge wire by wire: all the junctions that list the wire, in their order, fold
    // into the first of them, which takes the others' terminals after its own. A merged junction
    // lists a wire when one of the junctions folded into it did, so each junction is tracked by
    // the one now holding it (always the lowest place of its group), and a junction's place among
    // those left is its original order.
    QList<QStringList> terminals;
    for (const JunctionNode& junction : junctions)
        terminals.append(junction.terminals);
    QList<qsizetype> holder(junctions.size());
    std::iota(holder.begin(), holder.end(), 0);
    auto holderOf = [&](qsizetype j) {
        while (holder[j] != j)
            j = holder[j] = holder[holder[j]];
        return j;
    };
    QHash<int, QList<qsizetype>> listedAt;
    for (qsizetype j = 0; j < junctions.size(); ++j) {
        for (const QList<int>* list : {&junctions.at(j).startingWires, &junctions.at(j).endingWires}) {
            for (int number : *list) {
                QList<qsizetype>& at = listedAt[number];
                if (at.isEmpty() || at.last() != j)
                    at.append(j);
            }
        }
    }
    for (const Wire& wire : wires) {
        const auto listed = listedAt.constFind(wire.number);
        if (listed == listedAt.cend())
            continue;
        QList<qsizetype> touched;
        for (qsizetype j : *listed)
            touched.append(holderOf(j));
        std::sort(touched.begin(), touched.end());
        touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
        for (qsizetype k = 1; k < touched.size(); ++k) {
            terminals[touched.first()] += std::exchange(terminals[touched.at(k)], {});
            holder[touched.at(k)] = touched.first();
        }
    }
    for (qsizetype j = 0; j < junctions.size(); ++j) {
        if (holder[j] == j)
            nodes.append(NodeGroup{terminals.at(j)});
    }
}

void normalizeSwitchTerminals(NodeGroup& node)
{
    bool rewritten = false;
    for (QString& text : node.terminals) {
        const qsizetype before = text.size();
        text.replace(QStringLiteral("左∧"), endMark::Left);
        text.replace(QStringLiteral("左∨"), endMark::Middle);
        text.replace(QStringLiteral("右∧"), endMark::Middle);
        text.replace(QStringLiteral("右∨"), endMark::Right);
        rewritten = rewritten || text.size() != before;
    }
    // The slider bar's two ends are one terminal: a wire between them would otherwise leave a
    // node naming that terminal twice, which every rule reading member counts takes for two.
    if (rewritten)
        node.terminals.removeDuplicates();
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
    // The parts of each node as numbers, worked out once for all passes; the source is part 0.
    QHash<QString, int> partNumber{{kDiagramSourceName, 0}};
    QList<QList<int>> partsOf;
    partsOf.reserve(nodes.size());
    for (const NodeGroup& node : std::as_const(nodes)) {
        QList<int> parts;
        for (const QString& t : node.terminals) {
            const QString part = componentNameOfTerminal(t);
            if (part.isEmpty())
                continue;
            auto it = partNumber.constFind(part);
            if (it == partNumber.cend())
                it = partNumber.insert(part, int(partNumber.size()));
            parts.append(it.value());
        }
        partsOf.append(parts);
    }
    std::vector<bool> reached(partNumber.size());
    reached[0] = true;
    QList<qsizetype> keptOrder;
    QList<qsizetype> pending(nodes.size());
    std::iota(pending.begin(), pending.end(), 0);
    bool found = true;
    while (found) {
        found = false;
        QList<qsizetype> rest;
        for (qsizetype i : std::as_const(pending)) {
            const QList<int>& parts = partsOf.at(i);
            if (std::none_of(parts.cbegin(), parts.cend(), [&](int p) { return reached[p]; })) {
                rest.append(i);
                continue;
            }
            for (int p : parts)
                reached[p] = true;
            keptOrder.append(i);
            found = true;
        }
        pending = std::move(rest);
    }
    NodeList kept;
    kept.reserve(keptOrder.size());
    for (qsizetype i : std::as_const(keptOrder))
        kept.append(std::move(nodes[i]));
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
