// The series, parallel and bridge folds as they were before the fold index: every call reads every
// node, each fold rewrites every node. The indexed folds must give exactly the same lists, records
// and results, call by call, whatever the netlist and whatever else changes the list in between.
#pragma once

#include <QHash>
#include <QSet>

#include "diagram/fold/kind_codes.h"
#include "diagram/fold/layout_folds.h"
#include "model/components.h"

namespace qm::reference {

namespace detail {

// The part name of a terminal as a view into it (the text less its one end mark).
inline QStringView nameView(const QString& terminal)
{
    return QStringView(terminal).chopped(terminal.isEmpty() ? 0 : 1);
}

// A part name as a hash key. Names are short, so a plain FNV-1a hash beats the general one.
struct NameKey {
    QStringView name;
    friend bool operator==(NameKey a, NameKey b) { return a.name == b.name; }
};
inline size_t qHash(NameKey key, size_t seed = 0)
{
    size_t h = 1469598103934665603ull ^ seed;
    for (QChar c : key.name)
        h = (h ^ c.unicode()) * 1099511628211ull;
    return h;
}

inline bool isVirtualSource(QStringView partName) { return partName == kVirtualSourceName; }

inline bool hasTwoTerminalMark(const QString& terminal)
{
    return terminal.endsWith(mark::Positive) || terminal.endsWith(mark::Negative);
}

// A terminal of a two-terminal part that a fold may take: a part name marked "∧" or "∨", no
// three-terminal mark, not the virtual source.
inline bool isFoldableTerminal(const QString& terminal)
{
    return terminal.size() >= 2 && hasTwoTerminalMark(terminal) && !hasThreeTerminalMark(terminal) &&
           !isVirtualSource(nameView(terminal));
}

// The first node (0-based) that holds the text, or -1.
inline int nodeOf(const NodeList& nodes, const QString& text)
{
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        if (nodes.at(i).terminals.contains(text))
            return int(i);
    }
    return -1;
}

inline double widthOf(const QString& terminal, const VirtualPartTable& table)
{
    return virtualPartWidth(componentNameOfTerminal(terminal), table);
}

inline double heightOf(const QString& terminal, const VirtualPartTable& table)
{
    return virtualPartHeight(componentNameOfTerminal(terminal), table);
}

// Appends the record and rewrites every node: the folded group's two outer ends become
// "拟组件N∧" and "拟组件N∨", its inner ends are removed.
inline void applyFold(NodeList& nodes, VirtualPartTable& table, int& foldCounter, VirtualPart part,
                      const QString& positiveEnd, const QString& negativeEnd, const QStringList& innerEnds)
{
    const int number = appendVirtualPart(table, foldCounter, std::move(part));
    QList<TextRewrite> rewrites{{positiveEnd, virtualTerminal(number, mark::Positive)},
                                {negativeEnd, virtualTerminal(number, mark::Negative)}};
    for (const QString& t : innerEnds)
        rewrites.append({t, QString()});
    rewriteNodes(nodes, rewrites);
}

inline VirtualPart makeRecord(char16_t code, QStringList members, double width, double height)
{
    VirtualPart part;
    part.kindCode = kindCodeText(code);
    part.members = std::move(members);
    part.width = width;
    part.height = height;
    return part;
}

// A node through which two two-terminal parts run in series.
inline bool isSeriesJunction(const NodeGroup& node)
{
    const QStringList& m = node.terminals;
    return m.size() == 2 && isFoldableTerminal(m.at(0)) && isFoldableTerminal(m.at(1)) &&
           nameView(m.at(0)) != nameView(m.at(1));
}

// A node where three distinct two-terminal parts meet, as the inner junctions of a bridge.
inline bool isBridgeJunction(const NodeGroup& node)
{
    const QStringList& m = node.terminals;
    if (m.size() != 3)
        return false;
    for (const QString& t : m) {
        if (!isFoldableTerminal(t))
            return false;
    }
    const QStringView a = nameView(m.at(0));
    const QStringView b = nameView(m.at(1));
    const QStringView c = nameView(m.at(2));
    return a != b && a != c && b != c;
}

}  // namespace detail

using namespace detail;

inline bool foldSeries(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter)
{
    bool folded = false;
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        if (!isSeriesJunction(nodes.at(i)))
            continue;
        // Each element is held by its left end; its right end is the partner of that.
        const QString joinLeft = nodes.at(i).terminals.at(0);
        const QString joinRight = nodes.at(i).terminals.at(1);
        QStringList chain{partnerTerminal(joinLeft), joinRight};
        QSet<QString> names{componentNameOfTerminal(joinLeft), componentNameOfTerminal(joinRight)};
        // The next element along a junction node at the given end, or the empty text.
        auto across = [&](const QString& end) -> QString {
            const int node = nodeOf(nodes, end);
            if (node < 0 || !isSeriesJunction(nodes.at(node)))
                return {};
            const QString other = otherPairMember(end, nodes.at(node).terminals);
            return names.contains(componentNameOfTerminal(other)) ? QString() : other;
        };
        for (QString next = across(partnerTerminal(chain.last())); !next.isEmpty();
             next = across(partnerTerminal(chain.last()))) {
            chain.append(next);
            names.insert(componentNameOfTerminal(next));
        }
        for (QString next = across(chain.first()); !next.isEmpty(); next = across(chain.first())) {
            chain.prepend(partnerTerminal(next));
            names.insert(componentNameOfTerminal(next));
        }
        const bool firstEndJoined = nodeOf(nodes, chain.first()) >= 0;
        const bool lastEndJoined = nodeOf(nodes, partnerTerminal(chain.last())) >= 0;
        // A chain that no node joins to anything would vanish from the netlist.
        if (!firstEndJoined && !lastEndJoined)
            continue;
        // A chain hanging by one end hangs by its "∧", like every other hanging part.
        if (!firstEndJoined) {
            std::reverse(chain.begin(), chain.end());
            for (QString& end : chain)
                end = partnerTerminal(end);
        }
        const QString positiveEnd = chain.first();
        const QString negativeEnd = partnerTerminal(chain.last());

        double width = 0.0;
        double height = heightOf(chain.first(), virtualParts);
        QStringList innerEnds;
        for (const QString& left : std::as_const(chain)) {
            width += widthOf(left, virtualParts);
            height = maxTolerant(height, heightOf(left, virtualParts));
            innerEnds << left << partnerTerminal(left);
        }
        innerEnds.removeOne(positiveEnd);
        innerEnds.removeOne(negativeEnd);
        applyFold(nodes, virtualParts, foldCounter, makeRecord(kindCode::Series, chain, width, height), positiveEnd,
                  negativeEnd, innerEnds);
        folded = true;
    }
    return folded;
}

inline bool foldParallel(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter)
{
    // Where each two-terminal part's ends stand, parts in first-seen order. The views point into
    // the node texts, which stay untouched until every group is known.
    struct Ends {
        const QString* firstSeen = nullptr;
        int firstNode = -1;
        int otherNode = -1;
        int endsSeen = 0;
    };
    QHash<NameKey, qsizetype> partAt;
    QList<Ends> parts;
    partAt.reserve(nodes.size() * 2);
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        for (const QString& t : nodes.at(i).terminals) {
            if (!isFoldableTerminal(t))
                continue;
            const NameKey name{nameView(t)};
            const auto it = partAt.constFind(name);
            if (it == partAt.cend()) {
                partAt.insert(name, parts.size());
                parts.append({&t, int(i), -1, 1});
                continue;
            }
            Ends& ends = parts[*it];
            if (*ends.firstSeen == t)
                continue;
            ends.otherNode = int(i);
            ++ends.endsSeen;
        }
    }

    struct Group {
        QStringList members;  // each element's terminal in the first node of the pair
    };
    QList<Group> groups;
    QHash<QPair<int, int>, qsizetype> groupOfNodes;
    for (const Ends& ends : std::as_const(parts)) {
        if (ends.endsSeen != 2 || ends.otherNode == ends.firstNode)
            continue;
        const QPair<int, int> key{ends.firstNode, ends.otherNode};
        const auto it = groupOfNodes.constFind(key);
        if (it == groupOfNodes.cend()) {
            groupOfNodes.insert(key, groups.size());
            groups.append({{*ends.firstSeen}});
        } else {
            groups[*it].members.append(*ends.firstSeen);
        }
    }

    bool folded = false;
    for (const Group& group : std::as_const(groups)) {
        if (group.members.size() < 2)
            continue;
        double width = widthOf(group.members.first(), virtualParts);
        double height = 0.0;
        QStringList innerEnds;
        for (const QString& m : group.members) {
            width = maxTolerant(width, widthOf(m, virtualParts));
            height += heightOf(m, virtualParts);
            innerEnds << m << partnerTerminal(m);
        }
        const QString positiveEnd = group.members.first();
        const QString negativeEnd = partnerTerminal(positiveEnd);
        innerEnds.removeOne(positiveEnd);
        innerEnds.removeOne(negativeEnd);
        applyFold(nodes, virtualParts, foldCounter, makeRecord(kindCode::Parallel, group.members, width + 0.5, height),
                  positiveEnd, negativeEnd, innerEnds);
        folded = true;
    }
    return folded;
}

inline bool foldBridge(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter)
{
    bool folded = false;
    for (qsizetype top = 0; top < nodes.size(); ++top) {
        if (!isBridgeJunction(nodes.at(top)))
            continue;
        const QStringList topEnds = nodes.at(top).terminals;
        for (int b = 0; b < 3; ++b) {
            // topEnds[b] is the bridging element; the other two run to the outer nodes.
            const QString bridge = topEnds.at(b);
            const int bottom = nodeOf(nodes, partnerTerminal(bridge));
            if (bottom < 0 || bottom == top || !isBridgeJunction(nodes.at(bottom)))
                continue;
            const QString topLeftInner = topEnds.at(b == 0 ? 1 : 0);
            const QString topRightInner = topEnds.at(b == 2 ? 1 : 2);
            const int left = nodeOf(nodes, partnerTerminal(topLeftInner));
            const int right = nodeOf(nodes, partnerTerminal(topRightInner));
            if (left < 0 || right < 0 || left == right || left == top || left == bottom || right == top ||
                right == bottom)
                continue;
            QStringList bottomEnds = nodes.at(bottom).terminals;
            bottomEnds.removeOne(partnerTerminal(bridge));
            // Which of the two bottom elements reaches the left outer node.
            QString bottomLeftInner;
            QString bottomRightInner;
            const int farOfFirst = nodeOf(nodes, partnerTerminal(bottomEnds.at(0)));
            const int farOfSecond = nodeOf(nodes, partnerTerminal(bottomEnds.at(1)));
            if (farOfFirst == left && farOfSecond == right) {
                bottomLeftInner = bottomEnds.at(0);
                bottomRightInner = bottomEnds.at(1);
            } else if (farOfFirst == right && farOfSecond == left) {
                bottomLeftInner = bottomEnds.at(1);
                bottomRightInner = bottomEnds.at(0);
            } else {
                continue;
            }

            const QStringList members{partnerTerminal(topLeftInner), topRightInner, bridge,
                                      partnerTerminal(bottomLeftInner), bottomRightInner};
            double w[5];
            double h[5];
            for (int k = 0; k < 5; ++k) {
                w[k] = widthOf(members.at(k), virtualParts);
                h[k] = heightOf(members.at(k), virtualParts);
            }
            const double width = maxTolerant(w[0], w[3]) + w[2] + maxTolerant(w[1], w[4]) + 1.0;
            // The element sits half a unit below the top junction line and as far above the
            // bottom one; arms taller than that leaves room for still need their two rows.
            const double topH = maxTolerant(h[0], h[1]);
            const double bottomH = maxTolerant(h[3], h[4]);
            const double height = maxTolerant((topH + bottomH) / 2.0 + h[2] + 1.0, topH + bottomH);
            const QString positiveEnd = members.at(0);
            const QString negativeEnd = partnerTerminal(topRightInner);
            const QStringList innerEnds{
                members.at(3), partnerTerminal(bottomRightInner), topLeftInner,    topRightInner,
                bridge,        partnerTerminal(bridge),           bottomLeftInner, bottomRightInner};
            applyFold(nodes, virtualParts, foldCounter, makeRecord(kindCode::Bridge, members, width, height),
                      positiveEnd, negativeEnd, innerEnds);
            folded = true;
            break;
        }
    }
    return folded;
}

}  // namespace qm::reference
