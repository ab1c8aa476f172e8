// The diagram's node list: built from the experiment's wires or the board's junctions, with the
// position marks of three-terminal parts turned into their end marks and with every node that
// the power source cannot reach dropped.
//
// Preparation runs in this order: groups from wires or junctions, normalizeSwitchTerminals on
// each group, mergeNodeGroups, (experiment only) removeBindingPostTerminals, then
// keepNodesReachableFromSource. The three-terminal classification follows on the result.
#pragma once

#include <QList>
#include <QString>

#include "model/records.h"
#include "diagram/fold/fold_helpers.h"

namespace qm {

// The power source every diagram is drawn from; its poles are "电源1∧" and "电源1∨".
inline const QString kDiagramSourceName = QStringLiteral("电源1");

// One node per electrical junction of the board. Junctions that share a wire are merged, wire by
// wire in list order: the junctions a wire touches collapse into the first of them, which keeps
// its own terminal texts first and receives the others' after them, in junction order. Every
// junction left gives one node (an empty one too), appended in junction order. The inputs are
// not changed.
void buildHandDrawnNodeGroups(const QList<Wire>& wires, const QList<JunctionNode>& junctions, NodeList& nodes);

// Rewrites the position marks of three-terminal parts: "左∧" to "○", "左∨" and "右∧" to "◎",
// "右∨" to "●". Other texts are unchanged. A node that thus names one end twice keeps it once.
void normalizeSwitchTerminals(NodeGroup& node);

// Removes every terminal of a binding post (a text holding "接线柱"); a node left with no member
// is dropped, the others keep their order. Binding posts only join wires, so the nodes they sat
// in stay joined through the merge that came before.
void removeBindingPostTerminals(NodeList& nodes);

// Keeps the nodes that "电源1" reaches through parts, in the order they are reached: passes over
// the remaining nodes take each node with a member of an already reached part (parts reached in
// a pass count for the later nodes of that pass) until a pass takes none. Empty nodes go.
void keepNodesReachableFromSource(NodeList& nodes);

// The whole preparation for the experiment (groups from wires with both ends set) and for the
// board, up to and including keepNodesReachableFromSource.
NodeList prepareExperimentNodes(const QList<Wire>& wires);
NodeList prepareBoardNodes(const QList<Wire>& wires, const QList<JunctionNode>& junctions);

}  // namespace qm
