// The experiment repaint with hints (redrawExperiment(1)) of a crowded experiment: 100 parts of
// every kind in varied states, 150 wires, a few notes and arrows, offscreen. Goal: median <= 8 ms.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench/random_crowd.h"
#include "tests/render/render_bench.h"

namespace {

void buildCrowd(qm::test::RenderBench& b)
{
    qm::bench::buildRandomCrowd(b.doc, 100, 150,
                                [&b](const QString& kind, int x, int y) { return b.place(kind, x, y); });
    for (int n = 0; n < 5; ++n) {
        qm::Annotation note;
        note.x = 100 * n;
        note.y = 650;
        note.text = QStringLiteral("注释 %1\r\n第二行").arg(n);
        b.doc.annotationList.append(note);
        b.doc.arrowList.append(qm::Arrow{n % 2, 0xFF, 15, 3, 100 * n, 600, 60, -30});
    }
    b.circuit.flaskHeating = 1;
    b.solve();
}

void BM_RedrawExperimentWithHints(benchmark::State& state)
{
    qm::test::RenderBench b(1100, 700);
    buildCrowd(b);
    b.repaint->redrawExperiment(1);  // pictures rendered once, as after start-up
    for (auto _ : state) {
        b.motion.frame++;
        b.repaint->redrawExperiment(1);
        benchmark::DoNotOptimize(b.image().constBits());
    }
}
BENCHMARK(BM_RedrawExperimentWithHints)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
