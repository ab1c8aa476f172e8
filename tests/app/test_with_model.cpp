// The shell with the model's own snapshots and files: undo, the command line, open and save.
#include <QApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <gtest/gtest.h>

#include "app/application.h"
#include "app/main_window.h"
#include "board/board_window.h"
#include "model/components.h"
#include "model/document_text.h"
#include "model/files.h"
#include "platform/settings_store.h"
#include "support/qstring_printer.h"
#include "support/test_seam.h"

namespace qm::test {
namespace {

// Builds a part of the given kind with initComponent, numbering it one past the current count,
// then appends it and selects it by that same 1-based number. On an empty list the part gets
// number 1 and selectedComponent becomes 1.
void place(ExperimentDocument& doc, const QString& kind, int x, int y)
{
    Component c;
    initComponent(kind, doc.componentList, kExperimentMode, int(doc.componentList.size()) + 1, x, y, c);
    doc.componentList.append(c);
    doc.selectedComponent = int(doc.componentList.size());
}

// Two snapshots are pushed over the starting one. Each 后退 must bring back the whole earlier
// snapshot, selection included, and a 后退 with nothing earlier changes nothing.
TEST(UndoWithModel, ToolbarUndoRestoresThePreviousDocument)
{
    // Counters fed by the seam's hooks, so the test sees how often an undo solves again and shows
    // the settings again.
    int solves = 0, shown = 0;
    TestSeam seam;
    seam.onSolve = [&solves] { ++solves; };
    seam.onComponentSettingsShown = [&shown] { ++shown; };
    Application app(std::make_unique<MemorySettingsStore>(), modelDocumentServices(), &seam);
    StartOptions options;
    // No window on screen, so the toolbar action is triggered directly rather than clicked.
    options.show = false;
    app.start(options);
    ExperimentDocument& doc = app.experiment();

    place(doc, QStringLiteral("电源"), 100, 100);
    app.pushExperimentSnapshot();
    const QList<Component> oneSource = doc.componentList;
    place(doc, QStringLiteral("电灯"), 300, 120);
    // Moving the source in the same step that adds the lamp means undo has to restore the
    // snapshot, not just drop the last part: x must come back to 100.
    doc.componentList.first().x = 150;  // the source moved in the same step
    app.pushExperimentSnapshot();
    ASSERT_EQ(doc.componentList.size(), 2);

    QAction* undo = app.window().action(QStringLiteral("工具条:后退"));
    undo->trigger();
    ASSERT_EQ(doc.componentList.size(), 1);
    EXPECT_EQ(doc.componentList.first().id, oneSource.first().id);
    EXPECT_EQ(doc.componentList.first().x, 100);
    EXPECT_EQ(doc.componentList.first().label, oneSource.first().label);
    EXPECT_EQ(doc.selectedComponent, 1);
    // Neither the start nor the two pushes called the hooks; the first 后退 called each of them
    // exactly once.
    EXPECT_EQ(solves, 1);
    EXPECT_EQ(shown, 1);

    undo->trigger();  // the empty experiment of the start
    EXPECT_TRUE(doc.componentList.isEmpty());
    EXPECT_EQ(doc.selectedComponent, 0);
    // A third 后退, with no earlier state left, keeps the empty experiment and leaves the history
    // empty.
    undo->trigger();
    EXPECT_TRUE(doc.componentList.isEmpty());
    EXPECT_TRUE(doc.experimentUndoStack.isEmpty());
}

// An application on the model, with the dialogs and message boxes answered by the test; on screen,
// its window is shown and the board opens in its own window.
struct ModelShell {
    enum class Shown { No, OnScreen };
    // Builds and starts the application with a settings store in memory, optionally seeded with a
    // pass phrase, and with every file and message dialog answered from fields the test sets.
    explicit ModelShell(QStringList arguments = {QStringLiteral("quenmoor")}, QString passPhrase = QString(),
                        Shown shown = Shown::No)
    {
        seam.onSolve = [this] { ++solves; };
        // Off screen, the board-open hook only counts. On screen it stays unset, so the board gets
        // a real BoardWindow that a test can click.
        if (shown == Shown::No)
            seam.onOpenBoard = [this] { ++boardOpens; };
        auto store = std::make_unique<MemorySettingsStore>();
        // Left empty, the store holds no pass phrase, and the tests below treat the shell as using
        // the built-in one.
        if (!passPhrase.isEmpty())
            store->write(kPassPhraseKey, passPhrase);
        app = std::make_unique<Application>(std::move(store), modelDocumentServices(), &seam);
        // Both file dialogs answer with nextPath, so a test sets it before any open or save it
        // triggers.
        app->desktop().setOpenFileHook([this](const FileDialogRequest&) { return nextPath; });
        app->desktop().setSaveFileHook([this](const FileDialogRequest&) { return nextPath; });
        // Each message is kept as "title|text" and answered Ok, which is why the tests match on
        // prefixes such as 提示| followed by the text.
        app->desktop().setMessageHook([this](const MessageRequest& r) {
            messages << r.title + QLatin1Char('|') + r.text;
            return MessageAnswer::Ok;
        });
        StartOptions options;
        options.arguments = arguments;
        options.show = shown == Shown::OnScreen;
        options.maximise = false;
        app->start(options);
        // Lets the events pending from showing the window run before a test clicks its toolbar.
        if (options.show)
            QApplication::processEvents();
    }
    // Presses the main window's toolbar button with this caption.
    void press(const char* caption)
    {
        MainWindow& w = app->window();
        QWidget* button =
            w.toolbar()->widgetForAction(w.action(QStringLiteral("工具条:") + QString::fromUtf8(caption)));
        // An ASSERT in a helper returns from the helper only, so the test goes on after a missing
        // button, with the failure recorded.
        ASSERT_NE(button, nullptr) << caption;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    TestSeam seam;  // outlives the application
    std::unique_ptr<Application> app;
    int solves = 0, boardOpens = 0;
    QString nextPath;
    QStringList messages;
};

// Two parts numbered as place numbers them: a source as part 1 at (100, 100) and a lamp as part 2
// at (300, 120), with the lamp left selected.
ExperimentDocument twoParts()
{
    ExperimentDocument doc;
    place(doc, QStringLiteral("电源"), 100, 100);
    place(doc, QStringLiteral("电灯"), 300, 120);
    return doc;
}

// A drawing of one power source.
BoardDocument oneSource()
{
    BoardDocument board;
    Component c;
    // Numbered 1 as in place, but in board mode and into boardParts, at 3, 4.
    initComponent(QStringLiteral("电源"), board.boardParts, kBoardMode, 1, 3, 4, c);
    board.boardParts.append(c);
    return board;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    // Gives an empty array when the file cannot be opened, so a file that has vanished compares
    // unequal to any non-empty saved bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ShellWithModel, ExperimentNamedOnTheCommandLineIsOpenedSolvedAndLeftAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("串联.aie"));
    const ExperimentDocument saved = twoParts();
    ASSERT_TRUE(saveExperimentFile(path, saved, defaultPassPhrase()));
    // The file is readable only by its owner, and its bytes and time are recorded, so any write
    // back during the opening would show in the checks at the end.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    const QByteArray before = bytesOf(path);
    const QDateTime modified = QFileInfo(path).lastModified();

    ModelShell shell({QStringLiteral("quenmoor"), path});
    const ExperimentDocument& doc = shell.app->experiment();
    ASSERT_EQ(doc.componentList.size(), 2);
    EXPECT_EQ(doc.componentList.at1(2).id, saved.componentList.at1(2).id);
    EXPECT_EQ(doc.componentList.at1(2).x, 300);
    // Opening from the command line solves once, leaves no parts-box tool chosen and makes the
    // opened experiment the single entry of the history.
    EXPECT_EQ(shell.solves, 1);
    EXPECT_EQ(shell.app->partsBox().currentTool, QString());
    EXPECT_EQ(doc.experimentUndoStack.size(), 1);
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
}

TEST(ShellWithModel, OpenedExperimentIsSolvedByTheSolver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("回路.aie"));
    ExperimentDocument circuit = twoParts();
    // The wires below join terminal names made of a part's id followed by a mark: source to lamp
    // on one mark, and lamp back to source on the other, closing one loop.
    const QString source = circuit.componentList.at1(1).id, lamp = circuit.componentList.at1(2).id;
    circuit.wireList.append(Wire{.points = {{10, 10}, {20, 20}},
                                 .startTerminal = source + QStringLiteral("∧"),
                                 .endTerminal = lamp + QStringLiteral("∧")});
    circuit.wireList.append(Wire{.points = {{30, 30}, {40, 40}},
                                 .startTerminal = lamp + QStringLiteral("∨"),
                                 .endTerminal = source + QStringLiteral("∨")});
    ASSERT_TRUE(saveExperimentFile(path, circuit, defaultPassPhrase()));

    // No seam here, so the real solver runs on the opened file.
    Application app(std::make_unique<MemorySettingsStore>(), modelDocumentServices());
    StartOptions options;
    options.arguments = {QStringLiteral("quenmoor"), path};
    options.show = false;
    app.start(options);
    const Component& solvedLamp = app.experiment().componentList.at1(2);
    EXPECT_EQ(solvedLamp.inCircuit, 1);
    // The sign of the current is not checked, only that it is clearly non-zero in both parts.
    EXPECT_GT(std::abs(solvedLamp.current), 1e-6);
    EXPECT_GT(std::abs(app.experiment().componentList.at1(1).current), 1e-6);
}

// Nobody chose the file in a dialog, so the empty window comes with the reason.
TEST(ShellWithModel, UnreadableFileOnTheCommandLineGivesAnEmptyExperimentAndSaysWhy)
{
    // Three ways a named file can fail to open: bytes that are no experiment, a path that does not
    // exist (with an upper-case extension), and a folder carrying a drawing's extension.
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("坏.aie"));
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not an experiment at all");
    f.close();
    QDir(dir.path()).mkdir(QStringLiteral("文件夹.aip"));
    const std::pair<QString, QString> cases[] = {
        {damaged, QStringLiteral("文件已损坏")},
        {dir.filePath(QStringLiteral("没有.AIE")), QStringLiteral("文件不存在")},
        {dir.filePath(QStringLiteral("文件夹.aip")), QStringLiteral("不是一个文件")},
    };
    // A fresh shell per case, so exactly one message is expected each time, and it must name the
    // path and carry the case's reason.
    for (const auto& [path, reason] : cases) {
        ModelShell shell({QStringLiteral("quenmoor"), path});
        EXPECT_TRUE(shell.app->experiment().componentList.isEmpty());
        ASSERT_EQ(shell.messages.size(), 1) << path.toStdString();
        EXPECT_TRUE(shell.messages.first().startsWith(QStringLiteral("提示|无法打开“%1”：").arg(path)));
        EXPECT_TRUE(shell.messages.first().contains(reason)) << shell.messages.first().toStdString();
    }
}

// A file saved as "x.AIE" (Save takes any case) opens from the command line like any other.
TEST(ShellWithModel, UpperCaseNamesOnTheCommandLineOpen)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("串联.AIE"));
    ASSERT_TRUE(saveExperimentFile(path, twoParts(), defaultPassPhrase()));
    ModelShell shell({QStringLiteral("quenmoor"), path});
    EXPECT_EQ(shell.app->experiment().componentList.size(), 2);
    EXPECT_TRUE(shell.messages.isEmpty());
}

// A write past the file-size limit is a reported failure that keeps the old file, not a
// signal that ends the program with the open experiment.
TEST(ShellWithModel, AnOversizeSaveIsAReportedFailure)
{
    // The handler in force before the test is saved and set to the default, so the check below
    // shows the shell itself switches SIGXFSZ to ignored when it starts.
    const auto previous = std::signal(SIGXFSZ, SIG_DFL);
    QTemporaryDir dir;
    ModelShell shell;
    struct sigaction now {};
    ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    shell.app->experiment().componentList = twoParts().componentList;
    shell.nextPath = dir.filePath(QStringLiteral("实验.aie"));
    QFile old(shell.nextPath);
    // Three bytes is under the 16-byte limit set next, so only the save's write runs into that
    // limit.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // With SIGXFSZ ignored, a write past 16 bytes fails with an error instead of ending the
    // process.
    small.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool written = shell.app->saveExperiment();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    ASSERT_EQ(shell.messages.size(), 1);
    EXPECT_TRUE(shell.messages.first().startsWith(QStringLiteral("提示|实验文件保存失败，原有文件未被改动。")));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
    // Hidden files are counted too: a single entry means the save left no temporary file beside
    // the kept one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A drawing named on the command line fills the board's list and opens the board once, through the
// counting hook, while the experiment stays empty.
TEST(ShellWithModel, HandDrawingOnTheCommandLineFillsTheBoardLists)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("手绘.aip"));
    const BoardDocument board = oneSource();
    ASSERT_TRUE(saveBoardFile(path, board, defaultPassPhrase()));
    ModelShell shell({QStringLiteral("quenmoor"), path});
    ASSERT_EQ(shell.app->board().boardParts.size(), 1);
    EXPECT_EQ(shell.app->board().boardParts.first().id, board.boardParts.first().id);
    EXPECT_EQ(shell.boardOpens, 1);
    EXPECT_TRUE(shell.app->experiment().componentList.isEmpty());
}

// 后退 goes back one step at a time and no further than the experiment as it was opened, or than
// the oldest step the history kept once it let older ones go; 保存 then writes what the canvas
// shows over the pupil's file, never an empty experiment. Work begun empty still goes back to empty.
TEST(UndoWithModel, BackStopsAtTheOpenedExperimentOrTheOldestKeptStep)
{
    // The four ways the work begins: opened through 打开, named as an argument, started empty by 开始,
    // or started empty with a shortened history.
    enum class Begin { Opened, CommandLine, New, NewShortHistory };
    const struct {
        const char* name;
        Begin begin;
        int edits;  // steps after the beginning
        qsizetype partsThere;  // where 后退 stops
    } rows[] = {{"opened", Begin::Opened, 0, 2},
                {"opened, then edited", Begin::Opened, 3, 2},
                {"named on the command line", Begin::CommandLine, 2, 2},
                {"new", Begin::New, 2, 0},
                {"new, the history let steps go", Begin::NewShortHistory, 40, 1}};
    // In the short-history row, 1 part is where 后退 stops, because the oldest step kept already
    // holds the source placed by the first edit.
    for (const auto& row : rows) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("学生的实验.aie"));
        ASSERT_TRUE(saveExperimentFile(path, twoParts(), defaultPassPhrase()));
        QStringList arguments{QStringLiteral("quenmoor")};
        if (row.begin == Begin::CommandLine)
            arguments << path;
        // Every row runs on screen, so the toolbar presses are real clicks.
        ModelShell shell(arguments, QString(), ModelShell::Shown::OnScreen);
        ExperimentDocument& doc = shell.app->experiment();
        if (row.begin == Begin::NewShortHistory)
            doc.experimentUndoStack = UndoHistory(6000);
        shell.nextPath = path;
        if (row.begin == Begin::Opened)
            shell.press("打开");
        if (row.begin == Begin::New || row.begin == Begin::NewShortHistory)
            shell.press("开始");
        const bool begunEmpty = row.begin == Begin::New || row.begin == Begin::NewShortHistory;
        ASSERT_EQ(doc.componentList.size(), begunEmpty ? 0 : 2) << row.name;
        // states[0] is the beginning and states[k] is the text after edit k, so states.size() is
        // edits + 1.
        QStringList states{experimentDocumentText(doc)};
        for (int i = 0; i < row.edits; ++i) {
            // On an empty experiment the first edit places a source, and each later edit moves the
            // first part to 110 + i, so every state differs. For the new row with two edits the
            // states are: empty, source at 100, source at 111.
            if (doc.componentList.isEmpty())
                place(doc, QStringLiteral("电源"), 100, 100);
            else
                doc.componentList.first().x = 110 + i;
            shell.app->pushExperimentSnapshot();
            states << experimentDocumentText(doc);
        }
        const qsizetype kept = doc.experimentUndoStack.size();
        QString floor = states.first();  // the opened experiment, or the empty one
        if (row.begin == Begin::NewShortHistory) {
            ASSERT_LT(kept, states.size() - 1) << row.name;  // steps were let go
            ASSERT_GE(kept, 2) << row.name;
            // The oldest step still kept lies kept entries back from the end. With 41 states and
            // kept 5, the floor is states[36].
            floor = states.at(states.size() - kept);
        }

        // Two presses more than there were edits, to try going below the floor.
        for (int i = 0; i < row.edits + 2; ++i) {
            shell.press("后退");
            // Press i should give states[size - 2 - i], checked only while the history still had a
            // step to give. For the new row with two edits and kept 3, press 0 gives states[1] and
            // press 1 gives states[0].
            if (i < kept - 1) {
                EXPECT_EQ(experimentDocumentText(doc), states.at(states.size() - 2 - i)) << row.name << " step " << i;
            }
        }
        EXPECT_EQ(experimentDocumentText(doc), floor) << row.name;
        // Pressing 后退 at the floor raises no message.
        EXPECT_TRUE(shell.messages.isEmpty()) << row.name << ": " << shell.messages.join(u',').toStdString();

        // nextPath is the pupil's file, so 保存 writes over it. The file is read back and must hold
        // the floor's text and the row's part count.
        shell.press("保存");
        ExperimentDocument written;
        ASSERT_TRUE(loadExperimentFile(path, written, defaultPassPhrase())) << row.name;
        EXPECT_EQ(experimentDocumentText(written), floor) << row.name;
        EXPECT_EQ(written.componentList.size(), row.partsThere) << row.name;
    }
}

// A drawing named on the command line is where the board's 后退 stops, and 保存 writes it back.
TEST(UndoWithModel, BoardBackStopsAtTheDrawingNamedOnTheCommandLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("手绘.aip"));
    const BoardDocument drawing = oneSource();
    ASSERT_TRUE(saveBoardFile(path, drawing, defaultPassPhrase()));
    const QString opened = boardDocumentText(drawing);

    // On screen, so the drawing opens in a real BoardWindow whose buttons can be clicked.
    ModelShell shell({QStringLiteral("quenmoor"), path}, QString(), ModelShell::Shown::OnScreen);
    BoardWindow* board = shell.app->boardWindow();
    ASSERT_NE(board, nullptr);
    auto* back = board->findChild<QPushButton*>(QStringLiteral("手绘后退按钮"));
    // Two presses starting from the opened drawing, and neither may go below it.
    QTest::mouseClick(back, Qt::LeftButton);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(boardDocumentText(shell.app->board()), opened);
    EXPECT_TRUE(shell.messages.isEmpty());

    // The save dialog answers with this path, so 保存 writes over the opened file.
    shell.nextPath = path;
    QTest::mouseClick(board->findChild<QPushButton*>(QStringLiteral("手绘保存按钮")), Qt::LeftButton);
    BoardDocument written;
    ASSERT_TRUE(loadBoardFile(path, written, defaultPassPhrase()));
    EXPECT_EQ(boardDocumentText(written), opened);
}

TEST(ShellWithModel, SavedExperimentOpensAgainWithThePassPhraseSetting)
{
    QTemporaryDir dir;
    // A phrase other than the built-in one, written to the settings store.
    ModelShell writer({QStringLiteral("quenmoor")}, QStringLiteral("◎◎◎"));
    writer.app->experiment().componentList = twoParts().componentList;
    // The name has no extension; the saved file appears with .aie added.
    writer.nextPath = dir.filePath(QStringLiteral("实验一"));
    ASSERT_TRUE(writer.app->saveExperiment());
    const QString path = dir.filePath(QStringLiteral("实验一.aie"));
    ASSERT_TRUE(QFileInfo::exists(path));

    ModelShell reader({QStringLiteral("quenmoor")}, QStringLiteral("◎◎◎"));
    reader.nextPath = path;
    // Opened through the toolbar action, with the window off screen.
    reader.app->window().action(QStringLiteral("工具条:打开"))->trigger();
    EXPECT_EQ(reader.app->experiment().componentList.size(), 2);

    // With the built-in pass phrase the file does not decipher: it is refused and the shell keeps the
    // empty experiment it started with.
    ModelShell other;
    other.nextPath = path;
    other.app->openExperiment();
    EXPECT_TRUE(other.app->experiment().componentList.isEmpty());
    ASSERT_EQ(other.messages.size(), 1);
    EXPECT_TRUE(other.messages.first().startsWith(QStringLiteral("提示|无法打开“%1”：").arg(path)));
}

// A save into a folder that is not there says so, and does not claim the old file was kept: a
// folder removed since the last save took its file with it.
TEST(ShellWithModel, FailedSaveSaysSo)
{
    const struct {
        const char* name;
        bool savedBefore;
    } cases[] = {
        {"a folder that never was", false},
        {"a folder removed after a save", true},
    };
    for (const auto& c : cases) {
        // Labels every failure below with the case's name.
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ModelShell shell;
        shell.app->experiment().componentList = twoParts().componentList;
        // A folder that is not there cannot be written, whoever runs the test.
        const QString folder = dir.filePath(QStringLiteral("实验文件夹"));
        shell.nextPath = folder + QStringLiteral("/实验.aie");
        // Saves once into a real folder, then removes the folder along with its file, so the
        // second save meets a folder that existed at the last save.
        if (c.savedBefore) {
            ASSERT_TRUE(QDir().mkdir(folder));
            ASSERT_TRUE(shell.app->saveExperiment());
            ASSERT_TRUE(QDir(folder).removeRecursively());
        }
        EXPECT_FALSE(shell.app->saveExperiment());
        ASSERT_EQ(shell.messages.size(), 1);
        const QString& told = shell.messages.first();
        // The message names the folder that is gone.
        EXPECT_TRUE(told.startsWith(QStringLiteral("提示|实验文件保存失败：文件夹“%1”已不存在。").arg(folder)))
            << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("未被改动"))) << told.toStdString();
        // The cause in the message's own language, not the system's English.
        EXPECT_TRUE(told.contains(QStringLiteral("文件夹不存在"))) << told.toStdString();
        // The failed save neither made the folder nor left the file behind.
        EXPECT_FALSE(QFileInfo::exists(shell.nextPath));
    }
}

// A read-only experiment file is not replaced behind the pupil's back: the save says why.
TEST(ShellWithModel, SavingOverAReadOnlyFileIsRefusedInWords)
{
    QTemporaryDir dir;
    ModelShell shell;
    shell.app->experiment().componentList = twoParts().componentList;
    shell.nextPath = dir.filePath(QStringLiteral("实验.aie"));
    QFile old(shell.nextPath);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    // Read-only for everyone, so the save must refuse rather than replace the file, and the old
    // three bytes stay.
    ASSERT_TRUE(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_FALSE(shell.app->saveExperiment());
    ASSERT_EQ(shell.messages.size(), 1);
    EXPECT_TRUE(shell.messages.first().startsWith(QStringLiteral("提示|实验文件保存失败，原有文件未被改动。")));
    // The reason must mention read-only, in the message's own language.
    EXPECT_TRUE(shell.messages.first().contains(QStringLiteral("只读"))) << shell.messages.first().toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
}

}  // namespace
}  // namespace qm::test
