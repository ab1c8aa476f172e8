// solveCircuit on a generated experiment of 300 parts, 10 of them nonlinear (lamps that may burn, a
// temperature lamp, diodes); goal: median at most 2 ms, the burn cascade included. After the
// benchmarks, the same circuit goes once through `ngspice -b` (process start included, as a user of
// ngspice would pay it) and the two times are printed as a ratio.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "solver/apparatus.h"
#include "solver/circuit_solver.h"
#include "tests/solver/random_circuits.h"
#include "tests/solver/spice_netlist.h"

namespace {

using namespace qm;
using namespace qm::test;

RandomCircuit benchCircuit()
{
    CircuitGenerator generator(300);
    const std::vector<RandomPart> linear = {RandomPart::Resistor,     RandomPart::Source,        RandomPart::IdealAmmeter,
                                            RandomPart::RealAmmeter,  RandomPart::IdealVoltmeter, RandomPart::RealVoltmeter,
                                            RandomPart::Switch,       RandomPart::Rheostat,      RandomPart::DoubleThrow};
    const int nodes = 100;  // 99 spanning resistors
    RandomCircuit circuit = generator.make(nodes, 300 - (nodes - 1) - 10, linear);
    const RandomPart nonlinear[] = {RandomPart::TemperatureLamp, RandomPart::Diode, RandomPart::Diode, RandomPart::Diode};
    for (int i = 0; i < 10; ++i)
        generator.addRandom(circuit, i < 4 ? nonlinear[i] : RandomPart::Lamp);
    return circuit;
}

// Burnt lamps stay burnt, so every timed solve starts again from the lamps as built: each one
// pays for the burn cascade, not only the first.
class FreshLamps {
public:
    explicit FreshLamps(const RandomCircuit& circuit)
    {
        for (const Component& c : circuit.doc.componentList)
            states_.push_back(c.state);
    }
    void restore(RandomCircuit& circuit) const
    {
        for (int i = 0; i < int(states_.size()); ++i)
            circuit.doc.componentList[i].state = states_[i];
    }

private:
    std::vector<int> states_;
};

void BM_SolveCircuit(benchmark::State& state)
{
    RandomCircuit circuit = benchCircuit();
    const FreshLamps fresh(circuit);
    SolverSettings settings;
    CircuitState result;
    for (auto _ : state) {
        fresh.restore(circuit);
        solveCircuit(circuit.doc, settings, result);
        benchmark::DoNotOptimize(circuit.doc.componentList.first().current);
    }
    state.counters["parts"] = double(circuit.parts.size());
}
BENCHMARK(BM_SolveCircuit)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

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

double medianSolveMilliseconds(RandomCircuit& circuit)
{
    const FreshLamps fresh(circuit);
    SolverSettings settings;
    CircuitState result;
    std::vector<double> times;
    for (int i = 0; i < 201; ++i) {
        const auto start = std::chrono::steady_clock::now();
        fresh.restore(circuit);
        solveCircuit(circuit.doc, settings, result);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

void compareWithNgspice()
{
    RandomCircuit circuit = benchCircuit();
    const double ours = medianSolveMilliseconds(circuit);
    int burnt = 0;
    for (const Component& c : circuit.doc.componentList)
        burnt += (c.kind == kind::Lamp || c.kind == kind::TemperatureLamp) && c.state == kLampBurnt ? 1 : 0;
    std::printf("solveCircuit, %d parts: median %.3f ms (goal <= 2 ms); %d lamps burn in each solve\n",
                int(circuit.parts.size()), ours, burnt);

    const QString ngspice = QStandardPaths::findExecutable(QStringLiteral("ngspice"));
    QTemporaryDir dir;
    if (ngspice.isEmpty() || !dir.isValid()) {
        std::printf("ngspice not found: no ratio\n");
        return;
    }
    const QString path = dir.filePath(QStringLiteral("bench.cir"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(spiceDeck(circuit).text.toUtf8());
    file.close();
    QProcess run;
    const auto start = std::chrono::steady_clock::now();
    run.start(ngspice, {QStringLiteral("-b"), path});
    run.waitForFinished(60000);
    const double theirs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const bool solved = run.exitStatus() == QProcess::NormalExit && !parseSpicePrint(QString::fromUtf8(run.readAllStandardOutput())).isEmpty();
    std::printf("ngspice -b on the same circuit: %.3f ms%s; ratio ngspice / solveCircuit = %.1f\n", theirs,
                solved ? "" : " (no operating point printed)", theirs / ours);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    compareWithNgspice();
    benchmark::Shutdown();
    return 0;
}
