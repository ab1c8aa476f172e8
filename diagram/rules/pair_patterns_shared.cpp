// Two three-terminal parts meeting in shared nodes (which may hold further terminals), with a
// third link that is a bare wire or one lone two-terminal part.
#include "diagram/rules/pair_patterns.h"

namespace qm {

namespace {

// One trial of the shared-node patterns: its pattern number and kind code, the sides text handed
// to PairRoles to choose which ends of each part play left and right, and whether the two parts
// swap roles.
struct SharedRow {
    int pattern;
    char16_t code;
    const char* sides;
    bool exchanged;
};

// Rows are tried top to bottom and the first row that holds wins, so a pair matching several rows
// takes the earliest; the order of side texts differs between codes, so moving a row can change
// which fold is made.
constexpr SharedRow kSharedRows[] = {
    {68, kindCode::CyrEm, "LL", false},       {69, kindCode::CyrEm, "LR", false},
    {70, kindCode::CyrEm, "RR", false},       {71, kindCode::CyrEm, "RL", false},
    {72, kindCode::CyrEm, "LL", true},        {73, kindCode::CyrEm, "LR", true},
    {74, kindCode::CyrEm, "RR", true},        {75, kindCode::CyrEm, "RL", true},
    {76, kindCode::BopomofoT, "LL", false},   {77, kindCode::BopomofoT, "LR", false},
    {78, kindCode::BopomofoT, "RL", false},   {79, kindCode::BopomofoT, "RR", false},
    {80, kindCode::CyrIo, "LL", false},       {81, kindCode::CyrIo, "LR", false},
    {82, kindCode::CyrSoftSign, "LL", false}, {83, kindCode::CyrSoftSign, "LR", false},
    {84, kindCode::CyrSoftSign, "RL", false}, {85, kindCode::CyrSoftSign, "RR", false},
    {86, kindCode::CyrSoftSign, "LL", true},  {87, kindCode::CyrSoftSign, "LR", true},
    {88, kindCode::CyrSoftSign, "RL", true},  {89, kindCode::CyrSoftSign, "RR", true},
    {90, kindCode::BopomofoQ, "LL", false},   {91, kindCode::BopomofoQ, "LR", false},
    {92, kindCode::BopomofoQ, "RL", false},   {93, kindCode::BopomofoQ, "RR", false},
    {94, kindCode::Omega, "LL", false},       {95, kindCode::Omega, "RR", false},
    {96, kindCode::Omega, "LR", false},       {97, kindCode::Omega, "RL", false},
};

// Checks the node facts the row's code demands and returns nothing when one fails; otherwise fills
// the members and size from the role sizes and, for bridged codes, from the lone part x.
std::optional<PairFold> sharedFold(const PairFacts& f, const SharedRow& row, const PairRoles& r,
                                   const VirtualPartTable& table)
{
    PairFold fold;
    fold.pattern = row.pattern;
    fold.code = row.code;
    // Where the new part's ∧ and ∨ take the first part's ends, and the bridging part, if any.
    int positiveAt = r.fl;
    int negativeAt = r.fr;
    QString x;
    switch (row.code) {
    case kindCode::CyrEm:
        // No bridging part here, so widths and heights both add: A 2×1 and B 3×1 give 5.5 × 2.125.
        if (!(f.sharedNode(r.fl, r.sm) && f.sharedNode(r.fr, r.sr) && f.directWire(r.fm, r.sl)))
            return std::nullopt;
        fold.members = {f.end(r.fl), f.end(r.sr)};
        fold.width = r.wf() + r.ws() + 0.5;
        fold.height = r.hf() + r.hs() + 0.125;
        break;
    case kindCode::BopomofoT:
        if (!(f.sharedNode(r.fl, r.sm) && f.sharedNode(r.fm, r.sr) && f.directWire(r.fr, r.sl)))
            return std::nullopt;
        fold.members = {f.end(r.fl), f.end(r.sr)};
        fold.width = r.wf() + r.ws() + 0.5;
        // Height takes the taller part rather than the sum: heights 1 and 3 give 3.25.
        fold.height = maxTolerant(r.hf(), r.hs()) + 0.25;
        negativeAt = r.fm;
        break;
    case kindCode::CyrIo:
        if (!(f.sharedNode(r.fl, r.sl) && f.sharedNode(r.fr, r.sr) && f.bridges(r.fm, r.sm)))
            return std::nullopt;
        // x is the lone part at A◎, the part the bridges check just accepted between A◎ and B◎.
        x = f.loneEndPart(r.fm);
        fold.members = {f.end(r.fl), x, f.end(r.sr)};
        fold.width = r.wf() + pairWidthOf(x, table) + r.ws() + 0.5;
        fold.height = r.hf() + pairHeightOf(x, table) + r.hs();
        break;
    case kindCode::CyrSoftSign:
        if (!(f.sharedNode(r.fl, r.sm) && f.sharedNode(r.fr, r.sr) && f.bridges(r.fm, r.sl)))
            return std::nullopt;
        x = f.loneEndPart(r.fm);
        fold.members = {f.end(r.fl), x, f.end(r.sr)};
        fold.width = r.wf() + pairWidthOf(x, table) + r.ws() + 0.5;
        fold.height = r.hf() + maxTolerant(pairHeightOf(x, table), r.hs()) + 0.125;
        break;
    case kindCode::BopomofoQ:
        if (!(f.sharedNode(r.fm, r.sl) && f.sharedNode(r.fr, r.sm) && f.bridges(r.fl, r.sr)))
            return std::nullopt;
        x = f.loneEndPart(r.fl);
        // Listed by its terminal at the second part's end.
        fold.members = {f.end(r.fm), f.farEnd(r.fl), f.end(r.sm)};
        fold.width = r.wf() + pairWidthOf(x, table) + r.ws() + 0.5;
        fold.height = maxTolerant(r.hf(), maxTolerant(pairHeightOf(x, table), r.hs())) + 0.25;
        positiveAt = r.fm;
        break;
    default:  // ω
        if (!(f.sharedNode(r.fm, r.sm) && f.sharedNode(r.fr, r.sr) && f.bridges(r.fl, r.sl)))
            return std::nullopt;
        x = f.loneEndPart(r.fl);
        fold.members = {f.end(r.fm), x, f.end(r.sr)};
        // Width takes the wider of A and x before adding B: A 2, x 3 and B 1 give 3 + 1 + 0.75 =
        // 4.75.
        fold.width = maxTolerant(r.wf(), pairWidthOf(x, table)) + r.ws() + 0.75;
        fold.height = r.hf() + maxTolerant(pairHeightOf(x, table), r.hs()) + 0.25;
        positiveAt = r.fm;
        break;
    }
    // Every pair tries every row: the sides are read only once a row holds.
    fold.sides = r.sides();
    // x, when present, is passed as the one extra member to drop; CyrEm and BopomofoT leave it
    // empty and pass an empty list.
    renameOuterEnds(fold, f, f.end(positiveAt), f.end(negativeAt), x.isEmpty() ? QStringList() : QStringList{x});
    return fold;
}

}  // namespace

std::optional<PairFold> matchSharedNodeLinks(const PairFacts& facts, const VirtualPartTable& table)
{
    // Each row gets its own PairRoles, built from its sides and exchange flag, so the same pair is
    // read afresh for every row.
    for (const SharedRow& row : kSharedRows) {
        if (auto fold = sharedFold(facts, row, PairRoles(facts, table, row.sides, row.exchanged), table))
            return fold;
    }
    return std::nullopt;
}

}  // namespace qm
