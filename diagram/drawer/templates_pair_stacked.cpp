// The templates of a pair of three-terminal parts stacked in three rows ("┠", "┩", "┡", "┪", "┢",
// "┫", "┣"): a top row holding the first part, a column under it holding m2 (and in some codes a
// bottom member), and the second part at the bottom right. The "∨" drawing is the mirror image,
// except that the top row stays packed at the column's left end.
#include <algorithm>

#include <QList>

#include "diagram/drawer/diagram_lines.h"
#include "diagram/drawer/drawer_frame.h"
#include "diagram/fold/fold_helpers.h"

namespace qm {

namespace {

const QString kPositive = QStringLiteral("∧");
const QString kNegative = QStringLiteral("∨");
constexpr double kTolerance = 1e-7;

// How one code fills the rows.
struct StackedCode {
    char16_t code;
    QList<int> top;   // the top row, left to right in the "∧" drawing
    int middle;       // the middle row's second member (0: none, "┡")
    int bottom;       // the column's bottom member (0: none)
    int last;         // the second three-terminal part
};

const StackedCode kStackedCodes[] = {
    {u'\u2520', {1, 3}, 4, 0, 5},        // ┠
    {u'\u2529', {1}, 4, 3, 5},           // ┩
    {u'\u2521', {3, 1, 4}, 0, 5, 6},     // ┡
    {u'\u252a', {3, 1, 4}, 5, 0, 6},     // ┪
    {u'\u2522', {3, 1}, 5, 4, 6},        // ┢
    {u'\u252b', {1, 3}, 5, 4, 6},        // ┫
    {u'\u2523', {3, 1, 4}, 6, 5, 7},     // ┣
};

// Grid-unit offsets turned into pixels from the box's corner or far edges.
struct Grid {
    const DrawerFrame& f;
    double X(double u) const { return f.x + u * f.m.unitX; }
    double fromRight(double u) const { return f.x + f.w - u * f.m.unitX; }
    double Y(double u) const { return f.y + u * f.m.unitY; }
    double fromBottom(double u) const { return f.y + f.h - u * f.m.unitY; }
    double mid() const { return f.y + f.m.halfHeight; }
};

void drawStacked(DrawerFrame& f, const StackedCode& c)
{
    const Grid g{f};
    const bool mirrored = f.mark == kNegative;
    auto W = [&](int i) { return i > 0 ? f.memberWidth(i) : 0.0; };
    auto Hh = [&](int i) { return i > 0 ? f.memberHeight(i) : 0.0; };

    // "┩" stretches its one top member over the column.
    const bool stretchedTop = c.top.size() == 1;
    // Sums and maxima of the top row taken in member order.
    QList<int> byIndex = c.top;
    std::sort(byIndex.begin(), byIndex.end());
    double topWidth = 0;
    for (int i : byIndex)
        topWidth += W(i);
    double C = 0;
    double R1 = 0;
    if (c.top.size() == 1) {
        C = maxOfFive(W(1), W(2), W(3));
        R1 = Hh(1);
    } else {
        const double tallest = c.top.size() == 3 ? maxOfFive(Hh(byIndex[0]), Hh(byIndex[1]), Hh(byIndex[2]))
                                                 : maxTolerant(Hh(byIndex[0]), Hh(byIndex[1]));
        R1 = tallest;
        C = c.bottom ? maxOfFive(topWidth, W(2), W(c.bottom)) : maxTolerant(topWidth, W(2));
    }
    const double R2 = c.middle ? maxTolerant(Hh(2), Hh(c.middle)) : Hh(2);
    const double R3 = c.bottom ? maxTolerant(Hh(c.bottom), Hh(c.last)) : Hh(c.last);
    const double Wm = W(c.middle), Wl = W(c.last);
    const double topMid = 0.125 + 0.5 * R1, rowMid = 0.125 + R1 + 0.5 * R2, bottomTop = 0.125 + R1 + R2;
    // "┠" measures its bottom row's middle down from the top; the others up from the bottom edge.
    const double bottomMid = c.code == u'\u2520' ? g.Y(bottomTop + 0.5 * R3) : g.fromBottom(0.5 * R3);
    const bool filler = !stretchedTop && topWidth * f.m.unitX - C * f.m.unitX < -kTolerance;

    auto call = [&](int i, double left, double top, double width, double height) {
        const QString text = f.member(i);
        if (i == 1 || i == c.last) {
            QString side = f.sides.value(i == 1 ? 0 : 1);
            f.drawMember(text, g.X(left), g.Y(top), width * f.m.unitX, height * f.m.unitY, 0,
                         mirrored ? swapSide(side) : side);
            return;
        }
        const QString entered = mirrored && !text.isEmpty() ? partnerTerminal(text) : text;
        f.drawMember(entered, g.X(left), g.Y(top), width * f.m.unitX, height * f.m.unitY);
    };
    auto memberWidth = [&](int i) { return stretchedTop ? C : W(i); };

    if (!mirrored) {
        double beforeFirst = 0;
        for (int i : c.top) {
            if (i == 1)
                break;
            beforeFirst += W(i);
        }
        f.vLine(g.X(0.25), g.Y(0.125), g.mid());
        f.vLine(g.fromRight(0.25), g.fromBottom(0.5 * R3), g.mid());
        f.hLine(g.X(0.25), g.X(0.5 + beforeFirst + 0.5 * memberWidth(1)), g.Y(0.125));
        double left = 0.5;
        for (int i : c.top) {
            call(i, left, 0.125, memberWidth(i), R1);
            left += memberWidth(i);
        }
        if (c.middle == 0) {  // "┡": the top row runs on to the last part's middle lead
            const double tap = 0.5 + C + 0.5 * Wl;
            f.hLine(g.X(0.5 + topWidth), g.X(tap), g.Y(topMid));
            f.vLine(g.X(0.5), g.Y(topMid), g.fromBottom(0.5 * R3));
            f.vLine(g.X(tap), g.Y(topMid), g.Y(bottomTop));
            call(2, 0.5, 0.125 + R1, C, R2);
            f.hLine(g.X(0.5 + C), g.X(tap), g.Y(rowMid));
            call(c.bottom, 0.5, bottomTop, C, R3);
            call(c.last, 0.5 + C, bottomTop, Wl, R3);
            f.dots({{g.X(0.5), g.Y(rowMid)}, {g.X(tap), g.Y(rowMid)}});
            return;
        }
        if (filler)
            f.hLine(g.X(0.5 + topWidth), g.X(0.5 + C), g.Y(topMid));
        f.vLine(g.X(0.5), g.Y(topMid), g.fromBottom(0.5 * R3));
        f.vLine(g.X(0.5 + C), g.Y(topMid), g.Y(rowMid));
        call(2, 0.5, 0.125 + R1, C, R2);
        auto bottomLine = [&] {
            f.hLine(g.X(c.bottom ? 0.5 + C : 0.5), g.X(0.5 + C + Wm), bottomMid);
        };
        if (stretchedTop) {  // "┩" draws its bottom column member before the middle row's second one
            call(c.bottom, 0.5, bottomTop, C, R3);
            bottomLine();
        }
        call(c.middle, 0.5 + C, 0.125 + R1, Wm, R2);
        f.hLine(g.X(0.5 + C + Wm), g.X(0.5 + C + Wm + 0.5 * Wl), g.Y(rowMid));
        f.vLine(g.X(0.5 + C + Wm + 0.5 * Wl), g.Y(rowMid), g.Y(bottomTop));
        if (!stretchedTop && c.bottom)
            call(c.bottom, 0.5, bottomTop, C, R3);
        call(c.last, 0.5 + C + Wm, bottomTop, Wl, R3);
        if (!stretchedTop)
            bottomLine();
        f.dots({{g.X(0.5), g.Y(rowMid)}, {g.X(0.5 + C), g.Y(rowMid)}});
        return;
    }

    // Mirrored: the last part at the bottom left, the column to its right, the top row packed at
    // the column's left end in reversed order.
    const double column = 0.25 + Wm + Wl;  // the column's left edge
    QList<int> topBack(c.top.rbegin(), c.top.rend());
    double beforeFirst = 0;
    for (int i : topBack) {
        if (i == 1)
            break;
        beforeFirst += memberWidth(i);
    }
    f.vLine(g.X(0.25), g.fromBottom(0.5 * R3), g.mid());
    f.vLine(g.fromRight(0.25), g.Y(0.125), g.mid());
    f.hLine(g.fromRight(0.25), g.X(column + beforeFirst + 0.5 * memberWidth(1)), g.Y(0.125));
    call(c.last, 0.25, bottomTop, Wl, R3);
    auto drawTop = [&] {
        double left = column;
        for (int i : topBack) {
            call(i, left, 0.125, memberWidth(i), R1);
            left += memberWidth(i);
        }
    };
    if (c.middle == 0) {  // "┡"
        call(c.bottom, 0.25 + Wl, bottomTop, C, R3);
        drawTop();
        f.hLine(g.X(0.25 + 0.5 * Wl), g.X(0.25 + Wl), g.Y(topMid));
        if (filler)
            f.hLine(g.X(column + topWidth), g.X(0.25 + C + Wl), g.Y(topMid));
        f.vLine(g.X(0.25 + 0.5 * Wl), g.Y(topMid), g.Y(bottomTop));
        f.vLine(g.fromRight(0.5), g.Y(topMid), g.fromBottom(0.5 * R3));
        call(2, 0.25 + Wl, 0.125 + R1, C, R2);
        f.hLine(g.X(0.25 + 0.5 * Wl), g.X(0.25 + Wl), g.Y(rowMid));
        f.dots({{g.X(0.25 + 0.5 * Wl), g.Y(rowMid)}, {g.fromRight(0.5), g.Y(rowMid)}});
        return;
    }
    f.hLine(g.X(0.25 + Wl), c.bottom ? g.X(0.25 + Wm + Wl) : g.fromRight(0.5), bottomMid);
    if (c.bottom)
        call(c.bottom, column, bottomTop, C, R3);
    call(c.middle, 0.25 + Wl, 0.125 + R1, Wm, R2);
    drawTop();
    if (filler)
        f.hLine(g.X(column + topWidth), g.X(0.25 + C + Wm + Wl), g.Y(topMid));
    f.vLine(g.X(column), g.Y(topMid), g.Y(rowMid));
    f.vLine(g.fromRight(0.5), g.Y(topMid), g.fromBottom(0.5 * R3));
    call(2, column, 0.125 + R1, C, R2);
    f.hLine(g.X(0.25 + 0.5 * Wl), g.X(0.25 + Wl), g.Y(rowMid));
    f.vLine(g.X(0.25 + 0.5 * Wl), g.Y(rowMid), g.Y(bottomTop));
    f.dots({{g.X(column), g.Y(rowMid)}, {g.fromRight(0.5), g.Y(rowMid)}});
}

}  // namespace

bool drawPairStackedTemplate(DrawerFrame& f)
{
    if (f.kindCode.size() != 1)
        return false;
    const char16_t code = f.kindCode.at(0).unicode();
    for (const StackedCode& entry : kStackedCodes) {
        if (entry.code != code)
            continue;
        f.penWidth(0);
        f.hLine(f.x, f.x + f.m.quarterUnitX, f.y + f.m.halfHeight);
        f.hLine(f.x + f.w, f.x + f.w - f.m.quarterUnitX, f.y + f.m.halfHeight);
        if (f.mark == kPositive || f.mark == kNegative)
            drawStacked(f, entry);
        return true;
    }
    return false;
}

}  // namespace qm
