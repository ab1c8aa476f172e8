// The board's double click (switch states, rheostat leads, clearing with the delete tool) and
// the part page's turning and flipping of the selected symbol.
#include <utility>

#include "board/board_limits.h"
#include "board/board_window.h"
#include "board/junctions.h"
#include "board/shape_codes.h"
#include "model/components.h"
#include "model/edit_limits.h"
#include "model/undo.h"

namespace qm {

int BoardWindow::rheostatWiringVariant(int partIndex) const
{
    // Searches every junction for this part's two side terminals and stops once both are found. It
    // returns 1 when only the right one is wired, 2 when only the left one is, and 0 when both or
    // neither are.
    const QString id = board_.boardParts.at1(partIndex).id;
    const QString left = id + QStringLiteral("左∧");
    const QString right = id + QStringLiteral("右∨");
    bool hasLeft = false;
    bool hasRight = false;
    for (const JunctionNode& j : board_.boardJunctions) {
        hasLeft = hasLeft || j.terminals.contains(left);
        hasRight = hasRight || j.terminals.contains(right);
        if (hasLeft && hasRight)
            break;
    }
    if (hasRight && !hasLeft)
        return 1;
    if (hasLeft && !hasRight)
        return 2;
    return 0;
}

namespace {
// The code a double click gives, 0 for no change.
int doubleClickedCode(int code, bool right, bool below, int wiringVariant)
{
    // Codes 5 and 6 swap, and so do 7 and 8. Each double-throw group of three is cycled by the
    // clicked half: left or right for 9-14, top or bottom for 15-20. For example, 9 gives 10 on a
    // left click and 11 on a right one.
    switch (code) {
    case 5:
        return 6;
    case 6:
        return 5;
    case 7:
        return 8;
    case 8:
        return 7;
    case 9:
        return right ? 11 : 10;
    case 10:
        return right ? 11 : 9;
    case 11:
        return right ? 9 : 10;
    case 12:
        return right ? 14 : 13;
    case 13:
        return right ? 14 : 12;
    case 14:
        return right ? 12 : 13;
    case 15:
        return below ? 17 : 16;
    case 16:
        return below ? 17 : 15;
    case 17:
        return below ? 15 : 16;
    case 18:
        return below ? 20 : 19;
    case 19:
        return below ? 20 : 18;
    case 20:
        return below ? 18 : 19;
    case 29:
    case 30:
    case 31:
    case 32:
        if (wiringVariant == 0)
            return 0;
        // For example, code 30 gives 53 with variant 2 and 54 with variant 1.
        return 51 + 2 * (code - 29) + (wiringVariant == 1 ? 1 : 0);
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
    case 57:
    case 58:
        // Undoes the mapping above: 53 and 54 both give 30.
        return 29 + (code - 51) / 2;
    default:
        return 0;
    }
}
}  // namespace

void BoardWindow::onBoardCanvasDoubleClicked(int x, int y)
{
    setTabPage(0);
    if (boardTool == QStringLiteral("删除元件及导线")) {
        // The delete tool's double click clears wires, junctions, notes and arrows but keeps the
        // parts. Nothing happens if the press already deleted something or if there is nothing to
        // clear.
        if (g_.boardDeletedOnPress != 0 || (board_.boardWires.isEmpty() && board_.boardJunctions.isEmpty() &&
                                            board_.boardAnnotations.isEmpty() && board_.boardArrows.isEmpty()))
            return;
        board_.boardWires.clear();
        board_.boardJunctions.clear();
        board_.boardAnnotations.clear();
        board_.boardArrows.clear();
        drawBoard();
        // A board left empty has no use for undo, so its stack is emptied instead of getting a
        // snapshot.
        if (isBoardEmpty())
            board_.boardUndoStack.clear();
        else
            pushBoardSnapshot(board_);
        return;
    }
    if (!boardTool.isEmpty())
        return;
    const int i = boardPartAt(x, y, 0);
    // Index 0 means no part was hit; part indices start at 1.
    if (i == 0)
        return;
    const Component& part = std::as_const(board_.boardParts).at1(i);
    const double x0 = double(grid_.boardOriginX) + part.x * grid_.boardCellWidth;
    const double y0 = double(grid_.boardOriginY) + part.y * grid_.boardCellHeight;
    // The click is compared with the picture's centre, 30 pixels in from its node. The 1e-7 margin
    // counts a click exactly on the centre as left or above.
    const bool right = x - (x0 + 30) > 1e-7;
    const bool below = y - (y0 + 30) > 1e-7;
    const int code =
        doubleClickedCode(part.picture, right, below, isRheostatCode(part.picture) ? rheostatWiringVariant(i) : 0);
    // A part with no double-click change is only selected, without a redraw.
    if (code == 0) {
        board_.boardSelectedPart = i;
        return;
    }
    // A rheostat given back its lead is linked again where that lead now reaches.
    if (!reshapeBoardPart(i, code, false, code >= 29 && code <= 32))
        return;
    board_.boardSelectedPart = i;
    selectPart(i);
    drawBoard();
}

bool BoardWindow::reshapeBoardPart(int n, int code, bool letGo, bool relink)
{
    const Component& part = std::as_const(board_.boardParts).at1(n);
    const QString id = part.id;
    // Finds the part by id, not by n, so the same steps work on whichever document they are given.
    // Terminals are let go before the code changes, and junctions are rebuilt after it changes.
    const auto reshape = [&](BoardDocument& d) {
        const int i = boardPartIndex(d.boardParts, id);
        if (letGo)
            detachBoardPartTerminals(d, i);
        d.boardParts.at1(i).picture = code;
        d.boardParts.at1(i).state = stateOfShapeCode(code);
        if (relink)
            rebuildPartJunctions(d, i);
    };
    // Only a relinking change is checked against the limits. On refusal the board is redrawn, a
    // message is shown, and board_ is not reshaped.
    if (relink) {
        const QString refusal =
            refusalOfBoardEdit(limitUsage(board_), board_, blockNodeList({part.x, part.y}), {n}, reshape);
        if (!refusal.isEmpty()) {
            drawBoard();
            inform(refusal);
            return false;
        }
    }
    reshape(board_);
    return true;
}

void BoardWindow::transformSelectedBoardPart(int (*transform)(int))
{
    selectBoardTool();
    const int n = board_.boardSelectedPart;
    if (!board_.boardParts.valid1(n))
        return;
    // Turning or flipping both lets go of the terminals and relinks them. A snapshot is pushed
    // only when the change was accepted.
    if (!reshapeBoardPart(n, transform(board_.boardParts.at1(n).picture), true, true))
        return;
    drawBoard();
    pushBoardSnapshot(board_);
}

}  // namespace qm
