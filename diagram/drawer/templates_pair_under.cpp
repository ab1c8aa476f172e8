// The templates of two three-terminal parts with one middle lead down: a row of both parts under
// a top member, the first part's middle lead down ("ㄗ", "ㄛ", "ㄣ", "ㄋ", "ㄜ", "ㄤ", "ㄈ", "ㄏ"), and
// the second part's middle lead down ("ㄑ", "ㄒ", "ㄖ", "ㄙ", "ㄩ", "ㄝ"), as row tables. A "∨"
// drawing is the mirror image about the part's natural width, except where members packed at a
// column's left end stay there when mirrored (and in "ㄑ", whose lines keep their places, and
// "ㄩ", whose bottom tap is measured from the bottom edge): those codes write their "∨" rows out.
#include <algorithm>

#include "diagram/drawer/pair_table.h"

namespace qm {

namespace {

using namespace grid;

const GridSum kMid = 0.5 * H;

GridSum widthSum(std::vector<int> members)
{
    std::sort(members.begin(), members.end());
    GridSum sum = Wm(members.front());
    for (std::size_t k = 1; k < members.size(); ++k)
        sum = sum + Wm(members[k]);
    return sum;
}

// ---- a row under a top member, the first part's middle lead down ----

// The left column holds the top member over a row with the first part; the right column a row
// with the last part, and in most codes a lower band member under it. A row of one member is
// stretched over its column where the column has another band; else its members are packed from
// the left end, a filler running on to the column's end.
struct UnderRowCode {
    char16_t code;
    int top;
    std::vector<int> left;  // the row under the top member, left to right in "∧"
    std::vector<int> right;  // the right column's row, left to right in "∧"
    int lower;  // the right column's lower band (0: none)
    int last;
};

const UnderRowCode kRowCodes[] = {
    {kindCode::BopomofoZ, 3, {2, 1}, {4}, 0, 4},  // ㄗ
    {kindCode::BopomofoO, 3, {1}, {4}, 2, 4},  // ㄛ
    {kindCode::BopomofoEn, 4, {2, 1}, {5}, 3, 5},  // ㄣ
    {kindCode::BopomofoN, 4, {2, 1}, {6, 5}, 3, 6},  // ㄋ
    {kindCode::BopomofoE, 4, {3, 1}, {2, 5}, 0, 5},  // ㄜ
    {kindCode::BopomofoAng, 4, {1}, {2, 5}, 3, 5},  // ㄤ
    {kindCode::BopomofoF, 5, {3, 1}, {2, 6}, 4, 6},  // ㄈ
    {kindCode::BopomofoH, 5, {3, 1}, {2, 7, 6}, 4, 7},  // ㄏ
};

PairTemplate underRowTemplate(const UnderRowCode& c)
{
    const bool stretchedLeft = c.left.size() == 1;
    const bool stretchedRight = c.right.size() == 1 && c.lower != 0;
    const GridSum leftRow = widthSum(c.left), rightRow = widthSum(c.right);
    const GridSum C1 = stretchedLeft ? mx(W1, Wm(c.top)) : mx(Wm(c.top), leftRow);
    const GridSum C2 = c.lower != 0 ? mx(Wm(c.lower), rightRow) : rightRow;
    std::vector<int> rowMembers = c.left;
    rowMembers.insert(rowMembers.end(), c.right.begin(), c.right.end());
    std::sort(rowMembers.begin(), rowMembers.end());
    std::vector<GridSum> rowHeights;
    rowHeights.reserve(rowMembers.size());
    for (int i : rowMembers)
        rowHeights.push_back(Hm(i));
    const GridSum R1 = GridSum::maximum(rowHeights);
    const GridSum HT = Hm(c.top), HB = c.lower != 0 ? Hm(c.lower) : GridSum(0.0);
    const GridSum rowMid = HT + 0.5 * R1, lowerMid = R1 + HT + 0.5 * HB;

    const auto leftWidth = [&](int i) { return stretchedLeft ? C1 : Wm(i); };
    const auto rightWidth = [&](int i) { return stretchedRight ? C2 : Wm(i); };
    const auto call = [&](int i, const GridSum& x, const GridSum& y, const GridSum& w, const GridSum& h,
                          bool mirrored) {
        if (i == 1)
            return leadDown(byItself(1, x, y, w, h, mirrored ? SideArg::FirstSwapped : SideArg::First));
        if (i == c.last)
            return byItself(i, x, y, w, h, mirrored ? SideArg::SecondSwapped : SideArg::Second);
        return mirrored ? byPartner(i, x, y, w, h) : byItself(i, x, y, w, h);
    };
    // A row of members from x on; the centres of the first part and the last part where met, on
    // their drawn boxes, where their middle leads are. Without a lower band the lower line runs
    // along the row's bottom edge under the right row: a member there beside the last part keeps
    // a sixteenth of a unit clear of it (and of the top edge), its middle on the row's, so that a
    // wire along its own bottom edge stands apart from that line.
    GridSum leadX, tapX;
    const auto row = [&](Rows& rows, const std::vector<int>& members, GridSum x, bool left, bool mirrored) {
        for (int i : members) {
            const GridSum w = left ? leftWidth(i) : rightWidth(i);
            if (c.lower == 0 && !left && i != c.last)
                rows.push_back(centred(call(i, x, HT + 0.0625, w, R1 - 0.125, mirrored)));
            else
                rows.push_back(call(i, x, HT, w, R1, mirrored));
            if (i == 1)
                leadX = Lm(1) + 0.5 * w;
            if (i == c.last)
                tapX = Lm(c.last) + 0.5 * w;
            x = x + w;
        }
    };
    const std::vector<int> leftBack(c.left.rbegin(), c.left.rend()), rightBack(c.right.rbegin(), c.right.rend());

    Rows f = {call(c.top, 0.25, 0, C1, HT, false)};
    row(f, c.left, 0.25, true, false);
    if (!stretchedLeft)
        f.push_back(filler(0.25 + leftRow, rowMid, 0.25 + C1, C1 - leftRow));
    row(f, c.right, 0.25 + C1, false, false);
    Rows b;
    if (c.lower == 0) {
        f.insert(f.end(),
                 {vLine(0.25, 0.5 * HT, rowMid), vLine(W - 0.25, kMid, R1 + HT), hLine(0.25 + C1, 0.5 * HT, tapX),
                  vLine(tapX, 0.5 * HT, HT), hLine(leadX, R1 + HT, W - 0.25), dot(0.25, kMid), dot(W - 0.25, rowMid)});
        // Mirrored, the right row first, then the packed row at the left column's left end.
        row(b, rightBack, 0.25, false, true);
        row(b, leftBack, 0.25 + rightRow, true, true);
        b.insert(b.end(),
                 {filler(0.25 + rightRow + leftRow, rowMid, W - 0.25, C1 - leftRow),
                  call(c.top, 0.25 + rightRow, 0, C1, HT, true), vLine(0.25, kMid, R1 + HT),
                  vLine(W - 0.25, 0.5 * HT, rowMid), hLine(tapX, 0.5 * HT, 0.25 + rightRow), vLine(tapX, 0.5 * HT, HT),
                  hLine(0.25, R1 + HT, leadX), dot(0.25, rowMid), dot(W - 0.25, kMid)});
        return PairTemplate{c.code, std::move(f), std::move(b), {}, {}};
    }

    // The rails of a lower band: with the row's middle above mid-height the entry rail runs on to
    // mid-height and the exit rail stops at the row; else the other way round.
    const SizeTest up = aboveMid(rowMid), notUp = notAboveMid(rowMid);
    const auto rails = [&](Rows& rows, const GridSum& entry, const GridSum& exit) {
        rows.insert(rows.end(),
                    {drawnIf(vLine(entry, 0.5 * HT, kMid), {up}), drawnIf(vLine(exit, lowerMid, rowMid), {up}),
                     drawnIf(vLine(entry, 0.5 * HT, rowMid), {notUp}), drawnIf(vLine(exit, lowerMid, kMid), {notUp})});
    };
    const auto railDots = [&](Rows& rows, const GridSum& entry, const GridSum& exit) {
        rows.insert(rows.end(), {drawnIf(dot(entry, rowMid), {up}), drawnIf(dot(exit, kMid), {up}),
                                 drawnIf(dot(entry, kMid), {notUp}), drawnIf(dot(exit, rowMid), {notUp})});
    };
    f.push_back(call(c.lower, 0.25 + C1, R1 + HT, C2, HB, false));
    if (!stretchedRight)
        f.push_back(filler(0.25 + C1 + rightRow, rowMid, W - 0.25, C2 - rightRow));
    rails(f, 0.25, W - 0.25);
    f.insert(f.end(), {hLine(0.25 + C1, 0.5 * HT, tapX), vLine(tapX, 0.5 * HT, HT), vLine(leadX, R1 + HT, lowerMid),
                       hLine(leadX, lowerMid, 0.25 + C1)});
    railDots(f, 0.25, W - 0.25);
    const std::vector<int> backOrder = [&] {
        std::vector<int> order = rightBack;
        order.insert(order.end(), {c.lower, c.top});
        order.insert(order.end(), leftBack.begin(), leftBack.end());
        return order;
    }();
    if (stretchedLeft && stretchedRight)  // nothing packed: the mirror image
        return PairTemplate{c.code, std::move(f), {}, 0.5 + C1 + C2, backOrder};

    // Mirrored, the right column first, each row packed from its column's left end.
    row(b, rightBack, 0.25, false, true);
    b.push_back(call(c.lower, 0.25, R1 + HT, C2, HB, true));
    if (!stretchedRight)
        b.push_back(filler(0.25 + rightRow, rowMid, 0.25 + C2, C2 - rightRow));
    b.push_back(call(c.top, 0.25 + C2, 0, C1, HT, true));
    row(b, leftBack, 0.25 + C2, true, true);
    if (!stretchedLeft)
        b.push_back(filler(0.25 + C2 + leftRow, rowMid, W - 0.25, C1 - leftRow));
    rails(b, W - 0.25, 0.25);
    b.insert(b.end(), {hLine(0.25 + C2, lowerMid, leadX), vLine(leadX, lowerMid, R1 + HT), vLine(tapX, 0.5 * HT, HT),
                       // To the top member's left end, across the gap a wide lower member leaves.
                       hLine(tapX, 0.5 * HT, 0.25 + C2)});
    railDots(b, W - 0.25, 0.25);
    return PairTemplate{c.code, std::move(f), std::move(b), {}, {}};
}

// ---- the second part's middle lead down ----

PairTemplate q()  // ㄑ
{
    const GridSum R1 = mx(H2, mx(H1, H3));
    const GridSum top = 0.125, middle = 0.125 + 0.5 * R1, bottom = H - 0.125;
    // Mirrored, the members swap places but the lines stay: the part at the left takes the lower line.
    // The top and bottom wires run along the row's edges, over and under m2: m2 keeps a sixteenth of
    // a unit clear of each, its middle on the row's, so wires along its own edges stand apart.
    const auto rows = [&](int right, SideArg rightSide, int left, SideArg leftSide, bool mirrored) {
        const GridSum rightW = Wm(right), leftW = Wm(left);
        return Rows{vLine(0.25, top, middle),
                    vLine(W - 0.25, bottom, middle),
                    byItself(right, 0.25 + W2 + leftW, 0.125, rightW, R1, rightSide),
                    hLine(0.25, top, 0.25 + W2 + leftW + 0.5 * rightW),
                    centred(mirrored ? byPartner(2, 0.25 + leftW, 0.1875, W2, R1 - 0.125)
                                     : byItself(2, 0.25 + leftW, 0.1875, W2, R1 - 0.125)),
                    leadDown(byItself(left, 0.25, 0.125, leftW, R1, leftSide)),
                    hLine(W - 0.25, bottom, 0.25 + 0.5 * leftW),
                    dot(0.25, kMid),
                    dot(W - 0.25, kMid)};
    };
    return PairTemplate{kindCode::BopomofoQ,
                        rows(1, SideArg::First, 3, SideArg::Second, false),
                        rows(3, SideArg::SecondSwapped, 1, SideArg::FirstSwapped, true),
                        {},
                        {}};
}

// "ㄒ", "ㄙ" and "ㄝ": m2 at the top left; to its right the first part over the last one, whose
// middle lead goes down, in "ㄙ" with m3 beside the first part, in "ㄝ" beside the last one.
struct SecondDownCode {
    char16_t code;
    int besideFirst;  // 0: none
    int besideLast;
    int last;
    std::vector<int> backwardOrder;
};

const SecondDownCode kSecondDownCodes[] = {
    {kindCode::BopomofoX, 0, 0, 3, {1, 3, 2}},  // ㄒ
    {kindCode::BopomofoS, 3, 0, 4, {3, 1, 4, 2}},  // ㄙ
    {kindCode::BopomofoEh, 0, 3, 4, {3, 4, 1, 2}},  // ㄝ
};

PairTemplate secondDownTemplate(const SecondDownCode& c)
{
    const int extra = c.besideFirst + c.besideLast;
    const GridSum We = extra != 0 ? Wm(extra) : GridSum(0.0);
    const GridSum C1 = mx(W1, Wm(c.last));
    const GridSum upper = c.besideFirst != 0 ? mx(H1, Hm(c.besideFirst)) : H1;
    const GridSum lower = c.besideLast != 0 ? mx(Hm(c.besideLast), Hm(c.last)) : Hm(c.last);
    const GridSum firstMid = H2 + 0.5 * upper, lastMid = upper + H2 + 0.5 * lower;
    Rows f = {vLine(0.25, 0.5 * H2, H - 0.125), centreRail(W - 0.25, firstMid, lastMid, false),
              byItself(2, 0.25, 0, W2, H2), byItself(1, 0.25 + W2, H2, C1, upper, SideArg::First)};
    if (c.besideFirst != 0)
        f.push_back(byItself(c.besideFirst, 0.25 + C1 + W2, H2, We, upper));
    f.push_back(leadDown(byItself(c.last, 0.25 + W2, upper + H2, C1, lower, SideArg::Second)));
    if (c.besideLast != 0)
        f.push_back(byItself(c.besideLast, 0.25 + C1 + W2, upper + H2, We, lower));
    // The wires to the parts' middle leads end where the parts' drawn boxes put those leads.
    const GridSum firstLead = Lm(1) + 0.5 * C1, lastLead = Lm(c.last) + 0.5 * C1;
    f.insert(f.end(), {hLine(0.25 + W2, 0.5 * H2, firstLead), vLine(firstLead, 0.5 * H2, H2)});
    if (c.besideLast != 0)  // the first part's far end out to the exit rail
        f.push_back(hLine(0.25 + C1 + W2, firstMid, W - 0.25));
    f.insert(f.end(), {vLine(0.25 + W2, firstMid, lastMid), hLine(0.25, upper + H2 + lower, lastLead)});
    if (c.besideFirst != 0)  // the last part's far end out to the exit rail
        f.push_back(hLine(0.25 + C1 + W2, lastMid, W - 0.25));
    f.insert(f.end(), {dot(0.25, kMid), railDot(W - 0.25, firstMid, lastMid, false)});
    return PairTemplate{c.code, std::move(f), {}, 0.5 + C1 + W2 + We, c.backwardOrder};
}

PairTemplate r()  // ㄖ
{
    const GridSum R1 = mx(H1, H2), C1 = mx(W1, W3);
    const GridSum lowerMid = 0.125 + R1 + 0.5 * H3;
    return PairTemplate{
        kindCode::BopomofoR,
        {vLine(0.25, 0.125, H - 0.125), vLine(W - 0.25, 0.125 + 0.5 * R1, lowerMid),
         byItself(1, 0.5, 0.125, C1, R1, SideArg::First), byItself(2, 0.5 + C1, 0.125, W2, R1),
         leadDown(byItself(3, 0.5, 0.125 + R1, C1, H3, SideArg::Second)), hLine(0.25, 0.125, 0.5 + 0.5 * C1),
         hLine(0.25, 0.125 + R1 + H3, 0.5 + 0.5 * C1), vLine(0.5, 0.125 + 0.5 * R1, lowerMid),
         hLine(0.5 + C1, lowerMid, W - 0.25), dot(0.25, kMid), dot(W - 0.25, kMid)},
        {},
        0.75 + C1 + W2,
        {2, 1, 3}};
}

PairTemplate u()  // ㄩ
{
    const GridSum C1 = mx(W2, W3), C2 = mx(W1, W4);
    const GridSum firstMid = H2 + 0.5 * H1, lastMid = H1 + H2 + 0.5 * H4, bottomMid = H1 + H2 + H4 + 0.5 * H3;
    const GridSum tap = 0.25 + C1 + 0.5 * C2;
    PairTemplate t{kindCode::BopomofoIu,
                   {vLine(0.25, 0.5 * H2, H - 0.5 * H3), centreRail(W - 0.25, firstMid, lastMid, true),
                    byItself(2, 0.25, 0, C1, H2), byItself(3, 0.25, H1 + H2 + H4, C1, H3),
                    byItself(1, 0.25 + C1, H2, C2, H1, SideArg::First),
                    leadDown(byItself(4, 0.25 + C1, H1 + H2, C2, H4, SideArg::Second)), hLine(0.25 + C1, 0.5 * H2, tap),
                    vLine(tap, 0.5 * H2, H2), vLine(0.25 + C1, firstMid, lastMid), hLine(0.25 + C1, bottomMid, tap),
                    vLine(tap, H1 + H2 + H4, bottomMid), dot(0.25, kMid), railDot(W - 0.25, firstMid, lastMid, true)},
                   {},
                   0.5 + C1 + C2,
                   {1, 4, 2, 3}};
    // Mirrored, the bottom tap is measured up from the bottom edge.
    t.backward = mirroredRows(t);
    TemplateRow& mirroredTap = t.backward[10];
    mirroredTap.y = H - 0.5 * H3;
    mirroredTap.y2 = H - H3;
    return t;
}

}  // namespace

std::span<const PairTemplate> underTemplates()
{
    static const std::vector<PairTemplate> templates = [] {
        std::vector<PairTemplate> all = templatesFrom(kRowCodes, underRowTemplate);
        for (const SecondDownCode& c : kSecondDownCodes)
            all.push_back(secondDownTemplate(c));
        all.insert(all.end(), {q(), r(), u()});
        return withMirrors(std::move(all));
    }();
    return templates;
}

}  // namespace qm
