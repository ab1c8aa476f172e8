// Checks that every fold rule set must keep, for use by the tests of each rule set.
#pragma once

#include <QStringList>

#include "diagram/fold/fold_helpers.h"

namespace qm {

// Describes every broken invariant after folds that grew the table from partsBefore records;
// empty when all hold:
// - the fold counter equals the table's size, and the record at place N is named "拟组件N"
//   (the virtual source "拟电源1" at place 1);
// - no terminal text stands in two nodes;
// - each new part stands in the network by at least one end (unless a later new part took it
//   in), each of its ends once at most, marked as its code makes it ("○", "◎", "●" for a
//   three-terminal code, else "∧", "∨");
// - no part folded into a new record keeps a terminal in any node.
QStringList foldInvariantViolations(const NodeList& nodes, const VirtualPartTable& virtualParts, int foldCounter,
                                    int partsBefore);

}  // namespace qm
