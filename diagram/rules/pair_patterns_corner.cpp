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
constexpr CornerCode kCornerCodes[] = {
    {pairCode::CyrEn, false, Link::FromA, Link::Shared},   {pairCode::CyrO, false, Link::Shared, Link::FromA},
    {pairCode::CyrPe, false, Link::FromB, Link::Shared},   {pairCode::CyrEr, false, Link::Shared, Link::FromB},
    {pairCode::CyrEs, false, Link::FromA, Link::FromA},    {pairCode::CyrTe, false, Link::Meet, Link::Shared},
    {pairCode::CyrU, false, Link::FromA, Link::FromB},     {pairCode::CyrEf, false, Link::FromB, Link::FromA},
    {pairCode::CyrHa, false, Link::Shared, Link::Meet},    {pairCode::CyrTse, false, Link::FromB, Link::FromB},
    {pairCode::CyrChe, false, Link::Meet, Link::FromA},    {pairCode::CyrSha, false, Link::FromA, Link::Meet},
    {pairCode::CyrShcha, false, Link::Meet, Link::FromB},  {pairCode::CyrHard, false, Link::FromB, Link::Meet},
    {pairCode::CyrYeru, false, Link::Meet, Link::Meet},    {pairCode::CyrE, true, Link::FromA, Link::Shared},
    {pairCode::CyrYu, true, Link::Shared, Link::FromA},    {pairCode::CyrYa, true, Link::FromB, Link::Shared},
    {pairCode::BopomofoB, true, Link::Shared, Link::FromB}, {pairCode::BopomofoD, true, Link::FromA, Link::FromA},
    {pairCode::Caron, true, Link::Meet, Link::Shared},     {pairCode::GraveTone, true, Link::FromA, Link::FromB},
    {pairCode::BopomofoZh, true, Link::FromB, Link::FromA}, {pairCode::AcuteTone, true, Link::Shared, Link::Meet},
    {pairCode::DotAbove, true, Link::FromB, Link::FromB},  {pairCode::BopomofoA, true, Link::Meet, Link::FromA},
    {pairCode::BopomofoAi, true, Link::FromA, Link::Meet}, {pairCode::BopomofoAn, true, Link::Meet, Link::FromB},
    {pairCode::BopomofoEr, true, Link::FromB, Link::Meet}, {pairCode::BopomofoP, true, Link::Meet, Link::Meet},
};
constexpr const char* kCornerSides[] = {"LL", "LR", "RL", "RR"};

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

    double left = p ? w(r.fl) + r.wf() : r.wf();
    if (t)
        left = maxTolerant(left, w(r.sm));
    double right = (c.bridged ? w(r.sl) : 0.0) + r.ws() + (s ? w(r.sr) : 0.0);
    if (q)
        right = maxTolerant(right, w(r.fr));
    fold.width = left + right + 0.5;

    double top = r.hf();
    if (p)
        top = maxTolerant(top, h(r.fl));
    if (q)
        top = maxTolerant(top, h(r.fr));
    const double middle = t ? h(r.sm) : 0.125;
    double bottom = r.hs();
    if (s)
        bottom = maxTolerant(bottom, h(r.sr));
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
    int pattern = kFirstCornerPattern;
    for (const CornerCode& c : kCornerCodes) {
        for (const char* sides : kCornerSides) {
            const PairRoles roles(facts, table, sides);
            if (holds(facts, c, roles))
                return cornerFold(facts, c, pattern, roles, table);
            ++pattern;
        }
    }
    return std::nullopt;
}

}  // namespace qm
