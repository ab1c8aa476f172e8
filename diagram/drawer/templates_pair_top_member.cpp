// The templates of two three-terminal parts chained middle to end, with the second one's middle
// led back to the entry through a member on top ("п", "т", "ф", "ц", "ч", "щ", "ъ", "ы", "я",
// "ˇ", "ㄓ"). Three rows between two rails: the top member, then the second part T2 with its
// link and end members, then the first part T1 with its end members; both parts keep their
// middle leads up. The first member is always T1 and the last T2.
//
// Every value below is a pixel offset from the box's corner. Entered by "∨", "п", "ф", "ц" and
// "я" are the mirror image of their "∧" drawing; the others lay each row out again from the left
// rail, so a row narrower than its column stays at the column's left end.
#include <QList>

#include "diagram/drawer/diagram_lines.h"
#include "diagram/drawer/drawer_frame.h"

namespace qm {

namespace {

const QString kPositive = QStringLiteral("∧");
const QString kNegative = QStringLiteral("∨");
constexpr double kTolerance = 1e-7;

constexpr char16_t kPe = u'\u043f';     // п
constexpr char16_t kTe = u'\u0442';     // т
constexpr char16_t kEf = u'\u0444';     // ф
constexpr char16_t kTse = u'\u0446';    // ц
constexpr char16_t kChe = u'\u0447';    // ч
constexpr char16_t kShcha = u'\u0449';  // щ
constexpr char16_t kHard = u'\u044a';   // ъ
constexpr char16_t kYeru = u'\u044b';   // ы
constexpr char16_t kYa = u'\u044f';     // я
constexpr char16_t kCaron = u'\u02c7';  // ˇ
constexpr char16_t kZh = u'\u3113';     // ㄓ

enum class Role { Plain, First, Second };

// Offsets turned into canvas coordinates, mirrored left to right when asked. Mirrored, the members
// are held back and drawn in the order the caller names, after the lines.
class Sheet {
public:
    Sheet(const DrawerFrame& frame, bool mirrored) : f(frame), mirrored_(mirrored) {}

    const DrawerFrame& f;

    // Member i's size in pixels; grid sizes where a maximum is taken on grid units.
    double w(int i) const { return f.memberPixelWidth(i); }
    double h(int i) const { return f.memberPixelHeight(i); }
    double gw(int i) const { return f.memberWidth(i); }
    double gh(int i) const { return f.memberHeight(i); }
    double q() const { return f.m.quarterUnitX; }
    double u() const { return f.m.unitX; }
    double v() const { return f.m.unitY; }
    double W() const { return f.w; }
    double H() const { return f.h; }
    double mid() const { return f.m.halfHeight; }

    // The part T1 (role First) or T2 (Second) by itself, facing its stored side (swapped when
    // entered by "∨"); any other member by itself, or by its partner when entered by "∨".
    void member(int i, Role role, double dx, double dy, double bw, double bh)
    {
        const bool reversed = f.mark == kNegative;
        QString terminal = f.member(i);
        QString side;
        if (role != Role::Plain) {
            side = f.sides.value(role == Role::First ? 0 : 1);
            if (reversed)
                side = swapSide(side);
        } else if (reversed) {
            terminal = partnerTerminal(terminal);
        }
        const double left = mirrored_ ? f.x + f.w - dx - bw : f.x + dx;
        if (mirrored_)
            held_.append({i, terminal, left, f.y + dy, bw, bh, side});
        else
            f.drawMember(terminal, left, f.y + dy, bw, bh, 0, side);
    }
    // The held members, in the given order of member numbers.
    void drawHeld(std::initializer_list<int> order) const
    {
        for (const int i : order)
            for (const Held& m : held_)
                if (m.index == i)
                    f.drawMember(m.terminal, m.left, m.top, m.width, m.height, 0, m.side);
    }

    void hLine(double dx1, double dx2, double dy) const { f.hLine(X(dx1), X(dx2), f.y + dy); }
    void vLine(double dx, double dy1, double dy2) const { f.vLine(X(dx), f.y + dy1, f.y + dy2); }
    void dot(double dx, double dy) const { dots_.append({X(dx), f.y + dy}); }
    void drawDots() const
    {
        f.penWidth(5);
        for (const auto& [dotX, dotY] : dots_)
            drawDot(f.context.canvas, pixel(dotX), pixel(dotY));
        f.penWidth(0);
    }

private:
    struct Held {
        int index;
        QString terminal;
        double left, top, width, height;
        QString side;
    };
    double X(double dx) const { return mirrored_ ? f.x + f.w - dx : f.x + dx; }

    bool mirrored_;
    QList<Held> held_;
    mutable QList<std::pair<double, double>> dots_;
};

// The exit rail at `railX`, joining mid-height, the middle row's middle and the bottom row's
// middle: from the bottom row up to mid-height when the middle row meets it below mid-height (from
// mid-height down where `midFirst`), else from the middle row down to the bottom row.
void exitRail(const Sheet& s, double railX, double row, double bottom, bool midFirst = false)
{
    if (row - s.mid() > kTolerance) {
        if (midFirst)
            s.vLine(railX, s.mid(), bottom);
        else
            s.vLine(railX, bottom, s.mid());
    } else {
        s.vLine(railX, row, bottom);
    }
}

// The two rails, laid out for "∧" with the exit rail on the right; the rails of a row layout
// entered by "∨" change sides, the exit rail drawn first. `top` is where the entry rail meets the
// top member, `entryBottom` where it meets the bottom row.
void rails(const Sheet& s, bool reversed, double top, double entryBottom, double row, double bottom,
           bool midFirst = false)
{
    const double q = s.q(), W = s.W();
    if (reversed) {
        exitRail(s, q, row, bottom, midFirst);
        s.vLine(W - q, top, entryBottom);
    } else {
        s.vLine(q, top, entryBottom);
        exitRail(s, W - q, row, bottom, midFirst);
    }
}

// The two dots: the entry rail's at mid-height; the exit rail's at whichever of mid-height and the
// middle row's middle lies between the rail's other two levels. Reversed, the exit rail's goes first.
void railDots(Sheet& s, bool reversed, double row)
{
    const double q = s.q(), W = s.W();
    const double exitY = row - s.mid() > kTolerance ? row : s.mid();
    if (reversed) {
        s.dot(q, exitY);
        s.dot(W - q, s.mid());
    } else {
        s.dot(q, s.mid());
        s.dot(W - q, exitY);
    }
}

// Grid maxima turned into pixels.
double maxX(const Sheet& s, double a, double b) { return maxTolerant(a, b) * s.u(); }
double maxY(const Sheet& s, double a, double b) { return maxTolerant(a, b) * s.v(); }
double maxY(const Sheet& s, double a, double b, double c) { return maxOfFive(a, b, c) * s.v(); }
// A maximum compared in pixels: a member's pixel width against a sum of two grid widths.
double maxPixels(const Sheet& s, double width, double a, double b) { return maxTolerant(width, (a + b) * s.u()); }

// "п": T1 under the top member m2, both as wide as the column; T2 alone in the middle row.
void drawPe(Sheet& s)
{
    const double q = s.q(), W = s.W(), H = s.H();
    const double A = maxX(s, s.gw(1), s.gw(2));
    const double h1 = s.h(1), h2 = s.h(2), h3 = s.h(3), w3 = s.w(3);
    const double row = h2 + 0.5 * h3;
    rails(s, false, 0.5 * h2, H - 0.5 * h1, row, H - 0.5 * h1, true);
    s.member(1, Role::First, q, h2 + h3, A, h1);
    s.hLine(q + A, W - q, H - 0.5 * h1);
    s.vLine(q + 0.5 * A, row, h2 + h3);
    s.hLine(q + 0.5 * A, q + A, row);
    s.member(3, Role::Second, q + A, h2, w3, h3);
    s.member(2, Role::Plain, q, 0, A, h2);
    s.hLine(q + A, q + A + 0.5 * w3, 0.5 * h2);
    s.vLine(q + A + 0.5 * w3, 0.5 * h2, h2);
    railDots(s, false, row);
    s.drawHeld({3, 1, 2});
}

// "т": m2 and T1 in the bottom row under the top member m3; T2 alone in the middle row.
void drawTe(Sheet& s, bool reversed)
{
    const double q = s.q(), W = s.W(), H = s.H();
    const double A = maxY(s, s.gh(1), s.gh(2));
    const double B = maxPixels(s, s.w(3), s.gw(1), s.gw(2));
    const double w1 = s.w(1), w2 = s.w(2), w4 = s.w(4), h3 = s.h(3), h4 = s.h(4);
    const double row = h3 + 0.5 * h4, bottom = H - 0.5 * A;
    if (!reversed) {
        rails(s, false, 0.5 * h3, 0.5 * A + h3 + h4, row, bottom);
        s.member(4, Role::Second, q + B, h3, w4, h4);
        s.member(2, Role::Plain, q, h3 + h4, w2, A);
        s.member(1, Role::First, q + w2, h3 + h4, w1, A);
        s.hLine(q + w1 + w2, W - q, bottom);
        s.vLine(q + 0.5 * w1 + w2, row, h3 + h4);
        s.hLine(q + 0.5 * w1 + w2, q + B, row);
        s.member(3, Role::Plain, q, 0, B, h3);
        s.hLine(q + B, q + B + 0.5 * w4, 0.5 * h3);
        s.vLine(q + B + 0.5 * w4, 0.5 * h3, h3);
        railDots(s, false, row);
        return;
    }
    rails(s, true, 0.5 * h3, bottom, row, bottom);
    s.member(4, Role::Second, q, h3, w4, h4);
    s.member(3, Role::Plain, q + w4, 0, B, h3);
    s.vLine(q + 0.5 * w4, 0.5 * h3, h3);
    s.hLine(q + 0.5 * w4, q + w4, 0.5 * h3);
    s.hLine(q + w4, q + 0.5 * w1 + w4, row);
    s.vLine(q + 0.5 * w1 + w4, row, h3 + h4);
    s.member(1, Role::First, q + w4, h3 + h4, w1, A);
    s.member(2, Role::Plain, q + w1 + w4, h3 + h4, w2, A);
    if ((s.gw(1) + s.gw(2)) * s.u() - B < -kTolerance)
        s.hLine(q + w1 + w2 + w4, W - q, bottom);
    s.hLine(q, q + w4, bottom);
    railDots(s, true, row);
}

// "ф": T1 under the top member m3 and m2 under T2, each pair as wide as its column.
void drawEf(Sheet& s)
{
    const double q = s.q(), H = s.H();
    const double A = maxY(s, s.gh(1), s.gh(2));
    const double B = maxX(s, s.gw(1), s.gw(3)), C = maxX(s, s.gw(2), s.gw(4));
    const double h3 = s.h(3), h4 = s.h(4);
    const double row = h3 + 0.5 * h4, bottom = H - 0.5 * A;
    rails(s, false, 0.5 * h3, bottom, row, bottom);
    s.member(1, Role::First, q, h3 + h4, B, A);
    s.member(2, Role::Plain, q + B, h3 + h4, C, A);
    s.vLine(q + 0.5 * B, row, h3 + h4);
    s.hLine(q + 0.5 * B, q + B, row);
    s.member(4, Role::Second, q + B, h3, C, h4);
    s.member(3, Role::Plain, q, 0, B, h3);
    s.hLine(q + B, q + B + 0.5 * C, 0.5 * h3);
    s.vLine(q + B + 0.5 * C, 0.5 * h3, h3);
    railDots(s, false, row);
    s.drawHeld({2, 4, 1, 3});
}

// "ц": T1 under the top member m2, both as wide as the column; T2 and m3 in the middle row.
void drawTse(Sheet& s)
{
    const double q = s.q(), W = s.W(), H = s.H();
    const double A = maxX(s, s.gw(1), s.gw(2)), B = maxY(s, s.gh(3), s.gh(4));
    const double h1 = s.h(1), h2 = s.h(2), w3 = s.w(3), w4 = s.w(4);
    const double row = 0.5 * B + h2, bottom = H - 0.5 * h1;
    rails(s, false, 0.5 * h2, bottom, row, bottom);
    s.member(2, Role::Plain, q, 0, A, h2);
    s.member(1, Role::First, q, B + h2, A, h1);
    s.hLine(q + A, W - q, bottom);
    s.vLine(q + 0.5 * A, row, B + h2);
    s.hLine(q + 0.5 * A, q + A, row);
    s.member(4, Role::Second, q + A, h2, w4, B);
    s.member(3, Role::Plain, q + A + w4, h2, w3, B);
    s.hLine(q + A, q + A + 0.5 * w4, 0.5 * h2);
    s.vLine(q + A + 0.5 * w4, 0.5 * h2, h2);
    railDots(s, false, row);
    s.drawHeld({3, 4, 1, 2});
}

// "ч": m2, T1 and m3 in the bottom row under the top member m4; T2 alone above m3, as wide as it.
void drawChe(Sheet& s, bool reversed)
{
    const double q = s.q(), H = s.H();
    const double A = maxY(s, s.gh(1), s.gh(2), s.gh(3));
    const double B = maxPixels(s, s.w(4), s.gw(1), s.gw(2)), C = maxX(s, s.gw(3), s.gw(5));
    const double w1 = s.w(1), w2 = s.w(2), h4 = s.h(4), h5 = s.h(5);
    const double row = h4 + 0.5 * h5, bottom = H - 0.5 * A;
    const bool short1 = (s.gw(1) + s.gw(2)) * s.u() - B < -kTolerance;
    if (!reversed) {
        rails(s, false, 0.5 * h4, bottom, row, bottom);
        s.member(2, Role::Plain, q, h4 + h5, w2, A);
        s.member(1, Role::First, q + w2, h4 + h5, w1, A);
        if (short1)
            s.hLine(q + w1 + w2, q + B, bottom);
        s.member(3, Role::Plain, q + B, h4 + h5, C, A);
        s.vLine(q + 0.5 * w1 + w2, row, h4 + h5);
        s.hLine(q + 0.5 * w1 + w2, q + B, row);
        s.member(5, Role::Second, q + B, h4, C, h5);
        s.member(4, Role::Plain, q, 0, B, h4);
        s.hLine(q + B, q + B + 0.5 * C, 0.5 * h4);
        s.vLine(q + B + 0.5 * C, 0.5 * h4, h4);
        railDots(s, false, row);
        return;
    }
    rails(s, true, 0.5 * h4, bottom, row, bottom);
    s.member(3, Role::Plain, q, h4 + h5, C, A);
    s.member(5, Role::Second, q, h4, C, h5);
    s.member(4, Role::Plain, q + C, 0, B, h4);
    s.vLine(q + 0.5 * C, 0.5 * h4, h4);
    s.hLine(q + 0.5 * C, q + C, 0.5 * h4);
    s.hLine(q + C, q + C + 0.5 * w1, row);
    s.vLine(q + C + 0.5 * w1, row, h4 + h5);
    s.member(1, Role::First, q + C, h4 + h5, w1, A);
    s.member(2, Role::Plain, q + C + w1, h4 + h5, w2, A);
    if (short1)
        s.hLine(q + C + w1 + w2, q + B + C, bottom);
    railDots(s, true, row);
}

// "щ": m2 and T1 in the bottom row under the top member m3; T2 and m4 in the middle row.
void drawShcha(Sheet& s, bool reversed)
{
    const double q = s.q(), W = s.W(), H = s.H();
    const double A = maxY(s, s.gh(1), s.gh(2)), B = maxY(s, s.gh(4), s.gh(5));
    const double C = maxPixels(s, s.w(3), s.gw(1), s.gw(2));
    const double w1 = s.w(1), w2 = s.w(2), w4 = s.w(4), w5 = s.w(5), h3 = s.h(3);
    const double row = 0.5 * B + h3, bottom = H - 0.5 * A;
    if (!reversed) {
        rails(s, false, 0.5 * h3, bottom, row, bottom);
        s.member(2, Role::Plain, q, B + h3, w2, A);
        s.member(1, Role::First, q + w2, B + h3, w1, A);
        s.hLine(q + w1 + w2, W - q, bottom);
        s.vLine(q + 0.5 * w1 + w2, row, B + h3);
        s.hLine(q + 0.5 * w1 + w2, q + C, row);
        s.member(5, Role::Second, q + C, h3, w5, B);
        s.member(3, Role::Plain, q, 0, C, h3);
        s.member(4, Role::Plain, q + C + w5, h3, w4, B);
        s.hLine(q + C, q + C + 0.5 * w5, 0.5 * h3);
        s.vLine(q + C + 0.5 * w5, 0.5 * h3, h3);
        railDots(s, false, row);
        return;
    }
    rails(s, true, 0.5 * h3, bottom, row, bottom);
    s.member(4, Role::Plain, q, h3, w4, B);
    s.member(5, Role::Second, q + w4, h3, w5, B);
    s.member(3, Role::Plain, q + w4 + w5, 0, C, h3);
    s.vLine(q + w4 + 0.5 * w5, 0.5 * h3, h3);
    s.hLine(q + w4 + 0.5 * w5, q + w4 + w5, 0.5 * h3);
    s.hLine(q + w4 + w5, q + 0.5 * w1 + w4 + w5, row);
    s.vLine(q + 0.5 * w1 + w4 + w5, row, B + h3);
    s.member(1, Role::First, q + w4 + w5, B + h3, w1, A);
    s.member(2, Role::Plain, q + w1 + w4 + w5, B + h3, w2, A);
    if ((s.gw(1) + s.gw(2)) * s.u() - C < -kTolerance)
        s.hLine(q + w1 + w2 + w4 + w5, W - q, bottom);
    s.hLine(q, q + w4 + w5, bottom);
    railDots(s, true, row);
}

// "ъ": T1 under the top member m3, as wide as its column; T2 and m4 above m2.
void drawHardSign(Sheet& s, bool reversed)
{
    const double q = s.q(), W = s.W(), H = s.H();
    const double A = maxY(s, s.gh(1), s.gh(2)), B = maxY(s, s.gh(4), s.gh(5));
    const double C = maxX(s, s.gw(1), s.gw(3));
    const double Dg = maxTolerant(s.gw(2), s.gw(4) + s.gw(5)), D = Dg * s.u();
    const double w4 = s.w(4), w5 = s.w(5), h3 = s.h(3);
    const double row = 0.5 * B + h3, bottom = H - 0.5 * A;
    if (!reversed) {
        rails(s, false, 0.5 * h3, bottom, row, bottom);
        s.member(1, Role::First, q, B + h3, C, A);
        s.member(2, Role::Plain, q + C, B + h3, D, A);
        s.vLine(q + 0.5 * C, row, B + h3);
        s.hLine(q + 0.5 * C, q + C, row);
        s.member(5, Role::Second, q + C, h3, w5, B);
        s.member(3, Role::Plain, q, 0, C, h3);
        s.member(4, Role::Plain, q + C + w5, h3, w4, B);
        if ((Dg - s.gw(4) - s.gw(5)) * s.u() > kTolerance)
            s.hLine(q + C + w4 + w5, W - q, row);
        s.hLine(q + C, q + C + 0.5 * w5, 0.5 * h3);
        s.vLine(q + C + 0.5 * w5, 0.5 * h3, h3);
        railDots(s, false, row);
        return;
    }
    rails(s, true, 0.5 * h3, bottom, row, bottom);
    s.member(2, Role::Plain, q, B + h3, D, A);
    s.member(4, Role::Plain, q, h3, w4, B);
    s.member(5, Role::Second, q + w4, h3, w5, B);
    s.vLine(q + w4 + 0.5 * w5, 0.5 * h3, h3);
    s.hLine(q + w4 + 0.5 * w5, q + D, 0.5 * h3);
    s.hLine(q + w4 + w5, q + 0.5 * C + D, row);
    s.vLine(q + 0.5 * C + D, row, B + h3);
    s.member(1, Role::First, q + D, B + h3, C, A);
    s.member(3, Role::Plain, q + D, 0, C, h3);
    railDots(s, true, row);
}

// "ы": m2, T1 and m3 in the bottom row under the top member m4; T2 and m5 above m3.
void drawYeru(Sheet& s, bool reversed)
{
    const double q = s.q(), W = s.W(), H = s.H();
    const double A = maxY(s, s.gh(1), s.gh(2), s.gh(3)), B = maxY(s, s.gh(5), s.gh(6));
    const double C = maxPixels(s, s.w(4), s.gw(1), s.gw(2));
    const double Dg = maxTolerant(s.gw(3), s.gw(5) + s.gw(6)), D = Dg * s.u();
    const double w1 = s.w(1), w2 = s.w(2), w5 = s.w(5), w6 = s.w(6), h4 = s.h(4);
    const double row = 0.5 * B + h4, bottom = H - 0.5 * A;
    const bool short1 = (s.gw(1) + s.gw(2)) * s.u() - C < -kTolerance;
    if (!reversed) {
        rails(s, false, 0.5 * h4, bottom, row, bottom);
        s.member(2, Role::Plain, q, B + h4, w2, A);
        s.member(1, Role::First, q + w2, B + h4, w1, A);
        if (short1)
            s.hLine(q + w1 + w2, q + C, bottom);
        s.member(3, Role::Plain, q + C, B + h4, D, A);
        s.vLine(q + 0.5 * w1 + w2, row, B + h4);
        s.hLine(q + 0.5 * w1 + w2, q + C, row);
        s.member(6, Role::Second, q + C, h4, w6, B);
        s.member(4, Role::Plain, q, 0, C, h4);
        s.hLine(q + C, q + C + 0.5 * w6, 0.5 * h4);
        s.vLine(q + C + 0.5 * w6, 0.5 * h4, h4);
        s.member(5, Role::Plain, q + C + w6, h4, w5, B);
        if ((s.gw(5) + s.gw(6) - Dg) * s.u() < -kTolerance)
            s.hLine(q + C + w5 + w6, W - q, row);
        railDots(s, false, row);
        return;
    }
    rails(s, true, 0.5 * h4, bottom, row, bottom);
    s.member(3, Role::Plain, q, B + h4, D, A);
    s.member(5, Role::Plain, q, h4, w5, B);
    s.member(6, Role::Second, q + w5, h4, w6, B);
    s.member(4, Role::Plain, q + D, 0, C, h4);
    s.vLine(q + w5 + 0.5 * w6, 0.5 * h4, h4);
    s.hLine(q + w5 + 0.5 * w6, q + D, 0.5 * h4);
    s.hLine(q + w5 + w6, q + D + 0.5 * w1, row);
    s.vLine(q + D + 0.5 * w1, row, B + h4);
    s.member(1, Role::First, q + D, B + h4, w1, A);
    s.member(2, Role::Plain, q + D + w1, B + h4, w2, A);
    if (short1)
        s.hLine(q + D + w1 + w2, W - q, bottom);
    railDots(s, true, row);
}

// "я": T1 under the top member m3, both as wide as the column; the link m2 and T2 in the middle row.
void drawYa(Sheet& s)
{
    const double q = s.q(), W = s.W(), H = s.H();
    const double A = maxY(s, s.gh(2), s.gh(4)), B = maxX(s, s.gw(1), s.gw(3));
    const double h1 = s.h(1), h3 = s.h(3), w2 = s.w(2), w4 = s.w(4);
    const double row = 0.5 * A + h3, bottom = H - 0.5 * h1;
    rails(s, false, 0.5 * h3, bottom, row, bottom);
    s.member(1, Role::First, q, A + h3, B, h1);
    s.hLine(q + B, W - q, bottom);
    s.vLine(q + 0.5 * B, row, A + h3);
    s.hLine(q + 0.5 * B, q + B, row);
    s.member(2, Role::Plain, q + B, h3, w2, A);
    s.member(4, Role::Second, q + B + w2, h3, w4, A);
    s.member(3, Role::Plain, q, 0, B, h3);
    s.hLine(q + B, q + B + w2 + 0.5 * w4, 0.5 * h3);
    s.vLine(q + B + w2 + 0.5 * w4, 0.5 * h3, h3);
    railDots(s, false, row);
    s.drawHeld({4, 2, 1, 3});
}

// "ˇ": m3 and T1 in the bottom row under the top member m4; the link m2 and T2 in the middle row.
void drawCaron(Sheet& s, bool reversed)
{
    const double q = s.q(), W = s.W(), H = s.H();
    const double A = maxY(s, s.gh(1), s.gh(3)), B = maxY(s, s.gh(2), s.gh(5));
    const double C = maxPixels(s, s.w(4), s.gw(1), s.gw(3));
    const double w1 = s.w(1), w2 = s.w(2), w3 = s.w(3), w5 = s.w(5), h4 = s.h(4);
    const double row = 0.5 * B + h4, bottom = H - 0.5 * A;
    if (!reversed) {
        rails(s, false, 0.5 * h4, bottom, row, bottom);
        s.member(3, Role::Plain, q, B + h4, w3, A);
        s.member(1, Role::First, q + w3, B + h4, w1, A);
        s.hLine(q + w1 + w3, W - q, bottom);
        s.vLine(q + 0.5 * w1 + w3, row, B + h4);
        s.hLine(q + 0.5 * w1 + w3, q + C, row);
        s.member(2, Role::Plain, q + C, h4, w2, B);
        s.member(5, Role::Second, q + C + w2, h4, w5, B);
        s.member(4, Role::Plain, q, 0, C, h4);
        s.hLine(q + C, q + C + w2 + 0.5 * w5, 0.5 * h4);
        s.vLine(q + C + w2 + 0.5 * w5, 0.5 * h4, h4);
        railDots(s, false, row);
        return;
    }
    rails(s, true, 0.5 * h4, bottom, row, bottom);
    s.member(5, Role::Second, q, h4, w5, B);
    s.member(2, Role::Plain, q + w5, h4, w2, B);
    s.member(4, Role::Plain, q + w2 + w5, 0, C, h4);
    s.vLine(q + 0.5 * w5, 0.5 * h4, h4);
    s.hLine(q + 0.5 * w5, q + w2 + w5, 0.5 * h4);
    s.hLine(q + w2 + w5, q + 0.5 * w1 + w2 + w5, row);
    s.vLine(q + 0.5 * w1 + w2 + w5, row, B + h4);
    s.member(1, Role::First, q + w2 + w5, B + h4, w1, A);
    s.member(3, Role::Plain, q + w1 + w2 + w5, B + h4, w3, A);
    if ((s.gw(1) + s.gw(3)) * s.u() - C < -kTolerance)
        s.hLine(q + w1 + w2 + w3 + w5, W - q, bottom);
    s.hLine(q, q + w2 + w5, bottom);
    railDots(s, true, row);
}

// "ㄓ": T1 under the top member m4, as wide as its column; the link m2 and T2 above m3.
void drawZh(Sheet& s, bool reversed)
{
    const double q = s.q(), W = s.W(), H = s.H();
    const double A = maxY(s, s.gh(1), s.gh(3)), B = maxY(s, s.gh(2), s.gh(5));
    const double C = maxX(s, s.gw(1), s.gw(4));
    const double Dg = maxTolerant(s.gw(3), s.gw(2) + s.gw(5)), D = Dg * s.u();
    const double w2 = s.w(2), w5 = s.w(5), h4 = s.h(4);
    const double row = 0.5 * B + h4, bottom = H - 0.5 * A;
    if (!reversed) {
        rails(s, false, 0.5 * h4, bottom, row, bottom);
        s.member(1, Role::First, q, B + h4, C, A);
        s.member(3, Role::Plain, q + C, B + h4, D, A);
        s.vLine(q + 0.5 * C, row, B + h4);
        s.hLine(q + 0.5 * C, q + C, row);
        s.member(2, Role::Plain, q + C, h4, w2, B);
        s.member(5, Role::Second, q + C + w2, h4, w5, B);
        if ((Dg - s.gw(2) - s.gw(5)) * s.u() > kTolerance)
            s.hLine(q + C + w2 + w5, W - q, row);
        s.member(4, Role::Plain, q, 0, C, h4);
        s.hLine(q + C, q + C + w2 + 0.5 * w5, 0.5 * h4);
        s.vLine(q + C + w2 + 0.5 * w5, 0.5 * h4, h4);
        railDots(s, false, row);
        return;
    }
    rails(s, true, 0.5 * h4, bottom, row, bottom);
    s.member(3, Role::Plain, q, B + h4, D, A);
    s.member(5, Role::Second, q, h4, w5, B);
    s.member(2, Role::Plain, q + w5, h4, w2, B);
    s.vLine(q + 0.5 * w5, 0.5 * h4, h4);
    s.hLine(q + 0.5 * w5, q + D, 0.5 * h4);
    s.hLine(q + w2 + w5, q + 0.5 * C + D, row);
    s.vLine(q + 0.5 * C + D, row, B + h4);
    s.member(1, Role::First, q + D, B + h4, C, A);
    s.member(4, Role::Plain, q + D, 0, C, h4);
    railDots(s, true, row);
}

// How many members each code's record holds.
int memberCount(char16_t code)
{
    switch (code) {
    case kPe:
        return 3;
    case kTe:
    case kEf:
    case kTse:
    case kYa:
        return 4;
    case kYeru:
        return 6;
    default:
        return 5;
    }
}

}  // namespace

bool drawPairTopMemberTemplate(DrawerFrame& f)
{
    if (f.kindCode.size() != 1)
        return false;
    const char16_t code = f.kindCode.at(0).unicode();
    switch (code) {
    case kPe: case kTe: case kEf: case kTse: case kChe: case kShcha:
    case kHard: case kYeru: case kYa: case kCaron: case kZh:
        break;
    default:
        return false;
    }
    f.penWidth(0);
    const double mid = f.y + f.m.halfHeight;
    f.hLine(f.x, f.x + f.m.quarterUnitX, mid);
    f.hLine(f.x + f.w, f.x + f.w - f.m.quarterUnitX, mid);
    const bool reversed = f.mark == kNegative;
    if (!reversed && f.mark != kPositive)
        return true;
    // A record short of members would read past its list and stack parts on one another.
    if (f.members.size() < memberCount(code))
        return true;
    const bool mirrorable = code == kPe || code == kEf || code == kTse || code == kYa;
    Sheet s(f, reversed && mirrorable);
    switch (code) {
    case kPe: drawPe(s); break;
    case kTe: drawTe(s, reversed); break;
    case kEf: drawEf(s); break;
    case kTse: drawTse(s); break;
    case kChe: drawChe(s, reversed); break;
    case kShcha: drawShcha(s, reversed); break;
    case kHard: drawHardSign(s, reversed); break;
    case kYeru: drawYeru(s, reversed); break;
    case kYa: drawYa(s); break;
    case kCaron: drawCaron(s, reversed); break;
    case kZh: drawZh(s, reversed); break;
    default: break;
    }
    s.drawDots();
    return true;
}

}  // namespace qm
