// One tick of the 100 ms clock in a 100-part experiment with two running motors and a heating
// flask. Goal: median <= 8 ms. The tick asks for a repaint every time here (the flask heats); the
// second case stands a drawing of every part's picture on a back canvas in for that repaint, the
// third runs the program's own repaint of the experiment onto an offscreen canvas widget.
// The last ticks a crowd of 100, 300 or 1,000 parts whose motors turn and bells ring, with the
// program's repaint and the shown canvas painted after it; it reports the share of one core the
// clock takes while nobody touches the program (a tick every 100 ms). Goal: <= 5 % at 1,000 parts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>
#include <memory>

#include "bench/random_crowd.h"
#include "bench/place_part.h"
#include "platform/back_image_widget.h"
#include "platform/canvas.h"
#include "render/pictures.h"
#include "platform/settings_values.h"
#include "render/experiment_clock.h"
#include "render/experiment_repaint.h"
#include "solver/circuit_solver.h"

using namespace qm;

namespace {

ExperimentDocument hundredParts()
{
    ExperimentDocument doc;
    auto add = [&](const QString& k, const QString& id, int x, int y) -> Component& {
        Component c;
        c.kind = k;
        c.id = id;
        c.label = id;
        c.x = x;
        c.y = y;
        doc.componentList.append(c);
        return doc.componentList.last();
    };
    add(kind::PowerSource, QStringLiteral("电源1"), 10, 10).value = 6.0;
    add(kind::Flask, QStringLiteral("电热烧瓶1"), 200, 10).resistance = 10.0;
    for (int m = 1; m <= 2; ++m) {
        Component& motor = add(kind::Motor, QStringLiteral("电动机%1").arg(m), 350 + 180 * m, 10);
        motor.voltageRating = 6.0;
        motor.extra = 3.0;
    }
    for (int r = 1; r <= 96; ++r)
        add(kind::Resistor, QStringLiteral("电阻%1").arg(r), 10 + (r % 8) * 160, 450 + (r / 8) * 50).resistance =
            10.0 * r;
    auto wire = [&](const QString& a, const QString& b) {
        Wire w;
        w.points = {QPoint(0, 0), QPoint(10, 10)};
        w.startTerminal = a;
        w.endTerminal = b;
        doc.wireList.append(w);
    };
    // The flask and both motors across the source; the resistors in a chain across it too.
    for (const QString& id : {QStringLiteral("电热烧瓶1"), QStringLiteral("电动机1"), QStringLiteral("电动机2")}) {
        wire(QStringLiteral("电源1∧"), id + QStringLiteral("∧"));
        wire(id + QStringLiteral("∨"), QStringLiteral("电源1∨"));
    }
    wire(QStringLiteral("电源1∧"), QStringLiteral("电阻1∧"));
    for (int r = 1; r < 96; ++r)
        wire(QStringLiteral("电阻%1∨").arg(r), QStringLiteral("电阻%1∧").arg(r + 1));
    wire(QStringLiteral("电阻96∨"), QStringLiteral("电源1∨"));
    SolverSettings settings;
    CircuitState state;
    solveCircuit(doc, settings, state);
    return doc;
}

// Ticks a clock of the 100-part experiment, shown and never frozen; repaint gets the clock for the
// motor frames and flask temperatures it draws.
void runTicks(benchmark::State& state, ExperimentDocument& doc,
              const std::function<void(const ExperimentClock&, int)>& repaint)
{
    // Shown and never frozen (the clock's stop at its last minute is undone every tick).
    struct BenchClockHost final : ClockHost {
        const std::function<void(const ExperimentClock&, int)>& repaint;
        const ExperimentClock* clock = nullptr;
        bool frozen = false;
        explicit BenchClockHost(const std::function<void(const ExperimentClock&, int)>& r) : repaint(r) {}
        bool clockShown() const override { return true; }
        bool clockFrozen() const override { return frozen; }
        void setClockFrozen(bool f) override { frozen = f; }
        void redrawWithoutHints() override { repaint(*clock, 0); }
    } host(repaint);
    ExperimentClock clock(doc, host, nullptr);
    host.clock = &clock;
    for (auto _ : state) {
        host.frozen = false;
        benchmark::DoNotOptimize(clock.tick());
    }
}

void BM_ClockTick(benchmark::State& state)
{
    ExperimentDocument doc = hundredParts();
    runTicks(state, doc, [](const ExperimentClock&, int) {});
}
BENCHMARK(BM_ClockTick)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ClockTickWithPictureRepaint(benchmark::State& state)
{
    ExperimentDocument doc = hundredParts();
    PictureCache pictures;
    PainterCanvas back(1400, 900);
    runTicks(state, doc, [&](const ExperimentClock& clock, int) {
        back.clear(0xFFFFFF);
        for (const Component& c : doc.componentList) {
            PartLook look{c.kind, c.state, c.state2};
            if (c.kind == kind::Motor)
                look.frame = clock.motorFrame(c.id);
            back.drawPicture(c.x, c.y, pictures.part(look));
        }
    });
}
BENCHMARK(BM_ClockTickWithPictureRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The program's repaint of an experiment on a canvas widget of a size, for the clock to drive.
struct RepaintRig {
    ExperimentDocument& doc;
    SettingsValues settings;
    CircuitState circuit;
    CanvasGesture gesture;
    ApparatusMotion motion;
    PictureCache pictures;
    const int colour = 0, frozen = 0, hintsHidden = 0;
    const QString usage;
    BackImageWidget display;
    std::unique_ptr<ExperimentRepaint> repaint;

    RepaintRig(ExperimentDocument& experiment, QSize size) : doc(experiment)
    {
        display.resize(size);
        repaint = std::make_unique<ExperimentRepaint>(
            RepaintSources{doc, settings, circuit, gesture, motion, pictures, colour, frozen, hintsHidden, usage},
            display);
    }
    void redraw(const ExperimentClock& clock, int withHints)
    {
        motion = motionOf(clock, doc);
        repaint->redrawExperiment(withHints);
    }
};

void BM_ClockTickWithExperimentRepaint(benchmark::State& state)
{
    ExperimentDocument doc = hundredParts();
    RepaintRig rig(doc, QSize(1400, 900));
    runTicks(state, doc, [&](const ExperimentClock& clock, int withHints) { rig.redraw(clock, withHints); });
}
BENCHMARK(BM_ClockTickWithExperimentRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ClockTickIdleCrowd(benchmark::State& state)
{
    ExperimentDocument doc;
    bench::buildRandomCrowd(doc, int(state.range(0)), int(state.range(0)) * 3 / 2,
                            [&doc](const QString& k, int x, int y) { return bench::placePart(doc, k, x, y); });
    RepaintRig rig(doc, QSize(1100, 700));
    rig.display.show();
    rig.repaint->redrawExperiment(1);
    QApplication::processEvents();
    runTicks(state, doc, [&](const ExperimentClock& clock, int withHints) {
        rig.redraw(clock, withHints);
        QApplication::processEvents();  // the canvas shows the new picture
    });
    // A tick every 100 ms: the share of a core is the CPU seconds of one tick times a thousand.
    state.counters["core_percent"] = benchmark::Counter(double(state.iterations()) / 1000.0,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// The process's CPU time: Qt hands large copies to worker threads, and they count too.
BENCHMARK(BM_ClockTickIdleCrowd)
    ->MeasureProcessCPUTime()
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
