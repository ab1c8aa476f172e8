// One mouse move while a wire is being drawn: the move appends a point to the pending trail and
// draws it over the back canvas's picture, then the shown canvas is painted from it. A 300-part
// crowd on a 1920 x 1080 canvas, trails of 200 and 2,000 points. Goal: median <= 0.5 ms at 2,000
// points, and no dearer than at 200 (the cost must not grow with the trail).
#include <QApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

#include "bench/canvas_rig.h"
#include "bench/offscreen_main.h"
#include "bench/place_part.h"
#include "bench/random_crowd.h"

using namespace qm;

namespace {

void BM_WireTrailMove(benchmark::State& state)
{
    const int length = int(state.range(0));
    CanvasRig rig(
        QStringLiteral("导线"), 1920, 1080,
        [](ExperimentDocument& d) {
            bench::buildRandomCrowd(
                d, 300, 450, [&d](const QString& k, int x, int y) { return bench::placePart(d, k, x + 400, y + 200); });
        },
        RigChoices{.redraws = true});
    rig.client.resize(1920, 1080);
    rig.client.show();
    rig.repaint->redrawExperiment(1);
    QApplication::processEvents();

    // A wandering trail from the middle of the canvas, as a pupil's hand lays it.
    QRandomGenerator random(11);
    QList<QPoint> points = {QPoint(960, 540), QPoint(960, 540)};
    QPoint p = points.last();
    while (points.size() < length) {
        p += QPoint(random.bounded(-3, 4), random.bounded(-3, 4));
        p = QPoint(std::clamp(p.x(), 100, 1800), std::clamp(p.y(), 100, 1000));
        points.append(p);
    }
    rig.gesture.wirePending = 1;
    rig.gesture.pendingWireStart = rig.doc.componentList.at1(1).id + mark::Positive;
    rig.gesture.pendingWirePoints = points;
    QList<QPoint>& trail = rig.gesture.pendingWirePoints;
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 40;
        const QPoint at = points.last() + QPoint(step - 20, (step * 7) % 40 - 20);
        rig.canvas->onExperimentCanvasMouseMoved(at.x(), at.y());
        QApplication::processEvents();
        state.PauseTiming();
        trail.resize(length);  // the trail keeps its length from move to move
        state.ResumeTiming();
    }
    if (rig.gesture.wirePending != 1)
        state.SkipWithError("the wire was not pending");
}
BENCHMARK(BM_WireTrailMove)
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return qm::runOffscreenBenchmarks(argc, argv); }
