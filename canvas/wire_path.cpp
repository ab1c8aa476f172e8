/*
 * Smooths a mouse trail into a wire. smoothWirePath drops points closer than the thinning distance
 * and passes the rest to sampleBezierPath. That function gets control points from
 * bezierControlPoints, which solves the spline's tridiagonal system once for x and once for y. It
 * then samples each cubic segment at the step length. Every produced point is truncated to
 * integers. polylineEnds and wireExists are separate lookups.
 */
#include "canvas/wire_path.h"

#include <cmath>

namespace qm {

double pointDistance(QPoint a, QPoint b)
{
    const double dx = double(a.x()) - b.x(), dy = double(a.y()) - b.y();
    // Raising to the power 0.5 is the square root.
    return std::pow(dx * dx + dy * dy, 0.5);
}

// This is the Thomas algorithm. t holds each row's elimination factor, the forward pass divides by
// the updated diagonal b, and the backward pass substitutes from the end. For n = 1 the loop never
// runs and x[0] is rhs / 2.
QList<double> solveTridiagonal(const QList<double>& rhs)
{
    const qsizetype n = rhs.size();
    QList<double> x(n, 0.0);
    if (n == 0)
        return x;
    QList<double> t(n, 0.0);
    double b = 2.0;
    x[0] = rhs[0] / b;
    for (qsizetype i = 1; i < n; ++i) {
        t[i] = 1.0 / b;
        // With n = 2, the last row gives b = 3.5 − 0.5 = 3.
        b = (i < n - 1 ? 4.0 : 3.5) - t[i];
        x[i] = (rhs[i] - x[i - 1]) / b;
    }
    for (qsizetype i = 1; i < n; ++i)
        x[n - 1 - i] -= t[n - i] * x[n - i];
    return x;
}

void bezierControlPoints(const QList<QPoint>& p, QList<QPoint>& first, QList<QPoint>& second)
{
    const qsizetype s = p.size() - 1;
    if (s < 1)
        return;
    if (s == 1) {
        // With one segment, the first control point is a third of the way along and the second is
        // its reflection through p[0]. For (0,0) to (90,30) that gives (30,10) and (60,20).
        const QPoint c1(int((2.0 * p[0].x() + p[1].x()) / 3), int((2.0 * p[0].y() + p[1].y()) / 3));
        first = {c1};
        second = {QPoint(2 * c1.x() - p[0].x(), 2 * c1.y() - p[0].y())};
        return;
    }
    auto solve = [&](auto coord) {
        QList<double> r(s, 0.0);
        for (qsizetype i = 1; i < s - 1; ++i)
            r[i] = 4.0 * coord(p[i]) + 2.0 * coord(p[i + 1]);
        r[0] = coord(p[0]) + 2.0 * coord(p[1]);
        r[s - 1] = (8.0 * coord(p[s - 1]) + coord(p[s])) / 2.0;
        return solveTridiagonal(r);
    };
    const QList<double> X = solve([](QPoint q) { return double(q.x()); });
    const QList<double> Y = solve([](QPoint q) { return double(q.y()); });
    first.resize(s);
    second.resize(s);
    for (qsizetype k = 0; k < s; ++k) {
        first[k] = QPoint(int(X[k]), int(Y[k]));
        if (k < s - 1)
            second[k] = QPoint(int(2.0 * p[k + 1].x() - X[k + 1]), int(2.0 * p[k + 1].y() - Y[k + 1]));
        else
            second[k] = QPoint(int((p[s].x() + X[k]) / 2.0), int((p[s].y() + Y[k]) / 2.0));
    }
}

void sampleBezierPath(const QList<QPoint>& p, double step, QList<QPoint>& out)
{
    // The return comes before out.clear(), so a step below 0.1 (with a 1e-7 tolerance) or an empty
    // list leaves out untouched.
    if (step - 0.1 < -1e-7 || p.isEmpty())
        return;
    QList<QPoint> c1, c2;
    bezierControlPoints(p, c1, c2);
    out.clear();
    for (qsizetype i = 0; i + 1 < p.size(); ++i) {
        out.append(p[i]);
        // For a segment of 23 px at step 5, n is 4. The points then fall at t = 0, ¼, ½ and ¾,
        // with t = 1 being the next segment's start. A segment shorter than two steps contributes
        // only its start point.
        const int n = int(pointDistance(p[i], p[i + 1]) / step);
        for (int j = 2; j <= n; ++j) {
            const double t = double(j - 1) / n, u = 1.0 - t;
            auto at = [&](double a, double b, double c, double d) {
                return int(std::pow(u, 3) * a + 3 * t * std::pow(u, 2) * b + 3 * u * std::pow(t, 2) * c +
                           std::pow(t, 3) * d);
            };
            out.append(QPoint(at(p[i].x(), c1[i].x(), c2[i].x(), p[i + 1].x()),
                              at(p[i].y(), c1[i].y(), c2[i].y(), p[i + 1].y())));
        }
    }
    out.append(p.last());
}

void smoothWirePath(const QList<QPoint>& trail, QList<QPoint>& out)
{
    out.clear();
    if (trail.isEmpty())
        return;
    QList<QPoint> kept = {trail.first()};
    for (qsizetype k = 1; k < trail.size(); ++k) {
        const QPoint d = trail[k] - kept.last();
        const double squared = double(d.x()) * d.x() + double(d.y()) * d.y();
        // A point is kept only when it lies more than 40 px from the last kept point. The last
        // point of the trail is always kept.
        if (k == trail.size() - 1 || squared - kWireThinningSquared > 1e-7)
            kept.append(trail[k]);
    }
    sampleBezierPath(kept, kWireSampleStep, out);
}

bool polylineEnds(const QList<QPoint>& points, int& firstX, int& firstY, int& lastX, int& lastY)
{
    if (points.isEmpty())
        return false;
    firstX = points.first().x();
    firstY = points.first().y();
    lastX = points.last().x();
    lastY = points.last().y();
    return true;
}

int wireExists(const QList<Wire>& wires, const QString& a, const QString& b)
{
    for (const Wire& w : wires)
        if ((w.startTerminal == a && w.endTerminal == b) || (w.startTerminal == b && w.endTerminal == a))
            return 1;
    return 0;
}

}  // namespace qm
