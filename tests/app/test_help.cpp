/*
 * Tests the embedded help pages and how they are copied and opened. The first tests check the
 * embedded set itself: the digest helper, that each page decodes as UTF-8, that every link points
 * to another embedded page, that index.html reaches every page, and that each page names its
 * listed topics. `syncHelpFolder` is then run on temporary folders, where it must rewrite only
 * missing or differing files and fail, not write, where a symlink is involved. `openHelp` is
 * driven through `DesktopServices` hooks so the test sees the opened path and any messages.
 */
#include <gtest/gtest.h>

#include "app/help.h"
#include "platform/desktop.h"
#include "support/qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>

using namespace qm;

namespace {

// Yields an empty array when the file cannot be opened, so a missing copy never equals a non-empty
// embedded page.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT returns only from this helper, not from the calling test, which goes on after a
// failed open.
void overwrite(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Decodes without reporting errors; byte validity is checked separately with a `QStringDecoder`.
QString pageText(const QString& name) { return QString::fromUtf8(embeddedHelpFile(name)); }

}  // namespace

TEST(Help, Md5MatchesKnownDigests)
{
    EXPECT_EQ(md5Digest("").toHex(), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Digest("abc").toHex(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Help, PagesAreUtf8AndEveryLinkLeadsToAnEmbeddedPage)
{
    const QStringList files = embeddedHelpFiles();
    ASSERT_TRUE(files.contains("index.html"));
    ASSERT_TRUE(files.contains("style.css"));
    // The capture stops at a quote or '#', so href="tools.html#x" yields "tools.html", and a bare
    // "#x" anchor does not match because at least one character is required.
    const QRegularExpression link(QStringLiteral(R"((?:href|src)="([^"#]+))"));
    QStringList linkedFromIndex;
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = embeddedHelpFile(name);
        // An empty entry fails here, before the decode, so an absent page cannot pass as valid
        // UTF-8.
        ASSERT_FALSE(bytes.isEmpty());
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        EXPECT_FALSE(utf8.hasError());
        if (!name.endsWith(".html"))
            continue;
        EXPECT_TRUE(text.contains(R"(<meta charset="utf-8">)"));
        // Links from every page must resolve, but only those from index.html are collected for the
        // reachability pass below.
        for (auto it = link.globalMatch(text); it.hasNext();) {
            const QString target = it.next().captured(1);
            EXPECT_TRUE(files.contains(target)) << target.toStdString();
            if (name == "index.html")
                linkedFromIndex << target;
        }
    }
    // Each page other than the index must be linked directly from index.html; a page reachable
    // only through another page fails.
    for (const QString& name : files) {
        if (name.endsWith(".html") && name != "index.html") {
            EXPECT_TRUE(linkedFromIndex.contains(name)) << "index does not lead to " << name.toStdString();
        }
    }
}

TEST(Help, CoversEveryToolPartAndWindow)
{
    const struct {
        const char* page;
        std::vector<const char*> topics;
    } cases[] = {
        {"parts.html",
         {"高能电池", "干电池", "蓄电池",     "开关",       "双掷开关",   "电灯",         "变阻电灯",   "电铃",
          "电阻箱",   "变阻器", "电动机",     "灵敏电流计", "通用电流表", "双量程电流表", "通用电压表", "双量程电压表",
          "理想电表", "多用表", "发光二极管", "接线柱",     "电阻测试台", "电热烧瓶",     "注释",       "箭头"}},
        {"tools.html", {"选择", "删除", "导线", "元件箱", "注释", "箭头", "颜料刷子", "双击", "右击", "滚轮"}},
        {"menus.html",
         {"开始", "打开", "保存", "后退", "存图片", "电路图", "手绘板", "帮助", "退出", "导线粗细设置",
          "变阻器标识显隐", "标签显隐设置"}},
        {"panel.html", {"当前元件设置", "注释字体设置", "画箭头设置", "参数窗口", "提示栏"}},
        {"instruments.html", {"放大的表盘", "调零", "多用表窗口", "电阻箱设置面板", "温度计", "时钟"}},
        {"board.html", {"电路图手绘板", "顺时针旋转90度", "左右翻转", "手绘习惯设置", "实验室"}},
        {"diagram.html", {"简化电路图", "电源正极指向", "刷 新", "保 存"}},
        {"files.html",
         {"*.aie", "*.aip", "保存当前图片：", "成功保存图片，是否查看？", "设置信息.ifo", "Quenmoor使用帮助"}},
    };
    for (const auto& c : cases) {
        const QString text = pageText(c.page);
        ASSERT_FALSE(text.isEmpty()) << c.page;
        // Topics are UTF-8 literals, so `fromUtf8` makes them comparable with the decoded page
        // text.
        for (const char* topic : c.topics)
            EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << c.page << " lacks " << topic;
    }
}

TEST(Help, FolderIsRewrittenOnlyWhereItsCopyDiffers)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("Quenmoor使用帮助");
    const QStringList files = embeddedHelpFiles();

    HelpSync first = syncHelpFolder(folder);
    ASSERT_TRUE(first.ok);
    // The list comparison checks order too: a fresh folder gets every file, written in the order
    // `embeddedHelpFiles` gives.
    EXPECT_EQ(first.written, files);
    for (const QString& name : files)
        EXPECT_EQ(contents(QDir(folder).filePath(name)), embeddedHelpFile(name)) << name.toStdString();

    // A second run over identical copies writes nothing.
    HelpSync equal = syncHelpFolder(folder);
    EXPECT_TRUE(equal.ok);
    EXPECT_TRUE(equal.written.isEmpty());

    // One copy is altered, one is deleted and a foreign file is added; only the two embedded names
    // are rewritten, and notes.txt keeps its contents.
    overwrite(QDir(folder).filePath("parts.html"), "<p>changed</p>");
    QFile::remove(QDir(folder).filePath("style.css"));
    overwrite(QDir(folder).filePath("notes.txt"), "mine");
    HelpSync mended = syncHelpFolder(folder);
    EXPECT_TRUE(mended.ok);
    EXPECT_EQ(mended.written, (QStringList{"parts.html", "style.css"}));
    EXPECT_EQ(contents(QDir(folder).filePath("parts.html")), embeddedHelpFile("parts.html"));
    EXPECT_EQ(contents(QDir(folder).filePath("notes.txt")), "mine");
}

// Links put into the help folder beside the program, or the folder itself as a link, are never
// written through: not to a file elsewhere (a page linked to a .bashrc), nor to a new file
// through a dangling link. The sync fails instead, and the help opens from the data folder.
TEST(Help, NoPageIsWrittenThroughALink)
{
    const QString page = embeddedHelpFiles().first();
    struct Case {
        const char* name;
        bool linkFolder;  // else the page itself is the link
        bool dangling;
    };
    for (const Case& c : {Case{"page linked to a file", false, false}, Case{"dangling page link", false, true},
                          Case{"folder linked elsewhere", true, false}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString folder = dir.filePath("Quenmoor使用帮助");
        const QString elsewhere = dir.filePath("elsewhere");
        QDir().mkpath(elsewhere);
        // When the folder is the link, the victim carries the page's name, so a write through the
        // link would land on it; otherwise the page link points at the unrelated .bashrc.
        const QString victim = QDir(elsewhere).filePath(c.linkFolder ? page : QStringLiteral(".bashrc"));
        if (!c.dangling)
            overwrite(victim, "# mine");
        if (c.linkFolder) {
            ASSERT_TRUE(QFile::link(elsewhere, folder));
        } else {
            QDir().mkpath(folder);
            ASSERT_TRUE(QFile::link(victim, QDir(folder).filePath(page)));
        }
        EXPECT_FALSE(syncHelpFolder(folder).ok);
        if (c.dangling)
            EXPECT_FALSE(QFileInfo::exists(victim));
        else
            EXPECT_EQ(contents(victim), "# mine");
        // `QDir::Hidden` is needed to count .bashrc; a dangling link must leave the folder empty,
        // with no file created at its target.
        EXPECT_EQ(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden).size(), c.dangling ? 0 : 1);
        // The failed sync also leaves the link itself in place.
        EXPECT_TRUE(QFileInfo(c.linkFolder ? folder : QDir(folder).filePath(page)).isSymLink());
    }
}

TEST(Help, OpensBesideTheProgramElseInTheDataFolder)
{
    QTemporaryDir dir;
    const QString program = dir.filePath("bin");
    const QString data = dir.filePath("data");
    QDir().mkpath(program);
    const QString notAFolder = dir.filePath("plain-file");
    overwrite(notAFolder, "x");

    DesktopServices desktop;
    QStringList opened;
    bool viewerWorks = true;
    QStringList messages;
    desktop.setViewerHook([&](const QString& p) {
        opened << p;
        // Returning `viewerWorks` lets the last case simulate a viewer that fails to open the
        // page.
        return viewerWorks;
    });
    desktop.setMessageHook([&](const MessageRequest& r) {
        messages << r.text;
        return MessageAnswer::Ok;
    });

    EXPECT_TRUE(openHelp(desktop, nullptr, program, data));
    EXPECT_EQ(opened, QStringList{program + "/Quenmoor使用帮助/index.html"});
    // When the help opens beside the program, the data folder is never created.
    EXPECT_FALSE(QDir(data).exists());

    opened.clear();
    // A plain file as the program path forces the fallback to the data folder, with no message
    // shown.
    EXPECT_TRUE(openHelp(desktop, nullptr, notAFolder, data));
    EXPECT_EQ(opened, QStringList{data + "/Quenmoor使用帮助/index.html"});
    EXPECT_TRUE(QFile::exists(data + "/Quenmoor使用帮助/tools.html"));
    EXPECT_TRUE(messages.isEmpty());

    opened.clear();
    // When both locations fail, the viewer is never called and one message is shown.
    EXPECT_FALSE(openHelp(desktop, nullptr, notAFolder, notAFolder));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(messages.size(), 1);

    // A viewer failure alone also makes `openHelp` return false and adds a message.
    viewerWorks = false;
    EXPECT_FALSE(openHelp(desktop, nullptr, program, data));
    EXPECT_EQ(messages.size(), 2);
}
