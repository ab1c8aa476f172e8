// Folds of one three-terminal part "T" with the plain parts around its ends, one table row per
// pattern example: the record made, the nodes afterwards, and that the fold keeps the invariants
// and every member still traces back to a terminal of its own node.
#include <gtest/gtest.h>

#include "diagram/free_branches.h"
#include "diagram/rules/three_terminal_neighbourhoods.h"
#include "diagram_fold_support.h"
#include "support/qstring_printer.h"

using namespace qm;
using qm::test::DiagramFolding;
using qm::test::nodeList;
using qm::test::texts;

namespace {

// Virtual source terminals are written as kSource with ∧ or ∨ in the tables. The lone-part search
// skips them, and a fork holding one is refused.
const QString kSource = kVirtualSourceName;

// Nodes keep their places through a fold: every member of node i afterwards must trace back to a
// real terminal that stood in node i before. Empty when they all do.
QString untracedMembers(const NodeList& before, const NodeList& after, const VirtualPartTable& table)
{
    // Unlike the branch tests' check, the members from before the fold are resolved too, so
    // earlier 拟组件 records in the starting nodes compare by the real terminals they stand for. An
    // empty resolution never passes.
    if (before.size() != after.size())
        return QStringLiteral("%1 nodes became %2").arg(before.size()).arg(after.size());
    for (int i = 1; i <= after.size(); ++i) {
        // stood gathers the real terminals behind node i's members before the fold. expectOneFold
        // gives each earlier record the members Zi∧ and Yi∧ so that these resolve to something.
        QStringList stood;
        for (const QString& member : before.at1(i).terminals)
            stood << resolveVirtualTerminal(member, table);
        for (const QString& member : after.at1(i).terminals) {
            const QString real = resolveVirtualTerminal(member, table);
            // A member the table cannot resolve gives an empty text and is reported, even if stood
            // also holds an empty entry.
            if (real.isEmpty() || !stood.contains(real))
                return QStringLiteral("%1 in node %2 traces to %3").arg(member, QString::number(i), real);
        }
    }
    return {};
}

// "N∧" and "N∨" in an expected node stand for the terminals of the record made.
QList<QStringList> named(QList<QStringList> nodes, const QString& name)
{
    // nodes is taken by value, so the caller's row is left as it is. Every text starting with N is
    // rewritten, which is why no other part in the tables has a name beginning with N; with the
    // name 拟组件5, N∧ becomes 拟组件5∧.
    for (QStringList& node : nodes) {
        for (QString& t : node) {
            if (t.startsWith(u'N'))
                t = name + t.mid(1);
        }
    }
    return nodes;
}

// One table row: a starting netlist and what the single fold on it must make.
struct FoldCase {
    const char* what;
    NodeList nodes;
    std::initializer_list<std::pair<double, double>> earlier;  // sizes of 拟组件2, 拟组件3 ...
    QString code;
    QStringList members;
    // Either L or R below; each record here holds exactly one side.
    QString side;
    double width;
    double height;
    // The nodes afterwards, with N in place of the new record's name; named fills the name in.
    QList<QStringList> after;
    bool traced = true;  // whether the new ends trace back through the terminal resolution
};

// Builds the fixture with the earlier sizes, gives each earlier record members that resolve to
// real-looking terminals, folds once, and compares the new record and the nodes field by field.
// Each row must hold exactly one foldable pattern, since the counter may move by one only.
void expectOneFold(const FoldCase& c)
{
    // Labels every failure below with the row's description.
    SCOPED_TRACE(c.what);
    DiagramFolding f(c.nodes, c.earlier);
    // Earlier records stand for real parts, so that their ends trace back too.
    for (int i = 2; i <= f.table.size(); ++i)
        f.table[i - 1].members = {QStringLiteral("Z%1∧").arg(i), QStringLiteral("Y%1∧").arg(i)};
    // The nodes before the fold, kept for the tracing check at the end.
    const NodeList before = f.nodes;
    ASSERT_TRUE(foldThreeTerminalNeighbourhoods(f.nodes, f.table, f.counter));
    // f.before is the counter before the call, so exactly one record must be made.
    ASSERT_EQ(f.counter, f.before + 1);
    const VirtualPart& made = f.last();
    // The expected name follows the counter: a row with two earlier sizes folds into 拟组件4.
    const QString name = QStringLiteral("拟组件%1").arg(f.counter);
    EXPECT_EQ(made.name, name);
    EXPECT_EQ(made.kindCode, c.code);
    EXPECT_EQ(made.members, c.members);
    EXPECT_EQ(made.sides, QStringList{c.side});
    EXPECT_DOUBLE_EQ(made.width, c.width);
    EXPECT_DOUBLE_EQ(made.height, c.height);
    EXPECT_EQ(made.resistance, 0.0);
    // named turns the row's N∧ and N∨ into the actual name before whole node lists are compared.
    EXPECT_EQ(texts(f.nodes), named(c.after, name));
    EXPECT_EQ(f.faults(), QStringList());
    // Only the row that sets traced to false skips this check; its reason is noted where it sets
    // it.
    if (c.traced) {
        EXPECT_EQ(untracedMembers(before, f.nodes, f.table), QString());
    }
}

// Expected kind codes, one per pattern. Mirrored patterns share a code, as kNotLess serves both
// the left and the right fork, and crossed variants keep their pattern's code.
const QString kAlpha = QStringLiteral("\u03b1");
const QString kEpsilon = QStringLiteral("\u03b5");
const QString kGamma = QStringLiteral("\u03b3");
const QString kBeta = QStringLiteral("\u03b2");
const QString kZeta = QStringLiteral("\u03b6");
const QString kWhiteStar = QStringLiteral("\u2606");
const QString kWhiteTriangle = QStringLiteral("\u25b3");
const QString kWhiteDiamond = QStringLiteral("\u25c7");
const QString kBlackStar = QStringLiteral("\u2605");
const QString kBlackTriangle = QStringLiteral("\u25b2");
const QString kBlackDiamond = QStringLiteral("\u25c6");
const QString kNotLess = QStringLiteral("\u226e");
const QString kProportional = QStringLiteral("\u221d");
const QString kUnion = QStringLiteral("\u222a");
const QString kAllEqual = QStringLiteral("\u224c");
const QString kNotGreater = QStringLiteral("\u226f");
const QString kInfinity = QStringLiteral("\u221e");
const QString kIntersection = QStringLiteral("\u2229");
const QString kReversedTilde = QStringLiteral("\u223d");
// The two side values records get here. Mirrored rows swap them: the left fork rows expect R and
// the right fork rows L.
const QString L = QStringLiteral("左");
const QString R = QStringLiteral("右");

// ---- Lone end parts ----------------------------------------------------------------------

TEST(FindLoneEndParts, TakesTheOnlyOtherPlainMemberOfAnEndsNode)
{
    // For T's left, middle and right ends, each row gives the only other member of that end's node
    // when it is a two-terminal part's terminal, and an empty text otherwise; a 拟组件 terminal
    // counts as a part. In the last row T○ stands in three nodes: node 2 replaces node 1's P∧ with
    // Q∧, and node 3 is passed over because its other member is the virtual source.
    const struct {
        const char* what;
        NodeList nodes;
        LoneEndParts expected;
    } cases[] = {
        {"one at every end", nodeList({{"T○", "P∧"}, {"Q∨", "T◎"}, {"T●", "拟组件5∧"}}), {"P∧", "Q∨", "拟组件5∧"}},
        {"three members", nodeList({{"T○", "P∧", "Q∧"}, {"T◎"}, {"T●"}}), {}},
        {"the virtual source", nodeList({{"T○", "拟电源1∧"}}), {}},
        {"another part's end", nodeList({{"T○", "U◎"}, {"T●", "T◎"}}), {}},
        {"the end standing twice", nodeList({{"T○", "T○"}}), {}},
        {"the last qualifying node", nodeList({{"T○", "P∧"}, {"T○", "Q∧"}, {"T○", "拟电源1∨"}}), {"Q∧", "", ""}},
    };
    for (const auto& c : cases) {
        // The part is given by its bare name, and the nodes by full terminals.
        const LoneEndParts lone = findLoneEndParts(c.nodes, "T");
        EXPECT_EQ(lone.left, c.expected.left) << c.what;
        EXPECT_EQ(lone.middle, c.expected.middle) << c.what;
        EXPECT_EQ(lone.right, c.expected.right) << c.what;
    }
}

// ---- Lone end parts bridging two ends ----------------------------------------------------

TEST(ThreeTerminalNeighbourhoods, LoneEndPartsBridgingTwoEnds)
{
    // clang-format off
    const FoldCase cases[] = {
        {"left lone part into the right end's node", nodeList({{"T○", "P∧"}, {"T●", "P∨", "S∧"}, {"T◎", "S∨", kSource + "∧"}}),
         {{1, 1}, {1, 1}}, kAlpha, {"T◎", "P∧"}, R, 2.75, 1.25,
         {{}, {"N∨", "S∧"}, {"N∧", "S∨", kSource + "∧"}}},
        {"a virtual lone part gives its size", nodeList({{"T○", "拟组件2∧"}, {"T●", "拟组件2∨", "S∧"}, {"T◎", "S∨", kSource + "∧"}}),
         {{3, 2}}, kAlpha, {"T◎", "拟组件2∧"}, R, 4.75, 2.25,
         {{}, {"N∨", "S∧"}, {"N∧", "S∨", kSource + "∧"}}},
        {"one part across both outer ends, left node first",
         nodeList({{"T○", "P∧"}, {"T◎", "S∧", kSource + "∧"}, {"T●", "P∨"}, {"S∨", kSource + "∨"}}), {}, kAlpha,
         {"T◎", "P∨"}, L, 2.75, 1.25, {{"N∨"}, {"N∧", "S∧", kSource + "∧"}, {}, {"S∨", kSource + "∨"}}},
        {"one part across both outer ends, right node first",
         nodeList({{"T●", "P∨"}, {"T◎", "S∧", kSource + "∧"}, {"T○", "P∧"}, {"S∨", kSource + "∨"}}), {}, kAlpha,
         {"T◎", "P∧"}, R, 2.75, 1.25, {{"N∨"}, {"N∧", "S∧", kSource + "∧"}, {}, {"S∨", kSource + "∨"}}},
        {"left and middle lone part, left node first",
         nodeList({{"T○", "P∧"}, {"T◎", "P∨"}, {"T●", "S∧", kSource + "∧"}}), {}, kEpsilon, {"T●", "P∨"}, R, 2.5, 2.0,
         {{"N∨"}, {}, {"N∧", "S∧", kSource + "∧"}}},
        {"left and middle lone part, middle node first",
         nodeList({{"T◎", "P∨"}, {"T○", "P∧"}, {"T●", "S∧", kSource + "∧"}}), {}, kGamma, {"T●", "P∧"}, R, 2.25, 1.25,
         {{"N∨"}, {}, {"N∧", "S∧", kSource + "∧"}}},
        {"middle lone part into the right end's node",
         nodeList({{"T◎", "M∧"}, {"T○", "S∧", kSource + "∧"}, {"T●", "M∨", "S∨"}}), {}, kEpsilon, {"T○", "M∧"}, L, 2.5, 2.0,
         {{}, {"N∧", "S∧", kSource + "∧"}, {"N∨", "S∨"}}},
        {"right lone part into the middle end's node",
         nodeList({{"T●", "P∧"}, {"T○", "S∧", kSource + "∧"}, {"T◎", "P∨", "S∨"}}), {}, kGamma, {"T○", "P∧"}, L, 2.25, 1.25,
         {{}, {"N∧", "S∧", kSource + "∧"}, {"N∨", "S∨"}}},
        {"outer lone parts meeting",
         nodeList({{"T○", "P∧"}, {"T◎", "S∧", kSource + "∧"}, {"T●", "Q∧"}, {"P∨", "Q∨", "R∧"}, {"R∨", "S∨", kSource + "∨"}}),
         {}, kBeta, {"T◎", "P∨", "Q∧"}, L, 3.75, 1.25,
         {{}, {"N∧", "S∧", kSource + "∧"}, {}, {"N∨", "R∧"}, {"R∨", "S∨", kSource + "∨"}},
         // The terminal resolution leads this "∨" to the left lone part's near end, in the left end's node.
         false},
        {"left and middle lone parts meeting",
         nodeList({{"T○", "P∧"}, {"T◎", "M∧"}, {"T●", "S∧", kSource + "∧"}, {"P∨", "M∨", "R∧"}, {"R∨", "S∨", kSource + "∨"}}),
         {}, kZeta, {"T●", "P∧", "M∧"}, R, 2.5, 2.0,
         {{}, {}, {"N∧", "S∧", kSource + "∧"}, {"N∨", "R∧"}, {"R∨", "S∨", kSource + "∨"}}},
        {"right and middle lone parts meeting",
         nodeList({{"T●", "P∧"}, {"T◎", "M∧"}, {"T○", "S∧", kSource + "∧"}, {"P∨", "M∨", "R∧"}, {"R∨", "S∨", kSource + "∨"}}),
         {}, kZeta, {"T○", "P∧", "M∧"}, L, 2.5, 2.0,
         {{}, {}, {"N∧", "S∧", kSource + "∧"}, {"N∨", "R∧"}, {"R∨", "S∨", kSource + "∨"}}},
        {"a node with the right end and both far ends folds the first pattern",
         nodeList({{"T○", "P∧"}, {"T◎", "M∧"}, {"T●", "P∨", "M∨"}}), {}, kAlpha, {"T◎", "P∧"}, R, 2.75, 1.25,
         {{}, {"N∧", "M∧"}, {"N∨", "M∨"}}},
        {"a node with the middle end and both outer far ends",
         nodeList({{"T○", "P∧"}, {"T●", "Q∧"}, {"T◎", "P∨", "Q∨"}}), {}, kGamma, {"T●", "P∧"}, R, 2.25, 1.25,
         {{}, {"N∧", "Q∧"}, {"N∨", "Q∨"}}},
    };
    // clang-format on
    for (const FoldCase& c : cases)
        expectOneFold(c);
}

// ---- Forks at the middle end and behind its lone part -------------------------------------

TEST(ThreeTerminalNeighbourhoods, ForksAtTheMiddleEnd)
{
    // clang-format off
    const FoldCase cases[] = {
        {"fork parts to both outer ends", nodeList({{"T◎", "P∧", "Q∧"}, {"T○", "P∨", "S∧"}, {"T●", "Q∨", "S∨"}}),
         {{1, 1}, {1, 1}}, kWhiteStar, {"T○", "P∨", "Q∧"}, L, 3.5, 2.0, {{}, {"N∧", "S∧"}, {"N∨", "S∨"}}},
        {"fork parts crossed", nodeList({{"T◎", "P∧", "Q∧"}, {"T○", "Q∨", "S∧"}, {"T●", "P∨", "S∨"}}), {}, kWhiteStar,
         {"T○", "Q∨", "P∧"}, L, 3.5, 2.0, {{}, {"N∧", "S∧"}, {"N∨", "S∨"}}},
        {"through the left lone part",
         nodeList({{"T◎", "拟组件2∧", "Q∧"}, {"T○", "L∧"}, {"L∨", "拟组件2∨", "S∧"}, {"T●", "Q∨", "S∨"}}), {{2, 1.5}},
         kWhiteTriangle, {"T○", "L∨", "拟组件2∨", "Q∧"}, L, 4.5, 2.5, {{}, {}, {"N∧", "S∧"}, {"N∨", "S∨"}}},
        {"through the right lone part",
         nodeList({{"T◎", "P∧", "Q∧"}, {"T●", "L∧"}, {"L∨", "P∨", "S∧"}, {"T○", "Q∨", "S∨"}}), {}, kWhiteTriangle,
         {"T●", "L∨", "P∨", "Q∧"}, R, 3.5, 2.0, {{}, {}, {"N∧", "S∧"}, {"N∨", "S∨"}}},
        {"through both outer lone parts",
         nodeList({{"T◎", "P∧", "Q∧"}, {"T○", "K∧"}, {"K∨", "P∨", "S∧"}, {"T●", "M∧"}, {"M∨", "Q∨", "S∨"}}), {},
         kWhiteDiamond, {"T○", "K∨", "M∧", "P∨", "Q∧"}, L, 3.5, 2.0, {{}, {}, {"N∧", "S∧"}, {}, {"N∨", "S∨"}}},
        {"through both outer lone parts, the right one the tallest",
         nodeList({{"T◎", "P∧", "Q∧"}, {"T○", "K∧"}, {"K∨", "P∨", "S∧"}, {"T●", "拟组件2∧"}, {"拟组件2∨", "Q∨", "S∨"}}),
         {{2, 1.5}}, kWhiteDiamond, {"T○", "K∨", "拟组件2∧", "P∨", "Q∧"}, L, 4.5, 2.5,
         {{}, {}, {"N∧", "S∧"}, {}, {"N∨", "S∨"}}},
        {"through both outer lone parts crossed, the right one the tallest",
         nodeList({{"T◎", "P∧", "Q∧"}, {"T○", "K∧"}, {"K∨", "Q∨", "S∧"}, {"T●", "拟组件2∧"}, {"拟组件2∨", "P∨", "S∨"}}),
         {{2, 1.5}}, kWhiteDiamond, {"T○", "K∨", "拟组件2∧", "Q∨", "P∧"}, L, 4.5, 2.5,
         {{}, {}, {"N∧", "S∧"}, {}, {"N∨", "S∨"}}},
        {"behind the middle lone part",
         nodeList({{"M∨", "P∧", "Q∧"}, {"T◎", "M∧"}, {"T○", "P∨", "S∧"}, {"T●", "Q∨", "S∨"}}), {}, kBlackStar,
         {"T○", "M∨", "P∨", "Q∧"}, L, 4.5, 3.0, {{}, {}, {"N∧", "S∧"}, {"N∨", "S∨"}}},
        {"behind the middle lone part, crossed",
         nodeList({{"M∨", "P∧", "Q∧"}, {"T◎", "M∧"}, {"T○", "Q∨", "S∧"}, {"T●", "P∨", "S∨"}}), {}, kBlackStar,
         {"T○", "M∨", "Q∨", "P∧"}, L, 4.5, 3.0, {{}, {}, {"N∧", "S∧"}, {"N∨", "S∨"}}},
        {"behind the middle lone part, through the left lone part",
         nodeList({{"M∨", "拟组件2∧", "Q∧"}, {"T◎", "M∧"}, {"T○", "L∧"}, {"L∨", "拟组件2∨", "S∧"}, {"T●", "Q∨", "S∨"}}),
         {{2, 1.5}}, kBlackTriangle, {"T○", "M∨", "L∨", "拟组件2∨", "Q∧"}, L, 5.5, 3.5,
         {{}, {}, {}, {"N∧", "S∧"}, {"N∨", "S∨"}}},
        {"behind the middle lone part, through the right lone part",
         nodeList({{"M∨", "P∧", "Q∧"}, {"T◎", "M∧"}, {"T●", "L∧"}, {"L∨", "P∨", "S∧"}, {"T○", "Q∨", "S∨"}}), {},
         kBlackTriangle, {"T●", "M∨", "L∨", "P∨", "Q∧"}, R, 4.5, 3.0, {{}, {}, {}, {"N∧", "S∧"}, {"N∨", "S∨"}}},
        {"behind the middle lone part, through both outer lone parts",
         nodeList({{"M∨", "P∧", "Q∧"}, {"T◎", "M∧"}, {"T○", "K∧"}, {"K∨", "P∨", "S∧"}, {"T●", "R∧"}, {"R∨", "Q∨", "S∨"}}),
         {}, kBlackDiamond, {"T○", "M∨", "K∨", "R∧", "P∨", "Q∧"}, L, 4.5, 3.0,
         {{}, {}, {}, {"N∧", "S∧"}, {}, {"N∨", "S∨"}}},
    };
    // clang-format on
    for (const FoldCase& c : cases)
        expectOneFold(c);
}

// ---- Forks at an outer end and behind its lone part --------------------------------------

TEST(ThreeTerminalNeighbourhoods, ForksAtTheOuterEnds)
{
    // clang-format off
    const FoldCase cases[] = {
        {"left fork to the middle and right ends",
         nodeList({{"T○", "P∧", "Q∧"}, {"T◎", "P∨", kSource + "∧"}, {"T●", "Q∨", kSource + "∨"}}), {{1, 1}, {1, 1}},
         kNotLess, {"T●", "Q∨", "P∧"}, R, 2.5, 2.125, {{}, {"N∨", kSource + "∧"}, {"N∧", kSource + "∨"}}},
        {"left fork crossed", nodeList({{"T○", "P∧", "Q∧"}, {"T◎", "Q∨", kSource + "∧"}, {"T●", "P∨", kSource + "∨"}}),
         {}, kNotLess, {"T●", "P∨", "Q∧"}, R, 2.5, 2.125, {{}, {"N∨", kSource + "∧"}, {"N∧", kSource + "∨"}}},
        {"left fork with a virtual member",
         nodeList({{"T○", "拟组件2∧", "Q∧"}, {"T◎", "拟组件2∨", kSource + "∧"}, {"T●", "Q∨", kSource + "∨"}}),
         {{2.5, 2.125}}, kNotLess, {"T●", "Q∨", "拟组件2∧"}, R, 4.0, 3.25,
         {{}, {"N∨", kSource + "∧"}, {"N∧", kSource + "∨"}}},
        {"left fork through the middle lone part",
         nodeList({{"T○", "P∧", "Q∧"}, {"T◎", "L∧"}, {"L∨", "P∨", kSource + "∧"}, {"T●", "Q∨", kSource + "∨"}}), {},
         kProportional, {"T●", "L∧", "Q∨", "P∧"}, R, 2.5, 3.0, {{}, {}, {"N∨", kSource + "∧"}, {"N∧", kSource + "∨"}}},
        {"left fork through the right lone part",
         nodeList({{"T○", "P∧", "Q∧"}, {"T●", "L∧"}, {"L∨", "P∨", kSource + "∨"}, {"T◎", "Q∨", kSource + "∧"}}), {},
         kUnion, {"T●", "L∨", "P∨", "Q∧"}, R, 3.5, 2.125, {{}, {}, {"N∧", kSource + "∨"}, {"N∨", kSource + "∧"}}},
        {"left fork through both lone parts",
         nodeList({{"T○", "P∧", "Q∧"}, {"T◎", "M∧"}, {"M∨", "P∨", "S∧"}, {"T●", "K∧"}, {"K∨", "Q∨", "S∨"}}), {},
         kAllEqual, {"T●", "K∨", "M∧", "Q∨", "P∧"}, R, 3.5, 3.0, {{}, {}, {"N∨", "S∧"}, {}, {"N∧", "S∨"}}},
        {"right fork to the middle and left ends",
         nodeList({{"T●", "P∧", "Q∧"}, {"T◎", "P∨", kSource + "∧"}, {"T○", "Q∨", kSource + "∨"}}), {{1, 1}, {1, 1}},
         kNotLess, {"T○", "Q∨", "P∧"}, L, 2.5, 2.125, {{}, {"N∨", kSource + "∧"}, {"N∧", kSource + "∨"}}},
        {"right fork with a virtual member",
         nodeList({{"T●", "拟组件2∧", "Q∧"}, {"T◎", "拟组件2∨", kSource + "∧"}, {"T○", "Q∨", kSource + "∨"}}),
         {{2, 1.5}}, kNotLess, {"T○", "Q∨", "拟组件2∧"}, L, 3.5, 2.625,
         {{}, {"N∨", kSource + "∧"}, {"N∧", kSource + "∨"}}},
        {"right fork through the middle lone part",
         nodeList({{"T●", "P∧", "Q∧"}, {"T◎", "L∧"}, {"L∨", "P∨", kSource + "∧"}, {"T○", "Q∨", kSource + "∨"}}), {},
         kProportional, {"T○", "L∧", "Q∨", "P∧"}, L, 2.5, 3.0, {{}, {}, {"N∨", kSource + "∧"}, {"N∧", kSource + "∨"}}},
        {"right fork through the left lone part",
         nodeList({{"T●", "P∧", "Q∧"}, {"T○", "L∧"}, {"L∨", "P∨", kSource + "∨"}, {"T◎", "Q∨", kSource + "∧"}}), {},
         kUnion, {"T○", "L∨", "P∨", "Q∧"}, L, 3.5, 2.125, {{}, {}, {"N∧", kSource + "∨"}, {"N∨", kSource + "∧"}}},
        {"right fork through both lone parts",
         nodeList({{"T●", "P∧", "Q∧"}, {"T◎", "M∧"}, {"M∨", "P∨", "S∧"}, {"T○", "K∧"}, {"K∨", "Q∨", "S∨"}}), {},
         kAllEqual, {"T○", "K∨", "M∧", "Q∨", "P∧"}, L, 3.5, 3.0, {{}, {}, {"N∨", "S∧"}, {}, {"N∧", "S∨"}}},
        {"behind the left lone part",
         nodeList({{"K∨", "P∧", "Q∧"}, {"T○", "K∧"}, {"T◎", "P∨", "S∧"}, {"T●", "Q∨", "S∨"}}), {{1, 1}, {1, 1}},
         kNotGreater, {"T●", "K∨", "Q∨", "P∧"}, R, 3.5, 3.125, {{}, {}, {"N∨", "S∧"}, {"N∧", "S∨"}}},
        {"behind the left lone part, crossed",
         nodeList({{"K∨", "P∧", "Q∧"}, {"T○", "K∧"}, {"T◎", "Q∨", "S∧"}, {"T●", "P∨", "S∨"}}), {}, kNotGreater,
         {"T●", "K∨", "P∨", "Q∧"}, R, 3.5, 3.125, {{}, {}, {"N∨", "S∧"}, {"N∧", "S∨"}}},
        {"behind the left lone part, through the middle lone part",
         nodeList({{"K∨", "P∧", "Q∧"}, {"T○", "K∧"}, {"T◎", "B∧"}, {"B∨", "P∨", "S∧"}, {"T●", "Q∨", "S∨"}}), {},
         kInfinity, {"T●", "K∨", "B∧", "Q∨", "P∧"}, R, 3.5, 4.0, {{}, {}, {}, {"N∨", "S∧"}, {"N∧", "S∨"}}},
        {"behind the left lone part, through the right lone part",
         nodeList({{"K∨", "P∧", "Q∧"}, {"T○", "K∧"}, {"T●", "C∧"}, {"C∨", "P∨", "S∨"}, {"T◎", "Q∨", "S∧"}}), {},
         kIntersection, {"T●", "K∨", "C∨", "P∨", "Q∧"}, R, 3.5, 3.125, {{}, {}, {}, {"N∧", "S∨"}, {"N∨", "S∧"}}},
        {"behind the left lone part, through both lone parts",
         nodeList({{"K∨", "P∧", "Q∧"}, {"T○", "K∧"}, {"T◎", "B∧"}, {"B∨", "P∨", "S∧"}, {"T●", "C∧"}, {"C∨", "Q∨", "S∨"}}),
         {}, kReversedTilde, {"T●", "K∨", "C∨", "B∧", "Q∨", "P∧"}, R, 3.5, 4.0,
         {{}, {}, {}, {"N∨", "S∧"}, {}, {"N∧", "S∨"}}},
        {"behind the right lone part",
         nodeList({{"K∨", "P∧", "Q∧"}, {"T●", "K∧"}, {"T◎", "P∨", "S∧"}, {"T○", "Q∨", "S∨"}}), {{1, 1}, {1, 1}},
         kNotGreater, {"T○", "K∨", "Q∨", "P∧"}, L, 3.5, 3.125, {{}, {}, {"N∨", "S∧"}, {"N∧", "S∨"}}},
        {"behind the right lone part, through the middle lone part",
         nodeList({{"K∨", "P∧", "Q∧"}, {"T●", "K∧"}, {"T◎", "B∧"}, {"B∨", "P∨", "S∧"}, {"T○", "Q∨", "S∨"}}), {},
         kInfinity, {"T○", "K∨", "B∧", "Q∨", "P∧"}, L, 3.5, 4.0, {{}, {}, {}, {"N∨", "S∧"}, {"N∧", "S∨"}}},
        {"behind the right lone part, through the left lone part",
         nodeList({{"K∨", "P∧", "Q∧"}, {"T●", "K∧"}, {"T○", "C∧"}, {"C∨", "P∨", "S∨"}, {"T◎", "Q∨", "S∧"}}), {},
         kIntersection, {"T○", "K∨", "C∨", "P∨", "Q∧"}, L, 3.5, 3.125, {{}, {}, {}, {"N∧", "S∨"}, {"N∨", "S∧"}}},
        {"behind the right lone part, through both lone parts",
         nodeList({{"K∨", "P∧", "Q∧"}, {"T●", "K∧"}, {"T◎", "B∧"}, {"B∨", "P∨", "S∧"}, {"T○", "C∧"}, {"C∨", "Q∨", "S∨"}}),
         {}, kReversedTilde, {"T○", "K∨", "C∨", "B∧", "Q∨", "P∧"}, L, 3.5, 4.0,
         {{}, {}, {}, {"N∨", "S∧"}, {}, {"N∧", "S∨"}}},
    };
    // clang-format on
    for (const FoldCase& c : cases)
        expectOneFold(c);
}

// Both fork parts' far ends in one node holding two ends of T: the first case of the pair wins.
TEST(ThreeTerminalNeighbourhoods, ForkEndingBesideTwoEndsTakesTheFirstCase)
{
    // Both fork parts end in node 2, which holds both T◎ and T●, so either part could be read as
    // the one reaching T●.
    DiagramFolding f(nodeList({{"T○", "P∧", "Q∧"}, {"T◎", "T●", "P∨", "Q∨"}}));
    ASSERT_TRUE(foldThreeTerminalNeighbourhoods(f.nodes, f.table, f.counter));
    EXPECT_EQ(f.last().kindCode, kNotLess);
    // The uncrossed reading is taken: Q∨ at T●, as in the left fork row, not the crossed row's
    // {T●, P∨, Q∧}.
    EXPECT_EQ(f.last().members, QStringList({"T●", "Q∨", "P∧"}));
    // The new ends replace T◎ and T● where they stood in node 2, as N∨ and N∧ do in the left fork
    // rows, so both land in one node while node 1 empties.
    EXPECT_EQ(texts(f.nodes), QList<QStringList>({{}, {"拟组件2∨", "拟组件2∧"}}));
}

// A three-terminal part that is itself a folded record takes its size from that record.
TEST(ThreeTerminalNeighbourhoods, AVirtualThreeTerminalPartGivesItsSize)
{
    // One earlier size makes 拟组件2 a 2 by 1.5 record and starts the counter at 2.
    DiagramFolding f(
        nodeList({{"拟组件2○", "P∧", "Q∧"}, {"拟组件2◎", "P∨", kSource + "∧"}, {"拟组件2●", "Q∨", kSource + "∨"}}),
        {{2, 1.5}});
    ASSERT_TRUE(foldThreeTerminalNeighbourhoods(f.nodes, f.table, f.counter));
    EXPECT_EQ(f.last().kindCode, kNotLess);
    // The record's own terminal 拟组件2● is the first member, where a real part would give T●.
    EXPECT_EQ(f.last().members, QStringList({"拟组件2●", "Q∨", "P∧"}));
    // 3.5 and 2.625 are the 1-by-1 left fork figures 2.5 and 2.125 raised by 1 and 0.5, the
    // amounts by which 拟组件2 exceeds a 1-by-1 part. The right fork row with a 2 by 1.5 fork member
    // reaches the same 3.5 by 2.625.
    EXPECT_DOUBLE_EQ(f.last().width, 3.5);
    EXPECT_DOUBLE_EQ(f.last().height, 2.625);
    // The new record is 拟组件3, one past the earlier record.
    EXPECT_EQ(texts(f.nodes), QList<QStringList>({{}, {"拟组件3∨", kSource + "∧"}, {"拟组件3∧", kSource + "∨"}}));
}

// A lone part named after a record the table does not hold (a caller that lost count) is sized as
// a real part instead of being looked up past the table's end.
TEST(ThreeTerminalNeighbourhoods, ALonePartBeyondTheTableCountsAsSizeOne)
{
    // With no earlier sizes, the table holds no 拟组件9 and the counter starts at 1.
    DiagramFolding f(nodeList({{"T○", "拟组件9∧"}, {"T●", "拟组件9∨", "S∧"}, {"T◎", "S∨", kSource + "∧"}}));
    ASSERT_TRUE(foldThreeTerminalNeighbourhoods(f.nodes, f.table, f.counter));
    // The new name comes from the counter, not from the 9 in the lone part's name.
    EXPECT_EQ(f.last().name, "拟组件2");
    // The same 2.75 by 1.25 as the first alpha row, which has the plain part P.
    EXPECT_DOUBLE_EQ(f.last().width, 2.75);
    EXPECT_DOUBLE_EQ(f.last().height, 1.25);
}

// ---- What never folds --------------------------------------------------------------------

TEST(ThreeTerminalNeighbourhoods, LeavesNetlistsWithoutAPatternAlone)
{
    // Each row lacks one condition: T has no plain part at any end, both fork parts end beside the
    // same end, the fork holds three parts, a fork member belongs to the virtual source, or a lone
    // part's far end meets no end of T.
    const struct {
        const char* what;
        NodeList nodes;
    } cases[] = {
        {"no three-terminal part", nodeList({{"P∧", "Q∧"}, {"P∨", "Q∨"}})},
        {"wired only to other three-terminal parts", nodeList({{"T○", "U○"}, {"T◎", "U◎"}, {"T●", "U●"}})},
        {"both fork parts into the left end's node",
         nodeList({{"T◎", "P∧", "Q∧"}, {"T○", "P∨", "Q∨", "S∧"}, {"T●", "S∨", kSource + "∧"}})},
        {"a fork of four members",
         nodeList({{"T◎", "P∧", "Q∧", "R∧"}, {"T○", "P∨", "R∨"}, {"T●", "Q∨", kSource + "∧"}})},
        {"a fork member of the virtual source",
         nodeList({{"T◎", kSource + "∧", "Q∧"}, {"T○", kSource + "∨", "S∧", "X∧"}, {"T●", "Q∨", "S∨", "X∨"}})},
        {"a lone part whose far end meets nothing of T",
         nodeList({{"T○", "P∧"}, {"P∨", "S∧", "R∧", kSource + "∨"}, {"T◎", "S∨", kSource + "∧"}, {"T●", "R∨", "X∧"}})},
    };
    for (const auto& c : cases) {
        DiagramFolding f(c.nodes);
        EXPECT_FALSE(foldThreeTerminalNeighbourhoods(f.nodes, f.table, f.counter)) << c.what;
        EXPECT_EQ(texts(f.nodes), texts(c.nodes)) << c.what;
        // f.before is the counter the fixture was built with, equal here to the table's size; a
        // refusal changes neither.
        EXPECT_EQ(f.counter, f.before) << c.what;
        EXPECT_EQ(f.table.size(), f.before) << c.what;
    }
}

// ---- Order of trial ----------------------------------------------------------------------

TEST(ThreeTerminalNeighbourhoods, AnEarlierNodeWinsOverAnEarlierGroup)
{
    // A middle fork at node 1 and a left lone part into the right end's node at node 3.
    DiagramFolding f(nodeList({{"T◎", "P∧", "Q∧"}, {"T○", "K∧"}, {"T●", "K∨", "Q∨", "S∨"}, {"P∨", "S∧", "拟电源1∧"}}));
    // P∨ ends in node 4, which holds no end of T, so the middle fork at node 1 cannot fold. The
    // search reaches node 3, where K joins T○ to T●'s node.
    ASSERT_TRUE(foldThreeTerminalNeighbourhoods(f.nodes, f.table, f.counter));
    EXPECT_EQ(f.last().kindCode, kAlpha);  // group 1 at node 3: the fork fits no pattern
    // With the fork's far ends beside both outer ends it folds at node 1 before node 3 is tried.
    DiagramFolding g(nodeList({{"T◎", "P∧", "Q∧"}, {"T○", "P∨", "S∧"}, {"T●", "Q∨", "S∨", "K∨"}, {"K∧", "拟电源1∧"}}));
    ASSERT_TRUE(foldThreeTerminalNeighbourhoods(g.nodes, g.table, g.counter));
    // kWhiteStar is the code of the rows whose fork parts lead to both outer ends.
    EXPECT_EQ(g.last().kindCode, kWhiteStar);
}

TEST(ThreeTerminalNeighbourhoods, AtOneNodeTheBridgingLonePartWinsOverTheFork)
{
    // Node 1 is T◎'s fork and holds the far end of the left lone part too.
    DiagramFolding f(nodeList({{"T◎", "K∨", "Q∧"}, {"T○", "K∧"}, {"T●", "Q∨", "S∨"}, {"S∧", "拟电源1∧"}}));
    ASSERT_TRUE(foldThreeTerminalNeighbourhoods(f.nodes, f.table, f.counter));
    // kGamma is the code of the rows where T○'s lone part ends in the middle end's node, so the
    // lone part K was folded rather than the fork with Q.
    EXPECT_EQ(f.table.at1(2).kindCode, kGamma);
}

TEST(ThreeTerminalNeighbourhoods, FoldsEveryPartThatFitsInOneCall)
{
    // Two parts in one call: T, with a lone left part P into T●'s node, and U, with a fork at U◎
    // to U○ and U●. Three earlier sizes put the counter at 4.
    DiagramFolding f(nodeList({{"T○", "P∧"},
                               {"T●", "P∨", "S∧"},
                               {"T◎", "S∨", "拟电源1∧"},
                               {"U◎", "A∧", "B∧"},
                               {"U○", "A∨", "C∧"},
                               {"U●", "B∨", "C∨", "拟电源1∨"}}),
                     {{1, 1}, {1, 1}, {1, 1}});
    ASSERT_TRUE(foldThreeTerminalNeighbourhoods(f.nodes, f.table, f.counter));
    // Each fold takes the next name: T, whose nodes come first, gets 拟组件5, and U gets 拟组件6.
    EXPECT_EQ(f.counter, 6);
    // ASSERT, so that at1(5) and at1(6) below are never read past the table's end.
    ASSERT_EQ(f.table.size(), 6);
    EXPECT_EQ(f.table.at1(5).name, "拟组件5");
    EXPECT_EQ(f.table.at1(5).kindCode, kAlpha);
    EXPECT_EQ(f.table.at1(6).kindCode, kWhiteStar);
    EXPECT_EQ(f.faults(), QStringList());
    // T's nodes read as in the first alpha row and U's as in the first white star row, with empty
    // lists where the lone part and the fork stood.
    EXPECT_EQ(texts(f.nodes), QList<QStringList>({{},
                                                  {"拟组件5∨", "S∧"},
                                                  {"拟组件5∧", "S∨", "拟电源1∧"},
                                                  {},
                                                  {"拟组件6∧", "C∧"},
                                                  {"拟组件6∨", "C∨", "拟电源1∨"}}));
}

}  // namespace
