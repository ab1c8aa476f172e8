// The templates of two three-terminal parts stacked in one column, the first one's middle lead up
// to a top wire and the second one's down to a bottom wire, both wires starting at the entry rail
// ("ㄡ", "ω", "┌", "┎"). Each code is one "∧" table; its "∨" drawing is the mirror image.
#include <QList>

#include "diagram/drawer/diagram_lines.h"
#include "diagram/drawer/drawer_frame.h"
#include "solver/fold_helpers.h"

namespace qm {

namespace {

const QString kPositive = QStringLiteral("∧");
const QString kNegative = QStringLiteral("∨");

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
    enum Kind { Member, HLine, VLine, Dot };
    Kind kind = HLine;
    int member = 0;
    Pos x, x2, y, y2;
    double width = 0, height = 0;  // a member's box, grid units
    int middleLeadDown = 0;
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
        case Step::Dot:
            if (!dots)
                f.penWidth(5);
            dots = true;
            drawDot(f.context.canvas, pixel(xOf(s.x)), pixel(yOf(s.y)));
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
