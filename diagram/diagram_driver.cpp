/*
 * Runs the circuit-diagram pipeline. foldDiagram rejects circuits with no power source or too many
 * parts, builds the netlist and classifies three-terminal parts. It then adds the virtual source
 * and folds a working copy until a pass changes nothing. Finally it numbers the free branches and
 * sums their widths and heights. layoutDiagram turns the final nodes and those sums into pixel
 * positions, and diagramFits and tooLargeText check that layout against the picture limits.
 */
#include "diagram/diagram_driver.h"

#include <algorithm>
#include <cmath>

#include "diagram/netlist.h"
#include "diagram/rules/branch_composites.h"
#include "diagram/rules/pair_rules.h"
#include "diagram/rules/bypass_hanging.h"
#include "diagram/rules/three_terminal_branches.h"
#include "diagram/rules/three_terminal_junctions.h"
#include "diagram/rules/three_terminal_neighbourhoods.h"
#include "diagram/rules/three_terminal_patterns.h"
#include "diagram/virtual_source.h"
#include "model/components.h"
#include "diagram/fold/layout_folds.h"

namespace qm {

namespace {

bool run(const DiagramRuleSet& ruleSet, NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter)
{
    // An empty rule set is never called and counts as no fold.
    return ruleSet && ruleSet(nodes, virtualParts, foldCounter);
}

// Passes until one folds nothing. Every pass runs all the always-on folds, whatever the earlier
// ones gave; the dangling parts, the junctions and the bridge are tried only while nothing has
// folded, and stop at the first that does.
// Every fold takes terminals out of the netlist or turns a record into a code that is never
// turned again, so a netlist folds in fewer passes than it has terminals and records; a rule set
// that claimed folds beyond that would hang the program. False when that bound was reached.
bool foldUntilStill(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter, FreeBranchList& removed,
                    const DiagramRuleSets& rules)
{
    qsizetype terminals = 0;
    for (const NodeGroup& node : std::as_const(nodes))
        terminals += node.terminals.size();
    // This caps the fold loop: for example, 10 terminals allow 36 passes.
    const qsizetype passLimit = 2 * terminals + 16;
    qsizetype passes = 0;
    LayoutFoldIndex index;
    for (bool folded = true; folded;) {
        if (++passes > passLimit)
            return false;
        folded = false;
        // The results are combined with |=, so every fold in the list runs on each pass even after
        // an earlier one has folded. The three layout folds share one index for the whole loop.
        folded |= foldSeries(nodes, FoldMode::Layout, virtualParts, foldCounter, &index);
        folded |= foldParallel(nodes, FoldMode::Layout, virtualParts, foldCounter, &index);
        folded |= run(rules.threeTerminalPatterns, nodes, virtualParts, foldCounter);
        folded |= run(rules.threeTerminalNeighbourhoods, nodes, virtualParts, foldCounter);
        folded |= run(rules.threeTerminalPairs, nodes, virtualParts, foldCounter);
        folded |= foldBypassedParts(nodes, virtualParts, foldCounter);
        folded |= foldHangingParts(nodes, virtualParts, foldCounter);
        folded |= run(rules.threeTerminalBranches, nodes, virtualParts, foldCounter);
        folded |= run(rules.branchComposites, nodes, virtualParts, foldCounter);
        // Each fall-back is tried only while nothing else in the pass has folded.
        if (!folded)
            folded = removeDanglingParts(nodes, FoldMode::Layout, virtualParts, removed);
        if (!folded)
            folded = run(rules.threeTerminalJunctions, nodes, virtualParts, foldCounter);
        if (!folded)
            folded = foldBridge(nodes, FoldMode::Layout, virtualParts, foldCounter, &index);
    }
    return true;
}

// The value is floored first, then raised to the minimum: 347.9 becomes 347 and then 348.
int atLeast(int minimum, double value) { return std::max(minimum, int(std::floor(value))); }

}  // namespace

DiagramRuleSets builtDiagramRuleSets()
{
    DiagramRuleSets rules;
    rules.threeTerminalPatterns = foldThreeTerminalPatterns;
    rules.threeTerminalNeighbourhoods = foldThreeTerminalNeighbourhoods;
    rules.threeTerminalPairs = foldThreeTerminalPairs;
    rules.threeTerminalBranches = foldThreeTerminalBranches;
    rules.branchComposites = foldBranchComposites;
    rules.threeTerminalJunctions = foldThreeTerminalJunctions;
    return rules;
}

bool diagramFits(const DiagramLayout& l)
{
    if (!l.sized)
        return true;
    // The sides are checked one at a time, and their product is checked too. A 5000 × 4000 canvas,
    // at 20 million pixels, is refused even though each side fits.
    return l.canvasWidth <= kLargestDiagramSide && l.canvasHeight <= kLargestDiagramSide &&
           qint64(l.canvasWidth) * l.canvasHeight <= kLargestDiagramPixels;
}

QString tooLargeText(const DiagramLayout& l)
{
    // The pixel limit is shown in units of ten thousand, so 16,000,000 appears as 1600.
    return QStringLiteral(
               "这个电路图有 %1 × %2 像素，太大了，无法显示和保存（每边最多 %3 像素，总共最多 %4 万像素）。"
               "请把电路分成几部分，分别画出电路图。")
        .arg(l.canvasWidth)
        .arg(l.canvasHeight)
        .arg(kLargestDiagramSide)
        .arg(kLargestDiagramPixels / 10000);
}

QString sourceRowTerminal(int powerSide) { return powerSide == 1 ? kVirtualSourceNegative : kVirtualSourcePositive; }

FoldedDiagram foldDiagram(int source, const QList<Component>& parts, const QList<Wire>& wires,
                          const QList<JunctionNode>& junctions, const DiagramRuleSets& ruleSets)
{
    FoldedDiagram d;
    d.workingParts = parts;
    // When the check fails, the early return leaves every node list and table empty.
    if (std::none_of(parts.cbegin(), parts.cend(), [](const Component& c) { return c.kind == kind::PowerSource; })) {
        d.outcome = DiagramFoldOutcome::NoPowerSource;
        return d;
    }
    if (parts.size() > kMostDiagramParts) {
        d.outcome = DiagramFoldOutcome::TooManyParts;
        return d;
    }
    d.preparedNodes =
        source == diagramSource::Board ? prepareBoardNodes(wires, junctions) : prepareExperimentNodes(wires);
    // The record count returned here is not used, and d's table starts empty.
    classifyThreeTerminalParts(d.preparedNodes, d.threeTerminalTable);

    // Folding runs on a copy, so preparedNodes still holds the unfolded netlist that
    // findFreeBranchAttachments searches.
    NodeList workingNodes = d.preparedNodes;
    int foldCounter = 0;
    makeVirtualSource(workingNodes, d.virtualParts, foldCounter);
    FreeBranchList removed;
    const bool still = foldUntilStill(workingNodes, d.virtualParts, foldCounter, removed, ruleSets);
    d.finalNodes = workingNodes;
    // Hitting the pass limit is reported the same way as folding that ends with three or more
    // nodes.
    if (!still || d.finalNodes.size() >= 3) {
        d.outcome = DiagramFoldOutcome::TooManyNodes;
        return d;
    }

    // The list is reversed so that the branch removed last becomes number 1.
    reverseFreeBranches(removed, d.freeBranches);
    findFreeBranchAttachments(d.freeBranches, d.preparedNodes, d.virtualParts, d.attachments);
    d.freeCount = int(d.freeBranches.size());
    for (const FreeBranch& branch : std::as_const(d.freeBranches)) {
        d.widestFree = maxTolerant(d.widestFree, branch.width);
        d.freeHeightSum += branch.height;
    }
    return d;
}

DiagramLayout layoutDiagram(const FoldedDiagram& d, int powerSide, int unitWidth, int unitHeight)
{
    DiagramLayout l;
    l.sourceTerminal = sourceRowTerminal(powerSide);
    const NodeList& nodes = d.finalNodes;
    const int freeRows = 15 * d.freeCount;

    // Circuit is drawn only when the source is closed and there are two nodes of exactly two
    // terminals each: one source end and one end of the top part.
    if (!isSourceOpen(nodes) && nodes.size() == 2) {
        if (nodes.at1(1).terminals.size() != 2 || nodes.at1(2).terminals.size() != 2) {
            l.drawing = DiagramCase::NothingDrawn;
            return l;
        }
        l.drawing = DiagramCase::Circuit;
        // The part beside the positive end of the source, found in node then member order.
        for (const NodeGroup& node : nodes) {
            const qsizetype at = node.terminals.indexOf(l.sourceTerminal);
            if (at >= 0) {
                // In a two-member node the other member is at 1 − at, so position 0 gives 1 and
                // position 1 gives 0.
                l.topTerminal = node.terminals.at(1 - at);
                break;
            }
        }
        const QString top = componentNameOfTerminal(l.topTerminal);
        const double topWidth = virtualPartWidth(top, d.virtualParts);
        const double topHeight = virtualPartHeight(top, d.virtualParts);
        l.sized = true;
        // If the wider value here is 2 units at unitWidth 100, the result is 260 px, which is
        // raised to the 348 minimum.
        l.canvasWidth = atLeast(348, maxTolerant(topWidth, d.widestFree) * unitWidth + 60);
        // With topHeight 2, no free branches and unitHeight 40, this is 3 × 40 + 80 = 200 px.
        l.canvasHeight = atLeast(200, (topHeight + d.freeHeightSum + 1) * unitHeight + freeRows + 80);
        l.boxWidth = l.canvasWidth - 60;
        l.boxHeight = int(topHeight * unitHeight);
        // The box starts at y 30, so the source row begins 20 px below its bottom edge.
        l.sourceRowTop = l.boxHeight + 50;
        l.wireTop = int(l.boxHeight / 2.0 + 30);
        l.wireBottom = int(l.boxHeight + unitHeight / 2.0 + 50);
        l.freeTitleY = l.boxHeight + 95;
        l.freeRowTop = l.boxHeight + 115;
        return l;
    }

    // A shorted source is one node whose only two members are the two source ends. Any other
    // remaining netlist falls through to the open-source layout.
    const bool shorted = nodes.size() == 1 && nodes.at1(1).terminals.size() == 2 &&
                         nodes.at1(1).terminals.contains(kVirtualSourcePositive) &&
                         nodes.at1(1).terminals.contains(kVirtualSourceNegative);
    l.drawing = shorted ? DiagramCase::ShortedSource : DiagramCase::OpenSource;
    l.sized = true;
    // With no top part, only the free branches set the size, and every row sits at fixed heights
    // near the top.
    l.canvasWidth = atLeast(348, d.widestFree * unitWidth + 60);
    l.canvasHeight = atLeast(200, (d.freeHeightSum + 1) * unitHeight + freeRows + 60);
    l.sourceRowTop = 30;
    l.wireTop = int(unitHeight / 2.0 + 30);
    l.wireBottom = int(unitHeight / 2.0 + 50);
    l.freeTitleY = 95;
    l.freeRowTop = 115;
    return l;
}

}  // namespace qm
