// The templates of a three-terminal part with parts wired across two of its ends ("┿", "┾", "╆",
// "╀", "╁", "╉", "╂"). Such a part is itself a three-terminal element: leads at mid-height on
// both sides, a middle lead at the box's centre, facing the way its parent hands down. Each
// drawing is laid out for the part facing left with its middle lead up; facing right mirrors it
// (or, where the rows would not fit mirrored, lays them out again), a middle lead down turns it
// upside down.
#include "diagram/drawer/diagram_lines.h"
#include "diagram/drawer/drawer_frame.h"

namespace qm {

namespace {

constexpr double kTolerance = 1e-7;

// Offsets from the box's top-left corner turned into canvas coordinates, mirrored left to right
// and turned upside down as the variant asks; every template below speaks in offsets.
struct Placement {
    const DrawerFrame& f;
    bool mirrored = false;
    bool upsideDown = false;

    double X(double dx) const { return mirrored ? f.x + f.w - dx : f.x + dx; }
    double Y(double dy) const { return upsideDown ? f.y + f.h - dy : f.y + dy; }

    void member(const QString& terminal, double dx, double dy, double boxW, double boxH, int middleLeadDown = 0,
                const QString& side = {}) const
    {
        const double left = mirrored ? f.x + f.w - dx - boxW : f.x + dx;
        const double top = upsideDown ? f.y + f.h - dy - boxH : f.y + dy;
        f.drawMember(terminal, left, top, boxW, boxH, middleLeadDown, side);
    }
    // The three-terminal part: the composite's own side and middle-lead direction. Its box is cut
    // to a whole pixel at its left end, so its middle lead stands where that box puts it, which may
    // be a pixel left of where the offsets would: `lead` keeps that column as an offset.
    void part(double dx, double dy, double boxW, double boxH) const
    {
        member(f.member(1), dx, dy, boxW, boxH, f.middleLeadDown, f.side);
        const double left = mirrored ? f.x + f.w - dx - boxW : f.x + dx;
        const double column = pixel(pixel(left) + boxW / 2) + 0.5;
        lead = mirrored ? f.x + f.w - column : column - f.x;
    }
    mutable double lead = 0;
    void hLine(double dx1, double dx2, double dy) const { f.hLine(X(dx1), X(dx2), Y(dy)); }
    void vLine(double dx, double dy1, double dy2) const { f.vLine(X(dx), Y(dy1), Y(dy2)); }

    // The part's middle lead, at column K, carried past the row above it to the composite's
    // middle lead at the box's centre; turned upside down that one starts a pixel below the box.
    void middleLead(double K, double partTop) const
    {
        const double lead = f.m.quarterUnitY;
        vLine(K, lead, partTop);
        hLine(K, f.m.halfWidth, lead);
        const double centre = f.x + f.m.halfWidth;
        if (upsideDown)
            f.vLine(centre, f.y + f.h + 1, Y(lead));
        else
            f.vLine(centre, f.y, Y(lead));
    }
    void dots(std::initializer_list<std::pair<double, double>> points) const
    {
        f.penWidth(5);
        for (const auto& [dx, dy] : points)
            drawDot(f.context.canvas, pixel(X(dx)), pixel(Y(dy)));
        f.penWidth(0);
    }
};

// A bridging member entered by its own terminal or by its partner.
QString entered(const DrawerFrame& f, int i, bool byPartner)
{
    return byPartner ? partnerTerminal(f.member(i)) : f.member(i);
}

// "┿": the part over the member across its outer ends, both as wide as the column between the
// buses; the part's own middle lead reaches the edge at the box's centre. Turned upside down the
// part's box is cut to a whole pixel at its top, so its height is made up to the box's bottom
// edge: there its middle lead meets the wire below instead of stopping a pixel short.
void drawAcrossOuterEnds(const Placement& p, bool byPartner)
{
    const DrawerFrame& f = p.f;
    const double q = f.m.quarterUnitX, h = f.h;
    const double C = maxTolerant(f.memberWidth(1), f.memberWidth(2)) * f.m.unitX;
    const double h1 = f.memberPixelHeight(1), h2 = f.memberPixelHeight(2);
    p.part(q, 0, C, p.upsideDown ? f.y + h - pixel(f.y + h - h1) : h1);
    p.member(entered(f, 2, byPartner), q, h1, C, h2);
    p.vLine(q, h1 / 2, h - h2 / 2);
    p.vLine(f.w - q, h1 / 2, h - h2 / 2);
    p.dots({{q, f.m.halfHeight}, {f.w - q, f.m.halfHeight}});
}

// "┾" laid out with the bridging member B across the part's left end and middle: B in the upper
// row at the left, the part below to its right. "╆" is the same figure mirrored.
void drawAcrossOneHalf(const Placement& p, int bridge, bool byPartner)
{
    const DrawerFrame& f = p.f;
    const double q = f.m.quarterUnitX, A = 3 * f.m.eighthUnitY, mid = f.m.halfHeight;
    const double w1 = f.memberPixelWidth(1), h1 = f.memberPixelHeight(1);
    const double wb = f.memberPixelWidth(bridge), hb = f.memberPixelHeight(bridge);
    const double Tc = f.h - h1 / 2, Bc = A + hb / 2;
    p.member(entered(f, bridge, byPartner), q, A, wb, hb);
    p.part(q + wb, A + hb, w1, h1);
    const double K = p.lead;
    p.vLine(q, Bc, Tc);
    p.vLine(f.w - q, Tc, mid);
    p.hLine(q + wb, K, Bc);
    p.hLine(q, q + wb, Tc);
    p.middleLead(K, A + hb);
    p.dots({{q, mid}, {K, Bc}});
}

// "╀": the members across each half on either side of the part's column, the part below them.
void drawAcrossBothHalves(const Placement& p, bool byPartner)
{
    const DrawerFrame& f = p.f;
    const double q = f.m.quarterUnitX, A = 3 * f.m.eighthUnitY, mid = f.m.halfHeight;
    const double w1 = f.memberPixelWidth(1), h1 = f.memberPixelHeight(1);
    const double w2 = f.memberPixelWidth(2), w3 = f.memberPixelWidth(3);
    const double Rw = maxTolerant(f.memberHeight(2), f.memberHeight(3)) * f.m.unitY;
    const double Tc = f.h - h1 / 2, upper = A + Rw / 2;
    p.member(entered(f, 2, byPartner), q, A, w2, Rw);
    p.part(q + w2, A + Rw, w1, h1);
    const double K = p.lead;
    p.member(entered(f, 3, byPartner), q + w2 + w1, A, w3, Rw);
    p.vLine(q, upper, Tc);
    p.vLine(f.w - q, upper, Tc);
    p.hLine(q + w2, q + w2 + w1, upper);
    p.hLine(q, q + w2, Tc);
    p.hLine(f.w - q, f.w - q - w3, Tc);
    p.middleLead(K, A + Rw);
    p.dots({{q, mid}, {f.w - q, mid}, {K, upper}});
}

// "╁" and "╉": rows from the top the member B across a half, the part, the member E across the
// outer ends. Laid out for B across the left half: B at the left of its row and the part to its
// right, so the part's right end may need a wire to the right bus; for B across the right half
// the part comes first and B's far end may need one. The bus on the part's outer side reaches up
// to the lead at mid-height when the part's row lies below it.
void drawAcrossOuterAndHalf(const Placement& p, bool bridgeOnLeft, bool byPartner)
{
    const DrawerFrame& f = p.f;
    const double q = f.m.quarterUnitX, A = 3 * f.m.eighthUnitY, mid = f.m.halfHeight;
    const double w1 = f.memberPixelWidth(1), h1 = f.memberPixelHeight(1);
    const double h2 = f.memberPixelHeight(2);
    const double w3 = f.memberPixelWidth(3), h3 = f.memberPixelHeight(3);
    const double C = maxTolerant(f.memberWidth(2), f.memberWidth(1) + f.memberWidth(3)) * f.m.unitX;
    const double Bc = A + h3 / 2, Tc = A + h3 + h1 / 2, Ec = f.h - h2 / 2;
    const bool partBelowMid = Tc - mid > kTolerance;
    const double partOuterBusTop = partBelowMid ? mid : Tc;
    const bool rowsNarrower = w3 + w1 - C < -kTolerance;
    p.member(entered(f, 3, byPartner), bridgeOnLeft ? q : q + w1, A, w3, h3);
    p.part(bridgeOnLeft ? q + w3 : q, A + h3, w1, h1);
    const double K = p.lead;
    p.member(entered(f, 2, byPartner), q, A + h3 + h1, C, h2);
    if (bridgeOnLeft) {
        p.vLine(q, Bc, Ec);
        p.vLine(f.w - q, partOuterBusTop, Ec);
        p.hLine(q, q + w3, Tc);
        if (rowsNarrower)
            p.hLine(q + w3 + w1, q + C, Tc);
        p.hLine(q + w3, K, Bc);
    } else {
        p.vLine(f.w - q, Bc, Ec);
        p.vLine(q, partOuterBusTop, Ec);
        p.hLine(q + w1, q + C, Tc);
        if (rowsNarrower)
            p.hLine(q + w1 + w3, q + C, Bc);
        p.hLine(K, q + w1, Bc);
    }
    p.middleLead(K, A + h3);
    const double bridgeBus = bridgeOnLeft ? q : f.w - q, outerBus = bridgeOnLeft ? f.w - q : q;
    p.dots({{bridgeBus, mid}, {outerBus, partBelowMid ? Tc : mid}, {bridgeBus, Tc}, {K, Bc}});
}

// "╂": the members across the two halves on either side of the part's column, the part, then the
// member across the outer ends; `upperLeft` and `upperRight` say which half's member goes where.
void drawAcrossAllPairs(const Placement& p, int upperLeft, int upperRight, bool byPartner)
{
    const DrawerFrame& f = p.f;
    const double q = f.m.quarterUnitX, A = 3 * f.m.eighthUnitY, mid = f.m.halfHeight;
    const double w1 = f.memberPixelWidth(1), h1 = f.memberPixelHeight(1);
    const double h2 = f.memberPixelHeight(2);
    const double wl = f.memberPixelWidth(upperLeft), wr = f.memberPixelWidth(upperRight);
    const double Rw = maxTolerant(f.memberHeight(3), f.memberHeight(4)) * f.m.unitY;
    const double C = maxTolerant(f.memberWidth(2), f.memberWidth(1) + f.memberWidth(3) + f.memberWidth(4)) * f.m.unitX;
    const double upper = A + Rw / 2, Tc = A + Rw + h1 / 2, Ec = f.h - h2 / 2;
    p.member(entered(f, upperLeft, byPartner), q, A, wl, Rw);
    p.part(q + wl, A + Rw, w1, h1);
    const double K = p.lead;
    p.member(entered(f, upperRight, byPartner), q + wl + w1, A, wr, Rw);
    p.member(entered(f, 2, byPartner), q, A + Rw + h1, C, h2);
    p.vLine(q, upper, Ec);
    p.vLine(f.w - q, upper, Ec);
    p.hLine(q + wl, q + wl + w1, upper);
    if (wl + w1 + wr - C < -kTolerance)
        p.hLine(q + wl + w1 + wr, q + C, upper);
    p.hLine(q, q + wl, Tc);
    p.hLine(q + C, q + w1 + wl, Tc);
    p.middleLead(K, A + Rw);
    p.dots({{q, mid}, {f.w - q, mid}, {K, upper}, {q, Tc}, {f.w - q, Tc}});
}

}  // namespace

bool drawJunctionTemplate(DrawerFrame& f)
{
    if (f.kindCode.size() != 1)
        return false;
    const char16_t code = f.kindCode.at(0).unicode();
    switch (code) {
    case kindCode::AcrossOuterEnds:
    case kindCode::AcrossLeftAndMiddle:
    case kindCode::AcrossMiddleAndRight:
    case kindCode::AcrossBothHalves:
    case kindCode::AcrossOuterAndLeft:
    case kindCode::AcrossOuterAndRight:
    case kindCode::AcrossAllPairs:
        break;
    default:
        return false;
    }
    const double mid = f.y + f.m.halfHeight;
    f.penWidth(0);
    f.hLine(f.x, f.x + f.m.quarterUnitX, mid);
    f.hLine(f.rightEnd(), f.x + f.w - f.m.quarterUnitX, mid);
    const bool facingLeft = f.side == kSideLeft;
    if ((!facingLeft && f.side != kSideRight) || (f.middleLeadDown != 0 && f.middleLeadDown != 1))
        return true;
    // Facing right, the bridging members stand the other way round.
    const bool byPartner = !facingLeft;
    const bool upsideDown = f.middleLeadDown == 1;
    switch (code) {
    case kindCode::AcrossOuterEnds:
        drawAcrossOuterEnds(Placement{f, false, upsideDown}, byPartner);
        break;
    case kindCode::AcrossLeftAndMiddle:
        drawAcrossOneHalf(Placement{f, !facingLeft, upsideDown}, 2, byPartner);
        break;
    case kindCode::AcrossMiddleAndRight:
        drawAcrossOneHalf(Placement{f, facingLeft, upsideDown}, 2, byPartner);
        break;
    case kindCode::AcrossBothHalves:
        drawAcrossBothHalves(Placement{f, !facingLeft, upsideDown}, byPartner);
        break;
    case kindCode::AcrossOuterAndLeft:
        drawAcrossOuterAndHalf(Placement{f, false, upsideDown}, facingLeft, byPartner);
        break;
    case kindCode::AcrossOuterAndRight:
        drawAcrossOuterAndHalf(Placement{f, false, upsideDown}, !facingLeft, byPartner);
        break;
    case kindCode::AcrossAllPairs:
        drawAcrossAllPairs(Placement{f, false, upsideDown}, facingLeft ? 3 : 4, facingLeft ? 4 : 3, byPartner);
        break;
    default:
        break;
    }
    return true;
}

}  // namespace qm
