// What the running program draws the experiment with: the repaint over the application's
// documents, canvas gestures, circuit state and pictures; the instruments (the dial windows, the
// panels, the 100 ms clock and the bell) and the motion of the apparatus their clock keeps. It is
// where the repaint's texts go: the settings panel's contact boxes, the hint box and the dial windows.
#pragma once

#include <memory>

#include "render/experiment_repaint.h"

namespace qm {

class Application;
class InstrumentHost;
class Instruments;

class ExperimentViews final : public RepaintTargets {
public:
    explicit ExperimentViews(Application& app);
    ~ExperimentViews() override;

    ApparatusMotion& motion() { return motion_; }
    int& circuitHintsHidden() { return circuitHintsHidden_; }
    ExperimentRepaint& repaint() { return *repaint_; }
    Instruments* instruments() { return instruments_.get(); }

    // Repaints the experiment with the motion the instruments' clock keeps (flask temperatures,
    // the clock's minutes, rotors, the bell's hammer); withHints 1 also redraws the open dial
    // windows and the multimeter panel.
    void redrawExperiment(int withHints);
    // One tick of the instruments' 100 ms clock.
    void tick();
    // Releases what the experiment shows beyond its lists (bell sound, dial windows, panels).
    void release();
    // The hint box explains the colour strips for the current tool.
    void showColourStripHint();

    void setContactTexts(const QString& text) override;
    void setHint(const QString& text) override;
    void redrawInstrumentViews() override;

private:
    Application& app_;
    ApparatusMotion motion_;
    int circuitHintsHidden_ = 0;
    std::unique_ptr<InstrumentHost> host_;
    std::unique_ptr<Instruments> instruments_;
    std::unique_ptr<ExperimentRepaint> repaint_;
};

}  // namespace qm
