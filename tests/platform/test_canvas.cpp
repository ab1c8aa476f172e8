// The drawing API's pixel conventions, checked on the pixels.
#include "platform/canvas.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace qm {
namespace {

// Every expected colour below is an integer in the canvas's own byte order, compared through at()
// rather than against raw QImage pixels.
constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
constexpr int kRed = 0x0000FF;  // 0xBBGGRR
constexpr int kBlue = 0xFF0000;

// Reads one pixel through QColor, which drops the alpha byte, and turns it back into the canvas's
// integer form so it compares directly with the constants above.
int at(const Canvas& c, int x, int y) { return bgrFromColour(QColor(c.image()->pixel(x, y))); }

// All pixels of a colour, as "x,y" texts in row order.
QStringList inked(const Canvas& c, int colour = kBlack)
{
    QStringList out;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (at(c, x, y) == colour)
                out << QStringLiteral("%1,%2").arg(x).arg(y);
    return out;
}

// Red 0x0000FF becomes QColor(255, 0, 0), and 0x123456 splits into red 0x56, green 0x34, blue
// 0x12; converting back must give the same integer.
TEST(Canvas, ColoursAreBgrIntegers)
{
    EXPECT_EQ(colourFromBgr(kRed), QColor(255, 0, 0));
    EXPECT_EQ(colourFromBgr(0x123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(bgrFromColour(QColor(0x56, 0x34, 0x12)), 0x123456);
    PainterCanvas c(4, 4);
    c.setPixel(1, 1, kRed);
    // QImage pixels are 0xAARRGGBB, so once alpha is masked off, the red set by setPixel must read
    // as 0xFF0000.
    EXPECT_EQ(c.image()->pixel(1, 1) & 0xFFFFFF, 0xFF0000u);
    c.setPixel(-1, 9, kRed);  // off the canvas: ignored
}

TEST(Canvas, OnePixelLinesLeaveOutTheirLastPixel)
{
    struct Case {
        QPoint from, to;
        QStringList pixels;
    };
    // Each line sets every pixel from its start up to but not including its end, whichever way it
    // runs: from (4,2) back to (1,2) it sets x 4, 3 and 2 and leaves 1 out. A line of zero length
    // sets nothing.
    const Case cases[] = {
        {{1, 1}, {4, 1}, {"1,1", "2,1", "3,1"}},
        {{4, 2}, {1, 2}, {"2,2", "3,2", "4,2"}},
        {{0, 0}, {3, 3}, {"0,0", "1,1", "2,2"}},
        {{2, 0}, {2, 3}, {"2,0", "2,1", "2,2"}},
        {{3, 3}, {3, 3}, {}},
    };
    // Width 0 and width 1 must give identical pixels, so both run against the same expectations.
    for (int width : {0, 1}) {
        for (const Case& k : cases) {
            PainterCanvas c(6, 6);
            c.setPen(PenStyle::Solid, width, kBlack);
            c.line(k.from.x(), k.from.y(), k.to.x(), k.to.y());
            EXPECT_EQ(inked(c), k.pixels) << "width " << width << " to " << k.to.x() << "," << k.to.y();
        }
    }
}

// The diagram's canvas draws the last pixel too, so that two lines drawn toward one corner meet in it.
TEST(Canvas, LinesCanBeToldToDrawTheirLastPixel)
{
    struct Case {
        QPoint from, to;
        QStringList pixels;
    };
    // With the last pixel on, the end is set as well, so (1,1) to (4,1) sets four pixels; a
    // zero-length line still sets none.
    const Case cases[] = {
        {{1, 1}, {4, 1}, {"1,1", "2,1", "3,1", "4,1"}},
        {{4, 2}, {1, 2}, {"1,2", "2,2", "3,2", "4,2"}},
        {{2, 0}, {2, 3}, {"2,0", "2,1", "2,2", "2,3"}},
        {{3, 3}, {3, 3}, {}},
    };
    for (const Case& k : cases) {
        PainterCanvas c(6, 6);
        c.setPen(PenStyle::Solid, 0, kBlack);
        c.setLastPixelDrawn(true);
        c.line(k.from.x(), k.from.y(), k.to.x(), k.to.y());
        EXPECT_EQ(inked(c), k.pixels) << "to " << k.to.x() << "," << k.to.y();
    }
    // Two lines ending at (4,4), one horizontal and one vertical, both reach it, so the corner is
    // black.
    PainterCanvas corner(6, 6);
    corner.setPen(PenStyle::Solid, 0, kBlack);
    corner.setLastPixelDrawn(true);
    corner.line(0, 4, 4, 4);
    corner.line(4, 0, 4, 4);
    EXPECT_EQ(at(corner, 4, 4), kBlack);
    // The setting holds until it is changed: turned off again, the line ending at (3,5) leaves
    // that pixel white.
    corner.setLastPixelDrawn(false);
    corner.line(0, 5, 3, 5);
    EXPECT_EQ(at(corner, 3, 5), kWhite);

    // A recording canvas logs the switch as a call of its own rather than drawing anything.
    RecordingCanvas recorder(6, 6);
    recorder.setLastPixelDrawn(true);
    EXPECT_EQ(recorder.calls(), QStringList{"lastpixel on"});
}

// A wire dragged far off the canvas still draws its visible part, without overflow or a long walk.
TEST(Canvas, LinesFarOffTheCanvasDrawTheirVisiblePart)
{
    // The endpoints are four billion apart, more than an int can hold as a difference, so the line
    // has to be clipped to the canvas before its pixels are stepped through.
    PainterCanvas c(20, 10);
    c.setPen(PenStyle::Solid, 1, kBlack);
    c.line(-2000000000, 5, 2000000000, 5);
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(at(c, x, 5), kBlack) << x;
    // Exactly the 20 pixels of row 5 are set: clipping adds no stray pixel anywhere else.
    EXPECT_EQ(inked(c).size(), 20);
    // The same holds vertically, with the line running from far below to far above.
    c.line(5, 2000000000, 5, -2000000000);
    EXPECT_EQ(at(c, 5, 0), kBlack);
    EXPECT_EQ(at(c, 5, 9), kBlack);
}

TEST(Canvas, PolylineDrawsEachCornerOnceAndLeavesOutTheEnd)
{
    PainterCanvas c(8, 8);
    c.setPen(PenStyle::Solid, 1, kBlack);
    // The corner (4,1) ends the first segment and starts the second, so it is set once; the final
    // point (4,4) is left out like any line's end.
    c.polyline({{1, 1}, {4, 1}, {4, 4}});
    EXPECT_EQ(inked(c), QStringList({"1,1", "2,1", "3,1", "4,1", "4,2", "4,3"}));
}

TEST(Canvas, DottedPenDotsOnlyAtOnePixel)
{
    PainterCanvas thin(14, 3);
    thin.setPen(PenStyle::Dotted, 1, kBlack);
    thin.line(0, 1, 13, 1);
    // At width 1 the pattern is three pixels on and three off, counted from the start: x 0-2 on,
    // 3-5 off, 6-8 on, 9-11 off, then 12 on, and 13, the end, is left out.
    EXPECT_EQ(inked(thin), QStringList({"0,1", "1,1", "2,1", "6,1", "7,1", "8,1", "12,1"}));
    // The pattern runs on across the corner of a polyline.
    PainterCanvas bent(8, 8);
    bent.setPen(PenStyle::Dotted, 1, kBlack);
    // The first segment covers x 0 to 3, with pixel 3 off; the count carries into the second, so
    // (4,0) and (4,1) stay off, (4,2) to (4,4) are on, (4,5) and (4,6) are off, and (4,7), the
    // end, is omitted.
    bent.polyline({{0, 0}, {4, 0}, {4, 7}});
    EXPECT_EQ(inked(bent), QStringList({"0,0", "1,0", "2,0", "4,2", "4,3", "4,4"}));
    // Wider dotted pens draw solid.
    PainterCanvas wide(20, 9);
    wide.setPen(PenStyle::Dotted, 3, kBlack);
    wide.line(2, 4, 17, 4);
    // Only x 3 to 16 are checked, inside the ends, so the shape of the caps does not matter here.
    for (int x = 3; x <= 16; ++x)
        EXPECT_EQ(at(wide, x, 4), kBlack) << x;
}

TEST(Canvas, DotIsARoundCapOfThePenWidth)
{
    PainterCanvas c(21, 21);
    c.setPen(PenStyle::Solid, 7, kRed);
    // A width of 7 around (10,10) reaches three pixels each way along the axes, 7 to 13, but not 6
    // or 14.
    c.dot(10, 10);
    for (QPoint p : {QPoint(10, 10), QPoint(7, 10), QPoint(13, 10), QPoint(10, 7), QPoint(10, 13)})
        EXPECT_EQ(at(c, p.x(), p.y()), kRed) << p.x() << "," << p.y();
    // The diagonal points (7,7) and (13,13) stay white, which is what makes the cap round rather
    // than square.
    for (QPoint p : {QPoint(6, 10), QPoint(14, 10), QPoint(7, 7), QPoint(13, 13)})
        EXPECT_EQ(at(c, p.x(), p.y()), kWhite) << p.x() << "," << p.y();
    // Symmetric about the point.
    const QStringList red = inked(c, kRed);
    // Every red pixel must have its mirror images across x = 10 and y = 10, found at 20 - x and 20
    // - y.
    for (const QString& p : red) {
        const int x = p.section(',', 0, 0).toInt(), y = p.section(',', 1, 1).toInt();
        EXPECT_EQ(at(c, 20 - x, y), kRed);
        EXPECT_EQ(at(c, x, 20 - y), kRed);
    }
    // At width 1 the dot is just the single pixel it names.
    PainterCanvas one(5, 5);
    one.setPen(PenStyle::Solid, 1, kBlack);
    one.dot(2, 3);
    EXPECT_EQ(inked(one), QStringList({"2,3"}));
}

TEST(Canvas, WideLinesAreCentredOnTheirPixels)
{
    PainterCanvas c(30, 11);
    c.setPen(PenStyle::Solid, 3, kBlack);
    // A width of 3 along y = 5 covers rows 4 to 6 and no more; x 2 and 28 lie three pixels past
    // the ends and stay white.
    c.line(5, 5, 25, 5);
    for (int y = 4; y <= 6; ++y)
        EXPECT_EQ(at(c, 15, y), kBlack) << y;
    EXPECT_EQ(at(c, 15, 3), kWhite);
    EXPECT_EQ(at(c, 15, 7), kWhite);
    EXPECT_EQ(at(c, 2, 5), kWhite);
    EXPECT_EQ(at(c, 28, 5), kWhite);
}

TEST(Canvas, BoxesFillLeftTopInclusiveRightBottomExclusive)
{
    PainterCanvas c(10, 10);
    c.setPen(PenStyle::Solid, 1, kBlack);
    c.setBrush(kRed);
    // rectangle(2,2,7,6) outlines from (2,2) to (6,5), one short of the right and bottom edges,
    // and fills the inside with the brush; (7,3) and (3,6) lie just outside.
    c.rectangle(2, 2, 7, 6);
    EXPECT_EQ(at(c, 2, 2), kBlack);
    EXPECT_EQ(at(c, 6, 5), kBlack);
    EXPECT_EQ(at(c, 4, 4), kRed);
    EXPECT_EQ(at(c, 7, 3), kWhite);
    EXPECT_EQ(at(c, 3, 6), kWhite);
    // fillRect follows the same rule: rows 8 up to 9 and columns 0 up to 3 make one row of three
    // pixels.
    c.fillRect(0, 8, 3, 9, kBlue);
    EXPECT_EQ(inked(c, kBlue), QStringList({"0,8", "1,8", "2,8"}));

    PainterCanvas e(12, 12);
    e.setPen(PenStyle::Solid, 1, kBlack);
    e.setNoBrush();
    // The ellipse's ink spans 1 to 10 on both axes, again excluding 11, and with no brush its
    // centre stays white.
    e.ellipse(1, 1, 11, 11);
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (const QString& p : inked(e)) {
        const int x = p.section(',', 0, 0).toInt(), y = p.section(',', 1, 1).toInt();
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    EXPECT_EQ(minX, 1);
    EXPECT_EQ(maxX, 10);
    EXPECT_EQ(minY, 1);
    EXPECT_EQ(maxY, 10);
    EXPECT_EQ(at(e, 5, 5), kWhite);
}

TEST(Canvas, PolygonFillsWithTheBrush)
{
    PainterCanvas c(12, 12);
    c.setPen(PenStyle::Solid, 1, kBlack);
    c.setBrush(kBlue);
    // The square's outline is drawn with the pen and its inside with the brush; (11,5) lies
    // outside it.
    c.polygon({{1, 1}, {10, 1}, {10, 10}, {1, 10}});
    EXPECT_EQ(at(c, 5, 5), kBlue);
    EXPECT_EQ(at(c, 1, 1), kBlack);
    EXPECT_EQ(at(c, 10, 10), kBlack);  // closed: the last corner is the next edge's first pixel
    EXPECT_EQ(at(c, 11, 5), kWhite);
}

TEST(Canvas, ArcFollowsItsSpan)
{
    PainterCanvas c(21, 21);
    c.setPen(PenStyle::Solid, 1, kBlack);
    c.arc(0, 0, 21, 21, 0, 90);  // the upper-right quarter
    // Only regions are checked, some ink in the upper right and none in the lower left, so the
    // test does not depend on the exact pixels of the curve.
    bool upperRight = false, lowerLeft = false;
    for (const QString& p : inked(c)) {
        const int x = p.section(',', 0, 0).toInt(), y = p.section(',', 1, 1).toInt();
        upperRight |= x > 12 && y < 8;
        lowerLeft |= x < 8 && y > 12;
    }
    EXPECT_TRUE(upperRight);
    EXPECT_FALSE(lowerLeft);
}

TEST(Canvas, TextIsPlacedByItsTopLeftCorner)
{
    PainterCanvas c(80, 40);
    c.setFont({QStringLiteral("Liberation Sans"), 12});
    c.setTextColour(kBlack);
    c.text(10, 10, QStringLiteral("HH"));
    const QStringList ink = inked(c);
    ASSERT_FALSE(ink.isEmpty());
    int minX = 99, minY = 99, maxY = -1;
    for (const QString& p : ink) {
        const int x = p.section(',', 0, 0).toInt(), y = p.section(',', 1, 1).toInt();
        minX = std::min(minX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    // Ink must start a few pixels right of x 10, at or below y 10, and end above 10 plus the text
    // height, which puts the line box's top-left corner at (10,10).
    EXPECT_GE(minX, 10);
    EXPECT_LE(minX, 13);
    EXPECT_GE(minY, 10);
    EXPECT_LE(minY, 16);  // a capital starts a little below the line box's top
    EXPECT_LT(maxY, 10 + c.textHeight());
    // No antialiasing on a pixel-exact canvas: only black and white.
    EXPECT_EQ(inked(c).size() + inked(c, kWhite).size(), 80 * 40);
}

// An escapement of 90° runs the text upwards from its corner, the letters' feet to the right.
TEST(Canvas, TurnedTextRunsUpFromItsCorner)
{
    PainterCanvas c(60, 80);
    CanvasFont f{QStringLiteral("Liberation Sans"), 12};
    // The angle is in tenths of a degree, so 900 is the 90° turn.
    f.angle = 900;
    c.setFont(f);
    c.setTextColour(kBlack);
    c.text(20, 70, QStringLiteral("HHH"));
    const QStringList ink = inked(c);
    ASSERT_FALSE(ink.isEmpty());
    // All ink must fall in a box that starts at x 20, is one text height wide, and runs up from y
    // 70 by the width of "HHH" plus one pixel.
    for (const QString& p : ink) {
        const int x = p.section(',', 0, 0).toInt(), y = p.section(',', 1, 1).toInt();
        EXPECT_GE(x, 20);
        EXPECT_LT(x, 20 + c.textHeight());
        EXPECT_LE(y, 70);
        EXPECT_GE(y, 70 - c.textWidth(QStringLiteral("HHH")) - 1);
    }
}

// A note read from a hostile file may carry any escapement: the turn is worked out without
// overflowing and the text still lands on the canvas.
TEST(Canvas, TextTurnsByAnyAngleWithoutOverflow)
{
    // INT_MIN and INT_MAX are the limits of the angle's type, where negating or adding to it would
    // leave the int range; -3600 and 3600 are whole turns either way. Only that some ink lands is
    // checked, not its direction.
    for (int angle : {INT_MIN, INT_MAX, -3600, 3600}) {
        PainterCanvas c(80, 80);
        CanvasFont f{QStringLiteral("Liberation Sans"), 12};
        f.angle = angle;
        c.setFont(f);
        c.setTextColour(kBlack);
        c.text(40, 40, QStringLiteral("HHH"));
        EXPECT_FALSE(inked(c).isEmpty()) << angle;
    }
}

// A line whose width the caller kept sets the pixels the line sets wherever it stands: half off
// any edge, turned into view from off the canvas, or in and out of a clip. Off the canvas, nothing.
TEST(Canvas, AMeasuredLineSetsThePixelsOfTheLine)
{
    struct Case {
        const char* where;
        int x, y, angle;
        QRect clip;  // none: the whole canvas
        bool shows;  // whether the line sets any pixel there
    };
    const Case cases[] = {
        {"inside", 10, 10, 0, {}, true},
        {"half above the top", 10, -8, 0, {}, true},
        {"half past the left", -30, 20, 0, {}, true},
        {"half past the right", 60, 20, 0, {}, true},
        {"half below the bottom", 10, 52, 0, {}, true},
        {"turned up from below the bottom", 30, 90, 900, {}, true},
        {"turned down from above the top", 30, -30, -900, {}, true},
        {"turned back from past the right", 130, 30, 1800, {}, true},
        {"far below", 10, 400, 0, {}, false},
        {"far left, turned away", -400, 20, 450, {}, false},
        {"across a clip", 10, 20, 0, QRect(20, 0, 15, 60), true},
        {"beside a clip", -40, 20, 0, QRect(60, 0, 40, 60), false},
    };
    // The line mixes a descender, an accented capital and a CJK character, set in italic, so
    // glyphs of several heights and scripts go through both drawing paths.
    const QString line = QStringLiteral("HgjÅ注");
    // Antialiasing is on, so the partly set pixels at the glyph edges have to match as well.
    const QImage blank = *PainterCanvas(100, 60, true).image();
    for (const Case& c : cases) {
        const auto draw = [&](bool measured) {
            PainterCanvas canvas(100, 60, true);
            CanvasFont font{QStringLiteral("Liberation Sans"), 14};
            font.italic = true;
            font.angle = c.angle;
            canvas.setFont(font);
            canvas.setTextColour(kBlack);
            if (!c.clip.isEmpty())
                canvas.setClip(c.clip);
            // measuredText is given the width textWidth reports, so it must set exactly what
            // text() sets for the same string.
            if (measured)
                canvas.measuredText(c.x, c.y, line, canvas.textWidth(line));
            else
                canvas.text(c.x, c.y, line);
            return *canvas.image();
        };
        const QImage written = draw(false);
        // This check guards the table itself: a case meant to show ink must change the blank image
        // and a hidden one must not, or the equality below would prove nothing.
        EXPECT_EQ(written != blank, c.shows) << c.where << ": the case stands where it means to";
        EXPECT_EQ(draw(true), written) << c.where;
    }
}

TEST(Canvas, FontSizesArePointsAt96Dpi)
{
    // Points become pixels at 96 per 72: 9 pt is exactly 12 px, and 14 pt is 18.67, rounded to 19.
    EXPECT_EQ(CanvasFont({QStringLiteral("Liberation Sans"), 9}).toQFont().pixelSize(), 12);
    EXPECT_EQ(CanvasFont({QStringLiteral("Liberation Sans"), 14}).toQFont().pixelSize(), 19);
    PainterCanvas painter(10, 10);
    RecordingCanvas recording(10, 10);
    const CanvasFont f{QStringLiteral("Liberation Sans"), 11, true};
    painter.setFont(f);
    recording.setFont(f);
    EXPECT_GT(painter.textWidth(QStringLiteral("R12")), 15);
    // Both canvas kinds must measure text alike, so a layout worked out on a recording canvas fits
    // the painted one.
    EXPECT_EQ(painter.textWidth(QStringLiteral("R12")), recording.textWidth(QStringLiteral("R12")));
    EXPECT_EQ(painter.textHeight(), recording.textHeight());
}

TEST(Canvas, AntialiasingOnlyWhereAsked)
{
    // Counts the pixels that are neither black nor white after a thick line and an ellipse, that
    // is, the partly blended ones.
    auto greys = [](bool smooth) {
        PainterCanvas c(40, 40, smooth);
        c.setPen(PenStyle::Solid, 4, kBlack);
        c.line(3, 5, 35, 30);
        c.ellipse(5, 5, 30, 25);
        return 40 * 40 - inked(c).size() - inked(c, kWhite).size();
    };
    // Without the flag not one grey pixel may appear; with it, some must.
    EXPECT_EQ(greys(false), 0);
    EXPECT_GT(greys(true), 0);
}

TEST(Canvas, PicturesTreatWhiteAsTransparent)
{
    QImage pic(2, 2, QImage::Format_RGB32);
    pic.fill(Qt::white);
    pic.setPixel(0, 0, qRgb(255, 0, 0));
    // The fourth argument is the background, blue here, so every white pixel of the opaque picture
    // must leave that blue showing.
    PainterCanvas c(8, 8, false, kBlue);
    c.drawPicture(1, 1, pic);
    EXPECT_EQ(at(c, 1, 1), kRed);
    EXPECT_EQ(at(c, 2, 1), kBlue);
    EXPECT_EQ(at(c, 2, 2), kBlue);
    // Scaled to 4 x 4, nearest pixel.
    c.clear(kBlue);
    // The 2 x 2 picture scaled to 4 x 4 turns its one red pixel into a 2 x 2 block at the drawing
    // point.
    c.drawPicture(2, 2, pic, 4, 4);
    EXPECT_EQ(inked(c, kRed), QStringList({"2,2", "3,2", "2,3", "3,3"}));
    // A picture with its own transparency keeps it.
    QImage alpha(2, 1, QImage::Format_ARGB32);
    alpha.setPixel(0, 0, qRgba(0, 0, 0, 0));
    alpha.setPixel(1, 0, qRgba(255, 0, 0, 255));
    c.clear(kBlue);
    // Here the alpha channel decides instead: the fully transparent pixel leaves the blue, the
    // opaque one is red.
    c.drawPicture(0, 0, alpha);
    EXPECT_EQ(at(c, 0, 0), kBlue);
    EXPECT_EQ(at(c, 1, 0), kRed);
}

// A premultiplied picture at its own size is blended onto the pixels without the painter; it must
// set every pixel the painter sets, on any background, through any clip, at the canvas's edges.
TEST(Canvas, PremultipliedPicturesSetThePixelsThePainterSets)
{
    // A fixed seed makes every run draw the same noise, so a failure can be repeated.
    QRandomGenerator random(23);
    auto noise = [&](QSize size) {
        // Opaque random backgrounds make any blending error show up as a changed pixel.
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, 0xFF000000u | (random.generate() & 0xFFFFFFu));
        return image;
    };
    // Every alpha, the fully transparent and fully opaque ones often, channels up to the alpha; on
    // the right, rows wholly clear or wholly opaque.
    QImage picture(37, 23, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Left of x 20 a pixel is fully clear, fully opaque or of random alpha with chances of
            // one in four, one in four and one half; from x 20, even rows are clear and odd rows
            // opaque.
            const int pick = x >= 20 ? y % 2 : int(random.bounded(4));
            const int alpha = pick == 0 ? 0 : pick == 1 ? 255 : int(random.bounded(256));
            // Each channel is drawn from 0 up to the alpha, so every pixel is a valid
            // premultiplied value.
            auto channel = [&] { return int(random.bounded(alpha + 1)); };
            picture.setPixel(x, y, qRgba(channel(), channel(), channel(), alpha));
        }
    QRegion twoPieces = QRegion(5, 3, 20, 9) + QRegion(30, 14, 50, 30);
    // An empty region stands for no clip: the painter then gets none, and the canvas is handed the
    // empty region and must treat it the same way.
    const QRegion clips[] = {QRegion(), QRegion(8, 6, 17, 11), twoPieces};
    // The places put the picture inside, over the top-left corner, past the right and bottom
    // edges, wholly off the left and wholly below.
    const QPoint places[] = {{10, 7}, {-9, -5}, {60, 40}, {-40, 0}, {3, 64}};
    for (const QRegion& clip : clips)
        for (const QPoint& at : places) {
            const QImage background = noise(QSize(80, 60));
            QImage painted = background;
            {
                // The painter lives in its own block so it has finished painting before the images
                // are compared.
                QPainter p(&painted);
                if (!clip.isEmpty())
                    p.setClipRegion(clip);
                p.drawImage(at, picture);
            }
            QImage blended = background;
            {
                // The canvas is scoped the same way, so it is gone before its image is compared.
                PainterCanvas c(&blended, true);
                c.setClip(clip);
                c.beginBatch();
                c.drawPicture(at.x(), at.y(), picture);
            }
            // QImage equality compares every pixel, so a difference of one in a single channel
            // fails the test.
            EXPECT_EQ(blended, painted) << "at " << at.x() << "," << at.y() << " through " << clip.rectCount()
                                        << " rectangles";
        }
}

// A three-byte canvas (the diagram's) must set exactly the pixels a four-byte one sets, by every
// kind of drawing, and keep its format through reuse and resizing.
TEST(Canvas, ThreeBytePicturesGetThePixelsOfFourByteOnes)
{
    // One picture keyed on white and one with real alpha, both used by the pictures case below.
    QImage keyed(3, 2, QImage::Format_RGB32);
    keyed.fill(Qt::white);
    keyed.setPixel(0, 0, qRgb(200, 30, 30));
    keyed.setPixel(2, 1, qRgb(10, 120, 250));
    QImage alpha(2, 2, QImage::Format_ARGB32);
    alpha.fill(qRgba(0, 0, 0, 0));
    alpha.setPixel(1, 1, qRgba(40, 200, 90, 255));
    const struct {
        const char* what;
        std::function<void(Canvas&)> draw;
    } cases[] = {
        {"a grey clear", [](Canvas& c) { c.clear(0x808080); }},
        {"a coloured clear", [](Canvas& c) { c.clear(0x123456); }},
        {"one-pixel lines",
         [](Canvas& c) {
             c.setPen(PenStyle::Solid, 1, kRed);
             c.line(1, 1, 37, 21);
             c.line(39, 2, 3, 28);
             c.setLastPixelDrawn(true);
             c.line(0, 29, 39, 29);
         }},
        {"dotted lines and a line far off the canvas",
         [](Canvas& c) {
             c.setPen(PenStyle::Dotted, 1, kBlue);
             c.polyline({{2, 3}, {30, 3}, {30, 25}});
             c.setPen(PenStyle::Solid, 1, kBlack);
             // A sloped line from about minus to plus a billion must clip the same way in both
             // formats.
             c.line(-INT_MAX / 2, 10, INT_MAX / 2, 12);
         }},
        {"wide lines, boxes and shapes",
         [](Canvas& c) {
             c.setPen(PenStyle::Solid, 3, 0x00A000);
             c.line(2, 20, 35, 5);
             c.setBrush(0xC0C000);
             c.rectangle(4, 4, 18, 14);
             c.ellipse(20, 10, 38, 28);
             c.polygon({{1, 28}, {10, 18}, {16, 28}});
             c.roundedRect(22, 1, 38, 9, 4, 4);
             c.setNoBrush();
             c.arc(3, 3, 30, 26, 20, 200);
             c.fillRect(30, 20, 36, 26, 0x4080FF);
             c.dot(12, 24);
             c.setPixel(39, 0, 0x00FFFF);
         }},
        {"text",
         [](Canvas& c) {
             c.setTextColour(kBlue);
             c.text(2, 2, QStringLiteral("R1 电灯"));
             CanvasFont turned;
             turned.angle = 900;
             c.setFont(turned);
             c.text(30, 28, QStringLiteral("L2"));
         }},
        {"pictures",
         [&](Canvas& c) {
             c.drawPicture(3, 3, keyed);
             c.drawPicture(10, 6, keyed, 9, 6);
             c.drawPicture(30, 20, alpha);
         }},
    };
    for (const auto& c : cases) {
        PainterCanvas four(40, 30);
        // An empty QImage makes the canvas create its own image, here in the three-byte RGB888
        // format on white.
        PainterCanvas three(QImage(), 40, 30, kWhite, QImage::Format_RGB888);
        ASSERT_EQ(three.image()->format(), QImage::Format_RGB888);
        c.draw(four);
        c.draw(three);
        // The three-byte image is converted to four bytes per pixel so the two can be compared
        // pixel for pixel.
        EXPECT_TRUE(three.image()->convertToFormat(QImage::Format_RGB32) == *four.image()) << c.what;
        EXPECT_FALSE(inked(four, kWhite).size() == 40 * 30) << c.what;  // something was drawn
    }

    // A picture of the same size and format is drawn into again; one of another format is not.
    PainterCanvas first(QImage(), 40, 30, kWhite, QImage::Format_RGB888);
    // takeImage hands the canvas's image out; passed back with the same size and format it is
    // reused, so its pixel buffer keeps its address and is cleared to the new background.
    QImage kept = first.takeImage();
    const uchar* bits = kept.constBits();
    PainterCanvas again(std::move(kept), 40, 30, kBlue, QImage::Format_RGB888);
    EXPECT_EQ(again.image()->constBits(), bits);
    EXPECT_EQ(at(again, 39, 29), kBlue);
    // With no format given the canvas uses RGB32, so the three-byte image handed in is replaced
    // rather than reused.
    PainterCanvas other(again.takeImage(), 40, 30, kWhite);
    EXPECT_EQ(other.image()->format(), QImage::Format_RGB32);
    // Resizing keeps the format; a control's three-byte image keeps its drawing.
    PainterCanvas grown(QImage(), 4, 4, kWhite, QImage::Format_RGB888);
    // Resizing a three-byte canvas keeps three bytes per pixel at the new size.
    grown.resize(50, 9);
    EXPECT_EQ(grown.image()->format(), QImage::Format_RGB888);
    EXPECT_EQ(grown.image()->size(), QSize(50, 9));
    // One large enough for a mapping of its own, of an odd width: its rows still start 4-aligned.
    QImage large = newCanvasImage(2001, 1500, QImage::Format_RGB888);
    EXPECT_EQ(large.bytesPerLine(), 6004);
    PainterCanvas onLarge(std::move(large), 2001, 1500, 0x808080, QImage::Format_RGB888);
    onLarge.setPen(PenStyle::Solid, 1, kRed);
    onLarge.setLastPixelDrawn(true);
    // The line ends on the very last pixel of the last row, with the last pixel drawn; the pixel
    // before its start and the one above its end must stay grey.
    onLarge.line(1990, 1499, 2000, 1499);
    EXPECT_EQ(at(onLarge, 2000, 1499), kRed);
    EXPECT_EQ(at(onLarge, 1989, 1499), 0x808080);
    EXPECT_EQ(at(onLarge, 2000, 1498), 0x808080);
    QImage shown(5, 5, QImage::Format_RGB888);
    shown.fill(Qt::red);
    // A canvas on an existing image draws into it in place without clearing it, so (0,0) stays
    // red.
    PainterCanvas onShown(&shown);
    onShown.setPixel(1, 1, kBlue);
    EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(1, 1), qRgb(0, 0, 255));
}

TEST(Canvas, CopiesOneCanvasOntoAnother)
{
    PainterCanvas back(6, 6, false, kWhite);
    back.setPixel(2, 3, kRed);
    PainterCanvas front(10, 10, false, kBlue);
    // copyFrom puts back's top-left at (1,1), so its pixel (2,3) lands at (3,4); the 6 x 6 copy
    // ends at 6, leaving (8,8) blue.
    front.copyFrom(back, 1, 1);
    EXPECT_EQ(at(front, 3, 4), kRed);
    EXPECT_EQ(at(front, 1, 1), kWhite);  // opaque copy: the white comes along
    EXPECT_EQ(at(front, 8, 8), kBlue);
    front.copyFrom(RecordingCanvas(5, 5));  // nothing to copy from a recording
    EXPECT_EQ(at(front, 1, 1), kWhite);
    // The BMP bytes begin with the "BM" signature and decode back to the same red pixel.
    const QByteArray bmp = back.bmpBytes();
    EXPECT_TRUE(bmp.startsWith("BM"));
    EXPECT_EQ(QImage::fromData(bmp, "BMP").pixel(2, 3) & 0xFFFFFF, 0xFF0000u);
}

TEST(Canvas, RecordingCanvasWritesEveryCall)
{
    RecordingCanvas c(100, 50);
    c.setPen(PenStyle::Dotted, 1, kRed);
    c.line(1, 2, 30, 2);
    c.polyline({{0, 0}, {5, 5}});
    c.setBrush(0x00FF00);
    c.ellipse(1, 1, 9, 9);
    c.dot(4, 4);
    c.text(3, 4, QStringLiteral("L1"));
    c.drawPicture(5, 6, QImage(7, 8, QImage::Format_RGB32), -1, 20);
    // Each call becomes one line of text. Colours are written as the six hex digits of the canvas
    // integer, so kRed appears as #0000ff; drawPicture with a width of -1 records the picture's
    // own width 7 and the given height 20.
    EXPECT_EQ(c.calls(), QStringList({"pen dotted 1 #0000ff", "line 1 2 30 2", "polyline 0,0 5,5", "brush #00ff00",
                                      "ellipse 1 1 9 9", "dot 4 4", "text 3 4 L1", "picture 5 6 7x20"}));
    // A recording canvas has no pixels, so image() returns null.
    EXPECT_EQ(c.image(), nullptr);
}

}  // namespace
}  // namespace qm
