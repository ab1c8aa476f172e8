#include "platform/window_front.h"

#include <QWidget>

namespace qm {

void bringToFront(QWidget* window)
{
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();  // one closed but not yet deleted opens again
    window->raise();
    window->activateWindow();
}

}  // namespace qm
