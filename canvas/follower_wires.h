// The wires that follow a dragged part or test-bench clip, the stretching that moves them and
// the wire-end and bend drags, and the taking off of multimeter probes whose terminal moves.
// Pure logic over the experiment's lists; indexes are 1-based, 0 none.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include "model/document.h"
#include "canvas/gesture_state.h"

namespace qm {

inline const QString kProbePositive = QStringLiteral("多用表1∧");
inline const QString kProbeNegative = QStringLiteral("多用表1∨");
inline const QString kMultimeterId = QStringLiteral("多用表1");

// 1 for a probe's terminal text.
bool isProbeTerminal(const QString& terminal);
// A probe's link: a wire without points with a probe at one end.
bool isProbeLink(const Wire& wire);

// Fills the lists (emptied first) with the wires on the terminal text.
void collectTerminalWires(const QList<Wire>& wires, const QString& terminal, QList<FollowerWire>& atStart,
                          QList<FollowerWire>& atEnd, QList<FollowerWire>& whole);
// Fills the lists (emptied first) with the wires on any terminal of the part with that id.
void collectComponentWires(const QList<Wire>& wires, const QString& id, QList<FollowerWire>& atStart,
                           QList<FollowerWire>& atEnd, QList<FollowerWire>& whole);

// The share floor(travel * num / den) with the product formed before the division; 0/0 (a
// point of a one-point stretch or the ends of a bend at its first or last but one point) is
// no share at all: 0 for a fixed end, the whole travel for a moving one is the caller's choice.
int travelShare(int travel, int num, int den);

// A copy of the points, each moved by its share of (dx, dy): the first point the whole travel and
// the last none when movingStart, else the reverse. A single point moves the whole travel.
QList<QPoint> stretchPoints(const QList<QPoint>& original, int dx, int dy, bool movingStart);
// A copy of the points bent at the 1-based point g: the first and the last point stay, g and
// g + 1 move the whole travel, the points between in proportion. A g outside the list leaves
// the copy unchanged.
QList<QPoint> bendPoints(const QList<QPoint>& original, int g, int dx, int dy);

// Recomputes every follower wire from its copy moved by (dx, dy) since the press: whole wires
// shifted, stretched ones smoothed. Items naming no wire are skipped.
void shiftFollowerWirePoints(QList<Wire>& wires, const QList<FollowerWire>& atStart, const QList<FollowerWire>& atEnd,
                             const QList<FollowerWire>& whole, int dx, int dy);

// Lifts the multimeter's probe(s) at the wire's ends 20 px (parting two tips on one point by
// 40 px) and sets the flag of each.
void liftProbeForWire(Component& multimeter, const Wire& wire, int& positiveLifted, int& negativeLifted);
// Takes the links of a flagged probe out of the list and frees the probe's end of the wires drawn
// to it, then renumbers the follower items to the new list; an item whose wire went is dropped,
// so no item can name another wire. The 1-based indexes removed, ascending.
QList<int> removeProbeWires(OneBasedList<Wire>& wires, int positiveLifted, int negativeLifted,
                            QList<FollowerWire>& atStart, QList<FollowerWire>& atEnd, QList<FollowerWire>& whole);

// The test wire's length in cm between clips at these x offsets, one decimal, never ending in .9.
double clipLengthFromX(int clip1Offset, int clip2Offset);

// Removes every point within the closed square of half side c around (x, y).
void dropPointsNear(QList<QPoint>& points, int x, int y, int c);

// Where the multimeter's probes rest below its picture.
inline QPoint probePositiveRest(const Component& m) { return {m.x - 1, m.y + 348}; }
inline QPoint probeNegativeRest(const Component& m) { return {m.x + 77, m.y + 348}; }

}  // namespace qm
