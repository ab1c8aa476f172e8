// The templates of two three-terminal parts wired to each other and laid out in rows: both parts
// in one row ("θ", "μ", "η", "λ", "ρ") or in two rows ("ν", "σ", "ι", "ξ", "τ", "κ", "π", "ο", "υ",
// "ё"). Each code is written once, as its "∧" table; the "∨" drawing is its mirror image about the
// part's width, the lines in place and the member calls in the order each table gives.
#include <utility>

#include "diagram/drawer/pair_table.h"

namespace qm {

namespace {

using namespace grid;

// ---- both parts in one row ----

// θ and μ have no end leads: their members' leads are the part's, so the members keep their
// middles on the box's own, where the wires of the part around them meet those leads. The top
// wire and the members' tops keep an eighth of a unit under the box's top edge, clear of a wire
// of the part around them that runs along it; the members give up that eighth of their height.
// In a box squeezed below its own height the wire rises, up to a sixteenth under the top edge but
// never nearer to it than a wire may run beside another, to keep above the labels written over the
// members' symbols.
// A row of θ and μ: raised toward a sixteenth under the box's top edge where labels need it.
TemplateRow underTop(TemplateRow row) { return overLabels(std::move(row), 0.0625); }

PairTemplate theta()  // θ: no end leads, the row hung from the top wire
{
    const GridSum R = mx(H1, H2);
    return {
        kindCode::Theta,
        {underTop(centred(byItself(1, 0, 0.125, W1, R - 0.125, s1))),
         underTop(centred(byItself(2, W1, 0.125, W2, R - 0.125, s2))), underTop(hLine(0.5 * W1, 0.125, W1 + 0.5 * W2))},
        {},
        W,
        {2, 1},
        false};
}

PairTemplate mu()  // μ: no end leads either
{
    const GridSum R = mx(H1, H2, H3);
    return {kindCode::Mu,
            {underTop(centred(byItself(1, 0, 0.125, W1, R - 0.125, s1))),
             underTop(centred(byItself(2, W1, 0.125, W2, R - 0.125))),
             underTop(centred(byItself(3, W1 + W2, 0.125, W3, R - 0.125, s2))),
             underTop(hLine(0.5 * W1, 0.125, W1 + W2 + 0.5 * W3))},
            {},
            W,
            {3, 2, 1},
            false};
}

PairTemplate eta()  // η
{
    const GridSum R = mx(H1, H2);
    return {kindCode::Eta,
            {vLine(0.25, 0.5 * H, 0.125), vLine(W - 0.25, 0.5 * H, 0.125), byItself(1, 0.5, 0.125, W1, R, s1),
             byItself(2, 0.5 + W1, 0.125, W2, R, s2), hLine(0.25, 0.125, 0.5 + 0.5 * W1),
             hLine(W - 0.25, 0.125, W - 0.5 - 0.5 * W2), vLine(0.5, 0.125 + 0.5 * R, 0.1875 + R),
             vLine(W - 0.5, 0.125 + 0.5 * R, 0.1875 + R), hLine(0.5, 0.1875 + R, W - 0.5)},
            {},
            W,
            {2, 1}};
}

PairTemplate lambda()  // λ
{
    const GridSum R = mx(H1, H3), lower = 0.125 + 0.5 * H2 + R;
    return {kindCode::Lambda,
            {vLine(0.25, 0.5 * H, 0.125), vLine(W - 0.25, 0.5 * H, 0.125), byItself(1, 0.5, 0.125, W1, R, s1),
             byItself(2, 0.5 + W1, 0.125 + R, W2, H2), byItself(3, 0.5 + W1 + W2, 0.125, W3, R, s2),
             hLine(0.25, 0.125, 0.5 + 0.5 * W1), hLine(0.5 + W1, 0.125 + 0.5 * R, 0.5 + W1 + W2),
             hLine(W - 0.25, 0.125, W - 0.5 - 0.5 * W3), vLine(0.5, 0.125 + 0.5 * R, lower),
             vLine(W - 0.5, 0.125 + 0.5 * R, lower), hLine(0.5, lower, 0.5 + W1), hLine(W - 0.5, lower, W - 0.5 - W3)},
            {},
            W,
            {3, 2, 1}};
}

PairTemplate rho()  // ρ: m3 under the row, as wide as it
{
    const GridSum R = mx(H1, H2, H4), wide = mx(W3, W1 + W2 + W4), lower = 0.125 + 0.5 * H3 + R;
    return {kindCode::Rho,
            {vLine(0.25, 0.5 * H, 0.125), vLine(W - 0.25, 0.5 * H, 0.125), byItself(1, 0.5, 0.125, W1, R, s1),
             byItself(2, 0.5 + W1, 0.125, W2, R), byItself(4, 0.5 + W1 + W2, 0.125, W4, R, s2),
             byItself(3, 0.5, 0.125 + R, wide, H3), hLine(0.25, 0.125, 0.5 + 0.5 * W1),
             hLine(W - 0.25, 0.125, 0.5 + W1 + W2 + 0.5 * W4), hLine(W - 0.5, 0.125 + 0.5 * R, 0.5 + W1 + W2 + W4),
             vLine(0.5, 0.125 + 0.5 * R, lower), vLine(W - 0.5, 0.125 + 0.5 * R, lower)},
            {},
            W,
            {4, 2, 1, 3}};
}

// ---- the parts in two rows ----

// The wires down (or up) to the second part's middle lead end where its drawn box puts that lead.

PairTemplate nu()  // ν: the parts below, m2 above between their middle leads
{
    const GridSum R = mx(H1, H3);
    return {kindCode::Nu,
            {vLine(0.25, 0.5 * H, H2 + 0.5 * R), vLine(W - 0.25, 0.5 * H, H2 + 0.5 * R),
             byItself(1, 0.25, H2, W1, R, s1), vLine(Lm(1) + 0.5 * W1, 0.5 * H2, H2),
             hLine(Lm(1) + 0.5 * W1, 0.5 * H2, Lm(1) + W1), byItself(2, 0.25 + W1, 0, W2, H2),
             byItself(3, 0.25 + W1 + W2, H2, W3, R, s2), vLine(Lm(3) + 0.5 * W3, 0.5 * H2, H2),
             hLine(Lm(3) + 0.5 * W3, 0.5 * H2, 0.25 + W1 + W2), hLine(0.25 + W1, H2 + 0.5 * R, 0.25 + W1 + W2)},
            {},
            W,
            {3, 2, 1}};
}

PairTemplate sigma()  // σ: m2 over m3 in one column between the parts
{
    const GridSum C = mx(W2, W3), R = mx(H1, H3, H4);
    return {
        kindCode::Sigma,
        {vLine(0.25, 0.5 * H, H2 + 0.5 * R), vLine(W - 0.25, 0.5 * H, H2 + 0.5 * R), byItself(1, 0.25, H2, W1, R, s1),
         vLine(Lm(1) + 0.5 * W1, 0.5 * H2, H2), hLine(Lm(1) + 0.5 * W1, 0.5 * H2, Lm(1) + W1),
         byItself(2, 0.25 + W1, 0, C, H2), byItself(3, 0.25 + W1, H2, C, R), byItself(4, 0.25 + W1 + C, H2, W4, R, s2),
         vLine(Lm(4) + 0.5 * W4, 0.5 * H2, H2), hLine(Lm(4) + 0.5 * W4, 0.5 * H2, 0.25 + W1 + C)},
        {},
        W,
        {4, 3, 2, 1}};
}

PairTemplate iota()  // ι
{
    return {kindCode::Iota,
            {vLine(0.25, 0.5 * H, 0.5 * H1), vLine(W - 0.25, 0.5 * H, H1 + 0.5 * H2),
             leadDown(byItself(1, 0.25, 0, W1, H1, s1)), byItself(2, 0.25 + W1, H1, W2, H2, s2),
             vLine(0.25 + 0.5 * W1, H1, H1 + 0.5 * H2), hLine(0.25 + 0.5 * W1, H1 + 0.5 * H2, 0.25 + W1),
             hLine(0.25 + W1, 0.5 * H1, 0.25 + W1 + 0.5 * W2), vLine(0.25 + W1 + 0.5 * W2, 0.5 * H1, H1)},
            {},
            W,
            {2, 1}};
}

PairTemplate xi()  // ξ
{
    const GridSum T = mx(H1, H2);
    return {kindCode::Xi,
            {vLine(0.25, 0.5 * H, 0.5 * T), vLine(W - 0.25, 0.5 * H, 0.5 * H3 + T),
             leadDown(byItself(1, 0.25, 0, W1, T, s1)), byItself(2, 0.25 + W1, 0, W2, T),
             byItself(3, 0.25 + W1 + W2, T, W3, H3, s2), vLine(0.25 + 0.5 * W1, T, 0.5 * H3 + T),
             hLine(0.25 + 0.5 * W1, 0.5 * H3 + T, 0.25 + W1 + W2),
             hLine(0.25 + W1 + W2, 0.5 * T, 0.25 + W1 + W2 + 0.5 * W3), vLine(0.25 + W1 + W2 + 0.5 * W3, 0.5 * T, T)},
            {},
            W,
            {3, 2, 1}};
}

PairTemplate tau()  // τ: m2 over m3 in one column
{
    const GridSum C = mx(W2, W3), T = mx(H1, H2), B = mx(H3, H4), tap = 0.25 + W1 + C + 0.5 * W4;
    return {
        kindCode::Tau,
        {vLine(0.25, 0.5 * H, 0.5 * T), vLine(W - 0.25, 0.5 * H, T + 0.5 * B),
         leadDown(byItself(1, 0.25, 0, W1, T, s1)), byItself(2, 0.25 + W1, 0, C, T), byItself(3, 0.25 + W1, T, C, B),
         byItself(4, 0.25 + W1 + C, T, W4, B, s2), vLine(0.25 + 0.5 * W1, T, T + 0.5 * B),
         hLine(0.25 + 0.5 * W1, T + 0.5 * B, 0.25 + W1), hLine(0.25 + W1 + C, 0.5 * T, tap), vLine(tap, 0.5 * T, T)},
        {},
        W,
        {4, 3, 2, 1}};
}

PairTemplate kappa()  // κ
{
    const GridSum lower = 0.125 + H1 + 0.5 * H2;
    return {kindCode::Kappa,
            {vLine(0.25, 0.5 * H, 0.125), byItself(1, 0.5, 0.125, W1, H1, s1),
             byItself(2, 0.5 + W1, 0.125 + H1, W2, H2, s2), hLine(0.25, 0.125, 0.5 + 0.5 * W1),
             vLine(0.5, 0.125 + 0.5 * H1, lower), hLine(0.5, lower, 0.5 + W1),
             hLine(0.5 + W1, 0.125 + 0.5 * H1, Lm(2) + 0.5 * W2), vLine(Lm(2) + 0.5 * W2, 0.125 + 0.5 * H1, 0.125 + H1),
             vLine(W - 0.25, lower, 0.5 * H)},
            {},
            W,
            {2, 1}};
}

PairTemplate pi()  // π
{
    const GridSum T = mx(H1, H2), lower = 0.125 + 0.5 * H3 + T;
    return {kindCode::Pi,
            {vLine(0.25, 0.5 * H, 0.125), byItself(1, 0.5, 0.125, W1, T, s1), byItself(2, 0.5 + W1, 0.125, W2, T),
             byItself(3, 0.5 + W1 + W2, 0.125 + T, W3, H3, s2), hLine(0.25, 0.125, 0.5 + 0.5 * W1),
             vLine(0.5, 0.125 + 0.5 * T, lower), hLine(0.5, lower, 0.5 + W1 + W2),
             hLine(0.5 + W1 + W2, 0.125 + 0.5 * T, Lm(3) + 0.5 * W3),
             vLine(Lm(3) + 0.5 * W3, 0.125 + 0.5 * T, 0.125 + T), vLine(W - 0.25, lower, 0.5 * H)},
            {},
            W,
            {3, 2, 1}};
}

PairTemplate omicron()  // ο
{
    const GridSum B = mx(H2, H3), lower = 0.125 + H1 + 0.5 * B;
    return {kindCode::Omicron,
            {vLine(0.25, 0.5 * H, 0.125), byItself(1, 0.5, 0.125, W1, H1, s1), byItself(2, 0.5 + W1, 0.125 + H1, W2, B),
             byItself(3, 0.5 + W1 + W2, 0.125 + H1, W3, B, s2), hLine(0.25, 0.125, 0.5 + 0.5 * W1),
             vLine(0.5, 0.125 + 0.5 * H1, lower), hLine(0.5, lower, 0.5 + W1),
             hLine(0.5 + W1, 0.125 + 0.5 * H1, Lm(3) + 0.5 * W3), vLine(Lm(3) + 0.5 * W3, 0.125 + 0.5 * H1, 0.125 + H1),
             vLine(W - 0.25, lower, 0.5 * H)},
            {},
            W,
            {3, 2, 1}};
}

PairTemplate upsilon()  // υ: m3 under the top row, as wide as it
{
    const GridSum wide = mx(W3, W1 + W2), T = mx(H1, H2), B = mx(H3, H4), lower = 0.125 + T + 0.5 * B;
    return {kindCode::Upsilon,
            {vLine(0.25, 0.5 * H, 0.125), byItself(1, 0.5, 0.125, W1, T, s1), byItself(2, 0.5 + W1, 0.125, W2, T),
             byItself(3, 0.5, 0.125 + T, wide, B), byItself(4, 0.5 + wide, 0.125 + T, W4, B, s2),
             hLine(0.25, 0.125, 0.5 + 0.5 * W1), vLine(0.5, 0.125 + 0.5 * T, lower),
             hLine(0.5 + W1 + W2, 0.125 + 0.5 * T, Lm(4) + 0.5 * W4),
             vLine(Lm(4) + 0.5 * W4, 0.125 + 0.5 * T, 0.125 + T), vLine(W - 0.25, lower, 0.5 * H)},
            {},
            W,
            {4, 3, 2, 1}};
}

// Three rows as a staircase, the only one of these codes with junction dots.
PairTemplate io()  // ё
{
    const GridSum bottomMiddle = H1 + H2 + 0.5 * H3;
    return {kindCode::CyrIo,
            {vLine(0.25, 0.5 * H1, bottomMiddle), vLine(W - 0.25, 0.5 * H1, bottomMiddle),
             leadDown(byItself(1, 0.25, 0, W1, H1, s1)), hLine(0.25 + W1, 0.5 * H1, W - 0.25),
             vLine(0.25 + 0.5 * W1, H1, H1 + 0.5 * H2), hLine(0.25 + 0.5 * W1, H1 + 0.5 * H2, 0.25 + W1),
             byItself(2, 0.25 + W1, H1, W2, H2), hLine(0.25 + W1 + W2 + 0.5 * W3, H1 + 0.5 * H2, 0.25 + W1 + W2),
             vLine(Lm(3) + 0.5 * W3, H1 + H2, H1 + 0.5 * H2), byItself(3, 0.25 + W1 + W2, H1 + H2, W3, H3, s2),
             hLine(0.25, bottomMiddle, W - 0.25 - W3), dot(0.25, 0.5 * H), dot(W - 0.25, 0.5 * H)},
            {},
            W,
            {3, 2, 1}};
}

}  // namespace

std::span<const PairTemplate> rowTemplates()
{
    static const std::vector<PairTemplate> templates = withMirrors({
        theta(),
        mu(),
        eta(),
        lambda(),
        rho(),
        nu(),
        sigma(),
        iota(),
        xi(),
        tau(),
        kappa(),
        pi(),
        omicron(),
        upsilon(),
        io(),
    });
    return templates;
}

}  // namespace qm
