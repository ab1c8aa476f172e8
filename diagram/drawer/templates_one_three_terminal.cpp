// The templates of one three-terminal part with the parts wired to its ends: member 1 is the
// three-terminal part, the others are two-terminal. Each code is written once: the codes still
// laid out here as their "∧" layout in grid offsets, the "∨" layout that layout mirrored, or the
// same layout with members exchanged, or (two codes) a layout of its own; the others as rows for
// the row engine, after them, each summed in grid units and scaled once.
#include <QList>
#include <QVector>

#include <algorithm>
#include <array>

#include "diagram/drawer/diagram_lines.h"
#include "diagram/drawer/pair_table.h"
#include "diagram/drawer/drawer_frame.h"
#include "diagram/fold/fold_helpers.h"

namespace qm {

namespace {

double max3(double a, double b, double c) { return maxTolerant(maxTolerant(a, b), c); }

// One variant of a template. Coordinates are grid offsets from the box's corner as the "∧" layout
// writes them; in a mirrored variant an X offset a stands at W - a. Elements are collected first
// and drawn afterwards, because a variant's member calls run in an order of their own (a free
// branch's number goes to the first drawn end of its node) while the lines need every box.
class Layout {
public:
    Layout(DrawerFrame& frame, bool mirrored) : f_(frame), mirrored_(mirrored) {}

    bool mirrored() const { return mirrored_; }

    // Places i and j of the layout change members: the "∨" variant of some codes keeps the layout
    // and exchanges members, each taking the other's place, sizes and lines.
    void exchange(int i, int j)
    {
        // Grow the map for both places first: a reference into it dies when it grows.
        slot(std::max(i, j));
        std::swap(slot(i), slot(j));
    }
    // Stored members entered by their other end; member 1 is the three-terminal part and is
    // always entered by its own text.
    void enterByPartner(const QList<int>& stored) { partners_ = stored; }
    void enterOthersByPartner() { partners_ = {2, 3, 4, 5, 6}; }
    // The order of the member calls, stored members; empty for the order of the layout.
    void callOrder(const QList<int>& stored) { order_ = stored; }

    double Wm(int i) const { return f_.memberWidth(stored(i)); }
    double Hm(int i) const { return f_.memberHeight(stored(i)); }
    double W() const { return f_.W; }
    double H() const { return f_.H; }

    void hLine(double a1, double b, double a2) { add({Element::HLine, at(a1), Y(b), at(a2), 0, 0}); }
    // The exit lead from a quarter unit inside the far edge to a pixel past it, as a real part's
    // lead runs: this box, cut to whole pixels inside boxes cut before it, may end short of the
    // wire beyond the edge of the box around it.
    void exitLead(double b) { add({Element::HLine, at(W() - 0.25), Y(b), at(W()) + (mirrored_ ? -1 : 1), 0, 0}); }
    void vLine(double a, double b1, double b2) { add({Element::VLine, at(a), Y(b1), Y(b2), 0, 0}); }
    // A line end built on a member's whole-pixel left edge: c grid units into the member's box
    // from the edge the "∧" layout measures from.
    double fromMember(int i, double c) const
    {
        const Box& box = boxes_.at(i);
        return box.left + (mirrored_ ? box.width - c : c) * f_.m.unitX;
    }
    // The pixel X of an offset.
    double at(double a) const { return f_.x + (mirrored_ ? W() - a : a) * f_.m.unitX; }
    void hLineAt(double x1, double b, double x2) { add({Element::HLine, x1, Y(b), x2, 0, 0}); }
    void vLineAt(double lineX, double b1, double b2) { add({Element::VLine, lineX, Y(b1), Y(b2), 0, 0}); }
    void dot(double a, double b) { add({Element::Dot, at(a), Y(b), 0, 0, 0}); }
    void member(int i, double a, double b, double width, double height)
    {
        const double boxX = f_.x + (mirrored_ ? W() - a - width : a) * f_.m.unitX;
        boxes_[i] = {pixel(boxX), width};
        add({Element::Member, boxX, Y(b), width * f_.m.unitX, height * f_.m.unitY, stored(i)});
    }
    // Member i in a row from b down to as far below mid-height, its top cut to a whole pixel
    // first: the member's middle stays on the box's own, where the end leads run.
    void centredMember(int i, double a, double b, double width)
    {
        const double boxX = f_.x + (mirrored_ ? W() - a - width : a) * f_.m.unitX;
        const double top = pixel(Y(b));
        boxes_[i] = {pixel(boxX), width};
        add({Element::Member, boxX, top, width * f_.m.unitX, 2 * (Y(0.5 * H()) - top), stored(i)});
    }

    void draw() const
    {
        // Slot k of the layout's member calls draws the k-th member of the call order.
        QList<int> order = order_;
        if (order.isEmpty())
            for (const Element& e : elements_)
                if (e.kind == Element::Member)
                    order << e.stored;
        int call = 0;
        QList<std::pair<double, double>> dots;
        for (const Element& e : elements_) {
            switch (e.kind) {
            case Element::HLine:
                f_.hLine(e.a, e.c, e.b);
                break;
            case Element::VLine:
                f_.vLine(e.a, e.b, e.c);
                break;
            case Element::Dot:
                dots.append({e.a, e.b});
                break;
            case Element::Member:
                if (call < order.size())
                    drawStored(order.at(call++));
                break;
            }
        }
        if (dots.isEmpty())
            return;
        f_.penWidth(5);
        for (const auto& [dotX, dotY] : dots)
            drawDot(f_.context.canvas, pixel(dotX), pixel(dotY));
        f_.penWidth(0);
    }

private:
    struct Element {
        enum Kind { HLine, VLine, Dot, Member } kind;
        double a, b, c, d;  // lines: x1 y x2 / x y1 y2; dots: x y; members: x y w h
        int stored;
    };
    struct Box {
        int left = 0;
        double width = 0;  // grid units
    };

    double Y(double b) const { return f_.y + b * f_.m.unitY; }
    void add(const Element& e) { elements_.append(e); }
    int& slot(int i)
    {
        while (map_.size() <= i)
            map_.append(map_.size());
        return map_[i];
    }
    int stored(int i) const { return i < map_.size() ? map_.at(i) : i; }

    void drawStored(int stored) const
    {
        const Element* box = nullptr;
        for (const Element& e : elements_)
            if (e.kind == Element::Member && e.stored == stored)
                box = &e;
        if (!box)
            return;
        const bool turned = f_.mark == mark::Negative;
        if (stored == 1) {
            const QString side = f_.sides.value(0);
            f_.drawMember(f_.member(1), box->a, box->b, box->c, box->d, 0, turned ? swapSide(side) : side);
            return;
        }
        // A record short of members: the missing one has no other end to enter by either.
        const QString text = f_.member(stored);
        if (text.isEmpty())
            return;
        f_.drawMember(partners_.contains(stored) ? partnerTerminal(text) : text, box->a, box->b, box->c, box->d);
    }

    DrawerFrame& f_;
    bool mirrored_;
    QList<int> map_;
    QList<int> partners_;
    QList<int> order_;
    QVector<Element> elements_;
    QVector<Box> boxes_ = QVector<Box>(8);
};

// The end leads at mid-height that most codes draw before they look at the entry mark.
void drawEndLeads(DrawerFrame& f)
{
    const double mid = f.y + f.m.halfHeight;
    f.hLine(f.x, f.x + f.m.quarterUnitX, mid);
    f.hLine(f.rightEnd(), f.x + f.w - f.m.quarterUnitX, mid);
}

// △: upper row m3, a wire over member 1, m4; lower row m2, member 1. Entered by "∨" the column
// of m3 over m2 moves to the right end and m4 to the left; nothing is mirrored. The upper row is
// built on the column's width, max(W2, W3), like the lower one: built on W3 alone, a lone part m2
// wider than the fork part m3 would leave the tap beside member 1's middle lead and m4 (or m3)
// short of the rail.
void layWhiteTriangle(Layout& g, bool turned)
{
    const double W = g.W(), H = g.H(), W1 = g.Wm(1), W4 = g.Wm(4);
    const double column = maxTolerant(g.Wm(2), g.Wm(3));
    const double top = maxTolerant(g.Hm(3), g.Hm(4)), row = maxTolerant(g.Hm(1), g.Hm(2));
    const double one = 0.25 + (turned ? W4 : column);  // member 1's left edge
    g.vLine(0.25, 0.5 * top, 0.5 * row + top);
    g.vLine(W - 0.25, 0.5 * top, 0.5 * row + top);
    if (turned) {
        g.member(4, 0.25, 0, W4, top);
        g.member(1, one, top, W1, row);
        g.member(3, one + W1, 0, column, top);
        g.member(2, one + W1, top, column, row);
    } else {
        g.member(3, 0.25, 0, column, top);
        g.member(2, 0.25, top, column, row);
        g.member(1, one, top, W1, row);
        g.member(4, one + W1, 0, W4, top);
    }
    g.hLine(one, 0.5 * top, one + W1);
    // Member 1's end on m4's side to the rail on that side.
    if (turned)
        g.hLine(0.25, 0.5 * row + top, one);
    else
        g.hLine(W - 0.25, 0.5 * row + top, one + W1);
    g.vLine(one + 0.5 * W1, 0.5 * top, top);
    g.dot(0.25, 0.5 * H);
    g.dot(W - 0.25, 0.5 * H);
    g.dot(one + 0.5 * W1, 0.5 * top);
}

// ★: a staircase of three rows, m3 - m4 on top, m2 in the middle, member 1 at the bottom.
void layBlackStar(Layout& g)
{
    const double W = g.W(), H = g.H(), W1 = g.Wm(1), W2 = g.Wm(2), W3 = g.Wm(3), W4 = g.Wm(4);
    const double H1 = g.Hm(1), H2 = g.Hm(2);
    const double top = maxTolerant(g.Hm(3), g.Hm(4));
    g.vLine(0.25, 0.5 * top, 0.5 * H1 + H2 + top);
    g.vLine(W - 0.25, 0.5 * top, 0.5 * H1 + H2 + top);
    g.member(3, 0.25, 0, W3, top);
    g.member(2, 0.25 + W3, top, W2, H2);
    g.member(1, 0.25 + W2 + W3, H2 + top, W1, H1);
    g.member(4, 0.25 + W1 + W2 + W3, 0, W4, top);
    g.hLine(0.25 + W3, 0.5 * top, 0.25 + W1 + W2 + W3);
    g.vLine(0.25 + W3, 0.5 * top, 0.5 * H2 + top);
    g.hLine(0.25 + W2 + W3, 0.5 * H2 + top, 0.25 + 0.5 * W1 + W2 + W3);
    g.vLine(0.25 + 0.5 * W1 + W2 + W3, 0.5 * H2 + top, H2 + top);
    g.hLine(0.25, 0.5 * H1 + H2 + top, 0.25 + W2 + W3);
    g.hLine(W - 0.25, 0.5 * H1 + H2 + top, W - 0.25 - W4);
    g.dot(0.25, 0.5 * H);
    g.dot(W - 0.25, 0.5 * H);
    g.dot(0.25 + W3, 0.5 * top);
}

// ▲: ★ with a column of m4 over m3 in front. Entered by "∨" the column moves to the right end
// and m5 to the left; nothing is mirrored.
void layBlackTriangle(Layout& g, bool turned)
{
    const double W = g.W(), H = g.H(), W1 = g.Wm(1), W2 = g.Wm(2), W5 = g.Wm(5), H2 = g.Hm(2);
    const double column = maxTolerant(g.Wm(3), g.Wm(4));
    const double top = maxTolerant(g.Hm(4), g.Hm(5)), row = maxTolerant(g.Hm(1), g.Hm(3));
    const double first = turned ? W5 : column;  // the width in front of m2
    const double bottom = H2 + 0.5 * row + top;
    g.vLine(0.25, 0.5 * top, bottom);
    g.vLine(W - 0.25, 0.5 * top, bottom);
    if (turned) {
        g.member(5, 0.25, 0, W5, top);
    } else {
        g.member(4, 0.25, 0, column, top);
        g.member(3, 0.25, H2 + top, column, row);
    }
    g.member(2, 0.25 + first, top, W2, H2);
    g.member(1, 0.25 + W2 + first, H2 + top, W1, row);
    if (turned) {
        g.member(4, 0.25 + W1 + W2 + first, 0, column, top);
        g.member(3, 0.25 + W1 + W2 + first, H2 + top, column, row);
    } else {
        g.member(5, 0.25 + W1 + W2 + first, 0, W5, top);
    }
    g.hLine(0.25 + first, 0.5 * top, 0.25 + W1 + W2 + first);
    g.vLine(0.25 + first, 0.5 * top, 0.5 * H2 + top);
    g.hLine(0.25 + W2 + first, 0.5 * H2 + top, 0.25 + 0.5 * W1 + W2 + first);
    g.vLine(0.25 + 0.5 * W1 + W2 + first, 0.5 * H2 + top, H2 + top);
    // The bottom wire from the rail before member 1 (after the column when it leads).
    g.hLine(turned ? 0.25 : 0.25 + column, bottom, 0.25 + W2 + first);
    if (!turned)
        g.hLine(W - 0.25, bottom, W - 0.25 - W5);
    g.dot(0.25, 0.5 * H);
    g.dot(W - 0.25, 0.5 * H);
    g.dot(0.25 + first, 0.5 * top);
}

// ◆: ★ with a column at both ends, m5 over m3 and m6 over m4.
void layBlackDiamond(Layout& g)
{
    const double W = g.W(), H = g.H(), W1 = g.Wm(1), W2 = g.Wm(2), H2 = g.Hm(2);
    const double left = maxTolerant(g.Wm(3), g.Wm(5)), right = maxTolerant(g.Wm(4), g.Wm(6));
    const double top = maxTolerant(g.Hm(5), g.Hm(6)), row = max3(g.Hm(1), g.Hm(3), g.Hm(4));
    g.vLine(0.25, 0.5 * top, H2 + 0.5 * row + top);
    g.vLine(W - 0.25, 0.5 * top, H2 + 0.5 * row + top);
    g.member(5, 0.25, 0, left, top);
    g.member(3, 0.25, H2 + top, left, row);
    g.member(2, 0.25 + left, top, W2, H2);
    g.member(1, 0.25 + W2 + left, H2 + top, W1, row);
    g.member(6, 0.25 + W1 + W2 + left, 0, right, top);
    g.member(4, 0.25 + W1 + W2 + left, H2 + top, right, row);
    g.hLine(0.25 + left, 0.5 * top, 0.25 + W1 + W2 + left);
    g.vLine(0.25 + left, 0.5 * top, 0.5 * H2 + top);
    g.hLine(0.25 + W2 + left, 0.5 * H2 + top, 0.25 + 0.5 * W1 + W2 + left);
    g.vLine(0.25 + 0.5 * W1 + W2 + left, 0.5 * H2 + top, H2 + top);
    g.hLine(0.25 + left, H2 + 0.5 * row + top, 0.25 + W2 + left);
    g.dot(0.25, 0.5 * H);
    g.dot(W - 0.25, 0.5 * H);
    g.dot(0.25 + left, 0.5 * top);
}

// How a code's "∨" variant is made from its "∧" layout.
enum class Turn {
    Mirror,  // the mirror image, members called in the given order
    Exchange,  // the same layout with members exchanged
    OwnTable,  // a layout of its own
};

struct OneTemplate {
    char16_t code;
    bool endLeads;  // the common end leads before the variant
    void (*lay)(Layout&, const DrawerFrame&);
    void (*layTurned)(Layout&, const DrawerFrame&);
    Turn turn;
    // Mirror: the order of the member calls; Exchange: the pairs exchanged, each entered by its
    // other end; OwnTable: the members entered by their other end. Zero ends the list.
    std::array<int, 6> turned;

    QList<int> turnedList() const
    {
        QList<int> out;
        for (const int i : turned)
            if (i > 0)
                out << i;
        return out;
    }
};

template <void (*Lay)(Layout&)>
void plain(Layout& g, const DrawerFrame&)
{
    Lay(g);
}
template <void (*Lay)(Layout&, bool)>
void forward(Layout& g, const DrawerFrame&)
{
    Lay(g, false);
}
template <void (*Lay)(Layout&, bool)>
void turned(Layout& g, const DrawerFrame&)
{
    Lay(g, true);
}

const OneTemplate kTemplates[] = {
    {kindCode::WhiteTriangle, true, forward<layWhiteTriangle>, turned<layWhiteTriangle>, Turn::OwnTable, {2, 3, 4}},
    {kindCode::BlackStar, true, plain<layBlackStar>, nullptr, Turn::Exchange, {3, 4}},
    {kindCode::BlackTriangle, true, forward<layBlackTriangle>, turned<layBlackTriangle>, Turn::OwnTable, {3, 4, 5}},
    {kindCode::BlackDiamond, true, plain<layBlackDiamond>, nullptr, Turn::Exchange, {5, 6, 3, 4}},
};

}  // namespace

namespace {

using namespace grid;

// The exit lead from a quarter unit inside the far edge to a pixel past it, as a real part's lead
// runs: this box, cut to whole pixels inside boxes cut before it, may end short of the wire beyond
// the edge of the box around it.
TemplateRow exitLead() { return hLine(W - 0.25, 0.5 * H, W + px(1)); }

// Member i in the row that keeps three sixteenths of a unit under the box's top edge, its top cut to
// a whole pixel and its middle kept on the box's own, where the end leads run.
TemplateRow inRow(int i, const GridSum& x, const GridSum& width, SideArg side = SideArg::None)
{
    return centred(byItself(i, x, 0.1875, width, H - 0.375, side));
}

// The pen is set to width 0 before every variant, with the end leads or (α, γ, ζ, β) without.
PairTemplate table(char16_t code, Rows forward, std::vector<int> backwardOrder, bool endLeads = true)
{
    PairTemplate t;
    t.code = code;
    t.forward = std::move(forward);
    t.width = W;
    t.backwardOrder = std::move(backwardOrder);
    t.endLeads = endLeads;
    t.penWithoutLeads = true;
    t.scaledOnce = true;
    return t;
}

// α: one row between a top wire and a bottom wire; the top wire feeds the middle lead. As in γ,
// both wires keep an eighth of a unit inside the box's edges, clear of wires that run along them
// outside, and the row is centred between them.
PairTemplate alpha()
{
    return table(kindCode::Alpha,
                 {hLine(0, 0.5 * H, 0.25), vLine(0.25, 0.5 * H, 0.125), inRow(1, 0.5, W1, s1),
                  hLine(0.25, 0.125, 0.5 + 0.5 * W1), vLine(0.5 + 0.5 * W1, 0.125, 0.1875), inRow(2, 0.5 + W1, W2),
                  exitLead(), vLine(0.5, 0.5 * H, H - 0.125), vLine(W - 0.25, 0.5 * H, H - 0.125),
                  hLine(0.5, H - 0.125, W - 0.25), dot(W - 0.25, 0.5 * H)},
                 {2, 1}, false);
}

// ε: the middle lead rises to the upper row, whose member drops back to the exit.
PairTemplate epsilon()
{
    return table(kindCode::Epsilon,
                 {vLine(0.25, 0.5 * H, 0.5 * H1 + H2), byItself(1, 0.25, H2, W1, H1, s1),
                  vLine(0.25 + 0.5 * W1, 0.5 * H2, H2), hLine(0.25 + 0.5 * W1, 0.5 * H2, 0.25 + W1),
                  byItself(2, 0.25 + W1, 0, W2, H2), vLine(0.25 + W1 + W2, 0.5 * H2, 0.5 * H1 + H2),
                  hLine(0.25 + W1, 0.5 * H1 + H2, 0.25 + W1 + W2), dot(W - 0.25, 0.5 * H)},
                 {2, 1});
}

// γ: no entry lead; the top wire joins the middle lead to the row's far end. The wire keeps an
// eighth of a unit below the box's top edge, clear of a bypass wire that runs along the bottom of
// the box above; the row stays a sixteenth under the wire, centred on mid-height where the end
// leads run, and gives up an eighth of a unit of its height for that.
PairTemplate gamma()
{
    return table(kindCode::Gamma,
                 {inRow(1, 0, W1, s1), inRow(2, W1, W2), vLine(0.5 * W1, 0.125, 0.1875),
                  hLine(0.5 * W1, 0.125, W1 + W2), vLine(W1 + W2, 0.125, 0.5 * H), exitLead(), dot(W1 + W2, 0.5 * H)},
                 {2, 1}, false);
}

// ζ: member 1, then a column of member 3 over member 2.
PairTemplate zeta()
{
    const GridSum column = mx(W2, W3), row = mx(H1, H2), tap = Lm(1) + 0.5 * W1;
    return table(kindCode::Zeta,
                 {hLine(0, 0.5 * H, 0.25), vLine(0.25, 0.5 * H, H3 + 0.5 * row), byItself(1, 0.25, H3, W1, row, s1),
                  vLine(tap, 0.5 * H3, H3), hLine(tap, 0.5 * H3, Lm(1) + W1), byItself(3, 0.25 + W1, 0, column, H3),
                  byItself(2, 0.25 + W1, H3, column, row), vLine(W - 0.25, 0.5 * H3, H3 + 0.5 * row), exitLead(),
                  dot(W - 0.25, 0.5 * H)},
                 {3, 2, 1}, false);
}

// β: one row m2, m1, m3 between a top wire and a bottom wire; the top wire and the row as in α.
PairTemplate beta()
{
    const GridSum tap = Lm(1) + 0.5 * W1;
    return table(
        kindCode::Beta,
        {hLine(0, 0.5 * H, 0.25), vLine(0.25, 0.5 * H, 0.125), inRow(2, 0.5, W2), vLine(0.5, 0.5 * H, H - 0.125),
         inRow(1, 0.5 + W2, W1, s1), vLine(tap, 0.125, 0.1875), hLine(0.25, 0.125, tap), inRow(3, 0.5 + W1 + W2, W3),
         vLine(W - 0.25, 0.5 * H, H - 0.125), hLine(0.5, H - 0.125, W - 0.25), exitLead(), dot(W - 0.25, 0.5 * H)},
        {3, 1, 2}, false);
}

// ☆: upper row m2, a wire, m3; member 1 under the wire, its middle lead tapping it.
PairTemplate whiteStar()
{
    const GridSum top = mx(H2, H3);
    return table(kindCode::WhiteStar,
                 {vLine(0.25, 0.5 * top, 0.5 * H1 + top), vLine(W - 0.25, 0.5 * top, 0.5 * H1 + top),
                  byItself(2, 0.25, 0, W2, top), byItself(1, 0.25 + W2, top, W1, H1, s1),
                  byItself(3, 0.25 + W1 + W2, 0, W3, top), hLine(0.25 + W2, 0.5 * top, 0.25 + W1 + W2),
                  hLine(0.25, 0.5 * H1 + top, 0.25 + W2), hLine(W - 0.25, 0.5 * H1 + top, W - 0.25 - W3),
                  vLine(0.25 + 0.5 * W1 + W2, 0.5 * top, top), dot(0.25, 0.5 * H), dot(W - 0.25, 0.5 * H),
                  dot(0.25 + 0.5 * W1 + W2, 0.5 * top)},
                 {3, 1, 2});
}

// ◇: upper row m4, a wire over member 1, m5; lower row m2, member 1, m3.
PairTemplate whiteDiamond()
{
    const GridSum left = mx(W2, W4), right = mx(W3, W5), top = mx(H4, H5), row = mx(H1, H2, H3);
    return table(
        kindCode::WhiteDiamond,
        {vLine(0.25, 0.5 * top, 0.5 * row + top), vLine(W - 0.25, 0.5 * top, 0.5 * row + top),
         byItself(4, 0.25, 0, left, top), byItself(2, 0.25, top, left, row), byItself(1, 0.25 + left, top, W1, row, s1),
         byItself(5, 0.25 + W1 + left, 0, right, top), byItself(3, 0.25 + W1 + left, top, right, row),
         hLine(0.25 + left, 0.5 * top, 0.25 + W1 + left), vLine(0.25 + 0.5 * W1 + left, 0.5 * top, top),
         dot(0.25, 0.5 * H), dot(W - 0.25, 0.5 * H), dot(0.25 + 0.5 * W1 + left, 0.5 * top)},
        {5, 3, 1, 4, 2});
}

// ≮: a column of member 1 over m2, then m3 in the lower row; a top wire feeds the middle lead.
PairTemplate notLess()
{
    const GridSum column = mx(W1, W2), row = mx(H2, H3), lower = H - 0.5 * row;
    return table(
        kindCode::NotLess,
        {vLine(0.25, 0.125 + 0.5 * H1, lower), vLine(W - 0.25, 0.125, lower), byItself(1, 0.25, 0.125, column, H1, s1),
         byItself(2, 0.25, 0.125 + H1, column, row), byItself(3, 0.25 + column, 0.125 + H1, W3, row),
         hLine(0.25 + 0.5 * column, 0.125, W - 0.25), vLine(0.25 + column, 0.125 + 0.5 * H1, lower), dot(0.25, 0.5 * H),
         dot(W - 0.25, 0.5 * H), dot(0.25 + column, lower)},
        {3, 1, 2});
}

// ∪: upper row m2 (column) and member 1, lower row m3 (column) and m4.
PairTemplate cup()
{
    const GridSum column = mx(W2, W3), upper = mx(H1, H2), lower = mx(H3, H4), wire = H - 0.5 * lower;
    return table(
        kindCode::Union,
        {vLine(0.25, 0.125 + 0.5 * upper, wire), vLine(W - 0.25, 0.125, wire),
         byItself(3, 0.25, 0.125 + upper, column, lower), byItself(2, 0.25, 0.125, column, upper),
         byItself(1, 0.25 + column, 0.125, W1, upper, s1), byItself(4, 0.25 + W1 + column, 0.125 + upper, W4, lower),
         // The "∧" wire runs a quarter unit into m4's lead; the mirrored one ends at the joint.
         forwardOnly(hLine(0.25 + column, wire, 0.5 + W1 + column)),
         mirrorOnly(hLine(0.25 + column, wire, 0.25 + W1 + column)), hLine(W - 0.25, 0.125, 0.25 + 0.5 * W1 + column),
         vLine(0.25 + W1 + column, 0.125 + 0.5 * upper, wire), dot(0.25, 0.5 * H), dot(W - 0.25, 0.5 * H),
         dot(0.25 + W1 + column, wire)},
        {4, 1, 3, 2});
}

// The rail on the entry side of ∝, ≌, ∞ and ∽ joins the entry lead, the end of member 1's row
// and the bottom row: it starts at whichever of mid-height and that row's middle is higher, and
// its dot sits at the lower one.
TemplateRow entryRail(const GridSum& rowMiddle, const GridSum& bottom)
{
    return centreRail(0.25, rowMiddle, bottom, false);
}
TemplateRow entryRailDot(const GridSum& rowMiddle, const GridSum& bottom)
{
    return railDot(0.25, rowMiddle, bottom, false);
}

// ∝: top row m2 at the right, member 1 in the middle row, bottom row m3 and m4.
PairTemplate proportional()
{
    const GridSum left = mx(W1, W3), right = mx(W2, W4), lower = mx(H3, H4), bottom = H - 0.5 * lower;
    const GridSum middle = 0.5 * H1 + H2;
    return table(kindCode::Proportional,
                 {entryRail(middle, bottom), vLine(W - 0.25, 0.5 * H2, bottom), byItself(3, 0.25, H1 + H2, left, lower),
                  byItself(1, 0.25, H2, left, H1, s1), byItself(4, 0.25 + left, H1 + H2, right, lower),
                  byItself(2, 0.25 + left, 0, right, H2), hLine(0.25 + 0.5 * left, 0.5 * H2, 0.25 + left),
                  vLine(0.25 + 0.5 * left, 0.5 * H2, H2), vLine(0.25 + left, middle, bottom),
                  entryRailDot(middle, bottom), dot(W - 0.25, 0.5 * H), dot(0.25 + left, bottom)},
                 {4, 2, 1, 3});
}

// ≌: top row m3 at the right; middle row m2 (column), member 1; bottom row m4, a wire, m5.
PairTemplate allEqual()
{
    const GridSum left = mx(W2, W4), right = mx(W3, W5), row = mx(H1, H2), lower = mx(H4, H5);
    const GridSum bottom = H - 0.5 * lower, middle = H3 + 0.5 * row;
    return table(
        kindCode::AllEqual,
        {entryRail(middle, bottom), vLine(W - 0.25, 0.5 * H3, bottom), byItself(4, 0.25, H3 + row, left, lower),
         byItself(2, 0.25, H3, left, row), byItself(1, 0.25 + left, H3, W1, row, s1),
         byItself(5, 0.25 + W1 + left, H3 + row, right, lower), byItself(3, 0.25 + W1 + left, 0, right, H3),
         hLine(0.25 + left, bottom, 0.25 + W1 + left), hLine(0.25 + 0.5 * W1 + left, 0.5 * H3, 0.25 + W1 + left),
         vLine(0.25 + 0.5 * W1 + left, 0.5 * H3, H3), vLine(0.25 + W1 + left, middle, bottom),
         entryRailDot(middle, bottom), dot(W - 0.25, 0.5 * H), dot(0.25 + W1 + left, bottom)},
        {5, 3, 1, 4, 2});
}

// ≯: member 1 over m2 in a middle column, m3 and m4 in the bottom row on either side.
PairTemplate notGreater()
{
    const GridSum column = mx(W1, W2), lower = mx(H3, H4), bottom = H - 0.5 * lower;
    return table(
        kindCode::NotGreater,
        {vLine(0.25, 0.125 + 0.5 * H1, bottom), vLine(W - 0.25, 0.125, bottom),
         byItself(3, 0.25, 0.125 + H1 + H2, W3, lower), byItself(2, 0.25 + W3, 0.125 + H1, column, H2),
         byItself(1, 0.25 + W3, 0.125, column, H1, s1), byItself(4, 0.25 + W3 + column, 0.125 + H1 + H2, W4, lower),
         hLine(0.25, 0.125 + 0.5 * H1, 0.25 + W3), hLine(W - 0.25, 0.125, W - 0.25 - W4 - 0.5 * column),
         vLine(0.25 + W3 + column, 0.125 + 0.5 * H1, 0.125 + H1 + 0.5 * H2),
         vLine(0.25 + W3, 0.125 + H1 + 0.5 * H2, bottom), hLine(0.25 + W3, bottom, 0.25 + W3 + column),
         dot(0.25, 0.5 * H), dot(W - 0.25, 0.5 * H), dot(0.25 + W3, bottom)},
        {4, 2, 1, 3});
}

// ∩: a left column of m3 over m4, member 1 over m2 in the middle column, m5 at the bottom right.
PairTemplate cap()
{
    const GridSum middle = mx(W1, W2), left = mx(W3, W4), upper = mx(H1, H3), lower = mx(H4, H5);
    const GridSum bottom = H - 0.5 * lower;
    return table(
        kindCode::Intersection,
        {vLine(0.25, 0.125 + 0.5 * upper, bottom), vLine(W - 0.25, 0.125, bottom),
         byItself(4, 0.25, 0.125 + H2 + upper, left, lower), byItself(3, 0.25, 0.125, left, upper),
         byItself(2, 0.25 + left, 0.125 + upper, middle, H2), byItself(1, 0.25 + left, 0.125, middle, upper, s1),
         byItself(5, 0.25 + middle + left, 0.125 + H2 + upper, W5, lower),
         hLine(0.25 + left, bottom, 0.25 + middle + left), hLine(W - 0.25, 0.125, 0.25 + 0.5 * middle + left),
         vLine(0.25 + middle + left, 0.125 + 0.5 * upper, 0.125 + 0.5 * H2 + upper),
         vLine(0.25 + left, 0.125 + 0.5 * H2 + upper, bottom), dot(0.25, 0.5 * H), dot(W - 0.25, 0.5 * H),
         dot(0.25 + left, bottom)},
        {5, 2, 1, 4, 3});
}

// ∞: top row m3 at the right; member 1 over m2 in the middle column; bottom row m4, a wire, m5.
PairTemplate infinity()
{
    const GridSum middle = mx(W1, W2), right = mx(W3, W5), lower = mx(H4, H5), bottom = H - 0.5 * lower;
    const GridSum row = 0.5 * H1 + H3;
    return table(
        kindCode::Infinity,
        {entryRail(row, bottom), vLine(W - 0.25, 0.5 * H3, bottom), byItself(4, 0.25, H1 + H2 + H3, W4, lower),
         byItself(2, 0.25 + W4, H1 + H3, middle, H2), byItself(1, 0.25 + W4, H3, middle, H1, s1),
         byItself(5, 0.25 + W4 + middle, H1 + H2 + H3, right, lower), byItself(3, 0.25 + W4 + middle, 0, right, H3),
         // The mirrored wire runs a quarter unit into m4's lead; the "∧" one ends at the joint.
         forwardOnly(hLine(0.25 + W4, bottom, 0.25 + W4 + middle)), mirrorOnly(hLine(W4, bottom, 0.25 + W4 + middle)),
         hLine(0.25, row, 0.25 + W4), vLine(0.25 + W4 + 0.5 * middle, 0.5 * H3, H3),
         hLine(0.25 + W4 + 0.5 * middle, 0.5 * H3, 0.25 + W4 + middle),
         vLine(0.25 + W4 + middle, row, H1 + 0.5 * H2 + H3), vLine(0.25 + W4, H1 + 0.5 * H2 + H3, bottom),
         entryRailDot(row, bottom), dot(W - 0.25, 0.5 * H), dot(0.25 + W4, bottom)},
        {5, 3, 2, 1, 4});
}

// ∽: ∞ with a left column, m3 beside member 1 and m5 at the bottom.
PairTemplate lazy()
{
    const GridSum middle = mx(W1, W2), left = mx(W3, W5), right = mx(W4, W6), row = mx(H1, H3);
    const GridSum lower = mx(H5, H6), bottom = H - 0.5 * lower, rowMiddle = H4 + 0.5 * row;
    return table(
        kindCode::ReversedTilde,
        {entryRail(rowMiddle, bottom), vLine(W - 0.25, 0.5 * H4, bottom), byItself(5, 0.25, H2 + H4 + row, left, lower),
         byItself(3, 0.25, H4, left, row), byItself(2, 0.25 + left, H4 + row, middle, H2),
         byItself(1, 0.25 + left, H4, middle, row, s1), byItself(6, 0.25 + middle + left, H2 + H4 + row, right, lower),
         byItself(4, 0.25 + middle + left, 0, right, H4), hLine(0.25 + left, bottom, 0.25 + middle + left),
         hLine(0.25 + 0.5 * middle + left, 0.5 * H4, 0.25 + middle + left),
         vLine(0.25 + 0.5 * middle + left, 0.5 * H4, H4), vLine(0.25 + middle + left, rowMiddle, 0.5 * H2 + H4 + row),
         vLine(0.25 + left, 0.5 * H2 + H4 + row, bottom), entryRailDot(rowMiddle, bottom), dot(W - 0.25, 0.5 * H),
         dot(0.25 + left, bottom)},
        {6, 4, 2, 1, 5, 3});
}

}  // namespace

std::span<const PairTemplate> oneThreeTerminalTemplates()
{
    static const std::vector<PairTemplate> templates = withMirrors({
        alpha(),
        epsilon(),
        gamma(),
        zeta(),
        beta(),
        whiteStar(),
        whiteDiamond(),
        notLess(),
        cup(),
        proportional(),
        allEqual(),
        notGreater(),
        cap(),
        infinity(),
        lazy(),
    });
    return templates;
}

bool drawOneThreeTerminalTemplate(DrawerFrame& f)
{
    if (drawPairTableTemplate(f))
        return true;
    if (f.kindCode.size() != 1)
        return false;
    const char16_t c = f.kindCode.at(0).unicode();
    const auto* t = std::find_if(std::begin(kTemplates), std::end(kTemplates),
                                 [c](const OneTemplate& one) { return one.code == c; });
    if (t == std::end(kTemplates))
        return false;
    f.penWidth(0);
    if (t->endLeads)
        drawEndLeads(f);
    const bool forward = f.mark == mark::Positive;
    if (!forward && f.mark != mark::Negative)
        return true;
    if (forward) {
        Layout g(f, false);
        t->lay(g, f);
        g.draw();
        return true;
    }
    Layout g(f, t->turn == Turn::Mirror);
    switch (t->turn) {
    case Turn::Mirror:
        g.enterOthersByPartner();
        g.callOrder(t->turnedList());
        t->lay(g, f);
        break;
    case Turn::Exchange: {
        // Each exchanged member takes the other's place and is entered by its other end.
        const QList<int> pairs = t->turnedList();
        for (int k = 0; k + 1 < pairs.size(); k += 2)
            g.exchange(pairs.at(k), pairs.at(k + 1));
        g.enterByPartner(t->turnedList());
        t->lay(g, f);
        break;
    }
    case Turn::OwnTable:
        g.enterByPartner(t->turnedList());
        t->layTurned(g, f);
        break;
    }
    g.draw();
    return true;
}

}  // namespace qm
