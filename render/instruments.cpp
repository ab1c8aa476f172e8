#include "render/instruments.h"

namespace qm {

Instruments::Instruments(InstrumentHost& host, const int& showPoweredClock, int& clockFrozen, QWidget* windowParent)
    : windows_(host, windowParent),
      clock_(
          host.experiment(), [&host](int withHints) { host.session().redrawExperiment(withHints); }, &bell_)
{
    clock_.setClockShown(&showPoweredClock);
    clock_.setClockFrozen(&clockFrozen);
}

void Instruments::release()
{
    windows_.closeAll();
    clock_.reset();
}

}  // namespace qm
