// The simplified diagram up to the drawing: the netlist of the experiment or the board, folded by
// the rule sets in their fixed order into the virtual source and one top part, the free branches
// numbered, and the pixel layout of the canvas. The diagram window draws what this gives.
#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "diagram/classification.h"
#include "diagram/free_branches.h"
#include "model/records.h"
#include "diagram/fold/fold_helpers.h"

namespace qm {

// A fold rule set: node list, virtual-part table and fold counter by reference; true when it
// folded at least once.
using DiagramRuleSet = std::function<bool(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter)>;

// The rule sets the fold loop runs besides the layout folds and the bypass and hanging folds, in
// the loop's order. An empty entry folds nothing, so the loop works with whatever exists.
struct DiagramRuleSets {
    DiagramRuleSet threeTerminalPatterns;
    DiagramRuleSet threeTerminalNeighbourhoods;  // one three-terminal part and what is wired to it
    DiagramRuleSet threeTerminalPairs;  // two three-terminal parts together
    DiagramRuleSet threeTerminalBranches;
    DiagramRuleSet branchComposites;
    DiagramRuleSet threeTerminalJunctions;  // tried only when nothing else folded in a pass
};

// The most parts a diagram is folded for: some twenty times a crowded experiment, and a picture of
// them would be many screens wide. The folds' work grows with the square of the parts (a random
// circuit of 3,000 takes a third of a second, of 1,000 a twentieth), so a larger circuit is told
// it is beyond the drawing at once instead of after a fold of seconds.
inline constexpr int kMostDiagramParts = 1000;

// The rule sets the program has.
DiagramRuleSets builtDiagramRuleSets();

// Where the diagram is taken from.
namespace diagramSource {
inline constexpr int Experiment = 1;
inline constexpr int Board = 2;
}  // namespace diagramSource

enum class DiagramFoldOutcome {
    Folded,
    NoPowerSource,  // no part of kind "电源": nothing to draw from
    TooManyNodes,  // folding stopped with three or more nodes
    TooManyParts,  // more parts than the largest picture holds: refused before any folding
};

inline const QString kNoPowerSourceTitle = QStringLiteral("提示：");
inline const QString kNoPowerSourceText = QStringLiteral("没有元件与电源相连，与电源相连的电路，程序才画出电路图。");
inline const QString kTooComplexTitle = QStringLiteral("提示");
inline const QString kTooComplexText = QStringLiteral("您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。");

struct FoldedDiagram {
    DiagramFoldOutcome outcome = DiagramFoldOutcome::Folded;
    QList<Component> workingParts;
    NodeList preparedNodes;  // before any fold
    NodeList finalNodes;  // when folding stopped
    VirtualPartTable virtualParts;
    ThreeTerminalTable threeTerminalTable;  // rebuilt by every run that gets past the source check
    FreeBranchList freeBranches;  // in numbering order: the branch removed last is number 1
    AttachmentList attachments;  // record i: the prepared node branch i hung from
    double widestFree = 0.0;  // grid units
    double freeHeightSum = 0.0;
    int freeCount = 0;
};

// Builds the netlist of the chosen source from copies of its lists (junctions: the board's only)
// and folds it: layout series and parallel folds, the rule sets, bypassed and hanging parts in
// every pass; then dangling parts, junctions and bridges as a fall-back chain; until a pass folds
// nothing.
FoldedDiagram foldDiagram(int source, const QList<Component>& parts, const QList<Wire>& wires,
                          const QList<JunctionNode>& junctions,
                          const DiagramRuleSets& ruleSets = builtDiagramRuleSets());

// clang-format off
enum class DiagramCase {
    Circuit,       // the top part over the source row, with the two return wires
    NothingDrawn,  // two nodes, but one of them joins more than two ends: the canvas stays empty
    ShortedSource, // one node holding just the source's two ends
    OpenSource,    // the source in no closed circuit
};
// clang-format on

inline const QString kFreeBranchListTitle = QStringLiteral("相关编号游离电路：");

// Where everything goes on the canvas, in pixels (reals cut toward zero unless floor is named).
struct DiagramLayout {
    DiagramCase drawing = DiagramCase::OpenSource;
    bool sized = false;  // false: the canvas and the window keep their size
    int canvasWidth = 0;
    int canvasHeight = 0;
    // The top part (Circuit): entered by topTerminal, in the box (30, 30, boxWidth, boxHeight).
    QString topTerminal;
    int boxWidth = 0;
    int boxHeight = 0;
    // The source row, entered by the end that faces the positive side, at (30, sourceRowTop,
    // canvasWidth - 60, unit height).
    QString sourceTerminal;
    int sourceRowTop = 30;
    // The return wires (Circuit) or the short-circuit wire (ShortedSource) run between these heights.
    int wireTop = 0;
    int wireBottom = 0;
    // The free-branch list: its title's y, and the top of its first row.
    int freeTitleY = 0;
    int freeRowTop = 0;
};

// The largest picture the window draws: a wider or taller one cannot be shown and is of no use
// saved (a 1,000-part circuit would ask for about 2 GB), so it is refused before any pixel is
// allocated. 16 million pixels are 64 MB at 32 bits.
inline constexpr int kLargestDiagramSide = 16384;
inline constexpr qint64 kLargestDiagramPixels = 16'000'000;

inline const QString kTooLargeTitle = QStringLiteral("提示");

// False when the layout's canvas is beyond the largest picture.
bool diagramFits(const DiagramLayout& layout);
// The message for a layout that does not fit: its size and the limit.
QString tooLargeText(const DiagramLayout& layout);

// powerSide 0: the source's positive pole drawn on the left, 1: on the right.
DiagramLayout layoutDiagram(const FoldedDiagram& diagram, int powerSide, int unitWidth, int unitHeight);

// The source end a powerSide puts on the left of the source row.
QString sourceRowTerminal(int powerSide);

}  // namespace qm
