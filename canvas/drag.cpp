/*
 * Handles the select tool's press, drag steps and release on the experiment canvas, working on the
 * document's lists and on a shared GestureState. selectToolPressed picks, in a fixed order (clock
 * corner, arrow, note, held probe, probe pickup, wire end or bend point, rheostat knob, test-bench
 * clip, part, otherwise the pan), which GestureState flags the following moves act on, and it
 * snapshots every list for the pan. dragMoved applies each step from the pointer's offset since
 * the press, choosing a branch by those flags. leftReleased clears the flags, lets dropWireEnd
 * drop a grabbed wire end, and pushes one undo snapshot when the last step marked a change. Probes
 * join terminals through links, which are wires without points; refusalOfAddition checks each
 * addition against the document's limits, and every removal reports its 1-based wire indexes to
 * followWireRemoval.
 */
#include "canvas/drag.h"

#include <QLineEdit>
#include <algorithm>
#include <cstdlib>
#include <QTabWidget>

#include "canvas/canvas_host.h"
#include "canvas/follower_wires.h"
#include "canvas/hit_tests.h"
#include "canvas/rheostat_knob.h"
#include "canvas/terminals.h"
#include "canvas/wire_path.h"
#include "model/components.h"
#include "model/edit_limits.h"
#include "model/undo.h"
#include "platform/desktop.h"
#include "render/experiment_session.h"

namespace qm {

// Shown by dropWireEnd after a dragged wire end was pulled back from a probe's tip.
const QString kProbeDropMessage = QStringLiteral("程序只支持用表笔去接触导线端头，不支持用导线去连接表笔。");

// The probe in hand: 1 the "∧" probe, 2 the "∨" one.
struct HeldProbe {
    // Every accessor tests only for 1, so any other value behaves as probe 2.
    int which;

    // The terminal name that links and wires use for this probe; otherTerminal gives the other
    // probe's name.
    const QString& terminal() const { return which == 1 ? kProbePositive : kProbeNegative; }
    const QString& otherTerminal() const { return which == 1 ? kProbeNegative : kProbePositive; }
    // Each conditional picks an lvalue, so only the held probe's field pair is written.
    void setTip(Component& m, int x, int y) const
    {
        (which == 1 ? m.probe1X : m.probe2X) = x;
        (which == 1 ? m.probe1Y : m.probe2Y) = y;
    }
    QPoint otherTip(const Component& m) const
    {
        return which == 1 ? QPoint(m.probe2X, m.probe2Y) : QPoint(m.probe1X, m.probe1Y);
    }
};

namespace {

// An inclusive square box rather than a circle: (10,10) against (16,4) with d = 6 gives
// differences of 6 and 6, so it is within.
bool within(int x, int y, int px, int py, int d) { return std::abs(x - px) <= d && std::abs(y - py) <= d; }

bool isDualMeter(const Component& c) { return c.kind == kind::AmmeterDual || c.kind == kind::VoltmeterDual; }

// The refusal of a link between two terminals: a wire without points.
QString linkRefusal(const ExperimentDocument& d, const QString& from, const QString& to)
{
    // The limit check counts this as one more wire with no points and no added text beyond what
    // addWire counts; an empty result means the link is allowed.
    const Wire link{0, {}, 0, from, to};
    return refusalOfAddition(d, [&](LimitUsage& u) { addWire(u, link); });
}

// A dual-range meter switched to the range of its positive terminal `code` (1 or 2).
void useRange(Component& meter, int code)
{
    // state keeps the code of the range in use; other code checks it to see whether the other
    // range is already wired. Code 1 gives 0.6 on an ammeter and 3.0 on a voltmeter; any other
    // code gives 3.0 or 15.0.
    meter.state = code;
    if (meter.kind == kind::AmmeterDual)
        meter.currentRange = code == 1 ? 0.6 : 3.0;
    else
        meter.voltageRating = code == 1 ? 3.0 : 15.0;
}

// Where both tips share a point, the wires there stay with the probe left behind.
void handWiresToOtherProbe(OneBasedList<Wire>& wires, const HeldProbe& probe)
{
    const QString& t = probe.terminal();
    const QString& other = probe.otherTerminal();
    // A wire from the held probe to anything but the other probe is renamed to the other probe, so
    // a probe wired to R1 becomes the other probe's wire to R1. The probe-to-probe link is left
    // alone, and unlinkProbe removes it next.
    for (Wire& w : wires) {
        if (w.startTerminal == t && w.endTerminal != other)
            w.startTerminal = other;
        else if (w.endTerminal == t && w.startTerminal != other)
            w.endTerminal = other;
    }
}

// Letting go of a probe: its links (wires without points) go, listed in `removed`; the wires drawn
// to it keep their shape with a free end. True when any wire was on it.
bool unlinkProbe(OneBasedList<Wire>& wires, const QString& probe, QList<int>& removed)
{
    bool changed = false;
    OneBasedList<Wire> kept;
    // The list is rebuilt instead of erased in place, so `removed` gets the old 1-based indexes in
    // ascending order.
    for (int i = 1; i <= wires.size(); ++i) {
        Wire w = wires.at1(i);
        // The pointer targets the local copy `w`, so clearing the end edits the copy that is
        // appended to `kept`.
        QString* end = w.startTerminal == probe ? &w.startTerminal : w.endTerminal == probe ? &w.endTerminal : nullptr;
        if (end) {
            changed = true;
            if (w.points.isEmpty()) {
                removed.append(i);
                continue;
            }
            end->clear();
        }
        kept.append(w);
    }
    wires = std::move(kept);
    return changed;
}

// What the probe is put down on: the other probe's tip, or a probe of the multimeter's own.
int probeTargetAt(const Component& m, const HeldProbe& probe, int x, int y)
{
    // A 6-pixel box around the other tip counts as putting the probe on it, and the other probe's
    // number is returned. Otherwise probeAt decides; putDownProbe reads its own number as "still
    // held" and any other nonzero number as the other probe.
    const QPoint other = probe.otherTip(m);
    if (within(x, y, other.x(), other.y(), 6))
        return probe.which == 1 ? 2 : 1;
    return probeAt(m, x, y);
}

// The probe put on a free wire end near (x, y) takes that end; false when none is near.
// The probe put on a free wire end near (x, y): the end takes the probe's name, unless that passes
// a limit (`refusal` says which; the probe stays where it is).
bool putProbeOnFreeWireEnd(ExperimentDocument& d, Component& m, const HeldProbe& probe, int x, int y, QString& refusal)
{
    // Only drawn wires with at least one free end are tried, in list order. For each wire the
    // start is tried before the end, and the first free end inside a 20-pixel box wins.
    for (Wire& w : d.wireList) {
        if (w.points.isEmpty() || (!w.startTerminal.isEmpty() && !w.endTerminal.isEmpty()))
            continue;
        for (const bool start : {true, false}) {
            QString& end = start ? w.startTerminal : w.endTerminal;
            const QPoint p = start ? w.points.first() : w.points.last();
            if (end.isEmpty() && within(x, y, p.x(), p.y(), 20)) {
                // The only growth counted is the probe's terminal name written into the wire's
                // text; the wire's points are unchanged.
                refusal = refusalOfAddition(d, [&](LimitUsage& u) { u.text += probe.terminal().size(); });
                if (!refusal.isEmpty())
                    return false;
                // The tip jumps onto the wire's end point, and the end is named after the probe,
                // so the drawn wire now ends at the probe.
                probe.setTip(m, p.x(), p.y());
                end = probe.terminal();
                return true;
            }
        }
    }
    return false;
}

// A wire end dropped on a part's terminal.
struct TerminalDrop {
    // Only a hit that is not refused can set part; a hit whose other range is wired leaves both
    // part and refused cleared.
    bool hit = false;  // a terminal lies there
    bool refused = false;  // it would join the wire's other end, or repeat a wire
    int part = 0;  // the part the end joins; 0 for none
    // The name and anchor point of the terminal that was hit.
    QString terminal;
    QPoint anchor;
};

// Finds the terminal under (x, y) for the grabbed wire w whose other end is on `kept`. On a dual
// meter's range terminal the end takes that range, unless the other range is wired: then the end
// is pulled back out of the terminals.
TerminalDrop dropOnTerminal(ExperimentDocument& d, Wire& w, const QString& kept, int x, int y)
{
    TerminalDrop r;
    // The first part in list order with a terminal under the point decides, and the function
    // returns at once.
    for (int i = 1; i <= d.componentList.size(); ++i) {
        QString t;
        int ax = 0, ay = 0, code = -1;
        if (terminalAt(d.componentList, i, x, y, t, ax, ay, code) != 1)
            continue;
        r.hit = true;
        // Refused when both ends would share one terminal, or when wireExists reports a wire
        // between the two already.
        r.refused = t == kept || wireExists(d.wireList, kept, t) == 1;
        r.terminal = t;
        r.anchor = QPoint(ax, ay);
        Component& c = d.componentList.at1(i);
        // Ordinary terminals, and dual-meter terminals whose code is not 1 or 2, join unless
        // refused.
        if (!isDualMeter(c) || (code != 1 && code != 2)) {
            r.part = r.refused ? 0 : i;
        } else if (c.state == (code == 1 ? 2 : 1)) {
            // The other range holds the meter: the wire's points within 80 of a spot on the meter,
            // chosen by the code, are dropped. part stays 0 and refused is cleared, so
            // dropGrabbedEnd keeps the wire with a free end and does not delete it.
            dropPointsNear(w.points, c.x + (code == 1 ? 67 : 97), c.y + 131, 80);
            r.refused = false;
        } else if (!r.refused) {
            // The meter switches ranges only here, before dropGrabbedEnd's limit check.
            useRange(c, code);
            r.part = i;
        }
        return r;
    }
    return r;
}

// A wire end dropped on a probe's tip is pulled back from it: wires are not drawn to probes. True
// when it was.
bool pullBackFromProbe(QList<QPoint>& points, const Component* m, QPoint dropped)
{
    if (!m)
        return false;
    // Probe 1's tip is tried before probe 2's. When there is no multimeter the function returns
    // false at once.
    for (const QPoint tip : {QPoint(m->probe1X, m->probe1Y), QPoint(m->probe2X, m->probe2Y)}) {
        if (within(dropped.x(), dropped.y(), tip.x(), tip.y(), 15)) {
            // Points within 30 of the tip go, which pulls the wire's end away from it.
            dropPointsNear(points, tip.x(), tip.y(), 30);
            return true;
        }
    }
    return false;
}

// Short wires with a free end go; so does a wire the pull-backs left without points. True when any
// went.
bool removeShortFreeWires(OneBasedList<Wire>& wires)
{
    const qsizetype before = wires.size();
    // Links and other fully attached wires always stay. A wire with a free end goes when it has no
    // points, or when its ends are under 70 apart on both axes: (100,100)–(160,140) goes, but
    // (100,100)–(170,100) stays.
    wires.removeIf([](const Wire& w) {
        if (!w.startTerminal.isEmpty() && !w.endTerminal.isEmpty())
            return false;
        if (w.points.isEmpty())
            return true;
        const QPoint f = w.points.first(), l = w.points.last();
        return std::abs(f.x() - l.x()) < 70 && std::abs(f.y() - l.y()) < 70;
    });
    return wires.size() != before;
}

}  // namespace

// The canvas is held through a QPointer, so it reads as null once the widget is destroyed, and
// callers test canvas_ before using it.
CanvasDrags::CanvasDrags(const CanvasBindings& bindings, ExperimentSession& session, QWidget* canvas,
                         DesktopServices& desktop, CanvasHost& host)
    : b_(bindings), session_(session), canvas_(canvas), desktop_(desktop), host_(host)
{}

// ---- Panel and lookups ---------------------------------------------------------------------

void CanvasDrags::showPart(int index)
{
    // The panel code that the session runs here may change the document, so callers look the
    // multimeter up again afterwards.
    doc().selectedComponent = index;
    session_.showComponentSettings();
}

void CanvasDrags::setTab(int page) { host_.showSettingsPage(page); }

Component* CanvasDrags::selected()
{
    ExperimentDocument& d = doc();
    // Null when nothing is selected, or when the index no longer names a part.
    return d.componentList.valid1(d.selectedComponent) ? &d.componentList.at1(d.selectedComponent) : nullptr;
}

Component* CanvasDrags::multimeter()
{
    ExperimentDocument& d = doc();
    return d.componentList.valid1(d.multimeterIndex) ? &d.componentList.at1(d.multimeterIndex) : nullptr;
}

// Keeps the gesture's stored wire indexes aligned after wires were taken out ahead of them.
void CanvasDrags::followWireRemoval(const QList<int>& removed) { g().followWireRemoval(removed); }

// ---- Press ---------------------------------------------------------------------------------

void CanvasDrags::selectToolPressed(int x, int y)
{
    ExperimentDocument& d = doc();
    GestureState& s = g();
    // Every select press starts with settings page 0 shown.
    setTab(0);
    // The clock corner takes the press only while a powered clock is shown and the flask is
    // heating; it then toggles the frozen clock and grabs nothing else.
    if (b_.settings && b_.settings->showPoweredClock == 1 && host_.flaskHeating() == 1 && canvas_ &&
        x >= canvas_->width() - 135 && y <= 77) {
        host_.toggleClockFrozen();
        session_.redrawExperiment(0);
        return;
    }
    // The pan stays armed unless a later branch disarms it. The snapshots let pan() redraw every
    // item from its press position plus the offset.
    s.canvasDragArmed = 1;
    s.panSnapshotComponents = d.componentList;
    s.panSnapshotWires = d.wireList;
    s.panSnapshotAnnotations = d.annotationList;
    s.panSnapshotArrows = d.arrowList;

    // Both lookups return a 1-based index, or 0 for none; the grab offset keeps the grabbed point
    // under the pointer.
    if ((s.grabbedArrow = arrowAt(d.arrowList, x, y)) > 0) {
        s.grabOffsetX = x - d.arrowList.at1(s.grabbedArrow).x;
        s.grabOffsetY = y - d.arrowList.at1(s.grabbedArrow).y;
        return;
    }
    if ((s.grabbedNote = annotationAt(d.annotationList, x, y)) > 0) {
        s.grabOffsetX = x - d.annotationList.at1(s.grabbedNote).x;
        s.grabOffsetY = y - d.annotationList.at1(s.grabbedNote).y;
        return;
    }
    // heldProbe outlives the release, so picking up a probe takes one press and putting it down
    // takes the next.
    if (s.heldProbe > 0) {
        putDownProbe(x, y);
        return;
    }
    if (d.multimeterIndex > 0) {
        s.heldProbe = probeAt(d.componentList, d.multimeterIndex, x, y);
        // Every other drag flag is cleared, so moves until the next press do nothing.
        if (s.heldProbe > 0) {
            s.canvasDragArmed = 0;
            s.grabbedWire = 0;
            s.draggingWireEnd = 0;
            s.draggingComponent = 0;
            showPart(d.multimeterIndex);
            return;
        }
    }
    const qsizetype wiresBefore = d.wireList.size();
    grabWireEnd(x, y);
    if (d.wireList.size() != wiresBefore)
        s.panSnapshotWires = d.wireList;  // a half-free wire went: the pan must not bring it back
    // Only an end drag or a picked bend point ends the press here. A wire that was merely picked
    // falls through, so a part under it can still be grabbed.
    if (s.draggingWireEnd != 0 || s.grabbedWirePoint != 0)
        return;

    // Searching from the end of the list means the last part in the list under the point wins.
    int i = int(d.componentList.size());
    while (i > 0 && componentAt(d.componentList, i, x, y) != 1)
        --i;
    if (i == 0)
        return;  // empty canvas: the pan stays armed
    Component& c = d.componentList.at1(i);
    const int x0 = c.x, y0 = c.y;
    // Slider steps are counted from the knob value at the press.
    if (c.kind == kind::Rheostat && rheostatKnobAt(c, x, y) == 1) {
        d.selectedComponent = i;
        s.sliderDrag = 1;
        s.dragStartValue = c.state;
        showPart(i);
        return;
    }
    // Clips sit in the top 48-pixel band. Clip 1 spans state..state+36 and clip 2 spans
    // state2+4..state2+40, and clip 1 wins where the two overlap. With x0 = 100 and state = 50, a
    // press at x = 170 takes clip 1.
    if (c.kind == kind::TestBench && y >= y0 && y <= y0 + 48) {
        const bool clip1 = x >= x0 + c.state && x <= x0 + c.state + 36;
        const bool clip2 = !clip1 && x >= x0 + c.state2 + 4 && x <= x0 + c.state2 + 40;
        if (clip1 || clip2) {
            d.selectedComponent = i;
            s.dragStartValue = clip1 ? c.state : c.state2;
            s.grabbedWire = 0;
            (clip1 ? s.clip1Drag : s.clip2Drag) = 1;
            s.dragActive = 1;
            // Only the wires on this clip's terminal follow. dragActive marks the first step,
            // where moveFollowerWires lifts probes off that terminal.
            collectTerminalWires(d.wireList, c.id + (clip1 ? mark::Positive : mark::Negative), s.followerWiresAtStart,
                                 s.followerWiresAtEnd, s.followerWiresWhole);
            showPart(i);
            return;
        }
    }
    showPart(i);
    s.draggingComponent = 1;
    s.dragActive = 1;
    s.grabOffsetX = x - x0;
    s.grabOffsetY = y - y0;
    // The multimeter's wires are not collected, because moveComponent sends its probes home
    // instead.
    if (c.id != kMultimeterId)
        collectComponentWires(d.wireList, c.id, s.followerWiresAtStart, s.followerWiresAtEnd, s.followerWiresWhole);
}

void CanvasDrags::grabWireEnd(int x, int y)
{
    ExperimentDocument& d = doc();
    GestureState& s = g();
    // A grabbed wire that no longer names a drawn wire (a part's deletion took it, or it is a
    // probe's link) counts as none.
    if (s.grabbedWire != 0 && (!d.wireList.valid1(s.grabbedWire) || d.wireList.at1(s.grabbedWire).points.isEmpty()))
        s.grabbedWire = 0;
    // A wire picked by an earlier press is acted on now. Wire ends are tried in a 15-pixel box,
    // the first end before the last.
    bool search = s.grabbedWire == 0;
    if (!search) {
        Wire& w = d.wireList.at1(s.grabbedWire);
        const QPoint f = w.points.first(), l = w.points.last();
        const bool nearFirst = within(f.x(), f.y(), x, y, 15);
        if (nearFirst || within(l.x(), l.y(), x, y, 15)) {
            QString& grabbed = nearFirst ? w.startTerminal : w.endTerminal;
            const QString& other = nearFirst ? w.endTerminal : w.startTerminal;
            // Both ends attached: the grabbed end's terminal is remembered for a drop that changes
            // nothing, then cleared, and the circuit is solved without that connection.
            if (!grabbed.isEmpty() && !other.isEmpty()) {
                s.grabbedEndTerminal = grabbed;
                grabbed.clear();
                s.grabbedWireOriginalPoints = w.points;
                s.draggingWireEnd = 1;
                session_.refreshPanelAfterEdit();
                session_.solveCircuit();
                return;
            }
            // An already free end is dragged. The empty remembered name means a drop that changes
            // nothing leaves it free.
            if (grabbed.isEmpty() && !other.isEmpty()) {
                s.grabbedEndTerminal.clear();
                s.draggingWireEnd = 1;
                s.grabbedWireOriginalPoints = w.points;
                return;
            }
            if (!grabbed.isEmpty()) {
                // The attached end of a wire whose other end is free: the wire goes.
                d.wireList.removeAt(s.grabbedWire - 1);
                s.grabbedWire = 0;
                s.draggingWireEnd = 0;
                session_.refreshPanelAfterEdit();
                session_.redrawExperiment(0);
                return;
            }
            search = true;  // both ends free: picked again by the search below
        } else {
            // Away from the ends, a point within 10 becomes the 1-based bend point. Otherwise the
            // pick is dropped and a new wire is searched for.
            for (int k = 1; k <= w.points.size(); ++k)
                if (within(w.points.at(k - 1).x(), w.points.at(k - 1).y(), x, y, 10)) {
                    s.grabbedWirePoint = k;
                    s.grabbedWireOriginalPoints = w.points;
                    return;
                }
            s.grabbedWire = 0;
            search = true;
        }
    }
    // The search only picks a wire; the next press detaches an end or bends it.
    if (search)
        if (const int i = wireAt(d.wireList, x, y, 10); i > 0)
            s.grabbedWire = i;
}

void CanvasDrags::putDownProbe(int x, int y)
{
    GestureState& s = g();
    // A put-down press never pans.
    s.canvasDragArmed = 0;
    Component* m = multimeter();
    if (!m) {
        s.heldProbe = 0;
        return;
    }
    const HeldProbe probe{s.heldProbe};
    // The probe's links come off before the target is looked for, so a probe that lands back where
    // it was is relinked afresh.
    const bool unlinked = letGoOfProbe(*m, probe);
    const int target = probeTargetAt(*m, probe, x, y);
    if (target == probe.which) {
        // Still held; the readings follow the links already let go.
        if (unlinked)
            session_.solveCircuit();
        return;
    }
    // A link past a limit is refused where it would be made: the probe rests where it is let go.
    QString refusal;
    // Joining the tips needs one more link; if the limits refuse it, the terminal and wire
    // searches are skipped, and the probe rests at the release point.
    if (target != 0) {
        refusal = linkRefusal(doc(), kProbePositive, kProbeNegative);
        if (refusal.isEmpty()) {
            joinProbeTips(*m, probe);
            return;
        }
    }
    bool onTerminal = false;
    bool onWire = false;
    if (refusal.isEmpty()) {
        onTerminal = putProbeOnTerminal(probe, x, y, refusal);
        // showPart may have run panel code; the multimeter's record is looked up again.
        m = multimeter();
        if (!onTerminal && refusal.isEmpty() && m)
            onWire = putProbeOnFreeWireEnd(doc(), *m, probe, x, y, refusal);
    }
    // Nothing took the probe: its tip stays at the release point, unlinked.
    if (!onTerminal && !onWire && m)
        probe.setTip(*m, x, y);
    s.heldProbe = 0;
    if (onTerminal || onWire || unlinked)
        session_.solveCircuit();
    else
        session_.redrawExperiment(0);
    // A snapshot is pushed on every put-down that reaches here, whether or not anything was
    // linked.
    session_.pushExperimentSnapshot();
    if (!refusal.isEmpty())
        session_.refuseEdit(refusal);
}

bool CanvasDrags::letGoOfProbe(const Component& m, const HeldProbe& probe)
{
    ExperimentDocument& d = doc();
    // Tips that coincide are joined, so the wires on the held probe pass to the other probe
    // instead of losing that end.
    if (m.probe1X == m.probe2X && m.probe1Y == m.probe2Y)
        handWiresToOtherProbe(d.wireList, probe);
    QList<int> removed;
    const bool unlinked = unlinkProbe(d.wireList, probe.terminal(), removed);
    followWireRemoval(removed);
    // The panel is refreshed even when no wire was on the probe.
    session_.refreshPanelAfterEdit();
    return unlinked;
}

void CanvasDrags::joinProbeTips(Component& m, const HeldProbe& probe)
{
    const QPoint other = probe.otherTip(m);
    // Callers have already passed the limit check for this link.
    probe.setTip(m, other.x(), other.y());
    doc().wireList.append(Wire{0, {}, 0, kProbePositive, kProbeNegative});
    g().heldProbe = 0;
    session_.solveCircuit();
    session_.pushExperimentSnapshot();
}

bool CanvasDrags::putProbeOnTerminal(const HeldProbe& probe, int x, int y, QString& refusal)
{
    ExperimentDocument& d = doc();
    // The first part in list order with a terminal under the point decides, unless it is a range
    // terminal with an unknown code.
    for (int i = 1; i <= d.componentList.size(); ++i) {
        QString terminal;
        int ax = 0, ay = 0, code = -1;
        if (terminalAt(d.componentList, i, x, y, terminal, ax, ay, code) != 1)
            continue;
        Component& c = d.componentList.at1(i);
        // On a dual meter, code 0 is an ordinary terminal; only codes 1 and 2 are ranges.
        const bool rangeTerminal = isDualMeter(c) && code != 0;
        if (rangeTerminal && code != 1 && code != 2)
            continue;  // any other code: the next part is tried
        if (rangeTerminal && c.state == (code == 1 ? 2 : 1)) {
            // This branch skips the limit check and showPart, since no link is made.
            probe.setTip(*multimeter(), ax, ay - 30);  // the other range is wired: the probe rests above, unlinked
            return true;
        }
        // The limits are checked before anything changes, so a refusal leaves the meter's range
        // and the probe as they were.
        refusal = linkRefusal(d, probe.terminal(), terminal);
        if (!refusal.isEmpty())
            return false;
        if (rangeTerminal)
            useRange(c, code);
        showPart(i);
        // Touching a power source's terminal disables the host's contact box.
        if (c.kind == kind::PowerSource)
            host_.setContactBoxEnabled(false);
        // showPart may have run panel code; the multimeter's record is looked up again.
        probe.setTip(*multimeter(), ax, ay);
        // The link is a wire with no points, from the probe to the terminal.
        d.wireList.append(Wire{0, {}, 0, probe.terminal(), terminal});
        return true;
    }
    return false;
}

// ---- Drag steps ----------------------------------------------------------------------------

void CanvasDrags::dragMoved(int x, int y)
{
    GestureState& s = g();
    // Every step works from the offset since the press, not from the previous step, so each branch
    // rebuilds its state from press-time values.
    const int dx = x - s.pressX, dy = y - s.pressY;
    // Only one branch runs, in this priority order, following the flags the press set.
    if (s.sliderDrag == 1)
        slideRheostat(dx);
    else if (s.clip1Drag == 1)
        moveClip(1, dx);
    else if (s.clip2Drag == 1)
        moveClip(2, dx);
    else if (s.grabbedArrow > 0 || s.grabbedNote > 0) {
        ExperimentDocument& d = doc();
        // dragChanged is rewritten on each step, so the last step decides whether the release
        // pushes a snapshot.
        s.dragChanged = snapshotDue(QPoint(), QPoint(dx, dy)) ? 1 : 0;
        if (s.grabbedArrow > 0 && d.arrowList.valid1(s.grabbedArrow)) {
            d.arrowList.at1(s.grabbedArrow).x = x - s.grabOffsetX;
            d.arrowList.at1(s.grabbedArrow).y = y - s.grabOffsetY;
        } else if (s.grabbedNote > 0 && d.annotationList.valid1(s.grabbedNote)) {
            d.annotationList.at1(s.grabbedNote).x = x - s.grabOffsetX;
            d.annotationList.at1(s.grabbedNote).y = y - s.grabOffsetY;
        }
        session_.redrawExperiment(0);
    } else if (s.draggingComponent == 1)
        moveComponent(x, y, dx, dy);
    else if (s.draggingWireEnd == 1)
        moveWireEnd(dx, dy);
    else if (s.grabbedWirePoint > 0)
        bendWire(dx, dy);
    else if (s.canvasDragArmed == 1)
        pan(dx, dy);
}

void CanvasDrags::slideRheostat(int dx)
{
    GestureState& s = g();
    Component* c = selected();
    if (!c)
        return;
    // The value stays within 0..100: a start of 90 with dx = 25 gives 100.
    const int v = std::clamp(s.dragStartValue + dx, 0, 100);
    s.dragChanged = snapshotDue(s.dragStartValue, v) ? 1 : 0;
    c->state = v;
    host_.showContactText(QString::number(v));
    session_.solveCircuit();
}

void CanvasDrags::moveClip(int clip, int dx)
{
    GestureState& s = g();
    Component* c = selected();
    if (!c)
        return;
    int v = s.dragStartValue + dx;
    // Clip 1 stays within [13, state2 − 29] and clip 2 within [state + 29, 525]. With state2 =
    // 200, a start of 150 and dx = 80, clip 1 stops at 171.
    if (clip == 1)
        v = v <= 13 ? 13 : std::min(v, c->state2 - 29);
    else
        v = v <= c->state + 29 ? c->state + 29 : std::min(v, 525);
    dx = v - s.dragStartValue;  // the wires follow the clip, not the pointer
    s.dragChanged = snapshotDue(s.dragStartValue, v) ? 1 : 0;
    (clip == 1 ? c->state : c->state2) = v;
    // The clip length goes into voltageRating, and the resistance is recomputed from value, that
    // length and currentRange.
    c->voltageRating = clipLengthFromX(c->state, c->state2);
    c->resistance = wireResistance(int(c->value), c->voltageRating, c->currentRange);
    const QString terminal = c->id + (clip == 1 ? mark::Positive : mark::Negative);
    session_.showComponentSettings();
    moveFollowerWires(terminal, dx);
    session_.solveCircuit();
}

template <typename Pred>
bool CanvasDrags::liftProbesOf(Pred linked)
{
    ExperimentDocument& d = doc();
    GestureState& s = g();
    Component* m = multimeter();
    if (!m)
        return false;
    // Each matching wire goes to liftProbeForWire with the counters. When both counters are still
    // 0, no wire is removed and the result is false.
    int positive = 0, negative = 0;
    for (const Wire& w : d.wireList)
        if (linked(w))
            liftProbeForWire(*m, w, positive, negative);
    if (positive == 0 && negative == 0)
        return false;
    // removeProbeWires also gets the follower lists, and the indexes it removed go to
    // followWireRemoval.
    followWireRemoval(removeProbeWires(d.wireList, positive, negative, s.followerWiresAtStart, s.followerWiresAtEnd,
                                       s.followerWiresWhole));
    return true;
}

void CanvasDrags::moveClipWires(const QString& terminal, int dx)
{
    GestureState& s = g();
    // Setting dragActive makes moveFollowerWires lift probes, as on a drag's first step. The
    // follower lists are emptied afterwards so a later drag does not reuse them.
    s.dragActive = 1;
    collectTerminalWires(doc().wireList, terminal, s.followerWiresAtStart, s.followerWiresAtEnd, s.followerWiresWhole);
    moveFollowerWires(terminal, dx);
    s.followerWiresAtStart.clear();
    s.followerWiresAtEnd.clear();
    s.followerWiresWhole.clear();
}

void CanvasDrags::moveFollowerWires(const QString& terminal, int dx)
{
    GestureState& s = g();
    bool lifted = false;
    // Only the first step lifts probes, and the filter takes any wire between this terminal and a
    // probe, whether or not it has points.
    if (s.dragActive == 1 && doc().multimeterIndex > 0)
        lifted = liftProbesOf([&](const Wire& w) {
            return (w.startTerminal == terminal && isProbeTerminal(w.endTerminal)) ||
                   (w.endTerminal == terminal && isProbeTerminal(w.startTerminal));
        });
    // Later steps only shift the follower wires.
    s.dragActive = 0;
    if (lifted)
        session_.refreshPanelAfterEdit();
    // Clips travel sideways only, so dy is 0.
    shiftFollowerWirePoints(doc().wireList, s.followerWiresAtStart, s.followerWiresAtEnd, s.followerWiresWhole, dx, 0);
}

void CanvasDrags::moveComponent(int x, int y, int dx, int dy)
{
    ExperimentDocument& d = doc();
    GestureState& s = g();
    Component* c = selected();
    if (!c)
        return;
    s.dragChanged = snapshotDue(QPoint(), QPoint(dx, dy)) ? 1 : 0;
    bool solve = false;
    // The grab offset keeps the pressed point of the part under the pointer.
    c->x = x - s.grabOffsetX;
    c->y = y - s.grabOffsetY;
    // The multimeter's probes go back to their rest positions on every step.
    if (c->id == kMultimeterId) {
        const QPoint p1 = probePositiveRest(*c), p2 = probeNegativeRest(*c);
        c->probe1X = p1.x();
        c->probe1Y = p1.y();
        c->probe2X = p2.x();
        c->probe2Y = p2.y();
        // Only the first step changes the wires: links to the probes go, and drawn wires on a
        // probe keep a free end.
        if (s.dragActive == 1) {
            // The probes go home: their links go, the wires they touched keep a free end there.
            QList<int> removed;
            OneBasedList<Wire> kept;
            for (int i = 1; i <= d.wireList.size(); ++i) {
                Wire w = d.wireList.at1(i);
                const bool onStart = isProbeTerminal(w.startTerminal), onEnd = isProbeTerminal(w.endTerminal);
                if (!onStart && !onEnd) {
                    kept.append(w);
                    continue;
                }
                solve = true;
                if (w.points.isEmpty()) {
                    removed.append(i);
                    continue;
                }
                if (onStart)
                    w.startTerminal.clear();
                if (onEnd)
                    w.endTerminal.clear();
                kept.append(w);
            }
            d.wireList = std::move(kept);
            followWireRemoval(removed);
        }
    } else if (s.dragActive == 1 && d.multimeterIndex > 0) {
        const QString id = c->id;
        solve = liftProbesOf([&](const Wire& w) {
            return w.points.isEmpty() &&
                   ((terminalOwnerName(w.startTerminal) == id && isProbeTerminal(w.endTerminal)) ||
                    (terminalOwnerName(w.endTerminal) == id && isProbeTerminal(w.startTerminal)));
        });
    }
    s.dragActive = 0;
    // The collected wires move with the part by the full offset from the press.
    shiftFollowerWirePoints(d.wireList, s.followerWiresAtStart, s.followerWiresAtEnd, s.followerWiresWhole, dx, dy);
    if (solve) {
        session_.refreshPanelAfterEdit();
        session_.solveCircuit();
    } else {
        session_.redrawExperiment(0);
    }
}

void CanvasDrags::moveWireEnd(int dx, int dy)
{
    ExperimentDocument& d = doc();
    GestureState& s = g();
    if (!d.wireList.valid1(s.grabbedWire) || s.grabbedWireOriginalPoints.isEmpty())
        return;
    Wire& w = d.wireList.at1(s.grabbedWire);
    // stretchPoints is told which end moves: the start when it is the free one.
    reshapeGrabbedWire(w, dx, dy, stretchPoints(s.grabbedWireOriginalPoints, dx, dy, w.startTerminal.isEmpty()));
}

void CanvasDrags::bendWire(int dx, int dy)
{
    ExperimentDocument& d = doc();
    GestureState& s = g();
    if (!d.wireList.valid1(s.grabbedWire) || s.grabbedWireOriginalPoints.isEmpty())
        return;
    // Records that the bend moved, so the release drops the wire's pick.
    s.wireBendMoved = 1;
    reshapeGrabbedWire(d.wireList.at1(s.grabbedWire), dx, dy,
                       bendPoints(s.grabbedWireOriginalPoints, s.grabbedWirePoint, dx, dy));
}

void CanvasDrags::reshapeGrabbedWire(Wire& w, int dx, int dy, const QList<QPoint>& trail)
{
    GestureState& s = g();
    s.dragChanged = snapshotDue(QPoint(), QPoint(dx, dy)) ? 1 : 0;
    // Smoothing resamples the path: back at the press the wire is drawn as it was, so a drag that
    // comes back changes nothing.
    if (s.dragChanged == 1)
        smoothWirePath(trail, w.points);
    else
        w.points = s.grabbedWireOriginalPoints;
    session_.redrawExperiment(0);
}

void CanvasDrags::pan(int dx, int dy)
{
    ExperimentDocument& d = doc();
    GestureState& s = g();
    s.dragChanged = snapshotDue(QPoint(), QPoint(dx, dy)) ? 1 : 0;
    const QPoint by(dx, dy);
    // Each list is restored index by index from the press snapshot plus the offset, over the
    // shorter of the two lengths.
    for (qsizetype i = 0; i < std::min(d.arrowList.size(), s.panSnapshotArrows.size()); ++i) {
        d.arrowList[i].x = s.panSnapshotArrows[i].x + dx;
        d.arrowList[i].y = s.panSnapshotArrows[i].y + dy;
    }
    for (qsizetype i = 0; i < std::min(d.annotationList.size(), s.panSnapshotAnnotations.size()); ++i) {
        d.annotationList[i].x = s.panSnapshotAnnotations[i].x + dx;
        d.annotationList[i].y = s.panSnapshotAnnotations[i].y + dy;
    }
    for (qsizetype i = 0; i < std::min(d.componentList.size(), s.panSnapshotComponents.size()); ++i) {
        Component& c = d.componentList[i];
        const Component& o = s.panSnapshotComponents[i];
        c.x = o.x + dx;
        c.y = o.y + dy;
        // multimeterIndex is 1-based while i is 0-based.
        if (i + 1 == d.multimeterIndex) {
            c.probe1X = o.probe1X + dx;
            c.probe1Y = o.probe1Y + dy;
            c.probe2X = o.probe2X + dx;
            c.probe2Y = o.probe2Y + dy;
        }
    }
    for (qsizetype i = 0; i < std::min(d.wireList.size(), s.panSnapshotWires.size()); ++i) {
        // Only the points come from the snapshot; the wires' terminal names stay as they are now.
        QList<QPoint>& points = d.wireList[i].points;
        points = s.panSnapshotWires[i].points;
        for (QPoint& p : points)
            p += by;
    }
    session_.redrawExperiment(0);
}

// ---- Release -------------------------------------------------------------------------------

void CanvasDrags::snapshotRule()
{
    GestureState& s = g();
    // At most one snapshot per drag, and dragChanged is reset so the next drag starts clean.
    if (s.dragChanged == 1) {
        s.dragChanged = 0;
        session_.pushExperimentSnapshot();
    }
}

void CanvasDrags::leftReleased(int x, int y)
{
    GestureState& s = g();
    // A part's or a clip's followers end with its drag.
    s.followerWiresAtStart.clear();
    s.followerWiresAtEnd.clear();
    s.followerWiresWhole.clear();
    // Only one kind of drag is ended, in the same priority order that dragMoved uses.
    if (s.grabbedArrow > 0) {
        s.grabbedArrow = 0;
    } else if (s.grabbedNote > 0) {
        s.grabbedNote = 0;
    } else if (s.draggingComponent == 1) {
        s.draggingComponent = 0;
    } else if (s.draggingWireEnd == 1) {
        // dropWireEnd runs its own snapshot step, after deciding for itself whether the drag
        // changed anything.
        dropWireEnd(x, y);
        return;
    } else if (s.grabbedWirePoint > 0) {
        // A press and release on a point without moving keeps the wire picked; a real bend drops
        // the pick.
        s.grabbedWirePoint = 0;
        s.grabbedWireOriginalPoints.clear();
        if (s.wireBendMoved == 1) {
            s.wireBendMoved = 0;
            s.grabbedWire = 0;
        }
    }
    snapshotRule();
}

void CanvasDrags::dropWireEnd(int x, int y)
{
    ExperimentDocument& d = doc();
    GestureState& s = g();
    EndDrop drop;
    bool changed = false;
    if (d.wireList.valid1(s.grabbedWire) && !d.wireList.at1(s.grabbedWire).points.isEmpty()) {
        Wire& w = d.wireList.at1(s.grabbedWire);
        // Unchanged points mean the drag came back to where it began.
        if (w.points == s.grabbedWireOriginalPoints) {
            // The end is drawn where it lay at the press: it stays as it was, on its terminal or
            // free, wherever the release arrived.
            QString& held = w.startTerminal.isEmpty() ? w.startTerminal : w.endTerminal;
            held = s.grabbedEndTerminal;
            drop.attached = !held.isEmpty();
        } else {
            drop = dropGrabbedEnd(x, y);
            changed = true;
        }
    }
    // The end drag's state is cleared whatever the drop did.
    s.draggingWireEnd = 0;
    s.grabbedWire = 0;
    s.grabbedWireOriginalPoints.clear();
    s.grabbedEndTerminal.clear();
    // The cleanup runs over all wires, not only the grabbed one.
    if (removeShortFreeWires(d.wireList)) {
        changed = true;
        session_.refreshPanelAfterEdit();
    }
    if (drop.attached)
        session_.solveCircuit();
    else
        session_.redrawExperiment(0);
    // The step follows what the drop did to the wire, not the pointer's last offset.
    s.dragChanged = changed ? 1 : 0;
    snapshotRule();
    // The message comes after the snapshot, so the pulled-back wire is already recorded.
    if (drop.onProbe)
        desktop_.message({canvas_ ? canvas_->window() : nullptr, QStringLiteral("提示："), kProbeDropMessage,
                          MessageIcon::None, MessageButtons::Ok});
}

CanvasDrags::EndDrop CanvasDrags::dropGrabbedEnd(int x, int y)
{
    ExperimentDocument& d = doc();
    GestureState& s = g();
    const int wi = s.grabbedWire;
    Wire& w = d.wireList.at1(wi);
    // The free end is the one being moved; when both ends are free, the start counts as moved.
    const bool movedStart = w.startTerminal.isEmpty();
    const QString kept = movedStart ? w.endTerminal : w.startTerminal;
    const QPoint dropped = movedStart ? w.points.first() : w.points.last();
    const TerminalDrop onTerminal = dropOnTerminal(d, w, kept, x, y);
    if (onTerminal.part > 0) {
        // Joining takes one point more and the terminal's name.
        const QString refusal = refusalOfAddition(d, [&](LimitUsage& u) {
            u.allWirePoints += 1;
            u.longestWire = std::max(u.longestWire, w.points.size() + 1);
            u.text += onTerminal.terminal.size();
        });
        if (!refusal.isEmpty()) {
            session_.refuseEdit(refusal);
            return {};  // the end stays free where it was let go
        }
        // The anchor is added at the moved end, so the wire reaches exactly to the terminal.
        if (movedStart) {
            w.startTerminal = onTerminal.terminal;
            w.points.prepend(onTerminal.anchor);
        } else {
            w.endTerminal = onTerminal.terminal;
            w.points.append(onTerminal.anchor);
        }
        showPart(onTerminal.part);
        return {true, false};
    }
    // The wire is deleted when the join was refused, or when its kept end's name contains this
    // text.
    if (onTerminal.refused || kept.contains(QStringLiteral("多用表"))) {
        d.wireList.removeAt(wi - 1);
        s.grabbedWire = 0;
        s.draggingWireEnd = 0;
        return {};
    }
    // Otherwise the wire stays with a free end. Only a drop that hit no terminal is checked
    // against the probe tips.
    return {false, !onTerminal.hit && pullBackFromProbe(w.points, multimeter(), dropped)};
}

}  // namespace qm
