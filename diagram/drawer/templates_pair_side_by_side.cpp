// The side-by-side pair codes ("┴", "┬", "┵", "┭", "┶", "┮", "┷", "┯", "┸", "┰"): two
// three-terminal parts in a bottom row, their middle leads joined by an upper line and the first
// one's right end to the second one's left end by a lower line, the bridge m2 above the gap
// running from the upper line to the lower one; members in series sit in the stretches of the
// two lines. Every "∨" drawing is the mirror.
#include "diagram/drawer/pair_table.h"

namespace qm {

namespace {

using namespace grid;

// "┴": nothing but the bridge.
PairTemplate upT()
{
    // B is the bottom row's height, the taller of the two parts. Both parts are placed at 0.125 +
    // H2 with that height, and the lower line runs at H - 0.5 * B. That is the bottom row's
    // middle, measured up from the box's bottom edge, where the outer leads also start.
    const GridSum B = mx(H1, H3);
    // The width leaves a quarter unit at each side for the outer leads. With W1 = W3 = 2 and W2 =
    // 1, W = 5.5: the upper line runs from 1.25 to 4.25 between the middle leads, and the lower
    // line from 2.25 to W - 0.25 - W3 = 3.25, exactly the span under m2. The dots sit at 2.25 on
    // the upper line and 3.25 on the lower one, where m2's leads meet them.
    return {kindCode::LightUpAndHorizontal,
            {vLine(0.25, H - 0.5 * B, 0.5 * H), vLine(W - 0.25, H - 0.5 * B, 0.5 * H),
             byItself(1, 0.25, 0.125 + H2, W1, B, s1), vLine(0.25 + 0.5 * W1, 0.125, 0.125 + H2),
             byItself(3, 0.25 + W1 + W2, 0.125 + H2, W3, B, s2), vLine(0.25 + W1 + W2 + 0.5 * W3, 0.125, 0.125 + H2),
             byItself(2, 0.25 + W1, 0.125, W2, H2), vLine(0.25 + W1, 0.125, 0.125 + 0.5 * H2),
             vLine(0.25 + W1 + W2, H - 0.5 * B, 0.125 + 0.5 * H2), hLine(0.25 + 0.5 * W1, 0.125, W - 0.25 - 0.5 * W3),
             hLine(0.25 + W1, H - 0.5 * B, W - 0.25 - W3), dot(0.25 + W1, 0.125), dot(W - 0.25 - W3, H - 0.5 * B)},
            {},
            0.5 + W1 + W2 + W3,
            {3, 1, 2}};
}

// "┬": m3 in the lower line's left stretch.
PairTemplate downT()
{
    // m3 sits in the bottom row between the first part's right end and the lower line. So its
    // height joins those of the two parts, m1 and m4, in B.
    const GridSum B = mx(H1, H3, H4);
    // Every x from m3 onward shifts right by W3. m2, its leads and the lower line's start all sit
    // at 0.25 + W1 + W3, so the lower line begins where m3 ends rather than at the first part's
    // right end.
    return {kindCode::LightDownAndHorizontal,
            {vLine(0.25, H - 0.5 * B, 0.5 * H), vLine(W - 0.25, H - 0.5 * B, 0.5 * H),
             byItself(1, 0.25, 0.125 + H2, W1, B, s1), vLine(0.25 + 0.5 * W1, 0.125, 0.125 + H2),
             byItself(3, 0.25 + W1, 0.125 + H2, W3, B), byItself(4, 0.25 + W1 + W2 + W3, 0.125 + H2, W4, B, s2),
             vLine(0.25 + W1 + W2 + W3 + 0.5 * W4, 0.125, 0.125 + H2), byItself(2, 0.25 + W1 + W3, 0.125, W2, H2),
             vLine(0.25 + W1 + W3, 0.125, 0.125 + 0.5 * H2), vLine(0.25 + W1 + W2 + W3, H - 0.5 * B, 0.125 + 0.5 * H2),
             hLine(0.25 + 0.5 * W1, 0.125, W - 0.25 - 0.5 * W4), hLine(0.25 + W1 + W3, H - 0.5 * B, W - 0.25 - W4),
             dot(0.25 + W1 + W3, 0.125), dot(W - 0.25 - W4, H - 0.5 * B)},
            {},
            0.5 + W1 + W2 + W3 + W4,
            {4, 3, 1, 2}};
}

// "┵": m3 in the upper line's left stretch.
PairTemplate leftUpT()
{
    // With m3 on the upper line and at the box's top, that line drops from 0.125 to the middle of
    // m3's height, 0.5 * H3, and the parts hang at H2 + H3. The upper line is split around m3, and
    // B holds only the two parts, m1 and m4. The lower line runs unbroken from the first part's
    // right end at 0.25 + W1.
    const GridSum B = mx(H1, H4);
    // clang-format off
    return {kindCode::LeftHeavyAndRightUpLight,
            {vLine(0.25, H - 0.5 * B, 0.5 * H), vLine(W - 0.25, H - 0.5 * B, 0.5 * H),
             byItself(3, 0.25 + W1, 0, W3, H3), byItself(1, 0.25, H2 + H3, W1, B, s1),
             vLine(0.25 + 0.5 * W1, 0.5 * H3, H2 + H3), byItself(4, 0.25 + W1 + W2 + W3, H2 + H3, W4, B, s2),
             vLine(0.25 + W1 + W2 + W3 + 0.5 * W4, 0.5 * H3, H2 + H3), byItself(2, 0.25 + W1 + W3, H3, W2, H2),
             vLine(0.25 + W1 + W3, 0.5 * H3, 0.5 * H2 + H3), vLine(0.25 + W1 + W2 + W3, H - 0.5 * B, 0.5 * H2 + H3),
             hLine(0.25 + 0.5 * W1, 0.5 * H3, 0.25 + W1), hLine(0.25 + W1 + W3, 0.5 * H3, W - 0.25 - 0.5 * W4),
             hLine(0.25 + W1, H - 0.5 * B, W - 0.25 - W4), dot(0.25 + W1 + W3, 0.5 * H3),
             dot(W - 0.25 - W4, H - 0.5 * B)},
            {},
            0.5 + W1 + W2 + W3 + W4,
            {4, 3, 1, 2}};
    // clang-format on
}

// "┭": m4 over m3 in the left stretches, sharing one column.
PairTemplate leftDownT()
{
    // L is the column that m4 (at the top, on the upper line) and m3 (in the bottom row, on the
    // lower line) share, as wide as the wider of them. Both are placed with width L, so every x to
    // their right shifts by L rather than by W3 + W4.
    const GridSum B = mx(H1, H3, H5), L = mx(W3, W4);
    // The upper line's left stretch is only the first part's middle lead bent over to m4's left
    // edge. The stretch beyond the column starts at 0.25 + W1 + L, where m2's top lead meets it at
    // a dot, as does the lower line.
    return {kindCode::LeftHeavyAndRightDownLight,
            {vLine(0.25, H - 0.5 * B, 0.5 * H), vLine(W - 0.25, H - 0.5 * B, 0.5 * H),
             byItself(1, 0.25, H2 + H4, W1, B, s1), vLine(0.25 + 0.5 * W1, 0.5 * H4, H2 + H4),
             hLine(0.25 + 0.5 * W1, 0.5 * H4, 0.25 + W1), byItself(3, 0.25 + W1, H2 + H4, L, B),
             byItself(4, 0.25 + W1, 0, L, H4), byItself(5, 0.25 + W1 + W2 + L, H2 + H4, W5, B, s2),
             vLine(0.25 + W1 + W2 + L + 0.5 * W5, 0.5 * H4, H2 + H4), byItself(2, 0.25 + W1 + L, H4, W2, H2),
             vLine(0.25 + W1 + L, 0.5 * H4, 0.5 * H2 + H4), vLine(0.25 + W1 + W2 + L, H - 0.5 * B, 0.5 * H2 + H4),
             hLine(0.25 + W1 + L, 0.5 * H4, W - 0.25 - 0.5 * W5), hLine(0.25 + W1 + L, H - 0.5 * B, W - 0.25 - W5),
             dot(0.25 + W1 + L, 0.5 * H4), dot(W - 0.25 - W5, H - 0.5 * B)},
            {},
            0.5 + W1 + L + W2 + W5,
            {5, 2, 4, 3, 1}};
}

// "┶": m3 in the lower left stretch, m4 in the upper right one.
PairTemplate rightUpT()
{
    // m3 sits low, in the bottom row, so H3 joins B. m4 rises to the top on the upper line, which
    // therefore runs at 0.5 * H4. The parts and m3 hang at H2 + H4, under m4 and m2.
    const GridSum B = mx(H1, H3, H5);
    return {kindCode::RightHeavyAndLeftUpLight,
            {vLine(0.25, H - 0.5 * B, 0.5 * H), vLine(W - 0.25, H - 0.5 * B, 0.5 * H),
             byItself(1, 0.25, H2 + H4, W1, B, s1), vLine(0.25 + 0.5 * W1, 0.5 * H4, H2 + H4),
             hLine(0.25 + 0.5 * W1, 0.5 * H4, 0.25 + W1 + W2 + W3), byItself(3, 0.25 + W1, H2 + H4, W3, B),
             byItself(2, 0.25 + W1 + W3, H4, W2, H2), vLine(0.25 + W1 + W3, 0.5 * H4, 0.5 * H2 + H4),
             vLine(0.25 + W1 + W2 + W3, H - 0.5 * B, 0.5 * H2 + H4), byItself(4, 0.25 + W1 + W2 + W3, 0, W4, H4),
             byItself(5, 0.25 + W1 + W2 + W3 + W4, H2 + H4, W5, B, s2), vLine(W - 0.25 - 0.5 * W5, 0.5 * H4, H2 + H4),
             hLine(W - 0.25 - W5, 0.5 * H4, W - 0.25 - 0.5 * W5), hLine(0.25 + W1 + W3, H - 0.5 * B, W - 0.25 - W5),
             dot(0.25 + W1 + W3, 0.5 * H4), dot(W - 0.25 - W4 - W5, H - 0.5 * B)},
            {},
            0.5 + W1 + W2 + W3 + W4 + W5,
            {5, 4, 2, 3, 1}};
}

// "┮": m3 and m4 in the lower line's two stretches.
PairTemplate rightDownT()
{
    // m3 and m4 both sit in the bottom row, one on each side of m2's gap, so all four of those
    // heights set B. The upper line keeps its 0.125 offset, with nothing on it but the middle
    // leads and m2's top.
    const GridSum B = mx(H1, H3, H4, H5);
    // clang-format off
    return {kindCode::RightHeavyAndLeftDownLight,
            {vLine(0.25, H - 0.5 * B, 0.5 * H), vLine(W - 0.25, H - 0.5 * B, 0.5 * H),
             byItself(1, 0.25, 0.125 + H2, W1, B, s1), vLine(0.25 + 0.5 * W1, 0.125, 0.125 + H2),
             byItself(3, 0.25 + W1, 0.125 + H2, W3, B), byItself(2, 0.25 + W1 + W3, 0.125, W2, H2),
             vLine(0.25 + W1 + W3, 0.125, 0.125 + 0.5 * H2), vLine(0.25 + W1 + W2 + W3, H - 0.5 * B, 0.125 + 0.5 * H2),
             byItself(4, 0.25 + W1 + W2 + W3, 0.125 + H2, W4, B),
             byItself(5, 0.25 + W1 + W2 + W3 + W4, 0.125 + H2, W5, B, s2),
             vLine(W - 0.25 - 0.5 * W5, 0.125, 0.125 + H2), hLine(0.25 + 0.5 * W1, 0.125, W - 0.25 - 0.5 * W5),
             hLine(0.25 + W1 + W3, H - 0.5 * B, W - 0.25 - W4 - W5), dot(0.25 + W1 + W3, 0.125),
             dot(W - 0.25 - W4 - W5, H - 0.5 * B)},
            {},
            0.5 + W1 + W2 + W3 + W4 + W5,
            {5, 4, 2, 3, 1}};
    // clang-format on
}

// "┷": m3 and m4 in the upper line's two stretches.
PairTemplate heavyUpT()
{
    // U is the upper row's height, shared by m3 and m4 on the upper line's two stretches. The line
    // runs at 0.5 * U and the parts hang at H2 + U. Only the parts set B, so the lower line spans
    // unbroken from 0.25 + W1.
    const GridSum B = mx(H1, H5), U = mx(H3, H4);
    // clang-format off
    return {kindCode::UpLightAndHorizontalHeavy,
            {vLine(0.25, H - 0.5 * B, 0.5 * H), vLine(W - 0.25, H - 0.5 * B, 0.5 * H),
             byItself(1, 0.25, H2 + U, W1, B, s1), vLine(0.25 + 0.5 * W1, 0.5 * U, H2 + U),
             hLine(0.25 + 0.5 * W1, 0.5 * U, 0.25 + W1), byItself(3, 0.25 + W1, 0, W3, U),
             byItself(2, 0.25 + W1 + W3, U, W2, H2), vLine(0.25 + W1 + W3, 0.5 * U, 0.5 * H2 + U),
             vLine(0.25 + W1 + W2 + W3, H - 0.5 * B, 0.5 * H2 + U), byItself(4, 0.25 + W1 + W2 + W3, 0, W4, U),
             hLine(0.25 + W1 + W3, 0.5 * U, 0.25 + W1 + W2 + W3),
             byItself(5, 0.25 + W1 + W2 + W3 + W4, H2 + U, W5, B, s2), vLine(W - 0.25 - 0.5 * W5, 0.5 * U, H2 + U),
             hLine(W - 0.25 - 0.5 * W5, 0.5 * U, W - 0.25 - W5), hLine(0.25 + W1, H - 0.5 * B, W - 0.25 - W5),
             dot(0.25 + W1 + W3, 0.5 * U), dot(W - 0.25 - W4 - W5, H - 0.5 * B)},
            {},
            0.5 + W1 + W2 + W3 + W4 + W5,
            {5, 4, 2, 3, 1}};
    // clang-format on
}

// "┯": m4 over m3 on the left, m5 in the upper right stretch.
PairTemplate heavyDownT()
{
    // There are three maxima. B is the bottom row: the parts m1 and m6, and m3 under m4. U is the
    // upper row, where m4 and m5 lie on the upper line. L is the column that m3 and m4 share, so x
    // to its right shifts by L.
    const GridSum B = mx(H1, H3, H6), U = mx(H4, H5), L = mx(W3, W4);
    // clang-format off
    return {kindCode::DownLightAndHorizontalHeavy,
            {vLine(0.25, H - 0.5 * B, 0.5 * H), vLine(W - 0.25, H - 0.5 * B, 0.5 * H),
             byItself(1, 0.25, H2 + U, W1, B, s1), vLine(0.25 + 0.5 * W1, 0.5 * U, H2 + U),
             hLine(0.25 + 0.5 * W1, 0.5 * U, 0.25 + W1), byItself(3, 0.25 + W1, H2 + U, L, B),
             byItself(4, 0.25 + W1, 0, L, U), byItself(2, 0.25 + W1 + L, U, W2, H2),
             vLine(0.25 + W1 + L, 0.5 * U, 0.5 * H2 + U), vLine(0.25 + W1 + W2 + L, H - 0.5 * B, 0.5 * H2 + U),
             byItself(5, 0.25 + W1 + W2 + L, 0, W5, U), hLine(0.25 + W1 + L, 0.5 * U, 0.25 + W1 + W2 + L),
             byItself(6, 0.25 + W1 + W2 + L + W5, H2 + U, W6, B, s2), vLine(W - 0.25 - 0.5 * W6, 0.5 * U, H2 + U),
             hLine(W - 0.25 - 0.5 * W6, 0.5 * U, W - 0.25 - W6), hLine(0.25 + W1 + L, H - 0.5 * B, W - 0.25 - W6),
             dot(0.25 + W1 + L, 0.5 * U), dot(W - 0.25 - W5 - W6, H - 0.5 * B)},
            {},
            0.5 + W1 + L + W2 + W5 + W6,
            {6, 5, 2, 4, 3, 1}};
    // clang-format on
}

// "┸": m4 over m3 on the left, m5 in the lower right stretch.
PairTemplate upHeavyT()
{
    // Only m4 lies on the upper line here, so that line runs at 0.5 * H4 with no maximum. m3 and
    // m5 both join the two parts in B, and the lower line stops at m5's left edge, W - 0.25 - W5 -
    // W6.
    const GridSum B = mx(H1, H3, H5, H6), L = mx(W3, W4);
    // clang-format off
    return {kindCode::UpHeavyAndHorizontalLight,
            {vLine(0.25, H - 0.5 * B, 0.5 * H), vLine(W - 0.25, H - 0.5 * B, 0.5 * H),
             byItself(1, 0.25, H2 + H4, W1, B, s1), vLine(0.25 + 0.5 * W1, 0.5 * H4, H2 + H4),
             hLine(0.25 + 0.5 * W1, 0.5 * H4, 0.25 + W1), byItself(3, 0.25 + W1, H2 + H4, L, B),
             byItself(4, 0.25 + W1, 0, L, H4), byItself(2, 0.25 + W1 + L, H4, W2, H2),
             vLine(0.25 + W1 + L, 0.5 * H4, 0.5 * H2 + H4), vLine(0.25 + W1 + W2 + L, H - 0.5 * B, 0.5 * H2 + H4),
             byItself(5, 0.25 + W1 + W2 + L, H2 + H4, W5, B),
             byItself(6, 0.25 + W1 + W2 + L + W5, H2 + H4, W6, B, s2), vLine(W - 0.25 - 0.5 * W6, 0.5 * H4, H2 + H4),
             hLine(0.25 + W1 + L, 0.5 * H4, W - 0.25 - 0.5 * W6),
             hLine(0.25 + W1 + L, H - 0.5 * B, W - 0.25 - W5 - W6), dot(0.25 + W1 + L, 0.5 * H4),
             dot(W - 0.25 - W5 - W6, H - 0.5 * B)},
            {},
            0.5 + W1 + L + W2 + W5 + W6,
            {6, 5, 2, 4, 3, 1}};
    // clang-format on
}

// "┰": a member in every stretch, the left ones sharing a column and the right ones another.
PairTemplate downHeavyT()
{
    // Each of the four stretches holds a member. L is the left column (m4 over m3) and R the right
    // one (m5 over m6), each as wide as its wider member, so the width is 0.5 + W1 + L + W2 + R +
    // W7. For example, W3 = 1 and W4 = 2 give L = 2.
    const GridSum B = mx(H1, H3, H6, H7), U = mx(H4, H5), L = mx(W3, W4), R = mx(W5, W6);
    // clang-format off
    return {kindCode::DownHeavyAndHorizontalLight,
            {vLine(0.25, H - 0.5 * B, 0.5 * H), vLine(W - 0.25, H - 0.5 * B, 0.5 * H),
             byItself(1, 0.25, H2 + U, W1, B, s1), vLine(0.25 + 0.5 * W1, 0.5 * U, H2 + U),
             hLine(0.25 + 0.5 * W1, 0.5 * U, 0.25 + W1), byItself(3, 0.25 + W1, H2 + U, L, B),
             byItself(4, 0.25 + W1, 0, L, U), byItself(2, 0.25 + W1 + L, U, W2, H2),
             vLine(0.25 + W1 + L, 0.5 * U, 0.5 * H2 + U), vLine(0.25 + W1 + W2 + L, H - 0.5 * B, 0.5 * H2 + U),
             byItself(5, 0.25 + W1 + W2 + L, 0, R, U), hLine(0.25 + W1 + L, 0.5 * U, 0.25 + W1 + W2 + L),
             byItself(6, 0.25 + W1 + W2 + L, H2 + U, R, B), byItself(7, 0.25 + W1 + W2 + L + R, H2 + U, W7, B, s2),
             vLine(W - 0.25 - 0.5 * W7, 0.5 * U, H2 + U), hLine(W - 0.25 - 0.5 * W7, 0.5 * U, W - 0.25 - W7),
             hLine(0.25 + W1 + L, H - 0.5 * B, W - 0.25 - R - W7), dot(0.25 + W1 + L, 0.5 * U),
             dot(W - 0.25 - R - W7, H - 0.5 * B)},
            {},
            0.5 + W1 + L + W2 + R + W7,
            {7, 6, 5, 2, 4, 3, 1}};
    // clang-format on
}

}  // namespace

// The tables are built once, by the function-local static on the first call. The span returned
// only views that vector, so it stays valid for the rest of the program.
std::span<const PairTemplate> sideBySideTemplates()
{
    // The list's order is the order in which the ten tables are handed to withMirrors.
    static const std::vector<PairTemplate> templates = withMirrors({
        upT(),
        downT(),
        leftUpT(),
        leftDownT(),
        rightUpT(),
        rightDownT(),
        heavyUpT(),
        heavyDownT(),
        upHeavyT(),
        downHeavyT(),
    });
    // The vector converts to the span without copying its tables.
    return templates;
}

}  // namespace qm
