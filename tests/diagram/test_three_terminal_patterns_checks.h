// Checks shared by the tests of the three-terminal folds.
#pragma once

#include <QSet>

#include "diagram/free_branches.h"
#include "model/components.h"
#include "diagram/fold/fold_helpers.h"

namespace qm::test {

// Every end of a part made after place `partsBefore` must lead, through the virtual parts, to a real
// terminal that stood in the same node before the fold (the folds rename and drop members but never
// move or delete a node). Returns one line per end that does not.
inline QStringList untracedEnds(const NodeList& before, const NodeList& after, const VirtualPartTable& table,
                                int partsBefore)
{
    QStringList faults;
    if (before.size() != after.size())
        return {QStringLiteral("%1 nodes became %2").arg(before.size()).arg(after.size())};
    for (int i = 1; i <= after.size(); ++i) {
        QSet<QString> stoodHere;
        for (const QString& t : before.at1(i).terminals)
            stoodHere.insert(resolveVirtualTerminal(t, table));
        for (const QString& t : after.at1(i).terminals) {
            const QString name = componentNameOfTerminal(t);
            bool isNew = false;
            for (int n = partsBefore + 1; n <= table.size(); ++n)
                isNew = isNew || table.at1(n).name == name;
            if (!isNew)
                continue;
            const QString real = resolveVirtualTerminal(t, table);
            if (real.isEmpty() || !stoodHere.contains(real))
                faults << QStringLiteral("%1 in node %2 leads to \"%3\"").arg(t).arg(i).arg(real);
        }
    }
    return faults;
}

}  // namespace qm::test
