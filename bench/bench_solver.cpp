// solveCircuit at scale. Goals, each measured in one run on one machine:
// - the 300-part bench circuit with 10 nonlinear parts (lamps that may burn, a temperature lamp,
//   diodes), fresh (no lamp burnt yet): median at most half ngspice's time per operating point of
//   the same netlist, taken as (`ngspice -b` with 1,000 more `op` analyses, each one's results
//   destroyed before the next - with one) / 1,000, printed after the benchmarks with the ratio,
//   both as CPU time (ngspice's process, the solves' thread) so that other load on the machine
//   moves the ratio little. Each analysis keeps a plot until it is destroyed and ngspice's cost
//   per `op` grows with the plots it keeps, so an analysis that keeps them is no fair peer. Each
//   repeated `op` reuses the circuit ngspice parsed and set up once; each timed solve likewise
//   reuses what the solve before it found of the unchanged wiring (the wires' ends, the analysis
//   of each matrix pattern), as a slider step does in the program. BM_SolveCircuitRewired prints
//   the solve that finds the wires' ends again;
// - 1,000 parts with wire loops (parallel rails closed by extra wires; the repaint bench's random
//   crowd): median at most 5 ms; the 3,000-part bench circuit fresh: at most 30 ms;
// - the bench circuit at 30 … 3,000 parts: the growth fitted to the CPU-time medians is printed.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench/growth_fit.h"
#include "bench/place_part.h"
#include "bench/random_crowd.h"
#include "model/components.h"
#include "solver/apparatus.h"
#include "solver/circuit_solver.h"
#include "tests/solver/random_circuits.h"
#include "tests/solver/spice_netlist.h"

namespace {

using namespace qm;
using namespace qm::test;

// A third of the parts are nodes tied by spanning resistors, one in thirty is nonlinear; at 300
// parts: 100 nodes and 10 nonlinear parts.
RandomCircuit benchCircuit(int parts = 300)
{
    CircuitGenerator generator(300);
    // clang-format off
    const std::vector<RandomPart> linear = {RandomPart::Resistor,     RandomPart::Source,        RandomPart::IdealAmmeter,
                                            RandomPart::RealAmmeter,  RandomPart::IdealVoltmeter, RandomPart::RealVoltmeter,
                                            RandomPart::Switch,       RandomPart::Rheostat,      RandomPart::DoubleThrow};
    // clang-format on
    const int nodes = parts / 3;
    const int nonlinearCount = std::max(1, parts / 30);
    RandomCircuit circuit = generator.make(nodes, parts - (nodes - 1) - nonlinearCount, linear);
    const RandomPart nonlinear[] = {RandomPart::TemperatureLamp, RandomPart::Diode, RandomPart::Diode,
                                    RandomPart::Diode};
    for (int i = 0; i < nonlinearCount; ++i)
        generator.addRandom(circuit, i < 4 ? nonlinear[i] : RandomPart::Lamp);
    return circuit;
}

// Burnt lamps stay burnt, so every timed solve starts again from the lamps as built: each one
// pays for the burn cascade, not only the first.
class FreshLamps {
public:
    explicit FreshLamps(const ExperimentDocument& doc)
    {
        for (const Component& c : doc.componentList)
            states_.push_back(c.state);
    }
    void restore(ExperimentDocument& doc) const
    {
        for (int i = 0; i < int(states_.size()); ++i)
            doc.componentList[i].state = states_[i];
    }

private:
    std::vector<int> states_;
};

void solveFresh(benchmark::State& state, ExperimentDocument& doc)
{
    const FreshLamps fresh(doc);
    SolverSettings settings;
    CircuitState result;
    for (auto _ : state) {
        fresh.restore(doc);
        solveCircuit(doc, settings, result);
        benchmark::DoNotOptimize(doc.componentList.first().current);
    }
    state.counters["parts"] = double(doc.componentList.size());
    if (!result.hints.failure.isEmpty())
        state.SkipWithError("the circuit was not solved");
}

void BM_SolveCircuit(benchmark::State& state)
{
    RandomCircuit circuit = benchCircuit(int(state.range(0)));
    solveFresh(state, circuit.doc);
}
BENCHMARK(BM_SolveCircuit)
    ->Arg(300)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The first solve after the wiring changed: every timed solve finds the wires' ends afresh.
void BM_SolveCircuitRewired(benchmark::State& state)
{
    RandomCircuit circuit = benchCircuit();
    ExperimentDocument& doc = circuit.doc;
    const FreshLamps fresh(doc);
    SolverSettings settings;
    CircuitState result;
    for (auto _ : state) {
        fresh.restore(doc);
        doc.wireList.detach();  // a new list, as any edit of the wires gives
        solveCircuit(doc, settings, result);
        benchmark::DoNotOptimize(doc.componentList.first().current);
    }
    state.counters["parts"] = double(doc.componentList.size());
}
BENCHMARK(BM_SolveCircuitRewired)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

// The solves that follow in the program: the lamps that burnt stay burnt.
void BM_SolveCircuitAgain(benchmark::State& state)
{
    RandomCircuit circuit = benchCircuit();
    SolverSettings settings;
    CircuitState result;
    solveCircuit(circuit.doc, settings, result);
    for (auto _ : state) {
        solveCircuit(circuit.doc, settings, result);
        benchmark::DoNotOptimize(circuit.doc.componentList.first().current);
    }
    state.counters["parts"] = double(circuit.parts.size());
}
BENCHMARK(BM_SolveCircuitAgain)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

Component& addPart(ExperimentDocument& doc, const QString& k)
{
    return doc.componentList.at1(bench::placePart(doc, k));
}

// A source and resistors in parallel between two rails of wires; each rail is closed into a ring by
// one more wire and crossed by a further wire every 50 parts.
ExperimentDocument parallelRails(int parts)
{
    ExperimentDocument doc;
    const QString source = addPart(doc, kind::PowerSource).id;
    QStringList ids;
    for (int i = 1; i < parts; ++i) {
        Component& r = addPart(doc, kind::Resistor);
        r.resistance = 100.0 + i;
        ids << r.id;
    }
    bench::placeWire(doc, source + mark::Positive, ids.first() + mark::Positive);
    bench::placeWire(doc, source + mark::Negative, ids.first() + mark::Negative);
    for (const QString& m : {mark::Positive, mark::Negative}) {
        for (int i = 1; i < ids.size(); ++i)
            bench::placeWire(doc, ids[i - 1] + m, ids[i] + m);
        bench::placeWire(doc, ids.last() + m, source + m);
        for (int i = 50; i < ids.size(); i += 50)
            bench::placeWire(doc, ids[i - 50] + m, ids[i] + m);
    }
    return doc;
}

void BM_SolveParallelRails(benchmark::State& state)
{
    ExperimentDocument doc = parallelRails(int(state.range(0)));
    solveFresh(state, doc);
}
BENCHMARK(BM_SolveParallelRails)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The repaint bench's crowd grown to the given parts, with half as many wires again.
void BM_SolveRandomCrowd(benchmark::State& state)
{
    ExperimentDocument doc;
    const int parts = int(state.range(0));
    bench::buildRandomCrowd(doc, parts, parts * 3 / 2, [&doc](const QString& k, int x, int y) {
        const int n = bench::placePart(doc, k, x, y);
        if (k == kind::Multimeter)
            doc.multimeterIndex = n;
        return n;
    });
    solveFresh(state, doc);
}
BENCHMARK(BM_SolveRandomCrowd)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

double medianSolveMilliseconds(RandomCircuit& circuit, int runs)
{
    const FreshLamps fresh(circuit.doc);
    SolverSettings settings;
    CircuitState result;
    const double median = bench::medianMilliseconds(runs, [&] {
        fresh.restore(circuit.doc);
        solveCircuit(circuit.doc, settings, result);
    });
    fresh.restore(circuit.doc);
    return median;
}

// The growth of the fresh solve (the burn cascade included: one lamp in about a hundred parts
// burns, one round each) and of the solve that follows (the lamps left burnt: one round).
void fitGrowth()
{
    std::vector<double> sizes, fresh, again;
    for (int parts : {30, 100, 300, 1000, 3000}) {
        RandomCircuit circuit = benchCircuit(parts);
        const int runs = parts >= 1000 ? 31 : 201;
        sizes.push_back(parts);
        fresh.push_back(medianSolveMilliseconds(circuit, runs));
        SolverSettings settings;
        CircuitState result;
        solveCircuit(circuit.doc, settings, result);
        again.push_back(medianSolveMilliseconds(circuit, runs));
        std::printf("bench circuit, %4d parts: fresh median %.4f ms CPU, again %.4f ms CPU\n", parts, fresh.back(),
                    again.back());
    }
    std::printf("fitted growth: fresh time ~ parts^%.2f, again ~ parts^%.2f\n", bench::growthExponent(sizes, fresh),
                bench::growthExponent(sizes, again));
}

// Median time of `ngspice -b` on a deck, process start included: its CPU time (the children's, as
// the solves' own are the thread's) and its wall time.
struct NgspiceTimes {
    double cpu;
    double wall;
};

NgspiceTimes ngspiceMilliseconds(const QString& ngspice, const QString& path, bool& solved)
{
    auto childrenCpu = [] {
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        return (double(usage.ru_utime.tv_sec) + double(usage.ru_stime.tv_sec)) * 1e3 +
               (double(usage.ru_utime.tv_usec) + double(usage.ru_stime.tv_usec)) * 1e-3;
    };
    std::vector<double> cpu, wall;
    for (int i = 0; i < 5; ++i) {
        QProcess run;
        const double cpuStart = childrenCpu();
        const auto start = std::chrono::steady_clock::now();
        run.start(ngspice, {QStringLiteral("-b"), path});
        run.waitForFinished(120000);
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        cpu.push_back(childrenCpu() - cpuStart);
        solved = run.exitStatus() == QProcess::NormalExit &&
                 !parseSpicePrint(QString::fromUtf8(run.readAllStandardOutput())).isEmpty();
    }
    for (auto* times : {&cpu, &wall})
        std::nth_element(times->begin(), times->begin() + times->size() / 2, times->end());
    return {cpu[cpu.size() / 2], wall[wall.size() / 2]};
}

bool writeDeck(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0;
}

void compareWithNgspice()
{
    RandomCircuit circuit = benchCircuit();
    const QString single = spiceDeck(circuit).text;  // fresh lamps, as every timed solve starts
    const double ours = medianSolveMilliseconds(circuit, 401);
    std::printf("solveCircuit, %d parts fresh: median %.4f ms CPU\n", int(circuit.parts.size()), ours);

    const QString ngspice = QStandardPaths::findExecutable(QStringLiteral("ngspice"));
    QTemporaryDir dir;
    if (ngspice.isEmpty() || !dir.isValid()) {
        std::printf("ngspice not found: no ratio\n");
        return;
    }
    // A thousand operating points more, each one's plot destroyed, then the deck's own op and print.
    QString repeated = single;
    const QString op = QStringLiteral("\nop\n");
    repeated.replace(op, QStringLiteral("\nrepeat 1000\nop\ndestroy all\nend\nop\n"));
    const QString onePath = dir.filePath(QStringLiteral("one.cir"));
    const QString manyPath = dir.filePath(QStringLiteral("many.cir"));
    if (!single.contains(op) || !writeDeck(onePath, single) || !writeDeck(manyPath, repeated))
        return;
    bool solvedOne = false, solvedMany = false;
    const NgspiceTimes one = ngspiceMilliseconds(ngspice, onePath, solvedOne);
    const NgspiceTimes many = ngspiceMilliseconds(ngspice, manyPath, solvedMany);
    const double perAnalysis = (many.cpu - one.cpu) / 1000.0;
    std::printf(
        "ngspice -b: 1 op %.1f ms CPU (%.1f ms wall), 1,001 op with destroy all %.1f ms CPU (%.1f ms wall)%s: "
        "%.4f ms CPU per operating point\n",
        one.cpu, one.wall, many.cpu, many.wall, solvedOne && solvedMany ? "" : " (no operating point printed)",
        perAnalysis);
    std::printf("solveCircuit / ngspice per operating point = %.2f (goal <= 0.5)\n", ours / perAnalysis);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    compareWithNgspice();
    fitGrowth();
    benchmark::Shutdown();
    return 0;
}
