#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/application.h"
#include "app/main_window.h"
#include "app/shown_report.h"
#include "platform/desktop.h"
#include "platform/font_warm_up.h"
#include "platform/freed_memory.h"
#include "platform/settings_store.h"

int main(int argc, char** argv)
{
    qm::keepFreedMemory();  // before Qt starts, so all its memory follows the same rule
    qm::FontConfigWarmUp fonts;  // read while Qt starts, which needs no fonts
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenmoor"));
    // The interface is Chinese whatever the desktop's language, so Qt's own dialogs are too.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    fonts.join();
    qm::installProgramFont();

    const QString runDirectory = qm::programFolder();
    qm::Application quenmoor(qm::openSettingsStore(runDirectory), qm::modelDocumentServices(), {}, runDirectory);
    qm::StartOptions options;
    options.arguments = QApplication::arguments();
    // QM_EXIT_WHEN_SHOWN=1 ends the program once its window is first painted, printing the
    // steady clock at that moment (start-up timing).
    if (qEnvironmentVariableIntValue("QM_EXIT_WHEN_SHOWN") == 1)
        qm::exitOnceWindowPainted(quenmoor.window());
    quenmoor.start(options);
    return app.exec();
}
