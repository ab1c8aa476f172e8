// Where a test stands in for the application's own work. A seam is given once, to the
// application's constructor, and outlives it. A call that returns true did the work itself and
// the application skips its own; the defaults leave everything to the application.
#pragma once

namespace qm {

class ShellSeam {
public:
    virtual ~ShellSeam() = default;

    // Solving the experiment's circuit (and the repaint with hints that follows it).
    virtual bool solveCircuit() { return false; }
    // Repainting the experiment.
    virtual bool redrawExperiment(int withHints)
    {
        (void)withHints;
        return false;
    }
    // Opening the hand-drawing board, and repainting it.
    virtual bool openBoardWindow() { return false; }
    virtual bool drawBoard() { return false; }
    // One tick of the 100 ms clock.
    virtual bool clockTick() { return false; }

    // Told after the settings panel showed the selected part.
    virtual void componentSettingsShown() {}
    // Told once during the start, where the pictures the repaint draws would be loaded (they
    // are rendered on first use).
    virtual void picturesLoading() {}
};

}  // namespace qm
