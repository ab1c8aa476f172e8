// A three-terminal part folded with one hanging branch ("!" or "$") is still a two-terminal element;
// once a later fold leaves a part hanging loose at one of its two ends as well, it becomes, in
// place, the hanging element ("^" or "~") that foldThreeTerminalBranches makes when both branches
// hang from the start.
#pragma once

#include "diagram/fold/fold_helpers.h"

namespace qm {

// Changes, one at a time and with a fresh search from the table's start after each, every "!" or
// "$" record with a part hanging at exactly one of its ends (hangingPartAt):
//   at its ∨: "!" 左 → "^" [m1, m2, B]; "!" 右 → "^" [m1, B, m2]; "$" 左 → "~" 左 [m1, m2, B];
//             its ∨, B and B's far end leave the netlist;
//   at its ∧: "!" 右 → "~" 左 [m1 by ○, A, m2]; "!" 左 → "~" 右 [m1 by ●, A, m2];
//             "$" 左 → "~" 右 [m1 by ●, m2, A]; its ∧, A and A's far end leave the netlist and
//             its ∨ is renamed its ∧, the one end it hangs by.
// The record keeps its name and place; its size becomes that of the new code (branchPartSize). No
// record is appended and the counter is not used. True when it changed a record.
bool foldBranchComposites(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter);

}  // namespace qm
