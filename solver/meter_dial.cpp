#include "solver/meter_dial.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qm {

double needleRestDegrees(const Component& meter, int manualZeroing)
{
    if (manualZeroing != 0 && std::isfinite(meter.value) && meter.value >= kNeedleLowStopDegrees &&
        meter.value <= kNeedleHighStopDegrees)
        return meter.value;
    return kNeedleZeroDegrees;
}

double needleAngle(double restDegrees, double fraction, bool centreZero)
{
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
    degrees = std::clamp(degrees, kNeedleLowStopDegrees, kNeedleHighStopDegrees);
    return degrees * std::numbers::pi / 180.0;
}

}  // namespace qm
