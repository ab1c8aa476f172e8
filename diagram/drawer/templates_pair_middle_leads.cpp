// The templates of two three-terminal parts whose middle leads meet: directly, the first part's
// box standing on the second's ("а" to "е"), or through a member in a row between them ("ж" to
// "л"). The first part (m1) stands in the top row with its middle lead down, the second (the
// last member) in the bottom row with its middle lead up; two rails a quarter unit inside the
// box's edges carry the part's two nodes. Entered by "∨", the drawing is the mirror image of the
// "∧" one, except where a row narrower than its column keeps to the column's left end.
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "diagram/drawer/diagram_lines.h"
#include "diagram/drawer/drawer_frame.h"
#include "diagram/fold/fold_helpers.h"

namespace qm {

namespace {

const QString kPositive = QStringLiteral("∧");
const QString kNegative = QStringLiteral("∨");
constexpr double kTolerance = 1e-7;

constexpr char16_t kFacingOneAcross = u'\u0430';      // а
constexpr char16_t kFacingBothAcross = u'\u0431';     // б
constexpr char16_t kFacingTwoColumns = u'\u0432';     // в
constexpr char16_t kFacingCrossed = u'\u0433';        // г
constexpr char16_t kFacingColumnsAndOne = u'\u0434';  // д
constexpr char16_t kFacingThreeColumns = u'\u0435';   // е
constexpr char16_t kJoinedWires = u'\u0436';          // ж
constexpr char16_t kJoinedTopRight = u'\u0437';       // з
constexpr char16_t kJoinedBottomLeft = u'\u0438';     // и
constexpr char16_t kJoinedBottomRight = u'\u0439';    // й
constexpr char16_t kJoinedTwoColumns = u'\u043a';     // к
constexpr char16_t kJoinedAllMembers = u'\u043b';     // л

// Pixel offsets from the box's corner turned into canvas coordinates, mirrored left to right for
// the "∨" drawing of the mirrored codes. Entered by "∨", the two three-terminal parts take their
// sides swapped and every other member is entered from its other end; a mirrored drawing holds
// its members back and draws them in the order its code names, since the first part end drawn
// at a node is the one that shows the node's free-branch mark.
class PairLayout {
public:
    PairLayout(const DrawerFrame& frame, bool vee, bool mirrored) : f(frame), vee_(vee), mirrored_(mirrored) {}

    const DrawerFrame& f;
    bool vee() const { return vee_; }

    double X(double dx) const { return mirrored_ ? f.x + f.w - dx : f.x + dx; }
    double Y(double dy) const { return f.y + dy; }
    void hLine(double dx1, double dx2, double dy) const { f.hLine(X(dx1), X(dx2), Y(dy)); }
    void vLine(double dx, double dy1, double dy2) const { f.vLine(X(dx), Y(dy1), Y(dy2)); }

    // A two-terminal member. A member past the record's end stays empty: its partner would be a
    // text that names no part, yet is drawn as one.
    void member(int i, double dx, double dy, double boxW, double boxH)
    {
        const QString& stored = f.member(i);
        const QString text = vee_ && !stored.isEmpty() ? partnerTerminal(stored) : stored;
        place(i, text, dx, dy, boxW, boxH, 0, {});
    }
    // A three-terminal part; `sideIndex` 1 or 2 picks its entry of `sides`.
    void threeTerminal(int i, int sideIndex, double dx, double dy, double boxW, double boxH, int middleLeadDown)
    {
        const QString side = f.sides.value(sideIndex - 1);
        place(i, f.member(i), dx, dy, boxW, boxH, middleLeadDown, vee_ ? swapSide(side) : side);
    }

    // The held-back members in the order given, then the junction dots on the two rails.
    void finish(std::initializer_list<int> mirroredOrder)
    {
        for (const int i : mirroredOrder)
            for (const Call& c : held_)
                if (c.index == i)
                    f.drawMember(c.text, c.left, c.top, c.width, c.height, c.middleLeadDown, c.side);
        const double q = f.m.quarterUnitX;
        f.dots({{X(q), Y(f.m.halfHeight)}, {X(f.w - q), Y(f.m.halfHeight)}});
    }

private:
    struct Call {
        int index;
        QString text;
        double left, top, width, height;
        int middleLeadDown;
        QString side;
    };

    void place(int i, const QString& text, double dx, double dy, double boxW, double boxH, int middleLeadDown,
               const QString& side)
    {
        const double left = mirrored_ ? f.x + f.w - dx - boxW : f.x + dx;
        if (mirrored_)
            held_.push_back({i, text, left, Y(dy), boxW, boxH, middleLeadDown, side});
        else
            f.drawMember(text, left, Y(dy), boxW, boxH, middleLeadDown, side);
    }

    bool vee_;
    bool mirrored_;
    std::vector<Call> held_;
};

// Sizes in pixels: a member's own, and the larger of several members' (the tolerant maximum
// taken in grid units, in the order given).
struct Sizes {
    const DrawerFrame& f;
    double w(int i) const { return f.memberPixelWidth(i); }
    double h(int i) const { return f.memberPixelHeight(i); }
    double maxW(int a, int b) const { return maxTolerant(f.memberWidth(a), f.memberWidth(b)) * f.m.unitX; }
    double maxH(int a, int b) const { return maxTolerant(f.memberHeight(a), f.memberHeight(b)) * f.m.unitY; }
    double maxH(int a, int b, int c) const
    {
        return maxOfFive(f.memberHeight(a), f.memberHeight(b), f.memberHeight(c)) * f.m.unitY;
    }
};

// ---- Facing middle leads ----------------------------------------------------------------------

// "а": X (m2) in the top row beside the column of the first part (m1) over the second (m3); a
// wire under X joins the left rail to the second part's left end.
void drawOneAcross(PairLayout& p)
{
    const DrawerFrame& f = p.f;
    const Sizes s{f};
    const double q = f.m.quarterUnitX, top = s.maxH(1, 2), bottomMid = top + s.h(3) / 2;
    const double column = s.maxW(1, 3);
    p.vLine(q, top / 2, bottomMid);
    p.vLine(f.w - q, top / 2, bottomMid);
    p.member(2, q, 0, s.w(2), top);
    p.threeTerminal(1, 1, q + s.w(2), 0, column, top, 1);
    p.threeTerminal(3, 2, q + s.w(2), top, column, s.h(3), 0);
    p.hLine(q, q + s.w(2), bottomMid);
    p.finish({2, 1, 3});
}

// "б": X and Y (m2, m3) in the top row either side of the first part, the second part (m4) under
// it; wires under X and Y join the rails to the second part's ends.
void drawBothAcross(PairLayout& p)
{
    const DrawerFrame& f = p.f;
    const Sizes s{f};
    const double q = f.m.quarterUnitX, top = s.maxH(1, 2, 3), bottomMid = top + s.h(4) / 2;
    const double column = s.maxW(1, 4);
    p.vLine(q, top / 2, bottomMid);
    p.vLine(f.w - q, top / 2, bottomMid);
    p.member(2, q, 0, s.w(2), top);
    p.threeTerminal(1, 1, q + s.w(2), 0, column, top, 1);
    p.member(3, q + s.w(2) + column, 0, s.w(3), top);
    p.threeTerminal(4, 2, q + s.w(2), top, column, s.h(4), 0);
    p.hLine(q, q + s.w(2), bottomMid);
    p.hLine(f.w - q, f.w - q - s.w(3), bottomMid);
    p.finish({3, 1, 2, 4});
}

// "в": the column of X over Z (m2, m3) beside the column of the two parts (m1 over m4).
void drawTwoColumns(PairLayout& p)
{
    const DrawerFrame& f = p.f;
    const Sizes s{f};
    const double q = f.m.quarterUnitX, top = s.maxH(1, 2), bottom = s.maxH(3, 4);
    const double left = s.maxW(2, 3), column = s.maxW(1, 4);
    p.vLine(q, top / 2, top + bottom / 2);
    p.vLine(f.w - q, top / 2, top + bottom / 2);
    p.member(2, q, 0, left, top);
    p.threeTerminal(1, 1, q + left, 0, column, top, 1);
    p.member(3, q, top, left, bottom);
    p.threeTerminal(4, 2, q + left, top, column, bottom, 0);
    p.finish({1, 2, 4, 3});
}

// "г": X (m2) beside the first part in the top row, Z (m3) beside the second part in the bottom
// row; a wire under X joins the left rail to the second part, one over Z the right rail to the
// first part.
void drawCrossed(PairLayout& p)
{
    const DrawerFrame& f = p.f;
    const Sizes s{f};
    const double q = f.m.quarterUnitX, top = s.maxH(1, 2), bottom = s.maxH(3, 4);
    const double column = s.maxW(1, 4);
    p.vLine(q, top / 2, top + bottom / 2);
    p.vLine(f.w - q, top / 2, top + bottom / 2);
    p.member(2, q, 0, s.w(2), top);
    p.threeTerminal(1, 1, q + s.w(2), 0, column, top, 1);
    p.threeTerminal(4, 2, q + s.w(2), top, column, bottom, 0);
    p.member(3, q + s.w(2) + column, top, s.w(3), bottom);
    p.hLine(q, q + s.w(2), top + bottom / 2);
    p.hLine(f.w - q, f.w - q - s.w(3), top / 2);
    p.finish({1, 2, 4, 3});
}

// "д": the columns X over Z (m2, m4) and the two parts (m1, m5), then Y (m3) in the top row; a
// wire under Y joins the right rail to the second part's right end.
void drawColumnsAndOne(PairLayout& p)
{
    const DrawerFrame& f = p.f;
    const Sizes s{f};
    const double q = f.m.quarterUnitX, top = s.maxH(1, 2, 3), bottom = s.maxH(4, 5);
    const double left = s.maxW(2, 4), column = s.maxW(1, 5);
    p.vLine(q, top / 2, top + bottom / 2);
    p.vLine(f.w - q, top / 2, top + bottom / 2);
    p.member(2, q, 0, left, top);
    p.threeTerminal(1, 1, q + left, 0, column, top, 1);
    p.member(3, q + column + left, 0, s.w(3), top);
    p.member(4, q, top, left, bottom);
    p.threeTerminal(5, 2, q + left, top, column, bottom, 0);
    p.hLine(f.w - q, f.w - q - s.w(3), top + bottom / 2);
    p.finish({3, 1, 2, 5, 4});
}

// "е": three columns, X over Z (m2, m4), the two parts (m1, m6), Y over U (m3, m5).
void drawThreeColumns(PairLayout& p)
{
    const DrawerFrame& f = p.f;
    const Sizes s{f};
    const double q = f.m.quarterUnitX, top = s.maxH(1, 2, 3), bottom = s.maxH(4, 5, 6);
    const double left = s.maxW(2, 4), column = s.maxW(1, 6), right = s.maxW(3, 5);
    p.vLine(q, top / 2, top + bottom / 2);
    p.vLine(f.w - q, top / 2, top + bottom / 2);
    p.member(2, q, 0, left, top);
    p.threeTerminal(1, 1, q + left, 0, column, top, 1);
    p.member(3, q + column + left, 0, right, top);
    p.member(4, q, top, left, bottom);
    p.threeTerminal(6, 2, q + left, top, column, bottom, 0);
    p.member(5, q + column + left, top, right, bottom);
    p.finish({3, 1, 2, 5, 6, 4});
}

// ---- Joined middle leads ----------------------------------------------------------------------

// The larger of two widths given in grid units, compared in pixels.
double pixelMax(const DrawerFrame& f, double a, double b)
{
    return maxTolerant(a * f.m.unitX, b * f.m.unitX);
}

// A row shorter than its column by more than the tolerance gets a filler line.
bool shorterThan(double row, double column)
{
    return row - column < -kTolerance;
}

// The first part's middle lead carried from the top of the middle row (`top`) to the joining
// member (m2) at `memberLeft`, and on from its right end to the second part's middle lead at
// `secondCentre`, down to the bottom row.
void joinMiddles(PairLayout& p, double firstCentre, double memberLeft, double secondCentre, double top)
{
    const Sizes s{p.f};
    const double row = top + s.h(2) / 2;
    p.vLine(firstCentre, top, row);
    p.hLine(firstCentre, memberLeft, row);
    p.member(2, memberLeft, top, s.w(2), s.h(2));
    p.hLine(memberLeft + s.w(2), secondCentre, row);
    p.vLine(secondCentre, row, top + s.h(2));
}

// The same join laid out from the second part at the left: up from its middle lead at
// `secondCentre` to the joining member at `memberLeft`, and from the member's right end to the
// first part's middle lead at `firstCentre` (that line drawn from the member's end when
// `fromMember`, else toward it).
void joinMiddlesFromSecond(PairLayout& p, double secondCentre, double memberLeft, double firstCentre, double top,
                           bool fromMember)
{
    const Sizes s{p.f};
    const double row = top + s.h(2) / 2;
    p.vLine(secondCentre, top + s.h(2), row);
    p.hLine(secondCentre, memberLeft, row);
    p.member(2, memberLeft, top, s.w(2), s.h(2));
    if (fromMember)
        p.hLine(memberLeft + s.w(2), firstCentre, row);
    else
        p.hLine(firstCentre, memberLeft + s.w(2), row);
    p.vLine(firstCentre, row, top);
}

// The top row from the left rail: m3, then the first part with its middle lead down.
void drawFirstPartRow(PairLayout& p, double top)
{
    const Sizes s{p.f};
    const double q = p.f.m.quarterUnitX;
    p.member(3, q, 0, s.w(3), top);
    p.threeTerminal(1, 1, q + s.w(3), 0, s.w(1), top, 1);
}

void drawRails(PairLayout& p, double top, double bottom)
{
    const double q = p.f.m.quarterUnitX;
    p.vLine(q, top, bottom);
    p.vLine(p.f.w - q, top, bottom);
}

// "ж": m3 and the first part in the top row, the first part's right end wired to the right rail;
// the joining member m2 in the middle row; the second part (m4) alone in the bottom row, its left
// end wired to the left rail.
void drawJoinedWires(PairLayout& p)
{
    const DrawerFrame& f = p.f;
    const Sizes s{f};
    const double q = f.m.quarterUnitX, A = s.maxH(1, 3), B = A + s.h(2);
    const double w1 = s.w(1), w3 = s.w(3), chain = q + w1 + w3;
    drawRails(p, A / 2, B + s.h(4) / 2);
    drawFirstPartRow(p, A);
    p.hLine(chain, f.w - q, A / 2);
    joinMiddles(p, q + w1 / 2 + w3, chain, f.w - q - s.w(4) / 2, A);
    p.threeTerminal(4, 2, chain + s.w(2), B, s.w(4), s.h(4), 0);
    p.hLine(q, f.w - q - s.w(4), B + s.h(4) / 2);
    p.finish({4, 2, 1, 3});
}

// "з": the top row ends in m4, the column over the chain of m2 and the second part (m5); the
// second part's right end reaches the right rail by a filler line when the chain is shorter.
void drawJoinedTopRight(PairLayout& p)
{
    const DrawerFrame& f = p.f;
    const Sizes s{f};
    const double q = f.m.quarterUnitX, A = s.maxH(1, 3, 4), B = A + s.h(2), bottomMid = B + s.h(5) / 2;
    const double w1 = s.w(1), w2 = s.w(2), w3 = s.w(3), w5 = s.w(5);
    const double column = pixelMax(f, f.memberWidth(4), f.memberWidth(2) + f.memberWidth(5));
    drawRails(p, A / 2, bottomMid);
    if (!p.vee()) {
        drawFirstPartRow(p, A);
        p.member(4, q + w1 + w3, 0, column, A);
        joinMiddles(p, q + w1 / 2 + w3, q + w1 + w3, q + w1 + w2 + w3 + w5 / 2, A);
        p.threeTerminal(5, 2, q + w1 + w2 + w3, B, w5, s.h(5), 0);
        p.hLine(q, q + w1 + w2 + w3, bottomMid);
        if (shorterThan(w2 + w5, column))
            p.hLine(q + w1 + w2 + w3 + w5, f.w - q, bottomMid);
    } else {
        p.member(4, q, 0, column, A);
        p.threeTerminal(5, 2, q, B, w5, s.h(5), 0);
        p.hLine(q + w5, f.w - q, bottomMid);
        joinMiddlesFromSecond(p, q + w5 / 2, q + w5, q + column + w1 / 2, A, false);
        p.threeTerminal(1, 1, q + column, 0, w1, A, 1);
        p.member(3, f.w - q - w3, 0, w3, A);
    }
    p.finish({});
}

// "и": as "ж", with m4 in the bottom row under m3 and the first part, joining the left rail to the
// second part's left end. m4's column is as wide as m3 and the first part together, or as m4
// itself where that is wider (the fold sizes the part for it): the joining member and the second
// part then move right with the column.
void drawJoinedBottomLeft(PairLayout& p)
{
    const DrawerFrame& f = p.f;
    const Sizes s{f};
    const double q = f.m.quarterUnitX, A = s.maxH(1, 3), B = A + s.h(2), bottom = s.maxH(4, 5);
    const double w1 = s.w(1), w2 = s.w(2), w3 = s.w(3), w5 = s.w(5);
    const double column = pixelMax(f, f.memberWidth(1) + f.memberWidth(3), f.memberWidth(4));
    drawRails(p, A / 2, B + bottom / 2);
    drawFirstPartRow(p, A);
    p.hLine(q + w1 + w3, f.w - q, A / 2);
    joinMiddles(p, q + w1 / 2 + w3, q + column, q + column + w2 + w5 / 2, A);
    p.member(4, q, B, column, bottom);
    p.threeTerminal(5, 2, q + column + w2, B, w5, bottom, 0);
    p.hLine(q + column, q + column + w2, B + bottom / 2);
    p.finish({5, 2, 1, 3, 4});
}

// "й": as "ж", with m4 after the second part in the bottom row, at the right rail.
void drawJoinedBottomRight(PairLayout& p)
{
    const DrawerFrame& f = p.f;
    const Sizes s{f};
    const double q = f.m.quarterUnitX, A = s.maxH(1, 3), B = A + s.h(2), bottom = s.maxH(4, 5);
    const double w1 = s.w(1), w2 = s.w(2), w3 = s.w(3), w5 = s.w(5), chain = q + w1 + w2 + w3;
    drawRails(p, A / 2, B + bottom / 2);
    drawFirstPartRow(p, A);
    p.hLine(q + w1 + w3, f.w - q, A / 2);
    joinMiddles(p, q + w1 / 2 + w3, q + w1 + w3, chain + w5 / 2, A);
    p.threeTerminal(5, 2, chain, B, w5, bottom, 0);
    p.member(4, f.w - q - s.w(4), B, s.w(4), bottom);
    p.hLine(q, chain, B + bottom / 2);
    p.finish({4, 5, 2, 1, 3});
}

// "к" and "л": two columns. The left one holds m3 and the first part over m5; the right one m4
// over the chain of m2, the second part and ("л") m6 after it. Each column is as wide as its
// wider row, and a filler line closes a shorter row's gap to the rail or to the next column.
void drawJoinedColumns(PairLayout& p, bool withLast)
{
    const DrawerFrame& f = p.f;
    const Sizes s{f};
    const int second = withLast ? 7 : 6;
    const double q = f.m.quarterUnitX, A = s.maxH(1, 3, 4), B = A + s.h(2);
    const double bottom = withLast ? s.maxH(5, 6, 7) : s.maxH(5, 6), bottomMid = B + bottom / 2;
    const double w1 = s.w(1), w2 = s.w(2), w3 = s.w(3), wt = s.w(second), w6 = withLast ? s.w(6) : 0.0;
    const double left = pixelMax(f, f.memberWidth(5), f.memberWidth(1) + f.memberWidth(3));
    const double chainGrid = f.memberWidth(2) + f.memberWidth(second) + (withLast ? f.memberWidth(6) : 0.0);
    const double right = pixelMax(f, f.memberWidth(4), chainGrid);
    const bool topShort = shorterThan(w1 + w3, left);
    drawRails(p, A / 2, bottomMid);
    if (!p.vee()) {
        drawFirstPartRow(p, A);
        if (topShort)
            p.hLine(q + w1 + w3, q + left, A / 2);
        p.member(5, q, B, left, bottom);
        p.member(4, q + left, 0, right, A);
        joinMiddles(p, q + w1 / 2 + w3, q + left, q + left + w2 + wt / 2, A);
        p.threeTerminal(second, 2, q + left + w2, B, wt, bottom, 0);
        if (withLast)
            p.member(6, q + left + w2 + wt, B, w6, bottom);
        p.hLine(q + left, q + left + w2, bottomMid);
        if (shorterThan(w2 + wt + w6, right))
            p.hLine(q + left + w2 + wt + w6, f.w - q, bottomMid);
    } else {
        p.member(4, q, 0, right, A);
        if (withLast)
            p.member(6, q, B, w6, bottom);
        p.threeTerminal(second, 2, q + w6, B, wt, bottom, 0);
        p.hLine(q + w6 + wt, f.w - q - left, bottomMid);
        joinMiddlesFromSecond(p, q + w6 + wt / 2, q + w6 + wt, q + right + w1 / 2, A, true);
        p.threeTerminal(1, 1, q + right, 0, w1, A, 1);
        p.member(3, q + right + w1, 0, w3, A);
        p.member(5, q + right, B, left, bottom);
        if (topShort)
            p.hLine(q + right + w1 + w3, f.w - q, A / 2);
    }
    p.finish({});
}

// The two end leads; true when the part is entered by "∧" or "∨", the only marks its drawing
// knows.
bool drawEndLeads(DrawerFrame& f)
{
    const double mid = f.y + f.m.halfHeight;
    f.penWidth(0);
    f.hLine(f.x, f.x + f.m.quarterUnitX, mid);
    f.hLine(f.x + f.w, f.x + f.w - f.m.quarterUnitX, mid);
    return f.mark == kPositive || f.mark == kNegative;
}

struct PairTemplate {
    char16_t code;
    void (*draw)(PairLayout&);
    // Entered by "∨", the mirror image; else laid out afresh from the left rail, so that a row
    // shorter than its column keeps to the column's left end either way.
    bool mirrored;
};

constexpr PairTemplate kFacingTemplates[] = {
    {kFacingOneAcross, drawOneAcross, true},         {kFacingBothAcross, drawBothAcross, true},
    {kFacingTwoColumns, drawTwoColumns, true},       {kFacingCrossed, drawCrossed, true},
    {kFacingColumnsAndOne, drawColumnsAndOne, true}, {kFacingThreeColumns, drawThreeColumns, true},
};

constexpr PairTemplate kJoinedTemplates[] = {
    {kJoinedWires, drawJoinedWires, true},
    {kJoinedTopRight, drawJoinedTopRight, false},
    {kJoinedBottomLeft, drawJoinedBottomLeft, true},
    {kJoinedBottomRight, drawJoinedBottomRight, true},
    {kJoinedTwoColumns, [](PairLayout& p) { drawJoinedColumns(p, false); }, false},
    {kJoinedAllMembers, [](PairLayout& p) { drawJoinedColumns(p, true); }, false},
};

template <std::size_t N>
bool drawPairTemplate(DrawerFrame& f, const PairTemplate (&templates)[N])
{
    if (f.kindCode.size() != 1)
        return false;
    const char16_t code = f.kindCode.at(0).unicode();
    for (const PairTemplate& t : templates) {
        if (t.code != code)
            continue;
        if (drawEndLeads(f)) {
            const bool vee = f.mark == kNegative;
            PairLayout p(f, vee, vee && t.mirrored);
            t.draw(p);
        }
        return true;
    }
    return false;
}

}  // namespace

bool drawPairFacingMiddleLeadsTemplate(DrawerFrame& f)
{
    return drawPairTemplate(f, kFacingTemplates);
}

bool drawPairJoinedMiddleLeadsTemplate(DrawerFrame& f)
{
    return drawPairTemplate(f, kJoinedTemplates);
}

}  // namespace qm
