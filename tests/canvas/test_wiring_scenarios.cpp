// A pupil's main road on the experiment canvas: place parts, wire them, watch the lamp.
#include <QLineEdit>

#include "canvas_fixture.h"
#include "model/components.h"

namespace qm::test {
namespace {

const QString kUp = QStringLiteral("∧");
const QString kDown = QStringLiteral("∨");

TEST_F(CanvasTest, LampLightsOnlyWhileTheCircuitIsClosedAndGoesDarkWhenItsWireIsDeleted)
{
    // The power-source tool is current at start-up.
    ASSERT_EQ(tool(), QStringLiteral("电源"));
    click(150, 60);
    choosePart(QStringLiteral("开关"));
    click(400, 100);
    choosePart(QStringLiteral("电灯"));
    click(300, 300);
    ASSERT_EQ(doc().componentList.size(), 3);
    const int source = 1, sw = 2, lamp = 3;
    EXPECT_EQ(doc().componentList.at1(lamp).id, QStringLiteral("电灯1"));
    EXPECT_EQ(QPoint(doc().componentList.at1(lamp).x, doc().componentList.at1(lamp).y), QPoint(223, 243));

    chooseTool("实物_导线");
    // Pressing the source's terminal shows it with its category and polarity boxes closed.
    click(anchor(source, kUp).x(), anchor(source, kUp).y());
    EXPECT_EQ(doc().selectedComponent, source);
    for (const char* box : {"类别编辑框小", "类别编辑框大", "触点位编辑框小", "触点位编辑框大"})
        EXPECT_FALSE(control(QString::fromUtf8(box))->isEnabled()) << box;
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("名称编辑框小"))->text(), doc().componentList.at1(source).label);
    click(anchor(source, kUp).x(), anchor(source, kUp).y());  // back on itself: abandoned
    ASSERT_EQ(gesture().wirePending, 0);
    wire(anchor(source, kUp), anchor(sw, kUp));
    wire(anchor(sw, kDown), anchor(lamp, kUp));
    wire(anchor(lamp, kDown), anchor(source, kDown));
    ASSERT_EQ(doc().wireList.size(), 3);
    const Wire& first = doc().wireList.at1(1);
    EXPECT_EQ(first.startTerminal, QStringLiteral("电源1∧"));
    EXPECT_EQ(first.endTerminal, QStringLiteral("开关1∧"));
    EXPECT_EQ(first.points.first(), anchor(source, kUp));
    EXPECT_EQ(first.points.last(), anchor(sw, kUp));
    // The switch is open: no current, the lamp stays dark.
    EXPECT_EQ(doc().componentList.at1(lamp).state, 0);

    // A wire past the switch closes the circuit.
    const qsizetype before = snapshots();
    wire(anchor(source, kUp), anchor(lamp, kUp));
    ASSERT_EQ(doc().wireList.size(), 4);
    EXPECT_EQ(snapshots(), before + 1);
    EXPECT_GT(doc().componentList.at1(lamp).state, 0);
    EXPECT_GT(doc().componentList.at1(lamp).current, 0.0);

    // The delete tool on that wire opens the circuit again.
    chooseTool("实物_删除");
    const QPoint mid = doc().wireList.at1(4).points.at(doc().wireList.at1(4).points.size() / 2);
    click(mid.x() + 3, mid.y() - 3);
    ASSERT_EQ(doc().wireList.size(), 3);
    EXPECT_EQ(doc().componentList.at1(lamp).state, 0);
    EXPECT_EQ(gesture().deletedOnPress, 1);
}

TEST_F(CanvasTest, PlacingTakesTheKindsOffsetSerialAndSelectionAndPushesOneSnapshot)
{
    const qsizetype before = snapshots();
    const int solvesBefore = solves;
    const int lamp1 = place(QStringLiteral("电灯"), 300, 200);
    EXPECT_EQ(doc().componentList.at1(lamp1).x, 223);
    EXPECT_EQ(doc().componentList.at1(lamp1).y, 143);
    const int lamp2 = place(QStringLiteral("电灯"), 300, 400);
    EXPECT_EQ(doc().componentList.at1(lamp2).id, QStringLiteral("电灯2"));
    EXPECT_EQ(doc().selectedComponent, lamp2);
    EXPECT_EQ(snapshots(), before + 2);
    EXPECT_EQ(solves, solvesBefore);  // placing never solves
    // The test bench near the corner lies partly off the canvas.
    const int bench = place(QStringLiteral("电阻测试"), 10, 10);
    EXPECT_EQ(QPoint(doc().componentList.at1(bench).x, doc().componentList.at1(bench).y), QPoint(-279, -14));
    const int meter = place(QStringLiteral("多用表"), 500, 200);
    EXPECT_EQ(doc().multimeterIndex, meter);
    // The part tool stays current.
    EXPECT_EQ(tool(), QStringLiteral("多用表"));
}

struct Refusal {
    const char* kind;
    const char* text;
};

TEST_F(CanvasTest, OneInstanceKindsAreRefusedWithTheirMessageAndTheSelectToolBecomesCurrent)
{
    const Refusal cases[] = {
        {"电源", "程序目前只支持一套电源的实验，您可以在设置面板更换电源类型或修改参数。"},
        {"多用表", "程序目前只支持一个多用表的实验。"},
        {"二极管", "程序目前只支持一个二极管的实验。"},
        {"温变电灯", "程序目前只支持一个变阻电灯的实验。"},
    };
    for (const Refusal& r : cases) {
        const QString kind = QString::fromUtf8(r.kind);
        SCOPED_TRACE(r.kind);
        messages.clear();
        place(kind, 200, 200);
        const qsizetype parts = doc().componentList.size();
        const qsizetype before = snapshots();
        place(kind, 400, 300);
        EXPECT_EQ(doc().componentList.size(), parts);
        EXPECT_EQ(snapshots(), before);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.first(), QStringLiteral("提示：|") + QString::fromUtf8(r.text));
        EXPECT_EQ(icons.last(), MessageIcon::Information);
        EXPECT_EQ(tool(), QString());
        EXPECT_TRUE(control<QRadioButton>(QStringLiteral("实物_选择"))->isChecked());
    }
    // Ordinary parts are never refused.
    messages.clear();
    place(QStringLiteral("电阻"), 100, 100);
    place(QStringLiteral("电阻"), 100, 300);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(CanvasTest, DeletingTheOneSourceLetsANewOneBePlacedNumberedOneAgain)
{
    place(QStringLiteral("电源"), 150, 60);
    place(QStringLiteral("电灯"), 300, 300);
    chooseTool("实物_删除");
    click(150, 60);
    ASSERT_EQ(doc().componentList.size(), 1);
    EXPECT_EQ(doc().kindCounter(1), 0);
    const int again = place(QStringLiteral("电源"), 150, 60);
    EXPECT_EQ(doc().componentList.at1(again).id, QStringLiteral("电源1"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(CanvasTest, WiresBackToTheirStartOrDuplicatingAnotherAreRefusedSilently)
{
    const int source = place(QStringLiteral("电源"), 150, 60);
    const int lamp = place(QStringLiteral("电灯"), 300, 300);
    chooseTool("实物_导线");
    const qsizetype before = snapshots();
    wire(anchor(lamp, kUp), anchor(lamp, kUp));
    EXPECT_TRUE(doc().wireList.isEmpty());
    EXPECT_EQ(gesture().wirePending, 0);
    EXPECT_TRUE(gesture().pendingWirePoints.isEmpty());
    wire(anchor(source, kUp), anchor(lamp, kUp));
    ASSERT_EQ(doc().wireList.size(), 1);
    // The same two terminals the other way round.
    wire(anchor(lamp, kUp), anchor(source, kUp));
    EXPECT_EQ(doc().wireList.size(), 1);
    EXPECT_EQ(snapshots(), before + 1);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(CanvasTest, AFreeWireEndsOnEmptyCanvasFiftyPixelsAwayAndIsAbandonedNearer)
{
    const int lamp = place(QStringLiteral("电灯"), 300, 300);
    chooseTool("实物_导线");
    const QPoint a = anchor(lamp, kUp);
    // 30 right, 30 below: too near, abandoned.
    click(a.x(), a.y());
    ASSERT_EQ(gesture().wirePending, 1);
    click(a.x() + 30, a.y() + 30);
    EXPECT_TRUE(doc().wireList.isEmpty());
    EXPECT_EQ(gesture().wirePending, 0);
    EXPECT_TRUE(gesture().pendingWireStart.isEmpty());
    // 30 right, 60 below: a free wire ending at the press.
    click(a.x(), a.y());
    click(a.x() + 30, a.y() + 60);
    ASSERT_EQ(doc().wireList.size(), 1);
    EXPECT_EQ(doc().wireList.at1(1).startTerminal, QStringLiteral("电灯1∧"));
    EXPECT_EQ(doc().wireList.at1(1).endTerminal, QString());
    EXPECT_EQ(doc().wireList.at1(1).points.last(), QPoint(a.x() + 30, a.y() + 60));
    // A second free wire from the same terminal is refused.
    click(a.x(), a.y());
    click(a.x() - 60, a.y() + 60);
    EXPECT_EQ(doc().wireList.size(), 1);
}

TEST_F(CanvasTest, WireToolOnAnEmptyCanvasDoesNothing)
{
    chooseTool("实物_导线");
    click(200, 200);
    click(400, 400);
    EXPECT_TRUE(doc().wireList.isEmpty());
    EXPECT_EQ(gesture().wirePending, 0);
}

TEST_F(CanvasTest, DualRangeMeterTakesTheRangeOfItsFirstPositiveTerminalAtOnce)
{
    const int meter = place(QStringLiteral("流表双"), 300, 300);
    const Component& m = doc().componentList.at1(meter);
    chooseTool("实物_导线");
    click(m.x + 74, m.y + 139);  // the first positive terminal
    EXPECT_EQ(m.state, 1);
    EXPECT_DOUBLE_EQ(m.currentRange, 0.6);
    EXPECT_EQ(gesture().pendingWireStart, m.id + QStringLiteral("∧"));
    EXPECT_FALSE(control(QStringLiteral("类别编辑框小"))->isEnabled());
    EXPECT_FALSE(control(QStringLiteral("类别编辑框大"))->isEnabled());
    // The second positive terminal while the first is in use abandons the pending wire, and
    // the panel puts the meter, no longer wired on a positive terminal, back to its high range.
    click(m.x + 121, m.y + 139);
    EXPECT_EQ(gesture().wirePending, 0);
    EXPECT_TRUE(doc().wireList.isEmpty());
    EXPECT_EQ(m.state, 0);
    EXPECT_DOUBLE_EQ(m.currentRange, 3.0);
    // A wire that stays keeps the range its terminal chose.
    const int lamp = place(QStringLiteral("电灯"), 100, 100);
    const Component& again = doc().componentList.at1(meter);  // the list has grown
    canvas().selectWireTool();
    click(again.x + 121, again.y + 139);
    const QPoint a = anchor(lamp, QStringLiteral("∧"));
    click(a.x(), a.y());
    ASSERT_EQ(doc().wireList.size(), 1);
    EXPECT_EQ(again.state, 2);
    EXPECT_DOUBLE_EQ(again.currentRange, 3.0);
    click(again.x + 74, again.y + 139);  // the other range is refused while this one is wired
    EXPECT_EQ(gesture().wirePending, 0);
    EXPECT_EQ(again.state, 2);
}

TEST_F(CanvasTest, AWireToAMultimeterProbeIsRefusedWithTheProbeMessage)
{
    const int lamp = place(QStringLiteral("电灯"), 300, 150);
    const int meter = place(QStringLiteral("多用表"), 100, 100);
    const Component& m = doc().componentList.at1(meter);
    ASSERT_LT(m.probe1Y + 5, canvasWidget()->height());
    chooseTool("实物_导线");
    const QPoint a = anchor(lamp, kUp);
    click(a.x(), a.y());
    click(m.probe1X + 5, m.probe1Y - 5);
    EXPECT_EQ(gesture().wirePending, 0);
    EXPECT_TRUE(doc().wireList.isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first(), QStringLiteral("提示|程序只允许用表笔去接触导线端头，不支持用导线去连接表笔。"));
    EXPECT_EQ(icons.first(), MessageIcon::None);
    EXPECT_EQ(doc().selectedComponent, meter);
    EXPECT_EQ(tool(), QString());
}

TEST_F(CanvasTest, ADoubleClickRunsThePressHandlerOnce)
{
    canvas().selectPartTool(QStringLiteral("电灯"));
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, inWindow({300, 300}));
    EXPECT_EQ(doc().componentList.size(), 1);
    // A later single click is an ordinary press again.
    click(300, 450);
    EXPECT_EQ(doc().componentList.size(), 2);

    // The double click itself reaches the toggles once, at the point it was made: the switch
    // there closes and stays closed.
    const int sw = place(kind::Switch, 550, 120);
    ASSERT_EQ(doc().componentList.size(), 3);
    Component& s = doc().componentList.at1(sw);
    s.state = 0;
    chooseTool("实物_选择");
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, inWindow({s.x + 20, s.y + 20}));
    EXPECT_EQ(doc().componentList.at1(sw).state, 1);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

class RepaintedCanvasTest : public CanvasTest {
protected:
    RepaintedCanvasTest() { realRepaint = true; }
};

// The repaint draws the wire being drawn from the canvas's own gesture state, so a full repaint
// between two moves (the clock's) keeps the trail, and an abandoned wire is gone at the next one.
TEST_F(RepaintedCanvasTest, RepaintShowsThePendingWireFromTheGestureState)
{
    const int lamp = place(QStringLiteral("电灯"), 300, 300);
    canvas().selectWireTool();
    const QPoint a = anchor(lamp, QStringLiteral("∧"));
    click(a.x(), a.y());
    move(200, 200);
    move(100, 100);
    auto pixel = [this] { return canvasWidget()->backImage().pixelColor(150, 150); };
    EXPECT_EQ(pixel(), QColor(Qt::black));
    app->redrawExperiment(0);
    EXPECT_EQ(pixel(), QColor(Qt::black));
    moveOver(control(QStringLiteral("工具箱底标签")));  // abandons the wire and repaints
    EXPECT_EQ(pixel(), QColor(Qt::white));

    // A finished wire is drawn by the repaint from the wire list.
    click(a.x(), a.y());
    move(100, 100);
    click(100, 100);
    ASSERT_EQ(doc().wireList.size(), 1);
    app->redrawExperiment(0);
    const QPoint mid = doc().wireList.at1(1).points.at(doc().wireList.at1(1).points.size() / 2);
    EXPECT_EQ(canvasWidget()->backImage().pixelColor(mid), QColor(Qt::black));
}

}  // namespace
}  // namespace qm::test
