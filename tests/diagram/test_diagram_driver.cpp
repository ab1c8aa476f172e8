// The diagram from experiments and board drawings built by hand: the netlist, the fold loop, the
// numbered free branches and the canvas layout that the window draws.
#include <gtest/gtest.h>

#include "diagram/diagram_driver.h"
#include "diagram/virtual_source.h"
#include "model/components.h"
#include "support/qstring_printer.h"
#include "test_netlist_wires.h"

namespace qm {
namespace {

using test::wire;

// Builds a component with only its id and kind text set; every other field keeps its default.
Component part(const QString& id, const QString& kindText)
{
    Component c;
    c.id = id;
    c.kind = kindText;
    return c;
}

// The source 电源1 always comes first. An id starting with 电阻 becomes a resistor, and any other id
// becomes a lamp.
QList<Component> partsWithSource(const QStringList& others = {})
{
    QList<Component> parts{part("电源1", kind::PowerSource)};
    for (const QString& id : others)
        parts << part(id, id.startsWith(QStringLiteral("电阻")) ? kind::Resistor : kind::Lamp);
    return parts;
}

// Folds an experiment's wires with no board junctions. By default it uses the program's built rule
// sets; a test can pass DiagramRuleSets{} to run without them.
FoldedDiagram foldExperiment(const QList<Component>& parts, const QList<Wire>& wires,
                             const DiagramRuleSets& rules = builtDiagramRuleSets())
{
    return foldDiagram(diagramSource::Experiment, parts, wires, {}, rules);
}

// Matches by substring over every terminal of every node, so a part's id finds its ends whatever
// their marks.
bool mentions(const NodeList& nodes, const QString& text)
{
    for (const NodeGroup& node : nodes)
        for (const QString& t : node.terminals)
            if (t.contains(text))
                return true;
    return false;
}

TEST(DiagramDriver, NoPowerSourceStopsBeforeTheNetlist)
{
    // Without a power-source component the driver returns NoPowerSource, with no prepared nodes
    // and no virtual parts.
    const FoldedDiagram d = foldExperiment({part("电灯1", kind::Lamp)}, {wire("电灯1∧", "电灯1∨")});
    EXPECT_EQ(d.outcome, DiagramFoldOutcome::NoPowerSource);
    EXPECT_TRUE(d.preparedNodes.isEmpty());
    EXPECT_TRUE(d.virtualParts.isEmpty());
}

TEST(DiagramDriver, SourceWithoutWiresIsDrawnOpenAtTheSmallestCanvas)
{
    // A source with no wires still folds: no final nodes remain, and the table holds only the
    // virtual source, at entry 1.
    const FoldedDiagram d = foldExperiment(partsWithSource(), {});
    ASSERT_EQ(d.outcome, DiagramFoldOutcome::Folded);
    EXPECT_TRUE(d.finalNodes.isEmpty());
    ASSERT_EQ(d.virtualParts.size(), 1);
    EXPECT_EQ(d.virtualParts.at1(1).name, kVirtualSourceName);

    // layoutDiagram takes the power side, 0 here, and the pixel size of one unit, 96 wide and 56
    // high, as the width and height sums in later tests show.
    const DiagramLayout l = layoutDiagram(d, 0, 96, 56);
    EXPECT_EQ(l.drawing, DiagramCase::OpenSource);
    EXPECT_TRUE(l.sized);
    // 348 by 200 is the smallest canvas: 348 is the 288 px minimum box width plus 60.
    EXPECT_EQ(l.canvasWidth, 348);
    EXPECT_EQ(l.canvasHeight, 200);
    EXPECT_EQ(l.sourceRowTop, 30);
    EXPECT_EQ(l.sourceTerminal, kVirtualSourcePositive);
}

TEST(DiagramDriver, SourceJoinedToItselfIsShorted)
{
    // Joining the source's ends leaves one final node, which is drawn as a shorted source on the
    // smallest canvas.
    const FoldedDiagram d = foldExperiment(partsWithSource(), {wire("电源1∧", "电源1∨")});
    ASSERT_EQ(d.finalNodes.size(), 1);
    const DiagramLayout l = layoutDiagram(d, 0, 96, 56);
    EXPECT_EQ(l.drawing, DiagramCase::ShortedSource);
    EXPECT_EQ(l.canvasWidth, 348);
    EXPECT_EQ(l.canvasHeight, 200);
    // The wire runs from the source's lead height, 28 px into its row, 20 px down.
    EXPECT_EQ(l.wireTop, 58);
    EXPECT_EQ(l.wireBottom, 78);
}

TEST(DiagramDriver, BindingPostsLeaveTheNetlistAndTheirNodesStayJoined)
{
    // The lamp reaches the source only through the posts 接线柱1 and 接线柱2.
    const QList<Wire> wires{wire("电源1∧", "接线柱1∧"), wire("接线柱1∧", "电灯1∧"), wire("电灯1∨", "接线柱2∧"),
                            wire("接线柱2∧", "电源1∨")};
    const FoldedDiagram d = foldExperiment(partsWithSource({"电灯1"}), wires);
    EXPECT_FALSE(mentions(d.preparedNodes, QStringLiteral("接线柱")));
    // Removing the posts merges the nodes each post joined, which leaves the source and lamp ends
    // in two nodes.
    EXPECT_EQ(d.preparedNodes, (NodeList{{{"电源1∧", "电灯1∧"}}, {{"电灯1∨", "电源1∨"}}}));
    const DiagramLayout l = layoutDiagram(d, 0, 96, 56);
    EXPECT_EQ(l.drawing, DiagramCase::Circuit);
    // The lamp's ∧ is the top part because it shares a node with the source's positive end.
    EXPECT_EQ(l.topTerminal, "电灯1∧");
}

TEST(DiagramDriver, BoardDrawingsKeepTheirOwnTerminals)
{
    // On the board a junction gathers the terminals; "接线柱" is only an experiment's post.
    JunctionNode a, b;
    // Board junctions supply the nodes directly, so no wires are passed.
    a.terminals = {"电源1∧", "电灯1∧"};
    b.terminals = {"电灯1∨", "电源1∨"};
    const FoldedDiagram d = foldDiagram(diagramSource::Board, partsWithSource({"电灯1"}), {}, {a, b});
    ASSERT_EQ(d.finalNodes.size(), 2);
    EXPECT_EQ(layoutDiagram(d, 0, 96, 56).topTerminal, "电灯1∧");
}

TEST(DiagramDriver, PowerSideChoosesTheSourceEndAndTheTopPartBesideIt)
{
    const QList<Wire> wires{wire("电源1∧", "电灯1∧"), wire("电灯1∨", "电源1∨")};
    const FoldedDiagram d = foldExperiment(partsWithSource({"电灯1"}), wires);
    const DiagramLayout left = layoutDiagram(d, 0, 96, 56);
    // Power side 0 takes the virtual source's positive end and the lamp's ∧; side 1 takes the
    // negative end and the lamp's ∨.
    const DiagramLayout right = layoutDiagram(d, 1, 96, 56);
    EXPECT_EQ(left.sourceTerminal, kVirtualSourcePositive);
    EXPECT_EQ(left.topTerminal, "电灯1∧");
    EXPECT_EQ(right.sourceTerminal, kVirtualSourceNegative);
    EXPECT_EQ(right.topTerminal, "电灯1∨");
}

TEST(DiagramDriver, CircuitLayoutStretchesAOneUnitPartToTheSmallestCanvas)
{
    const QList<Wire> wires{wire("电源1∧", "电灯1∧"), wire("电灯1∨", "电源1∨")};
    const DiagramLayout l = layoutDiagram(foldExperiment(partsWithSource({"电灯1"}), wires), 0, 96, 56);
    EXPECT_EQ(l.canvasWidth, 348);
    EXPECT_EQ(l.canvasHeight, 200);
    // A one-unit part is stretched to the 288 px minimum box, three units of 96, while its height
    // stays one unit of 56.
    EXPECT_EQ(l.boxWidth, 288);
    EXPECT_EQ(l.boxHeight, 56);
    // The wire runs from 58 down to 134, which is the source row top, 106, plus the 28 px lead
    // height.
    EXPECT_EQ(l.sourceRowTop, 106);
    EXPECT_EQ(l.wireTop, 58);
    EXPECT_EQ(l.wireBottom, 134);
    EXPECT_EQ(l.freeTitleY, 151);
    // The free-branch rows start 20 px below their title, as in the lone-source layout.
    EXPECT_EQ(l.freeRowTop, 171);
}

TEST(DiagramDriver, SeriesPartsWidenTheCanvas)
{
    QList<Wire> wires{wire("电源1∧", "电阻1∧")};
    // Chains 电阻1 through 电阻5 end to end, each ∨ to the next ∧.
    for (int i = 1; i < 5; ++i)
        wires << wire(QStringLiteral("电阻%1∨").arg(i), QStringLiteral("电阻%1∧").arg(i + 1));
    wires << wire("电阻5∨", "电源1∨");
    const FoldedDiagram d = foldExperiment(partsWithSource({"电阻1", "电阻2", "电阻3", "电阻4", "电阻5"}), wires);
    const DiagramLayout l = layoutDiagram(d, 0, 96, 56);
    ASSERT_EQ(l.drawing, DiagramCase::Circuit);
    // The series folds into one virtual part whose width is the five units added together.
    EXPECT_TRUE(l.topTerminal.startsWith(kVirtualPartPrefix));
    // The canvas is the box width plus 60: 480 + 60 = 540.
    EXPECT_EQ(l.canvasWidth, 5 * 96 + 60);
    EXPECT_EQ(l.boxWidth, 5 * 96);
}

TEST(DiagramDriver, FreeBranchesAreNumberedLastRemovedFirstAndGrowTheCanvas)
{
    // A lamp across the source; a chain of four resistors hangs from the positive node and one
    // resistor from the negative node. The chain is taken out first, so the single one is number 1.
    QList<Wire> wires{wire("电源1∧", "电灯1∧"), wire("电灯1∨", "电源1∨"), wire("电灯1∧", "电阻1∧")};
    for (int i = 1; i < 4; ++i)
        wires << wire(QStringLiteral("电阻%1∨").arg(i), QStringLiteral("电阻%1∧").arg(i + 1));
    // 电阻4∨ and 电阻9∨ stay unwired, so both branches end loose.
    wires << wire("电灯1∨", "电阻9∧");
    const FoldedDiagram d =
        foldExperiment(partsWithSource({"电灯1", "电阻1", "电阻2", "电阻3", "电阻4", "电阻9"}), wires);
    ASSERT_EQ(d.outcome, DiagramFoldOutcome::Folded);
    // The single 电阻9 is branch 1, as a plain 1 by 1 part.
    ASSERT_EQ(d.freeCount, 2);
    EXPECT_EQ(d.freeBranches.at1(1), (FreeBranch{"电阻9∧", 1.0, 1.0}));
    // The four-resistor chain comes out as one virtual part, four units wide.
    EXPECT_TRUE(d.freeBranches.at1(2).terminal.startsWith(kVirtualPartPrefix));
    EXPECT_EQ(d.freeBranches.at1(2).width, 4.0);
    // widestFree is the widest branch, and freeHeightSum adds the heights: 1 + 1.
    EXPECT_EQ(d.widestFree, 4.0);
    EXPECT_EQ(d.freeHeightSum, 2.0);
    // Each record is the unfolded node its branch hung from.
    ASSERT_EQ(d.attachments.size(), 2);
    // attachments is read from index 0, and index 0 holds the node of branch 1.
    EXPECT_TRUE(d.attachments.at(0).contains("电阻9∧"));
    EXPECT_TRUE(d.attachments.at(1).contains("电阻1∧"));

    const DiagramLayout l = layoutDiagram(d, 0, 96, 56);
    EXPECT_EQ(l.drawing, DiagramCase::Circuit);
    EXPECT_EQ(l.topTerminal, "电灯1∧");
    // The widest free branch, four units, is wider than the one-unit box stretched to three, so it
    // sets the width.
    EXPECT_EQ(l.canvasWidth, 4 * 96 + 60);
    // The height counts the box unit, the free heights of 2 and one more unit at 56 px each, then
    // 15 px for each of the two branches, then 80: 224 + 30 + 80 = 334.
    EXPECT_EQ(l.canvasHeight, (1 + 2 + 1) * 56 + 2 * 15 + 80);
}

TEST(DiagramDriver, LoneSourceWithFreeBranchesListsThemUnderTheSourceRow)
{
    // A hand-built result with no final nodes is drawn as an open source, with its free branches
    // under the source row.
    FoldedDiagram d;
    d.freeBranches = {{"电灯1∧", 3.0, 2.0}};
    d.freeCount = 1;
    d.widestFree = 3.0;
    d.freeHeightSum = 2.0;
    const DiagramLayout l = layoutDiagram(d, 1, 96, 56);
    EXPECT_EQ(l.drawing, DiagramCase::OpenSource);
    EXPECT_EQ(l.sourceTerminal, kVirtualSourceNegative);
    EXPECT_EQ(l.canvasWidth, 3 * 96 + 60);
    // The free heights of 2 plus one unit give 3 × 56 = 168; adding 15 for the one branch and 60
    // gives 243.
    EXPECT_EQ(l.canvasHeight, 3 * 56 + 15 + 60);
    // The title is at 95, and the rows start 20 px below it, at 115.
    EXPECT_EQ(l.freeTitleY, 95);
    EXPECT_EQ(l.freeRowTop, 115);
}

TEST(DiagramDriver, TwoNodesWithAThirdMemberDrawNothingAndKeepTheSize)
{
    FoldedDiagram d;
    // The first node holds the double-throw ○ end as well as the source and lamp ends.
    d.finalNodes = {{{"拟电源1∧", "双掷开关1○", "电灯1∧"}}, {{"电灯1∨", "拟电源1∨"}}};
    d.freeCount = 1;
    d.freeBranches = {{"电阻1∧", 1.0, 1.0}};
    const DiagramLayout l = layoutDiagram(d, 0, 96, 56);
    // This pair of nodes is not drawn, and the layout reports no size.
    EXPECT_EQ(l.drawing, DiagramCase::NothingDrawn);
    EXPECT_FALSE(l.sized);
}

TEST(DiagramDriver, ThreeOrMoreFinalNodesAreTooMuchToDraw)
{
    // A double-throw switch wired at all three ends; with no three-terminal rule set nothing folds it.
    const QList<Wire> wires{wire("电源1∧", "双掷开关1左∨"), wire("双掷开关1左∧", "电灯1∧"),
                            wire("双掷开关1右∨", "电灯2∧"), wire("电灯1∨", "电源1∨"), wire("电灯2∨", "电源1∨")};
    QList<Component> parts = partsWithSource({"电灯1", "电灯2"});
    parts << part("双掷开关1", kind::DoubleThrow);
    // DiagramRuleSets{} runs the loop without any rule set, so nothing folds the switch and three
    // or more nodes remain.
    const FoldedDiagram d = foldExperiment(parts, wires, DiagramRuleSets{});
    EXPECT_EQ(d.outcome, DiagramFoldOutcome::TooManyNodes);
    EXPECT_GE(d.finalNodes.size(), 3);
    // The switch is still recorded in the three-terminal table, at entry 1.
    ASSERT_EQ(d.threeTerminalTable.size(), 1);
    EXPECT_EQ(d.threeTerminalTable.at1(1).name, "双掷开关1");
}

TEST(DiagramDriver, RuleSetsRunEveryPassAndJunctionsOnlyWhenNothingElseFolded)
{
    QStringList log;
    // Each logged set records its name and reports no fold, so the sets never change the nodes.
    const auto logged = [&log](const QString& name) {
        return [&log, name](NodeList&, VirtualPartTable&, int&) {
            log << name;
            return false;
        };
    };
    DiagramRuleSets rules{logged("patterns"), logged("one"),        logged("pairs"),
                          logged("branches"), logged("composites"), logged("junctions")};
    // Pass 1 folds the two lamps in series, pass 2 drops the node that left empty, pass 3 folds
    // nothing and tries the junctions.
    const QList<Wire> wires{wire("电源1∧", "电灯1∧"), wire("电灯1∨", "电灯2∧"), wire("电灯2∨", "电源1∨")};
    const FoldedDiagram d = foldExperiment(partsWithSource({"电灯1", "电灯2"}), wires, rules);
    EXPECT_EQ(d.finalNodes.size(), 2);
    const QStringList pass{"patterns", "one", "pairs", "branches", "composites"};
    // The five sets run in this order on every pass. The junction set runs only on the pass where
    // nothing else folded, and that pass is the last.
    EXPECT_EQ(log, pass + pass + pass + QStringList{"junctions"});
}

TEST(DiagramDriver, AFoldOfARuleSetStartsAnotherPass)
{
    // A rule set that folds the double-throw switch and its lamps into one part across the
    // source lets the driver finish where it would otherwise stop with four nodes.
    const QList<Wire> wires{wire("电源1∧", "双掷开关1左∨"), wire("双掷开关1左∧", "电灯1∧"),
                            wire("双掷开关1右∨", "电灯2∧"), wire("电灯1∨", "电源1∨"), wire("电灯2∨", "电源1∨")};
    QList<Component> parts = partsWithSource({"电灯1", "电灯2"});
    parts << part("双掷开关1", kind::DoubleThrow);
    DiagramRuleSets rules;
    // Acts only while the switch still appears, so after its one fold it reports no more.
    rules.threeTerminalNeighbourhoods = [](NodeList& nodes, VirtualPartTable& table, int& counter) {
        if (!mentions(nodes, QStringLiteral("双掷开关1")))
            return false;
        VirtualPart v;
        v.kindCode = QStringLiteral("α");
        v.width = 3.5;
        v.height = 2.0;
        // Adds the part to the table and returns its number, which is 2 here because the virtual
        // source is 1.
        const int n = appendVirtualPart(table, counter, v);
        // Maps each old end to its new text: the middle end becomes the new part's ∧, 电灯1∨ becomes
        // its ∨, and every other listed end maps to an empty text.
        rewriteNodes(nodes, {{"双掷开关1◎", virtualTerminal(n, "∧")},
                             {"双掷开关1○", {}},
                             {"双掷开关1●", {}},
                             {"电灯1∧", {}},
                             {"电灯2∧", {}},
                             {"电灯1∨", virtualTerminal(n, "∨")},
                             {"电灯2∨", {}}});
        return true;
    };
    const FoldedDiagram d = foldExperiment(parts, wires, rules);
    ASSERT_EQ(d.outcome, DiagramFoldOutcome::Folded);
    const DiagramLayout l = layoutDiagram(d, 0, 96, 56);
    EXPECT_EQ(l.drawing, DiagramCase::Circuit);
    EXPECT_EQ(l.topTerminal, "拟组件2∧");
    // 3.5 units is 3 × 96 + 48 = 336 px, plus the 60 px margin.
    EXPECT_EQ(l.canvasWidth, 3 * 96 + 48 + 60);
    // Two units high: 2 × 56 = 112.
    EXPECT_EQ(l.boxHeight, 112);
}

TEST(DiagramDriver, ARuleSetThatNeverStopsFoldingEndsAsTooMuchToDraw)
{
    // A rule set that claims a fold on every call must not hang the program.
    DiagramRuleSets rules;
    int calls = 0;
    // Claims a fold on every call without changing anything.
    rules.branchComposites = [&calls](NodeList&, VirtualPartTable&, int&) { return ++calls > 0; };
    const QList<Wire> wires{wire("电源1∧", "电灯1∧"), wire("电灯1∨", "电源1∨")};
    const FoldedDiagram d = foldExperiment(partsWithSource({"电灯1"}), wires, rules);
    // The driver caps the passes and ends with TooManyNodes. The call count shows the set ran more
    // than once but far fewer than 100 times.
    EXPECT_EQ(d.outcome, DiagramFoldOutcome::TooManyNodes);
    EXPECT_GT(calls, 1);
    EXPECT_LT(calls, 100);
}

TEST(DiagramDriver, TheProgramsRuleSetsFoldARheostatWiredAtAllThreeEnds)
{
    // The slider feeds a lamp, a resistor bridges the coil's left end and the slider: without the
    // three-terminal rule sets this stops at three nodes.
    const QList<Wire> wires{wire("电源1∧", "变阻器1左∧"), wire("变阻器1右∨", "电源1∨"), wire("变阻器1左∨", "电灯1∧"),
                            wire("电灯1∨", "电源1∨"),     wire("变阻器1左∧", "电阻1∧"), wire("电阻1∨", "变阻器1左∨")};
    QList<Component> parts = partsWithSource({"电灯1", "电阻1"});
    parts << part("变阻器1", kind::Rheostat);
    // Without rule sets this wiring stops at TooManyNodes.
    EXPECT_EQ(foldExperiment(parts, wires, DiagramRuleSets{}).outcome, DiagramFoldOutcome::TooManyNodes);

    // With the built rule sets it folds to a circuit whose top part is a virtual part.
    const FoldedDiagram d = foldExperiment(parts, wires);
    ASSERT_EQ(d.outcome, DiagramFoldOutcome::Folded);
    const DiagramLayout l = layoutDiagram(d, 0, 96, 56);
    EXPECT_EQ(l.drawing, DiagramCase::Circuit);
    EXPECT_TRUE(l.topTerminal.startsWith(kVirtualPartPrefix));
}

}  // namespace
}  // namespace qm
