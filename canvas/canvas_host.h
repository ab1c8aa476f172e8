// What the experiment canvas and its toggles ask of the program besides the session: the main
// window's pieces around the canvas (note editor, settings panel, arrow previews, clock corner),
// the parameter dialog, the instrument windows and a fresh experiment. The application
// implements it; tests give a small one of their own.
#pragma once

#include <QPoint>
#include <QString>

class QCursor;
class QTextEdit;

namespace qm {

class InstrumentWindows;

class CanvasHost {
public:
    virtual ~CanvasHost() = default;

    // Where the first character of the empty note editor sits, in editor pixels.
    virtual QPoint noteCaretPoint(const QTextEdit& editor) = 0;
    // Empties both panel variants (the selected part was deleted).
    virtual void emptySettingsPanel() = 0;
    // The last part went and no note or arrow is left: the experiment starts afresh.
    virtual void clearExperiment() = 0;
    virtual void selectPowerSourceTool() = 0;
    // The circuit hint as the hint box shows it (hidden while the teacher hides circuit hints).
    virtual QString circuitHint() = 0;
    // Redraws the two arrow previews with the current arrow settings.
    virtual void drawArrowPreviews() = 0;
    // The clock corner's right press shows or hides the powered-time clock.
    virtual void setPoweredClockShown(int shown) = 0;
    // Loads the parameter dialog modally for the selected part's resistance ("修改电阻值"), with
    // the value it had; returns once the dialog closed.
    virtual void openResistanceDialog(double oldValue) = 0;
    // The dial windows and instrument panels; nullptr while there are none.
    virtual InstrumentWindows* instrumentWindows() = 0;

    // The settings panel beside the canvas: the page both sets show (0 the part page, 1 the
    // note page, 2 the arrow page), the pointer over a page's colour strip, and the part page's
    // contact box (the slider's position while it is dragged) and kind box.
    virtual void showSettingsPage(int page) = 0;
    virtual void setColourStripCursor(int page, const QCursor& cursor) = 0;
    virtual void showContactText(const QString& text) = 0;
    virtual void setContactBoxEnabled(bool enabled) = 0;
    virtual void setKindBoxEnabled(bool enabled) = 0;

    // ---- What the parts box, the colour strips and the clock keep ----
    // The tool the tool box or the parts box chose: a kind text or one of the kTool texts.
    virtual QString currentTool() = 0;
    virtual void setCurrentTool(const QString& tool) = 0;
    // The colour new wires, notes and arrows take (0xBBGGRR).
    virtual int chosenColour() = 0;
    // The placing usage text.
    virtual QString placingUsage() = 0;
    // 1 while a flask carries current (the heating clock shows in the canvas's corner); a press
    // on the corner stops the clock or lets it run again.
    virtual int flaskHeating() = 0;
    virtual void toggleClockFrozen() = 0;
};

}  // namespace qm
