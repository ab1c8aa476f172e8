// Our help: HTML pages embedded in the program, written out as the folder
// "Quenmoor使用帮助" and opened with the desktop's browser.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// The whole command: installs the help where the program lives (or in the user's data folder)
// and opens its index page; says so when it cannot.
bool openHelp(const DesktopServices& desktop, QWidget* parent);
// The same with the two folders given (tests).
bool openHelp(const DesktopServices& desktop, QWidget* parent, const QString& programFolder,
              const QString& dataFolder);

}  // namespace qm
