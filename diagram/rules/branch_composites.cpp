#include "diagram/rules/branch_composites.h"

#include <optional>

#include "diagram/rules/three_terminal_branches.h"
#include "model/components.h"
#include "diagram/fold/kind_codes.h"

namespace qm {

namespace {

// The three-terminal member held by another of its ends.
QString heldBy(const QString& member, const QString& endMark) { return componentNameOfTerminal(member) + endMark; }

struct Composite {
    char16_t code = 0;
    QString side;
    QStringList members;
};

// What the record becomes with a branch B hanging at its ∨, or A at its ∧; nothing for a record
// the change does not apply to.
std::optional<Composite> compositeOf(const VirtualPart& p, const QString& atPositive, const QString& atNegative)
{
    // A record too short for its code is left alone rather than read past its end.
    if (p.members.size() < 2 || p.sides.isEmpty() || atPositive.isEmpty() == atNegative.isEmpty())
        return std::nullopt;
    const QString& m1 = p.members.at(0);
    const QString& m2 = p.members.at(1);
    const QString& s = p.sides.at(0);
    const bool branchAtEnd = p.kindCode == kindCodeText(kindCode::BranchAtEnd);
    const bool branchAtMiddle = p.kindCode == kindCodeText(kindCode::BranchAtMiddle);
    if (!atNegative.isEmpty()) {
        const QString& b = atNegative;
        if (branchAtMiddle && s == side::Left)
            return Composite{kindCode::BranchesAtMiddle, side::Left, {m1, m2, b}};
        if (branchAtEnd && s == side::Left)
            return Composite{kindCode::BranchesAtEnds, side::Left, {m1, m2, b}};
        if (branchAtEnd && s == side::Right)
            return Composite{kindCode::BranchesAtEnds, side::Left, {m1, b, m2}};
        return std::nullopt;
    }
    const QString& a = atPositive;
    if (branchAtEnd && s == side::Right)
        return Composite{kindCode::BranchesAtMiddle, side::Left, {heldBy(m1, endMark::Left), a, m2}};
    if (branchAtEnd && s == side::Left)
        return Composite{kindCode::BranchesAtMiddle, side::Right, {heldBy(m1, endMark::Right), a, m2}};
    if (branchAtMiddle && s == side::Left)
        return Composite{kindCode::BranchesAtMiddle, side::Right, {heldBy(m1, endMark::Right), m2, a}};
    return std::nullopt;
}

// Applies the first change the table offers; false when there is none.
bool changeFirstComposite(NodeList& nodes, VirtualPartTable& virtualParts)
{
    for (VirtualPart& p : virtualParts) {
        if (p.kindCode != kindCodeText(kindCode::BranchAtEnd) && p.kindCode != kindCodeText(kindCode::BranchAtMiddle))
            continue;
        const QString positive = p.name + mark::Positive;
        const QString negative = p.name + mark::Negative;
        const QString atPositive = hangingPartAt(nodes, positive);
        const QString atNegative = hangingPartAt(nodes, negative);
        const std::optional<Composite> c = compositeOf(p, atPositive, atNegative);
        if (!c)
            continue;

        p.kindCode = kindCodeText(c->code);
        p.sides = {c->side};
        makeTextList(p.members, c->members.at(0), c->members.at(1), c->members.at(2));
        const GridSize size = branchPartSize(c->code, p.members, virtualParts);
        p.width = size.width;
        p.height = size.height;

        if (!atNegative.isEmpty()) {
            rewriteNodes(nodes, {{negative, {}}, {atNegative, {}}, {partnerTerminal(atNegative), {}}});
        } else {
            rewriteNodes(nodes, {{positive, {}}, {atPositive, {}}, {partnerTerminal(atPositive), {}}});
            // The end that stays connected keeps the name of the one end a hanging part has.
            rewriteNodes(nodes, {{negative, positive}});
        }
        return true;
    }
    return false;
}

}  // namespace

bool foldBranchComposites(NodeList& nodes, VirtualPartTable& virtualParts, int& /*foldCounter*/)
{
    // Each change turns a "!" or "$" into a code never looked at again, so this ends.
    bool changed = false;
    while (changeFirstComposite(nodes, virtualParts))
        changed = true;
    return changed;
}

}  // namespace qm
