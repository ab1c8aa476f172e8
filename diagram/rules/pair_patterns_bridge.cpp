// Two three-terminal parts side by side whose outer ends meet pairwise, each directly or through a
// lone part, in two nodes of three members bridged by one part X. A◎ and B◎ are left as they are
// and become the new part's ends.
#include "diagram/rules/pair_patterns.h"

namespace qm {

namespace {

// Which legs carry a lone part: A's and B's ends at the first node, A's and B's at the second.
struct BridgeCode {
    char16_t code;
    bool aFirst, bFirst, aSecond, bSecond;
};

constexpr BridgeCode kDownLeft{kindCode::LightDownAndLeft, false, false, false, false};
constexpr BridgeCode kUpLeftHeavy{kindCode::UpLightAndLeftHeavy, true, false, false, false};
constexpr BridgeCode kDownLeftHeavy{kindCode::DownLightAndLeftHeavy, true, false, true, false};
constexpr BridgeCode kUpLeftAllHeavy{kindCode::HeavyUpAndLeft, true, true, true, false};
constexpr BridgeCode kDownLeftAllHeavy{kindCode::HeavyDownAndLeft, true, true, true, true};

struct BridgeRow {
    int pattern;
    const BridgeCode* code;
    const char* sides;
};

// clang-format off
constexpr BridgeRow kBridgeRows[] = {
    {402, &kDownLeft, "LL"},       {403, &kDownLeft, "LR"},       {404, &kUpLeftHeavy, "LL"},
    {405, &kUpLeftHeavy, "LR"},    {406, &kUpLeftHeavy, "RL"},    {407, &kUpLeftHeavy, "RR"},
    {408, &kDownLeftHeavy, "LL"},  {409, &kDownLeftHeavy, "LR"},  {410, &kUpLeftAllHeavy, "LL"},
    {411, &kUpLeftAllHeavy, "LR"}, {412, &kDownLeftAllHeavy, "LL"}, {413, &kDownLeftAllHeavy, "LR"},
};
// clang-format on

PairFold bridgeFold(const PairFacts& f, const BridgeRow& row, const PairRoles& r, const QString& t1, const QString& t2,
                    const VirtualPartTable& table)
{
    const BridgeCode& c = *row.code;
    auto w = [&](int end) { return pairWidthOf(f.loneEndPart(end), table); };
    auto h = [&](int end) { return pairHeightOf(f.loneEndPart(end), table); };
    auto wider = [&](bool a, int aEnd, bool b, int bEnd) {
        return a && b ? maxTolerant(w(aEnd), w(bEnd)) : a ? w(aEnd) : b ? w(bEnd) : 0.0;
    };

    PairFold fold;
    fold.pattern = row.pattern;
    fold.code = c.code;
    fold.sides = r.sides();
    QStringList dropped{t1, t2};
    fold.members = {f.end(r.fl), t1};
    addLonePart(fold, dropped, f, c.aFirst, r.fl, false);
    addLonePart(fold, dropped, f, c.aSecond, r.fr, true);
    addLonePart(fold, dropped, f, c.bFirst, r.sl, false);
    addLonePart(fold, dropped, f, c.bSecond, r.sr, true);
    fold.members << f.end(r.sr);

    fold.width = wider(c.aFirst, r.fl, c.bFirst, r.sl) + maxOfFive(r.wf(), r.ws(), pairWidthOf(t1, table)) +
                 wider(c.aSecond, r.fr, c.bSecond, r.sr) + 1.0;
    double aSide = r.hf();
    if (c.aFirst && c.aSecond)
        aSide = maxOfFive(h(r.fl), h(r.fr), r.hf());
    else if (c.aFirst)
        aSide = maxTolerant(h(r.fl), r.hf());
    double bSide = r.hs();
    if (c.bFirst && c.bSecond)
        bSide = maxOfFive(h(r.sl), h(r.sr), r.hs());
    else if (c.bFirst)
        bSide = maxTolerant(r.hs(), h(r.sl));
    fold.height = aSide + bSide + pairHeightOf(t1, table) + 0.25;

    setPairRewrite(fold, f, f.end(r.fm), f.end(r.sm), dropped);
    return fold;
}

}  // namespace

std::optional<PairFold> matchBridgeBetweenEnds(const PairFacts& facts, const VirtualPartTable& table)
{
    for (const BridgeRow& row : kBridgeRows) {
        const PairRoles r(facts, table, row.sides);
        const BridgeCode& c = *row.code;
        const QString& t1 = facts.thirdMember(r.fl, c.aFirst, r.sl, c.bFirst);
        const QString& t2 = facts.thirdMember(r.fr, c.aSecond, r.sr, c.bSecond);
        if (onePartBetween(t1, t2))
            return bridgeFold(facts, row, r, t1, t2, table);
    }
    return std::nullopt;
}

}  // namespace qm
