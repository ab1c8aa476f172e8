#include "board/board_grid.h"

namespace qm {

namespace {

// Cells that fit in `length` minus the margins, even, and the origin that centres them.
void fitAxis(int length, int margin, int cell, int& cells, int& origin)
{
    const int inner = length - 2 * margin;
    cells = (inner > 0 && cell > 0) ? inner / cell : 0;
    if (cells % 2 != 0)
        cells -= 1;
    origin = margin + (inner - cell * cells) / 2;
}

}  // namespace

void BoardGrid::recompute(int canvasWidth, int canvasHeight)
{
    fitAxis(canvasHeight, boardGridMargin, boardCellHeight, boardGridRows, boardOriginY);
    fitAxis(canvasWidth, boardGridMargin, boardCellWidth, boardGridColumns, boardOriginX);
}

}  // namespace qm
