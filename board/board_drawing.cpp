/*
 * Paints the board view onto a back canvas and, if asked, copies it to a front one. drawBoard runs
 * drawStill first: background, grid, then parts, wires, the pending wire, junction dots, notes and
 * arrows. drawStill leaves out the part, note or arrow being dragged. drawMoving then draws that
 * one item at the drag position, above all the rest. Parts, wires and dots are given as grid
 * nodes; nodePixel turns them into pixels through grid_ and adds the pan offset. Notes and arrows
 * are offset from the grid origin plus the pan. drawStill recomputes grid_ from the canvas size
 * before any of this, so every later pixel depends on that step.
 */
#include "board/board_drawing.h"

#include "board/shape_codes.h"
#include "model/gbk.h"
#include "platform/canvas.h"
#include "drawing/drawing.h"
#include "render/note_box.h"

namespace qm {

namespace {

constexpr int kGridGrey = 0xC0C0C0;
constexpr int kGridLightGrey = 0xECECEC;
constexpr int kWhite = 0xFFFFFF;

// The letter a motor's or meter's lettered picture shows.
QString circleLetter(int code)
{
    // Codes come in runs of four, one for each orientation of a kind (see the side rule in
    // drawBoardPart); 33 and 34 are the motor's two codes. Any other code gets an empty letter.
    if (code == 33 || code == 34)
        return QStringLiteral("M");
    if (code >= 35 && code <= 38)
        return QStringLiteral("G");
    if (code >= 39 && code <= 42)
        return QStringLiteral("A");
    if (code >= 43 && code <= 46)
        return QStringLiteral("V");
    return {};
}

// The letterless circle of the same orientation.
int emptyCircleCode(int code)
{
    // Motor codes 33 and 34 map to 59 and 60; meter codes share four empty circles by orientation,
    // e.g. 35 → 61, 40 → 61 + 5 % 4 = 62, 46 → 61 + 11 % 4 = 64.
    if (code == 33 || code == 34)
        return code + 26;
    return 61 + (code - 35) % 4;
}

}  // namespace

BoardPainter::BoardPainter(Canvas& back, const BoardDocument& board, BoardGrid& grid, const BoardDisplay& display,
                           const BoardGestureView& gesture, const BoardSymbolImages& symbols,
                           const NoteFont& defaultNoteFont)
    : canvas_(back), board_(board), grid_(grid), display_(display), gesture_(gesture), symbols_(symbols),
      defaultNoteFont_(defaultNoteFont)
{}

// Node coordinates go to pixels through the grid, then the board's pan is added, so panning moves
// everything drawn through here.
QPoint BoardPainter::nodePixel(QPoint node) const { return grid_.nodePixel(node) + gesture_.boardPanOffset; }

bool BoardPainter::labelInCircle(const Component& part, bool requireNamesShown) const
{
    // A label goes into the circle only for a circle picture, with the in-circle option on, an
    // ASCII label and at most two GBK bytes. drawBoardPart asks with requireNamesShown true.
    // drawBoardPartLabel asks with false, since it runs only once names are shown.
    return (!requireNamesShown || display_.boardShowNames == 1) && display_.boardNamesInCircle == 1 &&
           part.labelIsAscii == 1 && gbkByteLength(part.label) <= 2 && isCircleCode(part.picture);
}

bool BoardPainter::partMayShow(const Component& part, QPoint at) const
{
    // Leads reach a pixel or two before the block, pictures and labels start inside it; a label
    // runs on right and down by less than a generous width per character.
    const int w = 2 * grid_.boardCellWidth, h = 2 * grid_.boardCellHeight;
    // A code outside 1..size gives an empty QSize, so the block size alone bounds the part.
    const QSize picture =
        part.picture >= 1 && part.picture <= symbols_.size() ? symbols_.at(part.picture - 1).size() : QSize();
    // The bounds are kept in 64 bits, so a far-off coordinate or a long label cannot overflow int.
    // With 20 px cells, a 60 px picture and a 3-character label, right = x + max(40, 61) + 64 + 96
    // = x + 221.
    const qint64 right = qint64(at.x()) + std::max(w, picture.width() + 1) + 64 + 32 * qint64(part.label.size());
    const qint64 bottom = qint64(at.y()) + std::max(h, picture.height() + 1) + 96;
    // Only a box lying wholly off the canvas is culled; anything near an edge is still drawn and
    // clipped there.
    return qint64(at.x()) - 4 < canvas_.width() && qint64(at.y()) - 4 < canvas_.height() && right >= 0 && bottom >= 0;
}

bool BoardPainter::wireMayShow(const Wire& wire) const
{
    // A wire with no points is culled; one with a single point still passes if that point is near
    // the canvas.
    if (wire.points.isEmpty())
        return false;
    QPoint low = nodePixel(wire.points.first()), high = low;
    for (const QPoint& node : wire.points) {
        const QPoint p = nodePixel(node);
        low = {std::min(low.x(), p.x()), std::min(low.y(), p.y())};
        high = {std::max(high.x(), p.x()), std::max(high.y(), p.y())};
    }
    // The 4 px margin lets a 2 px pen that sits just outside the canvas still be drawn.
    return low.x() - 4 < canvas_.width() && low.y() - 4 < canvas_.height() && high.x() + 4 >= 0 && high.y() + 4 >= 0;
}

void BoardPainter::drawBoard(Canvas* front)
{
    drawStill();
    drawMoving();
    // The front canvas gets a copy of the finished picture, so it never shows a half-drawn one.
    if (front)
        front->copyFrom(canvas_);
}

void BoardPainter::drawStill()
{
    canvas_.clear(kBackground);
    canvas_.setTextColour(0);
    canvas_.setFont(canvasFontOf(defaultNoteFont_));
    canvas_.setPen(PenStyle::Dotted, 1, 0);
    // The grid is recomputed here, before any nodePixel call, so a canvas resize takes effect in
    // this pass.
    grid_.recompute(canvas_.width(), canvas_.height());
    if (grid_.boardGridShown == 1)
        drawGridLines();

    // The pen is reset after the dotted grid pen so that part outlines draw solid.
    canvas_.setPen(PenStyle::Solid, 2, 0);
    for (int i = 1; i <= board_.boardParts.size(); ++i) {
        // The dragged part is skipped here and drawn by drawMoving at the cursor, so it does not
        // appear twice.
        if (gesture_.boardPartDragging == 1 && i == board_.boardSelectedPart)
            continue;
        const Component& part = board_.boardParts.at1(i);
        const QPoint p = nodePixel({part.x, part.y});
        if (partMayShow(part, p))
            drawBoardPart(i, p.x(), p.y());
    }
    for (const Wire& wire : board_.boardWires)
        if (wireMayShow(wire))
            drawWire(wire);
    // The pending wire is drawn without culling; with fewer than two points it draws nothing.
    drawWire(board_.boardPendingWire);

    canvas_.setPen(PenStyle::Solid, 2, 0);
    canvas_.setBrush(0);
    // Only junctions marked with dot == 1 get a filled 3 px dot; the 4 px test skips dots wholly
    // off the canvas.
    for (const JunctionNode& j : board_.boardJunctions) {
        if (j.dot != 1)
            continue;
        const QPoint p = nodePixel(j.point);
        if (p.x() + 4 < 0 || p.y() + 4 < 0 || p.x() - 4 >= canvas_.width() || p.y() - 4 >= canvas_.height())
            continue;
        canvas_.ellipse(p.x() - 3, p.y() - 3, p.x() + 3, p.y() + 3);
    }
    // The brush is cleared so that later shapes are left unfilled.
    canvas_.setNoBrush();

    for (int i = 1; i <= board_.boardAnnotations.size(); ++i)
        if (!(gesture_.boardNoteDragging == 1 && i == gesture_.boardNoteHit))
            drawBoardAnnotation(board_.boardAnnotations.at1(i));

    // Stored arrows are relative to the grid origin; the arrow being drawn uses press and end
    // points that are already pixels, so it gets no shift.
    const QPoint shift = QPoint(grid_.boardOriginX, grid_.boardOriginY) + gesture_.boardPanOffset;
    for (int i = 1; i <= board_.boardArrows.size(); ++i) {
        if (gesture_.boardArrowDragging == 1 && i == gesture_.boardArrowHit)
            continue;
        const Arrow& a = board_.boardArrows.at1(i);
        drawArrow(canvas_, a.style, a.colour, a.headLength, a.shaftWidth, a.x + shift.x(), a.y + shift.y(), a.dx, a.dy);
    }
    if (gesture_.boardArrowDrawing == 1) {
        const QPoint v = gesture_.boardArrowEnd - gesture_.boardPressPoint;
        drawArrow(canvas_, gesture_.boardArrowType, gesture_.boardColour, gesture_.boardArrowHead,
                  gesture_.boardArrowShaft, gesture_.boardPressPoint.x(), gesture_.boardPressPoint.y(), v.x(), v.y());
    }
}

void BoardPainter::drawMoving()
{
    const QPoint drag = gesture_.boardDragPosition;
    // At most one item is drawn: an arrow drag wins over a note drag, which wins over a part drag.
    // An index that is no longer valid draws nothing.
    if (gesture_.boardArrowDragging == 1) {
        if (board_.boardArrows.valid1(gesture_.boardArrowHit)) {
            const Arrow& a = board_.boardArrows.at1(gesture_.boardArrowHit);
            drawArrow(canvas_, a.style, a.colour, a.headLength, a.shaftWidth, drag.x(), drag.y(), a.dx, a.dy);
        }
    } else if (gesture_.boardNoteDragging == 1) {
        if (board_.boardAnnotations.valid1(gesture_.boardNoteHit))
            drawBoardAnnotation(board_.boardAnnotations.at1(gesture_.boardNoteHit), drag);
    } else if (gesture_.boardPartDragging == 1) {
        drawBoardPart(board_.boardSelectedPart, drag.x(), drag.y());
    }
}

void BoardPainter::drawGridLines()
{
    const int rows = grid_.boardGridRows;
    const int columns = grid_.boardGridColumns;
    const int left = grid_.boardOriginX;
    const int top = grid_.boardOriginY;
    const int right = left + columns * grid_.boardCellWidth;
    const int bottom = top + rows * grid_.boardCellHeight;
    auto colourOf = [](int i) { return i % 2 == 1 ? kGridLightGrey : kGridGrey; };
    // With zero rows or columns, no lines are drawn in that direction, not even a border.
    if (rows > 0) {
        for (int i = 0; i <= rows; ++i) {
            const int y = top + i * grid_.boardCellHeight;
            canvas_.setPen(PenStyle::Dotted, 1, colourOf(i));
            canvas_.line(left, y, right, y);
        }
    }
    if (columns > 0) {
        for (int j = 0; j <= columns; ++j) {
            const int x = left + j * grid_.boardCellWidth;
            canvas_.setPen(PenStyle::Dotted, 1, colourOf(j));
            canvas_.line(x, top, x, bottom);
        }
    }
}

void BoardPainter::drawWire(const Wire& wire)
{
    canvas_.setPen(PenStyle::Solid, 2, wire.colour);
    // Each pair of neighbouring points is one segment, so n points draw n - 1 segments.
    for (int j = 1; j < wire.points.size(); ++j)
        drawBoardWireSegment(wire.points.at(j - 1), wire.points.at(j));
}

void BoardPainter::drawBoardPart(int index, int x, int y)
{
    if (!board_.boardParts.valid1(index))
        return;
    const Component& part = board_.boardParts.at1(index);
    const int code = part.picture;
    const int length = gbkByteLength(part.label);
    const bool inCircle = labelInCircle(part, true);

    int picture = code;
    bool labelWritten = false;
    bool bigLetter = false;
    // Four cases for a label in the circle. Two bytes: the letterless circle, with the label
    // written in it later by drawBoardPartLabel. One byte equal to the picture's own letter: the
    // lettered picture as it is. Any other single byte: the letterless circle plus a big letter.
    // Empty: the lettered picture alone.
    if (inCircle) {
        if (length == 2) {
            picture = emptyCircleCode(code);
        } else if (length == 1 && part.label == circleLetter(code)) {
            labelWritten = true;
        } else if (length == 1) {
            picture = emptyCircleCode(code);
            bigLetter = true;
            labelWritten = true;
        } else {
            labelWritten = true;  // no label: the lettered picture keeps the symbol recognisable
        }
    }
    // Picture codes are 1-based into symbols; a code out of range draws no picture, but the label,
    // marks and leads still draw.
    if (picture >= 1 && picture <= symbols_.size())
        canvas_.drawPicture(x + 1, y + 1, symbols_.at(picture - 1));
    if (bigLetter) {
        CanvasFont font;
        font.face = QStringLiteral("华文中宋");
        font.pointSize = 17;
        canvas_.setTextColour(0);
        // The big letter is centred in the circle; the centre sits at the picture's offset of 1 px
        // plus kBoardCircleCentre.
        drawTextInCircle(canvas_, font, x + 1 + kBoardCircleCentre, y + 1 + kBoardCircleCentre, kBoardCircleRoom,
                         part.label);
    }
    if (display_.boardShowNames == 1 && !labelWritten)
        drawBoardPartLabel(index, x, y);

    // The slider mark "P" goes to one of four spots, chosen by which group of rheostat codes the
    // picture belongs to.
    if (display_.boardShowSliderMark == 1 && isRheostatCode(code)) {
        CanvasFont font;
        font.pointSize = 12;
        font.bold = true;
        canvas_.setFont(font);
        canvas_.setTextColour(0);
        QPoint at;
        if (codeIn(code, {29, 51, 52}))
            at = {x + 38, y};
        else if (codeIn(code, {30, 53, 54}))
            at = {x + 38, y + 44};
        else if (codeIn(code, {31, 55, 56}))
            at = {x + 5, y + 10};
        else
            at = {x + 49, y + 10};
        canvas_.text(at.x(), at.y(), QStringLiteral("P"));
    }

    if (display_.boardShowPolarity == 0 && isMeterCode(code)) {
        canvas_.setPen(PenStyle::Solid, 1, kWhite);
        // For sides 0 and 1 the white strokes lie across the horizontal middle (y + 23), with an
        // upright at the left or right end. For sides 2 and 3 they lie across the vertical middle
        // (x + 36), with a crossbar at the top or bottom.
        const int side = (code - 35) % 4;  // plus left, right, top, bottom
        if (side < 2) {
            canvas_.line(x + 7, y + 23, x + 12, y + 23);
            canvas_.line(x + 47, y + 23, x + 53, y + 23);
            const int px = side == 0 ? x + 9 : x + 50;
            canvas_.line(px, y + 21, px, y + 26);
        } else {
            canvas_.line(x + 36, y + 7, x + 36, y + 12);
            canvas_.line(x + 36, y + 48, x + 36, y + 53);
            const int py = side == 2 ? y + 9 : y + 50;
            canvas_.line(x + 34, py, x + 39, py);
        }
    }
    // Leads are drawn last, so they lie over the picture's edge.
    drawBoardPartLeads(index, x, y);
}

void BoardPainter::drawBoardPartLabel(int index, int x, int y)
{
    if (!board_.boardParts.valid1(index))
        return;
    const Component& part = board_.boardParts.at1(index);
    const int code = part.picture;
    // A label in the circle is written in the circle's centre and returns here, without going on
    // to the side positions below.
    if (labelInCircle(part, false)) {
        canvas_.setTextColour(0);
        drawSubscriptLabelInCircle(canvas_, LabelTarget::Board, part.label, part.labelIsAscii,
                                   x + 1 + kBoardCircleCentre, y + 1 + kBoardCircleCentre, kBoardCircleRoom,
                                   QStringLiteral("宋体"), display_.italicResistorLetter);
        return;
    }
    QPoint at;
    // Each group of codes puts its label at a fixed offset from the block's corner.
    if (codeIn(code, {5, 6, 21, 47, 48, 7, 8, 22, 49, 50}) || isCircleCode(code))
        at = {x + 41, y + 1};
    else if (codeIn(code, {9, 10, 11, 23, 29, 51, 52}))
        at = {x + 20, y + 40};
    else if (codeIn(code, {12, 13, 14, 25, 27, 30, 53, 54}))
        at = {x + 20, y + 1};
    else if (codeIn(code, {15, 16, 17, 26, 28, 31, 55, 56}))
        at = {x + 40, y + 20};
    else if (codeIn(code, {18, 19, 20, 24, 32, 57, 58}))
        at = {x, y + 20};
    else
        return;  // power source and the picture-only circles have no label
    canvas_.setTextColour(0);
    drawSubscriptLabel(canvas_, LabelTarget::Board, part.label, part.labelIsAscii, at.x(), at.y(),
                       QStringLiteral("宋体"), display_.italicResistorLetter);
}

void BoardPainter::drawBoardPartLeads(int index, int x, int y)
{
    if (!board_.boardParts.valid1(index))
        return;
    const int code = board_.boardParts.at1(index).picture;
    // Picture-only codes have no terminals and so get no lead stubs.
    if (code >= kFirstPictureOnlyCode)
        return;
    const SideTerminals marks = sideTerminalMarks(code);
    const int w = grid_.boardCellWidth;
    const int h = grid_.boardCellHeight;
    canvas_.setPen(PenStyle::Solid, 2, 0);
    // Each side that has a terminal mark gets a 2 px tick at the middle of that side of the 2w ×
    // 2h block.
    if (!marks.left.isEmpty())
        canvas_.line(x - 1, y + h, x + 1, y + h);
    if (!marks.right.isEmpty())
        canvas_.line(x + 2 * w - 2, y + h, x + 2 * w, y + h);
    if (!marks.top.isEmpty())
        canvas_.line(x + w, y - 1, x + w, y + 1);
    if (!marks.bottom.isEmpty())
        canvas_.line(x + w, y + 2 * h - 2, x + w, y + 2 * h);
}

void BoardPainter::drawBoardWireSegment(QPoint a, QPoint b)
{
    QPoint pa = nodePixel(a);
    QPoint pb = nodePixel(b);
    // Each segment reaches one pixel past its upper or left node, so 2 px corners close.
    if (a.x() == b.x() && a.y() < b.y())
        pa.ry() -= 1;
    else if (a.x() == b.x() && a.y() > b.y())
        pb.ry() -= 1;
    else if (a.y() == b.y() && a.x() < b.x())
        pa.rx() -= 1;
    else if (a.y() == b.y() && a.x() > b.x())
        pb.rx() -= 1;
    canvas_.line(pa.x(), pa.y(), pb.x(), pb.y());
}

void BoardPainter::drawBoardAnnotation(const Annotation& note, std::optional<QPoint> at)
{
    // A drag position is used as a pixel point as it is; otherwise the note's offset is taken from
    // the grid origin plus the pan.
    const QPoint origin =
        at ? *at : QPoint(grid_.boardOriginX + note.x, grid_.boardOriginY + note.y) + gesture_.boardPanOffset;
    canvas_.setFont(canvasFontOf(note.font));
    canvas_.setTextColour(note.colour);
    // Lines are split only on CRLF, so a lone LF stays inside a line.
    const QStringList lines = note.text.split(QStringLiteral("\r\n"));
    for (int i = 0; i < lines.size(); ++i)  // a line height read from a file may be a million: count in reals
        canvas_.text(origin.x(), pixelOf(origin.y() + double(i) * note.lineHeight), lines.at(i));
}

}  // namespace qm
