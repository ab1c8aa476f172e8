/*
 * Finds, around one three-terminal part at a time, the first pattern from groups() that matches,
 * and folds the part and its neighbours into one two-terminal virtual part. rolesAround fills a
 * RoleTexts array, indexed by Role, with the part's end terminals and its lone end parts.
 * patternAt copies that array for each group, lets takeFork add a fork's two members at the node,
 * and asks holds whether a row's checks pass. fold then sizes the record with sizeOf, appends it,
 * writes the new terminals into the array and runs the row's rewrites over every node.
 */
#include "diagram/rules/three_terminal_neighbourhoods.h"

#include <array>
#include <optional>

#include "diagram/rules/three_terminal_branches.h"
#include "diagram/rules/three_terminal_neighbourhoods_cases.h"
#include "model/components.h"
#include "diagram/fold/kind_codes.h"

namespace qm {

using namespace neighbourhood;

namespace {

// The texts of every role, for one three-terminal part and one node.
using RoleTexts = std::array<QString, std::size_t(Role::Count)>;

// Role values index the array directly, and Role::Count sizes it.
const QString& text(const RoleTexts& texts, Role role) { return texts[std::size_t(role)]; }

QString& text(RoleTexts& texts, Role role) { return texts[std::size_t(role)]; }

// Fills only the roles that depend on the part alone. The fork roles and NewPositive and
// NewNegative stay empty until takeFork and fold write them.
RoleTexts rolesAround(const NodeList& nodes, const QString& t)
{
    RoleTexts texts;
    text(texts, Role::Left) = t + endMark::Left;
    text(texts, Role::Middle) = t + endMark::Middle;
    text(texts, Role::Right) = t + endMark::Right;
    // Part takes the left end's text, so that componentNameOfTerminal in sizeOf turns it into the
    // part's own name.
    text(texts, Role::Part) = text(texts, Role::Left);
    const LoneEndParts lone = findLoneEndParts(nodes, t);
    text(texts, Role::LoneLeft) = lone.left;
    text(texts, Role::LoneMiddle) = lone.middle;
    text(texts, Role::LoneRight) = lone.right;
    // An empty lone part gives the no-partner text, which no node holds.
    text(texts, Role::LoneLeftFar) = partnerTerminal(lone.left);
    text(texts, Role::LoneMiddleFar) = partnerTerminal(lone.middle);
    text(texts, Role::LoneRightFar) = partnerTerminal(lone.right);
    return texts;
}

// A plain terminal is one a fork may take: not empty, not the virtual source's, and not an end of
// a three-terminal part.
bool isPlainTerminal(const QString& terminal)
{
    return !terminal.isEmpty() && componentNameOfTerminal(terminal) != kVirtualSourceName &&
           !hasThreeTerminalMark(terminal);
}

// The fork members of a fork group at the node: the node holds the anchor and exactly two plain
// terminals besides.
bool takeFork(const Group& group, const NodeGroup& node, RoleTexts& texts)
{
    // A group may demand a filled role before its anchor is even looked for.
    if (group.needsFilled != Role::None && text(texts, group.needsFilled).isEmpty())
        return false;
    const QString& anchor = text(texts, group.anchor);
    if (!containsText(node.terminals, anchor) || node.terminals.size() != 3)
        return false;
    QStringList fork = node.terminals;
    fork.removeAt(fork.indexOf(anchor));
    if (!isPlainTerminal(fork.at(0)) || !isPlainTerminal(fork.at(1)))
        return false;
    // Fork1 is whichever plain terminal comes first in the node, which is why the tables carry
    // each fork shape twice, with F1 and F2 swapped.
    text(texts, Role::Fork1) = fork.at(0);
    text(texts, Role::Fork2) = fork.at(1);
    text(texts, Role::Fork1Far) = partnerTerminal(fork.at(0));
    text(texts, Role::Fork2Far) = partnerTerminal(fork.at(1));
    return true;
}

bool meetInOneNode(const NodeList& nodes, const QString& a, const QString& b)
{
    for (const NodeGroup& n : nodes) {
        if (containsText(n.terminals, a) && containsText(n.terminals, b))
            return true;
    }
    return false;
}

// Checks run in order and all must pass. A Test::None check ends the list as passed. Meet looks
// through every node, while AtNode looks only at the node being tried.
bool holds(const Pattern& pattern, const RoleTexts& texts, const NodeGroup& node, const NodeList& nodes)
{
    for (const Check& check : pattern.checks) {
        const QString& a = text(texts, check.a);
        switch (check.test) {
        case Test::None:
            return true;
        case Test::Filled:
            if (a.isEmpty())
                return false;
            break;
        case Test::AtNode:
            if (!containsText(node.terminals, a))
                return false;
            break;
        case Test::Meet:
            if (!meetInOneNode(nodes, a, text(texts, check.b)))
                return false;
            break;
        }
    }
    return true;
}

// Adds the terms, then the constant. Each term is the width (or height, when width is false) of
// one role's part, or maxTolerant over two or three of them. Example: sz(.75, v(LL), v(T)) with
// widths 1 and 2 gives 1 + 2 + 0.75 = 3.75.
double sizeOf(const Size& size, const RoleTexts& texts, const VirtualPartTable& table, bool width)
{
    auto of = [&](Role role) {
        const QString name = componentNameOfTerminal(text(texts, role));
        return width ? virtualPartWidth(name, table) : virtualPartHeight(name, table);
    };
    double sum = 0.0;
    for (const Term& term : size.terms) {
        const auto [a, b, c] = term.roles;
        // A term whose first role is None ends the list.
        if (a == Role::None)
            break;
        double value = of(a);
        // A term with b but no c combines two roles; with c as well, nestedRight chooses
        // maxTolerant(a, maxTolerant(b, c)) over the left-to-right order.
        if (b != Role::None && c == Role::None)
            value = maxTolerant(value, of(b));
        else if (b != Role::None && term.nestedRight)
            value = maxTolerant(value, maxTolerant(of(b), of(c)));
        else if (b != Role::None)
            value = maxTolerant(maxTolerant(value, of(b)), of(c));
        sum += value;
    }
    return sum + size.constant;
}

void fold(const Pattern& pattern, RoleTexts& texts, NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter)
{
    VirtualPart part;
    part.kindCode = kindCodeText(pattern.code);
    const auto& m = pattern.members;
    makeTextList(part.members, text(texts, m[0]), text(texts, m[1]), text(texts, m[2]), text(texts, m[3]),
                 text(texts, m[4]), text(texts, m[5]));
    part.sides = {pattern.leftSide ? side::Left : side::Right};
    part.width = sizeOf(pattern.width, texts, virtualParts, true);
    part.height = sizeOf(pattern.height, texts, virtualParts, false);
    const int number = appendVirtualPart(virtualParts, foldCounter, std::move(part));
    // These terminals can be written only once appendVirtualPart has handed out the number, and
    // must be in place before the rewrites, which move texts onto them.
    text(texts, Role::NewPositive) = virtualTerminal(number, mark::Positive);
    text(texts, Role::NewNegative) = virtualTerminal(number, mark::Negative);

    // Every rewrite runs at every node, in table order; a rewrite whose first pair starts from
    // None ends the list.
    for (NodeGroup& node : nodes) {
        for (const Rewrite& r : pattern.rewrites) {
            if (r[0].from == Role::None)
                break;
            // A None role reads a slot nothing writes, so it yields an empty text, and a pair to
            // it erases its source.
            auto t = [&](Role role) -> const QString& { return text(texts, role); };
            replaceTexts(node, t(r[0].from), t(r[0].to), t(r[1].from), t(r[1].to), t(r[2].from), t(r[2].to),
                         t(r[3].from), t(r[3].to), t(r[4].from), t(r[4].to));
        }
    }
}

// The first pattern, of the first group, that holds at the node.
std::optional<std::pair<const Pattern*, RoleTexts>> patternAt(const NodeGroup& node, const NodeList& nodes,
                                                              const RoleTexts& around)
{
    // Each group starts from a fresh copy, so fork roles written for one group never reach the
    // next.
    for (const Group& group : groups()) {
        RoleTexts texts = around;
        if (group.anchor != Role::None && !takeFork(group, node, texts))
            continue;
        for (const Pattern& pattern : group.patterns) {
            if (holds(pattern, texts, node, nodes))
                return std::make_pair(&pattern, texts);
        }
    }
    return std::nullopt;
}

// Tries parts, then nodes, then groups, and returns right after the first fold, since that fold
// rewrites the very node list being walked.
bool foldOnce(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter)
{
    QStringList names;
    listThreeTerminalParts(nodes, names);
    for (const QString& t : std::as_const(names)) {
        const RoleTexts around = rolesAround(nodes, t);
        for (const NodeGroup& node : std::as_const(nodes)) {
            if (auto found = patternAt(node, nodes, around)) {
                fold(*found->first, found->second, nodes, virtualParts, foldCounter);
                return true;
            }
        }
    }
    return false;
}

}  // namespace

LoneEndParts findLoneEndParts(const NodeList& nodes, const QString& partName)
{
    LoneEndParts lone;
    const std::array<std::pair<QString, QString*>, 3> ends{{{partName + endMark::Middle, &lone.middle},
                                                            {partName + endMark::Left, &lone.left},
                                                            {partName + endMark::Right, &lone.right}}};
    for (const NodeGroup& node : nodes) {
        for (const auto& [end, found] : ends) {
            // Only a node of exactly two terminals can hold a lone part: the end and its one
            // neighbour.
            if (node.terminals.size() != 2 || !containsText(node.terminals, end))
                continue;
            const QString other = otherPairMember(end, node.terminals);
            if (componentNameOfTerminal(other) != kVirtualSourceName && !hasThreeTerminalMark(other))
                *found = other;
        }
    }
    return lone;
}

bool foldThreeTerminalNeighbourhoods(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter)
{
    // Each fold takes all three ends of its part out of the netlist, so the names run out.
    bool folded = false;
    while (foldOnce(nodes, virtualParts, foldCounter))
        folded = true;
    return folded;
}

}  // namespace qm
