#include "diagram/rules/pair_rules.h"

#include "diagram/rules/pair_patterns.h"

namespace qm {

namespace {

using Matcher = std::optional<PairFold> (*)(const PairFacts&, const VirtualPartTable&);

// In the order of trial.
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

}  // namespace

std::optional<PairFold> firstPairFold(const PairFacts& facts, const VirtualPartTable& table)
{
    for (Matcher match : kPatternGroups) {
        if (auto fold = match(facts, table))
            return fold;
    }
    return std::nullopt;
}

bool foldThreeTerminalPairs(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter)
{
    bool folded = false;
    for (;;) {
        // A fold takes every end of both parts out of the netlist, so the listing shrinks.
        QStringList names;
        listThreeTerminalParts(nodes, names);
        const NodeTextIndex index(nodes);
        const qsizetype n = names.size();
        std::optional<PairFold> fold;
        for (qsizetype i = 0; i < n && !fold; ++i) {
            for (qsizetype j = 0; j < n && !fold; ++j) {
                if (i != j)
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
