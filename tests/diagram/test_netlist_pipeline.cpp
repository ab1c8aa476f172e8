// The prepared netlist handed to the layout folds: partly wired three-terminal parts and the
// source row must fold like any two-terminal parts, down to the source's two nodes.
#include <gtest/gtest.h>

#include "diagram/classification.h"
#include "diagram/netlist.h"
#include "diagram/virtual_source.h"
#include "model/components.h"
#include "diagram_fold/fold_test_support.h"
#include "diagram/fold/layout_folds.h"
#include "support/qstring_printer.h"
#include "test_netlist_wires.h"

namespace qm {
namespace {

using test::wire;
struct Generated {
    NodeList nodes;
    ThreeTerminalTable table;
    VirtualPartTable parts;
    FreeBranchList freeBranches;
};

Generated generate(const QList<Wire>& wires)
{
    Generated g;
    g.nodes = prepareExperimentNodes(wires);
    classifyThreeTerminalParts(g.nodes, g.table);
    int counter = 0;
    makeVirtualSource(g.nodes, g.parts, counter);
    for (bool folding = true; folding;) {
        folding = foldSeries(g.nodes, FoldMode::Layout, g.parts, counter);
        folding |= foldParallel(g.nodes, FoldMode::Layout, g.parts, counter);
        if (!folding)
            folding = removeDanglingParts(g.nodes, FoldMode::Layout, g.parts, g.freeBranches);
    }
    return g;
}

// The part across the source, when the circuit folded to the source's two nodes.
QString topPart(const Generated& g)
{
    for (const NodeGroup& node : g.nodes) {
        if (g.nodes.size() == 2 && node.terminals.size() == 2 && node.terminals.contains(kVirtualSourcePositive))
            return componentNameOfTerminal(otherPairMember(kVirtualSourcePositive, node.terminals));
    }
    return {};
}

TEST(NetlistPipeline, SwitchLampAndRheostatFoldToOneTopPart)
{
    // The switch joins the source row; the rheostat, wired by its coil ends only, is an ordinary
    // part in series with the lamp.
    const Generated g = generate({wire("电源1∧", "开关1∧"), wire("开关1∨", "电灯1∧"), wire("电灯1∨", "变阻器1左∧"),
                                  wire("变阻器1右∨", "电源1∨")});
    EXPECT_EQ(g.table, (ThreeTerminalTable{{"变阻器1", 4, 1, 0}}));
    ASSERT_EQ(g.nodes.size(), 2);
    EXPECT_FALSE(isSourceOpen(g.nodes));
    EXPECT_EQ(g.parts.at1(1).width, 2.0);
    const QString top = topPart(g);
    EXPECT_EQ(g.parts.at1(g.parts.size()).name, top);
    EXPECT_EQ(virtualPartWidth(top, g.parts), 2.0);
    EXPECT_TRUE(g.freeBranches.isEmpty());
}

TEST(NetlistPipeline, LampsJoinedAtABindingPostFoldInParallel)
{
    const Generated g = generate({wire("电源1∧", "接线柱1∧"), wire("电灯1∧", "接线柱1∧"), wire("电灯2∧", "接线柱1∧"),
                                  wire("电灯1∨", "电源1∨"), wire("电灯2∨", "电源1∨")});
    ASSERT_EQ(g.nodes.size(), 2);
    const QString top = topPart(g);
    EXPECT_EQ(virtualPartWidth(top, g.parts), 1.5);
    EXPECT_EQ(virtualPartHeight(top, g.parts), 2.0);
}

TEST(NetlistPipeline, APartHangingAtOnePoleLeavesTheSourceOpen)
{
    // The bell hangs at the positive pole; the lamp's circuit has no part joined to the source.
    const Generated g = generate({wire("电源1∧", "电铃1∧"), wire("电灯1∧", "电灯1∨")});
    EXPECT_TRUE(isSourceOpen(g.nodes));
    ASSERT_EQ(g.freeBranches.size(), 1);
    EXPECT_EQ(g.freeBranches.at1(1).terminal, "电铃1∧");
}

}  // namespace
}  // namespace qm
