// The templates of three-terminal parts in parallel ("≡") and of the two-terminal and hanging
// forms of such a group ("\", "/", "∴", "∵"): a ladder of members on a diagonal, one grid unit
// apart, with one bus for their middle ends and one for each side's outer ends.
#include "diagram/drawer/diagram_lines.h"
#include "diagram/drawer/drawer_frame.h"

namespace qm {

namespace {

bool isSide(const QString& side) { return side == kSideLeft || side == kSideRight; }

// Where a ladder's buses and members go; reals, offsets already added to the box corner.
struct Ladder {
    double busY = 0;  // the bus of the middle ends
    double leftBusX = 0;
    double rightBusX = 0;
    double firstX = 0;  // the first member's box corner
    double firstY = 0;
    double sideBusTop = 0;  // span of the two outer buses
    double sideBusBottom = 0;
    bool busBelow = false;  // middle ends led down to a bus at the bottom
    QString sideAtLeftEnd;  // the side handed to a member stored by its "○" end
    QString sideAtRightEnd;  // ... by its "●" end
};

// The ladder with its middle bus at the top, a quarter unit below the box's top edge, where the
// part's own middle lead comes in ("≡" with the middle lead up, "\", "∴").
Ladder topBusLadder(const DrawerFrame& f)
{
    Ladder l;
    l.busY = f.y + f.m.quarterUnitY;
    l.leftBusX = f.x + f.m.quarterUnitX;
    l.rightBusX = f.x + f.w - f.m.quarterUnitX;
    l.firstX = f.x + f.m.quarterUnitX;
    l.firstY = f.y + f.m.quarterUnitY;
    l.sideBusTop = f.y + 3 * f.m.unitY / 4;
    l.sideBusBottom = f.y + f.members.size() * f.m.unitY - f.m.quarterUnitY;
    return l;
}

// The ladder of "/" and "∵", whose middle bus is fed over the top from the left lead (entered by
// "∧") or the right lead (by "∨"); the feed comes down onto the bus at `feedX`.
Ladder fedLadder(const DrawerFrame& f, bool fromLeft, double& feedX)
{
    const int n = f.members.size();
    Ladder l;
    l.busY = f.y + 3 * f.m.eighthUnitY;
    l.leftBusX = f.x + (fromLeft ? f.m.halfUnitX : f.m.quarterUnitX);
    l.rightBusX = f.x + f.w - (fromLeft ? f.m.quarterUnitX : f.m.halfUnitX);
    l.firstX = fromLeft ? f.x + f.m.halfUnitX : f.x + f.m.quarterUnitX;
    l.firstY = f.y + 3 * f.m.eighthUnitY;
    l.sideBusTop = f.y + 7 * f.m.eighthUnitY;
    l.sideBusBottom = f.y + n * f.m.unitY - f.m.eighthUnitY;
    feedX = fromLeft ? f.x + (n + 1) * f.m.unitX / 2 : f.x + f.m.quarterUnitX + n * f.m.unitX / 2;
    return l;
}

// The feed: up from the lead's inner end, over the top, down to the bus; then the bus itself.
void drawFeedAndBus(const DrawerFrame& f, const Ladder& l, bool fromLeft, double feedX)
{
    const double riserX = fromLeft ? f.x + f.m.quarterUnitX : f.x + f.w - f.m.quarterUnitX;
    const double wireY = f.y + f.m.eighthUnitY;
    f.vLine(riserX, f.y + f.m.halfHeight, wireY);
    f.hLine(riserX, feedX, wireY);
    f.vLine(feedX, wireY, l.busY);
    if (fromLeft)
        f.hLine(f.x + f.m.unitX, f.x + f.w - 3 * f.m.unitX / 4, l.busY);
    else
        f.hLine(f.x + 3 * f.m.unitX / 4, f.x + f.w - f.m.unitX, l.busY);
}

// Where the middle lead of "\" and "∴" starts: it leads nowhere, so it stops short of the box's
// top edge, well clear of a wire that runs along the bottom of the box above.
double openMiddleLeadTop(const DrawerFrame& f) { return f.y + f.m.eighthUnitY; }

// The part's middle lead from the box edge at `edgeY` to the bus of the middle ends, and that bus.
void drawMiddleLeadAndBus(const DrawerFrame& f, const Ladder& l, double edgeY)
{
    f.vLine(f.x + f.m.halfWidth, edgeY, l.busY);
    f.hLine(f.x + 3 * f.m.unitX / 4, f.x + f.w - 3 * f.m.unitX / 4, l.busY);
}

void drawLeads(const DrawerFrame& f, bool right)
{
    const double mid = f.y + f.m.halfHeight;
    f.hLine(f.x, f.x + f.m.quarterUnitX, mid);
    if (right)
        f.hLine(f.rightEnd(), f.x + f.w - f.m.quarterUnitX, mid);
}

// The outer buses, then every member in a unit box on the diagonal with its three ends led to the
// buses; the members between the first and the last get the bus dots.
void drawRungs(const DrawerFrame& f, const Ladder& l)
{
    f.vLine(l.leftBusX, l.sideBusTop, l.sideBusBottom);
    f.vLine(l.rightBusX, l.sideBusTop, l.sideBusBottom);
    const int n = f.members.size();
    for (int i = 1; i <= n; ++i) {
        const QString member = f.member(i);
        const int X = pixel(l.firstX + (i - 1) * f.m.unitX);
        const int Y = pixel(l.firstY + (i - 1) * f.m.unitY);
        QString memberSide;
        if (member.endsWith(endMark::Left))
            memberSide = l.sideAtLeftEnd;
        else if (member.endsWith(endMark::Right))
            memberSide = l.sideAtRightEnd;
        f.penWidth(0);
        f.drawMember(member, X, Y, f.m.unitX, f.m.unitY, l.busBelow ? 1 : 0, memberSide);
        const double rowY = Y + f.m.unitY / 2;
        f.vLine(X + f.m.halfUnitX, l.busBelow ? Y + f.m.unitY : Y, l.busY);
        f.hLine(X, l.leftBusX, rowY);
        f.hLine(X + f.m.unitX, l.rightBusX, rowY);
        if (i >= 2 && i <= n - 1)
            f.dots({{X + f.m.halfUnitX, l.busY}, {l.leftBusX, rowY}, {l.rightBusX, rowY}});
    }
}

// "≡": a three-terminal element itself, facing the way its parent hands down; the part's middle
// lead and the bus of the middle ends are at the top, or both at the bottom.
void drawParallelGroup(DrawerFrame& f)
{
    f.penWidth(0);
    drawLeads(f, true);
    if (f.middleLeadDown != 0 && f.middleLeadDown != 1)
        return;
    const bool down = f.middleLeadDown == 1;
    Ladder l = topBusLadder(f);
    if (down) {
        l.busBelow = true;
        l.busY = f.y + f.h - f.m.quarterUnitY;
        l.firstY = f.y;
        l.sideBusTop = f.y + f.m.unitY / 2;
        l.sideBusBottom = f.y + f.h - 3 * f.m.unitY / 4;
    }
    drawMiddleLeadAndBus(f, l, down ? f.y + f.h : f.y);
    if (isSide(f.side)) {
        l.sideAtLeftEnd = f.side;
        l.sideAtRightEnd = swapSide(f.side);
    }
    drawRungs(f, l);
    const double mid = f.y + f.m.halfHeight;
    f.dots({{f.x + f.m.halfWidth, l.busY}, {l.leftBusX, mid}, {l.rightBusX, mid}});
}

// "\": the group whose middle ends lead nowhere else; a two-terminal element between its outer
// buses, mirrored member by member when entered by "∨".
void drawMiddleAlone(DrawerFrame& f)
{
    f.penWidth(0);
    drawLeads(f, true);
    Ladder l = topBusLadder(f);
    drawMiddleLeadAndBus(f, l, openMiddleLeadTop(f));
    if (f.sides.value(0) == kSideLeft) {
        const bool reversed = f.mark == mark::Negative;
        l.sideAtLeftEnd = reversed ? kSideRight : kSideLeft;
        l.sideAtRightEnd = reversed ? kSideLeft : kSideRight;
    }
    drawRungs(f, l);
    const double mid = f.y + f.m.halfHeight;
    f.dots({{f.x + f.m.halfWidth, l.busY}, {l.leftBusX, mid}, {l.rightBusX, mid}});
}

// Sides for the members of "/", "∴" and "∵" as the group's first side names them.
void sidesFromFirst(const DrawerFrame& f, Ladder& l, bool reversed)
{
    const QString s1 = f.sides.value(0);
    if (!isSide(s1))
        return;
    l.sideAtLeftEnd = reversed ? swapSide(s1) : s1;
    l.sideAtRightEnd = reversed ? s1 : swapSide(s1);
}

// "/": one outer end of the group leads nowhere; the part runs from the middle ends, fed over the
// top from the lead it is entered by, to the other outer end.
void drawOneEndAlone(DrawerFrame& f)
{
    f.penWidth(0);
    drawLeads(f, true);
    const bool forward = f.mark == mark::Positive;
    if (!forward && f.mark != mark::Negative)
        return;
    double feedX = 0;
    Ladder l = fedLadder(f, forward, feedX);
    drawFeedAndBus(f, l, forward, feedX);
    sidesFromFirst(f, l, !forward);
    drawRungs(f, l);
    const double mid = f.y + f.m.halfHeight;
    f.dots({{feedX, l.busY}, {forward ? l.rightBusX : l.leftBusX, mid}});
}

// "∴": the middle ends and one outer end lead nowhere; the group hangs by its other outer end.
void drawMiddleAndEndAlone(DrawerFrame& f)
{
    // Only "∧" is drawn: the fold leaves a hanging part one end, named "∧", and the codes that
    // hold a hanging part ("&", "$", "!", "^", "~" and the free-branch list) enter their members by
    // their own texts, never by the partner, so no circuit enters it by another mark.
    if (f.mark != mark::Positive)
        return;
    f.penWidth(0);
    drawLeads(f, false);
    Ladder l = topBusLadder(f);
    drawMiddleLeadAndBus(f, l, openMiddleLeadTop(f));
    sidesFromFirst(f, l, false);
    drawRungs(f, l);
    f.dots({{f.x + f.m.halfWidth, l.busY}, {l.leftBusX, f.y + f.m.halfHeight}});
}

// "∵": both outer ends lead nowhere; the group hangs by its middle ends.
void drawBothEndsAlone(DrawerFrame& f)
{
    // Only "∧" is drawn: the fold leaves a hanging part one end, named "∧", and the codes that
    // hold a hanging part ("&", "$", "!", "^", "~" and the free-branch list) enter their members by
    // their own texts, never by the partner, so no circuit enters it by another mark.
    if (f.mark != mark::Positive)
        return;
    f.penWidth(0);
    drawLeads(f, false);
    double feedX = 0;
    Ladder l = fedLadder(f, true, feedX);
    drawFeedAndBus(f, l, true, feedX);
    sidesFromFirst(f, l, false);
    drawRungs(f, l);
    f.dots({{feedX, l.busY}});
}

}  // namespace

bool drawThreeTerminalPatternTemplate(DrawerFrame& f)
{
    if (f.kindCode.size() != 1)
        return false;
    switch (f.kindCode.at(0).unicode()) {
    case kindCode::ParallelThreeTerminals:
        drawParallelGroup(f);
        return true;
    case kindCode::MiddleAlone:
        drawMiddleAlone(f);
        return true;
    case kindCode::OuterAlone:
        drawOneEndAlone(f);
        return true;
    case kindCode::MiddleAndOuterAlone:
        drawMiddleAndEndAlone(f);
        return true;
    case kindCode::OutersAlone:
        drawBothEndsAlone(f);
        return true;
    default:
        return false;
    }
}

}  // namespace qm
