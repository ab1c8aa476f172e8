#include "platform/desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

namespace qm {

namespace {

MessageAnswer showMessageBox(const MessageRequest& request)
{
    QMessageBox box(request.icon == MessageIcon::Information ? QMessageBox::Information
                                                             : QMessageBox::NoIcon,
                    request.title, request.text, QMessageBox::NoButton, request.parent);
    if (request.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

QString showOpenDialog(const FileDialogRequest& request)
{
    return QFileDialog::getOpenFileName(request.parent, request.title, request.startFolder,
                                        qtFileFilter(request.filter));
}

QString showSaveDialog(const FileDialogRequest& request)
{
    return QFileDialog::getSaveFileName(request.parent, request.title, request.startFolder,
                                        qtFileFilter(request.filter));
}

bool openWithDesktopViewer(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString qtFilterEntry(const QString& description, const QString& patterns)
{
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

DesktopServices::DesktopServices()
    : message_(showMessageBox), openFile_(showOpenDialog), saveFile_(showSaveDialog),
      viewer_(openWithDesktopViewer)
{
}

void DesktopServices::inform(QWidget* parent, const QString& title, const QString& text) const
{
    message({parent, title, text, MessageIcon::Information, MessageButtons::Ok});
}

bool DesktopServices::askYesNo(QWidget* parent, const QString& title, const QString& text) const
{
    return message({parent, title, text, MessageIcon::Information, MessageButtons::YesNo})
        == MessageAnswer::Yes;
}

QString qtFileFilter(const QString& systemFilter)
{
    const QStringList parts = systemFilter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        if (parts[i].trimmed().isEmpty())
            continue;
        entries << qtFilterEntry(parts[i], i + 1 < parts.size() ? parts[i + 1] : QString());
    }
    return entries.join(QStringLiteral(";;"));
}

QStringList fontFamilies()
{
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family))
            families << family;
    }
    families.sort(Qt::CaseInsensitive);
    return families;
}

QString desktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QDir(desktop).exists())
        return desktop;
    return QDir::homePath();
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

}  // namespace qm
