#include "diagram/window/diagram_drawing.h"

#include "diagram/drawer/drawer.h"

#include <QRect>

#include <algorithm>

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

void drawWhole(DiagramContext& context, FoldedDiagram& d, const DiagramLayout& l, int unitWidth, int unitHeight)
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

// The boxes of a recording's lines (pictures: of its pictures).
QList<QRect> boxesOf(const QStringList& calls, bool pictures)
{
    QList<QRect> boxes;
    for (const QString& call : calls) {
        const QStringList f = call.split(QLatin1Char(' '));
        if (!pictures && f.at(0) == QLatin1String("line") && f.size() == 5)
            boxes << QRect(QPoint(f.at(1).toInt(), f.at(2).toInt()), QPoint(f.at(3).toInt(), f.at(4).toInt()))
                         .normalized();
        else if (pictures && f.at(0) == QLatin1String("picture") && f.size() == 4) {
            const QStringList size = f.at(3).split(QLatin1Char('x'));
            boxes << QRect(f.at(1).toInt(), f.at(2).toInt(), size.value(0).toInt(), size.value(1).toInt());
        }
    }
    return boxes;
}

bool meetsAny(const QRect& ink, const QList<QRect>& boxes)
{
    return std::any_of(boxes.cbegin(), boxes.cend(), [&](const QRect& box) { return box.intersects(ink); });
}

// Where each number goes: where its mark put it, or, when a line runs through its ink there, the
// nearest spot within a few pixels where neither a line nor a picture does.
QList<QPoint> clearPlaces(const QList<DiagramContext::WrittenNumber>& numbers, const QStringList& calls,
                          const QRect& canvas)
{
    constexpr int kReach = 16;
    const QList<QRect> lines = boxesOf(calls, false), pictures = boxesOf(calls, true);
    QList<QPoint> offsets;
    for (int dy = -kReach; dy <= kReach; ++dy)
        for (int dx = -kReach; dx <= kReach; ++dx)
            offsets << QPoint(dx, dy);
    std::stable_sort(offsets.begin(), offsets.end(),
                     [](QPoint a, QPoint b) { return a.x() * a.x() + a.y() * a.y() < b.x() * b.x() + b.y() * b.y(); });
    QList<QPoint> places;
    for (const DiagramContext::WrittenNumber& n : numbers) {
        QPoint place = n.at;
        if (meetsAny(n.ink, lines))
            for (const QPoint offset : std::as_const(offsets)) {
                const QRect ink = n.ink.translated(offset);
                if (canvas.contains(ink) && !meetsAny(ink, lines) && !meetsAny(ink, pictures)) {
                    place = n.at + offset;
                    break;
                }
            }
        places << place;
    }
    return places;
}

}  // namespace

void drawFoldedDiagram(DiagramContext& context, FoldedDiagram& d, const DiagramLayout& l, int unitWidth, int unitHeight)
{
    // The free branches' numbers are written beside their lead ends, where a wire drawn later may
    // run: the whole drawing is recorded once first, and each number that a line or a picture
    // would run through goes to the nearest clear spot.
    if (d.freeCount > 0 && l.drawing != DiagramCase::NothingDrawn) {
        RecordingCanvas recording(l.canvasWidth, l.canvasHeight);
        DiagramContext plan(recording, context.pictures, context.threeTerminalTable);
        plan.settings() = context.settings();
        plan.keepNumbers = true;
        FoldedDiagram copy = d;
        drawWhole(plan, copy, l, unitWidth, unitHeight);
        context.numberPlaces =
            clearPlaces(plan.writtenNumbers, recording.calls(), QRect(0, 0, l.canvasWidth, l.canvasHeight));
        context.numbersWritten = 0;
    }
    drawWhole(context, d, l, unitWidth, unitHeight);
}

}  // namespace qm
