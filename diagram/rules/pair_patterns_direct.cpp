// Two three-terminal parts joined by two links: two bare wires, or one bare wire and one
// two-terminal part that hangs alone between another end of each.
#include "diagram/rules/pair_patterns.h"

namespace qm {

namespace {

using namespace pairEnd;

// Two bare wires; the two ends in neither are the new part's ends, in member order.
struct TwoWireRow {
    // Written to the fold as its pattern number. Two rows share a number when one pattern has two
    // wirings, and the first of them that holds wins.
    int pattern;
    char16_t code;
    // Both this pair and wire2 must be joined by bare wires, checked with directWire, for the row
    // to match.
    int wire1[2];
    int wire2[2];
    // The two ends left out of both wires. The first and last members are handed to
    // renameOuterEnds as the new part's outer ends.
    int members[2];
    // Turned into the fold's sides by pairSides.
    const char* sides;
};

// Patterns with two alternatives appear twice, the first alternative first.
constexpr TwoWireRow kTwoWireRows[] = {
    {1, kindCode::Eta, {ALeft, BLeft}, {ARight, BRight}, {AMiddle, BMiddle}, "LR"},
    {1, kindCode::Eta, {ALeft, BRight}, {ARight, BLeft}, {AMiddle, BMiddle}, "LL"},
    {2, kindCode::Theta, {AMiddle, BMiddle}, {ARight, BRight}, {ALeft, BLeft}, "LR"},
    {3, kindCode::Theta, {AMiddle, BMiddle}, {ALeft, BLeft}, {ARight, BRight}, "RL"},
    {4, kindCode::Theta, {AMiddle, BMiddle}, {ARight, BLeft}, {ALeft, BRight}, "LL"},
    {5, kindCode::Theta, {AMiddle, BMiddle}, {ALeft, BRight}, {BLeft, ARight}, "LL"},
    {6, kindCode::Iota, {AMiddle, BRight}, {ARight, BMiddle}, {ALeft, BLeft}, "LR"},
    {7, kindCode::Iota, {AMiddle, BLeft}, {ALeft, BMiddle}, {ARight, BRight}, "RL"},
    {8, kindCode::Iota, {AMiddle, BLeft}, {ARight, BMiddle}, {ALeft, BRight}, "LL"},
    {9, kindCode::Iota, {AMiddle, BRight}, {ALeft, BMiddle}, {BLeft, ARight}, "LL"},
    // P's side is "左" when P● meets Q◎, as in 11 to 13 and as the drawing of "κ" wires it: the same
    // circuit then gets the same sides whichever of its parts is listed first (10 mirrors 12).
    {10, kindCode::Kappa, {ALeft, BMiddle}, {ARight, BRight}, {AMiddle, BLeft}, "RR"},
    {10, kindCode::Kappa, {ARight, BMiddle}, {ALeft, BRight}, {AMiddle, BLeft}, "LR"},
    {11, kindCode::Kappa, {ALeft, BMiddle}, {ARight, BLeft}, {AMiddle, BRight}, "RL"},
    {11, kindCode::Kappa, {ARight, BMiddle}, {ALeft, BLeft}, {AMiddle, BRight}, "LL"},
    {12, kindCode::Kappa, {AMiddle, BLeft}, {ARight, BRight}, {BMiddle, ALeft}, "RR"},
    {12, kindCode::Kappa, {AMiddle, BRight}, {ARight, BLeft}, {BMiddle, ALeft}, "LR"},
    {13, kindCode::Kappa, {AMiddle, BLeft}, {ALeft, BRight}, {BMiddle, ARight}, "RL"},
    {13, kindCode::Kappa, {AMiddle, BRight}, {ALeft, BLeft}, {BMiddle, ARight}, "LL"},
};

// One bare wire and a part X bridging two other ends; members: P's outer end, X's terminal at
// `loneAt`, Q's outer end.
struct WireAndBridgeRow {
    int pattern;
    char16_t code;
    // Ends that must be joined by a bare wire.
    int wire[2];
    // Ends that must be bridged by one lone part X, checked with bridges.
    int bridge[2];
    // first and last are the two ends outside the wire and the bridge. first may belong to B, and
    // its owner's height becomes hp, the other's hq.
    int first;
    // loneAt is one of the bridge's two ends, but not always A's; pattern 19, for example, uses
    // BRight.
    int loneAt;
    int last;
    const char* sides;
};

// Scanned top to bottom, and only after every two-wire row has failed.
constexpr WireAndBridgeRow kWireAndBridgeRows[] = {
    {14, kindCode::Mu, {AMiddle, BMiddle}, {ALeft, BLeft}, ARight, ALeft, BRight, "RL"},
    {15, kindCode::Mu, {AMiddle, BMiddle}, {ALeft, BRight}, ARight, ALeft, BLeft, "RR"},
    {16, kindCode::Mu, {AMiddle, BMiddle}, {ARight, BLeft}, ALeft, ARight, BRight, "LL"},
    {17, kindCode::Mu, {AMiddle, BMiddle}, {ARight, BRight}, ALeft, ARight, BLeft, "LR"},
    {18, kindCode::Nu, {ALeft, BLeft}, {AMiddle, BMiddle}, ARight, AMiddle, BRight, "RL"},
    {19, kindCode::Pi, {ALeft, BLeft}, {AMiddle, BRight}, BMiddle, BRight, ARight, "LL"},
    {20, kindCode::Lambda, {ALeft, BLeft}, {ARight, BRight}, AMiddle, ARight, BMiddle, "RL"},
    {21, kindCode::Pi, {ALeft, BLeft}, {ARight, BMiddle}, AMiddle, ARight, BRight, "LL"},
    {22, kindCode::Nu, {ALeft, BRight}, {AMiddle, BMiddle}, ARight, AMiddle, BLeft, "RR"},
    {23, kindCode::Pi, {ALeft, BRight}, {AMiddle, BLeft}, BMiddle, BLeft, ARight, "RL"},
    {24, kindCode::Lambda, {ALeft, BRight}, {ARight, BLeft}, AMiddle, ARight, BMiddle, "RR"},
    {25, kindCode::Pi, {ALeft, BRight}, {ARight, BMiddle}, AMiddle, ARight, BLeft, "LR"},
    {26, kindCode::Nu, {ARight, BRight}, {AMiddle, BMiddle}, ALeft, AMiddle, BLeft, "LR"},
    {27, kindCode::Pi, {ARight, BRight}, {AMiddle, BLeft}, BMiddle, BLeft, ALeft, "RR"},
    {28, kindCode::Lambda, {ARight, BRight}, {ALeft, BLeft}, AMiddle, ALeft, BMiddle, "LR"},
    {29, kindCode::Pi, {ARight, BRight}, {ALeft, BMiddle}, AMiddle, ALeft, BLeft, "RR"},
    {30, kindCode::Nu, {ARight, BLeft}, {AMiddle, BMiddle}, ALeft, AMiddle, BRight, "LL"},
    {31, kindCode::Pi, {ARight, BLeft}, {AMiddle, BRight}, BMiddle, BRight, ALeft, "LR"},
    {32, kindCode::Lambda, {ARight, BLeft}, {ALeft, BRight}, AMiddle, ALeft, BMiddle, "LL"},
    {33, kindCode::Pi, {ARight, BLeft}, {ALeft, BMiddle}, AMiddle, ALeft, BRight, "RL"},
    {34, kindCode::Omicron, {AMiddle, BLeft}, {ALeft, BRight}, BMiddle, BRight, ARight, "RL"},
    {35, kindCode::Xi, {AMiddle, BLeft}, {ALeft, BMiddle}, ARight, ALeft, BRight, "RL"},
    {36, kindCode::Omicron, {AMiddle, BLeft}, {ARight, BRight}, BMiddle, BRight, ALeft, "RR"},
    {37, kindCode::Xi, {AMiddle, BLeft}, {ARight, BMiddle}, ALeft, ARight, BRight, "LL"},
    {38, kindCode::Omicron, {AMiddle, BRight}, {ALeft, BLeft}, BMiddle, BLeft, ARight, "LL"},
    {39, kindCode::Xi, {AMiddle, BRight}, {ALeft, BMiddle}, ARight, ALeft, BLeft, "RR"},
    {40, kindCode::Omicron, {AMiddle, BRight}, {ARight, BLeft}, BMiddle, BLeft, ALeft, "LR"},
    {41, kindCode::Xi, {AMiddle, BRight}, {ARight, BMiddle}, ALeft, ARight, BLeft, "LR"},
    {42, kindCode::Omicron, {ALeft, BMiddle}, {ARight, BRight}, AMiddle, ARight, BLeft, "RR"},
    {43, kindCode::Omicron, {ALeft, BMiddle}, {ARight, BLeft}, AMiddle, ARight, BRight, "RL"},
    {44, kindCode::Xi, {ALeft, BMiddle}, {AMiddle, BRight}, BLeft, BRight, ARight, "LL"},
    {45, kindCode::Xi, {ALeft, BMiddle}, {AMiddle, BLeft}, BRight, BLeft, ARight, "RL"},
    {46, kindCode::Omicron, {ARight, BMiddle}, {ALeft, BRight}, AMiddle, ALeft, BLeft, "LR"},
    {47, kindCode::Omicron, {ARight, BMiddle}, {ALeft, BLeft}, AMiddle, ALeft, BRight, "LL"},
    {48, kindCode::Xi, {ARight, BMiddle}, {AMiddle, BRight}, BLeft, BRight, ALeft, "LR"},
    {49, kindCode::Xi, {ARight, BMiddle}, {AMiddle, BLeft}, BRight, BLeft, ALeft, "RR"},
};

PairFold twoWireFold(const PairFacts& f, const TwoWireRow& row, const VirtualPartTable& table)
{
    const double wa = virtualPartWidth(f.a, table);
    const double wb = virtualPartWidth(f.b, table);
    const double ha = virtualPartHeight(f.a, table);
    const double hb = virtualPartHeight(f.b, table);
    PairFold fold;
    fold.pattern = row.pattern;
    fold.code = row.code;
    fold.members = {f.end(row.members[0]), f.end(row.members[1])};
    fold.sides = pairSides(row.sides);
    // Only η, θ, ι and κ appear in kTwoWireRows, so the default branch serves κ alone.
    switch (row.code) {
    case kindCode::Eta:
        fold.width = wa + wb + 1.0;
        fold.height = maxTolerant(ha, hb) + 0.25;
        break;
    case kindCode::Theta:
        fold.width = wa + wb;
        fold.height = maxTolerant(ha, hb) + 0.125;
        break;
    case kindCode::Iota:
        fold.width = wa + wb + 0.5;
        fold.height = ha + hb;
        break;
    default:  // κ
        fold.width = wa + wb + 0.75;
        fold.height = ha + hb + 0.125;
        break;
    }
    // There are only two members, so each is both a first or last member and an outer end.
    renameOuterEnds(fold, f, fold.members.first(), fold.members.last());
    return fold;
}

// Width is both parts plus X and a per-code margin. Height sets X level with both parts (μ), adds
// X to the taller part (ν, λ), pairs X with P and adds Q (π, ξ), or pairs X with Q and adds P (ο).
PairFold wireAndBridgeFold(const PairFacts& f, const WireAndBridgeRow& row, const VirtualPartTable& table)
{
    // X is named by its terminal at A's end.
    const int xAtA = isA(row.bridge[0]) ? row.bridge[0] : row.bridge[1];
    const QString x = f.loneEndPart(xAtA);
    const QString p = f.end(row.first);
    const QString q = f.end(row.last);
    const double wa = virtualPartWidth(f.a, table);
    const double wb = virtualPartWidth(f.b, table);
    const double ha = virtualPartHeight(f.a, table);
    const double hb = virtualPartHeight(f.b, table);
    const double wx = pairWidthOf(x, table);
    const double hx = pairHeightOf(x, table);
    // P is whichever part owns first. In pattern 19, first is BMiddle, so hp is hb and hq is ha,
    // and π's height is max(hb, hx) + ha + 0.125.
    const double hp = isA(row.first) ? ha : hb;
    const double hq = isA(row.first) ? hb : ha;

    PairFold fold;
    fold.pattern = row.pattern;
    fold.code = row.code;
    fold.members = {p, f.loneEndPart(row.loneAt), q};
    fold.sides = pairSides(row.sides);
    // With wa=2, wb=3 and wx=1, the width comes to 6 for μ, 6.5 for ν and ξ, 6.75 for π and ο, and
    // 7 for λ.
    fold.width = wa + wb + wx;
    switch (row.code) {
    case kindCode::Mu:
        // X stands level with A and B here, so only the tallest of the three counts, plus 0.125.
        fold.height = maxOfFive(ha, hx, hb) + 0.125;
        break;
    case kindCode::Nu:
        fold.width += 0.5;
        fold.height = maxTolerant(ha, hb) + hx;
        break;
    case kindCode::Lambda:
        fold.width += 1.0;
        fold.height = maxTolerant(ha, hb) + hx + 0.125;
        break;
    case kindCode::Pi:
        fold.width += 0.75;
        fold.height = maxTolerant(hp, hx) + hq + 0.125;
        break;
    case kindCode::Omicron:
        fold.width += 0.75;
        fold.height = maxTolerant(hq, hx) + hp + 0.125;
        break;
    default:  // ξ
        fold.width += 0.5;
        fold.height = maxTolerant(hp, hx) + hq;
        break;
    }
    // X goes in the extra list alongside the outer ends P and Q.
    renameOuterEnds(fold, f, p, q, {x});
    return fold;
}

}  // namespace

// Every two-wire row is tried before any wire-and-bridge row, and the first row that holds returns
// at once. Row order therefore decides between overlapping matches, such as the two η wirings of
// pattern 1.
std::optional<PairFold> matchTwoDirectLinks(const PairFacts& facts, const VirtualPartTable& table)
{
    for (const TwoWireRow& row : kTwoWireRows) {
        if (facts.directWire(row.wire1[0], row.wire1[1]) && facts.directWire(row.wire2[0], row.wire2[1]))
            return twoWireFold(facts, row, table);
    }
    for (const WireAndBridgeRow& row : kWireAndBridgeRows) {
        if (facts.directWire(row.wire[0], row.wire[1]) && facts.bridges(row.bridge[0], row.bridge[1]))
            return wireAndBridgeFold(facts, row, table);
    }
    // Neither table matched, so no fold is produced.
    return std::nullopt;
}

}  // namespace qm
