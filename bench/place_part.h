// Adds parts and wires to an experiment the way the benches build their circuits.
#pragma once

#include "model/components.h"
#include "model/document.h"
#include "model/kind_rules.h"

namespace qm::bench {

// Adds a part of the kind with its defaults and the next serial of its kind; returns its 1-based index.
inline int placePart(ExperimentDocument& doc, const QString& kind, int x = 0, int y = 0)
{
    Component part;
    initComponent(kind, doc.componentList, kExperimentMode, ++kindCounterOf(doc, kind), x, y, part);
    doc.componentList.append(part);
    return int(doc.componentList.size());
}

// Adds a two-point wire between the terminals; benches that only solve do not care where it runs.
inline void placeWire(ExperimentDocument& doc, const QString& from, const QString& to)
{
    Wire w;
    w.startTerminal = from;
    w.endTerminal = to;
    w.points = {QPoint(0, 0), QPoint(10, 10)};
    doc.wireList.append(w);
}

}  // namespace qm::bench
