// One step of a rheostat-slider drag on a crowded experiment: the canvas's mouse move sets the
// slider, solves the circuit of 100 (or 300) parts and one and a half wires a part and repaints it
// with hints, as the program does on every move while the slider is held. Goal: median <= 16 ms
// (60 frames a second) at both sizes.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench/canvas_rig.h"
#include "bench/offscreen_main.h"
#include "bench/place_part.h"

#include "model/components.h"
#include "platform/back_image_widget.h"

using namespace qm;

namespace {

using bench::placePart;

void addWire(ExperimentDocument& doc, const QString& from, const QString& to, QPoint a, QPoint b)
{
    Wire w;
    w.startTerminal = from;
    w.endTerminal = to;
    w.points = {a, QPoint(a.x(), (a.y() + b.y()) / 2), QPoint(b.x(), (a.y() + b.y()) / 2), b};
    doc.wireList.append(w);
}

// A source, a rheostat and lamps, resistors and bells in a chain with branches back to the source,
// topped up with loose wires to one and a half a part; the rheostat's slider is at 50. Returns its
// index. 100 parts lie in 10 columns, more in 20.
int buildExperiment(ExperimentDocument& doc, int parts)
{
    const int columns = parts <= 100 ? 10 : 20;
    const int rows = (parts - 3) / columns + 1;
    const int source = placePart(doc, kind::PowerSource, 20, 20);
    const int rheostat = placePart(doc, kind::Rheostat, 300, 10);
    const QString src = doc.componentList.at1(source).id, rh = doc.componentList.at1(rheostat).id;
    addWire(doc, src + mark::Positive, rh + QStringLiteral("左∧"), {20, 37}, {348, 66});
    QString previous = rh + QStringLiteral("右∧");
    for (int i = 1; i <= parts - 2; ++i) {
        const QString& k = i % 7 == 0 ? kind::Bell : i % 3 == 0 ? kind::Lamp : kind::Resistor;
        const int p = placePart(doc, k, 20 + (i % columns) * (1050 / columns), 100 + (i / columns) * (580 / rows));
        const Component& c = doc.componentList.at1(p);
        addWire(doc, previous, c.id + mark::Positive, {c.x - 10, c.y}, {c.x + 20, c.y + 20});
        if (i % 3 == 0)
            addWire(doc, c.id + mark::Negative, src + mark::Negative, {c.x + 100, c.y + 20}, {236, 37});
        previous = c.id + mark::Negative;
    }
    addWire(doc, previous, src + mark::Negative, {1000, 680}, {236, 37});
    for (int i = 1; doc.wireList.size() < parts * 3 / 2; ++i) {
        const Component& c = doc.componentList.at1(2 + i);
        addWire(doc, c.id + mark::Positive, QString(), {c.x + 20, c.y + 20}, {c.x + 60, c.y + 50});
    }
    return rheostat;
}

void BM_SliderDragStep(benchmark::State& state)
{
    int rheostat = 0;
    CanvasRig rig(
        QString() /* the select tool */, 1100, 700,
        [&](ExperimentDocument& d) { rheostat = buildExperiment(d, int(state.range(0))); },
        RigChoices{.repaintAfterSolve = true, .redraws = true});
    ExperimentDocument& doc = rig.doc;
    GestureState& gesture = rig.gesture;
    CircuitState& circuit = rig.circuit;
    BackImageWidget* canvasWidget = rig.canvasWidget;
    ExperimentCanvas& canvas = *rig.canvas;
    rig.repaint->redrawExperiment(1);  // pictures rendered once, as after start-up

    const Component& r = doc.componentList.at1(rheostat);
    const QPoint grip(r.x + r.state + 55, r.y + 16);
    canvas.onExperimentCanvasLeftPressed(grip.x(), grip.y());
    if (gesture.sliderDrag != 1)
        state.SkipWithError("the slider was not grabbed");
    int step = 0;
    for (auto _ : state) {
        step = (step + 7) % 60;  // a new slider position at every move
        canvas.onExperimentCanvasMouseMoved(grip.x() - 30 + step, grip.y());
        benchmark::DoNotOptimize(canvasWidget->backImage().constBits());
    }
    canvas.onExperimentCanvasLeftReleased(grip.x(), grip.y());
    state.counters["source_mA"] = doc.componentList.at1(1).current * 1000.0;
    if (circuit.hintText.isEmpty())
        state.SkipWithError("the circuit was not solved");
}
BENCHMARK(BM_SliderDragStep)
    ->Arg(100)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return qm::runOffscreenBenchmarks(argc, argv); }
