// The experiment repaint with hints (redrawExperiment(1)) of a crowded experiment at 1100 x 700:
// 100, 300 or 1,000 parts of every kind in varied states, one and a half wires a part, a few notes
// and arrows, offscreen. Each step turns the clock one frame on (bells strike, motors turn), as
// the 100 ms clock does; the second figure repaints after a change the repaint cannot narrow
// down (every part moved by a pixel and back), the cost of a whole picture.
// Goals: 300 parts <= 6 ms, 1,000 parts <= 16 ms.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench/random_crowd.h"
#include "tests/render/render_bench.h"

namespace {

void buildCrowd(qm::test::RenderBench& b, int parts)
{
    qm::bench::buildRandomCrowd(b.doc, parts, parts * 3 / 2,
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
    buildCrowd(b, int(state.range(0)));
    b.repaint->redrawExperiment(1);  // pictures rendered once, as after start-up
    for (auto _ : state) {
        b.motion.frame++;
        b.repaint->redrawExperiment(1);
        benchmark::DoNotOptimize(b.image().constBits());
    }
}
BENCHMARK(BM_RedrawExperimentWithHints)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void BM_RedrawWholeExperiment(benchmark::State& state)
{
    qm::test::RenderBench b(1100, 700);
    buildCrowd(b, int(state.range(0)));
    b.repaint->redrawExperiment(1);
    int shift = 1;
    for (auto _ : state) {
        for (qm::Component& c : b.doc.componentList)
            c.x += shift;
        shift = -shift;
        b.repaint->redrawExperiment(1);
        benchmark::DoNotOptimize(b.image().constBits());
    }
}
BENCHMARK(BM_RedrawWholeExperiment)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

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
