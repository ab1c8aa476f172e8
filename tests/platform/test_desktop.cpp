#include <gtest/gtest.h>

#include "platform/desktop.h"
#include "support/qstring_printer.h"

#include <QDir>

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
    for (const auto& c : cases)
        EXPECT_EQ(qtFileFilter(QString::fromUtf8(c.system)), QString::fromUtf8(c.qt));
}

TEST(Desktop, HooksAnswerInsteadOfAPerson)
{
    DesktopServices desktop;
    std::vector<MessageRequest> shown;
    desktop.setMessageHook([&](const MessageRequest& r) {
        shown.push_back(r);
        return r.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    });
    desktop.inform(nullptr, "提示", "文件已保存。");
    EXPECT_FALSE(desktop.askYesNo(nullptr, "提示", "是否查看？"));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "提示");
    EXPECT_EQ(shown[0].text, "文件已保存。");
    EXPECT_EQ(shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(shown[1].buttons, MessageButtons::YesNo);
    EXPECT_EQ(shown[1].icon, MessageIcon::Information);

    FileDialogRequest asked;
    desktop.setSaveFileHook([&](const FileDialogRequest& r) { asked = r; return QStringLiteral("/tmp/a.aie"); });
    desktop.setOpenFileHook([](const FileDialogRequest&) { return QString(); });
    QString opened;
    desktop.setViewerHook([&](const QString& path) { opened = path; return true; });
    EXPECT_EQ(desktop.saveFileName({nullptr, "保存", "电路实验文件(*.aie)|*.aie", "/tmp"}), "/tmp/a.aie");
    EXPECT_EQ(asked.filter, "电路实验文件(*.aie)|*.aie");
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
    EXPECT_EQ(families, sorted);
}
