// What the instrument windows and the clock need of the program around them: the experiment, the
// settings, the pictures, the session (solve, repaint, settings panel) and the main window's
// docking. The shell implements it; tests give a small one of their own.
#pragma once

#include "model/document.h"
#include "render/pictures.h"
#include "platform/settings_values.h"
#include "render/experiment_session.h"

class QWidget;

namespace qm {

class InstrumentHost {
public:
    virtual ~InstrumentHost() = default;

    virtual ExperimentDocument& experiment() = 0;
    virtual const SettingsValues& settings() const = 0;
    virtual PictureCache& pictures() = 0;
    virtual ExperimentSession& session() = 0;
    // Places the panels by the experiment canvas (the main window's dock rules).
    virtual void dockMultimeterPanel(QWidget* panel) { (void)panel; }
    virtual void dockResistanceBoxPanel(QWidget* panel) { (void)panel; }
    // Gives the keyboard focus back to the experiment canvas.
    virtual void focusExperimentCanvas() {}
    // The width of the screen the dial windows are centred on.
    virtual int screenWidth() const;
};

}  // namespace qm
