/*
 * Opens, places, draws and closes the two enlarged dial windows, the multimeter panel and the
 * resistance-box panel, and turns their mouse clicks into changes on the experiment's components.
 * InstrumentWindow wraps one BackImageWidget canvas and reports closing, the pointer leaving and
 * framing as signals. InstrumentWindows holds each window in a QPointer, so a destroyed window
 * reads as null, and records by id in state_ which meter or box each window shows. Each click
 * handler looks its component up again, changes it, solves the circuit through the host's session
 * and then redraws that window from a fresh PainterCanvas. A window whose component has gone
 * closes itself on its next draw.
 */
#include "render/instrument_windows.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/back_image_widget.h"
#include "platform/canvas.h"
#include "platform/window_front.h"
#include "render/instrument_host.h"

namespace qm {

int InstrumentHost::screenWidth() const
{
    // Without a primary screen the width is 0, and placeDialWindows then places the windows
    // relative to x = 0.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

// ---- InstrumentWindow ----

// A dialog-type window: window managers keep it above the main window it belongs to (X11 names the
// owner of dialogs only, never of plain windows). No minimise button: a window manager minimises
// the owner with it, and the lesson would vanish.
InstrumentWindow::InstrumentWindow(const QString& canvasName, QSize canvasSize, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    // Closing only hides the widget; the owner deletes it through releaseWindow, so the QPointer
    // in InstrumentWindows stays set until then.
    setAttribute(Qt::WA_DeleteOnClose, false);
    canvas_ = new BackImageWidget(this);
    canvas_->setObjectName(canvasName);
    // The canvas sits in a 3-pixel margin on every side, so the window is 6 pixels wider and
    // taller than the canvas: a 400×300 canvas gives a 406×306 window.
    canvas_->setGeometry(3, 3, canvasSize.width(), canvasSize.height());
    setFixedSize(canvasSize.width() + 6, canvasSize.height() + 6);
    // The filter lets the window see the canvas's Leave event, which eventFilter turns into
    // pointerLeft.
    canvas_->installEventFilter(this);
    // Qt makes the second press of a quick pair a double click; on a dial or a knob every click
    // is a turn, so it is read as the press it is.
    connect(canvas_, &BackImageWidget::mouseDoubleClicked, canvas_, &BackImageWidget::mousePressed);
}

bool InstrumentWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only the canvas's Leave is reported, and the event is still passed on rather than consumed.
    if (watched == canvas_ && event->type() == QEvent::Leave)
        Q_EMIT pointerLeft();
    return QWidget::eventFilter(watched, event);
}

void InstrumentWindow::present(const QImage& image)
{
    QImage& back = canvas_->backImage();
    // At the same size the new image is converted into the back image's existing pixel format; at
    // a different size it replaces the back image as it comes.
    if (back.size() == image.size())
        back = image.convertToFormat(back.format());
    else
        back = image;
    canvas_->present();
}

void InstrumentWindow::closeEvent(QCloseEvent* event)
{
    // Accepting lets the window hide; the closing signal then lets the owner release it and clear
    // its state.
    event->accept();
    Q_EMIT closing();
}

// A window manager frames a window only once it is shown, moving it into the frame; until then
// the frame's size is the window's own.
void InstrumentWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // The signal goes out once: on the first move of a visible window whose frame is larger than
    // the window itself. Moves before showing, or while the frame still equals the window, are
    // ignored.
    if (framed_ || !isVisible() || frameGeometry().size() == size())
        return;
    framed_ = true;
    Q_EMIT framed();
}

// ---- InstrumentWindows ----

InstrumentWindows::InstrumentWindows(InstrumentHost& host, QWidget* windowParent)
    : host_(host), windowParent_(windowParent)
{}

InstrumentWindows::~InstrumentWindows()
{
    // Windows still open are deleted here at once; data() is null for any already destroyed, and
    // deleting null does nothing.
    for (auto& w : dial_)
        delete w.data();
    delete multimeter_.data();
    delete resistanceBox_.data();
}

Component* InstrumentWindows::findComponent(const QString& id) const
{
    // An empty id stands for no meter shown and matches nothing, not even a component whose id is
    // empty.
    if (id.isEmpty())
        return nullptr;
    for (Component& c : host_.experiment().componentList)
        if (c.id == id)
            return &c;
    return nullptr;
}

void InstrumentWindows::releaseWindow(QPointer<InstrumentWindow>& window)
{
    if (!window)
        return;
    InstrumentWindow* w = window.data();
    // The pointer is cleared before the window goes, so anything checking it during hide sees the
    // window closed. Disconnecting stops its signals reaching this object, and deleteLater waits
    // until control is back in the event loop, because this can run inside one of the window's own
    // signal handlers.
    window = nullptr;
    w->disconnect(this);
    w->hide();
    w->deleteLater();
}

InstrumentWindow* InstrumentWindows::dialWindow(int window) const
{
    // Only 1 and 2 name windows; any other number, or a closed window, gives null.
    return window == 1 || window == 2 ? dial_[window - 1].data() : nullptr;
}

void InstrumentWindows::placeDialWindows(int first)
{
    // With both windows open, the first goes left of the screen's centre and the other right of
    // it, both at the top: on a 1920-wide screen half is 960, so they go to x 498 and x 966. A
    // lone window goes to half - 228, here x 732, and keeps its y.
    const int half = host_.screenWidth() / 2;
    InstrumentWindow* a = dialWindow(first);
    InstrumentWindow* b = dialWindow(3 - first);
    // When the first window is not open nothing moves, not even the other one.
    if (!a)
        return;
    if (b) {
        a->move(half - 462, 0);
        b->move(half + 6, 0);
    } else {
        a->move(half - 228, a->pos().y());
    }
}

void InstrumentWindows::openDialWindow(const QString& meterId)
{
    const Component* meter = findComponent(meterId);
    // Unknown ids and components that are not dial meters open nothing.
    if (!meter || !isDialMeter(meter->kind))
        return;
    // Already shown: that window becomes current and stands first; only a hand on its screw is
    // taken off.
    for (int shown : {1, 2}) {
        // A window shows the meter only if its recorded id matches and the window still exists.
        if (meterId != (shown == 1 ? state_.dialWindow1Meter : state_.dialWindow2Meter) || !dialWindow(shown))
            continue;
        state_.currentDialWindow = shown;
        placeDialWindows(shown);
        bringToFront(dialWindow(shown));
        int& hover = shown == 1 ? state_.zeroScrewHover1 : state_.zeroScrewHover2;
        if (hover != 0) {
            hover = 0;
            drawEnlargedDial(shown);
        }
        return;
    }
    // A meter not shown yet goes into the window not used last: with current 1 it goes to window
    // 2, with current 0 or 2 to window 1, so the older of two shown meters is replaced.
    const int window = state_.currentDialWindow == 1 ? 2 : 1;
    state_.currentDialWindow = window;
    (window == 1 ? state_.dialWindow1Meter : state_.dialWindow2Meter) = meterId;
    (window == 1 ? state_.zeroScrewHover1 : state_.zeroScrewHover2) = 0;
    QPointer<InstrumentWindow>& w = dial_[window - 1];
    // The window exists for another meter: it is reused, with only its meter id changed, then
    // placed and raised.
    if (w) {
        placeDialWindows(window);
        bringToFront(w);
    } else {
        // Loading: the created handler sets the open flag and places the window at the top.
        w = new InstrumentWindow(window == 1 ? QStringLiteral("前面画板1") : QStringLiteral("前面画板2"),
                                 dialCanvasSize(), windowParent_);
        // The window number is captured by value, so each handler acts on its own window's state.
        connect(w, &InstrumentWindow::closing, this, [this, window] { closeDialWindow(window); });
        // The hand follows the pointer: it goes when the pointer leaves the dial.
        connect(w, &InstrumentWindow::pointerLeft, this, [this, window] { onDialMouseMoved(window, QPoint(-1, -1)); });
        connect(w->canvas(), &BackImageWidget::mouseMoved, this,
                [this, window](QMouseEvent* e) { onDialMouseMoved(window, e->position().toPoint()); });
        connect(w->canvas(), &BackImageWidget::mousePressed, this, [this, window](QMouseEvent* e) {
            if (e->button() == Qt::LeftButton)
                onDialPressed(window, e->position().toPoint());
        });
        (window == 1 ? state_.dialWindow1Open : state_.dialWindow2Open) = 1;
        // y is set to 0 before placing, because a lone window keeps its y in placeDialWindows.
        w->move(w->pos().x(), 0);
        placeDialWindows(window);
        w->show();
    }
    // Every path that shows a meter ends by drawing it, and that draw also sets the title.
    drawEnlargedDial(window);
}

void InstrumentWindows::closeDialWindow(int window)
{
    // Numbers other than 1 and 2, or a window already closed, do nothing, so a second close after
    // closeAll has no effect.
    if ((window != 1 && window != 2) || !dial_[window - 1])
        return;
    releaseWindow(dial_[window - 1]);
    if (window == 1) {
        state_.dialWindow1Open = 0;
        state_.dialWindow1Meter.clear();
        state_.zeroScrewHover1 = 0;
    } else {
        state_.dialWindow2Open = 0;
        state_.dialWindow2Meter.clear();
        state_.zeroScrewHover2 = 0;
    }
    // The other window, if open, moves to the lone centred place at the top and becomes current
    // when the closed one was. With no window left current becomes 0, so the next meter opens in
    // window 1.
    const int other = 3 - window;
    if (InstrumentWindow* o = dialWindow(other)) {
        o->move(host_.screenWidth() / 2 - 228, 0);
        if (state_.currentDialWindow == window)
            state_.currentDialWindow = other;
    } else {
        state_.currentDialWindow = 0;
    }
    // Focus goes back to the experiment canvas on every close that gets this far.
    host_.focusExperimentCanvas();
}

void InstrumentWindows::drawEnlargedDial(int window)
{
    InstrumentWindow* w = dialWindow(window);
    if (!w)
        return;
    const Component* meter = findComponent(window == 1 ? state_.dialWindow1Meter : state_.dialWindow2Meter);
    if (!meter || !isDialMeter(meter->kind)) {
        // Its meter was deleted: the window has nothing to show.
        closeDialWindow(window);
        return;
    }
    // The title follows the meter's label on each draw, so a changed label shows at the next
    // redraw.
    w->setWindowTitle(meter->label);
    const QSize size = dialCanvasSize();
    PainterCanvas canvas(size.width(), size.height(), true);
    drawEnlargedDialFace(canvas, host_.pictures(), *meter, host_.settings(),
                         window == 1 ? state_.zeroScrewHover1 : state_.zeroScrewHover2);
    w->present(*canvas.image());
}

void InstrumentWindows::clearZeroScrewHover()
{
    // Only open windows that show a hand are redrawn, so later pointer moves over the experiment
    // canvas redraw nothing.
    if (state_.dialWindow1Open && state_.zeroScrewHover1 != 0) {
        state_.zeroScrewHover1 = 0;
        drawEnlargedDial(1);
    }
    if (state_.dialWindow2Open && state_.zeroScrewHover2 != 0) {
        state_.zeroScrewHover2 = 0;
        drawEnlargedDial(2);
    }
}

void InstrumentWindows::onDialMouseMoved(int window, QPoint at)
{
    const Component* meter = findComponent(window == 1 ? state_.dialWindow1Meter : state_.dialWindow2Meter);
    int half = 0;
    // With manual zeroing off or no meter the hover is forced to 0, so a hand drawn earlier goes
    // on the next move. The leave handler passes (-1, -1) as the point.
    if (meter && host_.settings().manualZeroing != 0)
        half = zeroScrewHalfAt(dialZeroScrewRect(meter->kind), at);
    int& hover = window == 1 ? state_.zeroScrewHover1 : state_.zeroScrewHover2;
    // The dial is redrawn only when the half under the pointer changes, not on every move.
    if (hover == half)
        return;
    hover = half;
    drawEnlargedDial(window);
}

void InstrumentWindows::onDialPressed(int window, QPoint at)
{
    const Component* meter = findComponent(window == 1 ? state_.dialWindow1Meter : state_.dialWindow2Meter);
    // Clicks do nothing unless manual zeroing is on; a click off the screw gives half 0, which
    // clickZeroScrew ignores.
    if (!meter || host_.settings().manualZeroing == 0)
        return;
    clickZeroScrew(window, zeroScrewHalfAt(dialZeroScrewRect(meter->kind), at));
}

void InstrumentWindows::clickZeroScrew(int window, int half)
{
    Component* meter = findComponent(window == 1 ? state_.dialWindow1Meter : state_.dialWindow2Meter);
    // The window must still be open and the half must be 1 or 2.
    if (!meter || !dialWindow(window) || (half != 1 && half != 2))
        return;
    // The meter is changed first and the circuit solved before the dial is drawn, so the needle
    // drawn is the one the new solve stored.
    turnZeroScrew(*meter, half);
    afterChange();
    drawEnlargedDial(window);
}

void InstrumentWindows::meterRenamed(const QString& oldId, const QString& newId)
{
    // An empty old id is ignored, so it cannot match a window showing nothing. Only the stored ids
    // change; nothing is redrawn here.
    if (oldId.isEmpty())
        return;
    if (state_.dialWindow1Meter == oldId)
        state_.dialWindow1Meter = newId;
    if (state_.dialWindow2Meter == oldId)
        state_.dialWindow2Meter = newId;
    if (state_.resistanceBoxShown == oldId)
        state_.resistanceBoxShown = newId;
}

// Every change made in these windows reaches the circuit through this solve; each caller redraws
// its own window afterwards.
void InstrumentWindows::afterChange() { host_.session().solveCircuit(); }

// ---- Multimeter panel ----

namespace {
// The experiment's multimeter, when its index still names one.
Component* multimeterOf(ExperimentDocument& doc)
{
    const int index = doc.multimeterIndex;
    // The index is checked on every call against the list and the component's kind, so a deleted
    // or replaced multimeter gives null instead of some other component.
    if (!doc.componentList.valid1(index) || doc.componentList.at1(index).kind != kind::Multimeter)
        return nullptr;
    return &doc.componentList.at1(index);
}
}  // namespace

void InstrumentWindows::openMultimeterPanel()
{
    const Component* mm = multimeterOf(host_.experiment());
    if (!mm)
        return;
    // An open panel is only raised; either way it is docked again and captioned with the
    // multimeter's current label.
    if (multimeter_) {
        bringToFront(multimeter_);
    } else {
        multimeter_ = new InstrumentWindow(QStringLiteral("多用表面画板"), multimeterPanelSize(), windowParent_);
        connect(multimeter_, &InstrumentWindow::closing, this, &InstrumentWindows::closeMultimeterPanel);
        connect(multimeter_->canvas(), &BackImageWidget::mousePressed, this, [this](QMouseEvent* e) {
            if (e->button() == Qt::LeftButton)
                onMultimeterPressed(e->position().toPoint());
        });
        // Docked before it is shown, so that the window manager puts the frame, title bar and all,
        // where it is asked; docked again once the frame's size is known.
        connect(multimeter_, &InstrumentWindow::framed, this, [this] { host_.dockMultimeterPanel(multimeter_); });
        state_.multimeterPanelOpen = 1;
        // The panel is drawn before it is shown, so its first frame already carries the face.
        drawMultimeterPanel();
        host_.dockMultimeterPanel(multimeter_);
        multimeter_->show();
    }
    host_.dockMultimeterPanel(multimeter_);
    multimeter_->setWindowTitle(mm->label + QStringLiteral("设置面板"));
}

void InstrumentWindows::closeMultimeterPanel()
{
    if (!multimeter_)
        return;
    releaseWindow(multimeter_);
    state_.multimeterPanelOpen = 0;
    host_.focusExperimentCanvas();
}

void InstrumentWindows::drawMultimeterPanel()
{
    if (!multimeter_)
        return;
    const Component* mm = multimeterOf(host_.experiment());
    // The multimeter is gone, so the panel closes instead of drawing.
    if (!mm) {
        closeMultimeterPanel();
        return;
    }
    const QSize size = multimeterPanelSize();
    PainterCanvas canvas(size.width(), size.height(), true);
    qm::drawMultimeterPanel(canvas, host_.pictures(), *mm, host_.settings());
    multimeter_->present(*canvas.image());
}

void InstrumentWindows::setMultimeterSelector(int position)
{
    Component* mm = multimeterOf(host_.experiment());
    // Positions outside 1-20 and the position already set do nothing, so a click that changes
    // nothing runs no solve.
    if (!mm || position < 1 || position > 20 || mm->state == position)
        return;
    mm->state = position;
    afterChange();
    drawMultimeterPanel();
}

void InstrumentWindows::turnOhmZeroKnob(int step)
{
    Component* mm = multimeterOf(host_.experiment());
    if (!mm || step == 0)
        return;
    // One step is 5 degrees, held within ±150: from 147.5 a step up clamps to 150, and from 150
    // another step up gives 150 again, which the check below drops.
    const double turned = std::clamp(ohmZeroKnobDegrees(*mm) + (step > 0 ? kOhmZeroStepDegrees : -kOhmZeroStepDegrees),
                                     -kOhmZeroLimitDegrees, kOhmZeroLimitDegrees);
    if (turned == mm->extra)
        return;
    mm->extra = turned;
    afterChange();
    drawMultimeterPanel();
}

void InstrumentWindows::clickMultimeterZeroScrew(int half)
{
    Component* mm = multimeterOf(host_.experiment());
    if (!mm || (half != 1 && half != 2))
        return;
    turnZeroScrew(*mm, half);
    afterChange();
    drawMultimeterPanel();
}

void InstrumentWindows::onMultimeterPressed(QPoint at)
{
    Component* mm = multimeterOf(host_.experiment());
    if (!mm)
        return;
    const QPoint o = ohmZeroKnobCentre();
    // The knob is tested first, then the zero screw (only with manual zeroing on), then the
    // selector, and the first hit takes the click. A point within 13 pixels of the knob's centre
    // turns it: left of the centre down, on or right of it up.
    if (std::hypot(at.x() - o.x(), at.y() - o.y()) <= kOhmZeroKnobRadius) {
        turnOhmZeroKnob(at.x() < o.x() ? -1 : 1);
        return;
    }
    if (host_.settings().manualZeroing != 0) {
        if (const int half = zeroScrewHalfAt(multimeterZeroScrewRect(), at)) {
            clickMultimeterZeroScrew(half);
            return;
        }
    }
    // Off the selector the position is 0 and nothing happens; an unchanged position is dropped by
    // setMultimeterSelector.
    if (const int position = selectorPositionAt(at, mm->state))
        setMultimeterSelector(position);
}

// ---- Resistance-box panel ----

void InstrumentWindows::toggleResistanceBoxPanel(const QString& boxId)
{
    // Only a second right release on the box already shown closes the panel; any other box
    // switches it.
    if (state_.resistanceBoxPanelOpen && boxId == state_.resistanceBoxShown) {
        closeResistanceBoxPanel();
        return;
    }
    showResistanceBoxPanel(boxId, BoxOpener::RightRelease);
}

void InstrumentWindows::showResistanceBoxPanel(const QString& boxId, BoxOpener opener)
{
    const Component* box = findComponent(boxId);
    // Only resistance boxes open the panel; for anything else the shown id stays as it was.
    if (!box || box->kind != kind::ResistanceBox)
        return;
    state_.resistanceBoxShown = boxId;
    if (resistanceBox_) {
        // An open panel redraws for the new box at once; only the dials whose digit differs from
        // what they show are repainted.
        drawResistanceBoxDials(box->resistance);
        bringToFront(resistanceBox_);
    } else {
        resistanceBox_ = new InstrumentWindow(QStringLiteral("电阻箱画板"), resistanceBoxPanelSize(), windowParent_);
        connect(resistanceBox_, &InstrumentWindow::closing, this, &InstrumentWindows::closeResistanceBoxPanel);
        connect(resistanceBox_->canvas(), &BackImageWidget::mousePressed, this, [this](QMouseEvent* e) {
            if (e->button() == Qt::LeftButton)
                onResistanceBoxPressed(e->position().toPoint());
        });
        state_.resistanceBoxPanelOpen = 1;
        // The ten digit pictures are fetched once per opening, indexed by digit; dialsDrawn_ false
        // makes the first draw paint all five dials and their factor labels.
        dialImages_.clear();
        for (int digit = 0; digit <= 9; ++digit)
            dialImages_.append(host_.pictures().resistanceBoxDial(digit));
        dialsDrawn_ = false;
        drawResistanceBoxDials(box->resistance);
        // Docked before it is shown and again once framed, as the multimeter's panel.
        connect(resistanceBox_, &InstrumentWindow::framed, this,
                [this] { host_.dockResistanceBoxPanel(resistanceBox_); });
        host_.dockResistanceBoxPanel(resistanceBox_);
        resistanceBox_->show();
    }
    host_.dockResistanceBoxPanel(resistanceBox_);
    // The caption depends on the opener: the right release puts the label after the text, the
    // settings panel before it.
    resistanceBox_->setWindowTitle(opener == BoxOpener::RightRelease ? QStringLiteral("电阻箱设置面板—") + box->label
                                                                     : box->label + QStringLiteral("设置面板"));
}

void InstrumentWindows::closeResistanceBoxPanel()
{
    if (!resistanceBox_)
        return;
    // One closing path for the close box and the right release, so the pictures go exactly once.
    releaseWindow(resistanceBox_);
    // Clearing the pictures and dialsDrawn_ makes the next opening fetch the pictures again and
    // paint every dial.
    state_.resistanceBoxPanelOpen = 0;
    state_.resistanceBoxShown.clear();
    dialImages_.clear();
    dialsDrawn_ = false;
    boxImage_ = QImage();
    host_.focusExperimentCanvas();
}

QList<int> InstrumentWindows::drawResistanceBoxDials(double ohms)
{
    QList<int> drawn;
    // Without the panel or all ten pictures nothing is drawn, and the empty list says no dial was.
    if (!resistanceBox_ || dialImages_.size() != 10)
        return drawn;
    const QSize size = resistanceBoxPanelSize();
    PainterCanvas canvas(size.width(), size.height(), true, 0xD8DDE2);
    // Each call starts from the last panel image, so unchanged dials and the factor labels carry
    // over and only changed dials are painted over them.
    if (dialsDrawn_ && boxImage_.size() == size)
        canvas.drawPicture(0, 0, boxImage_.convertToFormat(QImage::Format_RGB32));
    const DecadeDigits digits = resistanceBoxDigits(ohms);
    static const char* factors[] = {"×1000", "×100", "×10", "×1", "×0.1"};
    canvas.setFont({QStringLiteral("Arial"), 9});
    canvas.setTextColour(0x202020);
    for (int d = 0; d < kResistanceBoxDecades; ++d) {
        // A dial showing the same digit as last time is skipped: 1234.5 after 1234.6 repaints only
        // decade 4.
        if (dialsDrawn_ && shownDigits_[d] == digits[d])
            continue;
        const QRect r = resistanceBoxDialRect(d);
        // The dial's rectangle is filled with the panel colour before the new digit's picture goes
        // on it.
        canvas.fillRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1, 0xD8DDE2);
        canvas.drawPicture(r.left(), r.top(), dialImages_.at(digits[d]));
        // Factor labels are written under the dials only on the first full draw; later draws keep
        // them from the cached image.
        if (!dialsDrawn_) {
            const QString f = QString::fromUtf8(factors[d]);
            canvas.text(r.center().x() - canvas.textWidth(f) / 2, r.bottom() + 4, f);
        }
        drawn.append(d);
    }
    // The status band starts 24 pixels below the first dial's bottom, under the labels, and is
    // cleared and rewritten on every call whichever dials changed.
    const int statusTop = resistanceBoxDialRect(0).bottom() + 24;
    canvas.fillRect(0, statusTop, size.width(), size.height(), 0xD8DDE2);
    canvas.setFont({QStringLiteral("宋体"), 10});
    canvas.text(8, statusTop + 2, resistanceBoxStatusText(ohms));
    // The digits shown and the finished image are kept as the next call's comparison and starting
    // image.
    shownDigits_ = digits;
    dialsDrawn_ = true;
    boxImage_ = *canvas.image();
    resistanceBox_->present(boxImage_);
    return drawn;
}

void InstrumentWindows::turnResistanceBoxDial(int decade, int step)
{
    // The dial acts on the box the panel shows, found by id, and the decade must be 0-4.
    Component* box = findComponent(state_.resistanceBoxShown);
    if (!box || !resistanceBox_ || decade < 0 || decade >= kResistanceBoxDecades || step == 0)
        return;
    DecadeDigits digits = resistanceBoxDigits(box->resistance);
    // The step works on the digits, not the ohms, so a dial wraps without carrying: 9 up gives 0,
    // and adding 9 mod 10 steps 0 down to 9. For example 1999.9 with decade 1 turned up becomes
    // 1099.9.
    digits[decade] = (digits[decade] + (step > 0 ? 1 : 9)) % 10;
    box->resistance = resistanceFromDigits(digits);
    host_.session().showComponentSettings();  // a resistance box's value changed
    afterChange();
    // The panel is drawn from the value rebuilt from the digits, the same value the solve used.
    drawResistanceBoxDials(box->resistance);
}

void InstrumentWindows::onResistanceBoxPressed(QPoint at)
{
    for (int d = 0; d < kResistanceBoxDecades; ++d) {
        const QRect r = resistanceBoxDialRect(d);
        if (r.contains(at)) {
            // The right half turns the dial up, the left half down.
            turnResistanceBoxDial(d, at.x() >= r.left() + r.width() / 2 ? 1 : -1);
            return;
        }
    }
}

// ---- Both ----

void InstrumentWindows::redrawOpenWindows()
{
    // Each draw call checks its own window and component, so a closed window is skipped and one
    // whose component was deleted closes.
    drawEnlargedDial(1);
    drawEnlargedDial(2);
    drawMultimeterPanel();
    // The box is checked here because drawResistanceBoxDials takes ohms rather than an id.
    if (resistanceBox_) {
        const Component* box = findComponent(state_.resistanceBoxShown);
        if (!box)
            closeResistanceBoxPanel();
        else
            drawResistanceBoxDials(box->resistance);
    }
}

void InstrumentWindows::closeAll()
{
    // Each close does nothing for a window already closed, so this can run at any time.
    closeDialWindow(1);
    closeDialWindow(2);
    closeMultimeterPanel();
    closeResistanceBoxPanel();
}

}  // namespace qm
