// Folds of parts that carry no current in the folded circuit: a part whose two ends share a node
// ("@"), and two or more parts hanging loose from one node ("&"). Each becomes a virtual part that
// hangs by its "∧" alone, so that it is drawn beside the circuit instead of blocking other folds.
#pragma once

#include <QString>

#include "diagram/fold/fold_helpers.h"

namespace qm {

// What lies at the other end of a terminal (classifyFarEnd).
namespace farEnd {
inline constexpr int Loose = 1;  // the partner stands alone in its node, or in none
inline constexpr int Connected = 2;  // the partner shares its node with another member
inline constexpr int ThreeTerminal = 3;  // the terminal is an end of a three-terminal part
}  // namespace farEnd

// ThreeTerminal for a text holding "○", "◎" or "●"; otherwise the first node holding the
// terminal's partner decides: Loose when it holds nothing else, Connected when it does; Loose when
// no node holds the partner.
int classifyFarEnd(const NodeList& nodes, const QString& terminal);

// Folds every part (the virtual source aside) whose "∧" and "∨" stand in one node into an "@" part
// hanging by its "∧" where the two stood: members [P∧], width + 0.25, height + 0.125. Part names
// are taken once at the start, so a part made here is not looked at again in this call. True when
// it folded.
bool foldBypassedParts(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter);

// Gathers the loose terminals of a node of more than two members, when it has two or more, into
// one "&" part hanging where they stood: members the loose terminals in node order, width the
// largest + 0.25, height the sum. A loose terminal is a two-terminal end (not of the virtual
// source) whose far end is Loose; the far ends are removed. Repeats from the first node until no
// node qualifies. True when it folded.
bool foldHangingParts(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter);

}  // namespace qm
