#include "app/experiment_views.h"

#include <QLineEdit>

#include "app/application.h"
#include "app/main_window.h"
#include "platform/back_image_widget.h"
#include "render/hint_texts.h"
#include "render/instruments.h"

namespace qm {

namespace {

// The instruments' view of the running program.
class ApplicationHost final : public InstrumentHost {
public:
    explicit ApplicationHost(Application& app) : app_(app) {}
    ExperimentDocument& experiment() override { return app_.experiment(); }
    const SettingsValues& settings() const override { return app_.settings(); }
    PictureCache& pictures() override { return app_.pictures(); }
    ExperimentSession& session() override { return app_; }
    void dockMultimeterPanel(QWidget* panel) override { app_.window().dockMultimeterPanel(panel); }
    void dockResistanceBoxPanel(QWidget* panel) override { app_.window().dockResistanceBoxPanel(panel); }
    void focusExperimentCanvas() override { app_.window().experimentCanvas()->setFocus(); }

private:
    Application& app_;
};

}  // namespace

ExperimentViews::ExperimentViews(Application& app) : app_(app)
{
    MainWindow& w = app.window();
    RepaintSources sources{app.experiment(), app.settings(),    app.circuit(),   app.gesture(),       motion_,
                           app.pictures(),   app.currentColour, app.clockFrozen, circuitHintsHidden_, app.usageHint()};
    RepaintTargets targets;
    targets.setContactTexts = [&w](const QString& text) {
        for (const char* name : {"触点位编辑框小", "触点位编辑框大"})
            if (auto* box = w.client()->findChild<QLineEdit*>(QString::fromUtf8(name)))
                box->setText(text);
    };
    targets.setHint = [&w](const QString& text) { w.setHint(text); };
    targets.redrawInstrumentViews = [this] {
        if (instruments_)
            instruments_->windows().redrawOpenWindows();
    };
    repaint_ = std::make_unique<ExperimentRepaint>(sources, *w.experimentCanvas(), std::move(targets));

    ShellHooks& hooks = app.hooks();
    if (!hooks.redrawExperiment) {
        hooks.redrawExperiment = [this](int withHints) {
            if (instruments_)
                motion_ = motionOf(instruments_->clock(), app_.experiment());
            repaint_->redrawExperiment(withHints);
        };
        filledRedraw_ = true;
    }
    if (!hooks.clockTick) {
        ownHost_ = std::make_unique<ApplicationHost>(app);
        ownInstruments_ =
            std::make_unique<Instruments>(*ownHost_, app.settings().showPoweredClock, app.clockFrozen, &w);
        attachInstruments(*ownInstruments_);
        hooks.clockTick = [this] { ownInstruments_->tick(); };
        filledClock_ = true;
        if (!hooks.releaseExperimentViews) {
            hooks.releaseExperimentViews = [this] { ownInstruments_->release(); };
            filledRelease_ = true;
        }
    }
}

ExperimentViews::~ExperimentViews()
{
    // The window outlives these views by a moment: nothing may call into them then.
    ShellHooks& hooks = app_.hooks();
    if (filledRedraw_)
        hooks.redrawExperiment = nullptr;
    if (filledClock_)
        hooks.clockTick = nullptr;
    if (filledRelease_)
        hooks.releaseExperimentViews = nullptr;
}

void ExperimentViews::attachInstruments(Instruments& instruments) { instruments_ = &instruments; }

void ExperimentViews::showColourStripHint() { app_.window().setHint(colourStripHint(app_.partsBox().currentTool)); }

}  // namespace qm
