// Folds of one three-terminal part (rheostat, double-throw switch, or a virtual part standing in
// the netlist by "○", "◎" and "●") together with the plain parts wired around its ends: the lone
// parts at its ends and the two parts of a fork at one end or behind that end's lone part. Each
// fold leaves one two-terminal virtual part whose kind code names the drawer's template.
#pragma once

#include <QString>

#include "diagram/fold/fold_helpers.h"

namespace qm {

// The terminal of the plain part wired alone to each end of a three-terminal part: a node holding
// the end and exactly one other member, which is neither a terminal of the virtual source nor an
// end of a three-terminal part. Empty where an end has none; where several nodes qualify, the last
// one in node order counts.
struct LoneEndParts {
    QString left;
    QString middle;
    QString right;
};
LoneEndParts findLoneEndParts(const NodeList& nodes, const QString& partName);

// Tries, for each three-terminal part in order of first appearance, each node in list order and at
// each node the seven pattern groups in order (ends bridged by lone parts; a fork at the middle end
// or behind its lone part; at the left end or behind its lone part; at the right end or behind its
// lone part). The first pattern that holds folds, then the search starts afresh. Every fold takes
// all three ends of its part out of the netlist, so the call ends. A node left empty stays in the
// list. True when it folded.
bool foldThreeTerminalNeighbourhoods(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter);

}  // namespace qm
