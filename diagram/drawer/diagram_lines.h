// The line primitives every diagram template draws with, in the canvas's current pen.
#pragma once

#include <QString>

namespace qm {

class Canvas;

void drawHorizontalLine(Canvas& canvas, int x1, int x2, int y);
void drawVerticalLine(Canvas& canvas, int x, int y1, int y2);
// A zero-length line: with the pen width 5 the templates set first, a junction dot.
void drawDot(Canvas& canvas, int x, int y);

// "左" gives "右", "右" gives "左", any other text the empty text.
QString swapSide(const QString& side);

inline const QString kSideLeft = QStringLiteral("左");
inline const QString kSideRight = QStringLiteral("右");

}  // namespace qm
