// What the running program draws the experiment with: the motion of the apparatus, and the
// repaint over it and the application's documents, canvas gestures, circuit state and pictures.
// It fills the shell's repaint hook, and with instruments of its own (the dial windows,
// the panels, the 100 ms clock and the bell) the clock and release hooks, when no one else has.
#pragma once

#include <memory>

#include "render/experiment_repaint.h"

namespace qm {

class Application;
class InstrumentHost;
class Instruments;

class ExperimentViews {
public:
    explicit ExperimentViews(Application& app);
    ~ExperimentViews();

    ApparatusMotion& motion() { return motion_; }
    int& circuitHintsHidden() { return circuitHintsHidden_; }
    ExperimentRepaint& repaint() { return *repaint_; }

    // The hint box explains the colour strips for the current tool.
    void showColourStripHint();
    // From now on every repaint shows the motion the instruments' clock keeps (flask temperatures,
    // the clock's minutes, rotors, the bell's hammer), and a repaint with hints redraws the open
    // dial windows and the multimeter panel. The instruments outlive these views.
    void attachInstruments(Instruments& instruments);
    // The instruments attached, nullptr none.
    Instruments* instruments() { return instruments_; }

private:
    Application& app_;
    ApparatusMotion motion_;
    int circuitHintsHidden_ = 0;
    Instruments* instruments_ = nullptr;
    // The instruments these views made because no one had filled the clock hook.
    std::unique_ptr<InstrumentHost> ownHost_;
    std::unique_ptr<Instruments> ownInstruments_;
    bool filledClock_ = false;
    bool filledRelease_ = false;
    std::unique_ptr<ExperimentRepaint> repaint_;
    bool filledRedraw_ = false;
};

}  // namespace qm
