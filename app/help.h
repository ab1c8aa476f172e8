// Our help: HTML pages embedded in the program, written out as the folder
// "Quenmoor使用帮助" and opened with the desktop's browser.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTextBrowser;
class QWidget;

namespace qm {

class DesktopServices;

QString helpFolderName();

// The embedded pages and their style sheet, as names relative to the help folder.
QStringList embeddedHelpFiles();
QByteArray embeddedHelpFile(const QString& name);

QByteArray md5Digest(const QByteArray& bytes);

struct HelpSync {
    bool ok = false;
    QStringList written;  // the files that were missing or differed from the embedded copy
};

// Brings folder up to date with the embedded pages: writes each file that is missing or whose
// MD5 differs, through a temporary file. Files of the user's own in the folder are left alone.
HelpSync syncHelpFolder(const QString& folder);

// The folder the help was written to (beside the program when that can be written, else in
// dataFolder), or an empty text when neither could be.
QString installHelp(const QString& programFolder, const QString& dataFolder);

// Our own help window: the written pages in a text browser that follows their links. One
// window at a time: a second call shows the page in the open one.
QTextBrowser* showHelpWindow(const QString& page);

// How the pages are shown when the desktop has no viewer for them; without one that is said
// in a message box.
using HelpWindowOpener = QTextBrowser* (*)(const QString& page);

// The whole command: installs the help where the program lives (or in the user's data folder)
// and opens its index page, with the desktop's viewer or else in our own help window; says so
// when it cannot write the pages.
bool openHelp(const DesktopServices& desktop, QWidget* parent);
// The same with the two folders given.
bool openHelp(const DesktopServices& desktop, QWidget* parent, const QString& programFolder, const QString& dataFolder,
              HelpWindowOpener ownWindow = nullptr);

}  // namespace qm
