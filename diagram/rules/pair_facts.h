// How the ends of two three-terminal parts A and B are wired to each other and to the two-terminal
// parts that hang alone at them: the facts every pair pattern is written over.
#pragma once

#include <QString>

#include <array>

#include "diagram/fold/fold_helpers.h"
#include "diagram/fold/node_text_index.h"

namespace qm {

// The six ends of a pair, A's first. An end's place among its part's three ends: ○, ◎, ●.
namespace pairEnd {
inline constexpr int ALeft = 0;
inline constexpr int AMiddle = 1;
inline constexpr int ARight = 2;
inline constexpr int BLeft = 3;
inline constexpr int BMiddle = 4;
inline constexpr int BRight = 5;
inline constexpr bool isA(int end) { return end < 3; }
}  // namespace pairEnd

struct PairFacts {
    QString a;
    QString b;
    std::array<QString, 6> ends;  // A○ A◎ A● B○ B◎ B●

    // [x][y] for x an end of A (0..2) and y an end of B (3..5, stored at y - 3).
    bool shared[3][3] = {};
    bool direct[3][3] = {};
    bool farEndsMeetFlag[3][3] = {};
    bool endMeetsFarEndFlag[3][3] = {};
    bool farEndMeetsEndFlag[3][3] = {};
    // The terminal of the one two-terminal part wired alone to each end; empty when none.
    std::array<QString, 6> lone;
    // [x][form of x][y][form of y], form 0 the end itself, 1 the far end of its lone part.
    QString third[3][2][3][2];

    const QString& end(int e) const { return ends[std::size_t(e)]; }
    // The flags take an end of each part, in either order; for endMeetsFarEnd and farEndMeetsEnd
    // the order says which end's lone part reaches the other end.
    bool sharedNode(int x, int y) const { return flag(shared, x, y); }
    bool directWire(int x, int y) const { return flag(direct, x, y); }
    const QString& loneEndPart(int e) const { return lone[std::size_t(e)]; }
    // The other terminal of the lone part at e; kNoPartner when none hangs there.
    QString farEnd(int e) const { return partnerTerminal(loneEndPart(e)); }
    bool farEndsMeet(int x, int y) const { return flag(farEndsMeetFlag, x, y); }
    bool endMeetsFarEnd(int x, int y) const
    {
        return pairEnd::isA(x) ? endMeetsFarEndFlag[x][y - 3] : farEndMeetsEndFlag[y][x - 3];
    }
    bool farEndMeetsEnd(int x, int y) const { return endMeetsFarEnd(y, x); }
    // The member other than the two points of a three-member node: x or its far end (xFar), and y
    // or its far end (yFar).
    const QString& thirdMember(int x, bool xFar, int y, bool yFar) const
    {
        if (!pairEnd::isA(x))
            return thirdMember(y, yFar, x, xFar);
        return third[x][xFar ? 1 : 0][y - 3][yFar ? 1 : 0];
    }
    // Linked by more than shared nodes: a bare wire, a lone part or a three-member junction. Every
    // pattern needs one of them.
    bool linkedBeyondSharedNodes() const;
    // One two-terminal part bridges x and y on its own: its terminals hang alone on both.
    bool bridges(int x, int y) const { return !loneEndPart(x).isEmpty() && loneEndPart(x) == farEnd(y); }

private:
    static bool flag(const bool (&table)[3][3], int x, int y)
    {
        return pairEnd::isA(x) ? table[x][y - 3] : table[y][x - 3];
    }
};

// A terminal that may stand in a text fact: non-empty, of a two-terminal part, not of the virtual
// source.
bool isQualifyingTerminal(const QString& terminal);

// Works out every fact of the ordered pair (a, b) from the node list; the index, when given, must
// be that of the list and saves reading every node.
PairFacts computePairFacts(const NodeList& nodes, const NodeTextIndex& index, const QString& a, const QString& b);
PairFacts computePairFacts(const NodeList& nodes, const QString& a, const QString& b);

}  // namespace qm
