// Drawing primitives shared by the experiment repaint, the board and the diagram drawer: polylines,
// arrows and labels with subscript digits. They draw on whatever canvas they are given.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

namespace qm {

class Canvas;
struct CanvasFont;

// A computed coordinate as a pixel, truncated toward zero and held to the int range: records read
// from a file may place things anywhere.
int pixelOf(double coordinate);

// Joins consecutive points with straight lines of the given width and colour (0xBBGGRR).
void drawPolyline(Canvas& canvas, const QList<QPoint>& points, int penWidth, int colour);

// One arrow from (x, y) to (x + dx, y + dy): type 0 a solid triangular head on a shaft of
// shaftWidth, type 1 an open head of two barbs drawn with the shaft's pen. Any other type, or a
// zero vector, draws nothing.
void drawArrow(Canvas& canvas, int type, int colour, int headLength, int shaftWidth, int x, int y, int dx, int dy);

// Where a label with subscript digits is written; the sizes differ.
enum class LabelTarget { Experiment, Board, Diagram };

// Writes a label's letters with their top-left corner at (x, y) and its digits (from the first
// digit on) after them as a smaller subscript, in the given face. style 1 is an ASCII label
// (bold letters on the experiment and the board), 0 another. The letters "R" alone are written
// in italic, 1 px further left, when italicResistorLetter is 1. The caller sets the text colour
// before; sizePoints > 0 overrides the letters' size.
void drawSubscriptLabel(Canvas& canvas, LabelTarget target, const QString& label, int style, int x, int y,
                        const QString& face, int italicResistorLetter, int sizePoints = 0);

// Text inside a circle symbol. The designed corners and sizes assume the designed face, whose
// line box and half-width letters a stand-in face does not share; so the text is placed by its
// own ink (the face's glyph metrics): the middle of the ink on the pixel (cx, cy), and, when the
// ink at the designed size reaches further than `room` pixels from that pixel, one point smaller
// at a time until it does not.
// The label as drawSubscriptLabel writes it, letters and subscript shrinking together.
void drawSubscriptLabelInCircle(Canvas& canvas, LabelTarget target, const QString& label, int style, int cx, int cy,
                                int room, const QString& face, int italicResistorLetter);
// Plain text in the given font; the canvas keeps the font it was written in.
void drawTextInCircle(Canvas& canvas, CanvasFont font, int cx, int cy, int room, const QString& text);

// The box of the pixels drawSubscriptLabel sets for a label written at (0, 0) (it sets the
// canvas's font).
QRect subscriptLabelInk(Canvas& canvas, LabelTarget target, const QString& label, int style, const QString& face,
                        int italicResistorLetter);

// The width drawSubscriptLabel takes for a label (it sets the canvas's font).
int subscriptLabelWidth(Canvas& canvas, LabelTarget target, const QString& label, int style, const QString& face,
                        int sizePoints = 0);

// The label split before its first digit.
struct LabelParts {
    QString letters;
    QString digits;
};
LabelParts splitLabel(const QString& label);

}  // namespace qm
