/*
 * Renders every apparatus picture by substituting named parameters into SVG resources, then
 * painting terminal-post caps, meter scales and labels on top with PicturePainter. lookKey reduces
 * a PartLook to the few numbers that change its look, partPicture dispatches on the kind to one
 * drawing function, and PictureCache keeps the results under string keys so each look is drawn
 * once. The post caps are shared across all parts in a separate map guarded by a mutex. The same
 * drawings feed the palette buttons, which can be stacked into one sheet, flattened to raw RGBA
 * bytes and read back.
 */
#include "render/pictures.h"

#include "platform/canvas.h"
#include "platform/picture_painter.h"

#include "model/records.h"

#include <QFontMetrics>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>

// Resources in a static library are only linked when referenced.
static void initPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace qm {

namespace {

using Params = QList<std::pair<QString, QString>>;

// The cap colours. int(style) is half of postCap's map key, so the order of these values decides
// which cached cap each style finds.
enum class Post { Red, Black, Blue, Brass };

// anchor is the cap's centre in the picture's designed coordinates. size is the cap's side in
// designed pixels, and drawPosts multiplies it at whole-number zooms.
struct PostAt {
    QPoint anchor;
    Post style;
    int size = 15;
};

// Six significant digits in the shortest form, as used for SVG numbers: 22.5 gives "22.5" and 1 /
// 6.0 gives "0.166667".
QString num(double v) { return QString::number(v, 'g', 6); }

// SVGs render into this fully transparent premultiplied image, so anything the art leaves
// unpainted stays see-through.
QImage blank(QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Pure white is the transparent colour: antialiasing never produces it on our art, but a stray
// white pixel must not show as opaque when a canvas keys white.
void keyWhite(QImage& img)
{
    // Rows are read as packed QRgb through scanLine, which needs a 32-bit format such as the one
    // blank makes.
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Only opaque pure white matches. In premultiplied ARGB a partly transparent pixel has
            // alpha below FF, so it is never touched.
            if (row[x] == 0xFFFFFFFFu)
                row[x] = 0xFFFEFEFEu;
        }
    }
}

// One post cap per style and size: every part and every zoom shares it, so the post art is parsed
// a handful of times in the program's life rather than once a post.
const QImage& postCap(Post style, int size)
{
    // Pictures may be drawn on more than one thread (the tests draw on several).
    static std::mutex guard;
    // The lock covers both the lookup and the insert, so two threads asking for a new cap cannot
    // render it twice. std::map nodes do not move, so a returned reference stays valid after later
    // inserts.
    const std::lock_guard<std::mutex> lock(guard);
    // The size in the key is the final pixel size, so zoom 2 of a 15 px cap is stored as 30, apart
    // from the zoom-1 cap of 15.
    static std::map<std::pair<int, int>, QImage> caps;
    const auto key = std::make_pair(int(style), size);
    if (const auto it = caps.find(key); it != caps.end())
        return it->second;
    // LIGHT and DARK are the two shades substituted into post.svg. The switch covers every Post
    // value, so params is never left empty.
    Params params;
    switch (style) {
    case Post::Red:
        params = {{"LIGHT", "#ff9a88"}, {"DARK", "#a01010"}};
        break;
    case Post::Black:
        params = {{"LIGHT", "#707070"}, {"DARK", "#0e0e0e"}};
        break;
    case Post::Blue:
        params = {{"LIGHT", "#8ab8ff"}, {"DARK", "#0c2a8a"}};
        break;
    case Post::Brass:
        params = {{"LIGHT", "#fff0a8"}, {"DARK", "#9a7412"}};
        break;
    }
    // emplace's first is the new entry's iterator; the cap is returned from inside the map, not as
    // a copy.
    return caps.emplace(key, PictureCache::renderSvg(QStringLiteral("apparatus/post.svg"), QSize(size, size), params))
        .first->second;
}

// The size of a picture drawn zoom times its designed size: exact for whole-number zooms.
QSize zoomed(QSize designed, double zoom)
{
    // At zoom 2, 76×111 becomes exactly 152×222. At 0.3 each side is rounded up: 76 × 0.3 = 22.8
    // gives 23 and 111 × 0.3 = 33.3 gives 34. A side is never less than 1.
    if (zoom == std::floor(zoom))
        return designed * int(zoom);
    return {std::max(1, int(std::ceil(designed.width() * zoom))),
            std::max(1, int(std::ceil(designed.height() * zoom)))};
}

// One SVG of the resources at its designed size times the zoom.
QImage art(const QString& path, QSize designed, double zoom, const Params& params = {})
{
    // params go through unchanged to the SVG; art only fixes the size.
    return PictureCache::renderSvg(path, zoomed(designed, zoom), params);
}

// The posts, at a whole-number zoom each cap rendered at its zoomed size; at a fractional zoom (a
// small copy of the picture) the designed caps drawn smaller.
void drawPosts(QImage& img, const QList<PostAt>& posts, double zoom = 1.0)
{
    // Whichever branch runs, this one painter draws every cap in the list onto img in order.
    PicturePainter p(img);
    // At a whole zoom each cap is rendered at size × z and placed unscaled, so it stays sharp. For
    // example, anchor (23, 62), size 15 and zoom 2 give a 30 px cap drawn at (46, 124) − (15, 15)
    // = (31, 109).
    if (zoom == std::floor(zoom)) {
        const int z = int(zoom);
        for (const PostAt& post : posts) {
            const int size = post.size * z;
            p.drawImage(post.anchor * z - QPoint(size / 2, size / 2), postCap(post.style, size));
        }
        return;
    }
    // At a fractional zoom the painter is scaled instead, and the designed-size cap is smoothed
    // down. size / 2 is integer division, so a 15 px cap starts 7 px up and left of its anchor.
    p.setRenderHint(PicturePainter::SmoothPixmapTransform);
    p.scale(zoom, zoom);
    for (const PostAt& post : posts)
        p.drawImage(post.anchor - QPoint(post.size / 2, post.size / 2), postCap(post.style, post.size));
}

// The two marked posts of a polarised part: "∧" red, "∨" black.
QList<PostAt> polarPosts(QPoint positive, QPoint negative, int size = 15)
{
    // The order decides the colours: the first point gets the red cap, the second the black one.
    return {{positive, Post::Red, size}, {negative, Post::Black, size}};
}

// ------------------------------------------------------------------ each kind

QImage powerSource(int type, int polarity, double zoom)
{
    // Any non-zero polarity counts as swapped; lookKey stores it as 0 or 1.
    const bool swapped = polarity != 0;
    // Type 0: swapping exchanges the x positions of the two markings in the SVG (21 and 54) and
    // which of the two size-11 posts is red.
    if (type == 0) {
        QImage img = art(QStringLiteral("apparatus/source_hv.svg"), QSize(76, 111), zoom,
                         {{"PX", swapped ? "54" : "21"}, {"NX", swapped ? "21" : "54"}});
        // Post centres in designed pixels, matching the PX and NX values above.
        const QPoint left(21, 5), right(54, 5);
        drawPosts(img, swapped ? polarPosts(right, left, 11) : polarPosts(left, right, 11), zoom);
        return img;
    }
    // Types 1 to 4 are that many cells side by side: 72 px each plus 1, so two cells make 145×35,
    // as partPictureSize also gives. zoom is not used here.
    if (type >= 1 && type <= 4) {
        // A holder of dry cells; the "∧" end has the cells' positive nubs. Laid cell by cell in
        // whole pixels, it is drawn at its designed size whatever the zoom: it is small.
        QImage img = blank(QSize(72 * type + 1, 35));
        PicturePainter p(img);
        // Polarity 0 has the "∧" end on the left, so the nubs point left.
        const QImage cell =
            PictureCache::renderSvg(QStringLiteral("apparatus/drycell.svg"), QSize(72, 35),
                                    {{"FLIP", swapped ? "translate(0 0)" : "translate(72 0) scale(-1 1)"},
                                     {"LABELX", swapped ? "28" : "44"},
                                     {"PLUSX", swapped ? "58" : "14"}});
        // Each cell is stamped 72 px to the right of the last, so the cells tile the width with no
        // gap.
        for (int i = 0; i < type; ++i)
            p.drawImage(72 * i, 0, cell);
        // The 8 px end piece is drawn unmirrored at x = 0 and mirrored at 72 × type − 7, so the
        // far one ends at 72 × type + 1, the image's right edge.
        const QImage end = PictureCache::renderSvg(QStringLiteral("apparatus/drycell_end.svg"), QSize(8, 35));
        p.drawImage(0, 0, end);
        p.drawImage(72 * type - 7, 0, end.mirrored(true, false));
        return img;
    }
    // A storage-battery layout. pos and neg each hold two post centres, indexed by 0 for normal
    // polarity and 1 for swapped.
    struct Storage {
        const char* file;
        QSize size;
        QPoint pos[2], neg[2];
    };
    // Indexed by type − 5; the sizes match partPictureSize's entries for states 5 to 7.
    static const Storage storage[3] = {
        {"apparatus/storage1.svg", {151, 201}, {{115, 60}, {39, 51}}, {{38, 48}, {116, 63}}},
        {"apparatus/storage2.svg", {172, 201}, {{116, 60}, {137, 49}}, {{138, 47}, {116, 64}}},
        {"apparatus/storage3.svg", {201, 201}, {{115, 60}, {85, 23}}, {{84, 21}, {115, 63}}},
    };
    // Types 5 to 7 get size-13 posts, with the red one at pos[pol] and the black one at neg[pol].
    if (type >= 5 && type <= 7) {
        const Storage& s = storage[type - 5];
        QImage img = art(QString::fromLatin1(s.file), s.size, zoom);
        const int pol = swapped ? 1 : 0;
        drawPosts(img, polarPosts(s.pos[pol], s.neg[pol], 13), zoom);
        return img;
    }
    // Any other type gives a null image. partPicture passes it on, and PictureCache::part then
    // returns empty_.
    return {};
}

// Only state 1 is closed: blade at 0 and the front clip drawn. Every other state shows the blade
// raised 24. lookKey already reduces the state to 0 or 1.
QImage knifeSwitch(int state, double zoom)
{
    QImage img = art(QStringLiteral("apparatus/switch.svg"), QSize(154, 81), zoom,
                     {{"BLADE", state == 1 ? "0" : "-24"}, {"CLIPFRONT", state == 1 ? "1" : "0"}});
    drawPosts(img, {{{23, 62}, Post::Brass}, {{129, 62}, Post::Brass}}, zoom);
    return img;
}

// A state outside 0 to 3 would take the last branch, −35. lookKey clamps the state first, so
// through the cache only 0 to 3 arrive.
QImage doubleThrow(int state, double zoom)
{
    // 1: thrown to the left contact; 3: to the right; 0 and 2: raised on that side.
    const char* angle = state == 1 ? "180" : state == 3 ? "0" : state == 0 ? "-145" : "-35";
    QImage img = art(QStringLiteral("apparatus/dthrow.svg"), QSize(207, 81), zoom, {{"BLADE", angle}});
    drawPosts(img, {{{23, 62}, Post::Brass}, {{94, 67}, Post::Brass}, {{182, 62}, Post::Brass}}, zoom);
    return img;
}

// A level of 7 or more is burnt and a negative one is shorted. Both are drawn unlit, with lit at
// 0.
QImage lamp(int level, bool temperatureLamp, double zoom)
{
    const bool burnt = level >= 7;
    const bool shorted = level < 0;
    // lit, from 0 to 6, indexes the three colour tables. Level 3 gives GLOW 0.5, HALOR 42 and a
    // 1.4 wide filament; level 5 gives GLOW 0.833333, HALOR 54 and width 2.
    const int lit = (burnt || shorted) ? 0 : std::clamp(level, 0, 6);
    static const char* filament[7] = {"#6a5a4a", "#a8341a", "#d85a1a", "#f08a1e", "#ffb830", "#ffe070", "#fffbe0"};
    static const char* glassHi[7] = {"#eef4f6", "#f4efe6", "#f8eed8", "#fbefca", "#fdf1b8", "#fff4a6", "#fffbd0"};
    static const char* glass[7] = {"#b9ccd6", "#c8c4b4", "#d8cca0", "#e8d690", "#f2dc7c", "#f8e26a", "#fde85e"};
    const QString wholeFilament = QStringLiteral("M71,42 L73,36 L75,44 L77,36 L79,44 L81,36 L83,42");
    // The broken filament is the whole one cut into two subpaths by the second M, leaving a gap.
    const QString brokenFilament = QStringLiteral("M71,42 L73,36 L75,44 L76,41 M79,40 L79,44 L81,36 L83,42");
    Params params = {
        {"GLOW", num(lit / 6.0)},
        {"HALOR", num(24 + 6 * lit)},
        {"GLASSHI", burnt ? "#b8b8b0" : glassHi[lit]},
        {"GLASS", burnt ? "#6e6a62" : glass[lit]},
        {"GLASSEDGE", burnt ? "#3a3a36" : "#7a8e98"},
        {"FIL", burnt ? "#3a3a3a" : filament[lit]},
        {"FILW", lit >= 4 ? "2" : "1.4"},
        {"FILAMENT", burnt ? brokenFilament : wholeFilament},
        {"SHORT", shorted ? "1" : "0"},
        {"BASE", temperatureLamp ? "#1d4a32" : "#22262c"},
        {"BASEHI", temperatureLamp ? "#3f7c5a" : "#4a525c"},
        {"TAG", temperatureLamp ? "Rt" : ""},
    };
    // Both lamp kinds share one SVG and one pair of posts; only the parameters differ.
    QImage img = art(QStringLiteral("apparatus/lamp.svg"), QSize(154, 114), zoom, params);
    drawPosts(img, {{{22, 96}, Post::Brass}, {{128, 96}, Post::Brass}}, zoom);
    return img;
}

// Only frames whose remainder mod 2 is 1 strike. In C++ a negative odd frame has remainder −1, so
// it is drawn at rest.
QImage bell(int frame, double zoom)
{
    // lookKey stores frame % 2 as the key, so the frames −1, 0 and 1 give three cache entries.
    const bool striking = frame % 2 == 1;
    QImage img = art(QStringLiteral("apparatus/bell.svg"), QSize(155, 122), zoom,
                     {{"HAMMER", striking ? "-9" : "0"}, {"RING", striking ? "1" : "0"}});
    drawPosts(img, {{{62, 105}, Post::Brass}, {{89, 105}, Post::Brass}}, zoom);
    return img;
}

// A positive state splits the body, shifting and tilting each half 4 and 7 outward and hiding the
// seam. A negative state draws the short mark on an intact body.
QImage resistor(int state, double zoom)
{
    const bool broken = state > 0;
    QImage img = art(QStringLiteral("apparatus/resistor.svg"), QSize(151, 46), zoom,
                     {{"LEFTSHIFT", broken ? "-4" : "0"},
                      {"LEFTTILT", broken ? "-7" : "0"},
                      {"RIGHTSHIFT", broken ? "4" : "0"},
                      {"RIGHTTILT", broken ? "7" : "0"},
                      {"SEAM", broken ? "0" : "1"},
                      {"SHORT", state < 0 ? "1" : "0"}});
    drawPosts(img, {{{26, 22}, Post::Brass}, {{123, 22}, Post::Brass}}, zoom);
    return img;
}

// A fixed picture: the box has no state in its key, and drawResistanceBoxPointers paints its
// pointers on the canvas.
QImage resistanceBox(double zoom)
{
    QImage img = art(QStringLiteral("apparatus/resbox.svg"), QSize(176, 113), zoom);
    drawPosts(img, {{{20, 48}, Post::Brass}, {{154, 48}, Post::Brass}}, zoom);
    return img;
}

// A fixed picture. The slider knob is a separate image, rheostatKnob.
QImage rheostat(double zoom)
{
    // One slanted stroke every 3 px from x = 38 while x ≤ 172, so 45 strokes, the last at x = 170.
    // Each runs from (x, 30) down to (x − 1, 54).
    QString winding;
    for (int x = 38; x <= 172; x += 3)
        winding += QStringLiteral("M%1,30 L%2,54 ").arg(x).arg(x - 1);
    QImage img = art(QStringLiteral("apparatus/rheostat.svg"), QSize(211, 75), zoom, {{"WIND", winding}});
    // Two size-15 posts at the coil's ends and two smaller size-13 posts at the top corners.
    drawPosts(
        img,
        {{{48, 56}, Post::Brass}, {{160, 56}, Post::Brass}, {{9, 12}, Post::Brass, 13}, {{200, 12}, Post::Brass, 13}},
        zoom);
    return img;
}

// The rotor steps 22.5° per frame over four frames. The double modulo keeps negative frames in
// range: frame −1 gives 3, so ROT is 67.5.
QImage motor(int frame, double zoom)
{
    QImage img = art(QStringLiteral("apparatus/motor.svg"), QSize(166, 119), zoom,
                     {{"ROT", num(22.5 * (((frame % 4) + 4) % 4))}});
    // The help tells pupils the rotor turns clockwise when the current runs from the red post to
    // the blue one.
    drawPosts(img, {{{104, 103}, Post::Red}, {{28, 89}, Post::Blue}}, zoom);
    return img;
}

// No posts are drawn for the diode; its terminals are the leg ends placed through the parameters.
QImage diode(int polarity, int colour, bool lit, double zoom)
{
    struct Led {
        const char* dome;
        const char* dark;
        const char* halo;
        const char* off;
    };
    static const Led leds[3] = {
        {"#ff5a48", "#8a0c0c", "#ff4a30", "#b83a3a"},
        {"#ffe46a", "#8a7404", "#ffe040", "#c8b040"},
        {"#5a9aff", "#0a2a7a", "#40a0ff", "#3a5aa8"},
    };
    // Colours beyond 0 to 2 are clamped to the nearest row, so an out-of-range colour still draws.
    const Led& led = leds[std::clamp(colour, 0, 2)];
    // The long leg is the anode ("∧"); polarity 1 turns the diode round.
    const bool turned = polarity != 0;
    const QPoint anode = turned ? QPoint(60, 158) : QPoint(42, 158);
    const QPoint cathode = turned ? QPoint(43, 143) : QPoint(58, 143);
    const int anodeLeg = turned ? 56 : 44;
    const int cathodeLeg = turned ? 44 : 56;
    Params params = {
        {"GLOW", lit ? "1" : "0"},
        {"HALO", led.halo},
        {"DOME", lit ? led.dome : led.off},
        {"DOMEDARK", led.dark},
        {"AL", QString::number(anodeLeg)},
        {"KL", QString::number(cathodeLeg)},
        {"KL2", QString::number(cathodeLeg + (turned ? 5 : -5))},
        {"AX", QString::number(anode.x())},
        {"AY", QString::number(anode.y())},
        {"KX", QString::number(cathode.x())},
        {"KY", QString::number(cathode.y())},
        {"AX0", QString::number(anode.x() - 3)},
        {"AY0", QString::number(anode.y() - 3)},
        {"KX0", QString::number(cathode.x() - 3)},
        {"KY0", QString::number(cathode.y() - 3)},
    };
    return art(QStringLiteral("apparatus/led.svg"), QSize(101, 159), zoom, params);
}

// A single size-23 cap, larger than any other post.
QImage terminalPost(double zoom)
{
    QImage img = art(QStringLiteral("apparatus/terminal_post.svg"), QSize(100, 45), zoom);
    drawPosts(img, {{{49, 23}, Post::Brass, 23}}, zoom);
    return img;
}

// outer needs at least two labels, since the rows divide the arc by size − 1. minorPerMajor is the
// number of tick intervals between two numbered ticks.
struct Scale {
    QStringList outer;  // numbers along the outer row, evenly spread
    QStringList inner;  // a second row for the first range of a dual meter
    int minorPerMajor = 10;
};

// Angles run in screen coordinates with y down, so meterGeometry's 230.8° to 309.2° is an arc
// above the pivot, symmetric about 270°, which points straight up. reversed mirrors only the label
// order, not the ticks.
void drawScale(PicturePainter& p, QPointF pivot, const MeterGeometry& g, double radius, const Scale& scale,
               bool reversed)
{
    // Labels 0, 1, 2, 3 with 10 minors give 3 majors and 30 steps, so 31 ticks.
    const int majors = static_cast<int>(scale.outer.size()) - 1;
    const int steps = majors * scale.minorPerMajor;
    const double a0 = g.zeroDegrees * M_PI / 180.0, a1 = g.fullDegrees * M_PI / 180.0;
    p.setPen(QPen(QColor(0x22, 0x22, 0x22), 1.0));
    p.setBrush(Qt::NoBrush);
    const QRectF arcBox(pivot.x() - radius, pivot.y() - radius, 2 * radius, 2 * radius);
    // drawArc takes sixteenths of a degree, counterclockwise, with y up. Negating both angles
    // gives the same arc the cos and sin ticks use, here starting at −3692 and spanning −1254.
    p.drawArc(arcBox, static_cast<int>(-g.zeroDegrees * 16), static_cast<int>(-(g.fullDegrees - g.zeroDegrees) * 16));
    for (int i = 0; i <= steps; ++i) {
        const double a = a0 + (a1 - a0) * i / steps;
        const bool major = i % scale.minorPerMajor == 0;
        // A half tick exists only when minorPerMajor is even: with 10, ticks 5, 15 and 25 are 6
        // long. With 5, as on the galvanometer and multimeter, there are only 8 and 3.5 lengths.
        const bool half = !major && scale.minorPerMajor % 2 == 0 && i % (scale.minorPerMajor / 2) == 0;
        const double len = major ? 8 : half ? 6 : 3.5;
        p.setPen(QPen(QColor(0x22, 0x22, 0x22), major ? 1.4 : 0.9));
        p.drawLine(QPointF(pivot.x() + radius * std::cos(a), pivot.y() + radius * std::sin(a)),
                   QPointF(pivot.x() + (radius - len) * std::cos(a), pivot.y() + (radius - len) * std::sin(a)));
    }
    // Each label is placed at an even share of the arc, at radius r, centred on that point by its
    // advance width and half its ascent.
    auto row = [&](const QStringList& labels, double r, int px) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(px);
        p.setFont(f);
        const QFontMetricsF fm(f);
        for (int i = 0; i < labels.size(); ++i) {
            // With reversed, label i takes the slot mirrored from the far end, so a row is read
            // from the other side.
            const int at = reversed ? static_cast<int>(labels.size()) - 1 - i : i;
            const double a = a0 + (a1 - a0) * at / (labels.size() - 1);
            const QPointF c(pivot.x() + r * std::cos(a), pivot.y() + r * std::sin(a));
            const double w = fm.horizontalAdvance(labels[i]);
            p.drawText(QPointF(c.x() - w / 2, c.y() + fm.ascent() / 2 - 1), labels[i]);
        }
    };
    p.setPen(QColor(0x1a, 0x1a, 0x1a));
    // The outer numbers sit 9 px outside the arc in 10 px type. The inner row sits 16 px inside,
    // in 8 px dark red.
    row(scale.outer, radius + 9, 10);
    if (!scale.inner.isEmpty()) {
        p.setPen(QColor(0x8a, 0x12, 0x12));
        row(scale.inner, radius - 16, 8);
    }
}

// Labels for a single-range scale from 0 to fullScale: 3 to 6 divisions of a round step
// (1, 2, 2.5 or 5 times a power of ten), else 5. Small currents are shown in mA or μA.
QStringList singleRangeLabels(double fullScale, bool current, QString* unit)
{
    // A current below 1 mA is scaled to μA and one below 10 mA to mA. Otherwise *unit is left as
    // the caller gave it, and meter passes it in empty.
    double fs = fullScale;
    if (current && fs > 0 && fs < 1e-3) {
        fs *= 1e6;
        *unit = QStringLiteral("μA");
    } else if (current && fs > 0 && fs < 1e-2) {
        fs *= 1e3;
        *unit = QStringLiteral("mA");
    }
    // The step's mantissa is compared with each round value to a relative 1e-9, so floating-point
    // error in fs / k still counts as round. 10 is included for mantissas that round up to the
    // next decade.
    auto round = [](double step) {
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
        for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
            if (std::abs(mantissa - m) < 1e-9 * m)
                return true;
        return false;
    };
    int divisions = 5;
    // The first round step wins, in the order 3, 5, 4, 6. 3 gives 0, 1, 2, 3; 15 gives 0, 5, 10,
    // 15; 5 mA gives 0 to 5. For 7, none is round, so 5 divisions give 0, 1.4, 2.8, 4.2, 5.6, 7.
    for (int k : {3, 5, 4, 6})
        if (round(fs / k)) {
            divisions = k;
            break;
        }
    QStringList labels;
    for (int i = 0; i <= divisions; ++i)
        labels << QString::number(fs * i / divisions, 'g', 4);
    return labels;
}

// The meter at a scale: 1 for the canvas, a whole number larger for the enlarged dial windows,
// below 1 for the parts box. fullScale: the single-range meters' range (A or V), 0 the default.
QImage meter(const QString& kind, double zoom = 1, double fullScale = 0)
{
    // The kinds are told apart only by comparing with the kind:: names; a galvanometer counts as
    // neither volts nor dual.
    const bool dual = kind == kind::AmmeterDual || kind == kind::VoltmeterDual;
    const bool volts = kind == kind::VoltmeterSingle || kind == kind::VoltmeterDual;
    const bool galvanometer = kind == kind::Galvanometer;
    Params labels;
    // Dual meters label their terminals with the two ranges; single ones have only − and +, with
    // the middle left empty.
    if (dual)
        labels = {{"T1", "−"}, {"T2", volts ? "3" : "0.6"}, {"T3", volts ? "15" : "3"}};
    else
        labels = {{"T1", "−"}, {"T2", ""}, {"T3", "+"}};
    QImage img = art(QStringLiteral("apparatus/meter.svg"), QSize(150, 181), zoom, labels);
    {
        // The block ends this painter before drawPosts opens its own on the same image.
        PicturePainter p(img);
        // Scaling the painter lets the scale and symbol be drawn in designed coordinates at any
        // zoom.
        p.scale(zoom, zoom);
        p.setRenderHint(PicturePainter::Antialiasing);
        p.setRenderHint(PicturePainter::TextAntialiasing);
        const MeterGeometry g = meterGeometry(kind);
        Scale scale;
        QString unit;
        // A computed scale is used only for a non-dual meter with a positive range, and
        // singleMeter makes this include the galvanometer. Otherwise volts read 0 to 15 and amps 0
        // to 3, with dual meters adding inner rows of 0 to 3 and 0 to 0.6.
        if (!dual && fullScale > 0)
            scale = {singleRangeLabels(fullScale, !volts, &unit), {}, 10};
        else if (volts)
            scale = {{"0", "5", "10", "15"}, dual ? QStringList{"0", "1", "2", "3"} : QStringList{}, 10};
        else
            scale = {{"0", "1", "2", "3"}, dual ? QStringList{"0", "0.2", "0.4", "0.6"} : QStringList{}, 10};
        if (galvanometer) {
            // Its needle rests in the middle and swings both ways: the numbers run out from 0 to
            // full scale on either side.
            QStringList both;
            // Labels 0, 1, 2, 3 become 3, 2, 1, 0, 1, 2, 3, putting 0 at the middle of the arc.
            // With 5 minors that makes 6 × 5 = 30 steps.
            for (int i = int(scale.outer.size()) - 1; i > 0; --i)
                both << scale.outer.at(i);
            both << scale.outer;
            scale.outer = both;
            scale.minorPerMajor = 5;
        }
        // The scale has a radius of 70 around the kind's pivot, in designed pixels.
        drawScale(p, g.pivot, g, 70, scale, false);
        // Only a range that singleRangeLabels converted to mA or μA gets a unit caption.
        if (!unit.isEmpty()) {
            QFont uf(QStringLiteral("Liberation Sans"));
            uf.setPixelSize(9);
            p.setFont(uf);
            p.setPen(QColor(0x1a, 0x1a, 0x1a));
            p.drawText(QRectF(100, 84, 36, 12), Qt::AlignCenter, unit);
        }
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPixelSize(20);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0x1a, 0x1a, 0x1a));
        const QString symbol = volts ? QStringLiteral("V") : galvanometer ? QStringLiteral("G") : QStringLiteral("A");
        p.drawText(QRectF(55, 70, 40, 24), Qt::AlignCenter, symbol);
    }
    // Black − on the left and red + on the right. A dual meter adds a second red post in the
    // middle for its other range.
    QList<PostAt> posts = {{{29, 139}, Post::Black}, {{121, 139}, Post::Red}};
    if (dual)
        posts.append({{74, 139}, Post::Red});
    drawPosts(img, posts, zoom);
    return img;
}

// The ohm scale: on the ×1 range the needle deflects 15 / (15 + R) of full scale (the meter's
// centre resistance is 15 Ω, as the solver's multimeter has it), so the numbers crowd towards ∞.
void drawOhmScale(PicturePainter& p, QPointF pivot, const MeterGeometry& g, double radius)
{
    // The needle's fraction of full scale is 15 / (15 + R). 0 Ω gives full deflection, 15 Ω half,
    // 5 Ω 0.75 and 50 Ω about 0.23. Infinity maps to 0, the zero-degrees end.
    constexpr double centre = 15.0;
    const double a0 = g.zeroDegrees * M_PI / 180.0, a1 = g.fullDegrees * M_PI / 180.0;
    auto angleOf = [&](double ohms) { return a0 + (a1 - a0) * (std::isinf(ohms) ? 0.0 : centre / (centre + ohms)); };
    p.setPen(QPen(QColor(0x22, 0x22, 0x22), 1.0));
    p.setBrush(Qt::NoBrush);
    const QRectF arcBox(pivot.x() - radius, pivot.y() - radius, 2 * radius, 2 * radius);
    p.drawArc(arcBox, static_cast<int>(-g.zeroDegrees * 16), static_cast<int>(-(g.fullDegrees - g.zeroDegrees) * 16));
    // Values in the labelled list get long 7 px ticks, the others 4 px; only the values in the
    // loop below are numbered.
    const double ticks[] = {0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25, 30, 40, 50, 70, 100, 150, 200, 300, 500, 1000};
    const double labelled[] = {0, 5, 10, 15, 20, 30, 50, 100, 200, 500, 1000};
    for (double r : ticks) {
        const bool major = std::find(std::begin(labelled), std::end(labelled), r) != std::end(labelled);
        const double a = angleOf(r), len = major ? 7 : 4;
        p.setPen(QPen(QColor(0x22, 0x22, 0x22), major ? 1.3 : 0.9));
        p.drawLine(QPointF(pivot.x() + radius * std::cos(a), pivot.y() + radius * std::sin(a)),
                   QPointF(pivot.x() + (radius - len) * std::cos(a), pivot.y() + (radius - len) * std::sin(a)));
    }
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(8);
    p.setFont(f);
    const QFontMetricsF fm(f);
    p.setPen(QColor(0x1a, 0x1a, 0x1a));
    auto label = [&](double ohms, const QString& text) {
        const double a = angleOf(ohms);
        const QPointF c(pivot.x() + (radius + 8) * std::cos(a), pivot.y() + (radius + 8) * std::sin(a));
        p.drawText(QPointF(c.x() - fm.horizontalAdvance(text) / 2, c.y() + fm.ascent() / 2 - 1), text);
    };
    // Only some numbers fit: the scale crowds towards ∞.
    for (double r : {0.0, 5.0, 10.0, 20.0, 50.0})
        label(r, QString::number(r));
    label(std::numeric_limits<double>::infinity(), QStringLiteral("∞"));
}

// The ohm numbers stand where the needle really points, on the canvas as on the panel: a pupil
// reading the small meter must get the same value.
QImage multimeter(double zoom = 1)
{
    // The multimeter has no posts drawn here. Its probes plug in at multimeterSocket.
    QImage img = art(QStringLiteral("apparatus/multimeter.svg"), QSize(141, 252), zoom);
    PicturePainter p(img);
    p.scale(zoom, zoom);
    p.setRenderHint(PicturePainter::Antialiasing);
    p.setRenderHint(PicturePainter::TextAntialiasing);
    const MeterGeometry g = meterGeometry(kind::Multimeter);
    // The ohm arc at radius 66 sits outside a linear 0 to 10 scale at radius 44, whose 5 minors
    // per major give plain ticks only.
    drawOhmScale(p, g.pivot, g, 66);
    drawScale(p, g.pivot, g, 44, {{"0", "2", "4", "6", "8", "10"}, {}, 5}, false);
    return img;
}

// The ticks are baked into the SVG path, so every zoom of the bench shares them.
QImage testBench(double zoom)
{
    // A millimetre-like rule: a tick per centimetre of test wire, longer every 5 and 10.
    QString ticks;
    // The spacing is 5.8625 px per centimetre. The loop stops once cm × 5.8625 passes 518, so cm
    // runs 0 to 88 and the ticks run from x = 41 to about 556.9.
    for (int cm = 0; cm * 5.8625 <= 518; ++cm) {
        const double x = 41 + cm * 5.8625;
        const int len = cm % 10 == 0 ? 8 : cm % 5 == 0 ? 6 : 3;
        ticks += QStringLiteral("M%1,16 L%1,%2 ").arg(num(x)).arg(16 + len);
    }
    return art(QStringLiteral("apparatus/bench.svg"), QSize(579, 49), zoom, {{"TICKS", ticks}});
}

// Posts at (40, 225) and (80, 225); drawPaletteButton's flask crop starts at y = 205, so they show
// on its button.
QImage flask(double zoom)
{
    QImage img = art(QStringLiteral("apparatus/flask.svg"), QSize(121, 417), zoom);
    drawPosts(img, {{{40, 225}, Post::Brass}, {{80, 225}, Post::Brass}}, zoom);
    return img;
}

// QColor::fromHslF(h, 1, l).rgb() in QColor's own steps (hue in hundredths of a degree, 16-bit
// lightness and channels, float arithmetic), without making a QColor for each of the strips'
// ten thousand pixels: that was a thirtieth of the start.
QRgb fullySaturatedRgb(float h, float l)
{
    // The hue is quantised to hundredths of a degree, and 360.00 wraps to 0. The lightness is
    // quantised to 1/65535 before use.
    const int hue = qRound(h * 36000.0f);
    const float hf = hue == 36000 ? 0.0f : float(hue) / 36000.0f;
    const float lf = float(qRound(l * 65535.0f)) / 65535.0f;
    // With s = 1 the low value is 0 below l = 0.5 and 2l − 1 above. At l = 0.85, high is 1 and low
    // is about 0.7.
    const float high = lf < 0.5f ? lf * 2.0f : 1.0f;  // l(1 + s), or l + s - ls, with s = 1
    const float low = 2.0f * lf - high;
    int channel[3];
    const float thirds[3] = {hf + 1.0f / 3.0f, hf, hf - 1.0f / 3.0f};
    // Each channel reads the hue shifted by a third, wrapped into 0 to 1, then rises, holds high,
    // falls or stays low. At hue 0 and l = 0.85 this gives red high and green and blue low.
    for (int i = 0; i < 3; ++i) {
        float t = thirds[i];
        if (t < 0.0f)
            t += 1.0f;
        else if (t > 1.0f)
            t -= 1.0f;
        float v = low;
        if (t * 6.0f < 1.0f)
            v = low + (high - low) * (t * 6.0f);
        else if (t * 2.0f < 1.0f)
            v = high;
        else if (t * 3.0f < 2.0f)
            v = low + (high - low) * (2.0f / 3.0f - t) * 6.0f;
        const int wide = qRound(v * 65535.0f);
        // 65535 gives 255. The low value 0.7 becomes 45875, which gives 179, so that example pixel
        // is (255, 179, 179).
        channel[i] = (wide + 0x80 - ((wide + 0x80) >> 8)) >> 8;  // wide / 257, rounded, as QColor does
    }
    return qRgb(channel[0], channel[1], channel[2]);
}

// The grey band is a thirteenth of the width, 15 px of the large strip and 10 of the small. Hue 0
// starts at its edge and the last column reaches (w − 1 − grey) / (w − grey), just short of a full
// turn.
QImage colourStripImage(QSize size)
{
    // A grey ramp on the left (white to black), then the hues from red round to red, light at the
    // top and deep at the bottom. Computed, so every pixel is exact.
    QImage img(size, QImage::Format_RGB32);
    const int greyWidth = size.width() / 13;
    for (int y = 0; y < size.height(); ++y) {
        // v runs from 0 at the top row to 1 at the bottom, so grey goes 255 to 0 and lightness
        // 0.85 to 0.15. A one-row strip uses v = 0.
        const double v = size.height() > 1 ? double(y) / (size.height() - 1) : 0.0;
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        const int level = static_cast<int>(std::lround(255 * (1.0 - v)));
        const auto lightness = static_cast<float>(0.85 - 0.7 * v);
        for (int x = 0; x < size.width(); ++x) {
            if (x < greyWidth) {
                row[x] = qRgb(level, level, level);
            } else {
                const double h = double(x - greyWidth) / std::max(1, size.width() - greyWidth);
                row[x] = fullySaturatedRgb(static_cast<float>(h), lightness);
            }
        }
    }
    return img;
}

// The triangle uses 0xFEFEFE, the same near-white keyWhite leaves in place of pure white.
QImage triangleImage(bool down)
{
    QImage img(23, 24, QImage::Format_RGB32);
    img.fill(QColor(0x7E, 0x9C, 0x84));
    PicturePainter p(img);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFE, 0xFE, 0xFE));
    const QPolygonF shape = down ? QPolygonF({QPointF(5, 8), QPointF(18, 8), QPointF(11.5, 16)})
                                 : QPolygonF({QPointF(5, 16), QPointF(18, 16), QPointF(11.5, 8)});
    p.drawPolygon(shape);
    return img;
}

}  // namespace

// ------------------------------------------------------------------ tables

QSize partPictureSize(const QString& kind, int state)
{
    // Power-source sizes follow the state exactly as powerSource draws them. An unknown state, or
    // a kind missing from the table, gives QSize(), which is invalid.
    if (kind == kind::PowerSource) {
        if (state == 0)
            return {76, 111};
        if (state >= 1 && state <= 4)
            return {72 * state + 1, 35};
        if (state == 5)
            return {151, 201};
        if (state == 6)
            return {172, 201};
        if (state == 7)
            return {201, 201};
        return {};
    }
    // clang-format off
    static const QHash<QString, QSize> sizes = {
        {kind::Switch, {154, 81}},      {kind::DoubleThrow, {207, 81}},
        {kind::Lamp, {154, 114}},     {kind::TemperatureLamp, {154, 114}},
        {kind::Bell, {155, 122}},     {kind::Resistor, {151, 46}},
        {kind::ResistanceBox, {176, 113}},   {kind::Rheostat, {211, 75}},
        {kind::Motor, {166, 119}},   {kind::Diode, {101, 159}},
        {kind::Multimeter, {141, 252}},   {kind::Galvanometer, {150, 181}},
        {kind::AmmeterSingle, {150, 181}},   {kind::VoltmeterSingle, {150, 181}},
        {kind::AmmeterDual, {150, 181}},   {kind::VoltmeterDual, {150, 181}},
        {kind::TerminalPost, {100, 45}},    {kind::TestBench, {579, 49}},
        {kind::Flask, {121, 417}},
    };
    // clang-format on
    return sizes.value(kind);
}

// 230.8° to 309.2° is a 78.4° arc centred on 270°, straight up from the pivot. The multimeter's
// pivot and length differ from those of the other meters.
MeterGeometry meterGeometry(const QString& kind)
{
    if (kind == kind::Multimeter)
        return {{70, 104}, 82, 230.8, 309.2, {}};
    if (kind == kind::Galvanometer || kind == kind::AmmeterSingle || kind == kind::VoltmeterSingle ||
        kind == kind::AmmeterDual || kind == kind::VoltmeterDual)
        return {{75, 104}, 74, 230.8, 309.2, {70, 110}};
    return {};
}

// The tip is 82 px down the probe image, at the left for probe 1 and the right for probe 2. Any
// value other than 2 counts as probe 1.
QPoint probeTipOffset(int probe) { return probe == 2 ? QPoint(82, 82) : QPoint(3, 82); }
QPoint probeHandleEnd(int probe)
{
    // The handle end is 80 up and 80 across from the tip: (83, 2) for probe 1 and (2, 2) for probe
    // 2.
    return probe == 2 ? probeTipOffset(2) + QPoint(-80, -80) : probeTipOffset(1) + QPoint(80, -80);
}

QPoint multimeterSocket(int probe) { return probe == 2 ? QPoint(40, 229) : QPoint(100, 229); }

// x and y are the part's top-left on the canvas, and the angle is in screen radians. Kinds with no
// needle length draw nothing, and the tip is truncated to whole pixels.
void drawMeterNeedle(Canvas& canvas, int x, int y, const QString& kind, double angleRadians)
{
    const MeterGeometry g = meterGeometry(kind);
    if (g.needleLength == 0)
        return;
    const int px = x + g.pivot.x(), py = y + g.pivot.y();
    const int tx = px + static_cast<int>(g.needleLength * std::cos(angleRadians));
    const int ty = py + static_cast<int>(g.needleLength * std::sin(angleRadians));
    canvas.setPen(PenStyle::Solid, 2, 0x101010);
    canvas.line(px, py, tx, ty);
    canvas.setPen(PenStyle::Solid, 6, 0x202020);
    canvas.dot(px, py);
}

// Decades 0 to 4 lie 23 px apart at x = 42, 65, 88, 111 and 134. Out-of-range decades clamp to the
// end knobs.
QPoint resistanceBoxKnobCentre(int decade) { return {42 + 23 * std::clamp(decade, 0, 4), 47}; }

void drawResistanceBoxPointers(Canvas& canvas, int x, int y, const std::array<int, 5>& digits)
{
    canvas.setPen(PenStyle::Solid, 2, 0xD0E8F0);
    for (int decade = 0; decade < 5; ++decade) {
        // Digits turn the pointer 36° each, clockwise from straight up. Digit 3 is 108°, so the
        // pointer ends (7, 2) from the knob centre.
        const double a = std::clamp(digits[decade], 0, 9) * 36.0 * M_PI / 180.0;
        const QPoint c = QPoint(x, y) + resistanceBoxKnobCentre(decade);
        canvas.line(c.x(), c.y(), c.x() + static_cast<int>(std::lround(7 * std::sin(a))),
                    c.y() - static_cast<int>(std::lround(7 * std::cos(a))));
    }
}

void drawClockHand(Canvas& canvas, int x, int y, double minutes)
{
    // Subtracting 90° puts minute 0 straight up and minute 15 to the right. Minute 60 is a full
    // turn and looks the same as minute 0.
    const double a = (minutes / 60.0 * 360.0 - 90.0) * M_PI / 180.0;
    const int cx = x + kClockCentre.x(), cy = y + kClockCentre.y();
    canvas.setPen(PenStyle::Solid, 2, 0x1010C0);
    canvas.line(cx, cy, cx + static_cast<int>(23 * std::cos(a)), cy + static_cast<int>(23 * std::sin(a)));
    canvas.setPen(PenStyle::Solid, 5, 0x202020);
    canvas.dot(cx, cy);
}

// Palette entry n shows the kind at index n − 1. The last two entries are not part kinds and are
// drawn as the text and arrow buttons.
const QStringList& paletteKinds()
{
    // clang-format off
    static const QStringList kinds = {
        kind::PowerSource,     kind::Switch,     kind::DoubleThrow,   kind::Lamp,
        kind::Bell,     kind::Resistor,     kind::ResistanceBox, kind::Rheostat,
        kind::Motor,   kind::Galvanometer,   kind::AmmeterDual, kind::VoltmeterDual,
        kind::Multimeter,   kind::Diode,   kind::TerminalPost, kind::TemperatureLamp,
        kind::TestBench, kind::Flask, QStringLiteral("注释"),   QStringLiteral("箭头"),
    };
    // clang-format on
    return kinds;
}

// ------------------------------------------------------------------ the cache

PictureCache::PictureCache() { initPictureResources(); }

// The resources are registered here too, since postCap calls this statically even when no
// PictureCache was made. If painting fails, the transparent blank of the asked-for size is
// returned, and keyWhite is skipped.
QImage PictureCache::renderSvg(const QString& path, QSize size, const QList<std::pair<QString, QString>>& params)
{
    initPictureResources();
    QImage img = blank(size);
    if (paintSvgResource(img, QStringLiteral(":/assets/") + path, params))
        keyWhite(img);
    return img;
}

namespace {

// What of a look changes the picture: the kind and up to three small numbers, and the range of a
// single-range meter.
struct LookKey {
    // Fields a, b and c carry different meanings per kind; partPicture reads them in the same
    // per-kind way lookKey sets them.
    int a = 0, b = 0, c = 0;
    bool singleMeter = false;
};

// Kinds not listed keep zeros, so all their states share one picture. singleMeter is set by kind
// alone, whatever branch runs.
LookKey lookKey(const PartLook& look)
{
    const QString& k = look.kind;
    LookKey key;
    if (k == kind::PowerSource) {
        key.a = look.state;
        key.b = look.state2 != 0;
    } else if (k == kind::Switch) {
        key.a = look.state == 1;
    } else if (k == kind::DoubleThrow) {
        // Clamping here means states beyond 0 to 3 share the nearest picture rather than reaching
        // doubleThrow's catch-all.
        key.a = std::clamp(look.state, 0, 3);
    } else if (k == kind::Lamp || k == kind::TemperatureLamp) {
        // −1 stands for every shorted level and 7 for every burnt one, since lamp draws those
        // alike.
        key.a = std::clamp(look.state, -1, 7);
    } else if (k == kind::Bell) {
        key.a = look.frame % 2;
    } else if (k == kind::Resistor) {
        // Only the sign of the state changes the resistor's look.
        key.a = look.state > 0 ? 1 : look.state < 0 ? -1 : 0;
    } else if (k == kind::Motor) {
        key.a = ((look.frame % 4) + 4) % 4;
    } else if (k == kind::Diode) {
        key.a = look.state2 != 0;
        key.b = std::clamp(look.ledColour, 0, 2);
        key.c = look.lit;
    }
    key.singleMeter = k == kind::AmmeterSingle || k == kind::VoltmeterSingle || k == kind::Galvanometer;
    return key;
}

// A part's picture at zoom times its designed size (the dry cells stay at their own); null for a
// kind without one.
QImage partPicture(const PartLook& look, const LookKey& key, double zoom)
{
    // Every branch draws at the given zoom, except the dry-cell holders inside powerSource.
    const QString& k = look.kind;
    const int a = key.a, b = key.b, c = key.c;
    if (k == kind::PowerSource)
        return powerSource(a, b, zoom);
    if (k == kind::Switch)
        return knifeSwitch(a, zoom);
    if (k == kind::DoubleThrow)
        return doubleThrow(a, zoom);
    if (k == kind::Lamp || k == kind::TemperatureLamp)
        return lamp(a, k == kind::TemperatureLamp, zoom);
    if (k == kind::Bell)
        return bell(a, zoom);
    if (k == kind::Resistor)
        return resistor(a, zoom);
    if (k == kind::ResistanceBox)
        return resistanceBox(zoom);
    if (k == kind::Rheostat)
        return rheostat(zoom);
    if (k == kind::Motor)
        return motor(a, zoom);
    if (k == kind::Diode)
        return diode(a, b, c != 0, zoom);
    if (k == kind::TerminalPost)
        return terminalPost(zoom);
    if (k == kind::Multimeter)
        return multimeter(zoom);
    if (k == kind::TestBench)
        return testBench(zoom);
    if (k == kind::Flask)
        return flask(zoom);
    // This reaches the galvanometer and the four ammeter and voltmeter kinds, since the multimeter
    // was handled above. Only single-range kinds pass their range.
    if (meterGeometry(k).needleLength > 0)
        return meter(k, zoom, key.singleMeter ? look.fullScale : 0);
    return {};
}

}  // namespace

// Entries are numbered from 1. Out-of-range entries give a null image, and paletteButton returns
// empty_ for them.
QImage drawPaletteButton(int entry)
{
    if (entry < 1 || entry > kPaletteEntries)
        return {};
    static const char* names[kPaletteEntries] = {
        "电源",   "开关",   "双掷开关", "小灯泡", "电铃",   "电阻",     "电阻箱",   "变阻器",   "电动机", "电流计",
        "电流表", "电压表", "多用表",   "二极管", "接线柱", "变阻电灯", "电阻测试", "电热烧瓶", "注释",   "箭头"};
    QImage img(77, 24, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0xF3, 0xF0, 0xE6));
    PicturePainter p(img);
    p.setRenderHint(PicturePainter::Antialiasing);
    p.setRenderHint(PicturePainter::SmoothPixmapTransform);
    p.setPen(QColor(0xC8, 0xC0, 0xA8));
    p.drawRect(QRectF(0.5, 0.5, 76, 23));
    const QRectF iconBox(2, 1, 31, 22);
    const QString kind = paletteKinds().value(entry - 1);
    // Entries 1 to 18 show a part in a telling state: power-source state 2, which is two dry
    // cells, a level-5 lamp and a lit diode.
    if (entry <= 18) {
        PartLook look{kind};
        if (kind == kind::PowerSource)
            look.state = 2;
        if (kind == kind::Lamp || kind == kind::TemperatureLamp)
            look.state = 5;
        if (kind == kind::Diode)
            look.lit = true;
        // The telling part of a tall or wide picture: the bulb, the dial, the flask, the coil.
        const QSize designed = partPictureSize(kind, look.state);
        // The crop is in designed pixels; kinds not listed show their whole picture.
        QRect crop(QPoint(0, 0), designed);
        if (kind == kind::Lamp || kind == kind::TemperatureLamp)
            crop = QRect(40, 26, 74, 88);
        else if (meterGeometry(kind).needleLength > 0)
            crop = QRect(0, 0, designed.width(), 118);
        else if (kind == kind::Flask)
            crop = QRect(0, 205, designed.width(), 212);
        else if (kind == kind::Rheostat)
            crop = QRect(14, 0, 182, 75);
        else if (kind == kind::Motor)
            crop = QRect(0, 20, 166, 99);
        else if (kind == kind::TestBench)
            crop = QRect(0, 10, 200, 39);
        // The crop is fitted into the 31×22 icon box keeping its aspect. The lamp's 74×88 crop is
        // height-bound at 22 / 88 = 0.25, so 18.5×22.
        const QSizeF fit = QSizeF(crop.size()).scaled(iconBox.size(), Qt::KeepAspectRatio);
        // Drawn whole and shrunk: text drawn at a fractional size would change the advances this
        // thread's font engines keep for the full-size pictures drawn later.
        const QImage picture = partPicture(look, lookKey(look), 1.0);
        // These ratios map the crop from designed to actual picture pixels; at zoom 1 a picture of
        // its designed size gives 1.
        const double sx = double(picture.width()) / designed.width();
        const double sy = double(picture.height()) / designed.height();
        p.drawImage(QRectF(iconBox.center().x() - fit.width() / 2, iconBox.center().y() - fit.height() / 2, fit.width(),
                           fit.height()),
                    picture, QRectF(crop.x() * sx, crop.y() * sy, crop.width() * sx, crop.height() * sy));
    } else if (entry == 19) {
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPixelSize(17);
        f.setItalic(true);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0x20, 0x40, 0xA0));
        p.drawText(iconBox, Qt::AlignCenter, QStringLiteral("Aa"));
    } else {
        p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 17), QPointF(21, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xC0, 0x20, 0x20));
        p.drawPolygon(QPolygonF({QPointF(27, 5), QPointF(17, 5), QPointF(23, 14)}));
    }
    // The caption is shrunk from 11 to 10 px when it is wider than the 41 px text box. It is not
    // cut.
    const QString name = QString::fromUtf8(names[entry - 1]);
    const QRectF textBox(35, 0, 41, 24);
    QFont f(QStringLiteral("Noto Sans CJK SC"));
    f.setPixelSize(11);
    if (QFontMetrics(f).horizontalAdvance(name) > textBox.width())
        f.setPixelSize(10);
    p.setFont(f);
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft, name);
    return img;
}

// Entry n's button sits at y = button height × (n − 1), in one column.
QImage drawPaletteSheet()
{
    QImage sheet(kPaletteButtonSize.width(), kPaletteButtonSize.height() * kPaletteEntries,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    PicturePainter p(sheet);
    for (int entry = 1; entry <= kPaletteEntries; ++entry)
        p.drawImage(0, kPaletteButtonSize.height() * (entry - 1), drawPaletteButton(entry));
    return sheet;
}

// Rows are copied top to bottom, width × 4 bytes each, skipping any scanline padding. The result
// has exactly the length paletteSheetFromBytes checks.
QByteArray paletteSheetBytes(const QImage& sheet)
{
    const QImage bytes = sheet.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QByteArray out;
    for (int y = 0; y < bytes.height(); ++y)
        out.append(reinterpret_cast<const char*>(bytes.constScanLine(y)), qsizetype(bytes.width()) * 4);
    return out;
}

QImage paletteSheetFromBytes(const QByteArray& bytes)
{
    const int width = kPaletteButtonSize.width();
    const int height = kPaletteButtonSize.height() * kPaletteEntries;
    // Bytes of any other length, such as a sheet from another button size or entry count, give a
    // null image.
    if (bytes.size() != qsizetype(width) * height * 4)
        return {};
    // A copy: the picture outlives the bytes.
    return QImage(reinterpret_cast<const uchar*>(bytes.constData()), width, height, width * 4,
                  QImage::Format_RGBA8888_Premultiplied)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// parts_ is a fast path keyed by a struct, so a repeat look skips building the string key. It
// points at the image held in cache_.
const QImage& PictureCache::part(const PartLook& look)
{
    const LookKey lk = lookKey(look);
    // The range joins the key only for single-range meters with a positive range; for every other
    // look it is 0.
    PartKey found{look.kind, lk.a, lk.b, lk.c, lk.singleMeter && look.fullScale > 0 ? look.fullScale : 0.0};
    if (const auto it = parts_.find(found); it != parts_.end())
        return *it->second;
    // Only what changes the look goes into the key.
    QString key = QStringLiteral("part|%1|%2|%3|%4").arg(look.kind).arg(lk.a).arg(lk.b).arg(lk.c);
    if (lk.singleMeter && look.fullScale > 0)
        key += QLatin1Char('|') + QString::number(look.fullScale, 'g', 13);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        QImage img = partPicture(look, lk, 1.0);
        // A kind with no picture stores neither key, so each call for it runs partPicture again
        // and returns empty_.
        if (img.isNull())
            return empty_;
        it = cache_.emplace(key, std::move(img)).first;
    }
    parts_.emplace(std::move(found), &it->second);
    return it->second;
}

const QImage& PictureCache::enlargedDial(const QString& kind, double fullScale)
{
    // Only kinds whose geometry has a zero-screw point have an enlarged dial; the rest get empty_.
    if (meterGeometry(kind).zeroScrew.isNull())
        return empty_;
    // Kinds whose name ends in that character are drawn with range 0, the fixed scale. Others use
    // their range, with negatives raised to 0.
    const double fs = kind.endsWith(QStringLiteral("双")) ? 0.0 : std::max(0.0, fullScale);
    // The dial is the top of the meter drawn at kDialZoom and cut to 150 by kDialHeight designed
    // pixels.
    return cached(QStringLiteral("dial|%1|%2").arg(kind).arg(fs, 0, 'g', 13),
                  [&] { return meter(kind, kDialZoom, fs).copy(0, 0, 150 * kDialZoom, kDialHeight * kDialZoom); });
}

const QImage& PictureCache::zeroScrewHand(int half)
{
    // Any half other than 2 shares side 1's entry.
    const int side = half == 2 ? 2 : 1;
    return cached(QStringLiteral("hand|%1").arg(side), [&] {
        const QImage img = renderSvg(QStringLiteral("apparatus/hand.svg"), kZeroScrewHandSize);
        // Side 2 is side 1's hand mirrored left to right, not a separate SVG.
        return side == 2 ? img.mirrored(true, false) : img;
    });
}

const QImage& PictureCache::rheostatKnob()
{
    const QString key = QStringLiteral("knob");
    return cached(key, [&] { return renderSvg(QStringLiteral("apparatus/rheostat_knob.svg"), QSize(29, 33)); });
}

const QImage& PictureCache::benchClip(int clip)
{
    // Any value other than 2 shares clip 1's entry.
    const QString key = QStringLiteral("clip|%1").arg(clip == 2 ? 2 : 1);
    return cached(key, [&] {
        const bool second = clip == 2;
        QImage img = renderSvg(QStringLiteral("apparatus/clip.svg"), QSize(37, 49),
                               {{"MIRROR", second ? "translate(37 0) scale(-1 1)" : "translate(0 0)"},
                                {"COL", second ? "#3a3a3a" : "#d83a2a"},
                                {"COLDARK", second ? "#0e0e0e" : "#7a1a10"}});
        // Clip 1 gets a red size-13 cap and clip 2 a black one, drawn at zoom 1 on top of the
        // rendered clip.
        drawPosts(img, {{second ? QPoint(22, 17) : QPoint(17, 17), second ? Post::Black : Post::Red, 13}});
        return img;
    });
}

const QImage& PictureCache::probe(int probe)
{
    const QString key = QStringLiteral("probe|%1").arg(probe == 2 ? 2 : 1);
    // Probe 2 is recoloured and then mirrored, so its tip lands at probeTipOffset(2).
    return cached(key, [&] {
        const bool second = probe == 2;
        const QImage img =
            renderSvg(QStringLiteral("apparatus/probe.svg"), QSize(86, 86),
                      {{"COL", second ? "#2a2a2a" : "#d8281c"}, {"COLDARK", second ? "#050505" : "#7a0e08"}});
        return second ? img.mirrored(true, false) : img;
    });
}

const QImage& PictureCache::zeroScrew(int picture, int zoom)
{
    // Pictures clamp to 1 to 10, turning 18° apart: 1 is 0° and 10 is 162°. Zoom is at least 1, so
    // the screw is 11 × z px.
    const int n = std::clamp(picture, 1, 10);
    const int z = std::max(1, zoom);
    return cached(QStringLiteral("screw|%1|%2").arg(n).arg(z), [&] {
        return renderSvg(QStringLiteral("apparatus/zero_screw.svg"), QSize(11 * z, 11 * z),
                         {{"ANGLE", num(18.0 * (n - 1))}});
    });
}

const QImage& PictureCache::multimeterKnob(int degrees, int zoom)
{
    const int z = std::max(1, zoom);
    // The angle is not reduced, so every distinct degrees value gets its own entry.
    return cached(QStringLiteral("mmknob|%1|%2").arg(degrees).arg(z), [&] {
        return renderSvg(QStringLiteral("apparatus/multimeter_knob.svg"),
                         QSize(kMultimeterKnobSize * z, kMultimeterKnobSize * z),
                         {{"ANGLE", QString::number(degrees)}});
    });
}

const QImage& PictureCache::multimeterPanelFace()
{
    // Drawn at kMultimeterPanelZoom, so the panel's ohm numbers stand where they do on the canvas
    // multimeter.
    return cached(QStringLiteral("mmpanel"), [] { return multimeter(kMultimeterPanelZoom); });
}

const QImage& PictureCache::resistanceBoxDial(int digit)
{
    // Digits clamp to 0 to 9, so at most ten dial pictures are cached.
    const int d = std::clamp(digit, 0, 9);
    return cached(QStringLiteral("rbdial|%1").arg(d), [&] {
        // The numbers 0-9 round the dial, 36° apart, 0 at the top; the pointer on the digit.
        QString numbers;
        for (int i = 0; i < 10; ++i) {
            // Subtracting 90° puts 0 at the top. Numbers sit 31 px from (40, 44), so 0 is at (40,
            // 13) and 5 at (40, 75).
            const double a = (i * 36 - 90) * M_PI / 180.0;
            numbers += QStringLiteral("<text x=\"%1\" y=\"%2\">%3</text>")
                           .arg(num(40 + 31 * std::cos(a)))
                           .arg(num(44 + 31 * std::sin(a)))
                           .arg(i);
        }
        return renderSvg(QStringLiteral("panel/decade_dial.svg"), kResistanceBoxDialSize,
                         {{"NUMBERS", numbers}, {"ANGLE", QString::number(d * 36)}});
    });
}

const QImage& PictureCache::clockFace()
{
    const QString key = QStringLiteral("clock");
    return cached(key, [&] { return renderSvg(QStringLiteral("apparatus/clock.svg"), kClockFaceSize); });
}

const QImage& PictureCache::fire(int frame)
{
    // The frame is wrapped into 0 to 2 even when negative, so −1 shows shape 2.
    const int f = ((frame % 3) + 3) % 3;
    const QString key = QStringLiteral("fire|%1").arg(f);
    return cached(key, [&] {
        // Each row holds the six flame parameters of one frame, in the order they are passed
        // below.
        static const char* shapes[3][6] = {
            {"2", "14", "40", "20", "38", "38"},
            {"6", "18", "44", "24", "34", "42"},
            {"3", "10", "36", "22", "40", "36"},
        };
        const auto& s = shapes[f];
        return renderSvg(QStringLiteral("apparatus/fire.svg"), QSize(50, 64),
                         {{"T1", s[0]}, {"L1", s[1]}, {"R1", s[2]}, {"T2", s[3]}, {"R2", s[4]}, {"T3", s[5]}});
    });
}

namespace {

// Where an entry's picture is kept, drawn or taken from the sheet.
QString paletteKey(int entry) { return QStringLiteral("palette|%1").arg(entry); }

}  // namespace

// This uses the same key that usePaletteSheet fills, so a loaded sheet's slices are returned
// instead of a drawn button.
const QImage& PictureCache::paletteButton(int entry)
{
    if (entry < 1 || entry > kPaletteEntries)
        return empty_;
    return cached(paletteKey(entry), [&] { return drawPaletteButton(entry); });
}

bool PictureCache::usePaletteSheet(const QImage& sheet)
{
    // A sheet of the wrong size is refused and the cache is left unchanged.
    if (sheet.size() != QSize(kPaletteButtonSize.width(), kPaletteButtonSize.height() * kPaletteEntries))
        return false;
    // The sheet is converted once and sliced. insert_or_assign replaces buttons already drawn
    // under the same keys.
    const QImage pictures = sheet.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int entry = 1; entry <= kPaletteEntries; ++entry)
        cache_.insert_or_assign(
            paletteKey(entry),
            pictures.copy(QRect(QPoint(0, kPaletteButtonSize.height() * (entry - 1)), kPaletteButtonSize)));
    return true;
}

const QImage& PictureCache::statePicture(bool valuesShown)
{
    const QString key = valuesShown ? QStringLiteral("state|check") : QStringLiteral("state|question");
    return cached(key, [&] {
        return renderSvg(valuesShown ? QStringLiteral("panel/check.svg") : QStringLiteral("panel/question.svg"),
                         QSize(12, 12));
    });
}

const QImage& PictureCache::pageTriangle(bool pointingDown)
{
    const QString key = pointingDown ? QStringLiteral("page|down") : QStringLiteral("page|up");
    return cached(key, [&] { return triangleImage(pointingDown); });
}

const QImage& PictureCache::colourStrip(bool large)
{
    const QString key = large ? QStringLiteral("strip|large") : QStringLiteral("strip|small");
    return cached(key, [&] { return colourStripImage(large ? QSize(195, 36) : QSize(130, 24)); });
}

// Cursors are rendered afresh each call, not cached. The hotspot sits at (11, 26) in the 32×32
// brush and at (6, 13) in the eraser.
QCursor PictureCache::brushCursor()
{
    return QCursor(QPixmap::fromImage(renderSvg(QStringLiteral("cursors/brush.svg"), QSize(32, 32))), 11, 26);
}

QCursor PictureCache::eraserCursor()
{
    return QCursor(QPixmap::fromImage(renderSvg(QStringLiteral("cursors/eraser.svg"), QSize(32, 32))), 6, 13);
}

}  // namespace qm
