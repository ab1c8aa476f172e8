/*
 * Thin wrappers that hand horizontal lines, vertical lines and zero-length dots to the canvas in
 * its current pen, plus a helper that trades the two side labels.
 */
#include "diagram/drawer/diagram_lines.h"

#include "platform/canvas.h"

namespace qm {

void drawHorizontalLine(Canvas& canvas, int x1, int x2, int y) { canvas.line(x1, y, x2, y); }

void drawVerticalLine(Canvas& canvas, int x, int y1, int y2) { canvas.line(x, y1, x, y2); }

void drawDot(Canvas& canvas, int x, int y) { canvas.dot(x, y); }

QString swapSide(const QString& side)
{
    if (side == kSideLeft)
        return kSideRight;
    if (side == kSideRight)
        return kSideLeft;
    return {};
}

}  // namespace qm
