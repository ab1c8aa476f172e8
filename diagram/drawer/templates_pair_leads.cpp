// The templates of two three-terminal parts stacked in bands with both middle leads up ("˙", "ㄚ",
// "ㄞ", "ㄢ", "ㄦ", "ㄆ"), and of two in one row with the first middle lead down ("ㄊ", "ㄍ", "ㄐ",
// "ㄔ", "ㄧ", "ㄇ", "ㄕ", "ㄘ", "ㄨ", "ㄠ", "ㄌ"), as row tables. A "∨" drawing is the mirror image
// about the part's width, except where members packed in a column keep their left alignment when
// mirrored: those codes write their "∨" rows out.
#include <algorithm>

#include "diagram/drawer/pair_table.h"

namespace qm {

namespace {

using namespace grid;

const GridSum kMid = 0.5 * H;

// The mirror about the part's width, the member calls in the given order.
PairTemplate mirrored(char16_t code, std::vector<TemplateRow> rows, std::vector<int> calls)
{
    return PairTemplate{code, std::move(rows), {}, W, std::move(calls)};
}

// The exit rail of the band codes on x: from the band's middle down to the bottom band's (at
// bottomMiddle), or, when the band lies below mid-height, from the bottom band up to mid-height.
void bandRail(std::vector<TemplateRow>& rows, const GridSum& x, const GridSum& band, const GridSum& bottomMiddle)
{
    rows.push_back(drawnIf(vLine(x, band, bottomMiddle), {notBelowMid(band)}));
    rows.push_back(drawnIf(vLine(x, bottomMiddle, kMid), {belowMid(band)}));
}

// The exit dot on x: at the band's middle when that lies below mid-height, else at mid-height.
void bandDot(std::vector<TemplateRow>& rows, const GridSum& x, const GridSum& band)
{
    rows.push_back(drawnIf(dot(x, band), {belowMid(band)}));
    rows.push_back(drawnIf(dot(x, kMid), {notBelowMid(band)}));
}

// ---- both middle leads up ----

PairTemplate dotAbove()  // ˙
{
    const GridSum R1 = mx(H2, H4, H5), C1 = mx(W1, W3);
    const GridSum band = H3 + 0.5 * R1;
    std::vector<TemplateRow> r = {vLine(0.25, 0.5 * H3, H - 0.5 * H1)};
    bandRail(r, W - 0.25, band, H - 0.5 * H1);
    r.insert(r.end(), {byItself(1, 0.25, R1 + H3, C1, H1, SideArg::First), hLine(0.25 + C1, H - 0.5 * H1, W - 0.25),
                       vLine(0.25 + 0.5 * C1, band, R1 + H3), hLine(0.25 + 0.5 * C1, band, 0.25 + C1),
                       byItself(2, 0.25 + C1, H3, W2, R1), byItself(5, 0.25 + C1 + W2, H3, W5, R1, SideArg::Second),
                       byItself(4, 0.25 + C1 + W2 + W5, H3, W4, R1), byItself(3, 0.25, 0, C1, H3),
                       hLine(0.25 + C1, 0.5 * H3, 0.25 + C1 + W2 + 0.5 * W5),
                       vLine(0.25 + C1 + W2 + 0.5 * W5, 0.5 * H3, H3), dot(0.25, kMid)});
    bandDot(r, W - 0.25, band);
    return mirrored(kindCode::DotAbove, std::move(r), {4, 5, 2, 1, 3});
}

// "ㄚ" and "ㄆ": a top member over the left column, the middle band holding m2 and the last part
// (in "ㄆ" one more member, `extra`, after it), the bottom band m3, m1 and, over the right
// column, m4.
struct TopMemberBands {
    char16_t code;
    int extra;  // 0: none
};

PairTemplate topMemberBands(const TopMemberBands& e)
{
    const int last = e.extra != 0 ? 7 : 6;
    const GridSum Wl = Wm(last), We = e.extra != 0 ? Wm(e.extra) : GridSum(0.0);
    const GridSum R1 = mx(H1, H3, H4), R2 = mx(H2, H6, e.extra != 0 ? H7 : GridSum(0.0));
    const GridSum C1 = mx(W5, W1 + W3), C2 = mx(W4, W2 + We + Wl);
    const GridSum band = H5 + 0.5 * R2, bottom = R2 + H5, bottomMiddle = H - 0.5 * R1;
    const GridSum middleGap = C2 - (W2 + We + Wl), bottomGap = C1 - (W1 + W3);

    std::vector<TemplateRow> f = {vLine(0.25, 0.5 * H5, bottomMiddle)};
    bandRail(f, W - 0.25, band, bottomMiddle);
    f.insert(f.end(),
             {byItself(3, 0.25, bottom, W3, R1), byItself(1, 0.25 + W3, bottom, W1, R1, SideArg::First),
              filler(0.25 + W1 + W3, bottomMiddle, 0.25 + C1, bottomGap), byItself(4, 0.25 + C1, bottom, C2, R1),
              vLine(0.25 + W3 + 0.5 * W1, band, bottom), hLine(0.25 + W3 + 0.5 * W1, band, 0.25 + C1),
              byItself(2, 0.25 + C1, H5, W2, R2), byItself(last, 0.25 + C1 + W2, H5, Wl, R2, SideArg::Second)});
    if (e.extra == 0)
        f.push_back(filler(0.25 + C1 + W2 + Wl, band, W - 0.25, middleGap));
    f.insert(f.end(), {byItself(5, 0.25, 0, C1, H5), hLine(0.25 + C1, 0.5 * H5, 0.25 + C1 + W2 + 0.5 * Wl),
                       vLine(0.25 + C1 + W2 + 0.5 * Wl, 0.5 * H5, H5)});
    if (e.extra != 0)
        f.insert(f.end(), {byItself(e.extra, 0.25 + C1 + W2 + Wl, H5, We, R2),
                           filler(0.25 + C1 + W2 + We + Wl, band, W - 0.25, middleGap)});
    f.push_back(dot(0.25, kMid));
    bandDot(f, W - 0.25, band);

    // Mirrored, both columns keep their members packed from the left.
    std::vector<TemplateRow> b;
    bandRail(b, 0.25, band, bottomMiddle);
    b.insert(b.end(), {vLine(W - 0.25, 0.5 * H5, bottomMiddle), byPartner(4, 0.25, bottom, C2, R1)});
    if (e.extra != 0)
        b.push_back(byPartner(e.extra, 0.25, H5, We, R2));
    b.insert(
        b.end(),
        {byItself(last, 0.25 + We, H5, Wl, R2, SideArg::SecondSwapped), byPartner(2, 0.25 + We + Wl, H5, W2, R2),
         byPartner(5, 0.25 + C2, 0, C1, H5), vLine(0.25 + We + 0.5 * Wl, 0.5 * H5, H5),
         hLine(0.25 + We + 0.5 * Wl, 0.5 * H5, 0.25 + C2), hLine(0.25 + W2 + We + Wl, band, 0.25 + C2 + 0.5 * W1),
         vLine(0.25 + C2 + 0.5 * W1, band, bottom), byItself(1, 0.25 + C2, bottom, W1, R1, SideArg::FirstSwapped),
         byPartner(3, 0.25 + C2 + W1, bottom, W3, R1), filler(0.25 + C2 + W1 + W3, bottomMiddle, W - 0.25, bottomGap)});
    bandDot(b, 0.25, band);
    b.push_back(dot(W - 0.25, kMid));
    return PairTemplate{e.code, std::move(f), std::move(b), {}, {}};
}

PairTemplate ai()  // ㄞ
{
    const GridSum R1 = mx(H1, H3, H4), R2 = mx(H2, H5, H6), C1 = mx(W4, W2 + W5 + W6);
    const GridSum band = 0.125 + 0.5 * R2, bottom = 0.125 + R2, bottomMiddle = H - 0.5 * R1;
    std::vector<TemplateRow> f = {vLine(0.25, 0.125, bottomMiddle),
                                  vLine(W - 0.25, band, bottomMiddle),
                                  byItself(3, 0.25, bottom, W3, R1),
                                  byItself(1, 0.25 + W3, bottom, W1, R1, SideArg::First),
                                  byItself(4, 0.25 + W1 + W3, bottom, C1, R1),
                                  vLine(0.25 + W3 + 0.5 * W1, band, bottom),
                                  hLine(0.25 + W3 + 0.5 * W1, band, 0.25 + W1 + W3),
                                  byItself(2, 0.25 + W1 + W3, 0.125, W2, R2),
                                  byItself(6, 0.25 + W1 + W2 + W3, 0.125, W6, R2, SideArg::Second),
                                  byItself(5, 0.25 + W1 + W2 + W3 + W6, 0.125, W5, R2),
                                  filler(0.25 + W1 + W2 + W3 + W5 + W6, band, W - 0.25, C1 - (W2 + W5 + W6)),
                                  hLine(0.25, 0.125, 0.25 + W1 + W2 + W3 + 0.5 * W6),
                                  dot(0.25, kMid),
                                  dot(W - 0.25, kMid)};
    std::vector<TemplateRow> b = {vLine(0.25, band, bottomMiddle),
                                  vLine(W - 0.25, 0.125, bottomMiddle),
                                  byPartner(4, 0.25, bottom, C1, R1),
                                  byPartner(5, 0.25, 0.125, W5, R2),
                                  byItself(6, 0.25 + W5, 0.125, W6, R2, SideArg::SecondSwapped),
                                  byPartner(2, 0.25 + W5 + W6, 0.125, W2, R2),
                                  hLine(0.25 + W5 + 0.5 * W6, 0.125, W - 0.25),
                                  hLine(0.25 + W2 + W5 + W6, band, 0.25 + C1 + 0.5 * W1),
                                  vLine(0.25 + C1 + 0.5 * W1, band, bottom),
                                  byItself(1, 0.25 + C1, bottom, W1, R1, SideArg::FirstSwapped),
                                  byPartner(3, 0.25 + C1 + W1, bottom, W3, R1),
                                  dot(0.25, kMid),
                                  dot(W - 0.25, kMid)};
    return PairTemplate{kindCode::BopomofoAi, std::move(f), std::move(b), {}, {}};
}

PairTemplate an()  // ㄢ
{
    const GridSum R1 = mx(H1, H3), R2 = mx(H2, H5, H6), C1 = mx(W4, W1 + W3);
    const GridSum band = H4 + 0.5 * R2, bottom = R2 + H4, bottomMiddle = H - 0.5 * R1;
    std::vector<TemplateRow> f = {vLine(0.25, 0.5 * H4, bottomMiddle)};
    bandRail(f, W - 0.25, band, bottomMiddle);
    f.insert(f.end(),
             {byItself(3, 0.25, bottom, W3, R1), byItself(1, 0.25 + W3, bottom, W1, R1, SideArg::First),
              hLine(0.25 + W1 + W3, bottomMiddle, W - 0.25), vLine(0.25 + W3 + 0.5 * W1, band, bottom),
              hLine(0.25 + W3 + 0.5 * W1, band, 0.25 + C1), byItself(2, 0.25 + C1, H4, W2, R2),
              byItself(6, 0.25 + C1 + W2, H4, W6, R2, SideArg::Second), byItself(5, 0.25 + C1 + W2 + W6, H4, W5, R2),
              byItself(4, 0.25, 0, C1, H4), hLine(0.25 + C1, 0.5 * H4, 0.25 + C1 + W2 + 0.5 * W6),
              vLine(0.25 + C1 + W2 + 0.5 * W6, 0.5 * H4, H4), dot(0.25, kMid)});
    bandDot(f, W - 0.25, band);

    const GridSum row = 0.25 + W2 + W5 + W6;  // the mirrored bottom column's left end
    std::vector<TemplateRow> b;
    bandRail(b, 0.25, band, bottomMiddle);
    b.insert(b.end(), {vLine(W - 0.25, 0.5 * H4, bottomMiddle), byPartner(5, 0.25, H4, W5, R2),
                       byItself(6, 0.25 + W5, H4, W6, R2, SideArg::SecondSwapped),
                       byPartner(2, 0.25 + W5 + W6, H4, W2, R2), byPartner(4, row, 0, C1, H4),
                       vLine(0.25 + W5 + 0.5 * W6, 0.5 * H4, H4), hLine(0.25 + W5 + 0.5 * W6, 0.5 * H4, row),
                       hLine(row, band, row + 0.5 * W1), vLine(row + 0.5 * W1, band, bottom),
                       byItself(1, row, bottom, W1, R1, SideArg::FirstSwapped), byPartner(3, row + W1, bottom, W3, R1),
                       filler(0.25 + W1 + W2 + W3 + W5 + W6, bottomMiddle, W - 0.25, C1 - (W1 + W3)),
                       hLine(0.25, bottomMiddle, row)});
    bandDot(b, 0.25, band);
    b.push_back(dot(W - 0.25, kMid));
    return PairTemplate{kindCode::BopomofoAn, std::move(f), std::move(b), {}, {}};
}

PairTemplate er()  // ㄦ
{
    const GridSum R1 = mx(H1, H3), R2 = mx(H2, H6, H5), C1 = mx(W1, W4), C2 = mx(W3, W2 + W5 + W6);
    const GridSum band = H4 + 0.5 * R2, bottom = R2 + H4, bottomMiddle = H - 0.5 * R1;
    std::vector<TemplateRow> f = {vLine(0.25, 0.5 * H4, bottomMiddle)};
    bandRail(f, W - 0.25, band, bottomMiddle);
    f.insert(f.end(), {byItself(1, 0.25, bottom, C1, R1, SideArg::First), byItself(3, 0.25 + C1, bottom, C2, R1),
                       vLine(0.25 + 0.5 * C1, band, bottom), hLine(0.25 + 0.5 * C1, band, 0.25 + C1),
                       byItself(2, 0.25 + C1, H4, W2, R2), byItself(6, 0.25 + C1 + W2, H4, W6, R2, SideArg::Second),
                       byItself(5, 0.25 + C1 + W2 + W6, H4, W5, R2), byItself(4, 0.25, 0, C1, H4),
                       filler(0.25 + C1 + W2 + W5 + W6, band, W - 0.25, C2 - W2 - W5 - W6),
                       hLine(0.25 + C1, 0.5 * H4, 0.25 + C1 + W2 + 0.5 * W6),
                       vLine(0.25 + C1 + W2 + 0.5 * W6, 0.5 * H4, H4), dot(0.25, kMid)});
    bandDot(f, W - 0.25, band);

    std::vector<TemplateRow> b;
    bandRail(b, 0.25, band, bottomMiddle);
    b.insert(
        b.end(),
        {vLine(W - 0.25, 0.5 * H4, bottomMiddle), byPartner(3, 0.25, bottom, C2, R1), byPartner(5, 0.25, H4, W5, R2),
         byItself(6, 0.25 + W5, H4, W6, R2, SideArg::SecondSwapped), byPartner(2, 0.25 + W5 + W6, H4, W2, R2),
         vLine(0.25 + W5 + 0.5 * W6, 0.5 * H4, H4), hLine(0.25 + W5 + 0.5 * W6, 0.5 * H4, 0.25 + C2),
         hLine(0.25 + W2 + W5 + W6, band, 0.25 + C2 + 0.5 * C1), vLine(0.25 + C2 + 0.5 * C1, band, bottom),
         byItself(1, 0.25 + C2, bottom, C1, R1, SideArg::FirstSwapped), byPartner(4, 0.25 + C2, 0, C1, H4)});
    bandDot(b, 0.25, band);
    b.push_back(dot(W - 0.25, kMid));
    return PairTemplate{kindCode::BopomofoEr, std::move(f), std::move(b), {}, {}};
}

// ---- one row, the first middle lead down ----

PairTemplate te()  // ㄊ
{
    const GridSum R1 = mx(H1, H2);
    return mirrored(kindCode::BopomofoT,
                    {vLine(0.25, 0.125, kMid), vLine(W - 0.25, 0.125 + R1, kMid),
                     leadDown(byItself(1, 0.25, 0.125, W1, R1, SideArg::First)),
                     byItself(2, 0.25 + W1, 0.125, W2, R1, SideArg::Second), hLine(0.25, 0.125, 0.25 + W1 + 0.5 * W2),
                     hLine(0.25 + 0.5 * W1, 0.125 + R1, W - 0.25), dot(0.25, kMid), dot(W - 0.25, kMid)},
                    {2, 1});
}

PairTemplate ge()  // ㄍ
{
    const GridSum R1 = mx(H1, H2, H3);
    return mirrored(kindCode::BopomofoG,
                    {byItself(2, 0.25, 0.125, W2, R1), leadDown(byItself(1, 0.25 + W2, 0.125, W1, R1, SideArg::First)),
                     byItself(3, 0.25 + W1 + W2, 0.125, W3, R1, SideArg::Second), vLine(0.25, 0.125, kMid),
                     vLine(W - 0.25, kMid, 0.125 + R1), hLine(0.25, 0.125, 0.25 + W1 + W2 + 0.5 * W3),
                     hLine(0.25 + W2 + 0.5 * W1, 0.125 + R1, W - 0.25), dot(0.25, kMid), dot(W - 0.25, kMid)},
                    {3, 1, 2});
}

// "ㄐ" and "ㄔ": `before` (or none) and the first part in the row, then a column holding the last
// part over the lower member; the entry dot at the row's middle.
struct RowOverLower {
    char16_t code;
    int before;  // 0: none
    int lower;
    int last;
    std::vector<int> calls;  // mirrored
};

PairTemplate rowOverLower(const RowOverLower& e)
{
    const GridSum Wb = e.before != 0 ? Wm(e.before) : GridSum(0.0), Hl = Hm(e.lower);
    const GridSum R1 = e.before != 0 ? mx(H1, Hm(e.before), Hm(e.last)) : mx(H1, Hm(e.last));
    const GridSum C1 = mx(Wm(e.lower), Wm(e.last));
    const GridSum lower = 0.125 + R1 + 0.5 * Hl;
    const GridSum left = e.before != 0 ? 0.25 + Wb : GridSum(0.25);  // the first part's left end
    const GridSum column = e.before != 0 ? 0.25 + W1 + Wb : 0.25 + W1;
    // The wires to the parts' middle leads end where the parts' drawn boxes put those leads.
    const GridSum tap = Lm(1) + 0.5 * W1;
    std::vector<TemplateRow> r;
    if (e.before != 0)
        r.push_back(byItself(e.before, 0.25, 0.125, Wb, R1));
    r.insert(r.end(), {leadDown(byItself(1, left, 0.125, W1, R1, SideArg::First)),
                       byItself(e.last, column, 0.125, C1, R1, SideArg::Second),
                       byItself(e.lower, column, 0.125 + R1, C1, Hl), vLine(0.25, 0.125, kMid)});
    r.push_back(e.before != 0 ? vLine(W - 0.25, 0.125 + 0.5 * R1, lower) : vLine(W - 0.25, lower, 0.125 + 0.5 * R1));
    r.insert(r.end(), {hLine(0.25, 0.125, Lm(e.last) + 0.5 * C1), vLine(tap, 0.125 + R1, lower),
                       hLine(tap, lower, column), dot(0.25, 0.125 + 0.5 * R1), dot(W - 0.25, kMid)});
    return mirrored(e.code, std::move(r), e.calls);
}

// "ㄧ", "ㄕ" and "ㄠ": one row from the entry rail, in the given order; the upper line ends at the
// last member's centre, the lower line starts at the first member's.
struct PlainRow {
    char16_t code;
    std::vector<int> order;
    std::vector<int> calls;  // mirrored
};

PairTemplate plainRow(const PlainRow& e)
{
    const int last = int(e.order.size());
    const GridSum R1 = mx(H1, H2, H3, H4, last >= 5 ? H5 : GridSum(0.0));
    std::vector<TemplateRow> r;
    GridSum left = 0.25, firstCentre, lastCentre;
    for (const int i : e.order) {
        const SideArg side = i == 1 ? SideArg::First : i == last ? SideArg::Second : SideArg::None;
        r.push_back(byItself(i, left, 0.125, Wm(i), R1, side));
        if (i == 1) {
            r.back() = leadDown(r.back());
            firstCentre = left + 0.5 * Wm(i);
        }
        if (i == last)
            lastCentre = left + 0.5 * Wm(i);
        left = left + Wm(i);
    }
    r.insert(r.end(), {vLine(0.25, 0.125, kMid), vLine(W - 0.25, kMid, 0.125 + R1), hLine(0.25, 0.125, lastCentre),
                       hLine(firstCentre, 0.125 + R1, W - 0.25), dot(0.25, kMid), dot(W - 0.25, kMid)});
    return mirrored(e.code, std::move(r), e.calls);
}

// "ㄇ", "ㄘ", "ㄨ" and "ㄌ": the members before the first part (`before`, in row order), the first
// part, then a column holding the row members `packed` (in "∧" order, the last part among them)
// and the lower member under them.
struct Column {
    char16_t code;
    std::vector<int> before;
    std::vector<int> packed;
    int lower;
};

GridSum widthsOf(const std::vector<int>& members)
{
    GridSum run = 0.0;
    for (const int i : members)
        run = run + Wm(i);
    return run;
}

PairTemplate column(const Column& e)
{
    const int last = 1 + int(e.before.size()) + int(e.packed.size()) + 1;
    std::vector<int> rowMembers = {1};
    rowMembers.insert(rowMembers.end(), e.before.begin(), e.before.end());
    rowMembers.insert(rowMembers.end(), e.packed.begin(), e.packed.end());
    std::sort(rowMembers.begin(), rowMembers.end());
    std::vector<GridSum> heights;
    heights.reserve(std::max<std::size_t>(rowMembers.size(), 5));
    for (const int i : rowMembers)
        heights.push_back(Hm(i));
    heights.resize(5, GridSum(0.0));
    const GridSum R1 = GridSum::maximum(heights);
    const GridSum run = widthsOf(e.packed), Hl = Hm(e.lower);
    const GridSum C1 = mx(Wm(e.lower), run);
    const GridSum lower = 0.125 + R1 + 0.5 * Hl, rowMid = 0.125 + 0.5 * R1, gap = C1 - run;
    const auto sideOf = [&](int i) { return i == last ? SideArg::Second : SideArg::None; };

    std::vector<TemplateRow> f;
    GridSum left = 0.25;
    for (const int i : e.before) {
        f.push_back(byItself(i, left, 0.125, Wm(i), R1));
        left = left + Wm(i);
    }
    f.push_back(leadDown(byItself(1, left, 0.125, W1, R1, SideArg::First)));
    const GridSum columnLeft = left + W1;
    GridSum lastCentre;
    left = columnLeft;
    for (const int i : e.packed) {
        f.push_back(byItself(i, left, 0.125, Wm(i), R1, sideOf(i)));
        if (i == last)
            lastCentre = left + 0.5 * Wm(i);
        left = left + Wm(i);
    }
    f.insert(f.end(), {byItself(e.lower, columnLeft, 0.125 + R1, C1, Hl), filler(left, rowMid, W - 0.25, gap),
                       vLine(0.25, 0.125, kMid)});
    // "ㄘ" draws its exit rail upward.
    f.push_back(e.before.empty() ? vLine(W - 0.25, lower, rowMid) : vLine(W - 0.25, rowMid, lower));
    // The wires to the parts' middle leads end where the parts' drawn boxes put those leads.
    const GridSum tap = Lm(1) + 0.5 * W1;
    f.insert(f.end(), {hLine(0.25, 0.125, lastCentre), vLine(tap, 0.125 + R1, lower), hLine(tap, lower, columnLeft),
                       dot(0.25, rowMid), dot(W - 0.25, kMid)});

    // Mirrored: the column first, its row members packed from its left end in mirrored order.
    std::vector<TemplateRow> b;
    left = 0.25;
    for (auto it = e.packed.rbegin(); it != e.packed.rend(); ++it) {
        b.push_back(*it == last ? byItself(*it, left, 0.125, Wm(*it), R1, SideArg::SecondSwapped)
                                : byPartner(*it, left, 0.125, Wm(*it), R1));
        left = left + Wm(*it);
    }
    b.insert(b.end(), {byPartner(e.lower, 0.25, 0.125 + R1, C1, Hl), filler(left, rowMid, 0.25 + C1, gap),
                       leadDown(byItself(1, 0.25 + C1, 0.125, W1, R1, SideArg::FirstSwapped))});
    left = 0.25 + C1 + W1;
    for (auto it = e.before.rbegin(); it != e.before.rend(); ++it) {
        b.push_back(byPartner(*it, left, 0.125, Wm(*it), R1));
        left = left + Wm(*it);
    }
    const GridSum centre = Lm(1) + 0.5 * W1;
    b.insert(b.end(), {vLine(0.25, rowMid, lower), vLine(W - 0.25, 0.125, kMid)});
    if (e.before.empty())  // "ㄘ" runs the lead from the lower member up to the part
        b.insert(b.end(), {hLine(0.25 + C1, lower, centre), vLine(centre, lower, 0.125 + R1)});
    else
        b.insert(b.end(), {vLine(centre, 0.125 + R1, lower), hLine(centre, lower, 0.25 + C1)});
    b.insert(b.end(), {hLine(Lm(last) + 0.5 * Wm(last), 0.125, W - 0.25), dot(0.25, kMid), dot(W - 0.25, rowMid)});
    return PairTemplate{e.code, std::move(f), std::move(b), {}, {}};
}

const TopMemberBands kTopMemberBands[] = {{kindCode::BopomofoA, 0}, {kindCode::BopomofoP, 6}};  // ㄚ ㄆ
const RowOverLower kRowsOverLower[] = {
    {kindCode::BopomofoJ, 0, 2, 3, {3, 2, 1}},  // ㄐ
    {kindCode::BopomofoCh, 2, 3, 4, {4, 3, 1, 2}},  // ㄔ
};
const PlainRow kPlainRows[] = {
    {kindCode::BopomofoI, {2, 1, 4, 3}, {3, 4, 1, 2}},  // ㄧ
    {kindCode::BopomofoSh, {3, 1, 2, 4}, {4, 2, 1, 3}},  // ㄕ
    {kindCode::BopomofoAu, {3, 1, 2, 5, 4}, {4, 5, 2, 1, 3}},  // ㄠ
};
// clang-format off
const Column kColumns[] = {
    {kindCode::BopomofoM, {2}, {5, 4}, 3},     // ㄇ
    {kindCode::BopomofoC, {}, {2, 4}, 3},      // ㄘ
    {kindCode::BopomofoU, {3}, {2, 5}, 4},     // ㄨ
    {kindCode::BopomofoL, {3}, {2, 6, 5}, 4},  // ㄌ
};
// clang-format on

std::vector<PairTemplate> leadsTemplates()
{
    std::vector<PairTemplate> all = {dotAbove(), ai(), an(), er(), te(), ge()};
    for (auto family : {templatesFrom(kTopMemberBands, topMemberBands), templatesFrom(kRowsOverLower, rowOverLower),
                        templatesFrom(kPlainRows, plainRow), templatesFrom(kColumns, column)})
        all.insert(all.end(), family.begin(), family.end());
    return withMirrors(std::move(all));
}

}  // namespace

std::span<const PairTemplate> pairLeadsTemplates()
{
    static const std::vector<PairTemplate> templates = leadsTemplates();
    return templates;
}

}  // namespace qm
