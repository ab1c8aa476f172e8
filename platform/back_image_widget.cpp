#include "platform/back_image_widget.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace qm {

BackImageWidget::BackImageWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    resizeBackImage();
}

void BackImageWidget::resizeBackImage()
{
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (back_.size() == size)
        return;
    QImage next(size, QImage::Format_RGB32);
    next.fill(Qt::white);
    if (!back_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, back_);
    }
    back_ = std::move(next);
}

namespace {

QRegion onScreen(const QWidget& widget)
{
    QRegion screens;
    const QPoint origin = widget.mapToGlobal(QPoint(0, 0));
    for (const QScreen* s : QGuiApplication::screens())
        screens |= s->geometry().translated(-origin);
    return screens & widget.rect();
}

}  // namespace

QRegion OffScreenParts::shown(const QWidget& widget, const QRegion& wanted)
{
    QRegion seen = wanted & onScreen(widget);
    unpainted_ = (unpainted_ - wanted) | (wanted - seen);
    return seen;
}

QRegion OffScreenParts::due(const QWidget& widget) const { return unpainted_ & onScreen(widget); }

bool paintsToWindow(QWidget& widget, const QPaintDevice* redirectedTo)
{
    // The window's own paints are redirected into its buffer; a grab's into its picture.
    QBackingStore* store = widget.backingStore();
    return store && redirectedTo == store->paintDevice();
}

void BackImageWidget::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // Only what was asked for, piece by piece: the box around scattered pieces (a clock tick's
    // turning rotors) is most of the canvas, and so large a copy is handed to worker threads.
    const QRegion wanted = onScreenOnly_ && paintsToWindow(*this, redirected(nullptr))
                               ? offScreen_.shown(*this, event->region())
                               : event->region();
    for (const QRect& r : wanted)
        p.drawImage(r.topLeft(), back_, r);
}

void BackImageWidget::showOnScreenParts()
{
    const QRegion due = offScreen_.due(*this);
    if (!due.isEmpty())
        update(due);
}

void BackImageWidget::resizeEvent(QResizeEvent*) { resizeBackImage(); }
void BackImageWidget::mousePressEvent(QMouseEvent* e) { Q_EMIT mousePressed(e); }
void BackImageWidget::mouseMoveEvent(QMouseEvent* e) { Q_EMIT mouseMoved(e); }
void BackImageWidget::mouseReleaseEvent(QMouseEvent* e) { Q_EMIT mouseReleased(e); }
void BackImageWidget::mouseDoubleClickEvent(QMouseEvent* e) { Q_EMIT mouseDoubleClicked(e); }
void BackImageWidget::wheelEvent(QWheelEvent* e) { Q_EMIT wheelTurned(e); }

}  // namespace qm
