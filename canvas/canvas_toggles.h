// Operating the apparatus on the experiment canvas: the double click (switches, faults, meter
// ranges, source types, the flask's heating resistor; with the delete tool, clearing every wire,
// note and arrow), the right press (abandoning the action in progress, the clock corner), the
// right release (dial windows, instrument panels, the flask's thermometer, shorting) and the
// wheel (the rheostat's slider). The experiment canvas owns it and hands it its gestures; it
// reaches the panel, the solve, the instrument windows and the clock through the session and the
// canvas's host.
#pragma once

#include <QPointer>
#include <QString>

#include "canvas/experiment_canvas.h"
#include "model/components.h"

class QWidget;

namespace qm {

class CanvasHost;
class ExperimentSession;
class InstrumentWindows;

// The flask's heating-resistor hot spot, as offsets from the part.
inline constexpr int kFlaskResistorLeft = 30, kFlaskResistorRight = 90;
inline constexpr int kFlaskResistorTop = 383, kFlaskResistorBottom = 400;
inline constexpr int kDoubleThrowLeftPart = 103;  // x at most left + 103 throws to the left
// The clock corner of the canvas: x from width - 135, y up to 77.
inline constexpr int kClockCornerWidth = 135, kClockCornerHeight = 77;

class CanvasToggles {
public:
    // owner: the canvas whose select tool a right press chooses; client: where the tool radio
    // 实物_选择 is found; canvas: 显示画板 (its width places the clock corner).
    CanvasToggles(const CanvasBindings& bindings, ExperimentCanvas& owner, QWidget* client, QWidget* canvas,
                  ExperimentSession& session, CanvasHost& host);

    // Draws the zero error of a converted meter; the program's is uniform.
    RandomInt randomInt;

    void onExperimentCanvasDoubleClicked(int x, int y);
    void onExperimentCanvasRightPressed(int x, int y);
    void onExperimentCanvasRightReleased(int x, int y);
    // At the wheel event's own place: after a window move the last mouse move's place is stale.
    void onExperimentCanvasWheel(int distance, int x, int y);

    // Set by a right press that changed the tool state; the next right release then does nothing.
    int rightPressHandled = 0;

private:
    bool selectToolReady() const;
    void clearWiresNotesAndArrows();
    // One row of the double-click table for part n: true when it acted (the walk ends).
    bool doubleClickPart(int n, int x, int y);
    void convertMeterRange(int n);
    bool stepSourceType(Component& source);
    void showPart(int n);
    InstrumentWindows* windows() const;

    ExperimentDocument& doc() { return *b_.doc; }
    GestureState& g() { return *b_.gesture; }
    QString tool() const { return host_.currentTool(); }

    CanvasBindings b_;
    ExperimentCanvas& owner_;
    QPointer<QWidget> client_;
    QPointer<QWidget> canvas_;
    ExperimentSession& session_;
    CanvasHost& host_;
};

}  // namespace qm
