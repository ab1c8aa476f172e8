// A's middle joined to one end of B (Bℓ), by a bare wire or one lone part X; A's end Aℓ linked to
// B's middle (the upper link, closing in N1) and A's other end Ar to B's other end Br (the lower
// link, closing in N2). Each link is a shared node, a lone part at A's end reaching B's (P, Q), a
// lone part at B's end reaching A's (T, S), or two lone parts meeting.
#include "diagram/rules/pair_patterns.h"

namespace qm {

namespace {

using Link = PairLink;

struct CornerCode {
    char16_t code;
    bool bridged;  // the joint goes through X
    Link upper;
    Link lower;
};

// In the order of trial; each code's four patterns follow one another with the sides LL, LR, RL, RR.
constexpr int kFirstCornerPattern = 138;
// clang-format off
constexpr CornerCode kCornerCodes[] = {
    {kindCode::CyrEn, false, Link::FromA, Link::Shared},   {kindCode::CyrO, false, Link::Shared, Link::FromA},
    {kindCode::CyrPe, false, Link::FromB, Link::Shared},   {kindCode::CyrEr, false, Link::Shared, Link::FromB},
    {kindCode::CyrEs, false, Link::FromA, Link::FromA},    {kindCode::CyrTe, false, Link::Meet, Link::Shared},
    {kindCode::CyrU, false, Link::FromA, Link::FromB},     {kindCode::CyrEf, false, Link::FromB, Link::FromA},
    {kindCode::CyrHa, false, Link::Shared, Link::Meet},    {kindCode::CyrTse, false, Link::FromB, Link::FromB},
    {kindCode::CyrChe, false, Link::Meet, Link::FromA},    {kindCode::CyrSha, false, Link::FromA, Link::Meet},
    {kindCode::CyrShcha, false, Link::Meet, Link::FromB},  {kindCode::CyrHardSign, false, Link::FromB, Link::Meet},
    {kindCode::CyrYeru, false, Link::Meet, Link::Meet},    {kindCode::CyrE, true, Link::FromA, Link::Shared},
    {kindCode::CyrYu, true, Link::Shared, Link::FromA},    {kindCode::CyrYa, true, Link::FromB, Link::Shared},
    {kindCode::BopomofoB, true, Link::Shared, Link::FromB}, {kindCode::BopomofoD, true, Link::FromA, Link::FromA},
    {kindCode::Caron, true, Link::Meet, Link::Shared},     {kindCode::GraveTone, true, Link::FromA, Link::FromB},
    {kindCode::BopomofoZh, true, Link::FromB, Link::FromA}, {kindCode::AcuteTone, true, Link::Shared, Link::Meet},
    {kindCode::DotAbove, true, Link::FromB, Link::FromB},  {kindCode::BopomofoA, true, Link::Meet, Link::FromA},
    {kindCode::BopomofoAi, true, Link::FromA, Link::Meet}, {kindCode::BopomofoAn, true, Link::Meet, Link::FromB},
    {kindCode::BopomofoEr, true, Link::FromB, Link::Meet}, {kindCode::BopomofoP, true, Link::Meet, Link::Meet},
};
// clang-format on

// The tolerant maximum keeps its first operand against a later one within 1e-7, so the order
// the sizes are written in decides near-ties. Each code with a wired joint writes its own order:
// `top` names the heights of A, P and Q in order; T before A's row, Q before B's row and S before
// B in the bottom row when the flags say so. Codes not listed take A, P, Q and the rows first.
struct SizeOrder {
    char16_t code;
    const char* top;
    bool tFirst;
    bool qFirst;
    bool sFirst;
};
constexpr SizeOrder kSizeOrders[] = {
    {kindCode::CyrEn, "PA", false, false, false},    {kindCode::CyrO, "QA", false, true, false},
    {kindCode::CyrPe, "A", true, false, false},      {kindCode::CyrEr, "A", false, false, true},
    {kindCode::CyrEs, "PAQ", false, true, false},    {kindCode::CyrTe, "PA", true, false, false},
    {kindCode::CyrU, "PA", false, false, true},      {kindCode::CyrEf, "QA", false, true, false},
    {kindCode::CyrHa, "AQ", false, true, false},     {kindCode::CyrTse, "A", false, false, false},
    {kindCode::CyrChe, "APQ", false, false, false},  {kindCode::CyrSha, "APQ", false, true, false},
    {kindCode::CyrShcha, "AP", false, false, false}, {kindCode::CyrHardSign, "AQ", false, true, false},
};

SizeOrder sizeOrderOf(char16_t code)
{
    for (const SizeOrder& o : kSizeOrders)
        if (o.code == code)
            return o;
    return {code, "APQ", false, false, false};
}

bool holds(const PairFacts& f, const CornerCode& c, const PairRoles& r)
{
    const bool joint = c.bridged ? f.bridges(r.fm, r.sl) : f.directWire(r.fm, r.sl);
    return joint && pairLinkHolds(f, c.upper, r.fl, r.sm) && pairLinkHolds(f, c.lower, r.fr, r.sr);
}

PairFold cornerFold(const PairFacts& f, const CornerCode& c, int pattern, const PairRoles& r,
                    const VirtualPartTable& table)
{
    const bool p = usesPartAtA(c.upper);  // at Aℓ
    const bool t = usesPartAtB(c.upper);  // at B◎
    const bool q = usesPartAtA(c.lower);  // at Ar
    const bool s = usesPartAtB(c.lower);  // at Br
    auto w = [&](int end) { return pairWidthOf(f.loneEndPart(end), table); };
    auto h = [&](int end) { return pairHeightOf(f.loneEndPart(end), table); };

    PairFold fold;
    fold.pattern = pattern;
    fold.code = c.code;
    fold.sides = r.sides();
    QStringList dropped;
    fold.members = {f.end(r.fl)};
    if (c.bridged) {
        fold.members << f.loneEndPart(r.fm);
        dropped << f.loneEndPart(r.fm) << f.loneEndPart(r.sl);
    }
    addLonePart(fold, dropped, f, p, r.fl, false);
    addLonePart(fold, dropped, f, q, r.fr, true);
    addLonePart(fold, dropped, f, t, r.sm, false);
    addLonePart(fold, dropped, f, s, r.sr, true);
    fold.members << f.end(r.sr);

    const SizeOrder order = sizeOrderOf(c.code);
    double left = p ? w(r.fl) + r.wf() : r.wf();
    if (t)
        left = order.tFirst ? maxTolerant(w(r.sm), left) : maxTolerant(left, w(r.sm));
    double right = (c.bridged ? w(r.sl) : 0.0) + r.ws() + (s ? w(r.sr) : 0.0);
    if (q)
        right = order.qFirst ? maxTolerant(w(r.fr), right) : maxTolerant(right, w(r.fr));
    fold.width = left + right + 0.5;

    QList<double> tops;
    for (const char* at = order.top; *at; ++at) {
        if (*at == 'A')
            tops << r.hf();
        else if (*at == 'P' && p)
            tops << h(r.fl);
        else if (*at == 'Q' && q)
            tops << h(r.fr);
    }
    double top = tops.first();
    for (double v : std::as_const(tops))
        top = maxTolerant(top, v);
    const double middle = t ? h(r.sm) : 0.125;
    double bottom = r.hs();
    if (s)
        bottom = order.sFirst ? maxTolerant(h(r.sr), bottom) : maxTolerant(bottom, h(r.sr));
    if (c.bridged)
        bottom = maxTolerant(bottom, h(r.sl));
    fold.height = top + middle + bottom;

    // The renamed terminals are listed first in the rewrite, so their place in `dropped` is moot.
    setPairRewrite(fold, f, p ? f.farEnd(r.fl) : f.end(r.fl), q ? f.farEnd(r.fr) : f.end(r.fr), dropped);
    return fold;
}

}  // namespace

std::optional<PairFold> matchMiddleJoinedToEnd(const PairFacts& facts, const VirtualPartTable& table)
{
    return firstCodeAndSides(facts, table, kFirstCornerPattern, kCornerCodes,
                             [&](const CornerCode& c, int pattern, const PairRoles& roles) -> std::optional<PairFold> {
                                 if (holds(facts, c, roles))
                                     return cornerFold(facts, c, pattern, roles, table);
                                 return std::nullopt;
                             });
}

}  // namespace qm
