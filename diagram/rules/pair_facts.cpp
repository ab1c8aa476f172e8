#include "diagram/rules/pair_facts.h"

#include <algorithm>

#include "model/components.h"

namespace qm {

bool isQualifyingTerminal(const QString& terminal)
{
    return !terminal.isEmpty() && !hasThreeTerminalMark(terminal) &&
           componentNameOfTerminal(terminal) != kVirtualSourceName;
}

PairFacts computePairFacts(const NodeList& nodes, const QString& a, const QString& b)
{
    return computePairFacts(nodes, NodeTextIndex(nodes), a, b);
}

bool PairFacts::linkedBeyondSharedNodes() const
{
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (direct[x][y])
                return true;
            for (int xf = 0; xf < 2; ++xf)
                for (int yf = 0; yf < 2; ++yf)
                    if (!third[x][xf][y][yf].isEmpty())
                        return true;
        }
    }
    return std::any_of(lone.cbegin(), lone.cend(), [](const QString& t) { return !t.isEmpty(); });
}

// Every fact names two texts that must meet in one node, so only the nodes of those texts are read;
// where several nodes give a text fact, the last in list order decides.
PairFacts computePairFacts(const NodeList& nodes, const NodeTextIndex& index, const QString& a, const QString& b)
{
    PairFacts f;
    f.a = a;
    f.b = b;
    const QString marks[3] = {endMark::Left, endMark::Middle, endMark::Right};
    for (int k = 0; k < 3; ++k) {
        f.ends[std::size_t(k)] = a + marks[k];
        f.ends[std::size_t(k) + 3] = b + marks[k];
    }
    // Each text's nodes are looked up once: the six ends, then the far ends of their lone parts.
    const QList<int>* endNodes[6];
    for (int e = 0; e < 6; ++e)
        endNodes[e] = &index.nodesOf(f.ends[std::size_t(e)]);
    using Index = NodeTextIndex;

    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            Index::forCommonNodes(*endNodes[x], *endNodes[y + 3], [&](int n) {
                f.shared[x][y] = true;
                f.direct[x][y] = f.direct[x][y] || nodes.at(n).terminals.size() == 2;
            });
        }
    }
    for (int e = 0; e < 6; ++e) {
        const QString& end = f.ends[std::size_t(e)];
        const QString& other = pairEnd::isA(e) ? b : a;
        for (int n : *endNodes[e]) {
            const QStringList& m = nodes.at(n).terminals;
            if (m.size() != 2 || hasThreeTerminalEnd(m, other))
                continue;
            const QString t = otherPairMember(end, m);
            if (isQualifyingTerminal(t))
                f.lone[std::size_t(e)] = t;
        }
    }
    bool lone[6];
    QString far[6];
    const QList<int>* farNodes[6];
    for (int e = 0; e < 6; ++e) {
        lone[e] = !f.loneEndPart(e).isEmpty();
        far[e] = f.farEnd(e);
        farNodes[e] = &index.nodesOf(far[e]);
    }

    for (int x = 0; x < 3; ++x) {
        for (int y = 3; y < 6; ++y) {
            f.farEndsMeetFlag[x][y - 3] = lone[x] && lone[y] && Index::haveCommonNode(*farNodes[x], *farNodes[y]);
            f.endMeetsFarEndFlag[x][y - 3] = lone[y] && Index::haveCommonNode(*endNodes[x], *farNodes[y]);
            f.farEndMeetsEndFlag[x][y - 3] = lone[x] && Index::haveCommonNode(*farNodes[x], *endNodes[y]);
        }
    }

    for (int x = 0; x < 3; ++x) {
        // A far end exists only past a lone part.
        for (int xf = 0; xf < (lone[x] ? 2 : 1); ++xf) {
            const QString& p = xf ? far[x] : f.end(x);
            const QList<int>& pNodes = *(xf ? farNodes : endNodes)[x];
            for (int y = 3; y < 6; ++y) {
                for (int yf = 0; yf < (lone[y] ? 2 : 1); ++yf) {
                    const QString& q = yf ? far[y] : f.end(y);
                    const QList<int>& qNodes = *(yf ? farNodes : endNodes)[y];
                    Index::forCommonNodes(pNodes, qNodes, [&](int n) {
                        const QStringList& m = nodes.at(n).terminals;
                        if (m.size() != 3)
                            return;
                        const QString t = findThirdMember(p, q, m);
                        if (isQualifyingTerminal(t))
                            f.third[x][xf][y - 3][yf] = t;
                    });
                }
            }
        }
    }
    return f;
}

}  // namespace qm
