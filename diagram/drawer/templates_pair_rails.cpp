// The templates of two three-terminal parts stacked in one column: the first one's middle lead up
// to a top wire and the second one's down to a bottom wire, both wires starting at the entry rail
// ("ㄡ", "ω", "┌", "┎"); or the first one fed from a top member and the exit lead joining the two
// bands through a centre rail ("φ", "└", "┕", "┖", "┏" with a bottom wire; "ㄥ", "ψ", "┍", "┗", "┘"
// with a bottom member). Each code is one "∧" table; its "∨" drawing is the mirror image.
#include "diagram/drawer/pair_table.h"

namespace qm {

namespace {

using namespace grid;

// The second three-terminal part, its middle lead down.
TemplateRow leadDown(int i, GridSum x, GridSum y, GridSum width, GridSum height)
{
    // Built as an ordinary second part (s2) and then flagged; every caller here puts it in the
    // bottom row under the first part, whose row (s1) stays unflagged.
    TemplateRow r = byItself(i, std::move(x), std::move(y), std::move(width), std::move(height), s2);
    r.middleLeadDown = 1;
    return r;
}

// ---- a top wire and a bottom wire ----

// The entry rail, the exit rail between the rows' middles (top row `top` high, bottom row
// `bottom`), the table's own rows, then the two dots.
Rows withRails(const GridSum& top, const GridSum& bottom, const Rows& body)
{
    // The entry rail runs the full height less 0.125 at each end, where the top and bottom wires
    // meet it; the exit rail only joins the two rows' middles. Example: top 2 and bottom 1 give
    // 1.125 to 2.625, both offset by the 0.125 at which the bodies start.
    return Rows{vLine(0.25, 0.125, H - 0.125), vLine(W - 0.25, 0.125 + 0.5 * top, 0.125 + top + 0.5 * bottom)} + body +
           Rows{dot(0.25, 0.5 * H), dot(W - 0.25, 0.5 * H)};
}

// m1 over m4 in a left column of width A, m2 over m3 in a right column of width B. The vLine at x
// 0.5 joins m1's and m4's left ends, and both wires run from the entry rail to column A's centre
// along the rows' top and bottom edges.
PairTemplate ou()  // ㄡ
{
    // Each row is as tall as its taller member and each column as wide as its wider member, so
    // both parts get one box width and their middle leads line up. With W1 = 2 and W4 = 3, A = 3
    // and both wires end at x 0.5 + 1.5 = 2.
    const GridSum P = mx(H1, H2), Q = mx(H3, H4), A = mx(W1, W4), B = mx(W2, W3);
    // The width counts the 0.5 before the columns and the 0.25 after them.
    return {kindCode::BopomofoOu,
            withRails(P, Q,
                      {byItself(1, 0.5, 0.125, A, P, s1), byItself(2, 0.5 + A, 0.125, B, P),
                       leadDown(4, 0.5, 0.125 + P, A, Q), byItself(3, 0.5 + A, 0.125 + P, B, Q),
                       hLine(0.25, 0.125, 0.5 + 0.5 * A), hLine(0.25, 0.125 + P + Q, 0.5 + 0.5 * A),
                       vLine(0.5, 0.125 + 0.5 * P, 0.125 + P + 0.5 * Q)}),
            {},
            0.75 + A + B,
            {2, 3, 1, 4}};
}

// m1 alone in the top row and m2 under it share width A. m1's right end is wired straight to the
// exit rail, and m3, the second part, continues m2's row from x 0.5 + A.
PairTemplate omega()  // ω
{
    // Only the bottom row holds two members, so the top row's height is H1 itself.
    const GridSum Q = mx(H2, H3), A = mx(W1, W2);
    return {kindCode::Omega,
            withRails(H1, Q,
                      {byItself(1, 0.5, 0.125, A, H1, s1), hLine(0.25, 0.125, 0.5 + 0.5 * A),
                       hLine(0.5 + A, 0.125 + 0.5 * H1, W - 0.25), vLine(0.5, 0.125 + 0.5 * H1, 0.125 + H1 + 0.5 * Q),
                       byItself(2, 0.5, 0.125 + H1, A, Q), leadDown(3, 0.5 + A, 0.125 + H1, W3, Q),
                       // To m3's middle lead where its box was drawn: m3's box is taller than its
                       // own height, and a part drawn into it puts its lead at that box's centre.
                       hLine(0.25, H - 0.125, Lm(3) + 0.5 * W3)}),
            {},
            0.75 + A + W3,
            {1, 2, 3}};
}

// m2 sits alone in a left column in the bottom row. The top row's empty cell above it is a wire
// from x 0.5 to m1's left end. The bottom row's empty right cell, under m3, is a wire from m4's
// right end to the exit rail.
PairTemplate corner()  // ┌
{
    // m1 and m4 share width A, so their middle leads meet the wires at one x, 0.5 + W2 + 0.5 * A.
    const GridSum P = mx(H1, H3), Q = mx(H2, H4), A = mx(W1, W4);
    return {kindCode::LightDownAndRight,
            withRails(P, Q,
                      {byItself(2, 0.5, 0.125 + P, W2, Q), byItself(1, 0.5 + W2, 0.125, A, P, s1),
                       byItself(3, 0.5 + A + W2, 0.125, W3, P), leadDown(4, 0.5 + W2, 0.125 + P, A, Q),
                       hLine(0.5, 0.125 + 0.5 * P, 0.5 + W2), hLine(0.25, 0.125, 0.5 + 0.5 * A + W2),
                       hLine(0.25, 0.125 + P + Q, 0.5 + 0.5 * A + W2), vLine(0.5, 0.125 + 0.5 * P, 0.125 + P + 0.5 * Q),
                       hLine(0.5 + A + W2, 0.125 + P + 0.5 * Q, W - 0.25)}),
            {},
            0.75 + W2 + A + W3,
            {3, 1, 4, 2}};
}

// As ┌, but m4 sits beside the second part (m5) under m3 and shares width B with it. The bottom
// row therefore ends level with the top and needs no wire to the exit rail.
PairTemplate heavyCorner()  // ┎
{
    const GridSum P = mx(H1, H3), Q = mx(H2, H4, H5), A = mx(W1, W5), B = mx(W3, W4);
    return {kindCode::DownHeavyAndRightLight,
            withRails(P, Q,
                      {byItself(1, 0.5 + W2, 0.125, A, P, s1), byItself(3, 0.5 + A + W2, 0.125, B, P),
                       byItself(2, 0.5, 0.125 + P, W2, Q), leadDown(5, 0.5 + W2, 0.125 + P, A, Q),
                       byItself(4, 0.5 + A + W2, 0.125 + P, B, Q), hLine(0.5, 0.125 + 0.5 * P, 0.5 + W2),
                       hLine(0.25, 0.125, 0.5 + 0.5 * A + W2), hLine(0.25, 0.125 + P + Q, 0.5 + 0.5 * A + W2),
                       vLine(0.5, 0.125 + 0.5 * P, 0.125 + P + 0.5 * Q)}),
            {},
            0.75 + W2 + A + B,
            {3, 4, 1, 5, 2}};
}

// ---- a centre rail ----

constexpr bool kTwoPoint = false, kThreePoint = true;

// The entry rail from the top member's middle down to entryEnd, the centre rail between the bands'
// middles a and b, the table's own rows, then the entry dot and the rail dot.
Rows withCentreRail(const GridSum& top, const GridSum& entryEnd, const GridSum& a, const GridSum& b, bool threePoint,
                    const Rows& body)
{
    // Two-point callers end the entry rail at H - 0.125, on the bottom wire's line. Three-point
    // callers end it half the bottom member's height above H. The same flag goes to centreRail and
    // railDot, so the rail and its dot agree.
    return Rows{vLine(0.25, 0.5 * top, entryEnd), centreRail(W - 0.25, a, b, threePoint)} + body +
           Rows{dot(0.25, 0.5 * H), railDot(W - 0.25, a, b, threePoint)};
}

// m2 is the top member at the entry rail's upper end. Its wire turns down at column A's middle
// onto the first part's middle lead. m3 over m4 fill column B, so both bands end together.
PairTemplate phi()  // φ
{
    const GridSum A = mx(W1, W5), B = mx(W3, W4), P = mx(H1, H3), Q = mx(H4, H5);
    // The centre rail's ends are the two bands' middles, each measured below m2's band of height
    // H2.
    return {kindCode::Phi,
            withCentreRail(H2, H - 0.125, 0.5 * P + H2, P + H2 + 0.5 * Q, kTwoPoint,
                           {byItself(2, 0.25, 0, W2, H2), byItself(1, 0.25 + W2, H2, A, P, s1),
                            byItself(3, 0.25 + A + W2, H2, B, P), leadDown(5, 0.25 + W2, P + H2, A, Q),
                            byItself(4, 0.25 + A + W2, P + H2, B, Q), hLine(0.25 + W2, 0.5 * H2, 0.25 + 0.5 * A + W2),
                            vLine(0.25 + 0.5 * A + W2, 0.5 * H2, H2), vLine(0.25 + W2, 0.5 * P + H2, P + H2 + 0.5 * Q),
                            hLine(0.25, P + H2 + Q, 0.25 + 0.5 * A + W2)}),
            {},
            0.5 + W2 + A + B,
            {3, 4, 1, 5, 2}};
}

// m3 is the top member. Below it, column W2 holds a wire in the top band and m2 in the bottom,
// joined at their left ends by the vLine at 0.25 + W3.
PairTemplate upRight()  // └
{
    const GridSum A = mx(W1, W4), Q = mx(H2, H4);
    // t is column A's middle, where the top member's wire drops onto m1's lead and the bottom wire
    // ends under m4. Example: W3 = 1, W2 = 1, A = 2 gives t = 3.25.
    const GridSum t = 0.25 + 0.5 * A + W2 + W3;
    return {kindCode::LightUpAndRight,
            withCentreRail(
                H3, H - 0.125, 0.5 * H1 + H3, H1 + 0.5 * Q + H3, kTwoPoint,
                {hLine(0.25 + W3, 0.5 * H1 + H3, 0.25 + W2 + W3), byItself(3, 0.25, 0, W3, H3),
                 byItself(2, 0.25 + W3, H1 + H3, W2, Q), byItself(1, 0.25 + W2 + W3, H3, A, H1, s1),
                 leadDown(4, 0.25 + W2 + W3, H1 + H3, A, Q), hLine(0.25 + W3, 0.5 * H3, t), vLine(t, 0.5 * H3, H3),
                 vLine(0.25 + W3, 0.5 * H1 + H3, H1 + 0.5 * Q + H3), hLine(0.25, H1 + Q + H3, t)}),
            {},
            0.5 + W3 + W2 + A,
            {1, 4, 2, 3}};
}

// As └, with m4 right of m1 in the top band, so P takes H4. The bottom band's empty right cell is
// a wire from m5's right end to the centre rail.
PairTemplate upRightHeavy()  // ┕
{
    const GridSum A = mx(W1, W5), P = mx(H1, H4), Q = mx(H2, H5);
    const GridSum t = 0.25 + 0.5 * A + W2 + W3;
    return {kindCode::UpLightAndRightHeavy,
            withCentreRail(H3, H - 0.125, 0.5 * P + H3, P + 0.5 * Q + H3, kTwoPoint,
                           {byItself(3, 0.25, 0, W3, H3), byItself(2, 0.25 + W3, P + H3, W2, Q),
                            byItself(1, 0.25 + W2 + W3, H3, A, P, s1), byItself(4, 0.25 + A + W2 + W3, H3, W4, P),
                            leadDown(5, 0.25 + W2 + W3, P + H3, A, Q), hLine(0.25 + W3, 0.5 * P + H3, 0.25 + W2 + W3),
                            hLine(0.25 + W3, 0.5 * H3, t), vLine(t, 0.5 * H3, H3),
                            vLine(0.25 + W3, 0.5 * P + H3, P + 0.5 * Q + H3), hLine(0.25, P + Q + H3, t),
                            hLine(0.25 + A + W2 + W3, P + 0.5 * Q + H3, W - 0.25)}),
            {},
            0.5 + W3 + W2 + A + W4,
            {4, 1, 5, 2, 3}};
}

// m4 now sits beside the second part (m5) in the bottom band, so Q takes H4. The top band's empty
// right cell is a wire from m1's right end to the centre rail.
PairTemplate upHeavyRight()  // ┖
{
    const GridSum A = mx(W1, W5), Q = mx(H2, H4, H5);
    const GridSum t = 0.25 + 0.5 * A + W2 + W3;
    return {kindCode::UpHeavyAndRightLight,
            withCentreRail(H3, H - 0.125, 0.5 * H1 + H3, H1 + H3 + 0.5 * Q, kTwoPoint,
                           {byItself(3, 0.25, 0, W3, H3), byItself(2, 0.25 + W3, H1 + H3, W2, Q),
                            byItself(1, 0.25 + W2 + W3, H3, A, H1, s1), leadDown(5, 0.25 + W2 + W3, H1 + H3, A, Q),
                            byItself(4, 0.25 + A + W2 + W3, H1 + H3, W4, Q),
                            hLine(0.25 + W3, 0.5 * H1 + H3, 0.25 + W2 + W3), hLine(0.25 + W3, 0.5 * H3, t),
                            vLine(t, 0.5 * H3, H3), hLine(0.25 + A + W2 + W3, 0.5 * H1 + H3, W - 0.25),
                            vLine(0.25 + W3, 0.5 * H1 + H3, H1 + H3 + 0.5 * Q), hLine(0.25, H1 + H3 + Q, t)}),
            {},
            0.5 + W3 + W2 + A + W4,
            {4, 5, 2, 1, 3}};
}

// Both bands are full, with m4 over m5 sharing width B on the right, so neither band needs a wire
// to the centre rail.
PairTemplate downRightHeavy()  // ┏
{
    const GridSum A = mx(W1, W6), B = mx(W4, W5), P = mx(H1, H4), Q = mx(H2, H5, H6);
    const GridSum t = 0.25 + 0.5 * A + W2 + W3;
    return {kindCode::HeavyDownAndRight,
            withCentreRail(
                H3, H - 0.125, 0.5 * P + H3, P + H3 + 0.5 * Q, kTwoPoint,
                {byItself(3, 0.25, 0, W3, H3), byItself(1, 0.25 + W2 + W3, H3, A, P, s1),
                 byItself(4, 0.25 + A + W2 + W3, H3, B, P), byItself(2, 0.25 + W3, P + H3, W2, Q),
                 leadDown(6, 0.25 + W2 + W3, P + H3, A, Q), byItself(5, 0.25 + A + W2 + W3, P + H3, B, Q),
                 hLine(0.25 + W3, 0.5 * P + H3, 0.25 + W2 + W3), hLine(0.25 + W3, 0.5 * H3, t), vLine(t, 0.5 * H3, H3),
                 vLine(0.25 + W3, 0.5 * P + H3, P + H3 + 0.5 * Q), hLine(0.25, P + H3 + Q, t)}),
            {},
            0.5 + W3 + W2 + A + B,
            {4, 5, 1, 6, 2, 3}};
}

// A bottom member m4 replaces the bottom wire. The second part's lead drops from t to m4's middle
// and runs to m4's right end, and the entry rail ends at that middle.
PairTemplate eng()  // ㄥ
{
    // C is shared by the top member m2 and the bottom member m4, so each one's wire starts at 0.25
    // + C.
    const GridSum C = mx(W2, W4), A = mx(W1, W5), P = mx(H1, H3);
    const GridSum t = 0.25 + 0.5 * A + C;
    // The second part m5 is alone in the bottom band, so H5 is that band's height, and its right
    // end is wired to the centre rail.
    return {kindCode::BopomofoEng,
            withCentreRail(
                H2, H - 0.5 * H4, 0.5 * P + H2, P + H2 + 0.5 * H5, kThreePoint,
                {byItself(2, 0.25, 0, C, H2), byItself(4, 0.25, P + H2 + H5, C, H4),
                 byItself(1, 0.25 + C, H2, A, P, s1), byItself(3, 0.25 + A + C, H2, W3, P),
                 leadDown(5, 0.25 + C, P + H2, A, H5), hLine(0.25 + C, 0.5 * H2, t), vLine(t, 0.5 * H2, H2),
                 vLine(0.25 + C, 0.5 * P + H2, P + H2 + 0.5 * H5), hLine(0.25 + C, P + H2 + 0.5 * H4 + H5, t),
                 vLine(t, P + H2 + H5, P + H2 + 0.5 * H4 + H5), hLine(0.25 + A + C, P + H2 + 0.5 * H5, W - 0.25)}),
            {},
            0.5 + C + A + W3,
            {3, 1, 5, 2, 4}};
}

// As ㄥ, with m5 beside the second part (m6) under m3, both of width B, so neither band needs a
// wire to the centre rail.
PairTemplate psi()  // ψ
{
    const GridSum C = mx(W2, W4), A = mx(W1, W6), B = mx(W3, W5), P = mx(H1, H3), Q = mx(H5, H6);
    const GridSum t = 0.25 + 0.5 * A + C;
    return {kindCode::Psi,
            withCentreRail(
                H2, H - 0.5 * H4, 0.5 * P + H2, P + H2 + 0.5 * Q, kThreePoint,
                {byItself(2, 0.25, 0, C, H2), byItself(4, 0.25, P + H2 + Q, C, H4), byItself(1, 0.25 + C, H2, A, P, s1),
                 byItself(3, 0.25 + A + C, H2, B, P), leadDown(6, 0.25 + C, P + H2, A, Q),
                 byItself(5, 0.25 + A + C, P + H2, B, Q), hLine(0.25 + C, 0.5 * H2, t), vLine(t, 0.5 * H2, H2),
                 vLine(0.25 + C, 0.5 * P + H2, P + H2 + 0.5 * Q), hLine(0.25 + C, P + H2 + 0.5 * H4 + Q, t),
                 vLine(t, P + H2 + Q, P + H2 + 0.5 * H4 + Q)}),
            {},
            0.5 + C + A + B,
            {3, 5, 1, 6, 2, 4}};
}

// m3 on top and m4 at the bottom share column C. Column W2 holds a wire in the top band and m2 in
// the bottom. m1 is alone in its band, so that band's height is H1.
PairTemplate downRight()  // ┍
{
    const GridSum C = mx(W3, W4), A = mx(W1, W5), Q = mx(H2, H5);
    const GridSum t = 0.25 + 0.5 * A + W2 + C;
    return {kindCode::DownLightAndRightHeavy,
            withCentreRail(H3, H - 0.5 * H4, 0.5 * H1 + H3, H1 + 0.5 * Q + H3, kThreePoint,
                           {byItself(3, 0.25, 0, C, H3), byItself(4, 0.25, H1 + Q + H3, C, H4),
                            byItself(2, 0.25 + C, H1 + H3, W2, Q), byItself(1, 0.25 + W2 + C, H3, A, H1, s1),
                            leadDown(5, 0.25 + W2 + C, H1 + H3, A, Q), hLine(0.25 + C, 0.5 * H1 + H3, 0.25 + W2 + C),
                            hLine(0.25 + C, 0.5 * H3, t), vLine(t, 0.5 * H3, H3),
                            vLine(0.25 + C, 0.5 * H1 + H3, H1 + 0.5 * Q + H3),
                            hLine(0.25 + C, H1 + Q + H3 + 0.5 * H4, t), vLine(t, H1 + Q + H3, H1 + Q + H3 + 0.5 * H4)}),
            {},
            0.5 + C + W2 + A,
            {1, 5, 2, 3, 4}};
}

// As ┍, with m4 right of m1, so P takes H4. The bottom band's empty right cell is a wire from m6's
// right end to the centre rail.
PairTemplate upRightHeavyBoth()  // ┗
{
    const GridSum C = mx(W3, W5), A = mx(W1, W6), P = mx(H1, H4), Q = mx(H2, H6);
    const GridSum t = 0.25 + 0.5 * A + W2 + C;
    return {kindCode::HeavyUpAndRight,
            withCentreRail(
                H3, H - 0.5 * H5, 0.5 * P + H3, P + 0.5 * Q + H3, kThreePoint,
                {byItself(3, 0.25, 0, C, H3), byItself(5, 0.25, P + Q + H3, C, H5),
                 byItself(1, 0.25 + W2 + C, H3, A, P, s1), byItself(4, 0.25 + A + W2 + C, H3, W4, P),
                 byItself(2, 0.25 + C, P + H3, W2, Q), leadDown(6, 0.25 + W2 + C, P + H3, A, Q),
                 hLine(0.25 + C, 0.5 * P + H3, 0.25 + W2 + C), hLine(0.25 + C, 0.5 * H3, t), vLine(t, 0.5 * H3, H3),
                 vLine(0.25 + C, 0.5 * P + H3, P + 0.5 * Q + H3), hLine(0.25 + C, P + Q + H3 + 0.5 * H5, t),
                 vLine(t, P + Q + H3, P + Q + H3 + 0.5 * H5), hLine(0.25 + A + W2 + C, P + 0.5 * Q + H3, W - 0.25)}),
            {},
            0.5 + C + W2 + A + W4,
            {4, 1, 6, 2, 3, 5}};
}

// Both bands have a right column (m4 over m6, width B), and the second part is m7. m3 and m5 are
// the top and bottom members in column C.
PairTemplate upLeft()  // ┘
{
    const GridSum C = mx(W3, W5), A = mx(W1, W7), B = mx(W4, W6), P = mx(H1, H4), Q = mx(H2, H6, H7);
    const GridSum t = 0.25 + 0.5 * A + W2 + C;
    return {kindCode::LightUpAndLeft,
            withCentreRail(
                H3, H - 0.5 * H5, 0.5 * P + H3, P + H3 + 0.5 * Q, kThreePoint,
                {byItself(3, 0.25, 0, C, H3), byItself(5, 0.25, P + H3 + Q, C, H5),
                 byItself(1, 0.25 + W2 + C, H3, A, P, s1), byItself(4, 0.25 + A + W2 + C, H3, B, P),
                 byItself(2, 0.25 + C, P + H3, W2, Q), leadDown(7, 0.25 + W2 + C, P + H3, A, Q),
                 byItself(6, 0.25 + A + W2 + C, P + H3, B, Q), hLine(0.25 + C, 0.5 * P + H3, 0.25 + W2 + C),
                 hLine(0.25 + C, 0.5 * H3, t), vLine(t, 0.5 * H3, H3), vLine(0.25 + C, 0.5 * P + H3, P + H3 + 0.5 * Q),
                 hLine(0.25 + C, P + H3 + 0.5 * H5 + Q, t), vLine(t, P + H3 + Q, P + H3 + 0.5 * H5 + Q)}),
            {},
            0.5 + C + W2 + A + B,
            {4, 6, 1, 7, 2, 3, 5}};
}

}  // namespace

// The tables are built on the first call only. The function-local static is initialised once, and
// the span points into it, so it stays valid for the rest of the run.
std::span<const PairTemplate> railTemplates()
{
    // Fourteen tables go to withMirrors: four with a top and a bottom wire, then ten with a centre
    // rail.
    static const std::vector<PairTemplate> templates = [] {
        return withMirrors({ou(), omega(), corner(), heavyCorner(), phi(), upRight(), upRightHeavy(), upHeavyRight(),
                            downRightHeavy(), eng(), psi(), downRight(), upRightHeavyBoth(), upLeft()});
    }();
    return templates;
}

}  // namespace qm
