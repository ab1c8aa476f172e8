/*
 * Keeps a folder of help pages on disk in step with the pages compiled into the program's
 * resources, then opens them. openHelp asks installHelp for a folder, which tries the program
 * folder first and then the data folder. Each try runs syncHelpFolder, which compares every
 * embedded file's MD5 with the file on disk and rewrites only those that differ, refusing symbolic
 * links along the way. The index page then goes to the desktop's viewer, or else to one reusable
 * QTextBrowser window, or else to a message.
 */
#include "app/help.h"

#include "model/atomic_file.h"
#include "platform/desktop.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>

#include <nettle/md5.h>

// The pages are compiled into this static library; naming the resource keeps the linker
// from dropping them.
static void initHelpResource() { Q_INIT_RESOURCE(help); }

namespace qm {

namespace {

const QString kResourceRoot = QStringLiteral(":/help");

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields an empty array rather than an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isLink(const QString& path) { return QFileInfo(path).isSymLink(); }

bool matchesEmbedded(const QString& path, const QByteArray& embeddedDigest)
{
    const QFileInfo info(path);
    // A link, or anything that is not a plain file at the target, never counts as up to date. The
    // caller then rewrites it, with links refused.
    return !info.isSymLink() && info.isFile() && md5Digest(fileBytes(path)) == embeddedDigest;
}

// The help folder lies beside the program, where others may have put things: no folder on
// the way to a page may be a link, and a page is never written through one.
bool makeFolderWithoutLinks(const QString& folder, const QString& relative)
{
    QString path = folder;
    for (const QString& part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // QFileInfo of a bare name gives "." as its path, so pages at the top of the folder create
        // no folders.
        if (part == QLatin1String("."))
            continue;
        path += QLatin1Char('/') + part;
        const QFileInfo info(path);
        // Each part is checked before it is made or entered, so a link anywhere on the way stops
        // the whole write.
        if (info.isSymLink())
            return false;
        if (!info.exists() && !QDir().mkdir(path))
            return false;
        // Checked again after mkdir, so an existing plain file under that name fails here instead
        // of being treated as a folder.
        if (!QFileInfo(path).isDir())
            return false;
    }
    return true;
}

bool writeWhole(const QString& folder, const QString& name, const QByteArray& bytes)
{
    // Folders first, then the page through a temporary file with links refused. A name such as
    // "sub/page.html" makes folder/sub before the page is written.
    return makeFolderWithoutLinks(folder, QFileInfo(name).path()) &&
           writeFileAtomically(QDir(folder).filePath(name), bytes, nullptr, LinkRule::NoLinks);
}

}  // namespace

QString helpFolderName() { return QStringLiteral("Quenmoor使用帮助"); }

QStringList embeddedHelpFiles()
{
    // Registered again on every call, so the resource tree is present before it is read.
    initHelpResource();
    QStringList names;
    const QDir root(kResourceRoot);
    QDirIterator it(kResourceRoot, QDir::Files, QDirIterator::Subdirectories);
    // Names come back relative to the resource root: ":/help/sub/page.html" gives "sub/page.html".
    // Sorting fixes the order in which pages are written.
    while (it.hasNext())
        names << root.relativeFilePath(it.next());
    names.sort();
    return names;
}

QByteArray embeddedHelpFile(const QString& name)
{
    initHelpResource();
    return fileBytes(kResourceRoot + QLatin1Char('/') + name);
}

QByteArray md5Digest(const QByteArray& bytes)
{
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, size_t(bytes.size()), reinterpret_cast<const uint8_t*>(bytes.constData()));
    // MD5_DIGEST_SIZE is 16, and the digest is written straight into the zero-filled array.
    QByteArray digest(MD5_DIGEST_SIZE, '\0');
    md5_digest(&context, MD5_DIGEST_SIZE, reinterpret_cast<uint8_t*>(digest.data()));
    return digest;
}

HelpSync syncHelpFolder(const QString& folder)
{
    HelpSync result;
    // The link test runs both before and after mkpath. The first test stops folders being created
    // through a link, and the second catches a link that is there once the path exists. Any
    // failure here returns ok false with nothing written.
    if (folder.isEmpty() || isLink(folder) || !QDir().mkpath(folder) || isLink(folder))
        return result;
    const QDir dir(folder);
    for (const QString& name : embeddedHelpFiles()) {
        const QByteArray embedded = embeddedHelpFile(name);
        const QString target = dir.filePath(name);
        // Matching files are skipped, so running again over an up-to-date folder writes nothing
        // and leaves written empty.
        if (matchesEmbedded(target, md5Digest(embedded)))
            continue;
        // The first failed write ends the sync with ok false. Files written before it stay listed
        // in written.
        if (!writeWhole(folder, name, embedded))
            return result;
        result.written << name;
    }
    result.ok = true;
    return result;
}

QString installHelp(const QString& programFolder, const QString& dataFolder)
{
    // The data folder is tried only when the program folder is empty or cannot be synced. An empty
    // base is skipped.
    for (const QString& base : {programFolder, dataFolder}) {
        if (base.isEmpty())
            continue;
        QString folder = QDir(base).filePath(helpFolderName());
        if (syncHelpFolder(folder).ok)
            return folder;
    }
    return QString();
}

QTextBrowser* showHelpWindow(const QString& page)
{
    const QString name = QStringLiteral("帮助窗口");
    QTextBrowser* browser = nullptr;
    // The window is found by object name among top-level widgets, so a second call reuses it.
    // WA_DeleteOnClose removes a closed window from that list, and the next call builds a new one.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == name)
            browser = qobject_cast<QTextBrowser*>(top);
    if (!browser) {
        // A window of its own, not owned by the one that asked: it stays open when the board
        // closes, and the main window's closing closes it with every other window.
        browser = new QTextBrowser;
        browser->setObjectName(name);
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->setWindowTitle(QStringLiteral("Quenmoor 使用帮助"));
        browser->setOpenLinks(true);
        // Link clicks stay inside this browser instead of being passed to the desktop.
        browser->setOpenExternalLinks(false);
        browser->resize(860, 640);
    }
    // The page is loaded as a local file URL, so its relative links and style sheet resolve
    // against the written folder.
    browser->setSource(QUrl::fromLocalFile(page));
    browser->show();
    browser->raise();
    browser->activateWindow();
    return browser;
}

bool openHelp(const DesktopServices& desktop, QWidget* parent, const QString& programFolder, const QString& dataFolder,
              HelpWindowOpener ownWindow)
{
    const QString title = QStringLiteral("提示");
    const QString folder = installHelp(programFolder, dataFolder);
    // An empty folder means both tries failed. The user is told and false is returned.
    if (folder.isEmpty()) {
        desktop.inform(parent, title, QStringLiteral("无法写出帮助文件，请检查磁盘空间和文件夹权限。"));
        return false;
    }
    const QString index = QDir(folder).filePath(QStringLiteral("index.html"));
    if (desktop.openWithViewer(index))
        return true;
    // The own-window fallback counts as success. Without an opener, the user gets the no-viewer
    // message instead.
    if (ownWindow) {
        ownWindow(index);
        return true;
    }
    desktop.inform(parent, title, QStringLiteral("没有找到可以打开帮助页面的浏览器。"));
    return false;
}

bool openHelp(const DesktopServices& desktop, QWidget* parent)
{
    // The default wiring: the program's folder, the platform's writable application data location,
    // and showHelpWindow as the fallback window.
    return openHelp(desktop, parent, programFolder(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                    showHelpWindow);
}

}  // namespace qm
