#include "diagram/window/diagram_drawing.h"

#include "diagram/drawer/drawer.h"

namespace qm {

namespace {

void drawPart(DiagramContext& context, FoldedDiagram& d, const QString& terminal, int x, int y, double w, double h,
              int sourceOpen = 0)
{
    drawDiagramPart(context, terminal, d.attachments, d.workingParts, d.virtualParts, x, y, w, h, sourceOpen);
}

// Each branch in a row of its own, led by its number and a small ring; the drawer writes the same
// number where the branch hung.
void drawFreeBranchList(DiagramContext& context, FoldedDiagram& d, const DiagramLayout& l, int unitWidth,
                        int unitHeight)
{
    Canvas& canvas = context.canvas;
    // Written in the font the last symbol's label left, as the numbers the drawer writes are.
    canvas.setTextColour(kDiagramBlack);
    canvas.text(30, l.freeTitleY, kFreeBranchListTitle);
    int rowTop = l.freeRowTop;
    for (int i = 1; i <= d.freeCount; ++i) {
        const FreeBranch branch = d.freeBranches.at1(i);
        const double hi = branch.height * unitHeight;
        const double wi = branch.width * unitWidth;
        canvas.setTextColour(kDiagramBlack);
        canvas.text(30, int(rowTop + hi / 2 - 6), QString::number(i));
        context.setPenWidth(0);
        canvas.setNoBrush();
        canvas.ellipse(36, int(rowTop + hi / 2 - 2), 41, int(rowTop + hi / 2 + 3));
        drawPart(context, d, branch.terminal, 40, rowTop, wi, hi);
        rowTop = int(rowTop + hi + 15);
    }
}

}  // namespace

void drawFoldedDiagram(DiagramContext& context, FoldedDiagram& d, const DiagramLayout& l, int unitWidth, int unitHeight)
{
    Canvas& canvas = context.canvas;
    const int right = l.canvasWidth - 30;
    switch (l.drawing) {
    case DiagramCase::NothingDrawn:
        return;
    case DiagramCase::Circuit:
        drawPart(context, d, l.topTerminal, 30, 30, l.boxWidth, l.boxHeight);
        context.setPenWidth(0);
        canvas.line(30, l.wireTop, 30, l.wireBottom);
        canvas.line(right, l.wireTop, right, l.wireBottom);
        drawPart(context, d, l.sourceTerminal, 30, l.sourceRowTop, l.canvasWidth - 60, unitHeight);
        break;
    case DiagramCase::ShortedSource:
        drawPart(context, d, l.sourceTerminal, 30, l.sourceRowTop, l.canvasWidth - 60, unitHeight, 0);
        context.setPenWidth(0);
        canvas.line(30, l.wireTop, 30, l.wireBottom);
        canvas.line(right, l.wireTop, right, l.wireBottom);
        // One pixel further than the right-hand wire, whose line stops short of its last pixel.
        canvas.line(30, l.wireBottom, right + 1, l.wireBottom);
        break;
    case DiagramCase::OpenSource:
        drawPart(context, d, l.sourceTerminal, 30, l.sourceRowTop, l.canvasWidth - 60, unitHeight, 1);
        break;
    }
    if (d.freeCount > 0)
        drawFreeBranchList(context, d, l, unitWidth, unitHeight);
}

}  // namespace qm
