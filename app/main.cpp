#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <chrono>
#include <cstdio>

#include "app/application.h"
#include "app/main_window.h"
#include "platform/desktop.h"
#include "platform/settings_store.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenmoor"));
    // The interface is Chinese whatever the desktop's language, so Qt's own dialogs are too.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    qm::installProgramFont();

    const QString runDirectory = qm::programFolder();
    qm::Application quenmoor(qm::openSettingsStore(runDirectory), qm::modelDocumentServices(), {}, runDirectory);
    qm::StartOptions options;
    options.arguments = QApplication::arguments();
    // QM_EXIT_WHEN_SHOWN=1 ends the program once its window is up and has been painted,
    // printing the steady clock at that moment (start-up timing).
    if (qEnvironmentVariableIntValue("QM_EXIT_WHEN_SHOWN") == 1)
        QObject::connect(
            &quenmoor, &qm::Application::mainWindowShown, &app,
            [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("shown %lld\n",
                            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                QApplication::exit(0);
            },
            Qt::QueuedConnection);
    quenmoor.start(options);
    return app.exec();
}
