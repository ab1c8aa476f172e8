// Our drawing API. Every canvas of the program draws through it, so the pixel conventions the
// layouts were drawn for live here and nowhere else:
// - a line leaves out its last pixel (a polyline therefore draws each shared corner once), unless
//   the canvas is told to draw it (the diagram, whose lines are drawn toward the points they meet);
// - pen width 0 or 1 is a one-pixel line; a dotted pen is dotted only at that width, wider pens
//   draw solid;
// - a dot is a round-capped zero-length line: a disc of the pen's width centred on the point;
// - rectangles, rounded rectangles and ellipses fill the box [left, right) x [top, bottom);
// - text is placed by the top-left corner of its line box, on a transparent background; text set
//   inside a symbol is centred by its ink instead (textInk), since a stand-in face's line box is
//   not the designed face's;
// - pictures are drawn with white as the transparent colour (or their own alpha);
// - colours are 0xBBGGRR integers, as the records hold them.
// The board and diagram canvases are pixel-exact (no antialiasing); picture canvases may smooth.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/rect_overlap.h"

namespace qm {

class StrokeCoverage;

enum class PenStyle { Solid, Dotted };

// 0xBBGGRR <-> QColor, opaque.
QColor colourFromBgr(int bgr);
int bgrFromColour(const QColor& colour);

// A font as the records describe it: face, size in points, styles, and the escapement angle in
// tenths of a degree (counter-clockwise). Sizes become pixels at 96 dpi, whatever the screen.
struct CanvasFont {
    QString face = QStringLiteral("宋体");
    int pointSize = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int angle = 0;

    QFont toQFont() const;
    friend bool operator==(const CanvasFont&, const CanvasFont&) = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void setPen(PenStyle style, int width, int colour) = 0;
    virtual void setBrush(int colour) = 0;
    virtual void setNoBrush() = 0;
    virtual void setTextColour(int colour) = 0;
    virtual void setFont(const CanvasFont& font) = 0;
    // One-pixel lines from now on also draw their last pixel (a zero-length line still draws
    // nothing), so that two lines drawn toward one point meet in it.
    virtual void setLastPixelDrawn(bool drawn) = 0;

    // Fills the whole canvas with one colour (pen and brush untouched).
    virtual void clear(int colour) = 0;
    // Fills [left, right) x [top, bottom) with a colour, no outline.
    virtual void fillRect(int left, int top, int right, int bottom, int colour) = 0;

    virtual void line(int x1, int y1, int x2, int y2) = 0;
    virtual void polyline(const QList<QPoint>& points) = 0;
    // Outlined with the pen, filled with the brush (when one is set).
    virtual void polygon(const QList<QPoint>& points) = 0;
    virtual void rectangle(int left, int top, int right, int bottom) = 0;
    virtual void roundedRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) = 0;
    virtual void ellipse(int left, int top, int right, int bottom) = 0;
    // The arc of the ellipse in the box, from startDegrees counter-clockwise over spanDegrees
    // (negative: clockwise); 0 degrees points right.
    virtual void arc(int left, int top, int right, int bottom, double startDegrees, double spanDegrees) = 0;
    // A dot of the pen's width centred on the point.
    virtual void dot(int x, int y) = 0;
    // One pixel of a colour.
    virtual void setPixel(int x, int y, int colour) = 0;

    // Text with the top-left corner of its line box at (x, y), in the text colour and font.
    virtual void text(int x, int y, const QString& text) = 0;
    // text() of a line whose textWidth() in the current font the caller has kept: a canvas that
    // only measures where text goes takes that width instead of measuring the line again.
    virtual void measuredText(int x, int y, const QString& text, int width)
    {
        Q_UNUSED(width);
        this->text(x, y, text);
    }
    virtual int textWidth(const QString& text) const = 0;
    virtual int textHeight() const = 0;
    // The box of the pixels text() sets for this text written at (0, 0), by the face's own glyph
    // metrics (empty for blank text).
    virtual QRect textInk(const QString& text) const = 0;

    // A picture with its top-left corner at (x, y), scaled to width x height (-1: its own size;
    // nearest pixel). White, or the picture's own transparency, shows what lies below.
    virtual void drawPicture(int x, int y, const QImage& picture, int width = -1, int height = -1) = 0;
    // Copies the whole of another canvas onto this one at (x, y), opaque.
    virtual void copyFrom(const Canvas& source, int x = 0, int y = 0) = 0;

    // The pixels, when this canvas has any (a recording canvas has none).
    virtual const QImage* image() const { return nullptr; }
};

// A white-filled-to-be picture of the size in a canvas format: RGB32, or RGB888 for a picture
// that is only drawn pixel-exact and shown (the diagram's: a quarter less memory). A large one
// lies on huge pages where the system offers them: its first touch then costs a few page faults
// instead of one every 4 KB.
QImage newCanvasImage(int width, int height, QImage::Format format = QImage::Format_RGB32);

// Draws into a QImage with QPainter. The image is owned by the canvas.
class PainterCanvas final : public Canvas {
public:
    // antialiased: smooth lines and shapes (apparatus pictures only; board and diagram canvases
    // stay pixel-exact).
    PainterCanvas(int width, int height, bool antialiased = false, int background = 0xFFFFFF);
    // Draws on (a copy of) a picture that is already there, such as a control's shown image for
    // a rubber band over it; image() gives the result.
    explicit PainterCanvas(const QImage& image, bool antialiased = false);
    // Draws straight onto an image kept elsewhere (a control's back image), without copying it;
    // the image must outlive the canvas. An image in another format than RGB32 or RGB888 is
    // replaced by a white one.
    explicit PainterCanvas(QImage* target, bool antialiased = false);
    // Draws into `reuse` in place, cleared to the background, when it is an unshared picture of
    // this size and format (RGB32 or RGB888, see newCanvasImage); otherwise into a new one. A
    // picture drawn again and again keeps its memory.
    PainterCanvas(QImage&& reuse, int width, int height, int background = 0xFFFFFF,
                  QImage::Format format = QImage::Format_RGB32);
    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    int width() const override;
    int height() const override;
    void setPen(PenStyle style, int width, int colour) override;
    void setBrush(int colour) override;
    void setNoBrush() override;
    void setTextColour(int colour) override;
    void setFont(const CanvasFont& font) override;
    void setLastPixelDrawn(bool drawn) override;
    void clear(int colour) override;
    void fillRect(int left, int top, int right, int bottom, int colour) override;
    void line(int x1, int y1, int x2, int y2) override;
    void polyline(const QList<QPoint>& points) override;
    void polygon(const QList<QPoint>& points) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void roundedRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void arc(int left, int top, int right, int bottom, double startDegrees, double spanDegrees) override;
    void dot(int x, int y) override;
    void setPixel(int x, int y, int colour) override;
    void text(int x, int y, const QString& text) override;
    void measuredText(int x, int y, const QString& text, int width) override;
    int textWidth(const QString& text) const override;
    int textHeight() const override;
    QRect textInk(const QString& text) const override;
    void drawPicture(int x, int y, const QImage& picture, int width = -1, int height = -1) override;
    void copyFrom(const Canvas& source, int x = 0, int y = 0) override;
    const QImage* image() const override { return image_; }

    // Changes the size; the contents are lost and the canvas is cleared to white.
    void resize(int width, int height);
    // Every drawing, clear() included, changes only pixels inside the region from now on; an
    // empty region lifts the limit.
    void setClip(const QRegion& region);
    // Within the clip, the pieces of it that the drawings to follow can change: kept strokes and
    // pictures at their own size then visit only these (disjoint, inside the clip, kept by the
    // caller) rather than every rectangle of the clip. The painter's drawings still go through the
    // whole clip. No pieces: the whole clip again.
    void narrowClip(const QRect* pieces, qsizetype count);
    // Between these, every call draws with one painter instead of one each, which is cheaper for
    // many small drawings. The image must not be copied or shared until the batch ends (resize()
    // and the destructor end it).
    void beginBatch();
    void endBatch();
    // Hands the picture over without a copy; the canvas is left without one.
    QImage takeImage()
    {
        endBatch();
        return std::move(*image_);
    }
    bool antialiased() const { return antialiased_; }
    // Antialiased lines, polylines and dots wider than a pixel are drawn from the coverage the
    // strokes keep (the same pixels, rasterised once); null: painted every time.
    void keepStrokes(StrokeCoverage* strokes) { strokes_ = strokes; }
    // The image as the bytes of a BMP file.
    QByteArray bmpBytes() const;

private:
    void onePixelLine(int x1, int y1, int x2, int y2);
    void preparePainter(QPainter& painter, bool withPen) const;
    void preparePainter(QPainter& painter, bool withPen, const QColor& penColour) const;
    // Draws from the kept coverage; false when the caller is to paint the stroke itself.
    bool drawKept(quint8 call, const QList<QPoint>& points, qint64 reach,
                  const std::function<void(QPainter&, const QColor&)>& paint);
    // Blends a premultiplied picture drawn at its own size through the clip straight onto the
    // pixels; false when the painter is to draw it.
    bool blendPicture(int x, int y, const QImage& picture);
    // The painter a call draws with: the batch's, or `own` begun on the image.
    QPainter& painter(QPainter& own);
    bool inClip(int x, int y) const { return !clipped_ || clip_.contains(QPoint(x, y)); }
    // The rectangles the direct drawings visit: the narrowed pieces, or the clip's own.
    ClipRects clipRects() const
    {
        if (clipped_ && pieces_)
            return {pieces_, pieces_ + pieceCount_, false};
        return {clip_.begin(), clip_.end(), true};
    }

    QImage own_;
    QImage* image_;  // own_, or the image drawn on in place
    bool antialiased_;
    PenStyle penStyle_ = PenStyle::Solid;
    int penWidth_ = 1;
    int penColour_ = 0;
    bool hasBrush_ = false;
    int brushColour_ = 0xFFFFFF;
    int textColour_ = 0;
    CanvasFont font_;
    QFont qfont_;
    int dotPhase_ = 0;  // where the dot pattern stands, carried along a polyline
    bool lastPixelDrawn_ = false;
    QRegion clip_;
    bool clipped_ = false;
    const QRect* pieces_ = nullptr;  // the narrowed clip; null: the clip's own rectangles
    qsizetype pieceCount_ = 0;
    std::unique_ptr<QPainter> batch_;
    QFlags<QPainter::RenderHint> batchHints_;
    StrokeCoverage* strokes_ = nullptr;
};

// Records every call as one line of text, for tests of drawing code ("line 1 2 30 2").
// Text extents are measured like the painter canvas so layouts come out the same.
class RecordingCanvas final : public Canvas {
public:
    RecordingCanvas(int width, int height);

    int width() const override { return width_; }
    int height() const override { return height_; }
    void setPen(PenStyle style, int width, int colour) override;
    void setBrush(int colour) override;
    void setNoBrush() override;
    void setTextColour(int colour) override;
    void setFont(const CanvasFont& font) override;
    void setLastPixelDrawn(bool drawn) override;
    void clear(int colour) override;
    void fillRect(int left, int top, int right, int bottom, int colour) override;
    void line(int x1, int y1, int x2, int y2) override;
    void polyline(const QList<QPoint>& points) override;
    void polygon(const QList<QPoint>& points) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void roundedRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void arc(int left, int top, int right, int bottom, double startDegrees, double spanDegrees) override;
    void dot(int x, int y) override;
    void setPixel(int x, int y, int colour) override;
    void text(int x, int y, const QString& text) override;
    int textWidth(const QString& text) const override;
    int textHeight() const override;
    QRect textInk(const QString& text) const override;
    void drawPicture(int x, int y, const QImage& picture, int width = -1, int height = -1) override;
    void copyFrom(const Canvas& source, int x = 0, int y = 0) override;

    const QStringList& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

private:
    int width_;
    int height_;
    CanvasFont font_;
    QFont qfont_;
    QStringList calls_;
};

// Draws nothing: keeps where the calls since reset() would have drawn (a box that holds every
// pixel they could touch, smoothed edges included) and a digest of everything that decides those
// pixels (the calls, their arguments, the pen, brush, font and the pictures' identities). Two runs
// of drawing code with the same digest and box draw the same pixels. For repaints that redraw only
// what changed.
class FootprintCanvas final : public Canvas {
public:
    FootprintCanvas(int width, int height);

    // Forgets the box and the digest; the pen, brush and font stay, as on a real canvas.
    void reset();
    // The box, within the canvas; empty when nothing could show.
    QRect bounds() const;
    quint64 digest() const { return digest_; }
    // A picture drawn at its own size, and where.
    struct PlacedPicture {
        QImage picture;
        QPoint at;
    };
    // The digest with the pictures drawn at their own size left out (their places kept), and those
    // pictures in order: two runs alike in this digest differ only inside the pictures' pixels
    // that differ.
    quint64 shapeDigest() const { return shape_; }
    const std::vector<PlacedPicture>& pictures() const { return pictures_; }
    // The boxes of the calls one by one (a polyline's segment by segment), within the canvas: a
    // closer cover than bounds() for long thin drawings.
    const std::vector<QRect>& boxes() const { return boxes_; }
    // Whether the first call that could show anything was a picture drawn at its own size (the
    // first of pictures()): whatever that picture covers opaquely hides all drawn before it.
    bool opensWithPicture() const { return opensWithPicture_; }

    int width() const override { return width_; }
    int height() const override { return height_; }
    void setPen(PenStyle style, int width, int colour) override;
    void setBrush(int colour) override;
    void setNoBrush() override;
    void setTextColour(int colour) override;
    void setFont(const CanvasFont& font) override;
    void setLastPixelDrawn(bool drawn) override;
    void clear(int colour) override;
    void fillRect(int left, int top, int right, int bottom, int colour) override;
    void line(int x1, int y1, int x2, int y2) override;
    void polyline(const QList<QPoint>& points) override;
    void polygon(const QList<QPoint>& points) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void roundedRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void arc(int left, int top, int right, int bottom, double startDegrees, double spanDegrees) override;
    void dot(int x, int y) override;
    void setPixel(int x, int y, int colour) override;
    void text(int x, int y, const QString& text) override;
    void measuredText(int x, int y, const QString& text, int width) override;
    int textWidth(const QString& text) const override;
    int textHeight() const override;
    QRect textInk(const QString& text) const override;
    void drawPicture(int x, int y, const QImage& picture, int width = -1, int height = -1) override;
    void copyFrom(const Canvas& source, int x = 0, int y = 0) override;

private:
    void mix(quint64 value);
    void mixState();
    // Widens the box by [left, right] x [top, bottom] (inclusive), grown by `margin` on every side.
    void cover(qint64 left, qint64 top, qint64 right, qint64 bottom, qint64 margin = 0);
    // Segment by segment, or (segments false, a filled shape) the box of them all.
    void coverPoints(const QList<QPoint>& points, qint64 margin, bool segments);
    // A shape drawn with the pen (and the brush) in the box, `extra` its other arguments.
    void outlined(quint64 call, int left, int top, int right, int bottom, quint64 extra);
    qint64 penReach() const;

    int width_;
    int height_;
    PenStyle penStyle_ = PenStyle::Solid;
    int penWidth_ = 1;
    int penColour_ = 0;
    bool hasBrush_ = false;
    int brushColour_ = 0xFFFFFF;
    int textColour_ = 0;
    bool lastPixelDrawn_ = false;
    CanvasFont font_;
    QFont qfont_;
    int lineHeight_ = 0;  // the font's textHeight()
    quint64 fontDigest_ = 0;
    bool stateMixed_ = false;  // the pen, brush and font are in the digest since the last change
    bool covered_ = false;  // a call has covered something since the last reset
    bool coveringWithPicture_ = false;
    bool opensWithPicture_ = false;
    quint64 digest_ = 0;
    quint64 shape_ = 0;
    std::vector<PlacedPicture> pictures_;
    std::vector<QRect> boxes_;
    qint64 left_ = 0, top_ = 0, right_ = -1, bottom_ = -1;
};

}  // namespace qm
