/*
 * Runs makeVirtualSource over a table of small circuits and checks both the rewritten nodes and
 * the one virtual part it adds, then checks isSourceOpen on hand-made node lists. Each case copies
 * its input and starts from an empty part table and a counter at zero. The source must come out as
 * 拟电源1 with kind code "*", no resistance, one empty side, and members holding the switch taken in
 * at each pole around 电源1∧. Its width grows by one per switch taken in, and virtualPartWidth must
 * report the same width by name.
 */
#include <gtest/gtest.h>

#include "diagram/virtual_source.h"
#include "diagram_fold/fold_test_support.h"
#include "support/qstring_printer.h"

namespace qm {
namespace {

using test::nodeList;
using test::texts;

// members is the expected three-slot list: the switch taken in at the positive pole, 电源1∧, then
// the one at the negative pole, each by the end shown in the case, or empty where none was taken
// in.
struct SourceCase {
    const char* what;
    NodeList input;
    QList<QStringList> expected;
    QStringList members;
};

TEST(VirtualSource, SwitchesAtThePolesAreTakenIn)
{
    // clang-format off
    const SourceCase cases[] = {
        {"no switch", nodeList({{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}}),
         {{"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}}, {"", "电源1∧", ""}},
        {"a switch at each pole",
         nodeList({{"电源1∧", "开关1∧"}, {"开关1∨", "电灯1∧"}, {"电灯1∨", "开关2∨"}, {"开关2∧", "电源1∨"}}),
         {{}, {"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}, {}}, {"开关1∨", "电源1∧", "开关2∧"}},
        {"positive side, pole second",
         nodeList({{"电铃1∧", "开关1∨"}, {"开关1∧", "电源1∧"}, {"电铃1∨", "电源1∨"}}),
         {{"电铃1∧", "拟电源1∧"}, {}, {"电铃1∨", "拟电源1∨"}}, {"开关1∨", "电源1∧", ""}},
        {"negative side only",
         nodeList({{"电源1∧", "电灯1∧", "电铃1∧"}, {"电灯1∨", "电铃1∨", "开关3∧"}, {"电源1∨", "开关3∨"}}),
         {{"拟电源1∧", "电灯1∧", "电铃1∧"}, {"电灯1∨", "电铃1∨", "拟电源1∨"}, {}}, {"", "电源1∧", "开关3∨"}},
        {"a switch sharing its node with a third terminal stays out",
         nodeList({{"电源1∧", "开关1∧", "电灯1∧"}, {"开关1∨", "电灯1∨", "电源1∨"}}),
         {{"拟电源1∧", "开关1∧", "电灯1∧"}, {"开关1∨", "电灯1∨", "拟电源1∨"}}, {"", "电源1∧", ""}},
        {"a double-throw switch is no switch here",
         nodeList({{"电源1∧", "双掷开关1○"}, {"双掷开关1◎", "电源1∨"}}),
         {{"拟电源1∧", "双掷开关1○"}, {"双掷开关1◎", "拟电源1∨"}}, {"", "电源1∧", ""}},
        {"one switch across both poles, positive node first",
         nodeList({{"电源1∧", "开关1∧"}, {"开关1∨", "电源1∨"}}), {{}, {"拟电源1∧", "拟电源1∨"}},
         {"开关1∨", "电源1∧", ""}},
        {"one switch across both poles, negative node first",
         nodeList({{"开关1∨", "电源1∨"}, {"电源1∧", "开关1∧"}}), {{}, {"拟电源1∧", "拟电源1∨"}},
         {"", "电源1∧", "开关1∨"}},
        {"source with no wires", {}, {}, {"", "电源1∧", ""}},
    };
    // clang-format on
    for (const SourceCase& c : cases) {
        // makeVirtualSource rewrites the node list in place, so each case works on its own copy.
        NodeList nodes = c.input;
        VirtualPartTable parts;
        // Starting at zero, the source takes number 1, which is why the name checked below is
        // 拟电源1.
        int counter = 0;
        makeVirtualSource(nodes, parts, counter);
        EXPECT_EQ(texts(nodes), c.expected) << c.what;
        ASSERT_EQ(parts.size(), 1) << c.what;
        EXPECT_EQ(counter, 1) << c.what;
        const VirtualPart& source = parts.at1(1);
        EXPECT_EQ(source.name, "拟电源1") << c.what;
        EXPECT_EQ(source.kindCode, "*") << c.what;
        EXPECT_EQ(source.members, c.members) << c.what;
        EXPECT_EQ(source.sides, QStringList{""}) << c.what;
        // Each non-empty outer slot counts as one switch. For {"开关1∨", "电源1∧", "开关2∧"} that gives
        // 2, so the expected width is 3.0.
        const int switches = !c.members.first().isEmpty() + !c.members.last().isEmpty();
        EXPECT_EQ(source.width, 1.0 + switches) << c.what;
        EXPECT_EQ(source.height, 1.0) << c.what;
        EXPECT_EQ(source.resistance, 0.0) << c.what;
        // The folds size the source through its name.
        EXPECT_EQ(virtualPartWidth("拟电源1", parts), source.width) << c.what;
    }
}

// A virtual source end alone in its node counts as open. An empty node list, both ends sharing a
// node, or only a real 电源 end standing alone all count as closed.
TEST(VirtualSource, OpenWhenASourceEndIsAloneInItsNode)
{
    struct Case {
        NodeList nodes;
        bool open;
    };
    const Case cases[] = {
        {{}, false},
        {nodeList({{"拟电源1∧"}}), true},
        {nodeList({{}, {"电灯1∧", "拟组件2∨"}, {"拟电源1∨"}}), true},
        {nodeList({{"拟电源1∧", "拟组件2∧"}, {"拟组件2∨", "拟电源1∨"}}), false},
        {nodeList({{"拟电源1∧", "拟电源1∨"}}), false},
        {nodeList({{"电源1∧"}, {"拟组件3∧"}}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isSourceOpen(c.nodes), c.open) << test::texts(c.nodes).size();
}

}  // namespace
}  // namespace qm
