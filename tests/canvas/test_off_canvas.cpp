// Gestures interrupted: taken off the canvas and let go of over the controls around it, as a
// pupil drags a meter "out of the way", or with the other button pressed mid-way, or with their
// release lost to a menu, another window or nothing at all. Each ends as a release at its last
// place on the canvas would, is one undo step of its own, and leaves nothing for the next gesture
// to move.
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>

#include "canvas_fixture.h"
#include "model/components.h"
#include "render/pictures.h"

namespace qm::test {
namespace {

// Fixture for drags that end off the canvas or are interrupted. `savedExperiment` builds one
// experiment with the tools and saves it, and each run reopens that file through the hooked file
// dialogs. `leftOver` and `wireEndOffItsTerminal` then check that nothing is still held and no
// wire came loose. `nextPath` must be set before every save or open command, and `voltmeter` keeps
// the placed voltmeter's id for later lookups.
class OffCanvasTest : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        // Leaves room for every point the tests use, up to (1000, 700) and the multimeter near x
        // 870. `processEvents` lets the new size reach the layout before any coordinate is read.
        window().resize(1400, 1000);
        QApplication::processEvents();
        // Opening again drops the work on screen; any other message is a refusal.
        app->desktop().setMessageHook([this](const MessageRequest& r) {
            // Reopening over changed work asks to save; answering Discard lets `openExperiment` go
            // on without saving. Every other message is recorded as "title|text" and answered Ok,
            // and the tests end by expecting none were recorded.
            if (r.buttons == MessageButtons::SaveDiscardCancel)
                return MessageAnswer::Discard;
            messages << r.title + QLatin1Char('|') + r.text;
            return MessageAnswer::Ok;
        });
        // Both dialogs return whatever `nextPath` holds when they are asked.
        const auto path = [this](const FileDialogRequest&) { return nextPath; };
        app->desktop().setOpenFileHook(path);
        app->desktop().setSaveFileHook(path);
    }

    // Linear search by id. On a miss it records a failure and still returns the first part, so the
    // caller gets a valid reference and the test can carry on.
    const Component& part(const QString& id)
    {
        for (const Component& c : doc().componentList)
            if (c.id == id)
                return c;
        ADD_FAILURE() << "no part " << id.toStdString();
        return doc().componentList.at1(1);
    }
    // 1-based, to match `at1` and `anchor`. On a miss it records a failure and returns 1.
    int index(const QString& id)
    {
        for (int i = 1; i <= doc().componentList.size(); ++i)
            if (doc().componentList.at1(i).id == id)
                return i;
        ADD_FAILURE() << "no part " << id.toStdString();
        return 1;
    }
    // The part's top-left corner plus `offset`, in canvas coordinates.
    QPoint at(const QString& id, QPoint offset) { return QPoint(part(id).x, part(id).y) + offset; }
    QPoint terminal(const QString& id, const QString& mark) { return anchor(index(id), mark); }
    QString text() { return experimentDocumentText(doc()); }
    // Triggers the window's named action, the same path a toolbar or menu click takes.
    void command(const char* name) { window().action(QString::fromUtf8(name))->trigger(); }

    // A voltmeter across a lamp, the multimeter, a rheostat with a wire left free, a test bench
    // wired to the rheostat, an arrow and a note: built by the tools, saved, and the file's path.
    QString savedExperiment()
    {
        place(kind::Lamp, 177, 137);  // 电灯1 at (100, 80)
        // `place` returns the part's index, and its id is kept so later lookups survive
        // reordering.
        voltmeter = doc().componentList.at1(place(kind::VoltmeterDual, 424, 150)).id;  // at (350, 60)
        place(kind::Multimeter, 870, 166);  // 多用表1 at (800, 40)
        place(kind::Rheostat, 204, 437);  // 变阻器1 at (100, 400)
        place(kind::TestBench, 439, 644);  // 电阻测试台1 at (150, 620)
        canvas().selectWireTool();
        // The first two wires join the voltmeter to the lamp and the third ends free at (148,
        // 560). Tests below rely on this order: `wireList.at1(1)` and `at1(2)` are voltmeter
        // wires, and `at1(3)` has the free end.
        wire(terminal(voltmeter, mark::Positive), terminal(QStringLiteral("电灯1"), mark::Positive));
        wire(terminal(voltmeter, mark::Negative), terminal(QStringLiteral("电灯1"), mark::Negative));
        wire(terminal(QStringLiteral("变阻器1"), QStringLiteral("左∧")), {148, 560});
        wire(terminal(QStringLiteral("电阻测试台1"), mark::Positive),
             terminal(QStringLiteral("变阻器1"), QStringLiteral("右∨")));
        EXPECT_EQ(doc().wireList.size(), 4);
        canvas().selectPartTool(kToolArrow);
        // Two moves from (700, 450) to (780, 450) draw one arrow, 80 wide.
        press(700, 450);
        move(740, 450);
        move(780, 450);
        release(780, 450);
        canvas().selectPartTool(kToolNote);
        click(720, 540);
        // After the click the note's editor holds the focus, so the typed text goes into the note.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("U=3V"));
        chooseTool("实物_选择");
        EXPECT_EQ(doc().arrowList.size(), 1);
        EXPECT_EQ(doc().annotationList.size(), 1);
        // The file is saved only once every wire end is known to rest on its terminal.
        EXPECT_EQ(wireEndOffItsTerminal(doc()), QString());
        // The file lives in the fixture's temporary directory.
        const QString path = files.filePath(QStringLiteral("实验.aie"));
        nextPath = path;
        command("工具条:保存");
        return path;
    }
    void openExperiment(const QString& path)
    {
        nextPath = path;
        command("工具条:打开");
        // All five placed parts must come back. An ASSERT here leaves only this helper, so callers
        // carry on against whatever was opened.
        ASSERT_EQ(doc().componentList.size(), 5);
    }

    // What a drag leaves of itself besides the experiment; empty when nothing.
    QString leftOver()
    {
        // Collects the name of every gesture field that is nonzero, plus "followers" if any
        // follower list is non-empty, joined by commas. For example, a held probe with the gesture
        // still open gives "open,probe".
        const GestureState& g = gesture();
        QStringList left;
        const QList<std::pair<const char*, int>> flags = {
            {"open", g.leftGestureOpen},     {"armed", g.canvasDragArmed},    {"active", g.dragActive},
            {"changed", g.dragChanged},      {"slider", g.sliderDrag},        {"clip 1", g.clip1Drag},
            {"clip 2", g.clip2Drag},         {"arrow", g.grabbedArrow},       {"note", g.grabbedNote},
            {"part", g.draggingComponent},   {"wire end", g.draggingWireEnd}, {"wire", g.grabbedWire},
            {"bend", g.grabbedWirePoint},    {"bend moved", g.wireBendMoved}, {"probe", g.heldProbe},
            {"pending wire", g.wirePending}, {"new arrow", g.arrowDrawn},
        };
        for (const auto& [name, value] : flags)
            if (value != 0)
                left << QString::fromUtf8(name);
        if (!g.followerWiresAtStart.isEmpty() || !g.followerWiresAtEnd.isEmpty() || !g.followerWiresWhole.isEmpty())
            left << QStringLiteral("followers");
        return left.join(QLatin1Char(','));
    }

    // The controls a drag leaves the canvas over, and where on them it is let go.
    QWidget* exitControl(int which)
    {
        // Four controls in turn. Callers pass `exit` for the gesture and `exit + 1` for the
        // multimeter, so the two releases land on different controls, and the rotation moves on
        // with each gesture.
        switch (which % 4) {
        case 0:
            return control(QStringLiteral("实物提示超级编辑框"));
        case 1:
            return control(app->settings().largePanel ? QStringLiteral("实物选择夹大")
                                                      : QStringLiteral("实物选择夹小"));
        case 2:
            return control(QStringLiteral("实物_删除"));
        default:
            return control(QStringLiteral("实物工具条"));
        }
    }

    // Press, two moves on the canvas, then let go at the last of them or over a control.
    void dragTo(QPoint from, QPoint to, QWidget* offOver)
    {
        // The midpoint move comes first: from (100, 100) to (200, 300) it goes to (150, 200), then
        // to (200, 300).
        press(from.x(), from.y());
        move((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
        move(to.x(), to.y());
        if (!offOver) {
            release(to.x(), to.y());
            return;
        }
        // The release is sent at the control's centre in window coordinates, after moving there.
        // The canvas never receives a release at `to`.
        const QPoint over = inWindow(offOver, offOver->rect().center());
        QTest::mouseMove(handle(), over);
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, over);
    }

    // The pupil goes to the tool box for the select tool and drags the multimeter by its case.
    void dragTheMultimeter(QWidget* offOver)
    {
        // Reaching the tool box over its bottom label, as a pupil's pointer would, before picking
        // the select tool.
        moveOver(control(QStringLiteral("工具箱底标签")));
        chooseTool("实物_选择");
        const QPoint body = at(QStringLiteral("多用表1"), {70, 100});
        // Grabbed 70 right and 100 down from the multimeter's corner and carried by (-90, 140).
        dragTo(body, body + QPoint(-90, 140), offOver);
    }

    QTemporaryDir files;
    QString nextPath;
    QString voltmeter;
};

// One drag to test both ways. `from` is evaluated after `prepare`, so it sees positions in the
// freshly opened experiment.
struct Gesture {
    const char* name;
    std::function<void()> prepare;  // the tool and any earlier click the gesture needs
    std::function<QPoint()> from;
    QPoint by;  // the travel on the canvas before the pointer leaves it
    int steps = 1;  // undo steps it makes
};

TEST_F(OffCanvasTest, EachGestureLetGoOfOffTheCanvasEndsAsItsReleaseOnTheCanvasWould)
{
    // Saved once. Every run reopens this file, so each gesture starts from the same experiment
    // whatever earlier runs did.
    const QString path = savedExperiment();
    const auto select = [this] { chooseTool("实物_选择"); };
    // The wire's middle point: for five points it is index 2, and for four it is index 2 as well.
    const auto wireMiddle = [this](int w) {
        const QList<QPoint>& p = doc().wireList.at1(w).points;
        return p.at(p.size() / 2);
    };
    const QList<Gesture> gestures = {
        {"a part by its case",
         select,
         [&] {
             return at(voltmeter, {75, 60});
         },
         {20, 200}},
        {"a wire's free end",
         [&] {
             select();
             // Clicking the free wire's middle selects it; only then can its last point be taken
             // up as an end.
             const QPoint m = wireMiddle(3);
             click(m.x(), m.y());  // picks the wire
         },
         [&] { return doc().wireList.at1(3).points.last(); },
         {150, 20}},
        {"a wire's bend",
         [&] {
             select();
             const QPoint m = wireMiddle(2);
             click(m.x(), m.y());
         },
         [&] { return wireMiddle(2); },
         {0, 70}},
        {"the rheostat's slider",
         select,
         [&] {
             // The slider's place along the rheostat follows the part's `state`, so the grab point
             // is offset by it.
             return at(QStringLiteral("变阻器1"), {part(QStringLiteral("变阻器1")).state + 55, 16});
         },
         {40, 0}},
        {"a clip of the test bench",
         select,
         [&] {
             // The clip is found the same way, from the test bench's `state`.
             return at(QStringLiteral("电阻测试台1"), {part(QStringLiteral("电阻测试台1")).state + 18, 20});
         },
         {90, 0}},
        {"an arrow",
         select,
         [&] { return QPoint(doc().arrowList.at1(1).x + 40, doc().arrowList.at1(1).y + 1); },
         {30, 60}},
        {"a note",
         select,
         [&] { return QPoint(doc().annotationList.at1(1).x + 4, doc().annotationList.at1(1).y + 4); },
         {-50, 40}},
        {"the whole experiment", select, [] { return QPoint(1000, 700); }, {60, 30}},
        {"a new arrow", [this] { canvas().selectPartTool(kToolArrow); }, [] { return QPoint(1000, 400); }, {60, 30}},
        {"a wire being drawn",
         [this] { canvas().selectWireTool(); },
         [&] { return terminal(QStringLiteral("电灯1"), mark::Positive); },
         {0, 150},
         0},
        {"a probe taken up",
         select,
         [&] {
             const Component& m = part(QStringLiteral("多用表1"));
             return QPoint(m.probe1X + 40, m.probe1Y - 40);
         },
         {-80, 60},
         0},
    };
    // Advances once per gesture, cycling the controls the releases land on.
    int exit = 0;
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        struct Run {
            QString afterGesture, afterMultimeter;
            qsizetype steps = 0;
        };
        // The same sequence run twice, once released on the canvas and once let go over a control;
        // the two results are compared below.
        const auto run = [&](bool offCanvas) {
            Run r;
            openExperiment(path);
            const QString opened = text();
            gesture.prepare();
            const QPoint from = gesture.from();
            // Counted after `prepare`, so the clicks it makes are not charged to the gesture.
            const qsizetype before = snapshots();
            dragTo(from, from + gesture.by, offCanvas ? exitControl(exit) : nullptr);
            r.afterGesture = text();
            r.steps = snapshots() - before;
            if (offCanvas) {
                EXPECT_EQ(leftOver(), QString());
                EXPECT_EQ(wireEndOffItsTerminal(doc()), QString());
            }
            const QList<Wire> wires = doc().wireList;
            QList<Component> others = doc().componentList;
            // `index` is 1-based and `removeAt` takes a zero-based position, hence the minus one.
            others.removeAt(index(QStringLiteral("多用表1")) - 1);
            dragTheMultimeter(offCanvas ? exitControl(exit + 1) : nullptr);
            r.afterMultimeter = text();
            if (!offCanvas)
                return r;
            // The multimeter moved alone: no wire touched its probes.
            EXPECT_NE(r.afterMultimeter, r.afterGesture);
            EXPECT_EQ(doc().wireList, wires);
            QList<Component> othersNow = doc().componentList;
            othersNow.removeAt(index(QStringLiteral("多用表1")) - 1);
            EXPECT_EQ(othersNow, others);
            EXPECT_EQ(leftOver(), QString());
            const QString savedAgain = files.filePath(QStringLiteral("再存.aie"));
            nextPath = savedAgain;
            // Saved before undoing, so the file holds both drags.
            command("工具条:保存");
            // Each drag is a step of its own.
            command("工具条:后退");
            EXPECT_EQ(text(), r.afterGesture);
            command("工具条:后退");
            EXPECT_EQ(text(), opened);
            // Opened again, every wire still ends on its terminals.
            openExperiment(savedAgain);
            EXPECT_EQ(text(), r.afterMultimeter);
            EXPECT_EQ(wireEndOffItsTerminal(doc()), QString());
            return r;
        };
        const Run released = run(false);
        const Run letGoOff = run(true);
        // Letting go off the canvas must leave the same experiment, and the same number of steps,
        // as releasing at the last canvas point.
        EXPECT_EQ(letGoOff.afterGesture, released.afterGesture);
        EXPECT_EQ(letGoOff.afterMultimeter, released.afterMultimeter);
        EXPECT_EQ(released.steps, gesture.steps);
        EXPECT_EQ(letGoOff.steps, gesture.steps);
        ++exit;
    }
    // Across all runs no message was raised; any refusal would have been recorded by the hook.
    EXPECT_EQ(messages, QStringList());
}

// Work begun on an empty canvas has no opened floor: a drag that leaves the canvas must still be a
// step of its own, or one step back would take the part's placing with it.
TEST_F(OffCanvasTest, OnNewWorkOneStepBackTakesBackTheDragOffTheCanvasAlone)
{
    // Starts empty work, which has no opened experiment as its history floor.
    command("工具条:开始");
    place(kind::Lamp, 177, 137);
    const QString lampOnly = text();
    voltmeter = doc().componentList.at1(place(kind::VoltmeterDual, 424, 150)).id;
    const QString placed = text();
    chooseTool("实物_选择");
    const QPoint body = at(voltmeter, {75, 60});
    dragTo(body, body + QPoint(30, 250), exitControl(0));
    // The voltmeter was placed at y 60 and the drag moved it 250 down before leaving the canvas:
    // 60 + 250 = 310.
    ASSERT_EQ(part(voltmeter).y, 60 + 250);
    // The first step back must undo only the drag, leaving both placings.
    command("工具条:后退");
    EXPECT_EQ(text(), placed);
    command("工具条:后退");
    EXPECT_EQ(text(), lampOnly);
}

// The gestures each begin the same way, on the experiment as opened; the interrupted one must
// leave what its plain control leaves, in the same number of undo steps, with nothing held.
struct Interruption {
    const char* name;
    std::function<void()> interrupted;
    std::function<void()> plain;
    int steps = 1;
};

TEST_F(OffCanvasTest, AGestureInterruptedOnTheCanvasEndsAsItsPlainControlDoes)
{
    const QString path = savedExperiment();
    const QString lamp = QStringLiteral("电灯1");
    const auto centre = [&](const QString& id) {
        // The middle of the part's picture, whose size depends on its kind and `state`.
        const QSize size = partPictureSize(part(id).kind, part(id).state);
        return at(id, {size.width() / 2, size.height() / 2});
    };
    const auto rightClick = [this](QPoint p) { QTest::mouseClick(handle(), Qt::RightButton, {}, inWindow(p)); };
    // The release reaches no control of the program (another program took the pointer).
    const auto loseRelease = [] { QTestPrivate::qtestMouseButtons.setFlag(Qt::LeftButton, false); };
    QWidget elsewhere;  // another program's window, which takes the focus
    elsewhere.setGeometry(1500, 50, 100, 100);
    // Shown without activating, so the main window keeps the focus until a row hands it over.
    elsewhere.setAttribute(Qt::WA_ShowWithoutActivating);
    elsewhere.show();
    QApplication::processEvents();
    // The main window has the focus, as the pupil's: its menu answers Alt+F.
    window().activateWindow();
    // The menu shortcut in one row needs the main window active, so the test waits until it is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    // V1 carried by its case from where it stands to below the lamp, passing over the lamp.
    QPoint from, overLamp, to;
    // `from`, `overLamp` and `to` are written to the outer variables so callers can release at
    // `to` afterwards. `overTheLamp` runs while the pointer rests on the lamp.
    const auto carryV1 = [&](const std::function<void()>& overTheLamp) {
        from = at(voltmeter, {75, 60});
        overLamp = centre(lamp);
        // The drop point is 40 right of and 300 below the lamp's centre.
        to = overLamp + QPoint(40, 300);
        press(from.x(), from.y());
        move((from.x() + overLamp.x()) / 2, (from.y() + overLamp.y()) / 2);
        move(overLamp.x(), overLamp.y());
        overTheLamp();
        move(to.x(), to.y());
    };
    const auto dragV1 = [&] {
        carryV1([] {});
        release(to.x(), to.y());
    };
    const QPoint arrowEnd(650, 300);
    const auto drawArrow = [&] {
        canvas().selectPartTool(kToolArrow);
        press(550, 250);
        move(600, 280);
        move(arrowEnd.x(), arrowEnd.y());
    };
    // The lamp carried from its middle; where the pointer holds it.
    const auto carryLamp = [&] {
        const QPoint p = centre(lamp);
        press(p.x(), p.y());
        move(p.x() + 30, p.y() + 100);
        move(p.x() + 60, p.y() + 200);
        // The point the pointer now holds: 60 right and 200 below where the lamp was grabbed.
        return p + QPoint(60, 200);
    };
    const auto wireEnd = [this] { return doc().wireList.at1(1).points.last(); };
    const auto pickWire = [&] {
        const QList<QPoint>& p = doc().wireList.at1(1).points;
        click(p.at(p.size() / 2).x(), p.at(p.size() / 2).y());
    };
    const QList<Interruption> rows = {
        {"a right click over another part during a part's drag",
         [&] {
             carryV1([&] { rightClick(overLamp); });
             release(to.x(), to.y());
         },
         dragV1},
        {"a right click on the part being dragged (it would short the lamp)",
         [&] {
             const QPoint p = centre(lamp);
             press(p.x(), p.y());
             move(p.x() + 30, p.y() + 100);
             rightClick(p + QPoint(30, 100));
             move(p.x() + 60, p.y() + 200);
             release(p.x() + 60, p.y() + 200);
         },
         [&] {
             const QPoint p = centre(lamp);
             press(p.x(), p.y());
             move(p.x() + 30, p.y() + 100);
             move(p.x() + 60, p.y() + 200);
             release(p.x() + 60, p.y() + 200);
         }},
        {"a right click while a wire's end is held at its terminal",
         [&] {
             pickWire();
             const QPoint end = wireEnd();
             press(end.x(), end.y());
             rightClick(end);
             release(end.x(), end.y());
         },
         [&] {
             pickWire();
             const QPoint end = wireEnd();
             press(end.x(), end.y());
             release(end.x(), end.y());
         },
         0},
        {"a left drag while the right button is held on the lamp",
         [&] {
             const QPoint p = centre(lamp);
             QTest::mousePress(handle(), Qt::RightButton, {}, inWindow(p));
             const QPoint v = at(voltmeter, {75, 60});
             press(v.x(), v.y());
             move(v.x() + 100, v.y() + 200);
             release(v.x() + 100, v.y() + 200);
             QTest::mouseRelease(handle(), Qt::RightButton, {}, inWindow(p));
         },
         [&] { rightClick(centre(lamp)); }},
        {"the release taken by the 文件 menu, then a move",
         [&] {
             carryV1([] {});
             // Alt+F opens the menu while the voltmeter is carried; the release that follows goes
             // to the menu's popup.
             QTest::keyClick(handle(), Qt::Key_F, Qt::AltModifier);
             QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             ASSERT_NE(menu, nullptr);
             release(to.x(), to.y());
             QTest::keyClick(menu, Qt::Key_Escape);
             // After Escape no popup may remain, or the following move would reach the menu
             // instead of the canvas.
             ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
             move(to.x() + 80, to.y() - 60);
         },
         [&] {
             dragV1();
             move(to.x() + 80, to.y() - 60);
         }},
        {"the release lost, then a click on the empty canvas",
         [&] {
             carryV1([] {});
             loseRelease();
             click(1000, 700);
         },
         [&] {
             dragV1();
             click(1000, 700);
         }},
        {"the release lost, then a right click on the lamp",
         [&] {
             carryV1([] {});
             loseRelease();
             rightClick(centre(lamp));
         },
         [&] {
             dragV1();
             rightClick(centre(lamp));
         },
         2},
        {"the release lost, then a move",
         [&] {
             carryV1([] {});
             loseRelease();
             move(to.x() + 80, to.y() - 60);
         },
         [&] {
             dragV1();
             move(to.x() + 80, to.y() - 60);
         }},
        {"a new arrow whose release was lost, then a click where it ends",
         [&] {
             drawArrow();
             loseRelease();
             click(arrowEnd.x(), arrowEnd.y());
         },
         [&] {
             drawArrow();
             release(arrowEnd.x(), arrowEnd.y());
             click(arrowEnd.x(), arrowEnd.y());
         }},
        {"a new arrow, the window moving under the still pointer before its release",
         [&] {
             drawArrow();
             const QPoint home = window().pos();
             // The window moves while the pointer stays still; the release is sent at the point
             // this returns.
             const QPoint now = moveWindowUnderPointer(arrowEnd, {40, 30});
             release(now.x(), now.y());
             // The window is put back so the following rows' coordinates hold.
             window().move(home);
             QApplication::processEvents();
         },
         [&] {
             drawArrow();
             release(arrowEnd.x(), arrowEnd.y());
         }},
        {"the lamp's drag whose release was lost, then a right click where it lies",
         [&] {
             const QPoint p = carryLamp();
             loseRelease();
             rightClick(p);
         },
         [&] {
             const QPoint p = carryLamp();
             release(p.x(), p.y());
             rightClick(p);
         },
         2},
        {"a right press let go over the multimeter, which lies beyond the narrowed canvas",
         [&] {
             const QSize wide = window().size();
             const QPoint body = at(QStringLiteral("多用表1"), {70, 100});
             // Shrinks the window by the canvas width minus the multimeter's x, plus 40. For
             // example, a canvas 1200 wide with the body at x 870 loses 370, which leaves the body
             // past the canvas edge; the assert below checks this.
             window().resize(wide.width() - (canvasWidget()->width() - body.x() + 40), wide.height());
             QApplication::processEvents();
             ASSERT_LT(canvasWidget()->width(), body.x());
             const QPoint empty(body.x() - 300, body.y() + 200);
             QTest::mousePress(handle(), Qt::RightButton, {}, inWindow(empty));
             QTest::mouseMove(handle(), inWindow(body));
             QTest::mouseRelease(handle(), Qt::RightButton, {}, inWindow(body));
             window().resize(wide);
             QApplication::processEvents();
         },
         [&] {
             const QPoint body = at(QStringLiteral("多用表1"), {70, 100});
             // The plain version is a right click on the same empty point, and neither makes a
             // step.
             rightClick(QPoint(body.x() - 300, body.y() + 200));
         },
         0},
        {"another window takes the focus and the release",
         [&] {
             carryV1([] {});
             elsewhere.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
             // The release is lost while the other window holds the focus.
             loseRelease();
             // Nothing follows the pointer when the pupil comes back.
             EXPECT_EQ(leftOver(), QString());
             window().activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
         },
         dragV1},
    };
    for (const Interruption& row : rows) {
        SCOPED_TRACE(row.name);
        QString left[2];
        qsizetype steps[2] = {};
        // The plain version runs first, then the interrupted one, each on the freshly reopened
        // file.
        for (const int interrupted : {0, 1}) {
            openExperiment(path);
            chooseTool("实物_选择");
            const qsizetype before = snapshots();
            (interrupted ? row.interrupted : row.plain)();
            left[interrupted] = text();
            steps[interrupted] = snapshots() - before;
            EXPECT_EQ(leftOver(), QString()) << (interrupted ? "interrupted" : "plain");
            EXPECT_EQ(wireEndOffItsTerminal(doc()), QString());
            // Resets QTest's pressed buttons, so a release lost in one run leaves no button held
            // for the next.
            QTestPrivate::qtestMouseButtons = Qt::NoButton;
        }
        // The interrupted gesture must leave exactly what its plain control leaves.
        EXPECT_EQ(left[1], left[0]);
        EXPECT_EQ(steps[0], row.steps);
        EXPECT_EQ(steps[1], row.steps);
    }
    EXPECT_EQ(messages, QStringList());
}

}  // namespace
}  // namespace qm::test
