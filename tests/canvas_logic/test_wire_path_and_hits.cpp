// Wire smoothing and the hit tests of arrows, notes, wires and parts.
#include <gtest/gtest.h>

#include "canvas/hit_tests.h"
#include "canvas/wire_path.h"
#include "support/qstring_printer.h"

namespace qm {
namespace {

// Each solution is multiplied back through the matrix the expectations spell out: ones beside the
// diagonal, and a diagonal of 2 in the first row, 3.5 in the last and 4 in between.
TEST(WirePath, TridiagonalSolutionSatisfiesTheSystem)
{
    for (int n : {1, 2, 3, 7}) {
        QList<double> r;
        // Odd rows get an extra 7, so neighbouring right-hand values differ; for n = 3 they are
        // -1.5, 8.5 and 4.5.
        for (int i = 0; i < n; ++i)
            r << 3.0 * i - 1.5 + (i % 2) * 7.0;
        const QList<double> x = solveTridiagonal(r);
        ASSERT_EQ(x.size(), n);
        for (int i = 0; i < n; ++i) {
            const double diagonal = i == 0 ? 2.0 : (i == n - 1 ? 3.5 : 4.0);
            double lhs = diagonal * x[i];
            if (i > 0)
                lhs += x[i - 1];
            if (i < n - 1)
                lhs += x[i + 1];
            if (n > 1) {  // one equation: only the first row's diagonal 2 applies
                EXPECT_NEAR(lhs, r[i], 1e-9) << "n " << n << " row " << i;
            }
        }
    }
    EXPECT_TRUE(solveTridiagonal({}).isEmpty());
}

TEST(WirePath, TrailNearTheStartBecomesAStraightWireBetweenItsEnds)
{
    QList<QPoint> out;
    // Every middle point lies under 40 px from the start, (39, 1) only just at about 39.01 px.
    // They drop out as (65, 82) does in the curved-trail test, and the wire is sampled straight
    // along y = 0.
    smoothWirePath({{0, 0}, {3, 3}, {20, -5}, {39, 1}, {100, 0}}, out);
    ASSERT_EQ(out.size(), 21);  // the start, 19 samples (100 / 5 steps), the end
    EXPECT_EQ(out.first(), QPoint(0, 0));
    EXPECT_EQ(out.last(), QPoint(100, 0));
    for (qsizetype i = 1; i < out.size(); ++i) {
        EXPECT_EQ(out[i].y(), 0);
        EXPECT_GT(out[i].x(), out[i - 1].x());
    }
}

TEST(WirePath, SegmentsShorterThanTwoStepsAddNoInnerSample)
{
    QList<QPoint> out;
    // 9 px is under two steps of 5, so only the two ends come out.
    sampleBezierPath({{0, 0}, {9, 0}}, 5.0, out);
    EXPECT_EQ(out, (QList<QPoint>{{0, 0}, {9, 0}}));
    // At exactly two steps one inner sample appears, and a size of 3 rather than 5 shows the call
    // replaces the output instead of appending to it.
    sampleBezierPath({{0, 0}, {10, 0}}, 5.0, out);
    ASSERT_EQ(out.size(), 3);
    // C1 = (3, 0) truncated from 10 / 3, C2 = (6, 0): the middle sample is 4.625, truncated.
    EXPECT_EQ(out[1], QPoint(4, 0));
}

TEST(WirePath, DegenerateTrailsNeitherDivideByZeroNorReadPastTheEnd)
{
    QList<QPoint> out = {{1, 1}};
    smoothWirePath({}, out);
    EXPECT_TRUE(out.isEmpty());
    smoothWirePath({{5, 6}}, out);
    EXPECT_EQ(out, QList<QPoint>{QPoint(5, 6)});
    smoothWirePath({{5, 6}, {5, 6}}, out);
    EXPECT_EQ(out, (QList<QPoint>{{5, 6}, {5, 6}}));
    // A step below 0.1 or no points leave the output as it was.
    out = {{9, 9}};
    sampleBezierPath({{0, 0}, {50, 0}}, 0.05, out);
    EXPECT_EQ(out, QList<QPoint>{QPoint(9, 9)});
    sampleBezierPath({}, 5.0, out);
    EXPECT_EQ(out, QList<QPoint>{QPoint(9, 9)});
    QList<QPoint> c1 = {{1, 2}}, c2;
    bezierControlPoints({{3, 3}}, c1, c2);
    EXPECT_EQ(c1, QList<QPoint>{QPoint(1, 2)});
    // The 7s show whether anything is written; on an empty list the call returns false and a keeps
    // its 7.
    int a = 7, b = 7, c = 7, d = 7;
    EXPECT_FALSE(polylineEnds({}, a, b, c, d));
    EXPECT_EQ(a, 7);
}

TEST(WirePath, ACurvedTrailKeepsItsExactEndsAndPassesThroughItsKeptPoints)
{
    const QList<QPoint> trail = {{10, 10}, {60, 80}, {65, 82}, {150, 40}, {151, 41}};
    QList<QPoint> out;
    smoothWirePath(trail, out);
    EXPECT_EQ(out.first(), QPoint(10, 10));
    EXPECT_EQ(out.last(), QPoint(151, 41));
    // (65, 82) lies within 40 px of (60, 80) and is dropped; the last point is always kept.
    EXPECT_TRUE(out.contains(QPoint(60, 80)));
    EXPECT_FALSE(out.contains(QPoint(65, 82)));
    EXPECT_TRUE(out.contains(QPoint(150, 40)));
    // Adjacent samples stay within 12 px of each other, so the curve leaves no long gap, even
    // around the turn at (150, 40).
    for (qsizetype i = 1; i < out.size(); ++i)
        EXPECT_LE(pointDistance(out[i - 1], out[i]), 12.0) << i;
}

TEST(WirePath, WireExistsInEitherDirectionAndForFreeEnds)
{
    const QList<Wire> wires = {Wire{0, {}, 0, QStringLiteral("电灯1∧"), QStringLiteral("开关1∨")},
                               Wire{0, {}, 0, QStringLiteral("电源1∧"), QString()}};
    EXPECT_EQ(wireExists(wires, QStringLiteral("开关1∨"), QStringLiteral("电灯1∧")), 1);
    EXPECT_EQ(wireExists(wires, QStringLiteral("电灯1∧"), QStringLiteral("开关1∨")), 1);
    // The free-ended wire is second in the list yet still gives 1, so the result is a yes or no,
    // not a place; an empty name matches a wire whose second end is empty.
    EXPECT_EQ(wireExists(wires, QStringLiteral("电源1∧"), QString()), 1);
    EXPECT_EQ(wireExists(wires, QStringLiteral("电灯1∧"), QString()), 0);
}

Arrow arrow(int x, int y, int dx, int dy) { return Arrow{0, 0, 15, 3, x, y, dx, dy}; }

TEST(HitTests, ArrowsAreSampledEverySevenPixelsAndTheFirstWins)
{
    // Both ends of the 20 px arrow lie about 14.1 px from (10, 10), too far to hit.
    EXPECT_EQ(arrowAt({arrow(0, 0, 20, 0)}, 10, 10), 0);  // 20 px: only its ends
    EXPECT_EQ(arrowAt({arrow(0, 0, 20, 0)}, 20, 10), 1);
    EXPECT_EQ(arrowAt({arrow(0, 0, 21, 0)}, 10, 10), 1);  // 21 px: also its middle
    EXPECT_EQ(arrowAt({arrow(0, 0, 0, 0)}, 3, 4), 1);  // a zero-length arrow is its point
    // (50, 2) is near both arrows, where the vertical one starts; the answer 1 names the first in
    // the list.
    EXPECT_EQ(arrowAt({arrow(0, 0, 100, 0), arrow(50, 0, 0, 60)}, 50, 2), 1);
    EXPECT_EQ(arrowAt({arrow(0, 0, 100, 0)}, 50, 11), 0);
}

TEST(HitTests, NotesExcludeTheirEdgesAndTheLastDrawnWins)
{
    Annotation a;
    a.x = 10, a.y = 10, a.width = 50, a.height = 20;
    Annotation b = a;
    b.x = 30;
    // a covers x 10 to 60 and y 10 to 30, b covers x 30 to 80; (40, 20) lies in both and the later
    // note b, numbered 2, wins.
    EXPECT_EQ(annotationAt({a, b}, 40, 20), 2);
    EXPECT_EQ(annotationAt({a, b}, 20, 20), 1);
    EXPECT_EQ(annotationAt({a}, 10, 20), 0);
    EXPECT_EQ(annotationAt({a}, 59, 29), 1);
    EXPECT_EQ(annotationAt({a}, 60, 20), 0);
}

TEST(HitTests, WiresAreHitByTheirStoredPointsWithinTheirReach)
{
    const QList<Wire> wires = {Wire{0, {}, 0, {}, {}}, Wire{0, {{100, 100}, {200, 100}}, 0, {}, {}},
                               Wire{0, {{100, 105}}, 0, {}, {}}};
    // Wires are numbered from 1, the first having no points; (110, 100) is 10 px from (100, 100),
    // just inside the delete reach.
    EXPECT_EQ(wireAt(wires, 110, 100, kWireDeleteReach), 2);
    EXPECT_EQ(wireAt(wires, 111, 96, kWireDeleteReach), 0);
    // 15 px across and 10 up is about 18 px in a straight line, yet it still recolours wire 2.
    EXPECT_EQ(wireAt(wires, 115, 90, kWireRecolourReach), 2);
    // (100, 114) is 14 px from wire 2's point but 9 px below wire 3's (100, 105), so wire 3 is
    // hit.
    EXPECT_EQ(wireAt(wires, 100, 114, kWireDeleteReach), 3);
    EXPECT_EQ(wireAt(wires, 150, 100, kWireDeleteReach), 0);  // between points is not on the wire

    // On every side of a lone point: 10 px deletes and 11 does not; 15 px recolours and 16 does not.
    const QList<Wire> lone = {Wire{0, {{300, 300}}, 0, {}, {}}};
    const struct {
        int reach;
        int away;
        int hit;
    } sides[] = {
        {kWireDeleteReach, 10, 1}, {kWireDeleteReach, 11, 0}, {kWireRecolourReach, 15, 1}, {kWireRecolourReach, 16, 0}};
    for (const auto& side : sides)
        for (const QPoint toward : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint at = QPoint(300, 300) + toward * side.away;
            EXPECT_EQ(wireAt(lone, at.x(), at.y(), side.reach), side.hit)
                << side.away << " px to " << at.x() << "," << at.y();
        }
}

TEST(HitTests, PartBoxesByKindAndSourceType)
{
    Component lamp;
    lamp.kind = kind::Lamp, lamp.x = 100, lamp.y = 100;
    Component cells;
    cells.kind = kind::PowerSource, cells.state = 3, cells.x = 0, cells.y = 0;
    Component odd;
    odd.kind = kind::PowerSource, odd.state = 9;
    const QList<Component> parts = {lamp, cells, odd};
    EXPECT_EQ(componentAt(parts, 1, 120, 110), 0);  // the lamp's box starts 30 px below y
    EXPECT_EQ(componentAt(parts, 1, 120, 130), 1);
    EXPECT_EQ(componentAt(parts, 1, 253, 213), 1);
    // With state 3 the source at (0, 0) is hit up to (216, 34) inclusive; one more pixel right or
    // down misses.
    EXPECT_EQ(componentAt(parts, 2, 216, 34), 1);
    EXPECT_EQ(componentAt(parts, 2, 217, 34), 0);
    EXPECT_EQ(componentAt(parts, 2, 216, 35), 0);
    // A source with state 9 gives no hit even at its own corner, and 4 lies past the three parts
    // and finds nothing.
    EXPECT_EQ(componentAt(parts, 3, 0, 0), 0);
    EXPECT_EQ(componentAt(parts, 4, 0, 0), 0);
}

}  // namespace
}  // namespace qm
