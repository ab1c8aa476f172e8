// Folds pairs of three-terminal parts (rheostats, double-throw switches, or virtual parts standing
// by "○", "◎" and "●") that are wired to each other, with the parts between them, into one virtual
// part whose kind code names the drawing of the pair.
#pragma once

#include "diagram/fold/fold_helpers.h"

namespace qm {

// Lists the three-terminal parts, tries every ordered pair (1,2), (1,3) ... (n,n-1) against the
// patterns in their order, folds the first match and lists again, until no pair matches. True
// when it folded.
bool foldThreeTerminalPairs(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter);

}  // namespace qm
