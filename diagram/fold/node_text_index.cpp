/*
 * Maps each text to the ascending places of the nodes holding it in one pass over the list, then
 * answers lookups from that map.
 */
#include "diagram/fold/node_text_index.h"

namespace qm {

NodeTextIndex::NodeTextIndex(const NodeList& nodes)
{
    nodesOf_.reserve(nodes.size() * 3);
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        for (const QString& t : nodes.at(i).terminals) {
            QList<int>& places = nodesOf_[t];
            // Places arrive in ascending order, so comparing with the last one keeps a text listed
            // twice in one node to a single entry.
            if (places.isEmpty() || places.last() != int(i))
                places.append(int(i));
        }
    }
}

const QList<int>& NodeTextIndex::nodesOf(const QString& text) const
{
    // An unknown text gets this shared empty list, so the returned reference stays valid.
    static const QList<int> none;
    const auto it = nodesOf_.constFind(text);
    return it == nodesOf_.cend() ? none : *it;
}

int NodeTextIndex::firstNodeOf(const QString& text) const
{
    const QList<int>& places = nodesOf(text);
    return places.isEmpty() ? -1 : places.first();
}

}  // namespace qm
