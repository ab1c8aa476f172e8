// A three-terminal element with two-terminal parts wired straight across two of its ends folds into
// a new three-terminal element whose "○", "◎" and "●" stand where the old one's stood, so that every
// rule and template takes it for a rheostat or a double-throw switch.
#pragma once

#include "diagram/fold/fold_helpers.h"

namespace qm {

// For the first three-terminal element T (in the order listThreeTerminalParts gives) that has a part
// across two of its ends (the virtual source never counts; of several parts across the same two
// ends the last in collectPartNames order is taken), folds T with E (across "○" and "●", held by
// its end at "○"), L (across "○" and "◎", held at "○") and R (across "◎" and "●", held at "◎"),
// whichever are there, into one part: members [T○, E, L, R] without the missing ones, sides {"左"},
// code "┿", "┾", "╆", "╀", "╁", "╉" or "╂" by which bridges it holds. The bridging parts leave the
// nodes. Repeats with a fresh search until no element has a bridge; true when it folded.
bool foldThreeTerminalJunctions(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter);

}  // namespace qm
