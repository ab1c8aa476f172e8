// Two three-terminal parts in a row: A's outer end Ar joined to B's outer end Bℓ by a bare wire or
// one lone part X; the upper link from Aℓ to B◎ (parts P at Aℓ, T at B◎) and the lower link from A◎
// to Br (parts M at A◎, S at Br).
#include "diagram/rules/pair_patterns.h"

namespace qm {

namespace {

using Link = PairLink;

// Which terminal takes the new part's ∧ (in the upper link's closing node) and ∨ (in the lower's).
enum class Positive { AEnd, PFar, TFar };
enum class Negative { AMiddle, MFar, SFar };

struct RowCode {
    char16_t code;
    bool bridged;
    Link upper;
    Link lower;
    Positive positive;
    Negative negative;
};

constexpr int kFirstRowPattern = 258;
constexpr RowCode kRowCodes[] = {
    {kindCode::BopomofoG, false, Link::FromA, Link::Shared, Positive::PFar, Negative::AMiddle},
    {kindCode::BopomofoJ, false, Link::Shared, Link::FromA, Positive::AEnd, Negative::MFar},
    {kindCode::BopomofoCh, false, Link::FromA, Link::FromA, Positive::PFar, Negative::MFar},
    {kindCode::BopomofoZ, false, Link::Meet, Link::Shared, Positive::PFar, Negative::AMiddle},
    {kindCode::BopomofoI, false, Link::FromA, Link::FromB, Positive::PFar, Negative::SFar},
    {kindCode::BopomofoO, false, Link::FromB, Link::FromA, Positive::TFar, Negative::MFar},
    {kindCode::BopomofoEn, false, Link::Meet, Link::FromA, Positive::TFar, Negative::MFar},
    {kindCode::BopomofoM, false, Link::FromA, Link::Meet, Positive::PFar, Negative::MFar},
    {kindCode::BopomofoN, false, Link::Meet, Link::Meet, Positive::TFar, Negative::MFar},
    {kindCode::BopomofoSh, true, Link::FromA, Link::Shared, Positive::PFar, Negative::AMiddle},
    {kindCode::BopomofoC, true, Link::Shared, Link::FromA, Positive::AEnd, Negative::MFar},
    {kindCode::BopomofoU, true, Link::FromA, Link::FromA, Positive::PFar, Negative::MFar},
    {kindCode::BopomofoE, true, Link::Meet, Link::Shared, Positive::PFar, Negative::AMiddle},
    {kindCode::BopomofoAu, true, Link::FromA, Link::FromB, Positive::PFar, Negative::AMiddle},
    {kindCode::BopomofoAng, true, Link::FromB, Link::FromA, Positive::TFar, Negative::MFar},
    {kindCode::BopomofoF, true, Link::Meet, Link::FromA, Positive::TFar, Negative::MFar},
    {kindCode::BopomofoL, true, Link::FromA, Link::Meet, Positive::PFar, Negative::MFar},
    {kindCode::BopomofoH, true, Link::Meet, Link::Meet, Positive::TFar, Negative::MFar},
};

struct Sizes {
    double w = 0.0;
    double h = 0.0;
};

PairFold rowFold(const PairFacts& f, const RowCode& c, int pattern, const PairRoles& r, const VirtualPartTable& table)
{
    const bool p = usesPartAtA(c.upper);
    const bool t = usesPartAtB(c.upper);
    const bool m = usesPartAtA(c.lower);
    const bool s = usesPartAtB(c.lower);
    // A part the pattern does not use counts 0: it drops out of every sum and max.
    auto size = [&](bool used, int end) {
        return used ? Sizes{pairWidthOf(f.loneEndPart(end), table), pairHeightOf(f.loneEndPart(end), table)} : Sizes{};
    };
    const Sizes x = size(c.bridged, r.fr);
    const Sizes sp = size(p, r.fl);
    const Sizes st = size(t, r.sm);
    const Sizes sm = size(m, r.fm);
    const Sizes ss = size(s, r.sr);

    PairFold fold;
    fold.pattern = pattern;
    fold.code = c.code;
    fold.sides = r.sides();
    QStringList dropped;
    fold.members = {f.end(r.fl)};
    addLonePart(fold, dropped, f, c.bridged, r.fr, true);
    addLonePart(fold, dropped, f, p, r.fl, false);
    addLonePart(fold, dropped, f, m, r.fm, true);
    addLonePart(fold, dropped, f, t, r.sm, false);
    addLonePart(fold, dropped, f, s, r.sr, true);
    fold.members << f.end(r.sr);

    // One formula per pair of link shapes; X, when there, stands in front of B.
    const double xb = x.w + r.ws();
    const double hTop = maxOfFive(sp.h, r.hf(), x.h, r.hs(), ss.h);
    switch ((int(c.upper) << 2) | int(c.lower)) {
    case (int(Link::FromA) << 2) | int(Link::Shared):
        fold.width = sp.w + r.wf() + xb + 0.5;
        fold.height = hTop + 0.25;
        break;
    case (int(Link::Shared) << 2) | int(Link::FromA):
        fold.width = r.wf() + maxTolerant(sm.w, xb) + 0.5;
        fold.height = hTop + sm.h + 0.125;
        break;
    case (int(Link::FromA) << 2) | int(Link::FromA):
    case (int(Link::FromA) << 2) | int(Link::Meet):
        fold.width = sp.w + r.wf() + maxTolerant(sm.w, xb + ss.w) + 0.5;
        fold.height = hTop + sm.h + 0.125;
        break;
    case (int(Link::Meet) << 2) | int(Link::Shared):
        fold.width = maxTolerant(sp.w + r.wf(), st.w) + xb + 0.5;
        fold.height = hTop + st.h + 0.125;
        break;
    case (int(Link::FromA) << 2) | int(Link::FromB):
        fold.width = sp.w + r.wf() + xb + ss.w + 0.5;
        fold.height = hTop + 0.25;
        break;
    default:  // (FromB or Meet, FromA or Meet)
        fold.width = maxTolerant(st.w, r.wf() + sp.w) + maxTolerant(sm.w, xb + ss.w) + 0.5;
        fold.height = hTop + sm.h + st.h;
        break;
    }

    const QString positive = c.positive == Positive::AEnd   ? f.end(r.fl)
                             : c.positive == Positive::PFar ? f.farEnd(r.fl)
                                                            : f.farEnd(r.sm);
    const QString negative = c.negative == Negative::AMiddle ? f.end(r.fm)
                             : c.negative == Negative::MFar  ? f.farEnd(r.fm)
                                                             : f.farEnd(r.sr);
    setPairRewrite(fold, f, positive, negative, dropped);
    return fold;
}

}  // namespace

std::optional<PairFold> matchEndToEndRows(const PairFacts& facts, const VirtualPartTable& table)
{
    return firstCodeAndSides(
        facts, table, kFirstRowPattern, kRowCodes,
        [&](const RowCode& c, int pattern, const PairRoles& r) -> std::optional<PairFold> {
            const bool joint = c.bridged ? facts.bridges(r.fr, r.sl) : facts.directWire(r.fr, r.sl);
            if (joint && pairLinkHolds(facts, c.upper, r.fl, r.sm) && pairLinkHolds(facts, c.lower, r.fm, r.sr))
                return rowFold(facts, c, pattern, r, table);
            return std::nullopt;
        });
}

}  // namespace qm
