// The templates of two three-terminal parts whose middle leads meet: directly, the first part's
// box standing on the second's ("а" to "е"), or through a member in a row between them ("ж" to
// "л"). The first part (m1) stands in the top row with its middle lead down, the second (the
// last member) in the bottom row with its middle lead up; two rails a quarter unit inside the
// box's edges carry the part's two nodes. Each code is one "∧" table; its "∨" drawing is the
// mirror image, except for "з", "к" and "л", whose rows narrower than their column keep to the
// column's left end: their "∨" rows are written out.
#include <algorithm>

#include "diagram/drawer/pair_table.h"

namespace qm {

namespace {

using namespace grid;

// The two rails from the top row's middle to the bottom row's.
Rows rails(const GridSum& top, const GridSum& bottom)
{
    return {vLine(0.25, top, bottom), vLine(W - 0.25, top, bottom)};
}

// The rails' junction dots at mid-height.
Rows railDots() { return {dot(0.25, 0.5 * H), dot(W - 0.25, 0.5 * H)}; }

// ---- Facing middle leads ----

// Three columns: members left of the parts, the first part over the second, members right of
// them. In a side column, a cell without a member is a wire from the rail to the part in its row.
struct Facing {
    char16_t code;
    int topLeft, topRight, bottomLeft, bottomRight;  // member numbers, 0 for none
    int second;
    std::vector<int> mirrorOrder;
};

// clang-format off
const Facing kFacing[] = {
    {kindCode::CyrA, 2, 0, 0, 0, 3, {2, 1, 3}},           // а
    {kindCode::CyrBe, 2, 3, 0, 0, 4, {3, 1, 2, 4}},        // б
    {kindCode::CyrVe, 2, 0, 3, 0, 4, {1, 2, 4, 3}},        // в
    {kindCode::CyrGhe, 2, 0, 0, 3, 4, {1, 2, 4, 3}},        // г
    {kindCode::CyrDe, 2, 3, 4, 0, 5, {3, 1, 2, 5, 4}},     // д
    {kindCode::CyrIe, 2, 3, 4, 5, 6, {3, 1, 2, 5, 6, 4}},  // е
};
// clang-format on

// The members' size across a row or a column: one member's own, the tolerant maximum of more
// taken in member order; none for no member.
GridSum largest(std::vector<int> members, GridSum (*size)(int))
{
    std::erase(members, 0);
    std::sort(members.begin(), members.end());
    std::vector<GridSum> sizes;
    sizes.reserve(members.size());
    for (const int i : members)
        sizes.push_back(size(i));
    if (sizes.size() < 2)
        return sizes.empty() ? GridSum() : sizes.front();
    return GridSum::maximum(std::move(sizes));
}

PairTemplate facing(const Facing& e)
{
    const GridSum top = largest({1, e.topLeft, e.topRight}, Hm);
    const GridSum bottom = largest({e.bottomLeft, e.bottomRight, e.second}, Hm);
    const GridSum left = largest({e.topLeft, e.bottomLeft}, Wm), column = largest({1, e.second}, Wm);
    const GridSum right = largest({e.topRight, e.bottomRight}, Wm);
    const GridSum topMid = 0.5 * top, bottomMid = top + 0.5 * bottom;
    Rows r = rails(topMid, bottomMid);
    const auto cell = [&r](int i, const GridSum& x, const GridSum& y, const GridSum& width, const GridSum& height) {
        if (i != 0)
            r.push_back(byItself(i, x, y, width, height));
    };
    cell(e.topLeft, 0.25, 0, left, top);
    r.push_back(leadDown(byItself(1, 0.25 + left, 0, column, top, s1)));
    cell(e.topRight, 0.25 + left + column, 0, right, top);
    cell(e.bottomLeft, 0.25, top, left, bottom);
    r.push_back(byItself(e.second, 0.25 + left, top, column, bottom, s2));
    cell(e.bottomRight, 0.25 + left + column, top, right, bottom);
    const bool leftColumn = e.topLeft != 0 || e.bottomLeft != 0, rightColumn = e.topRight != 0 || e.bottomRight != 0;
    if (leftColumn && e.topLeft == 0)
        r.push_back(hLine(0.25, topMid, 0.25 + left));
    if (leftColumn && e.bottomLeft == 0)
        r.push_back(hLine(0.25, bottomMid, 0.25 + left));
    if (rightColumn && e.topRight == 0)
        r.push_back(hLine(W - 0.25, topMid, W - 0.25 - right));
    if (rightColumn && e.bottomRight == 0)
        r.push_back(hLine(W - 0.25, bottomMid, W - 0.25 - right));
    return {e.code, r + railDots(), {}, W, e.mirrorOrder};
}

// ---- Joined middle leads ----

// The top row from the left rail: m3, then the first part.
Rows firstPartRow(const GridSum& top)
{
    return {byItself(3, 0.25, 0, W3, top), leadDown(byItself(1, 0.25 + W3, 0, W1, top, s1))};
}

// The first part's middle lead (at firstCentre) down from the top of the middle row and across to
// the joining member m2 at memberLeft, and on from m2's right end to the second part's middle lead
// (at secondCentre), down to the bottom row.
Rows joinMiddles(const GridSum& firstCentre, const GridSum& memberLeft, const GridSum& secondCentre, const GridSum& top)
{
    const GridSum row = top + 0.5 * H2;
    return {vLine(firstCentre, top, row), hLine(firstCentre, row, memberLeft), byItself(2, memberLeft, top, W2, H2),
            hLine(memberLeft + W2, row, secondCentre), vLine(secondCentre, row, top + H2)};
}

// The same join written out for "∨" with the second part at the left: up from its middle lead to
// m2, and from m2's right end to the first part's middle lead (that line drawn from m2's end when
// fromMember, else toward it).
Rows joinMiddlesFromSecond(const GridSum& secondCentre, const GridSum& memberLeft, const GridSum& firstCentre,
                           const GridSum& top, bool fromMember)
{
    const GridSum row = top + 0.5 * H2, end = memberLeft + W2;
    return {vLine(secondCentre, top + H2, row), hLine(secondCentre, row, memberLeft),
            byPartner(2, memberLeft, top, W2, H2),
            fromMember ? hLine(end, row, firstCentre) : hLine(firstCentre, row, end), vLine(firstCentre, row, top)};
}

// "ж": the first part's right end wired to the right rail; the second part (m4) alone in the
// bottom row at the right rail, its left end wired to the left rail.
PairTemplate joinedWires()
{
    const GridSum A = mx(H1, H3), B = A + H2, chain = 0.25 + W1 + W3;
    // clang-format off
    return {kindCode::CyrZhe,
            rails(0.5 * A, B + 0.5 * H4) + firstPartRow(A) + Rows{hLine(chain, 0.5 * A, W - 0.25)}
                + joinMiddles(0.25 + 0.5 * W1 + W3, chain, W - 0.25 - 0.5 * W4, A)
                + Rows{byItself(4, chain + W2, B, W4, H4, s2), hLine(0.25, B + 0.5 * H4, W - 0.25 - W4)} + railDots(),
            {},
            W,
            {4, 2, 1, 3}};
    // clang-format on
}

// "з": the top row ends in m4, the column over the chain of m2 and the second part (m5); the
// second part's right end reaches the right rail by a filler line when the chain is shorter.
PairTemplate joinedTopRight()
{
    const GridSum A = mx(H1, H3, H4), B = A + H2, bottomMid = B + 0.5 * H5;
    const GridSum column = GridSum::pixelMaximum(W4, W2 + W5), chain = 0.25 + W1 + W2 + W3;
    Rows forward = rails(0.5 * A, bottomMid) + firstPartRow(A) + Rows{byItself(4, 0.25 + W1 + W3, 0, column, A)} +
                   joinMiddles(0.25 + 0.5 * W1 + W3, 0.25 + W1 + W3, chain + 0.5 * W5, A) +
                   Rows{byItself(5, chain, B, W5, H5, s2), hLine(0.25, bottomMid, chain),
                        filler(chain + W5, bottomMid, W - 0.25, column - (W2 + W5))} +
                   railDots();
    Rows backward = rails(0.5 * A, bottomMid) +
                    Rows{byPartner(4, 0.25, 0, column, A), byItself(5, 0.25, B, W5, H5, s2x),
                         hLine(0.25 + W5, bottomMid, W - 0.25)} +
                    joinMiddlesFromSecond(0.25 + 0.5 * W5, 0.25 + W5, 0.25 + column + 0.5 * W1, A, false) +
                    Rows{leadDown(byItself(1, 0.25 + column, 0, W1, A, s1x)), byPartner(3, W - 0.25 - W3, 0, W3, A)} +
                    railDots();
    return {kindCode::CyrZe, std::move(forward), std::move(backward), {}, {}};
}

// "и": as "ж", with m4 in the bottom row under m3 and the first part, joining the left rail to the
// second part's left end. m4's column is as wide as m3 and the first part together, or as m4
// itself where that is wider (the fold sizes the part for it): the joining member and the second
// part then move right with the column.
PairTemplate joinedBottomLeft()
{
    const GridSum A = mx(H1, H3), B = A + H2, bottom = mx(H4, H5), column = GridSum::pixelMaximum(W1 + W3, W4);
    // clang-format off
    return {kindCode::CyrI,
            rails(0.5 * A, B + 0.5 * bottom) + firstPartRow(A) + Rows{hLine(0.25 + W1 + W3, 0.5 * A, W - 0.25)}
                + joinMiddles(0.25 + 0.5 * W1 + W3, 0.25 + column, 0.25 + column + W2 + 0.5 * W5, A)
                + Rows{byItself(4, 0.25, B, column, bottom), byItself(5, 0.25 + column + W2, B, W5, bottom, s2),
                       hLine(0.25 + column, B + 0.5 * bottom, 0.25 + column + W2)}
                + railDots(),
            {},
            W,
            {5, 2, 1, 3, 4}};
    // clang-format on
}

// "й": as "ж", with m4 after the second part in the bottom row, at the right rail.
PairTemplate joinedBottomRight()
{
    const GridSum A = mx(H1, H3), B = A + H2, bottom = mx(H4, H5), chain = 0.25 + W1 + W2 + W3;
    // clang-format off
    return {kindCode::CyrShortI,
            rails(0.5 * A, B + 0.5 * bottom) + firstPartRow(A) + Rows{hLine(0.25 + W1 + W3, 0.5 * A, W - 0.25)}
                + joinMiddles(0.25 + 0.5 * W1 + W3, 0.25 + W1 + W3, chain + 0.5 * W5, A)
                + Rows{byItself(5, chain, B, W5, bottom, s2), byItself(4, W - 0.25 - W4, B, W4, bottom),
                       hLine(0.25, B + 0.5 * bottom, chain)}
                + railDots(),
            {},
            W,
            {4, 5, 2, 1, 3}};
    // clang-format on
}

// "к" and "л": two columns. The left one holds m3 and the first part over m5; the right one m4
// over the chain of m2, the second part and ("л") m6 after it. Each column is as wide as its
// wider row, and a filler line closes a shorter row's gap to the rail or to the next column.
struct JoinedColumns {
    char16_t code;
    bool withLast;
};

const JoinedColumns kJoinedColumns[] = {{kindCode::CyrKa, false}, {kindCode::CyrEl, true}};  // к, л

PairTemplate joinedColumns(const JoinedColumns& e)
{
    const int second = e.withLast ? 7 : 6;
    const GridSum Wt = Wm(second), Wl = e.withLast ? W6 : GridSum();
    const GridSum A = mx(H1, H3, H4), B = A + H2;
    const GridSum bottom = e.withLast ? mx(H5, H6, H7) : mx(H5, H6), bottomMid = B + 0.5 * bottom;
    const GridSum chain = W2 + Wt + Wl;
    const GridSum left = GridSum::pixelMaximum(W5, W1 + W3), right = GridSum::pixelMaximum(W4, chain);
    const GridSum topGap = left - (W1 + W3), bottomGap = right - chain;

    Rows forward = rails(0.5 * A, bottomMid) + firstPartRow(A) +
                   Rows{filler(0.25 + W1 + W3, 0.5 * A, 0.25 + left, topGap), byItself(5, 0.25, B, left, bottom),
                        byItself(4, 0.25 + left, 0, right, A)} +
                   joinMiddles(0.25 + 0.5 * W1 + W3, 0.25 + left, 0.25 + left + W2 + 0.5 * Wt, A) +
                   Rows{byItself(second, 0.25 + left + W2, B, Wt, bottom, s2)};
    if (e.withLast)
        forward.push_back(byItself(6, 0.25 + left + W2 + Wt, B, W6, bottom));
    forward = forward +
              Rows{hLine(0.25 + left, bottomMid, 0.25 + left + W2),
                   filler(0.25 + left + W2 + Wt + Wl, bottomMid, W - 0.25, bottomGap)} +
              railDots();

    Rows backward = rails(0.5 * A, bottomMid) + Rows{byPartner(4, 0.25, 0, right, A)};
    if (e.withLast)
        backward.push_back(byPartner(6, 0.25, B, W6, bottom));
    backward =
        backward +
        Rows{byItself(second, 0.25 + Wl, B, Wt, bottom, s2x), hLine(0.25 + Wl + Wt, bottomMid, W - 0.25 - left)} +
        joinMiddlesFromSecond(0.25 + Wl + 0.5 * Wt, 0.25 + Wl + Wt, 0.25 + right + 0.5 * W1, A, true) +
        Rows{leadDown(byItself(1, 0.25 + right, 0, W1, A, s1x)), byPartner(3, 0.25 + right + W1, 0, W3, A),
             byPartner(5, 0.25 + right, B, left, bottom), filler(0.25 + right + W1 + W3, 0.5 * A, W - 0.25, topGap)} +
        railDots();
    return {e.code, std::move(forward), std::move(backward), {}, {}};
}

std::vector<PairTemplate> allMiddleLeadTemplates()
{
    std::vector<PairTemplate> all = templatesFrom(kFacing, facing);
    all.insert(all.end(), {joinedWires(), joinedTopRight(), joinedBottomLeft(), joinedBottomRight()});
    const std::vector<PairTemplate> columns = templatesFrom(kJoinedColumns, joinedColumns);
    all.insert(all.end(), columns.begin(), columns.end());
    return withMirrors(std::move(all));
}

}  // namespace

std::span<const PairTemplate> middleLeadTemplates()
{
    static const std::vector<PairTemplate> templates = allMiddleLeadTemplates();
    return templates;
}

}  // namespace qm
