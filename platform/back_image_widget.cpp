#include "platform/back_image_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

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

void BackImageWidget::paintEvent(QPaintEvent* event)
{
    // Only what was asked for: a small update need not copy the whole picture.
    const QRect shown = event->rect();
    QPainter p(this);
    p.drawImage(shown.topLeft(), back_, shown);
}

void BackImageWidget::resizeEvent(QResizeEvent*) { resizeBackImage(); }
void BackImageWidget::mousePressEvent(QMouseEvent* e) { Q_EMIT mousePressed(e); }
void BackImageWidget::mouseMoveEvent(QMouseEvent* e) { Q_EMIT mouseMoved(e); }
void BackImageWidget::mouseReleaseEvent(QMouseEvent* e) { Q_EMIT mouseReleased(e); }
void BackImageWidget::mouseDoubleClickEvent(QMouseEvent* e) { Q_EMIT mouseDoubleClicked(e); }
void BackImageWidget::wheelEvent(QWheelEvent* e) { Q_EMIT wheelTurned(e); }

}  // namespace qm
