/*
 * Turns computed coordinates into pixels and draws polylines, arrows and labels whose digits
 * follow as a smaller, lowered subscript, on any Canvas. Every label goes one way: splitLabel cuts
 * it before its first digit, labelFonts picks sizes by target and style, labelLayout adds the
 * italic "R" shift, and writeLabel either writes or only measures, returning the ink box. The
 * circle variants measure at (0, 0), shrink one point at a time until the ink fits the room, then
 * centre it with cornerCentring. The functions that write or measure leave the last font they set
 * on the canvas.
 */
#include "drawing/drawing.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QRect>

#include "platform/canvas.h"

namespace qm {

// NaN has no pixel and becomes 0. The clamp comes before the cast because converting a double
// outside int's range to int is undefined behaviour. The cast then truncates, so -0.7 gives 0 and
// 3.9 gives 3.
int pixelOf(double coordinate)
{
    if (std::isnan(coordinate))
        return 0;
    return static_cast<int>(std::clamp(coordinate, double(INT_MIN), double(INT_MAX)));
}

void drawPolyline(Canvas& canvas, const QList<QPoint>& points, int penWidth, int colour)
{
    canvas.setPen(PenStyle::Solid, penWidth, colour);
    // A single point becomes a dot and an empty list draws nothing.
    if (points.size() == 1)
        canvas.dot(points.first().x(), points.first().y());
    else if (points.size() > 1)
        canvas.polyline(points);
}

void drawArrow(Canvas& canvas, int type, int colour, int headLength, int shaftWidth, int x, int y, int dx, int dy)
{
    if (type != 0 && type != 1)
        return;
    const double length = std::hypot(double(dx), double(dy));
    // Besides refusing a zero vector, this keeps the divisions below from dividing by a length
    // near zero.
    if (length < 1.0)
        return;
    const double ux = dx / length, uy = dy / length;  // along the arrow
    const double nx = -uy, ny = ux;  // across it
    // The head is held between 1 pixel and the whole length. For dx 30, dy 40 the length is 50,
    // along (0.6, 0.8) and across (-0.8, 0.6). A head of 10 with half-width 5 puts the barbs at
    // tip + (-10, -5) and tip + (-2, -11).
    const double head = std::min<double>(std::max(headLength, 1), length);
    const double halfWidth = head / 2.0;
    const double tipX = double(x) + dx, tipY = double(y) + dy;
    // Measures back from the tip along the arrow and sideways across it.
    auto at = [&](double along, double across) {
        return QPoint(pixelOf(tipX - ux * along + nx * across), pixelOf(tipY - uy * along + ny * across));
    };
    const QPoint tip = at(0.0, 0.0);
    const QPoint left = at(head, halfWidth), right = at(head, -halfWidth);
    if (type == 0) {
        // The shaft stops inside the head so its round cap never pokes through the tip.
        const QPoint shaftEnd = at(head * 0.6, 0);
        canvas.setPen(PenStyle::Solid, shaftWidth, colour);
        // A shaft no longer than 60% of the head would lie wholly under the head, so none is
        // drawn.
        if (length > head * 0.6)
            canvas.line(x, y, shaftEnd.x(), shaftEnd.y());
        // The head's outline uses a 1 px pen so its size does not grow with shaftWidth.
        canvas.setPen(PenStyle::Solid, 1, colour);
        canvas.setBrush(colour);
        canvas.polygon({tip, left, right});
        // Drops the fill so later shapes on the same canvas are not filled.
        canvas.setNoBrush();
    } else {
        canvas.setPen(PenStyle::Solid, shaftWidth, colour);
        canvas.line(x, y, tip.x(), tip.y());
        canvas.line(tip.x(), tip.y(), left.x(), left.y());
        canvas.line(tip.x(), tip.y(), right.x(), right.y());
        // A line leaves out its last pixel: put the tip's own pixel back.
        canvas.dot(tip.x(), tip.y());
    }
}

// Everything from the first digit on counts as digits, letters included. "R12" gives "R" and "12",
// "V1a" gives "V" and "1a", "3V" gives "" and "3V", and "AB" gives "AB" with no digits.
LabelParts splitLabel(const QString& label)
{
    for (int i = 0; i < label.size(); ++i) {
        if (label.at(i).isDigit())
            return {label.left(i), label.mid(i)};
    }
    return {label, QString()};
}

namespace {

struct LabelFonts {
    CanvasFont letters;
    CanvasFont digits;
    // Pixels the digits are written below the letters' top.
    int drop = 0;
};

// Diagram letters are 11 points for ASCII and 9 otherwise, over 8-point digits. The experiment and
// the board share larger sizes, and only there are ASCII letters bold. sizePoints and italic
// change the letters only; the digits and the drop keep their values.
LabelFonts labelFonts(LabelTarget target, int style, const QString& face, bool italicR, int sizePoints)
{
    const bool ascii = style == 1;
    const bool diagram = target == LabelTarget::Diagram;
    LabelFonts f;
    f.letters.face = f.digits.face = face;
    if (diagram) {
        f.letters.pointSize = ascii ? 11 : 9;
        f.digits.pointSize = 8;
        f.drop = ascii ? 3 : 2;
    } else {
        f.letters.pointSize = ascii ? 14 : 11;
        f.letters.bold = ascii;
        f.digits.pointSize = 10;
        f.drop = ascii ? 5 : 3;
    }
    if (sizePoints > 0)
        f.letters.pointSize = sizePoints;
    f.letters.italic = italicR;
    return f;
}

}  // namespace

int subscriptLabelWidth(Canvas& canvas, LabelTarget target, const QString& label, int style, const QString& face,
                        int sizePoints)
{
    const LabelParts parts = splitLabel(label);
    const LabelFonts f = labelFonts(target, style, face, false, sizePoints);
    canvas.setFont(f.letters);
    // The width is the sum of advances, the letters' then the digits' in their own font, not the
    // extent of the ink.
    int width = canvas.textWidth(parts.letters);
    if (!parts.digits.isEmpty()) {
        canvas.setFont(f.digits);
        width += canvas.textWidth(parts.digits);
    }
    return width;
}

namespace {

// The label's letters, its digits and their fonts; italicR moves the letters 1 px left.
struct LabelLayout {
    LabelParts parts;
    LabelFonts fonts;
    int lettersX = 0;
};

LabelLayout labelLayout(LabelTarget target, const QString& label, int style, const QString& face,
                        int italicResistorLetter, int sizePoints)
{
    LabelLayout l;
    l.parts = splitLabel(label);
    // Only a letters part of exactly "R" qualifies, as in "R1"; "RL1" does not.
    const bool italicR = italicResistorLetter == 1 && l.parts.letters == QLatin1String("R");
    l.fonts = labelFonts(target, style, face, italicR, sizePoints);
    l.lettersX = italicR ? -1 : 0;
    return l;
}

// Writes the label with its corner at (x, y); with write false it only measures. Returns the box
// of the pixels the label sets.
QRect writeLabel(Canvas& canvas, const LabelLayout& l, int x, int y, bool write)
{
    const int lx = x + l.lettersX;
    canvas.setFont(l.fonts.letters);
    if (write)
        canvas.text(lx, y, l.parts.letters);
    // textInk is measured at the origin and moved to where the text goes; the digits' box is
    // joined to it.
    QRect ink = canvas.textInk(l.parts.letters).translated(lx, y);
    if (l.parts.digits.isEmpty())
        return ink;
    // The digits start at the letters' advance, not at their ink's right edge.
    const int digitsX = lx + canvas.textWidth(l.parts.letters);
    canvas.setFont(l.fonts.digits);
    if (write)
        canvas.text(digitsX, y + l.fonts.drop, l.parts.digits);
    return ink | canvas.textInk(l.parts.digits).translated(digitsX, y + l.fonts.drop);
}

// The corner that puts the middle of an ink box measured at the corner (0, 0) on the pixel
// (cx, cy); an even width or height leaves the extra pixel right or below.
QPoint cornerCentring(const QRect& ink, int cx, int cy)
{
    // For ink (1, 2) of 10 by 7 centred on (50, 40), the corner is (45, 35). The ink then spans x
    // 46 to 55 with the extra pixel right of 50, and y 37 to 43 around 40.
    return {cx - ink.left() - (ink.width() - 1) / 2, cy - ink.top() - (ink.height() - 1) / 2};
}

// Whether an ink box centred on a pixel keeps its corner pixels within `room` of it.
bool inkFits(const QRect& ink, int room)
{
    const double halfWidth = (ink.width() - 1) / 2.0, halfHeight = (ink.height() - 1) / 2.0;
    // Compares the distance from the centre pixel to a corner pixel with room. A 9 by 7 box has
    // halves 4 and 3, a distance of 5: it fits a room of 5 but not 4.
    return halfWidth * halfWidth + halfHeight * halfHeight <= double(room) * room;
}

// Shrinking stops here, so text may still reach past room at this size.
constexpr int kSmallestFittedPoints = 6;

}  // namespace

void drawSubscriptLabel(Canvas& canvas, LabelTarget target, const QString& label, int style, int x, int y,
                        const QString& face, int italicResistorLetter, int sizePoints)
{
    if (label.isEmpty())
        return;
    writeLabel(canvas, labelLayout(target, label, style, face, italicResistorLetter, sizePoints), x, y, true);
}

QRect subscriptLabelInk(Canvas& canvas, LabelTarget target, const QString& label, int style, const QString& face,
                        int italicResistorLetter)
{
    if (label.isEmpty())
        return {};
    return writeLabel(canvas, labelLayout(target, label, style, face, italicResistorLetter, 0), 0, 0, false);
}

void drawSubscriptLabelInCircle(Canvas& canvas, LabelTarget target, const QString& label, int style, int cx, int cy,
                                int room, const QString& face, int italicResistorLetter)
{
    if (label.isEmpty())
        return;
    LabelLayout l = labelLayout(target, label, style, face, italicResistorLetter, 0);
    QRect ink = writeLabel(canvas, l, 0, 0, false);
    // Letters and digits shrink together, keeping their gap. ASCII diagram letters at 11 over
    // digits at 8 stop at letters 9 over digits 6.
    while (!inkFits(ink, room) && l.fonts.digits.pointSize > kSmallestFittedPoints) {
        --l.fonts.letters.pointSize;
        --l.fonts.digits.pointSize;
        ink = writeLabel(canvas, l, 0, 0, false);
    }
    const QPoint at = cornerCentring(ink, cx, cy);
    // The layout measured at (0, 0) is written at the found corner, so the ink lands where it was
    // measured, shifted.
    writeLabel(canvas, l, at.x(), at.y(), true);
}

void drawTextInCircle(Canvas& canvas, CanvasFont font, int cx, int cy, int room, const QString& text)
{
    canvas.setFont(font);
    QRect ink = canvas.textInk(text);
    while (!inkFits(ink, room) && font.pointSize > kSmallestFittedPoints) {
        --font.pointSize;
        canvas.setFont(font);
        ink = canvas.textInk(text);
    }
    const QPoint at = cornerCentring(ink, cx, cy);
    canvas.text(at.x(), at.y(), text);
}

}  // namespace qm
