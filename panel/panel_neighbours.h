// What the panel's handlers ask of the program besides the session's shared operations: the
// board window, the dial windows, the canvas's clip wires, the main window's parts box and
// panel size, and the parameter dialog. The application implements it; tests give their own.
#pragma once

#include <QString>

class QWidget;

namespace qm {

class PanelNeighbours {
public:
    virtual ~PanelNeighbours() = default;

    // ---- The parameter dialog's apply step ----
    virtual void pushBoardSnapshot() = 0;
    virtual void drawBoard() = 0;
    // The dial windows follow a meter whose id changed.
    virtual void meterRenamed(const QString& oldId, const QString& newId) = 0;
    // The dial windows that show the meter close.
    virtual void closeDialWindowsOf(const QString& id) = 0;
    // The wires on a test-bench clip's terminal move sideways with the clip, as in a drag of
    // that clip (a probe resting on it is lifted off).
    virtual void moveClipWires(const QString& terminal, int dx) = 0;
    // The board window's name box shows a board part's new label.
    virtual void showBoardLabel(const QString& label) = 0;
    // A refusal's message box (information icon, OK).
    virtual void inform(const QString& title, const QString& text) = 0;

    // ---- The panel's presses that open an editor ----
    // Loads the parameter dialog modally for the recorded kind; returns once it has closed.
    virtual void openParameterDialog() = 0;
    // Opens the resistance-box panel for the box (or switches it to the box and focuses it),
    // captioned with the box's label and docked at the canvas's bottom-right corner.
    virtual void showResistanceBoxPanel(const QString& boxId) = 0;

    // ---- The panel's small handlers ----
    // How many part buttons the parts box shows at once.
    virtual int paletteButtonCount() = 0;
    // Drops what the canvas holds pending (a half-drawn wire, a held part).
    virtual void cancelPendingActions() = 0;
    virtual void toggleSettingsPanelSize() = 0;

    // ---- The canvas, the hint box and the parts box around the panel ----
    // The next left release on the canvas pushes the undo snapshot, or does not.
    virtual void setReleasePushesSnapshot(bool due) = 0;
    // The canvas no longer holds a note input open.
    virtual void endNoteEditing() = 0;
    virtual void focusExperimentCanvas() = 0;
    // The hint box's text area, whose double click hides or restores the circuit hints; the text
    // it shows; whether the circuit hints are hidden (the mark beside the box shows it).
    virtual QWidget* hintBoxViewport() = 0;
    virtual QString shownHint() = 0;
    virtual bool circuitHintsHidden() = 0;
    virtual void setCircuitHintsHidden(bool hidden) = 0;
    // The circuit hint of the last repaint with hints, and the placing usage text.
    virtual QString circuitHintText() = 0;
    virtual QString usageHint() = 0;
    // The parts box's page label; a press on it turns the page (the first page, or the last
    // entries) and the label's triangle points the way back.
    virtual QWidget* partsBoxPageLabel() = 0;
    virtual void turnPartsBoxPage() = 0;

    // ---- The colour strips ----
    // The tool of the parts box and the tool box, and the current colour (0xBBGGRR).
    virtual QString currentTool() = 0;
    virtual int currentColour() = 0;
    // A colour was picked from a strip: the wire tool's bar and the note being typed take it.
    virtual void pickColour(int colour) = 0;
    // The colour tool became current: the canvas shows the brush and no tool button is checked.
    virtual void chooseColourTool() = 0;
};

}  // namespace qm
