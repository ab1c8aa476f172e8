#include "app/experiment_views.h"

#include <QLineEdit>

#include "app/application.h"
#include "app/main_window.h"
#include "platform/back_image_widget.h"
#include "render/hint_texts.h"

namespace qm {

ExperimentViews::ExperimentViews(Application& app) : app_(app)
{
    MainWindow& w = app.window();
    RepaintSources sources{app.experiment(), app.settings(), circuit_, gesture_,         motion_,
                           pictures_,        app.currentColour, app.clockFrozen, circuitHintsHidden_, app.usageHint()};
    RepaintTargets targets;
    targets.setContactTexts = [&w](const QString& text) {
        for (const char* name : {"触点位编辑框小", "触点位编辑框大"})
            if (auto* box = w.client()->findChild<QLineEdit*>(QString::fromUtf8(name)))
                box->setText(text);
    };
    targets.setHint = [&w](const QString& text) { w.setHint(text); };
    repaint_ = std::make_unique<ExperimentRepaint>(sources, *w.experimentCanvas(), std::move(targets));

    ShellHooks& hooks = app.hooks();
    if (!hooks.redrawExperiment) {
        hooks.redrawExperiment = [this](int withHints) { repaint_->redrawExperiment(withHints); };
        filledRedraw_ = true;
    }
    if (!hooks.solveCircuit) {
        hooks.solveCircuit = [this] { solve(); };
        filledSolve_ = true;
    }
}

ExperimentViews::~ExperimentViews()
{
    // The window outlives these views by a moment: nothing may call into them then.
    ShellHooks& hooks = app_.hooks();
    if (filledRedraw_)
        hooks.redrawExperiment = nullptr;
    if (filledSolve_)
        hooks.solveCircuit = nullptr;
}

void ExperimentViews::solve()
{
    SolverSettings settings;
    settings.manualZeroing = app_.settings().manualZeroing;
    solveCircuit(app_.experiment(), settings, circuit_, repaint_.get());
}

void ExperimentViews::showColourStripHint()
{
    app_.window().setHint(colourStripHint(app_.partsBox().currentTool));
}

}  // namespace qm
