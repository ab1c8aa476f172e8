// The templates of two three-terminal parts with one middle lead down: a row of both parts under
// a top member, the first part's middle lead down ("ㄗ", "ㄛ", "ㄣ", "ㄋ", "ㄜ", "ㄤ", "ㄈ", "ㄏ"), and
// the second part's middle lead down ("ㄑ", "ㄒ", "ㄖ", "ㄙ", "ㄩ", "ㄝ"). Each code is one "∧" table.
// Its "∨" drawing is the mirror image, except where members packed at a column's left end stay
// there when mirrored (and in "ㄑ", whose lines keep their places): those codes carry a "∨" table.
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
    enum Kind { Member, HLine, VLine, Dot };
    Kind kind = HLine;
    int member = 0;
    Pos x, x2, y, y2;  // a member's corner; a line's ends; a dot's centre
    double width = 0, height = 0;  // a member's box, grid units
    int middleLeadDown = 0;
    bool drawn = true;  // a row that is drawn only under a condition
    // The ends a mirrored vertical line takes instead of its own (measured from the bottom edge).
    bool ownMirrorY = false;
    Pos mirrorY, mirrorY2;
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

Step hLine(Pos x1, Pos x2, Pos lineY, bool drawn = true)
{
    return {.kind = Step::HLine, .x = x1, .x2 = x2, .y = lineY, .drawn = drawn};
}

Step vLine(Pos lineX, Pos y1, Pos y2, bool drawn = true)
{
    return {.kind = Step::VLine, .x = lineX, .y = y1, .y2 = y2, .drawn = drawn};
}

Step dot(Pos dotX, Pos dotY, bool drawn = true)
{
    return {.kind = Step::Dot, .x = dotX, .y = dotY, .drawn = drawn};
}

struct Table {
    int last = 0;  // the second three-terminal part's place; the first is member 1
    QList<Step> steps;
};

// One code: its "∧" table, and either a "∨" table of its own or the natural width and the order
// of calls by which the "∧" table is mirrored.
struct UnderLayout {
    Table forward;
    Table backward;
    double naturalWidth = 0;
    QList<int> mirroredCalls;
};

// Mirrors a table about the box's vertical centre: an X a grid units from the left moves to
// W − a (a box to W − a − its width), computed from the left edge with the natural width W.
Table mirrorOf(const UnderLayout& layout)
{
    const Table& t = layout.forward;
    auto flip = [&](Pos p, double width) {
        return p.whole == 0 ? at(layout.naturalWidth - p.units - width) : at(-p.units - width);
    };
    auto memberStep = [&](int i) {
        for (const Step& s : t.steps)
            if (s.kind == Step::Member && s.member == i)
                return s;
        return Step{};
    };
    Table out{t.last, {}};
    int call = 0;
    for (Step s : t.steps) {
        if (s.kind == Step::Member)
            s = memberStep(layout.mirroredCalls.value(call++));
        s.x = flip(s.x, s.kind == Step::Member ? s.width : 0);
        s.x2 = flip(s.x2, 0);
        if (s.ownMirrorY) {
            s.y = s.mirrorY;
            s.y2 = s.mirrorY2;
        }
        out.steps << s;
    }
    return out;
}

void paint(DrawerFrame& f, const Table& t, bool mirrored)
{
    auto xOf = [&](Pos p) { return f.x + p.whole * f.w + p.units * f.m.unitX; };
    auto yOf = [&](Pos p) { return f.y + p.whole * f.h + p.units * f.m.unitY; };
    bool dots = false;
    for (const Step& s : t.steps) {
        if (!s.drawn)
            continue;
        switch (s.kind) {
        case Step::Member: {
            // The three-terminal parts keep their own entry text; mirrored they face the other way.
            const bool threeTerminal = s.member == 1 || s.member == t.last;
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

// Sizes of the members, read once per drawing.
struct Sizes {
    const DrawerFrame& f;
    double w(int i) const { return f.memberWidth(i); }
    double h(int i) const { return f.memberHeight(i); }
    // A gap between the pixel values a·unitX and b·unitX (a filler is drawn past the tolerance).
    bool wider(double a, double b) const { return a * f.m.unitX - b * f.m.unitX > kTolerance; }
    // The pixel value a·unitY against mid-height.
    double belowMiddle(double a) const { return a * f.m.unitY - f.m.halfHeight; }
};

// ---- a row under a top member, the first part's middle lead down ----

// The rails and dots of the codes with a lower band: `top` is the top band's height, `row` the
// row's, `lower` the lower band's; `mirrored` gives the "∨" table's own rails.
QList<Step> lowerBandRails(const Sizes& s, double top, double row, double lower, bool mirrored)
{
    const bool up = s.belowMiddle(top + 0.5 * row) < -kTolerance;
    const Pos entry = mirrored ? fromEnd(0.25) : at(0.25);
    const Pos exit = mirrored ? at(0.25) : fromEnd(0.25);
    const Pos rowMiddle = at(top + 0.5 * row), lowerMiddle = at(row + top + 0.5 * lower);
    return {vLine(entry, at(0.5 * top), kHalf, up),          vLine(exit, lowerMiddle, rowMiddle, up),
            vLine(entry, at(0.5 * top), rowMiddle, !up),      vLine(exit, lowerMiddle, kHalf, !up),
            dot(entry, rowMiddle, up),                        dot(exit, kHalf, up),
            dot(entry, kHalf, !up),                           dot(exit, rowMiddle, !up)};
}

// Moves the dots (the last four steps of the rails) to the end of a table.
Table withRails(int last, QList<Step> steps, const QList<Step>& rails, QList<Step> tail)
{
    steps << rails.mid(0, 4) << tail << rails.mid(4);
    return {last, steps};
}

UnderLayout zhi(const Sizes& s)  // ㄗ
{
    const double W1 = s.w(1), W2 = s.w(2), W3 = s.w(3), W4 = s.w(4);
    const double H3 = s.h(3);
    const double C1 = maxTolerant(W3, W1 + W2), R1 = maxOfFive(s.h(1), s.h(2), s.h(4));
    UnderLayout l;
    l.forward = {4,
                 {member(3, at(0.25), at(0), C1, H3), member(2, at(0.25), at(H3), W2, R1),
                  member(1, at(0.25 + W2), at(H3), W1, R1, 1),
                  hLine(at(0.25 + W1 + W2), at(0.25 + C1), at(H3 + 0.5 * R1), s.wider(C1, W1 + W2)),
                  member(4, at(0.25 + C1), at(H3), W4, R1), vLine(at(0.25), at(0.5 * H3), at(H3 + 0.5 * R1)),
                  vLine(fromEnd(0.25), kHalf, at(R1 + H3)), hLine(at(0.25 + C1), at(0.25 + C1 + 0.5 * W4), at(0.5 * H3)),
                  vLine(at(0.25 + C1 + 0.5 * W4), at(0.5 * H3), at(H3)),
                  hLine(at(0.25 + W2 + 0.5 * W1), fromEnd(0.25), at(R1 + H3)), dot(at(0.25), kHalf),
                  dot(fromEnd(0.25), at(H3 + 0.5 * R1))}};
    l.backward = {4,
                  {member(4, at(0.25), at(H3), W4, R1), member(1, at(0.25 + W4), at(H3), W1, R1, 1),
                   member(2, at(0.25 + W1 + W4), at(H3), W2, R1),
                   hLine(at(0.25 + W1 + W2 + W4), fromEnd(0.25), at(H3 + 0.5 * R1), s.wider(C1, W1 + W2)),
                   member(3, at(0.25 + W4), at(0), C1, H3), vLine(at(0.25), kHalf, at(R1 + H3)),
                   vLine(fromEnd(0.25), at(0.5 * H3), at(H3 + 0.5 * R1)),
                   hLine(at(0.25 + 0.5 * W4), at(0.25 + W4), at(0.5 * H3)),
                   vLine(at(0.25 + 0.5 * W4), at(0.5 * H3), at(H3)),
                   hLine(at(0.25), at(0.25 + W4 + 0.5 * W1), at(R1 + H3)), dot(at(0.25), at(H3 + 0.5 * R1)),
                   dot(fromEnd(0.25), kHalf)}};
    return l;
}

UnderLayout o(const Sizes& s)  // ㄛ
{
    const double W1 = s.w(1), W2 = s.w(2), W3 = s.w(3), W4 = s.w(4);
    const double H2 = s.h(2), H3 = s.h(3);
    const double C1 = maxTolerant(W1, W3), R1 = maxTolerant(s.h(1), s.h(4)), C2 = maxTolerant(W2, W4);
    UnderLayout l;
    l.forward = withRails(4,
                          {member(3, at(0.25), at(0), C1, H3), member(1, at(0.25), at(H3), C1, R1, 1),
                           member(4, at(0.25 + C1), at(H3), C2, R1), member(2, at(0.25 + C1), at(R1 + H3), C2, H2)},
                          lowerBandRails(s, H3, R1, H2, false),
                          {hLine(at(0.25 + C1), at(0.25 + C1 + 0.5 * C2), at(0.5 * H3)),
                           vLine(at(0.25 + C1 + 0.5 * C2), at(0.5 * H3), at(H3)),
                           vLine(at(0.25 + 0.5 * C1), at(R1 + H3), at(R1 + H3 + 0.5 * H2)),
                           hLine(at(0.25 + 0.5 * C1), at(0.25 + C1), at(R1 + H3 + 0.5 * H2))});
    l.naturalWidth = 0.5 + C1 + C2;
    l.mirroredCalls = {4, 2, 3, 1};
    return l;
}

// "ㄣ" and "ㄋ": m2 and m1 packed in the left column; the right column holds m5 ("ㄣ", stretched)
// or m6 and m5 packed ("ㄋ"), with m3 below it.
UnderLayout enOrN(const Sizes& s, bool packedRight)
{
    const double W1 = s.w(1), W2 = s.w(2), W3 = s.w(3), W4 = s.w(4), W5 = s.w(5);
    const double W6 = packedRight ? s.w(6) : 0;
    const double H3 = s.h(3), H4 = s.h(4);
    const double C1 = maxTolerant(W4, W1 + W2);
    const double R1 = packedRight ? maxOfFive(s.h(1), s.h(2), s.h(5), s.h(6)) : maxOfFive(s.h(1), s.h(2), s.h(5));
    const double C2 = maxTolerant(W3, W5 + W6);
    const int last = packedRight ? 6 : 5;
    // The last member's place in the right column and the width its tap measures from.
    const double lastW = packedRight ? W6 : C2;
    const double bottom = R1 + H4 + 0.5 * H3, rowMiddle = H4 + 0.5 * R1;
    UnderLayout l;
    QList<Step> right = packedRight ? QList<Step>{member(6, at(0.25 + C1), at(H4), W6, R1),
                                                  member(5, at(0.25 + C1 + W6), at(H4), W5, R1)}
                                    : QList<Step>{member(5, at(0.25 + C1), at(H4), C2, R1)};
    right << member(3, at(0.25 + C1), at(R1 + H4), C2, H3);
    if (packedRight)
        right << hLine(at(0.25 + C1 + W5 + W6), fromEnd(0.25), at(rowMiddle), s.wider(C2, W5 + W6));
    QList<Step> forward{member(4, at(0.25), at(0), C1, H4), member(2, at(0.25), at(H4), W2, R1),
                        member(1, at(0.25 + W2), at(H4), W1, R1, 1),
                        hLine(at(0.25 + W1 + W2), at(0.25 + C1), at(rowMiddle), s.wider(C1, W1 + W2))};
    forward << right;
    l.forward = withRails(last, forward, lowerBandRails(s, H4, R1, H3, false),
                          {hLine(at(0.25 + C1), at(0.25 + C1 + 0.5 * lastW), at(0.5 * H4)),
                           vLine(at(0.25 + C1 + 0.5 * lastW), at(0.5 * H4), at(H4)),
                           vLine(at(0.25 + W2 + 0.5 * W1), at(R1 + H4), at(bottom)),
                           hLine(at(0.25 + W2 + 0.5 * W1), at(0.25 + C1), at(bottom))});

    // Mirrored, the right column comes first, packed members from its left end.
    QList<Step> backward;
    if (packedRight)
        backward << member(5, at(0.25), at(H4), W5, R1) << member(6, at(0.25 + W5), at(H4), W6, R1)
                 << member(3, at(0.25), at(R1 + H4), C2, H3)
                 << hLine(at(0.25 + W5 + W6), at(0.25 + C2), at(rowMiddle), s.wider(C2, W5 + W6));
    else
        backward << member(5, at(0.25), at(H4), C2, R1) << member(3, at(0.25), at(R1 + H4), C2, H3);
    backward << member(4, at(0.25 + C2), at(0), C1, H4) << member(1, at(0.25 + C2), at(H4), W1, R1, 1)
             << member(2, at(0.25 + C2 + W1), at(H4), W2, R1)
             << hLine(at(0.25 + C2 + W1 + W2), fromEnd(0.25), at(rowMiddle), s.wider(C1, W1 + W2));
    const double lastLeft = packedRight ? 0.25 + W5 : 0.25;
    l.backward = withRails(last, backward, lowerBandRails(s, H4, R1, H3, true),
                           {hLine(at(0.25 + C2), at(0.25 + C2 + 0.5 * W1), at(bottom)),
                            vLine(at(0.25 + C2 + 0.5 * W1), at(bottom), at(R1 + H4)),
                            vLine(at(lastLeft + 0.5 * lastW), at(0.5 * H4), at(H4)),
                            hLine(at(lastLeft + 0.5 * lastW), at(0.25 + C2), at(0.5 * H4))});
    return l;
}

UnderLayout e(const Sizes& s)  // ㄜ
{
    const double W1 = s.w(1), W2 = s.w(2), W3 = s.w(3), W4 = s.w(4), W5 = s.w(5);
    const double H4 = s.h(4);
    const double C1 = maxTolerant(W4, W1 + W3), R1 = maxOfFive(s.h(1), s.h(2), s.h(3), s.h(5));
    UnderLayout l;
    l.forward = {5,
                 {member(4, at(0.25), at(0), C1, H4), member(3, at(0.25), at(H4), W3, R1),
                  member(1, at(0.25 + W3), at(H4), W1, R1, 1),
                  hLine(at(0.25 + W1 + W3), at(0.25 + C1), at(H4 + 0.5 * R1), s.wider(C1, W1 + W3)),
                  member(2, at(0.25 + C1), at(H4), W2, R1), member(5, at(0.25 + C1 + W2), at(H4), W5, R1),
                  vLine(at(0.25), at(0.5 * H4), at(H4 + 0.5 * R1)), vLine(fromEnd(0.25), kHalf, at(R1 + H4)),
                  hLine(at(0.25 + C1), at(0.25 + C1 + W2 + 0.5 * W5), at(0.5 * H4)),
                  vLine(at(0.25 + C1 + W2 + 0.5 * W5), at(0.5 * H4), at(H4)),
                  hLine(at(0.25 + W3 + 0.5 * W1), fromEnd(0.25), at(R1 + H4)), dot(at(0.25), kHalf),
                  dot(fromEnd(0.25), at(H4 + 0.5 * R1))}};
    l.backward = {5,
                  {member(5, at(0.25), at(H4), W5, R1), member(2, at(0.25 + W5), at(H4), W2, R1),
                   member(1, at(0.25 + W2 + W5), at(H4), W1, R1, 1),
                   member(3, at(0.25 + W1 + W2 + W5), at(H4), W3, R1),
                   hLine(at(0.25 + W1 + W2 + W3 + W5), fromEnd(0.25), at(H4 + 0.5 * R1), s.wider(C1, W1 + W3)),
                   member(4, at(0.25 + W2 + W5), at(0), C1, H4), vLine(at(0.25), kHalf, at(R1 + H4)),
                   vLine(fromEnd(0.25), at(0.5 * H4), at(H4 + 0.5 * R1)),
                   hLine(at(0.25 + 0.5 * W5), at(0.25 + W2 + W5), at(0.5 * H4)),
                   vLine(at(0.25 + 0.5 * W5), at(0.5 * H4), at(H4)),
                   hLine(at(0.25), at(0.25 + W2 + W5 + 0.5 * W1), at(R1 + H4)), dot(at(0.25), at(H4 + 0.5 * R1)),
                   dot(fromEnd(0.25), kHalf)}};
    return l;
}

UnderLayout ang(const Sizes& s)  // ㄤ
{
    const double W1 = s.w(1), W2 = s.w(2), W3 = s.w(3), W4 = s.w(4), W5 = s.w(5);
    const double H3 = s.h(3), H4 = s.h(4);
    const double C1 = maxTolerant(W1, W4), R1 = maxOfFive(s.h(1), s.h(2), s.h(5)), C2 = maxTolerant(W3, W2 + W5);
    const double bottom = R1 + H4 + 0.5 * H3, rowMiddle = H4 + 0.5 * R1;
    UnderLayout l;
    l.forward = withRails(5,
                          {member(4, at(0.25), at(0), C1, H4), member(1, at(0.25), at(H4), C1, R1, 1),
                           member(2, at(0.25 + C1), at(H4), W2, R1), member(5, at(0.25 + C1 + W2), at(H4), W5, R1),
                           member(3, at(0.25 + C1), at(R1 + H4), C2, H3),
                           hLine(at(0.25 + C1 + W2 + W5), fromEnd(0.25), at(rowMiddle), s.wider(C2, W2 + W5))},
                          lowerBandRails(s, H4, R1, H3, false),
                          {hLine(at(0.25 + C1), at(0.25 + C1 + W2 + 0.5 * W5), at(0.5 * H4)),
                           vLine(at(0.25 + C1 + W2 + 0.5 * W5), at(0.5 * H4), at(H4)),
                           vLine(at(0.25 + 0.5 * C1), at(R1 + H4), at(bottom)),
                           hLine(at(0.25 + 0.5 * C1), at(0.25 + C1), at(bottom))});
    l.backward = withRails(5,
                           {member(5, at(0.25), at(H4), W5, R1), member(2, at(0.25 + W5), at(H4), W2, R1),
                            member(3, at(0.25), at(R1 + H4), C2, H3),
                            hLine(at(0.25 + W2 + W5), at(0.25 + C2), at(rowMiddle), s.wider(C2, W2 + W5)),
                            member(4, at(0.25 + C2), at(0), C1, H4), member(1, at(0.25 + C2), at(H4), C1, R1, 1)},
                           lowerBandRails(s, H4, R1, H3, true),
                           {hLine(at(0.25 + C2), at(0.25 + C2 + 0.5 * C1), at(bottom)),
                            vLine(at(0.25 + C2 + 0.5 * C1), at(bottom), at(R1 + H4)),
                            vLine(at(0.25 + 0.5 * W5), at(0.5 * H4), at(H4)),
                            // To the top member's left end, across the gap a wide lower member leaves.
                            hLine(at(0.25 + 0.5 * W5), at(0.25 + C2), at(0.5 * H4))});
    return l;
}

// "ㄈ" and "ㄏ": m3 and m1 packed in the left column under m5; the right column holds m2 and m6
// ("ㄈ") or m2, m7 and m6 ("ㄏ"), with m4 below it.
UnderLayout fOrH(const Sizes& s, bool threeInRight)
{
    const double W1 = s.w(1), W2 = s.w(2), W3 = s.w(3), W4 = s.w(4), W5 = s.w(5), W6 = s.w(6);
    const double W7 = threeInRight ? s.w(7) : 0;
    const double H4 = s.h(4), H5 = s.h(5);
    const double C1 = maxTolerant(W5, W1 + W3);
    const double R1 = threeInRight ? maxOfFive(s.h(1), s.h(2), s.h(3), s.h(6), s.h(7))
                                   : maxOfFive(s.h(1), s.h(2), s.h(3), s.h(6));
    const double C2 = maxTolerant(W4, W2 + W6 + W7);
    const int last = threeInRight ? 7 : 6;
    const double lastW = threeInRight ? W7 : W6;
    const double bottom = R1 + H5 + 0.5 * H4, rowMiddle = H5 + 0.5 * R1;
    const bool rightFiller = s.wider(C2, W2 + W6 + W7);
    UnderLayout l;
    QList<Step> forward{member(5, at(0.25), at(0), C1, H5), member(3, at(0.25), at(H5), W3, R1),
                        member(1, at(0.25 + W3), at(H5), W1, R1, 1),
                        hLine(at(0.25 + W1 + W3), at(0.25 + C1), at(rowMiddle), s.wider(C1, W1 + W3)),
                        member(2, at(0.25 + C1), at(H5), W2, R1)};
    if (threeInRight)
        forward << member(7, at(0.25 + C1 + W2), at(H5), W7, R1) << member(6, at(0.25 + C1 + W2 + W7), at(H5), W6, R1);
    else
        forward << member(6, at(0.25 + C1 + W2), at(H5), W6, R1);
    forward << member(4, at(0.25 + C1), at(R1 + H5), C2, H4)
            << hLine(at(0.25 + C1 + W2 + W6 + W7), fromEnd(0.25), at(rowMiddle), rightFiller);
    l.forward = withRails(last, forward, lowerBandRails(s, H5, R1, H4, false),
                          {hLine(at(0.25 + C1), at(0.25 + C1 + W2 + 0.5 * lastW), at(0.5 * H5)),
                           vLine(at(0.25 + C1 + W2 + 0.5 * lastW), at(0.5 * H5), at(H5)),
                           vLine(at(0.25 + W3 + 0.5 * W1), at(R1 + H5), at(bottom)),
                           hLine(at(0.25 + W3 + 0.5 * W1), at(0.25 + C1), at(bottom))});

    QList<Step> backward;
    if (threeInRight)
        backward << member(6, at(0.25), at(H5), W6, R1) << member(7, at(0.25 + W6), at(H5), W7, R1);
    else
        backward << member(6, at(0.25), at(H5), W6, R1);
    backward << member(2, at(0.25 + W6 + W7), at(H5), W2, R1) << member(4, at(0.25), at(R1 + H5), C2, H4)
             << hLine(at(0.25 + W2 + W6 + W7), at(0.25 + C2), at(rowMiddle), rightFiller)
             << member(5, at(0.25 + C2), at(0), C1, H5) << member(1, at(0.25 + C2), at(H5), W1, R1, 1)
             << member(3, at(0.25 + C2 + W1), at(H5), W3, R1)
             << hLine(at(0.25 + C2 + W1 + W3), fromEnd(0.25), at(rowMiddle), s.wider(C1, W1 + W3));
    const double lastCentre = 0.25 + W6 + 0.5 * W7;
    const double tap = threeInRight ? lastCentre : 0.25 + 0.5 * W6;
    l.backward = withRails(last, backward, lowerBandRails(s, H5, R1, H4, true),
                           {hLine(at(0.25 + C2), at(0.25 + C2 + 0.5 * W1), at(bottom)),
                            vLine(at(0.25 + C2 + 0.5 * W1), at(bottom), at(R1 + H5)),
                            vLine(at(tap), at(0.5 * H5), at(H5)), hLine(at(tap), at(0.25 + C2), at(0.5 * H5))});
    return l;
}

// ---- the second part's middle lead down ----

UnderLayout q(const Sizes& s)  // ㄑ
{
    const double W1 = s.w(1), W2 = s.w(2), W3 = s.w(3);
    const double R1 = maxTolerant(s.h(2), maxTolerant(s.h(1), s.h(3)));
    const Pos rails[] = {at(0.125), at(0.125 + 0.5 * R1), fromEnd(0.125)};
    UnderLayout l;
    // Mirrored, the members swap places but the lines stay: the part at the left takes the lower line.
    auto table = [&](int right, double rightW, int middle, int left, double leftW) {
        return Table{3,
                     {vLine(at(0.25), rails[0], rails[1]), vLine(fromEnd(0.25), rails[2], rails[1]),
                      member(right, at(0.25 + W2 + leftW), at(0.125), rightW, R1),
                      hLine(at(0.25), at(0.25 + W2 + leftW + 0.5 * rightW), rails[0]),
                      member(middle, at(0.25 + leftW), at(0.125), W2, R1),
                      member(left, at(0.25), at(0.125), leftW, R1, 1),
                      hLine(fromEnd(0.25), at(0.25 + 0.5 * leftW), rails[2]), dot(at(0.25), kHalf),
                      dot(fromEnd(0.25), kHalf)}};
    };
    l.forward = table(1, W1, 2, 3, W3);
    l.backward = table(3, W3, 2, 1, W1);
    return l;
}

UnderLayout x(const Sizes& s)  // ㄒ
{
    const double W2 = s.w(2), H1 = s.h(1), H2 = s.h(2), H3 = s.h(3);
    const double C1 = maxTolerant(s.w(1), s.w(3));
    const bool low = s.belowMiddle(H2 + 0.5 * H1) > kTolerance;
    UnderLayout l;
    l.forward = {3,
                 {vLine(at(0.25), at(0.5 * H2), fromEnd(0.125)),
                  vLine(fromEnd(0.25), kHalf, at(H1 + H2 + 0.5 * H3), low),
                  vLine(fromEnd(0.25), at(H2 + 0.5 * H1), at(H1 + H2 + 0.5 * H3), !low),
                  member(2, at(0.25), at(0), W2, H2), member(1, at(0.25 + W2), at(H2), C1, H1),
                  member(3, at(0.25 + W2), at(H1 + H2), C1, H3, 1),
                  hLine(at(0.25 + W2), at(0.25 + W2 + 0.5 * C1), at(0.5 * H2)),
                  vLine(at(0.25 + W2 + 0.5 * C1), at(0.5 * H2), at(H2)),
                  vLine(at(0.25 + W2), at(H2 + 0.5 * H1), at(H1 + H2 + 0.5 * H3)),
                  hLine(at(0.25), at(0.25 + W2 + 0.5 * C1), at(H1 + H2 + H3)), dot(at(0.25), kHalf),
                  dot(fromEnd(0.25), at(H2 + 0.5 * H1), low), dot(fromEnd(0.25), kHalf, !low)}};
    l.naturalWidth = 0.5 + C1 + W2;
    l.mirroredCalls = {1, 3, 2};
    return l;
}

UnderLayout r(const Sizes& s)  // ㄖ
{
    const double W2 = s.w(2), H3 = s.h(3);
    const double R1 = maxTolerant(s.h(1), s.h(2)), C1 = maxTolerant(s.w(1), s.w(3));
    const double lowerMiddle = 0.125 + R1 + 0.5 * H3;
    UnderLayout l;
    l.forward = {3,
                 {vLine(at(0.25), at(0.125), fromEnd(0.125)),
                  vLine(fromEnd(0.25), at(0.125 + 0.5 * R1), at(lowerMiddle)),
                  member(1, at(0.5), at(0.125), C1, R1), member(2, at(0.5 + C1), at(0.125), W2, R1),
                  member(3, at(0.5), at(0.125 + R1), C1, H3, 1), hLine(at(0.25), at(0.5 + 0.5 * C1), at(0.125)),
                  hLine(at(0.25), at(0.5 + 0.5 * C1), at(0.125 + R1 + H3)),
                  vLine(at(0.5), at(0.125 + 0.5 * R1), at(lowerMiddle)),
                  hLine(at(0.5 + C1), fromEnd(0.25), at(lowerMiddle)), dot(at(0.25), kHalf), dot(fromEnd(0.25), kHalf)}};
    l.naturalWidth = 0.75 + C1 + W2;
    l.mirroredCalls = {2, 1, 3};
    return l;
}

UnderLayout si(const Sizes& s)  // ㄙ
{
    const double W2 = s.w(2), W3 = s.w(3), H2 = s.h(2), H4 = s.h(4);
    const double R1 = maxTolerant(s.h(1), s.h(3)), C1 = maxTolerant(s.w(1), s.w(4));
    const bool low = s.belowMiddle(H2 + 0.5 * R1) > kTolerance;
    const double lowerMiddle = R1 + H2 + 0.5 * H4;
    UnderLayout l;
    l.forward = {4,
                 {vLine(at(0.25), at(0.5 * H2), fromEnd(0.125)), vLine(fromEnd(0.25), kHalf, at(lowerMiddle), low),
                  vLine(fromEnd(0.25), at(H2 + 0.5 * R1), at(lowerMiddle), !low), member(2, at(0.25), at(0), W2, H2),
                  member(1, at(0.25 + W2), at(H2), C1, R1), member(3, at(0.25 + C1 + W2), at(H2), W3, R1),
                  member(4, at(0.25 + W2), at(R1 + H2), C1, H4, 1),
                  hLine(at(0.25 + W2), at(0.25 + W2 + 0.5 * C1), at(0.5 * H2)),
                  vLine(at(0.25 + W2 + 0.5 * C1), at(0.5 * H2), at(H2)),
                  vLine(at(0.25 + W2), at(H2 + 0.5 * R1), at(lowerMiddle)),
                  hLine(at(0.25), at(0.25 + W2 + 0.5 * C1), at(R1 + H2 + H4)),
                  hLine(at(0.25 + C1 + W2), fromEnd(0.25), at(lowerMiddle)), dot(at(0.25), kHalf),
                  dot(fromEnd(0.25), at(H2 + 0.5 * R1), low), dot(fromEnd(0.25), kHalf, !low)}};
    l.naturalWidth = 0.5 + C1 + W2 + W3;
    l.mirroredCalls = {3, 1, 4, 2};
    return l;
}

UnderLayout u(const Sizes& s)  // ㄩ
{
    const double H1 = s.h(1), H2 = s.h(2), H3 = s.h(3), H4 = s.h(4);
    const double C1 = maxTolerant(s.w(2), s.w(3)), C2 = maxTolerant(s.w(1), s.w(4));
    const double firstMiddle = H2 + 0.5 * H1, lastMiddle = H1 + H2 + 0.5 * H4, bottomMiddle = H1 + H2 + H4 + 0.5 * H3;
    const double a = s.belowMiddle(firstMiddle), b = s.belowMiddle(lastMiddle);
    const bool firstHigher = a < -kTolerance;
    Step tap = vLine(at(0.25 + C1 + 0.5 * C2), at(H1 + H2 + H4), at(bottomMiddle));
    tap.ownMirrorY = true;  // mirrored, measured from the bottom edge
    tap.mirrorY = fromEnd(0.5 * H3);
    tap.mirrorY2 = fromEnd(H3);
    UnderLayout l;
    l.forward = {4,
                 {vLine(at(0.25), at(0.5 * H2), fromEnd(0.5 * H3)),
                  vLine(fromEnd(0.25), at(firstMiddle), at(lastMiddle), b > kTolerance && firstHigher),
                  vLine(fromEnd(0.25), kHalf, at(lastMiddle), !firstHigher),
                  vLine(fromEnd(0.25), at(firstMiddle), kHalf, b <= kTolerance && firstHigher),
                  member(2, at(0.25), at(0), C1, H2), member(3, at(0.25), at(H1 + H2 + H4), C1, H3),
                  member(1, at(0.25 + C1), at(H2), C2, H1), member(4, at(0.25 + C1), at(H1 + H2), C2, H4, 1),
                  hLine(at(0.25 + C1), at(0.25 + C1 + 0.5 * C2), at(0.5 * H2)),
                  vLine(at(0.25 + C1 + 0.5 * C2), at(0.5 * H2), at(H2)),
                  vLine(at(0.25 + C1), at(firstMiddle), at(lastMiddle)),
                  hLine(at(0.25 + C1), at(0.25 + C1 + 0.5 * C2), at(bottomMiddle)), tap, dot(at(0.25), kHalf),
                  dot(fromEnd(0.25), at(firstMiddle), a > kTolerance),
                  dot(fromEnd(0.25), at(lastMiddle), b < -kTolerance && a <= kTolerance),
                  dot(fromEnd(0.25), kHalf, b >= -kTolerance && a <= kTolerance)}};
    l.naturalWidth = 0.5 + C1 + C2;
    l.mirroredCalls = {1, 4, 2, 3};
    return l;
}

UnderLayout eh(const Sizes& s)  // ㄝ
{
    const double W2 = s.w(2), W3 = s.w(3), H1 = s.h(1), H2 = s.h(2);
    const double R1 = maxTolerant(s.h(3), s.h(4)), C1 = maxTolerant(s.w(1), s.w(4));
    const bool low = s.belowMiddle(H2 + 0.5 * H1) > kTolerance;
    const double lowerMiddle = H1 + H2 + 0.5 * R1;
    UnderLayout l;
    l.forward = {4,
                 {vLine(at(0.25), at(0.5 * H2), fromEnd(0.125)), vLine(fromEnd(0.25), kHalf, at(lowerMiddle), low),
                  vLine(fromEnd(0.25), at(H2 + 0.5 * H1), at(lowerMiddle), !low), member(2, at(0.25), at(0), W2, H2),
                  member(1, at(0.25 + W2), at(H2), C1, H1), member(4, at(0.25 + W2), at(H1 + H2), C1, R1, 1),
                  member(3, at(0.25 + C1 + W2), at(H1 + H2), W3, R1),
                  hLine(at(0.25 + W2), at(0.25 + W2 + 0.5 * C1), at(0.5 * H2)),
                  vLine(at(0.25 + W2 + 0.5 * C1), at(0.5 * H2), at(H2)),
                  hLine(at(0.25 + C1 + W2), fromEnd(0.25), at(H2 + 0.5 * H1)),
                  vLine(at(0.25 + W2), at(H2 + 0.5 * H1), at(lowerMiddle)),
                  hLine(at(0.25), at(0.25 + W2 + 0.5 * C1), at(R1 + H1 + H2)), dot(at(0.25), kHalf),
                  dot(fromEnd(0.25), at(H2 + 0.5 * H1), low), dot(fromEnd(0.25), kHalf, !low)}};
    l.naturalWidth = 0.5 + C1 + W2 + W3;
    l.mirroredCalls = {3, 4, 1, 2};
    return l;
}

struct UnderCode {
    char16_t code;
    UnderLayout (*layout)(const Sizes&);
};

const UnderCode kUnderCodes[] = {
    {u'\u3117', zhi},
    {u'\u311b', o},
    {u'\u3123', [](const Sizes& s) { return enOrN(s, false); }},
    {u'\u310b', [](const Sizes& s) { return enOrN(s, true); }},
    {u'\u311c', e},
    {u'\u3124', ang},
    {u'\u3108', [](const Sizes& s) { return fOrH(s, false); }},
    {u'\u310f', [](const Sizes& s) { return fOrH(s, true); }},
    {u'\u3111', q},
    {u'\u3112', x},
    {u'\u3116', r},
    {u'\u3119', si},
    {u'\u3129', u},
    {u'\u311d', eh},
};

}  // namespace

bool drawPairUnderTemplate(DrawerFrame& f)
{
    if (f.kindCode.size() != 1)
        return false;
    const char16_t code = f.kindCode.at(0).unicode();
    for (const UnderCode& entry : kUnderCodes) {
        if (entry.code != code)
            continue;
        const double mid = f.y + f.m.halfHeight;
        f.penWidth(0);
        f.hLine(f.x, f.x + f.m.quarterUnitX, mid);
        f.hLine(f.x + f.w, f.x + f.w - f.m.quarterUnitX, mid);
        if (f.mark != kPositive && f.mark != kNegative)
            return true;
        const UnderLayout layout = entry.layout(Sizes{f});
        if (f.mark == kPositive)
            paint(f, layout.forward, false);
        else
            paint(f, layout.backward.steps.isEmpty() ? mirrorOf(layout) : layout.backward, true);
        return true;
    }
    return false;
}

}  // namespace qm
