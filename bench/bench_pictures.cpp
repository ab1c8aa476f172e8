// Costs behind the experiment repaint: rendering the apparatus pictures once, and drawing a
// scene of 100 cached pictures and 150 wires on a back canvas and copying it to the front.
#include "platform/canvas.h"
#include "render/pictures.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

// Built once on first call and shared by the benchmarks: twenty part kinds, in a fixed order that
// the scene benchmark indexes by i % size.
const QStringList& kinds()
{
    static const QStringList k = {"电源",   "开关",   "双掷",   "电灯",   "温变电灯", "电铃",    "电阻",
                                  "电阻箱", "变阻器", "电动机", "二极管", "接线柱",   "流表单",  "流表双",
                                  "压表单", "压表双", "流计单", "多用表", "电阻测试", "电热烧瓶"};
    return k;
}

void BM_RenderEveryPartPictureCold(benchmark::State& state)
{
    for (auto _ : state) {
        // A fresh cache each iteration, so each of the 20 kinds × 9 states (-1 to 7), 180
        // pictures, is rendered rather than looked up.
        qm::PictureCache cache;
        for (const QString& kind : kinds())
            for (int s = -1; s <= 7; ++s)
                benchmark::DoNotOptimize(cache.part({kind, s}).constBits());
    }
}
BENCHMARK(BM_RenderEveryPartPictureCold)->Unit(benchmark::kMillisecond);

// The parts box's twenty buttons from a fresh cache, as the program's start makes them.
void BM_PaletteButtonsCold(benchmark::State& state)
{
    for (auto _ : state) {
        qm::PictureCache cache;
        // Buttons are numbered 1 to 20, one per kind.
        for (int entry = 1; entry <= 20; ++entry)
            benchmark::DoNotOptimize(cache.paletteButton(entry).constBits());
    }
}
BENCHMARK(BM_PaletteButtonsCold)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DrawSceneOf100PartsAnd150Wires(benchmark::State& state)
{
    qm::PictureCache cache;
    const QStringList& k = kinds();
    // Warms only state 1, the one state the timed loop draws, so the loop measures drawing and
    // copying, not rendering.
    for (const QString& kind : k)
        cache.part({kind, 1});  // warm
    qm::PainterCanvas back(1100, 700);
    qm::PainterCanvas front(1100, 700);
    QList<QList<QPoint>> wires;
    for (int w = 0; w < 150; ++w) {
        QList<QPoint> pts;
        for (int i = 0; i < 12; ++i)
            pts.append({(w * 37 + i * 41) % 1050, (w * 53 + i * 29) % 650});
        wires.append(pts);
    }
    for (auto _ : state) {
        back.clear(0xFFFFFF);
        for (int i = 0; i < 100; ++i) {
            const QString& kind = k[i % k.size()];
            // Spreads the 100 pictures over the canvas; i = 3 lands at (291, 183).
            back.drawPicture((i * 97) % 900, (i * 61) % 500, cache.part({kind, 1}));
        }
        for (int w = 0; w < wires.size(); ++w) {
            // Each wire gets its own colour value, for example w = 10 gives 0x0000CA.
            back.setPen(qm::PenStyle::Solid, 3, 0x0000C0 + w);
            back.polyline(wires[w]);
        }
        front.copyFrom(back);
        benchmark::DoNotOptimize(front.image()->constBits());
    }
}
BENCHMARK(BM_DrawSceneOf100PartsAnd150Wires)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    // Offscreen is set only when the variable is unset, so a caller's platform choice stands.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
