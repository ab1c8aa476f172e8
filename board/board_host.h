// What the hand-drawing board asks of the program around it: the settings and their store, the
// desktop's dialogs, the pictures, the pass phrase of its files, and the commands that reach
// beyond the board. The application implements it; tests give a small one of their own.
#pragma once

#include <QString>

namespace qm {

class DesktopServices;
class PictureCache;
class SettingsStore;
struct SettingsValues;

class BoardHost {
public:
    virtual ~BoardHost() = default;

    virtual SettingsStore& settingsStore() = 0;
    virtual SettingsValues& settings() = 0;
    virtual const DesktopServices& desktop() = 0;
    // The application's pictures (strips, cursors, state marks).
    virtual PictureCache& pictures() = 0;
    // The pass phrase the board's files are enciphered with.
    virtual QString passPhrase() = 0;

    // Shows board part n in the settings panel's part page (and selects it).
    virtual void showBoardPart(int n) = 0;
    // Opens the name box's parameter dialog for the selected part.
    virtual void openNameDialog() = 0;
    // The toolbar's picture, diagram, laboratory and help buttons.
    virtual void saveBoardPicture() = 0;
    virtual void openBoardDiagram() = 0;
    virtual void showLaboratory() = 0;
    virtual void openHelp() = 0;
    // The board closed: the keyboard focus goes back to the experiment canvas.
    virtual void focusExperimentCanvas() = 0;
};

}  // namespace qm
