#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include "board/board_window.h"
#include "platform/back_image_widget.h"
#include "shell_fixture.h"

namespace qm::test {
namespace {

// The shell's own board hook: one window, the part page filled by the panel, and a closing
// that leaves the panel without the window and the board without its records.
TEST_F(ShellTest, TheBoardWindowOpensOnceShowsPlacedPartsAndReleasesThemAtClosing)
{
    start();
    app->openBoardWindow();
    QPointer<BoardWindow> board = app->boardWindow();
    ASSERT_TRUE(board);
    EXPECT_EQ(app->boardCanvas(), board->frontCanvas());
    app->openBoardWindow();
    EXPECT_EQ(app->boardWindow(), board.data());

    QTest::mouseClick(board->frontCanvas(), Qt::LeftButton, {}, board->grid().nodePixel({5, 5}));
    ASSERT_EQ(app->board().boardParts.size(), 1);
    EXPECT_EQ(board->findChild<QLineEdit*>(QStringLiteral("名称编辑框"))->text(), app->board().boardParts.at1(1).label);

    board->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(board.isNull());
    EXPECT_EQ(app->boardWindow(), nullptr);
    EXPECT_TRUE(app->board().boardParts.isEmpty());
    EXPECT_TRUE(app->board().boardUndoStack.isEmpty());
    EXPECT_EQ(app->boardCanvas(), nullptr);
}

// The board's 实验室 brings the main window forward and the main window's 手绘板 the board, each
// as it was left: a maximised window stays maximised, a minimised one comes back, maximised if it
// was, and takes the focus.
struct FrontRow {
    bool toLaboratory;  // 实验室 on the board, else 手绘板 on the main window
    bool maximised;
    bool minimised;
};

class WindowFrontTest : public ShellTest, public ::testing::WithParamInterface<FrontRow> {};

TEST_P(WindowFrontTest, TheOtherWindowComesForwardInTheStateItWasLeft)
{
    const FrontRow row = GetParam();
    start();
    seam.onOpenBoard = nullptr;  // the application's own board window
    auto* toolbar = window().client()->findChild<QToolBar*>(QStringLiteral("实物工具条"));
    QWidget* boardButton = toolbar->widgetForAction(window().action(QStringLiteral("工具条:手绘板")));
    ASSERT_NE(boardButton, nullptr);
    QTest::mouseClick(boardButton, Qt::LeftButton);
    QPointer<BoardWindow> board = app->boardWindow();
    ASSERT_TRUE(board);
    QWidget* target = row.toLaboratory ? static_cast<QWidget*>(&window()) : board.data();
    QWidget* other = row.toLaboratory ? board.data() : static_cast<QWidget*>(&window());

    if (row.maximised)
        target->showMaximized();
    QApplication::processEvents();
    const QSize leftSize = target->size();
    if (row.minimised)
        target->showMinimized();
    other->activateWindow();
    QApplication::processEvents();

    if (row.toLaboratory)
        QTest::mouseClick(board->findChild<QPushButton*>(QStringLiteral("手绘实验室按钮")), Qt::LeftButton);
    else
        QTest::mouseClick(boardButton, Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_FALSE(target->isMinimized());
    EXPECT_EQ(target->isMaximized(), row.maximised);
    EXPECT_EQ(target->size(), leftSize);
    EXPECT_TRUE(target->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), target);
    EXPECT_EQ(app->boardWindow(), board.data());  // the same board, not a second one
}

INSTANTIATE_TEST_SUITE_P(Rows, WindowFrontTest,
                         ::testing::Values(FrontRow{true, true, false}, FrontRow{true, true, true},
                                           FrontRow{true, false, true}, FrontRow{false, true, false},
                                           FrontRow{false, true, true}, FrontRow{false, false, true}));

// The board's part page as the panel fills it: name and category of the selected symbol.
class BoardPartPageTest : public ShellTest {
protected:
    void SetUp() override
    {
        start();
        app->openBoardWindow();
        board = app->boardWindow();
        ASSERT_TRUE(board);
        nameBox = board->findChild<QLineEdit*>(QStringLiteral("名称编辑框"));
        kindBox = board->findChild<QLineEdit*>(QStringLiteral("类别编辑框"));
        tabs = board->findChild<QTabWidget*>(QStringLiteral("手绘选择夹"));
        ASSERT_TRUE(nameBox && kindBox && tabs);
    }
    void pressAt(int c, int r)
    {
        QTest::mouseClick(board->frontCanvas(), Qt::LeftButton, {}, board->grid().nodePixel({c, r}));
    }
    void placeResistor(int c, int r)
    {
        board->boardTool = QStringLiteral("电阻");
        board->switchBoardTool(board->boardTool);
        pressAt(c, r);
    }
    void toolbar(const char* name)
    {
        QTest::mouseClick(board->findChild<QPushButton*>(QString::fromUtf8(name)), Qt::LeftButton);
    }
    QStringList boxes() const { return {nameBox->text(), kindBox->text()}; }

    QPointer<BoardWindow> board;
    QLineEdit* nameBox = nullptr;
    QLineEdit* kindBox = nullptr;
    QTabWidget* tabs = nullptr;
};

TEST_F(BoardPartPageTest, DeletingTheSelectedSymbolEmptiesItsNameAndCategoryAndAnotherKeepsThem)
{
    placeResistor(3, 3);
    placeResistor(9, 3);
    ASSERT_EQ(app->board().boardSelectedPart, 2);
    EXPECT_EQ(boxes(), (QStringList{QStringLiteral("R2"), QStringLiteral("电阻")}));

    QTest::mouseClick(board->findChild<QRadioButton*>(QStringLiteral("手绘_删除")), Qt::LeftButton);
    pressAt(3, 3);  // the other symbol: the selection moves down with the list
    ASSERT_EQ(app->board().boardParts.size(), 1);
    EXPECT_EQ(app->board().boardSelectedPart, 1);
    EXPECT_EQ(boxes(), (QStringList{QStringLiteral("R2"), QStringLiteral("电阻")}));

    pressAt(9, 3);
    EXPECT_TRUE(app->board().boardParts.isEmpty());
    EXPECT_EQ(app->board().boardSelectedPart, 0);
    EXPECT_EQ(boxes(), (QStringList{QString(), QString()}));
}

TEST_F(BoardPartPageTest, NewOpenAndUndoToTheEmptyBoardEmptyTheBoxesAndShowThePartPage)
{
    nextPath = runDirectory.filePath(QStringLiteral("一个.aip"));
    placeResistor(3, 3);
    toolbar("手绘保存按钮");
    ASSERT_TRUE(QFile::exists(nextPath));

    const auto showsNothing = [&](const char* after) {
        EXPECT_EQ(boxes(), (QStringList{QString(), QString()})) << after;
        EXPECT_EQ(tabs->currentIndex(), 0) << after;
        EXPECT_EQ(app->board().boardSelectedPart, 0) << after;
    };
    tabs->setCurrentIndex(2);
    toolbar("手绘开始按钮");
    showsNothing("开始");

    placeResistor(5, 5);
    tabs->setCurrentIndex(1);
    toolbar("手绘后退按钮");  // undoing the only change leaves the empty board
    EXPECT_TRUE(app->board().boardParts.isEmpty());
    showsNothing("后退");

    placeResistor(5, 5);
    toolbar("手绘打开按钮");  // the opened drawing has nothing selected
    ASSERT_EQ(app->board().boardParts.size(), 1);
    showsNothing("打开");
}

// The main window's "R" option is read by the board's repaint at once: an upright "R" differs
// from the italic one, and choosing italic again draws the first picture back.
TEST_F(BoardPartPageTest, TheResistorLetterOptionRepaintsTheBoardAtOnce)
{
    placeResistor(5, 5);
    const QRect label(board->grid().nodePixel({4, 4}) + QPoint(20, 1), QSize(14, 20));
    const auto labelPixels = [&] { return board->frontCanvas()->backImage().copy(label); };
    ASSERT_EQ(app->settings().italicResistorLetter, 1);
    const QImage italic = labelPixels();

    window().action(QStringLiteral("R写成正体"))->trigger();
    EXPECT_EQ(board->display().italicResistorLetter, 0);
    const QImage upright = labelPixels();
    EXPECT_NE(upright, italic);

    window().action(QStringLiteral("R写成斜体"))->trigger();
    EXPECT_EQ(labelPixels(), italic);
}

}  // namespace
}  // namespace qm::test
