#include <gtest/gtest.h>

#include <QSet>

#include <random>

#include "diagram/fold/fold_invariants.h"
#include "diagram/fold/kind_codes.h"
#include "diagram/fold/layout_folds.h"
#include "model/components.h"
#include "fold_test_support.h"

using namespace qm;
using qm::test::nodeList;
using qm::test::texts;

namespace {

// A table that starts with the virtual source and holds earlier folds of the given sizes, so
// that "拟组件2", "拟组件3" ... have known grid sizes.
struct Folding {
    NodeList nodes;
    VirtualPartTable table;
    int counter = 0;
    int before = 0;

    NodeList start;

    explicit Folding(NodeList n, std::initializer_list<std::pair<double, double>> sizes = {})
        : nodes(std::move(n)), start(nodes)
    {
        VirtualPart source;
        source.name = kVirtualSourceName;
        source.kindCode = kindCodeText(kindCode::VirtualSource);
        source.members = {"", "电源1∧", ""};
        source.width = 1.0;
        source.height = 1.0;
        appendVirtualPart(table, counter, source);
        for (const auto& [w, h] : sizes) {
            VirtualPart p;
            p.kindCode = kindCodeText(kindCode::Series);
            p.width = w;
            p.height = h;
            appendVirtualPart(table, counter, p);
        }
        before = counter;
    }

    const VirtualPart& last() const { return table.last(); }
    QStringList faults() const { return foldInvariantViolations(nodes, table, counter, before); }

    // Runs these rules in the diagram driver's order until nothing folds; the invariants broken
    // by the first call that broke any.
    QString foldAll(FreeBranchList& branches)
    {
        for (bool folding = true; folding;) {
            const int partsBefore = counter;
            folding = foldSeries(nodes, FoldMode::Layout, table, counter);
            folding |= foldParallel(nodes, FoldMode::Layout, table, counter);
            if (!folding)
                folding = removeDanglingParts(nodes, FoldMode::Layout, table, branches);
            if (!folding)
                folding = foldBridge(nodes, FoldMode::Layout, table, counter);
            const QStringList broken = foldInvariantViolations(nodes, table, counter, partsBefore);
            if (!broken.isEmpty())
                return broken.join("; ");
        }
        return {};
    }

    // The terminals that the ends of a "-", "|" or "#" part resolve to (its first member, and the
    // partner of its last) must have stood, before the fold, in the nodes where its ends stand now.
    QString misplacedEnds() const
    {
        auto nodeIn = [](const NodeList& list, const QString& text) {
            for (int i = 1; i <= list.size(); ++i) {
                if (list.at1(i).terminals.contains(text))
                    return i;
            }
            return 0;
        };
        const VirtualPart& part = last();
        const int positiveNow = nodeIn(nodes, part.name + "∧");
        const int negativeNow = nodeIn(nodes, part.name + "∨");
        const int positiveBefore = nodeIn(start, part.members.first());
        const int negativeBefore = nodeIn(start, partnerTerminal(part.members.last()));
        if (positiveNow == positiveBefore && negativeNow == negativeBefore)
            return {};
        return QStringLiteral("∧ in node %1, was %2; ∨ in node %3, was %4")
            .arg(positiveNow)
            .arg(positiveBefore)
            .arg(negativeNow)
            .arg(negativeBefore);
    }
};

// Lays a "#" part out as its drawing does, in grid units, entered by "∧" and by "∨" (the mirror),
// and tells what does not fit: a member box outside the part's box, two member boxes that
// overlap, the bridging element outside the space between the two rails or crossing a junction
// line. Empty when the drawing fills the box cleanly.
QString bridgeDrawingFaults(const VirtualPart& bridge, const VirtualPartTable& table)
{
    constexpr double eps = 1e-9;
    double w[5];
    double h[5];
    for (int k = 0; k < 5; ++k) {
        const QString name = bridge.members.at(k).chopped(1);
        w[k] = virtualPartWidth(name, table);
        h[k] = virtualPartHeight(name, table);
    }
    struct Box {
        const char* what;
        double x, y, w, h;
    };
    QStringList faults;
    for (const bool mirrored : {false, true}) {
        const double topH = mirrored ? maxTolerant(h[1], h[0]) : maxTolerant(h[0], h[1]);
        const double botH = maxTolerant(h[3], h[4]);
        const double leftW = mirrored ? maxTolerant(w[1], w[4]) : maxTolerant(w[0], w[3]);
        const double rightW = mirrored ? maxTolerant(w[0], w[3]) : maxTolerant(w[1], w[4]);
        const double left = 0.25;
        const double right = bridge.width - 0.25 - rightW;
        const double c = 0.5 + leftW;
        const double m = topH / 2 + 0.5;
        const double b = bridge.height - botH;
        const Box boxes[] = {{"top left", left, 0, leftW, topH},
                             {"top right", right, 0, rightW, topH},
                             {"bridging element", c, m, w[2], h[2]},
                             {"bottom left", left, b, leftW, botH},
                             {"bottom right", right, b, rightW, botH}};
        const QString variant = mirrored ? "∨: " : "∧: ";
        for (const Box& box : boxes) {
            if (box.x < -eps || box.y < -eps || box.x + box.w > bridge.width + eps ||
                box.y + box.h > bridge.height + eps)
                faults << variant + box.what + " leaves the box";
        }
        for (int i = 0; i < 5; ++i) {
            for (int j = i + 1; j < 5; ++j) {
                const Box& p = boxes[i];
                const Box& q = boxes[j];
                if (p.x < q.x + q.w - eps && q.x < p.x + p.w - eps && p.y < q.y + q.h - eps && q.y < p.y + p.h - eps)
                    faults << variant + p.what + " overlaps " + q.what;
            }
        }
        // Both junction lines run from the left column to the right one, across the element's column.
        if (c < left + leftW - eps || c + w[2] > right + eps)
            faults << variant + "the bridging element is not between the columns";
        if (m < topH / 2 - eps || m + h[2] > b + botH / 2 + eps)
            faults << variant + "the bridging element crosses a junction line";
    }
    return faults.join("; ");
}

}  // namespace

TEST(LayoutFolds, SeriesOfUnequalPartsHoldsEachByItsLeftEnd)
{
    Folding f(nodeList({{"拟电源1∧", "拟组件2∧"}, {"拟组件2∨", "电灯1∨"}, {"电灯1∧", "拟电源1∨"}}), {{2.5, 3.0}});
    ASSERT_TRUE(foldSeries(f.nodes, FoldMode::Layout, f.table, f.counter));
    EXPECT_EQ(f.counter, 3);
    EXPECT_EQ(f.last().name, "拟组件3");
    EXPECT_EQ(f.last().kindCode, "-");
    EXPECT_EQ(f.last().members, (QStringList{"拟组件2∧", "电灯1∨"}));
    EXPECT_EQ(f.last().width, 3.5);
    EXPECT_EQ(f.last().height, 3.0);
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{"拟电源1∧", "拟组件3∧"}, {}, {"拟组件3∨", "拟电源1∨"}}));
    EXPECT_TRUE(f.faults().isEmpty()) << f.faults().join("; ").toStdString();
    EXPECT_EQ(f.misplacedEnds(), "");
}

TEST(LayoutFolds, SeriesChainFoldsIntoOnePartInChainOrder)
{
    // The chain C - A - B is found from the node between A and B and grows both ways.
    Folding f(nodeList({{"拟电源1∧", "电灯3∨"},
                        {"电灯1∨", "电灯2∧"},
                        {"电灯3∧", "电灯1∧"},
                        {"电灯2∨", "拟电源1∨", "电铃1∧"},
                        {"电铃1∨", "电阻8∧", "电阻9∧"}}));
    ASSERT_TRUE(foldSeries(f.nodes, FoldMode::Layout, f.table, f.counter));
    ASSERT_EQ(f.table.size(), 2);
    EXPECT_EQ(f.last().members, (QStringList{"电灯3∨", "电灯1∧", "电灯2∧"}));
    EXPECT_EQ(f.last().width, 3.0);
    EXPECT_EQ(f.last().height, 1.0);
    EXPECT_EQ(
        texts(f.nodes),
        (QList<QStringList>{
            {"拟电源1∧", "拟组件2∧"}, {}, {}, {"拟组件2∨", "拟电源1∨", "电铃1∧"}, {"电铃1∨", "电阻8∧", "电阻9∧"}}));
    EXPECT_TRUE(f.faults().isEmpty()) << f.faults().join("; ").toStdString();
    EXPECT_EQ(f.misplacedEnds(), "");
}

TEST(LayoutFolds, SeriesLeavesNodesItMustNotFold)
{
    const struct {
        const char* what;
        NodeList nodes;
    } cases[] = {
        {"virtual source", nodeList({{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}})},
        {"three-terminal end", nodeList({{"变阻器1○", "电灯1∧"}, {"电灯1∨", "变阻器1●"}})},
        {"three members", nodeList({{"电灯1∨", "电灯2∧", "电灯3∧"}})},
        {"both ends of one part", nodeList({{"电灯1∨", "电灯1∧"}})},
        {"chain joined to nothing", nodeList({{"电灯1∨", "电灯2∧"}})},
    };
    for (const auto& c : cases) {
        Folding f(c.nodes);
        EXPECT_FALSE(foldSeries(f.nodes, FoldMode::Layout, f.table, f.counter)) << c.what;
        EXPECT_EQ(texts(f.nodes), texts(c.nodes)) << c.what;
        EXPECT_EQ(f.counter, 1) << c.what;
    }
}

TEST(LayoutFolds, SeriesChainHangingByOneEndHangsByItsPositiveEnd)
{
    const struct {
        const char* what;
        NodeList nodes;
        QStringList members;
    } cases[] = {
        {"joined at its first end",
         nodeList({{"电灯1∨", "电灯2∧"}, {"电灯1∧", "电铃1∧", "电铃2∧"}}),
         {"电灯1∧", "电灯2∧"}},
        {"joined at its last end",
         nodeList({{"电灯1∨", "电灯2∧"}, {"电灯2∨", "电铃1∧", "电铃2∧"}}),
         {"电灯2∨", "电灯1∨"}},
    };
    for (const auto& c : cases) {
        Folding f(c.nodes);
        ASSERT_TRUE(foldSeries(f.nodes, FoldMode::Layout, f.table, f.counter)) << c.what;
        EXPECT_EQ(f.last().members, c.members) << c.what;
        EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{}, {"拟组件2∧", "电铃1∧", "电铃2∧"}})) << c.what;
        EXPECT_EQ(f.misplacedEnds(), "") << c.what;
    }
}

TEST(LayoutFolds, SeriesRingBecomesABypassedPart)
{
    Folding f(nodeList({{"电灯1∨", "电灯2∧"}, {"电灯2∨", "电灯3∧"}, {"电灯3∨", "电灯1∧"}}));
    ASSERT_TRUE(foldSeries(f.nodes, FoldMode::Layout, f.table, f.counter));
    EXPECT_EQ(f.last().members, (QStringList{"电灯1∧", "电灯2∧", "电灯3∧"}));
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{}, {}, {"拟组件2∨", "拟组件2∧"}}));
}

TEST(LayoutFolds, ParallelOfUnequalPartsStacksThem)
{
    Folding f(
        nodeList({{"拟电源1∧", "拟组件2∧", "电灯1∨", "拟组件3∨"}, {"拟组件2∨", "电灯1∧", "拟组件3∧", "拟电源1∨"}}),
        {{2.0, 1.5}, {1.0, 2.5}});
    ASSERT_TRUE(foldParallel(f.nodes, FoldMode::Layout, f.table, f.counter));
    EXPECT_EQ(f.counter, 4);
    EXPECT_EQ(f.last().kindCode, "|");
    EXPECT_EQ(f.last().members, (QStringList{"拟组件2∧", "电灯1∨", "拟组件3∨"}));
    EXPECT_EQ(f.last().width, 2.5);
    EXPECT_EQ(f.last().height, 5.0);
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{"拟电源1∧", "拟组件4∧"}, {"拟组件4∨", "拟电源1∨"}}));
    EXPECT_TRUE(f.faults().isEmpty()) << f.faults().join("; ").toStdString();
    EXPECT_EQ(f.misplacedEnds(), "");
}

TEST(LayoutFolds, ParallelFoldsEachPairOfNodesApart)
{
    Folding f(nodeList({{"拟电源1∧", "电灯1∧", "电灯2∧"},
                        {"电灯1∨", "电灯2∨", "电铃1∧", "电铃2∧"},
                        {"电铃1∨", "电铃2∨", "拟电源1∨", "电阻1∧"},
                        {"电阻1∨", "电阻2∧", "电阻3∧"}}));
    ASSERT_TRUE(foldParallel(f.nodes, FoldMode::Layout, f.table, f.counter));
    ASSERT_EQ(f.counter, 3);
    EXPECT_EQ(f.table.at1(2).members, (QStringList{"电灯1∧", "电灯2∧"}));
    EXPECT_EQ(f.table.at1(3).members, (QStringList{"电铃1∧", "电铃2∧"}));
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{"拟电源1∧", "拟组件2∧"},
                                                  {"拟组件2∨", "拟组件3∧"},
                                                  {"拟组件3∨", "拟电源1∨", "电阻1∧"},
                                                  {"电阻1∨", "电阻2∧", "电阻3∧"}}));
    EXPECT_TRUE(f.faults().isEmpty()) << f.faults().join("; ").toStdString();
}

TEST(LayoutFolds, ParallelLeavesTheSourceAndBypassedPartsAlone)
{
    const NodeList cases[] = {
        nodeList({{"拟电源1∧", "电灯1∧"}, {"拟电源1∨", "电灯1∨"}}),
        nodeList({{"电灯1∧", "电灯1∨", "电灯2∧", "电灯2∨"}}),
        nodeList({{"变阻器1○", "电灯1∧"}, {"变阻器1●", "电灯1∨"}}),
    };
    for (const NodeList& nodes : cases) {
        Folding f(nodes);
        EXPECT_FALSE(foldParallel(f.nodes, FoldMode::Layout, f.table, f.counter));
        EXPECT_EQ(texts(f.nodes), texts(nodes));
    }
}

TEST(LayoutFolds, BridgeStoresItsMembersInDrawingOrder)
{
    // Outer nodes: the first (with the source's +) and the last. The first inner junction found
    // is the top one: 电灯4 top-left, 电灯5 top-right, 电铃1 the bridge; 拟组件2 (2 wide, 2 high)
    // bottom-left and 电灯3 bottom-right.
    Folding f(nodeList({{"拟电源1∧", "拟组件2∧", "电灯4∧"},
                        {"电灯4∨", "电铃1∨", "电灯5∧"},
                        {"拟组件2∨", "电灯3∧", "电铃1∧"},
                        {"电灯3∨", "电灯5∨", "拟电源1∨"}}),
              {{2.0, 2.0}});
    ASSERT_TRUE(foldBridge(f.nodes, FoldMode::Layout, f.table, f.counter));
    EXPECT_EQ(f.counter, 3);
    EXPECT_EQ(f.last().kindCode, "#");
    EXPECT_EQ(f.last().members, (QStringList{"电灯4∧", "电灯5∧", "电铃1∨", "拟组件2∧", "电灯3∧"}));
    // max(W1, W4) 2 + W3 1 + max(W2, W5) 1 + 1; (max(H1, H2) 1 + max(H4, H5) 2) / 2 + H3 1 + 1.
    EXPECT_EQ(f.last().width, 5.0);
    EXPECT_EQ(f.last().height, 3.5);
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{"拟电源1∧", "拟组件3∧"}, {}, {}, {"拟组件3∨", "拟电源1∨"}}));
    EXPECT_TRUE(f.faults().isEmpty()) << f.faults().join("; ").toStdString();
    EXPECT_EQ(f.misplacedEnds(), "");
}

TEST(LayoutFolds, BridgeNeedsTwoJunctionsOfThreeAndTwoOuterNodes)
{
    const struct {
        const char* what;
        NodeList nodes;
    } cases[] = {
        {"a fourth part at a junction",
         nodeList({{"拟电源1∧", "A∧", "D∧"}, {"A∨", "B∧", "E∧", "F∧"}, {"D∨", "E∨", "C∧"}, {"B∨", "C∨", "拟电源1∨"}})},
        {"lower elements reach other nodes",
         nodeList({{"拟电源1∧", "A∧"}, {"A∨", "B∧", "E∧"}, {"D∨", "E∨", "C∧"}, {"B∨", "拟电源1∨"}, {"C∨", "D∧"}})},
        {"upper elements meet in one node (a parallel, not a bridge)",
         nodeList({{"拟电源1∧", "A∧", "B∧"}, {"A∨", "B∨", "E∧"}, {"E∨", "C∧", "D∧"}, {"C∨", "D∨", "拟电源1∨"}})},
    };
    for (const auto& c : cases) {
        Folding f(c.nodes);
        EXPECT_FALSE(foldBridge(f.nodes, FoldMode::Layout, f.table, f.counter)) << c.what;
        EXPECT_EQ(texts(f.nodes), texts(c.nodes)) << c.what;
    }
}

TEST(LayoutFolds, DanglingChainsLeaveInOrderWithTheirFreeBranches)
{
    // 拟组件2 (3 x 2) and 电灯3 hang from 电灯2's far end, which hangs from the circuit.
    Folding f(
        nodeList({{"拟电源1∧", "电灯1∧", "电灯2∧"}, {"电灯1∨", "拟电源1∨"}, {"电灯2∨", "拟组件2∧", "电灯3∨"}, {}}),
        {{3.0, 2.0}});
    FreeBranchList branches;
    ASSERT_TRUE(removeDanglingParts(f.nodes, FoldMode::Layout, f.table, branches));
    EXPECT_EQ(branches, (FreeBranchList{{"拟组件2∧", 3.0, 2.0}, {"电灯3∨", 1.0, 1.0}, {"电灯2∧", 1.0, 1.0}}));
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}}));
    EXPECT_EQ(f.counter, 2);
}

TEST(LayoutFolds, DanglingPartsAroundAnOpenSource)
{
    // A terminal alone in its node joins nothing: 电灯1 hangs by its "∨" end at the source.
    Folding f(nodeList({{"拟电源1∧"}, {"电灯1∧"}, {"拟电源1∨", "电灯1∨"}}));
    FreeBranchList branches;
    ASSERT_TRUE(removeDanglingParts(f.nodes, FoldMode::Layout, f.table, branches));
    EXPECT_EQ(branches, (FreeBranchList{{"电灯1∨", 1.0, 1.0}}));
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{"拟电源1∧"}, {"拟电源1∨"}}));
    // Nothing more to take: the source's lone ends stay.
    EXPECT_FALSE(removeDanglingParts(f.nodes, FoldMode::Layout, f.table, branches));
    EXPECT_EQ(branches.size(), 1);
}

TEST(LayoutFolds, DanglingRuleDropsEmptyNodesOfAClosedCircuit)
{
    Folding f(nodeList({{"拟电源1∧", "拟组件2∧"}, {}, {"拟组件2∨", "拟电源1∨"}}), {{2.0, 1.0}});
    FreeBranchList branches;
    EXPECT_TRUE(removeDanglingParts(f.nodes, FoldMode::Layout, f.table, branches));
    EXPECT_TRUE(branches.isEmpty());
    EXPECT_EQ(f.nodes.size(), 2);
    EXPECT_FALSE(removeDanglingParts(f.nodes, FoldMode::Layout, f.table, branches));
}

TEST(LayoutFolds, DanglingRuleRecordsNoBranchForTextsThatNameNoPart)
{
    Folding f(nodeList({{"拟电源1∧", "电灯1∧", ""}, {"电灯1∨", "拟电源1∨", "∨"}}));
    FreeBranchList branches;
    EXPECT_FALSE(removeDanglingParts(f.nodes, FoldMode::Layout, f.table, branches));
    EXPECT_TRUE(branches.isEmpty());
}

TEST(LayoutFolds, ThreeTerminalPartLeftWithOneEndHangsByIt)
{
    Folding f(nodeList({{"拟电源1∧", "电灯1∧", "变阻器1◎"}, {"电灯1∨", "拟电源1∨"}}));
    FreeBranchList branches;
    ASSERT_TRUE(removeDanglingParts(f.nodes, FoldMode::Layout, f.table, branches));
    EXPECT_EQ(branches, (FreeBranchList{{"变阻器1◎", 1.0, 1.0}}));
}

TEST(LayoutFolds, SeriesParallelAndBridgeFoldACircuitToTwoNodes)
{
    // A bridge whose top-left arm is two lamps in parallel and whose bridge is two in series,
    // with a bell hanging from the right outer node.
    Folding f(nodeList({{"拟电源1∧", "电灯1∧", "电灯2∧", "电灯4∧"},
                        {"电灯1∨", "电灯2∨", "电灯3∧", "电灯6∧"},
                        {"电灯6∨", "电灯7∧"},
                        {"电灯4∨", "电灯7∨", "电灯5∧"},
                        {"电灯3∨", "电灯5∨", "拟电源1∨", "电铃1∧"}}));
    FreeBranchList branches;
    ASSERT_EQ(f.foldAll(branches), "");
    ASSERT_EQ(f.counter, 4);
    EXPECT_EQ(f.table.at1(2).kindCode, "-");
    EXPECT_EQ(f.table.at1(3).kindCode, "|");
    const VirtualPart& bridge = f.table.at1(4);
    EXPECT_EQ(bridge.kindCode, "#");
    EXPECT_EQ(bridge.members, (QStringList{"拟组件3∧", "电灯3∧", "拟组件2∧", "电灯4∧", "电灯5∧"}));
    // max(W1 1.5, W4 1) + W3 2 + max(1, 1) + 1; (max(H1 2, H2 1) + max(1, 1)) / 2 + H3 1 + 1.
    EXPECT_EQ(bridge.width, 5.5);
    EXPECT_EQ(bridge.height, 3.5);
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{"拟电源1∧", "拟组件4∧"}, {"拟组件4∨", "拟电源1∨"}}));
    EXPECT_EQ(branches, (FreeBranchList{{"电铃1∧", 1.0, 1.0}}));
}

TEST(FoldInvariants, ReportBrokenStates)
{
    Folding f(nodeList({{"拟电源1∧", "电灯1∧"}, {"电灯1∧", "拟电源1∨"}}));
    EXPECT_EQ(f.faults().size(), 1);  // 电灯1∧ in two nodes

    Folding g(nodeList({{"拟电源1∧", "拟组件2∧", "电灯2∧"}, {"拟组件2∨", "拟电源1∨"}}));
    VirtualPart p;
    p.members = {"电灯1∧", "电灯2∧"};
    appendVirtualPart(g.table, g.counter, p);
    EXPECT_EQ(g.faults().size(), 1);  // 电灯2 was folded but still stands
    g.counter = 5;
    EXPECT_EQ(g.faults().size(), 2);

    Folding k(nodeList({{"拟电源1∧", "拟组件2○"}, {"拟组件2◎", "拟电源1∨"}, {"拟组件2●"}}));
    p.kindCode = kindCodeText(kindCode::Series);
    appendVirtualPart(k.table, k.counter, p);
    EXPECT_EQ(k.faults().size(), 3);  // three-terminal ends on a "-" part
    k.table.last().kindCode = QString::fromUtf8("〓");
    EXPECT_TRUE(k.faults().isEmpty()) << k.faults().join("; ").toStdString();

    Folding h(nodeList({{"拟电源1∧", "拟电源1∨"}}));
    appendVirtualPart(h.table, h.counter, p);
    EXPECT_EQ(h.faults(), QStringList{"拟组件2 stands in no node"});
}

// Each rule's own words, in the order the rules are checked, and the one exemption: a new part a
// later new part took in may stand in no node.
TEST(FoldInvariants, NameEachBrokenRuleAndExemptAPartTakenIn)
{
    VirtualPart series;
    series.kindCode = kindCodeText(kindCode::Series);

    Folding f(nodeList({{"拟电源1∧", "拟组件2∧", "拟组件2∧"}, {"拟组件2∨", "拟电源1∨"}, {"拟组件3∧", "拟组件3∨"}}));
    series.members = {"电灯1∧", "电灯2∧"};
    appendVirtualPart(f.table, f.counter, series);
    series.members = {"拟组件2∧"};  // takes in 拟组件2, which still stands
    appendVirtualPart(f.table, f.counter, series);
    f.table.at1(3).name = "拟组件7";
    f.counter = 4;
    EXPECT_EQ(f.faults(), (QStringList{"fold counter 4, table size 3", "record 3 is named 拟组件7",
                                       "拟组件2∧ stands twice in node 1", "拟组件7 stands in no node",
                                       "拟组件2, folded into 拟组件7, still stands in the nodes"}));

    // 拟组件2 gone from the nodes, taken in by 拟组件3: no fault for either.
    Folding g(nodeList({{"拟电源1∧", "拟组件3∧"}, {"拟组件3∨", "拟电源1∨"}}));
    series.members = {"电灯1∧", "电灯2∧"};
    appendVirtualPart(g.table, g.counter, series);
    series.members = {"拟组件2∧", "电灯3∧"};
    appendVirtualPart(g.table, g.counter, series);
    EXPECT_TRUE(g.faults().isEmpty()) << g.faults().join("; ").toStdString();
    g.table.at1(3).members = {"电灯3∧"};
    EXPECT_EQ(g.faults(), QStringList{"拟组件2 stands in no node"});
}

TEST(LayoutFolds, BridgeWidthMakesTheMirroredDrawingAMirrorImage)
{
    // The bridge's drawing entered by "∨" puts the bridging element's left end half a unit right
    // of the wider right-hand column; entered by "∧" its right end lies half a unit plus the
    // wider left-hand column and the element from the left edge. Mirror images of each other
    // only at the stored width.
    const struct {
        double w[5];
    } cases[] = {{{1, 1, 1, 1, 1}}, {{2.5, 1, 1.75, 1, 3}}, {{1, 4, 2, 3, 1.5}}};
    for (const auto& c : cases) {
        Folding f(nodeList({{"拟电源1∧", "拟组件2∧", "拟组件5∧"},
                            {"拟组件2∨", "拟组件4∧", "拟组件3∧"},
                            {"拟组件5∨", "拟组件4∨", "拟组件6∧"},
                            {"拟组件3∨", "拟组件6∨", "拟电源1∨"}}),
                  {{c.w[0], 1}, {c.w[1], 1}, {c.w[2], 1}, {c.w[3], 1}, {c.w[4], 1}});
        ASSERT_TRUE(foldBridge(f.nodes, FoldMode::Layout, f.table, f.counter));
        const VirtualPart& bridge = f.last();
        ASSERT_EQ(bridge.members, (QStringList{"拟组件2∧", "拟组件3∧", "拟组件4∧", "拟组件5∧", "拟组件6∧"}));
        const double bridgeRightEnd = 0.5 + std::max(c.w[0], c.w[3]) + c.w[2];
        const double mirroredBridgeLeftEnd = 0.5 + std::max(c.w[1], c.w[4]);
        EXPECT_DOUBLE_EQ(bridge.width - bridgeRightEnd, mirroredBridgeLeftEnd);
    }
}

TEST(LayoutFolds, BridgeIsHighEnoughForItsRowsAndItsElement)
{
    // Arms as tall as stacks of parallel parts must not make the two rows overlap; a tall
    // bridging element must still sit between the junction lines. {W, H} of the five members.
    const struct {
        double size[5][2];
        double height;
    } cases[] = {
        {{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}, 3.0},   {{{1, 3}, {1, 3}, {1, 1}, {1, 3}, {1, 3}}, 6.0},
        {{{2, 4}, {1, 1}, {1, 1}, {1, 1}, {1, 2}}, 6.0},   {{{1, 1}, {1, 1}, {1.5, 5}, {1, 1}, {1, 1}}, 7.0},
        {{{1, 2}, {1, 3}, {1, 2}, {3.5, 2}, {1, 1}}, 5.5},
    };
    for (const auto& c : cases) {
        Folding f(nodeList({{"拟电源1∧", "拟组件2∧", "拟组件5∧"},
                            {"拟组件2∨", "拟组件4∧", "拟组件3∧"},
                            {"拟组件5∨", "拟组件4∨", "拟组件6∧"},
                            {"拟组件3∨", "拟组件6∨", "拟电源1∨"}}),
                  {{c.size[0][0], c.size[0][1]},
                   {c.size[1][0], c.size[1][1]},
                   {c.size[2][0], c.size[2][1]},
                   {c.size[3][0], c.size[3][1]},
                   {c.size[4][0], c.size[4][1]}});
        ASSERT_TRUE(foldBridge(f.nodes, FoldMode::Layout, f.table, f.counter));
        EXPECT_DOUBLE_EQ(f.last().height, c.height);
        EXPECT_EQ(bridgeDrawingFaults(f.last(), f.table).toStdString(), "") << "height " << f.last().height;
    }
}

TEST(LayoutFolds, RandomSeriesParallelAndBridgeNetworksFoldToOnePart)
{
    std::mt19937 random(11);
    int bridges = 0;
    for (int round = 0; round < 300; ++round) {
        // Grow a network between the source's two nodes, 0 and 1, by splitting a random part in
        // two (series), doubling it (parallel) or, now and then, putting a bridge in its place.
        struct Edge {
            int a;
            int b;
        };
        QList<Edge> edges{{0, 1}};
        int nodeCount = 2;
        const int steps = int(random() % 40);
        for (int s = 0; s < steps; ++s) {
            const qsizetype e = qsizetype(random() % edges.size());
            const unsigned kind = random() % 9;
            if (kind == 0) {
                // A bridge in place of the part: two inner nodes c and d.
                const Edge old = edges[e];
                const int c = nodeCount++;
                const int d = nodeCount++;
                edges[e] = {old.a, c};
                edges.append({{c, old.b}, {c, d}, {old.a, d}, {d, old.b}});
            } else if (kind % 2) {
                const Edge old = edges[e];
                edges[e] = {old.a, nodeCount};
                edges.append({nodeCount, old.b});
                ++nodeCount;
            } else {
                edges.append(edges[e]);
            }
        }
        QList<QStringList> members(nodeCount);
        members[0].append("拟电源1∧");
        members[1].append("拟电源1∨");
        for (qsizetype e = 0; e < edges.size(); ++e) {
            const bool flipped = random() % 2;
            const QString name = QStringLiteral("电阻%1").arg(e + 1);
            members[edges[e].a].append(name + (flipped ? "∨" : "∧"));
            members[edges[e].b].append(name + (flipped ? "∧" : "∨"));
        }
        NodeList nodes;
        for (QStringList& m : members) {
            std::shuffle(m.begin(), m.end(), random);
            nodes.append(NodeGroup{m});
        }
        std::shuffle(nodes.begin(), nodes.end(), random);

        Folding f(nodes);
        FreeBranchList branches;
        ASSERT_EQ(f.foldAll(branches), "") << "round " << round;
        ASSERT_EQ(f.nodes.size(), 2) << "round " << round;
        EXPECT_TRUE(branches.isEmpty());
        // Every part, real or virtual, but the top one went into exactly one fold.
        QStringList folded;
        for (const VirtualPart& part : std::as_const(f.table))
            for (const QString& m : part.members)
                if (!m.isEmpty())
                    folded.append(m.chopped(1));
        folded.removeAll("电源1");
        const int virtualParts = int(f.table.size()) - 1;
        EXPECT_EQ(folded.size(), int(edges.size()) + virtualParts - 1) << "round " << round;
        EXPECT_EQ(QSet<QString>(folded.cbegin(), folded.cend()).size(), folded.size()) << "round " << round;
        for (const VirtualPart& part : std::as_const(f.table)) {
            if (part.kindCode != "#")
                continue;
            ++bridges;
            EXPECT_EQ(bridgeDrawingFaults(part, f.table).toStdString(), "")
                << "round " << round << ", " << part.name.toStdString();
        }
    }
    EXPECT_GT(bridges, 20);  // the networks do exercise the bridge rule
}

TEST(LayoutFolds, ArbitraryNetlistsKeepTheInvariantsAndLoseNoPart)
{
    // Random nodes holding two-terminal parts, rheostat ends and parts with an end left out:
    // every call keeps the invariants, the folding ends, and each part the source reaches ends
    // up folded into a virtual part, still in a node, or listed as a free branch.
    std::mt19937 random(5);
    for (int round = 0; round < 3000; ++round) {
        const int nodeCount = 2 + int(random() % 6);
        QList<QStringList> members(nodeCount);
        members[0].append("拟电源1∧");
        members[1].append("拟电源1∨");
        const int parts = 1 + int(random() % 10);
        for (int p = 1; p <= parts; ++p) {
            const bool rheostat = random() % 5 == 0;
            const QString name = (rheostat ? QStringLiteral("变阻器") : QStringLiteral("电阻")) + QString::number(p);
            const QStringList marks = rheostat ? QStringList{"○", "◎", "●"} : QStringList{"∧", "∨"};
            for (const QString& m : marks) {
                if (random() % (rheostat ? 6 : 8))
                    members[random() % nodeCount].append(name + m);
            }
        }
        NodeList nodes;
        for (QStringList& m : members) {
            std::shuffle(m.begin(), m.end(), random);
            nodes.append(NodeGroup{m});
        }
        Folding f(nodes);
        FreeBranchList branches;
        ASSERT_EQ(f.foldAll(branches), "") << "round " << round;

        QSet<QString> reached{kVirtualSourceName};
        for (bool grew = true; grew;) {
            grew = false;
            for (const NodeGroup& n : std::as_const(f.start)) {
                if (std::none_of(n.terminals.cbegin(), n.terminals.cend(),
                                 [&](const QString& t) { return reached.contains(componentNameOfTerminal(t)); }))
                    continue;
                for (const QString& t : n.terminals) {
                    if (!reached.contains(componentNameOfTerminal(t))) {
                        reached.insert(componentNameOfTerminal(t));
                        grew = true;
                    }
                }
            }
        }
        QSet<QString> accounted;
        // A part with an end left out leaves an empty text among its virtual part's members.
        for (const VirtualPart& v : std::as_const(f.table))
            for (const QString& m : v.members)
                accounted.insert(componentNameOfTerminal(m));
        for (const NodeGroup& n : std::as_const(f.nodes))
            for (const QString& t : n.terminals)
                accounted.insert(componentNameOfTerminal(t));
        for (const FreeBranch& b : std::as_const(branches))
            accounted.insert(componentNameOfTerminal(b.terminal));
        for (const QString& name : std::as_const(reached))
            EXPECT_TRUE(name == kVirtualSourceName || accounted.contains(name))
                << "round " << round << ": " << name.toStdString() << " vanished";
    }
}
