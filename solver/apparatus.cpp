/*
 * Maps component records and measured ratios to each apparatus's electrical behaviour: a source's
 * EMF, a lamp's brightness level, a motor's speed class and winding resistance, a hot filament's
 * resistance and the multimeter's range for each selector position. Each function stands alone and
 * keeps no state.
 */
#include "solver/apparatus.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qm {

double sourceEmf(const Component& source)
{
    // Source type 3 gives 3 × 1.5 = 4.5 V; type 6 gives (6 - 4) × 2 = 4 V.
    if (source.state == 0)
        return source.value;
    if (source.state >= 1 && source.state <= 4)
        return source.state * kDryCellVolts;
    if (source.state >= 5 && source.state <= 7)
        return (source.state - 4) * kStorageCellVolts;
    return 0.0;
}

int lampLevel(double ratio)
{
    static constexpr std::array<double, 7> upper = {0.25, 0.5, 0.75, 0.9, 1.0, 1.1, kLampBurnRatio};
    // Takes the first band whose upper bound, with slack, holds the ratio: 0.95 passes 0.9 and
    // stops at level 4.
    for (int level = 0; level < int(upper.size()); ++level) {
        if (ratio <= upper[level] * (1.0 + kRatioSlack))
            return level;
    }
    return kLampBurnt;
}

int motorSpeed(double voltage, double current, double ratedVoltage)
{
    const double u = std::fabs(voltage);
    // The rating, floored at 1, scales the slack that counts a voltage as zero.
    if (u <= kRatioSlack * std::max(1.0, ratedVoltage) || current == 0.0)
        return 0;
    // Without a rating, any running motor counts as fast.
    int speed = 3;
    if (ratedVoltage > 0.0) {
        const double ratio = u / ratedVoltage;
        if (ratio <= (1.0 / 3.0) * (1.0 + kRatioSlack))
            speed = 1;
        else if (ratio <= (2.0 / 3.0) * (1.0 + kRatioSlack))
            speed = 2;
    }
    return current > 0.0 ? speed : -speed;
}

double motorResistance(const Component& motor)
{
    // Rating 6 V at 3 W gives 36 / 3 = 12 Ω.
    if (motor.voltageRating > 0.0 && motor.extra > 0.0)
        return motor.voltageRating * motor.voltageRating / motor.extra;
    return motor.resistance;
}

double filamentColdResistance(const Component& lamp) { return lamp.extra > 0.0 ? lamp.extra : lamp.resistance; }

double filamentResistance(double coldResistance, double ratedVoltage, double power)
{
    if (!(ratedVoltage > 0.0) || !(coldResistance > 0.0))
        return coldResistance;
    // R0 10 Ω at 6 V gives Prated 36 / 20 = 1.8 W, and 1.8 W then gives 20 Ω.
    const double ratedPower = ratedVoltage * ratedVoltage / (kFilamentHotRatio * coldResistance);
    return coldResistance * (1.0 + (kFilamentHotRatio - 1.0) * std::max(0.0, power) / ratedPower);
}

MultimeterRange multimeterRange(int selector)
{
    static constexpr std::array<double, 10> volts = {0.1, 0.25, 0.5, 1, 2.5, 5, 10, 25, 50, 250};
    static constexpr std::array<double, 4> amperes = {0.001, 0.01, 0.1, 1.0};
    MultimeterRange range;
    if (selector >= 2 && selector <= 6) {
        range.group = MultimeterGroup::Ohms;
        // Selector 4 gives a centre of 15 × 100 = 1500 Ω.
        range.centreResistance = kOhmCentreFactor * std::pow(10.0, selector - 2);
        range.batteryVolts = selector == 6 ? 9.0 : 1.5;
    } else if (selector >= 7 && selector <= 16) {
        range.group = MultimeterGroup::Volts;
        range.fullScale = volts[selector - 7];
    } else if (selector >= 17 && selector <= 20) {
        range.group = MultimeterGroup::Amperes;
        range.fullScale = amperes[selector - 17];
    }
    return range;
}

}  // namespace qm
