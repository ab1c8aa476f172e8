// The templates of the source row, series, parallel, bridge, bypassed and hanging parts.
#include "diagram/drawer/drawer_frame.h"
#include "diagram/fold/kind_codes.h"

namespace qm {

namespace {

// "*": the cell and the switches beside it, one grid unit each from the left; with the positive
// pole on the right the slots run backwards and each is entered by its other end.
void drawVirtualSource(DrawerFrame& f)
{
    const bool mirrored = f.context.powerSide == 1;
    double xOffset = 0;
    for (int k = 1; k <= 3; ++k) {
        const QString slot = f.member(mirrored ? 4 - k : k);
        if (slot.isEmpty())
            continue;
        f.drawMember(mirrored ? partnerTerminal(slot) : slot, f.x + xOffset, f.y, f.m.unitX, f.h);
        xOffset += f.m.unitX;
    }
}

// "-": the members side by side; entered by "∨" in reverse order, each mirrored.
void drawSeries(DrawerFrame& f)
{
    const bool forward = f.mark == mark::Positive;
    if (!forward && f.mark != mark::Negative)
        return;
    const int n = f.members.size();
    double xOffset = 0;
    for (int k = 1; k <= n; ++k) {
        const int i = forward ? k : n + 1 - k;
        const double width = f.memberPixelWidth(i);
        f.drawMember(forward ? f.member(i) : partnerTerminal(f.member(i)), f.x + xOffset, f.y, width, f.h);
        xOffset += width;
    }
}

// "|": the members stacked between two rails.
void drawParallel(DrawerFrame& f)
{
    const int n = f.members.size();
    double yOffset = 0;
    for (int i = 1; i <= n; ++i) {
        const double height = f.memberPixelHeight(i);
        if (f.mark == mark::Positive || f.mark == mark::Negative) {
            const QString entered = f.mark == mark::Positive ? f.member(i) : partnerTerminal(f.member(i));
            f.drawMember(entered, f.x + f.m.quarterUnitX, f.y + yOffset, f.w - f.m.halfUnitX, height);
        }
        yOffset += height;
    }
    const double top = f.memberPixelHeight(1), bottom = f.memberPixelHeight(n);
    const double left = f.x + f.m.quarterUnitX, right = f.x + f.w - f.m.quarterUnitX;
    const double mid = f.y + f.m.halfHeight;
    f.penWidth(0);
    f.hLine(f.x, left, mid);
    f.hLine(right, f.rightEdge() + 1, mid);
    f.vLine(left, f.y + top / 2, f.y + f.h - bottom / 2);
    f.vLine(right, f.y + top / 2, f.y + f.h - bottom / 2);
    f.dots({{left, mid}, {right, mid}});
}

// "#": two rows of two members, the bridging member between the junctions of the two rows.
void drawBridge(DrawerFrame& f)
{
    const double mid = f.y + f.m.halfHeight;
    f.penWidth(0);
    f.hLine(f.x, f.x + f.m.quarterUnitX, mid);
    f.hLine(f.x + f.w - f.m.quarterUnitX, f.rightEnd(), mid);
    const bool forward = f.mark == mark::Positive;
    if (!forward && f.mark != mark::Negative)
        return;
    // Entered by "∨" the columns change places and their members are mirrored; the bridging
    // member keeps its way round, so it still joins the upper junction by its left end.
    const int topLeft = forward ? 1 : 2, topRight = forward ? 2 : 1;
    const int bottomLeft = forward ? 4 : 5, bottomRight = forward ? 5 : 4;
    const auto entered = [&](int i) { return forward ? f.member(i) : partnerTerminal(f.member(i)); };
    const double topH = maxTolerant(f.memberHeight(topLeft), f.memberHeight(topRight)) * f.m.unitY;
    const double leftW = maxTolerant(f.memberWidth(topLeft), f.memberWidth(bottomLeft)) * f.m.unitX;
    const double midH = f.memberHeight(3) * f.m.unitY;
    const double midW = f.memberWidth(3) * f.m.unitX;
    const double botH = maxTolerant(f.memberHeight(4), f.memberHeight(5)) * f.m.unitY;
    const double rightW = maxTolerant(f.memberWidth(topRight), f.memberWidth(bottomRight)) * f.m.unitX;

    const double L = f.x + f.m.quarterUnitX;
    const double R = f.x + f.w - f.m.quarterUnitX - rightW;
    const double C = f.x + f.m.halfUnitX + leftW;
    const int M = pixel(f.y + topH / 2 + f.m.unitY / 2);
    const int B = pixel(f.y + f.h - botH);
    const double railRight = f.x + f.w - f.m.quarterUnitX;
    const double upperJunction = f.y + topH / 2, lowerJunction = f.y + f.h - botH / 2;

    f.drawMember(entered(topLeft), L, f.y, leftW, topH);
    f.drawMember(entered(topRight), R, f.y, rightW, topH);
    f.hLine(L + leftW, R, upperJunction);
    f.drawMember(f.member(3), C, M, midW, midH);
    f.vLine(C, upperJunction, M + midH / 2);
    f.vLine(C + midW, M + midH / 2, lowerJunction);
    f.drawMember(entered(bottomLeft), L, B, leftW, botH);
    f.drawMember(entered(bottomRight), R, B, rightW, botH);
    f.hLine(L + leftW, R, B + botH / 2);
    f.vLine(L, upperJunction, lowerJunction);
    f.vLine(railRight, upperJunction, lowerJunction);
    f.dots({{L, mid}, {railRight, mid}, {C, upperJunction}, {C + midW, lowerJunction}});
}

// "@": a part whose two ends share a node, drawn with the wire that bypasses it underneath. The
// member keeps an eighth of a unit clear above the wire, so that a wire along its own bottom (a
// nested bypass wire) stands well apart from this one; its top is cut to a whole pixel and its
// height made to match, which keeps its middle, where its leads run, on the box's own.
void drawBypassed(DrawerFrame& f)
{
    const double left = f.x + f.m.quarterUnitX, right = f.x + f.w;
    const double mid = f.y + f.m.halfHeight, wire = f.y + f.h - f.m.unitY / 32;
    const int top = pixel(f.y + f.m.eighthUnitY);
    // The member's box ends on this box's right edge, where the bypass wire's rail stands, though
    // its left end is cut to a whole pixel.
    const double boxLeft = pixel(left);
    f.drawMember(f.member(1), boxLeft, top, right - boxLeft, 2 * (mid - top));
    f.penWidth(0);
    f.hLine(f.x, left, mid);
    f.vLine(left, mid, wire);
    f.vLine(right, mid, wire);
    f.hLine(left, right, wire);
    f.dots({{left, mid}});
}

// "&": parts hanging from one node, stacked on a rail; their far ends stay open.
void drawHanging(DrawerFrame& f)
{
    const int n = f.members.size();
    double yOffset = 0;
    for (int i = 1; i <= n; ++i) {
        const double height = f.memberPixelHeight(i);
        // The members only for "∧": as for every hanging part, no circuit enters "&" by "∨" (its
        // fold leaves it the one end "∧", and its holders enter it by that text).
        if (f.mark == mark::Positive)
            f.drawMember(f.member(i), f.x + f.m.quarterUnitX, f.y + yOffset, f.w - f.m.quarterUnitX, height);
        yOffset += height;
    }
    const double left = f.x + f.m.quarterUnitX, mid = f.y + f.m.halfHeight;
    f.penWidth(0);
    f.hLine(f.x, left, mid);
    f.vLine(left, f.y + f.memberPixelHeight(1) / 2, f.y + f.h - f.memberPixelHeight(n) / 2);
    f.dots({{left, mid}});
}

}  // namespace

bool drawBasicTemplate(DrawerFrame& f)
{
    if (f.kindCode.size() != 1)
        return false;
    switch (f.kindCode.at(0).unicode()) {
    case kindCode::VirtualSource:
        drawVirtualSource(f);
        return true;
    case kindCode::Series:
        drawSeries(f);
        return true;
    case kindCode::Parallel:
        drawParallel(f);
        return true;
    case kindCode::Bridge:
        drawBridge(f);
        return true;
    case kindCode::Bypassed:
        drawBypassed(f);
        return true;
    case kindCode::Hanging:
        drawHanging(f);
        return true;
    default:
        return false;
    }
}

}  // namespace qm
