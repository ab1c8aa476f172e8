/*
 * Keeps the board's junction list in step with its wires and parts. A junction is a grid node that
 * lists the wires starting or ending there and the part terminals joined there, and it is marked
 * with a dot once three or more entries meet. Lookups find the first wire passing through a node,
 * either at a vertex or strictly inside a horizontal or vertical segment. Attaching at a point
 * inside a wire cuts that wire in two, and the junctions that named its end are renamed to the new
 * piece. rebuildPartJunctions joins a placed part to wires at its side nodes, drops wires lying
 * inside its block and links adjacent parts' terminals; detachBoardPartTerminals removes its
 * terminal names again.
 */
#include "board/junctions.h"

#include <array>

#include "board/board_grid.h"
#include "board/shape_codes.h"

namespace qm {

namespace {

int entryCount(const JunctionNode& j)
{
    return int(j.startingWires.size() + j.endingWires.size() + j.terminals.size());
}

// A dot is shown only where three or more wire ends or terminals meet; a plain two-way join or a
// bend gets none.
void updateDot(JunctionNode& j) { j.dot = entryCount(j) >= 3 ? 1 : 0; }

// Wire numbers below 1 mean "no wire" to the callers, so they can pass 0 for unused slots; a
// number already listed is not added twice.
void appendWire(QList<int>& list, int number)
{
    if (number >= 1 && !containsInt(list, number))
        list.append(number);
}

void appendTerminal(QStringList& list, const QString& text)
{
    if (!text.isEmpty() && !list.contains(text))
        list.append(text);
}

// Every occurrence of oldValue becomes newValue when keep is true, and is dropped otherwise;
// passing an empty or zero new value therefore removes the entry.
template <typename T>
void replaceAll(QList<T>& list, const T& oldValue, const T& newValue, bool keep)
{
    QList<T> out;
    out.reserve(list.size());
    for (const T& v : list) {
        if (v != oldValue)
            out.append(v);
        else if (keep)
            out.append(newValue);
    }
    list = out;
}

// Both bounds are excluded, so a node on a segment's end point is reported as a vertex match
// rather than an interior one.
bool strictlyBetween(int v, int a, int b) { return (a < v && v < b) || (b < v && v < a); }

}  // namespace

int containsInt(const QList<int>& list, int value) { return list.contains(value) ? 1 : 0; }

// Entries are merged into the junction already at node, or into a new one appended there; the dot
// is recomputed from the merged counts.
void addToJunction(JunctionList& junctions, QPoint node, int startA, int startB, int endA, int endB,
                   const QString& termA, const QString& termB)
{
    JunctionNode* junction = nullptr;
    for (JunctionNode& j : junctions) {
        if (j.point == node) {
            junction = &j;
            break;
        }
    }
    if (!junction) {
        junctions.append(JunctionNode{});
        junction = &junctions.last();
        junction->point = node;
    }
    appendWire(junction->startingWires, startA);
    appendWire(junction->startingWires, startB);
    appendWire(junction->endingWires, endA);
    appendWire(junction->endingWires, endB);
    appendTerminal(junction->terminals, termA);
    appendTerminal(junction->terminals, termB);
    updateDot(*junction);
}

// Each junction is rewritten on a copy and kept only if it still has two or more entries, so
// removing a wire or terminal also drops junctions it leaves with one entry or none.
void replaceInJunctions(JunctionList& junctions, int oldStart, int newStart, int oldEnd, int newEnd,
                        const QString& oldTerm, const QString& newTerm)
{
    JunctionList kept;
    for (JunctionNode j : junctions) {
        if (oldStart > 0)
            replaceAll(j.startingWires, oldStart, newStart, newStart > 0);
        if (oldEnd > 0)
            replaceAll(j.endingWires, oldEnd, newEnd, newEnd > 0);
        if (!oldTerm.isEmpty())
            replaceAll<QString>(j.terminals, oldTerm, newTerm, !newTerm.isEmpty());
        updateDot(j);
        if (entryCount(j) >= 2)
            kept.append(j);
    }
    junctions = kept;
}

// pointIndex is 1-based: a vertex match returns that point with isVertex 1, and an interior match
// returns the index of the segment's far point with isVertex 0. Example: points (0,0),(0,4) and
// node (0,2) fail at j=1 and match inside at j=2, giving {0,2,0}. Diagonal segments match only at
// their vertices.
WireAtNode nodeOnWire(const Wire& wire, QPoint node)
{
    const QList<QPoint>& points = wire.points;
    for (int j = 1; j <= points.size(); ++j) {
        const QPoint p = points.at(j - 1);
        if (p == node)
            return {0, j, 1};
        if (j == 1)
            continue;
        const QPoint q = points.at(j - 2);
        if (q.x() == p.x() && node.x() == p.x() && strictlyBetween(node.y(), q.y(), p.y()))
            return {0, j, 0};
        if (q.y() == p.y() && node.y() == p.y() && strictlyBetween(node.x(), q.x(), p.x()))
            return {0, j, 0};
    }
    return {};
}

// The first wire in list order that touches the node wins, and its 1-based index is filled in;
// with no match, pointIndex and wireIndex stay 0.
WireAtNode findWireAtNode(const BoardDocument& board, QPoint node)
{
    for (int w = 1; w <= board.boardWires.size(); ++w) {
        WireAtNode at = nodeOnWire(board.boardWires.at1(w), node);
        if (at.pointIndex != 0) {
            at.wireIndex = w;
            return at;
        }
    }
    return {};
}

// Point k (1-based) goes into both halves, so the two pieces share the cut node. Example: A,B,C,D
// with k=2 give A,B and B,C,D. Out of range, the first half is clamped and the second is empty.
void splitPointList(const QList<QPoint>& points, int k, QList<QPoint>& before, QList<QPoint>& after)
{
    const int n = int(points.size());
    before = points.mid(0, qBound(0, k, n));
    after = (k >= 1 && k <= n) ? points.mid(k - 1) : QList<QPoint>{};
}

int startsWithSegment(const QList<QPoint>& points, QPoint a, QPoint b)
{
    if (points.size() < 2)
        return 0;
    const QPoint p = points.at(0);
    const QPoint q = points.at(1);
    return ((p == a && q == b) || (p == b && q == a)) ? 1 : 0;
}

void attachWireToJunction(BoardDocument& board, int startWire, int endWire, const QString& terminal,
                          const WireAtNode& at, QPoint node)
{
    if (!board.boardWires.valid1(at.wireIndex))
        return;
    Wire& wire = board.boardWires.at1(at.wireIndex);
    const int n = int(wire.points.size());
    // At the wire's first point the wire already begins at the node, so it joins as a starting
    // wire without being cut.
    if (at.pointIndex == 1) {
        addToJunction(board.boardJunctions, node, wire.number, startWire, endWire, 0, terminal);
        return;
    }
    if (at.pointIndex == n && at.isVertex == 1) {
        addToJunction(board.boardJunctions, node, startWire, 0, wire.number, endWire, terminal);
        return;
    }
    // Any other index must lie inside the wire for the cut below to be valid.
    if (at.pointIndex < 1 || at.pointIndex > n)
        return;

    // Cut the wire at the node: it keeps the head, a new wire right after it takes the tail.
    QList<QPoint> points = wire.points;
    // An interior hit adds the node as a vertex just before the segment's far point, so it takes
    // index pointIndex; a vertex hit already sits there.
    if (at.isVertex == 0)
        points.insert(at.pointIndex - 1, node);
    QList<QPoint> head;
    QList<QPoint> tail;
    splitPointList(points, at.pointIndex, head, tail);
    wire.points = head;

    Wire piece;
    piece.number = ++board.boardHighestWireNumber;
    piece.colour = wire.colour;
    piece.points = tail;
    const int oldNumber = wire.number;
    board.boardWires.insert(at.wireIndex, piece);  // `wire` is not used past this point

    // The tail's old end now belongs to the new piece, so junctions naming the old number as an
    // ending wire are renamed first. Doing this after the next call would also rename the old
    // wire's new end at node.
    replaceInJunctions(board.boardJunctions, 0, 0, oldNumber, piece.number);
    addToJunction(board.boardJunctions, node, piece.number, startWire, oldNumber, endWire, terminal);
}

// Only junction entries are touched: the part's terminal names are removed everywhere, and
// junctions left with fewer than two entries disappear.
void detachBoardPartTerminals(BoardDocument& board, int partIndex)
{
    if (!board.boardParts.valid1(partIndex))
        return;
    const QString id = board.boardParts.at1(partIndex).id;
    QStringList marks;
    // Parts whose ids begin with these prefixes have three marked terminals, and the others have
    // two.
    if (id.startsWith(QStringLiteral("变阻")) || id.startsWith(QStringLiteral("双掷")))
        marks = {QStringLiteral("左") + mark::Positive, QStringLiteral("右") + mark::Positive,
                 QStringLiteral("右") + mark::Negative};
    else
        marks = {mark::Positive, mark::Negative};
    for (const QString& m : marks)
        replaceInJunctions(board.boardJunctions, 0, 0, 0, 0, id + m, QString());
}

namespace {

enum class Side { Left, Right, Top, Bottom };

const QString& sideText(const SideTerminals& t, Side side)
{
    switch (side) {
    case Side::Left:
        return t.left;
    case Side::Right:
        return t.right;
    case Side::Top:
        return t.top;
    case Side::Bottom:
        return t.bottom;
    }
    return t.left;
}

// A neighbour S at (x + dx, y + dy) whose `theirs` terminal lies on our `ours` side node.
struct NeighbourRule {
    int dx;
    int dy;
    Side theirs;
    Side ours;
    bool oursFirst;  // order in which the two texts are added
};

// Axis neighbours sit two nodes away and diagonal ones one node away. Only the right and top
// neighbour rules list our terminal first in the junction.
constexpr std::array<NeighbourRule, 12> kNeighbourRules = {{
    {-2, 0, Side::Right, Side::Left, false},
    {2, 0, Side::Left, Side::Right, true},
    {0, -2, Side::Bottom, Side::Top, true},
    {0, 2, Side::Top, Side::Bottom, false},
    {-1, 1, Side::Top, Side::Left, false},
    {-1, -1, Side::Bottom, Side::Left, false},
    {1, 1, Side::Top, Side::Right, false},
    {1, -1, Side::Bottom, Side::Right, false},
    {1, -1, Side::Left, Side::Top, false},
    {-1, -1, Side::Right, Side::Top, false},
    {1, 1, Side::Left, Side::Bottom, false},
    {-1, 1, Side::Right, Side::Bottom, false},
}};

QPoint sideNode(const BlockNodes& b, Side side)
{
    switch (side) {
    case Side::Left:
        return b.left;
    case Side::Right:
        return b.right;
    case Side::Top:
        return b.top;
    case Side::Bottom:
        return b.bottom;
    }
    return b.left;
}

// A wire is inside the block when it is a three-point wire bent at the block's centre, or a single
// segment joining two different nodes of the block.
bool liesInsideBlock(const Wire& wire, const BlockNodes& b)
{
    const QList<QPoint> five = {b.centre, b.left, b.right, b.top, b.bottom};
    if (wire.points.size() == 3)
        return wire.points.at(1) == b.centre;
    if (wire.points.size() == 2) {
        const QPoint p = wire.points.at(0);
        const QPoint q = wire.points.at(1);
        return p != q && five.contains(p) && five.contains(q);
    }
    return false;
}

}  // namespace

void rebuildPartJunctions(BoardDocument& board, int partIndex)
{
    if (!board.boardParts.valid1(partIndex))
        return;
    const Component part = board.boardParts.at1(partIndex);
    const BlockNodes block = blockNodes(part.x, part.y);
    const SideTerminals ours = sideTerminalNames(part);

    // Each side searches the wires again, because cutting a wire at one side inserts a piece and
    // shifts the wire indices.
    for (Side side : {Side::Left, Side::Right, Side::Top, Side::Bottom}) {
        const QPoint node = sideNode(block, side);
        const WireAtNode at = findWireAtNode(board, node);
        if (at.wireIndex != 0)
            attachWireToJunction(board, 0, 0, sideText(ours, side), at, node);
    }

    OneBasedList<Wire> kept;
    QList<int> deleted;
    for (const Wire& wire : board.boardWires) {
        // A dropped wire of fewer than two points leaves the junctions too, so none of them
        // names a wire that no longer exists.
        if (liesInsideBlock(wire, block) || wire.points.size() < 2)
            deleted.append(wire.number);
        else
            kept.append(wire);
    }
    board.boardWires = kept;
    // Passing 0 as the new number removes the deleted wire as both a starting and an ending entry.
    for (int number : deleted)
        if (number > 0)
            replaceInJunctions(board.boardJunctions, number, 0, number, 0);

    for (int i = 1; i <= board.boardParts.size(); ++i) {
        if (i == partIndex)
            continue;
        const Component& other = board.boardParts.at1(i);
        const SideTerminals theirs = sideTerminalNames(other);
        for (const NeighbourRule& rule : kNeighbourRules) {
            if (other.x != part.x + rule.dx || other.y != part.y + rule.dy)
                continue;
            const QString& a = sideText(theirs, rule.theirs);
            const QString& b = sideText(ours, rule.ours);
            if (a.isEmpty() || b.isEmpty())
                continue;
            const QPoint node = sideNode(block, rule.ours);
            // Both terminals go to one junction at our side node; an empty name on either side
            // means no terminal there, so that rule is skipped.
            if (rule.oursFirst)
                addToJunction(board.boardJunctions, node, 0, 0, 0, 0, b, a);
            else
                addToJunction(board.boardJunctions, node, 0, 0, 0, 0, a, b);
        }
    }
}

}  // namespace qm
