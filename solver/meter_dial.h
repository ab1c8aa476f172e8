// The meter dials' geometry, shared by the solver (which sets each needle) and the dial drawers.
//
// Angles are measured on screen (x to the right, y downwards), so 270° points straight up from the
// needle's pivot and angles grow clockwise. The scale is symmetric about the vertical: its left end
// (zero) at 230.8°, its right end (full scale) 78.4° further at 309.2°. A meter's `value` is the
// angle at which its needle rests with no current, in degrees: 230.8 when zeroed, a few degrees off
// with a zero error. Stop pins hold the needle 6° beyond either end of the scale, so an overloaded
// or reversed meter pegs there.
//
// The galvanometer's scale has its zero in the middle (270° when zeroed): its needle swings both
// ways, to full scale at either end.
#pragma once

#include "model/components.h"
#include "model/records.h"

namespace qm {

inline constexpr double kNeedleZeroDegrees = kNeedleRestAngle;  // where a new meter's needle rests
inline constexpr double kNeedleSweepDegrees = 78.4;
inline constexpr double kNeedleStopMarginDegrees = 6.0;
inline constexpr double kNeedleLowStopDegrees = kNeedleZeroDegrees - kNeedleStopMarginDegrees;
inline constexpr double kNeedleHighStopDegrees = kNeedleZeroDegrees + kNeedleSweepDegrees + kNeedleStopMarginDegrees;

// The rest angle (degrees) of a meter's needle: its `value` while manual zeroing is on and the value
// lies between the stops, else the zeroed angle.
double needleRestDegrees(const Component& meter, int manualZeroing);

// The needle's angle in radians for a deflection given as a fraction of full scale (negative when
// reversed); centreZero for the galvanometer's dial. Beyond the scale by more than the solver's
// ratio slack the needle rests on a stop.
double needleAngle(double restDegrees, double fraction, bool centreZero);

// The needle's angle in radians on an ohm range, whose full deflection is the 0 Ω mark: the
// ohm-zero knob can carry it past that mark, and it moves on in proportion as far as the stop pin
// (about 1.077), as a real meter's does. No reading is over range there.
double ohmNeedleAngle(double restDegrees, double deflection);

// The full scale a meter reads against: a dual-range meter's range in use (its first positive
// terminal 0.6 A / 3 V, its second 3 A / 15 V), else the meter's own `currentRange` (ammeters, the
// galvanometer) or `voltageRating` (voltmeters).
double meterFullScale(const Component& meter);

}  // namespace qm
