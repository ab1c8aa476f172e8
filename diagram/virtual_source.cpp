/*
 * Builds the diagram's source record and closes over any switch wired straight to a pole.
 * makeVirtualSource scans the two-member nodes for such switches, appends one virtual part holding
 * the pole and the taken switch ends, then rewrites every node so that the source's two ends
 * replace the poles and the switch terminals. isSourceOpen looks only for those renamed ends, so
 * it finds them only after makeVirtualSource has rewritten the nodes.
 */
#include "diagram/virtual_source.h"

#include "diagram/netlist.h"
#include "model/components.h"
#include "diagram/fold/kind_codes.h"

namespace qm {

namespace {

// A terminal of an ordinary switch; a double-throw switch's id begins with "双掷".
bool isSwitchTerminal(const QString& terminal) { return terminal.startsWith(kind::Switch); }

// Compares component names so that a switch taken at one pole is refused at the other. With one
// switch across both poles, the second pole's check meets the same component and leaves that pole
// bare.
bool isOtherPart(const QString& terminal, const QString& taken)
{
    return componentNameOfTerminal(terminal) != componentNameOfTerminal(taken);
}

}  // namespace

void makeVirtualSource(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter)
{
    const QString pole[] = {kDiagramSourceName + mark::Positive, kDiagramSourceName + mark::Negative};
    QString positiveEnd;  // the switch's end away from the positive pole
    QString negativeTerminal;  // the switch's end at the negative pole
    // Each pole keeps at most one switch; a later matching node overwrites an earlier one's
    // choice.
    for (const NodeGroup& node : std::as_const(nodes)) {
        if (node.terminals.size() != 2)
            continue;
        const QString& m1 = node.terminals.at(0);
        const QString& m2 = node.terminals.at(1);
        // The positive side keeps the switch's far end (its partner), the negative side its near
        // end. Each side is tested in both member orders.
        if (m1 == pole[0] && isSwitchTerminal(m2) && isOtherPart(m2, negativeTerminal))
            positiveEnd = partnerTerminal(m2);
        else if (m2 == pole[0] && isSwitchTerminal(m1) && isOtherPart(m1, negativeTerminal))
            positiveEnd = partnerTerminal(m1);
        else if (m1 == pole[1] && isSwitchTerminal(m2) && isOtherPart(m2, positiveEnd))
            negativeTerminal = m2;
        else if (m2 == pole[1] && isSwitchTerminal(m1) && isOtherPart(m1, positiveEnd))
            negativeTerminal = m1;
    }

    VirtualPart source;
    source.name = kVirtualSourceName;
    source.kindCode = kindCodeText(kindCode::VirtualSource);
    source.members = {positiveEnd, pole[0], negativeTerminal};
    source.sides = {QString()};
    // One unit for the cell and one for each switch taken in.
    source.width = 1 + !positiveEnd.isEmpty() + !negativeTerminal.isEmpty();
    source.height = 1.0;
    appendVirtualPart(virtualParts, foldCounter, std::move(source));

    QList<TextRewrite> rewrites;
    if (!positiveEnd.isEmpty()) {
        // The positive switch's far end becomes the source's positive end, and its pole-side
        // terminal is dropped.
        rewrites.append({positiveEnd, kVirtualSourcePositive});
        rewrites.append({partnerTerminal(positiveEnd), QString()});
    } else {
        // With no switch on this side, the pole itself takes the source's end name.
        rewrites.append({pole[0], kVirtualSourcePositive});
    }
    if (!negativeTerminal.isEmpty()) {
        // The negative switch's far end becomes the source's negative end, and its pole-side
        // terminal is dropped.
        rewrites.append({partnerTerminal(negativeTerminal), kVirtualSourceNegative});
        rewrites.append({negativeTerminal, QString()});
    } else {
        rewrites.append({pole[1], kVirtualSourceNegative});
    }
    // A pole behind a taken switch leaves the netlist with it.
    rewrites.append({pole[0], QString()});
    rewrites.append({pole[1], QString()});
    rewriteNodes(nodes, rewrites);
}

bool isSourceOpen(const NodeList& nodes)
{
    return std::any_of(nodes.cbegin(), nodes.cend(), [](const NodeGroup& node) {
        // Only a node whose single member is a source end counts. A source end that shares a node
        // with anything else is wired.
        return node.terminals.size() == 1 &&
               (node.terminals.first() == kVirtualSourcePositive || node.terminals.first() == kVirtualSourceNegative);
    });
}

}  // namespace qm
