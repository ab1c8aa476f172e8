// The apparatus pictures: designed sizes, and every terminal anchor landing on a drawn terminal.
#include "platform/canvas.h"
#include "render/pictures.h"

#include <QPainter>
#include <thread>
#include <gtest/gtest.h>

namespace qm {
namespace {

// Every part look the program draws, with the terminal anchors a wire end attaches to.
struct AnchorCase {
    QString kind;
    int state;
    // state and state2 are the two look numbers given to PictureCache::part. For "电源" and "二极管"
    // the cases set state2 to the loop value the code calls pol.
    int state2;
    // Points in the picture's own pixels where a wire end attaches, each of which must be solid.
    // An empty list still makes the anchor test require a non-null picture.
    QList<QPoint> anchors;
};

// The anchor test and the contact sheet share this list, so adding a look here checks it and shows
// it on the sheet.
QList<AnchorCase> anchorCases()
{
    QList<AnchorCase> cases;
    const QString source = QStringLiteral("电源");
    for (int pol = 0; pol <= 1; ++pol) {
        cases.append({source, 0, pol, {{21, 5}, {54, 5}}});
        // The right anchor moves 72 pixels for each n: n = 3 gives (216, 17), the last column of
        // the 217-pixel-wide state 3 picture, and n = 4 gives 288 in a 289-wide one.
        for (int n = 1; n <= 4; ++n)
            cases.append({source, n, pol, {{0, 17}, {72 * n, 17}}});
    }
    // In states 5 to 7 the two anchors swap their order between state2 0 and 1 and move by a few
    // pixels, so each state2 value needs its own points.
    cases.append({source, 5, 0, {{115, 60}, {38, 48}}});
    cases.append({source, 5, 1, {{39, 51}, {116, 63}}});
    cases.append({source, 6, 0, {{116, 60}, {138, 47}}});
    cases.append({source, 6, 1, {{137, 49}, {116, 64}}});
    cases.append({source, 7, 0, {{115, 60}, {84, 21}}});
    cases.append({source, 7, 1, {{85, 23}, {115, 63}}});
    for (int s = 0; s <= 1; ++s)
        cases.append({QStringLiteral("开关"), s, 0, {{23, 62}, {129, 62}}});
    for (int s = 0; s <= 3; ++s)
        cases.append({QStringLiteral("双掷"), s, 0, {{23, 62}, {94, 67}, {182, 62}}});
    for (const QString& lampKind : {QStringLiteral("电灯"), QStringLiteral("温变电灯")})
        for (int s = -1; s <= 7; ++s)
            cases.append({lampKind, s, 0, {{22, 96}, {128, 96}}});
    cases.append({QStringLiteral("电铃"), 0, 0, {{62, 105}, {89, 105}}});
    for (int s = -1; s <= 1; ++s)
        cases.append({QStringLiteral("电阻"), s, 0, {{26, 22}, {123, 22}}});
    cases.append({QStringLiteral("电阻箱"), 0, 0, {{20, 48}, {154, 48}}});
    // This look is the only one with four anchors.
    cases.append({QStringLiteral("变阻器"), 0, 0, {{48, 56}, {9, 12}, {200, 12}, {160, 56}}});
    cases.append({QStringLiteral("电动机"), 0, 0, {{28, 89}, {104, 103}}});
    cases.append({QStringLiteral("二极管"), 0, 0, {{42, 158}, {58, 143}}});
    cases.append({QStringLiteral("二极管"), 0, 1, {{43, 143}, {60, 158}}});
    for (const char* single : {"流计单", "流表单", "压表单"})
        cases.append({QString::fromUtf8(single), 0, 1, {{29, 139}, {121, 139}}});
    for (const char* dual : {"流表双", "压表双"})
        cases.append({QString::fromUtf8(dual), 0, 1, {{29, 139}, {74, 139}, {121, 139}}});
    cases.append({QStringLiteral("接线柱"), 0, 0, {{49, 23}}});
    for (int t = 0; t <= 1; ++t)
        cases.append({QStringLiteral("电热烧瓶"), 0, t, {{40, 225}, {80, 225}}});
    cases.append({QStringLiteral("多用表"), 0, 0, {}});
    // The same state values 13 and 525 build the picture that the clip test checks the wire on.
    cases.append({QStringLiteral("电阻测试"), 13, 525, {}});
    return cases;
}

// The designed sizes: each part's hit box is its picture's extent.
TEST(Pictures, EveryPartRendersAtItsDesignedSize)
{
    struct SizeCase {
        const char* kind;
        int state;
        QSize size;
    };
    // partPictureSize and the rendered picture are both checked against each size, so the hit box
    // and the drawing can't drift apart.
    const SizeCase sizes[] = {
        {"电源", 0, {76, 111}},    {"电源", 1, {73, 35}},     {"电源", 3, {217, 35}},      {"电源", 4, {289, 35}},
        {"电源", 5, {151, 201}},   {"电源", 6, {172, 201}},   {"电源", 7, {201, 201}},     {"开关", 0, {154, 81}},
        {"双掷", 2, {207, 81}},    {"电灯", 3, {154, 114}},   {"温变电灯", 7, {154, 114}}, {"电铃", 0, {155, 122}},
        {"电阻", 1, {151, 46}},    {"电阻箱", 0, {176, 113}}, {"变阻器", 50, {211, 75}},   {"电动机", 0, {166, 119}},
        {"二极管", 0, {101, 159}}, {"多用表", 0, {141, 252}}, {"流计单", 0, {150, 181}},   {"流表双", 1, {150, 181}},
        {"压表单", 0, {150, 181}}, {"接线柱", 0, {100, 45}},  {"电阻测试", 13, {579, 49}}, {"电热烧瓶", 0, {121, 417}},
    };
    PictureCache cache;
    for (const SizeCase& c : sizes) {
        const QString kind = QString::fromUtf8(c.kind);
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(partPictureSize(kind, c.state), c.size);
        EXPECT_EQ(cache.part({kind, c.state}).size(), c.size);
    }
    // Past the last state there is no size (state 8) and no picture (state 9). A kind that has no
    // picture also gives a null image.
    EXPECT_TRUE(partPictureSize(QStringLiteral("电源"), 8).isEmpty());
    EXPECT_TRUE(cache.part({QStringLiteral("电源"), 9}).isNull());
    EXPECT_TRUE(cache.part({QStringLiteral("注释")}).isNull());
}

// Out-of-range points count as not solid instead of failing. A point counts only if alpha is at
// least 200 and the colour isn't pure white, so faint edges and white highlights don't pass as
// terminals.
bool opaqueAt(const QImage& img, QPoint p)
{
    if (!img.rect().contains(p))
        return false;
    const QRgb px = img.pixel(p);
    // The mask drops the alpha byte from the ARGB value before comparing the colour to white.
    return qAlpha(px) >= 200 && (px & 0xFFFFFF) != 0xFFFFFF;
}

TEST(Pictures, EveryTerminalAnchorLiesOnADrawnTerminal)
{
    PictureCache cache;
    for (const AnchorCase& c : anchorCases()) {
        // Each anchor is checked in all six looks, three colour values times lit and unlit, since
        // any of them may be the one drawn.
        for (int colour = 0; colour <= 2; ++colour) {
            for (bool lit : {false, true}) {
                // The fields are kind, state, state2, colour, lit, and then a sixth field that
                // other tests vary as 0 and 1 for "电铃" and "电动机".
                PartLook look{c.kind, c.state, c.state2, colour, lit, 0};
                const QImage& img = cache.part(look);
                ASSERT_FALSE(img.isNull()) << c.kind.toStdString() << " " << c.state;
                for (const QPoint& a : c.anchors)
                    EXPECT_TRUE(opaqueAt(img, a)) << c.kind.toStdString() << " state " << c.state << " state2 "
                                                  << c.state2 << " anchor " << a.x() << "," << a.y();
            }
        }
    }
    // The sliding parts carry their own terminals and contacts.
    EXPECT_TRUE(opaqueAt(cache.benchClip(1), {17, 17}));
    // Clip 2 is checked at its own contact point, which differs from clip 1's (17, 17).
    EXPECT_TRUE(opaqueAt(cache.benchClip(2), {22, 17}));
    for (int probe = 1; probe <= 2; ++probe) {
        const QImage& img = cache.probe(probe);
        const QPoint tip = probeTipOffset(probe);
        // Probe 1's shaft runs right and up from its tip, while probe 2's runs left and up. Steps
        // t = 1, 8, …, 78 give twelve samples along the diagonal.
        const int dir = probe == 1 ? 1 : -1;
        for (int t = 1; t <= 78; t += 7)
            EXPECT_TRUE(opaqueAt(img, tip + QPoint(dir * t, -t))) << "probe " << probe << " t " << t;
        // One pixel inside the handle's end, towards the tip side, must still be solid.
        EXPECT_TRUE(opaqueAt(img, probeHandleEnd(probe) + QPoint(-dir, 1))) << probe;
    }
}

// The posts tell the terminals apart by colour: "∧" red, "∨" black, except the motor's "∨",
// which is blue (the help speaks of its red and blue posts).
TEST(Pictures, TerminalPostsAreColouredByTheirRole)
{
    enum Colour { Red, Black, Blue };
    struct Case {
        const char* kind;
        int state, state2;
        QPoint anchor;
        Colour colour;
    };
    const Case cases[] = {
        {"电动机", 0, 0, {104, 103}, Red},  {"电动机", 0, 0, {28, 89}, Blue}, {"流表单", 0, 1, {121, 139}, Red},
        {"流表单", 0, 1, {29, 139}, Black}, {"流表双", 0, 1, {74, 139}, Red}, {"电源", 0, 0, {21, 5}, Red},
        {"电源", 0, 0, {54, 5}, Black},     {"电源", 0, 1, {21, 5}, Black},   {"电源", 5, 0, {115, 60}, Red},
        {"电源", 5, 0, {38, 48}, Black},    {"电源", 5, 1, {116, 63}, Black}, {"电源", 7, 1, {85, 23}, Red},
    };
    PictureCache cache;
    for (const Case& c : cases) {
        const QImage& img = cache.part({QString::fromUtf8(c.kind), c.state, c.state2});
        // The cap's ring, right of the brass centre.
        const QColor px(img.pixel(c.anchor + QPoint(4, 0)));
        const int r = px.red(), g = px.green(), b = px.blue();
        // Blue is tested first, needing blue to exceed red by 40 and green by 20. Red then needs
        // red to beat both other channels by 60. Anything else counts as Black, for example (200,
        // 30, 30) reads as Red.
        const Colour seen = b > r + 40 && b > g + 20 ? Blue : r > b + 60 && r > g + 60 ? Red : Black;
        EXPECT_EQ(seen, c.colour) << c.kind << " " << c.state << "/" << c.state2 << " at " << c.anchor.x() << ","
                                  << c.anchor.y() << ": " << px.name().toStdString();
        if (c.colour == Black) {
            // Because Black is the fallback, a washed-out or grey post would also land there. The
            // brightest channel must stay under 110 for a post to truly pass as black.
            EXPECT_LT(std::max({r, g, b}), 110) << c.kind << " " << px.name().toStdString();
        }
    }
}

// A part is hit where its picture is: nothing solid is drawn outside the part's hit box.
TEST(Pictures, SolidContentStaysInsideTheHitBox)
{
    struct Box {
        const char* kind;
        int state;
        // Built from two corner points, the rectangle includes its right and bottom edges.
        // (0,0)–(75,110) covers 76×111 pixels, exactly the designed size of "电源" state 0.
        QRect box;  // inclusive bounds
    };
    const Box boxes[] = {
        {"电源", 0, QRect(QPoint(0, 0), QPoint(75, 110))},   {"电源", 2, QRect(QPoint(0, 0), QPoint(144, 34))},
        {"电源", 5, QRect(QPoint(0, 30), QPoint(150, 200))}, {"电源", 6, QRect(QPoint(0, 20), QPoint(171, 200))},
        {"电源", 7, QRect(QPoint(0, 0), QPoint(200, 200))},  {"电灯", 0, QRect(QPoint(0, 30), QPoint(153, 113))},
        {"电灯", 7, QRect(QPoint(0, 30), QPoint(153, 113))}, {"温变电灯", -1, QRect(QPoint(0, 30), QPoint(153, 113))},
    };
    PictureCache cache;
    for (const Box& b : boxes) {
        // Each box is checked for both state2 values, since the look differs between them.
        for (int pol = 0; pol <= 1; ++pol) {
            const QImage& img = cache.part({QString::fromUtf8(b.kind), b.state, pol});
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (qAlpha(img.pixel(x, y)) > 128) {
                        // ASSERT stops at the first stray pixel, so a wrong picture reports one
                        // point instead of flooding the output.
                        ASSERT_TRUE(b.box.contains(x, y)) << b.kind << " " << b.state << " at " << x << "," << y;
                    }
        }
    }
}

// The sliding parts meet what they slide on over their whole travel.
TEST(Pictures, SlidersAndClipsTouchTheirTracks)
{
    PictureCache cache;
    const QImage& rheostat = cache.part({QStringLiteral("变阻器")});
    const QImage& knob = cache.rheostatKnob();
    // The knob's contact (its lowest solid pixel) rests on the coil at both ends of its travel.
    int contactY = -1, contactX = -1;
    // The scan goes up from the bottom row until some row has a solid pixel. The break ends the
    // inner loop at that row's leftmost solid pixel, and the outer condition then stops once
    // contactY is set.
    for (int y = knob.height() - 1; y >= 0 && contactY < 0; --y)
        for (int x = 0; x < knob.width(); ++x)
            if (qAlpha(knob.pixel(x, y)) > 128) {
                contactY = y, contactX = x;
                break;
            }
    // This also fails when no solid pixel was found, since contactY stays -1.
    ASSERT_GE(contactY, 25);
    for (int position : {0, 50, 100}) {
        // The point is one pixel below the knob's contact, placed as the knob sits on the rheostat
        // picture at travel positions 0, 50 and 100.
        const QPoint onCoil(position + kRheostatKnobDx + contactX, contactY + 1);
        EXPECT_TRUE(opaqueAt(rheostat, onCoil)) << position;
    }
    // The clips' jaws grip the test wire: clip 1's at its right edge, clip 2's at its left.
    const QImage& bench = cache.part({QStringLiteral("电阻测试"), 13, 525});
    const int wireY = 36;
    // Samples every 37 pixels from x = 13 along row 36 must all lie on the drawn test wire.
    for (int x = 13; x < 570; x += 37)
        EXPECT_TRUE(opaqueAt(bench, {x, wireY})) << x;
    // Clip 1 is 37 pixels wide, so x = 36 is its last column, the jaw at its right edge.
    EXPECT_TRUE(opaqueAt(cache.benchClip(1), {36, wireY}));
    // Clip 2 is drawn shifted by kBenchClip2Dx, so the wire's x = 7 falls at 7 − kBenchClip2Dx in
    // the clip's own pixels.
    EXPECT_TRUE(opaqueAt(cache.benchClip(2), {7 - kBenchClip2Dx, wireY}));
}

TEST(Pictures, StatesLookDifferent)
{
    PictureCache cache;
    // Looks differ when their images differ in size or in any pixel.
    auto differ = [&](PartLook a, PartLook b) { return cache.part(a) != cache.part(b); };
    EXPECT_TRUE(differ({QStringLiteral("开关"), 0}, {QStringLiteral("开关"), 1}));
    for (int s = 0; s < 3; ++s)
        EXPECT_TRUE(differ({QStringLiteral("双掷"), s}, {QStringLiteral("双掷"), s + 1}));
    // Every neighbouring pair of levels from -1 to 7 must differ.
    for (int level = -1; level < 7; ++level)
        EXPECT_TRUE(differ({QStringLiteral("电灯"), level}, {QStringLiteral("电灯"), level + 1})) << level;
    EXPECT_TRUE(differ({QStringLiteral("电灯"), 3}, {QStringLiteral("温变电灯"), 3}));
    EXPECT_TRUE(differ({QStringLiteral("电阻"), 0}, {QStringLiteral("电阻"), 1}));
    EXPECT_TRUE(differ({QStringLiteral("电阻"), 0}, {QStringLiteral("电阻"), -1}));
    // Only the sixth field changes here, so that field alone must change the drawing.
    EXPECT_TRUE(differ({QStringLiteral("电铃"), 0, 0, 0, false, 0}, {QStringLiteral("电铃"), 0, 0, 0, false, 1}));
    EXPECT_TRUE(differ({QStringLiteral("电动机"), 0, 0, 0, false, 0}, {QStringLiteral("电动机"), 0, 0, 0, false, 1}));
    EXPECT_TRUE(differ({QStringLiteral("二极管"), 0, 0, 0, false}, {QStringLiteral("二极管"), 0, 0, 0, true}));
    EXPECT_TRUE(differ({QStringLiteral("二极管"), 0, 0, 0, true}, {QStringLiteral("二极管"), 0, 0, 2, true}));
    EXPECT_TRUE(differ({QStringLiteral("流表双")}, {QStringLiteral("压表双")}));
    EXPECT_NE(cache.zeroScrew(1), cache.zeroScrew(2));
    EXPECT_NE(cache.fire(0), cache.fire(1));
    // A lamp glows more with each step: its halo above the bulb grows stronger.
    int last = -1;
    for (int level = 0; level <= 6; ++level) {
        // The pixel at (51, 46), above the bulb, must grow strictly more opaque from level 0 to 6.
        // Starting last at -1 lets level 0 be fully transparent there.
        const int glow = qAlpha(cache.part({QStringLiteral("电灯"), level}).pixel(51, 46));
        EXPECT_GT(glow, last) << level;
        last = glow;
    }
    // At level 7 that pixel is transparent again.
    EXPECT_EQ(qAlpha(cache.part({QStringLiteral("电灯"), 7}).pixel(51, 46)), 0);
}

// A general-purpose meter's scale is numbered for its range; dual-range faces are fixed.
TEST(Pictures, SingleRangeScalesFollowTheirRange)
{
    PictureCache cache;
    const QString volts = QStringLiteral("压表单");
    const QImage& plain = cache.part({volts});
    // The seventh field is the range. A different range redraws the numbers but keeps the
    // picture's size.
    EXPECT_EQ(cache.part({volts, 0, 0, 0, false, 0, 15.0}).size(), plain.size());
    EXPECT_NE(cache.part({volts, 0, 0, 0, false, 0, 10.0}), cache.part({volts, 0, 0, 0, false, 0, 300.0}));
    EXPECT_NE(cache.part({QStringLiteral("流计单"), 0, 0, 0, false, 0, 0.0003}),
              cache.part({QStringLiteral("流计单"), 0, 0, 0, false, 0, 0.003}));
    // A dual-range face ignores the range value: 10.0 gives the same pixels as the default look.
    EXPECT_EQ(cache.part({QStringLiteral("流表双"), 1, 0, 0, false, 0, 10.0}),
              cache.part({QStringLiteral("流表双"), 1}));
    EXPECT_NE(cache.enlargedDial(volts, 10.0), cache.enlargedDial(volts, 60.0));
    EXPECT_EQ(cache.enlargedDial(volts, 10.0).size(), cache.enlargedDial(volts).size());
}

// Callers hold a picture while they ask for the next one: what the cache handed out must stay
// in place, with its pixels, however many pictures are rendered after it.
TEST(Pictures, AHandedOutPictureSurvivesLaterOnes)
{
    PictureCache cache;
    // first is a reference into the cache's storage, not a copy.
    const QImage& first = cache.part({QStringLiteral("电阻")});
    const QImage copy = first;
    for (int frame = 0; frame < 3; ++frame)
        cache.fire(frame);
    for (int picture = 1; picture <= 10; ++picture)
        cache.zeroScrew(picture);
    for (int degrees = 0; degrees < 360; degrees += 2)
        cache.multimeterKnob(degrees);
    for (int digit = 0; digit <= 9; ++digit)
        cache.resistanceBoxDial(digit);
    // After about 200 more pictures (3 fires, 10 screws, 180 knob angles, 10 dials), asking again
    // must return the same address with the same pixels. The cache must not move or redraw what it
    // has already handed out.
    EXPECT_EQ(&first, &cache.part({QStringLiteral("电阻")}));
    EXPECT_EQ(first, copy);
}

// The parts box is drawn first, on the window's thread: what its labels and pictures leave on that
// thread's font faces must not change the full-size pictures drawn after it, which have to match
// those of a thread that never drew the box. Each side runs on a fresh thread, whose font faces no
// earlier test has used.
TEST(Pictures, PartsBoxLeavesTheFullSizePicturesAlone)
{
    const QStringList kinds = {QStringLiteral("电热烧瓶"), QStringLiteral("流表双"), QStringLiteral("多用表"),
                               QStringLiteral("电灯"), QStringLiteral("电阻箱")};
    // Each call renders on a new thread and joins it before pictures is returned, so the list
    // holds only what that one thread drew.
    auto draw = [&](bool boxFirst) {
        QList<QImage> pictures;
        std::thread([&] {
            PictureCache cache;
            if (boxFirst)
                for (int entry = 1; entry <= 20; ++entry)
                    cache.paletteButton(entry);
            for (const QString& kind : kinds)
                pictures.append(cache.part({kind}));
        }).join();
        return pictures;
    };
    const QList<QImage> alone = draw(false);
    // QImage equality is pixel-exact, so any change in the way text was drawn shows up.
    const QList<QImage> afterBox = draw(true);
    ASSERT_EQ(alone.size(), afterBox.size());
    for (qsizetype i = 0; i < alone.size(); ++i)
        EXPECT_TRUE(alone[i] == afterBox[i]) << kinds[i].toStdString();
}

// The parts-box pictures kept as bytes come back exactly; bytes of another length are no sheet,
// and a cache refuses a sheet of another size and goes on drawing its pictures.
TEST(Pictures, PartsBoxSheetRoundTripsAndAWrongOneIsRefused)
{
    const QImage sheet = drawPaletteSheet();
    // The sheet is the 20 palette buttons of 77×24 stacked vertically, 480 pixels high.
    ASSERT_EQ(sheet.size(), QSize(77, 24 * 20));
    const QByteArray bytes = paletteSheetBytes(sheet);
    EXPECT_TRUE(paletteSheetFromBytes(bytes) == sheet);
    // The lengths tried are none, one byte short and four bytes long. left truncates the bytes,
    // and leftJustified pads the longer case with four zero bytes, so each one is the wrong
    // length.
    for (const qsizetype length : {qsizetype(0), bytes.size() - 1, bytes.size() + 4})
        EXPECT_TRUE(paletteSheetFromBytes(bytes.left(length).leftJustified(length, '\0')).isNull()) << length;

    // A cache given a sheet shows it, not its own drawing.
    QImage painted(sheet.size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(QColor(10, 200, 30));
    PictureCache fromSheet;
    ASSERT_TRUE(fromSheet.usePaletteSheet(painted));
    EXPECT_EQ(fromSheet.paletteButton(7).size(), QSize(77, 24));
    // Button 7 is cut from rows 144 to 167 of the sheet, so the flat fill shows through at its
    // middle.
    EXPECT_EQ(fromSheet.paletteButton(7).pixel(40, 12), qRgb(10, 200, 30));
    // (0, 23) in button 20 is the sheet's last row, 479, which checks that the cut reaches the
    // bottom edge.
    EXPECT_EQ(fromSheet.paletteButton(20).pixel(0, 23), qRgb(10, 200, 30));
    EXPECT_TRUE(fromSheet.paletteButton(21).isNull());

    PictureCache refused;
    // A sheet one button short, 456 pixels high, is refused, as is a null image.
    EXPECT_FALSE(refused.usePaletteSheet(painted.copy(0, 0, 77, 24 * 19)));
    EXPECT_FALSE(refused.usePaletteSheet(QImage()));
    // After a refused sheet the cache draws its buttons as a fresh cache does.
    EXPECT_TRUE(refused.paletteButton(7) == PictureCache().paletteButton(7));
    EXPECT_NE(refused.paletteButton(7).pixel(40, 12), qRgb(10, 200, 30));
}

TEST(Pictures, SmallPicturesHaveTheirSizes)
{
    PictureCache cache;
    for (int entry = 1; entry <= 20; ++entry)
        EXPECT_EQ(cache.paletteButton(entry).size(), QSize(77, 24)) << entry;
    EXPECT_TRUE(cache.paletteButton(21).isNull());
    // paletteKinds has 20 entries, matching buttons 1 to 20, and button 21 is null.
    EXPECT_EQ(paletteKinds().size(), 20);
    EXPECT_EQ(cache.statePicture(true).size(), QSize(12, 12));
    EXPECT_EQ(cache.statePicture(false).size(), QSize(12, 12));
    EXPECT_NE(cache.statePicture(true), cache.statePicture(false));
    EXPECT_EQ(cache.pageTriangle(true).size(), QSize(23, 24));
    EXPECT_NE(cache.pageTriangle(true), cache.pageTriangle(false));
    EXPECT_EQ(cache.rheostatKnob().size(), QSize(29, 33));
    EXPECT_EQ(cache.benchClip(1).size(), QSize(37, 49));
    EXPECT_EQ(cache.clockFace().size(), kClockFaceSize);
    EXPECT_EQ(cache.zeroScrew(10).size(), QSize(11, 11));
    // A zoomed screw is the 11-pixel screw scaled by the zoom factor on both sides.
    EXPECT_EQ(cache.zeroScrew(4, kDialZoom).size(), QSize(11 * kDialZoom, 11 * kDialZoom));
    EXPECT_EQ(cache.enlargedDial(QStringLiteral("压表双")).size(), QSize(150 * kDialZoom, kDialHeight * kDialZoom));
    EXPECT_TRUE(cache.enlargedDial(QStringLiteral("多用表")).isNull());
    EXPECT_EQ(cache.zeroScrewHand(1).size(), kZeroScrewHandSize);
    EXPECT_EQ(cache.multimeterPanelFace().size(), QSize(141 * kMultimeterPanelZoom, 252 * kMultimeterPanelZoom));
    EXPECT_EQ(cache.multimeterKnob(0, kMultimeterPanelZoom).size(),
              QSize(kMultimeterKnobSize * kMultimeterPanelZoom, kMultimeterKnobSize * kMultimeterPanelZoom));
    for (int digit = 0; digit <= 9; ++digit) {
        EXPECT_EQ(cache.resistanceBoxDial(digit).size(), kResistanceBoxDialSize);
        if (digit > 0) {
            EXPECT_NE(cache.resistanceBoxDial(digit), cache.resistanceBoxDial(digit - 1)) << digit;
        }
    }
    // Hand 2 is hand 1 flipped left to right.
    EXPECT_EQ(cache.zeroScrewHand(2), cache.zeroScrewHand(1).mirrored(true, false));
    // The hand is solid just below and right of its tip point, where it meets the screw.
    EXPECT_GT(qAlpha(cache.zeroScrewHand(1).pixel(kZeroScrewHandTip + QPoint(1, 2))), 128);
    EXPECT_EQ(cache.multimeterKnob(30).size(), QSize(kMultimeterKnobSize, kMultimeterKnobSize));
    const QCursor brush = cache.brushCursor();
    // The hot spot (11, 26) lies inside the 32×32 pixmap.
    EXPECT_EQ(brush.hotSpot(), QPoint(11, 26));
    EXPECT_EQ(brush.pixmap().size(), QSize(32, 32));
    EXPECT_EQ(cache.eraserCursor().hotSpot(), QPoint(6, 13));
}

TEST(Pictures, ColourStripsAreExactAndOpaque)
{
    PictureCache cache;
    const QImage& small = cache.colourStrip(false);
    const QImage& large = cache.colourStrip(true);
    ASSERT_EQ(small.size(), QSize(130, 24));
    ASSERT_EQ(large.size(), QSize(195, 36));
    // Having no alpha channel makes every strip pixel opaque.
    EXPECT_FALSE(small.hasAlphaChannel());
    // Black and white can be picked, and the hues run across the strip.
    EXPECT_EQ(small.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(small.pixel(0, 23) & 0xFFFFFF, 0u);
    EXPECT_EQ(large.pixel(0, 35) & 0xFFFFFF, 0u);
    EXPECT_NE(small.pixel(40, 12), small.pixel(90, 12));
    EXPECT_NE(small.pixel(40, 12), large.pixel(40, 12));
    // Computed, so two caches give the same pixels.
    PictureCache other;
    // Two caches building the same strip must give identical images.
    EXPECT_EQ(other.colourStrip(true), large);
    // Every pixel is the grey or the HSL colour QColor itself makes of its place, so colours
    // picked from the strip stay those of earlier versions.
    for (const QImage* strip : {&small, &large}) {
        // The grey column is a thirteenth of the width: 10 pixels of the 130-wide strip and 15 of
        // the 195-wide one.
        const int w = strip->width(), h = strip->height(), greyWidth = w / 13;
        int wrong = 0;
        for (int y = 0; y < h; ++y) {
            // v runs from 0 in the top row to 1 in the bottom row.
            const double v = double(y) / (h - 1);
            for (int x = 0; x < w; ++x) {
                const int level = int(std::lround(255 * (1.0 - v)));
                // The hue is the position past the grey column over the remaining width.
                // Saturation is 1 and lightness falls from 0.85 to 0.15. On the small strip, x =
                // 40, y = 12 gives hue 30/120 = 0.25 and lightness 0.85 − 0.7 × 12/23 ≈ 0.485.
                const QColor expected = x < greyWidth ? QColor(level, level, level)
                                                      : QColor::fromHslF(float(double(x - greyWidth) / (w - greyWidth)),
                                                                         1.0f, float(0.85 - 0.7 * v));
                wrong += strip->pixel(x, y) != expected.rgb();
            }
        }
        EXPECT_EQ(wrong, 0) << w << "x" << h;
    }
}

TEST(Pictures, NeedleTurnsAboutThePivot)
{
    PictureCache cache;
    const QString kind = QStringLiteral("流表双");
    const MeterGeometry g = meterGeometry(kind);
    PainterCanvas canvas(150, 181, true);
    canvas.drawPicture(0, 0, cache.part({kind}));
    // The zero angle is converted from degrees to radians for drawMeterNeedle and for the cosine
    // and sine below.
    const double zero = g.zeroDegrees * M_PI / 180.0;
    drawMeterNeedle(canvas, 0, 0, kind, zero);
    // The point sampled is 3 pixels short of the needle's full length, truncated to whole pixels,
    // so it falls on the needle's body rather than its thin tip.
    const QPoint tip =
        g.pivot + QPoint(int((g.needleLength - 3) * std::cos(zero)), int((g.needleLength - 3) * std::sin(zero)));
    EXPECT_LT(QColor(canvas.image()->pixel(tip)).lightness(), 80);
    // The needle stays inside the face window at both ends of the scale.
    for (double deg : {g.zeroDegrees, g.fullDegrees}) {
        const double a = deg * M_PI / 180.0;
        const QPoint end = g.pivot + QPoint(int(g.needleLength * std::cos(a)), int(g.needleLength * std::sin(a)));
        // Both end positions must stay inside the face window, the rectangle from (8, 8) that is
        // 134×100.
        EXPECT_TRUE(QRect(8, 8, 134, 100).contains(end)) << deg;
    }
}

TEST(Pictures, ClockHandPointsAtTheMinutes)
{
    struct Case {
        double minutes;
        QPoint towards;  // a point on the hand, from the centre
    };
    // Screen y grows downward, so minute 0 points up at (0, −18) and minute 15 points right,
    // turning clockwise.
    const Case cases[] = {{0, {0, -18}}, {15, {18, 0}}, {30, {0, 18}}, {45, {-18, 0}}};
    for (const Case& c : cases) {
        PainterCanvas canvas(kClockFaceSize.width(), kClockFaceSize.height(), true);
        drawClockHand(canvas, 0, 0, c.minutes);
        const QPoint on = kClockCentre + c.towards;
        const QPoint opposite = kClockCentre - c.towards;
        EXPECT_EQ(canvas.image()->pixel(on) & 0xFFFFFF, 0xC01010u) << c.minutes;
        // The opposite point must stay white, which shows the hand doesn't run through the centre
        // to the other side.
        EXPECT_EQ(canvas.image()->pixel(opposite) & 0xFFFFFF, 0xFFFFFFu) << c.minutes;
    }
}

// Writes every picture onto one sheet when QM_CONTACT_SHEET names a file, for looking at them.
TEST(Pictures, ContactSheet)
{
    const QString path = qEnvironmentVariable("QM_CONTACT_SHEET");
    // Without the variable the test is reported as skipped, not passed.
    if (path.isEmpty())
        GTEST_SKIP() << "set QM_CONTACT_SHEET to write the sheet";
    PictureCache cache;
    QList<QImage> pictures;
    for (const AnchorCase& c : anchorCases())
        pictures.append(cache.part({c.kind, c.state, c.state2, 0, true, 0}));
    for (int colour = 0; colour <= 2; ++colour)
        pictures.append(cache.part({QStringLiteral("二极管"), 0, 0, colour, colour != 1, 0}));
    pictures.append(cache.part({QStringLiteral("电铃"), 0, 0, 0, false, 1}));
    pictures.append(cache.part({QStringLiteral("压表单"), 0, 0, 0, false, 0, 10.0}));
    pictures.append(cache.part({QStringLiteral("流计单"), 0, 0, 0, false, 0, 0.0003}));
    pictures.append(cache.part({QStringLiteral("流表单"), 0, 0, 0, false, 0, 0.6}));
    for (int f = 1; f < 4; ++f)
        pictures.append(cache.part({QStringLiteral("电动机"), 0, 0, 0, false, f}));
    pictures << cache.rheostatKnob() << cache.benchClip(1) << cache.benchClip(2) << cache.probe(1) << cache.probe(2)
             << cache.multimeterKnob(-40) << cache.clockFace() << cache.fire(0) << cache.fire(1) << cache.fire(2)
             << cache.statePicture(true) << cache.statePicture(false) << cache.pageTriangle(true)
             << cache.pageTriangle(false) << cache.colourStrip(false) << cache.colourStrip(true)
             << cache.zeroScrewHand(1) << cache.zeroScrewHand(2) << cache.resistanceBoxDial(0)
             << cache.resistanceBoxDial(7);
    for (int n = 1; n <= 10; ++n)
        pictures << cache.zeroScrew(n);
    for (int e = 1; e <= 20; ++e)
        pictures << cache.paletteButton(e);
    const int sheetWidth = 1400;
    PainterCanvas sheet(sheetWidth, 2900, true, 0xFFFFFF);
    // Pictures are laid out in rows with 6-pixel gaps. A picture that would cross the 1400-pixel
    // edge starts a new row below the tallest picture of the current row.
    int x = 4, y = 4, rowHeight = 0;
    for (const QImage& img : pictures) {
        if (x + img.width() > sheetWidth) {
            x = 4;
            y += rowHeight + 6;
            rowHeight = 0;
        }
        sheet.drawPicture(x, y, img);
        x += img.width() + 6;
        rowHeight = std::max(rowHeight, img.height());
    }
    // A rheostat with its knob, a bench with clips, a meter with needle and screw, a multimeter with probes.
    y += rowHeight + 10;
    sheet.drawPicture(4, y, cache.part({QStringLiteral("变阻器")}));
    sheet.drawPicture(4 + 30 + kRheostatKnobDx, y, cache.rheostatKnob());
    sheet.drawPicture(230, y, cache.part({QStringLiteral("电阻测试")}));
    sheet.drawPicture(230 + 100, y, cache.benchClip(1));
    sheet.drawPicture(230 + 300 + kBenchClip2Dx, y, cache.benchClip(2));
    const QString meterKind = QStringLiteral("压表双");
    const MeterGeometry g = meterGeometry(meterKind);
    sheet.drawPicture(830, y, cache.part({meterKind}));
    sheet.drawPicture(830 + g.zeroScrew.x(), y + g.zeroScrew.y(), cache.zeroScrew(3));
    drawMeterNeedle(sheet, 830, y, meterKind, 280 * M_PI / 180.0);
    const QString mm = QStringLiteral("多用表");
    sheet.drawPicture(1000, y, cache.part({mm}));
    drawMeterNeedle(sheet, 1000, y, mm, 250 * M_PI / 180.0);
    sheet.drawPicture(1000 + kMultimeterKnobCentre.x() - kMultimeterKnobSize / 2,
                      y + kMultimeterKnobCentre.y() - kMultimeterKnobSize / 2, cache.multimeterKnob(-60));
    // Subtracting the tip offset puts each probe's tip at the given point on the multimeter
    // picture.
    sheet.drawPicture(1000 - 1 - probeTipOffset(1).x(), y + 348 - probeTipOffset(1).y(), cache.probe(1));
    sheet.drawPicture(1000 + 77 - probeTipOffset(2).x(), y + 348 - probeTipOffset(2).y(), cache.probe(2));
    // An enlarged dial with its needle, zero screw and the hand on the screw.
    const int dx = 1140 - 150 * kDialZoom / 2, dy = y + 380;
    const QString galvanometer = QStringLiteral("流计单");
    const MeterGeometry gg = meterGeometry(galvanometer);
    sheet.drawPicture(dx, dy, cache.enlargedDial(galvanometer));
    const QPoint screw = gg.zeroScrew * kDialZoom;
    sheet.drawPicture(dx + screw.x(), dy + screw.y(), cache.zeroScrew(6, kDialZoom));
    // The hand is placed so its tip falls 16 pixels right of and below the zoomed screw's corner.
    sheet.drawPicture(dx + screw.x() + 16 - kZeroScrewHandTip.x(), dy + screw.y() + 16 - kZeroScrewHandTip.y(),
                      cache.zeroScrewHand(1));
    const double a = 240 * M_PI / 180.0;
    const QPoint pivot = gg.pivot * kDialZoom;
    sheet.setPen(PenStyle::Solid, 4, 0x101010);
    sheet.line(dx + pivot.x(), dy + pivot.y(), dx + pivot.x() + int(gg.needleLength * kDialZoom * std::cos(a)),
               dy + pivot.y() + int(gg.needleLength * kDialZoom * std::sin(a)));
    // The saved image is cut just below the enlarged dial, the lowest thing drawn. A failed save
    // fails the test.
    ASSERT_TRUE(sheet.image()->copy(0, 0, sheetWidth, dy + kDialHeight * kDialZoom + 4).save(path));
}

}  // namespace
}  // namespace qm
