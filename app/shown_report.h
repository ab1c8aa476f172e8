// Start-up timing from outside: the program reports the moment its window is first on screen.
#pragma once

class QWidget;

namespace qm {

// Once `window` has been painted the first time, prints "shown <steady-clock ns>" on standard
// output and ends the program. The report comes after the whole first paint has been flushed,
// which is when a user sees the window, not when it is merely shown.
void exitOnceWindowPainted(QWidget& window);

}  // namespace qm
