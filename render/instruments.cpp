/*
 * Builds the dial windows and clock from their hosts; release closes every window and resets the
 * clock.
 */
#include "render/instruments.h"

namespace qm {

Instruments::Instruments(InstrumentHost& host, ClockHost& clockHost, QWidget* windowParent)
    : windows_(host, windowParent), clock_(host.experiment(), clockHost, &bell_)
{}

void Instruments::release()
{
    windows_.closeAll();
    clock_.reset();
}

}  // namespace qm
