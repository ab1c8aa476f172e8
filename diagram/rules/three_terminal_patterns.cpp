#include "diagram/rules/three_terminal_patterns.h"

#include <algorithm>
#include <optional>

#include "diagram/fold/kind_codes.h"

namespace qm {

namespace {

const QString kLeftSide = QStringLiteral("左");
const QString kRightSide = QStringLiteral("右");

bool together(const NodeList& nodes, const QString& a, const QString& b)
{
    return std::any_of(nodes.cbegin(), nodes.cend(), [&](const NodeGroup& node) {
        return containsText(node.terminals, a) && containsText(node.terminals, b);
    });
}

// The "≡" record of an element, or null for a real part and for a virtual element of any other code.
// Only a "≡" group is a list of parallel parts whose members can join a larger group; a junction or
// paired element taken apart would put its bridging parts into the ladder as if they were
// three-terminal parts, so such an element joins as one member, like a real part.
const VirtualPart* parallelGroupOf(const QString& name, const VirtualPartTable& table)
{
    if (!name.contains(kVirtualPartPrefix))
        return nullptr;
    const auto it = std::find_if(table.cbegin(), table.cend(), [&](const VirtualPart& p) { return p.name == name; });
    if (it == table.cend() || it->kindCode != kindCodeText(kindCode::ParallelThreeTerminals))
        return nullptr;
    return &*it;
}

struct ElementShare {
    QStringList members;  // by the ends on the "○" side of the element
    double width;
    double height;
};

// What an element brings to a group: a "≡" its members and size, any other element itself by its
// "○" end at 1.5 by 1.25, so that two lone parts make 2.5 by 2.25.
ElementShare shareOf(const QString& name, const VirtualPartTable& table)
{
    if (const VirtualPart* group = parallelGroupOf(name, table))
        return {group->members, group->width, group->height};
    return {{name + endMark::Left}, 1.5, 1.25};
}

struct ParallelPair {
    QString first;
    QString second;
    bool crosswise;  // the second's "●" lies with the first's "○"
};

std::optional<ParallelPair> findParallelPair(const NodeList& nodes, const QStringList& names)
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& a = names.at(i);
        for (qsizetype k = i + 1; k < names.size(); ++k) {
            const QString& b = names.at(k);
            if (!together(nodes, a + endMark::Middle, b + endMark::Middle))
                continue;
            const bool straight = together(nodes, a + endMark::Left, b + endMark::Left) &&
                                  together(nodes, a + endMark::Right, b + endMark::Right);
            const bool crossed = together(nodes, a + endMark::Left, b + endMark::Right) &&
                                 together(nodes, a + endMark::Right, b + endMark::Left);
            if (straight || crossed)
                return ParallelPair{a, b, !straight};
        }
    }
    return std::nullopt;
}

// Folds the pair into a new "≡" part standing where the first element stood; returns its number.
int foldPair(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter, const ParallelPair& pair)
{
    const ElementShare first = shareOf(pair.first, virtualParts);
    ElementShare second = shareOf(pair.second, virtualParts);
    if (pair.crosswise)
        flipTerminalMarks(second.members);

    VirtualPart part;
    part.kindCode = kindCodeText(kindCode::ParallelThreeTerminals);
    part.members = first.members + second.members;
    part.sides = {QString()};
    part.width = first.width + second.width - 0.5;
    part.height = first.height + second.height - 0.25;
    const int number = appendVirtualPart(virtualParts, foldCounter, std::move(part));

    const QString& a = pair.first;
    const QString& b = pair.second;
    for (NodeGroup& node : nodes) {
        replaceTexts(node, a + endMark::Left, virtualTerminal(number, endMark::Left), b + endMark::Left, QString(),
                     a + endMark::Middle, virtualTerminal(number, endMark::Middle), b + endMark::Middle, QString());
        replaceTexts(node, a + endMark::Right, virtualTerminal(number, endMark::Right), b + endMark::Right, QString());
    }
    return number;
}

// What becomes of each end of a "≡" part when some of its ends stand alone: the mark it takes, or
// empty when its node is emptied.
struct Turn {
    bool middleAlone, leftAlone, rightAlone;
    char16_t code;
    const QString* side;
    bool grows;  // by 0.25 by 0.125, for the riser from the middle bus to the left lead
    const QString* middleTo;
    const QString* leftTo;
    const QString* rightTo;
};

const QString kDropped;

const Turn kTurns[] = {
    {true, false, false, kindCode::MiddleAlone, &kLeftSide, false, &kDropped, &mark::Positive, &mark::Negative},
    {false, true, false, kindCode::OuterAlone, &kLeftSide, true, &mark::Positive, &kDropped, &mark::Negative},
    {false, false, true, kindCode::OuterAlone, &kRightSide, true, &mark::Positive, &mark::Negative, &kDropped},
    {true, true, false, kindCode::MiddleAndOuterAlone, &kRightSide, false, &kDropped, &kDropped, &mark::Positive},
    {true, false, true, kindCode::MiddleAndOuterAlone, &kLeftSide, false, &kDropped, &mark::Positive, &kDropped},
    {false, true, true, kindCode::OutersAlone, &kLeftSide, true, &mark::Positive, &kDropped, &kDropped},
};

// True when the end stands in a node of its own.
bool standsAlone(const NodeList& nodes, const QString& end)
{
    const auto it = std::find_if(nodes.cbegin(), nodes.cend(),
                                 [&](const NodeGroup& node) { return containsText(node.terminals, end); });
    return it != nodes.cend() && it->terminals.size() == 1;
}

void turnIfPartlyAlone(NodeList& nodes, VirtualPartTable& virtualParts, int number)
{
    const QString middle = virtualTerminal(number, endMark::Middle);
    const QString left = virtualTerminal(number, endMark::Left);
    const QString right = virtualTerminal(number, endMark::Right);
    const bool m = standsAlone(nodes, middle);
    const bool l = standsAlone(nodes, left);
    const bool r = standsAlone(nodes, right);
    const auto turn = std::find_if(std::begin(kTurns), std::end(kTurns), [&](const Turn& t) {
        return t.middleAlone == m && t.leftAlone == l && t.rightAlone == r;
    });
    if (turn == std::end(kTurns))
        return;

    VirtualPart& part = virtualParts.at1(number);
    part.kindCode = kindCodeText(turn->code);
    part.sides = {*turn->side};
    if (turn->grows) {
        part.width += 0.25;
        part.height += 0.125;
    }
    const auto renamed = [&](const QString* to) { return to->isEmpty() ? QString() : virtualTerminal(number, *to); };
    rewriteNodes(nodes,
                 {{middle, renamed(turn->middleTo)}, {left, renamed(turn->leftTo)}, {right, renamed(turn->rightTo)}});
}

}  // namespace

bool foldThreeTerminalPatterns(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter)
{
    QList<int> made;
    for (;;) {
        QStringList names;
        listThreeTerminalParts(nodes, names);
        const std::optional<ParallelPair> pair = findParallelPair(nodes, names);
        if (!pair)
            break;
        made.append(foldPair(nodes, virtualParts, foldCounter, *pair));
    }
    // A group folded again in this call no longer stands in any node, so none of its ends is alone.
    for (int number : std::as_const(made))
        turnIfPartlyAlone(nodes, virtualParts, number);
    return !made.isEmpty();
}

}  // namespace qm
