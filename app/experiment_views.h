// What the running program draws the experiment with: the picture cache, the circuit state, the
// canvas gestures and the motion of the apparatus, and the repaint over them. It fills the
// shell's repaint and solve hooks (those that no one else has filled).
#pragma once

#include <memory>

#include "platform/pictures.h"
#include "render/experiment_repaint.h"
#include "solver/circuit_solver.h"

namespace qm {

class Application;

class ExperimentViews {
public:
    explicit ExperimentViews(Application& app);
    ~ExperimentViews();

    PictureCache& pictures() { return pictures_; }
    CircuitState& circuit() { return circuit_; }
    CanvasGesture& gesture() { return gesture_; }
    ApparatusMotion& motion() { return motion_; }
    int& circuitHintsHidden() { return circuitHintsHidden_; }
    ExperimentRepaint& repaint() { return *repaint_; }

    void solve();
    // The hint box explains the colour strips for the current tool.
    void showColourStripHint();

private:
    Application& app_;
    PictureCache pictures_;
    CircuitState circuit_;
    CanvasGesture gesture_;
    ApparatusMotion motion_;
    int circuitHintsHidden_ = 0;
    std::unique_ptr<ExperimentRepaint> repaint_;
    bool filledRedraw_ = false;
    bool filledSolve_ = false;
};

}  // namespace qm
