#include "diagram/rules/pair_facts.h"

#include "model/components.h"

namespace qm {

bool isQualifyingTerminal(const QString& terminal)
{
    return !terminal.isEmpty() && !hasThreeTerminalMark(terminal)
           && componentNameOfTerminal(terminal) != kVirtualSourceName;
}

PairFacts computePairFacts(const NodeList& nodes, const QString& a, const QString& b)
{
    PairFacts f;
    f.a = a;
    f.b = b;
    const QString marks[3] = {endMark::Left, endMark::Middle, endMark::Right};
    for (int k = 0; k < 3; ++k) {
        f.ends[std::size_t(k)] = a + marks[k];
        f.ends[std::size_t(k + 3)] = b + marks[k];
    }

    for (const NodeGroup& node : nodes) {
        const QStringList& m = node.terminals;
        for (int x = 0; x < 3; ++x) {
            for (int y = 0; y < 3; ++y) {
                if (containsText(m, f.ends[std::size_t(x)]) && containsText(m, f.ends[std::size_t(y + 3)])) {
                    f.shared[x][y] = true;
                    f.direct[x][y] = f.direct[x][y] || m.size() == 2;
                }
            }
        }
        for (int e = 0; e < 6; ++e) {
            const QString& end = f.ends[std::size_t(e)];
            const QString& other = pairEnd::isA(e) ? b : a;
            if (m.size() != 2 || !containsText(m, end) || hasThreeTerminalEnd(m, other))
                continue;
            const QString t = otherPairMember(end, m);
            if (isQualifyingTerminal(t))
                f.lone[std::size_t(e)] = t;
        }
    }

    for (const NodeGroup& node : nodes) {
        const QStringList& m = node.terminals;
        for (int x = 0; x < 3; ++x) {
            const bool xLone = !f.loneEndPart(x).isEmpty();
            for (int y = 3; y < 6; ++y) {
                const bool yLone = !f.loneEndPart(y).isEmpty();
                if (xLone && yLone && containsText(m, f.farEnd(x)) && containsText(m, f.farEnd(y)))
                    f.farEndsMeetFlag[x][y - 3] = true;
                if (yLone && containsText(m, f.end(x)) && containsText(m, f.farEnd(y)))
                    f.endMeetsFarEndFlag[x][y - 3] = true;
                if (xLone && containsText(m, f.farEnd(x)) && containsText(m, f.end(y)))
                    f.farEndMeetsEndFlag[x][y - 3] = true;
            }
        }
    }

    for (const NodeGroup& node : nodes) {
        const QStringList& m = node.terminals;
        if (m.size() != 3)
            continue;
        for (int x = 0; x < 3; ++x) {
            for (int xf = 0; xf < 2; ++xf) {
                if (xf == 1 && f.loneEndPart(x).isEmpty())
                    continue;
                const QString p = xf ? f.farEnd(x) : f.end(x);
                for (int y = 3; y < 6; ++y) {
                    for (int yf = 0; yf < 2; ++yf) {
                        if (yf == 1 && f.loneEndPart(y).isEmpty())
                            continue;
                        const QString q = yf ? f.farEnd(y) : f.end(y);
                        const QString t = findThirdMember(p, q, m);
                        if (isQualifyingTerminal(t))
                            f.third[x][xf][y - 3][yf] = t;
                    }
                }
            }
        }
    }
    return f;
}

}  // namespace qm
