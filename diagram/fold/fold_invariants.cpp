#include "diagram/fold/fold_invariants.h"

#include <QHash>
#include <QSet>

#include "model/components.h"
#include "diagram/fold/kind_codes.h"

namespace qm {

QStringList foldInvariantViolations(const NodeList& nodes, const VirtualPartTable& virtualParts, int foldCounter,
                                    int partsBefore)
{
    QStringList faults;
    if (foldCounter != virtualParts.size())
        faults << QStringLiteral("fold counter %1, table size %2").arg(foldCounter).arg(virtualParts.size());
    for (int n = 1; n <= virtualParts.size(); ++n) {
        const QString& name = virtualParts.at1(n).name;
        if (name != virtualPartName(n) && !(n == 1 && name == kVirtualSourceName))
            faults << QStringLiteral("record %1 is named %2").arg(n).arg(name);
    }

    // Each terminal's nodes, and each part's terminals.
    QHash<QString, QList<int>> nodesOf;
    QHash<QString, QStringList> terminalsOf;
    for (int i = 1; i <= nodes.size(); ++i) {
        for (const QString& t : nodes.at1(i).terminals) {
            QList<int>& where = nodesOf[t];
            if (!where.contains(i))
                where.append(i);
            QStringList& ends = terminalsOf[componentNameOfTerminal(t)];
            if (!ends.contains(t))
                ends.append(t);
        }
    }
    for (auto it = nodesOf.cbegin(); it != nodesOf.cend(); ++it) {
        if (it->size() > 1)
            faults << QStringLiteral("%1 stands in %2 nodes").arg(it.key()).arg(it->size());
    }

    // A new part that a later new part took in has left the network by that fold.
    QSet<QString> takenIn;
    for (int n = partsBefore + 1; n <= virtualParts.size(); ++n) {
        for (const QString& member : virtualParts.at1(n).members)
            takenIn.insert(componentNameOfTerminal(member));
    }
    for (int n = partsBefore + 1; n <= virtualParts.size(); ++n) {
        const VirtualPart& part = virtualParts.at1(n);
        const QStringList ends = terminalsOf.value(part.name);
        if (ends.isEmpty() && !takenIn.contains(part.name))
            faults << QStringLiteral("%1 stands in no node").arg(part.name);
        const bool threeTerminal = isThreeTerminalCode(part.kindCode);
        for (const QString& end : ends) {
            if (hasThreeTerminalMark(end.right(1)) != threeTerminal)
                faults << QStringLiteral("%1 does not fit the code %2").arg(end, part.kindCode);
            for (int i : nodesOf.value(end)) {
                if (nodes.at1(i).terminals.count(end) > 1)
                    faults << QStringLiteral("%1 stands twice in node %2").arg(end).arg(i);
            }
        }
        for (const QString& member : part.members) {
            const QString folded = componentNameOfTerminal(member);
            if (!folded.isEmpty() && terminalsOf.contains(folded))
                faults << QStringLiteral("%1, folded into %2, still stands in the nodes").arg(folded, part.name);
        }
    }
    return faults;
}

}  // namespace qm
