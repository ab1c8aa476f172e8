// The objects an experiment canvas needs, without the application: for benchmarks that drive
// the canvas's handlers directly on an offscreen widget.
#pragma once

#include <QString>
#include <QTextEdit>
#include <QWidget>
#include <functional>
#include <memory>

#include "canvas/canvas_host.h"
#include "canvas/experiment_canvas.h"
#include "platform/back_image_widget.h"
#include "platform/desktop.h"
#include "platform/settings_values.h"
#include "model/undo.h"
#include "render/experiment_repaint.h"
#include "render/experiment_session.h"
#include "solver/circuit_solver.h"

namespace qm {

// What the benchmarked handlers reach of the program: the solve, the repaint and the undo
// snapshot as each benchmark chooses; the panel, the hint box and the instruments are not there.
struct RigChoices {
    // When set, every solve is followed by a full repaint with hints; otherwise a solve only
    // updates `circuit`.
    bool repaintAfterSolve = false;
    // When unset, the canvas's redrawExperiment calls do nothing, so a benchmark times the handler
    // alone.
    bool redraws = false;
    bool pushesSnapshots = false;
};

// The rig is both the session and the host of the canvas it owns: the constructor passes *this for
// both.
struct CanvasRig final : ExperimentSession, CanvasHost {
    ExperimentDocument doc;
    GestureState gesture;
    SettingsValues settings;
    QString tool;
    int colour = 0;
    const QString usage;
    QWidget client;
    // The widget is a Qt child of `client`, so client deletes it; client is declared before it and
    // so is built first.
    BackImageWidget* canvasWidget;
    DesktopServices desktop;
    CircuitState circuit;
    PictureCache pictures;
    const ApparatusMotion motion;
    const int clockFrozen = 0;
    const int hintsHidden = 0;
    // repaint and canvas are declared after everything they are given, so they are destroyed
    // before any of it.
    std::unique_ptr<ExperimentRepaint> repaint;
    std::unique_ptr<ExperimentCanvas> canvas;
    RigChoices choices;

    // build fills the document.
    CanvasRig(const QString& currentTool, int width, int height, const std::function<void(ExperimentDocument&)>& build,
              RigChoices chosen)
        : tool(currentTool), canvasWidget(new BackImageWidget(&client)), choices(chosen)
    {
        // The document is filled before repaint and canvas are made.
        build(doc);
        canvasWidget->setObjectName(QStringLiteral("显示画板"));
        canvasWidget->resize(width, height);
        repaint = std::make_unique<ExperimentRepaint>(
            RepaintSources{doc, settings, circuit, gesture, motion, pictures, colour, clockFrozen, hintsHidden, usage},
            *canvasWidget);
        // The canvas widget is both the repaint's target and the canvas's widget, so handlers and
        // repaints share one picture.
        canvas = std::make_unique<ExperimentCanvas>(CanvasBindings{&doc, &gesture, &settings, &pictures}, &client,
                                                    canvasWidget, desktop, *this, *this);
    }

    void solveCircuit() override
    {
        qm::solveCircuit(doc, SolverSettings{}, circuit);
        if (choices.repaintAfterSolve)
            repaint->redrawExperiment(1);
    }
    void redrawExperiment(int withHints) override
    {
        if (choices.redraws)
            repaint->redrawExperiment(withHints);
    }
    // Snapshots are pushed only when chosen, so a gesture benchmark does not time the undo copy.
    void pushExperimentSnapshot() override
    {
        if (choices.pushesSnapshots)
            qm::pushExperimentSnapshot(doc);
    }
    // The hooks with empty bodies do nothing; a benchmark that calls them measures only the
    // canvas's own work.
    void showComponentSettings() override {}
    void refreshPanelAfterEdit() override {}
    void commitNoteEdit() override {}
    void setHint(const QString&) override {}
    void refreshPartPalette() override {}
    void refuseEdit(const QString& text) override { desktop.refuse(nullptr, text); }

    // Returns the top-left of the editor's cursor rectangle.
    QPoint noteCaretPoint(const QTextEdit& editor) override { return editor.cursorRect().topLeft(); }
    void emptySettingsPanel() override {}
    void clearExperiment() override {}
    void selectPowerSourceTool() override {}
    QString circuitHint() override { return QString(); }
    void drawArrowPreviews() override {}
    void setPoweredClockShown(int) override {}
    void openResistanceDialog(double) override {}
    // No instrument windows: the canvas gets null here.
    InstrumentWindows* instrumentWindows() override { return nullptr; }
    void showSettingsPage(int) override {}
    void setColourStripCursor(int, const QCursor&) override {}
    void showContactText(const QString&) override {}
    void setContactBoxEnabled(bool) override {}
    void setKindBoxEnabled(bool) override {}
    // The tool is the one given to the constructor until a handler sets another.
    QString currentTool() override { return tool; }
    void setCurrentTool(const QString& t) override { tool = t; }
    int chosenColour() override { return colour; }
    QString placingUsage() override { return usage; }
    int flaskHeating() override { return 0; }
    void toggleClockFrozen() override {}
};

}  // namespace qm
