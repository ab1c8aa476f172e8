#include "solver/meter_dial.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "solver/apparatus.h"

namespace qm {

double needleRestDegrees(const Component& meter, int manualZeroing)
{
    if (manualZeroing != 0 && std::isfinite(meter.value) && meter.value >= kNeedleLowStopDegrees &&
        meter.value <= kNeedleHighStopDegrees)
        return meter.value;
    return kNeedleZeroDegrees;
}

namespace {

// The needle's angle in radians for one in degrees, held between the stop pins.
double onDial(double degrees)
{
    return std::clamp(degrees, kNeedleLowStopDegrees, kNeedleHighStopDegrees) * std::numbers::pi / 180.0;
}

}  // namespace

double needleAngle(double restDegrees, double fraction, bool centreZero)
{
    // A reading the solve's rounding puts a hair past full scale is no overload: the over-range
    // hint allows the same slack, so the needle rests on the last mark, not on the stop.
    if (std::fabs(fraction) > 1.0 && std::fabs(fraction) <= 1.0 + kRatioSlack)
        fraction = std::copysign(1.0, fraction);
    double degrees;
    if (std::isnan(fraction))
        degrees = restDegrees;
    else if (fraction > 1.0)
        degrees = kNeedleHighStopDegrees;
    else if (fraction < -1.0)
        degrees = kNeedleLowStopDegrees;
    else if (centreZero)
        degrees = restDegrees + kNeedleSweepDegrees / 2.0 * (1.0 + fraction);
    else
        degrees = restDegrees + kNeedleSweepDegrees * fraction;
    return onDial(degrees);
}

double ohmNeedleAngle(double restDegrees, double deflection)
{
    if (std::isnan(deflection))
        return onDial(restDegrees);
    return onDial(restDegrees + kNeedleSweepDegrees * deflection);
}

double meterFullScale(const Component& meter)
{
    const bool volts = meter.kind == kind::VoltmeterSingle || meter.kind == kind::VoltmeterDual;
    if (meter.kind == kind::AmmeterDual || meter.kind == kind::VoltmeterDual) {
        if (meter.state == 1)
            return volts ? 3.0 : 0.6;
        if (meter.state == 2)
            return volts ? 15.0 : 3.0;
    }
    return volts ? meter.voltageRating : meter.currentRange;
}

}  // namespace qm
