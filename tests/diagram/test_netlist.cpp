#include <gtest/gtest.h>

#include <random>

#include "diagram/netlist.h"
#include "diagram_fold/fold_test_support.h"
#include "support/qstring_printer.h"
#include "test_netlist_wires.h"

namespace qm {
namespace {

using test::nodeList;
using test::texts;
using test::wire;

JunctionNode junction(QList<int> starting, QList<int> ending, QStringList terminals)
{
    JunctionNode j;
    j.startingWires = std::move(starting);
    j.endingWires = std::move(ending);
    j.terminals = std::move(terminals);
    return j;
}

Wire boardWire(int number)
{
    Wire w;
    w.number = number;
    return w;
}

TEST(BoardNodeGroups, ChainOfJunctionsEndsAsOneGroupInJunctionOrder)
{
    const QList<JunctionNode> junctions{junction({1}, {}, {"电源1∧"}), junction({2}, {1}, {"电灯1∧", "电铃1∧"}),
                                        junction({}, {2}, {"开关1∨"})};
    const QList<JunctionNode> before = junctions;
    NodeList nodes;
    buildHandDrawnNodeGroups({boardWire(1), boardWire(2)}, junctions, nodes);
    EXPECT_EQ(texts(nodes), (QList<QStringList>{{"电源1∧", "电灯1∧", "电铃1∧", "开关1∨"}}));
    EXPECT_EQ(junctions, before);
}

TEST(BoardNodeGroups, MergeOrderFollowsTheWireList)
{
    // Wire 1 joins junctions 1 and 3 first; wire 2 then joins junction 2 to that group, whose
    // place is junction 1's: junction 3's texts come before junction 2's.
    const QList<JunctionNode> junctions{junction({1}, {}, {"A∧"}), junction({2}, {}, {"B∧"}),
                                        junction({}, {1, 2}, {"C∧"}), junction({}, {}, {"D∧"})};
    NodeList nodes;
    buildHandDrawnNodeGroups({boardWire(1), boardWire(2)}, junctions, nodes);
    EXPECT_EQ(texts(nodes), (QList<QStringList>{{"A∧", "C∧", "B∧"}, {"D∧"}}));

    // The same junctions with the wires listed the other way round: junction 2 and 3 merge first.
    nodes.clear();
    buildHandDrawnNodeGroups({boardWire(2), boardWire(1)}, junctions, nodes);
    EXPECT_EQ(texts(nodes), (QList<QStringList>{{"A∧", "B∧", "C∧"}, {"D∧"}}));
}

TEST(BoardNodeGroups, WireThroughThreeJunctionsAndUnknownWires)
{
    // A wire listed at three junctions (it was cut at a node) joins all three; a wire that no
    // junction lists and a junction with no terminal change nothing else.
    const QList<JunctionNode> junctions{junction({}, {}, {}), junction({5}, {}, {"A∧"}), junction({}, {5}, {"B∨"}),
                                        junction({5}, {5}, {"C∧", "D∧"})};
    NodeList nodes{NodeGroup{{"X∧"}}};
    buildHandDrawnNodeGroups({boardWire(9), boardWire(5)}, junctions, nodes);
    EXPECT_EQ(texts(nodes), (QList<QStringList>{{"X∧"}, {}, {"A∧", "B∨", "C∧", "D∧"}}));
}

// The merge done literally: for each wire, the junctions listing it, last into the one before,
// deleting the last, until one is left.
NodeList mergeJunctionsOneByOne(const QList<Wire>& wires, QList<JunctionNode> junctions)
{
    for (const Wire& wire : wires) {
        QList<qsizetype> touched;
        for (qsizetype i = 0; i < junctions.size(); ++i) {
            if (junctions.at(i).startingWires.contains(wire.number) ||
                junctions.at(i).endingWires.contains(wire.number))
                touched.append(i);
        }
        while (touched.size() >= 2) {
            const JunctionNode from = junctions.takeAt(touched.takeLast());
            JunctionNode& into = junctions[touched.last()];
            into.startingWires += from.startingWires;
            into.endingWires += from.endingWires;
            into.terminals += from.terminals;
        }
    }
    NodeList nodes;
    for (const JunctionNode& j : std::as_const(junctions))
        nodes.append(NodeGroup{j.terminals});
    return nodes;
}

TEST(BoardNodeGroups, RandomBoardsMergeLikeJunctionByJunction)
{
    std::mt19937 rng(7);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    for (int round = 0; round < 2000; ++round) {
        const int wireCount = pick(0, 10);
        QList<JunctionNode> junctions(pick(0, 12));
        for (qsizetype j = 0; j < junctions.size(); ++j) {
            junctions[j].terminals.append(QStringLiteral("电灯%1∧").arg(j + 1));
            // Some wire numbers are listed nowhere, some junctions list a number twice.
            for (int k = pick(0, 3); k > 0; --k)
                (pick(0, 1) ? junctions[j].startingWires : junctions[j].endingWires).append(pick(1, wireCount + 2));
        }
        QList<Wire> wires;
        for (int w = 0; w < wireCount; ++w)
            wires.append(boardWire(pick(1, wireCount + 1)));
        NodeList nodes;
        buildHandDrawnNodeGroups(wires, junctions, nodes);
        ASSERT_EQ(texts(nodes), texts(mergeJunctionsOneByOne(wires, junctions))) << round;
    }
}

TEST(NormalizeSwitchTerminals, PositionMarksBecomeEndMarks)
{
    NodeGroup node{{"变阻器1左∧", "变阻器1左∨", "变阻器2右∧", "双掷开关2右∨", "电灯1∧", "", "开关1∨"}};
    normalizeSwitchTerminals(node);
    EXPECT_EQ(node.terminals, (QStringList{"变阻器1○", "变阻器1◎", "变阻器2◎", "双掷开关2●", "电灯1∧", "", "开关1∨"}));
}

TEST(NormalizeSwitchTerminals, BothSliderBarEndsInOneNodeStandOnce)
{
    NodeGroup node{{"变阻器1左∨", "电灯1∧", "变阻器1右∧"}};
    normalizeSwitchTerminals(node);
    EXPECT_EQ(node.terminals, (QStringList{"变阻器1◎", "电灯1∧"}));

    // A wire between the bar's ends, listed first, used to leave "变阻器1◎" twice in its node.
    const QList<Wire> wires{wire("变阻器1左∨", "变阻器1右∧"), wire("电源1∧", "变阻器1左∧"),
                            wire("变阻器1右∧", "电灯1∧"), wire("电灯1∨", "电源1∨"), wire("变阻器1右∨", "电源1∨")};
    EXPECT_EQ(texts(prepareExperimentNodes(wires)),
              (QList<QStringList>{{"电源1∧", "变阻器1○"}, {"电灯1∨", "电源1∨", "变阻器1●"}, {"变阻器1◎", "电灯1∧"}}));
}

TEST(KeepReachable, NodesAreKeptInTheOrderTheyAreReached)
{
    NodeList nodes = nodeList({{"B∧", "C∧"}, {"电源1∧", "A∧"}, {"A∨", "B∨"}});
    keepNodesReachableFromSource(nodes);
    EXPECT_EQ(texts(nodes), (QList<QStringList>{{"电源1∧", "A∧"}, {"A∨", "B∨"}, {"B∧", "C∧"}}));
}

TEST(KeepReachable, DropsEmptyNodesAndDetachedSubCircuits)
{
    struct Case {
        const char* what;
        NodeList input;
        QList<QStringList> expected;
    };
    const Case cases[] = {
        {"no member of the source", nodeList({{"A∧", "B∧"}, {"A∨", "B∨"}}), {}},
        {"empty list", {}, {}},
        {"empty node and a loop of its own",
         nodeList({{"电源1∧", "A∧"}, {}, {"C∧", "D∧"}, {"A∨", "电源1∨"}, {"C∨", "D∨"}}),
         {{"电源1∧", "A∧"}, {"A∨", "电源1∨"}}},
        // "电源12" is another part, not the source.
        {"a longer id is another part", nodeList({{"电源12∧", "A∧"}}), {}},
        {"parts reached in a pass count for later nodes",
         nodeList({{"电源1∨", "A∨"}, {"A∧", "B∧"}, {"B∨", "C∧"}}),
         {{"电源1∨", "A∨"}, {"A∧", "B∧"}, {"B∨", "C∧"}}},
        // C is reached in the first pass, so the C node is taken before the earlier B node.
        {"a later node can be reached before an earlier one",
         nodeList({{"电源1∧", "A∧"}, {"B∧", "X∧"}, {"A∨", "B∨", "C∨"}, {"C∧", "Y∧"}}),
         {{"电源1∧", "A∧"}, {"A∨", "B∨", "C∨"}, {"C∧", "Y∧"}, {"B∧", "X∧"}}},
        {"three-terminal ends join their part",
         nodeList({{"变阻器1●", "电灯1∧"}, {"电源1∧", "变阻器1○"}, {"电灯1∨", "电源1∨"}}),
         {{"电源1∧", "变阻器1○"}, {"电灯1∨", "电源1∨"}, {"变阻器1●", "电灯1∧"}}},
    };
    for (const Case& c : cases) {
        NodeList nodes = c.input;
        keepNodesReachableFromSource(nodes);
        EXPECT_EQ(texts(nodes), c.expected) << c.what;
    }
}

TEST(RemoveBindingPosts, TakesPostTerminalsOutAndDropsEmptiedNodes)
{
    NodeList nodes = nodeList({{"接线柱1∧", "电灯1∧", "接线柱2∧"}, {"接线柱3∧"}, {"电灯1∨", "电源1∨"}});
    removeBindingPostTerminals(nodes);
    EXPECT_EQ(texts(nodes), (QList<QStringList>{{"电灯1∧"}, {"电灯1∨", "电源1∨"}}));
}

TEST(PrepareNodes, ExperimentMiddleTerminalsMergeAndPostsJoinWires)
{
    // The rheostat's slider bar ends "左∨" and "右∧" are one terminal; a binding post joins the
    // lamp to the source; the bell hangs on a circuit of its own; a free wire end is ignored.
    const QList<Wire> wires{wire("电源1∧", "接线柱1∧"),   wire("接线柱1∧", "电灯1∧"), wire("电灯1∨", "变阻器1左∨"),
                            wire("变阻器1右∧", "开关1∧"), wire("开关1∨", "电源1∨"),   wire("电铃1∧", "电铃1∨"),
                            wire("变阻器1右∨", "")};
    const NodeList nodes = prepareExperimentNodes(wires);
    EXPECT_EQ(texts(nodes),
              (QList<QStringList>{{"电源1∧", "电灯1∧"}, {"电灯1∨", "变阻器1◎", "开关1∧"}, {"开关1∨", "电源1∨"}}));
}

TEST(PrepareNodes, ExperimentSourcePolesMeetAtAPost)
{
    // Both poles wired to the same post: the post's terminal goes, the poles stay in one node.
    const NodeList nodes = prepareExperimentNodes({wire("电源1∧", "接线柱1∧"), wire("电源1∨", "接线柱1∧")});
    EXPECT_EQ(texts(nodes), (QList<QStringList>{{"电源1∧", "电源1∨"}}));
}

TEST(PrepareNodes, BoardJunctionsBecomeReachableNodes)
{
    // Wire 1 runs from the source's positive pole to the double-throw switch's common end; wire 2
    // from its "右∨" throw to the lamp; the negative pole's junction holds the lamp's other end.
    // A junction holding only a detached part's terminal, and an empty one, are dropped.
    const QList<JunctionNode> junctions{junction({1}, {}, {"电源1∧"}), junction({}, {1}, {"双掷开关1右∧"}),
                                        junction({}, {}, {}),          junction({2}, {}, {"双掷开关1右∨"}),
                                        junction({}, {2}, {"电灯1∧"}), junction({}, {}, {"电灯1∨", "电源1∨"}),
                                        junction({}, {}, {"电铃1∧"})};
    const NodeList nodes = prepareBoardNodes({boardWire(1), boardWire(2)}, junctions);
    EXPECT_EQ(texts(nodes),
              (QList<QStringList>{{"电源1∧", "双掷开关1◎"}, {"双掷开关1●", "电灯1∧"}, {"电灯1∨", "电源1∨"}}));
}

}  // namespace
}  // namespace qm
