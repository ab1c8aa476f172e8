// Two three-terminal parts joined by two lone two-terminal parts, each wired alone between an end
// of one and an end of the other.
#include "diagram/rules/pair_patterns.h"

namespace qm {

namespace {

struct LoneBridgeRow {
    int pattern;
    char16_t code;
    const char* sides;
    // Passed to PairRoles with the sides. Rows 64 to 67 repeat υ's four sides with it set, so each
    // of those sides is tried both ways.
    bool exchanged;
};

// clang-format off
constexpr LoneBridgeRow kLoneBridgeRows[] = {
    {50, kindCode::Sigma, "RL", false},   {51, kindCode::Sigma, "LR", false},
    {52, kindCode::Sigma, "RR", false},   {53, kindCode::Sigma, "LL", false},
    {54, kindCode::Tau, "RL", false},     {55, kindCode::Tau, "LL", false},
    {56, kindCode::Tau, "RR", false},     {57, kindCode::Tau, "LR", false},
    {58, kindCode::Rho, "LR", false},     {59, kindCode::Rho, "LL", false},
    {60, kindCode::Upsilon, "RR", false}, {61, kindCode::Upsilon, "RL", false},
    {62, kindCode::Upsilon, "LR", false}, {63, kindCode::Upsilon, "LL", false},
    {64, kindCode::Upsilon, "RR", true},  {65, kindCode::Upsilon, "RL", true},
    {66, kindCode::Upsilon, "LR", true},  {67, kindCode::Upsilon, "LL", true},
};
// clang-format on

// The two bridges of each code, as (end of F, end of S); X is the first, Y the second.
struct Bridges {
    int x[2];
    int y[2];
};

// Maps a code to the role ends its two bridges must join. ρ joins only outer ends, σ joins the two
// middles, and τ and υ each join a middle of one part to an end of the other.
Bridges bridgesOf(char16_t code, const PairRoles& r)
{
    switch (code) {
    case kindCode::Sigma:
        return {{r.fm, r.sm}, {r.fr, r.sl}};
    case kindCode::Tau:
        return {{r.fm, r.sl}, {r.fr, r.sm}};
    case kindCode::Rho:
        return {{r.fl, r.sr}, {r.fr, r.sl}};
    default:  // υ
        return {{r.fr, r.sm}, {r.fl, r.sl}};
    }
}

PairFold loneBridgeFold(const PairFacts& f, const LoneBridgeRow& row, const PairRoles& r, const Bridges& b,
                        const VirtualPartTable& table)
{
    // Each lone part is named by its terminal at F's end, which is the first element of its
    // bridge.
    const QString& x = f.loneEndPart(b.x[0]);
    const QString& y = f.loneEndPart(b.y[0]);
    const double wx = pairWidthOf(x, table);
    const double hx = pairHeightOf(x, table);
    const double wy = pairWidthOf(y, table);
    const double hy = pairHeightOf(y, table);
    PairFold fold;
    fold.pattern = row.pattern;
    fold.code = row.code;
    fold.sides = r.sides();
    // Member order follows the code: τ lists Y before X, ρ and υ start from F's middle, and ρ also
    // ends at S's middle. For σ with wf=2, ws=3, wx=1 and wy=1.5, the width is 2 + 3 + 1.5 + 0.5 =
    // 7.
    switch (row.code) {
    case kindCode::Sigma:
        fold.members = {f.end(r.fl), x, y, f.end(r.sr)};
        fold.width = r.wf() + r.ws() + maxTolerant(wx, wy) + 0.5;
        fold.height = maxTolerant(maxTolerant(r.hf(), r.hs()), hy) + hx;
        break;
    case kindCode::Tau:
        fold.members = {f.end(r.fl), y, x, f.end(r.sr)};
        fold.width = r.wf() + r.ws() + maxTolerant(wx, wy) + 0.5;
        fold.height = maxTolerant(r.hf(), hy) + maxTolerant(r.hs(), hx);
        break;
    case kindCode::Rho:
        fold.members = {f.end(r.fm), y, x, f.end(r.sm)};
        fold.width = maxTolerant(r.wf() + r.ws() + wy, wx) + 1.0;
        fold.height = maxTolerant(maxTolerant(r.hf(), r.hs()), hy) + hx + 0.125;
        break;
    default:  // υ
        fold.members = {f.end(r.fm), x, y, f.end(r.sr)};
        fold.width = maxTolerant(r.wf() + wx, wy) + r.ws() + 0.75;
        fold.height = maxTolerant(r.hf(), hx) + maxTolerant(hy, r.hs()) + 0.125;
        break;
    }
    // The first and last members become the outer ends, and X and Y go in the extra list.
    renameOuterEnds(fold, f, fold.members.first(), fold.members.last(), {x, y});
    return fold;
}

}  // namespace

// Roles are rebuilt for each row because sides and exchange differ from row to row. The first row
// whose two bridges both hold returns.
std::optional<PairFold> matchTwoLoneBridges(const PairFacts& facts, const VirtualPartTable& table)
{
    for (const LoneBridgeRow& row : kLoneBridgeRows) {
        const PairRoles roles(facts, table, row.sides, row.exchanged);
        const Bridges b = bridgesOf(row.code, roles);
        if (facts.bridges(b.x[0], b.x[1]) && facts.bridges(b.y[0], b.y[1]))
            return loneBridgeFold(facts, row, roles, b, table);
    }
    // No row matched.
    return std::nullopt;
}

}  // namespace qm
