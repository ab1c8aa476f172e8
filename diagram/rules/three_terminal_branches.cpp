/*
 * Folds a three-terminal part that has loose two-terminal parts hanging alone at one or two of its
 * ends into one virtual part, and repeats until no part qualifies. hangingPartAt decides whether
 * an end carries such a part, and branchFoldOf picks the case and kind code from which ends do.
 * branchPartSize turns the members into a grid size. foldThreeTerminalBranches appends the record,
 * renames the chosen ends of T to the new part's ∧ and ∨ terminals and blanks every dropped end,
 * then lists the parts again.
 */
#include "diagram/rules/three_terminal_branches.h"

#include <algorithm>
#include <optional>

#include "diagram/rules/bypass_hanging.h"
#include "model/components.h"
#include "diagram/fold/kind_codes.h"

namespace qm {

namespace {

// Both size helpers take a terminal, reduce it to its part's name and read that part's size from
// the table.
double widthOf(const QString& terminal, const VirtualPartTable& table)
{
    return virtualPartWidth(componentNameOfTerminal(terminal), table);
}

double heightOf(const QString& terminal, const VirtualPartTable& table)
{
    return virtualPartHeight(componentNameOfTerminal(terminal), table);
}

// One fold found for a three-terminal part: the record to append, the end by which the new part
// takes T's place (its ∧), the end that becomes its ∨ (empty when it hangs), and what leaves.
struct BranchFold {
    char16_t code = 0;
    QString side;
    QStringList members;
    QString positiveAt;
    QString negativeAt;
    QStringList dropped;
};

// The hanging branches decide the case; none, or one at every end, is no fold.
std::optional<BranchFold> branchFoldOf(const QString& t, const NodeList& nodes)
{
    const QString left = t + endMark::Left;
    const QString middle = t + endMark::Middle;
    const QString right = t + endMark::Right;
    // Each is the far terminal of a loose part hanging alone at that end, or empty.
    const QString l = hangingPartAt(nodes, left);
    const QString m = hangingPartAt(nodes, middle);
    const QString r = hangingPartAt(nodes, right);
    // Appends each branch terminal and its partner, so both ends of every hanging part are dropped
    // along with the ends of T they hung from.
    auto withPartners = [](QStringList ends, std::initializer_list<QString> branches) {
        for (const QString& b : branches)
            ends << b << partnerTerminal(b);
        return ends;
    };

    const int hanging = int(!l.isEmpty()) + int(!m.isEmpty()) + int(!r.isEmpty());
    // Example: only l hangs, so T's middle takes ∧, its right end takes ∨, and the left end leaves
    // with both ends of l.
    if (hanging == 1 && !l.isEmpty())
        return BranchFold{kindCode::BranchAtEnd, side::Left, {middle, l}, middle, right, withPartners({left}, {l})};
    if (hanging == 1 && !r.isEmpty())
        return BranchFold{kindCode::BranchAtEnd, side::Right, {middle, r}, middle, left, withPartners({right}, {r})};
    if (hanging == 1)
        return BranchFold{kindCode::BranchAtMiddle, side::Left, {left, m}, left, right, withPartners({middle}, {m})};
    if (hanging != 2)
        return std::nullopt;
    // Two branches give no ∨: the new part keeps only T's free end, as ∧, and hangs.
    if (m.isEmpty())
        return BranchFold{kindCode::BranchesAtEnds,           side::Left, {middle, l, r}, middle, {},
                          withPartners({left, right}, {l, r})};
    if (!r.isEmpty())
        return BranchFold{kindCode::BranchesAtMiddle,           side::Left, {left, m, r}, left, {},
                          withPartners({middle, right}, {m, r})};
    // Here m and l hang; this mirrors the case above, with T's right end left free.
    return BranchFold{kindCode::BranchesAtMiddle,          side::Right, {right, m, l}, right, {},
                      withPartners({middle, left}, {m, l})};
}

}  // namespace

QString hangingPartAt(const NodeList& nodes, const QString& end)
{
    const auto node =
        std::find_if(nodes.cbegin(), nodes.cend(), [&](const NodeGroup& n) { return containsText(n.terminals, end); });
    // Only a node of exactly two terminals holds a part hanging alone at the end.
    if (node == nodes.cend() || node->terminals.size() != 2)
        return {};
    // A node holding the end twice has no other terminal to hang there.
    const QString other = node->terminals.at(0) != end ? node->terminals.at(0) : node->terminals.at(1);
    // An empty text is no part: taken as a branch it would cut the new record's members short.
    if (other == end || other.isEmpty() || componentNameOfTerminal(other) == kVirtualSourceName)
        return {};
    // The other terminal counts only when classifyFarEnd calls its far side loose; otherwise the
    // end has no branch.
    return classifyFarEnd(nodes, other) == farEnd::Loose ? other : QString();
}

GridSize branchPartSize(char16_t code, const QStringList& members, const VirtualPartTable& virtualParts)
{
    // Two members for a single branch, three for two branches; a shorter list gives the default
    // size. Member 0 is T's end, so wt and ht are T's own size.
    const qsizetype needed = code == kindCode::BranchAtEnd || code == kindCode::BranchAtMiddle ? 2 : 3;
    if (members.size() < needed)
        return {};
    const double wt = widthOf(members.at(0), virtualParts);
    const double ht = heightOf(members.at(0), virtualParts);
    const double w1 = widthOf(members.at(1), virtualParts);
    const double h1 = heightOf(members.at(1), virtualParts);
    const double w2 = needed == 3 ? widthOf(members.at(2), virtualParts) : 0.0;
    const double h2 = needed == 3 ? heightOf(members.at(2), virtualParts) : 0.0;
    switch (code) {
    case kindCode::BranchAtEnd:
        // E.g. T 2×1 with a 1×0.5 branch: width max(2, 1) + 1 = 3, height 1 + 0.5 + 0.25 = 1.75.
        return {maxTolerant(wt, w1) + 1.0, ht + h1 + 0.25};
    case kindCode::BranchAtMiddle:
        return {wt + w1 + 0.75, ht + h1};
    case kindCode::BranchesAtEnds:
        return {maxTolerant(w1, wt + w2) + 0.5, h1 + maxTolerant(h2, ht) + 0.125};
    case kindCode::BranchesAtMiddle:
        return {maxTolerant(w1, w2) + wt + 0.25, h1 + maxTolerant(h2, ht)};
    default:
        return {};
    }
}

bool foldThreeTerminalBranches(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter)
{
    bool folded = false;
    for (;;) {
        // Every fold takes all three ends of its part out of the netlist, so the list shrinks.
        QStringList names;
        listThreeTerminalParts(nodes, names);
        std::optional<BranchFold> fold;
        // Parts are tried in listing order and the first one with a fold wins.
        for (const QString& t : std::as_const(names)) {
            if ((fold = branchFoldOf(t, nodes)))
                break;
        }
        if (!fold)
            return folded;

        VirtualPart part;
        part.kindCode = kindCodeText(fold->code);
        // value() gives empty text past the end, so a single-branch fold fills the third slot with
        // empty text.
        makeTextList(part.members, fold->members.value(0), fold->members.value(1), fold->members.value(2));
        part.sides = {fold->side};
        const GridSize size = branchPartSize(fold->code, part.members, virtualParts);
        part.width = size.width;
        part.height = size.height;
        const int number = appendVirtualPart(virtualParts, foldCounter, std::move(part));

        QList<TextRewrite> rewrites{{fold->positiveAt, virtualTerminal(number, mark::Positive)}};
        // Two-branch folds have no ∨ to rewrite.
        if (!fold->negativeAt.isEmpty())
            rewrites.append({fold->negativeAt, virtualTerminal(number, mark::Negative)});
        // Dropped ends get empty text in the same rewrite list as the ∧ and ∨ renames, so one
        // rewriteNodes call applies all of them together.
        for (const QString& gone : std::as_const(fold->dropped))
            rewrites.append({gone, QString()});
        rewriteNodes(nodes, rewrites);
        folded = true;
    }
}

}  // namespace qm
