/*
 * Turns each DiagramSymbol into a 34 x 24 white-backed picture painted from an SVG resource file
 * and a list of name/value parameters, then whitens its faint pixels. The art table, indexed by
 * the enum's value, pairs each symbol with its file and parameters. Several symbols share one file
 * and differ only in parameters such as a mirroring transform, a blade end point or an extra wire
 * path. DiagramSymbolPictures renders every symbol once in load and hands out references to them
 * until release.
 */
#include "diagram/drawer/diagram_symbols.h"

#include "platform/svg_pictures.h"

#include <utility>

// Kept outside namespace qm because Qt's resource-initialising macro cannot be used inside a
// namespace. It runs before each render so that the ":/assets/diagram/" files can be found.
static void initDiagramSymbolResources() { Q_INIT_RESOURCE(diagram_symbols); }

namespace qm {

namespace {

using Params = QList<std::pair<QString, QString>>;

const char* const kNoFlip = "translate(0 0)";
// Maps x to 35 - x, so a point at column 3.5 lands at 31.5 and the two lead ends trade places.
const char* const kFlipLeftRight = "translate(35 0) scale(-1 1)";  // about column 17
// Maps y to 25 - y, so row 1.5 becomes 23.5 and a part drawn upward is turned downward.
const char* const kFlipTopBottom = "translate(0 25) scale(1 -1)";  // about row 12
// A path holding only a move draws nothing; it fills parameters that must be given but should show
// no ink.
const char* const kNothing = "M0 0";

// One table entry: the name diagramSymbolName reports, the resource file (null only for the empty
// entry), and the parameters painted with that file.
struct Art {
    const char* name;
    const char* file;
    Params params;
};

// The sign of plus chooses the "+": negative crosses two strokes around (5.5, 5.5) near the left
// edge, positive around (29.5, 5.5) near the right, and zero draws none.
Params meter(const char* letter, int plus)
{
    const char* plusPath = plus < 0 ? "M3 5.5 H8 M5.5 3 V8" : plus > 0 ? "M27 5.5 H32 M29.5 3 V8" : kNothing;
    return {{"LETTER", letter}, {"PLUS", plusPath}};
}

const char* const kLetterA = "M13.5 17 L17.5 7.5 L21.5 17 M15 13.5 H20";
const char* const kLetterV = "M13.5 8 L17.5 17 L21.5 8";
const char* const kLetterG = "M21.2 9.4 A4.6 4.6 0 1 0 22 14 V12.6 H18.6";
const char* const kLetterM = "M13.5 17 V8 L17.5 13.5 L21.5 8 V17";
const char* const kLetterOhm = "M13 17 H15.5 V15.8 A4.6 4.6 0 1 1 19.5 15.8 V17 H22";

const char* const kLedLight = "<path d=\"M14.5 5.5 L18.5 1.5 M16 1.5 H18.5 V4 M19 5.5 L23 1.5 M20.5 1.5 H23 V4\"/>";
const char* const kResistorArrow =
    "<path d=\"M5 21 L27 4\"/><polygon points=\"29,2 23.5,3.1 26.6,7\" fill=\"#000000\"/>";

const char* const kWireAll = "M3.5 12.5 V1.5 H31.5 V12.5";
const char* const kWireLeft = "M3.5 12.5 V1.5 H17.5";
const char* const kWireRight = "M17.5 1.5 H31.5 V12.5";

// WIRE defaults to the empty path, so only the variants that join leads with a wire pass one.
Params blade(const char* flip, const char* x, const char* y, const char* wire = kNothing)
{
    return {{"FLIP", flip}, {"BX", x}, {"BY", y}, {"WIRE", wire}};
}

// T pictures: the blade hangs down, or slants to the left or the right contact.
Params tBlade(int throwTo, const char* flip = kNoFlip, const char* wire = kNothing)
{
    // Example: tBlade(-1, kFlipTopBottom) gives BX 11 and BY 12 with the vertical mirror, which is
    // the "t-down-left" entry.
    return throwTo < 0   ? blade(flip, "11", "12", wire)
           : throwTo > 0 ? blade(flip, "24", "12", wire)
                         : blade(flip, "17.5", "11.5", wire);
}

// Returns the entry whose position equals the symbol's value, so the list below must keep the
// enum's order. A new symbol needs its entry at the matching place.
const Art& art(DiagramSymbol symbol)
{
    static const Art none{"none", nullptr, {}};
    static const Art arts[kDiagramSymbolCount] = {
        none,
        {"cell-positive-left", "cell.svg", {{"FLIP", kNoFlip}}},
        {"cell-positive-right", "cell.svg", {{"FLIP", kFlipLeftRight}}},
        {"switch-open", "switch.svg", {{"SX", "13"}, {"SY", "10.9"}, {"BX", "24"}, {"BY", "4"}}},
        {"switch-closed", "switch.svg", {{"SX", "13.5"}, {"SY", "12.5"}, {"BX", "25"}, {"BY", "12.5"}}},
        {"lamp", "lamp.svg", {}},
        {"bell", "bell.svg", {}},
        {"resistor", "resistor.svg", {{"ARROW", ""}}},
        {"variable-resistor", "resistor.svg", {{"ARROW", kResistorArrow}}},
        {"motor", "meter.svg", meter(kLetterM, 0)},
        {"led-right", "diode.svg", {{"FLIP", kNoFlip}, {"LIGHT", kLedLight}}},
        {"led-left", "diode.svg", {{"FLIP", kFlipLeftRight}, {"LIGHT", kLedLight}}},
        {"diode-right", "diode.svg", {{"FLIP", kNoFlip}, {"LIGHT", ""}}},
        {"diode-left", "diode.svg", {{"FLIP", kFlipLeftRight}, {"LIGHT", ""}}},
        {"g-plus-left", "meter.svg", meter(kLetterG, -1)},
        {"g-plus-right", "meter.svg", meter(kLetterG, 1)},
        {"g-plain", "meter.svg", meter(kLetterG, 0)},
        {"a-plus-left", "meter.svg", meter(kLetterA, -1)},
        {"a-plus-right", "meter.svg", meter(kLetterA, 1)},
        {"a-plain", "meter.svg", meter(kLetterA, 0)},
        {"v-plus-left", "meter.svg", meter(kLetterV, -1)},
        {"v-plus-right", "meter.svg", meter(kLetterV, 1)},
        {"v-plain", "meter.svg", meter(kLetterV, 0)},
        {"ohm-plus-left", "meter.svg", meter(kLetterOhm, -1)},
        {"ohm-plus-right", "meter.svg", meter(kLetterOhm, 1)},
        {"off-meter-plus-left", "meter.svg", meter(kNothing, -1)},
        {"off-meter-plus-right", "meter.svg", meter(kNothing, 1)},
        {"t-up-neutral", "dthrow_t.svg", tBlade(0)},
        {"t-up-left", "dthrow_t.svg", tBlade(-1)},
        {"t-up-right", "dthrow_t.svg", tBlade(1)},
        {"t-down-neutral", "dthrow_t.svg", tBlade(0, kFlipTopBottom)},
        {"t-down-left", "dthrow_t.svg", tBlade(-1, kFlipTopBottom)},
        {"t-down-right", "dthrow_t.svg", tBlade(1, kFlipTopBottom)},
        {"t-all-neutral", "dthrow_t.svg", tBlade(0, kNoFlip, kWireAll)},
        {"t-all-left", "dthrow_t.svg", tBlade(-1, kNoFlip, kWireAll)},
        {"t-all-right", "dthrow_t.svg", tBlade(1, kNoFlip, kWireAll)},
        {"t-join-left-neutral", "dthrow_t.svg", tBlade(0, kNoFlip, kWireLeft)},
        {"t-join-left-left", "dthrow_t.svg", tBlade(-1, kNoFlip, kWireLeft)},
        {"t-join-left-right", "dthrow_t.svg", tBlade(1, kNoFlip, kWireLeft)},
        {"t-join-right-neutral", "dthrow_t.svg", tBlade(0, kNoFlip, kWireRight)},
        {"t-join-right-left", "dthrow_t.svg", tBlade(-1, kNoFlip, kWireRight)},
        {"t-join-right-right", "dthrow_t.svg", tBlade(1, kNoFlip, kWireRight)},
        {"s-both-left-neutral", "dthrow_s_both.svg", blade(kNoFlip, "13.5", "12.5")},
        {"s-both-left-thrown", "dthrow_s_both.svg", blade(kNoFlip, "14", "17.5")},
        {"s-both-right-neutral", "dthrow_s_both.svg", blade(kFlipLeftRight, "13.5", "12.5")},
        {"s-both-right-thrown", "dthrow_s_both.svg", blade(kFlipLeftRight, "14", "17.5")},
        {"s-low-left-neutral", "dthrow_s_low.svg", blade(kNoFlip, "13.5", "12.5")},
        {"s-low-left-up", "dthrow_s_low.svg", blade(kNoFlip, "14", "7.5")},
        {"s-low-left-down", "dthrow_s_low.svg", blade(kNoFlip, "14", "17.5")},
        {"s-low-right-neutral", "dthrow_s_low.svg", blade(kFlipLeftRight, "13.5", "12.5")},
        {"s-low-right-up", "dthrow_s_low.svg", blade(kFlipLeftRight, "14", "7.5")},
        {"s-low-right-down", "dthrow_s_low.svg", blade(kFlipLeftRight, "14", "17.5")},
        {"t-top-neutral", "dthrow_t_top.svg", blade(kNoFlip, "22.5", "11.5")},
        {"t-top-right", "dthrow_t_top.svg", blade(kNoFlip, "27", "12")},
        {"r-slider-up", "rheostat.svg", {{"FLIP", kNoFlip}, {"WIRE", kNothing}}},
        {"r-slider-down", "rheostat.svg", {{"FLIP", kFlipTopBottom}, {"WIRE", kNothing}}},
        {"r-all", "rheostat.svg", {{"FLIP", kNoFlip}, {"WIRE", kWireAll}}},
        {"r-join-left", "rheostat.svg", {{"FLIP", kNoFlip}, {"WIRE", kWireLeft}}},
        {"r-join-right", "rheostat.svg", {{"FLIP", kNoFlip}, {"WIRE", kWireRight}}},
        {"r-vertical-right", "rheostat_vertical.svg", {{"FLIP", kNoFlip}}},
        {"r-vertical-left", "rheostat_vertical.svg", {{"FLIP", kFlipLeftRight}}},
        {"r-out-left", "rheostat_out.svg", {{"FLIP", kNoFlip}}},
        {"r-out-right", "rheostat_out.svg", {{"FLIP", kFlipLeftRight}}},
    };
    const int i = static_cast<int>(symbol);
    // Zero and any value outside the table give the empty entry instead of reading past the array.
    return i > 0 && i < kDiagramSymbolCount ? arts[i] : none;
}

}  // namespace

QString diagramSymbolName(DiagramSymbol symbol) { return QString::fromLatin1(art(symbol).name); }

QImage renderDiagramSymbol(DiagramSymbol symbol)
{
    const Art& a = art(symbol);
    // Only the empty entry has no file, so None yields a null image.
    if (!a.file)
        return {};
    initDiagramSymbolResources();
    QImage img(kDiagramSymbolWidth, kDiagramSymbolHeight, QImage::Format_RGB32);
    // Filled first, so anything the art leaves unpainted is white, which is the transparent colour
    // of canvas pictures.
    img.fill(Qt::white);
    // When painting fails, the white picture is returned as it is and skips the smoothing pass.
    if (!paintSvgResource(img, QStringLiteral(":/assets/diagram/") + QString::fromLatin1(a.file), a.params))
        return img;
    // Faint smoothing pixels become white, so only the drawing itself covers what lies below
    // (white is the transparent colour of canvas pictures).
    for (int y = 0; y < img.height(); ++y) {
        // Format_RGB32 stores each pixel as one 32-bit QRgb, so a scan line can be walked as an
        // array of them.
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Example: a smoothing pixel with grey level 240 turns white, while the 192 of
            // kDiagramGrey and black pixels stay as they are.
            if (qGray(row[x]) >= 224)
                row[x] = 0xFFFFFFFFu;
        }
    }
    return img;
}

void DiagramSymbolPictures::load()
{
    // Starts at 1: slot 0 belongs to None and stays a null image.
    for (int i = 1; i < kDiagramSymbolCount; ++i)
        pictures_[i] = renderDiagramSymbol(static_cast<DiagramSymbol>(i));
    loaded_ = true;
}

void DiagramSymbolPictures::release()
{
    // References that picture handed out earlier stay valid, but they now show null images.
    for (QImage& picture : pictures_)
        picture = QImage();
    loaded_ = false;
}

const QImage& DiagramSymbolPictures::picture(DiagramSymbol symbol) const
{
    const int i = static_cast<int>(symbol);
    // Returns the member empty image, so a caller may keep the reference for as long as this
    // object lives.
    if (!loaded_ || i <= 0 || i >= kDiagramSymbolCount)
        return empty_;
    return pictures_[i];
}

}  // namespace qm
