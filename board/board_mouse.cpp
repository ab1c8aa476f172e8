// The board canvas's press, moves, release and right press.
#include <algorithm>
#include <cmath>
#include <utility>

#include <QMouseEvent>

#include "board/board_limits.h"
#include "board/board_window.h"
#include "board/junctions.h"
#include "board/shape_codes.h"
#include "model/components.h"
#include "model/edit_limits.h"
#include "model/undo.h"
#include "platform/back_image_widget.h"

namespace qm {

namespace {
// boardTool is compared against these; an empty boardTool is the select tool, and a kind with a
// non-zero slot places a symbol.
const QString kWireTool = QStringLiteral("导线");
const QString kDeleteTool = QStringLiteral("删除元件及导线");
const QString kBrushTool = QStringLiteral("染色");
const QString kNoteTool = QStringLiteral("注释");
const QString kArrowTool = QStringLiteral("箭头");

// A removed part of a kind the board holds once frees that kind for the next one.
void freeOneInstanceSlot(BoardDocument& board, const QString& kind)
{
    // A zeroed slot passes placeSymbol's test that the counter is 0, so another symbol of that
    // kind may be placed.
    if (const KindInfo* info = kindInfo(kind); info && info->boardOneInstance)
        board.boardKindCounter(info->boardSlot) = 0;
}

// Halves away from zero.
int roundAway(double v) { return int(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5)); }
}  // namespace

bool BoardWindow::boardGridPointAt(int x, int y, QPoint& node) const
{
    int column = -1;
    for (int c = 0; c <= grid_.boardGridColumns; ++c) {
        const int nx = grid_.boardOriginX + c * grid_.boardCellWidth;
        // A window of ±15 pixels around each node line; with 30-pixel cells, neighbouring windows
        // touch, and the lower node wins a shared pixel.
        if (nx - 15 <= x && x <= nx + 15) {
            column = c;
            break;
        }
    }
    int row = -1;
    for (int r = 0; r <= grid_.boardGridRows; ++r) {
        const int ny = grid_.boardOriginY + r * grid_.boardCellHeight;
        // Rows take a half-open window, so y = ny + 15 falls to the next row.
        if (ny - 15 <= y && y < ny + 15) {
            row = r;
            break;
        }
    }
    if (column < 0 || row < 0)
        return false;
    node = {column, row};
    return true;
}

// The hit box spans fixed pixel offsets 2 to 57 from the block's top-left node. When several boxes
// overlap, the lowest index wins, and skip leaves out the dragged symbol.
int BoardWindow::boardPartAt(int x, int y, int skip) const
{
    for (int i = 1; i <= board_.boardParts.size(); ++i) {
        if (i == skip)
            continue;
        const Component& p = board_.boardParts.at1(i);
        const int left = grid_.boardOriginX + p.x * grid_.boardCellWidth;
        const int top = grid_.boardOriginY + p.y * grid_.boardCellHeight;
        if (left + 2 <= x && x <= left + 57 && top + 2 <= y && y <= top + 57)
            return i;
    }
    return 0;
}

QString BoardWindow::boardTerminalAtNode(QPoint node) const
{
    for (int i = 1; i <= board_.boardParts.size(); ++i) {
        const Component& p = board_.boardParts.at1(i);
        // Picture-only codes have no terminals to find.
        if (p.picture >= kFirstPictureOnlyCode)
            continue;
        const BlockNodes b = blockNodes(p.x, p.y);
        const SideTerminals t = sideTerminalNames(p);
        // Sides are tried in the order left, top, right, bottom; an empty name is no terminal
        // there. The first symbol with a match wins.
        for (const auto& [at, name] :
             {std::pair{b.left, t.left}, {b.top, t.top}, {b.right, t.right}, {b.bottom, t.bottom}})
            if (at == node && !name.isEmpty())
                return name;
    }
    return {};
}

// Samples the segment at its start, its end and n evenly spaced points between, with n = length /
// 7 - 1 and at least 0. For example, dx = 70 and dy = 0 give n = 9, so a sample falls about every
// 7.8 pixels. A press within 10 pixels of any sample hits; when n is 0 the loop is skipped, so
// there is no division by zero.
int BoardWindow::boardArrowAt(int x, int y) const
{
    for (int i = 1; i <= board_.boardArrows.size(); ++i) {
        const Arrow& a = board_.boardArrows.at1(i);
        const double sx = double(grid_.boardOriginX) + a.x;
        const double sy = double(grid_.boardOriginY) + a.y;
        const int n = std::max(int(int(std::sqrt(double(a.dx) * a.dx + double(a.dy) * a.dy)) / 7) - 1, 0);
        QList<std::pair<double, double>> samples{{sx, sy}, {sx + a.dx, sy + a.dy}};
        for (int j = 1; j <= n; ++j)
            samples.append({double(int(sx + double(a.dx) / n * j)), double(int(sy + double(a.dy) / n * j))});
        for (const auto& [px, py] : samples) {
            const double ex = std::trunc(x - px);
            const double ey = std::trunc(y - py);
            if (ex * ex + ey * ey <= 100)
                return i;
        }
    }
    return 0;
}

int BoardWindow::boardNoteAt(int x, int y) const
{
    // Scanned from last to first, so of overlapping notes the one drawn last wins. The strict
    // comparisons leave the border pixels out, and the 64-bit sums keep left + width from
    // overflowing.
    for (int i = int(board_.boardAnnotations.size()); i >= 1; --i) {
        const Annotation& n = board_.boardAnnotations.at1(i);
        const long long left = grid_.boardOriginX + (long long)n.x;
        const long long top = grid_.boardOriginY + (long long)n.y;
        if (left < x && x < left + n.width && top < y && y < top + n.height)
            return i;
    }
    return 0;
}

void BoardWindow::onBoardCanvasMouseEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    const Qt::MouseButtons held = e->buttons();
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Qt delivers press, release, double click, release: the left double click stands for the
        // second press. The board knows no right double click: its second press is a press as any.
        if (e->button() == Qt::LeftButton) {
            // A right gesture whose release was lost ends at the first press that finds the right
            // button up; while the right button is held, the left one does nothing.
            if (g_.boardRightGestureOpen && !(held & Qt::RightButton))
                g_.boardRightGestureOpen = 0;
            if (g_.boardRightGestureOpen)
                return;
            if (e->type() == QEvent::MouseButtonDblClick) {
                // A double click first ends any open gesture and clears stale drag state as a
                // press does, then opens the gesture itself, so the release that follows reaches
                // onBoardCanvasLeftReleased.
                endBoardLeftGesture();
                forgetStaleDrag();
                g_.boardLeftGestureOpen = 1;  // its release ends it
                g_.boardLastMouse = p;
                onBoardCanvasDoubleClicked(p.x(), p.y());
            } else {
                onBoardCanvasLeftPressed(p.x(), p.y());
            }
        } else if (e->button() == Qt::RightButton) {
            // A left gesture whose release was lost ends at the right press that finds the left
            // button up; while the left button is held, the right one does nothing.
            if (g_.boardLeftGestureOpen && !(held & Qt::LeftButton))
                endBoardLeftGesture();
            if (g_.boardLeftGestureOpen)
                return;
            // Opened before the handler runs; the right release at the end of the switch closes
            // it.
            g_.boardRightGestureOpen = 1;
            onBoardCanvasRightPressed();
        }
        return;
    case QEvent::MouseMove:
        if (g_.boardRightGestureOpen && !(held & Qt::RightButton))
            g_.boardRightGestureOpen = 0;
        if (g_.boardLeftGestureOpen) {
            // A move with the left button up: its release never reached the canvas.
            if (!(held & Qt::LeftButton))
                endBoardLeftGesture();
            else
                g_.boardLastMouse = p;
        }
        // leftHeld is true only for an open gesture with the button still down, so a move after a
        // lost release never drags.
        onBoardCanvasMouseMoved(p.x(), p.y(), g_.boardLeftGestureOpen && (held & Qt::LeftButton));
        return;
    case QEvent::MouseButtonRelease:
        if (e->button() == Qt::LeftButton) {
            // A left release without its gesture (its press came while the right button was held,
            // or the gesture was ended already) does nothing. The release acts where the last move
            // drew the gesture: it comes elsewhere with no move before it when the window moved
            // under a still pointer (restored from maximised while the button was held).
            if (g_.boardLeftGestureOpen)
                onBoardCanvasLeftReleased(g_.boardLastMouse.x(), g_.boardLastMouse.y());
        } else if (e->button() == Qt::RightButton) {
            g_.boardRightGestureOpen = 0;
        }
        return;
    default:
        return;
    }
}

// (-1, -1) lies outside the canvas rect, so the release handler treats the place as off the
// canvas.
void BoardWindow::endBoardLeftGesture()
{
    // The button went up where the canvas never saw it, so nothing under the pointer is acted on:
    // the gesture ends as one let go off the canvas (a new arrow keeps the end it was drawn to).
    if (g_.boardLeftGestureOpen)
        onBoardCanvasLeftReleased(-1, -1);
}

void BoardWindow::forgetStaleDrag()
{
    // Must run before boardPartHit is cleared below, since it uses that index to find the symbol
    // whose picture it restores.
    restoreDraggedPart();
    g_.boardPressArmed = 0;
    g_.boardArrowHit = 0;
    g_.boardNoteHit = 0;
    g_.boardPartHit = 0;
    g_.boardArrowDrawing = 0;
    g_.boardArrowDragging = 0;
    g_.boardNoteDragging = 0;
    g_.boardPartDragging = 0;
    g_.boardPartDetached = 0;
    g_.boardPanning = 0;
    // A cleared pan offset means no leftover shift is applied to the next repaint.
    g_.boardPanOffset = {};
}

void BoardWindow::onBoardCanvasLeftPressed(int x, int y)
{
    // The last left gesture, had its release been lost, ends first; nothing of it is left armed.
    endBoardLeftGesture();
    forgetStaleDrag();
    g_.boardNoteEditing = 0;
    commitBoardNoteEdit();  // before the gesture opens: a refusal's message may take the pointer
    g_.boardLeftGestureOpen = 1;
    g_.boardLastMouse = {x, y};
    g_.boardPressPoint = {x, y};
    // The order matters: a part kind first, then the select tool (empty), then the named tools.
    // Any other tool name does nothing beyond opening the gesture.
    if (boardKindSlot(boardTool) != 0)
        placeSymbol(x, y);
    else if (boardTool.isEmpty())
        pressSelect(x, y);
    else if (boardTool == kArrowTool) {
        setTabPage(2);
        // The arrow is not begun here; onBoardCanvasMouseMoved starts it once the pointer has
        // travelled 2 pixels.
        g_.boardPressArmed = 1;
    } else if (boardTool == kWireTool)
        pressWire(x, y);
    else if (boardTool == kDeleteTool)
        pressDelete(x, y);
    else if (boardTool == kBrushTool)
        pressBrush(x, y);
    else if (boardTool == kNoteTool) {
        g_.boardNoteEditing = 1;
        setTabPage(1);
        openBoardNoteEditor(x, y);
    }
}

void BoardWindow::placeSymbol(int x, int y)
{
    setTabPage(0);
    // A press on an existing symbol selects it and returns to the select tool instead of placing a
    // new one on top.
    if (const int hit = boardPartAt(x, y, 0)) {
        selectPart(hit);
        selectBoardTool();
        return;
    }
    QPoint node;
    if (!boardGridPointAt(x, y, node))
        return;
    // The pressed node becomes the block's centre, and the upper clamp keeps the block's right and
    // bottom nodes on the grid. For example, with 20 columns a press at node 20 gives min(19, 18)
    // = 18, a block over nodes 18 to 20.
    const int column = std::min(node.x() - 1, grid_.boardGridColumns - 2);
    const int row = std::min(node.y() - 1, grid_.boardGridRows - 2);
    const int slot = boardKindSlot(boardTool);
    if (kindInfo(boardTool)->boardOneInstance && board_.boardKindCounter(slot) != 0) {
        inform(QStringLiteral("手绘电路图目前只支持一个电源。"));
        selectBoardTool();
        return;
    }
    // The serial is taken on a local copy of the counter, which is written back at the next
    // assignment only once the limit check has passed, so a refused placement leaves the board's
    // counter unchanged.
    int counter = board_.boardKindCounter(slot);
    const int serial = takeNextSerial(counter);
    Component part;
    initComponent(boardTool, board_.boardParts, 2, serial, column, row, part);
    // The same lambda is tried on the neighbourhood and then run on the board, so the checked edit
    // and the made edit cannot differ; the new symbol's index is the list's new size.
    const auto place = [&part](BoardDocument& d) {
        d.boardParts.append(part);
        rebuildPartJunctions(d, int(d.boardParts.size()));
    };
    if (const QString refusal = refusalOfBoardEdit(limitUsage(board_), board_, blockNodeList({column, row}), {}, place);
        !refusal.isEmpty()) {
        inform(refusal);
        selectBoardTool();
        return;
    }
    board_.boardKindCounter(slot) = counter;
    place(board_);
    const int index = int(board_.boardParts.size());
    selectPart(index);
    drawBoard();
    pushBoardSnapshot(board_);
}

void BoardWindow::pressSelect(int x, int y)
{
    setTabPage(0);
    g_.boardPressArmed = 1;
    g_.boardArrowHit = boardArrowAt(x, y);
    if (g_.boardArrowHit) {
        const Arrow& a = board_.boardArrows.at1(g_.boardArrowHit);
        g_.boardGrabPoint = {grid_.boardOriginX + a.x, grid_.boardOriginY + a.y};
        return;
    }
    g_.boardNoteHit = boardNoteAt(x, y);
    if (g_.boardNoteHit) {
        const Annotation& n = board_.boardAnnotations.at1(g_.boardNoteHit);
        // The grab point is the item's canvas-pixel origin; a drag then places it at grab point
        // plus pointer travel.
        g_.boardGrabPoint = {grid_.boardOriginX + n.x, grid_.boardOriginY + n.y};
        return;
    }
    // Only the first hit in the order arrow, note, symbol is kept, and only a symbol is selected
    // on press. With no hit, a later move pans the board.
    g_.boardPartHit = boardPartAt(x, y, 0);
    if (g_.boardPartHit) {
        const Component& p = board_.boardParts.at1(g_.boardPartHit);
        g_.boardGrabPoint = grid_.nodePixel({p.x, p.y});
        selectPart(g_.boardPartHit);
    }
}

void BoardWindow::pressWire(int x, int y)
{
    setTabPage(0);
    // Wires start only from a symbol's terminal or an existing wire, so with no symbols there is
    // nothing to start from.
    if (board_.boardParts.isEmpty())
        return;
    QPoint n;
    if (!boardGridPointAt(x, y, n))
        return;
    Wire& pending = board_.boardPendingWire;
    const QPoint anchor = g_.boardWireAnchor;
    // A continuing press off both of the anchor's axes is snapped to the dominant direction. For
    // example, anchor (3, 3) and press (7, 4) give |4| ≥ |1|, so y becomes 3 and the node is (7,
    // 3); ties go horizontal.
    if (!pending.points.isEmpty() && n.x() != anchor.x() && n.y() != anchor.y()) {
        if (std::abs(n.x() - anchor.x()) >= std::abs(n.y() - anchor.y()))
            n.setY(anchor.y());
        else
            n.setX(anchor.x());
    }
    // A second press on the anchor would add a zero-length segment, so it is ignored.
    if (g_.boardWireDrawing && n == anchor)
        return;
    const WireAtNode w = findWireAtNode(board_, n);
    const QString terminal = w.wireIndex ? QString() : boardTerminalAtNode(n);
    const bool connects = w.wireIndex != 0 || !terminal.isEmpty();
    // Before a wire is begun, a press that connects nothing but lands on a symbol selects that
    // symbol.
    if (!g_.boardWireDrawing && !connects) {
        if (const int hit = boardPartAt(x, y, 0)) {
            selectPart(hit);
            selectBoardTool();
            return;
        }
    }
    const bool starting = !g_.boardWireDrawing;
    // Such a press only remembers the node as the anchor; the wire is not begun until a press that
    // connects.
    if (starting && !connects) {
        g_.boardWireAnchor = n;
        drawBoard();
        return;
    }
    // A new wire takes the next number above the highest; a continuing press keeps the pending
    // wire's number.
    const int number = starting ? board_.boardHighestWireNumber + 1 : pending.number;
    // The linking at the node: a wire through it is cut there, else the end joins its junction.
    const auto link = [&](BoardDocument& d) {
        d.boardHighestWireNumber = std::max(d.boardHighestWireNumber, number);
        // The starting press links the wire's start and the closing press links its end; the other
        // slot is passed as 0.
        const int start = starting ? number : 0;
        const int end = starting ? 0 : number;
        if (const WireAtNode at = findWireAtNode(d, n); at.wireIndex != 0)
            attachWireToJunction(d, start, end, {}, at, n);
        else
            addToJunction(d.boardJunctions, n, start, 0, end, 0, terminal);
    };
    // The pending wire counts as drawn, so a wire stops at the press that would pass a limit.
    LimitUsage usage = limitUsage(board_);
    // A new wire is counted as one point long, and a continuing press adds one point to the total
    // and to the longest wire.
    if (starting) {
        addWire(usage, Wire{.number = number, .points = {n}});
    } else {
        usage.allWirePoints += 1;
        usage.longestWire = std::max(usage.longestWire, pending.points.size() + 1);
    }
    // Only a linking press changes junctions, so only it needs the neighbourhood trial; a bend
    // point is checked on the usage alone.
    if (const QString refusal = connects ? refusalOfBoardEdit(usage, board_, {n}, {}, link) : limitRefusal(usage);
        !refusal.isEmpty()) {
        drawBoard();
        inform(refusal);
        return;
    }
    if (starting) {
        g_.boardWireDrawing = 1;
        pending.points = {n};
        pending.number = number;
        pending.colour = boardColour;
    } else {
        pending.points.append(n);
    }
    if (connects)
        link(board_);
    // A continuing press that links closes the wire: a copy is stored, the pending points are
    // cleared and an undo step is taken. A bend point only appends a point and keeps drawing.
    if (!starting && connects) {
        g_.boardWireDrawing = 0;
        Wire stored;
        stored.number = pending.number;
        stored.points = pending.points;
        stored.colour = pending.colour;
        board_.boardWires.append(stored);
        pending.points.clear();
        pushBoardSnapshot(board_);
    }
    // Each accepted press becomes the anchor that the next press snaps against.
    g_.boardWireAnchor = n;
    drawBoard();
}

void BoardWindow::pressDelete(int x, int y)
{
    g_.boardDeletedOnPress = 0;
    setTabPage(0);
    // Only the first hit is removed, in the order arrow, note, wire at the pressed node, symbol.
    // Pressing empty space returns without a repaint or an undo step.
    if (const int a = boardArrowAt(x, y)) {
        board_.boardArrows.removeAt(a - 1);
    } else if (const int n = boardNoteAt(x, y)) {
        board_.boardAnnotations.removeAt(n - 1);
    } else {
        QPoint node;
        const WireAtNode w = boardGridPointAt(x, y, node) ? findWireAtNode(board_, node) : WireAtNode{};
        if (w.wireIndex) {
            const int number = board_.boardWires.at1(w.wireIndex).number;
            // The junctions are updated for this wire's number while the wire can still be read,
            // then the wire is removed.
            replaceInJunctions(board_.boardJunctions, number, 0, number, 0);
            board_.boardWires.removeAt(w.wireIndex - 1);
        } else if (const int p = boardPartAt(x, y, 0)) {
            // The selection is remembered by id because removal shifts indices; if the removed
            // symbol was the selection, its id is no longer found and the index becomes 0.
            const QString selectedId = board_.boardParts.valid1(board_.boardSelectedPart)
                                           ? board_.boardParts.at1(board_.boardSelectedPart).id
                                           : QString();
            detachBoardPartTerminals(board_, p);
            freeOneInstanceSlot(board_, board_.boardParts.at1(p).kind);
            board_.boardParts.removeAt(p - 1);
            board_.boardSelectedPart = selectedId.isEmpty() ? 0 : boardPartIndex(board_.boardParts, selectedId);
            if (board_.boardSelectedPart == 0)
                emptyPartBoxes();  // the selected symbol is gone: its name and category go too
        } else {
            return;
        }
    }
    g_.boardDeletedOnPress = 1;
    drawBoard();
    // Emptying the board clears the undo stack instead of pushing a step.
    if (isBoardEmpty())
        board_.boardUndoStack.clear();
    else
        pushBoardSnapshot(board_);
}

void BoardWindow::pressBrush(int x, int y)
{
    setTabPage(0);
    // Recolours only the first hit in the order arrow, note, wire; symbols are never recoloured,
    // and a miss leaves the drawing and the undo stack as they were.
    if (const int a = boardArrowAt(x, y))
        board_.boardArrows.at1(a).colour = boardColour;
    else if (const int n = boardNoteAt(x, y))
        board_.boardAnnotations.at1(n).colour = boardColour;
    else {
        QPoint node;
        const WireAtNode w = boardGridPointAt(x, y, node) ? findWireAtNode(board_, node) : WireAtNode{};
        if (!w.wireIndex)
            return;
        board_.boardWires.at1(w.wireIndex).colour = boardColour;
    }
    drawBoard();
    pushBoardSnapshot(board_);
}

void BoardWindow::onBoardCanvasMouseMoved(int x, int y, bool leftHeld)
{
    const QPoint travel = QPoint(x, y) - g_.boardPressPoint;
    if (boardTool == kArrowTool && g_.boardPressArmed) {
        // Arrow drawing starts once the pointer has travelled 2 or more pixels on either axis from
        // the press.
        if (!g_.boardArrowDrawing && (std::abs(travel.x()) >= 2 || std::abs(travel.y()) >= 2))
            g_.boardArrowDrawing = 1;
        if (g_.boardArrowDrawing) {
            // An arrow ends on the canvas: the pointer beyond it stands for the last place there.
            const QPoint end = clampedToCanvas(x, y);
            g_.boardArrowEnd = end;
            drawBoard();
            // Within 15 pixels of an edge the arrow ends at once at the clamped point; the flags
            // are cleared first, so the later release finishes nothing a second time.
            if (x < 15 || y < 15 || x > front_->width() - 15 || y > front_->height() - 15) {
                g_.boardPressArmed = 0;
                g_.boardArrowDrawing = 0;
                finishBoardArrow(end.x(), end.y());
            }
        }
        return;
    }
    // While a wire is being drawn, every move, button held or not, repaints and then draws the
    // rubber band to the pointer.
    if (g_.boardWireDrawing) {
        drawBoard();
        drawRubberBand(x, y);
        return;
    }
    // Dragging and panning happen only with the select tool, an armed press and the left button
    // down.
    if (!boardTool.isEmpty() || !g_.boardPressArmed || !leftHeld)
        return;
    if (g_.boardArrowHit >= 1) {
        g_.boardArrowDragging = 1;
    } else if (g_.boardNoteHit >= 1) {
        g_.boardNoteDragging = 1;
    } else if (g_.boardPartHit >= 1) {
        g_.boardPartDragging = 1;
        // The symbol is detached once per drag. Its junctions and picture are saved first so that
        // a refused or cancelled drop can restore them. Codes 51 and 52 map to 29, 53 and 54 to
        // 30, and so on up to 58, which maps to 32.
        if (!g_.boardPartDetached) {
            int& code = board_.boardParts.at1(g_.boardPartHit).picture;
            partDragStart_ = PartDragStart{board_.boardJunctions, code};
            detachBoardPartTerminals(board_, g_.boardPartHit);
            if (code >= 51 && code <= 58)
                code = 29 + (code - 51) / 2;  // a wiring variant returns to its plain rheostat
            g_.boardPartDetached = 1;
        }
    } else {
        // Panning only offsets the repaint; the records move by whole cells on release.
        g_.boardPanning = 1;
        g_.boardPanOffset = travel;
        drawBoard();
        return;
    }
    // For example, a grab point of (100, 60) and travel of (35, -10) draw the item at (135, 50).
    g_.boardDragPosition = g_.boardGrabPoint + travel;
    drawBoardDragMove();
}

QPoint BoardWindow::clampedToCanvas(int x, int y) const
{
    // The max with 0 keeps the clamp range valid on a zero-sized canvas.
    return {std::clamp(x, 0, std::max(front_->width() - 1, 0)), std::clamp(y, 0, std::max(front_->height() - 1, 0))};
}

void BoardWindow::onBoardCanvasLeftReleased(int x, int y)
{
    g_.boardLeftGestureOpen = 0;
    g_.boardPressArmed = 0;
    // What acts on the place of the release acts only on the canvas: one let go over the controls
    // around it (the implicit grab brings it here) leaves the drawing as the gesture found it.
    const bool onCanvas = front_->rect().contains(x, y);
    const QPoint origin(grid_.boardOriginX, grid_.boardOriginY);
    // Worked out before any drag state is cleared, from where the item started and where it was
    // last drawn.
    const bool moved = snapshotDue(g_.boardGrabPoint, g_.boardDragPosition);
    if (g_.boardArrowDrawing) {
        g_.boardArrowDrawing = 0;
        // The arrow ends where the last move drew it, not at the release point.
        finishBoardArrow(g_.boardArrowEnd.x(), g_.boardArrowEnd.y());
    } else if (g_.boardArrowDragging || g_.boardNoteDragging) {
        // An arrow or a note keeps its start where it was dropped; off the canvas it stays.
        const QPoint start = g_.boardDragPosition - origin;
        // The index is checked again, so an item no longer present is not written to.
        const bool stored = onCanvas && (g_.boardArrowDragging ? board_.boardArrows.valid1(g_.boardArrowHit)
                                                               : board_.boardAnnotations.valid1(g_.boardNoteHit));
        if (stored && g_.boardArrowDragging) {
            Arrow& a = board_.boardArrows.at1(g_.boardArrowHit);
            a.x = start.x();
            a.y = start.y();
        } else if (stored) {
            Annotation& n = board_.boardAnnotations.at1(g_.boardNoteHit);
            n.x = start.x();
            n.y = start.y();
        }
        g_.boardArrowDragging = g_.boardNoteDragging = 0;
        g_.boardArrowHit = g_.boardNoteHit = 0;
        drawBoard();
        if (stored && moved)
            pushBoardSnapshot(board_);
    } else if (g_.boardPartDragging) {
        g_.boardPartDragging = 0;
        g_.boardPartDetached = 0;
        if (onCanvas)
            dropBoardPart(x, y);
        else
            putBoardPartBack();
    } else if (g_.boardPanning && !onCanvas) {
        // A pan let go off the canvas is no pan.
        g_.boardPanning = 0;
        g_.boardPanOffset = {};
        drawBoard();
    } else if (g_.boardPanning) {
        g_.boardPanning = 0;
        g_.boardPanOffset = {};
        // The pan becomes whole cells, rounded half away from zero. For example, 45 pixels over
        // 30-pixel cells is 1.5, giving 2, and -44 pixels gives -1. Grid records move by cells and
        // notes and arrows by the same distance in pixels, so everything keeps its relative place.
        const int dc = roundAway(double(x - g_.boardPressPoint.x()) / grid_.boardCellWidth);
        const int dr = roundAway(double(y - g_.boardPressPoint.y()) / grid_.boardCellHeight);
        const QPoint shift(dc, dr);
        for (Component& p : board_.boardParts) {
            p.x += dc;
            p.y += dr;
        }
        for (Wire& w : board_.boardWires)
            for (QPoint& p : w.points)
                p += shift;
        for (JunctionNode& j : board_.boardJunctions)
            j.point += shift;
        for (Annotation& n : board_.boardAnnotations) {
            n.x += dc * grid_.boardCellWidth;
            n.y += dr * grid_.boardCellHeight;
        }
        for (Arrow& a : board_.boardArrows) {
            a.x += dc * grid_.boardCellWidth;
            a.y += dr * grid_.boardCellHeight;
        }
        drawBoard();
        if (snapshotDue(QPoint(), shift))
            pushBoardSnapshot(board_);
    }
    // Cleared on every release, whatever the gesture was.
    g_.boardPartHit = 0;
    g_.boardArrowHit = g_.boardNoteHit = 0;
}

void BoardWindow::restoreDraggedPart()
{
    // std::exchange empties the saved start whether or not it is applied, so a saved start is
    // restored at most once.
    if (const std::optional<PartDragStart> start = std::exchange(partDragStart_, std::nullopt);
        start && board_.boardParts.valid1(g_.boardPartHit)) {
        // The whole junction list is put back, undoing everything the detach changed.
        board_.boardJunctions = start->junctions;
        board_.boardParts.at1(g_.boardPartHit).picture = start->picture;
    }
}

void BoardWindow::putBoardPartBack()
{
    restoreDraggedPart();
    drawBoard();
}

void BoardWindow::dropBoardPart(int x, int y)
{
    const OneBasedList<Component>& parts = board_.boardParts;
    if (!parts.valid1(g_.boardPartHit)) {
        // No symbol is held (its drag was lost): nothing is dropped.
        putBoardPartBack();
        return;
    }
    const Component& dragged = parts.at1(g_.boardPartHit);
    const QString id = dragged.id;
    // A symbol under the pointer gives way to the dropped one.
    const int other = boardPartAt(x, y, g_.boardPartHit);
    const QString otherId = other ? parts.at1(other).id : QString();
    QPoint corner(dragged.x, dragged.y);
    // The pointer's node becomes the new block centre; off the grid the symbol keeps its own
    // corner.
    if (QPoint node; boardGridPointAt(x, y, node))
        corner = node - QPoint(1, 1);
    if (other == 0 && corner == QPoint(dragged.x, dragged.y)) {
        // Dropped where it was, replacing nothing: it goes back as the drag found it, no undo step.
        putBoardPartBack();
        return;
    }
    // Works by id because removing the displaced symbol shifts indices. For example, with the
    // dragged symbol at index 5 and the other at 2, the dragged one is at 4 after the removal.
    const auto drop = [&](BoardDocument& d) {
        if (const int o = boardPartIndex(d.boardParts, otherId)) {
            detachBoardPartTerminals(d, o);
            freeOneInstanceSlot(d, d.boardParts.at1(o).kind);
            d.boardParts.removeAt(o - 1);
        }
        const int index = boardPartIndex(d.boardParts, id);
        d.boardParts.at1(index).x = corner.x();
        d.boardParts.at1(index).y = corner.y();
        rebuildPartJunctions(d, index);
    };
    // The trial covers the new block and the displaced symbol's block, and both symbols are named
    // so they are copied even when far from those nodes.
    QList<QPoint> nodes = blockNodeList(corner);
    if (other) {
        const Component& o = parts.at1(other);
        nodes += blockNodeList({o.x, o.y});
    }
    const QString refusal = refusalOfBoardEdit(limitUsage(board_), board_, nodes, {g_.boardPartHit, other}, drop);
    if (!refusal.isEmpty()) {
        // The symbol goes back as the drag found it, linked as it was.
        putBoardPartBack();
        inform(refusal);
        return;
    }
    // Cleared before the drop so that no later restore can undo an accepted move.
    partDragStart_.reset();
    drop(board_);
    // The selection and the held index follow the dragged symbol to its index after any removal.
    g_.boardPartHit = board_.boardSelectedPart = boardPartIndex(board_.boardParts, id);
    drawBoard();
    pushBoardSnapshot(board_);
}

void BoardWindow::finishBoardArrow(int x, int y)
{
    // The limit is checked before anything is built; a refusal discards the arrow being drawn.
    if (const QString refusal = refusalOfAddition(board_, addArrow); !refusal.isEmpty()) {
        g_.boardPressPoint = {};
        g_.boardArrowEnd = {};
        drawBoard();
        inform(refusal);
        return;
    }
    Arrow a;
    a.style = values().boardArrowType;
    a.headLength = values().boardArrowHead;
    a.shaftWidth = values().boardArrowShaft;
    a.colour = boardColour;
    // Stored relative to the grid origin, with dx and dy measured from the press point.
    a.x = g_.boardPressPoint.x() - grid_.boardOriginX;
    a.y = g_.boardPressPoint.y() - grid_.boardOriginY;
    a.dx = x - g_.boardPressPoint.x();
    a.dy = y - g_.boardPressPoint.y();
    board_.boardArrows.append(a);
    g_.boardPressPoint = {};
    g_.boardArrowEnd = {};
    pushBoardSnapshot(board_);
}

void BoardWindow::finishBoardWire()
{
    g_.boardPressArmed = 0;
    g_.boardWireDrawing = 0;
    Wire& pending = board_.boardPendingWire;
    // A wire with fewer than two points is dropped and its number cleared from the junctions it
    // linked at its first press. Otherwise it is stored even if its end links nothing.
    if (pending.points.size() < 2) {
        replaceInJunctions(board_.boardJunctions, pending.number, 0, 0, 0);
    } else {
        Wire stored;
        stored.number = pending.number;
        stored.points = pending.points;
        stored.colour = pending.colour;
        board_.boardWires.append(stored);
        pushBoardSnapshot(board_);
    }
    pending.points.clear();
    drawBoard();
}

void BoardWindow::onBoardCanvasRightPressed()
{
    // With the wire tool, a right press finishes a wire in progress and otherwise returns to the
    // select tool. With the note tool it commits an open note. Any other tool returns to select,
    // and the select tool itself does nothing.
    if (boardTool == kWireTool) {
        if (g_.boardWireDrawing)
            finishBoardWire();
        else
            selectBoardTool();
    } else if (boardTool == kNoteTool && g_.boardNoteEditing) {
        g_.boardNoteEditing = 0;
        commitBoardNoteEdit();
    } else if (!boardTool.isEmpty()) {
        selectBoardTool();
    }
}

void BoardWindow::onBoardCanvasLostFocus()
{
    // Losing focus in the middle of a wire finishes it as a right press would.
    if (boardTool == kWireTool && g_.boardWireDrawing)
        finishBoardWire();
}

}  // namespace qm
