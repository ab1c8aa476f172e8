/*
 * Watches a window for its first paint through an event filter that the window owns, so the filter
 * is deleted with it. On that paint it removes itself and queues a call that prints the
 * steady-clock time in nanoseconds. That call flushes standard output so the line is not lost in a
 * buffer, then ends the event loop with code 0.
 */
#include "app/shown_report.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace qm {

namespace {

class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the children are painted and the picture flushed before it runs.
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    const auto now = std::chrono::steady_clock::now().time_since_epoch();
                    std::printf("shown %lld\n", static_cast<long long>(
                                                    std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                    std::fflush(stdout);
                    QApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        // Returning false lets the paint reach the window.
        return false;
    }
};

}  // namespace

void exitOnceWindowPainted(QWidget& window) { new FirstPaintWatch(window); }

}  // namespace qm
