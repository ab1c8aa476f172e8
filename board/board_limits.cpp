/*
 * Supports checking a board edit against the limits before it is made. It finds a symbol's 1-based
 * index by id, lists a block's five nodes, copies out the records an edit at some nodes can touch,
 * and grows the drawing's usage by the change measured on that copy. refusalOfBoardEdit chains
 * these steps: neighbourhood, usage before, the edit, usage after, grownUsage, then limitRefusal.
 */
#include "board/board_limits.h"

#include <algorithm>
#include <cstdlib>

#include "board/board_grid.h"
#include "board/junctions.h"

namespace qm {

// Linear scan in drawing order, so with duplicate ids the lowest index wins; i + 1 turns the
// 0-based position into the 1-based index that at1 takes.
int boardPartIndex(const QList<Component>& parts, const QString& id)
{
    for (int i = 0; i < parts.size(); ++i)
        if (parts.at(i).id == id)
            return i + 1;
    return 0;
}

QList<QPoint> blockNodeList(QPoint corner)
{
    const BlockNodes b = blockNodes(corner.x(), corner.y());
    return {b.centre, b.left, b.right, b.top, b.bottom};
}

BoardDocument boardNeighbourhood(const BoardDocument& board, const QList<QPoint>& nodes, const QList<int>& parts)
{
    // The counters are copied so that an edit numbering a new wire or serial in the copy takes the
    // same numbers it would take on the drawing.
    BoardDocument reach;
    reach.boardHighestWireNumber = board.boardHighestWireNumber;
    reach.boardKindCounters = board.boardKindCounters;
    const auto anyNode = [&](auto test) { return std::any_of(nodes.begin(), nodes.end(), test); };
    for (int i = 1; i <= board.boardParts.size(); ++i) {
        const Component& p = board.boardParts.at1(i);
        // A symbol at (4, 4) has its centre at (5, 5), so it is kept for any node from (3, 3) to
        // (7, 7): its own block plus one ring of nodes around it.
        const QPoint centre(p.x + 1, p.y + 1);
        if (parts.contains(i) ||
            anyNode([&](QPoint n) { return std::abs(n.x() - centre.x()) <= 2 && std::abs(n.y() - centre.y()) <= 2; }))
            reach.boardParts.append(p);
    }
    for (const Wire& w : board.boardWires)
        if (anyNode([&](QPoint n) { return nodeOnWire(w, n).pointIndex != 0; }))
            reach.boardWires.append(w);
    for (const JunctionNode& j : board.boardJunctions)
        if (nodes.contains(j.point))
            reach.boardJunctions.append(j);
    return reach;
}

LimitUsage grownUsage(LimitUsage usage, const LimitUsage& before, const LimitUsage& after)
{
    // Counts move by the change. For example, 40 wires with 2 before and 3 after in the
    // neighbourhood gives 41.
    for (auto count : {&LimitUsage::parts, &LimitUsage::wires, &LimitUsage::junctions, &LimitUsage::notes,
                       &LimitUsage::arrows, &LimitUsage::text, &LimitUsage::allWirePoints})
        usage.*count += after.*count - before.*count;
    // Maxima only ever rise here: a neighbourhood item that shrank leaves the drawing's figure as
    // it was.
    for (auto most : {&LimitUsage::longestWire, &LimitUsage::busiestJunction})
        usage.*most = std::max(usage.*most, after.*most);
    for (auto most : {&LimitUsage::highestSerial, &LimitUsage::highestWireNumber})
        usage.*most = std::max(usage.*most, after.*most);
    return usage;
}

}  // namespace qm
