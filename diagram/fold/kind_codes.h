// The kind codes of virtual parts: one code point each, naming the drawer's template for the
// part. Look-alike letters are different codes (Greek ο and Cyrillic о, ┦ and ┧), so codes are
// always written as \u escapes and compared as code points, never by their look.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace qm {

// Which family of drawer templates draws a code.
// clang-format off
enum class TemplateGroup {
    SourceSeriesParallel,       // the source row, series, parallel, bridge, bypassed and hanging parts
    ThreeTerminalPattern,       // three-terminal parts side by side and their two-terminal forms
    Branch,                     // a three-terminal part with hanging branches
    Junction,                   // a three-terminal part with parts across two ends; itself three-terminal
    OneThreeTerminal,           // one three-terminal part with the parts wired to its ends
    PairInOneRow,               // pairs of three-terminal parts: both in one row
    PairInTwoRows,              // ... in two rows
    PairFacingMiddleLeads,      // ... with facing middle leads
    PairJoinedMiddleLeads,      // ... with joined middle leads
    PairMiddleToEndTopWire,     // ... with a middle-to-end link and a top wire
    PairMiddleToEndTopMember,   // ... with a middle-to-end link and a top member
    PairMiddleLeadsUp,          // ... with both middle leads up
    PairFirstMiddleLeadDown,    // ... in one row with the first middle lead down
    PairUnderTopMember,         // ... in a row under a top member
    PairSecondMiddleLeadDown,   // ... with the second middle lead down
    PairTopAndBottomWires,      // ... with top and bottom wires
    PairCentreRail,             // ... with a centre rail
    PairLadder,                 // ... ladders
    PairStackedCornerLead,      // ... stacked with a corner lead
    PairStacked,                // ... stacked
    PairSideBySide,             // ... side by side
    PairDiagonal,               // ... diagonal
    PairedThreeTerminal,        // two three-terminal parts acting as one; itself three-terminal
};
// clang-format on

struct KindCode {
    char16_t code;
    TemplateGroup group;
};

// The codes the solver's folds and the virtual source make.
namespace kindCode {
inline constexpr char16_t VirtualSource = u'\u002a';  // *
inline constexpr char16_t Series = u'\u002d';  // -
inline constexpr char16_t Parallel = u'\u007c';  // |
inline constexpr char16_t Bridge = u'\u0023';  // #
}  // namespace kindCode

// All 181 codes, grouped by template family.
std::span<const KindCode> kindCodes();

// The group that draws the code, or nothing for a text that is not one known code.
std::optional<TemplateGroup> templateGroupOf(QStringView code);

// True for the codes whose part is itself a three-terminal element, standing in the netlist by
// "○", "◎" and "●" like a rheostat: three-terminal parts in parallel, the junction codes and the
// paired three-terminal code. Every other code's part has "∧" and "∨" ends.
bool isThreeTerminalCode(QStringView code);

inline QString kindCodeText(char16_t code) { return QString(QChar(code)); }

}  // namespace qm
