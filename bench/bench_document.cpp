// Serialise and parse an experiment of 500 parts and 1,000 wires: the work of every undo
// snapshot restored and of every file opened. Goal: median at most 5 ms per round trip.
#include <benchmark/benchmark.h>

#include "model/components.h"
#include "model/document_text.h"

namespace {

qm::ExperimentDocument bigExperiment()
{
    using namespace qm;
    ExperimentDocument doc;
    const QList<KindInfo>& kinds = kindTable();
    for (int i = 0; i < 500; ++i) {
        const KindInfo& k = kinds.at(i % kinds.size());
        Component c;
        initComponent(k.kind, doc.componentList, kExperimentMode, i / int(kinds.size()) + 1, (i * 37) % 900,
                      (i * 53) % 600, c);
        doc.componentList.append(c);
    }
    for (int i = 0; i < 1000; ++i) {
        Wire w;
        for (int p = 0; p < 12; ++p)
            w.points.append(QPoint(100 + i % 700 + p * 7, 50 + (i * 3) % 500 + p * 5));
        w.colour = i * 97 % 0xFFFFFF;
        w.startTerminal = doc.componentList.at(i % 500).id + mark::Positive;
        w.endTerminal = i % 5 ? doc.componentList.at((i * 7) % 500).id + mark::Negative : QString();
        doc.wireList.append(w);
    }
    for (int i = 0; i < 20; ++i)
        doc.annotationList.append(Annotation{
            .x = i * 10, .y = i * 20, .width = 200, .height = 40, .text = QStringLiteral("电流表的读数\r\n为 0.3A|‖")});
    for (int i = 0; i < 20; ++i)
        doc.arrowList.append(Arrow{.x = i, .y = i, .dx = 40, .dy = -30});
    return doc;
}

void BM_ExperimentRoundTrip(benchmark::State& state)
{
    const qm::ExperimentDocument doc = bigExperiment();
    qsizetype chars = 0;
    for (auto _ : state) {
        const QString text = qm::experimentDocumentText(doc);
        qm::ExperimentDocument back;
        if (!qm::parseDocument(text, back))
            state.SkipWithError("the document text did not parse");
        chars = text.size();
        benchmark::DoNotOptimize(back.componentList.size());
    }
    state.counters["chars"] = double(chars);
}

void BM_ExperimentSerialise(benchmark::State& state)
{
    const qm::ExperimentDocument doc = bigExperiment();
    for (auto _ : state)
        benchmark::DoNotOptimize(qm::experimentDocumentText(doc).size());
}

void BM_ExperimentParse(benchmark::State& state)
{
    const QString text = qm::experimentDocumentText(bigExperiment());
    for (auto _ : state) {
        qm::ExperimentDocument back;
        benchmark::DoNotOptimize(qm::parseDocument(text, back));
    }
}

}  // namespace

BENCHMARK(BM_ExperimentRoundTrip)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ExperimentSerialise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExperimentParse)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
