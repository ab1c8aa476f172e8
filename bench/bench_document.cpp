// Serialise and parse an experiment of 500 parts and 1,000 wires: the work of every undo
// snapshot restored and of every file opened. Goal: median at most 5 ms per round trip.
// The undo snapshot every gesture pushes on an ordinary lesson of 30 parts: goal at most 0.5 ms.
#include <benchmark/benchmark.h>

#include "bench/freed_memory_use.h"
#include "bench/repetition_spread.h"
#include "model/components.h"
#include "model/document_text.h"
#include "model/undo.h"

namespace {

// Builds the 500 parts by cycling through the kind table; the fourth argument restarts at 1 and
// rises by one for each full pass of the table, so the first pass of kinds gets 1, the next pass
// 2. Positions (i * 37) % 900 and (i * 53) % 600 spread the parts over a 900 x 600 area.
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
        // Each wire gets 12 points, stepping 7 px right and 5 px down from a start that shifts
        // with i.
        for (int p = 0; p < 12; ++p)
            w.points.append(QPoint(100 + i % 700 + p * 7, 50 + (i * 3) % 500 + p * 5));
        // The modulus keeps the colour within 24 bits.
        w.colour = i * 97 % 0xFFFFFF;
        w.startTerminal = doc.componentList.at(i % 500).id + mark::Positive;
        // Four wires in five get an end terminal; every fifth one (i = 0, 5, 10, …) keeps an empty
        // end, so loose wire ends are part of the round trip.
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

// Each iteration serialises and parses again; "chars" reports the text length of the last pass.
void BM_ExperimentRoundTrip(benchmark::State& state)
{
    const qm::ExperimentDocument doc = bigExperiment();
    qsizetype chars = 0;
    for (auto _ : state) {
        const QString text = qm::experimentDocumentText(doc);
        qm::ExperimentDocument back;
        // A parse failure marks the run as failed instead of timing a broken document.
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

// The text is built once outside the loop, and each pass parses into a fresh document.
void BM_ExperimentParse(benchmark::State& state)
{
    const QString text = qm::experimentDocumentText(bigExperiment());
    for (auto _ : state) {
        qm::ExperimentDocument back;
        benchmark::DoNotOptimize(qm::parseDocument(text, back));
    }
}

// A lesson's bench: 30 parts, each wired to the next, and a note.
qm::ExperimentDocument lesson()
{
    using namespace qm;
    ExperimentDocument doc;
    const QList<KindInfo>& kinds = kindTable();
    for (int i = 0; i < 30; ++i) {
        Component c;
        // Lays the 30 parts on a grid of 6 columns, 140 px apart, in rows 110 px apart.
        initComponent(kinds.at(i % kinds.size()).kind, doc.componentList, kExperimentMode, 1, 40 + (i % 6) * 140,
                      40 + (i / 6) * 110, c);
        doc.componentList.append(c);
    }
    // i + 1 < 30 gives 29 wires, each from part i's negative terminal to part i + 1's positive
    // one.
    for (int i = 0; i + 1 < 30; ++i) {
        Wire w;
        w.points = {QPoint(60 + (i % 6) * 140, 60 + (i / 6) * 110), QPoint(120 + (i % 6) * 140, 60 + (i / 6) * 110),
                    QPoint(200 + (i % 6) * 140, 70 + (i / 6) * 110)};
        w.startTerminal = doc.componentList.at(i).id + mark::Negative;
        w.endTerminal = doc.componentList.at(i + 1).id + mark::Positive;
        doc.wireList.append(w);
    }
    doc.annotationList.append(Annotation{
        .x = 20, .y = 560, .width = 300, .height = 40, .text = QStringLiteral("闭合开关，读出电流表的示数。")});
    return doc;
}

// One gesture's snapshot: the document text, compressed onto the history.
void BM_LessonUndoSnapshot(benchmark::State& state)
{
    qm::ExperimentDocument doc = lesson();
    // Faults are read before and after the whole loop; kAvgIterations divides the difference by
    // the iteration count, giving faults per snapshot.
    const long faultsBefore = qm::bench::minorFaults();
    for (auto _ : state)
        qm::pushExperimentSnapshot(doc);
    state.counters["faults"] =
        benchmark::Counter(double(qm::bench::minorFaults() - faultsBefore), benchmark::Counter::kAvgIterations);
    state.counters["parts"] = double(doc.componentList.size());
}

}  // namespace

// Nine repetitions with only the aggregates reported, so the median can be checked against the
// goal.
BENCHMARK(BM_ExperimentRoundTrip)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ExperimentSerialise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExperimentParse)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_LessonUndoSnapshot)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->Apply(qm::bench::reportMinAndMax)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    // Runs before any benchmark so that every run allocates under the same freed-memory setting as
    // the program.
    qm::bench::keepFreedMemoryAsTheProgramDoes();
    benchmark::Initialize(&argc, argv);
    // An argument the library does not recognise ends the program with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
