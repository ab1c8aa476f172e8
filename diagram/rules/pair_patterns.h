// The pair patterns, in groups tried in this order for every ordered pair (A, B). Each gives the
// fold of the lowest-numbered pattern of its group that holds, or nothing.
#pragma once

#include <cstddef>
#include <optional>

#include "diagram/fold/kind_codes.h"
#include "diagram/rules/pair_facts.h"
#include "diagram/rules/pair_fold.h"

namespace qm {

// A pattern written over roles: the first part F and the second S (A and B, or B and A in an
// exchanged form), each with its left role ℓ, middle m and right role r. The sides fix the roles:
// "左" puts ℓ on the ○ end and r on the ● end, "右" the other way round.
struct PairRoles {
    // Inline: every pair tries some hundred roles.
    PairRoles(const PairFacts& facts, const VirtualPartTable& table, const char* lr, bool exchanged = false)
        : first_(exchanged ? &facts.b : &facts.a), second_(exchanged ? &facts.a : &facts.b), table_(&table), lr_(lr)
    {
        const int f = exchanged ? pairEnd::BLeft : pairEnd::ALeft;
        const int s = exchanged ? pairEnd::ALeft : pairEnd::BLeft;
        const bool fLeft = lr[0] == 'L';
        const bool sLeft = lr[1] == 'L';
        fl = f + (fLeft ? 0 : 2);
        fm = f + 1;
        fr = f + (fLeft ? 2 : 0);
        sl = s + (sLeft ? 0 : 2);
        sm = s + 1;
        sr = s + (sLeft ? 2 : 0);
    }

    int fl, fm, fr;  // ends of F
    int sl, sm, sr;  // ends of S

    // Read only once a pattern holds: the grid sizes of F and S, and the sides, F's first.
    double wf() const { return virtualPartWidth(*first_, *table_); }
    double hf() const { return virtualPartHeight(*first_, *table_); }
    double ws() const { return virtualPartWidth(*second_, *table_); }
    double hs() const { return virtualPartHeight(*second_, *table_); }
    QStringList sides() const { return pairSides(lr_); }

private:
    // Every pattern tries many roles per pair: point into the facts, which outlive the roles.
    const QString* first_;
    const QString* second_;
    const VirtualPartTable* table_;
    const char* lr_;
};

// The four ways of setting the sides of F and S, in the order of trial.
inline constexpr const char* kFourSides[] = {"LL", "LR", "RL", "RR"};

// The trial loop of the groups numbered code by code: each code is tried with the four sides in
// turn, the patterns numbered from firstPattern in that order. tryRoles(code, pattern, roles) gives
// the fold when the pattern holds; the first one found is the group's.
template <typename Code, std::size_t N, typename TryRoles>
std::optional<PairFold> firstCodeAndSides(const PairFacts& facts, const VirtualPartTable& table, int firstPattern,
                                          const Code (&codes)[N], TryRoles tryRoles)
{
    int pattern = firstPattern;
    for (const Code& code : codes) {
        for (const char* sides : kFourSides) {
            const PairRoles roles(facts, table, sides);
            if (std::optional<PairFold> fold = tryRoles(code, pattern, roles))
                return fold;
            ++pattern;
        }
    }
    return std::nullopt;
}

// True when t1 and t2, the third members of two three-member nodes, are the two ends of one part.
inline bool onePartBetween(const QString& t1, const QString& t2)
{
    return !t1.isEmpty() && !t2.isEmpty() && partnerTerminal(t1) == t2;
}

// The third members of the two three-member nodes a bridging part X would join.
struct BridgeLegs {
    const QString& t1;
    const QString& t2;
};

// firstCodeAndSides for the groups whose pattern is one part X bridging two three-member nodes:
// legs(code, roles) gives the nodes' third members, and fold(facts, code, pattern, roles, t1, t2,
// table) the fold when they are the two ends of one part.
template <typename Code, std::size_t N, typename Legs, typename Fold>
std::optional<PairFold> firstBridgedCodeAndSides(const PairFacts& facts, const VirtualPartTable& table,
                                                 int firstPattern, const Code (&codes)[N], Legs legs, Fold fold)
{
    return firstCodeAndSides(facts, table, firstPattern, codes,
                             [&](const Code& c, int pattern, const PairRoles& r) -> std::optional<PairFold> {
                                 const BridgeLegs t = legs(c, r);
                                 if (onePartBetween(t.t1, t.t2))
                                     return fold(facts, c, pattern, r, t.t1, t.t2, table);
                                 return std::nullopt;
                             });
}

// The fold of the first pattern, in the order of trial, that holds for the pair; nothing when none.
std::optional<PairFold> firstPairFold(const PairFacts& facts, const VirtualPartTable& table);

// Two links between the pair: two bare wires (1-13), or one bare wire and one part that bridges
// another end of each (14-49).
std::optional<PairFold> matchTwoDirectLinks(const PairFacts& facts, const VirtualPartTable& table);

// Two lone parts, each alone between an end of A and an end of B (50-67).
std::optional<PairFold> matchTwoLoneBridges(const PairFacts& facts, const VirtualPartTable& table);

// Two ends of each part meeting in shared nodes, and a third link by a wire or one lone part (68-97).
std::optional<PairFold> matchSharedNodeLinks(const PairFacts& facts, const VirtualPartTable& table);

// Middles joined by a wire or one lone part, outer ends joined through lone parts whose far ends
// reach the other part's end or meet each other (98-121).
std::optional<PairFold> matchLonePartsAcross(const PairFacts& facts, const VirtualPartTable& table);

// A ladder: the middles bridged by one lone part, the left ends and the right ends each joined
// through one or two lone parts or a shared node (122-137).
std::optional<PairFold> matchMiddleBridgeLadders(const PairFacts& facts, const VirtualPartTable& table);

// How two terminals x (of A) and y (of B) are linked: in one node, by a lone part at x reaching
// y's node, by a lone part at y reaching x's node, or by lone parts at both meeting at their far
// ends.
enum class PairLink { Shared, FromA, FromB, Meet };
bool pairLinkHolds(const PairFacts& facts, PairLink link, int x, int y);
inline bool usesPartAtA(PairLink link) { return link == PairLink::FromA || link == PairLink::Meet; }
inline bool usesPartAtB(PairLink link) { return link == PairLink::FromB || link == PairLink::Meet; }

// A's middle wired alone to an end of B, the other ends linked to B's middle and B's other end
// through shared nodes or lone parts (138-193); the same joined through one lone part, and the wired
// joint with both links through two parts (194-257).
std::optional<PairFold> matchMiddleJoinedToEnd(const PairFacts& facts, const VirtualPartTable& table);

// In a row: an outer end Ar of A joined to an outer end Bℓ of B by a wire or one lone part, Aℓ
// linked to B's middle and A's middle to Br (258-329).
std::optional<PairFold> matchEndToEndRows(const PairFacts& facts, const VirtualPartTable& table);

// Side by side: Aℓ wired alone to Bℓ (330-365) or joined to it through one lone part R in series
// (366-401), the middles joined and Ar joined to Br.
std::optional<PairFold> matchSideBySide(const PairFacts& facts, const VirtualPartTable& table);

// Side by side with a bridge: Aℓ and Bℓ reach one three-member node, Ar and Br another, each
// directly or through a lone part, and one part X joins the two nodes; the middles stay outside
// (402-413).
std::optional<PairFold> matchBridgeBetweenEnds(const PairFacts& facts, const VirtualPartTable& table);

// A's middle as one outer end and an end of B as the other: A's ends and B's remaining end and
// middle meet, directly or through lone parts, in two three-member nodes bridged by one part
// (414-477).
std::optional<PairFold> matchMiddleAsOuterEnd(const PairFacts& facts, const VirtualPartTable& table);

// The middles' node bridged to the node where an end of each part meets the other, each leg
// directly or through a lone part; the other two ends are the outer ends (478-517).
std::optional<PairFold> matchBridgeFromMiddles(const PairFacts& facts, const VirtualPartTable& table);

// The crossed form: A's middle and an end of B meet in one node, an end of A and B's middle in
// another, bridged by one part (518-557).
std::optional<PairFold> matchCrossedBridge(const PairFacts& facts, const VirtualPartTable& table);

// Every end of one part meeting an end of the other in a node with further members: the two act as
// one three-terminal part "〓" (558-561).
std::optional<PairFold> matchDoubledThreeTerminal(const PairFacts& facts, const VirtualPartTable& table);

}  // namespace qm
