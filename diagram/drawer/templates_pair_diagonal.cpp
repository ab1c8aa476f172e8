// The templates of two three-terminal parts joined crosswise ("┹", "┱", "┺", "┲", "┻", "┳", "╄", "┼",
// "╅", "┽"): the first part top left with its middle lead down, the second bottom right with its
// middle lead up, the bridge m2 between a joint on the lower path and one on the upper path, and
// the other members in series on the two paths. Each code is one "∧" table; its "∨" drawing is the
// mirror image about the code's natural width.
// Also the two three-terminal parts acting as one ("〓"), steered like a three-terminal part: one
// table for each direction of its middle lead, facing left; facing right is its mirror image, the
// middle lead kept at the box's centre.
#include "diagram/drawer/pair_table.h"

namespace qm {

namespace {

using namespace grid;

// ---- crosswise ----

// The entry rail from the top row's middle (top row T high), the exit rail from the bottom row's
// (B high), the first part top left, the table's own rows, then the two joints on the middle row's
// middle (M high).
Rows crossed(const GridSum& T, const GridSum& M, const GridSum& B, const Rows& body, const GridSum& lowerJoint,
             const GridSum& upperJoint)
{
    return Rows{vLine(0.25, 0.5 * T, 0.5 * H), vLine(W - 0.25, H - 0.5 * B, 0.5 * H),
                leadDown(byItself(1, 0.25, 0, W1, T, s1))} +
           body + Rows{dot(lowerJoint, T + 0.5 * M), dot(upperJoint, T + 0.5 * M)};
}

PairTemplate crossT(char16_t code, const GridSum& T, const GridSum& M, const GridSum& B, const Rows& body,
                    const GridSum& lowerJoint, const GridSum& upperJoint, const GridSum& width,
                    std::vector<int> backwardOrder)
{
    return {code, crossed(T, M, B, body, lowerJoint, upperJoint), {}, width, std::move(backwardOrder)};
}

// The second part, entered at the exit: its middle lead up.
TemplateRow second(int i, GridSum x, GridSum y, GridSum width, GridSum height)
{
    return byItself(i, std::move(x), std::move(y), std::move(width), std::move(height), s2);
}

PairTemplate upLeft()  // ┹: m2 alone in the middle row
{
    return crossT(
        kindCode::RightLightAndLeftUpHeavy, H1, H2, H3,
        {vLine(0.25 + 0.5 * W1, H1, H1 + H2 + 0.5 * H3), hLine(0.25 + W1, 0.5 * H1, W - 0.25 - 0.5 * W3),
         byItself(2, 0.25 + W1, H1, W2, H2), hLine(0.25 + 0.5 * W1, H1 + 0.5 * H2, 0.25 + W1),
         hLine(0.25 + W1 + W2, H1 + 0.5 * H2, 0.25 + W1 + W2 + 0.5 * W3), second(3, 0.25 + W1 + W2, H1 + H2, W3, H3),
         vLine(W - 0.25 - 0.5 * W3, 0.5 * H1, H1 + H2), hLine(0.25 + 0.5 * W1, H - 0.5 * H3, W - 0.25 - W3)},
        0.25 + 0.5 * W1, W - 0.25 - 0.5 * W3, 0.5 + W1 + W2 + W3, {3, 2, 1});
}

PairTemplate downLeft()  // ┱: m3 over the bridge
{
    const GridSum T = mx(H1, H3), C = mx(W2, W3);
    return crossT(
        kindCode::RightLightAndLeftDownHeavy, T, H2, H4,
        {vLine(0.25 + 0.5 * W1, T, T + H2 + 0.5 * H4), byItself(3, 0.25 + W1, 0, C, T),
         hLine(0.25 + W1 + C, 0.5 * T, W - 0.25 - 0.5 * W4), byItself(2, 0.25 + W1, T, C, H2),
         hLine(0.25 + 0.5 * W1, T + 0.5 * H2, 0.25 + W1), hLine(0.25 + W1 + C, T + 0.5 * H2, 0.25 + W1 + C + 0.5 * W4),
         second(4, 0.25 + W1 + C, T + H2, W4, H4), vLine(W - 0.25 - 0.5 * W4, 0.5 * T, T + H2),
         hLine(0.25 + 0.5 * W1, H - 0.5 * H4, W - 0.25 - W4)},
        0.25 + 0.5 * W1, W - 0.25 - 0.5 * W4, 0.5 + W1 + C + W4, {4, 2, 3, 1});
}

PairTemplate upRight()  // ┺: m3 before the bridge in the middle row
{
    const GridSum M = mx(H2, H3);
    return crossT(
        kindCode::LeftLightAndRightUpHeavy, H1, M, H4,
        {vLine(0.25 + 0.5 * W1, H1, H1 + 0.5 * M), hLine(0.25 + W1, 0.5 * H1, W - 0.25 - 0.5 * W4),
         hLine(0.25 + 0.5 * W1, H1 + 0.5 * M, 0.25 + W1), byItself(3, 0.25 + W1, H1, W3, M),
         byItself(2, 0.25 + W1 + W3, H1, W2, M), vLine(0.25 + W1 + W3, H1 + 0.5 * M, H - 0.5 * H4),
         hLine(0.25 + W1 + W2 + W3, H1 + 0.5 * M, W - 0.25 - 0.5 * W4), second(4, 0.25 + W1 + W2 + W3, H1 + M, W4, H4),
         vLine(W - 0.25 - 0.5 * W4, 0.5 * H1, H1 + M), hLine(0.25 + W1 + W3, H - 0.5 * H4, W - 0.25 - W4)},
        0.25 + W1 + W3, W - 0.25 - 0.5 * W4, 0.5 + W1 + W2 + W3 + W4, {4, 2, 3, 1});
}

// The codes whose middle row starts with m4 under a bare wire: the entry joint after m4, and the
// first rows up to m3's box over the bridge (C wide) in the top row (T high); M is the middle row.
Rows afterGap(const GridSum& T, const GridSum& M, const GridSum& C)
{
    return {vLine(0.25 + 0.5 * W1, T, T + 0.5 * M), hLine(0.25 + W1, 0.5 * T, 0.25 + W1 + W4),
            hLine(0.25 + 0.5 * W1, T + 0.5 * M, 0.25 + W1), byItself(3, 0.25 + W1 + W4, 0, C, T)};
}

PairTemplate downRight()  // ┲: m4 and the bridge in the middle row, m3 over the bridge
{
    const GridSum T = mx(H1, H3), M = mx(H2, H4), C = mx(W2, W3);
    return crossT(kindCode::LeftLightAndRightDownHeavy, T, M, H5,
                  afterGap(T, M, C) +
                      Rows{hLine(0.25 + W1 + C + W4, 0.5 * T, W - 0.25 - 0.5 * W5), byItself(4, 0.25 + W1, T, W4, M),
                           byItself(2, 0.25 + W1 + W4, T, C, M), vLine(0.25 + W1 + W4, T + 0.5 * M, H - 0.5 * H5),
                           hLine(0.25 + W1 + C + W4, T + 0.5 * M, W - 0.25 - 0.5 * W5),
                           second(5, 0.25 + W1 + C + W4, T + M, W5, H5), vLine(W - 0.25 - 0.5 * W5, 0.5 * T, T + M),
                           hLine(0.25 + W1 + W4, H - 0.5 * H5, W - 0.25 - W5)},
                  0.25 + W1 + W4, W - 0.25 - 0.5 * W5, 0.5 + W1 + W4 + C + W5, {5, 2, 3, 4, 1});
}

PairTemplate heavyUp()  // ┻: m3 over the bridge, m4 under it beside the second part
{
    const GridSum T = mx(H1, H3), C = mx(W2, W3, W4), B = mx(H4, H5);
    return crossT(
        kindCode::HeavyUpAndHorizontal, T, H2, B,
        {vLine(0.25 + 0.5 * W1, T, T + H2 + 0.5 * B), byItself(3, 0.25 + W1, 0, C, T),
         hLine(0.25 + W1 + C, 0.5 * T, W - 0.25 - 0.5 * W5), byItself(2, 0.25 + W1, T, C, H2),
         hLine(0.25 + 0.5 * W1, T + 0.5 * H2, 0.25 + W1), hLine(0.25 + W1 + C, T + 0.5 * H2, 0.25 + W1 + 0.5 * W5 + C),
         byItself(4, 0.25 + W1, T + H2, C, B), hLine(0.25 + 0.5 * W1, H - 0.5 * B, 0.25 + W1),
         second(5, 0.25 + W1 + C, T + H2, W5, B), vLine(W - 0.25 - 0.5 * W5, 0.5 * T, T + H2)},
        0.25 + 0.5 * W1, W - 0.25 - 0.5 * W5, 0.5 + W1 + C + W5, {5, 4, 2, 3, 1});
}

PairTemplate heavyDown()  // ┳: m3 over the bridge, m4 after it in the middle row
{
    const GridSum T = mx(H1, H3), M = mx(H2, H4), C = mx(W2, W3);
    return crossT(kindCode::HeavyDownAndHorizontal, T, M, H5,
                  {vLine(0.25 + 0.5 * W1, T, T + M + 0.5 * H5), byItself(3, 0.25 + W1, 0, C, T),
                   vLine(0.25 + W1 + C, 0.5 * T, T + 0.5 * M), byItself(2, 0.25 + W1, T, C, M),
                   hLine(0.25 + 0.5 * W1, T + 0.5 * M, 0.25 + W1), byItself(4, 0.25 + W1 + C, T, W4, M),
                   hLine(W - 0.25 - 0.5 * W5, T + 0.5 * M, W - 0.25 - W5), second(5, 0.25 + W1 + C + W4, T + M, W5, H5),
                   vLine(W - 0.25 - 0.5 * W5, T + 0.5 * M, T + M), hLine(0.25 + 0.5 * W1, H - 0.5 * H5, W - 0.25 - W5)},
                  0.25 + 0.5 * W1, W - 0.25 - W4 - W5, 0.5 + W1 + C + W4 + W5, {5, 4, 2, 3, 1});
}

PairTemplate rightUp()  // ╄: m3, the bridge and m4 in the middle row under a bare wire
{
    const GridSum M = mx(H2, H3, H4);
    return crossT(
        kindCode::RightUpHeavyAndLeftDownLight, H1, M, H5,
        {vLine(0.25 + 0.5 * W1, H1, H1 + 0.5 * M), hLine(0.25 + W1, 0.5 * H1, 0.25 + W1 + W2 + W3),
         hLine(0.25 + 0.5 * W1, H1 + 0.5 * M, 0.25 + W1), byItself(3, 0.25 + W1, H1, W3, M),
         byItself(2, 0.25 + W1 + W3, H1, W2, M), vLine(0.25 + W1 + W3, H1 + 0.5 * M, H - 0.5 * H5),
         byItself(4, 0.25 + W1 + W2 + W3, H1, W4, M), vLine(0.25 + W1 + W2 + W3, 0.5 * H1, H1 + 0.5 * M),
         hLine(W - 0.25 - W5, H1 + 0.5 * M, W - 0.25 - 0.5 * W5), second(5, 0.25 + W1 + W2 + W3 + W4, H1 + M, W5, H5),
         vLine(W - 0.25 - 0.5 * W5, H1 + 0.5 * M, H1 + M), hLine(0.25 + W1 + W3, H - 0.5 * H5, W - 0.25 - W5)},
        0.25 + W1 + W3, W - 0.25 - W4 - W5, 0.5 + W1 + W2 + W3 + W4 + W5, {5, 4, 2, 3, 1});
}

PairTemplate plus()  // ┼: m3 over the bridge, m5 under it beside the second part
{
    const GridSum T = mx(H1, H3), M = mx(H2, H4), C = mx(W2, W3, W5), B = mx(H5, H6);
    return crossT(
        kindCode::LightVerticalAndHorizontal, T, M, B,
        afterGap(T, M, C) +
            Rows{hLine(0.25 + W1 + W4 + C, 0.5 * T, W - 0.25 - 0.5 * W6), byItself(4, 0.25 + W1, T, W4, M),
                 byItself(2, 0.25 + W1 + W4, T, C, M), vLine(0.25 + W1 + W4, T + 0.5 * M, H - 0.5 * B),
                 hLine(0.25 + W1 + W4 + C, T + 0.5 * M, W - 0.25 - 0.5 * W6), byItself(5, 0.25 + W1 + W4, T + M, C, B),
                 second(6, 0.25 + W1 + W4 + C, T + M, W6, B), vLine(W - 0.25 - 0.5 * W6, 0.5 * T, T + M)},
        0.25 + W1 + W4, W - 0.25 - 0.5 * W6, 0.5 + W1 + W4 + C + W6, {6, 5, 2, 3, 4, 1});
}

// "╅" and "┽": m4, the bridge and m`after` in the middle row, m3 over the bridge; "┽" also has m5
// under the bridge beside the second part m`last`. M is the middle row, B the bottom one.
PairTemplate fourWay(char16_t code, const GridSum& C, const GridSum& M, const GridSum& B, int after, int last,
                     bool underBridge, std::vector<int> backwardOrder)
{
    const GridSum T = mx(H1, H3), Wa = Wm(after), Wl = Wm(last), afterLeft = 0.25 + W1 + W4 + C;
    Rows body = afterGap(T, M, C) + Rows{byItself(4, 0.25 + W1, T, W4, M), byItself(2, 0.25 + W1 + W4, T, C, M),
                                         vLine(0.25 + W1 + W4, T + 0.5 * M, H - 0.5 * B)};
    if (underBridge)
        body.push_back(byItself(5, 0.25 + W1 + W4, T + M, C, B));
    body = body + Rows{byItself(after, afterLeft, T, Wa, M),
                       vLine(afterLeft, 0.5 * T, T + 0.5 * M),
                       hLine(W - 0.25 - Wl, T + 0.5 * M, W - 0.25 - 0.5 * Wl),
                       second(last, afterLeft + Wa, T + M, Wl, B),
                       vLine(W - 0.25 - 0.5 * Wl, T + 0.5 * M, T + M),
                       hLine(underBridge ? afterLeft : 0.25 + W1 + W4, H - 0.5 * B, W - 0.25 - Wl)};
    return crossT(code, T, M, B, body, 0.25 + W1 + W4, W - 0.25 - Wa - Wl, 0.5 + W1 + W4 + C + Wa + Wl,
                  std::move(backwardOrder));
}

// ---- two parts acting as one ----

// Middle lead up: m1 over m2, the lead from the box's top centre to m1's middle. The left terminal
// joins both left ends; the right one m1's right end and m2's middle; the middle one m1's middle
// and m2's right end. The middle terminal's wire down to m2's right end runs an eighth of a unit
// beside the boxes' right edge: at the edge it would meet m1's right lead end and join the middle
// terminal to the right one. It crosses m1's right lead without a dot and turns back to m2's lead.
// The wires to the members' leads start where the members' drawn boxes put those leads: their
// middle leads on the boxes' cut left ends, their end leads on the boxes' cut tops.
PairTemplate pairedUp()
{
    const GridSum M = mx(W1, W2), first = Tm(1) + 0.5 * H1, second = Tm(2) + 0.5 * H2;
    PairTemplate t{kindCode::DoubledThreeTerminal,
                   {vLine(0.25, first, second), vLine(W - 0.25, first, 0.25 + H1 + H2), vLine(0.5 * W, 0, 0.25),
                    hLine(Lm(1) + 0.5 * M, 0.25, 0.375 + M), hLine(0.25 + M, first, W - 0.25),
                    byItself(1, 0.25, 0.25, M, H1, s1), leadDown(byItself(2, 0.25, 0.25 + H1, M, H2, s2)),
                    hLine(Lm(2) + 0.5 * M, H - 0.125, W - 0.25), vLine(0.375 + M, 0.25, second),
                    hLine(0.375 + M, second, 0.25 + M), dot(0.25, 0.5 * H), dot(W - 0.25, 0.5 * H), dot(0.5 * W, 0.25)},
                   {},
                   M + 0.75,
                   {1, 2}};
    t.middleLead = 0;
    return t;
}

// The same turned upside down, its middle lead down: m2 over m1, the wire up to m2's right end
// again beside m1's right lead end.
PairTemplate pairedDown()
{
    const GridSum M = mx(W1, W2), first = Tm(1) + 0.5 * H1, second = Tm(2) + 0.5 * H2;
    PairTemplate t{
        kindCode::DoubledThreeTerminal,
        {vLine(0.25, second, first), vLine(W - 0.25, 0.125, first), vLine(0.5 * W, H, H - 0.25),
         hLine(Lm(1) + 0.5 * M, H - 0.25, 0.375 + M), hLine(0.25 + M, first, W - 0.25),
         byItself(2, 0.25, 0.125, M, H2, s2), leadDown(byItself(1, 0.25, 0.125 + H2, M, H1, s1)),
         hLine(Lm(2) + 0.5 * M, 0.125, W - 0.25), vLine(0.375 + M, H - 0.25, second),
         hLine(0.375 + M, second, 0.25 + M), dot(0.25, 0.5 * H), dot(W - 0.25, 0.5 * H), dot(0.5 * W, H - 0.25)},
        {},
        M + 0.75,
        {2, 1}};
    t.middleLead = 1;
    return t;
}

}  // namespace

std::span<const PairTemplate> diagonalTemplates()
{
    static const std::vector<PairTemplate> templates = withMirrors({
        upLeft(),
        downLeft(),
        upRight(),
        downRight(),
        heavyUp(),
        heavyDown(),
        rightUp(),
        plus(),
        fourWay(kindCode::LeftDownHeavyAndRightUpLight, mx(W2, W3), mx(H2, H4, H5), H6, 5, 6, false,
                {6, 5, 2, 3, 4, 1}),  // ╅
        fourWay(kindCode::LeftHeavyAndRightVerticalLight, mx(W2, W3, W5), mx(H2, H4, H6), mx(H5, H7), 6, 7, true,
                {7, 6, 5, 2, 3, 4, 1}),  // ┽
        pairedUp(),
        pairedDown(),
    });
    return templates;
}

}  // namespace qm
