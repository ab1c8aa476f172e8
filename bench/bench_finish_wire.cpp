// Finishing a wire drawn with a long mouse trail: thinning and smoothing a trail of 2,000
// points, storing the wire, solving a 100-part experiment and pushing the undo snapshot; the
// second figure also repaints the experiment with hints, as the program's solve does.
// Goal: median <= 10 ms.
#include <QApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

#include "bench/canvas_rig.h"
#include "bench/offscreen_main.h"
#include "bench/place_part.h"

#include "model/components.h"
#include "model/undo.h"

using namespace qm;

namespace {

// A source and 99 lamps and resistors in series-parallel rows, every part wired.
void buildExperiment(ExperimentDocument& doc)
{
    const QString source = doc.componentList.at1(bench::placePart(doc, kind::PowerSource, 20, 20)).id;
    QString previous = source + mark::Positive;
    for (int i = 1; i <= 99; ++i) {
        const QString& k = i % 3 == 0 ? kind::Lamp : kind::Resistor;
        const QString id = doc.componentList.at1(bench::placePart(doc, k, 30 + (i % 10) * 160, 80 + (i / 10) * 120)).id;
        bench::placeWire(doc, previous, id + mark::Positive);
        // Every fourth part also bridges back to the source's negative pole.
        if (i % 4 == 0)
            bench::placeWire(doc, id + mark::Negative, source + mark::Negative);
        previous = id + mark::Negative;
    }
    bench::placeWire(doc, previous, source + mark::Negative);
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
    CanvasRig rig(QStringLiteral("导线"), 1800, 1400, buildExperiment,
                  RigChoices{.repaintAfterSolve = withRepaint, .pushesSnapshots = true});
    ExperimentDocument& doc = rig.doc;
    GestureState& gesture = rig.gesture;
    ExperimentCanvas& canvas = *rig.canvas;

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

int main(int argc, char** argv) { return qm::runOffscreenBenchmarks(argc, argv); }
