// A seam whose stand-ins the test sets, before or after the application is built; one left unset
// leaves that work to the application.
#pragma once

#include <functional>

#include "app/shell_seam.h"

namespace qm::test {

struct TestSeam final : ShellSeam {
    std::function<void()> onSolve;
    std::function<void(int withHints)> onRedraw;
    std::function<void()> onOpenBoard;
    std::function<void()> onDrawBoard;
    std::function<void()> onTick;
    std::function<void()> onComponentSettingsShown;
    std::function<void()> onPicturesLoading;

    bool solveCircuit() override { return run(onSolve); }
    bool redrawExperiment(int withHints) override
    {
        if (!onRedraw)
            return false;
        onRedraw(withHints);
        return true;
    }
    bool openBoardWindow() override { return run(onOpenBoard); }
    bool drawBoard() override { return run(onDrawBoard); }
    bool clockTick() override { return run(onTick); }
    void componentSettingsShown() override { run(onComponentSettingsShown); }
    void picturesLoading() override { run(onPicturesLoading); }

private:
    static bool run(const std::function<void()>& f)
    {
        if (!f)
            return false;
        f();
        return true;
    }
};

}  // namespace qm::test
