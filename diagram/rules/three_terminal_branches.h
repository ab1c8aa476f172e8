// Folds of a three-terminal part (rheostat, double-throw switch, or a virtual part that stands in
// the netlist by "○", "◎" and "●") with the parts that hang loose from its ends. One hanging branch
// leaves a two-terminal element ("!" at an outer end, "$" at the middle end); two leave an element
// that itself hangs by one end ("^" at both outer ends, "~" at the middle and one outer end).
#pragma once

#include <QString>
#include <QStringList>

#include "diagram/fold/kind_codes.h"
#include "diagram/fold/fold_helpers.h"

namespace qm {

// The side a folded three-terminal part faces.
namespace side {
inline const QString Left = QStringLiteral("左");
inline const QString Right = QStringLiteral("右");
}  // namespace side

// The terminal of the part that hangs at `end`: the node holding `end` holds it and one other,
// non-empty terminal, which belongs neither to the virtual source nor to a three-terminal part, and
// whose far end is loose (classifyFarEnd). Empty when nothing hangs there.
QString hangingPartAt(const NodeList& nodes, const QString& end);

// The grid size at which the drawer's template of a branch code fills its box, from the members
// as the code orders them: the three-terminal part first, then its branches.
//   "!"  [t, b]      width max(Wt, Wb) + 1,          height Ht + Hb + 0.25
//   "$"  [t, b]      width Wt + Wb + 0.75,           height Ht + Hb
//   "^"  [t, b1, b2] width max(Wb1, Wt + Wb2) + 0.5, height Hb1 + max(Hb2, Ht) + 0.125
//   "~"  [t, b1, b2] width max(Wb1, Wb2) + Wt + 0.25, height Hb1 + max(Hb2, Ht)
// A code that is none of these, or members too few for it, give 0 by 0.
struct GridSize {
    double width = 0.0;
    double height = 0.0;
};
GridSize branchPartSize(char16_t code, const QStringList& members, const VirtualPartTable& virtualParts);

// Folds, one at a time and with a fresh search after each, every three-terminal part with parts
// hanging at one or two of its ends (none or all three: left alone), in the order of
// listThreeTerminalParts:
//   at "○" alone: "!" [T◎, L], side 左; its ∧ where T◎ stood, its ∨ where T● stood
//   at "●" alone: "!" [T◎, R], side 右; its ∧ where T◎ stood, its ∨ where T○ stood
//   at "◎" alone: "$" [T○, M], side 左; its ∧ where T○ stood, its ∨ where T● stood
//   at "○" and "●": "^" [T◎, L, R], side 左; hangs by its ∧ where T◎ stood
//   at "◎" and "●": "~" [T○, M, R], side 左; hangs by its ∧ where T○ stood
//   at "◎" and "○": "~" [T●, M, L], side 右; hangs by its ∧ where T● stood
// The branches and their far ends leave the netlist; a node left empty stays for the dangling-part
// fold. True when it folded.
bool foldThreeTerminalBranches(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter);

}  // namespace qm
