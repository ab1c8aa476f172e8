/*
 * Records how each three-terminal part is wired and rewrites parts that are not wired through
 * three separate nodes. For each name from listThreeTerminalParts, scanEnds finds which of the
 * part's three end texts occur in the nodes and which of them share a node. classify turns that
 * pattern into a mode, its variants and a replacement mark for each end.
 * classifyThreeTerminalParts appends the record and applies the rewrites to the node list.
 */
#include "diagram/classification.h"

namespace qm {

namespace {

enum End { Left, Middle, Right, EndCount };

// Where a part's ends were found while scanning the nodes in order.
struct EndsFound {
    bool found[EndCount] = {};
    bool allInOne = false;
    bool leftWithMiddle = false;
    bool leftWithRight = false;
    bool middleWithRight = false;
};

// Only the first node holding each end counts, and the scan stops once all three ends are found.
// Each end is marked in one node only, so at most one of the pair flags can be set.
EndsFound scanEnds(const NodeList& nodes, const QString (&ends)[EndCount])
{
    EndsFound f;
    for (const NodeGroup& node : nodes) {
        bool here[EndCount] = {};
        for (int e = 0; e < EndCount; ++e) {
            if (!f.found[e] && containsText(node.terminals, ends[e]))
                f.found[e] = here[e] = true;
        }
        // A node holding all three ends sets only allInOne, never a pair flag.
        if (here[Left] && here[Middle] && here[Right])
            f.allInOne = true;
        else if (here[Left] && here[Middle])
            f.leftWithMiddle = true;
        else if (here[Left] && here[Right])
            f.leftWithRight = true;
        else if (here[Middle] && here[Right])
            f.middleWithRight = true;
        if (f.found[Left] && f.found[Middle] && f.found[Right])
            break;
    }
    return f;
}

// What the record and the rewrite are for one part; an empty new text removes the end.
struct Classification {
    int mode = -1;
    int variantA = 0;
    int variantB = 0;
    // Null leaves the end untouched, while a pointer to an empty string removes it.
    const QString* newText[EndCount] = {};  // null: the end is left as it is
};

Classification classify(const EndsFound& f)
{
    namespace m = threeTerminalMode;
    static const QString positive = mark::Positive;
    static const QString negative = mark::Negative;
    static const QString removed;
    const bool left = f.found[Left];
    const bool middle = f.found[Middle];
    const bool right = f.found[Right];
    // All three ends were found with none sharing a node, which is mode 0, so nothing is
    // rewritten.
    if (left && middle && right && !f.allInOne && !f.leftWithMiddle && !f.leftWithRight && !f.middleWithRight)
        return {m::ThreeNodes, 0, 0, {}};
    if (f.allInOne)
        return {m::AllInOneNode, 0, 0, {&positive, &removed, &removed}};
    if (f.leftWithMiddle)
        return {m::OuterWithMiddle, 1, 0, {&positive, &removed, &negative}};
    if (f.middleWithRight)
        return {m::OuterWithMiddle, 0, 0, {&negative, &removed, &positive}};
    if (f.leftWithRight)
        return {m::OuterEndsJoined, 0, 0, {&positive, &negative, &removed}};
    if (left && right && !middle)
        return {m::OuterEnds, 1, 0, {&positive, nullptr, &negative}};
    if (left && middle && !right)
        return {m::MiddleAndEnd, 0, 1, {&negative, &positive, nullptr}};
    if (middle && right && !left)
        return {m::MiddleAndEnd, 0, 0, {nullptr, &positive, &negative}};
    if (middle)
        return {m::MiddleOnly, 0, 0, {nullptr, &positive, nullptr}};
    if (left)
        return {m::OuterEnds, 1, 0, {&positive, nullptr, nullptr}};
    if (right)
        return {m::OuterEnds, 0, 0, {nullptr, nullptr, &positive}};
    // No node holds an end of exactly this name (a mark inside an id): nothing to record.
    return {};
}

}  // namespace

int classifyThreeTerminalParts(NodeList& nodes, ThreeTerminalTable& table)
{
    QStringList names;
    listThreeTerminalParts(nodes, names);
    int threeNodeParts = 0;
    for (const QString& part : std::as_const(names)) {
        const QString ends[EndCount] = {part + endMark::Left, part + endMark::Middle, part + endMark::Right};
        // A negative mode means classify found none of the three ends.
        const Classification c = classify(scanEnds(nodes, ends));
        if (c.mode < 0)
            continue;
        table.append(ThreeTerminalUse{part, c.mode, c.variantA, c.variantB});
        // Mode 0 parts are counted and kept with their three ends.
        if (c.mode == threeTerminalMode::ThreeNodes) {
            ++threeNodeParts;
            continue;
        }
        QList<TextRewrite> rewrites;
        for (int e = 0; e < EndCount; ++e) {
            if (c.newText[e])
                rewrites.append({ends[e], c.newText[e]->isEmpty() ? QString() : part + *c.newText[e]});
        }
        rewriteNodes(nodes, rewrites);
    }
    return threeNodeParts;
}

const ThreeTerminalUse* findThreeTerminalUse(const ThreeTerminalTable& table, const QString& partName)
{
    // This is a linear search that returns the first matching record. The pointer points into the
    // table, so the table must not change while the pointer is held.
    for (const ThreeTerminalUse& use : table) {
        if (use.name == partName)
            return &use;
    }
    return nullptr;
}

}  // namespace qm
