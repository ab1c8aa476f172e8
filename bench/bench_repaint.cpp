// The experiment repaint with hints (redrawExperiment(1)) of a crowded experiment: 100 parts of
// every kind in varied states, 150 wires, a few notes and arrows, offscreen. Goal: median <= 8 ms.
#include <QApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

#include "tests/render/render_bench.h"

namespace {

void buildCrowd(qm::test::RenderBench& b)
{
    const QStringList kinds = {"电源",   "开关",   "双掷",   "电灯",   "电铃",     "电阻",     "电阻箱",
                               "变阻器", "电动机", "流计单", "流表双", "压表双",   "二极管",   "接线柱",
                               "流表单", "压表单", "电阻测试", "电热烧瓶", "温变电灯", "多用表"};
    QRandomGenerator random(6);
    for (int i = 0; i < 100; ++i) {
        const QString kind = kinds.at(i % kinds.size());
        const int index = b.place(kind, random.bounded(0, 950), random.bounded(0, 560));
        qm::Component& c = b.part(index);
        if (kind == qm::kind::Lamp || kind == qm::kind::TemperatureLamp)
            c.state = random.bounded(-1, 8);
        c.ringing = 1;
        c.motorSpeed = 2;
    }
    const auto& parts = b.doc.componentList;
    for (int w = 0; w < 150; ++w) {
        qm::Wire wire;
        wire.colour = int(random.bounded(0x1000000));
        const qm::Component& from = parts.at(random.bounded(int(parts.size())));
        const qm::Component& to = parts.at(random.bounded(int(parts.size())));
        const QPoint a(from.x + 20, from.y + 30), z(to.x + 20, to.y + 30);
        wire.points = {a, QPoint(a.x(), (a.y() + z.y()) / 2), QPoint(z.x(), (a.y() + z.y()) / 2), z};
        wire.startTerminal = from.id + qm::mark::Positive;
        wire.endTerminal = to.id + qm::mark::Negative;
        b.doc.wireList.append(wire);
    }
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
