// The ladder templates of a pair of three-terminal parts ("┐", "┙", "┑", "┛", "┓"): the first part
// on top, the member between them in the middle and the second part at the bottom, one middle
// column between two inner rails, further members to the left and right. Entered by "∨" only the
// outer leads and wires change: the left lead then reaches the second part's middle lead.
#include "diagram/drawer/drawer_frame.h"
#include "diagram/fold/fold_helpers.h"

namespace qm {

namespace {

const QString kPositive = QStringLiteral("∧");
const QString kNegative = QStringLiteral("∨");

// Which member stands in each cell; 0 for an empty cell. The middle column is always m1 / m2 / last.
struct Ladder {
    int topLeft = 0, topRight = 0, bottomLeft = 0, bottomRight = 0;
    int last = 0;
    // The codes with a right column write their row sums with the top row's height last.
    bool topRowLast = false;
};

bool ladderOf(const QString& code, Ladder& out)
{
    if (code == QStringLiteral("┐"))
        out = {0, 0, 0, 0, 3, false};
    else if (code == QStringLiteral("┙"))
        out = {3, 0, 0, 0, 4, false};
    else if (code == QStringLiteral("┑"))
        out = {3, 4, 0, 0, 5, true};
    else if (code == QStringLiteral("┛"))
        out = {3, 4, 5, 0, 6, true};
    else if (code == QStringLiteral("┓"))
        out = {3, 4, 5, 6, 7, true};
    else
        return false;
    return true;
}

}  // namespace

bool drawPairLadderTemplate(DrawerFrame& f)
{
    Ladder lad;
    if (!ladderOf(f.kindCode, lad))
        return false;
    const BoxMetrics& m = f.m;
    auto W = [&](int i) { return i == 0 ? 0.0 : f.memberWidth(i); };
    auto H = [&](int i) { return i == 0 ? 0.0 : f.memberHeight(i); };

    // Column widths and row heights in grid units, their max arguments in the tables' order.
    const double left = lad.bottomLeft ? maxTolerant(W(lad.topLeft), W(lad.bottomLeft)) : W(lad.topLeft);
    const double right = lad.bottomRight ? maxTolerant(W(lad.topRight), W(lad.bottomRight)) : W(lad.topRight);
    const double centre = maxOfFive(W(1), W(2), W(lad.last));
    double top = H(1);
    if (lad.topRight)
        top = maxOfFive(H(1), H(lad.topLeft), H(lad.topRight));
    else if (lad.topLeft)
        top = maxTolerant(H(1), H(lad.topLeft));
    const double mid = H(2);
    double bottom = H(lad.last);
    if (lad.bottomRight)
        bottom = maxOfFive(H(lad.bottomLeft), H(lad.bottomRight), H(lad.last));
    else if (lad.bottomLeft)
        bottom = maxTolerant(H(lad.bottomLeft), H(lad.last));

    // Pixel positions, each term scaled on its own and summed as the tables write them.
    const double xL = f.x + m.halfUnitX;                      // X = 0.5
    const double xR = f.x + f.w - m.halfUnitX;                // X = W − 0.5
    const double xC = xL + left * m.unitX;                    // the middle column's left end
    const double xCentre = xC + 0.5 * centre * m.unitX;       // its centre
    const double xRightCol = xC + centre * m.unitX;           // the right column's left end
    const double yTop = f.y + m.eighthUnitY;                  // Y = 0.125
    const double yTopMid = yTop + 0.5 * top * m.unitY;
    const double yMid = yTop + top * m.unitY;  // the middle row's top
    double yMidMid, yBottomMid;
    if (lad.topRowLast) {
        yMidMid = yTop + 0.5 * mid * m.unitY + top * m.unitY;
        yBottomMid = yTop + mid * m.unitY + 0.5 * bottom * m.unitY + top * m.unitY;
    } else {
        yMidMid = yTop + top * m.unitY + 0.5 * mid * m.unitY;
        yBottomMid = yTop + top * m.unitY + mid * m.unitY + 0.5 * bottom * m.unitY;
    }
    const double yBottomTop = lad.topRowLast ? yTop + mid * m.unitY + top * m.unitY : yMid + mid * m.unitY;

    f.penWidth(0);
    f.hLine(f.x, f.x + m.quarterUnitX, f.y + m.halfHeight);
    f.hLine(f.x + f.w, f.x + f.w - m.quarterUnitX, f.y + m.halfHeight);
    const bool positive = f.mark == kPositive;
    if (!positive && f.mark != kNegative)
        return true;

    // The outer leads and wires: the only rows the two variants draw apart.
    const double xLeftLead = f.x + m.quarterUnitX;
    const double xRightLead = f.x + f.w - m.quarterUnitX;
    const double yTopWire = yTop;
    const double yBottomWire = f.y + f.h - m.eighthUnitY;
    f.vLine(xLeftLead, positive ? yTopWire : yBottomWire, f.y + m.halfHeight);
    f.vLine(xRightLead, positive ? yBottomWire : yTopWire, f.y + m.halfHeight);
    f.hLine(positive ? xLeftLead : xRightLead, xCentre, yTopWire);
    f.hLine(positive ? xRightLead : xLeftLead, xCentre, yBottomWire);

    const QString s1 = f.sides.value(0);
    const QString s2 = f.sides.value(1);
    const double topH = top * m.unitY;
    if (lad.topLeft)
        f.drawMember(f.member(lad.topLeft), xL, yTop, left * m.unitX, topH);
    f.drawMember(f.member(1), xC, yTop, centre * m.unitX, topH, 0, s1);
    if (lad.topRight)
        f.drawMember(f.member(lad.topRight), xRightCol, yTop, right * m.unitX, topH);
    f.vLine(xL, yTopMid, yBottomMid);
    f.vLine(xR, yTopMid, yBottomMid);
    f.drawMember(f.member(2), xC, yMid, centre * m.unitX, mid * m.unitY);
    if (lad.topLeft)
        f.hLine(xL, xC, yMidMid);
    if (lad.topRight)
        f.hLine(xR, f.x + f.w - m.halfUnitX - right * m.unitX, yMidMid);
    const double bottomH = bottom * m.unitY;
    if (lad.bottomLeft)
        f.drawMember(f.member(lad.bottomLeft), xL, yBottomTop, left * m.unitX, bottomH);
    f.drawMember(f.member(lad.last), xC, yBottomTop, centre * m.unitX, bottomH, 1, s2);
    if (lad.bottomRight)
        f.drawMember(f.member(lad.bottomRight), xRightCol, yBottomTop, right * m.unitX, bottomH);
    if (lad.topLeft && !lad.bottomLeft)
        f.hLine(xL, xC, yBottomMid);
    if (lad.topRight && !lad.bottomRight)
        f.hLine(xR, f.x + f.w - m.halfUnitX - right * m.unitX, yBottomMid);
    f.dots({{xL, yMidMid}, {xR, yMidMid}});
    return true;
}

}  // namespace qm
