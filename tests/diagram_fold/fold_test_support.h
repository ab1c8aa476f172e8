// Building and reading node lists in the fold tests.
#pragma once

#include "diagram/fold/fold_helpers.h"

namespace qm::test {

inline NodeList nodeList(std::initializer_list<QStringList> groups)
{
    NodeList nodes;
    for (const QStringList& g : groups)
        nodes.append(NodeGroup{g});
    return nodes;
}

inline QList<QStringList> texts(const NodeList& nodes)
{
    QList<QStringList> out;
    for (const NodeGroup& n : nodes)
        out.append(n.terminals);
    return out;
}

}  // namespace qm::test
