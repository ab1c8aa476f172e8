// The templates of two three-terminal parts wired to each other and laid out in rows: both parts
// in one row ("θ", "μ", "η", "λ", "ρ") or in two rows ("ν", "σ", "ι", "ξ", "τ", "κ", "π", "ο", "υ",
// "ё"). Each code is written once, as its "∧" layout; the "∨" layout is its mirror image.
#include <QList>

#include "diagram/drawer/diagram_lines.h"
#include "diagram/drawer/drawer_frame.h"

namespace qm {

namespace {

const QString kPositive = QStringLiteral("∧");
const QString kNegative = QStringLiteral("∨");

// A coordinate along one axis: `units` grid units plus `whole` times the part's own size (W or
// H) from the box's top-left corner, or, when `member` is set, grid units from the whole pixel at
// which that member's box starts (so a tap meets the member's own centre exactly).
struct Offset {
    double units = 0;
    double whole = 0;
    int member = 0;
};

Offset at(double units)
{
    return {units, 0, 0};
}

// W − units: measured from the right edge.
Offset fromRight(double units)
{
    return {-units, 1, 0};
}

Offset halfOfBox()
{
    return {0, 0.5, 0};
}

Offset onMember(int i, double units)
{
    return {units, 0, i};
}

struct Row {
    enum Kind { Member, HLine, VLine, Dot };
    Kind kind = HLine;
    Offset x1 = {}, x2 = {};  // a member's left edge; a line's two X ends
    Offset y1 = {}, y2 = {};  // a member's top; a line's two Y ends
    int member = 0;
    double width = 0;  // a member's box, grid units
    double height = 0;
    int middleLeadDown = 0;
};

Row member(int i, Offset left, Offset top, double width, double height, int middleLeadDown = 0)
{
    return {.kind = Row::Member,
            .x1 = left,
            .y1 = top,
            .member = i,
            .width = width,
            .height = height,
            .middleLeadDown = middleLeadDown};
}

Row hLine(Offset x1, Offset x2, Offset lineY)
{
    return {.kind = Row::HLine, .x1 = x1, .x2 = x2, .y1 = lineY};
}

Row vLine(Offset lineX, Offset y1, Offset y2)
{
    return {.kind = Row::VLine, .x1 = lineX, .y1 = y1, .y2 = y2};
}

Row dot(Offset dotX, Offset dotY)
{
    return {.kind = Row::Dot, .x1 = dotX, .y1 = dotY};
}

// One code's "∧" drawing. The first member and the last (memberCount) are the three-terminal
// parts, facing sides 1 and 2; the members between them are two-terminal.
struct PairLayout {
    int memberCount = 0;
    bool endLeads = true;
    QList<Row> rows;          // in drawing order
    QList<int> mirroredCalls;  // the members in the order the "∨" drawing calls them
};

class PairPainter {
public:
    PairPainter(DrawerFrame& f, const PairLayout& layout, bool mirrored) : f_(f), layout_(layout), mirrored_(mirrored)
    {
        // Every member's left edge first: a tap may refer to a member drawn after it.
        lefts_.fill(0, layout.memberCount + 1);
        for (const Row& r : layout.rows)
            if (r.kind == Row::Member && r.member >= 1 && r.member <= layout.memberCount)
                lefts_[r.member] = pixel(boxLeft(r));
    }

    void draw()
    {
        int call = 0;
        bool dots = false;
        for (const Row& r : layout_.rows) {
            switch (r.kind) {
            case Row::Member:
                drawMemberRow(mirrored_ ? rowOf(layout_.mirroredCalls.value(call)) : r);
                ++call;
                break;
            case Row::HLine:
                f_.hLine(xOf(r.x1), xOf(r.x2), yOf(r.y1));
                break;
            case Row::VLine:
                f_.vLine(xOf(r.x1), yOf(r.y1), yOf(r.y2));
                break;
            case Row::Dot:
                if (!dots)
                    f_.penWidth(5);
                dots = true;
                drawDot(f_.context.canvas, pixel(xOf(r.x1)), pixel(yOf(r.y1)));
                break;
            }
        }
        if (dots)
            f_.penWidth(0);
    }

private:
    double xOf(const Offset& o) const
    {
        if (o.member != 0) {
            const double units = mirrored_ ? f_.memberWidth(o.member) - o.units : o.units;
            return lefts_.value(o.member) + units * f_.m.unitX;
        }
        const double whole = mirrored_ ? 1 - o.whole : o.whole;
        const double units = mirrored_ ? -o.units : o.units;
        return f_.x + whole * f_.w + units * f_.m.unitX;
    }

    double yOf(const Offset& o) const { return f_.y + o.whole * f_.h + o.units * f_.m.unitY; }

    // A box that starts at a with width b starts, mirrored, at W − a − b.
    double boxLeft(const Row& r) const
    {
        if (!mirrored_)
            return xOf(r.x1);
        return f_.x + (1 - r.x1.whole) * f_.w - (r.x1.units + r.width) * f_.m.unitX;
    }

    const Row& rowOf(int i) const
    {
        for (const Row& r : layout_.rows)
            if (r.kind == Row::Member && r.member == i)
                return r;
        static const Row none;
        return none;
    }

    void drawMemberRow(const Row& r) const
    {
        if (r.kind != Row::Member)
            return;
        const int i = r.member;
        const bool first = i == 1, last = i == layout_.memberCount;
        QString side;
        if (first || last) {
            side = f_.sides.value(first ? 0 : 1);
            if (mirrored_)
                side = swapSide(side);
        }
        // The three-terminal parts keep their own entry text; mirrored, they face the other way.
        const QString text = f_.member(i);
        const QString entered = mirrored_ && !first && !last && !text.isEmpty() ? partnerTerminal(text) : text;
        f_.drawMember(entered, boxLeft(r), yOf(r.y1), r.width * f_.m.unitX, r.height * f_.m.unitY, r.middleLeadDown,
                      side);
    }

    DrawerFrame& f_;
    const PairLayout& layout_;
    const bool mirrored_;
    QList<int> lefts_;
};

// ---- both parts in one row ----

PairLayout theta(const DrawerFrame& f)
{
    const double W1 = f.memberWidth(1), W2 = f.memberWidth(2);
    const double row = maxTolerant(f.memberHeight(1), f.memberHeight(2));
    return {2,
            false,
            {member(1, at(0), at(0.0625), W1, row), member(2, at(W1), at(0.0625), W2, row),
             hLine(at(0.5 * W1), at(W1 + 0.5 * W2), at(0.0625))},
            {2, 1}};
}

PairLayout mu(const DrawerFrame& f)
{
    const double W1 = f.memberWidth(1), W2 = f.memberWidth(2), W3 = f.memberWidth(3);
    const double row = maxTolerant(maxTolerant(f.memberHeight(1), f.memberHeight(2)), f.memberHeight(3));
    return {3,
            false,
            {member(1, at(0), at(0.0625), W1, row), member(2, at(W1), at(0.0625), W2, row),
             member(3, at(W1 + W2), at(0.0625), W3, row), hLine(at(0.5 * W1), at(W1 + W2 + 0.5 * W3), at(0.0625))},
            {3, 2, 1}};
}

PairLayout eta(const DrawerFrame& f)
{
    const double W1 = f.memberWidth(1), W2 = f.memberWidth(2);
    const double row = maxTolerant(f.memberHeight(1), f.memberHeight(2));
    return {2,
            true,
            {vLine(at(0.25), halfOfBox(), at(0.125)), vLine(fromRight(0.25), halfOfBox(), at(0.125)),
             member(1, at(0.5), at(0.125), W1, row), member(2, at(0.5 + W1), at(0.125), W2, row),
             hLine(at(0.25), at(0.5 + 0.5 * W1), at(0.125)),
             hLine(fromRight(0.25), fromRight(0.5 + 0.5 * W2), at(0.125)),
             vLine(at(0.5), at(0.125 + 0.5 * row), at(0.1875 + row)),
             vLine(fromRight(0.5), at(0.125 + 0.5 * row), at(0.1875 + row)),
             hLine(at(0.5), fromRight(0.5), at(0.1875 + row))},
            {2, 1}};
}

PairLayout lambda(const DrawerFrame& f)
{
    const double W1 = f.memberWidth(1), W2 = f.memberWidth(2), W3 = f.memberWidth(3), H2 = f.memberHeight(2);
    const double row = maxTolerant(f.memberHeight(1), f.memberHeight(3));
    const double lower = 0.125 + 0.5 * H2 + row;
    return {3,
            true,
            {vLine(at(0.25), halfOfBox(), at(0.125)), vLine(fromRight(0.25), halfOfBox(), at(0.125)),
             member(1, at(0.5), at(0.125), W1, row), member(2, at(0.5 + W1), at(0.125 + row), W2, H2),
             member(3, at(0.5 + W1 + W2), at(0.125), W3, row), hLine(at(0.25), at(0.5 + 0.5 * W1), at(0.125)),
             hLine(at(0.5 + W1), at(0.5 + W1 + W2), at(0.125 + 0.5 * row)),
             hLine(fromRight(0.25), fromRight(0.5 + 0.5 * W3), at(0.125)),
             vLine(at(0.5), at(0.125 + 0.5 * row), at(lower)), vLine(fromRight(0.5), at(0.125 + 0.5 * row), at(lower)),
             hLine(at(0.5), at(0.5 + W1), at(lower)), hLine(fromRight(0.5), fromRight(0.5 + W3), at(lower))},
            {3, 2, 1}};
}

PairLayout rho(const DrawerFrame& f)
{
    const double W1 = f.memberWidth(1), W2 = f.memberWidth(2), W3 = f.memberWidth(3), W4 = f.memberWidth(4);
    const double row = maxTolerant(maxTolerant(f.memberHeight(1), f.memberHeight(2)), f.memberHeight(4));
    const double H3 = f.memberHeight(3);
    const double wide = maxTolerant(W3, W1 + W2 + W4);
    const double lower = 0.125 + 0.5 * H3 + row;
    return {4,
            true,
            {vLine(at(0.25), halfOfBox(), at(0.125)), vLine(fromRight(0.25), halfOfBox(), at(0.125)),
             member(1, at(0.5), at(0.125), W1, row), member(2, at(0.5 + W1), at(0.125), W2, row),
             member(4, at(0.5 + W1 + W2), at(0.125), W4, row), member(3, at(0.5), at(0.125 + row), wide, H3),
             hLine(at(0.25), at(0.5 + 0.5 * W1), at(0.125)),
             hLine(fromRight(0.25), at(0.5 + W1 + W2 + 0.5 * W4), at(0.125)),
             hLine(fromRight(0.5), at(0.5 + W1 + W2 + W4), at(0.125 + 0.5 * row)),
             vLine(at(0.5), at(0.125 + 0.5 * row), at(lower)), vLine(fromRight(0.5), at(0.125 + 0.5 * row), at(lower))},
            {4, 2, 1, 3}};
}

// ---- the parts in two rows ----

PairLayout nu(const DrawerFrame& f)
{
    const double W1 = f.memberWidth(1), W2 = f.memberWidth(2), W3 = f.memberWidth(3), H2 = f.memberHeight(2);
    const double row = maxTolerant(f.memberHeight(1), f.memberHeight(3));
    return {3,
            true,
            {vLine(at(0.25), halfOfBox(), at(H2 + 0.5 * row)), vLine(fromRight(0.25), halfOfBox(), at(H2 + 0.5 * row)),
             member(1, at(0.25), at(H2), W1, row), vLine(onMember(1, 0.5 * W1), at(0.5 * H2), at(H2)),
             hLine(onMember(1, 0.5 * W1), onMember(1, W1), at(0.5 * H2)), member(2, at(0.25 + W1), at(0), W2, H2),
             member(3, at(0.25 + W1 + W2), at(H2), W3, row), vLine(onMember(3, 0.5 * W3), at(0.5 * H2), at(H2)),
             hLine(onMember(3, 0.5 * W3), at(0.25 + W1 + W2), at(0.5 * H2)),
             hLine(at(0.25 + W1), at(0.25 + W1 + W2), at(H2 + 0.5 * row))},
            {3, 2, 1}};
}

PairLayout sigma(const DrawerFrame& f)
{
    const double W1 = f.memberWidth(1), W4 = f.memberWidth(4), H2 = f.memberHeight(2);
    const double column = maxTolerant(f.memberWidth(2), f.memberWidth(3));
    const double row = maxTolerant(maxTolerant(f.memberHeight(1), f.memberHeight(3)), f.memberHeight(4));
    return {4,
            true,
            {vLine(at(0.25), halfOfBox(), at(H2 + 0.5 * row)), vLine(fromRight(0.25), halfOfBox(), at(H2 + 0.5 * row)),
             member(1, at(0.25), at(H2), W1, row), vLine(onMember(1, 0.5 * W1), at(0.5 * H2), at(H2)),
             hLine(onMember(1, 0.5 * W1), onMember(1, W1), at(0.5 * H2)),
             member(2, at(0.25 + W1), at(0), column, H2), member(3, at(0.25 + W1), at(H2), column, row),
             member(4, at(0.25 + W1 + column), at(H2), W4, row), vLine(onMember(4, 0.5 * W4), at(0.5 * H2), at(H2)),
             hLine(onMember(4, 0.5 * W4), at(0.25 + W1 + column), at(0.5 * H2))},
            {4, 3, 2, 1}};
}

PairLayout iota(const DrawerFrame& f)
{
    const double W1 = f.memberWidth(1), W2 = f.memberWidth(2), H1 = f.memberHeight(1), H2 = f.memberHeight(2);
    return {2,
            true,
            {vLine(at(0.25), halfOfBox(), at(0.5 * H1)), vLine(fromRight(0.25), halfOfBox(), at(H1 + 0.5 * H2)),
             member(1, at(0.25), at(0), W1, H1, 1), member(2, at(0.25 + W1), at(H1), W2, H2),
             vLine(at(0.25 + 0.5 * W1), at(H1), at(H1 + 0.5 * H2)),
             hLine(at(0.25 + 0.5 * W1), at(0.25 + W1), at(H1 + 0.5 * H2)),
             hLine(at(0.25 + W1), at(0.25 + W1 + 0.5 * W2), at(0.5 * H1)),
             vLine(at(0.25 + W1 + 0.5 * W2), at(0.5 * H1), at(H1))},
            {2, 1}};
}

PairLayout xi(const DrawerFrame& f)
{
    const double W1 = f.memberWidth(1), W2 = f.memberWidth(2), W3 = f.memberWidth(3), H3 = f.memberHeight(3);
    const double top = maxTolerant(f.memberHeight(1), f.memberHeight(2));
    return {3,
            true,
            {vLine(at(0.25), halfOfBox(), at(0.5 * top)), vLine(fromRight(0.25), halfOfBox(), at(0.5 * H3 + top)),
             member(1, at(0.25), at(0), W1, top, 1), member(2, at(0.25 + W1), at(0), W2, top),
             member(3, at(0.25 + W1 + W2), at(top), W3, H3), vLine(at(0.25 + 0.5 * W1), at(top), at(0.5 * H3 + top)),
             hLine(at(0.25 + 0.5 * W1), at(0.25 + W1 + W2), at(0.5 * H3 + top)),
             hLine(at(0.25 + W1 + W2), at(0.25 + W1 + W2 + 0.5 * W3), at(0.5 * top)),
             vLine(at(0.25 + W1 + W2 + 0.5 * W3), at(0.5 * top), at(top))},
            {3, 2, 1}};
}

PairLayout tau(const DrawerFrame& f)
{
    const double W1 = f.memberWidth(1), W4 = f.memberWidth(4);
    const double column = maxTolerant(f.memberWidth(2), f.memberWidth(3));
    const double top = maxTolerant(f.memberHeight(1), f.memberHeight(2));
    const double bottom = maxTolerant(f.memberHeight(3), f.memberHeight(4));
    const double tap = 0.25 + W1 + column + 0.5 * W4;
    return {4,
            true,
            {vLine(at(0.25), halfOfBox(), at(0.5 * top)), vLine(fromRight(0.25), halfOfBox(), at(top + 0.5 * bottom)),
             member(1, at(0.25), at(0), W1, top, 1), member(2, at(0.25 + W1), at(0), column, top),
             member(3, at(0.25 + W1), at(top), column, bottom), member(4, at(0.25 + W1 + column), at(top), W4, bottom),
             vLine(at(0.25 + 0.5 * W1), at(top), at(top + 0.5 * bottom)),
             hLine(at(0.25 + 0.5 * W1), at(0.25 + W1), at(top + 0.5 * bottom)),
             hLine(at(0.25 + W1 + column), at(tap), at(0.5 * top)), vLine(at(tap), at(0.5 * top), at(top))},
            {4, 3, 2, 1}};
}

PairLayout kappa(const DrawerFrame& f)
{
    const double W1 = f.memberWidth(1), W2 = f.memberWidth(2), H1 = f.memberHeight(1), H2 = f.memberHeight(2);
    const double lower = 0.125 + H1 + 0.5 * H2;
    return {2,
            true,
            {vLine(at(0.25), halfOfBox(), at(0.125)), member(1, at(0.5), at(0.125), W1, H1),
             member(2, at(0.5 + W1), at(0.125 + H1), W2, H2), hLine(at(0.25), at(0.5 + 0.5 * W1), at(0.125)),
             vLine(at(0.5), at(0.125 + 0.5 * H1), at(lower)), hLine(at(0.5), at(0.5 + W1), at(lower)),
             hLine(at(0.5 + W1), fromRight(0.25 + 0.5 * W2), at(0.125 + 0.5 * H1)),
             vLine(fromRight(0.25 + 0.5 * W2), at(0.125 + 0.5 * H1), at(0.125 + H1)),
             vLine(fromRight(0.25), at(lower), halfOfBox())},
            {2, 1}};
}

PairLayout pi(const DrawerFrame& f)
{
    const double W1 = f.memberWidth(1), W2 = f.memberWidth(2), W3 = f.memberWidth(3), H3 = f.memberHeight(3);
    const double top = maxTolerant(f.memberHeight(1), f.memberHeight(2));
    const double lower = 0.125 + 0.5 * H3 + top;
    return {3,
            true,
            {vLine(at(0.25), halfOfBox(), at(0.125)), member(1, at(0.5), at(0.125), W1, top),
             member(2, at(0.5 + W1), at(0.125), W2, top), member(3, at(0.5 + W1 + W2), at(0.125 + top), W3, H3),
             hLine(at(0.25), at(0.5 + 0.5 * W1), at(0.125)), vLine(at(0.5), at(0.125 + 0.5 * top), at(lower)),
             hLine(at(0.5), at(0.5 + W1 + W2), at(lower)),
             hLine(at(0.5 + W1 + W2), fromRight(0.25 + 0.5 * W3), at(0.125 + 0.5 * top)),
             vLine(fromRight(0.25 + 0.5 * W3), at(0.125 + 0.5 * top), at(0.125 + top)),
             vLine(fromRight(0.25), at(lower), halfOfBox())},
            {3, 2, 1}};
}

PairLayout omicron(const DrawerFrame& f)
{
    const double W1 = f.memberWidth(1), W2 = f.memberWidth(2), W3 = f.memberWidth(3), H1 = f.memberHeight(1);
    const double bottom = maxTolerant(f.memberHeight(2), f.memberHeight(3));
    const double lower = 0.125 + H1 + 0.5 * bottom;
    return {3,
            true,
            {vLine(at(0.25), halfOfBox(), at(0.125)), member(1, at(0.5), at(0.125), W1, H1),
             member(2, at(0.5 + W1), at(0.125 + H1), W2, bottom),
             member(3, at(0.5 + W1 + W2), at(0.125 + H1), W3, bottom), hLine(at(0.25), at(0.5 + 0.5 * W1), at(0.125)),
             vLine(at(0.5), at(0.125 + 0.5 * H1), at(lower)), hLine(at(0.5), at(0.5 + W1), at(lower)),
             hLine(at(0.5 + W1), fromRight(0.25 + 0.5 * W3), at(0.125 + 0.5 * H1)),
             vLine(fromRight(0.25 + 0.5 * W3), at(0.125 + 0.5 * H1), at(0.125 + H1)),
             vLine(fromRight(0.25), at(lower), halfOfBox())},
            {3, 2, 1}};
}

PairLayout upsilon(const DrawerFrame& f)
{
    const double W1 = f.memberWidth(1), W2 = f.memberWidth(2), W4 = f.memberWidth(4);
    const double wide = maxTolerant(f.memberWidth(3), W1 + W2);
    const double top = maxTolerant(f.memberHeight(1), f.memberHeight(2));
    const double bottom = maxTolerant(f.memberHeight(3), f.memberHeight(4));
    const double lower = 0.125 + top + 0.5 * bottom;
    return {4,
            true,
            {vLine(at(0.25), halfOfBox(), at(0.125)), member(1, at(0.5), at(0.125), W1, top),
             member(2, at(0.5 + W1), at(0.125), W2, top), member(3, at(0.5), at(0.125 + top), wide, bottom),
             member(4, at(0.5 + wide), at(0.125 + top), W4, bottom), hLine(at(0.25), at(0.5 + 0.5 * W1), at(0.125)),
             vLine(at(0.5), at(0.125 + 0.5 * top), at(lower)),
             hLine(at(0.5 + W1 + W2), fromRight(0.25 + 0.5 * W4), at(0.125 + 0.5 * top)),
             vLine(fromRight(0.25 + 0.5 * W4), at(0.125 + 0.5 * top), at(0.125 + top)),
             vLine(fromRight(0.25), at(lower), halfOfBox())},
            {4, 3, 2, 1}};
}

// Three rows as a staircase, the only one of these codes with junction dots.
PairLayout io(const DrawerFrame& f)
{
    const double W1 = f.memberWidth(1), W2 = f.memberWidth(2), W3 = f.memberWidth(3);
    const double H1 = f.memberHeight(1), H2 = f.memberHeight(2), H3 = f.memberHeight(3);
    const double bottomMiddle = H1 + H2 + 0.5 * H3;
    return {3,
            true,
            {vLine(at(0.25), at(0.5 * H1), at(bottomMiddle)), vLine(fromRight(0.25), at(0.5 * H1), at(bottomMiddle)),
             member(1, at(0.25), at(0), W1, H1, 1), hLine(at(0.25 + W1), fromRight(0.25), at(0.5 * H1)),
             vLine(at(0.25 + 0.5 * W1), at(H1), at(H1 + 0.5 * H2)),
             hLine(at(0.25 + 0.5 * W1), at(0.25 + W1), at(H1 + 0.5 * H2)), member(2, at(0.25 + W1), at(H1), W2, H2),
             hLine(at(0.25 + W1 + W2 + 0.5 * W3), at(0.25 + W1 + W2), at(H1 + 0.5 * H2)),
             vLine(fromRight(0.25 + 0.5 * W3), at(H1 + H2), at(H1 + 0.5 * H2)),
             member(3, at(0.25 + W1 + W2), at(H1 + H2), W3, H3),
             hLine(at(0.25), fromRight(0.25 + W3), at(bottomMiddle)), dot(at(0.25), halfOfBox()),
             dot(fromRight(0.25), halfOfBox())},
            {3, 2, 1}};
}

using LayoutOf = PairLayout (*)(const DrawerFrame&);

struct PairCode {
    char16_t code;
    LayoutOf layout;
};

// Greek letters but for the last, Cyrillic io.
constexpr PairCode kPairCodes[] = {
    {u'\u03b8', theta},   {u'\u03bc', mu},  {u'\u03b7', eta},  {u'\u03bb', lambda}, {u'\u03c1', rho},
    {u'\u03bd', nu},      {u'\u03c3', sigma}, {u'\u03b9', iota}, {u'\u03be', xi},   {u'\u03c4', tau},
    {u'\u03ba', kappa},   {u'\u03c0', pi},  {u'\u03bf', omicron}, {u'\u03c5', upsilon}, {u'\u0451', io},
};

}  // namespace

bool drawPairRowTemplate(DrawerFrame& f)
{
    if (f.kindCode.size() != 1)
        return false;
    const char16_t code = f.kindCode.at(0).unicode();
    for (const PairCode& entry : kPairCodes) {
        if (entry.code != code)
            continue;
        const PairLayout layout = entry.layout(f);
        if (layout.endLeads) {
            const double mid = f.y + f.m.halfHeight;
            f.penWidth(0);
            f.hLine(f.x, f.x + f.m.quarterUnitX, mid);
            f.hLine(f.x + f.w, f.x + f.w - f.m.quarterUnitX, mid);
        }
        if (f.mark == kPositive || f.mark == kNegative)
            PairPainter(f, layout, f.mark == kNegative).draw();
        return true;
    }
    return false;
}

}  // namespace qm
