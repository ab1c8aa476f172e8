// How each apparatus behaves electrically: source voltages, the bands of lamps, motors and bells,
// the temperature lamp's filament and the multimeter's ranges. The solver, the panels and the dial
// drawer read these from here so the numbers live in one place.
#pragma once

#include "model/records.h"

namespace qm {

// Values at or below this many ohms count as zero resistance (wires, ideal ammeters, a source
// without internal resistance), as everywhere else in the program.
inline constexpr double kZeroResistance = 1e-7;

// A dry cell gives 1.5 V, a storage cell 2 V.
inline constexpr double kDryCellVolts = 1.5;
inline constexpr double kStorageCellVolts = 2.0;

// The EMF of a power source by its type: 0 the high-energy source (`value`), 1-4 dry cells,
// 5-7 storage cells. Any other type gives 0.
double sourceEmf(const Component& source);

// Lamp levels written into `state`: -1 shorted and 7 burnt are set by the user (or by a burn) and
// left alone; 0-6 follow U / Urated. The help text's bands are dark (<= 1/4), red filament
// (<= 1/2), dim (<= 3/4), bright (<= 1.1), dazzling (<= 1.2), burnt above; the bright band is
// split at 0.9 and 1.0 into levels 3, 4 and 5 so the picture can grade it.
inline constexpr int kLampShorted = -1;
inline constexpr int kLampBurnt = 7;
inline constexpr double kLampBurnRatio = 1.2;
int lampLevel(double ratio);  // ratio = |U| / Urated; 0-6, or 7 above the burn ratio

// The bell rings from 2/3 of its rated voltage.
inline constexpr double kBellRingRatio = 2.0 / 3.0;

// Motor speed classes: 0 still, 1 slow (<= 1/3 Urated), 2 medium (<= 2/3), 3 fast; the sign is the
// direction: positive (clockwise) while the current runs from "∧" (red post) to "∨" (blue post).
int motorSpeed(double voltage, double current, double ratedVoltage);
// The motor's winding resistance U² / P from its rating (`voltageRating`, `extra`), else `resistance`.
double motorResistance(const Component& motor);

// The temperature lamp's filament: R = R0 (1 + (K - 1) P / Prated), Prated = Urated² / (K R0), so the
// filament is K times its cold resistance R0 (`extra`) when it runs at its rated voltage.
inline constexpr double kFilamentHotRatio = 2.0;
double filamentColdResistance(const Component& lamp);
double filamentResistance(double coldResistance, double ratedVoltage, double power);

// Ratios are compared with this relative slack, so a lamp at exactly 1.2 times its rating stays whole.
inline constexpr double kRatioSlack = 1e-9;

// The multimeter's selector (`state`).
enum class MultimeterGroup { Off, Ohms, Volts, Amperes };
struct MultimeterRange {
    MultimeterGroup group = MultimeterGroup::Off;
    double fullScale = 0.0;  // volts or amperes on the V and A ranges
    double centreResistance = 0.0;  // ohm ranges: the internal resistance, read at mid scale
    double batteryVolts = 0.0;  // ohm ranges: the internal battery
};
// 1 off; 2-6 the ohm ranges ×1, ×10, ×100, ×1k, ×10k (1.5 V, the ×10k range 9 V, centre 15 Ω ×
// the factor); 7-16 DC volts 0.1, 0.25, 0.5, 1, 2.5, 5, 10, 25, 50, 250 V; 17-20 DC current 1 mA,
// 10 mA, 100 mA, 1 A. Any other selector is off.
MultimeterRange multimeterRange(int selector);
inline constexpr double kOhmCentreFactor = 15.0;
// The ohm-zero knob (`extra`, degrees; 0 is the zeroed position) scales the ohm deflection by
// 1 + kOhmZeroGainPerDegree × angle.
inline constexpr double kOhmZeroGainPerDegree = 0.002;

}  // namespace qm
