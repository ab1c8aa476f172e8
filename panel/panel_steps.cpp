/*
 * Turns mouse events on panel controls into small edits of the selected part and of the hint and
 * parts boxes. The constructor installs this object as an event filter on controls found by name
 * under root and on two widgets the neighbours supply. eventFilter then dispatches on the watched
 * widget and its object name. A control missing when the constructor runs never gets the filter,
 * so both panel sets must be built first. Edits write the experiment document's selected
 * component, copy text into both sizes' boxes through PanelTwins, and ask the session to solve or
 * redraw and to push undo snapshots.
 */
#include "panel/panel_steps.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTextEdit>

#include "model/components.h"
#include "model/undo.h"
#include "panel/panel_neighbours.h"
#include "panel/settings_panel.h"
#include "render/pictures.h"
#include "render/experiment_session.h"
#include "render/hint_texts.h"

namespace qm {

namespace {

const QString kContactBox = QStringLiteral("触点位编辑框");
const QString kContactCaption = QStringLiteral("触点位标签");
const QString kPolarityPlus = QStringLiteral("┼");
const QString kPolarityMinus = QStringLiteral("─");

// The step labels and the step each gives.
const std::pair<const char*, int> kStepLabels[] = {
    {"小减标签", -1}, {"大减标签", -1}, {"小加标签", 1}, {"大加标签", 1}};
// The six title labels; the part page's two also end a pending gesture when hovered.
// clang-format off
const std::pair<const char*, bool> kTitleLabels[] = {
    {"元件设置标签小", true},   {"元件设置标签大", true},   {"注释设置标签小", false},
    {"注释设置标签大", false},  {"画箭头设置标签小", false}, {"画箭头设置标签大", false}};
// clang-format on

}  // namespace

PanelSteps::PanelSteps(QWidget* root, ExperimentDocument& experiment, ExperimentSession& session,
                       PanelNeighbours& neighbours, QObject* parent)
    : QObject(parent), root_(root), experiment_(experiment), session_(session), neighbours_(neighbours)
{
    for (auto [name, step] : kStepLabels)
        if (QWidget* w = find(QString::fromUtf8(name)))
            w->installEventFilter(this);
    // The contact box and its caption are watched in both sizes; a left release on any of them
    // toggles the polarity.
    for (const QString& s : {QStringLiteral("小"), QStringLiteral("大")})
        for (const QString& stem : {kContactBox, kContactCaption})
            if (QWidget* w = find(stem + s))
                w->installEventFilter(this);
    for (auto [name, cancels] : kTitleLabels)
        if (QWidget* w = find(QString::fromUtf8(name))) {
            w->setMouseTracking(true);  // the hover hint comes without a button held
            w->installEventFilter(this);
        }
    pageLabel_ = neighbours_.partsBoxPageLabel();
    if (pageLabel_)
        pageLabel_->installEventFilter(this);
    hintViewport_ = neighbours_.hintBoxViewport();  // a text box takes its clicks on its viewport
    if (hintViewport_)
        hintViewport_->installEventFilter(this);
}

QWidget* PanelSteps::find(const QString& name) const { return root_->findChild<QWidget*>(name); }

void PanelSteps::focusCanvas() { neighbours_.focusExperimentCanvas(); }

void PanelSteps::stepContactPosition(int step)
{
    ExperimentDocument& doc = experiment_;
    // The step labels show only while a rheostat is selected; without a selection there is nothing to move.
    if (!doc.componentList.valid1(doc.selectedComponent))
        return;
    Component& part = doc.componentList.at1(doc.selectedComponent);
    // The position is clamped to 0..100. For example, state 0 with step -1 gives v -1 and so 0,
    // and state 100 with step +1 gives 101 and so 100.
    const int v = step + part.state;
    const int d = v <= 1e-7 ? 0 : (v >= 100 - 1e-7 ? 100 : v);
    // Old and new positions are compared before state is overwritten, and the next left release on
    // the canvas pushes the snapshot or does not.
    neighbours_.setReleasePushesSnapshot(snapshotDue(part.state, d));
    part.state = d;
    PanelTwins(root_).setText(kContactBox, QString::number(d));
    session_.solveCircuit();
}

void PanelSteps::togglePolarity()
{
    // The small box's enabled state stands for both sizes.
    QWidget* box = find(kContactBox + QStringLiteral("小"));
    if (!box || !box->isEnabled())
        return;
    ExperimentDocument& doc = experiment_;
    if (!doc.componentList.valid1(doc.selectedComponent))
        return;
    Component& part = doc.componentList.at1(doc.selectedComponent);
    if (part.kind != kind::PowerSource && part.kind != kind::Diode)
        return;
    focusCanvas();
    // The box's text holds the polarity. A plus sign becomes a minus sign and state2 becomes 1;
    // any other text becomes a plus sign and state2 becomes 0.
    const bool wasPlus = controlText(box) == kPolarityPlus;
    PanelTwins(root_).setText(kContactBox, wasPlus ? kPolarityMinus : kPolarityPlus);
    part.state2 = wasPlus ? 1 : 0;
    // Only a redraw follows here, with no circuit solve, and then a snapshot.
    session_.redrawExperiment(0);
    session_.pushExperimentSnapshot();
}

void PanelSteps::toggleCircuitHints()
{
    focusCanvas();
    neighbours_.endNoteEditing();
    session_.commitNoteEdit();
    // Restoring shows the usage hint when there are no wires and the last circuit hint otherwise.
    // Hiding records the flag first, then shows the current hint filtered.
    if (neighbours_.circuitHintsHidden()) {
        session_.setHint(experiment_.wireList.isEmpty() ? neighbours_.usageHint() : neighbours_.circuitHintText());
        neighbours_.setCircuitHintsHidden(false);
    } else {
        neighbours_.setCircuitHintsHidden(true);
        session_.setHint(filterCircuitHint(1, neighbours_.shownHint()));
    }
}

void PanelSteps::onPartsBoxPagePressed()
{
    focusCanvas();
    neighbours_.turnPartsBoxPage();
    session_.refreshPartPalette();
}

void PanelSteps::onPanelTitleHovered(const QString& name)
{
    // Only the part page's two titles cancel what the canvas holds pending; every title sets the
    // size hint.
    for (auto [title, cancels] : kTitleLabels)
        if (name == QString::fromUtf8(title) && cancels)
            neighbours_.cancelPendingActions();
    session_.setHint(kPanelSizeHint);
}

bool PanelSteps::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Only mouse events go further, which is what makes the cast below valid.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseMove)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The viewport's events are always passed on, so the text box still handles its own clicks.
    if (watched == hintViewport_) {
        if (type == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton)
            toggleCircuitHints();
        return false;
    }
    const QString name = watched->objectName();
    for (auto [title, cancels] : kTitleLabels) {
        if (name != QString::fromUtf8(title))
            continue;
        if (type == QEvent::MouseMove) {
            onPanelTitleHovered(name);
            return true;  // handled here: passed on to the client area it would end a gesture
        }
        if (type == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton)
            neighbours_.toggleSettingsPanelSize();
        // Presses and releases on a title pass on; only a left double click changes the panel
        // size.
        return false;
    }
    // A move reports no button, so moves on non-title controls stop here as well.
    if (mouse->button() != Qt::LeftButton)
        return false;
    // A quick second click arrives as a double click: on a step label it is a step of its own.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        for (auto [label, step] : kStepLabels)
            if (name == QString::fromUtf8(label)) {
                stepContactPosition(step);
                return true;
            }
    if (type == QEvent::MouseButtonPress) {
        if (watched == pageLabel_ && pageLabel_) {
            onPartsBoxPagePressed();
            return true;
        }
    }
    // The contact box and caption of either size are matched by prefix; togglePolarity itself
    // returns unless the selected part is a power source or a diode.
    if (type == QEvent::MouseButtonRelease && (name.startsWith(kContactBox) || name.startsWith(kContactCaption)))
        togglePolarity();
    return false;
}

}  // namespace qm
