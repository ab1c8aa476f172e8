// The templates of two three-terminal parts stacked in one column: the first one's middle lead up
// to a top wire and the second one's down to a bottom wire, both wires starting at the entry rail
// ("ㄡ", "ω", "┌", "┎"); or the first one fed from a top member and the exit lead joining the two
// bands through a centre rail ("φ", "└", "┕", "┖", "┏" with a bottom wire; "ㄥ", "ψ", "┍", "┗", "┘"
// with a bottom member). Each code is one "∧" table; its "∨" drawing is the mirror image.
#include <QList>

#include "diagram/drawer/diagram_lines.h"
#include "diagram/drawer/drawer_frame.h"
#include "diagram/fold/fold_helpers.h"

namespace qm {

namespace {

const QString kPositive = QStringLiteral("∧");
const QString kNegative = QStringLiteral("∨");
constexpr double kTolerance = 1e-7;

// `units` grid units plus `whole` times the box's own size (w or h) from the box's corner.
struct Pos {
    double units = 0;
    double whole = 0;
};

Pos at(double units)
{
    return {units, 0};
}

// W − units or H − units: measured from the far edge.
Pos fromEnd(double units)
{
    return {-units, 1};
}

const Pos kHalf{0, 0.5};

struct Step {
    // Rail and RailDot: the centre rail at x between the bands' middles y (a) and y2 (b).
    enum Kind { Member, HLine, VLine, Dot, Rail, RailDot };
    Kind kind = HLine;
    int member = 0;
    Pos x, x2, y, y2;
    double width = 0, height = 0;  // a member's box, grid units
    int middleLeadDown = 0;
    bool threePoint = false;  // a bottom member rather than a bottom wire under the bands
};

Step member(int i, Pos left, Pos top, double width, double height, int middleLeadDown = 0)
{
    return {.kind = Step::Member,
            .member = i,
            .x = left,
            .y = top,
            .width = width,
            .height = height,
            .middleLeadDown = middleLeadDown};
}

Step hLine(Pos x1, Pos x2, Pos lineY)
{
    return {.kind = Step::HLine, .x = x1, .x2 = x2, .y = lineY};
}

Step vLine(Pos lineX, Pos y1, Pos y2)
{
    return {.kind = Step::VLine, .x = lineX, .y = y1, .y2 = y2};
}

Step dot(Pos dotX, Pos dotY)
{
    return {.kind = Step::Dot, .x = dotX, .y = dotY};
}

// One code's "∧" table, the width its drawing fills, and the order of the "∨" drawing's calls.
struct RailLayout {
    int last = 0;  // the second three-terminal part's place; the first is member 1
    double naturalWidth = 0;
    QList<Step> steps;
    QList<int> mirroredCalls;
};

// Mirrors the table about the box's vertical centre: X values counted from the left edge move to
// W − X (a box to W − X − its width) with W the natural width; those counted from the right edge
// are counted from the left.
QList<Step> mirrorOf(const RailLayout& layout)
{
    auto flip = [&](Pos p, double width) {
        return p.whole == 0 ? at(layout.naturalWidth - p.units - width) : at(-p.units - width);
    };
    auto memberStep = [&](int i) {
        for (const Step& s : layout.steps)
            if (s.kind == Step::Member && s.member == i)
                return s;
        return Step{};
    };
    QList<Step> out;
    int call = 0;
    for (Step s : layout.steps) {
        if (s.kind == Step::Member)
            s = memberStep(layout.mirroredCalls.value(call++));
        s.x = flip(s.x, s.kind == Step::Member ? s.width : 0);
        s.x2 = flip(s.x2, 0);
        out << s;
    }
    return out;
}

struct CentreRail {
    double from, to, dot;
};

// The centre rail spans from the higher to the lower of the bands' middles and mid-height; its
// dot marks the one in the middle. A point within the tolerance of mid-height counts as mid-height.
CentreRail centreRailOf(const DrawerFrame& f, const Step& s)
{
    const double a = s.y.units * f.m.unitY, b = s.y2.units * f.m.unitY;
    const double da = a - f.m.halfHeight, db = b - f.m.halfHeight;
    const double mid = f.y + f.m.halfHeight, ya = f.y + a, yb = f.y + b;
    if (!s.threePoint)
        return da > kTolerance ? CentreRail{mid, yb, ya} : CentreRail{ya, yb, mid};
    CentreRail r{mid, yb, mid};
    if (da < -kTolerance)
        r = {ya, db > kTolerance ? yb : mid, mid};
    if (da > kTolerance)
        r.dot = ya;
    else if (db < -kTolerance)
        r.dot = yb;
    return r;
}

void paint(DrawerFrame& f, int last, const QList<Step>& steps, bool mirrored)
{
    auto xOf = [&](Pos p) { return f.x + p.whole * f.w + p.units * f.m.unitX; };
    auto yOf = [&](Pos p) { return f.y + p.whole * f.h + p.units * f.m.unitY; };
    bool dots = false;
    for (const Step& s : steps) {
        switch (s.kind) {
        case Step::Member: {
            // The three-terminal parts keep their own entry text; mirrored they face the other way.
            const bool threeTerminal = s.member == 1 || s.member == last;
            const QString text = f.member(s.member);
            QString side;
            if (threeTerminal) {
                side = f.sides.value(s.member == 1 ? 0 : 1);
                if (mirrored)
                    side = swapSide(side);
            }
            const QString entered = mirrored && !threeTerminal && !text.isEmpty() ? partnerTerminal(text) : text;
            f.drawMember(entered, xOf(s.x), yOf(s.y), s.width * f.m.unitX, s.height * f.m.unitY, s.middleLeadDown,
                         side);
            break;
        }
        case Step::HLine:
            f.hLine(xOf(s.x), xOf(s.x2), yOf(s.y));
            break;
        case Step::VLine:
            f.vLine(xOf(s.x), yOf(s.y), yOf(s.y2));
            break;
        case Step::Rail: {
            const CentreRail r = centreRailOf(f, s);
            f.vLine(xOf(s.x), r.from, r.to);
            break;
        }
        case Step::Dot:
        case Step::RailDot:
            if (!dots)
                f.penWidth(5);
            dots = true;
            drawDot(f.context.canvas, pixel(xOf(s.x)),
                    pixel(s.kind == Step::Dot ? yOf(s.y) : centreRailOf(f, s).dot));
            break;
        }
    }
    if (dots)
        f.penWidth(0);
}

// The entry rail, the exit rail between the rows' middles (top row `top` high, bottom row
// `bottom`), and the lines of each table; the dots close every table.
QList<Step> withRails(double top, double bottom, QList<Step> body)
{
    QList<Step> steps{vLine(at(0.25), at(0.125), fromEnd(0.125)),
                      vLine(fromEnd(0.25), at(0.125 + 0.5 * top), at(0.125 + top + 0.5 * bottom))};
    steps << body << dot(at(0.25), kHalf) << dot(fromEnd(0.25), kHalf);
    return steps;
}

RailLayout ou(const DrawerFrame& f)  // ㄡ
{
    const double W1 = f.memberWidth(1), W2 = f.memberWidth(2), W3 = f.memberWidth(3), W4 = f.memberWidth(4);
    const double P = maxTolerant(f.memberHeight(1), f.memberHeight(2));
    const double Q = maxTolerant(f.memberHeight(3), f.memberHeight(4));
    const double A = maxTolerant(W1, W4), B = maxTolerant(W2, W3);
    return {4,
            0.75 + A + B,
            withRails(P, Q,
                      {member(1, at(0.5), at(0.125), A, P), member(2, at(0.5 + A), at(0.125), B, P),
                       member(4, at(0.5), at(0.125 + P), A, Q, 1), member(3, at(0.5 + A), at(0.125 + P), B, Q),
                       hLine(at(0.25), at(0.5 + 0.5 * A), at(0.125)),
                       hLine(at(0.25), at(0.5 + 0.5 * A), at(0.125 + P + Q)),
                       vLine(at(0.5), at(0.125 + 0.5 * P), at(0.125 + P + 0.5 * Q))}),
            {2, 3, 1, 4}};
}

RailLayout omega(const DrawerFrame& f)  // ω
{
    const double W1 = f.memberWidth(1), W2 = f.memberWidth(2), W3 = f.memberWidth(3);
    const double H1 = f.memberHeight(1), Q = maxTolerant(f.memberHeight(2), f.memberHeight(3));
    const double A = maxTolerant(W1, W2);
    return {3,
            0.75 + A + W3,
            withRails(H1, Q,
                      {member(1, at(0.5), at(0.125), A, H1), hLine(at(0.25), at(0.5 + 0.5 * A), at(0.125)),
                       hLine(at(0.5 + A), fromEnd(0.25), at(0.125 + 0.5 * H1)),
                       vLine(at(0.5), at(0.125 + 0.5 * H1), at(0.125 + H1 + 0.5 * Q)),
                       member(2, at(0.5), at(0.125 + H1), A, Q), member(3, at(0.5 + A), at(0.125 + H1), W3, Q, 1),
                       hLine(at(0.25), fromEnd(0.25 + 0.5 * W3), fromEnd(0.125))}),
            {1, 2, 3}};
}

RailLayout corner(const DrawerFrame& f)  // ┌
{
    const double W1 = f.memberWidth(1), W2 = f.memberWidth(2), W3 = f.memberWidth(3), W4 = f.memberWidth(4);
    const double P = maxTolerant(f.memberHeight(1), f.memberHeight(3));
    const double Q = maxTolerant(f.memberHeight(2), f.memberHeight(4));
    const double A = maxTolerant(W1, W4);
    return {4,
            0.75 + W2 + A + W3,
            withRails(P, Q,
                      {member(2, at(0.5), at(0.125 + P), W2, Q), member(1, at(0.5 + W2), at(0.125), A, P),
                       member(3, at(0.5 + A + W2), at(0.125), W3, P),
                       member(4, at(0.5 + W2), at(0.125 + P), A, Q, 1),
                       hLine(at(0.5), at(0.5 + W2), at(0.125 + 0.5 * P)),
                       hLine(at(0.25), at(0.5 + 0.5 * A + W2), at(0.125)),
                       hLine(at(0.25), at(0.5 + 0.5 * A + W2), at(0.125 + P + Q)),
                       vLine(at(0.5), at(0.125 + 0.5 * P), at(0.125 + P + 0.5 * Q)),
                       hLine(at(0.5 + A + W2), fromEnd(0.25), at(0.125 + P + 0.5 * Q))}),
            {3, 1, 4, 2}};
}

RailLayout heavyCorner(const DrawerFrame& f)  // ┎
{
    const double W1 = f.memberWidth(1), W2 = f.memberWidth(2), W3 = f.memberWidth(3), W4 = f.memberWidth(4),
                 W5 = f.memberWidth(5);
    const double P = maxTolerant(f.memberHeight(1), f.memberHeight(3));
    const double Q = maxOfFive(f.memberHeight(2), f.memberHeight(4), f.memberHeight(5));
    const double A = maxTolerant(W1, W5), B = maxTolerant(W3, W4);
    return {5,
            0.75 + W2 + A + B,
            withRails(P, Q,
                      {member(1, at(0.5 + W2), at(0.125), A, P), member(3, at(0.5 + A + W2), at(0.125), B, P),
                       member(2, at(0.5), at(0.125 + P), W2, Q), member(5, at(0.5 + W2), at(0.125 + P), A, Q, 1),
                       member(4, at(0.5 + A + W2), at(0.125 + P), B, Q),
                       hLine(at(0.5), at(0.5 + W2), at(0.125 + 0.5 * P)),
                       hLine(at(0.25), at(0.5 + 0.5 * A + W2), at(0.125)),
                       hLine(at(0.25), at(0.5 + 0.5 * A + W2), at(0.125 + P + Q)),
                       vLine(at(0.5), at(0.125 + 0.5 * P), at(0.125 + P + 0.5 * Q))}),
            {3, 4, 1, 5, 2}};
}

// ---- a centre rail ----

// The two-point form (a bottom wire) and the three-point form (a bottom member).
Step centreRail(double a, double b, bool threePoint)
{
    return {.kind = Step::Rail, .x = fromEnd(0.25), .y = at(a), .y2 = at(b), .threePoint = threePoint};
}

Step railDot(double a, double b, bool threePoint)
{
    return {.kind = Step::RailDot, .x = fromEnd(0.25), .y = at(a), .y2 = at(b), .threePoint = threePoint};
}

// The entry rail first, the centre rail second, the table's own rows, then the two dots.
QList<Step> withCentreRail(double top, Pos entryEnd, double a, double b, bool threePoint, QList<Step> body)
{
    QList<Step> steps{vLine(at(0.25), at(0.5 * top), entryEnd), centreRail(a, b, threePoint)};
    steps << body << dot(at(0.25), kHalf) << railDot(a, b, threePoint);
    return steps;
}

RailLayout phi(const DrawerFrame& f)  // φ
{
    const double W2 = f.memberWidth(2), H2 = f.memberHeight(2);
    const double A = maxTolerant(f.memberWidth(1), f.memberWidth(5)),
                 B = maxTolerant(f.memberWidth(3), f.memberWidth(4));
    const double P = maxTolerant(f.memberHeight(1), f.memberHeight(3)),
                 Q = maxTolerant(f.memberHeight(4), f.memberHeight(5));
    const double t = 0.25 + 0.5 * A + W2;  // the T column's centre
    return {5,
            0.5 + W2 + A + B,
            withCentreRail(H2, fromEnd(0.125), 0.5 * P + H2, P + H2 + 0.5 * Q, false,
                           {member(2, at(0.25), at(0), W2, H2), member(1, at(0.25 + W2), at(H2), A, P),
                            member(3, at(0.25 + A + W2), at(H2), B, P),
                            member(5, at(0.25 + W2), at(P + H2), A, Q, 1),
                            member(4, at(0.25 + A + W2), at(P + H2), B, Q),
                            hLine(at(0.25 + W2), at(t), at(0.5 * H2)), vLine(at(t), at(0.5 * H2), at(H2)),
                            vLine(at(0.25 + W2), at(0.5 * P + H2), at(P + H2 + 0.5 * Q)),
                            hLine(at(0.25), at(t), at(P + H2 + Q))}),
            {3, 4, 1, 5, 2}};
}

RailLayout upRight(const DrawerFrame& f)  // └
{
    const double W2 = f.memberWidth(2), W3 = f.memberWidth(3), H1 = f.memberHeight(1), H3 = f.memberHeight(3);
    const double A = maxTolerant(f.memberWidth(1), f.memberWidth(4));
    const double Q = maxTolerant(f.memberHeight(2), f.memberHeight(4));
    const double t = 0.25 + 0.5 * A + W2 + W3;
    return {4,
            0.5 + W3 + W2 + A,
            withCentreRail(H3, fromEnd(0.125), 0.5 * H1 + H3, H1 + 0.5 * Q + H3, false,
                           {hLine(at(0.25 + W3), at(0.25 + W2 + W3), at(0.5 * H1 + H3)),
                            member(3, at(0.25), at(0), W3, H3), member(2, at(0.25 + W3), at(H1 + H3), W2, Q),
                            member(1, at(0.25 + W2 + W3), at(H3), A, H1),
                            member(4, at(0.25 + W2 + W3), at(H1 + H3), A, Q, 1),
                            hLine(at(0.25 + W3), at(t), at(0.5 * H3)), vLine(at(t), at(0.5 * H3), at(H3)),
                            vLine(at(0.25 + W3), at(0.5 * H1 + H3), at(H1 + 0.5 * Q + H3)),
                            hLine(at(0.25), at(t), at(H1 + Q + H3))}),
            {1, 4, 2, 3}};
}

RailLayout upRightHeavy(const DrawerFrame& f)  // ┕
{
    const double W2 = f.memberWidth(2), W3 = f.memberWidth(3), W4 = f.memberWidth(4), H3 = f.memberHeight(3);
    const double A = maxTolerant(f.memberWidth(1), f.memberWidth(5));
    const double P = maxTolerant(f.memberHeight(1), f.memberHeight(4)),
                 Q = maxTolerant(f.memberHeight(2), f.memberHeight(5));
    const double t = 0.25 + 0.5 * A + W2 + W3;
    return {5,
            0.5 + W3 + W2 + A + W4,
            withCentreRail(H3, fromEnd(0.125), 0.5 * P + H3, P + 0.5 * Q + H3, false,
                           {member(3, at(0.25), at(0), W3, H3), member(2, at(0.25 + W3), at(P + H3), W2, Q),
                            member(1, at(0.25 + W2 + W3), at(H3), A, P),
                            member(4, at(0.25 + A + W2 + W3), at(H3), W4, P),
                            member(5, at(0.25 + W2 + W3), at(P + H3), A, Q, 1),
                            hLine(at(0.25 + W3), at(0.25 + W2 + W3), at(0.5 * P + H3)),
                            hLine(at(0.25 + W3), at(t), at(0.5 * H3)), vLine(at(t), at(0.5 * H3), at(H3)),
                            vLine(at(0.25 + W3), at(0.5 * P + H3), at(P + 0.5 * Q + H3)),
                            hLine(at(0.25), at(t), at(P + Q + H3)),
                            hLine(at(0.25 + A + W2 + W3), fromEnd(0.25), at(P + 0.5 * Q + H3))}),
            {4, 1, 5, 2, 3}};
}

RailLayout upHeavyRight(const DrawerFrame& f)  // ┖
{
    const double W2 = f.memberWidth(2), W3 = f.memberWidth(3), W4 = f.memberWidth(4), H1 = f.memberHeight(1),
                 H3 = f.memberHeight(3);
    const double A = maxTolerant(f.memberWidth(1), f.memberWidth(5));
    const double Q = maxOfFive(f.memberHeight(2), f.memberHeight(4), f.memberHeight(5));
    const double t = 0.25 + 0.5 * A + W2 + W3;
    return {5,
            0.5 + W3 + W2 + A + W4,
            withCentreRail(H3, fromEnd(0.125), 0.5 * H1 + H3, H1 + H3 + 0.5 * Q, false,
                           {member(3, at(0.25), at(0), W3, H3), member(2, at(0.25 + W3), at(H1 + H3), W2, Q),
                            member(1, at(0.25 + W2 + W3), at(H3), A, H1),
                            member(5, at(0.25 + W2 + W3), at(H1 + H3), A, Q, 1),
                            member(4, at(0.25 + A + W2 + W3), at(H1 + H3), W4, Q),
                            hLine(at(0.25 + W3), at(0.25 + W2 + W3), at(0.5 * H1 + H3)),
                            hLine(at(0.25 + W3), at(t), at(0.5 * H3)), vLine(at(t), at(0.5 * H3), at(H3)),
                            hLine(at(0.25 + A + W2 + W3), fromEnd(0.25), at(0.5 * H1 + H3)),
                            vLine(at(0.25 + W3), at(0.5 * H1 + H3), at(H1 + H3 + 0.5 * Q)),
                            hLine(at(0.25), at(t), at(H1 + H3 + Q))}),
            {4, 5, 2, 1, 3}};
}

RailLayout downRightHeavy(const DrawerFrame& f)  // ┏
{
    const double W2 = f.memberWidth(2), W3 = f.memberWidth(3), H3 = f.memberHeight(3);
    const double A = maxTolerant(f.memberWidth(1), f.memberWidth(6)),
                 B = maxTolerant(f.memberWidth(4), f.memberWidth(5));
    const double P = maxTolerant(f.memberHeight(1), f.memberHeight(4)),
                 Q = maxOfFive(f.memberHeight(2), f.memberHeight(5), f.memberHeight(6));
    const double t = 0.25 + 0.5 * A + W2 + W3;
    return {6,
            0.5 + W3 + W2 + A + B,
            withCentreRail(H3, fromEnd(0.125), 0.5 * P + H3, P + H3 + 0.5 * Q, false,
                           {member(3, at(0.25), at(0), W3, H3), member(1, at(0.25 + W2 + W3), at(H3), A, P),
                            member(4, at(0.25 + A + W2 + W3), at(H3), B, P),
                            member(2, at(0.25 + W3), at(P + H3), W2, Q),
                            member(6, at(0.25 + W2 + W3), at(P + H3), A, Q, 1),
                            member(5, at(0.25 + A + W2 + W3), at(P + H3), B, Q),
                            hLine(at(0.25 + W3), at(0.25 + W2 + W3), at(0.5 * P + H3)),
                            hLine(at(0.25 + W3), at(t), at(0.5 * H3)), vLine(at(t), at(0.5 * H3), at(H3)),
                            vLine(at(0.25 + W3), at(0.5 * P + H3), at(P + H3 + 0.5 * Q)),
                            hLine(at(0.25), at(t), at(P + H3 + Q))}),
            {4, 5, 1, 6, 2, 3}};
}

RailLayout eng(const DrawerFrame& f)  // ㄥ
{
    const double W3 = f.memberWidth(3), H2 = f.memberHeight(2), H4 = f.memberHeight(4), H5 = f.memberHeight(5);
    const double C = maxTolerant(f.memberWidth(2), f.memberWidth(4)),
                 A = maxTolerant(f.memberWidth(1), f.memberWidth(5));
    const double P = maxTolerant(f.memberHeight(1), f.memberHeight(3));
    const double t = 0.25 + 0.5 * A + C;
    return {5,
            0.5 + C + A + W3,
            withCentreRail(H2, fromEnd(0.5 * H4), 0.5 * P + H2, P + H2 + 0.5 * H5, true,
                           {member(2, at(0.25), at(0), C, H2), member(4, at(0.25), at(P + H2 + H5), C, H4),
                            member(1, at(0.25 + C), at(H2), A, P), member(3, at(0.25 + A + C), at(H2), W3, P),
                            member(5, at(0.25 + C), at(P + H2), A, H5, 1),
                            hLine(at(0.25 + C), at(t), at(0.5 * H2)), vLine(at(t), at(0.5 * H2), at(H2)),
                            vLine(at(0.25 + C), at(0.5 * P + H2), at(P + H2 + 0.5 * H5)),
                            hLine(at(0.25 + C), at(t), at(P + H2 + 0.5 * H4 + H5)),
                            vLine(at(t), at(P + H2 + H5), at(P + H2 + 0.5 * H4 + H5)),
                            hLine(at(0.25 + A + C), fromEnd(0.25), at(P + H2 + 0.5 * H5))}),
            {3, 1, 5, 2, 4}};
}

RailLayout psi(const DrawerFrame& f)  // ψ
{
    const double H2 = f.memberHeight(2), H4 = f.memberHeight(4);
    const double C = maxTolerant(f.memberWidth(2), f.memberWidth(4)),
                 A = maxTolerant(f.memberWidth(1), f.memberWidth(6)),
                 B = maxTolerant(f.memberWidth(3), f.memberWidth(5));
    const double P = maxTolerant(f.memberHeight(1), f.memberHeight(3)),
                 Q = maxTolerant(f.memberHeight(5), f.memberHeight(6));
    const double t = 0.25 + 0.5 * A + C;
    return {6,
            0.5 + C + A + B,
            withCentreRail(H2, fromEnd(0.5 * H4), 0.5 * P + H2, P + H2 + 0.5 * Q, true,
                           {member(2, at(0.25), at(0), C, H2), member(4, at(0.25), at(P + H2 + Q), C, H4),
                            member(1, at(0.25 + C), at(H2), A, P), member(3, at(0.25 + A + C), at(H2), B, P),
                            member(6, at(0.25 + C), at(P + H2), A, Q, 1),
                            member(5, at(0.25 + A + C), at(P + H2), B, Q),
                            hLine(at(0.25 + C), at(t), at(0.5 * H2)), vLine(at(t), at(0.5 * H2), at(H2)),
                            vLine(at(0.25 + C), at(0.5 * P + H2), at(P + H2 + 0.5 * Q)),
                            hLine(at(0.25 + C), at(t), at(P + H2 + 0.5 * H4 + Q)),
                            vLine(at(t), at(P + H2 + Q), at(P + H2 + 0.5 * H4 + Q))}),
            {3, 5, 1, 6, 2, 4}};
}

RailLayout downRight(const DrawerFrame& f)  // ┍
{
    const double W2 = f.memberWidth(2), H1 = f.memberHeight(1), H3 = f.memberHeight(3), H4 = f.memberHeight(4);
    const double C = maxTolerant(f.memberWidth(3), f.memberWidth(4)),
                 A = maxTolerant(f.memberWidth(1), f.memberWidth(5));
    const double Q = maxTolerant(f.memberHeight(2), f.memberHeight(5));
    const double t = 0.25 + 0.5 * A + W2 + C;
    return {5,
            0.5 + C + W2 + A,
            withCentreRail(H3, fromEnd(0.5 * H4), 0.5 * H1 + H3, H1 + 0.5 * Q + H3, true,
                           {member(3, at(0.25), at(0), C, H3), member(4, at(0.25), at(H1 + Q + H3), C, H4),
                            member(2, at(0.25 + C), at(H1 + H3), W2, Q),
                            member(1, at(0.25 + W2 + C), at(H3), A, H1),
                            member(5, at(0.25 + W2 + C), at(H1 + H3), A, Q, 1),
                            hLine(at(0.25 + C), at(0.25 + W2 + C), at(0.5 * H1 + H3)),
                            hLine(at(0.25 + C), at(t), at(0.5 * H3)), vLine(at(t), at(0.5 * H3), at(H3)),
                            vLine(at(0.25 + C), at(0.5 * H1 + H3), at(H1 + 0.5 * Q + H3)),
                            hLine(at(0.25 + C), at(t), at(H1 + Q + H3 + 0.5 * H4)),
                            vLine(at(t), at(H1 + Q + H3), at(H1 + Q + H3 + 0.5 * H4))}),
            {1, 5, 2, 3, 4}};
}

RailLayout upRightHeavyBoth(const DrawerFrame& f)  // ┗
{
    const double W2 = f.memberWidth(2), W4 = f.memberWidth(4), H3 = f.memberHeight(3), H5 = f.memberHeight(5);
    const double C = maxTolerant(f.memberWidth(3), f.memberWidth(5)),
                 A = maxTolerant(f.memberWidth(1), f.memberWidth(6));
    const double P = maxTolerant(f.memberHeight(1), f.memberHeight(4)),
                 Q = maxTolerant(f.memberHeight(2), f.memberHeight(6));
    const double t = 0.25 + 0.5 * A + W2 + C;
    return {6,
            0.5 + C + W2 + A + W4,
            withCentreRail(H3, fromEnd(0.5 * H5), 0.5 * P + H3, P + 0.5 * Q + H3, true,
                           {member(3, at(0.25), at(0), C, H3), member(5, at(0.25), at(P + Q + H3), C, H5),
                            member(1, at(0.25 + W2 + C), at(H3), A, P),
                            member(4, at(0.25 + A + W2 + C), at(H3), W4, P),
                            member(2, at(0.25 + C), at(P + H3), W2, Q),
                            member(6, at(0.25 + W2 + C), at(P + H3), A, Q, 1),
                            hLine(at(0.25 + C), at(0.25 + W2 + C), at(0.5 * P + H3)),
                            hLine(at(0.25 + C), at(t), at(0.5 * H3)), vLine(at(t), at(0.5 * H3), at(H3)),
                            vLine(at(0.25 + C), at(0.5 * P + H3), at(P + 0.5 * Q + H3)),
                            hLine(at(0.25 + C), at(t), at(P + Q + H3 + 0.5 * H5)),
                            vLine(at(t), at(P + Q + H3), at(P + Q + H3 + 0.5 * H5)),
                            hLine(at(0.25 + A + W2 + C), fromEnd(0.25), at(P + 0.5 * Q + H3))}),
            {4, 1, 6, 2, 3, 5}};
}

RailLayout upLeft(const DrawerFrame& f)  // ┘
{
    const double W2 = f.memberWidth(2), H3 = f.memberHeight(3), H5 = f.memberHeight(5);
    const double C = maxTolerant(f.memberWidth(3), f.memberWidth(5)),
                 A = maxTolerant(f.memberWidth(1), f.memberWidth(7)),
                 B = maxTolerant(f.memberWidth(4), f.memberWidth(6));
    const double P = maxTolerant(f.memberHeight(1), f.memberHeight(4)),
                 Q = maxOfFive(f.memberHeight(2), f.memberHeight(6), f.memberHeight(7));
    const double t = 0.25 + 0.5 * A + W2 + C;
    return {7,
            0.5 + C + W2 + A + B,
            withCentreRail(H3, fromEnd(0.5 * H5), 0.5 * P + H3, P + H3 + 0.5 * Q, true,
                           {member(3, at(0.25), at(0), C, H3), member(5, at(0.25), at(P + H3 + Q), C, H5),
                            member(1, at(0.25 + W2 + C), at(H3), A, P),
                            member(4, at(0.25 + A + W2 + C), at(H3), B, P),
                            member(2, at(0.25 + C), at(P + H3), W2, Q),
                            member(7, at(0.25 + W2 + C), at(P + H3), A, Q, 1),
                            member(6, at(0.25 + A + W2 + C), at(P + H3), B, Q),
                            hLine(at(0.25 + C), at(0.25 + W2 + C), at(0.5 * P + H3)),
                            hLine(at(0.25 + C), at(t), at(0.5 * H3)), vLine(at(t), at(0.5 * H3), at(H3)),
                            vLine(at(0.25 + C), at(0.5 * P + H3), at(P + H3 + 0.5 * Q)),
                            hLine(at(0.25 + C), at(t), at(P + H3 + 0.5 * H5 + Q)),
                            vLine(at(t), at(P + H3 + Q), at(P + H3 + 0.5 * H5 + Q))}),
            {4, 6, 1, 7, 2, 3, 5}};
}

}  // namespace

bool drawPairRailTemplate(DrawerFrame& f)
{
    RailLayout (*layoutOf)(const DrawerFrame&) = nullptr;
    const QChar code = f.kindCode.isEmpty() ? QChar() : f.kindCode.at(0);
    if (code == QChar(u'\u3121'))
        layoutOf = ou;
    else if (code == QChar(u'\u03c9'))
        layoutOf = omega;
    else if (code == QChar(u'\u250c'))
        layoutOf = corner;
    else if (code == QChar(u'\u250e'))
        layoutOf = heavyCorner;
    else if (code == QChar(u'\u03c6'))
        layoutOf = phi;
    else if (code == QChar(u'\u2514'))
        layoutOf = upRight;
    else if (code == QChar(u'\u2515'))
        layoutOf = upRightHeavy;
    else if (code == QChar(u'\u2516'))
        layoutOf = upHeavyRight;
    else if (code == QChar(u'\u250f'))
        layoutOf = downRightHeavy;
    else if (code == QChar(u'\u3125'))
        layoutOf = eng;
    else if (code == QChar(u'\u03c8'))
        layoutOf = psi;
    else if (code == QChar(u'\u250d'))
        layoutOf = downRight;
    else if (code == QChar(u'\u2517'))
        layoutOf = upRightHeavyBoth;
    else if (code == QChar(u'\u2518'))
        layoutOf = upLeft;
    if (layoutOf == nullptr)
        return false;

    f.penWidth(0);
    f.hLine(f.x, f.x + f.m.quarterUnitX, f.y + f.m.halfHeight);
    f.hLine(f.x + f.w, f.x + f.w - f.m.quarterUnitX, f.y + f.m.halfHeight);
    if (f.mark != kPositive && f.mark != kNegative)
        return true;
    const RailLayout layout = layoutOf(f);
    if (f.mark == kPositive)
        paint(f, layout.last, layout.steps, false);
    else
        paint(f, layout.last, mirrorOf(layout), true);
    return true;
}

}  // namespace qm
