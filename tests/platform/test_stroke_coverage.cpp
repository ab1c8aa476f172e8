// Strokes drawn from their kept coverage must set every pixel as the painter sets it: on any
// background, through any clip, in any colour, at the canvas's edges.
#include "platform/stroke_coverage.h"

#include <QRandomGenerator>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

#include "platform/canvas.h"

namespace qm {
namespace {

// A background of every shade, so that a blend rounded differently anywhere shows.
QImage noise(QSize size, quint32 seed)
{
    // An opaque RGB32 image (alpha forced to 0xFF) filled from a seeded generator, so two calls
    // with the same seed give identical backgrounds to compare against each other.
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = 0xFF000000u | (random.generate() & 0xFFFFFFu);
    }
    return image;
}

// Counts exact mismatches with no tolerance. Both images are always 300 x 200 here, so b is read
// at a's coordinates.
qint64 pixelsApart(const QImage& a, const QImage& b)
{
    qint64 apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            apart += a.pixel(x, y) != b.pixel(x, y);
    return apart;
}

using Drawing = std::function<void(Canvas&)>;

// Draws the drawing three times on the same background and clip: painted, then kept and drawn
// from the coverage twice (the first sighting is painted). Each must match the painter's pixels.
void expectKeptAsPainted(const Drawing& draw, const QRegion& clip, StrokeCoverage& strokes, const char* what)
{
    const QSize size(300, 200);
    // Seed 7 is used for this image and for each kept round, so every comparison starts from the
    // same pixels.
    QImage painted = noise(size, 7);
    {
        // The canvas lives only inside this block, so it is destroyed before the image is
        // compared.
        PainterCanvas canvas(&painted, true);
        canvas.setClip(clip);
        canvas.beginBatch();
        draw(canvas);
    }
    // One StrokeCoverage is shared by every case under a clip. Rounds 2 and 3 therefore test
    // strokes already met in an earlier frame.
    for (int round = 1; round <= 3; ++round) {
        QImage kept = noise(size, 7);
        {
            PainterCanvas canvas(&kept, true);
            canvas.keepStrokes(&strokes);
            canvas.setClip(clip);
            canvas.beginBatch();
            draw(canvas);
        }
        // Each round is its own frame. The second test shows a stroke is counted as kept only
        // after it is met again in a later frame.
        strokes.endFrame();
        EXPECT_EQ(pixelsApart(kept, painted), 0) << what << ", round " << round;
    }
}

TEST(StrokeCoverage, KeptStrokesSetThePixelsThePainterSets)
{
    struct Case {
        const char* what;
        Drawing draw;
    };
    QList<QPoint> wire = {{20, 30}, {20, 120}, {250, 120}, {250, 180}};
    QList<QPoint> cable;
    // Seventeen points: x steps by 13 from 30 to 238, y = 40 + (7·i²) mod 90. For example, i = 4
    // gives 112 mod 90 = 22, so y = 62.
    for (int i = 0; i <= 16; ++i)
        cable << QPoint(30 + i * 13, 40 + (i * i * 7) % 90);
    // clang-format off
    const Case cases[] = {
        {"a wire of four points", [&](Canvas& c) { c.setPen(PenStyle::Solid, 4, 0x0000C0); c.polyline(wire); }},
        {"a sagging cable", [&](Canvas& c) { c.setPen(PenStyle::Solid, 5, 0x202020); c.polyline(cable); }},
        {"thick wires in many colours", [&](Canvas& c) {
             for (int w = 2; w <= 6; ++w) {
                 // 0x123456 × w stays below 0x1000000 for w up to 6 (w = 6 gives 0x6D3A04), so
                 // every colour fits in 0xRRGGBB.
                 c.setPen(PenStyle::Solid, w, 0x123456 * w);
                 c.polyline({{10 * w, 10}, {10 * w + 150, 30 * w}, {280 - w, 190}});
             }
         }},
        {"slanted needles", [](Canvas& c) {
             for (int a = 0; a < 12; ++a) {
                 c.setPen(PenStyle::Solid, 2, 0x101010);
                 // The far ends spread around (150, 100). For example, a = 1 gives (150 + 37 − 60,
                 // 100 − 53) = (127, 47).
                 c.line(150, 100, 150 + (a * 37) % 120 - 60, 100 - (a * 53) % 90);
             }
         }},
        {"dots", [](Canvas& c) {
             for (int w = 2; w <= 7; ++w) {
                 c.setPen(PenStyle::Solid, w, 0x204080);
                 c.dot(40 * w, 60 + w);
             }
         }},
        {"strokes over the canvas's edges", [](Canvas& c) {
             c.setPen(PenStyle::Solid, 6, 0x00A000);
             // Points lie beyond every side of the 300 x 200 canvas, so the kept coverage must be
             // cut at the edges.
             c.polyline({{-40, -10}, {150, 100}, {350, 80}, {310, 260}});
             c.line(-3, 50, 20, 230);
             // The top-right pixel, the canvas's last column.
             c.dot(299, 0);
         }},
        {"a stroke wholly off the canvas", [](Canvas& c) {
             c.setPen(PenStyle::Solid, 4, 0x00A000);
             c.polyline({{-40, -10}, {-10, -60}});
         }},
        {"a stroke drawn over itself", [](Canvas& c) {
             c.setPen(PenStyle::Solid, 4, 0x0000FF);
             // The closed path crosses itself, so overlapping coverage of one stroke must blend as
             // the painter blends it.
             c.polyline({{20, 20}, {200, 150}, {20, 150}, {200, 20}, {20, 20}});
         }},
    };
    // clang-format on
    QRegion tiles;
    // A checkerboard of 32-pixel squares. Rows alternate their start between x = 0 and x = 32,
    // stepping by 64.
    for (int y = 0; y < 200; y += 32)
        for (int x = (y / 32) % 2 * 32; x < 300; x += 64)
            tiles += QRect(x, y, 32, 32);
    // An empty region, a 90 x 50 rectangle and the checkerboard. Each clip gets a fresh
    // StrokeCoverage.
    const QRegion clips[] = {QRegion(), QRegion(100, 60, 90, 50), tiles};
    for (const QRegion& clip : clips) {
        StrokeCoverage strokes;
        for (const Case& c : cases)
            expectKeptAsPainted(c.draw, clip, strokes, c.what);
        EXPECT_GT(strokes.kept(), 0);
    }
}

TEST(StrokeCoverage, AStrokeIsKeptOnlyWhenMetAgainAndOnlyWhileDrawn)
{
    StrokeCoverage strokes;
    QImage image = noise(QSize(200, 100), 3);
    auto drawWire = [&](int y) {
        PainterCanvas canvas(&image, true);
        canvas.keepStrokes(&strokes);
        canvas.setPen(PenStyle::Solid, 4, 0x0000C0);
        canvas.polyline({{10, y}, {190, y}});
        // Ending the frame inside the lambda makes each call a frame of its own.
        strokes.endFrame();
    };
    drawWire(20);
    EXPECT_EQ(strokes.kept(), 0);  // a dragged wire's single steps are never kept
    drawWire(20);
    EXPECT_EQ(strokes.kept(), 1);
    // Remembered so that draws on the canvases below can be shown to add no bytes.
    const qint64 one = strokes.bytes();
    EXPECT_GT(one, 0);
    // Thin, aliased or unkept canvases keep nothing.
    {
        // Passing false makes this the aliased canvas the comment above names; the thin canvas
        // differs only by its 1-pixel pen.
        PainterCanvas aliased(&image, false);
        aliased.keepStrokes(&strokes);
        aliased.setPen(PenStyle::Solid, 4, 0);
        aliased.polyline({{10, 60}, {190, 60}});
        // The same stroke drawn twice within a single frame.
        aliased.polyline({{10, 60}, {190, 60}});
        PainterCanvas thin(&image, true);
        thin.keepStrokes(&strokes);
        thin.setPen(PenStyle::Solid, 1, 0);
        thin.polyline({{10, 70}, {190, 70}});
        thin.polyline({{10, 70}, {190, 70}});
    }
    // One frame end covers both canvases. An unchanged count and byte total show neither stroke
    // was kept.
    strokes.endFrame();
    EXPECT_EQ(strokes.kept(), 1);
    EXPECT_EQ(strokes.bytes(), one);
}

}  // namespace
}  // namespace qm
