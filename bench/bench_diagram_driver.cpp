// One refresh of the simplified diagram for a growing experiment: n pairs of lamps in parallel,
// the pairs in series on the source, with a resistor hanging from every fourth joint as a free
// branch. Measured apart: the netlist and the folds, then the whole run with the drawing on a
// canvas of the diagram's size. Goal: well under 100 ms for 100 pairs, so a refresh feels instant.
// 100 pairs are 226 parts: fold and draw (or, like the window, refuse a picture beyond the
// largest) with a median of 50 ms at most and a peak resident size of 100 MB at most ("peakMB",
// the process's peak so far: run one case alone to read it). 70 pairs are the largest ladder
// still drawn.
// The window: "电路图" clicked to the window painted, as CPU time and as the resident size above the
// process before the click ("aboveIdleMB"). Goals: the 70-pair ladder at most 150 ms and 60 MB,
// the random crowd of 300 parts at most 100 ms. The process's first window also brings in what
// every window needs (fonts, symbol pictures: some 14 MB more for the 70 pairs run alone): run the
// cases in order, as here, for the figures the goals are about.
#include <QApplication>
#include <QPointer>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#include "bench/offscreen_main.h"
#include "bench/place_part.h"
#include "bench/random_crowd.h"
#include "diagram/diagram_driver.h"
#include "diagram/drawer/diagram_context.h"
#include "diagram/drawer/diagram_symbols.h"
#include "diagram/window/diagram_drawing.h"
#include "diagram/window/diagram_window.h"
#include "platform/back_image_widget.h"
#include "platform/settings_values.h"
#include "platform/canvas.h"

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

// range(0): 0 the ladder of range(1) pairs, 1 the random crowd of range(1) parts (with half as
// many wires again).
void BM_OpenDiagramWindow(benchmark::State& state)
{
    ExperimentDocument doc;
    if (state.range(0) == 0) {
        const Experiment e = ladder(int(state.range(1)));
        for (const Component& c : e.parts)
            doc.componentList.append(c);
        for (const Wire& w : e.wires)
            doc.wireList.append(w);
    } else {
        const int parts = int(state.range(1));
        bench::buildRandomCrowd(doc, parts, parts * 3 / 2,
                                [&doc](const QString& k, int x, int y) { return bench::placePart(doc, k, x, y); });
    }
    BoardDocument board;
    SettingsValues settings;
    DiagramWindowServices services;
    services.experiment = &doc;
    services.board = &board;
    services.settings = &settings;
    DiagramState diagram;
    double above = 0;
    QSize canvas;
    int unpainted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        const double idle = residentMegabytes();
        state.ResumeTiming();
        QPointer<DiagramWindow> window;
        openDiagramWindow(window, diagram, services, diagramSource::Experiment);
        PaintCounter counter;
        if (window)
            window->canvas()->installEventFilter(&counter);
        for (int i = 0; i < 20 && window && counter.paints == 0; ++i)
            QApplication::processEvents();
        state.PauseTiming();
        above = std::max(above, residentMegabytes() - idle);
        unpainted += window && counter.paints == 0 ? 1 : 0;
        canvas = window ? window->canvas()->size() : QSize();
        delete window.data();
        state.ResumeTiming();
    }
    state.counters["aboveIdleMB"] = above;
    state.counters["width"] = canvas.width();
    state.counters["height"] = canvas.height();
    state.counters["unpainted"] = unpainted;
}
BENCHMARK(BM_OpenDiagramWindow)
    ->Args({0, 10})
    ->Args({0, 70})
    ->Args({1, 300})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace

int main(int argc, char** argv) { return runOffscreenBenchmarks(argc, argv); }
