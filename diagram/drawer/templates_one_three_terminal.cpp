// The templates of one three-terminal part with the parts wired to its ends: member 1 is the
// three-terminal part, the others are two-terminal. Each code is written once, as its "∧" rows;
// the "∨" rows are their mirror image, or the same rows with members exchanged, or (two codes)
// rows of their own. These tables add up each position in grid units and scale it once.
#include "diagram/drawer/pair_table.h"

namespace qm {

namespace {

using namespace grid;

// The exit lead from a quarter unit inside the far edge to a pixel past it, as a real part's lead
// runs: this box, cut to whole pixels inside boxes cut before it, may end short of the wire beyond
// the edge of the box around it.
TemplateRow exitLead() { return hLine(W - 0.25, 0.5 * H, W + px(1)); }

// The entry lead; mirrored onto the right edge it runs a pixel past that edge as the exit lead does.
Rows entryLead() { return {forwardOnly(hLine(0, 0.5 * H, 0.25)), mirrorOnly(hLine(px(-1), 0.5 * H, 0.25))}; }

// Member i in the row that keeps three sixteenths of a unit under the box's top edge, its top cut to
// a whole pixel and its middle kept on the box's own, where the end leads run.
TemplateRow inRow(int i, const GridSum& x, const GridSum& width, SideArg side = SideArg::None)
{
    return centred(byItself(i, x, 0.1875, width, H - 0.375, side));
}

// The pen is set to width 0 before every variant, with the end leads or (α, γ, ζ, β) without.
// Each table is summed in grid units and scaled once, and keeps its lines where the grid puts
// them, the pixels these codes have been drawn at, but for the wires along a member's middle row:
// those run on the row the member's cut box puts its leads on, or a wire from one member's end
// to the next may miss the lead end by a pixel across and a pixel down.
PairTemplate table(char16_t code, Rows forward, std::vector<int> backwardOrder, bool endLeads = true)
{
    PairTemplate t;
    t.code = code;
    t.forward = std::move(forward);
    t.width = W;
    t.backwardOrder = std::move(backwardOrder);
    t.endLeads = endLeads;
    t.penWithoutLeads = true;
    t.scaledOnce = true;
    t.linesOnDrawnBoxes = false;
    t.wiresOnDrawnRows = true;
    return t;
}

PairTemplate withBackward(PairTemplate t, Rows backward)
{
    t.backward = std::move(backward);
    return t;
}

// α: one row between a top wire and a bottom wire; the top wire feeds the middle lead. As in γ,
// both wires keep an eighth of a unit inside the box's edges, clear of wires that run along them
// outside, and the row is centred between them.
PairTemplate alpha()
{
    return table(
        kindCode::Alpha,
        entryLead() + Rows{vLine(0.25, 0.5 * H, 0.125), inRow(1, 0.5, W1, s1), hLine(0.25, 0.125, 0.5 + 0.5 * W1),
                           vLine(0.5 + 0.5 * W1, 0.125, 0.1875), inRow(2, 0.5 + W1, W2), exitLead(),
                           vLine(0.5, 0.5 * H, H - 0.125), vLine(W - 0.25, 0.5 * H, H - 0.125),
                           hLine(0.5, H - 0.125, W - 0.25), dot(W - 0.25, 0.5 * H)},
        {2, 1}, false);
}

// ε: the middle lead rises to the upper row, whose member drops back to the exit.
PairTemplate epsilon()
{
    return table(kindCode::Epsilon,
                 {vLine(0.25, 0.5 * H, 0.5 * H1 + H2), byItself(1, 0.25, H2, W1, H1, s1),
                  vLine(0.25 + 0.5 * W1, 0.5 * H2, H2), hLine(0.25 + 0.5 * W1, 0.5 * H2, 0.25 + W1),
                  byItself(2, 0.25 + W1, 0, W2, H2), vLine(0.25 + W1 + W2, 0.5 * H2, 0.5 * H1 + H2),
                  hLine(0.25 + W1, 0.5 * H1 + H2, 0.25 + W1 + W2), dot(W - 0.25, 0.5 * H)},
                 {2, 1});
}

// γ: no entry lead; the top wire joins the middle lead to the row's far end. The wire keeps an
// eighth of a unit below the box's top edge, clear of a bypass wire that runs along the bottom of
// the box above; the row stays a sixteenth under the wire, centred on mid-height where the end
// leads run, and gives up an eighth of a unit of its height for that.
PairTemplate gamma()
{
    return table(kindCode::Gamma,
                 {inRow(1, 0, W1, s1), inRow(2, W1, W2), vLine(0.5 * W1, 0.125, 0.1875),
                  hLine(0.5 * W1, 0.125, W1 + W2), vLine(W1 + W2, 0.125, 0.5 * H), exitLead(), dot(W1 + W2, 0.5 * H)},
                 {2, 1}, false);
}

// ζ: member 1, then a column of member 3 over member 2.
PairTemplate zeta()
{
    const GridSum column = mx(W2, W3), row = mx(H1, H2), tap = Lm(1) + 0.5 * W1;
    return table(kindCode::Zeta,
                 entryLead() + Rows{vLine(0.25, 0.5 * H, H3 + 0.5 * row), byItself(1, 0.25, H3, W1, row, s1),
                                    vLine(tap, 0.5 * H3, H3), hLine(tap, 0.5 * H3, Lm(1) + W1),
                                    byItself(3, 0.25 + W1, 0, column, H3), byItself(2, 0.25 + W1, H3, column, row),
                                    vLine(W - 0.25, 0.5 * H3, H3 + 0.5 * row), exitLead(), dot(W - 0.25, 0.5 * H)},
                 {3, 2, 1}, false);
}

// β: one row m2, m1, m3 between a top wire and a bottom wire; the top wire and the row as in α.
PairTemplate beta()
{
    const GridSum tap = Lm(1) + 0.5 * W1;
    return table(kindCode::Beta,
                 entryLead() + Rows{vLine(0.25, 0.5 * H, 0.125), inRow(2, 0.5, W2), vLine(0.5, 0.5 * H, H - 0.125),
                                    inRow(1, 0.5 + W2, W1, s1), vLine(tap, 0.125, 0.1875), hLine(0.25, 0.125, tap),
                                    inRow(3, 0.5 + W1 + W2, W3), vLine(W - 0.25, 0.5 * H, H - 0.125),
                                    hLine(0.5, H - 0.125, W - 0.25), exitLead(), dot(W - 0.25, 0.5 * H)},
                 {3, 1, 2}, false);
}

// ☆: upper row m2, a wire, m3; member 1 under the wire, its middle lead tapping it.
PairTemplate whiteStar()
{
    const GridSum top = mx(H2, H3);
    return table(kindCode::WhiteStar,
                 {vLine(0.25, 0.5 * top, 0.5 * H1 + top), vLine(W - 0.25, 0.5 * top, 0.5 * H1 + top),
                  byItself(2, 0.25, 0, W2, top), byItself(1, 0.25 + W2, top, W1, H1, s1),
                  byItself(3, 0.25 + W1 + W2, 0, W3, top), hLine(0.25 + W2, 0.5 * top, 0.25 + W1 + W2),
                  hLine(0.25, 0.5 * H1 + top, 0.25 + W2), hLine(W - 0.25, 0.5 * H1 + top, W - 0.25 - W3),
                  vLine(0.25 + 0.5 * W1 + W2, 0.5 * top, top), dot(0.25, 0.5 * H), dot(W - 0.25, 0.5 * H),
                  dot(0.25 + 0.5 * W1 + W2, 0.5 * top)},
                 {3, 1, 2});
}

// △: upper row m3, a wire over member 1, m4; lower row m2, member 1. Entered by "∨" the column
// of m3 over m2 moves to the right end and m4 to the left, entered by their partners; nothing is
// mirrored. The upper row is built on the column's width, max(W2, W3), like the lower one: built
// on W3 alone, a lone part m2 wider than the fork part m3 would leave the tap beside member 1's
// middle lead and m4 (or m3) short of the rail.
Rows whiteTriangleRows(bool turned)
{
    const GridSum column = mx(W2, W3), top = mx(H3, H4), row = mx(H1, H2);
    const GridSum one = 0.25 + (turned ? W4 : column);  // member 1's left edge
    const auto member = turned ? byPartner : byItself;
    Rows rows = {vLine(0.25, 0.5 * top, 0.5 * row + top), vLine(W - 0.25, 0.5 * top, 0.5 * row + top)};
    if (turned)
        rows = rows + Rows{member(4, 0.25, 0, W4, top, {}), byItself(1, one, top, W1, row, s1x),
                           member(3, one + W1, 0, column, top, {}), member(2, one + W1, top, column, row, {})};
    else
        rows = rows + Rows{member(3, 0.25, 0, column, top, {}), member(2, 0.25, top, column, row, {}),
                           byItself(1, one, top, W1, row, s1), member(4, one + W1, 0, W4, top, {})};
    // Member 1's end on m4's side to the rail on that side.
    const TemplateRow toRail = turned ? hLine(0.25, 0.5 * row + top, one) : hLine(W - 0.25, 0.5 * row + top, one + W1);
    return rows + Rows{hLine(one, 0.5 * top, one + W1),
                       toRail,
                       vLine(one + 0.5 * W1, 0.5 * top, top),
                       dot(0.25, 0.5 * H),
                       dot(W - 0.25, 0.5 * H),
                       dot(one + 0.5 * W1, 0.5 * top)};
}

PairTemplate whiteTriangle()
{
    return withBackward(table(kindCode::WhiteTriangle, whiteTriangleRows(false), {}), whiteTriangleRows(true));
}

// ◇: upper row m4, a wire over member 1, m5; lower row m2, member 1, m3.
PairTemplate whiteDiamond()
{
    const GridSum left = mx(W2, W4), right = mx(W3, W5), top = mx(H4, H5), row = mx(H1, H2, H3);
    return table(
        kindCode::WhiteDiamond,
        {vLine(0.25, 0.5 * top, 0.5 * row + top), vLine(W - 0.25, 0.5 * top, 0.5 * row + top),
         byItself(4, 0.25, 0, left, top), byItself(2, 0.25, top, left, row), byItself(1, 0.25 + left, top, W1, row, s1),
         byItself(5, 0.25 + W1 + left, 0, right, top), byItself(3, 0.25 + W1 + left, top, right, row),
         hLine(0.25 + left, 0.5 * top, 0.25 + W1 + left), vLine(0.25 + 0.5 * W1 + left, 0.5 * top, top),
         dot(0.25, 0.5 * H), dot(W - 0.25, 0.5 * H), dot(0.25 + 0.5 * W1 + left, 0.5 * top)},
        {5, 3, 1, 4, 2});
}

// ★: a staircase of three rows, m3 - m4 on top, m2 in the middle, member 1 at the bottom. Entered
// by "∨" it keeps its staircase and exchanges m3 and m4.
PairTemplate blackStar()
{
    const GridSum top = mx(H3, H4), bottom = 0.5 * H1 + H2 + top;
    const Rows forward = {vLine(0.25, 0.5 * top, bottom),
                          vLine(W - 0.25, 0.5 * top, bottom),
                          byItself(3, 0.25, 0, W3, top),
                          byItself(2, 0.25 + W3, top, W2, H2),
                          byItself(1, 0.25 + W2 + W3, H2 + top, W1, H1, s1),
                          byItself(4, 0.25 + W1 + W2 + W3, 0, W4, top),
                          hLine(0.25 + W3, 0.5 * top, 0.25 + W1 + W2 + W3),
                          vLine(0.25 + W3, 0.5 * top, 0.5 * H2 + top),
                          hLine(0.25 + W2 + W3, 0.5 * H2 + top, 0.25 + 0.5 * W1 + W2 + W3),
                          vLine(0.25 + 0.5 * W1 + W2 + W3, 0.5 * H2 + top, H2 + top),
                          hLine(0.25, bottom, 0.25 + W2 + W3),
                          hLine(W - 0.25, bottom, W - 0.25 - W4),
                          dot(0.25, 0.5 * H),
                          dot(W - 0.25, 0.5 * H),
                          dot(0.25 + W3, 0.5 * top)};
    return withBackward(table(kindCode::BlackStar, forward, {}), exchangedRows(forward, {{3, 4}}));
}

// ▲: ★ with a column of m4 over m3 in front. Entered by "∨" the column moves to the right end
// and m5 to the left, entered by their partners; nothing is mirrored.
Rows blackTriangleRows(bool turned)
{
    const GridSum column = mx(W3, W4), top = mx(H4, H5), row = mx(H1, H3);
    const GridSum first = turned ? W5 : column;  // the width in front of m2
    const GridSum bottom = H2 + 0.5 * row + top;
    const auto member = turned ? byPartner : byItself;
    Rows rows = {vLine(0.25, 0.5 * top, bottom), vLine(W - 0.25, 0.5 * top, bottom)};
    if (turned)
        rows = rows + Rows{member(5, 0.25, 0, W5, top, {})};
    else
        rows = rows + Rows{member(4, 0.25, 0, column, top, {}), member(3, 0.25, H2 + top, column, row, {})};
    rows = rows + Rows{byItself(2, 0.25 + first, top, W2, H2),
                       byItself(1, 0.25 + W2 + first, H2 + top, W1, row, turned ? s1x : s1)};
    if (turned)
        rows = rows + Rows{member(4, 0.25 + W1 + W2 + first, 0, column, top, {}),
                           member(3, 0.25 + W1 + W2 + first, H2 + top, column, row, {})};
    else
        rows = rows + Rows{member(5, 0.25 + W1 + W2 + first, 0, W5, top, {})};
    rows = rows + Rows{hLine(0.25 + first, 0.5 * top, 0.25 + W1 + W2 + first),
                       vLine(0.25 + first, 0.5 * top, 0.5 * H2 + top),
                       hLine(0.25 + W2 + first, 0.5 * H2 + top, 0.25 + 0.5 * W1 + W2 + first),
                       vLine(0.25 + 0.5 * W1 + W2 + first, 0.5 * H2 + top, H2 + top),
                       // The bottom wire from the rail before member 1 (after the column when it leads).
                       hLine(turned ? GridSum(0.25) : 0.25 + column, bottom, 0.25 + W2 + first)};
    if (!turned)
        rows = rows + Rows{hLine(W - 0.25, bottom, W - 0.25 - W5)};
    return rows + Rows{dot(0.25, 0.5 * H), dot(W - 0.25, 0.5 * H), dot(0.25 + first, 0.5 * top)};
}

PairTemplate blackTriangle()
{
    return withBackward(table(kindCode::BlackTriangle, blackTriangleRows(false), {}), blackTriangleRows(true));
}

// ◆: ★ with a column at both ends, m5 over m3 and m6 over m4. Entered by "∨" the two columns
// change places.
PairTemplate blackDiamond()
{
    const GridSum left = mx(W3, W5), right = mx(W4, W6), top = mx(H5, H6), row = mx(H1, H3, H4);
    const GridSum bottom = H2 + 0.5 * row + top;
    const Rows forward = {vLine(0.25, 0.5 * top, bottom),
                          vLine(W - 0.25, 0.5 * top, bottom),
                          byItself(5, 0.25, 0, left, top),
                          byItself(3, 0.25, H2 + top, left, row),
                          byItself(2, 0.25 + left, top, W2, H2),
                          byItself(1, 0.25 + W2 + left, H2 + top, W1, row, s1),
                          byItself(6, 0.25 + W1 + W2 + left, 0, right, top),
                          byItself(4, 0.25 + W1 + W2 + left, H2 + top, right, row),
                          hLine(0.25 + left, 0.5 * top, 0.25 + W1 + W2 + left),
                          vLine(0.25 + left, 0.5 * top, 0.5 * H2 + top),
                          hLine(0.25 + W2 + left, 0.5 * H2 + top, 0.25 + 0.5 * W1 + W2 + left),
                          vLine(0.25 + 0.5 * W1 + W2 + left, 0.5 * H2 + top, H2 + top),
                          hLine(0.25 + left, bottom, 0.25 + W2 + left),
                          dot(0.25, 0.5 * H),
                          dot(W - 0.25, 0.5 * H),
                          dot(0.25 + left, 0.5 * top)};
    return withBackward(table(kindCode::BlackDiamond, forward, {}), exchangedRows(forward, {{5, 6}, {3, 4}}));
}

// ≮: a column of member 1 over m2, then m3 in the lower row; a top wire feeds the middle lead.
PairTemplate notLess()
{
    const GridSum column = mx(W1, W2), row = mx(H2, H3), lower = H - 0.5 * row;
    return table(
        kindCode::NotLess,
        {vLine(0.25, 0.125 + 0.5 * H1, lower), vLine(W - 0.25, 0.125, lower), byItself(1, 0.25, 0.125, column, H1, s1),
         byItself(2, 0.25, 0.125 + H1, column, row), byItself(3, 0.25 + column, 0.125 + H1, W3, row),
         hLine(0.25 + 0.5 * column, 0.125, W - 0.25), vLine(0.25 + column, 0.125 + 0.5 * H1, lower), dot(0.25, 0.5 * H),
         dot(W - 0.25, 0.5 * H), dot(0.25 + column, lower)},
        {3, 1, 2});
}

// ∪: upper row m2 (column) and member 1, lower row m3 (column) and m4.
PairTemplate cup()
{
    const GridSum column = mx(W2, W3), upper = mx(H1, H2), lower = mx(H3, H4), wire = H - 0.5 * lower;
    return table(
        kindCode::Union,
        {vLine(0.25, 0.125 + 0.5 * upper, wire), vLine(W - 0.25, 0.125, wire),
         byItself(3, 0.25, 0.125 + upper, column, lower), byItself(2, 0.25, 0.125, column, upper),
         byItself(1, 0.25 + column, 0.125, W1, upper, s1), byItself(4, 0.25 + W1 + column, 0.125 + upper, W4, lower),
         // The "∧" wire runs a quarter unit into m4's lead; the mirrored one ends at the joint.
         forwardOnly(hLine(0.25 + column, wire, 0.5 + W1 + column)),
         mirrorOnly(hLine(0.25 + column, wire, 0.25 + W1 + column)), hLine(W - 0.25, 0.125, 0.25 + 0.5 * W1 + column),
         vLine(0.25 + W1 + column, 0.125 + 0.5 * upper, wire), dot(0.25, 0.5 * H), dot(W - 0.25, 0.5 * H),
         dot(0.25 + W1 + column, wire)},
        {4, 1, 3, 2});
}

// The rail on the entry side of ∝, ≌, ∞ and ∽ joins the entry lead, the end of member 1's row
// and the bottom row: it starts at whichever of mid-height and that row's middle is higher, and
// its dot sits at the lower one.
TemplateRow entryRail(const GridSum& rowMiddle, const GridSum& bottom)
{
    return centreRail(0.25, rowMiddle, bottom, false);
}
TemplateRow entryRailDot(const GridSum& rowMiddle, const GridSum& bottom)
{
    return railDot(0.25, rowMiddle, bottom, false);
}

// ∝: top row m2 at the right, member 1 in the middle row, bottom row m3 and m4.
PairTemplate proportional()
{
    const GridSum left = mx(W1, W3), right = mx(W2, W4), lower = mx(H3, H4), bottom = H - 0.5 * lower;
    const GridSum middle = 0.5 * H1 + H2;
    return table(kindCode::Proportional,
                 {entryRail(middle, bottom), vLine(W - 0.25, 0.5 * H2, bottom), byItself(3, 0.25, H1 + H2, left, lower),
                  byItself(1, 0.25, H2, left, H1, s1), byItself(4, 0.25 + left, H1 + H2, right, lower),
                  byItself(2, 0.25 + left, 0, right, H2), hLine(0.25 + 0.5 * left, 0.5 * H2, 0.25 + left),
                  vLine(0.25 + 0.5 * left, 0.5 * H2, H2), vLine(0.25 + left, middle, bottom),
                  entryRailDot(middle, bottom), dot(W - 0.25, 0.5 * H), dot(0.25 + left, bottom)},
                 {4, 2, 1, 3});
}

// ≌: top row m3 at the right; middle row m2 (column), member 1; bottom row m4, a wire, m5.
PairTemplate allEqual()
{
    const GridSum left = mx(W2, W4), right = mx(W3, W5), row = mx(H1, H2), lower = mx(H4, H5);
    const GridSum bottom = H - 0.5 * lower, middle = H3 + 0.5 * row;
    return table(
        kindCode::AllEqual,
        {entryRail(middle, bottom), vLine(W - 0.25, 0.5 * H3, bottom), byItself(4, 0.25, H3 + row, left, lower),
         byItself(2, 0.25, H3, left, row), byItself(1, 0.25 + left, H3, W1, row, s1),
         byItself(5, 0.25 + W1 + left, H3 + row, right, lower), byItself(3, 0.25 + W1 + left, 0, right, H3),
         hLine(0.25 + left, bottom, 0.25 + W1 + left), hLine(0.25 + 0.5 * W1 + left, 0.5 * H3, 0.25 + W1 + left),
         vLine(0.25 + 0.5 * W1 + left, 0.5 * H3, H3), vLine(0.25 + W1 + left, middle, bottom),
         entryRailDot(middle, bottom), dot(W - 0.25, 0.5 * H), dot(0.25 + W1 + left, bottom)},
        {5, 3, 1, 4, 2});
}

// ≯: member 1 over m2 in a middle column, m3 and m4 in the bottom row on either side.
PairTemplate notGreater()
{
    const GridSum column = mx(W1, W2), lower = mx(H3, H4), bottom = H - 0.5 * lower;
    return table(
        kindCode::NotGreater,
        {vLine(0.25, 0.125 + 0.5 * H1, bottom), vLine(W - 0.25, 0.125, bottom),
         byItself(3, 0.25, 0.125 + H1 + H2, W3, lower), byItself(2, 0.25 + W3, 0.125 + H1, column, H2),
         byItself(1, 0.25 + W3, 0.125, column, H1, s1), byItself(4, 0.25 + W3 + column, 0.125 + H1 + H2, W4, lower),
         hLine(0.25, 0.125 + 0.5 * H1, 0.25 + W3), hLine(W - 0.25, 0.125, W - 0.25 - W4 - 0.5 * column),
         vLine(0.25 + W3 + column, 0.125 + 0.5 * H1, 0.125 + H1 + 0.5 * H2),
         vLine(0.25 + W3, 0.125 + H1 + 0.5 * H2, bottom), hLine(0.25 + W3, bottom, 0.25 + W3 + column),
         dot(0.25, 0.5 * H), dot(W - 0.25, 0.5 * H), dot(0.25 + W3, bottom)},
        {4, 2, 1, 3});
}

// ∩: a left column of m3 over m4, member 1 over m2 in the middle column, m5 at the bottom right.
PairTemplate cap()
{
    const GridSum middle = mx(W1, W2), left = mx(W3, W4), upper = mx(H1, H3), lower = mx(H4, H5);
    const GridSum bottom = H - 0.5 * lower;
    return table(
        kindCode::Intersection,
        {vLine(0.25, 0.125 + 0.5 * upper, bottom), vLine(W - 0.25, 0.125, bottom),
         byItself(4, 0.25, 0.125 + H2 + upper, left, lower), byItself(3, 0.25, 0.125, left, upper),
         byItself(2, 0.25 + left, 0.125 + upper, middle, H2), byItself(1, 0.25 + left, 0.125, middle, upper, s1),
         byItself(5, 0.25 + middle + left, 0.125 + H2 + upper, W5, lower),
         hLine(0.25 + left, bottom, 0.25 + middle + left), hLine(W - 0.25, 0.125, 0.25 + 0.5 * middle + left),
         vLine(0.25 + middle + left, 0.125 + 0.5 * upper, 0.125 + 0.5 * H2 + upper),
         vLine(0.25 + left, 0.125 + 0.5 * H2 + upper, bottom), dot(0.25, 0.5 * H), dot(W - 0.25, 0.5 * H),
         dot(0.25 + left, bottom)},
        {5, 2, 1, 4, 3});
}

// ∞: top row m3 at the right; member 1 over m2 in the middle column; bottom row m4, a wire, m5.
PairTemplate infinity()
{
    const GridSum middle = mx(W1, W2), right = mx(W3, W5), lower = mx(H4, H5), bottom = H - 0.5 * lower;
    const GridSum row = 0.5 * H1 + H3;
    return table(
        kindCode::Infinity,
        {entryRail(row, bottom), vLine(W - 0.25, 0.5 * H3, bottom), byItself(4, 0.25, H1 + H2 + H3, W4, lower),
         byItself(2, 0.25 + W4, H1 + H3, middle, H2), byItself(1, 0.25 + W4, H3, middle, H1, s1),
         byItself(5, 0.25 + W4 + middle, H1 + H2 + H3, right, lower), byItself(3, 0.25 + W4 + middle, 0, right, H3),
         // The mirrored wire runs a quarter unit into m4's lead; the "∧" one ends at the joint.
         forwardOnly(hLine(0.25 + W4, bottom, 0.25 + W4 + middle)), mirrorOnly(hLine(W4, bottom, 0.25 + W4 + middle)),
         hLine(0.25, row, 0.25 + W4), vLine(0.25 + W4 + 0.5 * middle, 0.5 * H3, H3),
         hLine(0.25 + W4 + 0.5 * middle, 0.5 * H3, 0.25 + W4 + middle),
         vLine(0.25 + W4 + middle, row, H1 + 0.5 * H2 + H3), vLine(0.25 + W4, H1 + 0.5 * H2 + H3, bottom),
         entryRailDot(row, bottom), dot(W - 0.25, 0.5 * H), dot(0.25 + W4, bottom)},
        {5, 3, 2, 1, 4});
}

// ∽: ∞ with a left column, m3 beside member 1 and m5 at the bottom.
PairTemplate lazy()
{
    const GridSum middle = mx(W1, W2), left = mx(W3, W5), right = mx(W4, W6), row = mx(H1, H3);
    const GridSum lower = mx(H5, H6), bottom = H - 0.5 * lower, rowMiddle = H4 + 0.5 * row;
    return table(
        kindCode::ReversedTilde,
        {entryRail(rowMiddle, bottom), vLine(W - 0.25, 0.5 * H4, bottom), byItself(5, 0.25, H2 + H4 + row, left, lower),
         byItself(3, 0.25, H4, left, row), byItself(2, 0.25 + left, H4 + row, middle, H2),
         byItself(1, 0.25 + left, H4, middle, row, s1), byItself(6, 0.25 + middle + left, H2 + H4 + row, right, lower),
         byItself(4, 0.25 + middle + left, 0, right, H4), hLine(0.25 + left, bottom, 0.25 + middle + left),
         hLine(0.25 + 0.5 * middle + left, 0.5 * H4, 0.25 + middle + left),
         vLine(0.25 + 0.5 * middle + left, 0.5 * H4, H4), vLine(0.25 + middle + left, rowMiddle, 0.5 * H2 + H4 + row),
         vLine(0.25 + left, 0.5 * H2 + H4 + row, bottom), entryRailDot(rowMiddle, bottom), dot(W - 0.25, 0.5 * H),
         dot(0.25 + left, bottom)},
        {6, 4, 2, 1, 5, 3});
}

}  // namespace

std::span<const PairTemplate> oneThreeTerminalTemplates()
{
    static const std::vector<PairTemplate> templates = withMirrors({
        alpha(),        epsilon(),    gamma(),         zeta(),         beta(),    whiteStar(), whiteTriangle(),
        whiteDiamond(), blackStar(),  blackTriangle(), blackDiamond(), notLess(), cup(),       proportional(),
        allEqual(),     notGreater(), cap(),           infinity(),     lazy(),
    });
    return templates;
}

}  // namespace qm
