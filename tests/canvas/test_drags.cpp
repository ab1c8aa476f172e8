// The select tool's gestures driven with real mouse events: parts with their wires, wire ends,
// bends, the pan, the rheostat's slider, the test bench's clips and the multimeter's probes.
#include <QLineEdit>
#include <algorithm>
#include <functional>
#include <utility>

#include "canvas/follower_wires.h"
#include "canvas/wire_path.h"
#include "canvas_fixture.h"
#include "model/components.h"
#include "model/document_text.h"

namespace qm::test {
namespace {

const QString kUp = QStringLiteral("∧");
const QString kDown = QStringLiteral("∨");

// A straight wire sampled every 5 px, as the wire tool leaves a straight trail.
QList<QPoint> straight(QPoint a, QPoint b)
{
    QList<QPoint> points;
    smoothWirePath({a, b}, points);
    return points;
}

QList<QPoint> shifted(QList<QPoint> points, QPoint by)
{
    for (QPoint& p : points)
        p += by;
    return points;
}

class DragTest : public CanvasTest {
protected:
    const Component& part(int i) { return doc().componentList.at1(i); }
    Component& partRef(int i) { return doc().componentList.at1(i); }
    const Wire& wireAt(int i) { return doc().wireList.at1(i); }
    QString term(int i, const QString& mark) { return part(i).id + mark; }
    // Appends a straight wire between two terminals (an empty text leaves that end free).
    int addWire(QPoint from, QPoint to, const QString& start, const QString& end)
    {
        doc().wireList.append(Wire{0, straight(from, to), 0, start, end});
        return int(doc().wireList.size());
    }
    void selectTool()
    {
        chooseTool("实物_选择");
        ASSERT_EQ(tool(), QString());
    }
    // Press, a few moves on the way, release.
    void drag(QPoint from, QPoint to)
    {
        press(from.x(), from.y());
        move((from.x() * 2 + to.x()) / 3, (from.y() * 2 + to.y()) / 3);
        move((from.x() + to.x() * 2) / 3, (from.y() + to.y() * 2) / 3);
        move(to.x(), to.y());
        release(to.x(), to.y());
    }
    void solveNow() { app->solveCircuit(); }
};

TEST_F(DragTest, APartTakesItsWiresAlongAndPushesOneSnapshotOnlyWhenItMoved)
{
    const int lamp = place(QStringLiteral("电灯"), 250, 200);
    const int resistor = place(QStringLiteral("电阻"), 450, 400);
    const QPoint up = anchor(lamp, kUp), down = anchor(lamp, kDown), rDown = anchor(resistor, kDown);
    const int across = addWire(up, rDown, term(lamp, kUp), term(resistor, kDown));
    const int own = addWire(up + QPoint(0, 1), down + QPoint(0, 60), term(lamp, kUp), term(lamp, kDown));
    const int loose = addWire(down, down + QPoint(0, 90), term(lamp, kDown), QString());
    const QList<QPoint> acrossBefore = wireAt(across).points, ownBefore = wireAt(own).points,
                        looseBefore = wireAt(loose).points;
    selectTool();
    const QPoint body(part(lamp).x + 75, part(lamp).y + 50);
    const QPoint start(part(lamp).x, part(lamp).y);
    const qsizetype before = snapshots();
    const int solvesBefore = solves;

    drag(body, body + QPoint(30, -20));
    EXPECT_EQ(QPoint(part(lamp).x, part(lamp).y), start + QPoint(30, -20));
    // The wire to the resistor stretches: its start follows the lamp, its end stays.
    EXPECT_EQ(wireAt(across).points.first(), acrossBefore.first() + QPoint(30, -20));
    EXPECT_EQ(wireAt(across).points.last(), acrossBefore.last());
    EXPECT_EQ(wireAt(across).endTerminal, term(resistor, kDown));
    // Wires wholly on the lamp, or on it with a free end, move unchanged.
    EXPECT_EQ(wireAt(own).points, shifted(ownBefore, {30, -20}));
    EXPECT_EQ(wireAt(loose).points, shifted(looseBefore, {30, -20}));
    EXPECT_EQ(doc().selectedComponent, lamp);
    EXPECT_EQ(snapshots(), before + 1);
    EXPECT_EQ(solves, solvesBefore);  // moving a part does not change the circuit
    EXPECT_TRUE(gesture().followerWiresAtStart.isEmpty());

    // There and back again: nothing changed, no snapshot; the wires are back exactly.
    const QPoint moved = body + QPoint(30, -20);
    press(moved.x(), moved.y());
    move(moved.x() + 40, moved.y() + 40);
    move(moved.x(), moved.y());
    release(moved.x(), moved.y());
    EXPECT_EQ(snapshots(), before + 1);
    EXPECT_EQ(wireAt(own).points, shifted(ownBefore, {30, -20}));
}

TEST_F(DragTest, AWireEndDraggedOntoAnotherLampMovesTheCurrentThere)
{
    const int source = place(QStringLiteral("电源"), 120, 60);
    const int lamp1 = place(QStringLiteral("电灯"), 200, 250);
    const int lamp2 = place(QStringLiteral("电灯"), 450, 250);
    const int feed = addWire(anchor(source, kUp), anchor(lamp1, kUp), term(source, kUp), term(lamp1, kUp));
    addWire(anchor(lamp1, kDown), anchor(source, kDown) + QPoint(0, 1), term(lamp1, kDown), term(source, kDown));
    addWire(anchor(lamp2, kDown), anchor(source, kDown), term(lamp2, kDown), term(source, kDown));
    solveNow();
    ASSERT_GT(part(lamp1).current, 0.0);
    ASSERT_EQ(part(lamp2).current, 0.0);
    selectTool();
    const QPoint end = wireAt(feed).points.last();
    const qsizetype before = snapshots();

    click(end.x() - 3, end.y() - 20);  // a point of the wire: only picks it
    EXPECT_EQ(gesture().grabbedWire, feed);
    EXPECT_EQ(wireAt(feed).endTerminal, term(lamp1, kUp));
    int solvesBefore = solves;
    press(end.x() + 5, end.y() - 12);  // near its end: detached and solved
    EXPECT_EQ(gesture().draggingWireEnd, 1);
    EXPECT_EQ(wireAt(feed).endTerminal, QString());
    EXPECT_EQ(solves, solvesBefore + 1);
    EXPECT_EQ(part(lamp1).current, 0.0);
    const QPoint target = anchor(lamp2, kUp);
    move(end.x() + 100, end.y() - 30);
    move(target.x() + 5, target.y() - 12);
    EXPECT_EQ(wireAt(feed).points.first(), anchor(source, kUp));  // the kept end stays
    release(target.x(), target.y());
    EXPECT_EQ(wireAt(feed).endTerminal, term(lamp2, kUp));
    EXPECT_EQ(wireAt(feed).points.last(), target);
    EXPECT_EQ(doc().selectedComponent, lamp2);
    EXPECT_GT(part(lamp2).current, 0.0);
    EXPECT_EQ(part(lamp1).current, 0.0);
    EXPECT_EQ(gesture().grabbedWire, 0);
    EXPECT_EQ(snapshots(), before + 1);
}

// A picked wire's end held at its terminal: a press and release that leave it where it lies change
// nothing (no point added, no step, nothing new to save), wherever the release arrives; an end
// carried away and let go is joined where it is drawn, as one step, also on its own terminal; one
// let go where no terminal lies is freed there, as one step, even with as many points as at the
// press.
TEST_F(DragTest, APickedWiresEndChangesTheWireOnlyWhereItIsDrawnElsewhere)
{
    const int source = place(QStringLiteral("电源"), 120, 60);
    const int lamp1 = place(QStringLiteral("电灯"), 200, 250);
    const int lamp2 = place(QStringLiteral("电灯"), 450, 250);
    const int feed = addWire(anchor(source, kUp), anchor(lamp1, kUp), term(source, kUp), term(lamp1, kUp));
    app->pushExperimentSnapshot();  // the wire is a step of its own, as the wire tool's
    selectTool();
    const QPoint end = wireAt(feed).points.last();
    const QPoint at = end + QPoint(5, -12);  // where the pupil takes it
    const QPoint other = anchor(lamp2, kUp);
    const QPoint away(60, 45);
    const QPoint below(0, 25);  // the end under the lamp, where no part or terminal lies
    struct Row {
        const char* name;
        std::function<void()> gesture;
        QString joined;  // the terminal the end names after it
        QPoint drawnAt;  // where the end lies after it
        bool changed;
    };
    const QList<Row> rows = {
        {"pressed and let go", [&] { release(at.x(), at.y()); }, term(lamp1, kUp), end, false},
        {"carried away and back to the press point",
         [&] {
             move(at.x() + away.x(), at.y() + away.y());
             move(at.x(), at.y());
             release(at.x(), at.y());
         },
         term(lamp1, kUp), end, false},
        {"held while the window moves, then let go",
         [&] {
             const QPoint now = moveWindowUnderPointer(at, away);
             release(now.x(), now.y());
         },
         term(lamp1, kUp), end, false},
        {"carried away and back onto its own terminal",
         [&] {
             move(at.x() + away.x(), at.y() + away.y());
             move(at.x() + 2, at.y() + 1);
             release(at.x() + 2, at.y() + 1);
         },
         term(lamp1, kUp), end, true},
        {"carried onto empty canvas and let go there",
         [&] {
             const QPoint to = at + below;
             move(at.x(), at.y() + 12);
             move(to.x(), to.y());
             release(to.x(), to.y());
         },
         QString(), end + below, true},
        {"carried onto the other lamp, the window moving before the release",
         [&] {
             move(other.x() + 5, other.y() - 12);
             const QPoint now = moveWindowUnderPointer(other + QPoint(5, -12), away);
             release(now.x(), now.y());
         },
         term(lamp2, kUp), other, true},
    };
    const QPoint home = window().pos();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString before = experimentDocumentText(doc());
        const qsizetype steps = snapshots();
        click(end.x() - 3, end.y() - 20);  // a point of the wire: picks it
        ASSERT_EQ(gesture().grabbedWire, feed);
        press(at.x(), at.y());
        ASSERT_EQ(gesture().draggingWireEnd, 1);
        row.gesture();
        window().move(home);
        QApplication::processEvents();
        EXPECT_EQ(wireAt(feed).endTerminal, row.joined);
        EXPECT_EQ(wireAt(feed).points.last(), row.drawnAt);
        EXPECT_EQ(wireEndOffItsTerminal(doc()), QString());
        EXPECT_EQ(experimentDocumentText(doc()) != before, row.changed);
        EXPECT_EQ(snapshots(), steps + (row.changed ? 1 : 0));
        if (row.changed) {
            window().action(QStringLiteral("工具条:后退"))->trigger();
            EXPECT_EQ(experimentDocumentText(doc()), before);
        }
    }
}

// A picked wire's free end, its start or its end, is taken by a press within 15 px of it in x and in
// y; 16 px away (and no point of the wire within 10 px) the press lets the wire go.
TEST_F(DragTest, APickedWiresFreeEndIsTakenWithinFifteenPixels)
{
    const int lamp = place(QStringLiteral("电灯"), 120, 300);
    const QPoint up = anchor(lamp, kUp), down = anchor(lamp, kDown);
    // Both wires rise 250 px from the lamp's terminals to their free ends.
    const int freeEnd = addWire(up, up - QPoint(0, 250), term(lamp, kUp), QString());
    const int freeStart = addWire(down - QPoint(0, 250), down, QString(), term(lamp, kDown));
    selectTool();
    const struct {
        QPoint by;
        int taken;
    } presses[] = {{{15, 0}, 1}, {{16, 0}, 0}, {{0, -15}, 1}, {{0, -16}, 0}, {{-15, 15}, 1}, {{-15, 16}, 0}};
    for (const int w : {freeEnd, freeStart})
        for (const auto& p : presses) {
            const QPoint free = w == freeEnd ? wireAt(w).points.last() : wireAt(w).points.first();
            SCOPED_TRACE(testing::Message() << (w == freeEnd ? "end " : "start ") << p.by.x() << ", " << p.by.y());
            const Wire before = wireAt(w);
            const QPoint body = before.points.at(before.points.size() / 2);
            click(body.x(), body.y());
            ASSERT_EQ(gesture().grabbedWire, w);
            const QPoint at = free + p.by;
            press(at.x(), at.y());
            EXPECT_EQ(gesture().draggingWireEnd, p.taken);
            EXPECT_EQ(gesture().grabbedWire, p.taken == 1 ? w : 0);
            EXPECT_EQ(gesture().draggingComponent, 0);
            release(at.x(), at.y());
            EXPECT_EQ(wireAt(w), before);  // let go where it was taken: unchanged
        }
}

TEST_F(DragTest, DroppedWireEndsAreRefusedPulledBackOrClearedAway)
{
    const int lamp1 = place(QStringLiteral("电灯"), 200, 200);
    const int lamp2 = place(QStringLiteral("电灯"), 450, 200);
    const int meter = place(QStringLiteral("流表双"), 300, 420);
    const int joined = addWire(anchor(lamp1, kUp), anchor(lamp2, kUp), term(lamp1, kUp), term(lamp2, kUp));
    const int dragged =
        addWire(anchor(lamp1, kDown), anchor(lamp1, kDown) + QPoint(160, 120), term(lamp1, kDown), QString());
    const int shortFree = addWire({30, 450}, {90, 450}, QString(), QString());  // 60 px: cleared at any drop
    // The meter's middle positive terminal is in use.
    addWire(anchor(lamp2, kDown), QPoint(part(meter).x + 74, part(meter).y + 139), term(lamp2, kDown),
            term(meter, kUp));
    partRef(meter).state = 1;
    // Free wires at the purge's edge: less than 70 px apart in both x and y, they go.
    const struct {
        QPoint from, to;
        bool stays;
    } edges[] = {{{20, 20}, {89, 20}, false},
                 {{20, 40}, {90, 40}, true},
                 {{130, 20}, {130, 89}, false},
                 {{150, 20}, {150, 90}, true}};
    for (const auto& e : edges)
        addWire(e.from, e.to, QString(), QString());
    ASSERT_EQ(doc().wireList.size(), 8);
    selectTool();
    auto grabEnd = [&](int w) {
        const QPoint end = wireAt(w).points.last();
        click(wireAt(w).points.at(wireAt(w).points.size() / 2).x(),
              wireAt(w).points.at(wireAt(w).points.size() / 2).y());
        press(end.x(), end.y());
        ASSERT_EQ(gesture().draggingWireEnd, 1);
    };

    // Onto the second positive terminal while the first is in use: pulled back, not attached.
    grabEnd(dragged);
    const QPoint right(part(meter).x + 121, part(meter).y + 139);
    move(right.x(), right.y());
    release(right.x(), right.y());
    for (const auto& e : edges) {
        const bool there = std::any_of(doc().wireList.begin(), doc().wireList.end(), [&](const Wire& w) {
            return w.points.first() == e.from && w.points.last() == e.to;
        });
        EXPECT_EQ(there, e.stays) << (e.to - e.from).x() << " by " << (e.to - e.from).y();
    }
    ASSERT_EQ(doc().wireList.size(), 5);  // the short free wires went at the drop
    EXPECT_EQ(doc().wireList.at1(1).startTerminal, term(lamp1, kUp));
    const Wire& back = doc().wireList.at1(2);
    EXPECT_EQ(back.endTerminal, QString());
    for (const QPoint& p : back.points)
        EXPECT_FALSE(std::abs(p.x() - (part(meter).x + 97)) <= 80 && std::abs(p.y() - (part(meter).y + 131)) <= 80);
    EXPECT_EQ(part(meter).state, 1);
    Q_UNUSED(shortFree);
    Q_UNUSED(joined);

    // Onto the terminal its kept end is on: the wire goes, nothing is solved.
    const int solvesBefore = solves;
    grabEnd(2);
    const QPoint onLamp2 = anchor(lamp2, kUp);
    move(onLamp2.x(), onLamp2.y());
    const QPoint own = anchor(lamp1, kDown);
    move(own.x(), own.y());
    release(own.x(), own.y());
    EXPECT_EQ(doc().wireList.size(), 4);
    EXPECT_EQ(doc().wireList.at1(2).endTerminal, term(meter, kUp));
    EXPECT_EQ(solves, solvesBefore);  // its end was already free: nothing is solved
}

TEST_F(DragTest, AWireEndDroppedOnAProbeIsPulledBackWithTheMessageAndAWireLeftWithoutPointsGoes)
{
    const int lamp = place(QStringLiteral("电灯"), 200, 150);
    const int meter = place(QStringLiteral("多用表"), 470, 120);
    const QPoint a = anchor(lamp, kUp);
    // Probe ∧'s tip rests just below the lamp's terminal; the wire's every point lies near it.
    partRef(meter).probe1X = a.x() + 10;
    partRef(meter).probe1Y = a.y() + 5;
    const int w = addWire(a, a + QPoint(25, 0), term(lamp, kUp), QString());
    selectTool();
    click(a.x() + 15, a.y());
    press(a.x() + 25, a.y());
    ASSERT_EQ(gesture().draggingWireEnd, 1);
    ASSERT_EQ(gesture().grabbedWire, w);
    move(a.x() + 20, a.y() + 14);
    release(a.x() + 20, a.y() + 14);
    // Every point lay within the pull-back square: the empty wire is gone, nothing read past it.
    EXPECT_TRUE(doc().wireList.isEmpty());
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last(), QStringLiteral("提示：|程序只支持用表笔去接触导线端头，不支持用导线去连接表笔。"));
    Q_UNUSED(meter);
}

TEST_F(DragTest, BendingAWireMovesThePickedPointAndKeepsItsEnds)
{
    const int lamp1 = place(QStringLiteral("电灯"), 150, 200);
    const int lamp2 = place(QStringLiteral("电灯"), 500, 200);
    const int w = addWire(anchor(lamp1, kDown), anchor(lamp2, kUp), term(lamp1, kDown), term(lamp2, kUp));
    const QList<QPoint> before = wireAt(w).points;
    selectTool();
    const QPoint mid = before.at(before.size() / 2);
    const qsizetype snaps = snapshots();
    click(mid.x(), mid.y() + 4);
    ASSERT_EQ(gesture().grabbedWire, w);
    press(mid.x(), mid.y() + 4);
    EXPECT_GT(gesture().grabbedWirePoint, 1);
    EXPECT_LT(gesture().grabbedWirePoint, int(before.size()));
    move(mid.x(), mid.y() + 30);
    move(mid.x(), mid.y() + 64);
    release(mid.x(), mid.y() + 64);
    const Wire& bent = wireAt(w);
    EXPECT_EQ(bent.points.first(), before.first());
    EXPECT_EQ(bent.points.last(), before.last());
    int lowest = 0;
    for (const QPoint& p : bent.points)
        lowest = std::max(lowest, p.y());
    EXPECT_GE(lowest, mid.y() + 30);
    EXPECT_EQ(bent.startTerminal, term(lamp1, kDown));
    EXPECT_EQ(bent.endTerminal, term(lamp2, kUp));
    EXPECT_EQ(gesture().grabbedWire, 0);
    EXPECT_EQ(gesture().wireBendMoved, 0);
    EXPECT_EQ(snapshots(), snaps + 1);

    // A picked wire that is pressed but not bent stays picked and pushes nothing.
    const QPoint inner = bent.points.at(10);
    click(inner.x(), inner.y());
    click(inner.x(), inner.y());
    EXPECT_EQ(gesture().grabbedWire, w);
    EXPECT_EQ(snapshots(), snaps + 1);

    // Bent away and back to the press point: the wire is as it was, not resampled, and no step.
    const QList<QPoint> kept = bent.points;
    press(inner.x(), inner.y());
    move(inner.x() + 20, inner.y() + 50);
    move(inner.x(), inner.y());
    release(inner.x(), inner.y());
    EXPECT_EQ(wireAt(w).points, kept);
    EXPECT_EQ(snapshots(), snaps + 1);
}

TEST_F(DragTest, PanningMovesEverythingAndComingBackRestoresEveryPosition)
{
    const int lamp = place(QStringLiteral("电灯"), 150, 150);
    const int meter = place(QStringLiteral("多用表"), 450, 100);
    const int w = addWire(anchor(lamp, kUp), anchor(lamp, kUp) + QPoint(0, 120), term(lamp, kUp), QString());
    doc().arrowList.append(Arrow{0, 0, 15, 3, 60, 440, 40, 0});
    Annotation note;
    note.x = 300, note.y = 420, note.width = 50, note.height = 20;
    doc().annotationList.append(note);
    const ExperimentDocument start = doc();
    selectTool();
    const qsizetype snaps = snapshots();
    const QPoint empty(330, 300);
    press(empty.x(), empty.y());
    move(empty.x() + 10, empty.y() - 4);
    move(empty.x() + 25, empty.y() - 10);
    EXPECT_EQ(QPoint(part(lamp).x, part(lamp).y),
              QPoint(start.componentList.at1(lamp).x + 25, start.componentList.at1(lamp).y - 10));
    EXPECT_EQ(part(meter).probe2X, start.componentList.at1(meter).probe2X + 25);
    EXPECT_EQ(part(meter).probe1Y, start.componentList.at1(meter).probe1Y - 10);
    EXPECT_EQ(wireAt(w).points, shifted(start.wireList.at1(w).points, {25, -10}));
    EXPECT_EQ(doc().arrowList.at1(1).x, 85);
    EXPECT_EQ(doc().annotationList.at1(1).y, 410);
    move(empty.x(), empty.y());
    release(empty.x(), empty.y());
    EXPECT_EQ(doc().componentList, start.componentList);
    EXPECT_EQ(doc().wireList, start.wireList);
    EXPECT_EQ(doc().arrowList, start.arrowList);
    EXPECT_EQ(doc().annotationList, start.annotationList);
    EXPECT_EQ(snapshots(), snaps);  // back where it began: no snapshot

    drag(empty, empty + QPoint(-7, 12));
    EXPECT_EQ(doc().arrowList.at1(1).y, 452);
    EXPECT_EQ(snapshots(), snaps + 1);
}

TEST_F(DragTest, TheRheostatsSliderRaisesTheResistanceAndTheAmmeterFalls)
{
    const int source = place(QStringLiteral("电源"), 120, 60);
    const int rheostat = place(QStringLiteral("变阻器"), 300, 260);
    const int ammeter = place(QStringLiteral("流表单"), 520, 300);
    const Component& r = part(rheostat);
    const QPoint coilLeft(r.x + 48, r.y + 56), slider(r.x + 200, r.y + 12);
    addWire(anchor(source, kUp), coilLeft, term(source, kUp), r.id + QStringLiteral("左∧"));
    addWire(slider, anchor(ammeter, kUp), r.id + QStringLiteral("右∧"), term(ammeter, kUp));
    addWire(anchor(ammeter, kDown), anchor(source, kDown), term(ammeter, kDown), term(source, kDown));
    partRef(rheostat).state = 20;
    solveNow();
    const double atTwenty = part(ammeter).current;
    ASSERT_GT(atTwenty, 0.0);
    selectTool();
    const QPoint grip(r.x + 20 + 55, r.y + 16);
    const qsizetype snaps = snapshots();
    const int solvesBefore = solves;

    press(grip.x(), grip.y());
    ASSERT_EQ(gesture().sliderDrag, 1);
    move(grip.x() + 30, grip.y() + 40);  // vertical travel is ignored
    EXPECT_EQ(part(rheostat).state, 50);
    EXPECT_LT(part(ammeter).current, atTwenty);
    const double atFifty = part(ammeter).current;
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("触点位编辑框小"))->text(), QStringLiteral("50"));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("触点位编辑框大"))->text(), QStringLiteral("50"));
    move(grip.x() + 130, grip.y());
    EXPECT_EQ(part(rheostat).state, 100);
    EXPECT_LT(part(ammeter).current, atFifty);
    move(grip.x() - 60, grip.y());
    EXPECT_EQ(part(rheostat).state, 0);
    move(grip.x() + 5, grip.y());
    EXPECT_EQ(solves, solvesBefore + 4);  // every step solves
    release(grip.x() + 5, grip.y());
    EXPECT_EQ(part(rheostat).state, 25);
    EXPECT_EQ(solves, solvesBefore + 4);  // the release neither solves nor repaints
    EXPECT_EQ(snapshots(), snaps + 1);
    EXPECT_EQ(gesture().sliderDrag, 0);

    // Slid and brought back to where it started: no snapshot.
    const QPoint again(r.x + 25 + 55, r.y + 16);
    press(again.x(), again.y());
    move(again.x() + 20, again.y());
    move(again.x(), again.y());
    release(again.x(), again.y());
    EXPECT_EQ(snapshots(), snaps + 1);
}

TEST_F(DragTest, TheBenchsClipsSetTheWiresLengthAndResistanceAndCarryTheirWires)
{
    const int bench = place(QStringLiteral("电阻测试"), 300, 100);
    const int lamp = place(QStringLiteral("电灯"), 250, 350);
    const Component& b = part(bench);
    ASSERT_EQ(b.state, 106);
    ASSERT_EQ(b.state2, 428);
    const QPoint clip1(b.x + 106 + 17, b.y + 17);
    const int toLamp = addWire(clip1, anchor(lamp, kUp), term(bench, kUp), term(lamp, kUp));
    const int dangling = addWire(clip1, clip1 + QPoint(0, 100), term(bench, kUp), QString());
    const QList<QPoint> toLampBefore = wireAt(toLamp).points, danglingBefore = wireAt(dangling).points;
    selectTool();
    const qsizetype snaps = snapshots();
    const QPoint grip(b.x + 106 + 10, b.y + 44);

    press(grip.x(), grip.y());
    ASSERT_EQ(gesture().clip1Drag, 1);
    // Clip 1 stops 29 px short of clip 2, at 399.
    for (const auto& [travel, stop] : {std::pair(292, 398), std::pair(293, 399), std::pair(294, 399)}) {
        move(grip.x() + travel, grip.y());
        EXPECT_EQ(part(bench).state, stop) << travel << " px right";
    }
    EXPECT_DOUBLE_EQ(part(bench).voltageRating, 0.0);
    move(grip.x() - 50, grip.y());
    EXPECT_EQ(part(bench).state, 56);
    EXPECT_DOUBLE_EQ(part(bench).voltageRating, clipLengthFromX(56, 428));
    EXPECT_DOUBLE_EQ(part(bench).resistance, wireResistance(1, part(bench).voltageRating, 0.5));
    // Far past the left stop: the clip stops at 13 and its wires move with the clip, not the pointer.
    move(grip.x() - 120, grip.y() + 30);
    EXPECT_EQ(part(bench).state, 13);
    EXPECT_EQ(wireAt(dangling).points, shifted(danglingBefore, {13 - 106, 0}));
    EXPECT_EQ(wireAt(toLamp).points.first(), toLampBefore.first() + QPoint(13 - 106, 0));
    EXPECT_EQ(wireAt(toLamp).points.last(), toLampBefore.last());
    EXPECT_DOUBLE_EQ(part(bench).voltageRating, clipLengthFromX(13, 428));
    release(grip.x() - 120, grip.y() + 30);
    EXPECT_EQ(snapshots(), snaps + 1);

    // Clip 2 cannot come closer than 29 px to clip 1.
    const QPoint grip2(b.x + 428 + 20, b.y + 40);
    press(grip2.x(), grip2.y());
    ASSERT_EQ(gesture().clip2Drag, 1);
    move(20, grip2.y());
    EXPECT_EQ(part(bench).state2, 13 + 29);
    EXPECT_DOUBLE_EQ(part(bench).voltageRating, 0.0);
    move(grip2.x() + 150, grip2.y());
    EXPECT_EQ(part(bench).state2, 525);
    release(grip2.x() + 150, grip2.y());
    EXPECT_DOUBLE_EQ(part(bench).voltageRating, 82.4);
    EXPECT_DOUBLE_EQ(part(bench).resistance, wireResistance(1, 82.4, 0.5));
    EXPECT_EQ(snapshots(), snaps + 2);
}

TEST_F(DragTest, BothProbesAcrossALampOnAVoltRangeReadItsVoltage)
{
    const int source = place(QStringLiteral("电源"), 120, 60);
    const int lamp = place(QStringLiteral("电灯"), 230, 200);
    const int meter = place(QStringLiteral("多用表"), 480, 100);
    addWire(anchor(source, kUp), anchor(lamp, kUp), term(source, kUp), term(lamp, kUp));
    addWire(anchor(lamp, kDown), anchor(source, kDown), term(lamp, kDown), term(source, kDown));
    partRef(meter).state = 12;  // DC 5 V
    solveNow();
    ASSERT_GT(part(lamp).voltage, 1.0);
    selectTool();
    const qsizetype snaps = snapshots();

    const QPoint shaft1(part(meter).probe1X + 40, part(meter).probe1Y - 40);
    click(shaft1.x(), shaft1.y());
    EXPECT_EQ(gesture().heldProbe, 1);
    EXPECT_EQ(doc().selectedComponent, meter);
    const QPoint up = anchor(lamp, kUp);
    click(up.x() + 3, up.y() + 2);
    EXPECT_EQ(gesture().heldProbe, 0);
    EXPECT_EQ(QPoint(part(meter).probe1X, part(meter).probe1Y), up);
    EXPECT_EQ(doc().wireList.last(), (Wire{0, {}, 0, kProbePositive, term(lamp, kUp)}));

    const QPoint shaft2(part(meter).probe2X - 40, part(meter).probe2Y - 40);
    click(shaft2.x(), shaft2.y());
    EXPECT_EQ(gesture().heldProbe, 2);
    const QPoint down = anchor(lamp, kDown);
    click(down.x(), down.y());
    EXPECT_EQ(QPoint(part(meter).probe2X, part(meter).probe2Y), down);
    EXPECT_NEAR(part(meter).voltage, part(lamp).voltage, 1e-9);
    EXPECT_EQ(snapshots(), snaps + 2);  // one for each put-down

    // Picked up again and put down on empty canvas: only its link goes, the reading falls.
    click(down.x() - 40, down.y() - 40);
    ASSERT_EQ(gesture().heldProbe, 2);
    click(400, 470);
    EXPECT_EQ(QPoint(part(meter).probe2X, part(meter).probe2Y), QPoint(400, 470));
    EXPECT_EQ(doc().wireList.size(), 3);
    EXPECT_NEAR(part(meter).voltage, 0.0, 1e-9);
}

// Fault: lifting a probe off a dragged part took every wire on that probe out of the
// experiment, wires the pupil drew included; only the probe's own links go now.
TEST_F(DragTest, DraggingAPartUnderARestingProbeTakesOnlyTheProbesLinks)
{
    const int lamp = place(QStringLiteral("电灯"), 200, 200);
    const int resistor = place(QStringLiteral("电阻"), 300, 450);
    const int meter = place(QStringLiteral("多用表"), 480, 100);
    const QPoint up = anchor(lamp, kUp);
    partRef(meter).probe1X = up.x();
    partRef(meter).probe1Y = up.y();
    doc().wireList.append(Wire{0, {}, 0, term(lamp, kUp), kProbePositive});
    // A wire the pupil drew from the resistor, whose free end the probe touches.
    const int drawn = addWire(anchor(resistor, kDown), up, term(resistor, kDown), kProbePositive);
    const int other = addWire(anchor(lamp, kDown), anchor(resistor, kUp), term(lamp, kDown), term(resistor, kUp));
    const QList<QPoint> drawnPoints = wireAt(drawn).points;
    selectTool();
    const int solvesBefore = solves;
    // Clear of the probe's shaft, which rises from the lamp's terminal.
    const QPoint body(part(lamp).x + 130, part(lamp).y + 50);
    press(body.x(), body.y());
    move(body.x() + 10, body.y());
    EXPECT_EQ(solves, solvesBefore + 1);
    EXPECT_EQ(part(meter).probe1Y, up.y() - 20);
    ASSERT_EQ(doc().wireList.size(), 2);
    EXPECT_EQ(doc().wireList.at1(1).points, drawnPoints);
    EXPECT_EQ(doc().wireList.at1(1).endTerminal, QString());
    EXPECT_EQ(doc().wireList.at1(1).startTerminal, term(resistor, kDown));
    // The lamp's own wire, renumbered, still follows the lamp.
    EXPECT_EQ(doc().wireList.at1(2).startTerminal, term(lamp, kDown));
    EXPECT_EQ(doc().wireList.at1(2).points.first(), anchor(lamp, kDown));
    move(body.x() + 20, body.y());
    EXPECT_EQ(solves, solvesBefore + 1);  // only the first step lifts and solves
    release(body.x() + 20, body.y());
    EXPECT_EQ(doc().wireList.at1(2).points.first(), anchor(lamp, kDown));
    Q_UNUSED(other);
}

TEST_F(DragTest, MovingAClipUnderAProbeLiftsItAndKeepsTheDrawnWires)
{
    const int bench = place(QStringLiteral("电阻测试"), 300, 100);
    const int meter = place(QStringLiteral("多用表"), 150, 280);
    const Component& b = part(bench);
    const QPoint clip2(b.x + b.state2 + 26, b.y + 17);
    partRef(meter).probe1X = partRef(meter).probe2X = clip2.x();
    partRef(meter).probe1Y = partRef(meter).probe2Y = clip2.y();
    doc().wireList.append(Wire{0, {}, 0, kProbeNegative, term(bench, kDown)});
    doc().wireList.append(Wire{0, {}, 0, kProbePositive, kProbeNegative});
    const int drawn = addWire({100, 400}, clip2, QString(), kProbeNegative);
    const int carried = addWire(clip2, clip2 + QPoint(0, 150), term(bench, kDown), QString());
    const QList<QPoint> carriedPoints = wireAt(carried).points;
    Q_UNUSED(drawn);
    selectTool();
    const QPoint grip(b.x + b.state2 + 20, b.y + 44);
    press(grip.x(), grip.y());
    ASSERT_EQ(gesture().clip2Drag, 1);
    move(grip.x() - 30, grip.y());
    // Both tips lay on one point: they rise and part.
    EXPECT_EQ(QPoint(part(meter).probe1X, part(meter).probe1Y), clip2 + QPoint(20, -20));
    EXPECT_EQ(QPoint(part(meter).probe2X, part(meter).probe2Y), clip2 + QPoint(-20, -20));
    ASSERT_EQ(doc().wireList.size(), 2);
    EXPECT_EQ(doc().wireList.at1(1).endTerminal, QString());
    EXPECT_EQ(doc().wireList.at1(2).points, shifted(carriedPoints, {-30, 0}));
    move(grip.x() - 40, grip.y());
    EXPECT_EQ(doc().wireList.at1(2).points, shifted(carriedPoints, {-40, 0}));
    release(grip.x() - 40, grip.y());
}

TEST_F(DragTest, DraggingTheMultimeterSendsItsProbesHomeAndFreesTheWiresTheyTouched)
{
    const int lamp = place(QStringLiteral("电灯"), 150, 150);
    const int meter = place(QStringLiteral("多用表"), 450, 100);
    const QPoint up = anchor(lamp, kUp);
    partRef(meter).probe1X = up.x();
    partRef(meter).probe1Y = up.y();
    doc().wireList.append(Wire{0, {}, 0, kProbePositive, term(lamp, kUp)});
    addWire({60, 450}, {200, 450}, kProbeNegative, QString());
    selectTool();
    const int solvesBefore = solves;
    const QPoint body(part(meter).x + 70, part(meter).y + 100);
    press(body.x(), body.y());
    move(body.x() + 1, body.y());
    EXPECT_EQ(QPoint(part(meter).probe1X, part(meter).probe1Y), probePositiveRest(part(meter)));
    EXPECT_EQ(QPoint(part(meter).probe2X, part(meter).probe2Y), probeNegativeRest(part(meter)));
    ASSERT_EQ(doc().wireList.size(), 1);
    EXPECT_EQ(doc().wireList.at1(1).startTerminal, QString());
    EXPECT_EQ(solves, solvesBefore + 1);
    move(body.x() + 2, body.y());
    EXPECT_EQ(solves, solvesBefore + 1);
    release(body.x() + 2, body.y());
}

TEST_F(DragTest, ArrowsAndNotesFollowThePointerByTheirGrabOffset)
{
    doc().arrowList.append(Arrow{0, 0, 15, 3, 100, 100, 60, 0});
    Annotation note;
    note.x = 300, note.y = 300, note.width = 80, note.height = 30;
    doc().annotationList.append(note);
    selectTool();
    const qsizetype snaps = snapshots();
    drag({130, 102}, {180, 150});
    EXPECT_EQ(QPoint(doc().arrowList.at1(1).x, doc().arrowList.at1(1).y), QPoint(150, 148));
    drag({310, 310}, {250, 280});
    EXPECT_EQ(QPoint(doc().annotationList.at1(1).x, doc().annotationList.at1(1).y), QPoint(240, 270));
    EXPECT_EQ(snapshots(), snaps + 2);
    EXPECT_EQ(gesture().grabbedArrow, 0);
    EXPECT_EQ(gesture().grabbedNote, 0);
}

TEST_F(DragTest, AHeldProbeTouchesAFreeWireEndJoinsTheOtherProbeAndStaysHeldOnItsOwnShaft)
{
    const int lamp = place(QStringLiteral("电灯"), 200, 200);
    const int meter = place(QStringLiteral("多用表"), 480, 100);
    const QPoint loose = anchor(lamp, kDown) + QPoint(0, 160);
    const int w = addWire(anchor(lamp, kDown), loose, term(lamp, kDown), QString());
    selectTool();
    const qsizetype snaps = snapshots();
    int solvesBefore = solves;

    // Within 20 px of a free wire end: the tip goes onto the end and the end onto the probe.
    click(part(meter).probe1X + 40, part(meter).probe1Y - 40);
    ASSERT_EQ(gesture().heldProbe, 1);
    click(loose.x() + 9, loose.y() - 5);
    EXPECT_EQ(QPoint(part(meter).probe1X, part(meter).probe1Y), loose);
    EXPECT_EQ(wireAt(w).endTerminal, kProbePositive);
    EXPECT_EQ(solves, ++solvesBefore);

    // Probe ∨ put down by probe ∧'s tip: the tips meet and a link joins the probes.
    click(part(meter).probe2X - 40, part(meter).probe2Y - 40);
    ASSERT_EQ(gesture().heldProbe, 2);
    click(loose.x() + 2, loose.y() - 3);
    EXPECT_EQ(QPoint(part(meter).probe2X, part(meter).probe2Y), loose);
    EXPECT_EQ(doc().wireList.last(), (Wire{0, {}, 0, kProbePositive, kProbeNegative}));
    EXPECT_EQ(solves, ++solvesBefore);
    EXPECT_EQ(snapshots(), snaps + 2);

    // Probe ∧ picked up from the shared point hands the wire end over to probe ∨ and lets its
    // link go; a press on its own shaft keeps it held and solves for the links now left.
    const QPoint shaft(loose.x() + 40, loose.y() - 40);
    click(shaft.x(), shaft.y());
    ASSERT_EQ(gesture().heldProbe, 1);
    click(shaft.x() + 1, shaft.y() + 1);
    EXPECT_EQ(gesture().heldProbe, 1);
    EXPECT_EQ(wireAt(w).endTerminal, kProbeNegative);
    EXPECT_EQ(doc().wireList.size(), 1);
    EXPECT_EQ(solves, ++solvesBefore);
    EXPECT_EQ(snapshots(), snaps + 2);

    // Down on empty canvas: nothing left to let go, only a repaint and the snapshot.
    click(100, 470);
    EXPECT_EQ(gesture().heldProbe, 0);
    EXPECT_EQ(QPoint(part(meter).probe1X, part(meter).probe1Y), QPoint(100, 470));
    EXPECT_EQ(solves, solvesBefore);
    EXPECT_EQ(snapshots(), snaps + 3);
}

TEST_F(DragTest, TheClockCornerStopsAndRestartsTheHeatingClockOnlyWhileAFlaskHeats)
{
    selectTool();
    app->settings().showPoweredClock = 1;
    app->circuit().flaskHeating = 1;
    const QPoint corner(canvasWidget()->width() - 100, 50);
    press(corner.x(), corner.y());
    EXPECT_EQ(app->clockFrozen, 1);
    EXPECT_EQ(gesture().canvasDragArmed, 0);  // nothing else: no pan
    release(corner.x(), corner.y());
    click(corner.x(), corner.y());
    EXPECT_EQ(app->clockFrozen, 0);

    app->circuit().flaskHeating = 0;
    press(corner.x(), corner.y());
    EXPECT_EQ(app->clockFrozen, 0);
    EXPECT_EQ(gesture().canvasDragArmed, 1);  // an ordinary select press
    release(corner.x(), corner.y());
}

TEST_F(DragTest, ArrowsAndNotesAreGrabbedBeforeThePartsUnderThem)
{
    const int lamp = place(QStringLiteral("电灯"), 250, 250);
    const QPoint body(part(lamp).x + 75, part(lamp).y + 60);
    doc().arrowList.append(Arrow{0, 0, 15, 3, body.x() - 20, body.y(), 40, 0});
    selectTool();
    drag(body, body + QPoint(10, 10));
    EXPECT_EQ(doc().arrowList.at1(1).x, body.x() - 10);
    EXPECT_EQ(QPoint(part(lamp).x + 75, part(lamp).y + 60), body);
}

// Fault: a press that deleted a half-free wire left the pan's copies one wire longer than the
// list, so the pan wrote each later wire's neighbour's points into it.
TEST_F(DragTest, APanAfterAPressDeletedAWireMovesEveryWireFromItsOwnCopy)
{
    const int source = place(QStringLiteral("电源"), 220, 100);
    const QPoint up = anchor(source, kUp);
    addWire(up, {30, 260}, term(source, kUp), QString());
    const int other = addWire({300, 400}, {450, 420}, QString(), QString());
    const QList<QPoint> otherPoints = wireAt(other).points;
    selectTool();
    const QList<QPoint>& first = doc().wireList.at1(1).points;
    const QPoint mid = first.at(first.size() / 2);
    click(mid.x(), mid.y());
    ASSERT_EQ(gesture().grabbedWire, 1);
    press(up.x() - 10, up.y());  // by its attached end: the wire goes, and the press pans
    ASSERT_EQ(doc().wireList.size(), 1);
    move(up.x() + 10, up.y() + 10);
    EXPECT_EQ(doc().wireList.at1(1).points, shifted(otherPoints, {20, 10}));
    release(up.x() + 10, up.y() + 10);
}

TEST_F(DragTest, AWireEndOnADualRangeMetersFreeTerminalSetsItsRange)
{
    const int source = place(QStringLiteral("电源"), 120, 60);
    const int meter = place(QStringLiteral("流表双"), 350, 300);
    const int back = addWire(QPoint(part(meter).x + 29, part(meter).y + 139), anchor(source, kDown), term(meter, kDown),
                             term(source, kDown));
    const int w = addWire(anchor(source, kUp), {150, 300}, term(source, kUp), QString());
    ASSERT_EQ(part(meter).state, 0);
    selectTool();
    const QPoint end = wireAt(w).points.last();
    click(wireAt(w).points.at(10).x(), wireAt(w).points.at(10).y());
    press(end.x(), end.y());
    ASSERT_EQ(gesture().draggingWireEnd, 1);
    const QPoint middle(part(meter).x + 74, part(meter).y + 139);
    move(middle.x(), middle.y());
    const int solvesBefore = solves;
    release(middle.x(), middle.y());
    EXPECT_EQ(wireAt(w).endTerminal, term(meter, kUp));
    EXPECT_EQ(part(meter).state, 1);
    EXPECT_DOUBLE_EQ(part(meter).currentRange, 0.6);
    EXPECT_EQ(doc().selectedComponent, meter);
    EXPECT_EQ(solves, solvesBefore + 1);
    EXPECT_GT(std::abs(part(meter).current), 0.0);
    Q_UNUSED(back);
}

class RepaintedDragTest : public DragTest {
protected:
    RepaintedDragTest() { realRepaint = true; }
};

TEST_F(RepaintedDragTest, ThePanRepaintsTheWiresWhereTheyWentAtEveryMove)
{
    addWire({100, 450}, {300, 450}, QString(), QString());
    selectTool();
    auto pixel = [this](int x, int y) { return canvasWidget()->backImage().pixelColor(x, y); };
    app->redrawExperiment(0);
    ASSERT_EQ(pixel(200, 450), QColor(Qt::black));
    press(400, 300);
    move(400, 280);
    move(400, 260);
    EXPECT_EQ(pixel(200, 450), QColor(Qt::white));
    EXPECT_EQ(pixel(200, 410), QColor(Qt::black));
    release(400, 260);
    EXPECT_EQ(pixel(200, 410), QColor(Qt::black));
}

// A held probe put down on a dual-range meter: the negative terminal is taken as any other; a
// positive one sets the range in use and its full scale, unless the other positive terminal is
// in use, when the probe rests 30 px above the terminal without touching it. Each put-down
// solves, pushes one snapshot and shows the probe where it went.
TEST_F(RepaintedDragTest, AProbePutDownOnADualRangeMeterTakesARangeOnlyWhenTheOtherIsFree)
{
    const int ammeter = place(QStringLiteral("流表双"), 120, 80);
    const int voltmeter = place(QStringLiteral("压表双"), 120, 330);
    const int meter = place(QStringLiteral("多用表"), 520, 120);
    selectTool();
    const auto terminalOf = [this](int part, int range) {
        const Component& c = doc().componentList.at1(part);
        for (const TerminalBox& b : terminalBoxes(c))
            if (b.rangeCode == range)
                return std::pair{c.id + b.mark, QPoint(c.x + b.anchorX, c.y + b.anchorY)};
        ADD_FAILURE() << "no range " << range;
        return std::pair{QString(), QPoint()};
    };
    struct Row {
        const char* what;
        int probe;  // 1 ∧, 2 ∨
        int part;
        int range;
        int state;  // the meter's afterwards
        double scale;  // its full scale afterwards: currentRange or voltageRating
        bool taken;
    };
    const Row rows[] = {
        {"∧ on the ammeter's 0.6 A", 1, ammeter, 1, 1, 0.6, true},
        {"∨ on its 3 A while 0.6 A is in use", 2, ammeter, 2, 1, 0.6, false},
        {"∨ on its negative", 2, ammeter, 0, 1, 0.6, true},
        {"∧ on the voltmeter's 15 V", 1, voltmeter, 2, 2, 15.0, true},
        {"∨ on its 3 V while 15 V is in use", 2, voltmeter, 1, 2, 15.0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Component& mm = partRef(meter);
        const QPoint tip = r.probe == 1 ? QPoint(mm.probe1X, mm.probe1Y) : QPoint(mm.probe2X, mm.probe2Y);
        const QPoint shaft = tip + (r.probe == 1 ? QPoint(40, -40) : QPoint(-40, -40));
        click(shaft.x(), shaft.y());
        ASSERT_EQ(gesture().heldProbe, r.probe);
        const auto [terminal, at] = terminalOf(r.part, r.range);
        const QString probeTerminal = r.probe == 1 ? kProbePositive : kProbeNegative;
        const qsizetype snaps = snapshots();
        const int solvesBefore = solves;
        app->redrawExperiment(1);
        const QImage before = canvasWidget()->backImage();

        click(at.x() + 2, at.y() + 1);
        EXPECT_EQ(gesture().heldProbe, 0);
        const Component& m = part(meter);
        const QPoint now = r.probe == 1 ? QPoint(m.probe1X, m.probe1Y) : QPoint(m.probe2X, m.probe2Y);
        EXPECT_EQ(now, r.taken ? at : at - QPoint(0, 30));
        EXPECT_EQ(doc().wireList.contains(Wire{0, {}, 0, probeTerminal, terminal}), r.taken);
        EXPECT_EQ(part(r.part).state, r.state);
        const double scale =
            part(r.part).kind == QStringLiteral("流表双") ? part(r.part).currentRange : part(r.part).voltageRating;
        EXPECT_DOUBLE_EQ(scale, r.scale);
        if (r.taken) {
            EXPECT_EQ(doc().selectedComponent, r.part);
        }
        EXPECT_EQ(solves, solvesBefore + 1);
        EXPECT_EQ(snapshots(), snaps + 1);
        // Drawn where it went, at the repaint the program's solve ends with.
        app->redrawExperiment(1);
        const QImage after = canvasWidget()->backImage();
        int changed = 0;
        for (int y = now.y() - 12; y <= now.y(); ++y)
            for (int x = now.x() - 6; x <= now.x() + 6; ++x)
                changed += before.pixel(x, y) != after.pixel(x, y);
        EXPECT_GT(changed, 10);
    }
}

}  // namespace
}  // namespace qm::test
