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

namespace {

using Index = NodeTextIndex;

// Reads the facts of one pair. Every fact names two texts that must meet in one node, so only the
// nodes of those texts are read, each text's looked up once: the six ends, then the far ends of
// their lone parts. Where several nodes give a text fact, the last in list order decides.
class PairFactsReader {
public:
    PairFactsReader(const NodeList& nodes, const NodeTextIndex& index, PairFacts& facts)
        : nodes_(nodes), index_(index), f_(facts)
    {}

    // Fills the facts whose pair the caller named.
    void read()
    {
        nameEnds();
        readSharedNodes();
        readLoneParts();
        findFarEnds();
        readFarEndMeetings();
        readThirdMembers();
    }

private:
    // An end of the pair (form 0) or the far end of its lone part (form 1), with its nodes.
    struct Point {
        const QString& text;
        const QList<int>& nodes;
    };

    void nameEnds()
    {
        const QString marks[3] = {endMark::Left, endMark::Middle, endMark::Right};
        for (int k = 0; k < 3; ++k) {
            f_.ends[std::size_t(k)] = f_.a + marks[k];
            f_.ends[std::size_t(k) + 3] = f_.b + marks[k];
        }
        for (int e = 0; e < 6; ++e)
            endNodes_[e] = &index_.nodesOf(f_.end(e));
    }

    void readSharedNodes()
    {
        for (int x = 0; x < 3; ++x) {
            for (int y = 0; y < 3; ++y) {
                Index::forCommonNodes(*endNodes_[x], *endNodes_[y + 3], [&](int n) {
                    f_.shared[x][y] = true;
                    f_.direct[x][y] = f_.direct[x][y] || nodes_.at(n).terminals.size() == 2;
                });
            }
        }
    }

    // The two-terminal part wired alone to each end: the other member of a two-member node there.
    void readLoneParts()
    {
        for (int e = 0; e < 6; ++e) {
            const QString& end = f_.end(e);
            const QString& other = pairEnd::isA(e) ? f_.b : f_.a;
            for (int n : *endNodes_[e]) {
                const QStringList& m = nodes_.at(n).terminals;
                if (m.size() != 2 || hasThreeTerminalEnd(m, other))
                    continue;
                const QString t = otherPairMember(end, m);
                if (isQualifyingTerminal(t))
                    f_.lone[std::size_t(e)] = t;
            }
        }
    }

    void findFarEnds()
    {
        for (int e = 0; e < 6; ++e) {
            lone_[e] = !f_.loneEndPart(e).isEmpty();
            far_[e] = f_.farEnd(e);
            farNodes_[e] = &index_.nodesOf(far_[e]);
        }
    }

    void readFarEndMeetings()
    {
        for (int x = 0; x < 3; ++x) {
            for (int y = 3; y < 6; ++y) {
                f_.farEndsMeetFlag[x][y - 3] =
                    lone_[x] && lone_[y] && Index::haveCommonNode(*farNodes_[x], *farNodes_[y]);
                f_.endMeetsFarEndFlag[x][y - 3] = lone_[y] && Index::haveCommonNode(*endNodes_[x], *farNodes_[y]);
                f_.farEndMeetsEndFlag[x][y - 3] = lone_[x] && Index::haveCommonNode(*farNodes_[x], *endNodes_[y]);
            }
        }
    }

    // A far end exists only past a lone part.
    int forms(int e) const { return lone_[e] ? 2 : 1; }
    Point point(int e, int form) const
    {
        return form ? Point{far_[e], *farNodes_[e]} : Point{f_.end(e), *endNodes_[e]};
    }

    void readThirdMembers()
    {
        for (int x = 0; x < 3; ++x) {
            for (int xf = 0; xf < forms(x); ++xf) {
                for (int y = 3; y < 6; ++y) {
                    for (int yf = 0; yf < forms(y); ++yf)
                        readThirdMember(point(x, xf), point(y, yf), f_.third[x][xf][y - 3][yf]);
                }
            }
        }
    }

    // The member other than p and q of the three-member nodes both stand in.
    void readThirdMember(const Point& p, const Point& q, QString& third) const
    {
        Index::forCommonNodes(p.nodes, q.nodes, [&](int n) {
            const QStringList& m = nodes_.at(n).terminals;
            if (m.size() != 3)
                return;
            const QString t = findThirdMember(p.text, q.text, m);
            if (isQualifyingTerminal(t))
                third = t;
        });
    }

    const NodeList& nodes_;
    const NodeTextIndex& index_;
    PairFacts& f_;
    const QList<int>* endNodes_[6] = {};
    bool lone_[6] = {};
    QString far_[6];
    const QList<int>* farNodes_[6] = {};
};

}  // namespace

PairFacts computePairFacts(const NodeList& nodes, const NodeTextIndex& index, const QString& a, const QString& b)
{
    PairFacts f;
    f.a = a;
    f.b = b;
    PairFactsReader(nodes, index, f).read();
    return f;
}

}  // namespace qm
