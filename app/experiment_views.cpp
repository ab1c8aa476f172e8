#include "app/experiment_views.h"

#include <QLineEdit>

#include "app/application.h"
#include "app/main_window.h"
#include "platform/back_image_widget.h"
#include "render/hint_texts.h"
#include "render/instruments.h"

namespace qm {

ExperimentViews::ExperimentViews(Application& app) : app_(app)
{
    MainWindow& w = app.window();
    RepaintSources sources{app.experiment(), app.settings(),    app.circuit(),   gesture_,           motion_,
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
}

ExperimentViews::~ExperimentViews()
{
    // The window outlives these views by a moment: nothing may call into them then.
    if (filledRedraw_)
        app_.hooks().redrawExperiment = nullptr;
}

void ExperimentViews::attachInstruments(Instruments& instruments)
{
    instruments_ = &instruments;
}

void ExperimentViews::showColourStripHint()
{
    app_.window().setHint(colourStripHint(app_.partsBox().currentTool));
}

}  // namespace qm
