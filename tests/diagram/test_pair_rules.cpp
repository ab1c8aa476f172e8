/*
 * Checks how pairs of three-terminal parts are folded into one new part. computePairFacts reads a
 * node listing for two named parts and records which of their ends share a node, which nodes are
 * bare two-member wires, lone parts hanging off single ends, where those parts' far ends meet, and
 * the third member of three-member nodes. The match functions read those facts, firstPairFold
 * picks the first that holds, and foldThreeTerminalPairs repeats this over the listing. Each fold
 * appends a VirtualPart record to the table, rewrites the nodes and moves the counter on. The
 * DiagramFolding fixture holds the nodes, table and counter that each test passes in.
 */
#include <gtest/gtest.h>

#include "pair_test_support.h"

using namespace qm;
using namespace qm::pairEnd;
using qm::test::DiagramFolding;
using qm::test::expectPairFold;
using qm::test::nodeList;
using qm::test::PatternCase;
using qm::test::texts;
using qm::test::untracedPairMember;

namespace {

// Kind-code texts that the tests compare with the kindCode of fold records, computed once at
// namespace scope.
const QString kEta = kindCodeText(kindCode::Eta);
const QString kTheta = kindCodeText(kindCode::Theta);
const QString kKappa = kindCodeText(kindCode::Kappa);
const QString kMu = kindCodeText(kindCode::Mu);
const QString kNu = kindCodeText(kindCode::Nu);
const QString kLambda = kindCodeText(kindCode::Lambda);
const QString kPi = kindCodeText(kindCode::Pi);
const QString kOmicron = kindCodeText(kindCode::Omicron);
const QString kXi = kindCodeText(kindCode::Xi);

// ---- Facts -------------------------------------------------------------------------------

TEST(PairFacts, WiresSharedNodesAndLoneParts)
{
    // The left ends are alone in one node, so they share a node and are joined by a direct wire.
    // The right ends sit with a lamp terminal, so they share a node but the wire is not direct,
    // and that terminal is the third member. The middles go to separate nodes.
    const PairFacts f = computePairFacts(nodeList({{"变阻器1○", "变阻器2○"},
                                                   {"变阻器1●", "变阻器2●", "电灯1∧"},
                                                   {"变阻器1◎", "拟电源1∧"},
                                                   {"变阻器2◎", "双掷开关1●"}}),
                                         "变阻器1", "变阻器2");
    EXPECT_TRUE(f.sharedNode(ALeft, BLeft));
    EXPECT_TRUE(f.directWire(ALeft, BLeft));
    EXPECT_TRUE(f.sharedNode(ARight, BRight));
    EXPECT_FALSE(f.directWire(ARight, BRight));
    EXPECT_EQ(f.thirdMember(ARight, false, BRight, false), "电灯1∧");
    EXPECT_FALSE(f.sharedNode(ALeft, BRight));
    // Ends are numbered 0 to 5 with A's three before B's; the full scan reads B's ends at index y
    // + 3. This loop therefore covers every end of both parts.
    for (int e = 0; e < 6; ++e)
        EXPECT_EQ(f.loneEndPart(e), "") << e;  // other ends, the virtual source, a third part's end
}

TEST(PairFacts, LonePartsAndWhereTheirFarEndsMeet)
{
    // Each case names an end of A (x) and an end of B (y) with the four facts expected between
    // them. In the first case the lamp's ∧ is alone with A's left end and its ∨ is alone with B's
    // right end, so it bridges them and each far end reaches the other end's node. Both lone parts
    // are the same lamp, and its two ends never share a node, so no far ends meet.
    const struct {
        const char* what;
        NodeList nodes;
        int x, y;
        bool bridges, farEndsMeet, endMeetsFarEnd, farEndMeetsEnd;
    } cases[] = {
        {"one part between the ends", nodeList({{"变阻器1○", "电灯1∧"}, {"电灯1∨", "变阻器2●"}}), ALeft, BRight, true,
         false, true, true},
        {"two parts in series", nodeList({{"变阻器1○", "电灯1∧"}, {"电灯1∨", "电阻1∧"}, {"电阻1∨", "变阻器2○"}}), ALeft,
         BLeft, false, true, false, false},
        {"far end in the other end's wider node", nodeList({{"变阻器1○", "电灯1∧"}, {"电灯1∨", "变阻器2◎", "电铃1∧"}}),
         ALeft, BMiddle, false, false, false, true},
        {"B's lamp reaching A's wider node", nodeList({{"变阻器1○", "电灯1∧", "电阻1∨"}, {"电灯1∨", "变阻器2○"}}),
         ALeft, BLeft, false, false, true, false},
    };
    // In the second case the lamp's ∨ and the resistor's ∧ share a node, so the lone parts' far
    // ends meet though nothing bridges. In the last case A's left node holds three members, so
    // only B's lamp is a lone part, and its far end ∧ lies in A's left end's node.
    for (const auto& c : cases) {
        const PairFacts f = computePairFacts(c.nodes, "变阻器1", "变阻器2");
        EXPECT_EQ(f.bridges(c.x, c.y), c.bridges) << c.what;
        EXPECT_EQ(f.farEndsMeet(c.x, c.y), c.farEndsMeet) << c.what;
        EXPECT_EQ(f.endMeetsFarEnd(c.x, c.y), c.endMeetsFarEnd) << c.what;
        EXPECT_EQ(f.farEndMeetsEnd(c.x, c.y), c.farEndMeetsEnd) << c.what;
    }
}

TEST(PairFacts, ThirdMembersOfThreeWayJunctions)
{
    // A's left end is alone with a folded part's ∧, whose ∨ shares a three-member node with B's
    // right end and a bell. A's right end, B's left end and two resistors make a four-member node.
    // Both middles meet a third rheostat's end.
    const NodeList nodes = nodeList({{"变阻器1○", "拟组件3∧"},
                                     {"拟组件3∨", "变阻器2●", "电铃1∨"},
                                     {"变阻器1●", "变阻器2○", "电阻1∧", "电阻2∧"},
                                     {"变阻器1◎", "变阻器2◎", "变阻器3○"}});
    const PairFacts f = computePairFacts(nodes, "变阻器1", "变阻器2");
    EXPECT_EQ(f.loneEndPart(ALeft), "拟组件3∧");  // a folded part qualifies
    // The boolean after an end picks that end's lone part's far end instead of the end itself.
    // From A's left, the far end 拟组件3∨ shares a three-member node with B's right end, so the
    // bell's ∨ is the third member. A's left end itself is not in that node, so the plain form
    // gives nothing.
    EXPECT_EQ(f.thirdMember(ALeft, true, BRight, false), "电铃1∨");
    EXPECT_EQ(f.thirdMember(ALeft, false, BRight, false), "");
    EXPECT_TRUE(f.sharedNode(ARight, BLeft));
    EXPECT_EQ(f.thirdMember(ARight, false, BLeft, false), "");  // four members
    EXPECT_EQ(f.thirdMember(AMiddle, false, BMiddle, false), "");  // a three-terminal end
    // Far-end forms of ends without a lone part stay empty.
    EXPECT_EQ(f.thirdMember(ARight, true, BRight, false), "");
}

// ---- One fold -----------------------------------------------------------------------------

TEST(PairFold, WholeFoldOfTwoSwitchesWiredEndToEnd)
{
    // The three size pairs put records in the table before the fold, so the counter starts at 4
    // instead of 1 and the new part becomes 拟组件5.
    DiagramFolding f(nodeList({{"双掷开关1○", "双掷开关2○"},
                               {"双掷开关1●", "双掷开关2●"},
                               {"电灯1∨", "双掷开关1◎"},
                               {"双掷开关2◎", "电阻1∧"}}),
                     {{2.0, 2.0}, {2.0, 2.0}, {2.0, 2.0}});
    ASSERT_EQ(f.counter, 4);
    const NodeList before = f.nodes;
    EXPECT_TRUE(foldThreeTerminalPairs(f.nodes, f.table, f.counter));
    EXPECT_EQ(f.counter, 5);
    // The left and right ends are wired to each other, so the middles are the pair's only outside
    // links and become the record's two members.
    const VirtualPart expected{"拟组件5", kEta, {"双掷开关1◎", "双掷开关2◎"}, {"左", "右"}, 0.0, 3.0, 1.25};
    EXPECT_EQ(f.last(), expected);
    // Both wires empty out. The lamp's node now holds the new part's ∧ where A's middle stood, and
    // the resistor's node holds its ∨ where B's stood. Emptied nodes stay in the list.
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{}, {}, {"电灯1∨", "拟组件5∧"}, {"拟组件5∨", "电阻1∧"}}));
    EXPECT_EQ(f.faults(), QStringList());
    // An empty result means that no member of the fold lost its trace back to the node it stood in
    // before.
    EXPECT_EQ(untracedPairMember(before, f.nodes, f.table), QString());
}

// ---- Patterns with two direct links --------------------------------------------------------

TEST(PairPatterns, TwoDirectLinksFoldAsTheirTableSays)
{
    // A = 变阻器1, B = 变阻器2; 拟组件2 is a folded part of width 2 and height 1.5.
    // clang-format off
    const PatternCase cases[] = {
        {"ends joined straight", nodeList({{"变阻器1○", "变阻器2○"}, {"变阻器1●", "变阻器2●"}, {"变阻器1◎", "电灯1∧"}, {"变阻器2◎", "电灯1∨"}}),
         1, kEta, {"变阻器1◎", "变阻器2◎"}, {"左", "右"}, 3.0, 1.25},
        {"ends joined crossed", nodeList({{"变阻器1○", "变阻器2●"}, {"变阻器1●", "变阻器2○"}, {"变阻器1◎", "电灯1∧"}, {"变阻器2◎", "电灯1∨"}}),
         1, kEta, {"变阻器1◎", "变阻器2◎"}, {"左", "左"}, 3.0, 1.25},
        {"middles and A○–B●", nodeList({{"变阻器1◎", "变阻器2◎"}, {"变阻器1○", "变阻器2●"}, {"变阻器1●", "电灯1∧"}, {"变阻器2○", "电阻1∨"}}),
         5, kTheta, {"变阻器2○", "变阻器1●"}, {"左", "左"}, 2.0, 1.125},
        {"A●–B◎ and A○–B●", nodeList({{"变阻器1●", "变阻器2◎"}, {"变阻器1○", "变阻器2●"}, {"变阻器1◎", "电灯1∧"}, {"变阻器2○", "电阻1∨"}}),
         10, kKappa, {"变阻器1◎", "变阻器2○"}, {"左", "右"}, 2.75, 2.125},
        {"A◎–B○ and A●–B●", nodeList({{"变阻器1◎", "变阻器2○"}, {"变阻器1●", "变阻器2●"}, {"变阻器1○", "电灯1∧"}, {"变阻器2◎", "电阻1∨"}}),
         12, kKappa, {"变阻器2◎", "变阻器1○"}, {"右", "右"}, 2.75, 2.125},
        {"middles wired, a lamp across the left ends",
         nodeList({{"变阻器1◎", "变阻器2◎"}, {"变阻器1○", "电灯1∧"}, {"电灯1∨", "变阻器2○"}, {"变阻器1●", "电阻1∧"}, {"变阻器2●", "电阻2∧"}}),
         14, kMu, {"变阻器1●", "电灯1∧", "变阻器2●"}, {"右", "左"}, 3.0, 1.125},
        {"a folded part as the bridge",
         nodeList({{"变阻器1◎", "变阻器2◎"}, {"变阻器1○", "拟组件2∨"}, {"拟组件2∧", "变阻器2○"}, {"变阻器1●", "电阻1∧"}, {"变阻器2●", "电阻2∧"}}),
         14, kMu, {"变阻器1●", "拟组件2∨", "变阻器2●"}, {"右", "左"}, 4.0, 1.625},
        {"middles across, right ends wired",
         nodeList({{"变阻器1●", "变阻器2●"}, {"变阻器1◎", "电灯1∧"}, {"电灯1∨", "变阻器2◎"}, {"变阻器1○", "电阻1∧"}, {"变阻器2○", "电阻2∧"}}),
         26, kNu, {"变阻器1○", "电灯1∧", "变阻器2○"}, {"左", "右"}, 3.5, 2.0},
        {"left ends wired, right ends across",
         nodeList({{"变阻器1○", "变阻器2○"}, {"变阻器1●", "电灯1∨"}, {"电灯1∧", "变阻器2●"}, {"变阻器1◎", "电阻1∧"}, {"变阻器2◎", "电阻2∧"}}),
         20, kLambda, {"变阻器1◎", "电灯1∨", "变阻器2◎"}, {"右", "左"}, 4.0, 2.125},
    };
    // clang-format on
    for (const PatternCase& c : cases)
        expectPairFold(c, "变阻器1", "变阻器2");
}

// Sizes that tell P (the part opening the members) from Q: A is the folded three-terminal part
// 拟组件2 of width 2 and height 1.5, B a real part.
TEST(PairPatterns, SizesFollowThePartThatOpensTheMembers)
{
    // clang-format off
    const PatternCase cases[] = {
        {"π: left ends wired, B's right end to A's middle",
         nodeList({{"拟组件2○", "变阻器2○"}, {"拟组件2◎", "电灯1∧"}, {"电灯1∨", "变阻器2●"}, {"拟组件2●", "电阻1∧"}, {"变阻器2◎", "电阻2∧"}}),
         19, kPi, {"变阻器2◎", "电灯1∨", "拟组件2●"}, {"左", "左"}, 4.75, 2.625},
        {"ο: A's middle to B's left end, A○ across to B●",
         nodeList({{"拟组件2◎", "变阻器2○"}, {"拟组件2○", "电灯1∧"}, {"电灯1∨", "变阻器2●"}, {"拟组件2●", "电阻1∧"}, {"变阻器2◎", "电阻2∧"}}),
         34, kOmicron, {"变阻器2◎", "电灯1∨", "拟组件2●"}, {"右", "左"}, 4.75, 2.625},
        {"ξ: A's left end to B's middle, A's middle across to B●",
         nodeList({{"拟组件2○", "变阻器2◎"}, {"拟组件2◎", "电灯1∧"}, {"电灯1∨", "变阻器2●"}, {"拟组件2●", "电阻1∧"}, {"变阻器2○", "电阻2∧"}}),
         44, kXi, {"变阻器2○", "电灯1∨", "拟组件2●"}, {"左", "左"}, 4.5, 2.5},
    };
    // clang-format on
    for (const PatternCase& c : cases)
        expectPairFold(c, "拟组件2", "变阻器2");
}

TEST(PairPatterns, ThreeWiresFoldTheLowestPatternAndLeaveTheNewPartBypassed)
{
    // Every end pair is wired, so the fold takes η. The middles share a node, so both terminals of
    // the new part land in it and the part is left bypassed.
    DiagramFolding f(nodeList({{"变阻器1◎", "变阻器2◎"}, {"变阻器1○", "变阻器2○"}, {"变阻器1●", "变阻器2●"}}));
    EXPECT_TRUE(foldThreeTerminalPairs(f.nodes, f.table, f.counter));
    EXPECT_EQ(f.last().kindCode, kEta);
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{"拟组件2∧", "拟组件2∨"}, {}, {}}));
    EXPECT_EQ(f.faults(), QStringList());
}

TEST(PairPatterns, TheSecondBridgeStaysBetweenTheNewEnds)
{
    // Both outer end pairs are bridged, a lamp on the left ends and a bell on the right, but only
    // one bridge goes into the fold.
    DiagramFolding f(nodeList({{"变阻器1◎", "变阻器2◎"},
                               {"变阻器1○", "电灯1∧"},
                               {"电灯1∨", "变阻器2○"},
                               {"变阻器1●", "电铃1∧"},
                               {"电铃1∨", "变阻器2●"}}));
    EXPECT_TRUE(foldThreeTerminalPairs(f.nodes, f.table, f.counter));
    EXPECT_EQ(f.last().members, (QStringList{"变阻器1●", "电灯1∧", "变阻器2●"}));
    // The lamp's nodes and the middle wire empty out, and the bell now runs from the new part's ∧
    // to its ∨, staying between the new ends.
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{}, {}, {}, {"拟组件2∧", "电铃1∧"}, {"电铃1∨", "拟组件2∨"}}));
}

TEST(PairPatterns, NoFoldWithoutTwoCleanLinks)
{
    const struct {
        const char* what;
        NodeList nodes;
    } cases[] = {
        {"the bridge's node holds a third member",
         nodeList({{"变阻器1◎", "变阻器2◎"}, {"变阻器1○", "电灯1∧", "电阻1∧"}, {"电灯1∨", "变阻器2○"}})},
        {"one wire only",
         nodeList({{"变阻器1◎", "变阻器2◎"}, {"变阻器1○", "电灯1∧"}, {"变阻器2○", "电灯1∨", "电阻1∧"}})},
        {"two parts in series instead of one",
         nodeList({{"变阻器1◎", "变阻器2◎"}, {"变阻器1○", "电灯1∧"}, {"电灯1∨", "电阻1∧"}, {"电阻1∨", "变阻器2○"}})},
        {"the virtual source as the bridge",
         nodeList({{"变阻器1◎", "变阻器2◎"}, {"变阻器1○", "拟电源1∧"}, {"拟电源1∨", "变阻器2○"}})},
        {"a wire of three members", nodeList({{"变阻器1◎", "变阻器2◎", "电阻1∧"}, {"变阻器1○", "变阻器2○"}})},
    };
    for (const auto& c : cases) {
        DiagramFolding f(c.nodes);
        const NodeList before = f.nodes;
        EXPECT_FALSE(foldThreeTerminalPairs(f.nodes, f.table, f.counter)) << c.what;
        // A refused fold must leave the listing as it was and make no record, so the counter keeps
        // the fixture's starting value of 1.
        EXPECT_EQ(f.nodes, before) << c.what;
        EXPECT_EQ(f.counter, 1) << c.what;
    }
}

// A pair linked by shared nodes alone (each holding more than two and other than three members):
// the rule set tries only the doubled part on such a pair, so no other group may hold, whichever
// ends share nodes; the doubled part holds where the ends meet crosswise.
TEST(PairPatterns, OnSharedNodesAloneOnlyTheDoubledPartHolds)
{
    using Matcher = std::optional<PairFold> (*)(const PairFacts&, const VirtualPartTable&);
    // clang-format off
    const Matcher others[] = {matchTwoDirectLinks,  matchTwoLoneBridges,     matchSharedNodeLinks, matchLonePartsAcross,
                              matchMiddleBridgeLadders, matchMiddleJoinedToEnd, matchEndToEndRows, matchSideBySide,
                              matchBridgeBetweenEnds, matchMiddleAsOuterEnd, matchBridgeFromMiddles, matchCrossedBridge};
    // clang-format on
    DiagramFolding f(NodeList{});
    // The 512 values of shared cover every subset of the 3×3 end grid, with bit 3·x + y setting
    // shared[x][y]. For example, 5 sets bits 0 and 2, which joins A's end 0 to B's end 0 and to
    // B's end 2.
    int doubled = 0;
    for (int shared = 0; shared < 512; ++shared) {
        // An empty node list gives facts holding only the names and ends, so the grid set below is
        // their only link.
        PairFacts facts = computePairFacts(NodeList(), QStringLiteral("变阻器1"), QStringLiteral("变阻器2"));
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                facts.shared[x][y] = (shared >> (3 * x + y)) & 1;
        // Guards the premise: with only shared nodes set, the facts must report no other kind of
        // link.
        ASSERT_FALSE(facts.linkedBeyondSharedNodes());
        for (Matcher match : others) {
            const std::optional<PairFold> fold = match(facts, f.table);
            // gtest builds the message only when the expectation fails, and fold then holds a
            // value, so reading fold->pattern there always finds one.
            EXPECT_FALSE(fold.has_value()) << "shared " << shared << " folds by pattern " << fold->pattern;
        }
        // The driver's choice must match the doubled part's match exactly, both in whether there
        // is a fold and in its pattern.
        const std::optional<PairFold> fold = firstPairFold(facts, f.table);
        const std::optional<PairFold> expected = matchDoubledThreeTerminal(facts, f.table);
        ASSERT_EQ(fold.has_value(), expected.has_value()) << "shared " << shared;
        if (fold) {
            EXPECT_EQ(fold->pattern, expected->pattern);
            ++doubled;
        }
    }
    // At least one grid must fold, so the sweep cannot pass just by never matching.
    EXPECT_GT(doubled, 0);
}

// ---- Driver ----------------------------------------------------------------------------------

TEST(PairRuleSet, FewerThanTwoThreeTerminalPartsChangeNothing)
{
    // The first listing has no three-terminal part. The second has one rheostat whose middle
    // stands alone. Neither gives a pair.
    for (const NodeList& nodes : {nodeList({{"电灯1∧", "电阻1∧"}, {"电灯1∨", "电阻1∨"}}),
                                  nodeList({{"变阻器1○", "电灯1∧"}, {"变阻器1●", "电灯1∨"}, {"变阻器1◎"}})}) {
        DiagramFolding f(nodes);
        EXPECT_FALSE(foldThreeTerminalPairs(f.nodes, f.table, f.counter));
        EXPECT_EQ(f.nodes, nodes);
        // The fixture's table starts with one record and its counter at 1, and a call with nothing
        // to fold adds neither.
        EXPECT_EQ(f.table.size(), 1);
        EXPECT_EQ(f.counter, 1);
    }
}

// A middle wired to an end of the other part and the two remaining inner ends wired ("κ") reads as
// A's middle to B's end from one listing order and as B's end to A's middle from the other: both
// must make one record, or the drawing would wire the part that opens the members the wrong way.
TEST(PairRuleSet, EitherListingOrderOfAMiddleToEndCircuitGivesOneRecord)
{
    // Each case gives the wire from A's middle, the wire between the remaining inner ends, A's and
    // B's outside nodes, and the sides the record must carry.
    const struct {
        QStringList wire1, wire2, outA, outB;
        QStringList sides;
    } cases[] = {
        {{"变阻器1◎", "变阻器2○"},
         {"变阻器1●", "变阻器2●"},
         {"变阻器1○", "电灯1∧"},
         {"变阻器2◎", "电阻1∨"},
         {"右", "右"}},
        {{"变阻器1◎", "变阻器2●"},
         {"变阻器1●", "变阻器2○"},
         {"变阻器1○", "电灯1∧"},
         {"变阻器2◎", "电阻1∨"},
         {"左", "右"}},
        {{"变阻器1◎", "变阻器2○"},
         {"变阻器1○", "变阻器2●"},
         {"变阻器1●", "电灯1∧"},
         {"变阻器2◎", "电阻1∨"},
         {"右", "左"}},
        {{"变阻器1◎", "变阻器2●"},
         {"变阻器1○", "变阻器2○"},
         {"变阻器1●", "电灯1∧"},
         {"变阻器2◎", "电阻1∨"},
         {"左", "左"}},
    };
    for (const auto& c : cases) {
        // The two listings differ only in whether A's or B's outside node comes first, so the pair
        // is met in opposite orders.
        DiagramFolding aFirst(nodeList({c.outA, c.wire1, c.wire2, c.outB}));
        DiagramFolding bFirst(nodeList({c.outB, c.wire1, c.wire2, c.outA}));
        EXPECT_TRUE(foldThreeTerminalPairs(aFirst.nodes, aFirst.table, aFirst.counter));
        EXPECT_TRUE(foldThreeTerminalPairs(bFirst.nodes, bFirst.table, bFirst.counter));
        EXPECT_EQ(aFirst.last().kindCode, kKappa);
        // The whole records must match, including member order and sides, not just the kind.
        EXPECT_EQ(aFirst.last(), bFirst.last()) << c.wire1.join(",").toStdString();
        EXPECT_EQ(aFirst.last().sides, c.sides) << c.wire1.join(",").toStdString();
    }
}

TEST(PairRuleSet, FoldsEveryPairInOneCallAndReusesEarlierFolds)
{
    // 变阻器1 and 变阻器2 fold first; their new part then bridges the left ends of 变阻器3 and 变阻器4.
    DiagramFolding f(nodeList({{"变阻器1○", "变阻器2○"},
                               {"变阻器1●", "变阻器2●"},
                               {"变阻器1◎", "变阻器3○"},
                               {"变阻器2◎", "变阻器4○"},
                               {"变阻器3◎", "变阻器4◎"},
                               {"变阻器3●", "电灯1∧"},
                               {"变阻器4●", "电灯1∨"}}));
    const NodeList before = f.nodes;
    // One call folds both pairs. The η part for 1 and 2 is written before 3 and 4 are tried, and
    // its terminals then sit alone with the left ends of 3 and 4, so it serves as their bridge.
    EXPECT_TRUE(foldThreeTerminalPairs(f.nodes, f.table, f.counter));
    ASSERT_EQ(f.counter, 3);
    EXPECT_EQ(f.table.at1(2).kindCode, kEta);
    // The members run from 3's right end, through the bridge's terminal on 3's side, to 4's right
    // end. The lamp across the right ends stays outside the new part.
    const VirtualPart second{"拟组件3", kMu, {"变阻器3●", "拟组件2∧", "变阻器4●"}, {"右", "左"}, 0.0, 5.0, 1.375};
    EXPECT_EQ(f.last(), second);
    EXPECT_EQ(f.faults(), QStringList());
    EXPECT_EQ(untracedPairMember(before, f.nodes, f.table), QString());
    // Nothing is left to pair.
    EXPECT_FALSE(foldThreeTerminalPairs(f.nodes, f.table, f.counter));
}

// A counter out of step with the table would name the new part after a place it does not take, and
// later folds would read its size from another record; the name follows the place instead.
TEST(PairRuleSet, TheNewPartIsNamedAfterItsPlaceInTheTable)
{
    DiagramFolding f(
        nodeList({{"变阻器1○", "变阻器2○"}, {"变阻器1●", "变阻器2●"}, {"变阻器1◎", "电灯1∧"}, {"变阻器2◎", "电灯1∨"}}));
    // Puts the counter out of step with the one-record table. The fold names the part 拟组件2 for
    // table place 2 and leaves the counter at 2, not 8.
    f.counter = 7;
    EXPECT_TRUE(foldThreeTerminalPairs(f.nodes, f.table, f.counter));
    EXPECT_EQ(f.counter, 2);
    EXPECT_EQ(f.last().name, "拟组件2");
    EXPECT_EQ(texts(f.nodes), (QList<QStringList>{{}, {}, {"拟组件2∧", "电灯1∧"}, {"拟组件2∨", "电灯1∨"}}));
}

}  // namespace
