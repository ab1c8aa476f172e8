// The objects an experiment canvas needs, without the application: for benchmarks that drive
// the canvas's handlers directly on an offscreen widget.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "canvas/experiment_canvas.h"
#include "platform/back_image_widget.h"
#include "platform/desktop.h"
#include "platform/settings_values.h"
#include "render/experiment_repaint.h"
#include "solver/circuit_solver.h"

namespace qm {

struct CanvasRig {
    ExperimentDocument doc;
    GestureState gesture;
    SettingsValues settings;
    QString tool;
    int colour = 0;
    const QString usage;
    QWidget client;
    BackImageWidget* canvasWidget;
    DesktopServices desktop;
    CircuitState circuit;
    PictureCache pictures;
    const ApparatusMotion motion;
    const int clockFrozen = 0;
    const int hintsHidden = 0;
    std::unique_ptr<ExperimentRepaint> repaint;
    std::unique_ptr<ExperimentCanvas> canvas;

    // build fills the document; hooks are made once the repaint exists.
    CanvasRig(const QString& currentTool, int width, int height, const std::function<void(ExperimentDocument&)>& build,
              const std::function<CanvasHooks(CanvasRig&)>& makeHooks)
        : tool(currentTool), canvasWidget(new BackImageWidget(&client))
    {
        build(doc);
        canvasWidget->setObjectName(QStringLiteral("显示画板"));
        canvasWidget->resize(width, height);
        repaint = std::make_unique<ExperimentRepaint>(
            RepaintSources{doc, settings, circuit, gesture, motion, pictures, colour, clockFrozen, hintsHidden, usage},
            *canvasWidget);
        canvas = std::make_unique<ExperimentCanvas>(
            CanvasBindings{&doc, &gesture, &settings, &tool, &colour, &usage, &pictures}, &client, canvasWidget, desktop,
            makeHooks(*this));
    }
};

}  // namespace qm
