// The templates of two three-terminal parts chained middle to end, with the second one's middle
// led back to the entry through a member on top ("п", "т", "ф", "ц", "ч", "щ", "ъ", "ы", "я",
// "ˇ", "ㄓ"). Three rows between two rails: the top member, then the second part T2 with its
// link and end members, then the first part T1 with its end members; both parts keep their
// middle leads up. The first member is always T1 and the last T2.
//
// Every code is the one drawing below with its own members in the places and its own order of
// steps. Entered by "∨", "п", "ф", "ц" and "я" are the mirror image of their "∧" drawing; the
// others lay each row out again from the left rail, so a row narrower than its column stays at
// the column's left end.
#include <string_view>

#include "diagram/drawer/pair_table.h"

namespace qm {

namespace {

using namespace grid;

const GridSum kMid = 0.5 * H;
constexpr double q = 0.25;  // the rails' inset

// A code's members by place, 0 for an empty place: T1 (always m1) in the bottom row between
// `before` and `after`, T2 (m`last`) in the middle row between `pre` and `post`, `top` over the
// left column. `steps` draws the "∧" drawing in its order: 't', '1', 'b', 'a', 'p', '2', 's' the
// members of those places, '_' the bottom row's line to the right rail or its filler, 'L' the
// link from T1's middle lead to the middle row, '-' the middle row's filler, '^' the lead from T2's
// middle up to the top member.
struct Chain {
    char16_t code;
    int top, before, after, pre, post, last;
    std::string_view steps;
    bool exitFromMid = false;  // below mid-height, the exit rail is drawn from mid-height down
};

GridSum width(int i) { return i != 0 ? Wm(i) : GridSum(); }

// The sizes every row of a code's drawing is built on.
struct ChainSizes {
    GridSum C1;  // the left column: T1's row under the top member
    GridSum C2;  // the right column where a member sits after T1
    GridSum mid;  // the middle row's members side by side
    GridSum T2w;  // T2's width: the column's where it stands alone over the member after T1
    GridSum A, R;  // the bottom and middle rows' heights
    GridSum Ht, rowTop, row, bottom;  // the top member's height, where the bottom row starts, the rows' middles

    explicit ChainSizes(const Chain& c)
    {
        const bool alone = c.pre == 0 && c.post == 0;
        mid = width(c.pre) + width(c.post) + Wm(c.last);
        C1 = c.before != 0 ? GridSum::pixelMaximum(Wm(c.top), W1 + Wm(c.before)) : mx(W1, Wm(c.top));
        if (c.after != 0)
            C2 = mx(Wm(c.after), mid);
        T2w = c.after != 0 && alone ? C2 : Wm(c.last);
        std::vector<GridSum> bottomRow = {H1};
        for (const int i : {c.before, c.after})
            if (i != 0)
                bottomRow.push_back(Hm(i));
        A = bottomRow.size() == 1 ? H1 : GridSum::maximum(bottomRow);
        R = alone ? Hm(c.last) : mx(Hm(c.pre != 0 ? c.pre : c.post), Hm(c.last));
        Ht = Hm(c.top);
        rowTop = Ht + R;
        row = Ht + 0.5 * R;
        bottom = H - 0.5 * A;
    }
};

// The exit rail on x: from the middle row's middle down to the bottom row's, or, when the middle
// row lies below mid-height, between the bottom row and mid-height.
void exitRail(Rows& rows, const Chain& c, const ChainSizes& s, const GridSum& x)
{
    rows.push_back(drawnIf(vLine(x, s.row, s.bottom), {notBelowMid(s.row)}));
    rows.push_back(drawnIf(c.exitFromMid ? vLine(x, kMid, s.bottom) : vLine(x, s.bottom, kMid), {belowMid(s.row)}));
}

// The exit rail's dot on x: at the middle row's middle when that lies below mid-height.
void exitDot(Rows& rows, const ChainSizes& s, const GridSum& x)
{
    rows.push_back(drawnIf(dot(x, s.row), {belowMid(s.row)}));
    rows.push_back(drawnIf(dot(x, kMid), {notBelowMid(s.row)}));
}

Rows forwardRows(const Chain& c, const ChainSizes& s)
{
    const GridSum Wb = width(c.before), Wp = width(c.pre);
    Rows r = {vLine(q, 0.5 * s.Ht, s.bottom)};
    exitRail(r, c, s, W - q);
    for (const char step : c.steps) {
        switch (step) {
        case 't':
            r.push_back(byItself(c.top, q, 0, s.C1, s.Ht));
            break;
        case '1':
            r.push_back(c.before != 0 ? byItself(1, q + Wb, s.rowTop, W1, s.A, SideArg::First)
                                      : byItself(1, q, s.rowTop, s.C1, s.A, SideArg::First));
            break;
        case 'b':
            r.push_back(byItself(c.before, q, s.rowTop, Wb, s.A));
            break;
        case 'a':
            r.push_back(byItself(c.after, q + s.C1, s.rowTop, s.C2, s.A));
            break;
        case '_':
            if (c.before == 0)
                r.push_back(hLine(q + s.C1, s.bottom, W - q));
            else if (c.after == 0)
                r.push_back(hLine(q + W1 + Wb, s.bottom, W - q));
            else
                r.push_back(filler(q + W1 + Wb, s.bottom, q + s.C1, s.C1 - (W1 + Wb)));
            break;
        case 'L': {
            const GridSum x = c.before != 0 ? q + 0.5 * W1 + Wb : q + 0.5 * s.C1;
            r.insert(r.end(), {vLine(x, s.row, s.rowTop), hLine(x, s.row, q + s.C1)});
            break;
        }
        case 'p':
            r.push_back(byItself(c.pre, q + s.C1, s.Ht, Wp, s.R));
            break;
        case '2':
            r.push_back(byItself(c.last, q + s.C1 + Wp, s.Ht, s.T2w, s.R, SideArg::Second));
            break;
        case 's':
            r.push_back(byItself(c.post, q + s.C1 + Wp + s.T2w, s.Ht, width(c.post), s.R));
            break;
        case '-':
            r.push_back(filler(q + s.C1 + s.mid, s.row, W - q, s.C2 - s.mid));
            break;
        case '^': {
            const GridSum x = q + s.C1 + Wp + 0.5 * s.T2w;
            r.insert(r.end(), {hLine(q + s.C1, 0.5 * s.Ht, x), vLine(x, 0.5 * s.Ht, s.Ht)});
            break;
        }
        default:
            break;
        }
    }
    r.push_back(dot(q, kMid));
    exitDot(r, s, W - q);
    return r;
}

// Entered by "∨" and laid out from the left rail: the member after T1 and the middle row (its
// members in reverse) in the left column, T1's row and the top member after them.
Rows backwardRows(const Chain& c, const ChainSizes& s)
{
    const GridSum left = c.after != 0 ? s.C2 : s.mid;
    const GridSum Wb = width(c.before), Ws = width(c.post);
    Rows r;
    exitRail(r, c, s, q);
    r.push_back(vLine(W - q, 0.5 * s.Ht, s.bottom));
    if (c.after != 0)
        r.push_back(byPartner(c.after, q, s.rowTop, s.C2, s.A));
    if (c.post != 0)
        r.push_back(byPartner(c.post, q, s.Ht, Ws, s.R));
    r.push_back(byItself(c.last, q + Ws, s.Ht, s.T2w, s.R, SideArg::SecondSwapped));
    if (c.pre != 0)
        r.push_back(byPartner(c.pre, q + Ws + s.T2w, s.Ht, width(c.pre), s.R));
    const TemplateRow top = byPartner(c.top, q + left, 0, s.C1, s.Ht);
    if (c.before != 0)
        r.push_back(top);
    const GridSum lead = q + Ws + 0.5 * s.T2w, link = q + left + 0.5 * (c.before != 0 ? W1 : s.C1);
    r.insert(r.end(), {vLine(lead, 0.5 * s.Ht, s.Ht), hLine(lead, 0.5 * s.Ht, q + left),
                       hLine(q + width(c.pre) + Ws + s.T2w, s.row, link), vLine(link, s.row, s.rowTop),
                       byItself(1, q + left, s.rowTop, c.before != 0 ? W1 : s.C1, s.A, SideArg::FirstSwapped)});
    if (c.before != 0) {
        r.insert(r.end(), {byPartner(c.before, q + left + W1, s.rowTop, Wb, s.A),
                           filler(q + left + W1 + Wb, s.bottom, W - q, s.C1 - (W1 + Wb))});
        if (c.after == 0)
            r.push_back(hLine(q, s.bottom, q + left));
    } else {
        r.push_back(top);
    }
    exitDot(r, s, q);
    r.push_back(dot(W - q, kMid));
    return r;
}

PairTemplate chain(const Chain& c)
{
    const ChainSizes s(c);
    PairTemplate t{c.code, forwardRows(c, s), {}, W, {}, true, c.last};
    // A row that can be narrower than its column: the mirror would leave it at the column's right end.
    if (c.before != 0 || (c.after != 0 && c.pre + c.post != 0)) {
        t.backward = backwardRows(c, s);
        return t;
    }
    // Mirrored, the member calls follow the left-laid order.
    for (const int i : {c.after, c.post, c.last, c.pre, 1, c.top})
        if (i != 0)
            t.backwardOrder.push_back(i);
    return t;
}

// Each code with its members in the places top, before, after, pre, post and last, then its steps.
// clang-format off
const Chain kChains[] = {
    {kindCode::CyrPe, 2, 0, 0, 0, 0, 3, "1_L2t^", true},  // п
    {kindCode::CyrTe, 3, 2, 0, 0, 0, 4, "2b1_Lt^"},       // т
    {kindCode::CyrEf, 3, 0, 2, 0, 0, 4, "1aL2t^"},        // ф
    {kindCode::CyrTse, 2, 0, 0, 0, 3, 4, "t1_L2s^"},       // ц
    {kindCode::CyrChe, 4, 2, 3, 0, 0, 5, "b1_aL2t^"},      // ч
    {kindCode::CyrShcha, 3, 2, 0, 0, 4, 5, "b1_L2ts^"},      // щ
    {kindCode::CyrHardSign, 3, 0, 2, 0, 4, 5, "1aL2ts-^"},      // ъ
    {kindCode::CyrYeru, 4, 2, 3, 0, 5, 6, "b1_aL2t^s-"},    // ы
    {kindCode::CyrYa, 3, 0, 0, 2, 0, 4, "1_Lp2t^"},       // я
    {kindCode::Caron, 4, 3, 0, 2, 0, 5, "b1_Lp2t^"},      // ˇ
    {kindCode::BopomofoZh, 4, 0, 3, 2, 0, 5, "1aLp2-t^"},      // ㄓ
};
// clang-format on

}  // namespace

std::span<const PairTemplate> topMemberTemplates()
{
    static const std::vector<PairTemplate> templates = withMirrors(templatesFrom(kChains, chain));
    return templates;
}

}  // namespace qm
