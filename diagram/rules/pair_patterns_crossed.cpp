// The crossed bridge: A◎ and B's end b1 meet in one node of three members, A's end a1 and B◎ in
// another, each leg directly or through one lone part, and one bridge part X joins the two nodes.
// A's other end a2 and B's other end b2 are the outer ends. Last, the doubled three-terminal part.
#include "diagram/rules/pair_patterns.h"

namespace qm {

namespace {

// Which legs carry a lone part: A◎, b1, a1, B◎.
struct CrossedCode {
    char16_t code;
    bool am, b1, a1, bm;
};

constexpr int kFirstCrossedPattern = 518;
// clang-format off
constexpr CrossedCode kCrossedCodes[] = {
    {kindCode::RightLightAndLeftUpHeavy, false, false, false, false},  // ┹
    {kindCode::RightLightAndLeftDownHeavy, false, false, true, false},   // ┱
    {kindCode::LeftLightAndRightUpHeavy, true, false, false, false},   // ┺
    {kindCode::LeftLightAndRightDownHeavy, true, false, true, false},    // ┲
    {kindCode::HeavyUpAndHorizontal, false, true, true, false},    // ┻
    {kindCode::HeavyDownAndHorizontal, false, false, true, true},    // ┳
    {kindCode::RightUpHeavyAndLeftDownLight, true, false, false, true},    // ╄
    {kindCode::LightVerticalAndHorizontal, true, true, true, false},     // ┼
    {kindCode::LeftDownHeavyAndRightUpLight, true, false, true, true},     // ╅
    {kindCode::LeftHeavyAndRightVerticalLight, true, true, true, true},      // ┽
};
// clang-format on

PairFold crossedFold(const PairFacts& f, const CrossedCode& c, int pattern, const PairRoles& r, const QString& t1,
                     const QString& t2, const VirtualPartTable& table)
{
    const int a1 = r.fr;
    const int a2 = r.fl;
    auto w = [&](bool used, int end) { return used ? pairWidthOf(f.loneEndPart(end), table) : 0.0; };
    auto h = [&](bool used, int end) { return used ? pairHeightOf(f.loneEndPart(end), table) : 0.0; };

    PairFold fold;
    fold.pattern = pattern;
    fold.code = c.code;
    fold.sides = r.sides();
    QStringList dropped{t1, t2};
    fold.members = {f.end(a2), t1};
    addLonePart(fold, dropped, f, c.a1, a1, true);
    addLonePart(fold, dropped, f, c.am, r.fm, true);
    addLonePart(fold, dropped, f, c.b1, r.sl, false);
    addLonePart(fold, dropped, f, c.bm, r.sm, false);
    fold.members << f.end(r.sr);

    // Absent parts count 0 and so drop out of every max; with a part at A◎, a1's part comes first.
    const double wx = pairWidthOf(t1, table);
    const double across = c.am ? maxOfFive(w(c.a1, a1), wx, w(c.b1, r.sl)) : maxOfFive(wx, w(c.a1, a1), w(c.b1, r.sl));
    fold.width = r.wf() + w(c.am, r.fm) + across + w(c.bm, r.sm) + r.ws() + 0.5;
    fold.height = maxTolerant(r.hf(), h(c.a1, a1)) + maxOfFive(h(c.am, r.fm), pairHeightOf(t1, table), h(c.bm, r.sm)) +
                  maxTolerant(r.hs(), h(c.b1, r.sl));

    setPairRewrite(fold, f, f.end(a2), f.end(r.sr), dropped);
    return fold;
}

// One end of each part meets in a node that holds more than the two.
bool meetsAmongOthers(const PairFacts& f, int x, int y) { return f.sharedNode(x, y) && !f.directWire(x, y); }

}  // namespace

std::optional<PairFold> matchCrossedBridge(const PairFacts& facts, const VirtualPartTable& table)
{
    return firstBridgedCodeAndSides(
        facts, table, kFirstCrossedPattern, kCrossedCodes,
        [&](const CrossedCode& c, const PairRoles& r) {
            return BridgeLegs{facts.thirdMember(r.fm, c.am, r.sl, c.b1), facts.thirdMember(r.fr, c.a1, r.sm, c.bm)};
        },
        crossedFold);
}

std::optional<PairFold> matchDoubledThreeTerminal(const PairFacts& facts, const VirtualPartTable& table)
{
    int pattern = 558;
    for (const char* sides : kFourSides) {
        const PairRoles r(facts, table, sides);
        if (meetsAmongOthers(facts, r.fl, r.sl) && meetsAmongOthers(facts, r.fr, r.sm) &&
            meetsAmongOthers(facts, r.fm, r.sr)) {
            PairFold fold;
            fold.pattern = pattern;
            fold.code = kindCode::DoubledThreeTerminal;
            fold.sides = r.sides();
            fold.members = {facts.end(r.fl), facts.end(r.sr)};
            fold.width = maxTolerant(r.wf(), r.ws()) + 0.75;
            fold.height = r.hf() + r.hs() + 0.375;
            // A's ends become the new part's, so it is listed and paired like a real one.
            fold.renamed = {{facts.end(r.fl), endMark::Left},
                            {facts.end(r.fr), endMark::Right},
                            {facts.end(r.fm), endMark::Middle}};
            fold.dropped = {facts.end(pairEnd::BLeft), facts.end(pairEnd::BMiddle), facts.end(pairEnd::BRight)};
            return fold;
        }
        ++pattern;
    }
    return std::nullopt;
}

}  // namespace qm
