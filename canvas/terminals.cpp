/*
 * Maps a canvas point to a part's terminal, or to one of a multimeter's two probes. terminalBoxes
 * builds a list of hot boxes for each kind of part. Each box holds a mark, an anchor and sometimes
 * a range code, all as offsets from the part's origin. terminalAt turns the point into offsets and
 * tests the boxes in list order, so where two boxes overlap the earlier one wins.
 * terminalOwnerName strips a mark back off a terminal text that terminalAt built. probeAt tests
 * the two probe shafts from the multimeter's probe coordinates and checks probe 1 first.
 */
#include "canvas/terminals.h"

#include <cmath>

#include "model/gbk.h"

namespace qm {

namespace {

// These are the marks of the outer terminals of the double-throw switch and the rheostat. Only the
// rheostat uses all four, and the double-throw switch has no kRightPositive box. Each mark is two
// characters, which is why terminalOwnerName drops the trailing one and then removes the first one
// separately.
const QString kLeftPositive = QStringLiteral("左∧");
const QString kLeftNegative = QStringLiteral("左∨");
const QString kRightPositive = QStringLiteral("右∧");
const QString kRightNegative = QStringLiteral("右∨");

// A plain box of 40 x 40 around an anchor is the common case; the table spells every bound out.
TerminalBox box(const QString& mark, int x0, int x1, int y0, int y1, int ax, int ay, int code = -1)
{
    // The default rangeCode of -1 means the box has no range code, so terminalAt leaves the
    // caller's rangeCode alone for such a box.
    return TerminalBox{mark, x0, x1, y0, y1, ax, ay, code};
}

// Two storage cells: the two terminals are split by a diagonal instead of a second bound.
QList<TerminalBox> twoStorageCells(int polarity)
{
    // This bound is far beyond any part offset, so on each side it marks "no limit". The box is
    // then shaped only by its one finite bound on each axis and by the diagonal.
    constexpr int kUnbounded = 1 << 20;
    // Worked example for polarity 0, at dx 120, where the line is at dy 40. For dy 50, positive
    // needs dy ≥ 40 and matches, while negative needs dy < 40 and does not. For dy 30, the roles
    // swap. Within the overlap the two boxes split every point between them.
    if (polarity == 0) {
        TerminalBox plus = box(mark::Positive, 96, kUnbounded, -kUnbounded, 80, 116, 60);
        plus.hasDiagonal = true;
        plus.diagonal = 80;
        TerminalBox minus = box(mark::Negative, -kUnbounded, 158, 27, kUnbounded, 138, 47);
        minus.hasDiagonal = true;
        minus.diagonal = 80;
        minus.diagonalBelow = true;
        return {plus, minus};
    }
    // For polarity 1 the sides swap: positive takes the side below the line and the line moves to
    // 77. Only 0 and 1 ever reach this function.
    TerminalBox plus = box(mark::Positive, -kUnbounded, 157, 29, kUnbounded, 137, 49);
    plus.hasDiagonal = true;
    plus.diagonal = 77;
    plus.diagonalBelow = true;
    TerminalBox minus = box(mark::Negative, 98, kUnbounded, -kUnbounded, 84, 116, 64);
    minus.hasDiagonal = true;
    minus.diagonal = 77;
    return {plus, minus};
}

// type picks the geometry. For types 0–4, polarity only swaps which mark goes in which box. For
// types 5 and 7 the geometry itself depends on polarity, and any polarity other than 0 or 1 gives
// no boxes. A type outside 0–7 gives none.
QList<TerminalBox> powerSourceBoxes(int type, int polarity)
{
    const QString& first = polarity == 0 ? mark::Positive : mark::Negative;
    const QString& second = polarity == 0 ? mark::Negative : mark::Positive;
    switch (type) {
    case 0:
        return {box(first, 1, 37, -15, 25, 21, 5), box(second, 38, 74, -15, 25, 54, 5)};
    case 1:
    case 2:
    case 3:
    case 4: {
        // The second terminal sits 72 px per type step to the right. For type 3, right is 216, so
        // its box spans dx 196–236 with the anchor at 216.
        const int right = 72 * type;
        return {box(first, -20, 20, -3, 37, 0, 17), box(second, right - 20, right + 20, -3, 37, right, 17)};
    }
    case 5:
        if (polarity == 0)
            return {box(mark::Positive, 95, 135, 40, 80, 115, 60), box(mark::Negative, 18, 58, 28, 68, 38, 48)};
        if (polarity == 1)
            return {box(mark::Positive, 19, 59, 31, 71, 39, 51), box(mark::Negative, 96, 136, 43, 63, 116, 63)};
        return {};
    case 6:
        return polarity == 0 || polarity == 1 ? twoStorageCells(polarity) : QList<TerminalBox>{};
    case 7:
        if (polarity == 0)
            return {box(mark::Positive, 95, 135, 40, 80, 115, 60), box(mark::Negative, 64, 104, 1, 41, 84, 21)};
        if (polarity == 1)
            return {box(mark::Positive, 65, 105, 3, 43, 85, 23), box(mark::Negative, 95, 135, 43, 83, 115, 63)};
        return {};
    default:
        return {};
    }
}

}  // namespace

bool TerminalBox::contains(int dx, int dy) const
{
    // Lower bounds are inclusive unless flagged open, and upper bounds are always inclusive. A box
    // with x0 101 and x0Open set starts at dx 102.
    const bool inX = (x0Open ? dx > x0 : dx >= x0) && dx <= x1;
    const bool inY = (y0Open ? dy > y0 : dy >= y0) && dy <= y1;
    if (!inX || !inY)
        return false;
    if (!hasDiagonal)
        return true;
    // With diagonal 80 and dx 120, the split is at dy 40. diagonalBelow accepts only dy < 40, and
    // otherwise dy ≥ 40 is accepted, so exactly one of a pair claims a point on the line.
    return diagonalBelow ? dy < dx - diagonal : dy >= dx - diagonal;
}

// Dispatches on kind, and the list order is the order terminalAt tests the boxes. For a power
// source, state is the type and state2 the polarity. An unlisted kind gives an empty list.
QList<TerminalBox> terminalBoxes(const Component& c)
{
    const QString& k = c.kind;
    if (k == kind::PowerSource)
        return powerSourceBoxes(c.state, c.state2);
    if (k == kind::Diode) {
        if (c.state2 == 0)
            return {box(mark::Positive, 22, 50, 138, 178, 42, 158), box(mark::Negative, 51, 78, 123, 163, 58, 143)};
        if (c.state2 == 1)
            return {box(mark::Negative, 23, 51, 123, 163, 43, 143), box(mark::Positive, 52, 80, 138, 178, 60, 158)};
        return {};
    }
    if (k == kind::Switch)
        return {box(mark::Positive, 3, 43, 42, 82, 23, 62), box(mark::Negative, 109, 149, 42, 82, 129, 62)};
    if (k == kind::DoubleThrow)
        return {box(kLeftPositive, 3, 43, 42, 82, 23, 62), box(kLeftNegative, 74, 114, 47, 87, 94, 67),
                box(kRightNegative, 162, 202, 42, 82, 182, 62)};
    if (k == kind::Lamp || k == kind::TemperatureLamp)
        return {box(mark::Positive, 2, 42, 76, 106, 22, 96), box(mark::Negative, 108, 148, 76, 116, 128, 96)};
    if (k == kind::Bell)
        return {box(mark::Positive, 42, 75, 85, 125, 62, 105), box(mark::Negative, 76, 109, 85, 126, 89, 105)};
    if (k == kind::Resistor)
        return {box(mark::Positive, 6, 46, 2, 42, 26, 22), box(mark::Negative, 103, 143, 2, 42, 123, 22)};
    if (k == kind::ResistanceBox)
        return {box(mark::Positive, 0, 40, 28, 68, 20, 48), box(mark::Negative, 134, 174, 28, 68, 154, 48)};
    if (k == kind::Rheostat) {
        // The open lower edge keeps dy 36 itself out of this box.
        TerminalBox coilRight = box(kRightNegative, 140, 180, 36, 76, 160, 56);
        coilRight.y0Open = true;
        return {box(kLeftPositive, 28, 68, 36, 76, 48, 56), box(kLeftNegative, -11, 29, -8, 32, 9, 12),
                box(kRightPositive, 180, 220, -8, 32, 200, 12), coilRight};
    }
    if (k == kind::Motor)
        return {box(mark::Negative, 8, 48, 69, 109, 28, 89), box(mark::Positive, 84, 124, 83, 123, 104, 103)};
    if (k == kind::Galvanometer || k == kind::AmmeterSingle || k == kind::VoltmeterSingle)
        return {box(mark::Negative, 9, 49, 119, 159, 29, 139), box(mark::Positive, 101, 141, 119, 159, 121, 139)};
    if (k == kind::AmmeterDual || k == kind::VoltmeterDual) {
        // Each of the three boxes carries a range code of 0, 1 or 2, which terminalAt copies out
        // on a hit. The open x0 starts this box at dx 102.
        TerminalBox second = box(mark::Positive, 101, 141, 119, 159, 121, 139, 2);
        second.x0Open = true;
        return {box(mark::Negative, 9, 49, 119, 159, 29, 139, 0), box(mark::Positive, 54, 94, 119, 159, 74, 139, 1),
                second};
    }
    if (k == kind::TerminalPost)
        return {box(mark::Positive, 29, 69, 3, 43, 49, 23)};
    if (k == kind::TestBench) {
        // The box positions follow the part's state values. For example, state 100 puts the
        // positive box at dx 97–137 with its anchor at 117.
        const int s1 = c.state, s2 = c.state2;
        return {box(mark::Positive, s1 - 3, s1 + 37, -3, 37, s1 + 17, 17),
                box(mark::Negative, s2 + 6, s2 + 46, -3, 37, s2 + 26, 17)};
    }
    if (k == kind::Flask)
        return {box(mark::Positive, 20, 60, 205, 245, 40, 225), box(mark::Negative, 60, 100, 205, 245, 80, 225)};
    return {};
}

int terminalAt(const Component& part, int x, int y, QString& terminal, int& anchorX, int& anchorY, int& rangeCode)
{
    // The test runs in offsets from the part's origin. The anchor is then turned back into
    // absolute canvas coordinates.
    const int dx = x - part.x, dy = y - part.y;
    for (const TerminalBox& b : terminalBoxes(part)) {
        if (!b.contains(dx, dy))
            continue;
        terminal = part.id + b.mark;
        anchorX = part.x + b.anchorX;
        anchorY = part.y + b.anchorY;
        if (b.rangeCode >= 0)
            rangeCode = b.rangeCode;
        return 1;
    }
    return 0;
}

int terminalAt(const QList<Component>& components, int index, int x, int y, QString& terminal, int& anchorX,
               int& anchorY, int& rangeCode)
{
    // The index is 1-based: 0, or size + 1, gives 0 and no output is written.
    if (index < 1 || index > components.size())
        return 0;
    return terminalAt(components.at(index - 1), x, y, terminal, anchorX, anchorY, rangeCode);
}

QString terminalOwnerName(const QString& terminal)
{
    // The mark is one character of two GBK bytes; drop characters from the end until two bytes are gone.
    qsizetype end = terminal.size();
    int dropped = 0;
    // The loop stops once the dropped characters add up to at least two bytes, or once the text is
    // empty.
    while (end > 0 && dropped < 2) {
        dropped += gbkByteLength(terminal.mid(end - 1, 1));
        --end;
    }
    QString owner = terminal.left(end);
    // For a two-character mark, the trailing character was dropped above, and these removals take
    // away the leading one that is left.
    owner.remove(QStringLiteral("左"));
    owner.remove(QStringLiteral("右"));
    return owner;
}

namespace {

// The four half-planes of a probe's shaft, from the corners a, b (far end) and c, d (near end).
bool onShaft(int px, int py, int a, int b, int c, int d)
{
    // The two tests on (a, b) keep the point in the 45° wedge that opens toward larger y from (a,
    // b). The two on (c, d) keep it in the wedge that opens toward smaller y from (c, d), so the
    // shaft is the region between the two apexes.
    return (py - b) >= (px - a) && (py - b) >= (a - px) && (py - d) <= (px - c) && (py - d) <= (c - px);
}

int floorInt(double v) { return static_cast<int>(std::floor(v)); }

}  // namespace

int probeAt(const Component& m, int x, int y)
{
    // k is 5·cos(π/4), about 3.54. For probe 1 at (100, 200), the floors give a = 176, b = 116, c
    // = 115 and d = 191.
    const double k = 5.0 * std::cos(0.785398163375);
    if (onShaft(x, y, floorInt(m.probe1X + 80 - k), floorInt(m.probe1Y - 80 - k), floorInt(m.probe1X + 12 + k),
                floorInt(m.probe1Y - 12 + k)))
        return 1;
    // Probe 2 mirrors probe 1 in x. Probe 1 is tested first, so a point on both shafts gives 1.
    if (onShaft(x, y, floorInt(m.probe2X - 80 + k), floorInt(m.probe2Y - 80 - k), floorInt(m.probe2X - 12 - k),
                floorInt(m.probe2Y - 12 + k)))
        return 2;
    return 0;
}

int probeAt(const QList<Component>& components, int index, int x, int y)
{
    // The same 1-based bounds check as terminalAt, with 0 for an index outside the list.
    if (index < 1 || index > components.size())
        return 0;
    return probeAt(components.at(index - 1), x, y);
}

}  // namespace qm
