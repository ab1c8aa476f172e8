// The templates of a pair of three-terminal parts stacked in three rows ("┠", "┩", "┡", "┪", "┢",
// "┫", "┣"): a top row holding the first part, a column under it holding m2 (and in some codes a
// bottom member), and the second part at the bottom right. The "∨" drawing is the mirror image,
// except that the top row stays packed at the column's left end.
#include <algorithm>

#include "diagram/drawer/pair_table.h"

namespace qm {

namespace {

using namespace grid;

// How one code fills the rows.
struct StackedCode {
    char16_t code;
    std::vector<int> top;  // the top row, left to right in the "∧" drawing
    int middle;  // the middle row's second member (0: none, "┡")
    int bottom;  // the column's bottom member (0: none)
    int last;  // the second three-terminal part
};

// clang-format off
const StackedCode kStackedCodes[] = {
    {kindCode::VerticalHeavyAndRightLight, {1, 3}, 4, 0, 5},     // ┠
    {kindCode::DownLightAndLeftUpHeavy, {1}, 4, 3, 5},        // ┩
    {kindCode::DownLightAndRightUpHeavy, {3, 1, 4}, 0, 5, 6},  // ┡
    {kindCode::UpLightAndLeftDownHeavy, {3, 1, 4}, 5, 0, 6},  // ┪
    {kindCode::UpLightAndRightDownHeavy, {3, 1}, 5, 4, 6},     // ┢
    {kindCode::HeavyVerticalAndLeft, {1, 3}, 5, 4, 6},     // ┫
    {kindCode::HeavyVerticalAndRight, {3, 1, 4}, 6, 5, 7},  // ┣
};
// clang-format on

GridSum width(int i) { return i ? Wm(i) : GridSum(0.0); }

PairTemplate stackedTemplate(const StackedCode& c)
{
    // "┩" stretches its one top member over the column.
    const bool stretchedTop = c.top.size() == 1;
    // Sums and maxima of the top row taken in member order.
    std::vector<int> byIndex = c.top;
    std::sort(byIndex.begin(), byIndex.end());
    GridSum topWidth = Wm(byIndex[0]);
    for (std::size_t k = 1; k < byIndex.size(); ++k)
        topWidth = topWidth + Wm(byIndex[k]);
    GridSum C, R1;
    if (stretchedTop) {
        C = mx(W1, W2, W3);
        R1 = H1;
    } else {
        R1 = byIndex.size() == 3 ? mx(Hm(byIndex[0]), Hm(byIndex[1]), Hm(byIndex[2]))
                                 : mx(Hm(byIndex[0]), Hm(byIndex[1]));
        C = c.bottom ? mx(topWidth, W2, Wm(c.bottom)) : mx(topWidth, W2);
    }
    const GridSum R2 = c.middle ? mx(H2, Hm(c.middle)) : H2;
    const GridSum R3 = c.bottom ? mx(Hm(c.bottom), Hm(c.last)) : Hm(c.last);
    const GridSum Wmid = width(c.middle), Wl = Wm(c.last);
    const GridSum topMid = 0.125 + 0.5 * R1, rowMid = 0.125 + R1 + 0.5 * R2, bottomTop = 0.125 + R1 + R2;
    const GridSum fromBottom = H - 0.5 * R3;
    // "┠" measures its bottom row's middle down from the top; the others up from the bottom edge.
    const GridSum bottomMid = c.code == kindCode::VerticalHeavyAndRightLight ? 0.125 + R1 + R2 + 0.5 * R3 : fromBottom;
    const GridSum spare = C - topWidth;  // the column's room beyond the top row

    const auto memberWidth = [&](int i) { return stretchedTop ? C : Wm(i); };
    const auto call = [&](int i, const GridSum& left, const GridSum& top, const GridSum& w, const GridSum& h,
                          bool mirrored) {
        if (i == 1 || i == c.last) {
            const SideArg side = i == 1 ? (mirrored ? SideArg::FirstSwapped : SideArg::First)
                                        : (mirrored ? SideArg::SecondSwapped : SideArg::Second);
            return byItself(i, left, top, w, h, side);
        }
        return mirrored ? byPartner(i, left, top, w, h) : byItself(i, left, top, w, h);
    };

    Rows forward;
    {
        GridSum beforeFirst = 0.0;
        for (int i : c.top) {
            if (i == 1)
                break;
            beforeFirst = beforeFirst + Wm(i);
        }
        forward = {vLine(0.25, 0.125, 0.5 * H), vLine(W - 0.25, fromBottom, 0.5 * H),
                   hLine(0.25, 0.125, 0.5 + beforeFirst + 0.5 * memberWidth(1))};
        GridSum left = 0.5;
        for (int i : c.top) {
            forward.push_back(call(i, left, 0.125, memberWidth(i), R1, false));
            left = left + memberWidth(i);
        }
        if (c.middle == 0) {  // "┡": the top row runs on to the last part's middle lead
            const GridSum tap = 0.5 + C + 0.5 * Wl;
            forward.insert(forward.end(),
                           {hLine(0.5 + topWidth, topMid, tap), vLine(0.5, topMid, fromBottom),
                            vLine(tap, topMid, bottomTop), call(2, 0.5, 0.125 + R1, C, R2, false),
                            hLine(0.5 + C, rowMid, tap), call(c.bottom, 0.5, bottomTop, C, R3, false),
                            call(c.last, 0.5 + C, bottomTop, Wl, R3, false), dot(0.5, rowMid), dot(tap, rowMid)});
        } else {
            const TemplateRow bottomLine = hLine(c.bottom ? 0.5 + C : GridSum(0.5), bottomMid, 0.5 + C + Wmid);
            if (!stretchedTop)
                forward.push_back(filler(0.5 + topWidth, topMid, 0.5 + C, spare));
            forward.insert(forward.end(), {vLine(0.5, topMid, bottomMid), vLine(0.5 + C, topMid, rowMid),
                                           call(2, 0.5, 0.125 + R1, C, R2, false)});
            if (stretchedTop)  // "┩" draws its bottom column member before the middle row's second one
                forward.insert(forward.end(), {call(c.bottom, 0.5, bottomTop, C, R3, false), bottomLine});
            forward.insert(forward.end(), {call(c.middle, 0.5 + C, 0.125 + R1, Wmid, R2, false),
                                           hLine(0.5 + C + Wmid, rowMid, 0.5 + C + Wmid + 0.5 * Wl),
                                           vLine(0.5 + C + Wmid + 0.5 * Wl, rowMid, bottomTop)});
            if (!stretchedTop && c.bottom)
                forward.push_back(call(c.bottom, 0.5, bottomTop, C, R3, false));
            forward.push_back(call(c.last, 0.5 + C + Wmid, bottomTop, Wl, R3, false));
            if (!stretchedTop)
                forward.push_back(bottomLine);
            forward.insert(forward.end(), {dot(0.5, rowMid), dot(0.5 + C, rowMid)});
        }
    }

    // Mirrored: the last part at the bottom left, the column to its right, the top row packed at
    // the column's left end in reversed order.
    Rows backward;
    {
        const GridSum column = 0.25 + Wmid + Wl;  // the column's left edge
        const std::vector<int> topBack(c.top.rbegin(), c.top.rend());
        GridSum beforeFirst = 0.0;
        for (int i : topBack) {
            if (i == 1)
                break;
            beforeFirst = beforeFirst + memberWidth(i);
        }
        backward = {vLine(0.25, fromBottom, 0.5 * H), vLine(W - 0.25, 0.125, 0.5 * H),
                    hLine(W - 0.25, 0.125, column + beforeFirst + 0.5 * memberWidth(1)),
                    call(c.last, 0.25, bottomTop, Wl, R3, true)};
        Rows top;
        GridSum left = column;
        for (int i : topBack) {
            top.push_back(call(i, left, 0.125, memberWidth(i), R1, true));
            left = left + memberWidth(i);
        }
        if (c.middle == 0) {  // "┡"
            backward.push_back(call(c.bottom, 0.25 + Wl, bottomTop, C, R3, true));
            backward.insert(backward.end(), top.begin(), top.end());
            backward.insert(
                backward.end(),
                {hLine(0.25 + 0.5 * Wl, topMid, 0.25 + Wl), filler(column + topWidth, topMid, 0.25 + C + Wl, spare),
                 vLine(0.25 + 0.5 * Wl, topMid, bottomTop), vLine(W - 0.5, topMid, fromBottom),
                 call(2, 0.25 + Wl, 0.125 + R1, C, R2, true), hLine(0.25 + 0.5 * Wl, rowMid, 0.25 + Wl),
                 dot(0.25 + 0.5 * Wl, rowMid), dot(W - 0.5, rowMid)});
        } else {
            backward.push_back(hLine(0.25 + Wl, bottomMid, c.bottom ? 0.25 + Wmid + Wl : W - 0.5));
            if (c.bottom)
                backward.push_back(call(c.bottom, column, bottomTop, C, R3, true));
            backward.push_back(call(c.middle, 0.25 + Wl, 0.125 + R1, Wmid, R2, true));
            backward.insert(backward.end(), top.begin(), top.end());
            if (!stretchedTop)
                backward.push_back(filler(column + topWidth, topMid, 0.25 + C + Wmid + Wl, spare));
            backward.insert(backward.end(),
                            {vLine(column, topMid, rowMid), vLine(W - 0.5, topMid, fromBottom),
                             call(2, column, 0.125 + R1, C, R2, true), hLine(0.25 + 0.5 * Wl, rowMid, 0.25 + Wl),
                             vLine(0.25 + 0.5 * Wl, rowMid, bottomTop), dot(column, rowMid), dot(W - 0.5, rowMid)});
        }
    }
    std::erase_if(forward, [](const TemplateRow& r) { return r.kind == TemplateRow::Kind::Member && r.member == 0; });
    std::erase_if(backward, [](const TemplateRow& r) { return r.kind == TemplateRow::Kind::Member && r.member == 0; });
    return {c.code, forward, backward, {}, {}};
}

}  // namespace

std::span<const PairTemplate> stackedTemplates()
{
    static const std::vector<PairTemplate> templates = templatesFrom(kStackedCodes, stackedTemplate);
    return templates;
}

}  // namespace qm
