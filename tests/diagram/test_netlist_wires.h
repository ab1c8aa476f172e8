// Experiment wires for the netlist tests.
#pragma once

#include "model/records.h"

namespace qm::test {

inline Wire wire(const QString& from, const QString& to)
{
    Wire w;
    w.startTerminal = from;
    w.endTerminal = to;
    return w;
}

}  // namespace qm::test
