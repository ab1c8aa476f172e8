/*
 * Works out which wires move with a dragged part or clip, and how. collectTerminalWires and
 * collectComponentWires sort each wire into start-end, end-end or whole lists of 1-based
 * FollowerWire copies. shiftFollowerWirePoints then rebuilds each listed wire from those copies on
 * every drag step, with stretchPoints giving each point a floored share of the travel. When a
 * multimeter probe is lifted, liftProbeForWire moves its tips and sets flags. removeProbeWires
 * reads those flags to drop the probe links and renumber the follower lists, so the lists keep
 * naming the right wires.
 */
#include "canvas/follower_wires.h"

#include <cmath>

#include "canvas/terminals.h"
#include "canvas/wire_path.h"

namespace qm {

bool isProbeTerminal(const QString& terminal) { return terminal == kProbePositive || terminal == kProbeNegative; }

bool isProbeLink(const Wire& w)
{
    // An empty point list plus a probe end marks the link; the collectors below skip such wires,
    // and removeProbeWires deletes them rather than freeing their end.
    return w.points.isEmpty() && (isProbeTerminal(w.startTerminal) || isProbeTerminal(w.endTerminal));
}

namespace {

FollowerWire followerOf(const QList<Wire>& wires, qsizetype i)
{
    const Wire& w = wires[i];
    // The index is stored 1-based and the points and terminals are copied, so later drag steps
    // work from the wire as it was when collected.
    return FollowerWire{int(i) + 1, w.points, w.startTerminal, w.endTerminal};
}

}  // namespace

void collectTerminalWires(const QList<Wire>& wires, const QString& t, QList<FollowerWire>& atStart,
                          QList<FollowerWire>& atEnd, QList<FollowerWire>& whole)
{
    atStart.clear();
    atEnd.clear();
    whole.clear();
    for (qsizetype i = 0; i < wires.size(); ++i) {
        const Wire& w = wires[i];
        if (isProbeLink(w))
            continue;
        // One end on the terminal and the other on something else means the wire stretches from
        // that end; a free (empty) other end means it moves whole. A wire with both ends on the
        // terminal lands in atStart, because the first test wins.
        if (w.startTerminal == t && !w.endTerminal.isEmpty())
            atStart.append(followerOf(wires, i));
        else if (w.endTerminal == t && !w.startTerminal.isEmpty())
            atEnd.append(followerOf(wires, i));
        else if ((w.startTerminal == t && w.endTerminal.isEmpty()) || (w.endTerminal == t && w.startTerminal.isEmpty()))
            whole.append(followerOf(wires, i));
    }
}

void collectComponentWires(const QList<Wire>& wires, const QString& id, QList<FollowerWire>& atStart,
                           QList<FollowerWire>& atEnd, QList<FollowerWire>& whole)
{
    atStart.clear();
    atEnd.clear();
    whole.clear();
    for (qsizetype i = 0; i < wires.size(); ++i) {
        const Wire& w = wires[i];
        if (isProbeLink(w))
            continue;
        const bool s = terminalOwnerName(w.startTerminal) == id;
        const bool e = terminalOwnerName(w.endTerminal) == id;
        // Tested first, so a wire with both ends on the part moves rigidly and is never stretched.
        if (s && e)
            whole.append(followerOf(wires, i));
        else if (s && !w.endTerminal.isEmpty())
            atStart.append(followerOf(wires, i));
        else if (e && !w.startTerminal.isEmpty())
            atEnd.append(followerOf(wires, i));
        else if ((s && w.endTerminal.isEmpty()) || (e && w.startTerminal.isEmpty()))
            whole.append(followerOf(wires, i));
    }
}

int travelShare(int travel, int num, int den)
{
    // The den == 0 case covers the 0/0 shares of stretchPoints and bendPoints. std::floor rounds
    // toward minus infinity, so travel 7 with share 1/2 gives 3, but travel -7 gives -4.
    if (den == 0)
        return 0;
    return int(std::floor(double(travel) * double(num) / double(den)));
}

QList<QPoint> stretchPoints(const QList<QPoint>& o, int dx, int dy, bool movingStart)
{
    const int n = int(o.size());
    QList<QPoint> out = o;
    if (n == 1) {
        out[0] += QPoint(dx, dy);  // its one point is the moving end
        return out;
    }
    // Example n = 3, dx = 10, movingStart: the shares are 2/2, 1/2 and 0/2, so the points move 10,
    // 5 and 0. An empty list skips the loop and comes back empty.
    for (int k = 1; k <= n; ++k) {
        const int num = movingStart ? n - k : k - 1;
        out[k - 1] += QPoint(travelShare(dx, num, n - 1), travelShare(dy, num, n - 1));
    }
    return out;
}

QList<QPoint> bendPoints(const QList<QPoint>& o, int g, int dx, int dy)
{
    const int n = int(o.size());
    QList<QPoint> out = o;
    if (g < 1 || g > n)
        return out;
    // At g = 1 or g = n - 1 one share is 0/0: that end keeps its place (travelShare gives 0).
    for (int i = 1; i <= n; ++i) {
        // Example n = 5, g = 2, dx = 12: points 1 to 5 move 0, 12, 12, 6 and 0. The side up to g
        // is scaled over g - 1 steps and the side after over n - g - 1 steps.
        const int num = i <= g ? i - 1 : n - i;
        const int den = i <= g ? g - 1 : n - g - 1;
        out[i - 1] += QPoint(travelShare(dx, num, den), travelShare(dy, num, den));
    }
    return out;
}

void shiftFollowerWirePoints(QList<Wire>& wires, const QList<FollowerWire>& atStart, const QList<FollowerWire>& atEnd,
                             const QList<FollowerWire>& whole, int dx, int dy)
{
    auto target = [&](const FollowerWire& item) -> Wire* {
        return item.wireIndex >= 1 && item.wireIndex <= wires.size() ? &wires[item.wireIndex - 1] : nullptr;
    };
    for (const FollowerWire& item : whole)
        if (Wire* w = target(item)) {
            // Each step restores the collected copy before shifting, so (dx, dy) is the total
            // travel since the press and repeated steps never add up.
            w->points = item.points;
            for (QPoint& p : w->points)
                p += QPoint(dx, dy);
        }
    for (const FollowerWire& item : atStart)
        if (Wire* w = target(item))
            smoothWirePath(stretchPoints(item.points, dx, dy, true), w->points);
    for (const FollowerWire& item : atEnd)
        if (Wire* w = target(item))
            smoothWirePath(stretchPoints(item.points, dx, dy, false), w->points);
}

void liftProbeForWire(Component& m, const Wire& w, int& positiveLifted, int& negativeLifted)
{
    auto lift = [&](int& tipY) {
        // Two tips on one point are parted instead: both rise 20 px and each moves 20 px sideways.
        // A wire on both probes then finds the tips apart, so the ∨ tip rises a further 20.
        if (m.probe1X == m.probe2X && m.probe1Y == m.probe2Y) {
            m.probe1Y -= 20;
            m.probe2Y -= 20;
            m.probe1X += 20;
            m.probe2X -= 20;
        } else {
            tipY -= 20;
        }
    };
    if (w.startTerminal == kProbePositive || w.endTerminal == kProbePositive) {
        lift(m.probe1Y);
        // The flags are only set to 1 here and never cleared; removeProbeWires reads them.
        positiveLifted = 1;
    }
    if (w.startTerminal == kProbeNegative || w.endTerminal == kProbeNegative) {
        lift(m.probe2Y);
        negativeLifted = 1;
    }
}

QList<int> removeProbeWires(OneBasedList<Wire>& wires, int positiveLifted, int negativeLifted,
                            QList<FollowerWire>& atStart, QList<FollowerWire>& atEnd, QList<FollowerWire>& whole)
{
    QList<int> removed;
    OneBasedList<Wire> kept;
    // Slot 0 is unused, so old indexes map directly. Entries stay 0 for removed wires because the
    // continue skips the assignment below.
    QList<int> newIndex(wires.size() + 1, 0);  // old 1-based index -> new, 0 when removed
    auto lifted = [&](const QString& t) {
        return (positiveLifted == 1 && t == kProbePositive) || (negativeLifted == 1 && t == kProbeNegative);
    };
    for (int i = 1; i <= wires.size(); ++i) {
        Wire w = wires.at1(i);
        if (!lifted(w.startTerminal) && !lifted(w.endTerminal)) {
            kept.append(w);
        } else if (w.points.isEmpty()) {
            removed.append(i);  // the probe's own link
            continue;
        } else {
            // A wire the pupil drew keeps its shape; its end is no longer touched by the probe.
            if (lifted(w.startTerminal))
                w.startTerminal.clear();
            if (lifted(w.endTerminal))
                w.endTerminal.clear();
            kept.append(w);
        }
        newIndex[i] = int(kept.size());
    }
    wires = std::move(kept);
    // Renumbered by position rather than by terminal texts: two followers with the same texts
    // must not end up on one wire, and a follower whose wire went follows nothing.
    for (QList<FollowerWire>* list : {&whole, &atStart, &atEnd}) {
        for (FollowerWire& item : *list)
            item.wireIndex = item.wireIndex >= 1 && item.wireIndex < newIndex.size() ? newIndex[item.wireIndex] : 0;
        list->removeIf([](const FollowerWire& item) { return item.wireIndex == 0; });
    }
    return removed;
}

double clipLengthFromX(int clip1Offset, int clip2Offset)
{
    // Example: p = 29 gives 29 / 5.8625 · 10 ≈ 49.47, rounded half up to 49 tenths. That ends in 9
    // and becomes 50, so 5.0 is returned.
    const int p = (clip2Offset + 7) - (clip1Offset + 36);
    long long tenths = std::llround(std::floor(double(p) / 5.8625 * 10.0 + 0.5));
    // The double modulo keeps the digit within 0 to 9 for negative tenths too, so -1 tenth also
    // becomes 0.
    if (((tenths % 10) + 10) % 10 == 9)
        tenths += 1;
    return double(tenths) / 10.0;
}

void dropPointsNear(QList<QPoint>& points, int x, int y, int c)
{
    // Both tests use <=, so a point exactly c away in x and in y is removed.
    points.removeIf([&](const QPoint& p) { return std::abs(p.x() - x) <= c && std::abs(p.y() - y) <= c; });
}

}  // namespace qm
