// The instrument side of the experiment as the application owns it: the dial windows and panels,
// the 100 ms clock and the bell. The shell fills its clock hook with tick() and its hook that
// releases the experiment's views with release().
#pragma once

#include "platform/sound.h"
#include "render/experiment_clock.h"
#include "render/instrument_host.h"
#include "render/instrument_windows.h"

namespace qm {

class Instruments {
public:
    // Both hosts outlive this object.
    Instruments(InstrumentHost& host, ClockHost& clockHost, QWidget* windowParent = nullptr);

    InstrumentWindows& windows() { return windows_; }
    ExperimentClock& clock() { return clock_; }
    BellSound& bell() { return bell_; }

    void tick() { clock_.tick(); }
    // A new, opened or cleared experiment: the windows close, the flasks are cold, the bell silent.
    void release();

private:
    BellSound bell_;
    InstrumentWindows windows_;
    ExperimentClock clock_;
};

}  // namespace qm
