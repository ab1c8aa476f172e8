// One wheel notch on a rheostat's slider in the running program: the contact moves, the panel
// shows the rheostat, the circuit of 100 parts and 150 wires is solved and repainted with hints.
// Goal: median <= 16 ms, so turning the wheel keeps up with 60 frames a second.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench/offscreen_main.h"
#include "bench/place_part.h"

#include "app/application.h"
#include "model/components.h"
#include "platform/settings_store.h"

using namespace qm;

namespace {

using bench::placePart;
using bench::placeWire;

// A source across a rheostat whose slider feeds 98 lamps and resistors in a chain with every other
// part bridged back to the source's negative pole.
int buildExperiment(ExperimentDocument& doc)
{
    const QString source = doc.componentList.at1(placePart(doc, kind::PowerSource, 20, 20)).id;
    const int rheostat = placePart(doc, kind::Rheostat, 300, 20);
    const QString r = doc.componentList.at1(rheostat).id;
    placeWire(doc, source + mark::Positive, r + QStringLiteral("左∧"));
    QString previous = r + QStringLiteral("左∨");
    for (int i = 1; i <= 98; ++i) {
        const int n =
            placePart(doc, i % 3 == 0 ? kind::Lamp : kind::Resistor, 30 + (i % 10) * 160, 140 + (i / 10) * 120);
        const QString id = doc.componentList.at1(n).id;
        placeWire(doc, previous, id + mark::Positive);
        if (i % 2 == 0)
            placeWire(doc, id + mark::Negative, source + mark::Negative);
        previous = id + mark::Negative;
    }
    placeWire(doc, previous, source + mark::Negative);
    placeWire(doc, r + QStringLiteral("右∨"), source + mark::Negative);
    return rheostat;
}

void BM_WheelNotchOnRheostat(benchmark::State& state)
{
    Application app(std::make_unique<MemorySettingsStore>(), modelDocumentServices());
    StartOptions options;
    options.maximise = false;
    app.start(options);
    QApplication::processEvents();
    ExperimentDocument& doc = app.experiment();
    const int rheostat = buildExperiment(doc);
    app.selectTool();
    Component& r = doc.componentList.at1(rheostat);
    r.state = 50;
    int direction = 1;
    for (auto _ : state) {
        // The pointer rests on the knob, which moves a pixel a notch.
        app.toggles().onExperimentCanvasWheel(direction, r.x + r.state + 55, r.y + 10);
        direction = -direction;
    }
    if (doc.selectedComponent != rheostat)
        state.SkipWithError("the wheel missed the rheostat");
    state.counters["wires"] = double(doc.wireList.size());
    state.counters["parts"] = double(doc.componentList.size());
}
BENCHMARK(BM_WheelNotchOnRheostat)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return qm::runOffscreenBenchmarks(argc, argv); }
