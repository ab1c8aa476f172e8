/*
 * Folds parts that carry no current into virtual parts that hang by one end. classifyFarEnd finds
 * out what lies at a terminal's partner in the node list. isLooseTerminal builds on it to pick the
 * ends that foldHangingParts gathers, while foldBypassedParts only looks for a part whose two ends
 * share a node. Both append to the virtual-part table through the shared fold counter, rewrite the
 * nodes in place and report whether anything was folded.
 */
#include "diagram/rules/bypass_hanging.h"

#include <algorithm>

#include "model/components.h"
#include "diagram/fold/kind_codes.h"

namespace qm {

namespace {

bool isLooseTerminal(const NodeList& nodes, const QString& member)
{
    // Three-terminal ends and the virtual source's poles are never gathered, and an empty text is
    // skipped as well.
    if (member.isEmpty() || hasThreeTerminalMark(member) || componentNameOfTerminal(member) == kVirtualSourceName)
        return false;
    return classifyFarEnd(nodes, member) == farEnd::Loose;
}

// The distinct loose terminals of the node, in member order. A text standing twice counts once:
// gathering it "twice" would leave the new part's end twice in the node, to be gathered again
// without end.
QStringList looseTerminals(const NodeList& nodes, const QStringList& node)
{
    QStringList loose;
    for (const QString& member : node) {
        if (!loose.contains(member) && isLooseTerminal(nodes, member))
            loose.append(member);
    }
    return loose;
}

}  // namespace

int classifyFarEnd(const NodeList& nodes, const QString& terminal)
{
    if (hasThreeTerminalMark(terminal))
        return farEnd::ThreeTerminal;
    // Only the first node holding the partner is read, so a partner that stands in two nodes is
    // judged by the earlier one.
    const QString partner = partnerTerminal(terminal);
    for (const NodeGroup& node : nodes) {
        if (containsText(node.terminals, partner))
            return node.terminals.size() == 1 ? farEnd::Loose : farEnd::Connected;
    }
    return farEnd::Loose;
}

bool foldBypassedParts(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter)
{
    QStringList names;
    collectPartNames(nodes, names);
    bool folded = false;
    for (const QString& name : std::as_const(names)) {
        if (name == kVirtualSourceName)
            continue;
        const QString positive = name + mark::Positive;
        const QString negative = name + mark::Negative;
        const bool bypassed = std::any_of(nodes.cbegin(), nodes.cend(), [&](const NodeGroup& node) {
            return containsText(node.terminals, positive) && containsText(node.terminals, negative);
        });
        if (!bypassed)
            continue;
        VirtualPart part;
        part.kindCode = kindCodeText(kindCode::Bypassed);
        part.members = {positive};
        part.sides = {QString()};
        part.width = virtualPartWidth(name, virtualParts) + 0.25;
        part.height = virtualPartHeight(name, virtualParts) + 0.125;
        const int number = appendVirtualPart(virtualParts, foldCounter, std::move(part));
        const QString hangingEnd = virtualTerminal(number, mark::Positive);
        // The rewrite runs over every node, so any other place where P∧ or P∨ stands is also
        // renamed or cleared, not only the node that showed the bypass.
        for (NodeGroup& node : nodes)
            replaceTexts(node, positive, hangingEnd, negative, QString());
        folded = true;
    }
    return folded;
}

bool foldHangingParts(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter)
{
    bool folded = false;
    for (;;) {
        QStringList loose;
        for (const NodeGroup& node : std::as_const(nodes)) {
            // Nodes of one or two members are never searched. The first qualifying node in list
            // order is folded, then the search restarts from the top, because the rewrite changes
            // which ends are loose.
            if (node.terminals.size() > 2)
                loose = looseTerminals(nodes, node.terminals);
            if (loose.size() >= 2)
                break;
        }
        if (loose.size() < 2)
            return folded;

        VirtualPart part;
        part.kindCode = kindCodeText(kindCode::Hanging);
        part.members = loose;
        part.sides = {QString()};
        double widest = 0.0;
        for (const QString& t : std::as_const(loose)) {
            const QString name = componentNameOfTerminal(t);
            // Loose parts are drawn stacked: the width takes the widest and the heights add up.
            // For example, widths 2 and 3 give a part width of 3.25.
            widest = maxTolerant(widest, virtualPartWidth(name, virtualParts));
            part.height += virtualPartHeight(name, virtualParts);
        }
        part.width = widest + 0.25;
        const int number = appendVirtualPart(virtualParts, foldCounter, std::move(part));

        // The first loose end becomes the new part's end; the others and all far ends go.
        QList<TextRewrite> rewrites{{loose.first(), virtualTerminal(number, mark::Positive)}};
        // For loose [R1∧, R2∧], R1∧ becomes the new part's ∧, and R2∧, R1∨ and R2∨ are cleared, so
        // the node holds one hanging end where it held two.
        for (qsizetype j = 0; j < loose.size(); ++j) {
            if (j > 0)
                rewrites.append({loose.at(j), QString()});
            rewrites.append({partnerTerminal(loose.at(j)), QString()});
        }
        rewriteNodes(nodes, rewrites);
        folded = true;
    }
}

}  // namespace qm
