// The stacked pair codes with a corner lead ("┤", "├", "┥", "┝", "┦", "┞", "┧", "┟", "┨"): the
// first three-terminal part in a top row entered at its middle lead from the top left, a column
// of m2 under it, the second part at the bottom right, both middle leads up. "┤", "┝" and "┦"
// mirror for "∨"; the others keep their top row at the column's left end, so their "∨" rows are
// written out.
#include "diagram/drawer/pair_table.h"

namespace qm {

namespace {

using namespace grid;

// "┤": m1 over m2 in the column, m3 at the bottom right.
PairTemplate leftT()
{
    // C is the column width, the wider of m1 and m2; both boxes are drawn C wide so their right
    // ends line up at 0.5 + C, where m3 starts. With W1 = 2 and W2 = 3, C = 3, m3 spans 3.5 to 3.5
    // + W3, and the natural width 0.75 + C + W3 is the 0.5 left margin, the column, m3 and a 0.25
    // right margin. The backward rows stay empty and only the order {3, 1, 2} is given.
    const GridSum C = mx(W1, W2);
    // clang-format off
    return {kindCode::LightVerticalAndLeft,
            {vLine(0.25, 0.125, 0.5 * H), vLine(W - 0.25, H - 0.5 * H3, 0.5 * H),
             hLine(0.25, 0.125, 0.5 + 0.5 * C), byItself(1, 0.5, 0.125, C, H1, s1),
             hLine(0.5 + C, 0.125 + 0.5 * H1, 0.5 + C + 0.5 * W3),
             vLine(0.5, 0.125 + 0.5 * H1, 0.125 + H1 + H2 + 0.5 * H3),
             vLine(0.5 + C + 0.5 * W3, 0.125 + 0.5 * H1, 0.125 + H1 + H2), byItself(2, 0.5, 0.125 + H1, C, H2),
             hLine(0.5 + C, 0.125 + H1 + 0.5 * H2, 0.5 + C + 0.5 * W3),
             byItself(3, 0.5 + C, 0.125 + H1 + H2, W3, H3, s2), hLine(0.5, 0.125 + H1 + H2 + 0.5 * H3, 0.5 + C),
             dot(0.5, 0.125 + H1 + 0.5 * H2), dot(0.5 + C + 0.5 * W3, 0.125 + H1 + 0.5 * H2)},
            {},
            0.75 + C + W3,
            {3, 1, 2}};
    // clang-format on
}

// "┝": the column holds m1, m2 and m3; m4 beside m3.
PairTemplate rightHeavyT()
{
    // B is the bottom row's height, given to both m3 and m4, so their middles, the end of the left
    // wire and the foot of the exit rail all sit at H - 0.5 * B. With H3 = 1 and H4 = 2, B = 2 and
    // m3's box is stretched to 2 high.
    const GridSum C = mx(W1, W2, W3), B = mx(H3, H4);
    // m1's right end feeds a wire at x 0.5 + C + 0.5 * W4 that stops at the top of the bottom row,
    // over m4's middle, so m4's middle lead is reached from above. A short wire from m2's right
    // end joins it, and the two dots sit at m2's middle height. The left wire at x 0.5 runs from
    // m1's middle down to the bottom row's middle, along the column's left ends.
    return {kindCode::VerticalLightAndRightHeavy,
            {vLine(0.25, 0.125, 0.5 * H), vLine(W - 0.25, H - 0.5 * B, 0.5 * H), hLine(0.25, 0.125, 0.5 + 0.5 * C),
             byItself(1, 0.5, 0.125, C, H1, s1), hLine(0.5 + C, 0.125 + 0.5 * H1, 0.5 + 0.5 * W4 + C),
             vLine(0.5, 0.125 + 0.5 * H1, H - 0.5 * B), vLine(0.5 + 0.5 * W4 + C, 0.125 + 0.5 * H1, 0.125 + H1 + H2),
             byItself(2, 0.5, 0.125 + H1, C, H2), hLine(0.5 + C, 0.125 + H1 + 0.5 * H2, 0.5 + 0.5 * W4 + C),
             byItself(3, 0.5, 0.125 + H1 + H2, C, B), byItself(4, 0.5 + C, 0.125 + H1 + H2, W4, B, s2),
             dot(0.5, 0.125 + H1 + 0.5 * H2), dot(0.5 + 0.5 * W4 + C, 0.125 + H1 + 0.5 * H2)},
            {},
            0.75 + C + W4,
            {4, 3, 1, 2}};
}

// "┦": m3 beside m2 in the middle row, m4 after m3 at the bottom.
PairTemplate leftUpT()
{
    // R is the middle row's height, shared by m2 and m3. The wire from m1's right end drops at x
    // 0.5 + C, the seam between m2 and m3, to the middle row's middle, where the second dot marks
    // a joint. m4 starts at 0.5 + C + W3, the end of m3, and the wire from m3's right end feeds
    // m4's middle from above.
    const GridSum C = mx(W1, W2), R = mx(H2, H3);
    // clang-format off
    return {kindCode::UpHeavyAndLeftDownLight,
            {vLine(0.25, 0.125, 0.5 * H), vLine(W - 0.25, H - 0.5 * H4, 0.5 * H), hLine(0.25, 0.125, 0.5 + 0.5 * C),
             byItself(1, 0.5, 0.125, C, H1, s1), vLine(0.5, 0.125 + 0.5 * H1, H - 0.5 * H4),
             vLine(0.5 + C, 0.125 + 0.5 * H1, 0.125 + H1 + 0.5 * R), byItself(2, 0.5, 0.125 + H1, C, R),
             byItself(3, 0.5 + C, 0.125 + H1, W3, R),
             hLine(0.5 + C + W3, 0.125 + H1 + 0.5 * R, 0.5 + C + W3 + 0.5 * W4),
             vLine(0.5 + C + W3 + 0.5 * W4, 0.125 + H1 + 0.5 * R, 0.125 + H1 + R),
             byItself(4, 0.5 + C + W3, 0.125 + H1 + R, W4, H4, s2), hLine(0.5, 0.125 + H1 + R + 0.5 * H4, 0.5 + C + W3),
             dot(0.5, 0.125 + H1 + 0.5 * R), dot(0.5 + C, 0.125 + H1 + 0.5 * R)},
            {},
            0.75 + C + W3 + W4,
            {4, 3, 1, 2}};
    // clang-format on
}

// "├" and "┥": a two-member top row (m3 then m1, or m1 then m3), m2 in the column, m4 at the
// bottom right; they share all but the top row.
PairTemplate twoTopT(char16_t code, bool firstLeads)
{
    // The column must hold either m2 or the whole top row, so C = mx(W2, W1 + W3); R is the top
    // row's height. With W1 = 1, W3 = 2 and W2 = 2.5, C = 3 and the top row ends at 3.5, the
    // column's right end. With W2 = 4 instead, the wire from the top row's end crosses the 1-unit
    // gap on its way to m4's middle.
    const GridSum C = mx(W2, W1 + W3), R = mx(H1, H3);
    // The entry wire along y 0.125 always ends over m1's middle: at 0.5 + 0.5 * W1 when m1 leads
    // the row, or past m3 at 0.5 + W3 + 0.5 * W1 when m3 does. Only m1 gets s1.
    const Rows top = firstLeads ? Rows{hLine(0.25, 0.125, 0.5 + 0.5 * W1), byItself(1, 0.5, 0.125, W1, R, s1),
                                       byItself(3, 0.5 + W1, 0.125, W3, R)}
                                : Rows{hLine(0.25, 0.125, 0.5 + 0.5 * W1 + W3), byItself(3, 0.5, 0.125, W3, R),
                                       byItself(1, 0.5 + W3, 0.125, W1, R, s1)};
    // The forward drawing joins the two rails, the chosen top row, and the rows common to both
    // orders. Those rows are m2 C wide under the top row, m4 right of the column in the bottom
    // row, the left wire at x 0.5 from the top row's middle to the bottom row's middle, and the
    // two dots at m2's middle height.
    const Rows forward = Rows{vLine(0.25, 0.125, 0.5 * H), vLine(W - 0.25, H - 0.5 * H4, 0.5 * H)} + top +
                         Rows{hLine(0.5 + W1 + W3, 0.125 + 0.5 * R, 0.5 + C + 0.5 * W4),
                              vLine(0.5, 0.125 + 0.5 * R, 0.125 + R + H2 + 0.5 * H4),
                              vLine(0.5 + C + 0.5 * W4, 0.125 + 0.5 * R, 0.125 + R + H2),
                              byItself(2, 0.5, 0.125 + R, C, H2),
                              hLine(0.5 + C, 0.125 + R + 0.5 * H2, 0.5 + C + 0.5 * W4),
                              byItself(4, 0.5 + C, 0.125 + R + H2, W4, H4, s2),
                              hLine(0.5, 0.125 + R + H2 + 0.5 * H4, 0.5 + C),
                              dot(0.5, 0.125 + R + 0.5 * H2),
                              dot(0.5 + C + 0.5 * W4, 0.125 + R + 0.5 * H2)};
    // Backward, m4 sits at the left from 0.25 to 0.25 + W4, so the top row starts at 0.25 + W4.
    // The entry wire comes from the right rail at W - 0.25 to m1's middle: 0.25 + W4 + W3 + 0.5 *
    // W1 when m3 is first in this row, or 0.25 + W4 + 0.5 * W1 when m1 is.
    const Rows backTop = firstLeads ? Rows{hLine(W - 0.25, 0.125, 0.25 + 0.5 * W1 + W3 + W4)}
                                    : Rows{hLine(W - 0.25, 0.125, 0.25 + 0.5 * W1 + W4)};
    // The top row's order is swapped against the forward one, so read right to left it matches the
    // forward row read left to right. Here m3 is placed with byPartner and m1 with s1x.
    const Rows backTopMembers =
        firstLeads ? Rows{byPartner(3, 0.25 + W4, 0.125, W3, R), byItself(1, 0.25 + W3 + W4, 0.125, W1, R, s1x)}
                   : Rows{byItself(1, 0.25 + W4, 0.125, W1, R, s1x), byPartner(3, 0.25 + W1 + W4, 0.125, W3, R)};
    // The rails swap ends: the left one rises from m4's middle and the right one comes down from
    // the top. The right column at x W - 0.5 equals 0.25 + W4 + C, the right end of m2's box, and
    // it joins the top row's middle to the bottom wire from m4. The filler spans from the top
    // row's end to that column and is C - W1 - W3 wide. With W1 = 1, W3 = 2 and W2 = 4 it is 1
    // wide; it is 0 wide when the top row sets C.
    const Rows backward =
        Rows{vLine(0.25, H - 0.5 * H4, 0.5 * H), vLine(W - 0.25, 0.125, 0.5 * H)} + backTop +
        Rows{byItself(4, 0.25, 0.125 + R + H2, W4, H4, s2x), hLine(0.25 + W4, 0.125 + R + H2 + 0.5 * H4, W - 0.5)} +
        backTopMembers +
        Rows{hLine(0.25 + 0.5 * W4, 0.125 + 0.5 * R, 0.25 + W4),
             filler(0.25 + W1 + W3 + W4, 0.125 + 0.5 * R, 0.25 + C + W4, C - W1 - W3),
             vLine(0.25 + 0.5 * W4, 0.125 + 0.5 * R, 0.125 + R + H2),
             vLine(W - 0.5, 0.125 + 0.5 * R, H - 0.5 * H4),
             byPartner(2, 0.25 + W4, 0.125 + R, C, H2),
             hLine(0.25 + 0.5 * W4, 0.125 + R + 0.5 * H2, 0.25 + W4),
             dot(0.25 + 0.5 * W4, 0.125 + R + 0.5 * H2),
             dot(W - 0.5, 0.125 + R + 0.5 * H2)};
    // Both drawings share the natural width 0.75 + C + W4, and since the backward rows are written
    // out, no order list is passed.
    return {code, forward, backward, 0.75 + C + W4, {}};
}

// "┞": m3, m1 and m4 in the top row, m2 in the column, m5 at the bottom right.
PairTemplate rightUpT()
{
    // The top row holds m3, m1 and m4 in that order, so the column must fit W1 + W3 + W4 as well
    // as m2, and R is the tallest of the three. Forward, the entry wire ends at 0.5 + W3 + 0.5 *
    // W1, m1's middle after m3. Backward, m5 moves to the left and the row reads m4, m1, m3, with
    // m1's middle at 0.25 + W5 + W4 + 0.5 * W1. A filler C - W1 - W3 - W4 wide carries the row out
    // to the right column at W - 0.5.
    const GridSum C = mx(W2, W1 + W3 + W4), R = mx(H1, H3, H4);
    // clang-format off
    const Rows forward = {
        vLine(0.25, 0.125, 0.5 * H), vLine(W - 0.25, H - 0.5 * H5, 0.5 * H),
        hLine(0.25, 0.125, 0.5 + 0.5 * W1 + W3), byItself(3, 0.5, 0.125, W3, R),
        byItself(1, 0.5 + W3, 0.125, W1, R, s1), byItself(4, 0.5 + W1 + W3, 0.125, W4, R),
        hLine(0.5 + W1 + W3 + W4, 0.125 + 0.5 * R, 0.5 + C + 0.5 * W5), vLine(0.5, 0.125 + 0.5 * R, H - 0.5 * H5),
        vLine(0.5 + C + 0.5 * W5, 0.125 + 0.5 * R, 0.125 + H2 + R), byItself(2, 0.5, 0.125 + R, C, H2),
        hLine(0.5 + C, 0.125 + 0.5 * H2 + R, 0.5 + C + 0.5 * W5), byItself(5, 0.5 + C, 0.125 + H2 + R, W5, H5, s2),
        hLine(0.5, 0.125 + H2 + 0.5 * H5 + R, 0.5 + C), dot(0.5, 0.125 + 0.5 * H2 + R),
        dot(0.5 + C + 0.5 * W5, 0.125 + 0.5 * H2 + R)};
    // clang-format on
    // clang-format off
    const Rows backward = {
        vLine(0.25, H - 0.5 * H5, 0.5 * H), vLine(W - 0.25, 0.125, 0.5 * H),
        hLine(W - 0.25, 0.125, 0.25 + 0.5 * W1 + W4 + W5), byItself(5, 0.25, 0.125 + H2 + R, W5, H5, s2x),
        hLine(0.25 + W5, 0.125 + H2 + 0.5 * H5 + R, W - 0.5), byPartner(4, 0.25 + W5, 0.125, W4, R),
        byItself(1, 0.25 + W4 + W5, 0.125, W1, R, s1x), byPartner(3, 0.25 + W1 + W4 + W5, 0.125, W3, R),
        hLine(0.25 + 0.5 * W5, 0.125 + 0.5 * R, 0.25 + W5),
        filler(0.25 + W1 + W3 + W4 + W5, 0.125 + 0.5 * R, 0.25 + C + W5, C - W1 - W3 - W4),
        vLine(0.25 + 0.5 * W5, 0.125 + 0.5 * R, 0.125 + H2 + R), vLine(W - 0.5, 0.125 + 0.5 * R, H - 0.5 * H5),
        byPartner(2, 0.25 + W5, 0.125 + R, C, H2), hLine(0.25 + 0.5 * W5, 0.125 + 0.5 * H2 + R, 0.25 + W5),
        dot(0.25 + 0.5 * W5, 0.125 + 0.5 * H2 + R), dot(W - 0.5, 0.125 + 0.5 * H2 + R)};
    // clang-format on
    return {kindCode::UpHeavyAndRightDownLight, forward, backward, 0.75 + C + W5, {}};
}

// "┧" and "┨": a two-member top row (m3 then m1, or m1 then m3), m2 and m4 in the column, m5
// beside m4; they share all but the top row.
PairTemplate twoTopColumnT(char16_t code, bool firstLeads)
{
    // C fits the top row W1 + W3, m2 and m4 alike; B is the bottom row's height, shared by m4 and
    // m5. m4 and m5 touch at 0.5 + C in the forward drawing, so no wire is drawn between them. The
    // left wire and the exit rail both end at H - 0.5 * B.
    const GridSum C = mx(W1 + W3, W2, W4), R = mx(H1, H3), B = mx(H4, H5);
    // As in twoTopT, the entry wire ends over m1's middle whichever member leads the row.
    const Rows top = firstLeads ? Rows{hLine(0.25, 0.125, 0.5 + 0.5 * W1), byItself(1, 0.5, 0.125, W1, R, s1),
                                       byItself(3, 0.5 + W1, 0.125, W3, R)}
                                : Rows{hLine(0.25, 0.125, 0.5 + 0.5 * W1 + W3), byItself(3, 0.5, 0.125, W3, R),
                                       byItself(1, 0.5 + W3, 0.125, W1, R, s1)};
    // The wire from the top row's end drops at x 0.5 + C + 0.5 * W5, over m5's middle, to the
    // bottom row's top, so m5's middle lead is fed from above. m2's right end joins that wire, and
    // the dots mark both joints at m2's middle height.
    const Rows forward = Rows{vLine(0.25, 0.125, 0.5 * H), vLine(W - 0.25, H - 0.5 * B, 0.5 * H)} + top +
                         Rows{hLine(0.5 + W1 + W3, 0.125 + 0.5 * R, 0.5 + 0.5 * W5 + C),
                              vLine(0.5, 0.125 + 0.5 * R, H - 0.5 * B),
                              vLine(0.5 + 0.5 * W5 + C, 0.125 + 0.5 * R, 0.125 + R + H2),
                              byItself(2, 0.5, 0.125 + R, C, H2),
                              hLine(0.5 + C, 0.125 + R + 0.5 * H2, 0.5 + 0.5 * W5 + C),
                              byItself(4, 0.5, 0.125 + R + H2, C, B),
                              byItself(5, 0.5 + C, 0.125 + R + H2, W5, B, s2),
                              dot(0.5, 0.125 + R + 0.5 * H2),
                              dot(0.5 + 0.5 * W5 + C, 0.125 + R + 0.5 * H2)};
    // Backward, m5 takes the left end, so the top row begins at 0.25 + W5 and the entry wire from
    // the right rail stops at m1's middle.
    const Rows backTop = firstLeads ? Rows{hLine(W - 0.25, 0.125, 0.25 + 0.5 * W1 + W3 + W5)}
                                    : Rows{hLine(W - 0.25, 0.125, 0.25 + 0.5 * W1 + W5)};
    // m3 is placed with byPartner and m1 with s1x, in the order that mirrors the forward row.
    const Rows backTopMembers =
        firstLeads ? Rows{byPartner(3, 0.25 + W5, 0.125, W3, R), byItself(1, 0.25 + W3 + W5, 0.125, W1, R, s1x)}
                   : Rows{byItself(1, 0.25 + W5, 0.125, W1, R, s1x), byPartner(3, 0.25 + W1 + W5, 0.125, W3, R)};
    // m5 sits at the left with m4, C wide, right against it, so again no bottom wire joins them.
    // The right column at W - 0.5, equal to 0.25 + W5 + C, runs along the right ends of m2 and m4
    // from the top row's middle to the bottom row's middle. The filler is C - W1 - W3 wide, and 0
    // wide when the top row sets C.
    const Rows backward =
        Rows{vLine(0.25, H - 0.5 * B, 0.5 * H), vLine(W - 0.25, 0.125, 0.5 * H)} + backTop +
        Rows{byItself(5, 0.25, 0.125 + R + H2, W5, B, s2x), byPartner(4, 0.25 + W5, 0.125 + R + H2, C, B)} +
        backTopMembers +
        Rows{hLine(0.25 + 0.5 * W5, 0.125 + 0.5 * R, 0.25 + W5),
             filler(0.25 + W1 + W3 + W5, 0.125 + 0.5 * R, 0.25 + W5 + C, C - W1 - W3),
             vLine(0.25 + 0.5 * W5, 0.125 + 0.5 * R, 0.125 + R + H2),
             vLine(W - 0.5, 0.125 + 0.5 * R, H - 0.5 * B),
             byPartner(2, 0.25 + W5, 0.125 + R, C, H2),
             hLine(0.25 + 0.5 * W5, 0.125 + R + 0.5 * H2, 0.25 + W5),
             dot(0.25 + 0.5 * W5, 0.125 + R + 0.5 * H2),
             dot(W - 0.5, 0.125 + R + 0.5 * H2)};
    // The width 0.75 + C + W5 covers the two margins, the column and m5.
    return {code, forward, backward, 0.75 + C + W5, {}};
}

// "┟": m3 and m1 in the top row, m4 beside m2 in the middle row, m5 after m4 at the bottom.
PairTemplate rightDownT()
{
    // M is the middle row's height, shared by m2 and m4. Forward, the filler carries the top row's
    // end out to 0.5 + C, where a wire drops to the seam between m2 and m4, and m5 starts at 0.5 +
    // C + W4. Backward, m5, m4 and m2 run left to right from 0.25, and the joint moves to 0.25 +
    // W4 + W5. With W1 = W3 = W4 = 1, W2 = 3 and W5 = 2: C = 3, m5 starts at 4.5 and the width is
    // 6.75.
    const GridSum C = mx(W1 + W3, W2), R = mx(H1, H3), M = mx(H2, H4);
    // clang-format off
    const Rows forward = {
        vLine(0.25, 0.125, 0.5 * H), vLine(W - 0.25, H - 0.5 * H5, 0.5 * H),
        hLine(0.25, 0.125, 0.5 + 0.5 * W1 + W3), byItself(3, 0.5, 0.125, W3, R),
        byItself(1, 0.5 + W3, 0.125, W1, R, s1), filler(0.5 + W1 + W3, 0.125 + 0.5 * R, 0.5 + C, C - W1 - W3),
        vLine(0.5, 0.125 + 0.5 * R, H - 0.5 * H5), vLine(0.5 + C, 0.125 + 0.5 * R, 0.125 + R + 0.5 * M),
        byItself(2, 0.5, 0.125 + R, C, M), byItself(4, 0.5 + C, 0.125 + R, W4, M),
        hLine(0.5 + C + W4, 0.125 + R + 0.5 * M, 0.5 + C + W4 + 0.5 * W5),
        vLine(0.5 + C + W4 + 0.5 * W5, 0.125 + R + 0.5 * M, 0.125 + R + M),
        byItself(5, 0.5 + C + W4, 0.125 + R + M, W5, H5, s2), hLine(0.5, 0.125 + R + M + 0.5 * H5, 0.5 + C + W4),
        dot(0.5, 0.125 + R + 0.5 * M), dot(0.5 + C, 0.125 + R + 0.5 * M)};
    // clang-format on
    // clang-format off
    const Rows backward = {
        vLine(0.25, H - 0.5 * H5, 0.5 * H), vLine(W - 0.25, 0.125, 0.5 * H),
        hLine(W - 0.25, 0.125, 0.25 + 0.5 * W1 + W4 + W5), byItself(5, 0.25, 0.125 + R + M, W5, H5, s2x),
        hLine(0.25 + W5, 0.125 + R + M + 0.5 * H5, W - 0.5), byPartner(4, 0.25 + W5, 0.125 + R, W4, M),
        byItself(1, 0.25 + W4 + W5, 0.125, W1, R, s1x), byPartner(3, 0.25 + W1 + W4 + W5, 0.125, W3, R),
        filler(0.25 + W1 + W3 + W4 + W5, 0.125 + 0.5 * R, 0.25 + C + W4 + W5, C - W1 - W3),
        vLine(0.25 + W4 + W5, 0.125 + 0.5 * R, 0.125 + R + 0.5 * M), vLine(W - 0.5, 0.125 + 0.5 * R, H - 0.5 * H5),
        byPartner(2, 0.25 + W4 + W5, 0.125 + R, C, M), hLine(0.25 + 0.5 * W5, 0.125 + R + 0.5 * M, 0.25 + W5),
        vLine(0.25 + 0.5 * W5, 0.125 + R + 0.5 * M, 0.125 + R + M), dot(0.25 + W4 + W5, 0.125 + R + 0.5 * M),
        dot(W - 0.5, 0.125 + R + 0.5 * M)};
    // clang-format on
    return {kindCode::DownHeavyAndRightUpLight, forward, backward, 0.75 + C + W4 + W5, {}};
}

}  // namespace

// The table is built once, on the first call, as a function-local static, and the returned span
// views it for the rest of the run. withMirrors receives the nine codes' own tables.
std::span<const PairTemplate> cornerLeadTemplates()
{
    // The flag passed to twoTopT and twoTopColumnT picks the top row: false puts m3 before m1
    // ("├", "┧"), true puts m1 first ("┥", "┨").
    static const std::vector<PairTemplate> templates = withMirrors({
        leftT(), twoTopT(kindCode::LightVerticalAndRight, false),  // ├
        twoTopT(kindCode::VerticalLightAndLeftHeavy, true),  // ┥
        rightHeavyT(), leftUpT(), rightUpT(), twoTopColumnT(kindCode::DownHeavyAndLeftUpLight, false),  // ┧
        rightDownT(), twoTopColumnT(kindCode::VerticalHeavyAndLeftLight, true),  // ┨
    });
    // The vector converts to a span of const PairTemplate without copying its elements.
    return templates;
}

}  // namespace qm
