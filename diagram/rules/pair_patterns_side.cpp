// Two three-terminal parts side by side: Aℓ wired alone to Bℓ or joined to it through one lone part
// R, the middles joined (parts M at A◎, N at B◎) and the other outer ends Ar and Br joined (parts Q
// at Ar, S at Br). The middles' join becomes the new part's ∧, the outer ends' join its ∨.
#include "diagram/rules/pair_patterns.h"

namespace qm {

namespace {

using Link = PairLink;

struct SideCode {
    char16_t code;
    bool bridged;  // R between Aℓ and Bℓ
    Link middles;
    Link ends;
};

constexpr int kFirstSidePattern = 330;
constexpr SideCode kSideCodes[] = {
    {kindCode::BopomofoX, false, Link::FromA, Link::Shared},
    {kindCode::BopomofoR, false, Link::Shared, Link::FromA},
    {kindCode::BopomofoS, false, Link::FromA, Link::FromA},
    {kindCode::BopomofoIu, false, Link::Meet, Link::Shared},
    {kindCode::BopomofoEh, false, Link::FromA, Link::FromB},
    {kindCode::BopomofoOu, false, Link::Shared, Link::Meet},
    {kindCode::BopomofoEng, false, Link::Meet, Link::FromA},
    {kindCode::Phi, false, Link::FromA, Link::Meet},
    {kindCode::Psi, false, Link::Meet, Link::Meet},
    {kindCode::LightUpAndRight, true, Link::FromA, Link::Shared},
    {kindCode::LightDownAndRight, true, Link::Shared, Link::FromA},
    {kindCode::UpLightAndRightHeavy, true, Link::FromA, Link::FromA},
    {kindCode::DownLightAndRightHeavy, true, Link::Meet, Link::Shared},
    {kindCode::UpHeavyAndRightLight, true, Link::FromA, Link::FromB},
    {kindCode::DownHeavyAndRightLight, true, Link::Shared, Link::Meet},
    {kindCode::HeavyUpAndRight, true, Link::Meet, Link::FromA},
    {kindCode::HeavyDownAndRight, true, Link::FromA, Link::Meet},
    {kindCode::LightUpAndLeft, true, Link::Meet, Link::Meet},
};

// The tolerant maximum keeps its first operand against a later one within 1e-7, so the order the
// heights are written in decides near-ties: A's side names A and Q, B's side B, S and R, in
// order. Codes not listed take A before Q and B before S before R.
struct HeightOrder {
    char16_t code;
    const char* aSide;
    const char* bSide;
};
// clang-format off
constexpr HeightOrder kHeightOrders[] = {
    {kindCode::BopomofoR, "QA", "BSR"},     {kindCode::BopomofoOu, "QA", "SB"},
    {kindCode::LightUpAndRight, "AQ", "RB"},        {kindCode::LightDownAndRight, "QA", "RB"},
    {kindCode::DownHeavyAndRightLight, "QA", "RSB"},
};
// clang-format on

HeightOrder heightOrderOf(char16_t code)
{
    for (const HeightOrder& o : kHeightOrders)
        if (o.code == code)
            return o;
    return {code, "AQ", "BSR"};
}

PairFold sideFold(const PairFacts& f, const SideCode& c, int pattern, const PairRoles& r, const VirtualPartTable& table)
{
    const bool m = usesPartAtA(c.middles);
    const bool n = usesPartAtB(c.middles);
    const bool q = usesPartAtA(c.ends);
    const bool s = usesPartAtB(c.ends);
    auto w = [&](int end) { return pairWidthOf(f.loneEndPart(end), table); };
    auto h = [&](int end) { return pairHeightOf(f.loneEndPart(end), table); };

    PairFold fold;
    fold.pattern = pattern;
    fold.code = c.code;
    fold.sides = r.sides();
    QStringList dropped;
    fold.members = {f.end(r.fl)};
    addLonePart(fold, dropped, f, c.bridged, r.fl, true);
    addLonePart(fold, dropped, f, m, r.fm, false);
    addLonePart(fold, dropped, f, q, r.fr, true);
    addLonePart(fold, dropped, f, n, r.sm, false);
    addLonePart(fold, dropped, f, s, r.sr, true);
    fold.members << f.end(r.sr);

    // One form for every code: what joins the middles, then R, A and B, then what joins the other
    // ends across; a part the code does not use drops out.
    const double wMiddles = m && n ? maxTolerant(w(r.fm), w(r.sm)) : m ? w(r.fm) : 0.0;
    const double wEnds = q && s ? maxTolerant(w(r.fr), w(r.sr)) : q ? w(r.fr) : s ? w(r.sr) : 0.0;
    const bool middlesShared = c.middles == Link::Shared;
    fold.width =
        wMiddles + (c.bridged ? w(r.fl) : 0.0) + maxTolerant(r.wf(), r.ws()) + wEnds + (middlesShared ? 0.75 : 0.5);
    const HeightOrder order = heightOrderOf(c.code);
    // The running maximum of the heights the order names, leaving out parts the code does not use.
    const auto heightsInOrder = [&](const char* names) {
        std::optional<double> result;
        for (const char* at = names; *at; ++at) {
            std::optional<double> v;
            if (*at == 'A')
                v = r.hf();
            else if (*at == 'Q' && q)
                v = h(r.fr);
            else if (*at == 'B')
                v = r.hs();
            else if (*at == 'S' && s)
                v = h(r.sr);
            else if (*at == 'R' && c.bridged)
                v = h(r.fl);
            if (v)
                result = result ? maxTolerant(*result, *v) : *v;
        }
        return result.value_or(0.0);
    };
    const double aSide = heightsInOrder(order.aSide);
    const double bSide = heightsInOrder(order.bSide);
    fold.height = (m ? h(r.fm) : 0.0) + aSide + bSide + (n ? h(r.sm) : 0.0) +
                  (middlesShared             ? 0.25
                   : c.middles == Link::Meet ? 0.0
                                             : 0.125);
    // ∧ in the middles' join: A◎ itself when shared, else the far end of A◎'s part; ∨ in the outer
    // ends' join: Ar itself unless a part hangs at Ar.
    setPairRewrite(fold, f, m ? f.farEnd(r.fm) : f.end(r.fm), q ? f.farEnd(r.fr) : f.end(r.fr), dropped);
    return fold;
}

}  // namespace

std::optional<PairFold> matchSideBySide(const PairFacts& facts, const VirtualPartTable& table)
{
    return firstCodeAndSides(
        facts, table, kFirstSidePattern, kSideCodes,
        [&](const SideCode& c, int pattern, const PairRoles& r) -> std::optional<PairFold> {
            const bool joint = c.bridged ? facts.bridges(r.fl, r.sl) : facts.directWire(r.fl, r.sl);
            if (joint && pairLinkHolds(facts, c.middles, r.fm, r.sm) && pairLinkHolds(facts, c.ends, r.fr, r.sr))
                return sideFold(facts, c, pattern, r, table);
            return std::nullopt;
        });
}

}  // namespace qm
