/*
 * Unit tests for the fold helpers: collecting wire ends into node groups, merging groups that
 * share a terminal text, rewriting and flipping terminal texts, and looking up and appending
 * records in the virtual-part table. Most tests are table-driven, pairing each input with its
 * expected result and labelling failures with a short description. mergeNodeGroups is also
 * compared against a plain pairwise merge on 300 random lists drawn from a fixed seed, so every
 * run sees the same lists. Node lists are built with nodeList and compared through texts from the
 * test support header.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "diagram/fold/fold_helpers.h"
#include "fold_test_support.h"

using namespace qm;
using qm::test::nodeList;
using qm::test::texts;

namespace {

// Builds a table record with only a name and a grid size, leaving every other field at its
// default, for the size lookups below.
VirtualPart sized(const QString& name, double width, double height)
{
    VirtualPart p;
    p.name = name;
    p.width = width;
    p.height = height;
    return p;
}

}  // namespace

TEST(FoldHelpers, CollectWireGroupsTakesWiresWithBothEndsInOrder)
{
    QList<Wire> wires(4);
    wires[0].startTerminal = "电源1∧";
    wires[0].endTerminal = "电灯1∧";
    wires[1].startTerminal = "电灯1∨";  // free end
    wires[2].endTerminal = "开关1∧";
    wires[3].startTerminal = "电灯1∨";
    wires[3].endTerminal = "电源1∨";
    NodeList nodes = nodeList({{"existing∧"}});
    // Wires 1 and 2 each have an empty end, so they are skipped; only wires 0 and 3 become groups,
    // appended after the existing group in wire order.
    collectWireGroups(wires, nodes);
    EXPECT_EQ(texts(nodes), (QList<QStringList>{{"existing∧"}, {"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}}));
}

TEST(FoldHelpers, MergeNodeGroupsKeepsTheEarlierGroup)
{
    // The second case needs a rescan: once {B∧, C∧} joins the first group, that group shares C∧
    // with {C∧, D∧}, which was already passed over, and must still take it in.
    const struct {
        const char* what;
        NodeList in;
        QList<QStringList> out;
    } cases[] = {
        {"later group's other members are appended to the earlier",
         nodeList({{"A∧", "B∧"}, {"C∧", "D∧"}, {"B∧", "E∧"}}),
         {{"A∧", "B∧", "E∧"}, {"C∧", "D∧"}}},
        {"a merge that makes an earlier-skipped group share is caught",
         nodeList({{"A∧", "B∧"}, {"C∧", "D∧"}, {"B∧", "C∧"}}),
         {{"A∧", "B∧", "C∧", "D∧"}}},
        {"middle-end texts of one rheostat join their groups",
         nodeList({{"电灯1∧", "变阻器1◎"}, {"电灯2∨", "电源1∧"}, {"变阻器1◎", "电铃1∨"}}),
         {{"电灯1∧", "变阻器1◎", "电铃1∨"}, {"电灯2∨", "电源1∧"}}},
        {"groups sharing nothing stay apart and in order",
         nodeList({{"A∧", "B∧"}, {"C∧"}, {}}),
         {{"A∧", "B∧"}, {"C∧"}, {}}},
    };
    for (const auto& c : cases) {
        NodeList nodes = c.in;
        mergeNodeGroups(nodes);
        EXPECT_EQ(texts(nodes), c.out) << c.what;
    }
}

// Merging pairwise over the whole list, the plain way: the result mergeNodeGroups must match.
NodeList mergedPairwise(NodeList nodes)
{
    // For each group i, every later group sharing a text is appended to it and removed; the scan
    // over j repeats until nothing merges, because newly appended texts can link i to groups that
    // were already skipped.
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        for (bool merged = true; merged;) {
            merged = false;
            for (qsizetype j = i + 1; j < nodes.size();) {
                const QStringList later = nodes[j].terminals;
                if (std::none_of(later.cbegin(), later.cend(),
                                 [&](const QString& t) { return nodes[i].terminals.contains(t); })) {
                    ++j;
                    continue;
                }
                for (const QString& t : later) {
                    if (!nodes[i].terminals.contains(t))
                        nodes[i].terminals.append(t);
                }
                // j is not advanced here: after the removal, the next group has moved into
                // position j.
                nodes.removeAt(j);
                merged = true;
            }
        }
    }
    return nodes;
}

TEST(FoldHelpers, MergeNodeGroupsMatchesPairwiseMergingOnRandomLists)
{
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        NodeList nodes;
        // Between 1 and 30 groups, each holding 0 to 3 texts drawn from 2 to 41 names, so the
        // lists contain empty groups, repeated texts and chains of shared texts.
        const int groups = 1 + int(random() % 30);
        const int textCount = 2 + int(random() % 40);
        for (int g = 0; g < groups; ++g) {
            NodeGroup group;
            const int size = int(random() % 4);
            for (int k = 0; k < size; ++k)
                group.terminals.append(QStringLiteral("电灯%1∧").arg(random() % textCount));
            nodes.append(group);
        }
        NodeList merged = nodes;
        mergeNodeGroups(merged);
        // ASSERT stops the test at the first failing round, and the message names that round so it
        // can be reproduced from the seed.
        ASSERT_EQ(texts(merged), texts(mergedPairwise(nodes))) << "round " << round;
    }
}

TEST(FoldHelpers, ReplaceTextsFirstPairWinsAndEmptyNewTextDrops)
{
    const struct {
        const char* what;
        QStringList in;
        QStringList pairs;  // old1, new1, ... up to five pairs
        QStringList out;
    } cases[] = {
        {"first pair has priority over a later equal old", {"A", "B"}, {"A", "X", "A", "Y"}, {"X", "B"}},
        {"empty new text drops", {"A", "B", "C"}, {"B", "", "C", "Z"}, {"A", "Z"}},
        {"a new text is not matched again", {"A", "B"}, {"A", "B", "B", "C"}, {"B", "C"}},
        {"empty first old matches an empty member", {"", "A"}, {"", "X"}, {"X", "A"}},
        {"empty later old never matches", {"", "A"}, {"Q", "Q", "", "X"}, {"", "A"}},
        {"fifth pair takes part", {"E", "A"}, {"1", "", "2", "", "3", "", "4", "", "E", "e"}, {"e", "A"}},
        {"untouched members keep their order", {"C", "A", "B"}, {"A", ""}, {"C", "B"}},
    };
    for (const auto& c : cases) {
        QStringList p = c.pairs;
        // Pads to ten texts so that five pairs are always passed; the padding pairs have an empty
        // old text, which the "empty later old never matches" case shows to have no effect.
        while (p.size() < 10)
            p.append(QString());
        QStringList t = c.in;
        replaceTexts(t, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9]);
        EXPECT_EQ(t, c.out) << c.what;
    }
    NodeGroup node{{"电灯1∧", "电灯2∧"}};
    // The NodeGroup overload with a single pair: an empty new text removes that terminal from the
    // node.
    replaceTexts(node, "电灯2∧", "");
    EXPECT_EQ(node.terminals, QStringList{"电灯1∧"});
}

TEST(FoldHelpers, PartnerTerminalTurnsOnlyTwoTerminalMarks)
{
    // Only the final character is turned: "∧" and "∨" swap even when an earlier character is also
    // a mark ("∨∧" gives "∨∨"). Any other last character, or an empty text, gives the "※§※" text.
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {"电灯1∧", "电灯1∨"}, {"拟组件3∨", "拟组件3∧"}, {"∧", "∨"},         {"", "※§※"},
        {"○", "※§※"},         {"双掷开关1◎", "※§※"},    {"电灯1∧x", "※§※"}, {"∨∧", "∨∨"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(partnerTerminal(c.in), c.out) << c.in.toStdString();
}

TEST(FoldHelpers, MakeTextListStopsAtTheFirstEmptyText)
{
    QStringList list{"old"};
    // The list is replaced rather than appended to, and "d" is dropped because it comes after the
    // empty text.
    makeTextList(list, "a", "b", "", "d");
    EXPECT_EQ(list, (QStringList{"a", "b"}));
    makeTextList(list, "1", "2", "3", "4", "5", "6", "7");
    EXPECT_EQ(list.size(), 7);
    // An empty first text leaves the list empty, so the old contents do not survive.
    makeTextList(list, "");
    EXPECT_TRUE(list.isEmpty());
}

TEST(FoldHelpers, TextPredicates)
{
    EXPECT_TRUE(containsText({"a", "b"}, "b"));
    EXPECT_FALSE(containsText({"a", "b"}, "B"));
    // An empty list contains nothing, not even the empty text.
    EXPECT_FALSE(containsText({}, ""));

    EXPECT_TRUE(hasThreeTerminalMark("变阻器1○"));
    EXPECT_TRUE(hasThreeTerminalMark("a◎b"));
    EXPECT_TRUE(hasThreeTerminalMark("●"));
    EXPECT_FALSE(hasThreeTerminalMark("电灯1∧"));
    EXPECT_FALSE(hasThreeTerminalMark(""));

    EXPECT_TRUE(hasThreeTerminalEnd({"电灯1∧", "变阻器1●"}, "变阻器1"));
    EXPECT_FALSE(hasThreeTerminalEnd({"电灯1∧", "变阻器1∧"}, "变阻器1"));
    // The part name must match in full: "变阻器12◎" does not count as an end of "变阻器1".
    EXPECT_FALSE(hasThreeTerminalEnd({"变阻器12◎"}, "变阻器1"));
}

TEST(FoldHelpers, CollectPartNamesClearsAndSkipsRepeats)
{
    QStringList names{"stale"};
    // The old contents are cleared, names seen before are skipped, and the bare "∧" contributes no
    // name.
    collectPartNames(nodeList({{"电灯1∧", "电源1∧"}, {"电灯1∨", "∧", "拟组件2∨"}}), names);
    EXPECT_EQ(names, (QStringList{"电灯1", "电源1", "拟组件2"}));
}

TEST(FoldHelpers, ListThreeTerminalPartsAppendsInFirstSeenOrder)
{
    QStringList names{"双掷开关1"};
    // Names are appended to the existing list; "双掷开关1" is already present and is not added again.
    listThreeTerminalParts(nodeList({{"电灯1∧", "变阻器2●"}, {"双掷开关1○", "变阻器2◎", "拟组件5○"}}), names);
    EXPECT_EQ(names, (QStringList{"双掷开关1", "变阻器2", "拟组件5"}));
}

TEST(FoldHelpers, FlipTerminalMarkExchangesOnlyOuterEnds)
{
    EXPECT_EQ(flipTerminalMark("双掷开关1○"), "双掷开关1●");
    EXPECT_EQ(flipTerminalMark("双掷开关1●"), "双掷开关1○");
    EXPECT_EQ(flipTerminalMark("双掷开关1◎"), "双掷开关1◎");
    EXPECT_EQ(flipTerminalMark("电灯1∧"), "电灯1∧");
    EXPECT_EQ(flipTerminalMark(""), "");
    QStringList list{"A○", "B◎", "C●"};
    flipTerminalMarks(list);
    EXPECT_EQ(list, (QStringList{"A●", "B◎", "C○"}));
}

TEST(FoldHelpers, OtherPairMemberNeverReadsPastTheNode)
{
    // The other member of the first two is returned. A text that is not among them gets the first
    // member, and nodes with fewer than two members give an empty text.
    EXPECT_EQ(otherPairMember("A∧", {"A∧", "B∧"}), "B∧");
    EXPECT_EQ(otherPairMember("B∧", {"A∧", "B∧"}), "A∧");
    EXPECT_EQ(otherPairMember("X∧", {"A∧", "B∧"}), "A∧");
    EXPECT_EQ(otherPairMember("A∧", {"A∧"}), "");
    EXPECT_EQ(otherPairMember("A∧", {}), "");
}

TEST(FoldHelpers, FindThirdMemberTakesTheLastOther)
{
    // In these cases the result is the last non-empty member other than the two given texts; it is
    // empty when there is no such member, or when the second given text is absent from the list.
    EXPECT_EQ(findThirdMember("A", "B", {"A", "B"}), "");
    EXPECT_EQ(findThirdMember("A", "B", {"A", "X", "B", "Y"}), "Y");
    EXPECT_EQ(findThirdMember("A", "B", {"A", "X", "B", ""}), "X");
    EXPECT_EQ(findThirdMember("A", "B", {"A", "X", "Y"}), "");
}

TEST(FoldHelpers, VirtualPartSizeLooksUpTheNumberedRecord)
{
    VirtualPartTable table{sized("拟电源1", 3.0, 1.0), sized("拟组件2", 2.5, 4.0)};
    const struct {
        QString name;
        double width;
        double height;
    } cases[] = {
        {"拟组件2", 2.5, 4.0},           {"拟电源1", 3.0, 1.0},   {"拟组件1", 3.0, 1.0}, {"电灯1", 1.0, 1.0},
        {"拟组件3", 1.0, 1.0},           {"拟组件0", 1.0, 1.0},   {"拟组件", 1.0, 1.0},  {"拟组件x", 1.0, 1.0},
        {"拟组件99999999999", 1.0, 1.0}, {"拟组件2.7", 2.5, 4.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(virtualPartWidth(c.name, table), c.width) << c.name.toStdString();
        EXPECT_EQ(virtualPartHeight(c.name, table), c.height) << c.name.toStdString();
    }
}

TEST(FoldHelpers, MaxTolerantKeepsTheFirstWithinTolerance)
{
    const double justOver = std::nextafter(1e-7, 1.0);
    // justOver is the next double above 1e-7. When b exceeds a by exactly 1e-7, a is kept, and by
    // anything more, b is taken. So {1.0, 1.00000005} keeps 1.0, while {1.0, 1.0000002} takes b.
    const struct {
        double a, b, expected;
    } cases[] = {
        {1.0, 1.00000005, 1.0}, {1.0, 1.0000002, 1.0000002},   {0.0, 1e-7, 0.0}, {0.0, justOver, justOver},
        {2.0, 1.0, 2.0},        {1.00000005, 1.0, 1.00000005},
    };
    for (const auto& c : cases)
        EXPECT_EQ(maxTolerant(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(FoldHelpers, MaxOfFiveRunsTheTolerantMaximum)
{
    EXPECT_EQ(maxOfFive(1.0, 1.00000005), 1.0);
    EXPECT_EQ(maxOfFive(1.0, 1.0000002), 1.0000002);
    EXPECT_EQ(maxOfFive(0.0, 1e-7), 0.0);
    EXPECT_EQ(maxOfFive(0.0, 0.0, 0.0, 0.0, std::nextafter(1e-7, 1.0)), std::nextafter(1e-7, 1.0));
    // 3.00000005 lies within tolerance of the earlier 3.0, so the first 3.0 stays the maximum.
    EXPECT_EQ(maxOfFive(1.0, 3.0, 2.0, 3.00000005, 2.5), 3.0);
    // Omitted values take part as 0.0.
    EXPECT_EQ(maxOfFive(-1.0, -2.0), 0.0);
    EXPECT_EQ(maxOfFive(-1.0, -2.0, -0.5, -0.25, -3.0), -0.25);
}

TEST(FoldHelpers, AppendVirtualPartKeepsCounterAndNamesInStep)
{
    VirtualPartTable table;
    int counter = 0;
    VirtualPart source;
    source.name = kVirtualSourceName;
    // Each call returns the new counter. A part carrying kVirtualSourceName is named "拟电源" plus
    // its number; an unnamed part is named "拟组件" plus its 1-based position in the table.
    EXPECT_EQ(appendVirtualPart(table, counter, source), 1);
    EXPECT_EQ(appendVirtualPart(table, counter, VirtualPart{}), 2);
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(table.at1(1).name, "拟电源1");
    EXPECT_EQ(table.at1(2).name, "拟组件2");
    // A counter out of step with the table is brought back to the table's size.
    counter = 7;
    EXPECT_EQ(appendVirtualPart(table, counter, VirtualPart{}), 3);
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(table.at1(3).name, "拟组件3");
    // Builds a terminal text from the "拟组件" prefix, the number and the mark.
    EXPECT_EQ(virtualTerminal(12, "∨"), "拟组件12∨");
}
