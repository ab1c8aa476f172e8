// What the shell calls in the subsystems around it. Each is a plain function slot the
// application fills; an empty slot does nothing, so the shell runs before its neighbours exist.
#pragma once

#include <functional>

namespace qm {

struct ShellHooks {
    // Repaint of the experiment on the back image, with or without rebuilding the hints.
    std::function<void(int withHints)> redrawExperiment;
    // Solves the experiment's circuit and repaints it with hints.
    std::function<void()> solveCircuit;
    // Shows the selected part in the settings panel.
    std::function<void()> showComponentSettings;
    // Releases what the experiment shows beyond its lists (bell sound, dial windows, panels).
    std::function<void()> releaseExperimentViews;
    // Opens (or brings to the front) the hand-drawing board.
    std::function<void()> openBoardWindow;
    // A toolbar's "电路图" button: the diagram of the experiment (source 1) or the board (2).
    std::function<void(int source)> openDiagramWindow;
    // Draws the open diagram again after an option it shows has changed.
    std::function<void()> redrawDiagram;
    // Repaints the hand-drawing board while its window is open.
    std::function<void()> drawBoard;
    // Loads the pictures the repaint draws (once, at start-up).
    std::function<void()> loadPictures;
    // One tick of the 100 ms clock.
    std::function<void()> clockTick;
};

template <typename F, typename... A>
void callHook(const F& hook, A&&... args)
{
    if (hook)
        hook(std::forward<A>(args)...);
}

}  // namespace qm
