/*
 * Implements three kinds of canvas that take the same drawing calls. PainterCanvas paints into a
 * QImage, either its own or one it is given. It mostly uses QPainter, with hand-written paths for
 * one-pixel lines, aliased dots, clipped blending of premultiplied pictures and, through strokes_,
 * wide antialiased strokes. RecordingCanvas writes each call as one line of text in calls_.
 * FootprintCanvas paints nothing: it folds each call into two running digests and gathers the
 * boxes of canvas the call could change. In all three, pen, brush, text colour and font are set
 * first and then read by the drawing calls that follow. A PainterCanvas can keep one QPainter
 * between beginBatch() and endBatch(), and each call resets that painter's state before it draws.
 */
#include "platform/canvas.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>

#include <sys/mman.h>

#include "platform/pixel_blend.h"
#include "platform/stroke_coverage.h"

namespace qm {

namespace {

// Held in 64 bits so that adding margins or reach to int coordinates cannot overflow.
struct PointsBox {
    qint64 left, top, right, bottom;
};

// The smallest box holding every point (at least one), wide enough for any int coordinates.
PointsBox pointsBox(const QList<QPoint>& points)
{
    // Seeds the box from the first point, so the list must not be empty; every caller in this file
    // passes at least one point.
    PointsBox box{points.first().x(), points.first().y(), points.first().x(), points.first().y()};
    for (const QPoint& p : points) {
        box.left = std::min<qint64>(box.left, p.x());
        box.top = std::min<qint64>(box.top, p.y());
        box.right = std::max<qint64>(box.right, p.x());
        box.bottom = std::max<qint64>(box.bottom, p.y());
    }
    return box;
}

// Dotted one-pixel pens draw three pixels and leave three.
constexpr int kDotOn = 3;
// The pattern repeats every six pixels: phases 0 to 2 are drawn and phases 3 to 5 are skipped.
constexpr int kDotPeriod = 6;

// Returns an ARGB32 copy in which each pure white pixel becomes fully transparent, so that a
// picture without alpha is drawn with white as its see-through colour.
QImage keyedWhite(const QImage& picture)
{
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            // The mask ignores the alpha byte, and only an exact 0xFFFFFF matches: near-white
            // pixels stay opaque.
            if ((row[x] & 0x00FFFFFFu) == 0x00FFFFFFu)
                row[x] = 0;
        }
    }
    return keyed;
}

// Text is written with its baseline one ascent below the point given; the ink box follows the
// same rule so that the two never disagree.
// The size a picture is drawn at: its own along a side given as -1.
QSize drawnSize(const QImage& picture, int width, int height)
{
    // Any negative side takes the picture's own length. For example, a 40x30 picture drawn with
    // width 100 and height -1 is 100x30.
    return {width < 0 ? picture.width() : width, height < 0 ? picture.height() : height};
}

// A null picture, or one drawn zero pixels wide or high, leaves the canvas as it was.
bool drawsSomething(const QImage& picture, QSize size)
{
    return !picture.isNull() && size.width() != 0 && size.height() != 0;
}

// The single baseline rule, shared by text() and inkOfText().
int baselineOf(const QFontMetrics& fm) { return fm.ascent(); }

// Whitespace-only or empty text gives a null rectangle. Otherwise the tight box, measured from the
// baseline, is moved into the top-left coordinates that text() writes at.
QRect inkOfText(const QFont& font, const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    const QFontMetrics fm(font);
    return fm.tightBoundingRect(text).translated(0, baselineOf(fm));
}

// Smoothed edges, round caps and glyphs that overhang their box reach this far past the geometry.
constexpr qint64 kSmoothing = 2;

// The box (inclusive) a line of text of this advance and line height written at (x, y) can set
// pixels in. Glyphs may lean or hang past their advance (italics, wide CJK marks): half a line
// spare. A turned line stays within the circle its box sweeps about (x, y).
struct TextReach {
    qint64 left, top, right, bottom;
};
TextReach textReach(int x, int y, qint64 width, qint64 lineHeight, int angle)
{
    // For example, a line height of 20 gives a spare of 10 + 2 = 12 pixels on every side.
    const qint64 spare = lineHeight / 2 + kSmoothing;
    // Unturned example: x 100, y 50, width 80 and line height 20 give the box (88, 38) to (192,
    // 82). The min and max also handle a negative width.
    if (angle == 0)
        return {std::min<qint64>(x, x + width) - spare, std::min<qint64>(y, y + lineHeight) - spare,
                std::max<qint64>(x, x + width) + spare, std::max<qint64>(y, y + lineHeight) + spare};
    // The radius is the box's diagonal plus the spare. Width 80 and height 20 give hypot 82.46,
    // rounded up to 83, plus 12, for 95.
    const qint64 reach = qint64(std::ceil(std::hypot(double(width), double(lineHeight)))) + spare;
    return {x - reach, y - reach, x + reach, y + reach};
}

}  // namespace

// The low byte is red, the next is green and the third is blue, so 0x0000FF is pure red. Bits
// above 24 are ignored.
QColor colourFromBgr(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The inverse of colourFromBgr(); alpha is dropped.
int bgrFromColour(const QColor& colour) { return colour.red() | (colour.green() << 8) | (colour.blue() << 16); }

QFont CanvasFont::toQFont() const
{
    // Example: pointSize 9 gives 9 * 96 / 72 = 12 pixels. The floor of 1 keeps a zero or negative
    // size usable.
    QFont f(face);
    // GDI sizes: the character height is the point size at 96 dpi, rounded.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pointSize * 96.0 / 72.0))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeOut);
    return f;
}

namespace {

// The formats a canvas draws on: RGB888 where asked for, RGB32 otherwise.
QImage::Format canvasFormat(QImage::Format asked)
{
    // Any format other than RGB888, including an invalid one, becomes RGB32.
    return asked == QImage::Format_RGB888 ? QImage::Format_RGB888 : QImage::Format_RGB32;
}

// One pixel of a canvas picture, in either of its formats (told by the caller: asking the picture
// is a call into Qt, once a pixel on a long line).
inline void putPixel(QImage& image, int x, int y, QRgb rgb, bool threeBytes)
{
    // No bounds check: each caller tests x and y against the picture and the clip first.
    uchar* row = image.scanLine(y);
    if (threeBytes) {
        // RGB888 keeps red, green and blue in that byte order in memory.
        uchar* p = row + qsizetype(x) * 3;
        p[0] = uchar(qRed(rgb));
        p[1] = uchar(qGreen(rgb));
        p[2] = uchar(qBlue(rgb));
    } else {
        reinterpret_cast<QRgb*>(row)[x] = rgb;
    }
}

}  // namespace

// Sides below 1 become 1. Pictures under 8 MB are plain QImages. Larger ones are placed in an
// anonymous mapping aligned to a 2 MB boundary, with the whole 2 MB pages advised as huge pages.
QImage newCanvasImage(int width, int height, QImage::Format format)
{
    width = std::max(1, width);
    height = std::max(1, height);
    format = canvasFormat(format);
    // 2 MB, the huge-page size assumed here.
    constexpr qsizetype kHugePage = qsizetype(2) << 20;
    // Rows start on 4-byte boundaries, as QImage's own do.
    const qsizetype stride =
        format == QImage::Format_RGB888 ? (qsizetype(width) * 3 + 3) / 4 * 4 : qsizetype(width) * 4;
    // Example: width 1001 in RGB888 needs 3003 bytes per row, rounded to 3004. In RGB32 rows need
    // no padding.
    const qsizetype bytes = stride * height;
    // Example: RGB32 2048x1024 is exactly 8 MB, which is not below 4 huge pages, so it takes the
    // mapped path.
    if (bytes < 4 * kHugePage)
        return QImage(width, height, format);
    // One huge page more, so that the picture can start on a huge-page boundary.
    const size_t mapped = size_t((bytes + kHugePage - 1) / kHugePage * kHugePage + kHugePage);
    // Example: 9 MB of picture rounds up to 10 MB, plus one spare huge page, for 12 MB mapped.
    void* memory = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // If the mapping fails, the picture falls back to ordinary memory.
    if (memory == MAP_FAILED)
        return QImage(width, height, format);
    // Rounds the mapping's address up to the next 2 MB multiple. The spare page makes sure start
    // plus bytes still lies inside the mapping. Only the whole pages are advised: 9 MB of picture
    // advises 8 MB.
    const auto start = (reinterpret_cast<quintptr>(memory) + quintptr(kHugePage) - 1) & ~quintptr(kHugePage - 1);
    // Huge pages only where the picture fills them: its last part takes small pages, or a huge
    // page would hold up to 2 MB beyond the picture.
    madvise(reinterpret_cast<void*>(start), size_t(bytes / kHugePage * kHugePage),
            MADV_HUGEPAGE);  // advice only: small pages still work
    // Keeps the address and length mmap returned, since munmap needs those and not the aligned
    // start.
    struct Mapping {
        void* memory;
        size_t length;
    };
    // QImage uses this buffer without owning it. The cleanup function runs when the last copy of
    // the image lets go of it, and it unmaps the memory and frees the Mapping.
    return QImage(
        reinterpret_cast<uchar*>(start), width, height, stride, format,
        [](void* info) {
            auto* m = static_cast<Mapping*>(info);
            munmap(m->memory, m->length);
            delete m;
        },
        new Mapping{memory, mapped});
}

// ---------------------------------------------------------------- PainterCanvas

PainterCanvas::PainterCanvas(int width, int height, bool antialiased, int background)
    : own_(newCanvasImage(width, height)), image_(&own_), antialiased_(antialiased)
{
    // The background is given in BGR, like every colour int in this file.
    own_.fill(colourFromBgr(background));
    // Sets qfont_ from the default font_, so that it gets the antialiasing strategy of this
    // canvas.
    setFont(font_);
}

PainterCanvas::PainterCanvas(QImage&& reuse, int width, int height, int background, QImage::Format format)
    : image_(&own_), antialiased_(false)
{
    // Sides below 1 become 1 and the format is narrowed to RGB32 or RGB888, so that the comparison
    // with the reused picture uses the same values newCanvasImage() would.
    const QSize size(std::max(1, width), std::max(1, height));
    format = canvasFormat(format);
    // A picture still shared (a kept or saved copy) would be copied by the first stroke anyway.
    if (reuse.size() == size && reuse.format() == format && reuse.isDetached())
        own_ = std::move(reuse);
    else
        own_ = newCanvasImage(size.width(), size.height(), format);
    // Paints the background whether the picture was reused or new, so a reused picture's old
    // content never shows.
    clear(background);
    setFont(font_);
}

// The copy is always RGB32, whatever the source format. A null source gives a white 1x1 canvas.
PainterCanvas::PainterCanvas(const QImage& image, bool antialiased)
    : own_(image.isNull() ? QImage(1, 1, QImage::Format_RGB32) : image.convertToFormat(QImage::Format_RGB32)),
      image_(&own_), antialiased_(antialiased)
{
    if (image.isNull())
        own_.fill(Qt::white);
    setFont(font_);
}

// Draws straight into the caller's image, which must outlive the canvas. A null image or one in
// another format is replaced by a fresh white picture, and its old content is lost.
PainterCanvas::PainterCanvas(QImage* target, bool antialiased) : image_(target), antialiased_(antialiased)
{
    if (image_->isNull() || image_->format() != canvasFormat(image_->format()))
        resize(image_->width(), image_->height());
    setFont(font_);
}

// Ends any batch, so that its painter stops before the picture is used elsewhere or freed.
PainterCanvas::~PainterCanvas() { endBatch(); }

int PainterCanvas::width() const { return image_->width(); }
int PainterCanvas::height() const { return image_->height(); }

void PainterCanvas::resize(int width, int height)
{
    // The batch painter is still painting on the old picture and must end before that picture is
    // replaced. The new picture is white, and nothing of the old content is kept.
    endBatch();
    *image_ = newCanvasImage(width, height, image_->format());
    image_->fill(Qt::white);
}

void PainterCanvas::setPen(PenStyle style, int width, int colour)
{
    penStyle_ = style;
    // A negative width counts as 0. Widths 0 and 1 are both drawn as one-pixel pens.
    penWidth_ = std::max(0, width);
    penColour_ = colour;
    // A new pen starts its dotted pattern at the start of an "on" run.
    dotPhase_ = 0;
}

void PainterCanvas::setBrush(int colour)
{
    hasBrush_ = true;
    brushColour_ = colour;
}

void PainterCanvas::setNoBrush() { hasBrush_ = false; }
void PainterCanvas::setTextColour(int colour) { textColour_ = colour; }

void PainterCanvas::setFont(const CanvasFont& font)
{
    font_ = font;
    qfont_ = font.toQFont();
    // An aliased canvas also draws its glyphs without smoothing.
    if (!antialiased_)
        qfont_.setStyleStrategy(QFont::NoAntialias);
}

void PainterCanvas::clear(int colour)
{
    // Without a clip the picture is filled directly. With a clip a painter fills only the clipped
    // pixels.
    if (!clipped_) {
        const QColor c = colourFromBgr(colour);
        // A grey (white above all) is the same byte over and over: QImage fills three-byte
        // pixels one by one.
        if (image_->format() == QImage::Format_RGB888 && c.red() == c.green() && c.green() == c.blue()) {
            // Bytes of pixels per row, without padding. Each row is set on its own because
            // bytesPerLine() may be larger.
            const qsizetype row = qsizetype(image_->width()) * 3;
            uchar* bits = image_->bits();
            for (int y = 0; y < image_->height(); ++y)
                std::memset(bits + y * image_->bytesPerLine(), c.red(), size_t(row));
            return;
        }
        image_->fill(c);
        return;
    }
    QPainter own;
    QPainter& p = painter(own);
    // Source mode replaces pixels instead of blending over them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(image_->rect(), colourFromBgr(colour));
}

// Only the pointer is kept, not a copy, so the caller's array must stay valid until the next
// setClip(), which drops it.
void PainterCanvas::narrowClip(const QRect* pieces, qsizetype count)
{
    pieces_ = pieces;
    pieceCount_ = count;
}

void PainterCanvas::setClip(const QRegion& region)
{
    clip_ = region;
    // An empty region means no clip at all, not "draw nothing".
    clipped_ = !region.isEmpty();
    pieces_ = nullptr;
    if (batch_) {
        // A clip is given in the painter's coordinates: the last call's turn or half-pixel shift
        // would move it.
        batch_->resetTransform();
        batch_->setClipRegion(clip_, clipped_ ? Qt::ReplaceClip : Qt::NoClip);
    }
}

// Returns the batch painter reset to a fresh painter's state, or else begins `own` on the picture
// with the clip applied. The caller's `own` ends painting when it goes out of scope.
QPainter& PainterCanvas::painter(QPainter& own)
{
    if (batch_) {
        // Each call sets the pen, brush and font it uses; the rest goes back to a new painter's.
        batch_->resetTransform();
        batch_->setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Clears every hint, then restores the hints the batch painter had when it began.
        batch_->setRenderHints(batch_->renderHints(), false);
        batch_->setRenderHints(batchHints_, true);
        return *batch_;
    }
    own.begin(image_);
    if (clipped_)
        own.setClipRegion(clip_);
    return own;
}

void PainterCanvas::beginBatch()
{
    if (batch_)
        return;
    // The clip is set now; later setClip() calls update it on this painter.
    batch_ = std::make_unique<QPainter>(image_);
    batchHints_ = batch_->renderHints();
    if (clipped_)
        batch_->setClipRegion(clip_);
}

// Destroying the QPainter ends painting on the picture.
void PainterCanvas::endBatch() { batch_.reset(); }

void PainterCanvas::fillRect(int left, int top, int right, int bottom, int colour)
{
    // Right and bottom are exclusive: (10, 10, 20, 15) fills 10x5 pixels.
    if (right <= left || bottom <= top)
        return;
    QPainter own;
    QPainter& p = painter(own);
    p.fillRect(QRect(left, top, right - left, bottom - top), colourFromBgr(colour));
}

void PainterCanvas::preparePainter(QPainter& p, bool withPen) const
{
    preparePainter(p, withPen, colourFromBgr(penColour_));
}

// Pixel-centre coordinates: a point (x, y) is the centre of pixel (x, y).
void PainterCanvas::preparePainter(QPainter& p, bool withPen, const QColor& penColour) const
{
    p.setRenderHint(QPainter::Antialiasing, antialiased_);
    // Moves integer coordinates onto pixel centres. Without the shift, a one-pixel line at y = 3
    // would be split between rows 2 and 3.
    p.translate(0.5, 0.5);
    if (withPen) {
        QPen pen(penColour);
        // A width of 0 is drawn as 1.
        pen.setWidth(std::max(1, penWidth_));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        // A cosmetic pen stays one pixel wide under any transform.
        if (penWidth_ <= 1)
            pen.setCosmetic(true);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    // The brush set last fills closed shapes. Callers that must not fill, such as arc(), clear it
    // afterwards.
    if (hasBrush_)
        p.setBrush(colourFromBgr(brushColour_));
    else
        p.setBrush(Qt::NoBrush);
}

// Draws an aliased one-pixel line straight into the picture's bytes, checking each pixel against
// the picture bounds and the clip.
void PainterCanvas::onePixelLine(int x1, int y1, int x2, int y2)
{
    // Bresenham, the end pixel left out; a dotted pen keeps its phase across segments. 64-bit
    // steps so that points far off the canvas neither overflow nor take long: such a segment is
    // walked only where it can touch the canvas.
    const QRgb rgb = colourFromBgr(penColour_).rgb();
    const bool threeBytes = image_->format() == QImage::Format_RGB888;
    const bool dotted = penStyle_ == PenStyle::Dotted;
    // dy is kept negative, as the error term of this Bresenham form needs.
    const qint64 dx = std::abs(qint64(x2) - x1), dy = -std::abs(qint64(y2) - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    // The number of pixels walked, not counting the end pixel.
    const qint64 steps = std::max(dx, -dy);
    const int w = image_->width(), h = image_->height();
    // Example: an 800x600 canvas allows 4 * 1400 + 64 = 5664 steps. A longer segment goes to the
    // painter.
    if (steps > 4 * qint64(w + h) + 64) {
        // Too long to walk pixel by pixel: the painter clips it (solid; the far-off dots of a
        // dotted pen are not worth walking to).
        QPainter own;
        QPainter& p = painter(own);
        QPen pen(colourFromBgr(penColour_), 1);
        pen.setCosmetic(true);
        if (dotted)
            pen.setDashPattern({qreal(kDotOn), qreal(kDotPeriod - kDotOn)});
        p.setPen(pen);
        p.translate(0.5, 0.5);
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
        // Moves the phase on as if the segment had been walked, so the next segment of a polyline
        // continues the pattern.
        dotPhase_ = int((dotPhase_ + steps) % kDotPeriod);
        // The end pixel is added here only when lastPixelDrawn_ is set and the pixel lies on the
        // canvas and in the clip.
        if (lastPixelDrawn_ && x2 >= 0 && y2 >= 0 && x2 < w && y2 < h && inClip(x2, y2))
            putPixel(*image_, x2, y2, rgb, threeBytes);
        return;
    }
    // Standard Bresenham error term: it chooses for each step whether x, y or both advance.
    qint64 err = dx + dy;
    qint64 x = x1, y = y1;
    while (x != x2 || y != y2) {
        // Example: phases 0 to 2 draw the pixel and phases 3 to 5 skip it.
        const bool on = !dotted || (dotPhase_ % kDotPeriod) < kDotOn;
        if (on && x >= 0 && y >= 0 && x < w && y < h && inClip(int(x), int(y)))
            putPixel(*image_, int(x), int(y), rgb, threeBytes);
        // The phase advances for every pixel walked, including those off the canvas or outside the
        // clip, so the dots stay where they would fall on a whole line.
        dotPhase_ = (dotPhase_ + 1) % kDotPeriod;
        const qint64 e2 = 2 * err;
        // Both tests can pass in one step, which gives a diagonal move.
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    const bool on = !dotted || (dotPhase_ % kDotPeriod) < kDotOn;
    // Example: (0,0) to (3,0) draws x = 0, 1 and 2, and x = 3 only when lastPixelDrawn_ is set. A
    // zero-length line draws nothing either way.
    if (lastPixelDrawn_ && steps > 0 && on && x2 >= 0 && y2 >= 0 && x2 < w && y2 < h && inClip(x2, y2))
        putPixel(*image_, x2, y2, rgb, threeBytes);
}

// Only onePixelLine() reads this flag here.
void PainterCanvas::setLastPixelDrawn(bool drawn) { lastPixelDrawn_ = drawn; }

namespace {

// Tags that tell StrokeCoverage which kind of shape it receives.
enum : quint8 { kKeptLine = 1, kKeptPolyline, kKeptDot };

}  // namespace

// Returns true when the call is finished: either drawn through strokes_, or wholly off the canvas.
// False sends the caller back to its own QPainter path. Only antialiased pens wider than one pixel
// qualify, and only when strokes_ is set.
bool PainterCanvas::drawKept(quint8 call, const QList<QPoint>& points, qint64 reach,
                             const std::function<void(QPainter&, const QColor&)>& paint)
{
    if (!strokes_ || !antialiased_ || penWidth_ <= 1)
        return false;
    const auto [left, top, right, bottom] = pointsBox(points);
    // Far-off points are left to the painter, which cuts such paths down before it rasterises.
    constexpr qint64 kFar = 1 << 15;
    // kFar is 32768 pixels from the origin in any direction.
    if (left < -kFar || top < -kFar || right > kFar || bottom > kFar)
        return false;
    // The points' box grown by the reach and cut to the picture. For a 6-pixel pen the reach is 6
    // / 2 + 3 = 6.
    const QRect box =
        QRect(QPoint(int(left - reach), int(top - reach)), QPoint(int(right + reach), int(bottom + reach))) &
        image_->rect();
    if (box.isEmpty())
        return true;  // nothing of it shows
    const StrokeCoverage::Shape shape{call, penWidth_, image_->size(), points};
    const ClipRects clip = clipRects();
    // The paint recipe is handed on so that StrokeCoverage can render the shape the same way the
    // painter would. Its answer is returned as it stands.
    return strokes_->draw(*image_, clipped_ ? &clip : nullptr, shape, box, colourFromBgr(penColour_).rgba(), paint);
}

void PainterCanvas::line(int x1, int y1, int x2, int y2)
{
    // Thin aliased pens skip QPainter and walk pixels directly.
    if (penWidth_ <= 1 && !antialiased_) {
        onePixelLine(x1, y1, x2, y2);
        return;
    }
    if (x1 == x2 && y1 == y2)
        return;  // a zero-length line draws nothing; dot() draws the round cap
    auto paint = [&](QPainter& p, const QColor& colour) {
        preparePainter(p, true, colour);
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    };
    // The reach covers half the pen plus a margin for smoothing and round caps.
    if (drawKept(kKeptLine, {QPoint(x1, y1), QPoint(x2, y2)}, penWidth_ / 2 + 3, paint))
        return;
    QPainter own;
    paint(painter(own), colourFromBgr(penColour_));
}

void PainterCanvas::polyline(const QList<QPoint>& points)
{
    // A single point draws nothing; dot() draws a point.
    if (points.size() < 2)
        return;
    // Each segment is walked on its own. The dotted phase carries over between segments, and the
    // shared corner pixel is drawn by the start of the next segment.
    if (penWidth_ <= 1 && !antialiased_) {
        for (qsizetype i = 1; i < points.size(); ++i)
            onePixelLine(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y());
        return;
    }
    auto paint = [&](QPainter& p, const QColor& colour) {
        preparePainter(p, true, colour);
        p.drawPolyline(points.constData(), static_cast<int>(points.size()));
    };
    if (drawKept(kKeptPolyline, points, penWidth_ / 2 + 3, paint))
        return;
    QPainter own;
    paint(painter(own), colourFromBgr(penColour_));
}

void PainterCanvas::polygon(const QList<QPoint>& points)
{
    if (points.size() < 2)
        return;
    // The fill uses the brush with no pen and the odd-even rule, so a self-crossing outline leaves
    // holes.
    if (hasBrush_) {
        QPainter own;
        QPainter& p = painter(own);
        preparePainter(p, false);
        p.drawPolygon(points.constData(), static_cast<int>(points.size()), Qt::OddEvenFill);
    }
    // The outline is always drawn, even without a brush, through polyline() and its fast paths.
    // The first point is repeated to close it.
    QList<QPoint> closed = points;
    closed.append(points.first());
    polyline(closed);
}

void PainterCanvas::rectangle(int left, int top, int right, int bottom)
{
    // Right and bottom are exclusive: (0, 0, 10, 5) outlines the pixels from (0,0) to (9,4).
    if (right - left < 1 || bottom - top < 1)
        return;
    if (hasBrush_)
        fillRect(left, top, right, bottom, brushColour_);
    // The path ends back at (left, top), and that corner is drawn as the first pixel of the first
    // segment, so the outline closes even when lastPixelDrawn_ is off.
    polyline({{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}, {left, top}});
}

void PainterCanvas::roundedRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    if (right - left < 1 || bottom - top < 1)
        return;
    QPainter own;
    QPainter& p = painter(own);
    preparePainter(p, true);
    // Width and height are shortened by 1 so the pen's centre runs through the last pixels inside
    // the bounds, as rectangle()'s does. The radii are half the corner sizes. The current brush
    // fills the shape.
    p.drawRoundedRect(QRectF(left, top, right - left - 1, bottom - top - 1), cornerWidth / 2.0, cornerHeight / 2.0);
}

void PainterCanvas::ellipse(int left, int top, int right, int bottom)
{
    if (right - left < 1 || bottom - top < 1)
        return;
    QPainter own;
    QPainter& p = painter(own);
    preparePainter(p, true);
    p.drawEllipse(QRectF(left, top, right - left - 1, bottom - top - 1));
}

void PainterCanvas::arc(int left, int top, int right, int bottom, double startDegrees, double spanDegrees)
{
    if (right - left < 1 || bottom - top < 1)
        return;
    QPainter own;
    QPainter& p = painter(own);
    preparePainter(p, true);
    p.setBrush(Qt::NoBrush);
    // Qt counts angles in sixteenths of a degree: 90 degrees becomes 1440.
    p.drawArc(QRectF(left, top, right - left - 1, bottom - top - 1), static_cast<int>(std::lround(startDegrees * 16)),
              static_cast<int>(std::lround(spanDegrees * 16)));
}

void PainterCanvas::dot(int x, int y)
{
    // Pens of width 0 or 1 set a single pixel in the pen colour.
    if (penWidth_ <= 1) {
        setPixel(x, y, penColour_);
        return;
    }
    const double r = penWidth_ / 2.0;
    if (antialiased_) {
        auto paint = [&](QPainter& p, const QColor& colour) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            // A disc of the pen's width centred on the pixel centre (x + 0.5, y + 0.5).
            p.drawEllipse(QRectF(x + 0.5 - r, y + 0.5 - r, penWidth_, penWidth_));
        };
        if (drawKept(kKeptDot, {QPoint(x, y)}, penWidth_ / 2 + 3, paint))
            return;
        QPainter own;
        paint(painter(own), colourFromBgr(penColour_));
        return;
    }
    // The disc of pixels whose centres lie within the pen's radius: symmetric about the point,
    // which the aliased ellipse rasteriser is not.
    const int reach = penWidth_ / 2;
    // The 0.2 lets through offsets that lie just past the radius. Pen 3 (r = 1.5, limit 2.45)
    // gives the full 3x3 square. Pen 4 (reach 2, limit 4.2) gives 13 pixels: offset (1,1) is in
    // and (2,1) is out.
    const double limit = r * r + 0.2;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx * dx + dy * dy <= limit)
                setPixel(x + dx, y + dy, penColour_);
}

void PainterCanvas::setPixel(int x, int y, int colour)
{
    // Pixels off the picture or outside the clip are silently dropped.
    if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height() || !inClip(x, y))
        return;
    putPixel(*image_, x, y, colourFromBgr(colour).rgb(), image_->format() == QImage::Format_RGB888);
}

void PainterCanvas::text(int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    QPainter own;
    QPainter& p = painter(own);
    // Glyph smoothing follows the canvas's antialiasing setting.
    p.setRenderHint(QPainter::TextAntialiasing, antialiased_);
    p.setFont(qfont_);
    p.setPen(colourFromBgr(textColour_));
    const QFontMetrics fm(qfont_);
    // The origin moves to (x, y), so a turned line rotates about its own top-left point.
    p.translate(x, y);
    // The angle is in tenths of a degree, counted counter-clockwise; Qt turns clockwise on screen,
    // hence the negative sign. Example: 900 rotates by -90, so the text runs upwards.
    if (font_.angle != 0)
        p.rotate(font_.angle / -10.0);  // negating the int itself overflows at INT_MIN
    // With y pointing down, the baseline sits one ascent below the origin, so (x, y) is the top of
    // the line.
    p.drawText(QPoint(0, baselineOf(fm)), text);
}

void PainterCanvas::measuredText(int x, int y, const QString& text, int width)
{
    // A line that cannot reach a pixel it may change is left unshaped: a long note mostly lies
    // off the canvas.
    const TextReach r = textReach(x, y, width, QFontMetrics(qfont_).height(), font_.angle);
    // The test compares against the clip's bounding box when there is a clip, and against the
    // whole picture otherwise.
    const QRect open = clipped_ ? clip_.boundingRect() : image_->rect();
    // Any overlap of the reach box with the open area is enough to draw. The width passed in is
    // the caller's measured advance.
    if (r.right < open.left() || r.left > open.right() || r.bottom < open.top() || r.top > open.bottom())
        return;
    // `this->` is needed because the parameter named text hides the member function.
    this->text(x, y, text);
}

int PainterCanvas::textWidth(const QString& text) const { return QFontMetrics(qfont_).horizontalAdvance(text); }

int PainterCanvas::textHeight() const { return QFontMetrics(qfont_).height(); }

QRect PainterCanvas::textInk(const QString& text) const { return inkOfText(qfont_, text); }

void PainterCanvas::drawPicture(int x, int y, const QImage& picture, int width, int height)
{
    const QSize size = drawnSize(picture, width, height);
    if (!drawsSomething(picture, size))
        return;
    const int w = size.width();
    const int h = size.height();
    // At its own size the picture first tries the clipped blending path. If that path declines,
    // the painter draws it.
    if (w == picture.width() && h == picture.height() && blendPicture(x, y, picture))
        return;
    QPainter own;
    QPainter& p = painter(own);
    // Pictures with alpha are drawn as they are; the others have their white keyed out first.
    const QImage& source = picture.hasAlphaChannel() ? picture : keyedWhite(picture);
    if (w == picture.width() && h == picture.height())
        p.drawImage(QPoint(x, y), source);
    else
        p.drawImage(QRect(x, y, w, h), source);
}

bool PainterCanvas::blendPicture(int x, int y, const QImage& picture)
{
    // The painter blends a premultiplied picture at a whole-pixel place by a fixed rule; set up per
    // call, it costs more than the blending itself in the small clips of a partial repaint. Over a
    // whole canvas its own blending is as fast.
    if (!clipped_ || picture.format() != QImage::Format_ARGB32_Premultiplied || picture.devicePixelRatio() != 1.0 ||
        image_->format() != QImage::Format_RGB32)
        return false;
    // Only the part of the picture that lies on the canvas.
    const QRect placed = QRect(QPoint(x, y), picture.size()) & image_->rect();
    if (placed.isEmpty())
        return true;
    uchar* bits = image_->bits();
    const qsizetype stride = image_->bytesPerLine();
    auto blend = [&](const QRect& area) {
        for (int row = area.top(); row <= area.bottom(); ++row) {
            // Canvas row `row` reads picture row `row - y`, starting at the picture column that
            // matches area.left().
            const auto* from = reinterpret_cast<const quint32*>(picture.constScanLine(row - y)) + (area.left() - x);
            sourceOver(reinterpret_cast<quint32*>(bits + qsizetype(row) * stride) + area.left(), from, area.width());
        }
    };
    // Each clip rectangle over the placed rows is cut to the placed area, and only the overlap is
    // blended.
    clipRects().forRows(placed.top(), placed.bottom(), [&](const QRect& r) {
        const QRect area = rectsCommon(r, placed);
        if (!area.isEmpty())
            blend(area);
    });
    return true;
}

void PainterCanvas::copyFrom(const Canvas& source, int x, int y)
{
    // Nothing is copied from a source that has no picture, or from this canvas onto itself.
    const QImage* from = source.image();
    if (!from || from == image_)
        return;
    QPainter own;
    QPainter& p = painter(own);
    // Source mode copies the pixels exactly instead of blending them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(x, y), *from);
}

QByteArray PainterCanvas::bmpBytes() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Saved as 24-bit RGB whatever the canvas format.
    image_->convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

// ---------------------------------------------------------------- RecordingCanvas

namespace {

// Points are written as "x,y" pairs separated by single spaces, for example "0,0 10,5".
QString pointsText(const QList<QPoint>& points)
{
    QStringList parts;
    for (const QPoint& pt : points)
        parts << QStringLiteral("%1,%2").arg(pt.x()).arg(pt.y());
    return parts.join(QLatin1Char(' '));
}

// Prints the colour int in its own BGR order as six hex digits, so pure red (0x0000FF) is written
// "#0000ff".
QString hexColour(int colour) { return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')); }

}  // namespace

// setFont() logs a font line, which clear() then removes, so the log holds only the calls made
// after construction.
RecordingCanvas::RecordingCanvas(int width, int height) : width_(width), height_(height)
{
    setFont(font_);
    calls_.clear();
}

void RecordingCanvas::setPen(PenStyle style, int width, int colour)
{
    // Example: a solid 2-pixel red pen is logged as "pen solid 2 #0000ff".
    calls_ << QStringLiteral("pen %1 %2 %3")
                  .arg(style == PenStyle::Dotted ? QStringLiteral("dotted") : QStringLiteral("solid"))
                  .arg(width)
                  .arg(hexColour(colour));
}

void RecordingCanvas::setBrush(int colour) { calls_ << QStringLiteral("brush %1").arg(hexColour(colour)); }
void RecordingCanvas::setNoBrush() { calls_ << QStringLiteral("brush none"); }
void RecordingCanvas::setTextColour(int colour) { calls_ << QStringLiteral("textcolour %1").arg(hexColour(colour)); }

void RecordingCanvas::setFont(const CanvasFont& font)
{
    font_ = font;
    qfont_ = font.toQFont();
    // The style letters are run together. A bold italic 10-point face with angle 0 is logged as
    // "font <face> 10 bi 0".
    calls_ << QStringLiteral("font %1 %2%3%4%5%6 %7")
                  .arg(font.face)
                  .arg(font.pointSize)
                  .arg(font.bold ? "b" : "")
                  .arg(font.italic ? "i" : "")
                  .arg(font.underline ? "u" : "")
                  .arg(font.strikeOut ? "s" : "")
                  .arg(font.angle);
}

void RecordingCanvas::setLastPixelDrawn(bool drawn)
{
    calls_ << QStringLiteral("lastpixel %1").arg(drawn ? QStringLiteral("on") : QStringLiteral("off"));
}

void RecordingCanvas::clear(int colour) { calls_ << QStringLiteral("clear %1").arg(hexColour(colour)); }

void RecordingCanvas::fillRect(int left, int top, int right, int bottom, int colour)
{
    calls_ << QStringLiteral("fill %1 %2 %3 %4 %5").arg(left).arg(top).arg(right).arg(bottom).arg(hexColour(colour));
}

void RecordingCanvas::line(int x1, int y1, int x2, int y2)
{
    calls_ << QStringLiteral("line %1 %2 %3 %4").arg(x1).arg(y1).arg(x2).arg(y2);
}

void RecordingCanvas::polyline(const QList<QPoint>& points)
{
    calls_ << QStringLiteral("polyline ") + pointsText(points);
}
void RecordingCanvas::polygon(const QList<QPoint>& points)
{
    calls_ << QStringLiteral("polygon ") + pointsText(points);
}

void RecordingCanvas::rectangle(int left, int top, int right, int bottom)
{
    calls_ << QStringLiteral("rect %1 %2 %3 %4").arg(left).arg(top).arg(right).arg(bottom);
}

void RecordingCanvas::roundedRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    calls_ << QStringLiteral("roundrect %1 %2 %3 %4 %5 %6")
                  .arg(left)
                  .arg(top)
                  .arg(right)
                  .arg(bottom)
                  .arg(cornerWidth)
                  .arg(cornerHeight);
}

void RecordingCanvas::ellipse(int left, int top, int right, int bottom)
{
    calls_ << QStringLiteral("ellipse %1 %2 %3 %4").arg(left).arg(top).arg(right).arg(bottom);
}

void RecordingCanvas::arc(int left, int top, int right, int bottom, double startDegrees, double spanDegrees)
{
    calls_ << QStringLiteral("arc %1 %2 %3 %4 %5 %6")
                  .arg(left)
                  .arg(top)
                  .arg(right)
                  .arg(bottom)
                  .arg(startDegrees)
                  .arg(spanDegrees);
}

void RecordingCanvas::dot(int x, int y) { calls_ << QStringLiteral("dot %1 %2").arg(x).arg(y); }

void RecordingCanvas::setPixel(int x, int y, int colour)
{
    calls_ << QStringLiteral("pixel %1 %2 %3").arg(x).arg(y).arg(hexColour(colour));
}

void RecordingCanvas::text(int x, int y, const QString& text)
{
    calls_ << QStringLiteral("text %1 %2 %3").arg(x).arg(y).arg(text);
}

// Measuring still uses a real font, so code that lays out text gets the same numbers it would from
// a painting canvas.
int RecordingCanvas::textWidth(const QString& text) const { return QFontMetrics(qfont_).horizontalAdvance(text); }
int RecordingCanvas::textHeight() const { return QFontMetrics(qfont_).height(); }
QRect RecordingCanvas::textInk(const QString& text) const { return inkOfText(qfont_, text); }

// Logs the drawn size, after -1 sides have been replaced by the picture's own.
void RecordingCanvas::drawPicture(int x, int y, const QImage& picture, int width, int height)
{
    const QSize size = drawnSize(picture, width, height);
    calls_ << QStringLiteral("picture %1 %2 %3x%4").arg(x).arg(y).arg(size.width()).arg(size.height());
}

void RecordingCanvas::copyFrom(const Canvas& source, int x, int y)
{
    // Logs only the source's size and the place; the source's content does not enter the log.
    calls_ << QStringLiteral("copy %1x%2 %3 %4").arg(source.width()).arg(source.height()).arg(x).arg(y);
}

// ---------------------------------------------------------------- FootprintCanvas

namespace {

// Distinct tags, so two calls of different kinds with the same arguments mix differently.
enum : quint64 {
    kMixPen = 1,
    kMixClear,
    kMixFill,
    kMixLine,
    kMixPolyline,
    kMixPolygon,
    kMixRect,
    kMixRounded,
    kMixEllipse,
    kMixArc,
    kMixDot,
    kMixPixel,
    kMixText,
    kMixPicture,
    kMixCopy,
};

// Packs the font's fields into one value, which setFont() mixes into the state as a whole.
quint64 fontDigestOf(const CanvasFont& f)
{
    return quint64(qHash(f.face)) ^ (quint64(quint32(f.pointSize)) << 32) ^ (quint64(f.bold) << 40) ^
           (quint64(f.italic) << 41) ^ (quint64(f.underline) << 42) ^ (quint64(f.strikeOut) << 43) ^
           (quint64(quint32(f.angle)) << 44);
}

}  // namespace

// setFont() computes the line height and font digest; reset() then starts an empty footprint.
FootprintCanvas::FootprintCanvas(int width, int height) : width_(width), height_(height)
{
    setFont(font_);
    reset();
}

void FootprintCanvas::reset()
{
    // Both digests start from the same seed, splitmix64's increment, so they stay equal until a
    // picture is drawn at its own size.
    digest_ = shape_ = 0x9E3779B97F4A7C15ull;
    pictures_.clear();
    boxes_.clear();
    stateMixed_ = false;
    covered_ = opensWithPicture_ = false;
    left_ = top_ = 0;
    // right < left marks an empty union box.
    right_ = bottom_ = -1;
}

// The union of everything covered, cut to the canvas. The result is empty when nothing covered
// lies on it.
QRect FootprintCanvas::bounds() const
{
    const qint64 l = std::max<qint64>(left_, 0), t = std::max<qint64>(top_, 0);
    const qint64 r = std::min<qint64>(right_, width_ - 1), b = std::min<qint64>(bottom_, height_ - 1);
    if (r < l || b < t)
        return {};
    return QRect(QPoint(int(l), int(t)), QPoint(int(r), int(b)));
}

namespace {

// splitmix64 over a running digest: order-sensitive and well spread.
quint64 mixed(quint64 digest, quint64 value)
{
    // splitmix64's finaliser, applied to the running digest plus the increment and the new value.
    quint64 z = digest + 0x9E3779B97F4A7C15ull + value;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

// Every value goes into both digests. Only drawPicture() feeds them apart.
void FootprintCanvas::mix(quint64 value)
{
    digest_ = mixed(digest_, value);
    shape_ = mixed(shape_, value);
}

// Mixes the pen, brush, text colour, lastPixelDrawn_ and font state once, before the first call
// that uses it after any change. A run of setters with no drawing call in between leaves a single
// trace. clear, fillRect, setPixel and drawPicture do not call this: they either carry their
// colour explicitly or use no pen.
void FootprintCanvas::mixState()
{
    if (stateMixed_)
        return;
    stateMixed_ = true;
    mix(kMixPen);
    mix((quint64(penStyle_ == PenStyle::Dotted) << 32) ^ quint64(quint32(penWidth_)));
    mix((quint64(quint32(penColour_)) << 32) ^ quint64(quint32(brushColour_)));
    mix((quint64(hasBrush_) << 32) ^ (quint64(lastPixelDrawn_) << 33) ^ quint64(quint32(textColour_)));
    mix(fontDigest_);
}

// Example: width 6 reaches 3 + 2 = 5 pixels. Width 0 or 1 reaches 2.
qint64 FootprintCanvas::penReach() const { return std::max(1, penWidth_) / 2 + kSmoothing; }

// Arguments may come in either order and are inclusive. The box grown by margin is cut to the
// canvas and added to boxes_, while the union box stays uncut until bounds() cuts it.
void FootprintCanvas::cover(qint64 left, qint64 top, qint64 right, qint64 bottom, qint64 margin)
{
    if (!covered_) {
        covered_ = true;
        opensWithPicture_ = coveringWithPicture_;
    }
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    left -= margin;
    top -= margin;
    right += margin;
    bottom += margin;
    const qint64 l = std::max<qint64>(left, 0), t = std::max<qint64>(top, 0);
    const qint64 r = std::min<qint64>(right, width_ - 1), b = std::min<qint64>(bottom, height_ - 1);
    if (l <= r && t <= b) {
        const QRect box{QPoint(int(l), int(t)), QPoint(int(r), int(b))};
        // A box is skipped when the box just before it already contains it. Earlier boxes are not
        // checked.
        if (boxes_.empty() || !boxes_.back().contains(box))
            boxes_.push_back(box);
    }
    // The first box covered starts the union.
    if (right_ < left_ || bottom_ < top_) {
        left_ = left;
        top_ = top;
        right_ = right;
        bottom_ = bottom;
        return;
    }
    left_ = std::min(left_, left);
    top_ = std::min(top_, top);
    right_ = std::max(right_, right);
    bottom_ = std::max(bottom_, bottom);
}

// Every point is mixed, in order. A polygon covers the box of all its points, since its fill can
// reach anywhere inside. A polyline covers only each segment's box.
void FootprintCanvas::coverPoints(const QList<QPoint>& points, qint64 margin, bool segments)
{
    for (const QPoint& p : points)
        mix((quint64(quint32(p.x())) << 32) ^ quint64(quint32(p.y())));
    if (!segments) {
        const auto [left, top, right, bottom] = pointsBox(points);
        cover(left, top, right, bottom, margin);
        return;
    }
    for (qsizetype i = 1; i < points.size(); ++i)
        cover(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), margin);
}

void FootprintCanvas::setPen(PenStyle style, int width, int colour)
{
    penStyle_ = style;
    penWidth_ = std::max(0, width);
    penColour_ = colour;
    stateMixed_ = false;
}

void FootprintCanvas::setBrush(int colour)
{
    hasBrush_ = true;
    brushColour_ = colour;
    stateMixed_ = false;
}

void FootprintCanvas::setNoBrush()
{
    hasBrush_ = false;
    stateMixed_ = false;
}

void FootprintCanvas::setTextColour(int colour)
{
    textColour_ = colour;
    stateMixed_ = false;
}

void FootprintCanvas::setFont(const CanvasFont& font)
{
    // Setting the font it already has leaves the state as it was.
    if (font == font_ && fontDigest_ != 0)
        return;
    font_ = font;
    qfont_ = font.toQFont();
    // Cached here, because textReach() and textHeight() use it on every call.
    lineHeight_ = QFontMetrics(qfont_).height();
    fontDigest_ = fontDigestOf(font);
    stateMixed_ = false;
}

void FootprintCanvas::setLastPixelDrawn(bool drawn)
{
    lastPixelDrawn_ = drawn;
    stateMixed_ = false;
}

void FootprintCanvas::clear(int colour)
{
    mix(kMixClear);
    mix(quint64(quint32(colour)));
    // A clear covers the whole canvas.
    cover(0, 0, width_ - 1, height_ - 1);
}

void FootprintCanvas::fillRect(int left, int top, int right, int bottom, int colour)
{
    if (right <= left || bottom <= top)
        return;
    mix(kMixFill);
    mix((quint64(quint32(left)) << 32) ^ quint64(quint32(top)));
    mix((quint64(quint32(right)) << 32) ^ quint64(quint32(bottom)));
    mix(quint64(quint32(colour)));
    // Turns the exclusive right and bottom into inclusive ones.
    cover(left, top, qint64(right) - 1, qint64(bottom) - 1);
}

void FootprintCanvas::line(int x1, int y1, int x2, int y2)
{
    mixState();
    mix(kMixLine);
    mix((quint64(quint32(x1)) << 32) ^ quint64(quint32(y1)));
    mix((quint64(quint32(x2)) << 32) ^ quint64(quint32(y2)));
    // Covers the box between the two ends, grown by the pen's reach on every side.
    cover(x1, y1, x2, y2, penReach());
}

void FootprintCanvas::polyline(const QList<QPoint>& points)
{
    if (points.size() < 2)
        return;
    mixState();
    mix(kMixPolyline);
    mix(quint64(points.size()));
    // The point count is mixed first, so polylines that differ only in how their points are split
    // still give different digests.
    coverPoints(points, penReach(), true);
}

void FootprintCanvas::polygon(const QList<QPoint>& points)
{
    if (points.size() < 2)
        return;
    mixState();
    mix(kMixPolygon);
    mix(quint64(points.size()));
    // Covers the box around every point (segments false), since the fill can reach anywhere inside
    // the outline.
    coverPoints(points, penReach(), false);
}

// The shared path for rectangle, rounded rectangle, ellipse and arc. It skips the same empty boxes
// the painting canvas skips, then covers the whole bounds grown by the pen's reach.
void FootprintCanvas::outlined(quint64 call, int left, int top, int right, int bottom, quint64 extra)
{
    if (right - left < 1 || bottom - top < 1)
        return;
    mixState();
    mix(call);
    mix((quint64(quint32(left)) << 32) ^ quint64(quint32(top)));
    mix((quint64(quint32(right)) << 32) ^ quint64(quint32(bottom)));
    mix(extra);
    cover(left, top, right, bottom, penReach());
}

void FootprintCanvas::rectangle(int left, int top, int right, int bottom)
{
    outlined(kMixRect, left, top, right, bottom, 0);
}

void FootprintCanvas::roundedRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    outlined(kMixRounded, left, top, right, bottom,
             (quint64(quint32(cornerWidth)) << 32) ^ quint64(quint32(cornerHeight)));
}

void FootprintCanvas::ellipse(int left, int top, int right, int bottom)
{
    outlined(kMixEllipse, left, top, right, bottom, 0);
}

void FootprintCanvas::arc(int left, int top, int right, int bottom, double startDegrees, double spanDegrees)
{
    // The two angles are hashed, so arcs that differ only in start or span give different digests.
    outlined(kMixArc, left, top, right, bottom, qHash(startDegrees) ^ (quint64(qHash(spanDegrees)) << 32));
}

void FootprintCanvas::dot(int x, int y)
{
    mixState();
    mix(kMixDot);
    mix((quint64(quint32(x)) << 32) ^ quint64(quint32(y)));
    cover(x, y, x, y, penReach());
}

void FootprintCanvas::setPixel(int x, int y, int colour)
{
    // The colour is mixed explicitly, so the pen state is not needed here.
    mix(kMixPixel);
    mix((quint64(quint32(x)) << 32) ^ quint64(quint32(y)));
    mix(quint64(quint32(colour)));
    cover(x, y, x, y);
}

void FootprintCanvas::text(int x, int y, const QString& text)
{
    // Measures the text's advance and takes the same path as a line whose width the caller already
    // knows.
    if (!text.isEmpty())
        measuredText(x, y, text, QFontMetrics(qfont_).horizontalAdvance(text));
}

void FootprintCanvas::measuredText(int x, int y, const QString& text, int width)
{
    if (text.isEmpty())
        return;
    mixState();
    mix(kMixText);
    mix((quint64(quint32(x)) << 32) ^ quint64(quint32(y)));
    mix(qHash(text));
    // The same reach rule PainterCanvas::measuredText() uses, so the footprint covers at least
    // every pixel that call can draw.
    const TextReach r = textReach(x, y, width, lineHeight_, font_.angle);
    cover(r.left, r.top, r.right, r.bottom);
}

int FootprintCanvas::textWidth(const QString& text) const { return QFontMetrics(qfont_).horizontalAdvance(text); }
// Returns the cached height instead of measuring again.
int FootprintCanvas::textHeight() const { return lineHeight_; }
QRect FootprintCanvas::textInk(const QString& text) const { return inkOfText(qfont_, text); }

// Skips the same null and zero-sized pictures that PainterCanvas does.
void FootprintCanvas::drawPicture(int x, int y, const QImage& picture, int width, int height)
{
    const QSize size = drawnSize(picture, width, height);
    if (!drawsSomething(picture, size))
        return;
    const int w = size.width();
    const int h = size.height();
    mix(kMixPicture);
    const bool ownSize = w == picture.width() && h == picture.height();
    // A picture at its own size is kept in pictures_ with its place and left out of shape_, so
    // shape_ describes everything except those pictures. A scaled picture enters shape_ by its
    // cache key. digest_ always takes the key.
    if (ownSize)
        pictures_.push_back({picture, QPoint(x, y)});
    else
        shape_ = mixed(shape_, quint64(picture.cacheKey()));
    digest_ = mixed(digest_, quint64(picture.cacheKey()));
    mix((quint64(quint32(x)) << 32) ^ quint64(quint32(y)));
    mix((quint64(quint32(w)) << 32) ^ quint64(quint32(h)));
    // True only for the first own-size picture. cover() reads it only when nothing had been
    // covered before, so opensWithPicture_ says whether the first covered area came from that
    // picture.
    coveringWithPicture_ = ownSize && pictures_.size() == 1;
    // Covers the drawn size, from (x, y) to x + w - 1 and y + h - 1.
    cover(x, y, qint64(x) + w - 1, qint64(y) + h - 1);
    coveringWithPicture_ = false;
}

void FootprintCanvas::copyFrom(const Canvas& source, int x, int y)
{
    mix(kMixCopy);
    const QImage* from = source.image();
    // A source with no picture mixes 0 in place of a cache key.
    mix(from ? quint64(from->cacheKey()) : 0);
    mix((quint64(quint32(x)) << 32) ^ quint64(quint32(y)));
    // Covers the source's full size placed at (x, y).
    cover(x, y, qint64(x) + source.width() - 1, qint64(y) + source.height() - 1);
}

}  // namespace qm
