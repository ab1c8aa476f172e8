// Two three-terminal parts side by side: Aℓ wired alone to Bℓ, the middles joined (parts M at A◎, N
// at B◎) and the other outer ends Ar and Br joined (parts Q at Ar, S at Br). The middles' join
// becomes the new part's ∧, the outer ends' join its ∨.
#include "diagram/rules/pair_patterns.h"

namespace qm {

namespace {

using Link = PairLink;

struct SideCode {
    char16_t code;
    Link middles;
    Link ends;
};

constexpr int kFirstSidePattern = 330;
constexpr SideCode kSideCodes[] = {
    {pairCode::BopomofoX, Link::FromA, Link::Shared}, {pairCode::BopomofoR, Link::Shared, Link::FromA},
    {pairCode::BopomofoS, Link::FromA, Link::FromA},  {pairCode::BopomofoIu, Link::Meet, Link::Shared},
    {pairCode::BopomofoEh, Link::FromA, Link::FromB}, {pairCode::BopomofoOu, Link::Shared, Link::Meet},
    {pairCode::BopomofoEng, Link::Meet, Link::FromA}, {pairCode::Phi, Link::FromA, Link::Meet},
    {pairCode::Psi, Link::Meet, Link::Meet},
};
constexpr const char* kSideSides[] = {"LL", "LR", "RL", "RR"};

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
    fold.sides = r.sides;
    QStringList dropped;
    fold.members = {f.end(r.fl)};
    auto take = [&](bool used, int end, bool nearTerminal) {
        if (!used)
            return;
        fold.members << (nearTerminal ? f.loneEndPart(end) : f.farEnd(end));
        dropped << f.loneEndPart(end) << f.farEnd(end);
    };
    take(m, r.fm, false);
    take(q, r.fr, true);
    take(n, r.sm, false);
    take(s, r.sr, true);
    fold.members << f.end(r.sr);

    const double wab = maxTolerant(r.wf, r.ws);
    switch (c.code) {
    case pairCode::BopomofoX:
        fold.width = w(r.fm) + wab + 0.5;
        fold.height = h(r.fm) + r.hf + r.hs + 0.125;
        break;
    case pairCode::BopomofoR:
        fold.width = w(r.fr) + wab + 0.75;
        fold.height = maxTolerant(h(r.fr), r.hf) + r.hs + 0.25;
        break;
    case pairCode::BopomofoS:
        fold.width = w(r.fm) + wab + w(r.fr) + 0.5;
        fold.height = h(r.fm) + maxTolerant(r.hf, h(r.fr)) + r.hs + 0.125;
        break;
    case pairCode::BopomofoIu:
        fold.width = maxTolerant(w(r.fm), w(r.sm)) + wab + 0.5;
        fold.height = h(r.fm) + r.hf + r.hs + h(r.sm);
        break;
    case pairCode::BopomofoEh:
        fold.width = w(r.fm) + wab + w(r.sr) + 0.5;
        fold.height = h(r.fm) + r.hf + maxTolerant(r.hs, h(r.sr)) + 0.125;
        break;
    case pairCode::BopomofoOu:
        fold.width = maxTolerant(w(r.fr), w(r.sr)) + wab + 0.75;
        fold.height = maxTolerant(h(r.fr), r.hf) + maxTolerant(h(r.sr), r.hs) + 0.25;
        break;
    case pairCode::BopomofoEng:
        fold.width = maxTolerant(w(r.fm), w(r.sm)) + wab + w(r.fr) + 0.5;
        fold.height = h(r.fm) + maxTolerant(r.hf, h(r.fr)) + r.hs + h(r.sm);
        break;
    case pairCode::Phi:
        fold.width = w(r.fm) + wab + maxTolerant(w(r.fr), w(r.sr)) + 0.5;
        fold.height = h(r.fm) + maxTolerant(r.hf, h(r.fr)) + maxTolerant(r.hs, h(r.sr)) + 0.125;
        break;
    default:  // ψ
        fold.width = maxTolerant(w(r.fm), w(r.sm)) + wab + maxTolerant(w(r.fr), w(r.sr)) + 0.5;
        fold.height = h(r.fm) + maxTolerant(r.hf, h(r.fr)) + maxTolerant(r.hs, h(r.sr)) + h(r.sm);
        break;
    }
    // ∧ in the middles' join: A◎ itself when shared, else the far end of A◎'s part; ∨ in the outer
    // ends' join: Ar itself unless a part hangs at Ar.
    setPairRewrite(fold, f, m ? f.farEnd(r.fm) : f.end(r.fm), q ? f.farEnd(r.fr) : f.end(r.fr), dropped);
    return fold;
}

}  // namespace

std::optional<PairFold> matchSideBySide(const PairFacts& facts, const VirtualPartTable& table)
{
    int pattern = kFirstSidePattern;
    for (const SideCode& c : kSideCodes) {
        for (const char* sides : kSideSides) {
            const PairRoles r(facts, table, sides);
            if (facts.directWire(r.fl, r.sl) && pairLinkHolds(facts, c.middles, r.fm, r.sm)
                && pairLinkHolds(facts, c.ends, r.fr, r.sr))
                return sideFold(facts, c, pattern, r, table);
            ++pattern;
        }
    }
    return std::nullopt;
}

}  // namespace qm
