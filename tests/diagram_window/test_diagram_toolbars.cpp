// The two toolbars' "电路图" buttons and the letter-R option, through the application.
#include <QAction>
#include <QTest>
#include <QWindow>

#include "app/shell_fixture.h"
#include "board/board_window.h"
#include "diagram_window_rig.h"

namespace qm::test {
namespace {

// Drives the diagram window through the running application rather than a window built alone; each
// test calls start before touching the experiment, board or toolbars.
class DiagramToolbars : public ShellTest {
protected:
    // Triggers the main toolbar's diagram action directly, so no toolbar widget has to be found or
    // clicked.
    void pressMainButton() { window().action(QStringLiteral("工具条:电路图"))->trigger(); }
    void pressBoardButton(BoardWindow* board)
    {
        // The board's diagram button is found by its object name and clicked.
        QTest::mouseClick(board->findChild<QPushButton*>(QStringLiteral("手绘电路图按钮")), Qt::LeftButton);
    }
    // Pending deletions are settled before the shell fixture is torn down.
    ~DiagramToolbars() override { settleDeletes(); }
};

TEST_F(DiagramToolbars, MainButtonOpensTheExperimentsDiagramOnce)
{
    start();
    lampSwitchResistor(app->experiment());
    pressMainButton();
    QPointer<DiagramWindow> diagram = app->diagramWindow();
    ASSERT_TRUE(diagram);
    EXPECT_TRUE(diagram->isVisible());
    EXPECT_EQ(diagram->windowTitle(), "实物图生成简化电路图");
    EXPECT_EQ(app->diagram().diagramSource, 1);
    EXPECT_EQ(app->diagram().diagramWindowOpen, 1);
    const QImage first = app->diagram().diagramPicture;
    // Over 500 dark pixels shows a diagram was drawn, not a blank canvas.
    EXPECT_GT(darkPixels(first, first.rect()), 500);
    // A second press brings the same window back and draws the edited experiment.
    app->experiment().componentList << diagramPart("电阻2", kind::Resistor, "R2");
    app->experiment().wireList << diagramWire("电灯1∨", "电阻2∧");
    // Minimising first lets the second press prove it restores the same window instead of opening
    // another.
    diagram->showMinimized();
    pressMainButton();
    EXPECT_EQ(app->diagramWindow(), diagram.data());
    EXPECT_FALSE(diagram->isMinimized());
    // The extra resistor hangs free from the lamp, which adds the free-branch list and makes the
    // canvas taller than the first picture.
    EXPECT_GT(diagram->canvas()->height(), first.height());

    // Focus is cleared first so the check after closing shows the close itself returned it to the
    // experiment canvas.
    window().experimentCanvas()->clearFocus();
    diagram->close();
    EXPECT_EQ(window().focusWidget(), window().experimentCanvas());
}

// The diagram window belongs to the main window (a window manager keeps it above it); a press with
// the main window in front brings the same diagram window forward and gives it the focus.
TEST_F(DiagramToolbars, TheDiagramWindowBelongsToTheMainWindowAndComesForward)
{
    start();
    lampSwitchResistor(app->experiment());
    window().show();
    pressMainButton();
    QPointer<DiagramWindow> diagram = app->diagramWindow();
    ASSERT_TRUE(diagram);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(diagram));
    EXPECT_EQ(diagram->windowHandle()->transientParent(), window().windowHandle());
    EXPECT_EQ(diagram->windowType(), Qt::Dialog) << "X11 names the owner of dialogs only";
    // The main window is made active first, so the second press has to move activation to the
    // diagram window.
    window().activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &window());
    pressMainButton();
    QApplication::processEvents();
    EXPECT_EQ(app->diagramWindow(), diagram.data());
    EXPECT_EQ(QApplication::activeWindow(), diagram.data());
    diagram->close();
}

TEST_F(DiagramToolbars, BoardButtonSwitchesTheWindowAndClosingReturnsTheFocusToTheBoard)
{
    start();
    lampSwitchResistor(app->experiment());
    pressMainButton();
    app->openBoardWindow();
    BoardWindow* board = app->boardWindow();
    ASSERT_NE(board, nullptr);
    // Picture code 1 gives the board cell its shape; a board source of that shape sets the power
    // side to 0.
    Component cell = diagramPart("电源1", kind::PowerSource, "E");
    cell.picture = 1;
    app->board().boardParts = {cell, diagramPart("电灯1", kind::Lamp, "L")};
    // Two junctions close the loop: cell top to lamp top, lamp bottom back to cell bottom.
    JunctionNode a, b;
    a.terminals = {"电源1∧", "电灯1∧"};
    b.terminals = {"电灯1∨", "电源1∨"};
    app->board().boardJunctions = {a, b};
    pressBoardButton(board);
    QPointer<DiagramWindow> diagram = app->diagramWindow();
    ASSERT_TRUE(diagram);
    EXPECT_EQ(diagram->windowTitle(), "手绘图生成简化电路图");
    EXPECT_EQ(app->diagram().diagramSource, 2);
    EXPECT_EQ(app->diagram().powerSide, 0);

    // As with the main window, focus is cleared so closing must hand it back to the board's
    // canvas.
    board->frontCanvas()->clearFocus();
    diagram->close();
    EXPECT_EQ(board->focusWidget(), board->frontCanvas());
    EXPECT_EQ(app->diagram().diagramWindowOpen, 0);
}

TEST_F(DiagramToolbars, BoardWithoutASourceGetsTheMessageAndNoWindow)
{
    start();
    app->openBoardWindow();
    pressBoardButton(app->boardWindow());
    EXPECT_EQ(messages, QStringList{"提示：|没有元件与电源相连，与电源相连的电路，程序才画出电路图。"});
    // The refused window is deleted later, so deletions are settled before checking that none
    // remains.
    settleDeletes();
    EXPECT_EQ(app->diagramWindow(), nullptr);
    EXPECT_EQ(app->diagram().diagramWindowOpen, 0);
}

TEST_F(DiagramToolbars, LetterROptionRedrawsTheOpenDiagram)
{
    start();
    lampSwitchResistor(app->experiment());
    pressMainButton();
    const QImage italic = app->diagram().diagramPicture;
    // Turning the italic letter off redraws the open diagram; turning it on again gives back the
    // identical picture.
    window().setItalicResistorLetter(0);
    EXPECT_NE(app->diagram().diagramPicture, italic);
    window().setItalicResistorLetter(1);
    EXPECT_EQ(app->diagram().diagramPicture, italic);
}

}  // namespace
}  // namespace qm::test
