// What lies under a point of the experiment canvas: arrows, notes, wires and parts. Pure logic
// over the experiment's lists; indexes are 1-based, 0 none.
#pragma once

#include <QList>
#include <QRect>

#include "model/document.h"

namespace qm {

// The first arrow (in list order) with a sample point within 10 px.
int arrowAt(const QList<Arrow>& arrows, int x, int y);
// The last note (the one drawn on top) whose box strictly contains the point.
int annotationAt(const QList<Annotation>& notes, int x, int y);
// The first wire with a stored point within `reach` px in x and in y; wires without points are skipped.
int wireAt(const QList<Wire>& wires, int x, int y, int reach);
inline constexpr int kWireDeleteReach = 10;
inline constexpr int kWireRecolourReach = 15;

// A part's hit box as offsets from its (x, y), both edges included; false for a kind or
// source type without one.
bool componentHitBox(const Component& c, int& x0, int& y0, int& x1, int& y1);
// 1 when the point lies in the hit box of the component at that 1-based index.
int componentAt(const QList<Component>& components, int index, int x, int y);
// 1 when the experiment has no parts, wires, notes or arrows.
int canvasIsEmpty(const ExperimentDocument& doc);

}  // namespace qm
