// The apparatus pictures, cursors and small interface pictures, rendered from our SVG art at the
// exact pixel sizes the layouts expect. Terminal posts are laid on at their anchor points, so a
// wire end always lands on a drawn terminal. Pictures have a transparent background (white is
// the transparent colour of canvas pictures, and none of them uses pure white).
#pragma once

#include <QCursor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>

#include "platform/svg_pictures.h"

namespace qm {

class Canvas;

// What decides a part's look.
struct PartLook {
    QString kind;  // one of the 20 kind texts
    int state = 0;  // as the record holds it (source type, switch position, lamp level …)
    int state2 = 0;  // polarity of the source and the diode
    int ledColour = 0;  // 二极管: 0 red, 1 yellow, 2 blue
    bool lit = false;  // 二极管: glowing
    int frame = 0;  // 电动机: rotor frame 0-3; 电铃: 0 idle, 1 striking
    // 流表单, 压表单, 流计单: the range's full-scale value in A or V (currentRange or
    // voltageRating), which numbers the scale; 0 gives 0-3 A or 0-15 V.
    double fullScale = 0.0;
};

// The designed size of a part's picture (its hit box is the picture's extent); an empty size for
// a kind or source type that has none. Only the power source's size depends on the state.
QSize partPictureSize(const QString& kind, int state = 0);

// Where the moving parts of the instruments sit, as offsets from the part's top-left corner.
struct MeterGeometry {
    QPoint pivot;  // needle pivot
    int needleLength = 0;
    double zeroDegrees = 0;  // needle direction at zero: screen angle, clockwise from +x
    double fullDegrees = 0;  // needle direction at full scale
    QPoint zeroScrew;  // top-left of the zero-screw picture (meters only)
};
// For "流表单", "流表双", "压表单", "压表双", "流计单" and "多用表"; zeroes for other kinds.
MeterGeometry meterGeometry(const QString& kind);

// The rheostat's knob picture lies at (x + state + kRheostatKnobDx, y).
constexpr int kRheostatKnobDx = 41;
// The test bench's clip pictures lie at (x + state, y) and (x + state2 + kBenchClip2Dx, y).
constexpr int kBenchClip2Dx = 4;
// The multimeter probe pictures: the tip of probe 1 (∧) at this offset from the picture's
// top-left, the shaft running up and to the right at 45°; probe 2 (∨) is the mirror image.
QPoint probeTipOffset(int probe);
// The end of a probe's handle, where its cable joins (offset in the probe picture).
QPoint probeHandleEnd(int probe);
// The multimeter's two sockets, where the probe cables start (offsets from the multimeter).
QPoint multimeterSocket(int probe);
// The multimeter's selector knob centre, and its picture's size.
constexpr QPoint kMultimeterKnobCentre{70, 166};
constexpr int kMultimeterKnobSize = 45;
// The flask's thermometer, scaled 0-80 °C: column centre x, the bulb's top y, and the y of 0 °C
// and of the scale's top.
struct FlaskThermometer {
    int columnX = 60;
    int bulbY = 346;
    int zeroY = 200;
    int topY = 30;
    double topCelsius = 80.0;
    // The top of the red column at a temperature, held on the scale.
    int columnTop(double celsius) const
    {
        const double c = std::clamp(celsius, 0.0, topCelsius);
        return zeroY - static_cast<int>(c * (zeroY - topY) / topCelsius);
    }
};
// The clock face picture's size and its hand's centre.
constexpr QSize kClockFaceSize{72, 72};
constexpr QPoint kClockCentre{36, 39};

// The enlarged dial windows show the meter's face at this zoom.
constexpr int kDialZoom = 3;
constexpr int kDialHeight = 124;
constexpr QSize kZeroScrewHandSize{48, 48};
constexpr QPoint kZeroScrewHandTip{6, 4};

constexpr int kMultimeterPanelZoom = 2;
constexpr QSize kResistanceBoxDialSize{80, 80};

// Draws a meter needle of the given kind, at a screen angle in radians (clockwise from +x, as the
// solver stores it), for a part whose picture lies at (x, y).
void drawMeterNeedle(Canvas& canvas, int x, int y, const QString& kind, double angleRadians);

// The resistance box's five decade knobs (×1000 … ×0.1): the centre of knob 0-4.
QPoint resistanceBoxKnobCentre(int decade);
// Draws the pointers of the resistance box's knobs, each at its digit (0 at the top, 36° a step
// clockwise, as on the panel's dials), for a box whose picture lies at (x, y).
void drawResistanceBoxPointers(Canvas& canvas, int x, int y, const std::array<int, 5>& digits);

// Draws the clock's hand for the minutes elapsed (60 a full turn), on a clock face at (x, y).
void drawClockHand(Canvas& canvas, int x, int y, double minutes);

// The parts-box entries, in their order (20).
const QStringList& paletteKinds();

// The parts-box pictures are drawn once, when the program is built, into one sheet: entry n's
// 77 x 24 picture at (0, 24 x (n - 1)).
inline constexpr int kPaletteEntries = 20;
inline constexpr QSize kPaletteButtonSize{77, 24};
// Entry 1-20's picture drawn from the art.
QImage drawPaletteButton(int entry);
// Every entry's picture drawn from the art, in one sheet.
QImage drawPaletteSheet();
// The sheet as the program keeps it: premultiplied RGBA bytes, row after row (no decoding at
// start-up). Bytes of any other length give a null picture.
QByteArray paletteSheetBytes(const QImage& sheet);
QImage paletteSheetFromBytes(const QByteArray& bytes);

// Renders and keeps pictures. Owned by the application and passed by reference; not thread-safe.
// A returned picture stays where it is while the cache lives, however many pictures follow it.
class PictureCache {
public:
    PictureCache();

    const QImage& part(const PartLook& look);
    // A meter's face for the enlarged dial windows: the top kDialHeight rows of the meter, drawn
    // kDialZoom times larger; every offset of meterGeometry() scales by kDialZoom. Empty for
    // kinds without a dial.
    const QImage& enlargedDial(const QString& kind, double fullScale = 0.0);
    // The hand that turns the zero screw in a dial window: 1 turning from the left half of the
    // screw, 2 from the right half (the mirror image). Its fingertip is at kZeroScrewHandTip.
    const QImage& zeroScrewHand(int half);
    const QImage& rheostatKnob();
    const QImage& benchClip(int clip);  // 1 (∧) or 2 (∨)
    const QImage& probe(int probe);  // 1 (∧) or 2 (∨)
    // 1-10, the slot turned 18° per step; zoom kDialZoom for the dial windows.
    const QImage& zeroScrew(int picture, int zoom = 1);
    // The selector knob turned by degrees (clockwise); zoom kMultimeterPanelZoom for the panel.
    const QImage& multimeterKnob(int degrees, int zoom = 1);
    // The multimeter drawn kMultimeterPanelZoom times larger for its panel; every offset of the
    // multimeter's geometry scales by that zoom.
    const QImage& multimeterPanelFace();
    // One decade dial of the resistance-box panel showing a digit 0-9 (kResistanceBoxDialSize).
    const QImage& resistanceBoxDial(int digit);
    const QImage& clockFace();
    const QImage& fire(int frame);  // 0-2
    const QImage& paletteButton(int entry);  // 1-20, 77 x 24
    // Takes the parts-box pictures from a sheet drawn ahead (drawPaletteSheet) rather than drawing
    // them when first asked; a sheet of another size is refused (false) and changes nothing.
    bool usePaletteSheet(const QImage& sheet);
    const QImage& statePicture(bool valuesShown);  // 12 x 12: √ shown, ? hidden
    const QImage& pageTriangle(bool pointingDown);  // 23 x 24
    // The colour strips: 130 x 24 (small panel) or 195 x 36 (large panel), opaque.
    const QImage& colourStrip(bool large);
    QCursor brushCursor();  // hot spot (11, 26)
    QCursor eraserCursor();  // hot spot (6, 13)

    // One SVG of the resources at a size, with "@NAME@" tokens replaced.
    static QImage renderSvg(const QString& path, QSize size, const QList<std::pair<QString, QString>>& params = {});

private:
    template <typename Make>
    const QImage& cached(const QString& key, Make make)
    {
        auto it = cache_.find(key);
        if (it == cache_.end())
            it = cache_.emplace(key, make()).first;
        return it->second;
    }

    // Node-based, so references handed out survive later insertions (a QHash moves its values).
    std::unordered_map<QString, QImage> cache_;
    // A part's look straight to its picture in cache_: every repaint asks for every part's, and
    // composing the text key costs more than drawing a small picture.
    struct PartKey {
        QString kind;
        int a = 0, b = 0, c = 0;
        double fullScale = 0.0;
        friend bool operator==(const PartKey&, const PartKey&) = default;
    };
    struct PartHash {
        size_t operator()(const PartKey& k) const noexcept { return qHashMulti(0, k.kind, k.a, k.b, k.c, k.fullScale); }
    };
    std::unordered_map<PartKey, const QImage*, PartHash> parts_;
    QImage empty_;
};

}  // namespace qm
