#include "platform/pointer_loss.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QWidget>

namespace qm {

bool buttonLetGoElsewhere(const QObject* watched, const QEvent* event, const QWidget* canvas, Qt::MouseButton button)
{
    if (!canvas || !watched->isWidgetType())
        return false;
    // Only the mouse cases may look at the event as a mouse event.
    const auto mouse = [event] { return static_cast<const QMouseEvent*>(event); };
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        return watched != canvas && mouse()->button() == button;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return watched != canvas && (mouse()->button() == button || !(mouse()->buttons() & button));
    case QEvent::MouseMove:
        return watched != canvas && !(mouse()->buttons() & button);
    case QEvent::FocusOut: {
        // Not the focus passing to a control of the same window (a note editor the press opened).
        const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
        return (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) &&
               static_cast<const QWidget*>(watched)->window() == canvas->window();
    }
    case QEvent::WindowDeactivate:
        return watched == canvas->window();
    default:
        return false;
    }
}

}  // namespace qm
