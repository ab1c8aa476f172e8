// A setting the store cannot keep is told to the pupil, with the reason, from every window that
// writes settings; a held spinner or a menu command that writes several keys tells it once.
// The application runs on a real settings file that is made unwritable.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "app/application.h"
#include "app/main_window.h"
#include "app/settings_reports.h"
#include "shell_fixture.h"
#include "board/board_window.h"
#include "platform/settings_store.h"
#include "platform/spinner.h"
#include "support/odd_files.h"
#include "support/watchdog.h"

namespace qm::test {
namespace {

// The application on a real settings file.
struct FileShell : ModelShell {
    explicit FileShell(const QString& settingsFile)
        : ModelShell(std::make_unique<IniSettingsStore>(settingsFile), {}, Told::TitleAndText)
    {}
};

void clickUp(Spinner* spinner)
{
    ASSERT_NE(spinner, nullptr);
    const QList<QToolButton*> buttons = spinner->findChildren<QToolButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    QTest::mouseClick(buttons.first(), Qt::LeftButton);
}

struct Obstacle {
    const char* name;
    std::function<void(const QString& file)> plant;
    const char* says;  // in the reason the message gives
};

// Both are in the way for root as well.
const Obstacle kObstacles[] = {
    {"a folder where the lock goes", [](const QString& file) { ASSERT_TRUE(QDir().mkdir(file + ".lock")); }, ".lock"},
    {"a read-only settings file",
     [](const QString& file) { ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner)); }, "只读"},
};

// The pause after which a new failure is a new action, not the same one repeated.
void pauseBetweenActions() { QTest::qWait(ReportingSettingsStore::kQuietMs + 100); }

TEST(SettingsReports, EveryWindowTellsAFailedSettingOnceWithItsReason)
{
    for (const Obstacle& o : kObstacles) {
        SCOPED_TRACE(o.name);
        QTemporaryDir dir;
        const QString file = dir.filePath(settingsFileName());
        ASSERT_TRUE(IniSettingsStore(file).write("DXCX", "T"));
        FileShell shell(file);
        ASSERT_TRUE(shell.messages.isEmpty()) << shell.messages.join('\n').toStdString();
        o.plant(file);
        const QString reason = QString::fromUtf8(o.says);

        const struct {
            const char* where;
            std::function<void()> act;
        } actions[] = {
            {"the 文件 menu", [&] { shell.app->window().action(QStringLiteral("细"))->trigger(); }},
            {"the arrow page's shaft spinner",
             [&] {
                 shell.app->showSettingsPage(2);
                 clickUp(shell.app->window().client()->findChild<Spinner*>(QStringLiteral("实物箭粗调节器小")));
             }},
            {"the arrow page's head spinner",
             [&] { clickUp(shell.app->window().client()->findChild<Spinner*>(QStringLiteral("实物箭刃调节器小"))); }},
            {"the board's display menu",
             [&] {
                 shell.app->openBoardWindow();
                 auto* item = shell.app->boardWindow()->findChild<QAction*>(QStringLiteral("元件名写在圆圈外"));
                 ASSERT_NE(item, nullptr);
                 item->trigger();
             }},
            {"the board's arrow spinner",
             [&] { clickUp(shell.app->boardWindow()->findChild<Spinner*>(QStringLiteral("手绘箭刃调节器"))); }},
        };
        for (const auto& a : actions) {
            SCOPED_TRACE(a.where);
            const qsizetype before = shell.messages.size();
            a.act();
            ASSERT_EQ(shell.messages.size(), before + 1) << shell.messages.join('\n').toStdString();
            const QString& told = shell.messages.last();
            EXPECT_TRUE(told.startsWith(QStringLiteral("提示|设置保存失败"))) << told.toStdString();
            EXPECT_TRUE(told.contains(reason)) << told.toStdString();
            pauseBetweenActions();
        }
        // The file still holds what it held: nothing was reported as kept that was not.
        EXPECT_EQ(IniSettingsStore(file).read("DXCX"), "T");
    }
}

// A held spinner steps again and again, and the board's 一键恢复默认值 writes four keys: each is
// told once. Once the store writes again, nothing is told and the file has the setting.
TEST(SettingsReports, RepeatedFailuresOfOneActionAreToldOnceAndASuccessIsNotTold)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(settingsFileName());
    ASSERT_TRUE(IniSettingsStore(file).write("SWJRC", "15"));
    FileShell shell(file);
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner));

    shell.app->showSettingsPage(2);
    auto* head = shell.app->window().client()->findChild<Spinner*>(QStringLiteral("实物箭刃调节器小"));
    for (int i = 0; i < 6; ++i)
        clickUp(head);
    EXPECT_EQ(shell.messages.size(), 1) << shell.messages.join('\n').toStdString();
    EXPECT_EQ(shell.app->settings().arrowHeadLength, 21);  // the steps themselves were taken

    pauseBetweenActions();
    shell.app->openBoardWindow();
    auto* restore = shell.app->boardWindow()->findChild<QAction*>();
    for (QAction* a : shell.app->boardWindow()->findChildren<QAction*>())
        if (a->text() == QStringLiteral("一键恢复默认值"))
            restore = a;
    ASSERT_EQ(restore->text(), QStringLiteral("一键恢复默认值"));
    restore->trigger();
    EXPECT_EQ(shell.messages.size(), 2) << shell.messages.join('\n').toStdString();

    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    clickUp(head);
    EXPECT_EQ(shell.messages.size(), 2) << shell.messages.join('\n').toStdString();
    EXPECT_EQ(IniSettingsStore(file).read("SWJRC"), "22");
}

// A settings file far past any the program writes: the program starts at once on the defaults and
// says why, naming the file.
TEST(SettingsReports, AnOversizedSettingsFileStartsOnTheDefaultsAndSaysSo)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(settingsFileName());
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[qmoorapp]\nDXCX=C\nXSYJBQ=全部隐藏\n[padding]\n");
        f.write(QByteArray(2 * IniSettingsStore::kLargestFile, 'x'));
    }
    FileShell shell(file);
    ASSERT_EQ(shell.messages.size(), 1) << shell.messages.join('\n').toStdString();
    EXPECT_TRUE(shell.messages.first().contains(file)) << shell.messages.first().toStdString();
    EXPECT_TRUE(shell.messages.first().contains(QStringLiteral("默认值"))) << shell.messages.first().toStdString();
    EXPECT_EQ(shell.app->settings().wireThickness, 4);
    EXPECT_EQ(shell.app->settings().partLabelVisibility, kLabelsAll);
}

// A pipe or a link to a device where the settings file or its lock goes once froze the program for
// good, before its window or at the first setting. Now the window comes up (on the defaults, saying
// why, when the file itself is not one) and a setting from the 文件 menu is refused at once, naming
// what stands where.
TEST(SettingsReports, ASpecialFileNeitherStopsTheStartNorFreezesTheWindow)
{
    for (const SpecialFile& special : kSpecialFiles) {
        for (const bool atLock : {false, true}) {
            SCOPED_TRACE(std::string(special.name) + (atLock ? " at the lock" : " at the settings file"));
            const QString says = QString::fromUtf8(special.says);
            QTemporaryDir dir;
            const QString file = dir.filePath(settingsFileName());
            const QString planted = atLock ? file + ".lock" : file;
            if (atLock) {
                ASSERT_TRUE(IniSettingsStore(file).write("XSYJBQ", "全部隐藏"));
            }
            ASSERT_TRUE(special.plant(planted));

            auto watchdog = std::make_unique<Watchdog>("the start", std::chrono::seconds(30));
            FileShell shell(file);
            watchdog.reset();
            EXPECT_TRUE(shell.app->window().isVisible());
            EXPECT_EQ(shell.app->settings().partLabelVisibility, atLock ? kLabelsNone : kLabelsAll);
            if (atLock) {
                EXPECT_TRUE(shell.messages.isEmpty()) << shell.messages.join('\n').toStdString();
            } else {
                ASSERT_EQ(shell.messages.size(), 1) << shell.messages.join('\n').toStdString();
                EXPECT_TRUE(shell.messages.first().contains(file + QStringLiteral("”是")))
                    << shell.messages.first().toStdString();
                EXPECT_TRUE(shell.messages.first().contains(says)) << shell.messages.first().toStdString();
                EXPECT_TRUE(shell.messages.first().contains(QStringLiteral("默认值")))
                    << shell.messages.first().toStdString();
            }

            const qsizetype before = shell.messages.size();
            watchdog = std::make_unique<Watchdog>("a setting from the 文件 menu", std::chrono::seconds(5));
            shell.app->window().action(QStringLiteral("细"))->trigger();
            watchdog.reset();
            EXPECT_EQ(shell.app->settings().wireThickness, 3);
            ASSERT_EQ(shell.messages.size(), before + 1) << shell.messages.join('\n').toStdString();
            const QString& told = shell.messages.last();
            EXPECT_TRUE(told.startsWith(QStringLiteral("提示|设置保存失败"))) << told.toStdString();
            EXPECT_TRUE(told.contains(planted + QStringLiteral("”"))) << told.toStdString();
            EXPECT_TRUE(told.contains(says)) << told.toStdString();
        }
    }
}

}  // namespace
}  // namespace qm::test
