// A ladder of two three-terminal parts: one lone part X between the middles, the left ends joined
// through P (alone at Aℓ) reaching Bℓ or meeting R (alone at Bℓ), the right ends through a shared
// node or Q (alone at Ar) and S (alone at Br).
#include "diagram/rules/pair_patterns.h"

namespace qm {

namespace {

struct LadderRow {
    int pattern;
    char16_t code;
    const char* sides;
};

// clang-format off
constexpr LadderRow kLadderRows[] = {
    {122, kindCode::CyrZe, "LL"},      {123, kindCode::CyrZe, "LR"},      {124, kindCode::CyrI, "LL"},
    {125, kindCode::CyrI, "LR"},       {126, kindCode::CyrI, "RL"},       {127, kindCode::CyrI, "RR"},
    {128, kindCode::CyrShortI, "LL"},  {129, kindCode::CyrShortI, "LR"},  {130, kindCode::CyrShortI, "RL"},
    {131, kindCode::CyrShortI, "RR"},  {132, kindCode::CyrKa, "LL"},      {133, kindCode::CyrKa, "LR"},
    {134, kindCode::CyrKa, "RL"},      {135, kindCode::CyrKa, "RR"},      {136, kindCode::CyrEl, "LL"},
    {137, kindCode::CyrEl, "LR"},
};
// clang-format on

// Which of P, Q, R, S a code uses: P always; R when P meets R; Q and S by the right link.
struct LadderLinks {
    bool r;  // left link: P meets R (else P reaches Bℓ)
    bool q;
    bool s;  // right link: Q and S meet, Q reaches Br, S reaches Ar, or (neither) a shared node
};

LadderLinks linksOf(char16_t code)
{
    switch (code) {
    case kindCode::CyrZe:
        return {false, true, false};
    case kindCode::CyrI:
        return {true, false, false};
    case kindCode::CyrShortI:
        return {false, false, true};
    case kindCode::CyrKa:
        return {true, true, false};
    default:  // л
        return {true, true, true};
    }
}

bool holds(const PairFacts& f, const PairRoles& r, const LadderLinks& links)
{
    if (!f.bridges(r.fm, r.sm))
        return false;
    if (!(links.r ? f.farEndsMeet(r.fl, r.sl) : f.farEndMeetsEnd(r.fl, r.sl)))
        return false;
    if (links.q && links.s)
        return f.farEndsMeet(r.fr, r.sr);
    if (links.q)
        return f.farEndMeetsEnd(r.fr, r.sr);
    if (links.s)
        return f.endMeetsFarEnd(r.fr, r.sr);
    return f.sharedNode(r.fr, r.sr);
}

PairFold ladderFold(const PairFacts& f, const LadderRow& row, const PairRoles& r, const LadderLinks& links,
                    const VirtualPartTable& table)
{
    // A part that the pattern does not use drops out of every sum and max: it counts 0.
    auto w = [&](int end, bool used) { return used ? pairWidthOf(f.loneEndPart(end), table) : 0.0; };
    auto h = [&](int end, bool used) { return used ? pairHeightOf(f.loneEndPart(end), table) : 0.0; };
    const double wx = w(r.fm, true), hx = h(r.fm, true);
    const double wp = w(r.fl, true), hp = h(r.fl, true);
    const double wq = w(r.fr, links.q), hq = h(r.fr, links.q);
    const double wr = w(r.sl, links.r), hr = h(r.sl, links.r);
    const double ws = w(r.sr, links.s), hs = h(r.sr, links.s);

    PairFold fold;
    fold.pattern = row.pattern;
    fold.code = row.code;
    fold.sides = r.sides();
    fold.members = {f.end(r.fl), f.loneEndPart(r.fm), f.farEnd(r.fl)};
    QStringList dropped{f.loneEndPart(r.fm), f.farEnd(r.fm), f.loneEndPart(r.fl)};
    if (links.q) {
        fold.members << f.loneEndPart(r.fr);
        dropped << f.loneEndPart(r.fr);
    }
    if (links.r) {
        fold.members << f.farEnd(r.sl);
        dropped << f.loneEndPart(r.sl) << f.farEnd(r.sl);
    }
    if (links.s) {
        fold.members << f.loneEndPart(r.sr);
        dropped << f.loneEndPart(r.sr) << f.farEnd(r.sr);
    }
    fold.members << f.end(r.sr);

    switch (row.code) {
    case kindCode::CyrZe:
        fold.width = wp + r.wf() + maxTolerant(wq, wx + r.ws()) + 0.5;
        fold.height = maxTolerant(maxTolerant(hp, hq), r.hf()) + r.hs() + hx;
        break;
    case kindCode::CyrI:
        fold.width = maxTolerant(wp + r.wf(), wr) + wx + r.ws() + 0.5;
        fold.height = maxTolerant(hp, r.hf()) + hx + maxTolerant(hr, r.hs());
        break;
    case kindCode::CyrShortI:
        fold.width = wp + r.wf() + r.ws() + wx + ws + 0.5;
        fold.height = maxTolerant(hp, r.hf()) + hx + maxTolerant(r.hs(), hs);
        break;
    case kindCode::CyrKa:
        fold.width = maxTolerant(wp + r.wf(), wr) + maxTolerant(r.ws() + wx, wq) + 0.5;
        fold.height = maxTolerant(maxTolerant(hp, hq), r.hf()) + maxTolerant(r.hs(), hr) + hx;
        break;
    default:  // л
        fold.width = maxTolerant(wp + r.wf(), wr) + maxTolerant(wq, wx + r.ws() + ws) + 0.5;
        fold.height = maxTolerant(maxTolerant(hp, hq), r.hf()) + hx + maxTolerant(maxTolerant(hr, hs), r.hs());
        break;
    }
    setPairRewrite(fold, f, f.farEnd(r.fl), links.q ? f.farEnd(r.fr) : f.end(r.fr), dropped);
    return fold;
}

}  // namespace

std::optional<PairFold> matchMiddleBridgeLadders(const PairFacts& facts, const VirtualPartTable& table)
{
    for (const LadderRow& row : kLadderRows) {
        const PairRoles roles(facts, table, row.sides);
        const LadderLinks links = linksOf(row.code);
        if (holds(facts, roles, links))
            return ladderFold(facts, row, roles, links, table);
    }
    return std::nullopt;
}

}  // namespace qm
