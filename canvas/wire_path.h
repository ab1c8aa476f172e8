// Turning a jagged mouse trail into a smooth wire: thinning, a cubic spline through the kept
// points, sampled every few pixels. Pure logic.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include "model/records.h"

namespace qm {

// Kept points lie more than 40 px apart; the curve is sampled every 5 px.
inline constexpr int kWireThinningSquared = 1600;
inline constexpr double kWireSampleStep = 5.0;

// The real distance between two points.
double pointDistance(QPoint a, QPoint b);
// Solves the spline's tridiagonal system (1 off the diagonal; 2, 4 …, 4, 3.5 on it). An empty
// right-hand side gives an empty solution.
QList<double> solveTridiagonal(const QList<double>& rhs);
// The two control points of each of the m - 1 segments; fewer than two points leave both as they were.
void bezierControlPoints(const QList<QPoint>& points, QList<QPoint>& first, QList<QPoint>& second);
// Samples the smooth curve through the points every `step` pixels; a step below 0.1 or no points
// leave the output unchanged.
void sampleBezierPath(const QList<QPoint>& points, double step, QList<QPoint>& out);
// Thins a trail (its first and last points always kept) and samples the smooth curve through it.
void smoothWirePath(const QList<QPoint>& trail, QList<QPoint>& out);
// The first and last points; false (outputs untouched) for an empty list.
bool polylineEnds(const QList<QPoint>& points, int& firstX, int& firstY, int& lastX, int& lastY);
// 1 when a wire joins the two terminal texts, in either direction.
int wireExists(const QList<Wire>& wires, const QString& a, const QString& b);

}  // namespace qm
