// Whether a board edit keeps the drawing within the reader's limits, found before the edit is
// made: the edit is tried on the few records it can reach, never on a copy of the drawing.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include "model/document.h"
#include "model/edit_limits.h"

namespace qm {

// The 1-based index of the symbol with this id, 0 for none. Edits name symbols by id, as indices
// differ between the drawing and a neighbourhood of it.
int boardPartIndex(const QList<Component>& parts, const QString& id);

// The five nodes of the symbol block whose top-left node is `corner`.
QList<QPoint> blockNodeList(QPoint corner);

// What an edit at these grid nodes can reach: the wires through them (in drawing order), the
// junctions on them, the symbols within two nodes of them (the farthest two symbols link) and the
// symbols `parts` (drawing indices); the wire and kind counters as they stand.
BoardDocument boardNeighbourhood(const BoardDocument& board, const QList<QPoint>& nodes, const QList<int>& parts = {});

// `usage` grown by what an edit changed in a neighbourhood, from `before` to `after`: counts by the
// difference, the largest items to the neighbourhood's where those are larger. What the edit frees
// outside the neighbourhood is not counted.
LimitUsage grownUsage(LimitUsage usage, const LimitUsage& before, const LimitUsage& after);

// The refusal of `edit` (called with a BoardDocument&) at `nodes` and `parts`, tried on their
// neighbourhood; `usage` is the drawing's with whatever the edit adds outside it.
template <typename Edit>
QString refusalOfBoardEdit(const LimitUsage& usage, const BoardDocument& board, const QList<QPoint>& nodes,
                           const QList<int>& parts, Edit edit)
{
    BoardDocument reach = boardNeighbourhood(board, nodes, parts);
    const LimitUsage before = limitUsage(reach);
    edit(reach);
    return limitRefusal(grownUsage(usage, before, limitUsage(reach)));
}

}  // namespace qm
