// Work changed since it was last opened, saved or started is not thrown away without a word:
// 开始, 打开, 退出 and closing the window ask once, in the main window and on the board.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "board/board_window.h"
#include "platform/back_image_widget.h"
#include "shell_fixture.h"

namespace qm::test {
namespace {

const QString kExperimentQuestion = QStringLiteral("当前实验已改动，是否保存？");
const QString kDrawingQuestion = QStringLiteral("当前手绘已改动，是否保存？");

class UnsavedWorkTest : public ShellTest {
protected:
    void SetUp() override
    {
        start();
        app->desktop().setMessageHook([this](const MessageRequest& r) {
            asked << r.text;
            if (r.buttons != MessageButtons::SaveDiscardCancel)
                return MessageAnswer::Ok;
            EXPECT_EQ(r.title, QStringLiteral("提示"));
            return answer;
        });
    }
    // A power source placed by a click on the canvas, as a pupil does it.
    void placePart()
    {
        QTest::mouseClick(window().experimentCanvas(), Qt::LeftButton, {}, QPoint(200, 150));
        ASSERT_EQ(app->experiment().componentList.size(), 1);
    }
    QStringList partIds() const
    {
        QStringList ids;
        for (const Component& c : app->experiment().componentList)
            ids << c.id;
        return ids;
    }
    int questions(const QString& question) const { return int(asked.count(question)); }

    MessageAnswer answer = MessageAnswer::Cancel;
    QStringList asked;
};

TEST_F(UnsavedWorkTest, NothingIsAskedWhileNothingChanged)
{
    window().action(QStringLiteral("工具条:开始"))->trigger();
    window().action(QStringLiteral("工具条:打开"))->trigger();  // the dialog is cancelled
    placePart();
    nextPath = QStringLiteral("/tmp/保存过.aie");
    window().action(QStringLiteral("工具条:保存"))->trigger();
    window().action(QStringLiteral("工具条:开始"))->trigger();  // saved: nothing lost
    EXPECT_TRUE(app->experiment().componentList.isEmpty());

    placePart();
    window().action(QStringLiteral("工具条:后退"))->trigger();  // back at the started experiment
    ASSERT_TRUE(app->experiment().componentList.isEmpty());
    window().action(QStringLiteral("工具条:退出"))->trigger();
    EXPECT_TRUE(asked.isEmpty()) << asked.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(window().isVisible());
}

// Each command, each answer: a cancel, a failed or a cancelled save keep the experiment (and the
// window) as they are; a save that succeeds or a discard lets the command go on.
TEST_F(UnsavedWorkTest, EachCommandAsksOnceAndOnlyASaveThatSucceedsOrADiscardGoesOn)
{
    enum class Save { None, Succeeds, Fails, Cancelled };
    const struct {
        MessageAnswer answer;
        Save save;
        bool goesOn;
    } answers[] = {{MessageAnswer::Cancel, Save::None, false},
                   {MessageAnswer::Save, Save::Fails, false},
                   {MessageAnswer::Save, Save::Cancelled, false},
                   {MessageAnswer::Save, Save::Succeeds, true},
                   {MessageAnswer::Discard, Save::None, true}};
    const QString opened = QStringLiteral("/tmp/并联.aie");
    for (const char* command : {"工具条:开始", "工具条:打开", "打开实验文件", "工具条:退出"}) {
        for (const auto& a : answers) {
            const QString label = QString::fromUtf8(command) + QString::number(int(&a - answers));
            window().show();
            answer = MessageAnswer::Discard;
            app->newExperiment();  // a started experiment, whatever came before
            asked.clear();
            calls.savedExperiments.clear();
            placePart();
            const int history = int(app->experiment().experimentUndoStack.size());
            answer = a.answer;
            docs_->saveSucceeds = a.save != Save::Fails;
            nextPath = a.save == Save::Cancelled ? QString() : opened;
            window().action(QString::fromUtf8(command))->trigger();

            EXPECT_EQ(questions(kExperimentQuestion), 1) << label.toStdString();
            EXPECT_EQ(calls.savedExperiments.size(), a.save == Save::Succeeds || a.save == Save::Fails ? 1 : 0)
                << label.toStdString();
            if (a.goesOn) {
                if (QString::fromUtf8(command).endsWith(QStringLiteral("开始")))
                    EXPECT_TRUE(app->experiment().componentList.isEmpty()) << label.toStdString();
                else if (QString::fromUtf8(command).endsWith(QStringLiteral("退出")))
                    EXPECT_FALSE(window().isVisible()) << label.toStdString();
                else
                    EXPECT_EQ(partIds(), docs_->fileContent) << label.toStdString();
            } else {
                EXPECT_EQ(partIds().size(), 1) << label.toStdString();
                EXPECT_EQ(app->experiment().experimentUndoStack.size(), history) << label.toStdString();
                EXPECT_TRUE(window().isVisible()) << label.toStdString();
            }
        }
    }
}

// Discarding first and then cancelling the open dialog discards nothing: the next command asks again.
TEST_F(UnsavedWorkTest, AnOpenCancelledAfterTheQuestionStillCountsAsChanged)
{
    placePart();
    answer = MessageAnswer::Discard;
    nextPath.clear();
    window().action(QStringLiteral("工具条:打开"))->trigger();
    ASSERT_EQ(partIds().size(), 1);
    answer = MessageAnswer::Cancel;
    window().close();
    EXPECT_EQ(questions(kExperimentQuestion), 2);
    EXPECT_TRUE(window().isVisible());
}

class UnsavedDrawingTest : public UnsavedWorkTest {
protected:
    void SetUp() override
    {
        UnsavedWorkTest::SetUp();
        app->openBoardWindow();
        board = app->boardWindow();
        ASSERT_TRUE(board);
    }
    void drawPart()
    {
        QTest::mouseClick(board->frontCanvas(), Qt::LeftButton, {}, board->grid().nodePixel({5, 5}));
        ASSERT_EQ(app->board().boardParts.size(), 1);
    }
    void press(const char* button) { board->findChild<QPushButton*>(QString::fromUtf8(button))->click(); }
    QPoint boardPixel(QPoint node) const { return board->grid().nodePixel(node); }
    // The drawing saved, then a new arrow pressed at node (3, 3) with the board's arrow tool and
    // drawn to (6, 4), its release lost (a screen lock took the pointer): the gesture stays open
    // on a drawing that does not look changed yet.
    void saveAndLoseANewArrowsRelease()
    {
        nextPath = dir.filePath(QStringLiteral("手绘"));
        press("手绘保存按钮");
        ASSERT_FALSE(board->drawingChanged());
        const auto arrowButton = [this]() -> QRadioButton* {
            for (QRadioButton* b : board->boardCategoryButtons)
                if (b->accessibleName() == QStringLiteral("箭头"))
                    return b;
            return nullptr;
        };
        if (!arrowButton())  // on the parts box's other page
            QTest::mousePress(board->findChild<QLabel*>(QStringLiteral("手绘上下标签")), Qt::LeftButton);
        ASSERT_NE(arrowButton(), nullptr);
        QTest::mouseClick(arrowButton(), Qt::LeftButton);
        ASSERT_EQ(board->boardTool, QStringLiteral("箭头"));
        const auto inWindow = [this](QPoint node) {
            return board->frontCanvas()->mapTo(board.data(), boardPixel(node));
        };
        QTest::mousePress(board->windowHandle(), Qt::LeftButton, {}, inWindow({3, 3}));
        QTest::mouseMove(board->windowHandle(), inWindow({6, 4}));
        QTestPrivate::qtestMouseButtons.setFlag(Qt::LeftButton, false);
        ASSERT_TRUE(app->board().boardArrows.isEmpty());
    }
    QPointer<BoardWindow> board;
    QTemporaryDir dir;
};

TEST_F(UnsavedDrawingTest, TheBoardsCommandsAskAboutAChangedDrawing)
{
    press("手绘开始按钮");
    press("手绘退出按钮");
    EXPECT_TRUE(asked.isEmpty());  // nothing drawn
    app->openBoardWindow();
    board = app->boardWindow();

    drawPart();
    answer = MessageAnswer::Cancel;
    for (const char* button : {"手绘开始按钮", "手绘打开按钮", "手绘退出按钮"})
        press(button);
    EXPECT_EQ(questions(kDrawingQuestion), 3);
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(app->board().boardParts.size(), 1);

    // Saved, the drawing is unchanged: 开始 empties it without a word.
    answer = MessageAnswer::Save;
    nextPath = dir.filePath(QStringLiteral("手绘"));
    press("手绘开始按钮");
    EXPECT_EQ(questions(kDrawingQuestion), 4);
    EXPECT_TRUE(QFileInfo::exists(nextPath + QStringLiteral(".aip")));
    EXPECT_TRUE(app->board().boardParts.isEmpty());

    drawPart();
    answer = MessageAnswer::Discard;
    press("手绘退出按钮");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(board.isNull());
    EXPECT_EQ(questions(kDrawingQuestion), 5);
}

// Closing the main window closes the board too: each changed piece of work is asked about once,
// and a cancel on either keeps both windows open. A gesture open on the board ends first, so a
// drawing it changes is asked about too.
TEST_F(UnsavedDrawingTest, ClosingTheMainWindowAsksAboutTheExperimentAndTheDrawingOnce)
{
    placePart();
    drawPart();
    const struct {
        MessageAnswer experiment, drawing;
        int experimentQuestions, drawingQuestions;
        bool closes;
        bool arrowReleaseLost = false;  // saveAndLoseANewArrowsRelease() first
    } cases[] = {{MessageAnswer::Cancel, MessageAnswer::Discard, 1, 0, false},
                 {MessageAnswer::Discard, MessageAnswer::Cancel, 1, 1, false},
                 {MessageAnswer::Discard, MessageAnswer::Cancel, 1, 1, false, true},
                 {MessageAnswer::Discard, MessageAnswer::Discard, 1, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        asked.clear();
        if (c.arrowReleaseLost) {
            saveAndLoseANewArrowsRelease();
            ASSERT_FALSE(HasFatalFailure());
        }
        app->desktop().setMessageHook([&](const MessageRequest& r) {
            asked << r.text;
            return r.text == kExperimentQuestion ? c.experiment : c.drawing;
        });
        window().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(questions(kExperimentQuestion), c.experimentQuestions);
        EXPECT_EQ(questions(kDrawingQuestion), c.drawingQuestions);
        EXPECT_EQ(window().isVisible(), !c.closes);
        EXPECT_EQ(board.isNull(), c.closes);
        if (c.arrowReleaseLost) {
            // The arrow as drawn: from its press to its last place.
            ASSERT_TRUE(board);
            ASSERT_EQ(app->board().boardArrows.size(), 1);
            const Arrow& a = app->board().boardArrows.at1(1);
            const QPoint origin(board->grid().boardOriginX, board->grid().boardOriginY);
            EXPECT_EQ(origin + QPoint(a.x, a.y), boardPixel({3, 3}));
            EXPECT_EQ(origin + QPoint(a.x + a.dx, a.y + a.dy), boardPixel({6, 4}));
        }
    }
}

}  // namespace
}  // namespace qm::test
