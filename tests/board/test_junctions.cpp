/*
 * Tests for a board's junction bookkeeping. Each junction is a grid point listing the wires that
 * start there, the wires that end there and the part terminals on it, plus a dot flag. The free
 * functions are checked on bare lists: adding, renaming and removing entries, splitting point
 * lists and finding the wire under a node. The fixture fills a board directly and then drives the
 * board-level steps: attaching wires, detaching a part's terminals and rebuilding a part's
 * junctions, which cuts wires at its nodes, deletes the pieces inside it and links neighbouring
 * parts. Expected junctions are built with one local helper, so the dot rule is written once.
 */
#include <gtest/gtest.h>

#include "board/junctions.h"
#include "board/shape_codes.h"

namespace qm {
namespace {

const QString kR1Up = QStringLiteral("电阻1∧");
const QString kR1Down = QStringLiteral("电阻1∨");
const QString kR2Up = QStringLiteral("电阻2∧");

// Builds the junction a test expects. The dot is computed here by the rule the functions under
// test must follow, so a wrong dot shows up as a failed equality.
JunctionNode junction(QPoint p, QList<int> starting, QList<int> ending, QStringList terminals)
{
    JunctionNode j;
    j.point = p;
    j.startingWires = starting;
    j.endingWires = ending;
    j.terminals = terminals;
    // Three or more entries of any kind give a dot. Wires {5, 6} and {4} plus two terminals make
    // five entries, so dot 1; a single ending wire makes one, so dot 0.
    j.dot = starting.size() + ending.size() + terminals.size() >= 3 ? 1 : 0;
    return j;
}

// Builds board contents directly rather than through the functions under test, so each test starts
// from a known wire list and numbering.
class BoardJunctions : public ::testing::Test {
protected:
    int addWire(QList<QPoint> points)
    {
        Wire w;
        // Numbers come from the board's highest number, so the first wire is 1 and the second 2. A
        // wire the code under test creates afterwards takes the next number, which is 3 in the cut
        // tests.
        w.number = ++board.boardHighestWireNumber;
        w.points = points;
        w.colour = 0x0000FF;
        board.boardWires.append(w);
        return w.number;
    }
    int addPart(const QString& id, int code, int x, int y)
    {
        Component c;
        c.id = id;
        c.picture = code;
        // The state is derived from the picture code, so a switch added here has the state its
        // code implies.
        c.state = stateOfShapeCode(code);
        c.x = x;
        c.y = y;
        board.boardParts.append(c);
        // Returns the new part's 1-based index, which is the form rebuildPartJunctions and
        // detachBoardPartTerminals take.
        return int(board.boardParts.size());
    }
    QList<int> wireNumbers() const
    {
        QList<int> out;
        for (const Wire& w : board.boardWires)
            out.append(w.number);
        return out;
    }
    // Returns a pointer into boardWires, or null when no wire has that number; read it before
    // anything changes the board again.
    const Wire* wire(int number) const
    {
        for (const Wire& w : board.boardWires)
            if (w.number == number)
                return &w;
        return nullptr;
    }

    BoardDocument board;
};

TEST(ContainsInt, Table)
{
    // The result is 1 or 0, not a count: two copies of 4 still give 1.
    EXPECT_EQ(containsInt({}, 0), 0);
    EXPECT_EQ(containsInt({3, 4}, 4), 1);
    EXPECT_EQ(containsInt({4, 4}, 4), 1);
    EXPECT_EQ(containsInt({3, 4}, 5), 0);
}

TEST(AddToJunction, AppendsInOrderWithoutRepeatsAndSetsTheDot)
{
    JunctionList js;
    // Zero wire numbers and an empty text add nothing, so this call yields one starting wire and
    // one terminal.
    addToJunction(js, {2, 3}, 5, 0, 0, 0, kR1Up, QString());
    ASSERT_EQ(js.size(), 1);
    EXPECT_EQ(js.at1(1), junction({2, 3}, {5}, {}, {kR1Up}));

    addToJunction(js, {7, 7}, 0, 0, 9, 0);  // another node: a second junction at the end
    // The same point updates the first junction in place and keeps its position. Wire 5 and kR1Up
    // are already there and are not repeated, and the -1 end adds nothing.
    addToJunction(js, {2, 3}, 5, 6, 4, -1, kR1Up, kR2Up);
    ASSERT_EQ(js.size(), 2);
    EXPECT_EQ(js.at1(1), junction({2, 3}, {5, 6}, {4}, {kR1Up, kR2Up}));
    EXPECT_EQ(js.at1(1).dot, 1);
    EXPECT_EQ(js.at1(2), junction({7, 7}, {}, {9}, {}));
    EXPECT_EQ(js.at1(2).dot, 0);
}

// A new junction given the same wire or text twice lists it once, as an existing one does;
// a repeat would count towards the dot.
TEST(AddToJunction, NewJunctionListsARepeatedArgumentOnce)
{
    JunctionList js;
    // Two entries remain, below the three a dot needs.
    addToJunction(js, {1, 1}, 4, 4, 0, 0, kR1Up, kR1Up);
    ASSERT_EQ(js.size(), 1);
    EXPECT_EQ(js.at1(1), junction({1, 1}, {4}, {}, {kR1Up}));
    EXPECT_EQ(js.at1(1).dot, 0);
}

TEST(ReplaceInJunctions, ReplacesInPlaceRemovesAndDropsThinJunctions)
{
    JunctionList js = {
        junction({0, 0}, {1, 2, 3}, {4}, {}),
        junction({1, 0}, {}, {2}, {kR1Up}),
        junction({2, 0}, {7}, {}, {}),  // already thin: dropped by any call
        junction({3, 0}, {2}, {2}, {kR1Up, kR1Down}),
    };
    // Here the starting wire 2 becomes 9, the ending wire 2 is removed and kR1Up is removed.
    // Junctions left with one entry or none are then dropped: (1, 0) is emptied, and (2, 0) has
    // only one wire.
    replaceInJunctions(js, 2, 9, 2, 0, kR1Up, QString());
    ASSERT_EQ(js.size(), 2);
    // The new number takes the old one's place, so {1, 2, 3} becomes {1, 9, 3}; with the ending
    // wire 4 that is four entries, so the dot stays.
    EXPECT_EQ(js.at1(1), junction({0, 0}, {1, 9, 3}, {4}, {}));
    EXPECT_EQ(js.at1(1).dot, 1);
    // (1, 0) kept nothing; (3, 0) keeps the renumbered start and the other terminal.
    EXPECT_EQ(js.at1(2), junction({3, 0}, {9}, {}, {kR1Down}));
    EXPECT_EQ(js.at1(2).dot, 0);

    // Only terminals change in this call: kR1Down is renamed kR2Up in place, and with all wire
    // numbers zero no wire entry is touched.
    replaceInJunctions(js, 0, 0, 0, 0, kR1Down, kR2Up);
    EXPECT_EQ(js.at1(2).terminals, QStringList{kR2Up});
}

TEST(ReplaceInJunctions, RemovingTheLastTerminalBesideOneWireEndDropsTheJunction)
{
    JunctionList js = {junction({4, 4}, {}, {3}, {kR1Up})};
    // Only one ending wire is left, a single entry, so the junction goes.
    replaceInJunctions(js, 0, 0, 0, 0, kR1Up, QString());
    EXPECT_TRUE(js.isEmpty());
}

TEST_F(BoardJunctions, FindWireAtNodeReportsVerticesAndSegmentInteriors)
{
    // Wire 1 bends at (4, 0); wire 2 shares its start (0, 0) with wire 1.
    addWire({{0, 0}, {4, 0}, {4, 6}});
    addWire({{0, 0}, {0, 3}});
    // Each expected value gives the wire, a 1-based point index, and 1 on a vertex or 0 inside a
    // segment. Inside a segment the index is the point that ends it, so (2, 0), between points 1
    // and 2 of wire 1, gives {1, 2, 0}. At the shared (0, 0) the earlier wire, 1, is reported, and
    // off every wire all three fields are 0.
    struct Row {
        QPoint node;
        WireAtNode expected;
    };
    // clang-format off
    const Row rows[] = {
        {{0, 0}, {1, 1, 1}}, {{2, 0}, {1, 2, 0}}, {{4, 0}, {1, 2, 1}}, {{4, 3}, {1, 3, 0}},
        {{4, 6}, {1, 3, 1}}, {{0, 2}, {2, 2, 0}}, {{0, 3}, {2, 2, 1}}, {{5, 0}, {0, 0, 0}},
        {{2, 1}, {0, 0, 0}},
    };
    // clang-format on
    for (const Row& r : rows)
        EXPECT_EQ(findWireAtNode(board, r.node), r.expected) << r.node.x() << "," << r.node.y();
}

TEST(SplitPointList, PointKIsInBothHalves)
{
    const QList<QPoint> pts = {{0, 0}, {1, 0}, {1, 1}};
    struct Row {
        int k;
        int before;
        int after;
    };
    // Point k goes into both halves: with three points, k = 2 gives the first two and the last
    // two. A k past the end gives everything before and nothing after, and k = 0 gives two empty
    // lists.
    for (const Row& r : {Row{1, 1, 3}, Row{2, 2, 2}, Row{3, 3, 1}, Row{4, 3, 0}, Row{0, 0, 0}}) {
        QList<QPoint> before;
        QList<QPoint> after;
        splitPointList(pts, r.k, before, after);
        EXPECT_EQ(before, pts.mid(0, r.before)) << r.k;
        EXPECT_EQ(after, pts.mid(pts.size() - r.after)) << r.k;
    }
}

TEST(StartsWithSegment, EitherDirection)
{
    const QList<QPoint> pts = {{1, 1}, {3, 1}, {3, 4}};
    // Only the first segment counts, in either direction. A one-point list has no segment, so even
    // a matching point gives 0.
    EXPECT_EQ(startsWithSegment(pts, {1, 1}, {3, 1}), 1);
    EXPECT_EQ(startsWithSegment(pts, {3, 1}, {1, 1}), 1);
    EXPECT_EQ(startsWithSegment(pts, {3, 1}, {3, 4}), 0);
    EXPECT_EQ(startsWithSegment({{1, 1}}, {1, 1}, {1, 1}), 0);
}

TEST_F(BoardJunctions, AttachAtAnEndAddsToTheEndsJunction)
{
    const int w = addWire({{0, 0}, {3, 0}});
    // (3, 0) is the wire's last point, so the wire is listed as ending there and is not split.
    attachWireToJunction(board, 0, 0, kR1Up, findWireAtNode(board, {3, 0}), {3, 0});
    // Wire 7 is listed as starting at (0, 0) beside the existing wire, which also starts there.
    // Each junction has two entries, so neither has a dot.
    attachWireToJunction(board, 7, 0, QString(), findWireAtNode(board, {0, 0}), {0, 0});
    ASSERT_EQ(board.boardJunctions.size(), 2);
    EXPECT_EQ(board.boardJunctions.at1(1), junction({3, 0}, {}, {w}, {kR1Up}));
    EXPECT_EQ(board.boardJunctions.at1(2), junction({0, 0}, {w, 7}, {}, {}));
    EXPECT_EQ(board.boardWires.size(), 1);
}

TEST_F(BoardJunctions, VerticalSymbolOnAHorizontalWireCutsItAndShowsADot)
{
    const int a = addWire({{0, 5}, {10, 5}});
    addWire({{10, 5}, {10, 9}});
    addToJunction(board.boardJunctions, {10, 5}, 2, 0, a, 0);
    const int part = addPart(QStringLiteral("电阻1"), 26, 3, 5);  // top node (4, 5)

    // The part's top node lies inside wire a, so a is cut there. a keeps the head, and a new wire
    // numbered from the board's highest (3) takes the tail, is placed right after a and copies its
    // colour. The junction at (10, 5) then lists the new wire instead of a.
    rebuildPartJunctions(board, part);

    const int b = 3;
    EXPECT_EQ(board.boardHighestWireNumber, b);
    EXPECT_EQ(wireNumbers(), (QList<int>{a, b, 2}));
    EXPECT_EQ(wire(a)->points, (QList<QPoint>{{0, 5}, {4, 5}}));
    EXPECT_EQ(wire(b)->points, (QList<QPoint>{{4, 5}, {10, 5}}));
    EXPECT_EQ(wire(b)->colour, wire(a)->colour);
    ASSERT_EQ(board.boardJunctions.size(), 2);
    // Where the wire used to end, its tail now ends.
    EXPECT_EQ(board.boardJunctions.at1(1), junction({10, 5}, {2}, {b}, {}));
    // The cut point gets the tail starting, the head ending and the part's terminal: three
    // entries, hence the dot.
    EXPECT_EQ(board.boardJunctions.at1(2), junction({4, 5}, {b}, {a}, {kR1Up}));
    EXPECT_EQ(board.boardJunctions.at1(2).dot, 1);
}

TEST_F(BoardJunctions, WireThroughAHorizontalSymbolLosesThePieceInside)
{
    addWire({{0, 5}, {10, 5}});
    const int part = addPart(QStringLiteral("电阻1"), 25, 3, 4);  // left (3, 5), right (5, 5)

    // Both side nodes (3, 5) and (5, 5) lie on the wire. The outer pieces remain as wires 1 and 3,
    // and the piece between the nodes is not kept, so no wire 2 is left.
    rebuildPartJunctions(board, part);

    EXPECT_EQ(wireNumbers(), (QList<int>{1, 3}));
    EXPECT_EQ(wire(1)->points, (QList<QPoint>{{0, 5}, {3, 5}}));
    EXPECT_EQ(wire(3)->points, (QList<QPoint>{{5, 5}, {10, 5}}));
    ASSERT_EQ(board.boardJunctions.size(), 2);
    // Each node has one wire end and one terminal, two entries, so neither gets a dot.
    EXPECT_EQ(board.boardJunctions.at1(1), junction({3, 5}, {}, {1}, {kR1Up}));
    EXPECT_EQ(board.boardJunctions.at1(2), junction({5, 5}, {3}, {}, {kR1Down}));
}

TEST_F(BoardJunctions, WireBendingAtTheCentreIsDeleted)
{
    addWire({{3, 5}, {4, 5}, {4, 4}});  // left node, centre, top node
    const int kept = addWire({{3, 5}, {4, 5}, {4, 4}, {8, 4}});  // four points: always kept
    const int part = addPart(QStringLiteral("电阻1"), 25, 3, 4);

    // The three-point wire lies wholly on the part's nodes and centre, so it is deleted and its
    // number leaves every junction; the four-point wire goes on to (8, 4) and stays.
    rebuildPartJunctions(board, part);

    EXPECT_EQ(wireNumbers(), QList<int>{kept});
    for (const JunctionNode& j : board.boardJunctions) {
        EXPECT_FALSE(containsInt(j.startingWires, 1));
        EXPECT_FALSE(containsInt(j.endingWires, 1));
    }
}

// A wire too short to draw is dropped, and with it every junction entry naming it.
TEST_F(BoardJunctions, DroppedShortWireLeavesNoNumberInTheJunctions)
{
    // A single point cannot be drawn. The part is placed at (0, 0), away from it, yet the rebuild
    // still removes it.
    const int lone = addWire({{9, 9}});
    const int other = addWire({{9, 9}, {12, 9}});
    addToJunction(board.boardJunctions, {9, 9}, lone, other, 0, 0, kR2Up);
    const int part = addPart(QStringLiteral("电阻1"), 25, 0, 0);

    rebuildPartJunctions(board, part);

    EXPECT_EQ(wireNumbers(), QList<int>{other});
    ASSERT_EQ(board.boardJunctions.size(), 1);
    // Only the other wire and the terminal remain, two entries, so the junction survives without a
    // dot.
    EXPECT_EQ(board.boardJunctions.at1(1), junction({9, 9}, {other}, {}, {kR2Up}));
}

TEST_F(BoardJunctions, AttachToAMissingWireChangesNothing)
{
    addWire({{0, 0}, {4, 0}});
    const BoardDocument before = board;
    // Wire 5 does not exist and an empty WireAtNode names no wire; both calls leave the wires, the
    // junctions and the numbering as they were.
    attachWireToJunction(board, 3, 0, kR1Up, WireAtNode{5, 2, 0}, {2, 0});
    attachWireToJunction(board, 3, 0, kR1Up, WireAtNode{}, {2, 0});
    EXPECT_EQ(board.boardWires, before.boardWires);
    EXPECT_EQ(board.boardJunctions, before.boardJunctions);
    EXPECT_EQ(board.boardHighestWireNumber, before.boardHighestWireNumber);
}

TEST_F(BoardJunctions, SideBySideSymbolsShareANodeWithoutADot)
{
    addPart(QStringLiteral("电阻1"), 25, 0, 0);
    const int right = addPart(QStringLiteral("电阻2"), 25, 2, 0);

    // Rebuilding only the right part still links its left node to the left part's right node at
    // (2, 1).
    rebuildPartJunctions(board, right);

    ASSERT_EQ(board.boardJunctions.size(), 1);
    // Two terminals and no wires make two entries, so there is no dot even though two parts meet.
    EXPECT_EQ(board.boardJunctions.at1(1), junction({2, 1}, {}, {}, {kR1Down, kR2Up}));
}

// A drag: the symbol's links are removed, it moves, and it is linked again where it lands.
TEST_F(BoardJunctions, MovingASymbolAwayUnlinksItAndLandingOnAWireLinksIt)
{
    addPart(QStringLiteral("电阻1"), 25, 0, 0);
    const int moving = addPart(QStringLiteral("电阻2"), 25, 2, 0);
    rebuildPartJunctions(board, moving);
    ASSERT_EQ(board.boardJunctions.size(), 1);

    const int w = addWire({{6, 0}, {6, 8}});
    // The only junction held kR1Down and kR2Up. Removing kR2Up leaves one entry, so the junction
    // is dropped.
    detachBoardPartTerminals(board, moving);
    EXPECT_TRUE(board.boardJunctions.isEmpty());
    // The part record is moved directly; its junctions are not updated until the rebuild below.
    board.boardParts.at1(moving).x = 5;
    board.boardParts.at1(moving).y = 3;  // left node (5, 4), right node (7, 4): the wire runs through the centre
    rebuildPartJunctions(board, moving);

    // Cut at the top and bottom nodes (no terminals there); the piece through the centre is gone.
    EXPECT_EQ(wireNumbers(), (QList<int>{w, 3}));
    EXPECT_EQ(wire(w)->points, (QList<QPoint>{{6, 0}, {6, 3}}));
    EXPECT_EQ(wire(3)->points, (QList<QPoint>{{6, 5}, {6, 8}}));
    for (const JunctionNode& j : board.boardJunctions) {
        EXPECT_FALSE(j.terminals.contains(QStringLiteral("电阻1∨")));
        // No remaining wire has number 2, and the check makes sure no junction still lists it.
        EXPECT_FALSE(containsInt(j.startingWires, 2));
        EXPECT_FALSE(containsInt(j.endingWires, 2));
    }
}

TEST_F(BoardJunctions, DiagonalNeighbourIsLinkedFromEitherSide)
{
    const int horizontal = addPart(QStringLiteral("电阻1"), 25, 0, 0);  // right node (2, 1)
    const int vertical = addPart(QStringLiteral("电阻2"), 26, 1, 1);  // top node (2, 1)

    // The terminal order depends on which part is rebuilt, so the list is sorted before comparing.
    // The junctions are cleared each round, so a single rebuild must produce the link on its own.
    for (int moved : {horizontal, vertical}) {
        SCOPED_TRACE(moved);
        board.boardJunctions.clear();
        rebuildPartJunctions(board, moved);
        ASSERT_EQ(board.boardJunctions.size(), 1);
        EXPECT_EQ(board.boardJunctions.at1(1).point, QPoint(2, 1));
        QStringList terms = board.boardJunctions.at1(1).terminals;
        terms.sort();
        EXPECT_EQ(terms, (QStringList{kR1Down, kR2Up}));
    }
}

TEST_F(BoardJunctions, DetachRemovesOnlyThatSymbolsTerminals)
{
    // Part 1 is the rheostat. Part 2, the resistor at (2, 0), has its left terminal kR1Up at (2,
    // 1), beside one of the rheostat's terminals.
    const int rheostat = addPart(QStringLiteral("变阻器1"), 29, 0, 0);
    addPart(QStringLiteral("电阻1"), 25, 2, 0);
    board.boardJunctions = {
        junction({0, 1}, {4}, {}, {QStringLiteral("变阻器1左∧")}),
        junction({1, 0}, {5}, {6}, {QStringLiteral("变阻器1右∧")}),
        junction({2, 1}, {}, {}, {QStringLiteral("变阻器1右∨"), kR1Up}),
    };
    // Every terminal of part 1 goes. (0, 1) keeps one wire and is dropped, (1, 0) keeps its two
    // wires, and (2, 1) keeps only kR1Up and is dropped.
    detachBoardPartTerminals(board, rheostat);
    ASSERT_EQ(board.boardJunctions.size(), 1);
    EXPECT_EQ(board.boardJunctions.at1(1), junction({1, 0}, {5}, {6}, {}));

    board.boardJunctions = {junction({2, 1}, {3}, {}, {kR1Up, kR1Down})};
    // Index 2 is the resistor, so both of its terminals go; the lone wire that remains is one
    // entry, and the junction is dropped.
    detachBoardPartTerminals(board, 2);
    EXPECT_TRUE(board.boardJunctions.isEmpty());
}

}  // namespace
}  // namespace qm
