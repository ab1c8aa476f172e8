// The templates of a pair of three-terminal parts chained from the first one's middle to the
// second one's end, the second one's middle wired back over the top to the left node ("м", "н",
// "о", "р", "с", "у", "х", "ш", "ь", "э", "ю", "ㄅ", "ㄉ", "ˋ", "ˊ"). Below a top margin of an eighth
// unit that carries that wire, the second part T2 stands in an upper row and the first part T1 in
// a lower row, both with their middle leads up, between two rails a quarter unit inside the box.
// The codes differ only in which ends reach their nodes through a member instead of a wire, so
// one table made from the members' roles draws them all. The "∨" drawing is the "∧" one mirrored
// with its rows after the rails in reverse order; where the upper row may be narrower than the
// member under it, it is written out, the upper row packed at the left rail.
#include <algorithm>

#include "diagram/drawer/pair_table.h"

namespace qm {

namespace {

using namespace grid;

// Which member stands at each place; 0 where the ends meet by a plain wire. T1 is member 1, T2
// the last member.
struct TopWireRoles {
    char16_t code;
    int count;  // members
    int link;  // from T1's middle to T2's end, before T2 in the upper row
    int left;  // from the left node to T1, before T1 in the lower row
    int right;  // from T1 to the right node, after T1 in the lower row, under the upper row
    int beyond;  // from T2 to the right node, after T2 in the upper row
    // Where the lower row has its right member, that member's column as wide as the upper row:
    // the widths compared in pixels rather than in grid units.
    bool columnInPixels = false;
    // In the "∨" layout with the upper row packed at the left rail: the column's member is drawn
    // before the upper row rather than after it.
    bool columnDrawnFirst = false;
};

constexpr TopWireRoles kTopWireCodes[] = {
    {kindCode::CyrEm, 2, 0, 0, 0, 0},  // м
    {kindCode::CyrEn, 3, 0, 2, 0, 0},  // н
    {kindCode::CyrO, 3, 0, 0, 2, 0},  // о (Cyrillic)
    {kindCode::CyrEr, 3, 0, 0, 0, 2},  // р (Cyrillic)
    {kindCode::CyrEs, 4, 0, 2, 3, 0},  // с (Cyrillic)
    {kindCode::CyrU, 4, 0, 2, 0, 3},  // у (Cyrillic)
    {kindCode::CyrHa, 4, 0, 0, 2, 3},  // х (Cyrillic)
    {kindCode::CyrSha, 5, 0, 2, 3, 4, false, true},  // ш
    {kindCode::CyrSoftSign, 3, 2, 0, 0, 0},  // ь
    {kindCode::CyrE, 4, 2, 3, 0, 0},  // э
    {kindCode::CyrYu, 4, 2, 0, 3, 0, true, true},  // ю
    {kindCode::BopomofoB, 4, 2, 0, 0, 3},  // ㄅ
    {kindCode::BopomofoD, 5, 2, 3, 4, 0, false, true},  // ㄉ
    {kindCode::GraveTone, 5, 2, 3, 0, 4},  // ˋ
    {kindCode::AcuteTone, 5, 2, 0, 3, 4},  // ˊ
};

// An absent member is as wide as nothing.
GridSum widthOf(int i) { return i ? Wm(i) : GridSum(); }

// A row's height: the running maximum of its members' heights in member order.
GridSum rowHeight(std::initializer_list<int> ids)
{
    std::vector<GridSum> heights;
    for (int i : ids)
        if (i)
            heights.push_back(Hm(i));
    return heights.size() == 1 ? heights.front() : GridSum::maximum(std::move(heights));
}

// The rows whose place is filled (a member there, or a choice made), in order.
Rows present(std::initializer_list<std::pair<int, TemplateRow>> places)
{
    Rows rows;
    for (const auto& [member, row] : places)
        if (member)
            rows.push_back(row);
    return rows;
}

PairTemplate topWire(const TopWireRoles& r)
{
    const GridSum lowerH = rowHeight({1, r.left, r.right}), upperH = rowHeight({r.link, r.beyond, r.count});
    const GridSum lowerTop = 0.125 + upperH, lowerMid = H - 0.5 * lowerH, upperMid = 0.125 + 0.5 * upperH;
    const GridSum wLeft = widthOf(r.left), wLink = widthOf(r.link), wBeyond = widthOf(r.beyond);
    const GridSum chain = wLink + wBeyond + Wm(r.count);  // the upper row's own width
    // The width above T1's right end: the right member's column, or the upper row.
    GridSum column = chain;
    if (r.right)
        column = r.columnInPixels ? GridSum::pixelMaximum(Wm(r.right), chain) : mx(Wm(r.right), chain);
    // T2 alone above the right member is drawn as wide as its column.
    const bool stretchT2 = r.right && !r.link && !r.beyond;
    const GridSum wT2 = stretchT2 ? column : Wm(r.count);
    const Rows dots{dot(0.25, 0.5 * H), dot(W - 0.25, 0.5 * H)};

    // "∧": T1 in the lower row with its members from the left rail, the upper row from T1's right
    // edge, the top wire from the left rail's top to T2's middle lead.
    const GridSum t1X = 0.25 + wLeft, columnX = t1X + W1, t1Middle = t1X + 0.5 * W1, t2X = columnX + wLink;
    const Rows rails{vLine(0.25, 0.125, lowerMid), vLine(W - 0.25, upperMid, lowerMid)};
    const Rows body =
        present({{r.left, byItself(r.left, 0.25, lowerTop, wLeft, lowerH)}}) +
        Rows{byItself(1, t1X, lowerTop, W1, lowerH, SideArg::First),
             r.right ? byItself(r.right, columnX, lowerTop, column, lowerH) : hLine(columnX, lowerMid, W - 0.25),
             vLine(t1Middle, upperMid, lowerTop), hLine(t1Middle, upperMid, columnX)} +
        present({{r.link, byItself(r.link, columnX, 0.125, wLink, upperH)},
                 {r.count, byItself(r.count, t2X, 0.125, wT2, upperH, SideArg::Second)},
                 {r.beyond, byItself(r.beyond, t2X + wT2, 0.125, wBeyond, upperH)},
                 {r.right && !stretchT2, filler(columnX + chain, upperMid, W - 0.25, column - chain)}}) +
        Rows{hLine(0.25, 0.125, t2X + 0.5 * wT2)};

    PairTemplate t{r.code, rails + body + dots, {}, W, {}, true, r.count};
    if (!r.right || stretchT2) {
        // The mirror of the rails, then of the other rows from the last.
        Rows reversed = body;
        std::reverse(reversed.begin(), reversed.end());
        t.backward = mirroredRows(PairTemplate{r.code, rails + reversed, {}, W, {}}) + dots;
        return t;
    }
    // "∨" with the upper row packed at the left rail, the wire from T1's middle reaching over the
    // gap to the row's end.
    const GridSum t1Back = 0.25 + column, t1BackMiddle = t1Back + 0.5 * W1, t2Back = 0.25 + wBeyond;
    const TemplateRow columnMember = byPartner(r.right, 0.25, lowerTop, column, lowerH);
    t.backward = Rows{vLine(0.25, upperMid, lowerMid), vLine(W - 0.25, 0.125, lowerMid)} +
                 present({{r.columnDrawnFirst, columnMember},
                          {r.beyond, byPartner(r.beyond, 0.25, 0.125, wBeyond, upperH)},
                          {r.count, byItself(r.count, t2Back, 0.125, wT2, upperH, SideArg::SecondSwapped)},
                          {r.link, byPartner(r.link, t2Back + wT2, 0.125, wLink, upperH)}}) +
                 Rows{hLine(t2Back + 0.5 * wT2, 0.125, W - 0.25), hLine(0.25 + chain, upperMid, t1BackMiddle),
                      vLine(t1BackMiddle, upperMid, lowerTop)} +
                 present({{!r.columnDrawnFirst, columnMember},
                          {1, byItself(1, t1Back, lowerTop, W1, lowerH, SideArg::FirstSwapped)},
                          {r.left, byPartner(r.left, t1Back + W1, lowerTop, wLeft, lowerH)}}) +
                 dots;
    return t;
}

}  // namespace

std::span<const PairTemplate> topWireTemplates()
{
    static const std::vector<PairTemplate> templates = templatesFrom(kTopWireCodes, topWire);
    return templates;
}

}  // namespace qm
