/*
 * Builds what the running application draws the experiment with, and sends the repaint's outgoing
 * texts back to the application's windows. The constructor makes one ApplicationHost and gives it
 * to Instruments both as the instrument host and as the clock host. It then builds the repaint
 * over the application's state and over this object's motion and hint flag. Each redraw first
 * takes the motion from the instruments' clock and then repaints. Ticks and releases go straight
 * to the instruments.
 */
#include "app/experiment_views.h"

#include "app/application.h"
#include "app/main_window.h"
#include "platform/back_image_widget.h"
#include "render/hint_texts.h"
#include "render/instruments.h"

namespace qm {

namespace {

// The instruments' view of the running program.
class ApplicationHost final : public InstrumentHost, public ClockHost {
public:
    // The host keeps only the application reference. Each call reaches the application or its main
    // window at the moment it is made.
    explicit ApplicationHost(Application& app) : app_(app) {}
    ExperimentDocument& experiment() override { return app_.experiment(); }
    const SettingsValues& settings() const override { return app_.settings(); }
    PictureCache& pictures() override { return app_.pictures(); }
    ExperimentSession& session() override { return app_; }
    void dockMultimeterPanel(QWidget* panel) override { app_.window().dockMultimeterPanel(panel); }
    void dockResistanceBoxPanel(QWidget* panel) override { app_.window().dockResistanceBoxPanel(panel); }
    void focusExperimentCanvas() override { app_.window().experimentCanvas()->setFocus(); }
    bool clockShown() const override { return app_.settings().showPoweredClock != 0; }
    bool clockFrozen() const override { return app_.clockFrozen != 0; }
    // The application keeps the frozen flag as an int: 1 when frozen, 0 when not.
    void setClockFrozen(bool frozen) override { app_.clockFrozen = frozen ? 1 : 0; }
    void redrawWithoutHints() override { app_.redrawExperiment(0); }

private:
    Application& app_;
};

}  // namespace

// Members are initialised in declaration order, and host_ comes before instruments_, so *host_
// exists when the instruments take it. The static_cast is exact because host_ was just made as an
// ApplicationHost.
ExperimentViews::ExperimentViews(Application& app)
    : app_(app), host_(std::make_unique<ApplicationHost>(app)),
      instruments_(std::make_unique<Instruments>(*host_, static_cast<ApplicationHost&>(*host_), &app.window()))
{
    // motion_ is handed over here but only filled in by redrawExperiment, which recomputes it
    // before every repaint.
    RepaintSources sources{app.experiment(), app.settings(),    app.circuit(),   app.gesture(),       motion_,
                           app.pictures(),   app.currentColour, app.clockFrozen, circuitHintsHidden_, app.usageHint()};
    repaint_ = std::make_unique<ExperimentRepaint>(sources, *app.window().experimentCanvas(), this);
}

ExperimentViews::~ExperimentViews() = default;

void ExperimentViews::redrawExperiment(int withHints)
{
    // The motion is taken from the instruments' clock and the experiment each time, just before
    // the repaint runs.
    motion_ = motionOf(instruments_->clock(), app_.experiment());
    repaint_->redrawExperiment(withHints);
}

void ExperimentViews::tick() { instruments_->tick(); }
void ExperimentViews::release() { instruments_->release(); }

void ExperimentViews::setContactTexts(const QString& text) { app_.settingsPanel().showContactTexts(text); }
void ExperimentViews::setHint(const QString& text) { app_.window().setHint(text); }
void ExperimentViews::redrawInstrumentViews() { instruments_->windows().redrawOpenWindows(); }

// The hint depends on the parts box's current tool, read at the moment of the call.
void ExperimentViews::showColourStripHint() { app_.window().setHint(colourStripHint(app_.partsBox().currentTool)); }

}  // namespace qm
