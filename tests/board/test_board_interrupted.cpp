// Gestures on the board's canvas that do not end as they began, each beside its plain control:
// a right click in the middle of a left drag, a release lost to a pop-up, a screen lock or another
// window (it ends as one let go off the canvas: the pupil never let go over what lies under the
// pointer), a release that comes elsewhere with no move before it, a drag let go over the controls
// around the canvas, a drop where the symbol already was.
// Real events through the window's QWindow. The interrupted gesture must leave the drawing, the
// undo history, the "asks to save" state and the tool exactly as its control does, with the
// junctions consistent and nothing of either gesture held afterwards.
#include <functional>
#include <vector>

#include <QApplication>
#include <QMenu>

#include "model/document_text.h"
#include "tests/board/board_fixture.h"

namespace qm {
namespace {

// What a gesture leaves that a pupil or a saved file can tell, as text for readable failures.
struct Outcome {
    std::string text;  // the drawing as a file holds it
    int steps = 0;
    bool asksToSave = false;
    std::string tool;
    std::string pendingWire;
    std::string junctions;  // junctionFault
    std::string leftOver;  // gestureLeftOver
};

class InterruptedGestureTest : public BoardGestureTest, public ::testing::WithParamInterface<int> {
public:
    struct Row {
        const char* name;  // the test's name
        std::function<void(InterruptedGestureTest&)> interrupted;
        std::function<void(InterruptedGestureTest&)> control;
        // The gesture changes nothing: the drawing, its history and its saved state stay.
        bool changesNothing = false;
    };
    static const std::vector<Row>& rows();

protected:
    // Resistors centred on (5, 5) and (11, 5) joined by a wire from (6, 5) to (10, 5), a switch
    // centred on (8, 10), a resistor centred on (-3, 12) beyond the canvas's left edge, under the
    // parts box, an arrow along row 8 from column 14 to 17 and the note "I" at (14, 12); all of
    // it as just saved, with the select tool.
    void drawClassroomDrawing()
    {
        open();
        placeResistor(11, 5);
        placeResistor(17, 5);
        placeResistor(3, 12);
        chooseTool("手绘_导线");
        press(12, 5);
        press(16, 5);
        chooseCategory(QStringLiteral("开关"));
        press(14, 10);
        chooseTool("手绘_选择");
        drag(px(18, 14) + QPoint(5, 5), px(12, 14) + QPoint(5, 5));  // six columns to the left
        drawArrow(px(14, 8), px(17, 8));
        writeNote(14, 12, QStringLiteral("I"));
        chooseTool("手绘_选择");
        ASSERT_EQ(board.boardParts.size(), 4);
        ASSERT_EQ(QPoint(board.boardParts.at1(3).x, board.boardParts.at1(3).y), QPoint(-4, 11));
        ASSERT_EQ(board.boardArrows.size(), 1);
        ASSERT_EQ(board.boardAnnotations.size(), 1);
        ASSERT_EQ(junctionFault(board), QString());
        window->markDrawingUnchanged();
    }
    Outcome outcome()
    {
        QStringList pending;
        for (const QPoint p : board.boardPendingWire.points)
            pending << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
        return {boardDocumentText(board).toStdString(),
                snapshots(),
                window->drawingChanged(),
                window->boardTool.toStdString(),
                pending.join(QLatin1Char(' ')).toStdString(),
                junctionFault(board).toStdString(),
                gestureLeftOver(*window).toStdString()};
    }
    void closeWindow()
    {
        QApplication::processEvents();
        delete window.data();
        board = BoardDocument();
    }

    // Places on the drawing, in canvas pixels.
    QPoint grip() const { return px(5, 5); }  // the middle of the resistor at (5, 5)
    QPoint dropPlace() const { return px(8, 7) + QPoint(3, -2); }  // its drop: centred on (8, 7)
    QPoint overHiddenSymbol() const { return {-60, 380}; }  // over the parts box
    QPoint overTabs() const { return {640, 200}; }
    QPoint overToolbar() const { return {300, -30}; }
    QPoint overHintBox() const { return {300, 520}; }
    QPoint arrowGrip() const { return px(15, 8) + QPoint(5, 1); }
    QPoint emptyPlace() const { return px(15, 14) + QPoint(5, 5); }
    QPoint switchHalf() const { return px(8, 10) + QPoint(8, 2); }
    QPoint switchMiddle() const { return px(8, 10) + QPoint(3, -2); }

    // The first part of a symbol drag: pressed on the resistor, moved to its drop place.
    void dragToDropPlace()
    {
        realPress(grip());
        realMove(px(6, 6) + QPoint(2, 1));
        realMove(dropPlace());
    }
    // A change, so that closing the board asks.
    void moveTheArrow()
    {
        realPress(arrowGrip());
        realMove(arrowGrip() + QPoint(20, 30));
        realRelease(arrowGrip() + QPoint(20, 30));
    }
    // The note pressed and carried up and to the left, still on the canvas.
    void carryTheNote()
    {
        const QPoint note = noteMiddle(1);
        realPress(note);
        realMove(note + QPoint(-30, -40));
    }
    void letGoOverTheTabs()
    {
        realMove(overTabs());
        realRelease(overTabs());
    }
    void loseReleaseToAnotherWindow()
    {
        {
            QWidget lock;  // a classroom program's screen lock
            lock.show();
            lock.activateWindow();
            QApplication::processEvents();
            loseRelease();
        }
        QApplication::processEvents();
    }
    // The resistor pressed and carried over the switch.
    void dragOntoTheSwitch()
    {
        realPress(grip());
        realMove(px(7, 8));
        realMove(switchMiddle());
    }
    void popUpFileMenu()
    {
        auto* menu = window->findChild<QMenu*>(QStringLiteral("文件&F"));
        ASSERT_NE(menu, nullptr);
        menu->popup(window->mapToGlobal(QPoint(2, 34)));
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activePopupWidget(), menu);
    }
    static void closePopUps()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QApplication::processEvents();
    }
};

// clang-format off
const std::vector<InterruptedGestureTest::Row>& InterruptedGestureTest::rows()
{
    using T = InterruptedGestureTest;
    static const std::vector<Row> table = {
        // ---- the right button while the left one holds a drag, and the other way round
        {"SymbolDragWithARightClickMidway",
         [](T& t) {
             t.realPress(t.grip());
             t.realMove(t.px(6, 6) + QPoint(2, 1));
             t.realClick(t.px(7, 6) + QPoint(1, 3), Qt::RightButton);
             t.realMove(t.dropPlace());
             t.realRelease(t.dropPlace());
         },
         [](T& t) {
             t.realPress(t.grip());
             t.realMove(t.px(6, 6) + QPoint(2, 1));
             t.realMove(t.px(7, 6) + QPoint(1, 3));
             t.realMove(t.dropPlace());
             t.realRelease(t.dropPlace());
         }},
        {"ArrowDrawnWithARightClickMidway",
         [](T& t) {
             t.chooseCategory(QStringLiteral("箭头"));
             t.realPress(t.px(10, 13));
             t.realMove(t.px(11, 13));
             t.realClick(t.px(12, 12) + QPoint(0, 5), Qt::RightButton);
             t.realMove(t.px(13, 12));
             t.realRelease(t.px(13, 12));
         },
         [](T& t) {
             t.chooseCategory(QStringLiteral("箭头"));
             t.realPress(t.px(10, 13));
             t.realMove(t.px(11, 13));
             t.realMove(t.px(12, 12) + QPoint(0, 5));
             t.realMove(t.px(13, 12));
             t.realRelease(t.px(13, 12));
         }},
        {"WirePressHeldThroughARightClick",
         [](T& t) {
             t.chooseTool("手绘_导线");
             t.realClick(t.px(12, 5));
             t.realPress(t.px(12, 8));
             t.realClick(t.px(12, 8) + QPoint(3, 3), Qt::RightButton);
             t.realRelease(t.px(12, 8) + QPoint(3, 3));
         },
         [](T& t) {
             t.chooseTool("手绘_导线");
             t.realClick(t.px(12, 5));
             t.realPress(t.px(12, 8));
             t.realMove(t.px(12, 8) + QPoint(3, 3));
             t.realRelease(t.px(12, 8) + QPoint(3, 3));
         }},
        {"SymbolDragWhileTheRightButtonIsHeld",
         [](T& t) {
             t.realPress(t.emptyPlace(), Qt::RightButton);
             t.realPress(t.grip());
             t.realMove(t.dropPlace());
             t.realRelease(t.dropPlace());
             t.realRelease(t.dropPlace(), Qt::RightButton);
         },
         [](T& t) {
             t.realPress(t.emptyPlace(), Qt::RightButton);
             t.realMove(t.grip());
             t.realMove(t.dropPlace());
             t.realRelease(t.dropPlace(), Qt::RightButton);
         },
         true},
        {"SwitchDoubleClickedWhileTheRightButtonIsHeld",
         [](T& t) {
             t.realPress(t.emptyPlace(), Qt::RightButton);
             t.realDoubleClick(t.switchHalf());
             t.realRelease(t.switchHalf(), Qt::RightButton);
         },
         [](T& t) {
             t.realPress(t.emptyPlace(), Qt::RightButton);
             t.realMove(t.switchHalf());
             t.realRelease(t.switchHalf(), Qt::RightButton);
         },
         true},
        // ---- a symbol drag whose release never reaches the canvas
        {"SymbolDragReleaseLostThenAMoveWithNoButton",
         [](T& t) {
             t.dragToDropPlace();
             loseRelease();
             t.realMove(t.px(12, 9));
         },
         [](T& t) {
             t.dragToDropPlace();
             t.letGoOverTheTabs();
             t.realMove(t.px(12, 9));
         },
         true},
        {"SymbolDragReleaseLostThenAClickOnAnEmptyNode",
         [](T& t) {
             t.dragToDropPlace();
             loseRelease();
             t.realClick(t.px(15, 14));
         },
         [](T& t) {
             t.dragToDropPlace();
             t.letGoOverTheTabs();
             t.realClick(t.px(15, 14));
         },
         true},
        {"SymbolDragReleaseLostThenAClickWhereItWasLost",
         [](T& t) {
             t.dragToDropPlace();
             loseRelease();
             t.realClick(t.dropPlace());
         },
         [](T& t) {
             t.dragToDropPlace();
             t.letGoOverTheTabs();
             t.realClick(t.dropPlace());
         },
         true},
        {"SymbolDragReleaseLostThenARightPress",
         [](T& t) {
             t.dragToDropPlace();
             loseRelease();
             t.realClick(t.dropPlace(), Qt::RightButton);
         },
         [](T& t) {
             t.dragToDropPlace();
             t.letGoOverTheTabs();
             t.realClick(t.dropPlace(), Qt::RightButton);
         },
         true},
        {"SymbolDragReleaseTakenByAPopUpMenu",
         [](T& t) {
             t.dragToDropPlace();
             t.popUpFileMenu();
             t.realRelease(t.dropPlace());  // the menu has the pointer
             closePopUps();
         },
         [](T& t) {
             t.dragToDropPlace();
             t.letGoOverTheTabs();
         },
         true},
        {"SymbolDragReleaseDeliveredToAnotherWidget",
         [](T& t) {
             t.dragToDropPlace();
             QTest::mouseRelease(t.child<QTextEdit>("手绘提示超级编辑框")->viewport(), Qt::LeftButton);
         },
         [](T& t) {
             t.dragToDropPlace();
             t.letGoOverTheTabs();
         },
         true},
        {"SymbolDragReleaseLostToAnotherWindow",
         [](T& t) {
             t.dragToDropPlace();
             t.loseReleaseToAnotherWindow();
         },
         [](T& t) {
             t.dragToDropPlace();
             t.letGoOverTheTabs();
         },
         true},
        {"SymbolDraggedOntoAnotherReleaseLostToAnotherWindow",
         [](T& t) {
             t.dragOntoTheSwitch();
             t.loseReleaseToAnotherWindow();
         },
         [](T& t) {
             t.dragOntoTheSwitch();
             t.letGoOverTheTabs();
         },
         true},
        {"SymbolDraggedOntoAnotherWhenAClosingIsCancelled",
         [](T& t) {
             t.moveTheArrow();
             t.desktop.setMessageHook([](const MessageRequest&) { return MessageAnswer::Cancel; });
             t.dragOntoTheSwitch();
             t.window->close();  // Alt+F4, answered 取消
             t.realRelease(t.switchMiddle());
         },
         [](T& t) {
             t.moveTheArrow();
             t.dragOntoTheSwitch();
             t.letGoOverTheTabs();
         }},
        // ---- other left gestures whose release never reaches the canvas
        {"ArrowDragReleaseLost",
         [](T& t) {
             t.realPress(t.arrowGrip());
             t.realMove(t.arrowGrip() + QPoint(40, 20));
             loseRelease();
             t.realMove(t.emptyPlace());
         },
         [](T& t) {
             t.realPress(t.arrowGrip());
             t.realMove(t.arrowGrip() + QPoint(40, 20));
             t.letGoOverTheTabs();
             t.realMove(t.emptyPlace());
         },
         true},
        {"NoteDragReleaseLost",
         [](T& t) {
             t.carryTheNote();
             loseRelease();
             t.realMove(t.emptyPlace());
         },
         [](T& t) {
             t.carryTheNote();
             t.letGoOverTheTabs();
             t.realMove(t.emptyPlace());
         },
         true},
        {"PanReleaseLost",
         [](T& t) {
             t.realPress(t.emptyPlace());
             t.realMove(t.emptyPlace() + QPoint(-60, 30));
             loseRelease();
             t.realMove(t.px(12, 9));
         },
         [](T& t) {
             t.realPress(t.emptyPlace());
             t.realMove(t.emptyPlace() + QPoint(-60, 30));
             t.letGoOverTheTabs();
             t.realMove(t.px(12, 9));
         },
         true},
        {"NewArrowReleaseLost",
         [](T& t) {
             t.chooseCategory(QStringLiteral("箭头"));
             t.realPress(t.px(12, 12));
             t.realMove(t.px(14, 13));
             loseRelease();
             t.realMove(t.px(15, 14));
         },
         [](T& t) {
             t.chooseCategory(QStringLiteral("箭头"));
             t.realPress(t.px(12, 12));
             t.realMove(t.px(14, 13));
             t.realRelease(t.px(14, 13));  // the arrow ends at its last place
             t.realMove(t.px(15, 14));
         }},
        // ---- a right gesture whose release never reaches the canvas, then a left drag
        {"SymbolDragAfterARightReleaseLost",
         [](T& t) {
             t.realPress(t.grip(), Qt::RightButton);
             loseRelease(Qt::RightButton);
             t.realPress(t.grip());  // from the same place, no move between
             t.realMove(t.px(6, 6) + QPoint(2, 1));
             t.realMove(t.dropPlace());
             t.realRelease(t.dropPlace());
         },
         [](T& t) {
             t.realClick(t.grip(), Qt::RightButton);
             t.dragToDropPlace();
             t.realRelease(t.dropPlace());
         }},
        // ---- a release that comes elsewhere with no move before it (the window moved under a
        // still pointer): it acts where the gesture was drawn
        {"SymbolReleasedElsewhereWithNoMoveBeforeIt",
         [](T& t) {
             t.dragToDropPlace();
             QTest::mouseRelease(t.window->frontCanvas(), Qt::LeftButton, {}, t.switchMiddle());
         },
         [](T& t) {
             t.dragToDropPlace();
             t.realRelease(t.dropPlace());
         }},
        // ---- let go off the canvas, or where it was
        {"SymbolLetGoOverAHiddenSymbol",
         [](T& t) {
             t.realPress(t.grip());
             t.realMove(t.px(3, 8));
             t.realMove(t.overHiddenSymbol());
             t.realRelease(t.overHiddenSymbol());
         },
         [](T& t) {
             t.realPress(t.grip());
             t.realMove(t.px(3, 8));
             t.realMove(t.overHiddenSymbol());
             t.realMove(t.grip());
             t.realRelease(t.grip());
         },
         true},
        {"SymbolDroppedOnItsOwnNode",
         [](T& t) {
             t.realPress(t.grip());
             t.realMove(t.px(7, 7));
             t.realMove(t.grip() + QPoint(4, -3));
             t.realRelease(t.grip() + QPoint(4, -3));
         },
         [](T& t) { t.realClick(t.grip()); },
         true},
        {"ArrowLetGoOffTheCanvas",
         [](T& t) {
             t.realPress(t.arrowGrip());
             t.realMove(t.arrowGrip() + QPoint(40, 20));
             t.realMove(t.overTabs());
             t.realRelease(t.overTabs());
         },
         [](T& t) {
             t.realPress(t.arrowGrip());
             t.realMove(t.arrowGrip() + QPoint(40, 20));
             t.realMove(t.overTabs());
             t.realMove(t.arrowGrip());
             t.realRelease(t.arrowGrip());
         },
         true},
        {"NoteLetGoOffTheCanvas",
         [](T& t) {
             const QPoint note = t.noteMiddle(1);
             t.realPress(note);
             t.realMove(note + QPoint(-30, -40));
             t.realMove(t.overToolbar());
             t.realRelease(t.overToolbar());
         },
         [](T& t) {
             const QPoint note = t.noteMiddle(1);
             t.realPress(note);
             t.realMove(note + QPoint(-30, -40));
             t.realMove(t.overToolbar());
             t.realMove(note);
             t.realRelease(note);
         },
         true},
        {"PanLetGoOffTheCanvas",
         [](T& t) {
             t.realPress(t.emptyPlace());
             t.realMove(t.emptyPlace() + QPoint(-60, 30));
             t.realMove(t.overHintBox());
             t.realRelease(t.overHintBox());
         },
         [](T& t) {
             t.realPress(t.emptyPlace());
             t.realMove(t.emptyPlace() + QPoint(-60, 30));
             t.realMove(t.overHintBox());
             t.realMove(t.emptyPlace());
             t.realRelease(t.emptyPlace());
         },
         true},
        {"NewArrowLetGoOffTheCanvas",
         [](T& t) {
             t.chooseCategory(QStringLiteral("箭头"));
             t.realPress(t.px(12, 12));
             t.realMove(t.px(14, 13));
             t.realMove(t.overTabs());
             t.realRelease(t.overTabs());
         },
         [](T& t) {
             t.chooseCategory(QStringLiteral("箭头"));
             t.realPress(t.px(12, 12));
             t.realMove(t.px(14, 13));
             const QPoint edge(t.window->frontCanvas()->width() - 1, t.overTabs().y());
             t.realMove(edge);  // the arrow ends at the canvas's edge
             t.realRelease(edge);
         }},
    };
    return table;
}
// clang-format on

TEST_P(InterruptedGestureTest, EndsAsItsPlainControlDoes)
{
    const Row& row = rows().at(GetParam());
    Outcome before;
    Outcome seen[2];
    for (const int interrupted : {1, 0}) {
        SCOPED_TRACE(interrupted ? "interrupted" : "control");
        drawClassroomDrawing();
        if (HasFatalFailure())
            return;
        before = outcome();
        (interrupted ? row.interrupted : row.control)(*this);
        QApplication::processEvents();
        seen[interrupted] = outcome();
        EXPECT_EQ(seen[interrupted].junctions, "");
        EXPECT_EQ(seen[interrupted].leftOver, "");
        // The next gesture starts clean: a click on an empty node changes nothing (nor crashes).
        realClick(px(17, 13));
        EXPECT_EQ(boardDocumentText(board).toStdString(), seen[interrupted].text);
        EXPECT_EQ(gestureLeftOver(*window).toStdString(), "");
        closeWindow();
    }
    const Outcome& got = seen[1];
    const Outcome& control = seen[0];
    EXPECT_EQ(got.text, control.text);
    EXPECT_EQ(got.steps, control.steps);
    EXPECT_EQ(got.asksToSave, control.asksToSave);
    EXPECT_EQ(got.tool, control.tool);
    EXPECT_EQ(got.pendingWire, control.pendingWire);
    if (row.changesNothing) {
        for (const Outcome* o : {&got, &control}) {
            EXPECT_EQ(o->text, before.text);
            EXPECT_EQ(o->steps, before.steps);
            EXPECT_FALSE(o->asksToSave);
        }
    } else {
        EXPECT_NE(control.text, before.text);  // the control does something
    }
}

// Closing the board (its X, Alt+F4, 退出) ends a drag first, as one let go off the canvas: a symbol
// carried away and back leaves the drawing as it was, and nothing is asked.
TEST_F(InterruptedGestureTest, ClosingMidDragAsksNothingOfADrawingItLeavesUnchanged)
{
    drawClassroomDrawing();
    realPress(grip());
    realMove(dropPlace());
    realMove(grip() + QPoint(1, 1));
    window->close();
    EXPECT_EQ(messages, QStringList());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

INSTANTIATE_TEST_SUITE_P(Rows, InterruptedGestureTest, ::testing::Range(0, int(InterruptedGestureTest::rows().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(InterruptedGestureTest::rows().at(info.param).name);
                         });

}  // namespace
}  // namespace qm
