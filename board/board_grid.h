// The board's square grid: its geometry follows the back canvas's size at every repaint, and a
// symbol covers the 3 x 3 block of nodes whose top-left node is its (x, y).
#pragma once

#include <QPoint>

#include <algorithm>

namespace qm {

struct BoardGrid {
    int boardGridMargin = 20;
    int boardCellWidth = 30;
    int boardCellHeight = 30;
    int boardGridColumns = 0;  // always even
    int boardGridRows = 0;  // always even
    int boardOriginX = 0;  // canvas pixel of node (0, 0)
    int boardOriginY = 0;
    int boardGridShown = 1;

    // Columns, rows and origin for a canvas of this size: as many whole cells as fit inside the
    // margins, rounded down to an even count, centred. A canvas too small for one cell pair has
    // no cells (never a negative count).
    void recompute(int canvasWidth, int canvasHeight);

    // Canvas pixel of grid node (column, row). Worked in 64 bits and held to a billion pixels,
    // so a node far off the grid still gives a point that sums of two of cannot overflow.
    QPoint nodePixel(QPoint node) const
    {
        return {axisPixel(boardOriginX, node.x(), boardCellWidth), axisPixel(boardOriginY, node.y(), boardCellHeight)};
    }

private:
    static int axisPixel(int origin, int node, int cell)
    {
        constexpr long long kFarthest = 1'000'000'000;
        return int(std::clamp(origin + (long long)node * cell, -kFarthest, kFarthest));
    }
};

// The five nodes of the symbol block whose top-left node is (x, y).
struct BlockNodes {
    QPoint centre;
    QPoint left;
    QPoint right;
    QPoint top;
    QPoint bottom;
};

inline BlockNodes blockNodes(int x, int y)
{
    return {{x + 1, y + 1}, {x, y + 1}, {x + 2, y + 1}, {x + 1, y}, {x + 1, y + 2}};
}

}  // namespace qm
