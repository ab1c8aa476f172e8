// One refresh of the simplified diagram for a growing experiment: n pairs of lamps in parallel,
// the pairs in series on the source, with a resistor hanging from every fourth joint as a free
// branch. Measured apart: the netlist and the folds, then the whole run with the drawing on a
// canvas of the diagram's size. Goal: well under 100 ms for 100 pairs, so a refresh feels instant.
// 100 pairs are 226 parts: fold and draw (or, like the window, refuse a picture beyond the
// largest) with a median of 50 ms at most and a peak resident size of 100 MB at most ("peakMB",
// the process's peak so far: run one case alone to read it). 70 pairs are the largest ladder
// still drawn.
// The window as a pupil meets it: "电路图" clicked for the first time in a freshly started program
// (a process of its own each repetition, the experiment in place and the main window painted), to
// the diagram window painted. The time is the CPU time of the whole process, every thread (the CPU
// column is this benchmark's own, waiting); the counters give the part of it spent in the kernel
// ("systemMs": chiefly handing over the picture's fresh pages), the wall time ("wallMs"), the page
// faults, the resident size the click adds to what the program held before it ("aboveIdleMB",
// from the process's high-water mark) and the CPU time of the whole program run ("programCpuMs").
// Goals: the 70-pair ladder at most 150 ms and 60 MB, the random crowd of 300 parts at most
// 100 ms. The window opened again in a process that has opened it before is measured apart
// ("warm"): fonts and symbol pictures are in by then, so it is not what the first click costs.
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "app/application.h"
#include "app/main_window.h"
#include "bench/offscreen_main.h"
#include "bench/place_part.h"
#include "bench/process_start.h"
#include "bench/repetition_spread.h"
#include "bench/random_crowd.h"
#include "diagram/diagram_driver.h"
#include "diagram/drawer/diagram_context.h"
#include "diagram/drawer/diagram_symbols.h"
#include "diagram/window/diagram_drawing.h"
#include "diagram/window/diagram_window.h"
#include "platform/back_image_widget.h"
#include "platform/canvas.h"
#include "platform/settings_store.h"
#include "platform/settings_values.h"

using namespace qm;

namespace {

Wire wire(const QString& from, const QString& to)
{
    Wire w;
    w.startTerminal = from;
    w.endTerminal = to;
    return w;
}

struct Experiment {
    QList<Component> parts;
    QList<Wire> wires;
};

Experiment ladder(int pairs)
{
    Experiment e;
    Component source;
    source.id = QStringLiteral("电源1");
    source.kind = kind::PowerSource;
    e.parts << source;
    QString joint = QStringLiteral("电源1∧");
    for (int k = 1; k <= pairs; ++k) {
        const QString a = QStringLiteral("电灯%1").arg(2 * k - 1), b = QStringLiteral("电灯%1").arg(2 * k);
        for (const QString& id : {a, b}) {
            Component lamp;
            lamp.id = id;
            lamp.kind = kind::Lamp;
            e.parts << lamp;
        }
        e.wires << wire(joint, a + QStringLiteral("∧")) << wire(joint, b + QStringLiteral("∧"))
                << wire(a + QStringLiteral("∨"), b + QStringLiteral("∨"));
        joint = a + QStringLiteral("∨");
        if (k % 4 == 0) {
            Component resistor;
            resistor.id = QStringLiteral("电阻%1").arg(k);
            resistor.kind = kind::Resistor;
            e.parts << resistor;
            e.wires << wire(joint, resistor.id + QStringLiteral("∧"));
        }
    }
    e.wires << wire(joint, QStringLiteral("电源1∨"));
    return e;
}

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

void BM_FoldDiagram(benchmark::State& state)
{
    const Experiment e = ladder(int(state.range(0)));
    for (auto _ : state) {
        FoldedDiagram d = foldDiagram(diagramSource::Experiment, e.parts, e.wires, {});
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_FoldDiagram)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_FoldAndDrawDiagram(benchmark::State& state)
{
    const Experiment e = ladder(int(state.range(0)));
    DiagramSymbolPictures pictures;
    pictures.load();
    for (auto _ : state) {
        FoldedDiagram d = foldDiagram(diagramSource::Experiment, e.parts, e.wires, {});
        const DiagramLayout l = layoutDiagram(d, 0, 96, 56);
        const bool fits = diagramFits(l);
        if (fits) {
            PainterCanvas canvas(l.canvasWidth, l.canvasHeight);
            DiagramContext context(canvas, pictures, d.threeTerminalTable);
            drawFoldedDiagram(context, d, l, 96, 56);
            benchmark::DoNotOptimize(canvas.image());
        }
        state.counters["free"] = d.freeCount;
        state.counters["width"] = l.canvasWidth;
        state.counters["height"] = l.canvasHeight;
        state.counters["drawn"] = fits ? 1 : 0;
    }
    state.counters["peakMB"] = peakResidentMegabytes();
}
BENCHMARK(BM_FoldAndDrawDiagram)->Arg(10)->Arg(70)->Arg(100)->Unit(benchmark::kMillisecond);

double residentMegabytes()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The process's high-water mark of its resident size, in megabytes.
double peakResidentSinceReset()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;  // kilobytes
    }
    return 0;
}

// Counts the canvas's paints, so that a run is timed up to the window's first paint.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Handles events until the widget has been painted, as far as twenty rounds; false when it was not.
bool paintedSoon(QWidget& widget)
{
    PaintCounter counter;
    widget.installEventFilter(&counter);
    for (int i = 0; i < 20 && counter.paints == 0; ++i)
        QApplication::processEvents();
    widget.removeEventFilter(&counter);
    return counter.paints > 0;
}

// kind 0: the ladder of `size` pairs; 1: the random crowd of `size` parts (with half as many wires
// again).
void buildCase(ExperimentDocument& doc, int kind, int size)
{
    if (kind == 0) {
        const Experiment e = ladder(size);
        for (const Component& c : e.parts)
            doc.componentList.append(c);
        for (const Wire& w : e.wires)
            doc.wireList.append(w);
    } else {
        bench::buildRandomCrowd(doc, size, size * 3 / 2,
                                [&doc](const QString& k, int x, int y) { return bench::placePart(doc, k, x, y); });
    }
}

double milliseconds(const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; }
double cpuMilliseconds(const rusage& u) { return milliseconds(u.ru_utime) + milliseconds(u.ru_stime); }

// The fresh program's side (this program, started with QM_DIAGRAM_CHILD="kind,size"): the
// program started as its main does, with the settings in memory; the case's experiment put in and
// drawn; then "电路图" clicked once. Prints what the click cost.
int openDiagramInFreshProgram(int argc, char** argv, int kind, int size)
{
    QApplication app(argc, argv);
    installProgramFont();
    Application quenmoor(std::make_unique<MemorySettingsStore>(), modelDocumentServices());
    quenmoor.start(StartOptions());
    buildCase(quenmoor.experiment(), kind, size);
    quenmoor.solveCircuit();
    quenmoor.redrawExperiment(1);
    if (!paintedSoon(quenmoor.window()))
        return 1;
    // What the start left queued (the maximised window's layout, the experiment's repaint) is done
    // before a pupil could reach the button.
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();
    // The high-water mark starts again at what the program holds now (Linux 4.0 and later).
    std::ofstream("/proc/self/clear_refs") << "5";
    const double idle = residentMegabytes();
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const auto clicked = std::chrono::steady_clock::now();
    quenmoor.window().action(QStringLiteral("工具条:电路图"))->trigger();
    DiagramWindow* window = quenmoor.diagramWindow();
    const bool painted = window && paintedSoon(*window->canvas());
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - clicked).count();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    if (!painted)
        return 1;
    std::printf(
        "opened cpu_ms %.3f system_ms %.3f wall_ms %.3f faults %ld above_mb %.2f peak_mb %.2f width %d "
        "height %d\n",
        cpuMilliseconds(after) - cpuMilliseconds(before), milliseconds(after.ru_stime) - milliseconds(before.ru_stime),
        wallMs, after.ru_minflt - before.ru_minflt, peakResidentSinceReset() - idle, peakResidentSinceReset(),
        window->canvas()->width(), window->canvas()->height());
    return 0;
}

// range(0), range(1): the case, as buildCase. One fresh program a repetition.
void BM_FirstDiagramOpenInFreshProgram(benchmark::State& state)
{
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    const std::string which = std::to_string(state.range(0)) + "," + std::to_string(state.range(1));
    setenv("QM_DIAGRAM_CHILD", which.c_str(), 1);
    setenv("QM_SETTINGS_BACKEND", "memory", 1);
    for (auto _ : state) {
        const ProgramRun run = runProgram(self);
        double cpuMs = 0, systemMs = 0, wallMs = 0, aboveMB = 0, peakMB = 0;
        long faults = 0;
        int width = 0, height = 0;
        const auto at = run.output.find("opened ");
        if (!run.ran || at == std::string::npos ||
            std::sscanf(run.output.c_str() + at,
                        "opened cpu_ms %lf system_ms %lf wall_ms %lf faults %ld above_mb %lf peak_mb %lf width %d "
                        "height %d",
                        &cpuMs, &systemMs, &wallMs, &faults, &aboveMB, &peakMB, &width, &height) != 8) {
            state.SkipWithError("the fresh program did not paint its diagram window");
            break;
        }
        state.SetIterationTime(cpuMs / 1e3);
        state.counters["systemMs"] = systemMs;
        state.counters["wallMs"] = wallMs;
        state.counters["faults"] = double(faults);
        state.counters["aboveIdleMB"] = aboveMB;
        state.counters["peakMB"] = peakMB;
        state.counters["programCpuMs"] = cpuMilliseconds(run.usage);
        state.counters["width"] = width;
        state.counters["height"] = height;
    }
    unsetenv("QM_DIAGRAM_CHILD");
}
BENCHMARK(BM_FirstDiagramOpenInFreshProgram)
    ->Args({0, 10})
    ->Args({0, 70})
    ->Args({1, 300})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->Apply(bench::reportMinAndMax)
    ->ReportAggregatesOnly(true);

// Warm: the window opened again and again in this process, after the first open; CPU time of the
// main thread, the resident size the largest open added.
void BM_ReopenDiagramWindowWarm(benchmark::State& state)
{
    ExperimentDocument doc;
    buildCase(doc, int(state.range(0)), int(state.range(1)));
    BoardDocument board;
    SettingsValues settings;
    DiagramWindowServices services;
    services.experiment = &doc;
    services.board = &board;
    services.settings = &settings;
    DiagramState diagram;
    auto open = [&] {
        QPointer<DiagramWindow> window;
        openDiagramWindow(window, diagram, services, diagramSource::Experiment);
        const bool painted = window && paintedSoon(*window->canvas());
        return std::pair{window, painted};
    };
    delete open().first.data();  // the first open, not measured
    double above = 0;
    QSize canvas;
    int unpainted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        const double idle = residentMegabytes();
        state.ResumeTiming();
        const auto [window, painted] = open();
        state.PauseTiming();
        above = std::max(above, residentMegabytes() - idle);
        unpainted += window && !painted ? 1 : 0;
        canvas = window ? window->canvas()->size() : QSize();
        delete window.data();
        state.ResumeTiming();
    }
    state.SetLabel("warm: opened before in this process");
    state.counters["aboveIdleMB"] = above;
    state.counters["width"] = canvas.width();
    state.counters["height"] = canvas.height();
    state.counters["unpainted"] = unpainted;
}
BENCHMARK(BM_ReopenDiagramWindowWarm)
    ->Args({0, 10})
    ->Args({0, 70})
    ->Args({1, 300})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
    if (const char* child = std::getenv("QM_DIAGRAM_CHILD")) {
        int kind = 0, size = 0;
        if (std::sscanf(child, "%d,%d", &kind, &size) != 2)
            return 1;
        return openDiagramInFreshProgram(argc, argv, kind, size);
    }
    return runOffscreenBenchmarks(argc, argv);
}
