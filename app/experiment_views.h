// What the running program draws the experiment with: the canvas gestures and the motion of the
// apparatus, and the repaint over them and the application's documents, circuit state and
// pictures. It fills the shell's repaint hook (when no one else has).
#pragma once

#include <memory>

#include "render/experiment_repaint.h"

namespace qm {

class Application;

class ExperimentViews {
public:
    explicit ExperimentViews(Application& app);
    ~ExperimentViews();

    CanvasGesture& gesture() { return gesture_; }
    ApparatusMotion& motion() { return motion_; }
    int& circuitHintsHidden() { return circuitHintsHidden_; }
    ExperimentRepaint& repaint() { return *repaint_; }

    // The hint box explains the colour strips for the current tool.
    void showColourStripHint();

private:
    Application& app_;
    CanvasGesture gesture_;
    ApparatusMotion motion_;
    int circuitHintsHidden_ = 0;
    std::unique_ptr<ExperimentRepaint> repaint_;
    bool filledRedraw_ = false;
};

}  // namespace qm
