// The signs, seen by an application-wide event filter, that a mouse button held for a gesture on
// a canvas was let go where the canvas never hears of it.
#pragma once

#include <Qt>

class QEvent;
class QObject;
class QWidget;

namespace qm {

// True when `event`, on its way to `watched`, shows `button` let go away from `canvas`: that
// button's release, or a press or move without it held, reaches another widget (a menu opened
// over the drag took the pointer, or the release went to another program and the pointer came
// back), or the canvas's window loses the focus to a pop-up or another window. The canvas's own
// mouse events are its gesture's and never count.
bool buttonLetGoElsewhere(const QObject* watched, const QEvent* event, const QWidget* canvas, Qt::MouseButton button);

}  // namespace qm
