/*
 * Folds a three-terminal element, together with the two-terminal parts wired straight across two
 * of its ends, into one new three-terminal virtual part. foldThreeTerminalJunctions calls
 * foldFirstJunction until it reports nothing. Each call lists the elements and part names afresh,
 * and findBridges picks at most one part for each pair of ends. junctionPart then builds the
 * record and its size. The rewrite moves the element's ends onto the new part's terminals and
 * erases both terminals of every bridge.
 */
#include "diagram/rules/three_terminal_junctions.h"

#include <algorithm>

#include "model/components.h"
#include "diagram/fold/kind_codes.h"

namespace qm {

namespace {

// Same text as side::Left in three_terminal_branches.h; every junction part faces this side.
const QString kLeftSide = QStringLiteral("左");

// Each field holds one terminal of a bridging part, or is empty; the fold erases that terminal and
// its partner together.
struct Bridges {
    QString outer;  // E: across "○" and "●", by its terminal at "○"
    QString left;  // L: across "○" and "◎", by its terminal at "○"
    QString right;  // R: across "◎" and "●", by its terminal at "◎"

    bool any() const { return !outer.isEmpty() || !left.isEmpty() || !right.isEmpty(); }
};

bool together(const NodeList& nodes, const QString& a, const QString& b)
{
    return std::any_of(nodes.cbegin(), nodes.cend(), [&](const NodeGroup& node) {
        return containsText(node.terminals, a) && containsText(node.terminals, b);
    });
}

// Tests both terminals of each candidate against the three ends in the else-if order below, so one
// part fills at most one field, and a part across the outer ends is never also read as a left or
// right bridge. Example: a part whose positive terminal shares a node with the left end, and whose
// negative terminal shares one with the right end, sets outer to its positive terminal.
Bridges findBridges(const NodeList& nodes, const QString& element, const QStringList& candidates)
{
    const QString left = element + endMark::Left;
    const QString middle = element + endMark::Middle;
    const QString right = element + endMark::Right;
    Bridges bridges;
    for (const QString& part : candidates) {
        if (part == kVirtualSourceName || part == element)
            continue;
        const QString pos = part + mark::Positive;
        const QString neg = part + mark::Negative;
        const bool posLeft = together(nodes, left, pos), negLeft = together(nodes, left, neg);
        const bool posRight = together(nodes, right, pos), negRight = together(nodes, right, neg);
        const bool posMiddle = together(nodes, middle, pos), negMiddle = together(nodes, middle, neg);
        // A later part across the same two ends takes the place of an earlier one.
        if (posLeft && negRight)
            bridges.outer = pos;
        else if (negLeft && posRight)
            bridges.outer = neg;
        else if (posLeft && negMiddle)
            bridges.left = pos;
        else if (negLeft && posMiddle)
            bridges.left = neg;
        else if (posRight && negMiddle)
            bridges.right = neg;
        else if (negRight && posMiddle)
            bridges.right = pos;
    }
    return bridges;
}

// The record of T folded with its bridges; its size is the one the junction templates fill.
VirtualPart junctionPart(const QString& element, const Bridges& b, const VirtualPartTable& table)
{
    // Sizes are looked up by the name of each bridge's part; those of a missing bridge are
    // computed too, but no branch below reads them.
    const auto width = [&](const QString& name) { return virtualPartWidth(name, table); };
    const auto height = [&](const QString& name) { return virtualPartHeight(name, table); };
    const double wT = width(element), hT = height(element);
    const double wE = width(componentNameOfTerminal(b.outer)), hE = height(componentNameOfTerminal(b.outer));
    const double wL = width(componentNameOfTerminal(b.left)), hL = height(componentNameOfTerminal(b.left));
    const double wR = width(componentNameOfTerminal(b.right)), hR = height(componentNameOfTerminal(b.right));
    const bool e = !b.outer.isEmpty(), l = !b.left.isEmpty(), r = !b.right.isEmpty();

    VirtualPart part;
    part.sides = {kLeftSide};
    // Members run from the element's left end, then the outer, left and right bridges, skipping
    // the empty ones.
    part.members = {element + endMark::Left};
    for (const QString* bridge : {&b.outer, &b.left, &b.right}) {
        if (!bridge->isEmpty())
            part.members.append(*bridge);
    }
    if (e && !l && !r) {
        part.kindCode = kindCodeText(kindCode::AcrossOuterEnds);  // ┿
        part.width = maxTolerant(wT, wE) + 0.5;
        part.height = hT + hE;
    } else if (!e && l && !r) {
        part.kindCode = kindCodeText(kindCode::AcrossLeftAndMiddle);  // ┾
        part.width = wT + wL + 0.5;
        part.height = hT + hL + 0.375;
    } else if (!e && !l && r) {
        part.kindCode = kindCodeText(kindCode::AcrossMiddleAndRight);  // ╆
        part.width = wT + wR + 0.5;
        part.height = hT + hR + 0.375;
    } else if (!e && l && r) {
        part.kindCode = kindCodeText(kindCode::AcrossBothHalves);  // ╀
        part.width = wT + wL + wR + 0.5;
        part.height = hT + maxTolerant(hL, hR) + 0.375;
    } else if (e && l && !r) {
        part.kindCode = kindCodeText(kindCode::AcrossOuterAndLeft);  // ╁
        part.width = maxTolerant(wE, wT + wL) + 0.5;
        part.height = hT + hE + hL + 0.375;
    } else if (e && !l && r) {
        part.kindCode = kindCodeText(kindCode::AcrossOuterAndRight);  // ╉
        part.width = maxTolerant(wE, wT + wR) + 0.5;
        part.height = hT + hE + hR + 0.375;
    } else {
        part.kindCode = kindCodeText(kindCode::AcrossAllPairs);  // ╂
        part.width = maxTolerant(wE, wT + wL + wR) + 0.5;
        part.height = hT + hE + maxTolerant(hL, hR) + 0.375;
    }
    return part;
}

bool foldFirstJunction(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter)
{
    QStringList elements;
    listThreeTerminalParts(nodes, elements);
    if (elements.isEmpty())
        return false;
    QStringList candidates;
    collectPartNames(nodes, candidates);

    for (const QString& element : std::as_const(elements)) {
        const Bridges bridges = findBridges(nodes, element, candidates);
        if (!bridges.any())
            continue;
        // The record goes in first because its number names the terminals the rewrite below moves
        // the ends onto.
        const int number = appendVirtualPart(virtualParts, foldCounter, junctionPart(element, bridges, virtualParts));
        QList<TextRewrite> rewrites;
        // Each end keeps its place under the same end mark of the new part, so the new part stands
        // wherever the element stood.
        for (const QString& end : {endMark::Left, endMark::Right, endMark::Middle})
            rewrites.append({element + end, virtualTerminal(number, end)});
        for (const QString* bridge : {&bridges.outer, &bridges.left, &bridges.right}) {
            if (!bridge->isEmpty())
                rewrites << TextRewrite{*bridge, QString()} << TextRewrite{partnerTerminal(*bridge), QString()};
        }
        rewriteNodes(nodes, rewrites);
        // Stops after one fold, because the element and candidate lists no longer match the
        // rewritten nodes.
        return true;
    }
    return false;
}

}  // namespace

// Each fold erases at least one bridging part, so the loop ends once no element has a bridge left.
bool foldThreeTerminalJunctions(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter)
{
    bool folded = false;
    while (foldFirstJunction(nodes, virtualParts, foldCounter))
        folded = true;
    return folded;
}

}  // namespace qm
