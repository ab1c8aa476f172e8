/*
 * Checks classifyThreeTerminalParts, which appends one ThreeTerminalUse to a table for each part
 * marked with ○, ◎ or ●, in order of first appearance, and keeps the entries already there. It
 * rewrites the ends of each part that is not wired at three separate nodes into ∧ and ∨ ends. It
 * returns how many parts are wired at three separate nodes. The tests also use
 * findThreeTerminalUse to look a record up by name, and listThreeTerminalParts to list the parts
 * that still carry end marks.
 */
#include <gtest/gtest.h>

#include "diagram/classification.h"
#include "diagram_fold/fold_test_support.h"
#include "support/qstring_printer.h"
#include "test_classification_print.h"

namespace qm {
namespace {

using test::nodeList;
using test::texts;

// One wiring of the part D: the nodes before and after, and the single record it should leave.
struct ClassCase {
    const char* what;
    NodeList input;
    QList<QStringList> expected;
    // Given as {name, mode, variantA, variantB}, the order in which PrintTo shows them.
    ThreeTerminalUse record;
};

// D is the three-terminal part; A and B are lamps wired to its ends.
TEST(ThreeTerminalClassification, EachWiringGivesItsModeAndRewrite)
{
    // clang-format off
    const ClassCase cases[] = {
        {"three ends in three nodes", nodeList({{"A∧", "D○"}, {"D◎", "B∧"}, {"D●", "A∨", "B∨"}}),
         {{"A∧", "D○"}, {"D◎", "B∧"}, {"D●", "A∨", "B∨"}}, {"D", 0, 0, 0}},
        {"three ends in one node", nodeList({{"A∧", "D○", "D●", "D◎"}, {"A∨", "B∨"}}),
         {{"A∧", "D∧"}, {"A∨", "B∨"}}, {"D", 1, 0, 0}},
        {"left and middle joined", nodeList({{"A∧", "D◎", "D○"}, {"D●", "B∧"}}),
         {{"A∧", "D∧"}, {"D∨", "B∧"}}, {"D", 2, 1, 0}},
        {"middle and right joined", nodeList({{"A∧", "D○"}, {"D●", "B∧", "D◎"}}),
         {{"A∧", "D∨"}, {"D∧", "B∧"}}, {"D", 2, 0, 0}},
        {"left and right joined", nodeList({{"A∧", "D○", "D●"}, {"D◎", "B∧"}}),
         {{"A∧", "D∧"}, {"D∨", "B∧"}}, {"D", 3, 0, 0}},
        {"outer ends apart, middle free", nodeList({{"A∧", "D○"}, {"D●", "B∧"}}),
         {{"A∧", "D∧"}, {"D∨", "B∧"}}, {"D", 4, 1, 0}},
        {"left and middle apart, right free", nodeList({{"A∧", "D○"}, {"D◎", "B∧"}}),
         {{"A∧", "D∨"}, {"D∧", "B∧"}}, {"D", 5, 0, 1}},
        {"middle and right apart, left free", nodeList({{"A∧", "D◎"}, {"D●", "B∧"}}),
         {{"A∧", "D∧"}, {"D∨", "B∧"}}, {"D", 5, 0, 0}},
        {"only the middle", nodeList({{"A∧", "D◎"}, {"A∨", "B∧"}}), {{"A∧", "D∧"}, {"A∨", "B∧"}}, {"D", 6, 0, 0}},
        {"only the left end", nodeList({{"A∧", "D○"}}), {{"A∧", "D∧"}}, {"D", 4, 1, 0}},
        {"only the right end becomes the positive end", nodeList({{"A∧", "D●"}}), {{"A∧", "D∧"}}, {"D", 4, 0, 0}},
        {"left and middle joined, right free", nodeList({{"D○", "A∧", "D◎"}, {"A∨", "B∧"}}),
         {{"D∧", "A∧"}, {"A∨", "B∧"}}, {"D", 2, 1, 0}},
    };
    // clang-format on
    for (const ClassCase& c : cases) {
        // Classification rewrites the list in place, so each case works on a copy.
        NodeList nodes = c.input;
        ThreeTerminalTable table;
        // Modes seen here: 0 is three ends in three nodes, left as they are. 1 is all three ends
        // in one node, which become one ∧. 2 is the middle joined to one outer end, with variantA
        // 1 when that end is the left. 3 is the outer ends joined. 4 is the middle missing, with
        // variantA 1 when the left end is wired. 5 is one outer end missing, with variantB 1 when
        // the right end is the missing one. 6 is only the middle wired.
        const int threeNodeParts = classifyThreeTerminalParts(nodes, table);
        EXPECT_EQ(texts(nodes), c.expected) << c.what;
        EXPECT_EQ(table, ThreeTerminalTable{c.record}) << c.what;
        // Only mode 0 counts toward the return value.
        EXPECT_EQ(threeNodeParts, c.record.mode == 0 ? 1 : 0) << c.what;
    }
}

TEST(ThreeTerminalClassification, PartsAreRecordedInOrderOfFirstAppearance)
{
    // The double-throw switch's first end comes before the rheostat's; "变阻器12" is a part of its
    // own, not an end of "变阻器1". Only the two fully wired parts are counted.
    NodeList nodes = nodeList({{"电源1∧", "双掷开关1◎"},
                               {"双掷开关1○", "变阻器1●", "变阻器12○"},
                               {"双掷开关1●", "变阻器1○"},
                               {"变阻器1◎", "变阻器12◎", "变阻器12●", "电源1∨"}});
    // A record already in the table stays first, and new records are appended after it.
    ThreeTerminalTable table{{"旧", 3, 0, 0}};
    EXPECT_EQ(classifyThreeTerminalParts(nodes, table), 2);
    // 变阻器12 has ◎ and ● in the last node and ○ apart, so it is mode 2 with variantA 0: ○ becomes ∨
    // and the joined pair becomes one ∧.
    EXPECT_EQ(table, (ThreeTerminalTable{
                         {"旧", 3, 0, 0}, {"双掷开关1", 0, 0, 0}, {"变阻器1", 0, 0, 0}, {"变阻器12", 2, 0, 0}}));
    EXPECT_EQ(texts(nodes), (QList<QStringList>{{"电源1∧", "双掷开关1◎"},
                                                {"双掷开关1○", "变阻器1●", "变阻器12∨"},
                                                {"双掷开关1●", "变阻器1○"},
                                                {"变阻器1◎", "变阻器12∧", "电源1∨"}}));
    // Looks up by exact name and returns null for a name not in the table.
    EXPECT_EQ(findThreeTerminalUse(table, "变阻器12")->mode, 2);
    EXPECT_EQ(findThreeTerminalUse(table, "变阻器2"), nullptr);
}

TEST(ThreeTerminalClassification, AfterwardsOnlyFullyWiredPartsKeepEndMarks)
{
    // 变阻器1 is wired at three nodes; 变阻器2 and 双掷开关1 each have two ends in separate nodes.
    NodeList nodes = nodeList({{"电源1∧", "变阻器1○", "双掷开关1○"},
                               {"变阻器1◎", "变阻器2●", "双掷开关1◎"},
                               {"变阻器1●", "变阻器2◎", "电源1∨"}});
    ThreeTerminalTable table;
    EXPECT_EQ(classifyThreeTerminalParts(nodes, table), 1);
    QStringList left;
    // After classification only 变阻器1 keeps its marks, yet all three parts are in the table.
    listThreeTerminalParts(nodes, left);
    EXPECT_EQ(left, QStringList{"变阻器1"});
    EXPECT_EQ(table.size(), 3);
}

TEST(ThreeTerminalClassification, NothingToClassify)
{
    const NodeList input = nodeList({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}, {}});
    // A mark inside an id is no end of that id: the part is not recorded and nothing changes.
    const NodeList oddIds = nodeList({{"电源1∧", "电灯○1∧"}, {"电灯○1∨", "电源1∨"}});
    // No marked end, a mark inside the id, and an empty list each leave the table empty and the
    // nodes as they were.
    for (const NodeList& original : {input, oddIds, NodeList{}}) {
        NodeList nodes = original;
        ThreeTerminalTable table;
        EXPECT_EQ(classifyThreeTerminalParts(nodes, table), 0);
        EXPECT_TRUE(table.isEmpty());
        EXPECT_EQ(nodes, original);
    }
}

}  // namespace
}  // namespace qm
