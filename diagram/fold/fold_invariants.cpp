/*
 * Checks, after a fold, the rules the node list and virtual-part table must keep, and collects a
 * text for each break of them. The rules are: the fold counter equals the table size; each record
 * is named by its place, with record 1 allowed the virtual-source name; and no terminal stands in
 * two nodes. Each record added since partsBefore must also stand in the nodes with ends that fit
 * its code, once per node, and the parts it took in must be gone. TerminalPlaces indexes the nodes
 * once for all checks, and an empty result means no rule was found broken.
 */
#include "diagram/fold/fold_invariants.h"

#include <QHash>
#include <QSet>

#include "model/components.h"
#include "diagram/fold/kind_codes.h"

namespace qm {

namespace {

// Each terminal's nodes, and each part's terminals.
struct TerminalPlaces {
    QHash<QString, QList<int>> nodesOf;
    QHash<QString, QStringList> terminalsOf;

    explicit TerminalPlaces(const NodeList& nodes)
    {
        for (int i = 1; i <= nodes.size(); ++i) {
            for (const QString& t : nodes.at1(i).terminals) {
                // Node numbers are one-based, in first-seen order, and each number is listed once.
                QList<int>& where = nodesOf[t];
                if (!where.contains(i))
                    where.append(i);
                // Keyed by part name, so the part checks can find every end of a part.
                QStringList& ends = terminalsOf[componentNameOfTerminal(t)];
                if (!ends.contains(t))
                    ends.append(t);
            }
        }
    }
};

class FoldInvariantCheck {
public:
    FoldInvariantCheck(const NodeList& nodes, const VirtualPartTable& virtualParts)
        : nodes_(nodes), parts_(virtualParts), places_(nodes)
    {}

    void checkTable(int foldCounter)
    {
        // appendVirtualPart keeps these equal, so a difference means the table was changed some
        // other way.
        if (foldCounter != parts_.size())
            faults << QStringLiteral("fold counter %1, table size %2").arg(foldCounter).arg(parts_.size());
        for (int n = 1; n <= parts_.size(); ++n) {
            const QString& name = parts_.at1(n).name;
            // Only record 1 may carry kVirtualSourceName; every other record must be "拟组件N" for
            // its place N.
            if (name != virtualPartName(n) && !(n == 1 && name == kVirtualSourceName))
                faults << QStringLiteral("record %1 is named %2").arg(n).arg(name);
        }
    }

    void checkEachTerminalInOneNode()
    {
        for (auto it = places_.nodesOf.cbegin(); it != places_.nodesOf.cend(); ++it) {
            // A terminal in two nodes would join them electrically, so the nodes should have been
            // merged.
            if (it->size() > 1)
                faults << QStringLiteral("%1 stands in %2 nodes").arg(it.key()).arg(it->size());
        }
    }

    void checkNewParts(int partsBefore)
    {
        // A new part that a later new part took in has left the network by that fold.
        QSet<QString> takenIn;
        // The part names of every member of the new records; parts in this set have left the
        // network inside another record.
        for (int n = partsBefore + 1; n <= parts_.size(); ++n) {
            for (const QString& member : parts_.at1(n).members)
                takenIn.insert(componentNameOfTerminal(member));
        }
        for (int n = partsBefore + 1; n <= parts_.size(); ++n) {
            const VirtualPart& part = parts_.at1(n);
            const QStringList ends = places_.terminalsOf.value(part.name);
            // A new part missing from every node is a fault only when no later new record took it
            // in.
            if (ends.isEmpty() && !takenIn.contains(part.name))
                faults << QStringLiteral("%1 stands in no node").arg(part.name);
            for (const QString& end : ends)
                checkEnd(part, end);
            checkMembersGone(part);
        }
    }

    QStringList faults;

private:
    // An end of a new part: marked as its code makes it, once in each of its nodes.
    void checkEnd(const VirtualPart& part, const QString& end)
    {
        // Only the last character is tested: an end carries a three-terminal mark exactly when the
        // code is a three-terminal one.
        if (hasThreeTerminalMark(end.right(1)) != isThreeTerminalCode(part.kindCode))
            faults << QStringLiteral("%1 does not fit the code %2").arg(end, part.kindCode);
        for (int i : places_.nodesOf.value(end)) {
            if (nodes_.at1(i).terminals.count(end) > 1)
                faults << QStringLiteral("%1 stands twice in node %2").arg(end).arg(i);
        }
    }

    void checkMembersGone(const VirtualPart& part)
    {
        for (const QString& member : part.members) {
            const QString folded = componentNameOfTerminal(member);
            // Empty names are skipped; any surviving terminal of a folded part is a fault.
            if (!folded.isEmpty() && places_.terminalsOf.contains(folded))
                faults << QStringLiteral("%1, folded into %2, still stands in the nodes").arg(folded, part.name);
        }
    }

    const NodeList& nodes_;
    const VirtualPartTable& parts_;
    const TerminalPlaces places_;
};

}  // namespace

QStringList foldInvariantViolations(const NodeList& nodes, const VirtualPartTable& virtualParts, int foldCounter,
                                    int partsBefore)
{
    FoldInvariantCheck check(nodes, virtualParts);
    // The order of these calls sets the order of the fault texts.
    check.checkTable(foldCounter);
    check.checkEachTerminalInOneNode();
    check.checkNewParts(partsBefore);
    return check.faults;
}

}  // namespace qm
