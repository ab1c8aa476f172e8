// Operating the apparatus: double clicks, right clicks and the wheel on the real 显示画板,
// through Qt's own delivery.
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <functional>
#include <QTimer>
#include <QWheelEvent>

#include "app/experiment_views.h"
#include "canvas/canvas_toggles.h"
#include "canvas_fixture.h"
#include "model/components.h"
#include "panel/parameter_dialog.h"
#include "render/instruments.h"

namespace qm::test {
namespace {

class TogglesTest : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        chooseTool("实物_选择");
        ASSERT_EQ(tool(), QString());
    }

    // A part of the kind at (x, y) with a serial of its own.
    int add(const QString& kindText, int x, int y, int state = INT_MIN)
    {
        Component c;
        initComponent(kindText, doc().componentList, kExperimentMode, ++serial, x, y, c);
        if (state != INT_MIN)
            c.state = state;
        doc().componentList.append(c);
        return int(doc().componentList.size());
    }
    Component& part(int n) { return doc().componentList.at1(n); }
    void doubleClick(int x, int y) { QTest::mouseDClick(handle(), Qt::LeftButton, {}, inWindow({x, y})); }
    void rightPress(int x, int y) { QTest::mousePress(handle(), Qt::RightButton, {}, inWindow({x, y})); }
    void rightRelease(int x, int y) { QTest::mouseRelease(handle(), Qt::RightButton, {}, inWindow({x, y})); }
    void rightClick(int x, int y) { QTest::mouseClick(handle(), Qt::RightButton, {}, inWindow({x, y})); }
    // A wheel turn through the window with the pointer at a canvas point; no move comes first.
    void wheel(int x, int y, int angleDelta)
    {
        const QPointF at = inWindow({x, y});
        QWheelEvent e(at, handle()->mapToGlobal(at), QPoint(), QPoint(0, angleDelta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(handle(), &e);
    }
    InstrumentWindows& windows() { return app->views().instruments()->windows(); }
    const InstrumentWindowState& dials() { return windows().state(); }
    // Joins a terminal of the part to a terminal post, so the part counts as wired.
    void wireUp(int n)
    {
        const int post = add(kind::TerminalPost, 500, 450);
        doc().wireList.append(
            Wire{0, {{0, 0}, {1, 1}}, 0, part(n).id + mark::Negative, part(post).id + mark::Positive});
    }

    int serial = 0;
};

struct DoubleClickCase {
    const char* name;
    QString kind;
    int stateBefore;
    QPoint offset;  // from the part's (x, y)
    int stateAfter;
    bool acts;  // panel, solve and snapshot
};

TEST_F(TogglesTest, DoubleClicksOperateEachKindAsTheTableSays)
{
    const QPoint in(20, 20), inLamp(20, 50);
    const DoubleClickCase cases[] = {
        {"switch closes", kind::Switch, 0, in, 1, true},
        {"switch opens", kind::Switch, 1, in, 0, true},
        {"odd switch opens", kind::Switch, 5, in, 0, true},
        {"double-throw left, from the right throw", kind::DoubleThrow, 3, {103, 20}, 1, true},
        {"double-throw left, open", kind::DoubleThrow, 1, {10, 20}, 0, true},
        {"double-throw right, from the left throw", kind::DoubleThrow, 1, {104, 20}, 3, true},
        {"double-throw right, open", kind::DoubleThrow, 3, {200, 20}, 2, true},
        {"broken resistor mended", kind::Resistor, 1, in, 0, true},
        {"whole resistor broken", kind::Resistor, 0, in, 1, true},
        {"shorted resistor broken", kind::Resistor, -1, in, 1, true},
        {"shorted lamp burns", kind::Lamp, -1, inLamp, 7, true},
        {"burnt lamp mended", kind::Lamp, 7, inLamp, 0, true},
        {"glowing lamp burns", kind::Lamp, 3, inLamp, 7, true},
        {"odd temperature lamp mended", kind::TemperatureLamp, 9, inLamp, 0, true},
        {"rheostat", kind::Rheostat, 40, in, 40, false},
        {"resistance box", kind::ResistanceBox, 0, in, 0, false},
        {"bell", kind::Bell, 0, in, 0, false},
        {"motor", kind::Motor, 0, in, 0, false},
        {"diode", kind::Diode, 0, in, 0, false},
        {"terminal post", kind::TerminalPost, 0, in, 0, false},
        {"galvanometer", kind::Galvanometer, 0, in, 0, false},
        {"multimeter", kind::Multimeter, 0, in, 0, false},
        {"lamp outside its box", kind::Lamp, 3, {20, 10}, 3, false},
    };
    for (const DoubleClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        doc().componentList.clear();
        doc().selectedComponent = 0;
        const int n = add(c.kind, 100, 60, c.stateBefore);
        const Component before = part(n);
        const auto snapshotsBefore = snapshots();
        const int solvesBefore = solves;
        doubleClick(100 + c.offset.x(), 60 + c.offset.y());
        EXPECT_EQ(part(n).state, c.stateAfter);
        EXPECT_EQ(snapshots(), snapshotsBefore + (c.acts ? 1 : 0));
        EXPECT_EQ(solves, solvesBefore + (c.acts ? 1 : 0));
        // The press before the double click selects whatever the select tool hits, so only an
        // acting kind's selection is the double click's own doing.
        if (c.acts)
            EXPECT_EQ(doc().selectedComponent, n);
        else
            EXPECT_EQ(part(n), before);
    }
}

TEST_F(TogglesTest, ClosingASwitchByDoubleClickLightsTheLampItFeeds)
{
    const int source = add(kind::PowerSource, 20, 20, 4);
    const int sw = add(kind::Switch, 100, 200, 0);
    const int lamp = add(kind::Lamp, 350, 200, 0);
    auto join = [&](int a, const QString& ma, int b, const QString& mb) {
        doc().wireList.append(Wire{0, {{0, 0}, {1, 1}}, 0, part(a).id + ma, part(b).id + mb});
    };
    join(source, mark::Positive, sw, mark::Positive);
    join(sw, mark::Negative, lamp, mark::Positive);
    join(lamp, mark::Negative, source, mark::Negative);
    app->solveCircuit();
    ASSERT_EQ(part(lamp).state, 0);
    doubleClick(120, 220);
    EXPECT_EQ(part(sw).state, 1);
    EXPECT_GT(part(lamp).state, 0);
    EXPECT_LT(part(lamp).state, 7);
    doubleClick(120, 220);
    EXPECT_EQ(part(lamp).state, 0);
}

TEST_F(TogglesTest, ADoubleClickActsOnTheFirstPartUnderThePointThatHasARow)
{
    // A wired meter has no row: the walk goes on to the switch drawn above it.
    const int meter = add(kind::AmmeterSingle, 100, 60);
    wireUp(meter);
    const int sw = add(kind::Switch, 100, 60, 0);
    const int lamp = add(kind::Lamp, 100, 30, 0);
    doubleClick(120, 80);
    EXPECT_EQ(part(meter).kind, kind::AmmeterSingle);
    EXPECT_EQ(part(sw).state, 1);
    EXPECT_EQ(part(lamp).state, 0);  // the walk ended at the switch
}

TEST_F(TogglesTest, DoubleClicksDoNothingOutsideTheSelectTool)
{
    const int sw = add(kind::Switch, 100, 60, 0);
    canvas().selectPartTool(QStringLiteral("箭头"));
    doubleClick(120, 80);
    EXPECT_EQ(part(sw).state, 0);
    // The select tool with its radio off (the right press returned to it from elsewhere and a
    // hand took the mark off) does nothing either.
    chooseTool("实物_选择");
    control<QRadioButton>(QStringLiteral("实物_选择"))->setChecked(false);
    doubleClick(120, 80);
    EXPECT_EQ(part(sw).state, 0);
}

TEST_F(TogglesTest, AnUnwiredMeterTurnsIdealAndChangesRangeAWiredOneStays)
{
    const int a = add(kind::AmmeterSingle, 100, 60);
    const int v = add(kind::VoltmeterDual, 300, 60);
    part(a).resistance = 0.2;
    part(a).valueHidden = 1;
    part(a).state2 = 5;
    part(v).voltageRating = 3.0;
    part(v).currentRange = 0.7;
    part(a).id = QStringLiteral("电流表1");
    const QString ammeterId = part(a).id;
    ASSERT_FALSE(ammeterId.startsWith(QStringLiteral("理想")));
    const auto snapshotsBefore = snapshots();
    const int solvesBefore = solves;

    doubleClick(120, 80);
    EXPECT_EQ(part(a).id, QStringLiteral("理想") + ammeterId);
    EXPECT_EQ(part(a).kind, kind::AmmeterDual);
    EXPECT_EQ(part(a).currentRange, 3.0);
    EXPECT_EQ(part(a).resistance, 0.0);
    EXPECT_EQ(part(a).valueHidden, 0);
    EXPECT_EQ(part(a).state, 0);
    EXPECT_EQ(part(a).state2, 1);
    EXPECT_EQ(part(a).value, kNeedleRestAngle);
    EXPECT_EQ(doc().selectedComponent, a);
    EXPECT_EQ(redraws.last(), 0);
    // Back to single range: one prefix only, 1 A.
    doubleClick(120, 80);
    EXPECT_EQ(part(a).id, QStringLiteral("理想") + ammeterId);
    EXPECT_EQ(part(a).kind, kind::AmmeterSingle);
    EXPECT_EQ(part(a).currentRange, 1.0);

    doubleClick(320, 80);
    EXPECT_EQ(part(v).kind, kind::VoltmeterSingle);
    EXPECT_EQ(part(v).voltageRating, 10.0);
    EXPECT_EQ(part(v).currentRange, 0.7);  // the other range field stays
    doubleClick(320, 80);
    EXPECT_EQ(part(v).voltageRating, 15.0);
    EXPECT_EQ(snapshots(), snapshotsBefore + 4);
    EXPECT_EQ(solves, solvesBefore);  // no wire, nothing to solve

    // Wired, it is passed over.
    wireUp(a);
    const Component wired = part(a);
    doubleClick(120, 80);
    EXPECT_EQ(part(a), wired);
    EXPECT_EQ(snapshots(), snapshotsBefore + 4);
}

TEST_F(TogglesTest, WithManualZeroingAConvertedMeterRestsOffZeroByItsListsError)
{
    app->settings().manualZeroing = 1;
    QList<int> draws;
    int pick = 1;
    app->toggles().randomInt = [&](int low, int high) {
        draws << low << high;
        return pick;
    };
    const int a = add(kind::AmmeterSingle, 100, 60);
    doubleClick(120, 80);
    EXPECT_DOUBLE_EQ(part(a).value, kNeedleRestAngle - 3.6);  // the dual list's first entry
    doubleClick(120, 80);
    EXPECT_DOUBLE_EQ(part(a).value, kNeedleRestAngle - 4.2);  // the new meter's
    pick = 8;
    doubleClick(120, 80);
    EXPECT_DOUBLE_EQ(part(a).value, kNeedleRestAngle + 3.6);
    EXPECT_EQ(draws, (QList<int>{1, 8, 1, 8, 1, 8}));
}

TEST_F(TogglesTest, ADialWindowShowingAMeterFollowsItsConversion)
{
    const int a = add(kind::AmmeterSingle, 100, 60);
    part(a).id = QStringLiteral("电流表1");
    rightClick(120, 80);
    ASSERT_EQ(dials().dialWindow1Open, 1);
    ASSERT_EQ(dials().dialWindow1Meter, QStringLiteral("电流表1"));
    doubleClick(120, 80);
    EXPECT_EQ(part(a).id, QStringLiteral("理想电流表1"));
    EXPECT_EQ(dials().dialWindow1Meter, part(a).id);
    EXPECT_EQ(redraws.last(), 1);  // with hints: the open window is redrawn
    ASSERT_NE(windows().dialWindow(1), nullptr);
    app->redrawExperiment(1);
    EXPECT_EQ(dials().dialWindow1Open, 1);
}

TEST_F(TogglesTest, DoubleClicksStepAnUnwiredSourceThroughItsTypes)
{
    const int s = add(kind::PowerSource, 100, 60, 0);
    part(s).value = 1.5;
    part(s).resistance = 0.4;
    part(s).valueHidden = 1;
    const auto snapshotsBefore = snapshots();
    const int solvesBefore = solves;
    const struct {
        int state, state2;
    } steps[] = {{4, 1}, {7, 0}, {0, 1}, {4, 1}};
    for (const auto& step : steps) {
        doubleClick(110, 70);
        EXPECT_EQ(part(s).state, step.state);
        EXPECT_EQ(part(s).state2, step.state2);
        EXPECT_EQ(part(s).value, 6.0);
        EXPECT_EQ(part(s).resistance, 0.0);
        EXPECT_EQ(part(s).valueHidden, 0);
        EXPECT_EQ(redraws.last(), 0);
    }
    EXPECT_EQ(snapshots(), snapshotsBefore + 4);
    EXPECT_EQ(solves, solvesBefore);
    part(s).state = 2;
    doubleClick(110, 70);
    EXPECT_EQ(part(s).state, 7);
    wireUp(s);
    doubleClick(110, 70);
    EXPECT_EQ(part(s).state, 7);
    EXPECT_EQ(snapshots(), snapshotsBefore + 5);
}

TEST_F(TogglesTest, TheFlasksDoubleClickEditsThatFlasksHeatingResistor)
{
    const int flask = add(kind::Flask, 100, 0);
    part(flask).resistance = 25.0;
    const int other = add(kind::Resistor, 400, 300);
    // A switch drawn above the flask's hot spot: the walk reaches it after the dialog.
    const int sw = add(kind::Switch, 100, 330, 0);
    doc().selectedComponent = other;
    QStringList seen;
    struct CloseOnOk : ParameterApplyStep {
        void applyParameter(ParameterDialog& d) override { d.closeDialog(); }
    } closeOnOk;
    app->parameterApplyStep = &closeOnOk;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<ParameterDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        seen << d->windowTitle() << QString::number(doc().selectedComponent)
             << QString::number(app->parameterDialog().parameterOldValue);
        d->reject();
    });
    const auto snapshotsBefore = snapshots();
    doubleClick(100 + 60, 0 + 390);
    EXPECT_EQ(seen, (QStringList{param::Resistance, QString::number(flask), QStringLiteral("25")}));
    EXPECT_EQ(part(sw).state, 1);
    EXPECT_EQ(snapshots(), snapshotsBefore + 1);  // the switch's; the dialog closed without OK

    // Elsewhere on the flask no dialog opens (one that did would be closed by the guard).
    seen.clear();
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (auto* d = QApplication::activeModalWidget()) {
            seen << QStringLiteral("opened");
            d->close();
        }
    });
    guard.start(10);
    doubleClick(100 + 60, 0 + 200);
    guard.stop();
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(TogglesTest, TheDeleteToolsDoubleClickClearsWiresNotesAndArrows)
{
    const int post1 = add(kind::TerminalPost, 100, 60);
    const int post2 = add(kind::TerminalPost, 300, 60);
    doc().wireList.append(
        Wire{0, {{110, 70}, {310, 70}}, 0, part(post1).id + mark::Positive, part(post2).id + mark::Negative});
    doc().annotationList.append(Annotation{});
    doc().annotationList.first().text = QStringLiteral("注");
    doc().annotationList.first().x = 400;
    doc().annotationList.first().y = 400;
    doc().arrowList.append(Arrow{0, 0, 15, 3, 50, 400, 30, 0});
    gesture().grabbedWire = 1;
    canvas().selectDeleteTool();
    const auto snapshotsBefore = snapshots();
    ASSERT_GT(snapshotsBefore, 0);
    doubleClick(550, 250);
    EXPECT_TRUE(doc().wireList.isEmpty());
    EXPECT_TRUE(doc().annotationList.isEmpty());
    EXPECT_TRUE(doc().arrowList.isEmpty());
    EXPECT_EQ(doc().componentList.size(), 2);
    EXPECT_EQ(gesture().grabbedWire, 0);
    EXPECT_EQ(snapshots(), snapshotsBefore + 1);  // the parts stay, and so does the stack

    // Nothing left to clear: nothing happens.
    doubleClick(550, 250);
    EXPECT_EQ(snapshots(), snapshotsBefore + 1);

    // With only wires the stack starts again from this one snapshot.
    doc().componentList.clear();
    doc().wireList.append(Wire{0, {{110, 70}, {310, 70}}, 0, QString(), QString()});
    doubleClick(550, 250);
    EXPECT_TRUE(doc().wireList.isEmpty());
    EXPECT_EQ(snapshots(), 1);
}

TEST_F(TogglesTest, TheDeleteToolsDoubleClickDoesNothingWhenItsPressDeleted)
{
    doc().wireList.append(Wire{0, {{110, 70}, {310, 70}}, 0, QString(), QString()});
    doc().arrowList.append(Arrow{0, 0, 15, 3, 50, 400, 30, 0});
    canvas().selectDeleteTool();
    doubleClick(50, 400);  // the press takes the arrow
    EXPECT_TRUE(doc().arrowList.isEmpty());
    EXPECT_EQ(doc().wireList.size(), 1);
}

TEST_F(TogglesTest, RightReleasesOpenDialWindowsInTurn)
{
    int m[4];
    for (int i = 0; i < 4; ++i)
        m[i] = add(i % 2 ? kind::VoltmeterSingle : kind::AmmeterDual, 20 + 150 * i, 60);
    auto at = [&](int i) { return QPoint(20 + 150 * i + 50, 100); };
    auto id = [&](int i) { return part(m[i]).id; };
    const auto snapshotsBefore = snapshots();
    const struct {
        int meter;
        QString window1, window2;
        int current;
    } steps[] = {
        {0, id(0), QString(), 1},  // A in window 1
        {1, id(0), id(1), 2},  // B in window 2
        {2, id(2), id(1), 1},  // C replaces A
        {3, id(2), id(3), 2},  // D replaces B
        {2, id(2), id(3), 1},  // C again: its window becomes current
        {0, id(2), id(0), 2},  // so A goes to the other one
    };
    int expectedSnapshots = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.meter);
        rightClick(at(step.meter).x(), at(step.meter).y());
        EXPECT_EQ(dials().dialWindow1Meter, step.window1);
        EXPECT_EQ(dials().dialWindow2Meter, step.window2);
        EXPECT_EQ(dials().currentDialWindow, step.current);
        EXPECT_EQ(doc().selectedComponent, m[step.meter]);
        EXPECT_EQ(snapshots(), snapshotsBefore + ++expectedSnapshots);
    }
    EXPECT_EQ(dials().dialWindow1Open, 1);
    EXPECT_EQ(dials().dialWindow2Open, 1);
    ASSERT_NE(windows().dialWindow(1), nullptr);
    EXPECT_TRUE(windows().dialWindow(1)->isVisible());
    // The enlarged dial is drawn.
    const QImage& face = windows().dialWindow(1)->canvas()->backImage();
    int inked = 0;
    for (int y = 0; y < face.height(); y += 2)
        for (int x = 0; x < face.width(); x += 2)
            inked += face.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(inked, 100);
}

TEST_F(TogglesTest, RightReleasesOpenSwitchAndCloseTheResistanceBoxPanel)
{
    const int box1 = add(kind::ResistanceBox, 100, 60);
    const int box2 = add(kind::ResistanceBox, 300, 60);
    part(box1).label = QStringLiteral("R1");
    part(box2).label = QStringLiteral("R2");
    const auto snapshotsBefore = snapshots();
    rightClick(120, 80);
    EXPECT_EQ(dials().resistanceBoxPanelOpen, 1);
    EXPECT_EQ(dials().resistanceBoxShown, part(box1).id);
    ASSERT_NE(windows().resistanceBoxPanel(), nullptr);
    EXPECT_EQ(windows().resistanceBoxPanel()->windowTitle(), QStringLiteral("电阻箱设置面板—R1"));
    rightClick(320, 80);
    EXPECT_EQ(dials().resistanceBoxShown, part(box2).id);
    EXPECT_EQ(windows().resistanceBoxPanel()->windowTitle(), QStringLiteral("电阻箱设置面板—R2"));
    rightClick(320, 80);
    EXPECT_EQ(dials().resistanceBoxPanelOpen, 0);
    EXPECT_EQ(dials().resistanceBoxShown, QString());
    QApplication::processEvents();
    EXPECT_EQ(windows().resistanceBoxPanel(), nullptr);
    EXPECT_EQ(snapshots(), snapshotsBefore + 3);
}

TEST_F(TogglesTest, ARightReleaseOnTheMultimeterOpensItsPanel)
{
    const int mm = add(kind::Multimeter, 100, 60);
    doc().multimeterIndex = mm;
    const auto snapshotsBefore = snapshots();
    rightClick(150, 100);
    EXPECT_EQ(dials().multimeterPanelOpen, 1);
    ASSERT_NE(windows().multimeterPanel(), nullptr);
    EXPECT_EQ(windows().multimeterPanel()->windowTitle(), part(mm).label + QStringLiteral("设置面板"));
    rightClick(150, 100);  // open: it only gets the focus
    EXPECT_EQ(dials().multimeterPanelOpen, 1);
    EXPECT_EQ(snapshots(), snapshotsBefore + 2);
}

// The instrument windows belong to the main window, so a window manager keeps them above it; asking
// for one that is open (behind the main window, or minimised) brings that same window forward.
TEST_F(TogglesTest, InstrumentWindowsBelongToTheMainWindowAndComeForwardWhenAskedAgain)
{
    const int meter = add(kind::AmmeterSingle, 20, 60);
    const int mm = add(kind::Multimeter, 200, 60);
    const int box = add(kind::ResistanceBox, 400, 60);
    doc().multimeterIndex = mm;
    const struct {
        const char* name;
        std::function<void()> open, openAgain;
        std::function<QWidget*()> shown;
    } cases[] = {
        {"dial window", [&] { rightClick(70, 100); }, [&] { rightClick(70, 100); },
         [&] { return windows().dialWindow(1); }},
        {"multimeter panel", [&] { rightClick(250, 100); }, [&] { rightClick(250, 100); },
         [&] { return windows().multimeterPanel(); }},
        // A second right release would close the panel: the value box is the other opener.
        {"resistance-box panel", [&] { rightClick(420, 80); }, [&] { windows().showResistanceBoxPanel(part(box).id); },
         [&] { return windows().resistanceBoxPanel(); }},
    };
    window().show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        QPointer<QWidget> first = c.shown();
        ASSERT_TRUE(first);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(first));
        ASSERT_NE(first->windowHandle(), nullptr);
        EXPECT_EQ(first->windowHandle()->transientParent(), window().windowHandle());
        EXPECT_EQ(first->windowType(), Qt::Dialog) << "X11 names the owner of dialogs only";

        for (bool minimised : {false, true}) {
            window().activateWindow();
            QApplication::processEvents();
            ASSERT_EQ(QApplication::activeWindow(), &window());
            if (minimised)
                first->showMinimized();
            c.openAgain();
            QApplication::processEvents();
            EXPECT_EQ(c.shown(), first.data());
            EXPECT_FALSE(first->isMinimized()) << "minimised " << minimised;
            EXPECT_EQ(QApplication::activeWindow(), first.data()) << "minimised " << minimised;
        }
    }
    EXPECT_EQ(dials().dialWindow1Meter, part(meter).id);
}

TEST_F(TogglesTest, RightReleasesShortPartsAndShowTheFlasksThermometer)
{
    const int lamp = add(kind::Lamp, 100, 30, 7);
    const int resistor = add(kind::Resistor, 300, 60, 1);
    const int flask = add(kind::Flask, 450, 0);
    part(flask).state2 = 0;
    const auto snapshotsBefore = snapshots();
    const int solvesBefore = solves;
    part(lamp).label = QStringLiteral("L7");
    rightClick(120, 80);
    EXPECT_EQ(part(lamp).state, -1);  // burnt becomes shorted
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("名称编辑框小"))->text(), QStringLiteral("L7"));
    rightClick(120, 80);
    EXPECT_EQ(part(lamp).state, 0);
    rightClick(320, 80);
    EXPECT_EQ(part(resistor).state, -1);
    EXPECT_EQ(snapshots(), snapshotsBefore + 3);
    EXPECT_EQ(solves, solvesBefore + 3);

    rightClick(480, 100);
    EXPECT_EQ(part(flask).state2, 1);
    EXPECT_EQ(doc().selectedComponent, flask);
    EXPECT_EQ(redraws.last(), 0);
    rightClick(480, 100);
    EXPECT_EQ(part(flask).state2, 0);
    EXPECT_EQ(snapshots(), snapshotsBefore + 3);  // the thermometer pushes none
    EXPECT_EQ(solves, solvesBefore + 3);

    // Parts without a right-release row are passed over: the lamp under the switch shorts.
    const int sw = add(kind::Switch, 100, 60, 0);
    rightClick(120, 80);
    EXPECT_EQ(part(lamp).state, -1);
    EXPECT_EQ(part(sw).state, 0);
}

TEST_F(TogglesTest, ARightPressAbandonsTheActionInProgressAndItsReleaseDoesNothing)
{
    const int meter = add(kind::AmmeterSingle, 300, 60);
    const int post = add(kind::TerminalPost, 100, 300);
    chooseTool("实物_导线");
    const QPoint a = anchor(post, mark::Positive);
    click(a.x(), a.y());
    ASSERT_EQ(gesture().wirePending, 1);
    const auto snapshotsBefore = snapshots();
    rightClick(320, 80);
    EXPECT_EQ(gesture().wirePending, 0);
    EXPECT_TRUE(gesture().pendingWirePoints.isEmpty());
    EXPECT_EQ(tool(), kToolWire);  // only the wire went
    EXPECT_EQ(dials().dialWindow1Open, 0);

    // No wire pending: back to the select tool, and still no window.
    rightClick(320, 80);
    EXPECT_EQ(tool(), kToolSelect);
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("实物_选择"))->isChecked());
    EXPECT_EQ(dials().dialWindow1Open, 0);
    EXPECT_EQ(app->toggles().rightPressHandled, 0);

    // With the select tool the release acts.
    rightClick(320, 80);
    EXPECT_EQ(dials().dialWindow1Meter, part(meter).id);
    EXPECT_EQ(snapshots(), snapshotsBefore + 1);
}

TEST_F(TogglesTest, ARightPressReleasedOffTheCanvasDoesNotSwallowTheNextClick)
{
    const int meter = add(kind::AmmeterSingle, 300, 60);
    chooseTool("实物_导线");
    rightPress(320, 80);
    ASSERT_EQ(tool(), kToolSelect);
    // The release lands on the parts box, outside the canvas: the canvas never hears of it.
    QTest::mouseRelease(handle(), Qt::RightButton, {}, inWindow({-40, 80}));
    EXPECT_EQ(dials().dialWindow1Open, 0);
    rightClick(320, 80);
    EXPECT_EQ(dials().dialWindow1Meter, part(meter).id);
}

TEST_F(TogglesTest, ARightPressWhileANoteIsTypedCommitsIt)
{
    canvas().selectPartTool(kToolNote);
    click(200, 200);
    ASSERT_EQ(gesture().noteEditing, 1);
    auto* editor = canvasWidget()->findChild<QTextEdit*>(QStringLiteral("实物注释编辑框"));
    QTest::keyClicks(editor, QStringLiteral("abc"));
    rightClick(400, 400);
    EXPECT_EQ(gesture().noteEditing, 0);
    ASSERT_EQ(doc().annotationList.size(), 1);
    EXPECT_EQ(doc().annotationList.first().text, QStringLiteral("abc"));
    EXPECT_EQ(tool(), kToolNote);
}

TEST_F(TogglesTest, TheSecondClickOfARightDoubleClickIsARightPressOfItsOwn)
{
    // Qt turns the second press of a quick right double click into a double-click event; the
    // canvas must still see it as a right press, as it sees two quick right clicks.
    canvas().selectPartTool(kToolNote);
    click(200, 200);
    QTest::keyClicks(canvasWidget()->findChild<QTextEdit*>(QStringLiteral("实物注释编辑框")), QStringLiteral("abc"));
    QTest::mouseDClick(handle(), Qt::RightButton, {}, inWindow({400, 400}));
    EXPECT_EQ(doc().annotationList.size(), 1);  // the first press committed the note
    EXPECT_EQ(tool(), kToolSelect);  // the second went back to the select tool

    // With the select tool each release of the double click acts: a lamp shorted and restored.
    const int lamp = add(kind::Lamp, 300, 100);
    const auto snapshotsBefore = snapshots();
    QTest::mouseDClick(handle(), Qt::RightButton, {}, inWindow({320, 160}));
    EXPECT_EQ(part(lamp).state, 0);
    EXPECT_EQ(snapshots(), snapshotsBefore + 2);

    // In the clock corner, while a flask heats, the clock option is switched twice.
    const int w = canvasWidget()->width();
    app->settings().showPoweredClock = 1;
    app->circuit().flaskHeating = 1;
    QTest::mouseDClick(handle(), Qt::RightButton, {}, inWindow({w - 10, 5}));
    EXPECT_EQ(app->settings().showPoweredClock, 1);
}

TEST_F(TogglesTest, ARightPressInTheClockCornerSwitchesTheClockWhileAFlaskHeats)
{
    const int w = canvasWidget()->width();
    app->settings().showPoweredClock = 1;
    rightClick(w - 135, 77);
    EXPECT_EQ(app->settings().showPoweredClock, 1);  // nothing heats
    app->circuit().flaskHeating = 1;
    rightClick(w - 135, 77);
    EXPECT_EQ(app->settings().showPoweredClock, 0);
    rightClick(w - 10, 5);
    EXPECT_EQ(app->settings().showPoweredClock, 1);
    rightClick(w - 136, 5);
    rightClick(w - 10, 78);
    EXPECT_EQ(app->settings().showPoweredClock, 1);
}

TEST_F(TogglesTest, TheWheelMovesTheSliderUnderItsOwnPlaceInWholeNotches)
{
    const int r = add(kind::Rheostat, 100, 60, 50);
    const int other = add(kind::Lamp, 400, 300);
    doc().selectedComponent = other;
    const auto snapshotsBefore = snapshots();
    const int kx = 100 + 50 + 55, ky = 60;  // on the knob; it moves a pixel a notch under the pointer
    const int solvesBefore = solves;
    wheel(kx, ky, 120);
    EXPECT_EQ(part(r).state, 49);  // away from the user: toward 0
    EXPECT_EQ(doc().selectedComponent, r);
    wheel(kx, ky, -240);
    EXPECT_EQ(part(r).state, 51);
    // Less than a notch: no move, but the rheostat is selected and solved.
    doc().selectedComponent = other;
    wheel(kx, ky, 60);
    wheel(kx, ky, -119);
    EXPECT_EQ(part(r).state, 51);
    EXPECT_EQ(doc().selectedComponent, r);
    EXPECT_EQ(solves, solvesBefore + 4);
    // 2.5 notches count two.
    wheel(kx, ky, 300);
    EXPECT_EQ(part(r).state, 49);
    EXPECT_EQ(snapshots(), snapshotsBefore);

    // The last move's place counts for nothing: the window may have moved under a still pointer.
    move(kx, ky);
    wheel(kx, ky + 60, 360);
    EXPECT_EQ(part(r).state, 49);
    EXPECT_EQ(solves, solvesBefore + 5);
    move(kx, ky + 60);
    wheel(kx, ky, 120);
    EXPECT_EQ(part(r).state, 48);

    // The knob's corners are on it; clamped at both ends.
    part(r).state = 1;
    move(300, 300);
    wheel(100 + 1 + 69, 60 + 32, 360);  // bottom-right
    EXPECT_EQ(part(r).state, 0);
    wheel(100 + 69, 60 + 32, 120);
    EXPECT_EQ(part(r).state, 0);
    wheel(100 + 41, 60, -120 * 150);  // top-left
    EXPECT_EQ(part(r).state, 100);
}

TEST_F(TogglesTest, TheWheelTurnsOnlyTheTopmostKnobUnderThePointerAndOnlyWithTheSelectTool)
{
    const int lower = add(kind::Rheostat, 100, 60, 50);
    const int upper = add(kind::Rheostat, 100, 60, 50);
    const int solvesBefore = solves;
    wheel(100 + 50 + 70, 70, 120);  // just right of the knob
    EXPECT_EQ(part(upper).state, 50);
    EXPECT_EQ(solves, solvesBefore);
    wheel(100 + 50 + 55, 70, 120);
    EXPECT_EQ(part(upper).state, 49);
    EXPECT_EQ(part(lower).state, 50);
    chooseTool("实物_导线");
    wheel(100 + 49 + 55, 70, 120);
    EXPECT_EQ(part(upper).state, 49);
    chooseTool("实物_选择");
    gesture().canvasDragArmed = 1;
    wheel(100 + 49 + 55, 70, 120);
    EXPECT_EQ(part(upper).state, 49);
}

// The knob's four edges and the pixel past each: a press grabs the slider exactly where the wheel
// turns it.
TEST_F(TogglesTest, ThePressAndTheWheelFindTheKnobInTheSameBoxEdgesIncluded)
{
    const int r = add(kind::Rheostat, 100, 60, 30);
    const int x = 100 + 30, y = 60;  // the part's x plus its contact position, and its top
    const struct {
        const char* name;
        QPoint at;
        bool onKnob;
    } edges[] = {
        {"left edge", {x + 41, y + 10}, true},   {"one left of it", {x + 40, y + 10}, false},
        {"right edge", {x + 69, y + 10}, true},  {"one right of it", {x + 70, y + 10}, false},
        {"top edge", {x + 55, y}, true},         {"one above it", {x + 55, y - 1}, false},
        {"bottom edge", {x + 55, y + 32}, true}, {"one below it", {x + 55, y + 33}, false},
    };
    for (const auto& e : edges) {
        SCOPED_TRACE(e.name);
        part(r).state = 30;
        wheel(e.at.x(), e.at.y(), -120);
        EXPECT_EQ(part(r).state, e.onKnob ? 31 : 30);
        part(r).state = 30;
        press(e.at.x(), e.at.y());
        EXPECT_EQ(gesture().sliderDrag, e.onKnob ? 1 : 0);
        release(e.at.x(), e.at.y());
        EXPECT_EQ(QPoint(part(r).x, part(r).y), QPoint(100, 60));
    }
}

}  // namespace
}  // namespace qm::test
