#include "diagram/rules/pair_rules.h"

#include "diagram/rules/pair_patterns.h"

#include <algorithm>

#include <QHash>

#include "model/components.h"

namespace qm {

namespace {

using Matcher = std::optional<PairFold> (*)(const PairFacts&, const VirtualPartTable&);

// In the order of trial.
// clang-format off
constexpr Matcher kPatternGroups[] = {
    matchTwoDirectLinks,
    matchTwoLoneBridges,
    matchSharedNodeLinks,
    matchLonePartsAcross,
    matchMiddleBridgeLadders,
    matchMiddleJoinedToEnd,
    matchEndToEndRows,
    matchSideBySide,
    matchBridgeBetweenEnds,
    matchMiddleAsOuterEnd,
    matchBridgeFromMiddles,
    matchCrossedBridge,
    matchDoubledThreeTerminal,
};
// clang-format on

}  // namespace

std::optional<PairFold> firstPairFold(const PairFacts& facts, const VirtualPartTable& table)
{
    // Every group but the doubled part needs a wire, a lone part or a junction of three: without
    // one (parts crowded into a few large nodes) that group alone is worth a trial.
    if (!facts.linkedBeyondSharedNodes())
        return matchDoubledThreeTerminal(facts, table);
    for (Matcher match : kPatternGroups) {
        if (auto fold = match(facts, table))
            return fold;
    }
    return std::nullopt;
}

namespace {

// The places in `names` of the parts that could pair with `name`: those with an end, or the far
// end of a part hanging alone at an end, in a node that holds an end of `name` or the far end of a
// part wired alone to one. Every fact of a pair reads only such nodes, and a pair none of whose
// facts holds matches no pattern, so the other parts need no trial. Ascending, each once.
void listNeighbours(const NodeList& nodes, const NodeTextIndex& index, const QString& name,
                    const QHash<QString, int>& placeOf, QList<int>& out)
{
    out.clear();
    auto addPartOf = [&](const QString& end) {
        const auto place = placeOf.constFind(componentNameOfTerminal(end));
        if (place != placeOf.cend())
            out.append(*place);
    };
    QList<int> reached;
    for (const QString& mark : {endMark::Left, endMark::Middle, endMark::Right}) {
        for (int n : index.nodesOf(name + mark)) {
            reached.append(n);
            const QStringList& m = nodes.at(n).terminals;
            if (m.size() != 2)
                continue;
            for (const QString& t : m)
                reached.append(index.nodesOf(partnerTerminal(t)));
        }
    }
    std::sort(reached.begin(), reached.end());
    reached.erase(std::unique(reached.begin(), reached.end()), reached.end());
    for (int n : reached) {
        for (const QString& q : nodes.at(n).terminals) {
            if (hasThreeTerminalMark(q)) {
                addPartOf(q);
                continue;
            }
            // q as the far end of a part hanging alone at an end of another part.
            for (int near : index.nodesOf(partnerTerminal(q))) {
                for (const QString& r : nodes.at(near).terminals) {
                    if (nodes.at(near).terminals.size() == 2 && hasThreeTerminalMark(r))
                        addPartOf(r);
                }
            }
        }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace

bool foldThreeTerminalPairs(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter)
{
    bool folded = false;
    QList<int> neighbours;
    for (;;) {
        // A fold takes every end of both parts out of the netlist, so the listing shrinks.
        QStringList names;
        listThreeTerminalParts(nodes, names);
        const NodeTextIndex index(nodes);
        QHash<QString, int> placeOf;
        for (qsizetype i = 0; i < names.size(); ++i)
            placeOf.insert(names.at(i), int(i));
        // The pairs in the order (1,2), (1,3) ... as every pair were tried: only the ones skipped
        // could not match.
        std::optional<PairFold> fold;
        for (qsizetype i = 0; i < names.size() && !fold; ++i) {
            listNeighbours(nodes, index, names.at(i), placeOf, neighbours);
            for (qsizetype k = 0; k < neighbours.size() && !fold; ++k) {
                const int j = neighbours.at(k);
                if (j != i)
                    fold = firstPairFold(computePairFacts(nodes, index, names.at(i), names.at(j)), virtualParts);
            }
        }
        if (!fold)
            return folded;
        applyPairFold(nodes, virtualParts, foldCounter, *fold);
        folded = true;
    }
}

}  // namespace qm
