// An end a1 of A and an end b1 of B meet in one node of three members, the middles A◎ and B◎ in
// another, each leg directly or through one lone part, and one bridge part X joins the two nodes.
// A's other end a2 and B's other end b2 are the outer ends.
#include "diagram/rules/pair_patterns.h"

namespace qm {

namespace {

// Which legs carry a lone part: a1, A◎, b1, B◎.
struct MiddleLegCode {
    char16_t code;
    bool a1, am, b1, bm;
};

constexpr int kFirstMiddleBridgePattern = 478;
// clang-format off
constexpr MiddleLegCode kMiddleLegCodes[] = {
    {kindCode::LightUpAndHorizontal, false, false, false, false},  // ┴
    {kindCode::LightDownAndHorizontal, true, false, false, false},   // ┬
    {kindCode::LeftHeavyAndRightUpLight, false, true, false, false},   // ┵
    {kindCode::LeftHeavyAndRightDownLight, true, true, false, false},    // ┭
    {kindCode::RightHeavyAndLeftUpLight, true, false, false, true},    // ┶
    {kindCode::RightHeavyAndLeftDownLight, true, false, true, false},    // ┮
    {kindCode::UpLightAndHorizontalHeavy, false, true, false, true},    // ┷
    {kindCode::DownLightAndHorizontalHeavy, true, true, false, true},     // ┯
    {kindCode::UpHeavyAndHorizontalLight, true, true, true, false},     // ┸
    {kindCode::DownHeavyAndHorizontalLight, true, true, true, true},      // ┰
};
// clang-format on

PairFold middleBridgeFold(const PairFacts& f, const MiddleLegCode& c, int pattern, const PairRoles& r,
                          const QString& t1, const QString& t2, const VirtualPartTable& table)
{
    // A's outer end a2 is its left role, a1 its right one.
    const int a1 = r.fr;
    const int a2 = r.fl;
    auto w = [&](int end) { return pairWidthOf(f.loneEndPart(end), table); };
    auto h = [&](int end) { return pairHeightOf(f.loneEndPart(end), table); };
    auto wider = [&](bool x, int xEnd, bool y, int yEnd) {
        return x && y ? maxTolerant(w(xEnd), w(yEnd)) : x ? w(xEnd) : y ? w(yEnd) : 0.0;
    };

    PairFold fold;
    fold.pattern = pattern;
    fold.code = c.code;
    fold.sides = r.sides();
    QStringList dropped{t1, t2};
    fold.members = {f.end(a2), t2};
    addLonePart(fold, dropped, f, c.a1, a1, true);
    addLonePart(fold, dropped, f, c.am, r.fm, true);
    addLonePart(fold, dropped, f, c.bm, r.sm, false);
    addLonePart(fold, dropped, f, c.b1, r.sl, false);
    fold.members << f.end(r.sr);

    fold.width =
        r.wf() + wider(c.a1, a1, c.am, r.fm) + pairWidthOf(t1, table) + wider(c.b1, r.sl, c.bm, r.sm) + r.ws() + 0.5;
    const double outer = maxOfFive(r.hf(), c.a1 ? h(a1) : 0.0, c.b1 ? h(r.sl) : 0.0, r.hs());
    const double hq = c.am && c.bm ? maxTolerant(h(r.fm), h(r.sm)) : c.am ? h(r.fm) : c.bm ? h(r.sm) : 0.125;
    fold.height = outer + pairHeightOf(t1, table) + hq;

    setPairRewrite(fold, f, f.end(a2), f.end(r.sr), dropped);
    return fold;
}

}  // namespace

std::optional<PairFold> matchBridgeFromMiddles(const PairFacts& facts, const VirtualPartTable& table)
{
    return firstBridgedCodeAndSides(
        facts, table, kFirstMiddleBridgePattern, kMiddleLegCodes,
        [&](const MiddleLegCode& c, const PairRoles& r) {
            return BridgeLegs{facts.thirdMember(r.fr, c.a1, r.sl, c.b1), facts.thirdMember(r.fm, c.am, r.sm, c.bm)};
        },
        middleBridgeFold);
}

}  // namespace qm
