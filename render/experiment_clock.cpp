/*
 * Advances the experiment's animated state one tick at a time. tick walks the document's parts and
 * works out each flask's temperature and each motor's frame into fresh hashes that replace the
 * kept ones. It also moves the experiment clock while a flask heats, starts or stops the bell, and
 * asks the host for a repaint only when something drawn changed. reset puts all of that back to
 * rest.
 */
#include "render/experiment_clock.h"

#include <algorithm>
#include <cmath>

#include "platform/sound.h"

namespace qm {

double heatedTemperature(double celsius, double current, double resistance, double seconds)
{
    // A non-finite current or resistance, a resistance of zero or less, or no time leaves the
    // temperature as it was.
    if (!std::isfinite(current) || !std::isfinite(resistance) || resistance <= 0.0 || seconds <= 0.0)
        return celsius;
    // Q = I²Rt, so the current's sign does not matter.
    const double joules = current * current * resistance * seconds;
    // 2 A through 5 Ω for one tick makes 20 J; over 0.05 kg at 2100 J/(kg·°C) that is 20 / 105 ≈
    // 0.19 °C.
    const double rise = joules / (kKeroseneMassKg * kKeroseneSpecificHeat);
    // A rise that overflows puts the column at the top.
    if (!std::isfinite(rise))
        return kThermometerTop;
    return std::min(kThermometerTop, celsius + rise);
}

ExperimentClock::ExperimentClock(ExperimentDocument& experiment, ClockHost& host, LoopingSound* bell)
    : experiment_(experiment), host_(host), bell_(bell)
{}

double ExperimentClock::flaskTemperature(const QString& flaskId) const
{
    // A flask no tick has seen yet reads room temperature.
    return temperatures_.value(flaskId, kRoomTemperature);
}

int ExperimentClock::motorFrame(const QString& motorId) const { return motorFrames_.value(motorId, 0); }

void ExperimentClock::reset()
{
    temperatures_.clear();
    motorFrames_.clear();
    motorTicks_.clear();
    seconds_ = 0.0;
    heating_ = false;
    frame_ = 0;
    host_.setClockFrozen(false);
    if (bell_)
        bell_->setPlaying(false);
}

bool ExperimentClock::tick()
{
    const bool frozen = host_.clockFrozen();
    const bool shown = host_.clockShown();
    bool changed = false;
    bool anyHeating = false;
    bool anyRinging = false;
    bool anyTurning = false;
    QHash<QString, double> temperatures;
    QHash<QString, int> frames;
    QHash<QString, int> ticks;

    for (const Component& c : experiment_.componentList) {
        if (c.kind == kind::Flask) {
            const double before = flaskTemperature(c.id);
            // A NaN current, or one at or below kHeatingCurrent in either direction, does not
            // heat.
            const bool carries = std::isfinite(c.current) && std::fabs(c.current) > kHeatingCurrent;
            anyHeating = anyHeating || carries;
            double after = before;
            // A frozen clock holds every flask's temperature.
            if (!frozen)
                after = carries ? heatedTemperature(before, c.current, c.resistance, kTickSeconds) : kRoomTemperature;
            temperatures.insert(c.id, after);
            changed = changed || after != before;
        } else if (c.kind == kind::Motor) {
            int frame = motorFrame(c.id);
            int count = motorTicks_.value(c.id, 0);
            // Only the size of motorSpeed sets the pace, capped at 3; its sign sets the direction.
            const int speed = std::clamp(std::abs(c.motorSpeed), 0, 3);
            if (speed > 0) {
                anyTurning = true;
                // Fast turns a frame every tick, medium every second, slow every fourth.
                const int every = speed == 3 ? 1 : speed == 2 ? 2 : 4;
                if (++count >= every) {
                    count = 0;
                    // Forward adds one quarter turn; backward adds three, the same as going back
                    // one, so frame 0 goes to 3, then 2.
                    frame = (frame + (c.motorSpeed > 0 ? 1 : 3)) % 4;
                    changed = true;
                }
            } else {
                // A stopped motor keeps its frame but starts its count again.
                count = 0;
            }
            frames.insert(c.id, frame);
            ticks.insert(c.id, count);
        } else if (c.kind == kind::Bell && c.ringing != 0) {
            anyRinging = true;
        }
    }
    // Parts that were deleted take their state with them.
    temperatures_ = std::move(temperatures);
    motorFrames_ = std::move(frames);
    motorTicks_ = std::move(ticks);

    // Heating starting or stopping shows or hides the clock face, so that alone needs a repaint.
    if (anyHeating != heating_)
        changed = true;
    heating_ = anyHeating;
    if (!anyHeating) {
        // Without a heated flask the clock goes back to 0, unless frozen.
        if (!frozen && seconds_ != 0.0) {
            seconds_ = 0.0;
            changed = true;
        }
    } else if (shown && !frozen) {
        seconds_ += kTickSeconds;
        changed = true;
        // After 3600 ticks the clock stops at 60 minutes and freezes itself, and stays so until it
        // is unfrozen, as reset does.
        if (seconds_ >= kClockStopMinutes * 60.0) {
            seconds_ = kClockStopMinutes * 60.0;
            host_.setClockFrozen(true);
        }
    }

    // 1200 is even, so a hammer alternating on frame % 2 keeps its rhythm across the wrap.
    if (anyTurning || anyRinging)
        frame_ = (frame_ + 1) % 1200;
    // The sound is switched only when ringing starts or stops.
    if (bell_ && bell_->playing() != anyRinging)
        bell_->setPlaying(anyRinging);
    if (changed)
        host_.redrawWithoutHints();
    return changed;
}

}  // namespace qm
