// Antialiased strokes kept as the coverage the painter gives each of their pixels, so that a
// repaint drawing the same wires frame after frame rasterises each of them once. Replaying the
// coverage in a colour blends every pixel as the painter blends a solid stroke, so a kept stroke
// draws exactly what the painter would.
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <functional>
#include <vector>

#include "platform/rect_overlap.h"

namespace qm {

class StrokeCoverage {
public:
    // What a stroke is drawn from: the call, its points, the pen width and the canvas size (the
    // painter never rasterises past the canvas, nor does a kept stroke).
    struct Shape {
        quint8 call = 0;
        int penWidth = 0;
        QSize canvas;
        QList<QPoint> points;
        friend bool operator==(const Shape&, const Shape&) = default;
    };
    // Paints the stroke in a colour with a painter set up as the canvas sets up its own.
    using Paint = std::function<void(QPainter&, const QColor&)>;

    // Draws the stroke on an RGB32 image in an opaque colour, within the clip (none: the whole
    // image), from its kept coverage; `reach` holds every pixel the stroke can touch. False when
    // the caller is to paint it itself: a stroke met for the first time is not kept (it may be a
    // wire being dragged), nor is one too large to keep.
    bool draw(QImage& image, const ClipRects* clip, const Shape& shape, const QRect& reach, QRgb colour,
              const Paint& paint);

    // Ends a frame: past the bound, the strokes not drawn since the last frame are dropped.
    void endFrame();
    qsizetype kept() const { return kept_.size(); }
    qint64 bytes() const { return bytes_; }
    static constexpr qint64 kMostBytes = 48 * 1024 * 1024;

private:
    // A run of pixels of one coverage, from the kept box's top-left.
    struct Span {
        quint16 y;
        quint16 x;
        quint16 length;
        quint8 coverage;
    };
    struct Kept {
        Shape shape;
        QPoint origin;
        QRect box;  // from the origin
        std::vector<Span> spans;  // by row, then left to right
        // Per row of the box and one past its last, the first span on that row or below: a
        // repaint through a small clip goes straight to its rows.
        std::vector<quint32> rowStarts;
        // Boxes around its segments, from the origin: a clip piece none of them meets is passed by.
        std::vector<QRect> near;
        quint64 lastFrame = 0;
    };
    static size_t hashOf(const Shape& shape);
    static qint64 bytesOf(const Kept& kept);
    Kept* find(const Shape& shape, size_t hash);
    bool capture(const Shape& shape, const QRect& reach, const Paint& paint, Kept& into);
    void replay(QImage& image, const ClipRects* clip, const Kept& kept, QRgb colour) const;

    QMultiHash<size_t, Kept> kept_;
    QHash<size_t, quint64> seen_;  // met once, by hash, and in which frame
    qint64 bytes_ = 0;
    quint64 frame_ = 1;
    QImage scratch_;
};

}  // namespace qm
