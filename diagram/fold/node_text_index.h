// Where each text stands in a node list, so that a rule finds the nodes of a text without scanning
// the whole list.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "diagram/fold/fold_helpers.h"

namespace qm {

class NodeTextIndex {
public:
    NodeTextIndex() = default;
    explicit NodeTextIndex(const NodeList& nodes);

    // The 0-based places of the nodes whose members include the text, ascending, each once.
    const QList<int>& nodesOf(const QString& text) const;
    // The first of them, or -1.
    int firstNodeOf(const QString& text) const;
    // Calls visit(place) for each place in both ascending lists, in ascending order.
    template <typename Visit>
    static void forCommonNodes(const QList<int>& x, const QList<int>& y, Visit visit)
    {
        for (qsizetype i = 0, j = 0; i < x.size() && j < y.size();) {
            if (x.at(i) < y.at(j)) {
                ++i;
            } else if (y.at(j) < x.at(i)) {
                ++j;
            } else {
                visit(x.at(i));
                ++i;
                ++j;
            }
        }
    }
    static bool haveCommonNode(const QList<int>& x, const QList<int>& y)
    {
        bool met = false;
        forCommonNodes(x, y, [&](int) { met = true; });
        return met;
    }

private:
    QHash<QString, QList<int>> nodesOf_;
};

}  // namespace qm
