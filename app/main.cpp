#include <QApplication>

#include "app/application.h"
#include "app/main_window.h"
#include "app/session_settings_store.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenmoor"));
    qm::installFontSubstitutions();
    QApplication::setFont(QFont(QStringLiteral("宋体"), 9));

    qm::Application quenmoor(std::make_unique<qm::SessionSettingsStore>(), qm::modelDocumentServices());
    qm::StartOptions options;
    options.arguments = QApplication::arguments();
    // QM_EXIT_WHEN_SHOWN=1 ends the program once its window is up (start-up timing).
    if (qEnvironmentVariableIntValue("QM_EXIT_WHEN_SHOWN") == 1)
        QObject::connect(&quenmoor, &qm::Application::mainWindowShown, &app, [] { QApplication::exit(0); },
                         Qt::QueuedConnection);
    quenmoor.start(options);
    return app.exec();
}
