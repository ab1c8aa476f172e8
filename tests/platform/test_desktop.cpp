/*
 * Checks the desktop services: turning "description|pattern" filters into Qt's form, hooks that
 * answer message and file requests in place of a person, the folder and font lists, and the real
 * Qt message boxes and file dialogs. A real dialog blocks in exec(), so each test first queues
 * whenShown, whose timer callback finds the active modal dialog, reads what it shows and clicks or
 * accepts it. A callback may queue another whenShown for the dialog that follows its answer.
 * Titles, texts and button labels are checked in Chinese.
 */
#include <gtest/gtest.h>

#include "platform/desktop.h"
#include "support/qstring_printer.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFile>
#include <functional>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace qm;

TEST(Desktop, SystemFiltersBecomeQtFilters)
{
    const struct {
        const char* system;
        const char* qt;
    } cases[] = {
        {"电路实验文件(*.aie)|*.aie", "电路实验文件(*.aie)"},
        {"电路手绘文件(*.aip)|*.aip", "电路手绘文件(*.aip)"},
        {"图片文件(JPG、BMP、GIF)|*.jpg;*.bmp;*.gif", "图片文件(JPG、BMP、GIF) (*.jpg *.bmp *.gif)"},
        {"电路实验文件(*.aie)|*.aie|所有文件|*.*", "电路实验文件(*.aie);;所有文件 (*.*)"},
        {"无扩展名", "无扩展名 (*)"},
    };
    // Descriptions and patterns alternate around '|'. Patterns split on ';' are joined with spaces
    // in parentheses after the description unless it already ends with them, as "(*.aie)" does;
    // pairs are joined by ";;", and a description with no pattern gets "(*)".
    for (const auto& c : cases)
        EXPECT_EQ(qtFileFilter(QString::fromUtf8(c.system)), QString::fromUtf8(c.qt));
}

TEST(Desktop, HooksAnswerInsteadOfAPerson)
{
    DesktopServices desktop;
    std::vector<MessageRequest> shown;
    // The hook answers No to a yes/no question and Ok to anything else, so askYesNo must return
    // false.
    desktop.setMessageHook([&](const MessageRequest& r) {
        shown.push_back(r);
        return r.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    });
    desktop.inform(nullptr, "提示", "文件已保存。");
    EXPECT_FALSE(desktop.askYesNo(nullptr, "提示", "是否查看？"));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "提示");
    EXPECT_EQ(shown[0].text, "文件已保存。");
    // inform asks with Ok only, askYesNo with Yes and No and the information icon.
    EXPECT_EQ(shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(shown[1].buttons, MessageButtons::YesNo);
    EXPECT_EQ(shown[1].icon, MessageIcon::Information);

    FileDialogRequest asked;
    desktop.setSaveFileHook([&](const FileDialogRequest& r) {
        asked = r;
        return QStringLiteral("/tmp/a.aie");
    });
    desktop.setOpenFileHook([](const FileDialogRequest&) { return QString(); });
    QString opened;
    desktop.setViewerHook([&](const QString& path) {
        opened = path;
        return true;
    });
    EXPECT_EQ(desktop.saveFileName({nullptr, "保存", "电路实验文件(*.aie)|*.aie", "/tmp"}), "/tmp/a.aie");
    // The hook gets the filter in its original form, not converted to Qt's.
    EXPECT_EQ(asked.filter, "电路实验文件(*.aie)|*.aie");
    // An empty name from the open hook passes through as the result.
    EXPECT_TRUE(desktop.openFileName({}).isEmpty());
    EXPECT_TRUE(desktop.openWithViewer("/tmp/a.jpg"));
    EXPECT_EQ(opened, "/tmp/a.jpg");
}

TEST(Desktop, FoldersAndFontsExist)
{
    EXPECT_TRUE(QDir(desktopFolder()).exists()) << desktopFolder().toStdString();
    EXPECT_TRUE(QDir(programFolder()).exists());
    const QStringList families = fontFamilies();
    ASSERT_FALSE(families.isEmpty());
    QStringList sorted = families;
    sorted.sort(Qt::CaseInsensitive);
    // The list must already be sorted, ignoring case.
    EXPECT_EQ(families, sorted);
}

// Qt names a family that several foundries make once per foundry with a "[foundry]" tag; the note
// lists show the plain family once, and the family standing in for 宋体 by that name.
TEST(Desktop, NoteFontFamiliesArePlainUniqueAndNameTheSongtiStandIn)
{
    const struct {
        const char* what;
        QStringList installed;
        QString standIn;
        QStringList listed;
    } cases[] = {
        {"foundry tags and duplicates",
         {"Z003 [urw]", "C059 [UKWN]", "C059 [urw]", "DejaVu Sans", "Noto Serif CJK SC"},
         "Noto Serif CJK SC",
         {"C059", "DejaVu Sans", "Z003", "宋体"}},
        {"a plain and a tagged name of one family",
         {"C059", "c059 [urw]", "Nimbus Roman"},
         "宋体",
         {"C059", "Nimbus Roman"}},
        {"a tagged stand-in", {"Noto Serif CJK SC [GOOG]", "Noto Serif CJK SC [ADBO]"}, "Noto Serif CJK SC", {"宋体"}},
        {"a real 宋体", {"宋体", "SimHei"}, "宋体", {"SimHei", "宋体"}},
        {"a bracket inside a name is kept", {"Font [Pro] Sans"}, "宋体", {"Font [Pro] Sans"}},
    };
    // Only a trailing " [tag]" is removed, and names equal apart from case count once, so "C059"
    // is kept and "c059 [urw]" dropped. The given substitute family is listed as 宋体, which appears
    // only if that family or 宋体 itself is installed. The result is sorted, putting 宋体 after the
    // Latin names.
    for (const auto& c : cases)
        EXPECT_EQ(noteFontFamilies(c.installed, c.standIn), c.listed) << c.what;
}

TEST(Desktop, TheInstalledFamiliesAreListedOnceEach)
{
    // A font substitution from 宋体 to Noto Serif CJK SC is set for this test; the listing must show
    // 宋体 once and hide the substitute's own name.
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"));
    const QStringList families = fontFamilies();
    EXPECT_EQ(families.count(QStringLiteral("宋体")), 1);
    EXPECT_FALSE(families.contains(QStringLiteral("Noto Serif CJK SC")));
    QStringList once = families;
    // removeDuplicates returns how many names it removed, so 0 means each appears once.
    EXPECT_EQ(once.removeDuplicates(), 0);
    // EXPECT failures do not stop the test, so this cleanup always runs and later tests see no
    // substitution.
    QFont::removeSubstitutions(QStringLiteral("宋体"));
}

namespace {

// Runs answer on the modal dialog once it is shown, while the caller waits in exec(). It looks
// again every few milliseconds, so a dialog shown after another closes is found too.
template <typename Dialog, typename Answer>
void whenShown(Answer answer, int triesLeft = 1000)
{
    // The first look is queued with no delay and each retry after 5 ms, so with 1000 retries the
    // wait ends after roughly five seconds.
    QTimer::singleShot(triesLeft == 1000 ? 0 : 5, [answer, triesLeft] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Dialog*>(modal);
        // The active modal widget can be another dialog, or one not yet visible, so both its type
        // and its visibility are checked before answering.
        if (dialog && dialog->isVisible()) {
            answer(dialog);
            return;
        }
        if (triesLeft > 0) {
            whenShown<Dialog>(answer, triesLeft - 1);
            return;
        }
        ADD_FAILURE() << "the expected dialog is not shown";
        // Closing whatever modal is open lets the waiting exec() return, so a missing dialog fails
        // the test instead of hanging it.
        if (modal)
            modal->close();
    });
}

}  // namespace

TEST(Desktop, QtMessageBoxShowsTheRequestAndReportsTheButton)
{
    const DesktopServices desktop;
    // Both answers are tried; the timer is queued before askYesNo because that call does not
    // return until the box is closed.
    for (const bool yes : {true, false}) {
        QString title, text, yesText, noText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        whenShown<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            yesText = box->button(QMessageBox::Yes)->text();
            noText = box->button(QMessageBox::No)->text();
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        EXPECT_EQ(desktop.askYesNo(nullptr, "提示", "成功保存图片，是否查看？"), yes);
        EXPECT_EQ(title, "提示");
        EXPECT_EQ(text, "成功保存图片，是否查看？");
        EXPECT_EQ(icon, QMessageBox::Information);
        EXPECT_EQ(yesText, "是");
        EXPECT_EQ(noText, "否");
    }

    QMessageBox::Icon icon = QMessageBox::Information;
    QString okText;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        icon = box->icon();
        okText = box->button(QMessageBox::Ok)->text();
        box->button(QMessageBox::Ok)->click();
    });
    // MessageIcon::None must give a box with no icon and a 确定 button.
    EXPECT_EQ(desktop.message({nullptr, "提示", "文字", MessageIcon::None, MessageButtons::Ok}), MessageAnswer::Ok);
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(okText, "确定");
}

TEST(Desktop, QtSaveDialogStartsInTheFolderWithTheConvertedFilter)
{
    QTemporaryDir dir;
    const DesktopServices desktop;
    QStringList filters;
    QString title, folder;
    QStringList labels;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        title = dialog->windowTitle();
        folder = dialog->directory().absolutePath();
        for (auto label : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType, QFileDialog::Accept,
                           QFileDialog::Reject})
            labels << dialog->labelText(label);
        // Selecting a path and accepting does what a person typing a name and pressing save would
        // do.
        dialog->selectFile(dir.filePath("图.gif"));
        static_cast<QDialog*>(dialog)->accept();
    });
    const QString chosen =
        desktop.saveFileName({nullptr, "保存当前图片：", "图片文件(JPG、BMP、GIF)|*.jpg;*.bmp;*.gif", dir.path()});
    EXPECT_EQ(chosen, dir.filePath("图.gif"));
    EXPECT_EQ(title, "保存当前图片：");
    EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(filters, QStringList{"图片文件(JPG、BMP、GIF) (*.jpg *.bmp *.gif)"});
    // The dialog's field and button labels are all Chinese.
    EXPECT_EQ(labels, QStringList({"保存在：", "文件名：", "保存类型：", "保存", "取消"}));
}

// Choosing a file that exists asks, in Chinese, before it is replaced; a "否" shows the dialog
// again at the refused name, a "是" takes it.
TEST(Desktop, QtSaveDialogAsksBeforeReplacingAFile)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath("旧实验.aie");
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    const DesktopServices desktop;
    int dialogs = 0;
    QStringList asked;
    QString secondSelection;
    std::function<void()> chooseExisting;
    // The std::function is declared before it is assigned so the lambda can call itself through
    // the reference: on the first box it answers 否 and queues the next dialog, on the second it
    // answers 是.
    chooseExisting = [&] {
        whenShown<QFileDialog>([&](QFileDialog* dialog) {
            // The second dialog is checked to open with the refused name already selected.
            if (++dialogs == 2)
                secondSelection = dialog->selectedFiles().value(0);
            dialog->selectFile(existing);
            static_cast<QDialog*>(dialog)->accept();
            whenShown<QMessageBox>([&](QMessageBox* box) {
                asked << box->windowTitle() + "|" + box->text();
                const bool replace = dialogs == 2;
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                if (!replace)
                    chooseExisting();
            });
        });
    };
    chooseExisting();
    EXPECT_EQ(desktop.saveFileName({nullptr, "保存电路实验文件", "电路实验文件(*.aie)|*.aie", dir.path()}), existing);
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(secondSelection, existing);
    // Both questions carry the title 确认另存为 and name only the file, not its folder.
    EXPECT_EQ(asked, QStringList(2, "确认另存为|旧实验.aie 已存在。\n要替换它吗？"));

    // A name that does not exist yet is taken without a question, with the filter's extension.
    for (const char* typed : {"新实验.aie", "新实验"}) {
        // A name typed with .aie and one typed without it give the same path, because the filter's
        // extension is added.
        asked.clear();
        whenShown<QFileDialog>([&](QFileDialog* dialog) {
            dialog->selectFile(dir.filePath(QString::fromUtf8(typed)));
            static_cast<QDialog*>(dialog)->accept();
        });
        EXPECT_EQ(desktop.saveFileName({nullptr, "保存电路实验文件", "电路实验文件(*.aie)|*.aie", dir.path()}),
                  dir.filePath("新实验.aie"));
        EXPECT_TRUE(asked.isEmpty());
    }

    // Typed without its extension, the existing file is still asked about.
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        // 旧实验 gains .aie, which names the existing file and so brings up the question once.
        dialog->selectFile(dir.filePath("旧实验"));
        static_cast<QDialog*>(dialog)->accept();
        whenShown<QMessageBox>([&](QMessageBox* box) {
            asked << box->text();
            box->button(QMessageBox::Yes)->click();
        });
    });
    EXPECT_EQ(desktop.saveFileName({nullptr, "保存电路实验文件", "电路实验文件(*.aie)|*.aie", dir.path()}), existing);
    EXPECT_EQ(asked, QStringList{"旧实验.aie 已存在。\n要替换它吗？"});

    // A picture name keeps what was typed: its extension chooses the format.
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        // The picture filter lists three extensions, so none is added and the name comes back as
        // typed.
        dialog->selectFile(dir.filePath("图"));
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(
        desktop.saveFileName({nullptr, "保存当前图片：", "图片文件(JPG、BMP、GIF)|*.jpg;*.bmp;*.gif", dir.path()}),
        dir.filePath("图"));
}

TEST(Desktop, QtOpenDialogIsInChineseAndACancelGivesNothing)
{
    QTemporaryDir dir;
    const DesktopServices desktop;
    QStringList labels;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        for (auto label : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType, QFileDialog::Accept,
                           QFileDialog::Reject})
            labels << dialog->labelText(label);
        // Rejecting the dialog is a cancel, which must give an empty name.
        static_cast<QDialog*>(dialog)->reject();
    });
    EXPECT_TRUE(desktop.openFileName({nullptr, "打开电路实验文件", "电路实验文件(*.aie)|*.aie", dir.path()}).isEmpty());
    EXPECT_EQ(labels, QStringList({"查找范围：", "文件名：", "文件类型：", "打开", "取消"}));
}

// A dialog without a folder of its own starts in the home folder, then where a file was last
// chosen, whichever of the open and save dialogs chose it.
TEST(Desktop, QtDialogsWithoutAFolderStartAtHomeThenWhereTheLastFileWasChosen)
{
    QTemporaryDir dir;
    const DesktopServices desktop;
    QStringList started;
    const auto chooseIn = [&](const QString& path) {
        // path is captured by value because the callback runs later, during the blocking call,
        // after chooseIn has returned and its reference argument is gone.
        whenShown<QFileDialog>([&started, path](QFileDialog* dialog) {
            started << dialog->directory().absolutePath();
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
    };
    chooseIn(dir.filePath("甲.aie"));
    EXPECT_EQ(desktop.saveFileName({nullptr, "保存电路实验文件", "电路实验文件(*.aie)|*.aie", QString()}),
              dir.filePath("甲.aie"));
    {
        // The chosen file is created so that the open dialog is given a file that exists.
        QFile f(dir.filePath("甲.aie"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    chooseIn(dir.filePath("甲.aie"));
    EXPECT_EQ(desktop.openFileName({nullptr, "打开电路实验文件", "电路实验文件(*.aie)|*.aie", QString()}),
              dir.filePath("甲.aie"));
    ASSERT_EQ(started.size(), 2);
    // The save dialog, given no folder, starts at home; the open dialog then starts in the folder
    // the save dialog chose.
    EXPECT_EQ(started[0], QDir(QDir::homePath()).absolutePath());
    EXPECT_EQ(started[1], QDir(dir.path()).absolutePath());
}
