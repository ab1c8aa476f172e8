// Drawing the enlarged meter dials, the multimeter panel and the resistance-box panel, and the
// geometry their mouse handlers hit-test against. Everything here draws through `Canvas`.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>

#include "model/records.h"

namespace qm {

class Canvas;
class PictureCache;
struct SettingsValues;

// ---- Enlarged dials (canvases 前面画板1 and 前面画板2) ----

// The dial canvas: the meter's face kDialZoom times larger, and a band below for the reading.
QSize dialCanvasSize();
// The zero screw on the dial canvas, and which half of it a point is over: 0 none, 1 left, 2 right.
QRect dialZeroScrewRect(const QString& kind);
int zeroScrewHalfAt(const QRect& screw, QPoint at);
// The zero screw turns the needle's rest angle by this much per click and its slot by one picture.
inline constexpr double kZeroScrewStepDegrees = 0.6;

bool isDialMeter(const QString& kind);
// The angle (radians) the needle is drawn at: the one the solver stored, or its rest angle for a
// meter the solver has not read yet.
double storedNeedleRadians(const Component& meter, int manualZeroing);
// The reading printed under the scale, as "I = 0.25 A"; empty when nothing is read.
QString dialReadingText(const Component& meter);

// The whole dial: face, name, reading, needle, the zero screw while manual zeroing is on, and the
// hand on the hovered half of the screw (hover 1 or 2; 0 none).
void drawEnlargedDialFace(Canvas& canvas, PictureCache& pictures, const Component& meter,
                          const SettingsValues& settings, int hover);

// Turns a meter's (or the multimeter's) zero screw from its left (half 1, needle to the left) or
// right half (2): the rest angle moves kZeroScrewStepDegrees, held between the needle's stops, and
// the screw picture steps round 1-10.
void turnZeroScrew(Component& meter, int half);

// ---- The multimeter panel (canvas 多用表面画板) ----

QSize multimeterPanelSize();
QPoint multimeterSelectorCentre();  // on the panel
QPoint ohmZeroKnobCentre();
QRect multimeterZeroScrewRect();
inline constexpr int kSelectorKnobRadius = 45;
inline constexpr int kSelectorRingRadius = 88;
inline constexpr int kOhmZeroKnobRadius = 13;
inline constexpr double kOhmZeroStepDegrees = 5.0;
inline constexpr double kOhmZeroLimitDegrees = 150.0;
// The ohm-zero knob's angle (`extra`); one that is not a number, from a file, stands at zero as
// the solver reads it.
double ohmZeroKnobDegrees(const Component& multimeter);

// The selector's 20 positions round the knob, clockwise from OFF at the top: the DC volt ranges on
// the right, the current ranges below, the ohm ranges on the left (degrees clockwise from up).
int selectorDegrees(int position);
QString selectorLabel(int position);
// The position a click on the panel picks: on a label the nearest position; on the knob a step
// clockwise (right half) or back (left half) from `current`; 0 when the point is off the selector.
int selectorPositionAt(QPoint at, int current);

void drawMultimeterPanel(Canvas& canvas, PictureCache& pictures, const Component& multimeter,
                         const SettingsValues& settings);

// ---- The resistance-box panel (canvas 电阻箱画板) ----

inline constexpr int kResistanceBoxDecades = 5;  // ×1000, ×100, ×10, ×1, ×0.1
inline constexpr double kResistanceBoxMax = 9999.9;
QSize resistanceBoxPanelSize();
QRect resistanceBoxDialRect(int decade);  // decade 0 (×1000) … 4 (×0.1)
using DecadeDigits = std::array<int, kResistanceBoxDecades>;
// The digits the dials show for a resistance (tenths rounded, held to 0-9999.9) and back.
DecadeDigits resistanceBoxDigits(double ohms);
double resistanceFromDigits(const DecadeDigits& digits);
QString resistanceBoxStatusText(double ohms);

}  // namespace qm
