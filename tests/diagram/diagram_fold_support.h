// A node list and a virtual-part table that start as the diagram's folds see them: the virtual
// source at place 1, then earlier folds of known grid sizes.
#pragma once

#include "diagram/fold/fold_invariants.h"
#include "diagram_fold/fold_test_support.h"
#include "diagram/fold/kind_codes.h"

namespace qm::test {

// Appends the virtual source, as its fold makes it, to an empty table.
inline void appendVirtualSource(VirtualPartTable& table, int& counter)
{
    VirtualPart source;
    source.name = kVirtualSourceName;
    source.kindCode = kindCodeText(kindCode::VirtualSource);
    source.members = {"", "电源1∧", ""};
    source.sides = {""};
    source.width = 1.0;
    source.height = 1.0;
    appendVirtualPart(table, counter, source);
}

struct DiagramFolding {
    NodeList nodes;
    VirtualPartTable table;
    int counter = 0;
    int before = 0;

    // `sizes` gives "拟组件2", "拟组件3" ... as series parts of these widths and heights.
    explicit DiagramFolding(NodeList n, std::initializer_list<std::pair<double, double>> sizes = {})
        : nodes(std::move(n))
    {
        appendVirtualSource(table, counter);
        for (const auto& [w, h] : sizes)
            appendVirtualPart(table, counter, VirtualPart{{}, kindCodeText(kindCode::Series), {}, {}, 0.0, w, h});
        before = counter;
    }

    const VirtualPart& last() const { return table.last(); }
    QStringList faults() const { return foldInvariantViolations(nodes, table, counter, before); }
};

}  // namespace qm::test
