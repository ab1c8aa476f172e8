// Three-terminal parts in parallel: two fully wired three-terminal elements whose middle ends share
// a node and whose outer ends share two nodes (straight, or crosswise) fold into one three-terminal
// "≡" group, which folds again with every further element in parallel with it. A group made in the
// same call whose ends partly lead nowhere is then turned into a two-terminal or hanging form.
#pragma once

#include "diagram/fold/fold_helpers.h"

namespace qm {

// First stage, repeated until nothing matches: the first pair of three-terminal elements (in the
// order listThreeTerminalParts gives) with their "◎" ends in one node and their outer ends pairwise
// in two nodes folds into a "≡" part whose ends stand where the first element's stood. Members: one
// real part per element of the group, each by its end on the group's "○" side (its "●" when wired
// crosswise); a "≡" element brings its own members. Size: a lone element counts 1.5 by 1.25, a group
// its own size, and the two sum less 0.5 by 0.25 (two parts: 2.5 by 2.25).
//
// Second stage, for each "≡" part made in this call: with one or two of its ends alone in their
// nodes, the record turns in place into "\" (middle alone), "/" (one outer end alone), "∴" (middle
// and one outer end alone) or "∵" (both outer ends alone); the lone ends' nodes are emptied and the
// kept ends renamed "∧" (and "∨"). True when a "≡" part was made.
bool foldThreeTerminalPatterns(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter);

}  // namespace qm
