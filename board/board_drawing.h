// The board's one repaint: the whole drawing from the board lists onto the back canvas, then
// copied to the visible canvas, so no half-drawn picture is ever shown.
#pragma once

#include <optional>

#include <QPoint>

#include "board/board_grid.h"
#include "board/board_symbols.h"
#include "model/document.h"

namespace qm {

class Canvas;

// The display options (settings XSSHM, XSDBDJ, XSZFJ, XSPBS) and the resistor-letter style.
struct BoardDisplay {
    int boardShowNames = 1;
    int boardNamesInCircle = 1;
    int boardShowPolarity = 1;
    int boardShowSliderMark = 0;
    int italicResistorLetter = 1;
};

// What the repaint reads of the board's gesture: the pan, the dragged item and the arrow being
// drawn. Positions in canvas pixels.
struct BoardGestureView {
    QPoint boardPanOffset;
    int boardPartDragging = 0;
    int boardNoteDragging = 0;
    int boardNoteHit = 0;
    int boardArrowDragging = 0;
    int boardArrowHit = 0;
    QPoint boardDragPosition;
    int boardArrowDrawing = 0;
    QPoint boardPressPoint;
    QPoint boardArrowEnd;
    int boardArrowType = 0;
    int boardArrowHead = 15;
    int boardArrowShaft = 3;
    int boardColour = 0;
};

class BoardPainter {
public:
    BoardPainter(Canvas& back, const BoardDocument& board, BoardGrid& grid, const BoardDisplay& display,
                 const BoardGestureView& gesture, const BoardSymbolImages& symbols, const NoteFont& defaultNoteFont);

    // Clears and redraws the back canvas (recomputing the grid), then copies it onto `front`
    // when one is given.
    void drawBoard(Canvas* front = nullptr);
    // The two halves of drawBoard: everything but the item a drag moves, then that item over it.
    // A drag keeps the first half's picture and redraws only the second on each move.
    void drawStill();
    void drawMoving();

    void drawBoardPart(int index, int x, int y);
    void drawBoardPartLabel(int index, int x, int y);
    void drawBoardPartLeads(int index, int x, int y);
    // One straight segment between grid nodes with the current pen.
    void drawBoardWireSegment(QPoint a, QPoint b);
    // The note's lines at `at` (canvas pixels), else at its place on the grid.
    void drawBoardAnnotation(const Annotation& note, std::optional<QPoint> at = std::nullopt);

    static constexpr int kBackground = 0xFFFFFF;

private:
    QPoint nodePixel(QPoint node) const;
    // Whether anything a symbol or wire draws can fall on the canvas: the rest is not drawn.
    bool partMayShow(const Component& part, QPoint at) const;
    bool wireMayShow(const Wire& wire) const;
    bool labelInCircle(const Component& part, bool requireNamesShown) const;
    void drawGridLines();
    void drawWire(const Wire& wire);

    Canvas& canvas_;
    const BoardDocument& board_;
    BoardGrid& grid_;
    const BoardDisplay& display_;
    const BoardGestureView& gesture_;
    const BoardSymbolImages& symbols_;
    NoteFont defaultNoteFont_;
};

}  // namespace qm
