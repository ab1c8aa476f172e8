// The diagram's source row: the power source "电源1", with an ordinary switch wired alone to
// either pole, becomes the virtual part "拟电源1" (kind code "*"), the first record of the
// table. Its ends in the node list are "拟电源1∧" (where the positive side goes on) and
// "拟电源1∨"; the layout folds never fold it.
#pragma once

#include "diagram/fold/fold_helpers.h"

namespace qm {

inline const QString kVirtualSourcePositive = QStringLiteral("拟电源1∧");
inline const QString kVirtualSourceNegative = QStringLiteral("拟电源1∨");

// Takes into the source each ordinary switch that shares a two-member node with a pole (one
// switch across both poles is taken once, on the side whose node comes first), appends the "*"
// record as the table's first (members: the switch's far end on the positive side or "",
// "电源1∧", the switch's near end on the negative side or ""; width 1 + the switches taken;
// height 1) and renames the source's ends in every node. The terminals between a taken switch
// and its pole disappear. The table must be empty and the counter 0.
void makeVirtualSource(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter);

// True when a node holds an end of "拟电源1" and nothing else: the source is not in a closed
// circuit.
bool isSourceOpen(const NodeList& nodes);

}  // namespace qm
