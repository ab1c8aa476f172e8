// Where each window stood as it was first shown: a window placed only after that opens wherever
// the window manager first puts it.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPoint>
#include <QWidget>

namespace qm::test {

class ShownPlaces : public QObject {
public:
    ShownPlaces() { QCoreApplication::instance()->installEventFilter(this); }
    ~ShownPlaces() override { QCoreApplication::instance()->removeEventFilter(this); }
    // A window never shown stands nowhere on a screen.
    QPoint of(const QWidget* window) const { return places_.value(window, QPoint(-9999, -9999)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* w = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && w && w->isWindow() && !places_.contains(w))
            places_.insert(w, w->pos());
        return false;
    }

private:
    QHash<const QWidget*, QPoint> places_;
};

}  // namespace qm::test
