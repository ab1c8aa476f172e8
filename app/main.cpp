#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quenmoor"));
    window.resize(842, 621);
    window.show();
    return app.exec();
}
