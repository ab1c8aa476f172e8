// Two three-terminal parts whose middles are joined (by a wire, or one lone part for "ж") and whose
// outer ends are joined through lone parts that reach into the other part's node or meet there.
#include "diagram/rules/pair_patterns.h"

namespace qm {

namespace {

// One trial of the group: its pattern number, its code and the sides that fix the roles.
// sumsTurned only changes the order of terms in CyrDe's width and height and in CyrIe's height;
// the members and the rewrite stay the same.
struct AcrossRow {
    int pattern;
    char16_t code;
    const char* sides;
    bool sumsTurned = false;  // the same sizes with their terms in another order
};

// clang-format off
constexpr AcrossRow kAcrossRows[] = {
    {98, kindCode::CyrA, "LL"},    {99, kindCode::CyrA, "LR"},    {100, kindCode::CyrA, "RL"},
    {101, kindCode::CyrA, "RR"},   {102, kindCode::CyrBe, "LL"},  {103, kindCode::CyrBe, "LR"},
    {104, kindCode::CyrVe, "LL"},  {105, kindCode::CyrVe, "LR"},  {106, kindCode::CyrVe, "RL"},
    {107, kindCode::CyrVe, "RR"},  {108, kindCode::CyrGhe, "LL"}, {109, kindCode::CyrGhe, "LR"},
    {110, kindCode::CyrGhe, "RL"}, {111, kindCode::CyrGhe, "RR"}, {112, kindCode::CyrDe, "LL"},
    {113, kindCode::CyrDe, "RR", true}, {114, kindCode::CyrDe, "LR"}, {115, kindCode::CyrDe, "RL", true},
    {116, kindCode::CyrIe, "LL"},  {117, kindCode::CyrIe, "LR", true},
    {118, kindCode::CyrZhe, "LL"}, {119, kindCode::CyrZhe, "LR"}, {120, kindCode::CyrZhe, "RL"},
    {121, kindCode::CyrZhe, "RR"},
};
// clang-format on

std::optional<PairFold> acrossFold(const PairFacts& f, const AcrossRow& row, const PairRoles& r,
                                   const VirtualPartTable& table)
{
    // Read once for every row. Each code but ж needs the middles on a bare wire.
    const bool middlesWired = f.directWire(r.fm, r.sm);
    // Sizes of the lone parts at Aℓ (X), Ar (Y), Bℓ (Z) and Br (U), read only where they hang.
    auto w = [&](int end) { return pairWidthOf(f.loneEndPart(end), table); };
    auto h = [&](int end) { return pairHeightOf(f.loneEndPart(end), table); };
    // Every pair tries every row: read nothing more until a row holds.
    auto wab = [&] { return maxTolerant(r.wf(), r.ws()); };
    const QString& al = f.end(r.fl);
    const QString& ar = f.end(r.fr);
    const QString& br = f.end(r.sr);
    PairFold fold;
    fold.pattern = row.pattern;
    fold.code = row.code;
    // Each case first checks its three links and returns nothing when one fails. The default takes
    // the ж rows 118-121.
    switch (row.code) {
    case kindCode::CyrA:
        // A: the lone part at Fℓ reaches Sℓ's node, and Fr shares a node with Sr. Fℓ's far end
        // becomes ∧ and Fr becomes ∨. Sr, in Fr's node, drops with the other ends, and so does the
        // lone part's near terminal.
        if (!(middlesWired && f.farEndMeetsEnd(r.fl, r.sl) && f.sharedNode(r.fr, r.sr)))
            return std::nullopt;
        fold.members = {al, f.farEnd(r.fl), br};
        // The lone part's width, plus wab(), plus half a cell. A lone part 1 wide with wab() at 3
        // gives 4.5.
        fold.width = w(r.fl) + wab() + 0.5;
        fold.height = maxTolerant(h(r.fl), r.hf()) + r.hs();
        setPairRewrite(fold, f, f.farEnd(r.fl), ar, {f.loneEndPart(r.fl)});
        break;
    case kindCode::CyrBe:
        if (!(middlesWired && f.farEndMeetsEnd(r.fl, r.sl) && f.farEndMeetsEnd(r.fr, r.sr)))
            return std::nullopt;
        fold.members = {al, f.farEnd(r.fl), f.loneEndPart(r.fr), br};
        fold.width = w(r.fl) + wab() + w(r.fr) + 0.5;
        fold.height = maxTolerant(maxTolerant(h(r.fl), h(r.fr)), r.hf()) + r.hs();
        setPairRewrite(fold, f, f.farEnd(r.fl), f.farEnd(r.fr), {f.loneEndPart(r.fl), f.loneEndPart(r.fr)});
        break;
    case kindCode::CyrVe:
        // В: the lone parts at Fℓ and Sℓ meet at their far ends. Fℓ's far end, which stands in
        // that node, becomes ∧, while S's lone part drops by both its terminals.
        if (!(middlesWired && f.farEndsMeet(r.fl, r.sl) && f.sharedNode(r.fr, r.sr)))
            return std::nullopt;
        fold.members = {al, f.farEnd(r.fl), f.farEnd(r.sl), br};
        fold.width = maxTolerant(w(r.fl), w(r.sl)) + wab() + 0.5;
        fold.height = maxTolerant(h(r.fl), r.hf()) + maxTolerant(h(r.sl), r.hs());
        setPairRewrite(fold, f, f.farEnd(r.fl), ar, {f.loneEndPart(r.fl), f.loneEndPart(r.sl), f.farEnd(r.sl)});
        break;
    case kindCode::CyrGhe:
        // Г: the lone part at Sr reaches Fr's node, so Sr's far end, not Fr, becomes ∨.
        if (!(middlesWired && f.farEndMeetsEnd(r.fl, r.sl) && f.endMeetsFarEnd(r.fr, r.sr)))
            return std::nullopt;
        fold.members = {al, f.farEnd(r.fl), f.loneEndPart(r.sr), br};
        fold.width = w(r.fl) + wab() + w(r.sr) + 0.5;
        fold.height = maxTolerant(h(r.fl), r.hf()) + maxTolerant(r.hs(), h(r.sr));
        setPairRewrite(fold, f, f.farEnd(r.fl), f.farEnd(r.sr), {f.loneEndPart(r.fl), f.loneEndPart(r.sr)});
        break;
    case kindCode::CyrDe:
        if (!(middlesWired && f.farEndsMeet(r.fl, r.sl) && f.farEndMeetsEnd(r.fr, r.sr)))
            return std::nullopt;
        fold.members = {al, f.farEnd(r.fl), f.loneEndPart(r.fr), f.farEnd(r.sl), br};
        // Rows 113 and 115 sum the same terms, with Fr's lone part first.
        if (row.sumsTurned) {
            fold.width = w(r.fr) + wab() + maxTolerant(w(r.fl), w(r.sl)) + 0.5;
            fold.height = maxTolerant(maxTolerant(h(r.fr), h(r.fl)), r.hf()) + maxTolerant(r.hs(), h(r.sl));
        } else {
            fold.width = maxTolerant(w(r.fl), w(r.sl)) + wab() + w(r.fr) + 0.5;
            fold.height = maxTolerant(maxTolerant(h(r.fl), h(r.fr)), r.hf()) + maxTolerant(r.hs(), h(r.sl));
        }
        // Both far ends on F's side are renamed. The lone part at Sℓ drops by both terminals, and
        // those at Fℓ and Fr drop by their near ones.
        setPairRewrite(fold, f, f.farEnd(r.fl), f.farEnd(r.fr),
                       {f.loneEndPart(r.fl), f.loneEndPart(r.fr), f.loneEndPart(r.sl), f.farEnd(r.sl)});
        break;
    case kindCode::CyrIe:
        if (!(middlesWired && f.farEndsMeet(r.fl, r.sl) && f.farEndsMeet(r.fr, r.sr)))
            return std::nullopt;
        fold.members = {al, f.farEnd(r.fl), f.loneEndPart(r.fr), f.farEnd(r.sl), f.loneEndPart(r.sr), br};
        fold.width = maxTolerant(w(r.fl), w(r.sl)) + wab() + maxTolerant(w(r.fr), w(r.sr)) + 0.5;
        fold.height = maxTolerant(maxTolerant(h(r.fl), h(r.fr)), r.hf()) +
                      (row.sumsTurned ? maxTolerant(maxTolerant(h(r.sr), h(r.sl)), r.hs())
                                      : maxTolerant(maxTolerant(h(r.sl), h(r.sr)), r.hs()));
        setPairRewrite(fold, f, f.farEnd(r.fl), f.farEnd(r.fr),
                       {f.loneEndPart(r.fl), f.loneEndPart(r.fr), f.loneEndPart(r.sl), f.farEnd(r.sl),
                        f.loneEndPart(r.sr), f.farEnd(r.sr)});
        break;
    default:  // ж
        // ж: the middles have no wire between them; one lone part alone on both bridges them, and
        // both its terminals drop. Its size is added on, and F's and S's widths are summed rather
        // than taken through wab().
        if (!(f.bridges(r.fm, r.sm) && f.farEndMeetsEnd(r.fl, r.sl) && f.sharedNode(r.fr, r.sr)))
            return std::nullopt;
        fold.members = {al, f.loneEndPart(r.fm), f.farEnd(r.fl), br};
        fold.width = w(r.fl) + r.wf() + r.ws() + w(r.fm) + 0.5;
        fold.height = maxTolerant(h(r.fl), r.hf()) + r.hs() + h(r.fm);
        setPairRewrite(fold, f, f.farEnd(r.fl), ar, {f.loneEndPart(r.fl), f.loneEndPart(r.fm), f.loneEndPart(r.sm)});
        break;
    }
    // The sides are read only once a row has held.
    fold.sides = r.sides();
    return fold;
}

}  // namespace

std::optional<PairFold> matchLonePartsAcross(const PairFacts& facts, const VirtualPartTable& table)
{
    // Rows go in table order, each with roles built from its own sides. The first row that holds
    // gives the group's fold, so the lowest pattern number wins when several hold.
    for (const AcrossRow& row : kAcrossRows) {
        if (auto fold = acrossFold(facts, row, PairRoles(facts, table, row.sides), table))
            return fold;
    }
    return std::nullopt;
}

}  // namespace qm
