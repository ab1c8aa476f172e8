/*
 * Turns mouse input on the experiment canvas into edits of the experiment document: choosing
 * tools, placing parts, drawing and finishing wires, deleting and recolouring items, and drawing
 * arrows and notes. ExperimentCanvas filters events both on the canvas and application-wide, so it
 * can close a left or right gesture whose release landed elsewhere and reset pending actions when
 * the pointer reaches the controls around the canvas. Per-gesture state lives in g() (a
 * GestureState), and the document is reached through doc(). Its lists are addressed by 1-based
 * indices, with 0 meaning none. Drags and wheel, right-button and double-click actions go to
 * CanvasDrags and CanvasToggles. Each finished edit goes back through session_ to redraw, solve
 * the circuit and push an undo snapshot.
 */
#include "canvas/experiment_canvas.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTextEdit>
#include <QWheelEvent>

#include "canvas/canvas_host.h"
#include "canvas/canvas_toggles.h"
#include "canvas/drag.h"
#include "canvas/hit_tests.h"
#include "canvas/terminals.h"
#include "canvas/wire_path.h"
#include "model/components.h"
#include "model/kind_rules.h"
#include "platform/back_image_widget.h"
#include "platform/canvas.h"
#include "platform/desktop.h"
#include "platform/pointer_loss.h"
#include "render/experiment_session.h"
#include "render/instrument_windows.h"

namespace qm {

// Usage hint shown only when the select tool is chosen through its own button
// (onSelectToolChosen); selectTool shows the circuit hint instead.
const QString kSelectToolUsage = QStringLiteral(
    "选择工具用途：用于选择或操作实验区元件、导线，也用于移动元件、导线、注释文字、箭头、整个实验区等。\r\n"
    "快速切换到选择工具：在实验区空白处右击鼠标可切换到选择工具并同时终止放置元件、连导线、删除等状态。");
// Shown when the wire tool is chosen, and by updateHint for as long as a wire is pending.
const QString kWireToolUsage = QStringLiteral(
    "连接导线：点击导线工具，在一接线柱上点击，移动鼠标到另一接线柱再次点击完成导线连接。在连线途中单击空白区可生成游离导线。\r\n"
    "取消连接：在连线途中右击鼠标可取消连线，非连线时右击鼠标可切换到选择工具。   导线颜色：连线前先点击右下角彩条可预设导线颜色。");
// Shown when the delete tool is chosen, and by updateHint while the delete tool is current.
const QString kDeleteToolUsage = QStringLiteral(
    "删除工具用法：单击某元件、导线、注释文字、箭头，可将其删除。删元件时与之相连的导线也一并删除。双击空白区可删除所有导线、注释文字、箭头。\r\n"
    "取消删除工具：在实验区空白处右击鼠标可切换到选择工具。");
// Text of the message box raised by refuseWireToProbe.
const QString kProbeWireRefusal = QStringLiteral("程序只允许用表笔去接触导线端头，不支持用导线去连接表笔。");

// Gives the refusal text for a kind limited to one instance, or an empty string for any other
// kind. placePart passes this text to showRefusal when a one-instance kind already has a nonzero
// counter.
QString oneInstanceRefusal(const QString& k)
{
    if (k == kind::PowerSource)
        return QStringLiteral("程序目前只支持一套电源的实验，您可以在设置面板更换电源类型或修改参数。");
    if (k == kind::Multimeter)
        return QStringLiteral("程序目前只支持一个多用表的实验。");
    if (k == kind::Diode)
        return QStringLiteral("程序目前只支持一个二极管的实验。");
    if (k == kind::TemperatureLamp)
        return QStringLiteral("程序目前只支持一个变阻电灯的实验。");
    return QString();
}

namespace {

// A 1-based index into a list from which the record at `removed` went: 0 when it was that
// record, one less when it lay after it.
void followRemoval(int& index, int removed)
{
    // For example, with removed 2: index 2 becomes 0, index 3 becomes 2, and index 1 stays 1.
    if (index == removed)
        index = 0;
    else if (index > removed)
        --index;
}

// A deleted part takes the dial windows and panels that show it with it.
void closeViewsOfPart(InstrumentWindows& windows, const Component& part)
{
    const InstrumentWindowState& s = windows.state();
    // Each of the two dial windows is closed only when it is open and shows this part's id.
    for (int window : {1, 2}) {
        const int open = window == 1 ? s.dialWindow1Open : s.dialWindow2Open;
        const QString& meter = window == 1 ? s.dialWindow1Meter : s.dialWindow2Meter;
        if (open == 1 && meter == part.id)
            windows.closeDialWindow(window);
    }
    if (s.resistanceBoxPanelOpen == 1 && s.resistanceBoxShown == part.id)
        windows.closeResistanceBoxPanel();
    // The multimeter panel is closed for any multimeter part, without matching by id.
    if (part.kind == kind::Multimeter && s.multimeterPanelOpen == 1)
        windows.closeMultimeterPanel();
}

const QString kSmall = QStringLiteral("小");
const QString kLarge = QStringLiteral("大");

}  // namespace

ExperimentCanvas::ExperimentCanvas(CanvasBindings bindings, QWidget* client, BackImageWidget* canvas,
                                   DesktopServices& desktop, ExperimentSession& session, CanvasHost& host,
                                   CanvasControls controls)
    : b_(bindings), controls_(std::move(controls)), client_(client), canvas_(canvas), desktop_(desktop),
      session_(session), host_(host), drags_(std::make_unique<CanvasDrags>(b_, session_, canvas, desktop, host)),
      toggles_(std::make_unique<CanvasToggles>(b_, *this, client, canvas, session_, host_))
{
    // Canvas mouse and wheel events reach eventFilter, which passes them to canvasMouseEvent or
    // toggles_.
    canvas_->installEventFilter(this);
    // Moves over the controls around the canvas reach them (or the client, which has tracking)
    // without a button held; the application-wide filter sees them, copies of the parts-box
    // button included.
    client_->setMouseTracking(true);
    for (QWidget* w : controls_.hoverResetControls) {
        w->setMouseTracking(true);
        // The names are kept so isHoverResetControl can match by objectName, which also matches
        // other widgets that carry the same name.
        hoverResetNames_.insert(w->objectName());
    }
    // The application-wide filter lets eventFilter see releases and moves that land outside the
    // canvas. The destructor removes it.
    qApp->installEventFilter(this);
    // Each tool button is paired with its handler; a null button is skipped, so a missing control
    // is not connected.
    const std::pair<QRadioButton*, void (ExperimentCanvas::*)()> tools[] = {
        {controls_.selectTool, &ExperimentCanvas::onSelectToolChosen},
        {controls_.wireTool, &ExperimentCanvas::selectWireTool},
        {controls_.deleteTool, &ExperimentCanvas::selectDeleteTool},
    };
    for (auto [button, handler] : tools)
        if (button)
            connect(button, &QRadioButton::clicked, this, handler);
    // A left press on the wire label is caught in eventFilter and acts as choosing the wire tool.
    if (controls_.wireLabel)
        controls_.wireLabel->installEventFilter(this);
}

ExperimentCanvas::~ExperimentCanvas()
{
    // The filter is removed only while the application object still exists.
    if (qApp)
        qApp->removeEventFilter(this);
}

// ---- Tools ----------------------------------------------------------------------------

void ExperimentCanvas::beginToolChoice()
{
    // Every tool change first ends note editing and commits the note text, so typed text reaches
    // the document before the tool switches.
    g().noteEditing = 0;
    session_.commitNoteEdit();
}

void ExperimentCanvas::setTab(int page) { host_.showSettingsPage(page); }
void ExperimentCanvas::setStripCursors(int page, const QCursor& cursor) { host_.setColourStripCursor(page, cursor); }

bool ExperimentCanvas::selectToolChecked() const { return controls_.selectTool && controls_.selectTool->isChecked(); }

void ExperimentCanvas::checkToolButtons(const QRadioButton* checked)
{
    // Only the given button stays checked; passing nullptr unchecks all three, which is how part
    // tools show that no basic tool is current.
    for (QRadioButton* b : {controls_.selectTool, controls_.deleteTool, controls_.wireTool})
        if (b)
            b->setChecked(checked && b == checked);
    session_.refreshPartPalette();  // checks the parts-box button of the current tool, if any
}

void ExperimentCanvas::hint(const QString& text) { session_.setHint(text); }

// Used after refusals to fall back to the select tool with the circuit hint; the button path is
// onSelectToolChosen.
void ExperimentCanvas::selectTool()
{
    makeSelectToolCurrent();
    hint(host_.circuitHint());
}

void ExperimentCanvas::onSelectToolChosen()
{
    makeSelectToolCurrent();
    // The canvas takes focus only when the tool was chosen through the button.
    canvas_->setFocus();
    hint(kSelectToolUsage);
}

// Shared by both select paths: settings tab 0, a pointing-hand cursor on the canvas and the brush
// cursor on the colour strip.
void ExperimentCanvas::makeSelectToolCurrent()
{
    beginToolChoice();
    host_.setCurrentTool(kToolSelect);
    canvas_->setCursor(Qt::PointingHandCursor);
    setTab(0);
    setStripCursors(0, b_.pictures->brushCursor());
    checkToolButtons(controls_.selectTool);
}

void ExperimentCanvas::selectWireTool()
{
    beginToolChoice();
    host_.setCurrentTool(kToolWire);
    canvas_->setCursor(Qt::CrossCursor);
    setTab(0);
    setStripCursors(0, QCursor(Qt::CrossCursor));
    checkToolButtons(controls_.wireTool);
    hint(kWireToolUsage);
}

void ExperimentCanvas::onWireLabelPressed()
{
    g().noteEditing = 0;
    selectWireTool();
}

void ExperimentCanvas::selectDeleteTool()
{
    beginToolChoice();
    host_.setCurrentTool(kToolDelete);
    canvas_->setCursor(b_.pictures->eraserCursor());
    setTab(0);
    setStripCursors(0, b_.pictures->brushCursor());
    checkToolButtons(controls_.deleteTool);
    hint(kDeleteToolUsage);
}

// entry names the tool: the note tool uses tab 1 and an I-beam cursor, the arrow tool uses tab 2,
// and any other entry is a part kind placed on tab 0. The colour-strip page always matches the
// tab.
void ExperimentCanvas::selectPartTool(const QString& entry)
{
    if (entry.isEmpty())
        return;  // a button past the last entry stands for nothing
    beginToolChoice();
    host_.setCurrentTool(entry);
    checkToolButtons(nullptr);
    if (entry == kToolNote) {
        canvas_->setCursor(Qt::IBeamCursor);
        setTab(1);
        setStripCursors(1, QCursor(Qt::IBeamCursor));
    } else if (entry == kToolArrow) {
        canvas_->setCursor(Qt::CrossCursor);
        setTab(2);
        setStripCursors(2, QCursor(Qt::CrossCursor));
        host_.drawArrowPreviews();
    } else {
        canvas_->setCursor(Qt::CrossCursor);
        setTab(0);
        setStripCursors(0, b_.pictures->brushCursor());
        hint(host_.placingUsage());
    }
}

// Called when the pointer leaves the canvas, when a hover-reset control is touched, and on a left
// release off the canvas. It drops every armed or half-done gesture.
void ExperimentCanvas::cancelPendingActions()
{
    GestureState& s = g();
    // A left gesture the pointer took off the canvas ends as its release there would have: the
    // drag's lists go and its change is one undo step, not folded into the next gesture's.
    endLeftGesture();
    s.canvasDragArmed = 0;
    s.heldProbe = 0;
    // An abandoned pending wire leaves its trail on the back picture, so the panel is refreshed
    // and the experiment redrawn.
    if (s.wirePending == 1) {
        s.wirePending = 0;
        s.pendingWireStart.clear();
        s.pendingWirePoints.clear();
        session_.refreshPanelAfterEdit();
        session_.redrawExperiment(0);
    }
    s.draggingComponent = 0;
    s.draggingWireEnd = 0;
    if (s.grabbedWirePoint > 0) {
        // After a bend point has moved, the wire is released. Otherwise the wire stays grabbed and
        // only the point grab is dropped.
        if (s.wireBendMoved == 1) {
            s.wireBendMoved = 0;
            s.grabbedWire = 0;
        }
        s.grabbedWirePoint = 0;
        s.grabbedWireOriginalPoints.clear();
    }
}

void ExperimentCanvas::forgetExperiment()
{
    // A fresh state keeps the note editor's font measurements, caret point and last pointer
    // position, which describe the editor and pointer rather than the experiment.
    GestureState fresh;
    const GestureState& s = g();
    fresh.noteCharWidth = s.noteCharWidth;
    fresh.noteLineHeight = s.noteLineHeight;
    fresh.noteCaretPoint = s.noteCaretPoint;
    fresh.lastMouseX = s.lastMouseX;
    fresh.lastMouseY = s.lastMouseY;
    g() = fresh;
}

// ---- Left press -----------------------------------------------------------------------

void ExperimentCanvas::onExperimentCanvasLeftPressed(int x, int y)
{
    // A press commits any note first. The press point is kept for arrows and drags, and
    // leftGestureOpen pairs this press with exactly one release through endLeftGesture.
    g().noteEditing = 0;
    session_.commitNoteEdit();
    g().pressX = x;
    g().pressY = y;
    g().leftGestureOpen = 1;
    g().lastMouseX = x;
    g().lastMouseY = y;
    g().canvasDragArmed = 0;
    // Any tool name that matches none of the fixed tools is taken as a part kind and placed.
    const QString t = tool();
    if (t == kToolWire)
        wireToolPressed(x, y);
    else if (t == kToolDelete)
        deleteToolPressed(x, y);
    else if (t == kToolColour)
        colourToolPressed(x, y);
    else if (t == kToolNote)
        noteToolPressed(x, y);
    else if (t == kToolArrow) {
        setTab(2);
        // The arrow tool only arms here; stretchArrow draws on the following moves.
        g().canvasDragArmed = 1;
    } else if (t == kToolSelect)
        drags_->selectToolPressed(x, y);
    else
        placePart(x, y);
}

// Refuses the edit and falls back to the select tool; refuseAtLimit refuses without changing the
// tool.
void ExperimentCanvas::showRefusal(const QString& text)
{
    session_.refuseEdit(text);
    selectTool();
}

bool ExperimentCanvas::refuseAtLimit(const std::function<void(LimitUsage&)>& edit)
{
    // refusalOfAddition tries the edit on a LimitUsage of the document; empty text means the
    // addition stays within the limits.
    const QString refusal = refusalOfAddition(doc(), edit);
    if (refusal.isEmpty())
        return false;
    session_.refuseEdit(refusal);
    return true;
}

void ExperimentCanvas::showPart(int index)
{
    // index is 1-based into componentList.
    doc().selectedComponent = index;
    session_.showComponentSettings();
}

void ExperimentCanvas::placePart(int x, int y)
{
    const QString k = tool();
    setTab(0);
    const KindInfo* info = kindInfo(k);
    // Kinds without info, or with a slot below 1, cannot be placed, and the press does nothing.
    if (!info || info->slot < 1)
        return;
    ExperimentDocument& d = doc();
    if (info->oneInstance && d.kindCounter(info->slot) != 0) {
        showRefusal(oneInstanceRefusal(k));
        return;
    }
    // The serial is taken from a copy of the counter, which is written back only once the limit
    // check passes, so a refused part uses no serial.
    int counter = d.kindCounter(info->slot);
    const int serial = takeNextSerial(counter);
    ZeroingOptions zeroing;
    zeroing.manualZeroing = b_.settings->manualZeroing == 1;
    // bounded excludes its upper bound, so high + 1 makes the range inclusive: (0, 5) yields 0 to
    // 5.
    zeroing.randomInt = [](int low, int high) { return int(QRandomGenerator::global()->bounded(low, high + 1)); };
    Component part;
    // The part's position is the press point less the kind's placement offset.
    initComponent(k, d.componentList, kExperimentMode, serial, x - info->placeDx, y - info->placeDy, part, zeroing);
    if (refuseAtLimit([&](LimitUsage& u) { addPart(u, part); })) {
        selectTool();
        return;
    }
    d.kindCounter(info->slot) = counter;
    if (k == kind::TemperatureLamp)
        d.hasTemperatureLamp = 1;
    d.componentList.append(part);
    // Indices are 1-based, so after the append the new part's index equals the list size: with 3
    // parts it is 3.
    d.selectedComponent = int(d.componentList.size());
    if (k == kind::Multimeter)
        d.multimeterIndex = d.selectedComponent;
    session_.redrawExperiment(0);
    showPart(d.selectedComponent);
    // Each placement is one undo step.
    session_.pushExperimentSnapshot();
}

void ExperimentCanvas::drawPendingTrail(qsizetype from)
{
    // The trail before `from` is on the back picture already (drawn by earlier moves, or by a
    // repaint, which draws the whole trail), so only the new segments are drawn, in place: the
    // cost of a move does not grow with the trail, and the picture is never copied.
    const QList<QPoint>& points = g().pendingWirePoints;
    // from is clamped to the last point. With 5 points and from 7 it becomes 4, which leaves one
    // point and so nothing to draw.
    from = std::clamp<qsizetype>(from, 0, std::max<qsizetype>(0, points.size() - 1));
    if (points.size() - from < 2)
        return;
    // The slice starts at the point `from` itself, so the first new segment joins the trail
    // already drawn.
    const QList<QPoint> fresh = points.mid(from);
    const int width = b_.settings->wireThickness;
    PainterCanvas trail(&canvas_->backImage());
    trail.setPen(PenStyle::Solid, width, colour());
    trail.polyline(fresh);
    QRect changed;
    // The union of 1×1 rectangles gives the bounding box of the new points.
    for (const QPoint& p : fresh)
        changed |= QRect(p, QSize(1, 1));
    const int reach = width / 2 + 2;  // the round caps and the smoothed edge
    // With width 3, reach is 3 / 2 + 2 = 3 pixels around that box.
    canvas_->present(changed.adjusted(-reach, -reach, reach, reach));
}

void ExperimentCanvas::wireToolPressed(int x, int y)
{
    setTab(0);
    GestureState& s = g();
    // With no parts there are no terminals, so the wire tool does nothing.
    if (doc().componentList.isEmpty())
        return;
    const WireTerminal end = wireTerminalAt(x, y);
    if (end.found && !end.terminal.isEmpty()) {
        // A terminal click ends a pending wire at that terminal's anchor, or else starts one from
        // the anchor, with the press point as its second trail point.
        if (s.wirePending == 1) {
            s.wirePending = 0;
            finishWire(end.terminal, end.anchor.x(), end.anchor.y());
        } else {
            s.wirePending = 1;
            s.pendingWirePoints = {end.anchor, QPoint(x, y)};
            s.pendingWireStart = end.terminal;
            drawPendingTrail(0);
        }
        return;
    }
    // A hit whose terminal is empty (a dual-meter range refused) ends here, as does a probe
    // refusal or a click on empty canvas with no wire pending.
    if (end.found || refuseWireToProbe(x, y) || s.wirePending != 1)
        return;
    s.wirePending = 0;
    // A pending wire always holds its start anchor; an empty trail is abandoned all the same.
    const bool close = s.pendingWirePoints.isEmpty() || (std::abs(x - s.pendingWirePoints.first().x()) < 50 &&
                                                         std::abs(y - s.pendingWirePoints.first().y()) < 50);
    if (close) {
        s.pendingWirePoints.clear();
        s.pendingWireStart.clear();
        session_.refreshPanelAfterEdit();
        session_.redrawExperiment(0);
    } else {
        finishWire(QString(), x, y);
    }
}

ExperimentCanvas::WireTerminal ExperimentCanvas::wireTerminalAt(int x, int y)
{
    ExperimentDocument& d = doc();
    // Parts are scanned in list order, and the first whose terminal is hit wins.
    for (int i = 1; i <= d.componentList.size(); ++i) {
        QString t;
        int ax = 0, ay = 0, code = -1;
        if (terminalAt(d.componentList, i, x, y, t, ax, ay, code) != 1)
            continue;
        Component& c = d.componentList.at1(i);
        const bool dual = c.kind == kind::AmmeterDual || c.kind == kind::VoltmeterDual;
        // On dual-range meters only codes 0 to 2 count. Code 0 gives the terminal outright, while
        // codes 1 and 2 must claim their range through takeRange.
        if (dual && (code < 0 || code > 2))
            continue;
        // found is true even when the terminal is left empty, so the caller stops without treating
        // the click as empty canvas.
        WireTerminal found{true, {}, QPoint(ax, ay)};
        if (!dual || code == 0 || takeRange(c, code))
            found.terminal = t;
        // The part is selected and its boxes locked even when its range was refused.
        showPart(i);
        lockBoxesOfWiredPart(c);
        return found;
    }
    return {};
}

bool ExperimentCanvas::takeRange(Component& meter, int code)
{
    // Only one positive terminal (one range) of a dual-range meter may be wired.
    if (meter.state == (code == 1 ? 2 : 1)) {
        // For example, a meter whose state is 1 refuses code 2. A meter with state 0 takes either
        // code.
        cancelPendingWire();
        session_.refreshPanelAfterEdit();
        return false;
    }
    meter.state = code;
    // Code 1 gives the lower range: 0.6 for the ammeter and 3.0 for the voltmeter. Code 2 gives
    // 3.0 and 15.0.
    if (meter.kind == kind::AmmeterDual)
        meter.currentRange = code == 1 ? 0.6 : 3.0;
    else
        meter.voltageRating = code == 1 ? 3.0 : 15.0;
    return true;
}

// Disables the host's kind and contact boxes for a part as soon as one of its terminals is clicked
// with the wire tool, by kind: both for the power source, only the kind box for meters and
// resistors, and only the contact box for the diode.
void ExperimentCanvas::lockBoxesOfWiredPart(const Component& c)
{
    if (c.kind == kind::PowerSource) {
        host_.setKindBoxEnabled(false);
        host_.setContactBoxEnabled(false);
    } else if (c.kind == kind::Galvanometer || c.kind == kind::AmmeterSingle || c.kind == kind::VoltmeterSingle ||
               c.kind == kind::Resistor || c.kind == kind::AmmeterDual || c.kind == kind::VoltmeterDual) {
        host_.setKindBoxEnabled(false);
    } else if (c.kind == kind::Diode) {
        host_.setContactBoxEnabled(false);
    }
}

bool ExperimentCanvas::refuseWireToProbe(int x, int y)
{
    ExperimentDocument& d = doc();
    // Without a valid multimeter there are no probes to refuse.
    if (d.multimeterIndex <= 0 || !d.componentList.valid1(d.multimeterIndex))
        return false;
    const Component& m = d.componentList.at1(d.multimeterIndex);
    // A tip counts as hit within 20 px on both axes.
    auto nearTip = [&](int tx, int ty) { return std::abs(x - tx) <= 20 && std::abs(y - ty) <= 20; };
    if (!nearTip(m.probe2X, m.probe2Y) && !nearTip(m.probe1X, m.probe1Y))
        return false;
    if (g().wirePending == 1)
        cancelPendingWire();
    showPart(d.multimeterIndex);
    selectTool();
    desktop_.message(
        {canvas_->window(), QStringLiteral("提示"), kProbeWireRefusal, MessageIcon::None, MessageButtons::Ok});
    // Returning true tells wireToolPressed to stop, since the refusal has already switched to the
    // select tool.
    return true;
}

void ExperimentCanvas::deleteToolPressed(int x, int y)
{
    setTab(0);
    ExperimentDocument& d = doc();
    GestureState& s = g();
    // deletedOnPress records whether this press removed anything; the checks run in order arrow,
    // note, wire, part, and only the first hit is deleted.
    s.deletedOnPress = 0;
    if (const int i = arrowAt(d.arrowList, x, y); i > 0) {
        d.arrowList.removeAt(i - 1);
        // The grabbed arrow and note keep naming their own records.
        followRemoval(s.grabbedArrow, i);
        s.deletedOnPress = 1;
        session_.redrawExperiment(0);
    } else if (const int n = annotationAt(d.annotationList, x, y); n > 0) {
        d.annotationList.removeAt(n - 1);
        followRemoval(s.grabbedNote, n);
        s.deletedOnPress = 1;
        session_.redrawExperiment(0);
    } else if (deleteWireAt(x, y) == 1) {
        s.deletedOnPress = 1;
    } else {
        for (int i = 1; i <= d.componentList.size(); ++i)
            if (componentAt(d.componentList, i, x, y) == 1) {
                deleteComponent(i);
                s.deletedOnPress = 1;
                break;
            }
    }
    if (s.deletedOnPress == 0)
        return;
    // When the canvas has emptied, the undo history is cleared before the snapshot, so the
    // snapshot starts a fresh history.
    if (canvasIsEmpty(d) == 1)
        d.experimentUndoStack.clear();
    session_.pushExperimentSnapshot();
}

void ExperimentCanvas::colourToolPressed(int x, int y)
{
    setTab(0);
    ExperimentDocument& d = doc();
    if (const int i = arrowAt(d.arrowList, x, y); i > 0) {
        d.arrowList.at1(i).colour = colour();
    } else if (const int n = annotationAt(d.annotationList, x, y); n > 0) {
        d.annotationList.at1(n).colour = colour();
    } else {
        // recolourWireAt redraws by itself, so only the snapshot is left to push, and only when a
        // wire was hit.
        if (recolourWireAt(x, y) == 1)
            session_.pushExperimentSnapshot();
        return;
    }
    session_.redrawExperiment(0);
    session_.pushExperimentSnapshot();
}

void ExperimentCanvas::noteToolPressed(int x, int y)
{
    GestureState& s = g();
    s.noteEditing = 1;
    // The note editor measured noteCharWidth and noteLineHeight in its font.
    s.noteEditorWidth = s.noteCharWidth;
    s.noteEditorHeight = s.noteLineHeight + 8;
    setTab(1);
    QTextEdit* editor = controls_.noteEditor;
    if (!editor)
        return;
    editor->clear();
    editor->setTextColor(colourFromBgr(colour()));
    // The editor is centred vertically on the press point.
    editor->setGeometry(x, y - s.noteLineHeight / 2, s.noteEditorWidth, s.noteEditorHeight);
    editor->show();
    editor->setFocus();
    // The caret point is read only after the editor is shown and focused.
    s.noteCaretPoint = host_.noteCaretPoint(*editor);
}

// ---- Wires ------------------------------------------------------------------------------

void ExperimentCanvas::finishWire(const QString& endTerminal, int x, int y)
{
    GestureState& s = g();
    ExperimentDocument& d = doc();
    // A wire back to its own start terminal, or a copy of an existing wire, is dropped together
    // with its trail.
    if (endTerminal == s.pendingWireStart || wireExists(d.wireList, s.pendingWireStart, endTerminal) == 1) {
        cancelPendingWire();
        return;
    }
    // The final point joins the trail before smoothing, so the smoothed path ends there.
    s.pendingWirePoints.append(QPoint(x, y));
    Wire wire;
    smoothWirePath(s.pendingWirePoints, wire.points);
    wire.colour = colour();
    wire.startTerminal = s.pendingWireStart;
    wire.endTerminal = endTerminal;
    // The limit check runs on the finished wire; a refusal drops the pending trail.
    if (refuseAtLimit([&](LimitUsage& u) { addWire(u, wire); })) {
        cancelPendingWire();
        return;
    }
    d.wireList.append(wire);
    s.pendingWirePoints.clear();
    s.pendingWireStart.clear();
    session_.refreshPanelAfterEdit();
    // Adding a wire changes the circuit, so it is solved again before the snapshot.
    session_.solveCircuit();
    session_.pushExperimentSnapshot();
}

void ExperimentCanvas::cancelPendingWire()
{
    GestureState& s = g();
    s.wirePending = 0;
    s.pendingWirePoints.clear();
    s.pendingWireStart.clear();
    // The redraw removes the trail drawn in place on the back picture.
    session_.redrawExperiment(0);
    session_.refreshPanelAfterEdit();
}

// ---- Deletion and recolouring ------------------------------------------------------------

int ExperimentCanvas::deleteWireAt(int x, int y)
{
    // kWireDeleteReach sets how near the click must be to a wire; a return of 0 means no wire was
    // hit.
    const int i = wireAt(doc().wireList, x, y, kWireDeleteReach);
    if (i == 0)
        return 0;
    doc().wireList.removeAt(i - 1);
    // Every wire grab is dropped rather than shifted, since the old indices may now name another
    // wire.
    g().grabbedWire = 0;
    g().draggingWireEnd = 0;
    g().grabbedWirePoint = 0;
    g().grabbedWireOriginalPoints.clear();
    session_.refreshPanelAfterEdit();
    session_.solveCircuit();
    return 1;
}

// removed holds the old 1-based indices of the deleted wires, which lets GestureState move its own
// wire indices along.
void ExperimentCanvas::forgetWires(const QList<int>& removed) { g().followWireRemoval(removed); }

void ExperimentCanvas::deleteComponent(int index)
{
    ExperimentDocument& d = doc();
    if (!d.componentList.valid1(index))
        return;
    // The part is copied because its record is removed before this function ends.
    const Component part = d.componentList.at1(index);
    const QString& id = part.id;
    // A wire goes when either of its terminals belongs to the part; an empty terminal (a free end)
    // belongs to no part.
    auto owned = [&](const QString& terminal) { return !terminal.isEmpty() && terminalOwnerName(terminal) == id; };
    QList<int> removed;
    OneBasedList<Wire> kept;
    for (int i = 1; i <= d.wireList.size(); ++i) {
        const Wire& w = d.wireList.at1(i);
        if (owned(w.startTerminal) || owned(w.endTerminal))
            removed.append(i);
        else
            kept.append(w);
    }
    d.wireList = std::move(kept);
    forgetWires(removed);
    if (InstrumentWindows* windows = host_.instrumentWindows())
        closeViewsOfPart(*windows, part);
    // Deleting the multimeter drops the held probe and resets the multimeter's kind counter.
    if (index == d.multimeterIndex) {
        g().heldProbe = 0;
        kindCounterOf(d, kind::Multimeter) = 0;
    }
    // The indices are shifted past the removed part; an index that named the part becomes 0.
    followRemoval(d.multimeterIndex, index);
    const bool wasSelected = index == d.selectedComponent;
    followRemoval(d.selectedComponent, index);
    if (wasSelected)
        host_.emptySettingsPanel();
    // A one-instance kind's counter is reset, so that kind can be placed again.
    if (const KindInfo* info = kindInfo(part.kind); info && info->oneInstance)
        d.kindCounter(info->slot) = 0;
    if (part.kind == kind::TemperatureLamp)
        d.hasTemperatureLamp = 0;
    d.componentList.removeAt(index - 1);
    // An empty canvas with no notes or arrows is cleared through the host and returns to the
    // power-source tool; otherwise the remaining items are redrawn.
    if (d.componentList.isEmpty()) {
        if (d.annotationList.isEmpty() && d.arrowList.isEmpty()) {
            host_.clearExperiment();
            host_.selectPowerSourceTool();
        } else {
            session_.redrawExperiment(0);
        }
    } else {
        session_.refreshPanelAfterEdit();
        session_.solveCircuit();
    }
}

int ExperimentCanvas::recolourWireAt(int x, int y)
{
    // kWireRecolourReach is a separate reach from the one deletion uses.
    const int i = wireAt(doc().wireList, x, y, kWireRecolourReach);
    if (i == 0)
        return 0;
    doc().wireList.at1(i).colour = colour();
    session_.redrawExperiment(0);
    return 1;
}

// ---- Pointer tracking ------------------------------------------------------------------

void ExperimentCanvas::updateHint()
{
    // Hint priority: a pending wire, then the delete tool, then the placing hint while there are
    // no wires, and otherwise the circuit hint. An empty circuit hint leaves the current hint in
    // place.
    if (g().wirePending == 1) {
        hint(kWireToolUsage);
    } else if (tool() == kToolDelete) {
        hint(kDeleteToolUsage);
    } else if (doc().wireList.isEmpty()) {
        hint(host_.placingUsage());
    } else {
        const QString circuit = host_.circuitHint();
        if (!circuit.isEmpty())
            hint(circuit);
    }
}

void ExperimentCanvas::onExperimentCanvasMouseMoved(int x, int y)
{
    GestureState& s = g();
    s.lastMouseX = x;
    s.lastMouseY = y;
    // Any move over the canvas clears the zero-screw hover in the instrument windows.
    if (InstrumentWindows* windows = host_.instrumentWindows())
        windows->clearZeroScrewHover();
    updateHint();
    const ExperimentDocument& d = doc();
    // A grabbed wire that no longer exists serves no mode.
    const Wire* grabbed = d.wireList.valid1(s.grabbedWire) ? &d.wireList.at1(s.grabbedWire) : nullptr;
    // Slider and clip drags come before anything else.
    if (s.sliderDrag == 1 || s.clip1Drag == 1 || s.clip2Drag == 1) {
        drags_->dragMoved(x, y);
    } else if (s.wirePending == 1) {
        growPendingWire(x, y);
    } else if (s.grabbedArrow > 0 || s.grabbedNote > 0 || s.draggingComponent == 1 ||
               (s.canvasDragArmed == 1 && s.draggingWireEnd == 1 && grabbed &&
                (grabbed->startTerminal.isEmpty() || grabbed->endTerminal.isEmpty())) ||
               (s.canvasDragArmed == 1 && grabbed && s.grabbedWirePoint != 0)) {
        drags_->dragMoved(x, y);
    } else if (s.canvasDragArmed == 1 && tool() == kToolArrow) {
        stretchArrow(x, y);
    } else if (s.canvasDragArmed == 1 && tool() == kToolSelect && s.grabbedWire == 0 && s.heldProbe == 0 &&
               s.grabbedArrow == 0 && s.grabbedNote == 0) {
        drags_->dragMoved(x, y);
    }
}

void ExperimentCanvas::growPendingWire(int x, int y)
{
    QList<QPoint>& trail = g().pendingWirePoints;
    trail.append(QPoint(x, y));
    // Only the newest segment is drawn: with 6 points, from is 4 and points 4 and 5 are joined.
    drawPendingTrail(trail.size() - 2);
}

void ExperimentCanvas::stretchArrow(int x, int y)
{
    GestureState& s = g();
    // The arrow appears only once the pointer moves 2 px on either axis. From a press at
    // (100,100), a move to (101,101) draws nothing, while (102,100) starts the arrow.
    if (s.arrowDrawn == 0) {
        if (std::abs(x - s.pressX) < 2 && std::abs(y - s.pressY) < 2)
            return;
        s.arrowDrawn = 1;
    }
    s.arrowEndX = x;
    s.arrowEndY = y;
    session_.redrawExperiment(0);
    // Within 15 px of any edge the arrow is finished at once and disarmed: on an 800 px wide
    // canvas, x = 790 passes 785 and ends it. Clearing arrowDrawn keeps the later release from
    // finishing it twice.
    if (x < 15 || y < 15 || x > canvas_->width() - 15 || y > canvas_->height() - 15) {
        s.canvasDragArmed = 0;
        s.arrowDrawn = 0;
        finishArrow(x, y);
    }
}

void ExperimentCanvas::finishArrow(int x, int y)
{
    GestureState& s = g();
    const SettingsValues& v = *b_.settings;
    // A refused arrow clears its coordinates and redraws, which removes the preview.
    if (refuseAtLimit(addArrow)) {
        s.pressX = s.pressY = s.arrowEndX = s.arrowEndY = 0;
        session_.redrawExperiment(0);
        return;
    }
    // The arrow is kept as its start point plus a vector: a press at (100,50) and an end at
    // (160,90) store 100, 50, 60, 40.
    doc().arrowList.append(Arrow{v.arrowType, colour(), v.arrowHeadLength, v.arrowShaftWidth, s.pressX, s.pressY,
                                 x - s.pressX, y - s.pressY});
    s.pressX = s.pressY = s.arrowEndX = s.arrowEndY = 0;
    session_.pushExperimentSnapshot();
}

void ExperimentCanvas::onExperimentCanvasLeftReleased(int x, int y)
{
    GestureState& s = g();
    // Every arm and drag flag is cleared, whichever branch follows.
    s.leftGestureOpen = 0;
    s.canvasDragArmed = 0;
    s.dragActive = 0;
    s.sliderDrag = 0;
    s.clip1Drag = 0;
    s.clip2Drag = 0;
    // A drawn arrow ends the gesture here, and drags_ does not see this release.
    if (s.arrowDrawn == 1) {
        s.arrowDrawn = 0;
        finishArrow(x, y);
        return;
    }
    drags_->leftReleased(x, y);
}

// ---- Events -------------------------------------------------------------------------------

bool ExperimentCanvas::isHoverResetControl(const QObject* watched, const QEvent* event) const
{
    // Decides which events outside the canvas reset pending actions through cancelPendingActions.
    if (!watched->isWidgetType() || watched == canvas_)
        return false;
    // The resistance captions reset on a right release instead of a move.
    if (event->type() == QEvent::MouseButtonRelease)
        return static_cast<const QMouseEvent*>(event)->button() == Qt::RightButton &&
               controls_.rightReleaseResetControls.contains(static_cast<const QWidget*>(watched));
    if (event->type() != QEvent::MouseMove)
        return false;
    const auto* w = static_cast<const QWidget*>(watched);
    // Only widgets in the client's own window count, so other windows' moves are ignored.
    if (!client_ || w->window() != client_->window())
        return false;
    // The client's window itself counts too.
    if (w == client_->window())
        return true;
    // A scroll area's viewport (the hint box's) stands for its area.
    if (qobject_cast<const QAbstractScrollArea*>(w->parentWidget()))
        w = w->parentWidget();
    return hoverResetNames_.contains(w->objectName());
}

bool ExperimentCanvas::eventFilter(QObject* watched, QEvent* event)
{
    // Not from inside a handler of the canvas, whose own dialog may take the release: the next
    // move or press ends the gesture then.
    if (handlerDepth_ == 0 && g().leftGestureOpen == 1 && buttonLetGoElsewhere(watched, event, canvas_, Qt::LeftButton))
        endLeftGesture();
    // A modal dialog shown while a canvas handler runs is noted, so canvasMouseEvent can end the
    // left gesture.
    if (handlerDepth_ > 0 && event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isModal())
        dialogDuringHandler_ = true;
    if (watched == canvas_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return canvasMouseEvent(static_cast<QMouseEvent*>(event));
        case QEvent::Wheel: {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            const QPoint pos = wheel->position().toPoint();
            // One notch is 120 angle units: 240 gives 2 and -120 gives -1, and deltas below one
            // notch give 0. The wheel event is always consumed.
            toggles_->onExperimentCanvasWheel(wheel->angleDelta().y() / 120, pos.x(), pos.y());
            return true;
        }
        default:
            return false;
        }
    }
    // The wire-label press is consumed so the label gets no press of its own.
    if (event->type() == QEvent::MouseButtonPress && watched == controls_.wireLabel && controls_.wireLabel &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        onWireLabelPressed();
        return true;
    }
    // The event is never consumed, so the control still gets it.
    if (isHoverResetControl(watched, event))
        cancelPendingActions();
    return false;
}

void ExperimentCanvas::endLeftGesture()
{
    // Ending is a no-op unless a left gesture is open; the release handler closes it at the last
    // known point.
    if (g().leftGestureOpen == 1)
        onExperimentCanvasLeftReleased(g().lastMouseX, g().lastMouseY);
}

void ExperimentCanvas::endGesturesWithButtonsUp(Qt::MouseButtons held)
{
    // A release can go elsewhere: a menu or another program takes the pointer, a touch is
    // cancelled. The first event that shows the button up ends its gesture.
    if (!(held & Qt::LeftButton))
        endLeftGesture();
    if (!(held & Qt::RightButton))
        g().rightGestureOpen = 0;
}

bool ExperimentCanvas::canvasMouseEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    const bool inside = canvas_->rect().contains(pos);
    GestureState& s = g();
    const Qt::MouseButtons held = e->buttons();
    const Qt::MouseButton button = e->button();
    // While one button's gesture is open the other button does nothing, so a right click can
    // neither select another part for the drag nor take the grabbed wire from under it.
    const bool otherHeld = (button == Qt::LeftButton && s.rightGestureOpen == 1 && (held & Qt::RightButton)) ||
                           (button == Qt::RightButton && s.leftGestureOpen == 1 && (held & Qt::LeftButton));
    // handlerDepth_ counts running handlers, and the scope guard decrements it on every return.
    ++handlerDepth_;
    const auto done = qScopeGuard([this] { --handlerDepth_; });
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Presses of the middle or other buttons, and presses blocked by the other button's
        // gesture, are consumed without effect.
        if (otherHeld || (button != Qt::LeftButton && button != Qt::RightButton))
            return true;
        // A press of the same button again means its release was lost.
        endGesturesWithButtonsUp(held & ~button);
        // The flag is reset before each press, so only dialogs opened by this press count.
        dialogDuringHandler_ = false;
        if (button == Qt::RightButton) {
            s.rightGestureOpen = 1;
            // The canvas knows no right double click: its second press is a press as any.
            toggles_->onExperimentCanvasRightPressed(pos.x(), pos.y());
        } else if (e->type() == QEvent::MouseButtonPress) {
            onExperimentCanvasLeftPressed(pos.x(), pos.y());
        } else {
            // Qt delivers press, release, double click, release; the left double click is not
            // a press, but its release ends it, on the canvas or off it.
            s.leftGestureOpen = 1;
            s.lastMouseX = pos.x();
            s.lastMouseY = pos.y();
            toggles_->onExperimentCanvasDoubleClicked(pos.x(), pos.y());
        }
        // A dialog the press opened took the pointer: Qt brings the release to no control here.
        if (dialogDuringHandler_ && button == Qt::LeftButton)
            endLeftGesture();
        return true;
    case QEvent::MouseMove:
        // A move ends any gesture whose button is no longer held.
        endGesturesWithButtonsUp(held);
        if (!inside) {
            // Only Qt's implicit grab brings moves from outside: the pointer has left the canvas
            // over the controls around it, which ends the gesture at its last place inside.
            cancelPendingActions();
            return true;
        }
        onExperimentCanvasMouseMoved(pos.x(), pos.y());
        return true;
    case QEvent::MouseButtonRelease:
        // A release whose press did nothing (the other button's gesture was open) does nothing.
        if (button == Qt::LeftButton && s.leftGestureOpen == 1) {
            // It acts where the gesture was last drawn: a release can arrive at another place with
            // no move before it (the window moved under a still pointer). Off the canvas, a
            // gesture still open (no move took the pointer out first) ends at its last place inside.
            if (inside)
                endLeftGesture();
            else
                cancelPendingActions();
        } else if (button == Qt::RightButton && s.rightGestureOpen == 1) {
            s.rightGestureOpen = 0;
            // A right release out there is no click on a part.
            if (inside)
                toggles_->onExperimentCanvasRightReleased(pos.x(), pos.y());
        }
        // Releases on the canvas are always consumed, even when no gesture was open.
        return true;
    default:
        return false;
    }
}

}  // namespace qm
