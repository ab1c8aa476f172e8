/*
 * Wraps QPainter for drawing on widgets and images. BackgroundPainter opens a painter on a widget
 * and fills a region's rectangles with its background brush; PicturePainter opens one on an image
 * and forwards each call unchanged. Each owns its QPainter through a unique_ptr made in the
 * constructor, so painting ends when the wrapper is destroyed.
 */
#include "platform/picture_painter.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace qm {

BackgroundPainter::BackgroundPainter(QWidget& widget) : widget_(widget), painter_(std::make_unique<QPainter>(&widget))
{}
// Defined here, where QPainter is a complete type, as unique_ptr's deleter requires.
BackgroundPainter::~BackgroundPainter() = default;

void BackgroundPainter::fill(const QRegion& region)
{
    // Each rectangle of the region is filled separately with the brush of the widget's background
    // role; an empty region paints nothing.
    for (const QRect& r : region)
        painter_->fillRect(r, widget_.palette().brush(widget_.backgroundRole()));
}

PicturePainter::PicturePainter(QImage& image) : painter_(std::make_unique<QPainter>(&image)) {}
PicturePainter::~PicturePainter() = default;

void PicturePainter::setRenderHint(Hint hint)
{
    // Each call turns one hint on and leaves the others as they were; no hint is turned off here.
    switch (hint) {
    case Antialiasing:
        painter_->setRenderHint(QPainter::Antialiasing);
        break;
    case TextAntialiasing:
        painter_->setRenderHint(QPainter::TextAntialiasing);
        break;
    case SmoothPixmapTransform:
        painter_->setRenderHint(QPainter::SmoothPixmapTransform);
        break;
    }
}

void PicturePainter::scale(double sx, double sy) { painter_->scale(sx, sy); }
void PicturePainter::setPen(const QPen& pen) { painter_->setPen(pen); }
void PicturePainter::setPen(const QColor& colour) { painter_->setPen(colour); }
void PicturePainter::setPen(Qt::PenStyle style) { painter_->setPen(style); }
void PicturePainter::setBrush(const QBrush& brush) { painter_->setBrush(brush); }
void PicturePainter::setFont(const QFont& font) { painter_->setFont(font); }
void PicturePainter::drawLine(const QPointF& from, const QPointF& to) { painter_->drawLine(from, to); }
void PicturePainter::drawArc(const QRectF& box, int startAngle, int spanAngle)
{
    // A full circle is a span of 5760 (360 times 16); a positive span runs counter-clockwise.
    painter_->drawArc(box, startAngle, spanAngle);
}
void PicturePainter::drawRect(const QRectF& rect) { painter_->drawRect(rect); }
void PicturePainter::drawPolygon(const QPolygonF& polygon) { painter_->drawPolygon(polygon); }
void PicturePainter::drawText(const QPointF& baseline, const QString& text) { painter_->drawText(baseline, text); }
void PicturePainter::drawText(const QRectF& box, int flags, const QString& text)
{
    painter_->drawText(box, flags, text);
}
void PicturePainter::drawImage(const QPoint& at, const QImage& image) { painter_->drawImage(at, image); }
void PicturePainter::drawImage(int x, int y, const QImage& image) { painter_->drawImage(x, y, image); }
void PicturePainter::drawImage(const QRectF& target, const QImage& image) { painter_->drawImage(target, image); }
void PicturePainter::drawImage(const QRectF& target, const QImage& image, const QRectF& source)
{
    painter_->drawImage(target, image, source);
}

}  // namespace qm
