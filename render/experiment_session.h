// The one way the experiment's editors (canvas, panel) and the instruments reach the running
// program for the operations they all share: solve, repaint, the undo snapshot, the settings
// panel, the hint box, the note editor and the message of a refused edit. The application
// implements it; tests give a small one of their own. The board has its own host (BoardHost).
#pragma once

#include <QString>

namespace qm {

class ExperimentSession {
public:
    virtual ~ExperimentSession() = default;

    // Solves the experiment's circuit, then repaints it with hints.
    virtual void solveCircuit() = 0;
    // Repaints the experiment; withHints 1 also rebuilds the hint text and redraws the dial windows.
    virtual void redrawExperiment(int withHints) = 0;
    // An undo snapshot of the experiment as it stands.
    virtual void pushExperimentSnapshot() = 0;
    // The settings panel shows the selected part (the selection is set before the call).
    virtual void showComponentSettings() = 0;
    // The panel follows an edit of the experiment (wires added or removed, a part deleted).
    virtual void refreshPanelAfterEdit() = 0;
    // Ends an open note input: a non-blank text becomes a note. Safe with no editor open.
    virtual void commitNoteEdit() = 0;
    virtual void setHint(const QString& text) = 0;
    // An edit refused (a limit of the file, a part that may be placed once): a message box says why,
    // under the one title every refusal of the editors has.
    virtual void refuseEdit(const QString& text) = 0;
    // Puts the check marks of the parts-box buttons in step with the current tool.
    virtual void refreshPartPalette() = 0;
};

}  // namespace qm
