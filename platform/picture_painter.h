// Smooth drawing on a picture at fractional coordinates, for art that Canvas's pixel grid
// cannot hold (dial scales, lettering centred in a box, pictures laid over pictures). Calls go
// to QPainter as they are, so a picture comes out as QPainter would draw it.
#pragma once

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <memory>

class QPainter;
class QRegion;
class QWidget;

namespace qm {

// From a widget's paintEvent: paints on the widget while it lives; fill() covers the rectangles of
// a region with the widget's background.
class BackgroundPainter {
public:
    explicit BackgroundPainter(QWidget& widget);
    ~BackgroundPainter();
    BackgroundPainter(const BackgroundPainter&) = delete;
    BackgroundPainter& operator=(const BackgroundPainter&) = delete;
    void fill(const QRegion& region);

private:
    QWidget& widget_;
    std::unique_ptr<QPainter> painter_;
};

class PicturePainter {
public:
    enum Hint { Antialiasing, TextAntialiasing, SmoothPixmapTransform };

    // Paints on the image until destroyed.
    explicit PicturePainter(QImage& image);
    ~PicturePainter();
    PicturePainter(const PicturePainter&) = delete;
    PicturePainter& operator=(const PicturePainter&) = delete;

    void setRenderHint(Hint hint);
    void scale(double sx, double sy);
    void setPen(const QPen& pen);
    void setPen(const QColor& colour);
    void setPen(Qt::PenStyle style);
    void setBrush(const QBrush& brush);
    void setFont(const QFont& font);

    void drawLine(const QPointF& from, const QPointF& to);
    // Angles in sixteenths of a degree, counter-clockwise from 3 o'clock.
    void drawArc(const QRectF& box, int startAngle, int spanAngle);
    void drawRect(const QRectF& rect);
    void drawPolygon(const QPolygonF& polygon);
    // At a baseline point, or aligned in a box (Qt::AlignmentFlag).
    void drawText(const QPointF& baseline, const QString& text);
    void drawText(const QRectF& box, int flags, const QString& text);
    void drawImage(const QPoint& at, const QImage& image);
    void drawImage(int x, int y, const QImage& image);
    void drawImage(const QRectF& target, const QImage& image);
    // The source part of the image into the target box.
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source);

private:
    std::unique_ptr<QPainter> painter_;
};

}  // namespace qm
