// Rules that change a part's kind in place, and the per-kind counter they keep right.
#pragma once

#include <QList>
#include <QString>

#include "model/document.h"

namespace qm {

// The counter of the kind's experiment slot; the kind must be one of the twenty.
int& kindCounterOf(ExperimentDocument& doc, const QString& kind);

// In every wire, the terminals id∧ and id∨ (whole texts only) become newId∧ and newId∨.
void renameWireTerminals(QList<Wire>& wires, const QString& id, const QString& newId);
// How many wire ends renameWireTerminals would rename.
qsizetype wireEndsNaming(const QList<Wire>& wires, const QString& id);

// A part changing category in place (single- and dual-range meter, lamp and temperature lamp)
// takes the new kind and that kind's resistance and ratings, normal state, values shown. Its
// id, place and other fields stay.
void takeCategoryDefaults(Component& c, const QString& newKind);

// A lamp turned the experiment's one temperature lamp, or that lamp turned a normal lamp again:
// the new kind's id (the wires follow) and defaults, the counters and hasTemperatureLamp
// kept right. The caller checks that the change is allowed.
void switchLampCategory(ExperimentDocument& doc, Component& lamp);
// The id and kind switchLampCategory gives the lamp.
QString lampCategoryId(const ExperimentDocument& doc, const Component& lamp);
QString lampCategoryKind(const Component& lamp);

}  // namespace qm
