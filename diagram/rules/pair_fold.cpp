/*
 * Turns a matched pair pattern into its fold and carries it out. A pattern fills a PairFold's
 * members, sizes and sides, then uses setPairRewrite, renameOuterEnds or addLonePart to list which
 * old terminals become the new part's ∧ and ∨ and which leave. applyPairFold then appends the
 * record and applies every rename and removal in one rewriteNodes call.
 */
#include "diagram/rules/pair_fold.h"

#include "diagram/rules/pair_patterns.h"

#include "model/components.h"
#include "diagram/fold/kind_codes.h"

namespace qm {

QStringList pairSides(const char* lr)
{
    static const QString left = QStringLiteral("左");
    static const QString right = QStringLiteral("右");
    // The patterns ask for the sides of every pair they try: hand out shared copies of the four
    // two-letter lists instead of building one each time.
    static const QStringList twoSided[4] = {{left, left}, {left, right}, {right, left}, {right, right}};
    // Exactly two letters take a shared list. Any letter but 'L' counts as right, so "RL" gives
    // index 2 + 0 = 2, {右, 左}. Other lengths build a new list, which is empty for an empty code.
    if (lr[0] && lr[1] && !lr[2])
        return twoSided[(lr[0] == 'L' ? 0 : 2) + (lr[1] == 'L' ? 0 : 1)];
    QStringList sides;
    for (const char* c = lr; *c; ++c)
        sides << (*c == 'L' ? left : right);
    return sides;
}

void setPairRewrite(PairFold& fold, const PairFacts& facts, const QString& positive, const QString& negative,
                    const QStringList& dropped)
{
    fold.renamed = {{positive, mark::Positive}, {negative, mark::Negative}};
    // Cleared first, so a second call replaces the earlier lists. Each end equal to neither
    // renamed terminal is dropped, and the caller's extra texts follow.
    fold.dropped.clear();
    for (const QString& end : facts.ends) {
        if (end != positive && end != negative)
            fold.dropped << end;
    }
    fold.dropped << dropped;
}

void renameOuterEnds(PairFold& fold, const PairFacts& facts, const QString& first, const QString& last,
                     const QStringList& inner)
{
    QStringList dropped;
    for (const QString& t : inner)
        dropped << t << partnerTerminal(t);
    setPairRewrite(fold, facts, first, last, dropped);
}

void addLonePart(PairFold& fold, QStringList& dropped, const PairFacts& facts, bool used, int end, bool near)
{
    if (!used)
        return;
    // With near set, the lone part is named by its terminal at the end; otherwise it is named by
    // its far terminal. Both terminals are dropped either way.
    fold.members << (near ? facts.loneEndPart(end) : facts.farEnd(end));
    dropped << facts.loneEndPart(end) << facts.farEnd(end);
}

bool pairLinkHolds(const PairFacts& facts, PairLink link, int x, int y)
{
    switch (link) {
    case PairLink::Shared:
        return facts.sharedNode(x, y);
    case PairLink::FromA:
        return facts.farEndMeetsEnd(x, y);
    case PairLink::FromB:
        return facts.endMeetsFarEnd(x, y);
    case PairLink::Meet:
        return facts.farEndsMeet(x, y);
    }
    return false;
}

int applyPairFold(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter, const PairFold& fold)
{
    VirtualPart part;
    part.kindCode = kindCodeText(fold.code);
    const QStringList& m = fold.members;
    // m.value gives an empty text past the last member, so folds of two to seven members fill the
    // same seven slots.
    makeTextList(part.members, m.value(0), m.value(1), m.value(2), m.value(3), m.value(4), m.value(5), m.value(6));
    part.sides = fold.sides;
    part.width = fold.width;
    part.height = fold.height;
    const int number = appendVirtualPart(virtualParts, foldCounter, std::move(part));

    QList<TextRewrite> rewrites;
    // Each renamed terminal becomes the new part's end that carries its mark.
    for (const auto& [old, endMark] : fold.renamed)
        rewrites.append({old, virtualTerminal(number, endMark)});
    for (const QString& gone : fold.dropped) {
        // A far end that names no terminal ("※§※") stands in no node; leave it out.
        if (!gone.isEmpty() && gone != kNoPartner)
            rewrites.append({gone, QString()});
    }
    rewriteNodes(nodes, rewrites);
    return number;
}

double pairWidthOf(const QString& terminal, const VirtualPartTable& table)
{
    return virtualPartWidth(componentNameOfTerminal(terminal), table);
}

double pairHeightOf(const QString& terminal, const VirtualPartTable& table)
{
    return virtualPartHeight(componentNameOfTerminal(terminal), table);
}

}  // namespace qm
