// Junctions of the board: one record per grid node where wire ends and symbol terminals meet.
// Every operation keeps the lists in the order things were added, because the hand-drawing file
// and the diagram generator read them in that order. A junction shows a dot when its three
// lists hold three or more entries together.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include "model/document.h"

namespace qm {

using JunctionList = OneBasedList<JunctionNode>;

// 1 when some element equals value, else 0.
int containsInt(const QList<int>& list, int value);

// Records at the node that wires startA/startB start there, endA/endB end there and terminals
// termA/termB sit there. Wire numbers below 1 and empty texts are absent; nothing is listed twice.
// Creates the junction (at the end of the list) when the node has none.
void addToJunction(JunctionList& junctions, QPoint node, int startA, int startB, int endA, int endB,
                   const QString& termA = {}, const QString& termB = {});

// In every junction replaces (or, when the new one is absent, removes) one starting wire number,
// one ending wire number and one terminal text; recomputes the dots and drops every junction left
// with fewer than two entries.
void replaceInJunctions(JunctionList& junctions, int oldStart, int newStart, int oldEnd, int newEnd,
                        const QString& oldTerm = {}, const QString& newTerm = {});

// The first wire through a node. pointIndex is the matching point (isVertex 1) or the end of the
// segment the node lies strictly inside (isVertex 0). wireIndex 0 when no wire passes.
struct WireAtNode {
    int wireIndex = 0;
    int pointIndex = 0;
    int isVertex = 0;

    friend bool operator==(const WireAtNode&, const WireAtNode&) = default;
};
WireAtNode findWireAtNode(const BoardDocument& board, QPoint node);
// Where the node lies on one wire, as findWireAtNode tells it; wireIndex is 0, and pointIndex too
// when the wire does not pass the node.
WireAtNode nodeOnWire(const Wire& wire, QPoint node);

// before := points 1..k, after := points k..last (point k in both; after empty past the end).
void splitPointList(const QList<QPoint>& points, int k, QList<QPoint>& before, QList<QPoint>& after);

// 1 when the first two points are a then b, or b then a.
int startsWithSegment(const QList<QPoint>& points, QPoint a, QPoint b);

// Links wires startWire/endWire and a terminal to the wire found at the node, cutting that wire in
// two (the tail gets the next wire number and follows it in the list) when the node is not one of
// its ends.
void attachWireToJunction(BoardDocument& board, int startWire, int endWire, const QString& terminal,
                          const WireAtNode& at, QPoint node);

// Removes the symbol's terminal texts from every junction.
void detachBoardPartTerminals(BoardDocument& board, int partIndex);

// Links the symbol into the drawing at its place and shape code: cuts the wires through its side
// nodes, deletes wire pieces lying inside its block and links facing terminals of neighbours.
void rebuildPartJunctions(BoardDocument& board, int partIndex);

}  // namespace qm
