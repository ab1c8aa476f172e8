// Tool choices, the hint box, pointer tracking, arrows, notes, deletion and recolouring.
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <climits>

#include "app/experiment_views.h"
#include "canvas_fixture.h"
#include "render/instruments.h"
#include "canvas/hit_tests.h"
#include "model/components.h"

namespace qm::test {
namespace {

TEST_F(CanvasTest, EachToolShowsItsUsageTextPageAndPointer)
{
    auto tabs = [this] {
        return std::pair(control<QTabWidget>(QStringLiteral("实物选择夹小"))->currentIndex(),
                         control<QTabWidget>(QStringLiteral("实物选择夹大"))->currentIndex());
    };
    chooseTool("实物_导线");
    EXPECT_EQ(hintShown(), shown(kWireToolUsage));
    EXPECT_EQ(tool(), QStringLiteral("导线"));
    EXPECT_EQ(canvasWidget()->cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("实物_导线"))->isChecked());

    chooseTool("实物_删除");
    EXPECT_EQ(hintShown(), shown(kDeleteToolUsage));
    EXPECT_EQ(canvasWidget()->cursor().shape(), Qt::BitmapCursor);  // the eraser
    EXPECT_FALSE(control<QRadioButton>(QStringLiteral("实物_导线"))->isChecked());

    chooseTool("实物_选择");
    EXPECT_EQ(hintShown(), shown(kSelectToolUsage));
    EXPECT_EQ(tool(), QString());
    EXPECT_EQ(canvasWidget()->cursor().shape(), Qt::PointingHandCursor);

    choosePart(QStringLiteral("电阻"));
    EXPECT_EQ(hintShown(), shown(app->usageHint()));
    EXPECT_EQ(tool(), QStringLiteral("电阻"));
    EXPECT_FALSE(control<QRadioButton>(QStringLiteral("实物_选择"))->isChecked());
    EXPECT_EQ(tabs(), std::pair(0, 0));

    // The note and arrow entries turn the panel's page and leave the hint box as it was.
    const QString before = hintShown();
    canvas().selectPartTool(QStringLiteral("注释"));  // entries 19 and 20 lie on the second page
    EXPECT_EQ(tool(), QStringLiteral("注释"));
    EXPECT_EQ(tabs(), std::pair(1, 1));
    EXPECT_EQ(canvasWidget()->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(control(QStringLiteral("实物注释彩条框小"))->cursor().shape(), Qt::IBeamCursor);
    canvas().selectPartTool(QStringLiteral("箭头"));
    EXPECT_EQ(tabs(), std::pair(2, 2));
    EXPECT_EQ(hintShown(), before);

    // The wire colour bar on the wire button chooses the wire tool.
    QTest::mouseClick(control(QStringLiteral("实物导线标签")), Qt::LeftButton);
    EXPECT_EQ(tool(), QStringLiteral("导线"));
    EXPECT_EQ(tabs(), std::pair(0, 0));

    // selectTool shows the circuit hint instead of the usage text.
    app->circuit().hintText = QStringLiteral("提示：电路畅通。");
    canvas().selectTool();
    EXPECT_EQ(hintShown(), QStringLiteral("提示：电路畅通。"));
}

TEST_F(CanvasTest, APartsBoxButtonChoosesItsRowPlusThePageOffset)
{
    app->partsBox().paletteOffset = 5;
    QTest::mouseClick(window().paletteButtons().at(2), Qt::LeftButton);
    EXPECT_EQ(tool(), QStringLiteral("变阻器"));
    EXPECT_TRUE(window().paletteButtons().at(2)->isChecked());
    chooseTool("实物_选择");
    for (QRadioButton* b : window().paletteButtons())
        EXPECT_FALSE(b->isChecked());
}

TEST_F(CanvasTest, MouseMoveHintFollowsPendingWireDeleteToolAndWires)
{
    app->circuit().hintText = QStringLiteral("提示：电路没有形成闭合回路，电路中没有电流。");
    const int lamp = place(QStringLiteral("电灯"), 300, 300);
    window().setHint(QStringLiteral("x"));
    move(100, 100);
    EXPECT_EQ(hintShown(), shown(app->usageHint()));  // no wires yet
    chooseTool("实物_导线");
    const QPoint a = anchor(lamp, QStringLiteral("∧"));
    click(a.x(), a.y());
    chooseTool("实物_删除");  // a pending wire wins over the delete tool's text
    move(120, 100);
    EXPECT_EQ(hintShown(), shown(kWireToolUsage));
    EXPECT_EQ(gesture().lastMouseX, 120);
}

TEST_F(CanvasTest, PendingWireGetsOnePointPerMoveAndIsDrawnOnTheCanvas)
{
    const int lamp = place(QStringLiteral("电灯"), 300, 300);
    canvas().selectWireTool();
    const QPoint a = anchor(lamp, QStringLiteral("∧"));
    click(a.x(), a.y());
    ASSERT_EQ(gesture().pendingWirePoints, (QList<QPoint>{a, a}));
    move(100, 100);
    move(140, 100);
    EXPECT_EQ(gesture().pendingWirePoints.size(), 4);
    // Qt drops a move to the same position; the handler itself appends repeated positions too.
    for (int i = 0; i < 10; ++i)
        canvas().onExperimentCanvasMouseMoved(100 + 10 * (i / 2), 100);
    EXPECT_EQ(gesture().pendingWirePoints.size(), 14);
    // The trail is drawn in the current colour (black) over the back image.
    EXPECT_EQ(canvasWidget()->backImage().pixelColor(120, 100), QColor(Qt::black));
}

TEST_F(CanvasTest, MovingOverTheToolBoxDropsAPendingWire)
{
    const int lamp = place(QStringLiteral("电灯"), 300, 300);
    canvas().selectWireTool();
    const QPoint a = anchor(lamp, QStringLiteral("∧"));
    click(a.x(), a.y());
    move(200, 200);
    ASSERT_EQ(gesture().wirePending, 1);
    const int redrawsBefore = int(redraws.size());
    moveOver(control(QStringLiteral("工具箱底标签")));
    EXPECT_EQ(gesture().wirePending, 0);
    EXPECT_TRUE(gesture().pendingWirePoints.isEmpty());
    EXPECT_EQ(redraws.size(), redrawsBefore + 1);
    // Without a pending wire nothing is repainted.
    moveOver(control(QStringLiteral("元件箱顶标签")));
    EXPECT_EQ(redraws.size(), redrawsBefore + 1);
    // The resistance caption drops a pending wire on a right release.
    click(a.x(), a.y());
    ASSERT_EQ(gesture().wirePending, 1);
    QWidget* caption =
        control(app->settings().largePanel ? QStringLiteral("电阻标签大") : QStringLiteral("电阻标签小"));
    QMouseEvent rightRelease(QEvent::MouseButtonRelease, QPointF(5, 5), caption->mapToGlobal(QPointF(5, 5)),
                             Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(caption, &rightRelease);
    EXPECT_EQ(gesture().wirePending, 0);
    // The pointer back on the canvas and a press on empty canvas starts nothing.
    click(500, 100);
    EXPECT_TRUE(doc().wireList.isEmpty());
}

TEST_F(CanvasTest, AnArrowDrawnOffTheCanvasEndsWhereThePointerLeftIt)
{
    canvas().selectPartTool(QStringLiteral("箭头"));
    const qsizetype before = snapshots();
    press(100, 100);
    move(160, 130);
    ASSERT_EQ(gesture().arrowDrawn, 1);
    // Qt's implicit grab keeps sending the moves and the release to the canvas.
    const QPoint overToolBox = inWindow(control(QStringLiteral("工具箱底标签")), {40, 50});
    QTest::mouseMove(handle(), overToolBox);
    EXPECT_EQ(gesture().canvasDragArmed, 0);
    EXPECT_EQ(gesture().arrowDrawn, 0);
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, overToolBox);
    ASSERT_EQ(doc().arrowList.size(), 1);
    const Arrow& a = doc().arrowList.at1(1);
    EXPECT_EQ(QList<int>({a.x, a.y, a.dx, a.dy}), QList<int>({100, 100, 60, 30}));
    EXPECT_EQ(snapshots(), before + 1);
    // A release off the canvas with no move out there first (Qt sends one; the canvas does not
    // count on it) ends the gesture all the same.
    press(300, 300);
    move(340, 320);
    const QPointF off(-30, 320);
    QMouseEvent release(QEvent::MouseButtonRelease, off, canvasWidget()->mapToGlobal(off), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(canvasWidget(), &release);
    ASSERT_EQ(doc().arrowList.size(), 2);
    EXPECT_EQ(QPoint(doc().arrowList.at1(2).dx, doc().arrowList.at1(2).dy), QPoint(40, 20));
    EXPECT_EQ(snapshots(), before + 2);
}

TEST_F(CanvasTest, ArrowStartsAfterTwoPixelsAndIsFinishedByTheRelease)
{
    canvas().selectPartTool(QStringLiteral("箭头"));
    const qsizetype before = snapshots();
    press(100, 100);
    move(101, 101);
    EXPECT_EQ(gesture().arrowDrawn, 0);
    move(102, 100);
    EXPECT_EQ(gesture().arrowDrawn, 1);
    EXPECT_EQ(QPoint(gesture().arrowEndX, gesture().arrowEndY), QPoint(102, 100));
    move(150, 120);
    release(150, 120);
    ASSERT_EQ(doc().arrowList.size(), 1);
    const Arrow& a = doc().arrowList.at1(1);
    EXPECT_EQ(QList<int>({a.x, a.y, a.dx, a.dy}), QList<int>({100, 100, 50, 20}));
    EXPECT_EQ(a.headLength, app->settings().arrowHeadLength);
    EXPECT_EQ(snapshots(), before + 1);
    EXPECT_EQ(gesture().pressX, 0);
    // A release before the pointer moved 2 px adds none.
    press(200, 200);
    move(201, 200);
    release(201, 200);
    EXPECT_EQ(doc().arrowList.size(), 1);
}

TEST_F(CanvasTest, ArrowIsFinishedAtTheMarginAndTheReleaseAddsNoSecond)
{
    canvas().selectPartTool(QStringLiteral("箭头"));
    const int width = canvasWidget()->width();
    press(100, 100);
    move(15, 100);
    EXPECT_TRUE(doc().arrowList.isEmpty());
    move(14, 100);
    ASSERT_EQ(doc().arrowList.size(), 1);
    EXPECT_EQ(doc().arrowList.at1(1).dx, -86);
    EXPECT_EQ(gesture().canvasDragArmed, 0);
    move(30, 100);
    release(30, 100);
    EXPECT_EQ(doc().arrowList.size(), 1);
    // The right margin: width - 15 does not finish, width - 14 does.
    press(width - 100, 200);
    move(width - 15, 200);
    EXPECT_EQ(doc().arrowList.size(), 1);
    move(width - 14, 200);
    EXPECT_EQ(doc().arrowList.size(), 2);
    release(width - 14, 200);
}

TEST_F(CanvasTest, NoteToolOpensTheEditorCentredOnTheLineAtThePressAndTheNextToolCommitsIt)
{
    // The note editor measured its font at start-up.
    const int charWidth = gesture().noteCharWidth, lineHeight = gesture().noteLineHeight;
    ASSERT_GT(charWidth, 0);
    ASSERT_GT(lineHeight, 0);
    canvas().selectPartTool(QStringLiteral("注释"));
    click(200, 100);
    auto* editor = canvasWidget()->findChild<QTextEdit*>(QStringLiteral("实物注释编辑框"));
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->geometry(), QRect(200, 100 - lineHeight / 2, charWidth, lineHeight + 8));
    EXPECT_EQ(gesture().noteEditing, 1);
    EXPECT_EQ(control<QTabWidget>(QStringLiteral("实物选择夹大"))->currentIndex(), 1);
    EXPECT_TRUE(doc().annotationList.isEmpty());

    // Typing grows the editor; choosing any tool turns the text into a note where it showed.
    QTest::keyClicks(editor, QStringLiteral("abc"));
    const qsizetype before = snapshots();
    chooseTool("实物_导线");
    EXPECT_FALSE(editor->isVisible());
    ASSERT_EQ(doc().annotationList.size(), 1);
    const Annotation& note = doc().annotationList.at1(1);
    EXPECT_EQ(note.text, QStringLiteral("abc"));
    EXPECT_EQ(note.x, 200 + gesture().noteCaretPoint.x());
    EXPECT_EQ(note.lineHeight, lineHeight);
    EXPECT_EQ(note.font, NoteFont{});
    EXPECT_EQ(snapshots(), before + 1);
    EXPECT_EQ(gesture().noteEditing, 0);

    // A blank editor is only hidden, and a canvas press commits like a tool choice.
    canvas().selectPartTool(QStringLiteral("注释"));
    click(300, 200);
    click(300, 300);
    EXPECT_EQ(doc().annotationList.size(), 1);
    QTest::keyClicks(editor, QStringLiteral("d"));
    click(400, 300);
    EXPECT_EQ(doc().annotationList.size(), 2);
}

TEST_F(CanvasTest, DeleteToolTakesArrowsBeforeWiresAndTheEarlierOfTwoParts)
{
    const int lamp = place(QStringLiteral("电灯"), 300, 300);
    place(QStringLiteral("电灯"), 320, 300);  // overlapping, drawn on top
    canvas().selectWireTool();
    const QPoint a = anchor(lamp, QStringLiteral("∧"));
    click(a.x(), a.y());
    click(a.x() - 100, a.y() - 100);  // a free wire
    ASSERT_EQ(doc().wireList.size(), 1);
    doc().arrowList.append(Arrow{0, 0, 15, 3, a.x() - 100, a.y() - 100, 40, 0});
    chooseTool("实物_删除");
    click(a.x() - 100, a.y() - 100);
    EXPECT_TRUE(doc().arrowList.isEmpty());
    EXPECT_EQ(doc().wireList.size(), 1);
    // The wire's end reaches 10 px: 11 px left of it and 11 px above it the wire stays.
    click(a.x() - 111, a.y() - 100);
    click(a.x() - 100, a.y() - 111);
    EXPECT_EQ(doc().wireList.size(), 1);
    click(a.x() - 110, a.y() - 100);
    EXPECT_TRUE(doc().wireList.isEmpty());
    click(320, 320);
    ASSERT_EQ(doc().componentList.size(), 1);
    EXPECT_EQ(doc().componentList.at1(1).id, QStringLiteral("电灯2"));
    // A press on nothing changes nothing and pushes nothing.
    const qsizetype before = snapshots();
    click(40, 450);
    EXPECT_EQ(gesture().deletedOnPress, 0);
    EXPECT_EQ(snapshots(), before);
}

TEST_F(CanvasTest, DeletingTheLastItemEmptiesTheUndoHistoryAndStartsAfresh)
{
    place(QStringLiteral("电灯"), 300, 300);
    ASSERT_GT(snapshots(), 1);
    chooseTool("实物_删除");
    click(300, 300);
    EXPECT_TRUE(doc().componentList.isEmpty());
    EXPECT_EQ(snapshots(), 1);
    EXPECT_EQ(tool(), QStringLiteral("电源"));
}

TEST_F(CanvasTest, DeletingTheLastPartWithANoteLeftOnlyRepaints)
{
    place(QStringLiteral("电灯"), 300, 300);
    Annotation note;
    note.x = 10, note.y = 10, note.width = 40, note.height = 20, note.text = QStringLiteral("甲");
    doc().annotationList.append(note);
    chooseTool("实物_删除");
    click(300, 300);
    EXPECT_TRUE(doc().componentList.isEmpty());
    EXPECT_EQ(doc().annotationList.size(), 1);
    EXPECT_EQ(tool(), QStringLiteral("删除元件及导线"));
}

// A counter one short of the end of int (an experiment whose last resistor was numbered there):
// the next resistors take the last number there is and the counter stays at it instead of wrapping.
TEST_F(CanvasTest, APartCounterStopsAtTheEndOfIntInsteadOfWrapping)
{
    const int slot = kindInfo(kind::Resistor)->slot;
    doc().kindCounter(slot) = INT_MAX - 1;
    place(kind::Resistor, 100, 150);
    place(kind::Resistor, 300, 150);
    ASSERT_EQ(doc().componentList.size(), 2);
    EXPECT_EQ(doc().kindCounter(slot), INT_MAX);
    for (const Component& c : doc().componentList)
        EXPECT_TRUE(c.id.endsWith(QString::number(INT_MAX))) << c.id.toStdString();
}

TEST_F(CanvasTest, DeletingAPartKeepsEveryIndexOnItsOwnRecord)
{
    const int lamp = place(QStringLiteral("电灯"), 150, 150);
    const int rheostat = place(QStringLiteral("变阻器"), 450, 120);
    const int meter = place(QStringLiteral("多用表"), 450, 300);
    const int resistor = place(QStringLiteral("电阻"), 150, 420);
    canvas().selectWireTool();
    const auto& parts = doc().componentList;
    // Wires on all four rheostat terminals, one from the lamp to a free end, one lamp to resistor.
    wire(anchor(rheostat, QStringLiteral("左∧")), anchor(lamp, QStringLiteral("∧")));
    wire(anchor(lamp, QStringLiteral("∨")), anchor(resistor, QStringLiteral("∧")));
    wire(anchor(rheostat, QStringLiteral("右∧")), anchor(rheostat, QStringLiteral("右∨")));
    wire(anchor(rheostat, QStringLiteral("左∨")), anchor(resistor, QStringLiteral("∨")));
    click(anchor(lamp, QStringLiteral("∨")).x(), anchor(lamp, QStringLiteral("∨")).y());
    click(60, 60);
    ASSERT_EQ(doc().wireList.size(), 5);
    // The lamp-to-resistor wire (2) is held by the select tool between gestures; the
    // resistor is selected.
    gesture().grabbedWire = 2;
    doc().selectedComponent = resistor;
    canvas().deleteComponent(rheostat);
    ASSERT_EQ(doc().wireList.size(), 2);
    EXPECT_EQ(doc().wireList.at1(1).endTerminal, parts.at1(resistor - 1).id + QStringLiteral("∧"));
    EXPECT_EQ(doc().wireList.at1(2).endTerminal, QString());
    // Wire 2 is now the first: the grabbed index follows it.
    EXPECT_EQ(gesture().grabbedWire, 1);
    EXPECT_EQ(doc().multimeterIndex, meter - 1);
    EXPECT_EQ(doc().selectedComponent, resistor - 1);
    // A grabbed wire that goes with its part names nothing any more.
    gesture().grabbedWire = 1;
    canvas().deleteComponent(doc().selectedComponent);
    EXPECT_EQ(gesture().grabbedWire, 0);
    EXPECT_EQ(doc().selectedComponent, 0);
    EXPECT_TRUE(control<QLineEdit>(QStringLiteral("名称编辑框大"))->text().isEmpty());
    // Deleting the multimeter lets a new one be placed.
    canvas().deleteComponent(doc().multimeterIndex);
    EXPECT_EQ(doc().multimeterIndex, 0);
    EXPECT_EQ(doc().kindCounter(11), 0);
    place(QStringLiteral("多用表"), 450, 300);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(CanvasTest, ColourToolRecoloursArrowsNotesAndWiresButNeverParts)
{
    const int lamp = place(QStringLiteral("电灯"), 300, 300);
    canvas().selectWireTool();
    const QPoint a = anchor(lamp, QStringLiteral("∧"));
    click(a.x(), a.y());
    click(a.x() - 100, a.y() - 100);
    ASSERT_EQ(doc().wireList.size(), 1);
    app->currentColour = 0x0000FF;  // red
    app->partsBox().currentTool = QStringLiteral("染色");
    const qsizetype before = snapshots();
    click(300, 300);  // the lamp
    EXPECT_EQ(snapshots(), before);
    click(a.x() - 100 + 15, a.y() - 100 - 15);
    EXPECT_EQ(doc().wireList.at1(1).colour, 0x0000FF);
    EXPECT_EQ(snapshots(), before + 1);
    // An arrow lying over the wire is recoloured first, then a note.
    doc().arrowList.append(Arrow{0, 0, 15, 3, a.x() - 100, a.y() - 100, 40, 0});
    Annotation note;
    note.x = 40, note.y = 440, note.width = 60, note.height = 20;
    doc().annotationList.append(note);
    app->currentColour = 0x00FF00;
    click(a.x() - 100, a.y() - 100);
    EXPECT_EQ(doc().arrowList.at1(1).colour, 0x00FF00);
    EXPECT_EQ(doc().wireList.at1(1).colour, 0x0000FF);
    click(50, 450);
    EXPECT_EQ(doc().annotationList.at1(1).colour, 0x00FF00);
    EXPECT_EQ(snapshots(), before + 3);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// Indexes and lists the gesture state keeps between events that a deletion or an odd
// sequence could leave behind.
TEST_F(CanvasTest, StaleGestureStateNeverReachesAnotherRecordOrPastAList)
{
    // A grabbed arrow and note follow a deletion before them, and are dropped with their own.
    doc().arrowList = {Arrow{0, 0, 15, 3, 100, 100, 30, 0}, Arrow{0, 0, 15, 3, 300, 300, 30, 0}};
    Annotation note;
    note.x = 400, note.y = 50, note.width = 60, note.height = 20;
    doc().annotationList = {note, note};
    doc().annotationList.last().y = 150;
    gesture().grabbedArrow = 2;
    gesture().grabbedNote = 1;
    chooseTool("实物_删除");
    press(100, 100);
    EXPECT_EQ(gesture().grabbedArrow, 1);
    release(100, 100);  // the release ends any arrow move
    EXPECT_EQ(gesture().grabbedArrow, 0);
    click(430, 60);
    EXPECT_EQ(gesture().grabbedNote, 0);

    // A grabbed wire index beyond the list serves no drag mode: nothing moves or repaints.
    const auto arrowsBefore = doc().arrowList;
    const auto notesBefore = doc().annotationList;
    const auto redrawsBefore = redraws.size();
    gesture().dragChanged = 0;
    gesture().grabbedArrow = 0;
    gesture().grabbedWire = 7;
    gesture().grabbedWirePoint = 3;
    gesture().draggingWireEnd = 1;
    gesture().canvasDragArmed = 1;
    app->partsBox().currentTool.clear();
    canvas().onExperimentCanvasMouseMoved(200, 200);
    EXPECT_EQ(gesture().dragChanged, 0);
    EXPECT_EQ(redraws.size(), redrawsBefore);
    EXPECT_EQ(doc().arrowList, arrowsBefore);
    EXPECT_EQ(doc().annotationList, notesBefore);

    // A pending wire whose trail went missing is abandoned by the next press, not read.
    const int lamp = place(QStringLiteral("电灯"), 300, 300);
    canvas().selectWireTool();
    gesture().wirePending = 1;
    gesture().pendingWireStart = doc().componentList.at1(lamp).id + QStringLiteral("∧");
    gesture().pendingWirePoints.clear();
    click(100, 450);
    EXPECT_EQ(gesture().wirePending, 0);
    EXPECT_TRUE(doc().wireList.isEmpty());

    // Indexes outside the parts list are ignored.
    const qsizetype parts = doc().componentList.size();
    canvas().deleteComponent(0);
    canvas().deleteComponent(int(parts) + 1);
    EXPECT_EQ(doc().componentList.size(), parts);
    // A stale multimeter index does not stop a free wire.
    doc().multimeterIndex = 9;
    const QPoint a = anchor(lamp, QStringLiteral("∧"));
    click(a.x(), a.y());
    click(a.x() + 80, a.y() + 80);
    EXPECT_EQ(doc().wireList.size(), 1);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

TEST_F(CanvasTest, ANewExperimentForgetsTheGestureStateOfTheOldOne)
{
    const int lamp = place(QStringLiteral("电灯"), 300, 300);
    canvas().selectWireTool();
    const QPoint a = anchor(lamp, QStringLiteral("∧"));
    click(a.x(), a.y());
    gesture().grabbedWire = 3;
    gesture().grabbedArrow = 2;
    gesture().noteLineHeight = 12;
    app->newExperiment();
    EXPECT_EQ(gesture().wirePending, 0);
    EXPECT_TRUE(gesture().pendingWirePoints.isEmpty());
    EXPECT_EQ(gesture().grabbedWire, 0);
    EXPECT_EQ(gesture().grabbedArrow, 0);
    EXPECT_EQ(gesture().noteLineHeight, 12);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

TEST_F(CanvasTest, DeletingAPartClosesTheDialWindowsAndPanelsThatShowIt)
{
    const int ammeter = place(QStringLiteral("流表双"), 200, 150);
    const int voltmeter = place(QStringLiteral("压表双"), 420, 150);
    place(QStringLiteral("多用表"), 300, 300);
    ASSERT_NE(app->views().instruments(), nullptr);
    InstrumentWindows& windows = app->views().instruments()->windows();
    windows.openDialWindow(doc().componentList.at1(ammeter).id);
    windows.openDialWindow(doc().componentList.at1(voltmeter).id);
    windows.openMultimeterPanel();
    ASSERT_EQ(windows.state().dialWindow1Open + windows.state().dialWindow2Open, 2);
    canvas().deleteComponent(ammeter);
    EXPECT_EQ(windows.state().dialWindow1Open + windows.state().dialWindow2Open, 1);
    EXPECT_EQ(windows.state().multimeterPanelOpen, 1);
    canvas().deleteComponent(doc().multimeterIndex);
    EXPECT_EQ(windows.state().multimeterPanelOpen, 0);
    EXPECT_EQ(windows.state().dialWindow1Open + windows.state().dialWindow2Open, 1);
}

}  // namespace
}  // namespace qm::test
