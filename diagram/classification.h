// How each rheostat and double-throw switch of a diagram is wired. Only a part whose three ends
// lie in three different nodes keeps its "○", "◎" and "●" terminals and is drawn with three
// leads; every other one is rewritten into an ordinary part with "∧"/"∨" terminals (or a single
// "∧"), and its record tells the drawer which symbol stands for it.
#pragma once

#include "model/records.h"
#include "diagram/fold/fold_helpers.h"

namespace qm {

using ThreeTerminalTable = OneBasedList<ThreeTerminalUse>;

// The wiring modes of a ThreeTerminalUse record.
namespace threeTerminalMode {
inline constexpr int ThreeNodes = 0;  // three ends in three nodes
inline constexpr int AllInOneNode = 1;  // the three ends joined
inline constexpr int OuterWithMiddle = 2;  // variantA 1: "○" shares "◎"'s node; 0: "●" does
inline constexpr int OuterEndsJoined = 3;  // "○" and "●" in one node, "◎" elsewhere
inline constexpr int OuterEnds = 4;  // variantA 1: "○" and "●" apart, or "○" alone; 0: "●" alone
inline constexpr int MiddleAndEnd = 5;  // variantB 1: "○" and "◎" apart; 0: "◎" and "●" apart
inline constexpr int MiddleOnly = 6;  // only "◎" wired
}  // namespace threeTerminalMode

// Appends one record per three-terminal part of the node list, in the order its first end
// appears, and rewrites the ends of every part not wired in three nodes:
//   all three ends in one node      mode 1              ○ to ∧; ◎ and ● removed
//   ○ with ◎ in one node            mode 2, variantA 1  ○ to ∧; ◎ removed; ● to ∨
//   ◎ with ● in one node            mode 2, variantA 0  ○ to ∨; ◎ removed; ● to ∧
//   ○ with ● in one node            mode 3              ○ to ∧; ◎ to ∨; ● removed
//   ○ and ● wired, ◎ not            mode 4, variantA 1  ○ to ∧; ● to ∨
//   ○ and ◎ wired, ● not            mode 5, variantB 1  ○ to ∨; ◎ to ∧
//   ◎ and ● wired, ○ not            mode 5, variantB 0  ◎ to ∧; ● to ∨
//   only ◎                          mode 6              ◎ to ∧
//   only ○                          mode 4, variantA 1  ○ to ∧
//   only ●                          mode 4, variantA 0  ● to ∧
// The caller empties the table first. Returns the number of parts recorded with mode 0.
int classifyThreeTerminalParts(NodeList& nodes, ThreeTerminalTable& table);

// The part's record, or null when the table holds none.
const ThreeTerminalUse* findThreeTerminalUse(const ThreeTerminalTable& table, const QString& partName);

}  // namespace qm
