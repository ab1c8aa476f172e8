// The start-up benchmark's peer: a bare Qt window of the main window's size, in a program that
// links Qt Widgets and nothing else, reporting its first paint as the program does. Given a text
// (QM_PEER_TEXT), a font family, the family that stands in for it and a point size
// (QM_PEER_FAMILY, QM_PEER_SUBSTITUTE, QM_PEER_POINTS), it also shows that one line in that font:
// what starting the font machinery and drawing Chinese text alone costs.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include "app/shown_report.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1024, 700);
    if (qEnvironmentVariableIsSet("QM_PEER_TEXT")) {
        const QString family = qEnvironmentVariable("QM_PEER_FAMILY");
        QFont::insertSubstitution(family, qEnvironmentVariable("QM_PEER_SUBSTITUTE"));
        QApplication::setFont(QFont(family, qEnvironmentVariableIntValue("QM_PEER_POINTS")));
        auto* line = new QLabel(qEnvironmentVariable("QM_PEER_TEXT"), &window);
        line->setGeometry(5, 573, 1000, 44);
        line->setWordWrap(true);
    }
    qm::exitOnceWindowPainted(window);
    window.show();
    return app.exec();
}
