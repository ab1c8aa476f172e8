// Start-up with a file, the file commands, undo, the about box and the shut-down.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QImageReader>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/shown_report.h"
#include "board/board_window.h"
#include "platform/back_image_widget.h"
#include "shell_fixture.h"

namespace qm::test {
namespace {

// In any case, as Save accepts: a file saved as "x.AIE" opens again.
TEST(CommandLine, FileKindIsDecidedByTheLastThreeCharacters)
{
    // clang-format off
    const std::pair<const char*, CommandLineFile> cases[] = {
        {"/home/pupil/串联.aie", CommandLineFile::Experiment}, {"实验aie", CommandLineFile::Experiment},
        {"drawing.aip", CommandLineFile::Board},                {"x.AIE", CommandLineFile::Experiment},
        {"x.Aip", CommandLineFile::Board},                      {"x.AIEX", CommandLineFile::None},
        {"x.aie.bak", CommandLineFile::None},                   {"notes.txt", CommandLineFile::None},
        {"", CommandLineFile::None},                            {"ie", CommandLineFile::None}};
    // clang-format on
    for (auto [path, kind] : cases)
        EXPECT_EQ(commandLineFileKind(QString::fromUtf8(path)), kind) << path;
}

TEST(Fonts, DesignedFacesAreSubstituted)
{
    installFontSubstitutions();
    EXPECT_TRUE(
        QFont::substitutes(QStringLiteral("宋体")).contains(QStringLiteral("Noto Serif CJK SC"), Qt::CaseInsensitive));
    EXPECT_TRUE(QFont::substitutes(QStringLiteral("SimSun"))
                    .contains(QStringLiteral("Noto Serif CJK SC"), Qt::CaseInsensitive));
    EXPECT_TRUE(
        QFont::substitutes(QStringLiteral("Arial")).contains(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive));
    // The designed faces resolve to the installed ones, so text widths are those of these fonts.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("宋体"), 9)).family(), QStringLiteral("Noto Serif CJK SC"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"), 9)).family(), QStringLiteral("Liberation Sans"));
}

// Start-up is timed to the moment a user sees the window: the report waits for its first paint,
// even one that comes well after the window is shown, and ends the event loop once.
TEST(StartupReport, WaitsForTheFirstPaintAndEndsTheLoop)
{
    struct Window : QWidget {
        int paints = 0;
        void paintEvent(QPaintEvent*) override { ++paints; }
    } window;
    window.resize(200, 100);
    window.setUpdatesEnabled(false);  // a window whose first paint is late
    exitOnceWindowPainted(window);
    testing::internal::CaptureStdout();
    window.show();
    QTimer::singleShot(50, &window, [&window] { window.setUpdatesEnabled(true); });
    QTimer noReport;  // fail, not hang
    noReport.setSingleShot(true);
    QObject::connect(&noReport, &QTimer::timeout, [] { QApplication::exit(1); });
    noReport.start(5000);
    const int code = QApplication::exec();
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    EXPECT_GE(window.paints, 1);
    EXPECT_EQ(said.rfind("shown ", 0), 0u) << said;
    EXPECT_EQ(said.find("shown ", 1), std::string::npos) << said;
}

TEST_F(ShellTest, OtherNamesOnTheCommandLineLoadNothing)
{
    start({QStringLiteral("quenmoor"), QStringLiteral("/tmp/readme.txt")});
    EXPECT_TRUE(calls.loadedExperiments.isEmpty());
    EXPECT_TRUE(calls.loadedBoards.isEmpty());
    EXPECT_EQ(boardOpens, 0);
    EXPECT_EQ(app->partsBox().currentTool, QStringLiteral("电源"));
}

// Adds a part the way an editor does: change, then snapshot.
void addPart(Application& a, const QString& id, int select)
{
    a.experiment().componentList.append(partNamed(id));
    a.experiment().selectedComponent = select;
    a.pushExperimentSnapshot();
}

QStringList ids(const ExperimentDocument& doc)
{
    QStringList out;
    for (const Component& c : doc.componentList)
        out << c.id;
    return out;
}

TEST_F(ShellTest, UndoRestoresThePreviousSnapshotStepByStep)
{
    start();
    addPart(*app, QStringLiteral("电源1"), 1);
    addPart(*app, QStringLiteral("电灯1"), 2);
    addPart(*app, QStringLiteral("电阻1"), 0);
    solves = 0;
    QAction* undo = window().action(QStringLiteral("工具条:后退"));
    ASSERT_NE(undo, nullptr);
    undo->trigger();
    EXPECT_EQ(ids(app->experiment()), (QStringList{QStringLiteral("电源1"), QStringLiteral("电灯1")}));
    EXPECT_EQ(app->experiment().selectedComponent, 2);
    EXPECT_EQ(shownParts, 1);
    EXPECT_EQ(solves, 1);
    undo->trigger();
    EXPECT_EQ(ids(app->experiment()), QStringList{QStringLiteral("电源1")});
    EXPECT_EQ(app->experiment().selectedComponent, 1);
    undo->trigger();  // back to the empty start
    EXPECT_TRUE(app->experiment().componentList.isEmpty());
    EXPECT_EQ(app->experiment().selectedComponent, 0);
    EXPECT_EQ(solves, 3);
    EXPECT_EQ(shownParts, 2);  // no part was selected in the empty start
    undo->trigger();
    undo->trigger();  // nothing left: stays empty, nothing to solve
    EXPECT_TRUE(app->experiment().componentList.isEmpty());
    EXPECT_TRUE(app->experiment().experimentUndoStack.isEmpty());
    EXPECT_EQ(solves, 3);
}

TEST_F(ShellTest, NewExperimentEmptiesTheDocumentAndItsHistory)
{
    start();
    app->partsBox().currentTool = QStringLiteral("导线");
    addPart(*app, QStringLiteral("电源1"), 1);
    app->experiment().kindCounter(1) = 3;
    window().action(QStringLiteral("工具条:开始"))->trigger();
    EXPECT_TRUE(app->experiment().componentList.isEmpty());
    EXPECT_EQ(app->experiment().kindCounter(1), 0);
    EXPECT_EQ(app->experiment().selectedComponent, 0);
    EXPECT_EQ(app->experiment().experimentUndoStack.size(), 1);
    EXPECT_EQ(app->partsBox().currentTool, QStringLiteral("电源"));
}

TEST_F(ShellTest, OpenUsesTheExperimentFilterAndACancelChangesNothing)
{
    start();
    addPart(*app, QStringLiteral("电阻1"), 1);
    nextPath.clear();
    window().action(QStringLiteral("工具条:打开"))->trigger();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs.first(), QStringLiteral("打开电路实验文件|电路实验文件(*.aie)|*.aie"));
    EXPECT_EQ(ids(app->experiment()), QStringList{QStringLiteral("电阻1")});

    nextPath = QStringLiteral("/tmp/并联.aie");
    window().action(QStringLiteral("打开实验文件"))->trigger();
    EXPECT_EQ(ids(app->experiment()), (QStringList{QStringLiteral("电源1"), QStringLiteral("电灯1")}));
    EXPECT_EQ(app->experiment().experimentUndoStack.size(), 1);
    EXPECT_EQ(solves, 1);
}

TEST_F(ShellTest, SaveAddsTheExtensionAndUsesThePassPhraseSetting)
{
    presetSettings = {{kPassPhraseKey, QStringLiteral("◆◇")}};
    start();
    nextPath = QStringLiteral("/tmp/新实验");
    EXPECT_TRUE(app->saveExperiment());
    EXPECT_EQ(calls.savedExperiments, QStringList{QStringLiteral("/tmp/新实验.aie|◆◇")});
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ShellTest, FailedSaveIsReportedInAMessageBox)
{
    start();
    docs_->saveSucceeds = false;
    nextPath = QStringLiteral("/tmp/x.aie");
    window().action(QStringLiteral("工具条:保存"))->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("提示|实验文件保存失败")));
    EXPECT_TRUE(messages.first().contains(QStringLiteral("磁盘已满")));
    EXPECT_EQ(calls.savedExperiments, QStringList{QStringLiteral("/tmp/x.aie|built-in")});
}

TEST_F(ShellTest, AboutBoxNamesTheProgram)
{
    start();
    window().action(QStringLiteral("关于"))->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("关于 Quenmoor|Quenmoor")));
}

class ClockTest : public ShellTest {
protected:
    void SetUp() override
    {
        build();
        seam.onTick = [this] { ++ticks; };
        StartOptions options;
        options.maximise = false;
        app->start(options);
    }
    int ticks = 0;
};

TEST_F(ClockTest, TicksEveryHundredMilliseconds)
{
    // The timer keeps to its schedule, so a tick delayed by a loaded machine is followed by a short
    // gap: only the span over several ticks is bounded from below, allowing the first tick's delay.
    QElapsedTimer elapsed;
    elapsed.start();
    QList<qint64> at;
    seam.onTick = [&] { at.append(elapsed.elapsed()); };
    QTRY_VERIFY_WITH_TIMEOUT(at.size() >= 5, 5000);
    EXPECT_GE(at.last() - at.first(), (at.size() - 2) * 90);
}

// A message box waits in its own event loop; the experiment's clock goes on meanwhile (motors
// turn and flasks heat while the pupil reads it).
TEST_F(ClockTest, KeepsTickingWhileAMessageBoxWaits)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("提示"), QStringLiteral("成功保存图片，是否查看？"),
                    QMessageBox::Ok, &window());
    bool waiting = false;
    int ticksWhileWaiting = 0;
    seam.onTick = [&] { ticksWhileWaiting += waiting ? 1 : 0; };
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (ticksWhileWaiting >= 3 || waited.elapsed() > 10000)
            box.accept();
    });
    poll.start(20);
    waiting = true;
    box.exec();
    waiting = false;
    EXPECT_GE(ticksWhileWaiting, 3);
}

TEST_F(ClockTest, ClosingTheMainWindowClosesTheOthersAndStopsTheClock)
{
    QWidget board;
    board.setWindowTitle(QStringLiteral("电路图手绘板"));
    board.show();
    window().close();
    EXPECT_FALSE(board.isVisible());
    EXPECT_FALSE(window().isVisible());
    ticks = 0;
    QTest::qWait(250);
    EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

TEST_F(ShellTest, ToolbarPictureSavesTheExperimentCanvas)
{
    start();
    resizeClient(1000, 700);
    QTemporaryDir dir;
    nextPath = dir.filePath(QStringLiteral("实验.bmp"));
    BackImageWidget* canvas = window().experimentCanvas();
    canvas->backImage().fill(QColor(0, 128, 0));
    window().action(QStringLiteral("工具条:存图片"))->trigger();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(dialogs.first().startsWith(QStringLiteral("保存当前图片：|")));
    const QImage saved(nextPath);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), canvas->size());
    EXPECT_EQ(saved.pixelColor(10, 10), QColor(0, 128, 0));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().endsWith(QStringLiteral("成功保存图片，是否查看？")));
}

// 存图片 completes a name typed without an extension with the filter's first, as 保存 adds
// ".aie"; a file of the completed name is asked about before it is replaced.
TEST_F(ShellTest, PictureNameWithoutAnExtensionIsSavedAsAJpeg)
{
    start();
    QTemporaryDir dir;
    window().experimentCanvas()->backImage().fill(QColor(0, 128, 0));
    nextPath = dir.filePath(QStringLiteral("实验图"));
    window().action(QStringLiteral("工具条:存图片"))->trigger();
    const QString jpeg = nextPath + QStringLiteral(".jpg");
    ASSERT_TRUE(QFileInfo::exists(jpeg));
    EXPECT_EQ(QImageReader(jpeg).format(), QByteArray("jpeg"));
    EXPECT_FALSE(QFileInfo::exists(nextPath));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().endsWith(QStringLiteral("成功保存图片，是否查看？")));

    messages.clear();
    app->desktop().setMessageHook([this](const MessageRequest& r) {
        messages << r.title + QLatin1Char('|') + r.text;
        return MessageAnswer::No;
    });
    window().experimentCanvas()->backImage().fill(QColor(200, 0, 0));
    window().action(QStringLiteral("工具条:存图片"))->trigger();
    EXPECT_EQ(messages, QStringList{QStringLiteral("确认另存为|实验图.jpg 已存在。\n要替换它吗？")});
    EXPECT_NEAR(QImage(jpeg).pixelColor(10, 10).green(), 128, 8) << "the refused name keeps its picture";
}

// Without a viewer on the desktop the same pages open in our own help window, whose links lead
// from page to page; the main window's and the board's 帮助 both reach it.
TEST_F(ShellTest, HelpWithoutADesktopViewerOpensInTheProgramsOwnWindow)
{
    start();
    app->desktop().setViewerHook([](const QString&) { return false; });
    const auto helpWindow = []() -> QTextBrowser* {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* browser = qobject_cast<QTextBrowser*>(top); browser && browser->isVisible())
                return browser;
        return nullptr;
    };
    window().action(QStringLiteral("工具条:帮助"))->trigger();
    QTextBrowser* browser = helpWindow();
    ASSERT_TRUE(browser);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(browser->source().toLocalFile(), runDirectory.path() + QStringLiteral("/Quenmoor使用帮助/index.html"));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("第一个实验")));

    // A click on the first link to start.html follows it.
    QTextDocument* page = browser->document();
    int at = -1;
    for (QTextBlock block = page->begin(); block.isValid() && at < 0; block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == QStringLiteral("start.html")) {
                at = it.fragment().position() + 1;
                break;
            }
    ASSERT_GE(at, 0);
    browser->resize(900, 700);
    QTextCursor cursor(page);
    cursor.setPosition(at);
    browser->setTextCursor(cursor);
    browser->ensureCursorVisible();
    const QPoint link = browser->cursorRect(cursor).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, link);
    EXPECT_TRUE(browser->source().toLocalFile().endsWith(QStringLiteral("/start.html")))
        << browser->source().toString().toStdString();

    // The board's button shows the index again, in the same window.
    app->openBoardWindow();
    ASSERT_TRUE(app->boardWindow());
    app->boardWindow()->findChild<QPushButton*>(QStringLiteral("手绘帮助按钮"))->click();
    EXPECT_EQ(helpWindow(), browser);
    EXPECT_TRUE(browser->source().toLocalFile().endsWith(QStringLiteral("/index.html")));
    EXPECT_TRUE(messages.isEmpty());
    browser->close();
    app->boardWindow()->close();  // no other test may find this board
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ShellTest, HelpButtonOpensTheWrittenHelp)
{
    start();
    QStringList opened;
    app->desktop().setViewerHook([&opened](const QString& path) {
        opened << path;
        return true;
    });
    window().action(QStringLiteral("工具条:帮助"))->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.first().startsWith(runDirectory.path() + QStringLiteral("/Quenmoor使用帮助")));
    EXPECT_TRUE(QFileInfo::exists(opened.first()));
}

}  // namespace
}  // namespace qm::test
