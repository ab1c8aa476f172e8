// The ladder templates of a pair of three-terminal parts ("┐", "┙", "┑", "┛", "┓"): the first part
// on top, the member between them in the middle and the second part at the bottom, one middle
// column between two inner rails, further members to the left and right. Entered by "∨" only the
// outer leads and wires change: the left lead then reaches the second part's middle lead.
#include "diagram/drawer/pair_table.h"

namespace qm {

namespace {

using namespace grid;

// Which member stands in each cell; 0 for an empty cell. The middle column is always m1 / m2 / last.
struct Ladder {
    char16_t code;
    int topLeft, topRight, bottomLeft, bottomRight;
    int last;
    // The codes with a right column write their row sums with the top row's height last.
    bool topRowLast;
};

// clang-format off
constexpr Ladder kLadders[] = {
    {kindCode::LightDownAndLeft, 0, 0, 0, 0, 3, false},  // ┐
    {kindCode::UpLightAndLeftHeavy, 3, 0, 0, 0, 4, false},  // ┙
    {kindCode::DownLightAndLeftHeavy, 3, 4, 0, 0, 5, true},   // ┑
    {kindCode::HeavyUpAndLeft, 3, 4, 5, 0, 6, true},   // ┛
    {kindCode::HeavyDownAndLeft, 3, 4, 5, 6, 7, true},   // ┓
};
// clang-format on

// A cell's member size, nothing for an empty cell.
GridSum width(int i) { return i ? Wm(i) : GridSum(0.0); }

PairTemplate ladderTemplate(const Ladder& lad)
{
    // Column widths and row heights, their max arguments in the tables' order.
    const GridSum L = lad.bottomLeft ? mx(Wm(lad.topLeft), Wm(lad.bottomLeft)) : width(lad.topLeft);
    const GridSum R = lad.bottomRight ? mx(Wm(lad.topRight), Wm(lad.bottomRight)) : width(lad.topRight);
    const GridSum C = mx(W1, W2, Wm(lad.last));
    const GridSum T = lad.topRight  ? mx(H1, Hm(lad.topLeft), Hm(lad.topRight))
                      : lad.topLeft ? mx(H1, Hm(lad.topLeft))
                                    : H1;
    const GridSum B = lad.bottomRight  ? mx(Hm(lad.bottomLeft), Hm(lad.bottomRight), Hm(lad.last))
                      : lad.bottomLeft ? mx(Hm(lad.bottomLeft), Hm(lad.last))
                                       : Hm(lad.last);
    const GridSum xC = 0.5 + L;  // the middle column's left end
    // The outer wires end at the top and bottom parts' middle leads, where their drawn boxes put them.
    const GridSum topLead = Lm(1) + 0.5 * C, bottomLead = Lm(lad.last) + 0.5 * C;
    const GridSum xRightColumn = 0.5 + L + C;
    const GridSum topMid = 0.125 + 0.5 * T;
    const GridSum midMid = lad.topRowLast ? 0.125 + 0.5 * H2 + T : 0.125 + T + 0.5 * H2;
    const GridSum bottomMid = lad.topRowLast ? 0.125 + H2 + 0.5 * B + T : 0.125 + T + H2 + 0.5 * B;
    const GridSum bottomTop = lad.topRowLast ? 0.125 + H2 + T : 0.125 + T + H2;
    const GridSum rightEnd = W - 0.5 - R;

    std::vector<TemplateRow> rows;
    if (lad.topLeft)
        rows.push_back(byItself(lad.topLeft, 0.5, 0.125, L, T));
    rows.push_back(byItself(1, xC, 0.125, C, T, SideArg::First));
    if (lad.topRight)
        rows.push_back(byItself(lad.topRight, xRightColumn, 0.125, R, T));
    rows.push_back(vLine(0.5, topMid, bottomMid));
    rows.push_back(vLine(W - 0.5, topMid, bottomMid));
    rows.push_back(byItself(2, xC, 0.125 + T, C, H2));
    if (lad.topLeft)
        rows.push_back(hLine(0.5, midMid, xC));
    if (lad.topRight)
        rows.push_back(hLine(W - 0.5, midMid, rightEnd));
    if (lad.bottomLeft)
        rows.push_back(byItself(lad.bottomLeft, 0.5, bottomTop, L, B));
    rows.push_back(byItself(lad.last, xC, bottomTop, C, B, SideArg::Second));
    rows.back().middleLeadDown = 1;
    if (lad.bottomRight)
        rows.push_back(byItself(lad.bottomRight, xRightColumn, bottomTop, R, B));
    if (lad.topLeft && !lad.bottomLeft)
        rows.push_back(hLine(0.5, bottomMid, xC));
    if (lad.topRight && !lad.bottomRight)
        rows.push_back(hLine(W - 0.5, bottomMid, rightEnd));
    rows.push_back(dot(0.5, midMid));
    rows.push_back(dot(W - 0.5, midMid));

    // The outer leads and wires: the only rows the two variants draw apart.
    const GridSum bottomWire = H - 0.125;
    const std::vector<TemplateRow> forwardLeads = {vLine(0.25, 0.125, 0.5 * H), vLine(W - 0.25, bottomWire, 0.5 * H),
                                                   hLine(0.25, 0.125, topLead),
                                                   hLine(W - 0.25, bottomWire, bottomLead)};
    const std::vector<TemplateRow> backwardLeads = {vLine(0.25, bottomWire, 0.5 * H), vLine(W - 0.25, 0.125, 0.5 * H),
                                                    hLine(W - 0.25, 0.125, topLead),
                                                    hLine(0.25, bottomWire, bottomLead)};
    PairTemplate t;
    t.code = lad.code;
    t.forward = forwardLeads;
    t.forward.insert(t.forward.end(), rows.begin(), rows.end());
    t.backward = backwardLeads;
    t.backward.insert(t.backward.end(), rows.begin(), rows.end());
    return t;
}

}  // namespace

std::span<const PairTemplate> ladderTemplates()
{
    static const std::vector<PairTemplate> templates = templatesFrom(kLadders, ladderTemplate);
    return templates;
}

}  // namespace qm
