// One refresh of the simplified diagram for a growing experiment: n pairs of lamps in parallel,
// the pairs in series on the source, with a resistor hanging from every fourth joint as a free
// branch. Measured apart: the netlist and the folds, then the whole run with the drawing on a
// canvas of the diagram's size. Goal: well under 100 ms for 100 pairs, so a refresh feels instant.
// 100 pairs are 226 parts: fold and draw (or, like the window, refuse a picture beyond the
// largest) with a median of 50 ms at most and a peak resident size of 100 MB at most ("peakMB",
// the process's peak so far: run one case alone to read it). 70 pairs are the largest ladder
// still drawn.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "bench/offscreen_main.h"
#include "diagram/diagram_driver.h"
#include "diagram/drawer/diagram_context.h"
#include "diagram/drawer/diagram_symbols.h"
#include "diagram/window/diagram_drawing.h"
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

}  // namespace

int main(int argc, char** argv) { return runOffscreenBenchmarks(argc, argv); }
