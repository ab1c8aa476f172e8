#include <QLineEdit>
#include <QTest>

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
    EXPECT_EQ(findBoardCanvas(), board->frontCanvas());
    app->openBoardWindow();
    EXPECT_EQ(app->boardWindow(), board.data());

    QTest::mouseClick(board->frontCanvas(), Qt::LeftButton, {}, board->grid().nodePixel({5, 5}));
    ASSERT_EQ(app->board().boardParts.size(), 1);
    EXPECT_EQ(board->findChild<QLineEdit*>(QStringLiteral("名称编辑框"))->text(),
              app->board().boardParts.at1(1).label);

    board->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(board.isNull());
    EXPECT_EQ(app->boardWindow(), nullptr);
    EXPECT_TRUE(app->board().boardParts.isEmpty());
    EXPECT_TRUE(app->board().boardUndoStack.isEmpty());
    EXPECT_EQ(findBoardCanvas(), nullptr);
}

}  // namespace
}  // namespace qm::test
