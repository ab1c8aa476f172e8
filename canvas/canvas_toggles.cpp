/*
 * Turns the experiment canvas's double clicks, right presses, right releases and wheel turns into
 * changes of part state, then has the session refresh the panel, solve the circuit and push an
 * undo snapshot. Each handler first reads the current tool from the host; acting on parts needs
 * the select tool with no wire pending. A right press that ended an action in progress sets
 * rightPressHandled, so the matching release does nothing. Parts are found by testing componentAt
 * along componentList: double click and right release take the first hit from index 1, the wheel
 * the last rheostat whose knob is under the pointer.
 */
#include "canvas/canvas_toggles.h"

#include <QRadioButton>
#include <QRandomGenerator>
#include <QWidget>
#include <algorithm>

#include "canvas/canvas_host.h"
#include "canvas/hit_tests.h"
#include "canvas/rheostat_knob.h"
#include "model/edit_limits.h"
#include "render/experiment_session.h"
#include "render/instrument_windows.h"

namespace qm {

namespace {

bool isConvertibleMeter(const QString& k)
{
    return k == kind::AmmeterSingle || k == kind::AmmeterDual || k == kind::VoltmeterSingle || k == kind::VoltmeterDual;
}

// The kinds a right release acts on.
bool answersRightRelease(const QString& k)
{
    return k == kind::Lamp || k == kind::TemperatureLamp || k == kind::Resistor || k == kind::ResistanceBox ||
           k == kind::Multimeter || k == kind::Flask || isDialMeter(k);
}

}  // namespace

CanvasToggles::CanvasToggles(const CanvasBindings& bindings, ExperimentCanvas& owner, QWidget* client, QWidget* canvas,
                             ExperimentSession& session, CanvasHost& host)
    : b_(bindings), owner_(owner), client_(client), canvas_(canvas), session_(session), host_(host)
{
    // Adding 1 to high makes the bound inclusive: randomInt(0, 2) yields 0, 1 or 2.
    randomInt = [](int low, int high) { return int(QRandomGenerator::global()->bounded(low, high + 1)); };
}

InstrumentWindows* CanvasToggles::windows() const { return host_.instrumentWindows(); }

bool CanvasToggles::selectToolReady() const
{
    // A wire in progress blocks every part act even under the select tool.
    if (tool() != kToolSelect || b_.gesture->wirePending != 0)
        return false;
    return owner_.selectToolChecked();
}

void CanvasToggles::showPart(int n)
{
    // The selection is set first, so the panel shows part n.
    doc().selectedComponent = n;
    session_.showComponentSettings();
}

// ---- Double click ------------------------------------------------------------------------

void CanvasToggles::onExperimentCanvasDoubleClicked(int x, int y)
{
    ExperimentDocument& d = doc();
    if (tool() == kToolDelete) {
        // With the delete tool a double click clears everything, unless its own press already
        // deleted something or there is nothing to clear.
        if (g().deletedOnPress != 0 || (d.wireList.isEmpty() && d.annotationList.isEmpty() && d.arrowList.isEmpty()))
            return;
        clearWiresNotesAndArrows();
        session_.refreshPanelAfterEdit();
        session_.solveCircuit();
        // The undo history is emptied only when the canvas became fully empty, so the snapshot
        // pushed next is its first entry.
        if (canvasIsEmpty(d) == 1)
            d.experimentUndoStack.clear();
        session_.pushExperimentSnapshot();
        return;
    }
    if (!selectToolReady())
        return;
    // The dialog a flask opens may change the list; the walk goes on over what is there then.
    for (int n = 1; n <= d.componentList.size(); ++n)
        if (componentAt(d.componentList, n, x, y) == 1 && doubleClickPart(n, x, y))
            return;
}

void CanvasToggles::clearWiresNotesAndArrows()
{
    ExperimentDocument& d = doc();
    d.wireList.clear();
    d.annotationList.clear();
    d.arrowList.clear();
    // No index of the gesture may name a record that went.
    GestureState& s = g();
    s.grabbedWire = 0;
    s.grabbedWirePoint = 0;
    s.grabbedWireOriginalPoints.clear();
    s.draggingWireEnd = 0;
    s.wireBendMoved = 0;
    s.grabbedArrow = 0;
    s.grabbedNote = 0;
}

bool CanvasToggles::doubleClickPart(int n, int x, int y)
{
    ExperimentDocument& d = doc();
    Component& c = d.componentList.at1(n);
    // Shared ending of the toggle rows: select the part, solve, push a snapshot and return true so
    // the walk stops.
    const auto panelSolveSnapshot = [&] {
        showPart(n);
        session_.solveCircuit();
        session_.pushExperimentSnapshot();
        return true;
    };
    if (c.kind == kind::Switch) {
        // Any state other than 0 becomes 0.
        c.state = c.state == 0 ? 1 : 0;
        return panelSolveSnapshot();
    }
    if (c.kind == kind::DoubleThrow) {
        // The left part toggles between 1 and 0, the right part between 3 and 2; from state 2 a
        // left click gives 1, from state 1 a right click gives 3.
        if (x <= c.x + kDoubleThrowLeftPart)
            c.state = c.state == 1 ? 0 : 1;
        else
            c.state = c.state == 3 ? 2 : 3;
        return panelSolveSnapshot();
    }
    if (isConvertibleMeter(c.kind)) {
        // A wired meter returns false, so the walk goes on to later parts under the point.
        if (isComponentWired(d.wireList, c.id) != 0)
            return false;
        convertMeterRange(n);
        return true;
    }
    if (c.kind == kind::PowerSource) {
        if (isComponentWired(d.wireList, c.id) != 0 || !stepSourceType(c))
            return false;
        session_.redrawExperiment(0);
        showPart(n);
        session_.pushExperimentSnapshot();
        return true;
    }
    if (c.kind == kind::Resistor) {
        // A positive state becomes 0, anything else 1.
        c.state = c.state > 0 ? 0 : 1;
        return panelSolveSnapshot();
    }
    if (c.kind == kind::Lamp || c.kind == kind::TemperatureLamp) {
        // A state of 7 or more becomes 0, anything else 7.
        c.state = c.state >= 7 ? 0 : 7;
        return panelSolveSnapshot();
    }
    // Outside the resistor hot spot, and even after the dialog, this returns false and the walk
    // continues.
    if (c.kind == kind::Flask && x >= c.x + kFlaskResistorLeft && x <= c.x + kFlaskResistorRight &&
        y >= c.y + kFlaskResistorTop && y <= c.y + kFlaskResistorBottom) {
        // The dialog edits the selected part: it must be this flask.
        const double old = c.resistance;
        showPart(n);
        host_.openResistanceDialog(old);
    }
    return false;
}

void CanvasToggles::convertMeterRange(int n)
{
    Component& c = doc().componentList.at1(n);
    const QString oldId = c.id;
    const bool ammeter = c.kind == kind::AmmeterSingle || c.kind == kind::AmmeterDual;
    // Single becomes dual and dual single; an ammeter stays an ammeter and a voltmeter a
    // voltmeter.
    const bool toDual = c.kind == kind::AmmeterSingle || c.kind == kind::VoltmeterSingle;
    const QString newKind = ammeter ? (toDual ? kind::AmmeterDual : kind::AmmeterSingle)
                                    : (toDual ? kind::VoltmeterDual : kind::VoltmeterSingle);
    // The ideal meter's longer id may pass the file's limits, or be another part's already.
    if (const QString refusal = renameRefusal(doc(), c, idealMeterId(c.id), newKind); !refusal.isEmpty()) {
        session_.refuseEdit(refusal);
        return;
    }
    c.id = idealMeterId(c.id);
    c.kind = newKind;
    c.state = 0;
    c.resistance = 0.0;
    c.valueHidden = 0;
    c.state2 = 1;
    // New ranges: ammeter 3.0 when dual and 1.0 when single, voltmeter 15.0 and 10.0.
    if (ammeter)
        c.currentRange = toDual ? 3.0 : 1.0;
    else
        c.voltageRating = toDual ? 15.0 : 10.0;
    ZeroingOptions zeroing;
    zeroing.manualZeroing = b_.settings->manualZeroing != 0;
    zeroing.randomInt = randomInt;
    // The needle's rest angle takes a different zero-error set depending on the direction of the
    // change, drawn through randomInt.
    c.value = needleRestAngle(zeroing, toDual ? zeroErrorsOnBecomingDual() : zeroErrorsOfNewMeter());
    int withHints = 0;
    if (InstrumentWindows* w = windows()) {
        // A dial window showing the meter keeps showing it under its new name.
        w->meterRenamed(oldId, c.id);
        const InstrumentWindowState& s = w->state();
        // Compared after meterRenamed, so the open dial windows are matched against the new id.
        withHints = (c.id == s.dialWindow1Meter && s.dialWindow1Open == 1) ||
                    (c.id == s.dialWindow2Meter && s.dialWindow2Open == 1);
    }
    session_.redrawExperiment(withHints);
    showPart(n);
    session_.pushExperimentSnapshot();
}

bool CanvasToggles::stepSourceType(Component& s)
{
    // High-energy source → four dry cells → three storage cells → high-energy source, 6 V each.
    if (s.state == 0) {
        // State 0 goes to 4, 1-4 go to 7 and 5-7 go to 0; a source in state 2 ends in state 7 with
        // state2 0.
        s.state = 4;
        s.state2 = 1;
    } else if (s.state >= 1 && s.state <= 4) {
        s.state = 7;
        s.state2 = 0;
    } else if (s.state >= 5 && s.state <= 7) {
        s.state = 0;
        s.state2 = 1;
    } else {
        return false;  // a type no source has
    }
    // Each step resets the source to 6.0 with no resistance and its value shown.
    s.value = 6.0;
    s.resistance = 0.0;
    s.valueHidden = 0;
    return true;
}

// ---- Right press and release -------------------------------------------------------------

void CanvasToggles::onExperimentCanvasRightPressed(int x, int y)
{
    GestureState& s = g();
    // A right release off the canvas is ignored: what an earlier press decided ends here, or it
    // would swallow this press's release.
    rightPressHandled = 0;
    // Any grabbed wire is dropped by a right press.
    if (s.grabbedWire > 0)
        s.grabbedWire = 0;
    // With the wire tool the pending wire is dropped and nothing else happens.
    if (tool() == kToolWire && s.wirePending == 1) {
        rightPressHandled = 1;
        s.wirePending = 0;
        s.pendingWireStart.clear();
        s.pendingWirePoints.clear();
        session_.refreshPanelAfterEdit();
        session_.redrawExperiment(0);
        return;
    }
    if (tool() == kToolNote && s.noteEditing == 1) {
        rightPressHandled = 1;
        s.noteEditing = 0;
        session_.commitNoteEdit();
        return;
    }
    // Any other tool switches to select, and the clock corner is still checked.
    if (tool() != kToolSelect) {
        rightPressHandled = 1;
        owner_.selectTool();
    }
    const int width = canvas_ ? canvas_->width() : 0;
    // The corner spans x from width - 135 and y up to 77; with a width of 800, x must be at least
    // 665. It reacts only while a flask heats.
    if (host_.flaskHeating() == 1 && x >= width - kClockCornerWidth && y <= kClockCornerHeight)
        host_.setPoweredClockShown(b_.settings->showPoweredClock == 1 ? 0 : 1);
}

void CanvasToggles::onExperimentCanvasRightReleased(int x, int y)
{
    // The flag is read and then reset, so each release uses it up.
    const bool acts = rightPressHandled == 0 && selectToolReady();
    rightPressHandled = 0;
    if (!acts)
        return;
    ExperimentDocument& d = doc();
    int n = 1;
    // The first part in list order whose kind answers a right release and lies under the point;
    // other parts there are skipped.
    while (n <= d.componentList.size() &&
           !(answersRightRelease(d.componentList.at1(n).kind) && componentAt(d.componentList, n, x, y) == 1))
        ++n;
    if (n > d.componentList.size())
        return;
    showPart(n);
    Component& c = d.componentList.at1(n);
    InstrumentWindows* w = windows();
    if (c.kind == kind::ResistanceBox) {
        // Without instrument windows these kinds do nothing beyond showing the part, but a
        // snapshot is still pushed.
        if (w)
            w->toggleResistanceBoxPanel(c.id);
    } else if (isDialMeter(c.kind)) {
        if (w)
            w->openDialWindow(c.id);
    } else if (c.kind == kind::Multimeter) {
        if (w)
            w->openMultimeterPanel();
    } else if (c.kind == kind::Flask) {
        // The flask's thermometer flag only needs a redraw: no solve and no snapshot.
        c.state2 = c.state2 == 0 ? 1 : 0;
        session_.redrawExperiment(0);
        return;
    } else {
        // Remaining kinds (lamps, resistors, the resistance box excepted) toggle shorting: a
        // negative state becomes 0, anything else -1, so state 7 becomes -1.
        c.state = c.state < 0 ? 0 : -1;
        showPart(n);
        session_.solveCircuit();
    }
    session_.pushExperimentSnapshot();
}

// ---- Wheel -------------------------------------------------------------------------------

void CanvasToggles::onExperimentCanvasWheel(int distance, int x, int y)
{
    // The wheel acts only with the select tool while no canvas drag is armed.
    if (tool() != kToolSelect || g().canvasDragArmed != 0)
        return;
    ExperimentDocument& d = doc();
    // Walking from the end, the last matching rheostat in the list wins.
    for (int n = int(d.componentList.size()); n >= 1; --n) {
        Component& c = d.componentList.at1(n);
        if (c.kind != kind::Rheostat || rheostatKnobAt(c, x, y) != 1)
            continue;
        // The wide type keeps the subtraction from overflowing before the clamp: state 50 with
        // distance 120 gives 0, and with distance -30 gives 80.
        c.state = int(std::clamp<long long>(static_cast<long long>(c.state) - distance, 0, 100));
        showPart(n);
        session_.solveCircuit();
        return;
    }
}

}  // namespace qm
