// Finishing a wire drawn with a long mouse trail: thinning and smoothing a trail of 2,000
// points, storing the wire, solving a 100-part experiment and pushing the undo snapshot; the
// second figure also repaints the experiment with hints, as the program's solve does.
// Goal: median <= 10 ms.
#include <QApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

#include "bench/offscreen_main.h"

#include "canvas/experiment_canvas.h"
#include "model/components.h"
#include "model/undo.h"
#include "platform/back_image_widget.h"
#include "platform/desktop.h"
#include "render/experiment_repaint.h"
#include "solver/circuit_solver.h"

using namespace qm;

namespace {

// A source and 99 lamps and resistors in series-parallel rows, every part wired.
void buildExperiment(ExperimentDocument& doc)
{
    Component source;
    initComponent(kind::PowerSource, doc.componentList, kExperimentMode, 1, 20, 20, source);
    doc.componentList.append(source);
    doc.kindCounter(1) = 1;
    QString previous = source.id + mark::Positive;
    for (int i = 1; i <= 99; ++i) {
        const QString& k = i % 3 == 0 ? kind::Lamp : kind::Resistor;
        const KindInfo* info = kindInfo(k);
        Component part;
        initComponent(k, doc.componentList, kExperimentMode, ++doc.kindCounter(info->slot), 30 + (i % 10) * 160,
                      80 + (i / 10) * 120, part);
        doc.componentList.append(part);
        Wire w;
        w.startTerminal = previous;
        w.endTerminal = part.id + mark::Positive;
        w.points = {QPoint(0, 0), QPoint(10, 10)};
        doc.wireList.append(w);
        // Every fourth part also bridges back to the source's negative pole.
        if (i % 4 == 0) {
            Wire back = w;
            back.startTerminal = part.id + mark::Negative;
            back.endTerminal = source.id + mark::Negative;
            doc.wireList.append(back);
        }
        previous = part.id + mark::Negative;
    }
    Wire last;
    last.startTerminal = previous;
    last.endTerminal = source.id + mark::Negative;
    last.points = {QPoint(0, 0), QPoint(10, 10)};
    doc.wireList.append(last);
}

// A wandering trail of 2,000 points from the first resistor's "∨" anchor.
QList<QPoint> trail(QPoint start)
{
    QRandomGenerator random(7);
    QList<QPoint> points = {start, start};
    QPoint p = start;
    while (points.size() < 2000) {
        p += QPoint(random.bounded(-2, 4), random.bounded(-2, 3));
        points.append(p);
    }
    return points;
}

void finishWire(benchmark::State& state, bool withRepaint)
{
    ExperimentDocument doc;
    buildExperiment(doc);
    GestureState gesture;
    SettingsValues settings;
    QString tool = QStringLiteral("导线");
    int colour = 0;
    const QString usage;
    QWidget client;
    auto* canvasWidget = new BackImageWidget(&client);
    canvasWidget->setObjectName(QStringLiteral("显示画板"));
    canvasWidget->resize(1800, 1400);
    DesktopServices desktop;
    CircuitState circuit;
    PictureCache pictures;
    const ApparatusMotion motion;
    const int clockFrozen = 0, hintsHidden = 0;
    ExperimentRepaint repaint({doc, settings, circuit, gesture, motion, pictures, colour, clockFrozen, hintsHidden, usage},
                              *canvasWidget);
    CanvasHooks hooks;
    hooks.solveCircuit = [&] { solveCircuit(doc, SolverSettings{}, circuit, withRepaint ? &repaint : nullptr); };
    hooks.pushExperimentSnapshot = [&] { pushExperimentSnapshot(doc); };
    ExperimentCanvas canvas({&doc, &gesture, &settings, &tool, &colour, &usage, &pictures}, &client, canvasWidget,
                            desktop, std::move(hooks));

    const Component& first = doc.componentList.at1(2);
    const QList<QPoint> points = trail(QPoint(first.x + 123, first.y + 22));
    const QPoint end = points.last() + QPoint(60, 60);
    for (auto _ : state) {
        state.PauseTiming();
        gesture.pendingWirePoints = points;
        gesture.pendingWireStart = first.id + mark::Negative;
        state.ResumeTiming();
        canvas.finishWire(QString(), end.x(), end.y());
        state.PauseTiming();
        if (doc.wireList.last().endTerminal.isEmpty())
            doc.wireList.removeLast();
        else
            state.SkipWithError("the wire was refused");
        doc.experimentUndoStack.clear();
        state.ResumeTiming();
    }
}
void BM_FinishWire(benchmark::State& state) { finishWire(state, false); }
void BM_FinishWireAndRepaint(benchmark::State& state) { finishWire(state, true); }
BENCHMARK(BM_FinishWireAndRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FinishWire)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return qm::runOffscreenBenchmarks(argc, argv);
}
