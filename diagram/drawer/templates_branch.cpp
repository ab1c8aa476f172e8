// The templates of a three-terminal part with hanging branches: "$" and "!" (one branch, still a
// two-terminal element), "^" and "~" (two branches, hanging by one end). Member 1 is the
// three-terminal part, the only member handed a side; no junction dots.
#include <cmath>

#include "diagram/drawer/diagram_lines.h"
#include "diagram/drawer/drawer_frame.h"

namespace qm {

namespace {

// The side the record stores for its three-terminal part; a record without one gives none.
QString firstSide(const DrawerFrame& f) { return f.sides.value(0); }

void drawBothLeads(const DrawerFrame& f)
{
    const double mid = f.y + f.m.halfHeight;
    f.penWidth(0);
    f.hLine(f.x, f.x + f.m.quarterUnitX, mid);
    f.hLine(f.rightEnd(), f.x + f.w - f.m.quarterUnitX, mid);
}

// "$": the part in the lower left, its middle lead carried up to the branch in the band above,
// its outer ends led round to the two leads.
void drawBranchAtMiddle(DrawerFrame& f)
{
    const double w1 = f.memberPixelWidth(1), h1 = f.memberPixelHeight(1);
    const double w2 = f.memberPixelWidth(2), h2 = f.memberPixelHeight(2);
    const int X1 = pixel(f.x + f.m.quarterUnitX);
    const int Y1 = pixel(f.y + h2);
    const double left = f.x + f.m.quarterUnitX, right = f.x + f.w - f.m.quarterUnitX;
    const double mid = f.y + f.m.halfHeight;
    drawBothLeads(f);
    f.vLine(left, mid, f.y + h2 + h1 / 2);
    f.vLine(right, mid, f.y + h2 + h1 / 2);
    if (f.mark == mark::Positive)
        f.drawMember(f.member(1), X1, Y1, w1, h1, 0, firstSide(f));
    else if (f.mark == mark::Negative)
        f.drawMember(f.member(1), X1, Y1, w1, h1, 0, swapSide(firstSide(f)));
    f.vLine(X1 + w1 / 2, Y1, f.y + h2 / 2);
    f.hLine(X1 + w1 / 2, X1 + w1, f.y + h2 / 2);
    f.hLine(X1 + w1, right, Y1 + h1 / 2);
    f.drawMember(f.member(2), f.x + f.m.quarterUnitX + w1, f.y, w2, h2);
}

// "!": the part over its branch in one column. Entered by "∧" the middle lead comes from the left
// lead over the top and the branch hangs under the part's left end; entered by "∨" the part is
// turned about, its middle lead goes over the top to the right lead and its branch end, now on the
// right, is led round underneath to the branch.
void drawBranchAtEnd(DrawerFrame& f)
{
    drawBothLeads(f);
    const double C = maxTolerant(f.memberWidth(1), f.memberWidth(2)) * f.m.unitX;
    const double h1 = f.memberPixelHeight(1), h2 = f.memberPixelHeight(2);
    const int X1 = pixel(f.x + f.m.halfUnitX);
    const double left = f.x + f.m.quarterUnitX, right = f.x + f.w - f.m.quarterUnitX;
    const double columnLeft = f.x + f.m.halfUnitX;
    const double mid = f.y + f.m.halfHeight;
    const double top = f.y + f.m.eighthUnitY;
    const double partRow = top + h1 / 2;
    if (f.mark == mark::Positive) {
        f.vLine(left, mid, top);
        f.hLine(left, columnLeft + C / 2, top);
        f.drawMember(f.member(1), X1, top, C, h1, 0, firstSide(f));
        f.hLine(columnLeft + C, right, partRow);
        f.vLine(right, partRow, mid);
        f.drawMember(f.member(2), X1, top + h1, C, h2);
        f.vLine(columnLeft, partRow, top + h1 + h2 / 2);
    } else if (f.mark == mark::Negative) {
        f.vLine(left, mid, partRow);
        f.hLine(left, columnLeft, partRow);
        f.drawMember(f.member(1), X1, top, C, h1, 0, swapSide(firstSide(f)));
        f.hLine(columnLeft + C / 2, right, top);
        f.vLine(right, top, mid);
        f.drawMember(f.member(2), X1, f.y + f.m.quarterUnitY + h1, C, h2);
        const double under = f.y + 3 * f.m.sixteenthUnitY + h1;
        f.vLine(f.x + f.w - f.m.halfUnitX, partRow, under);
        f.hLine(columnLeft, f.x + f.w - f.m.halfUnitX, under);
        f.vLine(columnLeft, std::floor(under), std::floor(f.y + f.m.quarterUnitY + h1 + h2 / 2));
    }
}

// "^": hangs by the part's middle end; the part and its branch at "●" in the upper row, the branch
// at "○" under both.
void drawBranchesAtEnds(DrawerFrame& f)
{
    // Only "∧" is drawn: the fold leaves a hanging part one end, named "∧", and the codes that
    // hold a hanging part ("&", "$", "!", "^", "~" and the free-branch list) enter their members by
    // their own texts, never by the partner, so no circuit enters it by another mark.
    if (f.mark != mark::Positive)
        return;
    const double w1 = f.memberPixelWidth(1), w3 = f.memberPixelWidth(3);
    const double R = maxTolerant(f.memberHeight(1), f.memberHeight(3)) * f.m.unitY;
    const double left = f.x + f.m.quarterUnitX, columnLeft = f.x + f.m.halfUnitX;
    const double mid = f.y + f.m.halfHeight, top = f.y + f.m.eighthUnitY;
    f.penWidth(0);
    f.hLine(f.x, left, mid);
    f.vLine(left, mid, top);
    f.hLine(left, columnLeft + w1 / 2, top);
    f.drawMember(f.member(1), columnLeft, top, w1, R, 0, firstSide(f));
    f.drawMember(f.member(3), columnLeft + w1, top, w3, R);
    f.vLine(columnLeft, top + R / 2, top + R + f.memberPixelHeight(2) / 2);
    f.drawMember(f.member(2), columnLeft, top + R, maxTolerant(f.memberPixelWidth(2), w1 + w3), f.memberPixelHeight(2));
}

// "~": hangs by one outer end of the part, which sits in the lower left; its middle lead goes up
// and over to the branch in the band above, its other outer end meets the second branch.
void drawBranchesAtMiddle(DrawerFrame& f)
{
    // Only "∧" is drawn: the fold leaves a hanging part one end, named "∧", and the codes that
    // hold a hanging part ("&", "$", "!", "^", "~" and the free-branch list) enter their members by
    // their own texts, never by the partner, so no circuit enters it by another mark.
    if (f.mark != mark::Positive)
        return;
    const double w1 = f.memberPixelWidth(1), h2 = f.memberPixelHeight(2);
    const double R = maxTolerant(f.memberHeight(1), f.memberHeight(3)) * f.m.unitY;
    const double C = maxTolerant(f.memberWidth(2), f.memberWidth(3)) * f.m.unitX;
    const double left = f.x + f.m.quarterUnitX, mid = f.y + f.m.halfHeight;
    f.penWidth(0);
    f.hLine(f.x, left, mid);
    f.vLine(left, mid, f.y + h2 + R / 2);
    f.drawMember(f.member(1), left, f.y + h2, w1, R, 0, firstSide(f));
    f.vLine(left + w1 / 2, f.y + h2 / 2, f.y + h2);
    f.hLine(left + w1 / 2, left + w1, f.y + h2 / 2);
    f.drawMember(f.member(2), left + w1, f.y, C, h2);
    f.drawMember(f.member(3), left + w1, f.y + h2, C, R);
}

}  // namespace

bool drawBranchTemplate(DrawerFrame& f)
{
    if (f.kindCode.size() != 1)
        return false;
    switch (f.kindCode.at(0).unicode()) {
    case kindCode::BranchAtMiddle:
        drawBranchAtMiddle(f);
        return true;
    case kindCode::BranchAtEnd:
        drawBranchAtEnd(f);
        return true;
    case kindCode::BranchesAtEnds:
        drawBranchesAtEnds(f);
        return true;
    case kindCode::BranchesAtMiddle:
        drawBranchesAtMiddle(f);
        return true;
    default:
        return false;
    }
}

}  // namespace qm
