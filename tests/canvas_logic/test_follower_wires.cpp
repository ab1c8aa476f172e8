// The follower wires, the stretch and bend shares, probe lifting and the clip length.
#include <gtest/gtest.h>

#include "canvas/follower_wires.h"
#include "support/qstring_printer.h"

namespace qm {
namespace {

Wire wire(QList<QPoint> points, const QString& start, const QString& end) { return Wire{0, points, 0, start, end}; }

QList<int> indexes(const QList<FollowerWire>& list)
{
    QList<int> out;
    for (const FollowerWire& f : list)
        out << f.wireIndex;
    return out;
}

TEST(FollowerWires, APartsWiresAreSortedByWhichEndIsOnItAndProbeLinksAreSkipped)
{
    // clang-format off
    const QList<Wire> wires = {
        wire({{0, 0}, {50, 0}}, QStringLiteral("电灯1∧"), QStringLiteral("电阻1∨")),   // 1 start on it
        wire({{0, 0}, {50, 0}}, QStringLiteral("电阻1∧"), QStringLiteral("电灯1∨")),   // 2 end on it
        wire({{0, 0}, {50, 0}}, QStringLiteral("电灯1∧"), QStringLiteral("电灯1∨")),   // 3 wholly on it
        wire({{0, 0}, {50, 0}}, QStringLiteral("电灯1∨"), QString()),                  // 4 free other end
        wire({}, QStringLiteral("电灯1∧"), kProbePositive),                           // 5 a probe's link
        wire({{0, 0}, {50, 0}}, QStringLiteral("电灯1∧"), kProbeNegative),             // 6 drawn to a probe
        wire({{0, 0}, {50, 0}}, QStringLiteral("电灯11∧"), QStringLiteral("电阻1∨")),  // 7 another part
        wire({{0, 0}, {50, 0}}, QStringLiteral("变阻器1左∧"), QStringLiteral("电灯1∧")), // 8 end on it
    };
    // clang-format on
    QList<FollowerWire> atStart, atEnd, whole;
    atStart << FollowerWire{99, {}, {}, {}};  // emptied first
    collectComponentWires(wires, QStringLiteral("电灯1"), atStart, atEnd, whole);
    EXPECT_EQ(indexes(atStart), (QList<int>{1, 6}));
    EXPECT_EQ(indexes(atEnd), (QList<int>{2, 8}));
    EXPECT_EQ(indexes(whole), (QList<int>{3, 4}));
    EXPECT_EQ(atStart.first().points, wires.first().points);

    // A terminal's wires: the rheostat's own text, not its owner.
    collectTerminalWires(wires, QStringLiteral("电灯1∧"), atStart, atEnd, whole);
    EXPECT_EQ(indexes(atStart), (QList<int>{1, 3, 6}));
    EXPECT_EQ(indexes(atEnd), (QList<int>{8}));
    EXPECT_TRUE(whole.isEmpty());
    collectTerminalWires(wires, QStringLiteral("电灯1∨"), atStart, atEnd, whole);
    EXPECT_EQ(indexes(atEnd), (QList<int>{2, 3}));
    EXPECT_EQ(indexes(whole), (QList<int>{4}));
}

TEST(FollowerWires, StretchSharesRoundDownAndAOnePointWireMovesWhole)
{
    const QList<QPoint> four = {{0, 0}, {10, 0}, {20, 0}, {30, 0}};
    EXPECT_EQ(stretchPoints(four, -10, 0, true), (QList<QPoint>{{-10, 0}, {3, 0}, {16, 0}, {30, 0}}));
    EXPECT_EQ(stretchPoints(four, 0, 9, false), (QList<QPoint>{{0, 0}, {10, 3}, {20, 6}, {30, 9}}));
    QList<QPoint> eleven;
    for (int i = 0; i < 11; ++i)
        eleven << QPoint(10 * i, 0);
    EXPECT_EQ(stretchPoints(eleven, 10, 0, false).at(5).x(), 55);
    EXPECT_EQ(stretchPoints(eleven, -7, 0, false).at(5).x(), 46);  // floor(-3.5) = -4
    // Fault: one point divided by zero; it is its own moving end.
    EXPECT_EQ(stretchPoints({{5, 5}}, 7, -3, true), (QList<QPoint>{{12, 2}}));
    EXPECT_EQ(stretchPoints({{5, 5}}, 7, -3, false), (QList<QPoint>{{12, 2}}));
    EXPECT_TRUE(stretchPoints({}, 7, -3, true).isEmpty());
    EXPECT_EQ(travelShare(-10, 1, 3), -4);
    EXPECT_EQ(travelShare(5, 0, 0), 0);
}

TEST(FollowerWires, BendsMoveThePickedPointAndKeepTheEndsEvenAtTheFirstOrLastButOne)
{
    const QList<QPoint> five = {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}};
    EXPECT_EQ(bendPoints(five, 3, 0, 20), (QList<QPoint>{{0, 0}, {10, 10}, {20, 20}, {30, 20}, {40, 0}}));
    // Fault: the shares at g = 1 and g = n - 1 were 0/0; those ends keep their place.
    EXPECT_EQ(bendPoints(five, 4, 0, 20), (QList<QPoint>{{0, 0}, {10, 6}, {20, 13}, {30, 20}, {40, 0}}));
    EXPECT_EQ(bendPoints(five, 1, 0, 20), (QList<QPoint>{{0, 0}, {10, 20}, {20, 13}, {30, 6}, {40, 0}}));
    EXPECT_EQ(bendPoints(five, 6, 0, 20), five);
    EXPECT_EQ(bendPoints({{3, 3}}, 1, 9, 9), (QList<QPoint>{{3, 3}}));
}

TEST(FollowerWires, ShiftingRebuildsFromTheCopiesAndSkipsItemsThatNameNoWire)
{
    QList<Wire> wires = {wire({{0, 0}, {5, 0}}, QStringLiteral("电灯1∧"), QString()),
                         wire({{100, 100}, {200, 100}}, QStringLiteral("电灯1∨"), QStringLiteral("电阻1∧"))};
    const QList<FollowerWire> whole = {FollowerWire{1, {{0, 0}, {5, 0}}, {}, {}}};
    const QList<FollowerWire> atStart = {FollowerWire{2, {{100, 100}, {200, 100}}, {}, {}},
                                         FollowerWire{3, {{1, 1}}, {}, {}}, FollowerWire{0, {{1, 1}}, {}, {}}};
    shiftFollowerWirePoints(wires, atStart, {}, whole, 30, 0);
    shiftFollowerWirePoints(wires, atStart, {}, whole, 20, 4);  // from the copies, not the last step
    EXPECT_EQ(wires.at(0).points, (QList<QPoint>{{20, 4}, {25, 4}}));
    EXPECT_EQ(wires.at(1).points.first(), QPoint(120, 104));
    EXPECT_EQ(wires.at(1).points.last(), QPoint(200, 100));
    EXPECT_EQ(wires.size(), 2);
}

TEST(FollowerWires, LiftingProbesRaisesTheirTipsAndPartsTwoThatShareAPoint)
{
    Component m;
    m.probe1X = 100, m.probe1Y = 100, m.probe2X = 200, m.probe2Y = 100;
    int f1 = 0, f2 = 0;
    liftProbeForWire(m, wire({}, QStringLiteral("电灯1∧"), kProbeNegative), f1, f2);
    EXPECT_EQ(QPoint(m.probe2X, m.probe2Y), QPoint(200, 80));
    EXPECT_EQ(QPoint(m.probe1X, m.probe1Y), QPoint(100, 100));
    EXPECT_EQ(f1, 0);
    EXPECT_EQ(f2, 1);
    m.probe2X = 100, m.probe2Y = 100;
    liftProbeForWire(m, wire({}, kProbePositive, QStringLiteral("电灯1∧")), f1, f2);
    EXPECT_EQ(QPoint(m.probe1X, m.probe1Y), QPoint(120, 80));
    EXPECT_EQ(QPoint(m.probe2X, m.probe2Y), QPoint(80, 80));
    EXPECT_EQ(f1, 1);
}

// Fault: every wire on a lifted probe went, drawn ones too, and the followers were renumbered by
// their terminal texts, so two with the same texts landed on one wire and a follower whose wire
// went kept an index past the list or on another wire.
TEST(FollowerWires, RemovingProbeWiresTakesOnlyLinksAndRenumbersFollowersByPlace)
{
    const QString a = QStringLiteral("电阻测试台1∧");
    OneBasedList<Wire> wires;
    wires << wire({}, kProbePositive, a)  // 1 link: goes
          << wire({{0, 0}, {80, 0}}, a, QString())  // 2 follower
          << wire({{0, 0}, {80, 0}}, kProbePositive, QString())  // 3 drawn to the probe
          << wire({}, kProbePositive, kProbeNegative)  // 4 link: goes
          << wire({{0, 50}, {80, 50}}, a, QString())  // 5 follower, same texts as 2
          << wire({}, kProbeNegative, QStringLiteral("电灯1∧"));  // 6 the other probe's link stays
    QList<FollowerWire> atStart, atEnd, whole;
    collectTerminalWires(wires, a, atStart, atEnd, whole);
    ASSERT_EQ(indexes(whole), (QList<int>{2, 5}));
    whole << FollowerWire{9, {}, {}, {}};  // names no wire
    const QList<int> removed = removeProbeWires(wires, 1, 0, atStart, atEnd, whole);
    EXPECT_EQ(removed, (QList<int>{1, 4}));
    ASSERT_EQ(wires.size(), 4);
    EXPECT_EQ(wires.at1(2).startTerminal, QString());  // the drawn wire stays, its end free
    EXPECT_EQ(wires.at1(2).points, (QList<QPoint>{{0, 0}, {80, 0}}));
    EXPECT_EQ(wires.at1(4).startTerminal, kProbeNegative);
    EXPECT_EQ(indexes(whole), (QList<int>{1, 3}));
    shiftFollowerWirePoints(wires, atStart, atEnd, whole, 10, 0);
    EXPECT_EQ(wires.at1(1).points, (QList<QPoint>{{10, 0}, {90, 0}}));
    EXPECT_EQ(wires.at1(3).points, (QList<QPoint>{{10, 50}, {90, 50}}));
    EXPECT_EQ(wires.at1(2).points, (QList<QPoint>{{0, 0}, {80, 0}}));
}

TEST(FollowerWires, ClipLengthRoundsToTenthsAndNeverEndsInNine)
{
    EXPECT_DOUBLE_EQ(clipLengthFromX(106, 428), 50.0);
    EXPECT_DOUBLE_EQ(clipLengthFromX(13, 525), 82.4);
    EXPECT_DOUBLE_EQ(clipLengthFromX(13, 42), 0.0);
    // Every length over the whole travel: one decimal, never x.9.
    for (int c2 = 42; c2 <= 525; ++c2) {
        const double l = clipLengthFromX(13, c2);
        const long long tenths = std::llround(l * 10);
        EXPECT_NEAR(l * 10, double(tenths), 1e-9);
        EXPECT_NE(tenths % 10, 9) << c2;
        EXPECT_NEAR(l, (c2 + 7 - 49) / 5.8625, 0.16) << c2;
    }
}

TEST(FollowerWires, DropPointsNearTakesTheClosedSquare)
{
    QList<QPoint> points = {{0, 0}, {10, 10}, {11, 0}, {-10, -10}, {30, 30}};
    dropPointsNear(points, 0, 0, 10);
    EXPECT_EQ(points, (QList<QPoint>{{11, 0}, {30, 30}}));
    QList<QPoint> none;
    dropPointsNear(none, 0, 0, 10);
    EXPECT_TRUE(none.isEmpty());
}

}  // namespace
}  // namespace qm
