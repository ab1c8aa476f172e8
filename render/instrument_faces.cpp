/*
 * Draws the enlarged dial windows and the multimeter panel, sizes the resistance-box panel, and
 * turns clicks on them into new part values. Each draw function clears the canvas it is given,
 * lays down a picture from PictureCache, then adds texts, knobs and the needle on top, reading
 * only the Component and SettingsValues passed in. The screw rects and the selector's centre come
 * from the same functions for drawing and for hit tests, so what is drawn and what a click finds
 * stay in step. turnZeroScrew writes a meter's rest angle and screw picture in place, while
 * selectorPositionAt and the digit conversions only return values.
 */
#include "render/instrument_faces.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/canvas.h"
#include "render/pictures.h"
#include "platform/settings_values.h"
#include "solver/apparatus.h"
#include "solver/meter_dial.h"

namespace qm {

namespace {

constexpr int kDialFaceWidth = 150 * kDialZoom;
constexpr int kDialFaceHeight = kDialHeight * kDialZoom;
constexpr int kDialBand = 30;  // below the face: the meter's name and its reading
constexpr int kDialCaseRows = 121;  // the meter's rows above its terminal block

// Picks which reading a dial shows: voltage for the two voltmeter kinds, current for every other
// kind.
bool isVoltmeterKind(const QString& k) { return k == kind::VoltmeterSingle || k == kind::VoltmeterDual; }

// A needle from a pivot, drawn kDialZoom (or the panel's zoom) times the canvas meter's.
void drawNeedle(Canvas& canvas, QPoint pivot, int length, double radians, int width)
{
    // The tip lies at length along the angle measured from the x axis, with y growing downward, so
    // positive radians turn clockwise on screen.
    const int tx = pivot.x() + static_cast<int>(length * std::cos(radians));
    const int ty = pivot.y() + static_cast<int>(length * std::sin(radians));
    canvas.setPen(PenStyle::Solid, width, 0x101010);
    canvas.line(pivot.x(), pivot.y(), tx, ty);
    // A dot three times the line width is drawn last so the hub covers the needle's root.
    canvas.setPen(PenStyle::Solid, width * 3, 0x202020);
    canvas.dot(pivot.x(), pivot.y());
}

// Four significant digits: 3.14159 gives "3.142" and 0.5 gives "0.5".
QString numberText(double v) { return QString::number(v, 'g', 4); }

// 0xBBGGRR colours of the selector's groups.
int groupColour(int position)
{
    switch (multimeterRange(position).group) {
    case MultimeterGroup::Ohms:
        return 0x7AD2FF;
    case MultimeterGroup::Volts:
        return 0xFFD49F;
    case MultimeterGroup::Amperes:
        return 0xA8F0B8;
    case MultimeterGroup::Off:
        break;
    }
    return 0xF0F0F0;
}

}  // namespace

// ---- Enlarged dials ----

QSize dialCanvasSize() { return {kDialFaceWidth, kDialFaceHeight + kDialBand}; }

QRect dialZeroScrewRect(const QString& kind)
{
    const MeterGeometry g = meterGeometry(kind);
    // A null screw position means the kind has no zero screw; the empty rect then makes
    // zeroScrewHalfAt return 0 for any point.
    if (g.zeroScrew.isNull())
        return {};
    return {g.zeroScrew * kDialZoom, QSize(11 * kDialZoom, 11 * kDialZoom)};
}

int zeroScrewHalfAt(const QRect& screw, QPoint at)
{
    if (screw.isEmpty() || !screw.contains(at))
        return 0;
    // Returns 1 for the left half and 2 for the right half, for example, with a screw at x 100 of
    // width 22, x 110 gives 1 and x 111 gives 2.
    return at.x() < screw.left() + screw.width() / 2 ? 1 : 2;
}

bool isDialMeter(const QString& k)
{
    // The multimeter is not among these kinds; it is drawn by drawMultimeterPanel instead.
    return k == kind::AmmeterSingle || k == kind::AmmeterDual || k == kind::VoltmeterSingle ||
           k == kind::VoltmeterDual || k == kind::Galvanometer;
}

double storedNeedleRadians(const Component& m, int manualZeroing)
{
    // A stored angle of exactly 0.0 counts as nothing stored, as does a non-finite one; both fall
    // back to the rest angle computed for a zero reading.
    if (m.needleAngle != 0.0 && std::isfinite(m.needleAngle))
        return m.needleAngle;
    return needleAngle(needleRestDegrees(m, manualZeroing), 0.0, m.kind == kind::Galvanometer);
}

QString dialReadingText(const Component& m)
{
    const bool volts = isVoltmeterKind(m.kind);
    const double v = volts ? m.voltage : m.current;
    // Anything at or above half of kUnboundedReading is shown as infinite, as is a non-finite
    // value.
    if (!std::isfinite(v) || std::fabs(v) >= kUnboundedReading * 0.5)
        return volts ? QStringLiteral("U = ∞") : QStringLiteral("I = ∞");
    if (volts)
        return QStringLiteral("U = %1 V").arg(numberText(v));
    // The galvanometer's current is shown in milliamperes, so 0.0025 A reads "I = 2.5 mA".
    if (m.kind == kind::Galvanometer)
        return QStringLiteral("I = %1 mA").arg(numberText(v * 1000.0));
    return QStringLiteral("I = %1 A").arg(numberText(v));
}

void drawEnlargedDialFace(Canvas& canvas, PictureCache& pictures, const Component& meter,
                          const SettingsValues& settings, int hover)
{
    canvas.clear(0xE8EEF2);
    const bool dual = meter.kind == kind::AmmeterDual || meter.kind == kind::VoltmeterDual;
    // Dual-range meters get a full scale of 0.0 from here, so their enlarged picture is asked for
    // without a single full-scale value.
    canvas.drawPicture(0, 0, pictures.enlargedDial(meter.kind, dual ? 0.0 : meterFullScale(meter)));
    // The face's last rows would show a sliver of the terminal block below the case: cut above it.
    canvas.fillRect(0, kDialCaseRows * kDialZoom, kDialFaceWidth, kDialFaceHeight, 0xE8EEF2);

    canvas.setTextColour(0x202020);
    if (settings.dialMeterNameShown != 0 && !meter.label.isEmpty()) {
        canvas.setFont({QStringLiteral("宋体"), 14, true});
        canvas.text(12, kDialFaceHeight + 4, meter.label);
    }
    if (settings.dialReadingShown != 0) {
        canvas.setFont({QStringLiteral("Arial"), 12});
        const QString reading = dialReadingText(meter);
        // The reading is right-aligned 12 pixels from the face's right edge, measured in the font
        // just set.
        canvas.text(kDialFaceWidth - 12 - canvas.textWidth(reading), kDialFaceHeight + 6, reading);
    }

    const MeterGeometry g = meterGeometry(meter.kind);
    // The needle is drawn after the band texts and before the screw, so the screw and the hand lie
    // over it.
    drawNeedle(canvas, g.pivot * kDialZoom, g.needleLength * kDialZoom,
               storedNeedleRadians(meter, settings.manualZeroing), kDialZoom);

    if (settings.manualZeroing != 0) {
        const QRect screw = dialZeroScrewRect(meter.kind);
        canvas.drawPicture(screw.left(), screw.top(), pictures.zeroScrew(meter.state2, kDialZoom));
        // hover is the value zeroScrewHalfAt returned for the pointer; 0 draws no hand.
        if (hover == 1 || hover == 2) {
            const QImage& hand = pictures.zeroScrewHand(hover);
            // The fingertip on the middle of the hovered half.
            const int tipX = hover == 1 ? kZeroScrewHandTip.x() : hand.width() - 1 - kZeroScrewHandTip.x();
            // Places the fingertip at a quarter or at three quarters of the screw's width, the
            // middle of the hovered half.
            const int atX = screw.left() + (hover == 1 ? screw.width() / 4 : screw.width() * 3 / 4);
            canvas.drawPicture(atX - tipX, screw.center().y() - kZeroScrewHandTip.y(), hand);
        }
    }
}

void turnZeroScrew(Component& meter, int half)
{
    if (half != 1 && half != 2)
        return;
    // The rest angle is taken as with manual zeroing on, whatever the setting is, since only that
    // mode shows the screw.
    const double rest = needleRestDegrees(meter, 1);
    const double step = half == 1 ? -kZeroScrewStepDegrees : kZeroScrewStepDegrees;
    // Rounded to the step's grid, so clicks come back exactly to the zeroed angle.
    const double turned = kNeedleZeroDegrees + std::round((rest + step - kNeedleZeroDegrees) / kZeroScrewStepDegrees) *
                                                   kZeroScrewStepDegrees;
    // The turned rest angle is kept in value, held between the needle's two stops.
    meter.value = std::clamp(turned, kNeedleLowStopDegrees, kNeedleHighStopDegrees);
    const int picture = std::clamp(meter.state2, 1, 10);
    // The screw picture cycles through 1 to 10: the left half steps back (1 wraps to 10), the
    // right half steps on (10 wraps to 1); an out-of-range state2 is first clamped, so 0 with half
    // 1 becomes 10.
    meter.state2 = half == 1 ? (picture == 1 ? 10 : picture - 1) : (picture == 10 ? 1 : picture + 1);
}

// ---- The multimeter panel ----

double ohmZeroKnobDegrees(const Component& multimeter)
{
    // A non-finite extra is read as 0 degrees.
    return std::isfinite(multimeter.extra) ? multimeter.extra : 0.0;
}

QSize multimeterPanelSize() { return {141 * kMultimeterPanelZoom, 252 * kMultimeterPanelZoom}; }
QPoint multimeterSelectorCentre() { return kMultimeterKnobCentre * kMultimeterPanelZoom; }
QPoint ohmZeroKnobCentre() { return QPoint(118, 126) * kMultimeterPanelZoom; }
QRect multimeterZeroScrewRect()
{
    return {QPoint(129, 224), QSize(11 * kMultimeterPanelZoom, 11 * kMultimeterPanelZoom)};
}

int selectorDegrees(int position)
{
    // Each position sits in an 18 degree slot clockwise from up: OFF (1) at 0, the ohm ranges 2 to
    // 6 at 270 to 342, and the ranges 7 to 20 at 18 to 252, so all 20 slots are taken once.
    if (position >= 2 && position <= 6)
        return (position + 13) * 18;  // ×1 at 270° … ×10k at 342°
    if (position >= 7 && position <= 20)
        return (position - 6) * 18;  // 0.1 V at 18° … 1 A at 252°
    return 0;
}

QString selectorLabel(int position)
{
    static const char* labels[] = {"OFF", "×1", "×10", "×100", "×1k", "×10k", "0.1", "0.25", "0.5",  "1",
                                   "2.5", "5",  "10",  "25",   "50",  "250",  "1m",  "10m",  "100m", "1A"};
    if (position < 1 || position > 20)
        return {};
    return QString::fromUtf8(labels[position - 1]);
}

int selectorPositionAt(QPoint at, int current)
{
    const QPoint c = multimeterSelectorCentre();
    const double dx = at.x() - c.x(), dy = at.y() - c.y();
    const double r = std::hypot(dx, dy);
    // Points beyond the ring return 0, meaning no position was hit.
    if (r > kSelectorRingRadius)
        return 0;
    if (r <= kSelectorKnobRadius) {
        // On the knob: one step round, clockwise from its right half.
        const int here = std::clamp(current, 1, 20);
        // Adding 342 is a step of 18 back modulo 360; for example, current 20 (252°) clicked on
        // the right half gives 270, position 2, and position 1 clicked on the left gives 342,
        // position 6.
        const int degrees = (selectorDegrees(here) + (dx >= 0 ? 18 : 342)) % 360;
        for (int p = 1; p <= 20; ++p)
            if (selectorDegrees(p) == degrees)
                return p;
        return here;
    }
    // atan2 with dx first and -dy second measures the angle clockwise from straight up with y
    // downward, the same way selectorDegrees counts.
    double degrees = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;  // clockwise from up
    if (degrees < 0)
        degrees += 360.0;
    // Rounds to the nearest slot; 355° gives slot 20, which wraps to 0 and so to OFF.
    const int slot = static_cast<int>(std::lround(degrees / 18.0)) % 20;
    for (int p = 1; p <= 20; ++p)
        if (selectorDegrees(p) == slot * 18)
            return p;
    return 0;
}

void drawMultimeterPanel(Canvas& canvas, PictureCache& pictures, const Component& multimeter,
                         const SettingsValues& settings)
{
    canvas.clear(0xE8EEF2);
    canvas.drawPicture(0, 0, pictures.multimeterPanelFace());

    // The selector's ring of all 20 positions takes the place of the face's small legend.
    const QPoint c = multimeterSelectorCentre();
    canvas.fillRect(20, 240, 262, 428, 0x2B2B2B);
    canvas.setNoBrush();
    canvas.setFont({QStringLiteral("Arial"), 7});
    // An out-of-range state is drawn as the nearest position from 1 to 20.
    const int position = std::clamp(multimeter.state, 1, 20);
    for (int p = 1; p <= 20; ++p) {
        // Subtracting 90 turns the clockwise-from-up angle into the canvas's angle from the x
        // axis, so OFF's label lands straight above the centre.
        const double a = (selectorDegrees(p) - 90) * std::numbers::pi / 180.0;
        const QString text = selectorLabel(p);
        // Labels sit on radius 70 around the centre and tick marks run from radius 50 to 57 inside
        // them.
        const int lx = c.x() + static_cast<int>(std::lround(70 * std::cos(a)));
        const int ly = c.y() + static_cast<int>(std::lround(70 * std::sin(a)));
        canvas.setTextColour(p == position ? 0x3A4AF0 : groupColour(p));
        canvas.text(lx - canvas.textWidth(text) / 2, ly - canvas.textHeight() / 2, text);
        canvas.setPen(PenStyle::Solid, 1, 0x909090);
        canvas.line(c.x() + static_cast<int>(50 * std::cos(a)), c.y() + static_cast<int>(50 * std::sin(a)),
                    c.x() + static_cast<int>(57 * std::cos(a)), c.y() + static_cast<int>(57 * std::sin(a)));
    }
    const QImage& knob = pictures.multimeterKnob(selectorDegrees(position), kMultimeterPanelZoom);
    canvas.drawPicture(c.x() - knob.width() / 2, c.y() - knob.height() / 2, knob);

    // The ohm-zero knob: a pointer turned by its angle (`extra`).
    const QPoint o = ohmZeroKnobCentre();
    canvas.setPen(PenStyle::Solid, 1, 0x999999);
    canvas.setBrush(0x444444);
    canvas.ellipse(o.x() - kOhmZeroKnobRadius, o.y() - kOhmZeroKnobRadius, o.x() + kOhmZeroKnobRadius + 1,
                   o.y() + kOhmZeroKnobRadius + 1);
    canvas.setNoBrush();
    canvas.setFont({QStringLiteral("Arial"), 7});
    canvas.setTextColour(0xF0F0F0);
    const QString ohmZero = QStringLiteral("Ω0");
    canvas.text(o.x() - canvas.textWidth(ohmZero) / 2, o.y() + kOhmZeroKnobRadius + 2, ohmZero);
    // The pointer angle is held within plus or minus kOhmZeroLimitDegrees; 0 degrees points
    // straight up.
    const double k = (std::clamp(ohmZeroKnobDegrees(multimeter), -kOhmZeroLimitDegrees, kOhmZeroLimitDegrees) - 90.0) *
                     std::numbers::pi / 180.0;
    canvas.setPen(PenStyle::Solid, 2, 0x3A4AF0);
    canvas.line(o.x(), o.y(), o.x() + static_cast<int>((kOhmZeroKnobRadius - 2) * std::cos(k)),
                o.y() + static_cast<int>((kOhmZeroKnobRadius - 2) * std::sin(k)));

    if (settings.manualZeroing != 0) {
        const QRect screw = multimeterZeroScrewRect();
        canvas.drawPicture(screw.left(), screw.top(), pictures.zeroScrew(multimeter.state2, kMultimeterPanelZoom));
    }

    const MeterGeometry g = meterGeometry(kind::Multimeter);
    drawNeedle(canvas, g.pivot * kMultimeterPanelZoom, g.needleLength * kMultimeterPanelZoom,
               storedNeedleRadians(multimeter, settings.manualZeroing), 2);
}

// ---- The resistance-box panel ----

namespace {
constexpr int kBoxMargin = 8;
constexpr int kBoxGap = 8;
constexpr int kBoxTop = 8;
}  // namespace

QSize resistanceBoxPanelSize()
{
    // Width: a margin on each side plus every decade's dial with one gap between neighbours;
    // height: the top margin, a dial and 48 pixels below it.
    return {
        2 * kBoxMargin + kResistanceBoxDecades * kResistanceBoxDialSize.width() + (kResistanceBoxDecades - 1) * kBoxGap,
        kBoxTop + kResistanceBoxDialSize.height() + 48};
}

QRect resistanceBoxDialRect(int decade)
{
    // decade counts from 0 on the left; decade 2 starts at x = 8 + 2 × (dial width + 8).
    return {QPoint(kBoxMargin + decade * (kResistanceBoxDialSize.width() + kBoxGap), kBoxTop), kResistanceBoxDialSize};
}

DecadeDigits resistanceBoxDigits(double ohms)
{
    long tenths = 0;
    if (std::isfinite(ohms))
        tenths = std::lround(std::clamp(ohms, 0.0, kResistanceBoxMax) * 10.0);
    DecadeDigits d{};
    // Fills from the last decade, which holds the tenths, leftward; with six decades, 1234.5 Ω
    // gives tenths 12345 and the digits 0,1,2,3,4,5.
    for (int i = kResistanceBoxDecades - 1; i >= 0; --i) {
        d[i] = static_cast<int>(tenths % 10);
        tenths /= 10;
    }
    return d;
}

double resistanceFromDigits(const DecadeDigits& digits)
{
    long tenths = 0;
    // The first digit is the most significant and each is clamped to 0 through 9, so 0,1,2,3,4,5
    // gives 12345 tenths, 1234.5 Ω.
    for (int d : digits)
        tenths = tenths * 10 + std::clamp(d, 0, 9);
    return tenths / 10.0;
}

QString resistanceBoxStatusText(double ohms)
{
    // Up to 13 significant digits with no trailing zeros, so 1234.5 shows as "1234.5" and 100 as
    // "100".
    return QStringLiteral("电阻值：%1Ω").arg(QString::asprintf("%.13g", ohms));
}

}  // namespace qm
