// The templates of two three-terminal parts stacked in bands with both middle leads up ("˙", "ㄚ",
// "ㄞ", "ㄢ", "ㄦ", "ㄆ"), and of two in one row with the first middle lead down ("ㄊ", "ㄍ", "ㄐ",
// "ㄔ", "ㄧ", "ㄇ", "ㄕ", "ㄘ", "ㄨ", "ㄠ", "ㄌ"). Each code is one "∧" table; its "∨" drawing is
// the mirror image, except where members packed in a column keep their left alignment when
// mirrored: those codes carry a "∨" table of their own.
#include <QList>

#include <algorithm>

#include "diagram/drawer/diagram_lines.h"
#include "diagram/drawer/drawer_frame.h"

namespace qm {

namespace {

const QString kPositive = QStringLiteral("∧");
const QString kNegative = QStringLiteral("∨");
constexpr double kTolerance = 1e-7;

// `units` grid units plus `whole` times the box's own width (or height) from its top-left corner.
struct Offset {
    double units = 0;
    double whole = 0;
};

Offset at(double units)
{
    return {units, 0};
}

// W − units (or H − units): measured from the right (bottom) edge.
Offset fromEnd(double units)
{
    return {-units, 1};
}

const Offset kMid{0, 0.5};

struct Row {
    enum Kind { Member, HLine, VLine, Dot };
    Kind kind = HLine;
    Offset x1 = {}, x2 = {};  // a member's left edge; a line's X ends
    Offset y1 = {}, y2 = {};  // a member's top; a line's Y ends
    int member = 0;
    double width = 0;  // a member's box, grid units
    double height = 0;
    int middleLeadDown = 0;
};

struct Layout {
    int memberCount = 0;
    QList<Row> rows;    // in drawing order, the junction dots last
    bool mirrored = false;  // members entered as the mirror image: partners and swapped sides
};

// Builds one code's table row by row.
class Rows {
public:
    Rows& member(int i, Offset left, Offset top, double width, double height, int middleLeadDown = 0)
    {
        rows_ << Row{.kind = Row::Member,
                     .x1 = left,
                     .y1 = top,
                     .member = i,
                     .width = width,
                     .height = height,
                     .middleLeadDown = middleLeadDown};
        return *this;
    }
    Rows& hLine(Offset x1, Offset x2, Offset lineY)
    {
        rows_ << Row{.kind = Row::HLine, .x1 = x1, .x2 = x2, .y1 = lineY};
        return *this;
    }
    Rows& vLine(Offset lineX, Offset y1, Offset y2)
    {
        rows_ << Row{.kind = Row::VLine, .x1 = lineX, .y1 = y1, .y2 = y2};
        return *this;
    }
    Rows& dot(Offset dotX, Offset dotY)
    {
        rows_ << Row{.kind = Row::Dot, .x1 = dotX, .y1 = dotY};
        return *this;
    }
    Layout done(int memberCount, bool mirrored = false) const { return {memberCount, rows_, mirrored}; }

private:
    QList<Row> rows_;
};

// The "∨" drawing of a code without packed columns: every X mirrored about the box's centre line,
// the member calls in the code's own order.
Layout mirrorOf(const Layout& forward, const QList<int>& calls)
{
    Layout out{forward.memberCount, {}, true};
    const auto flip = [](Offset o, double width = 0) { return Offset{-o.units - width, 1 - o.whole}; };
    QList<Row> members;
    for (const Row& r : forward.rows)
        if (r.kind == Row::Member)
            members << r;
    const auto rowOf = [&](int i) {
        for (const Row& r : members)
            if (r.member == i)
                return r;
        return Row{};
    };
    int call = 0;
    for (const Row& r : forward.rows) {
        Row m = r.kind == Row::Member ? rowOf(calls.value(call++)) : r;
        m.x1 = flip(m.x1, m.kind == Row::Member ? m.width : 0);
        m.x2 = flip(m.x2);
        out.rows << m;
    }
    return out;
}

struct Sizes {
    const DrawerFrame& f;
    double W(int i) const { return f.memberWidth(i); }
    double H(int i) const { return f.memberHeight(i); }
    // A band's middle lies lower than mid-height by more than the tolerance (pixels).
    bool belowMid(double bandMiddle) const { return bandMiddle * f.m.unitY - f.m.halfHeight > kTolerance; }
    // A packed run narrower than its column by more than the tolerance (pixels).
    bool narrower(double run, double column) const { return (run - column) * f.m.unitX < -kTolerance; }
};

// ---- both middle leads up ----

Layout dotAbove(const DrawerFrame& f, bool negative)
{
    const Sizes s{f};
    const double W1 = s.W(1), W2 = s.W(2), W4 = s.W(4), W5 = s.W(5), H1 = s.H(1), H3 = s.H(3);
    const double R1 = maxOfFive(s.H(2), s.H(4), s.H(5));
    const double C1 = maxTolerant(W1, s.W(3));
    const double band = H3 + 0.5 * R1;
    const bool low = s.belowMid(band);
    Rows r;
    r.vLine(at(0.25), at(0.5 * H3), fromEnd(0.5 * H1));
    if (!low)
        r.vLine(fromEnd(0.25), at(band), fromEnd(0.5 * H1));
    else
        r.vLine(fromEnd(0.25), fromEnd(0.5 * H1), kMid);
    r.member(1, at(0.25), at(R1 + H3), C1, H1)
        .hLine(at(0.25 + C1), fromEnd(0.25), fromEnd(0.5 * H1))
        .vLine(at(0.25 + 0.5 * C1), at(band), at(R1 + H3))
        .hLine(at(0.25 + 0.5 * C1), at(0.25 + C1), at(band))
        .member(2, at(0.25 + C1), at(H3), W2, R1)
        .member(5, at(0.25 + C1 + W2), at(H3), W5, R1)
        .member(4, at(0.25 + C1 + W2 + W5), at(H3), W4, R1)
        .member(3, at(0.25), at(0), C1, H3)
        .hLine(at(0.25 + C1), at(0.25 + C1 + W2 + 0.5 * W5), at(0.5 * H3))
        .vLine(at(0.25 + C1 + W2 + 0.5 * W5), at(0.5 * H3), at(H3))
        .dot(at(0.25), kMid)
        .dot(fromEnd(0.25), low ? at(band) : kMid);
    const Layout forward = r.done(5);
    return negative ? mirrorOf(forward, {4, 5, 2, 1, 3}) : forward;
}

// The exit rail of the band codes: from the middle band's middle down to the bottom band's, or,
// when the middle band lies below mid-height, from the bottom band's middle up to mid-height.
void bandRail(Rows& r, Offset railX, double band, double R1, bool low)
{
    if (!low)
        r.vLine(railX, at(band), fromEnd(0.5 * R1));
    else
        r.vLine(railX, fromEnd(0.5 * R1), kMid);
}

// "ㄚ" and "ㄆ": a top member over the left column, the middle band holding m2 and the last part
// (in "ㄆ" one more member, `extra`, after it), the bottom band m3, m1 and, over the right
// column, m4.
Layout topMemberBands(const DrawerFrame& f, bool negative, int extra)
{
    const Sizes s{f};
    const int last = extra != 0 ? 7 : 6;
    const double W1 = s.W(1), W2 = s.W(2), W3 = s.W(3), Wl = s.W(last), We = extra != 0 ? s.W(extra) : 0.0;
    const double H5 = s.H(5);
    const double R1 = maxOfFive(s.H(1), s.H(3), s.H(4));
    const double R2 = maxOfFive(s.H(2), s.H(6), extra != 0 ? s.H(7) : 0.0);
    const double C1 = maxTolerant(s.W(5), W1 + W3), C2 = maxTolerant(s.W(4), W2 + We + Wl);
    const double band = H5 + 0.5 * R2;
    const bool low = s.belowMid(band);
    const bool middleFiller = s.narrower(W2 + We + Wl, C2);
    Rows r;
    if (!negative) {
        r.vLine(at(0.25), at(0.5 * H5), fromEnd(0.5 * R1));
        bandRail(r, fromEnd(0.25), band, R1, low);
        r.member(3, at(0.25), at(R2 + H5), W3, R1).member(1, at(0.25 + W3), at(R2 + H5), W1, R1);
        if (s.narrower(W1 + W3, C1))
            r.hLine(at(0.25 + W1 + W3), at(0.25 + C1), fromEnd(0.5 * R1));
        r.member(4, at(0.25 + C1), at(R2 + H5), C2, R1)
            .vLine(at(0.25 + W3 + 0.5 * W1), at(band), at(R2 + H5))
            .hLine(at(0.25 + W3 + 0.5 * W1), at(0.25 + C1), at(band))
            .member(2, at(0.25 + C1), at(H5), W2, R2)
            .member(last, at(0.25 + C1 + W2), at(H5), Wl, R2);
        if (middleFiller && extra == 0)
            r.hLine(at(0.25 + C1 + W2 + Wl), fromEnd(0.25), at(band));
        r.member(5, at(0.25), at(0), C1, H5)
            .hLine(at(0.25 + C1), at(0.25 + C1 + W2 + 0.5 * Wl), at(0.5 * H5))
            .vLine(at(0.25 + C1 + W2 + 0.5 * Wl), at(0.5 * H5), at(H5));
        if (extra != 0) {
            r.member(extra, at(0.25 + C1 + W2 + Wl), at(H5), We, R2);
            if (middleFiller)
                r.hLine(at(0.25 + C1 + W2 + We + Wl), fromEnd(0.25), at(band));
        }
        r.dot(at(0.25), kMid).dot(fromEnd(0.25), low ? at(band) : kMid);
        return r.done(last);
    }
    bandRail(r, at(0.25), band, R1, low);
    r.vLine(fromEnd(0.25), at(0.5 * H5), fromEnd(0.5 * R1)).member(4, at(0.25), at(R2 + H5), C2, R1);
    if (extra != 0)
        r.member(extra, at(0.25), at(H5), We, R2);
    r.member(last, at(0.25 + We), at(H5), Wl, R2)
        .member(2, at(0.25 + We + Wl), at(H5), W2, R2)
        .member(5, at(0.25 + C2), at(0), C1, H5)
        .vLine(at(0.25 + We + 0.5 * Wl), at(0.5 * H5), at(H5))
        .hLine(at(0.25 + We + 0.5 * Wl), at(0.25 + C2), at(0.5 * H5))
        .hLine(at(0.25 + W2 + We + Wl), at(0.25 + C2 + 0.5 * W1), at(band))
        .vLine(at(0.25 + C2 + 0.5 * W1), at(band), at(R2 + H5))
        .member(1, at(0.25 + C2), at(R2 + H5), W1, R1)
        .member(3, at(0.25 + C2 + W1), at(R2 + H5), W3, R1);
    if (s.narrower(W1 + W3, C1))
        r.hLine(at(0.25 + C2 + W1 + W3), fromEnd(0.25), fromEnd(0.5 * R1));
    r.dot(at(0.25), low ? at(band) : kMid).dot(fromEnd(0.25), kMid);
    return r.done(last, true);
}

Layout ya(const DrawerFrame& f, bool negative)
{
    return topMemberBands(f, negative, 0);
}

Layout po(const DrawerFrame& f, bool negative)
{
    return topMemberBands(f, negative, 6);
}

Layout ai(const DrawerFrame& f, bool negative)
{
    const Sizes s{f};
    const double W1 = s.W(1), W2 = s.W(2), W3 = s.W(3), W5 = s.W(5), W6 = s.W(6);
    const double R1 = maxOfFive(s.H(1), s.H(3), s.H(4));
    const double R2 = maxOfFive(s.H(2), s.H(5), s.H(6));
    const double C1 = maxTolerant(s.W(4), W2 + W5 + W6);
    const double band = 0.125 + 0.5 * R2, bottom = 0.125 + R2;
    Rows r;
    if (!negative) {
        r.vLine(at(0.25), at(0.125), fromEnd(0.5 * R1))
            .vLine(fromEnd(0.25), at(band), fromEnd(0.5 * R1))
            .member(3, at(0.25), at(bottom), W3, R1)
            .member(1, at(0.25 + W3), at(bottom), W1, R1)
            .member(4, at(0.25 + W1 + W3), at(bottom), C1, R1)
            .vLine(at(0.25 + W3 + 0.5 * W1), at(band), at(bottom))
            .hLine(at(0.25 + W3 + 0.5 * W1), at(0.25 + W1 + W3), at(band))
            .member(2, at(0.25 + W1 + W3), at(0.125), W2, R2)
            .member(6, at(0.25 + W1 + W2 + W3), at(0.125), W6, R2)
            .member(5, at(0.25 + W1 + W2 + W3 + W6), at(0.125), W5, R2);
        if (s.narrower(W2 + W5 + W6, C1))
            r.hLine(at(0.25 + W1 + W2 + W3 + W5 + W6), fromEnd(0.25), at(band));
        r.hLine(at(0.25), at(0.25 + W1 + W2 + W3 + 0.5 * W6), at(0.125)).dot(at(0.25), kMid).dot(fromEnd(0.25), kMid);
        return r.done(6);
    }
    r.vLine(at(0.25), at(band), fromEnd(0.5 * R1))
        .vLine(fromEnd(0.25), at(0.125), fromEnd(0.5 * R1))
        .member(4, at(0.25), at(bottom), C1, R1)
        .member(5, at(0.25), at(0.125), W5, R2)
        .member(6, at(0.25 + W5), at(0.125), W6, R2)
        .member(2, at(0.25 + W5 + W6), at(0.125), W2, R2)
        .hLine(at(0.25 + W5 + 0.5 * W6), fromEnd(0.25), at(0.125))
        .hLine(at(0.25 + W2 + W5 + W6), at(0.25 + C1 + 0.5 * W1), at(band))
        .vLine(at(0.25 + C1 + 0.5 * W1), at(band), at(bottom))
        .member(1, at(0.25 + C1), at(bottom), W1, R1)
        .member(3, at(0.25 + C1 + W1), at(bottom), W3, R1)
        .dot(at(0.25), kMid)
        .dot(fromEnd(0.25), kMid);
    return r.done(6, true);
}

Layout an(const DrawerFrame& f, bool negative)
{
    const Sizes s{f};
    const double W1 = s.W(1), W2 = s.W(2), W3 = s.W(3), W5 = s.W(5), W6 = s.W(6), H4 = s.H(4);
    const double R1 = maxTolerant(s.H(1), s.H(3));
    const double R2 = maxOfFive(s.H(2), s.H(5), s.H(6));
    const double C1 = maxTolerant(s.W(4), W1 + W3);
    const double band = H4 + 0.5 * R2;
    const bool low = s.belowMid(band);
    Rows r;
    if (!negative) {
        r.vLine(at(0.25), at(0.5 * H4), fromEnd(0.5 * R1));
        bandRail(r, fromEnd(0.25), band, R1, low);
        r.member(3, at(0.25), at(R2 + H4), W3, R1)
            .member(1, at(0.25 + W3), at(R2 + H4), W1, R1)
            .hLine(at(0.25 + W1 + W3), fromEnd(0.25), fromEnd(0.5 * R1))
            .vLine(at(0.25 + W3 + 0.5 * W1), at(band), at(R2 + H4))
            .hLine(at(0.25 + W3 + 0.5 * W1), at(0.25 + C1), at(band))
            .member(2, at(0.25 + C1), at(H4), W2, R2)
            .member(6, at(0.25 + C1 + W2), at(H4), W6, R2)
            .member(5, at(0.25 + C1 + W2 + W6), at(H4), W5, R2)
            .member(4, at(0.25), at(0), C1, H4)
            .hLine(at(0.25 + C1), at(0.25 + C1 + W2 + 0.5 * W6), at(0.5 * H4))
            .vLine(at(0.25 + C1 + W2 + 0.5 * W6), at(0.5 * H4), at(H4))
            .dot(at(0.25), kMid)
            .dot(fromEnd(0.25), low ? at(band) : kMid);
        return r.done(6);
    }
    const double row = 0.25 + W2 + W5 + W6;  // the mirrored bottom column's left end
    bandRail(r, at(0.25), band, R1, low);
    r.vLine(fromEnd(0.25), at(0.5 * H4), fromEnd(0.5 * R1))
        .member(5, at(0.25), at(H4), W5, R2)
        .member(6, at(0.25 + W5), at(H4), W6, R2)
        .member(2, at(0.25 + W5 + W6), at(H4), W2, R2)
        .member(4, at(row), at(0), C1, H4)
        .vLine(at(0.25 + W5 + 0.5 * W6), at(0.5 * H4), at(H4))
        .hLine(at(0.25 + W5 + 0.5 * W6), at(row), at(0.5 * H4))
        .hLine(at(row), at(row + 0.5 * W1), at(band))
        .vLine(at(row + 0.5 * W1), at(band), at(R2 + H4))
        .member(1, at(row), at(R2 + H4), W1, R1)
        .member(3, at(row + W1), at(R2 + H4), W3, R1);
    if (s.narrower(W1 + W3, C1))
        r.hLine(at(0.25 + W1 + W2 + W3 + W5 + W6), fromEnd(0.25), fromEnd(0.5 * R1));
    r.hLine(at(0.25), at(row), fromEnd(0.5 * R1)).dot(at(0.25), low ? at(band) : kMid).dot(fromEnd(0.25), kMid);
    return r.done(6, true);
}

Layout er(const DrawerFrame& f, bool negative)
{
    const Sizes s{f};
    const double W2 = s.W(2), W5 = s.W(5), W6 = s.W(6), H4 = s.H(4);
    const double R1 = maxTolerant(s.H(1), s.H(3));
    const double R2 = maxOfFive(s.H(2), s.H(6), s.H(5));
    const double C1 = maxTolerant(s.W(1), s.W(4)), C2 = maxTolerant(s.W(3), W2 + W5 + W6);
    const double band = H4 + 0.5 * R2;
    const bool low = s.belowMid(band);
    Rows r;
    if (!negative) {
        r.vLine(at(0.25), at(0.5 * H4), fromEnd(0.5 * R1));
        bandRail(r, fromEnd(0.25), band, R1, low);
        r.member(1, at(0.25), at(R2 + H4), C1, R1)
            .member(3, at(0.25 + C1), at(R2 + H4), C2, R1)
            .vLine(at(0.25 + 0.5 * C1), at(band), at(R2 + H4))
            .hLine(at(0.25 + 0.5 * C1), at(0.25 + C1), at(band))
            .member(2, at(0.25 + C1), at(H4), W2, R2)
            .member(6, at(0.25 + C1 + W2), at(H4), W6, R2)
            .member(5, at(0.25 + C1 + W2 + W6), at(H4), W5, R2)
            .member(4, at(0.25), at(0), C1, H4);
        if ((C2 - W2 - W5 - W6) * f.m.unitX > kTolerance)
            r.hLine(at(0.25 + C1 + W2 + W5 + W6), fromEnd(0.25), at(band));
        r.hLine(at(0.25 + C1), at(0.25 + C1 + W2 + 0.5 * W6), at(0.5 * H4))
            .vLine(at(0.25 + C1 + W2 + 0.5 * W6), at(0.5 * H4), at(H4))
            .dot(at(0.25), kMid)
            .dot(fromEnd(0.25), low ? at(band) : kMid);
        return r.done(6);
    }
    bandRail(r, at(0.25), band, R1, low);
    r.vLine(fromEnd(0.25), at(0.5 * H4), fromEnd(0.5 * R1))
        .member(3, at(0.25), at(R2 + H4), C2, R1)
        .member(5, at(0.25), at(H4), W5, R2)
        .member(6, at(0.25 + W5), at(H4), W6, R2)
        .member(2, at(0.25 + W5 + W6), at(H4), W2, R2)
        .vLine(at(0.25 + W5 + 0.5 * W6), at(0.5 * H4), at(H4))
        .hLine(at(0.25 + W5 + 0.5 * W6), at(0.25 + C2), at(0.5 * H4))
        .hLine(at(0.25 + W2 + W5 + W6), at(0.25 + C2 + 0.5 * C1), at(band))
        .vLine(at(0.25 + C2 + 0.5 * C1), at(band), at(R2 + H4))
        .member(1, at(0.25 + C2), at(R2 + H4), C1, R1)
        .member(4, at(0.25 + C2), at(0), C1, H4)
        .dot(at(0.25), low ? at(band) : kMid)
        .dot(fromEnd(0.25), kMid);
    return r.done(6, true);
}

// ---- one row, the first middle lead down ----

Layout te(const DrawerFrame& f, bool negative)
{
    const Sizes s{f};
    const double W1 = s.W(1), W2 = s.W(2);
    const double R1 = maxTolerant(s.H(1), s.H(2));
    Rows r;
    r.vLine(at(0.25), at(0.125), kMid)
        .vLine(fromEnd(0.25), at(0.125 + R1), kMid)
        .member(1, at(0.25), at(0.125), W1, R1, 1)
        .member(2, at(0.25 + W1), at(0.125), W2, R1)
        .hLine(at(0.25), at(0.25 + W1 + 0.5 * W2), at(0.125))
        .hLine(at(0.25 + 0.5 * W1), fromEnd(0.25), at(0.125 + R1))
        .dot(at(0.25), kMid)
        .dot(fromEnd(0.25), kMid);
    const Layout forward = r.done(2);
    return negative ? mirrorOf(forward, {2, 1}) : forward;
}

Layout ge(const DrawerFrame& f, bool negative)
{
    const Sizes s{f};
    const double W1 = s.W(1), W2 = s.W(2), W3 = s.W(3);
    const double R1 = maxOfFive(s.H(1), s.H(2), s.H(3));
    Rows r;
    r.member(2, at(0.25), at(0.125), W2, R1)
        .member(1, at(0.25 + W2), at(0.125), W1, R1, 1)
        .member(3, at(0.25 + W1 + W2), at(0.125), W3, R1)
        .vLine(at(0.25), at(0.125), kMid)
        .vLine(fromEnd(0.25), kMid, at(0.125 + R1))
        .hLine(at(0.25), at(0.25 + W1 + W2 + 0.5 * W3), at(0.125))
        .hLine(at(0.25 + W2 + 0.5 * W1), fromEnd(0.25), at(0.125 + R1))
        .dot(at(0.25), kMid)
        .dot(fromEnd(0.25), kMid);
    const Layout forward = r.done(3);
    return negative ? mirrorOf(forward, {3, 1, 2}) : forward;
}

Layout ji(const DrawerFrame& f, bool negative)
{
    const Sizes s{f};
    const double W1 = s.W(1), H2 = s.H(2);
    const double R1 = maxTolerant(s.H(1), s.H(3));
    const double C1 = maxTolerant(s.W(2), s.W(3));
    const double lower = 0.125 + R1 + 0.5 * H2;
    Rows r;
    r.member(1, at(0.25), at(0.125), W1, R1, 1)
        .member(3, at(0.25 + W1), at(0.125), C1, R1)
        .member(2, at(0.25 + W1), at(0.125 + R1), C1, H2)
        .vLine(at(0.25), at(0.125), kMid)
        .vLine(fromEnd(0.25), at(lower), at(0.125 + 0.5 * R1))
        .hLine(at(0.25), at(0.25 + W1 + 0.5 * C1), at(0.125))
        .vLine(at(0.25 + 0.5 * W1), at(0.125 + R1), at(lower))
        .hLine(at(0.25 + 0.5 * W1), at(0.25 + W1), at(lower))
        .dot(at(0.25), at(0.125 + 0.5 * R1))
        .dot(fromEnd(0.25), kMid);
    const Layout forward = r.done(3);
    return negative ? mirrorOf(forward, {3, 2, 1}) : forward;
}

Layout chi(const DrawerFrame& f, bool negative)
{
    const Sizes s{f};
    const double W1 = s.W(1), W2 = s.W(2), H3 = s.H(3);
    const double R1 = maxOfFive(s.H(1), s.H(2), s.H(4));
    const double C1 = maxTolerant(s.W(3), s.W(4));
    const double lower = 0.125 + R1 + 0.5 * H3;
    Rows r;
    r.member(2, at(0.25), at(0.125), W2, R1)
        .member(1, at(0.25 + W2), at(0.125), W1, R1, 1)
        .member(4, at(0.25 + W1 + W2), at(0.125), C1, R1)
        .member(3, at(0.25 + W1 + W2), at(0.125 + R1), C1, H3)
        .vLine(at(0.25), at(0.125), kMid)
        .vLine(fromEnd(0.25), at(0.125 + 0.5 * R1), at(lower))
        .hLine(at(0.25), at(0.25 + W1 + W2 + 0.5 * C1), at(0.125))
        .vLine(at(0.25 + W2 + 0.5 * W1), at(0.125 + R1), at(lower))
        .hLine(at(0.25 + W2 + 0.5 * W1), at(0.25 + W1 + W2), at(lower))
        .dot(at(0.25), at(0.125 + 0.5 * R1))
        .dot(fromEnd(0.25), kMid);
    const Layout forward = r.done(4);
    return negative ? mirrorOf(forward, {4, 3, 1, 2}) : forward;
}

// "ㄧ", "ㄕ" and "ㄠ": one row from the entry rail, in the given order; the upper line ends at the
// last member's centre, the lower line starts at the first member's.
Layout plainRow(const DrawerFrame& f, bool negative, const QList<int>& order, const QList<int>& mirroredCalls)
{
    const Sizes s{f};
    const int last = order.size();
    const double R1 = maxOfFive(s.H(1), s.H(2), s.H(3), s.H(4), last >= 5 ? s.H(5) : 0.0);
    Rows r;
    double left = 0.25, firstCentre = 0, lastCentre = 0;
    for (int i : order) {
        r.member(i, at(left), at(0.125), s.W(i), R1, i == 1 ? 1 : 0);
        if (i == 1)
            firstCentre = left + 0.5 * s.W(i);
        if (i == last)
            lastCentre = left + 0.5 * s.W(i);
        left += s.W(i);
    }
    r.vLine(at(0.25), at(0.125), kMid)
        .vLine(fromEnd(0.25), kMid, at(0.125 + R1))
        .hLine(at(0.25), at(lastCentre), at(0.125))
        .hLine(at(firstCentre), fromEnd(0.25), at(0.125 + R1))
        .dot(at(0.25), kMid)
        .dot(fromEnd(0.25), kMid);
    const Layout forward = r.done(last);
    return negative ? mirrorOf(forward, mirroredCalls) : forward;
}

Layout yi(const DrawerFrame& f, bool negative)
{
    return plainRow(f, negative, {2, 1, 4, 3}, {3, 4, 1, 2});
}

Layout shi(const DrawerFrame& f, bool negative)
{
    return plainRow(f, negative, {3, 1, 2, 4}, {4, 2, 1, 3});
}

Layout au(const DrawerFrame& f, bool negative)
{
    return plainRow(f, negative, {3, 1, 2, 5, 4}, {4, 5, 2, 1, 3});
}

// "ㄇ", "ㄘ", "ㄨ" and "ㄌ": the members before the first part (`before`, in row order), the first
// part, then a column of width C1 holding the row members `packed` (in "∧" order, the last part
// among them) and the lower member under them.
Layout column(const DrawerFrame& f, bool negative, const QList<int>& before, const QList<int>& packed, int lowerMember)
{
    const Sizes s{f};
    const int last = 1 + int(before.size()) + int(packed.size()) + 1;
    QList<int> rowMembers = {1};
    rowMembers << before << packed;
    std::sort(rowMembers.begin(), rowMembers.end());
    const double R1 = maxOfFive(s.H(rowMembers.value(0)), s.H(rowMembers.value(1)), s.H(rowMembers.value(2)),
                   rowMembers.size() > 3 ? s.H(rowMembers.value(3)) : 0.0,
                   rowMembers.size() > 4 ? s.H(rowMembers.value(4)) : 0.0);
    double run = 0;
    for (int i : packed)
        run += s.W(i);
    const double W1 = s.W(1), HL = s.H(lowerMember);
    const double C1 = maxTolerant(s.W(lowerMember), run);
    double lead = 0;  // the widths before the first part
    for (int i : before)
        lead += s.W(i);
    const double lower = 0.125 + R1 + 0.5 * HL, rowMid = 0.125 + 0.5 * R1;
    const bool filler = s.narrower(run, C1);
    Rows r;
    if (!negative) {
        double left = 0.25;
        for (int i : before) {
            r.member(i, at(left), at(0.125), s.W(i), R1);
            left += s.W(i);
        }
        r.member(1, at(left), at(0.125), W1, R1, 1);
        const double columnLeft = left + W1;
        double lastCentre = 0;
        left = columnLeft;
        for (int i : packed) {
            r.member(i, at(left), at(0.125), s.W(i), R1);
            if (i == last)
                lastCentre = left + 0.5 * s.W(i);
            left += s.W(i);
        }
        r.member(lowerMember, at(columnLeft), at(0.125 + R1), C1, HL);
        if (filler)
            r.hLine(at(left), fromEnd(0.25), at(rowMid));
        r.vLine(at(0.25), at(0.125), kMid);
        if (before.isEmpty())  // "ㄘ" draws its exit rail upward
            r.vLine(fromEnd(0.25), at(lower), at(rowMid));
        else
            r.vLine(fromEnd(0.25), at(rowMid), at(lower));
        r.hLine(at(0.25), at(lastCentre), at(0.125))
            .vLine(at(0.25 + lead + 0.5 * W1), at(0.125 + R1), at(lower))
            .hLine(at(0.25 + lead + 0.5 * W1), at(columnLeft), at(lower))
            .dot(at(0.25), at(rowMid))
            .dot(fromEnd(0.25), kMid);
        return r.done(last);
    }
    // Mirrored: the column first, its row members packed from its left end in mirrored order.
    double left = 0.25, lastCentre = 0;
    for (auto it = packed.rbegin(); it != packed.rend(); ++it) {
        r.member(*it, at(left), at(0.125), s.W(*it), R1);
        if (*it == last)
            lastCentre = left + 0.5 * s.W(*it);
        left += s.W(*it);
    }
    r.member(lowerMember, at(0.25), at(0.125 + R1), C1, HL);
    if (filler)
        r.hLine(at(left), at(0.25 + C1), at(rowMid));
    r.member(1, at(0.25 + C1), at(0.125), W1, R1, 1);
    left = 0.25 + C1 + W1;
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
        r.member(*it, at(left), at(0.125), s.W(*it), R1);
        left += s.W(*it);
    }
    const double centre = 0.25 + C1 + 0.5 * W1;
    r.vLine(at(0.25), at(rowMid), at(lower)).vLine(fromEnd(0.25), at(0.125), kMid);
    if (before.isEmpty())  // "ㄘ" runs the lead from the lower member up to the part
        r.hLine(at(0.25 + C1), at(centre), at(lower)).vLine(at(centre), at(lower), at(0.125 + R1));
    else
        r.vLine(at(centre), at(0.125 + R1), at(lower)).hLine(at(centre), at(0.25 + C1), at(lower));
    r.hLine(at(lastCentre), fromEnd(0.25), at(0.125)).dot(at(0.25), kMid).dot(fromEnd(0.25), at(rowMid));
    return r.done(last, true);
}

Layout mo(const DrawerFrame& f, bool negative)
{
    return column(f, negative, {2}, {5, 4}, 3);
}

Layout ce(const DrawerFrame& f, bool negative)
{
    return column(f, negative, {}, {2, 4}, 3);
}

Layout wu(const DrawerFrame& f, bool negative)
{
    return column(f, negative, {3}, {2, 5}, 4);
}

Layout le(const DrawerFrame& f, bool negative)
{
    return column(f, negative, {3}, {2, 6, 5}, 4);
}

class Painter {
public:
    Painter(DrawerFrame& f, const Layout& layout) : f_(f), layout_(layout) {}

    void draw() const
    {
        bool dots = false;
        for (const Row& r : layout_.rows) {
            switch (r.kind) {
            case Row::Member:
                drawMember(r);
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
    double xOf(const Offset& o) const { return f_.x + o.whole * f_.w + o.units * f_.m.unitX; }
    double yOf(const Offset& o) const { return f_.y + o.whole * f_.h + o.units * f_.m.unitY; }

    void drawMember(const Row& r) const
    {
        const int i = r.member;
        const bool first = i == 1, last = i == layout_.memberCount;
        QString side;
        if (first || last) {
            side = f_.sides.value(first ? 0 : 1);
            if (layout_.mirrored)
                side = swapSide(side);
        }
        // The three-terminal parts keep their own entry text; mirrored, they face the other way.
        const QString text = f_.member(i);
        const QString entered =
            layout_.mirrored && !first && !last && !text.isEmpty() ? partnerTerminal(text) : text;
        f_.drawMember(entered, xOf(r.x1), yOf(r.y1), r.width * f_.m.unitX, r.height * f_.m.unitY, r.middleLeadDown,
                      side);
    }

    DrawerFrame& f_;
    const Layout& layout_;
};

using LayoutOf = Layout (*)(const DrawerFrame&, bool negative);

struct LeadsCode {
    char16_t code;
    LayoutOf layout;
};

// Bopomofo letters but for the first, the dot above.
constexpr LeadsCode kLeadsCodes[] = {
    {u'\u02d9', dotAbove}, {u'\u311a', ya}, {u'\u311e', ai},  {u'\u3122', an},  {u'\u3126', er},  {u'\u3106', po},
    {u'\u310a', te},       {u'\u310d', ge}, {u'\u3110', ji},  {u'\u3114', chi}, {u'\u3127', yi},  {u'\u3107', mo},
    {u'\u3115', shi},      {u'\u3118', ce}, {u'\u3128', wu},  {u'\u3120', au},  {u'\u310c', le},
};

}  // namespace

bool drawPairLeadsTemplate(DrawerFrame& f)
{
    if (f.kindCode.size() != 1)
        return false;
    const char16_t code = f.kindCode.at(0).unicode();
    for (const LeadsCode& entry : kLeadsCodes) {
        if (entry.code != code)
            continue;
        const double mid = f.y + f.m.halfHeight;
        f.penWidth(0);
        f.hLine(f.x, f.x + f.m.quarterUnitX, mid);
        f.hLine(f.x + f.w, f.x + f.w - f.m.quarterUnitX, mid);
        if (f.mark == kPositive || f.mark == kNegative)
            Painter(f, entry.layout(f, f.mark == kNegative)).draw();
        return true;
    }
    return false;
}

}  // namespace qm
