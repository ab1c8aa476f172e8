/*
 * Links the program to the desktop: message boxes and open and save file dialogs labelled in
 * Chinese, opening a file in the desktop's viewer, the list of font families, and the desktop and
 * program folders. DesktopServices starts with showMessageBox and openWithDesktopViewer, and wraps
 * the open and save dialogs so that both share one remembered folder. A dialog given no start
 * folder therefore opens where the last file of either kind was chosen. Saving runs in a loop:
 * show the dialog, add the filter's single extension, ask before replacing, and on a refusal show
 * the dialog again. The filter helpers turn a "description|patterns|..." string into Qt's
 * "description (patterns);;..." form.
 */
#include "platform/desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

namespace qm {

namespace {

// The program speaks Chinese throughout, its standard buttons and file dialogs included, whatever
// translations the desktop has installed.
MessageAnswer showMessageBox(const MessageRequest& request)
{
    QMessageBox box(request.icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                    request.title, request.text, QMessageBox::NoButton, request.parent);
    // Yes is the default button. Closing the window, or any other result, counts as No.
    if (request.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("是"));
        box.button(QMessageBox::No)->setText(QStringLiteral("否"));
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    // Escape and the close button both give Cancel, so the caller keeps the changes unless Save or
    // Discard was chosen.
    if (request.buttons == MessageButtons::SaveDiscardCancel) {
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.button(QMessageBox::Save)->setText(QStringLiteral("保存"));
        box.button(QMessageBox::Discard)->setText(QStringLiteral("不保存"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Save:
            return MessageAnswer::Save;
        case QMessageBox::Discard:
            return MessageAnswer::Discard;
        default:
            return MessageAnswer::Cancel;  // the window's close button too
        }
    }
    // Every other button set falls back to one OK button, and the answer is always Ok.
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
    return MessageAnswer::Ok;
}

QString runFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode, const QString& start)
{
    QFileDialog dialog(request.parent, request.title, start, qtFileFilter(request.filter));
    dialog.setAcceptMode(mode);
    // An open dialog accepts only an existing file. A save dialog accepts any name, including a
    // new one.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Replacing is asked below, in Chinese.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const bool saving = mode == QFileDialog::AcceptSave;
    dialog.setLabelText(QFileDialog::LookIn, saving ? QStringLiteral("保存在：") : QStringLiteral("查找范围："));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("文件名："));
    dialog.setLabelText(QFileDialog::FileType, saving ? QStringLiteral("保存类型：") : QStringLiteral("文件类型："));
    dialog.setLabelText(QFileDialog::Accept, saving ? QStringLiteral("保存") : QStringLiteral("打开"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("取消"));
    // Cancelling, or accepting with nothing selected, gives an empty path, which callers read as
    // "no file".
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString showOpenDialog(const FileDialogRequest& request)
{
    return runFileDialog(request, QFileDialog::AcceptOpen, request.startFolder);
}

// The one extension of a filter such as "电路实验文件(*.aie)|*.aie", else empty.
QString onlyExtension(const QString& systemFilter)
{
    // Only a filter of exactly one description and one pattern counts. For example, "A|*.aie"
    // gives ".aie", while "A|*.aie;*.bak" or "A|*.*" gives empty.
    const QStringList parts = systemFilter.split(QLatin1Char('|'));
    if (parts.size() != 2)
        return QString();
    const QString pattern = parts[1].trimmed();
    if (!pattern.startsWith(QLatin1String("*.")) || pattern.size() < 3 || pattern.indexOf(QLatin1Char(';')) >= 0 ||
        pattern.indexOf(QLatin1Char('*'), 1) >= 0 || pattern.indexOf(QLatin1Char('?')) >= 0)
        return QString();
    return pattern.mid(1);
}

MessageRequest replaceQuestion(QWidget* parent, const QString& path)
{
    return {parent, QStringLiteral("确认另存为"),
            QFileInfo(path).fileName() + QStringLiteral(" 已存在。\n要替换它吗？"), MessageIcon::Information,
            MessageButtons::YesNo};
}

QString showSaveDialog(const FileDialogRequest& request)
{
    const QString extension = onlyExtension(request.filter);
    QString start = request.startFolder;
    // Returns either an empty path (cancelled), a name that does not exist yet, or a name the user
    // agreed to replace.
    for (;;) {
        QString path = runFileDialog(request, QFileDialog::AcceptSave, start);
        // The name the file will really get is the one asked about.
        if (!path.isEmpty() && !extension.isEmpty() && !path.endsWith(extension, Qt::CaseInsensitive))
            path += extension;
        if (path.isEmpty() || !QFileInfo::exists(path))
            return path;
        if (showMessageBox(replaceQuestion(request.parent, path)) == MessageAnswer::Yes)
            return path;
        start = path;  // asked again, at the name that was refused
    }
}

// Gives false when the desktop could not open the file.
bool openWithDesktopViewer(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

QString qtFilterEntry(const QString& description, const QString& patterns)
{
    // For example, patterns " *.a ; *.b" become "*.a *.b". Empty patterns become "*", so a
    // description that has no pattern part still matches every file.
    QStringList list = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& p : list)
        p = p.trimmed();
    const QString joined = list.isEmpty() ? QStringLiteral("*") : list.join(QLatin1Char(' '));
    // Qt reads the patterns from the last bracket pair, so a description that already ends
    // with them ("电路实验文件(*.aie)") is shown as it stands.
    if (description.endsWith(QLatin1Char('(') + joined + QLatin1Char(')')))
        return description;
    return description + QStringLiteral(" (") + joined + QLatin1Char(')');
}

}  // namespace

namespace {

// A dialog given no folder starts where the user last chose a file, at first in the home folder
// (never in whatever folder the program happened to be started from).
DesktopServices::FileDialogHook rememberingFolder(QString (*show)(const FileDialogRequest&),
                                                  const std::shared_ptr<QString>& lastFolder)
{
    // Only an empty start folder is replaced. Every chosen path still updates the shared folder,
    // including paths chosen in dialogs that were given their own folder.
    return [show, lastFolder](const FileDialogRequest& request) {
        FileDialogRequest asked = request;
        if (asked.startFolder.isEmpty())
            asked.startFolder = lastFolder->isEmpty() ? QDir::homePath() : *lastFolder;
        QString path = show(asked);
        if (!path.isEmpty())
            *lastFolder = QFileInfo(path).absolutePath();
        return path;
    };
}

}  // namespace

DesktopServices::DesktopServices() : message_(showMessageBox), viewer_(openWithDesktopViewer)
{
    // One folder is shared by the open and save hooks, so choosing a file in either one moves
    // where the next dialog starts.
    const auto lastFolder = std::make_shared<QString>();
    openFile_ = rememberingFolder(showOpenDialog, lastFolder);
    saveFile_ = rememberingFolder(showSaveDialog, lastFolder);
}

void DesktopServices::inform(QWidget* parent, const QString& title, const QString& text) const
{
    message({parent, title, text, MessageIcon::Information, MessageButtons::Ok});
}

void DesktopServices::refuse(QWidget* parent, const QString& text) const
{
    inform(parent, QStringLiteral("提示："), text);
}

bool DesktopServices::askYesNo(QWidget* parent, const QString& title, const QString& text) const
{
    return message({parent, title, text, MessageIcon::Information, MessageButtons::YesNo}) == MessageAnswer::Yes;
}

bool DesktopServices::mayReplace(QWidget* parent, const QString& path) const
{
    // Asks only when the file already exists. A missing file may always be written.
    return !QFileInfo::exists(path) || message(replaceQuestion(parent, path)) == MessageAnswer::Yes;
}

bool DesktopServices::mayDiscardChanges(QWidget* parent, const QString& text, bool changed,
                                        const std::function<bool()>& save) const
{
    // With nothing changed, the question is never shown.
    if (!changed)
        return true;
    switch (
        message({parent, QStringLiteral("提示"), text, MessageIcon::Information, MessageButtons::SaveDiscardCancel})) {
    case MessageAnswer::Save:
    case MessageAnswer::Yes:
        // With no save function, or a save that fails, this gives false, so the changes are kept.
        return save && save();
    case MessageAnswer::Cancel:
        return false;
    // Discard, and any other answer, lets the changes go.
    default:
        return true;
    }
}

QString withFirstExtension(const QString& path, const QString& systemFilter)
{
    const QString name = QFileInfo(path).fileName();
    // A name that already has a dot, even in the middle as in "a.b", is left as it is. So is a
    // path that ends in a folder separator.
    if (name.isEmpty() || name.contains(QLatin1Char('.')))
        return path;
    const QStringList parts = systemFilter.split(QLatin1Char('|'));
    if (parts.size() < 2)
        return path;
    // Takes the first pattern of the first pattern part. For example, "circuit" with
    // "A|*.aie;*.bak" becomes "circuit.aie".
    const QString first = parts[1].split(QLatin1Char(';'), Qt::SkipEmptyParts).value(0).trimmed();
    if (!first.startsWith(QLatin1String("*.")) || first.size() < 3 || first.indexOf(QLatin1Char('*'), 1) >= 0 ||
        first.indexOf(QLatin1Char('?')) >= 0)
        return path;
    return path + first.mid(1);
}

QString qtFileFilter(const QString& systemFilter)
{
    const QStringList parts = systemFilter.split(QLatin1Char('|'));
    QStringList entries;
    // Parts alternate between description and patterns. For example, "A|*.a|B|*.b;*.c" gives "A
    // (*.a);;B (*.b *.c)". Pairs whose description is blank are dropped.
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        if (parts[i].trimmed().isEmpty())
            continue;
        entries << qtFilterEntry(parts[i], i + 1 < parts.size() ? parts[i + 1] : QString());
    }
    return entries.join(QStringLiteral(";;"));
}

QStringList noteFontFamilies(const QStringList& families, const QString& songtiStandIn)
{
    const QString songti = QStringLiteral("宋体");
    QStringList names;
    for (QString family : families) {
        // Removes a trailing " [name]" tag from the family name. The tag must not start the name
        // (tag > 0), so a name remains.
        if (family.endsWith(QLatin1Char(']'))) {
            const qsizetype tag = family.lastIndexOf(QLatin1String(" ["));
            if (tag > 0)
                family.truncate(tag);
        }
        if (family.compare(songtiStandIn, Qt::CaseInsensitive) == 0)
            family = songti;
        // Names that are now equal except for case, for example one face from several foundries,
        // are listed once, the first spelling kept.
        if (!names.contains(family, Qt::CaseInsensitive))
            names << family;
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

QStringList fontFamilies()
{
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        // Private families are left out of the list.
        if (!QFontDatabase::isPrivateFamily(family))
            families << family;
    }
    // The start-up substitution names the stand-in; without one a real 宋体 stands for itself.
    return noteFontFamilies(families, QFont::substitute(QStringLiteral("宋体")));
}

QString desktopFolder()
{
    QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Falls back to the home folder when the system names no desktop, or names one that does not
    // exist.
    if (!desktop.isEmpty() && QDir(desktop).exists())
        return desktop;
    return QDir::homePath();
}

QString programFolder() { return QCoreApplication::applicationDirPath(); }

}  // namespace qm
