// A's middle A◎ is one outer end of the folded circuit and B's end b2 the other. A's end a1 and B's
// end b1 meet in one node of three members, A's end a2 and B◎ in another, each leg directly or
// through one lone part, and one bridge part X joins the two nodes.
#include "diagram/rules/pair_patterns.h"

namespace qm {

namespace {

// Which legs carry a lone part: a1, a2, b1, B◎.
struct LegCode {
    char16_t code;
    bool a1, a2, b1, bm;
};

constexpr int kFirstMiddleOuterPattern = 414;
// clang-format off
constexpr LegCode kLegCodes[] = {
    {kindCode::LightVerticalAndLeft, false, false, false, false},  // ┤
    {kindCode::LightVerticalAndRight, true, false, false, false},   // ├
    {kindCode::VerticalLightAndLeftHeavy, false, true, false, false},   // ┥
    {kindCode::VerticalLightAndRightHeavy, false, false, true, false},   // ┝
    {kindCode::UpHeavyAndLeftDownLight, false, false, false, true},   // ┦
    {kindCode::UpHeavyAndRightDownLight, true, true, false, false},    // ┞
    {kindCode::DownHeavyAndLeftUpLight, true, false, true, false},    // ┧
    {kindCode::DownHeavyAndRightUpLight, true, false, false, true},    // ┟
    {kindCode::VerticalHeavyAndLeftLight, false, true, true, false},    // ┨
    {kindCode::VerticalHeavyAndRightLight, false, true, false, true},    // ┠
    {kindCode::DownLightAndLeftUpHeavy, false, false, true, true},    // ┩
    {kindCode::DownLightAndRightUpHeavy, true, true, true, false},     // ┡
    {kindCode::UpLightAndLeftDownHeavy, true, true, false, true},     // ┪
    {kindCode::UpLightAndRightDownHeavy, true, false, true, true},     // ┢
    {kindCode::HeavyVerticalAndLeft, false, true, true, true},     // ┫
    {kindCode::HeavyVerticalAndRight, true, true, true, true},      // ┣
};
// clang-format on

PairFold middleOuterFold(const PairFacts& f, const LegCode& c, int pattern, const PairRoles& r, const QString& t1,
                         const QString& t2, const VirtualPartTable& table)
{
    auto w = [&](int end) { return pairWidthOf(f.loneEndPart(end), table); };
    auto h = [&](int end) { return pairHeightOf(f.loneEndPart(end), table); };

    PairFold fold;
    fold.pattern = pattern;
    fold.code = c.code;
    fold.sides = r.sides();
    QStringList dropped{t1, t2};
    fold.members = {f.end(r.fl), t1};
    addLonePart(fold, dropped, f, c.a1, r.fl, false);
    addLonePart(fold, dropped, f, c.a2, r.fr, true);
    addLonePart(fold, dropped, f, c.b1, r.sl, false);
    addLonePart(fold, dropped, f, c.bm, r.sm, false);
    fold.members << f.end(r.sr);

    // A's lone parts in the order of A○ then A●, whatever the variant.
    const bool leftFirst = r.fl == pairEnd::ALeft;
    const int first = leftFirst ? r.fl : r.fr;
    const int second = leftFirst ? r.fr : r.fl;
    const bool firstUsed = leftFirst ? c.a1 : c.a2;
    const bool secondUsed = leftFirst ? c.a2 : c.a1;
    double aWidth = r.wf();
    double aHeight = r.hf();
    for (const auto& [used, end] : {std::pair{firstUsed, first}, std::pair{secondUsed, second}}) {
        if (used) {
            aWidth += w(end);
            aHeight = maxTolerant(aHeight, h(end));
        }
    }
    const double wx = pairWidthOf(t1, table);
    const double hx = pairHeightOf(t1, table);
    fold.width =
        (c.b1 ? maxOfFive(aWidth, wx, w(r.sl)) : maxTolerant(aWidth, wx)) + (c.bm ? w(r.sm) : 0.0) + r.ws() + 0.75;
    fold.height =
        aHeight + (c.bm ? maxTolerant(hx, h(r.sm)) : hx) + (c.b1 ? maxTolerant(r.hs(), h(r.sl)) : r.hs()) + 0.125;

    setPairRewrite(fold, f, f.end(r.fm), f.end(r.sr), dropped);
    return fold;
}

}  // namespace

std::optional<PairFold> matchMiddleAsOuterEnd(const PairFacts& facts, const VirtualPartTable& table)
{
    return firstBridgedCodeAndSides(
        facts, table, kFirstMiddleOuterPattern, kLegCodes,
        [&](const LegCode& c, const PairRoles& r) {
            return BridgeLegs{facts.thirdMember(r.fl, c.a1, r.sl, c.b1), facts.thirdMember(r.fr, c.a2, r.sm, c.bm)};
        },
        middleOuterFold);
}

}  // namespace qm
