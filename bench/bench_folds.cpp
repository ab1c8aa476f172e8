// Folding a ladder of two-terminal parts (series arms along the top, shunt rungs to the bottom
// rail) down to the virtual source's two nodes with the layout-mode folds: one section a pass, so
// the loop runs as many passes as the ladder has sections. Goal: median <= 10 ms for 1,600 parts,
// in every fresh process.
// The run from 50 to 1,600 parts fits the growth: the BigO line, and the exponent fitted to the
// medians, printed after the benchmarks with the fastest and slowest single run beside each.
// "faults" counts the page faults of one run to the end: memory the allocator gives back to the
// system after a run and takes again for the next costs a fault a page, which on a machine where
// faults are dear (a virtual one) doubles the run's time. The program keeps freed memory, and so does
// this benchmark (bench/freed_memory_use.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/freed_memory_use.h"
#include "bench/growth_fit.h"
#include "bench/repetition_spread.h"
#include "diagram/fold/layout_folds.h"

using namespace qm;

namespace {

QString arm(int k, const QString& mark) { return QStringLiteral("电阻%1").arg(2 * k - 1) + mark; }
QString rung(int k, const QString& mark) { return QStringLiteral("电阻%1").arg(2 * k) + mark; }

// The wires of a ladder of 2 * sections parts on the source "电源1".
QList<Wire> ladderWires(int sections)
{
    QList<Wire> wires;
    auto wire = [&](const QString& a, const QString& b) {
        Wire w;
        w.startTerminal = a;
        w.endTerminal = b;
        wires.append(w);
    };
    wire(QStringLiteral("拟电源1∧"), arm(1, mark::Positive));
    for (int k = 1; k <= sections; ++k) {
        wire(arm(k, mark::Negative), rung(k, mark::Positive));
        if (k < sections)
            wire(rung(k, mark::Positive), arm(k + 1, mark::Positive));
        wire(rung(k, mark::Negative), QStringLiteral("拟电源1∨"));
    }
    return wires;
}

NodeList ladderNodes(int sections)
{
    NodeList nodes;
    collectWireGroups(ladderWires(sections), nodes);
    mergeNodeGroups(nodes);
    return nodes;
}

VirtualPartTable sourceOnly(int& counter)
{
    VirtualPartTable table;
    VirtualPart source;
    source.name = kVirtualSourceName;
    source.kindCode = QStringLiteral("*");
    source.members = {QString(), QStringLiteral("电源1∧"), QString()};
    source.width = 1.0;
    source.height = 1.0;
    counter = 0;
    appendVirtualPart(table, counter, source);
    return table;
}

// The driver's order for these rules: series and parallel every pass, then the fall-backs; one
// index for the whole loop, as the driver keeps.
void foldToTheEnd(NodeList& nodes, VirtualPartTable& table, int& counter, FreeBranchList& branches)
{
    LayoutFoldIndex index;
    for (bool folded = true; folded;) {
        folded = foldSeries(nodes, FoldMode::Layout, table, counter, &index);
        folded |= foldParallel(nodes, FoldMode::Layout, table, counter, &index);
        if (!folded)
            folded = removeDanglingParts(nodes, FoldMode::Layout, table, branches);
        if (!folded)
            folded = foldBridge(nodes, FoldMode::Layout, table, counter, &index);
    }
}

// A ladder of `parts` parts folded again and again from the same start.
struct PreparedLadder {
    explicit PreparedLadder(int parts) : nodes(ladderNodes(parts / 2)), table(sourceOnly(counter)) {}

    // Folds a copy to the end; returns how many nodes are left.
    qsizetype foldCopy() const
    {
        NodeList folded = nodes;
        VirtualPartTable virtualParts = table;
        int foldCounter = counter;
        FreeBranchList branches;
        foldToTheEnd(folded, virtualParts, foldCounter, branches);
        return folded.size();
    }

    NodeList nodes;
    int counter = 0;
    VirtualPartTable table;
};

void BM_FoldLadder(benchmark::State& state)
{
    const PreparedLadder ladder(int(state.range(0)));
    const long faultsBefore = bench::minorFaults();
    for (auto _ : state) {
        if (ladder.foldCopy() != 2) {
            state.SkipWithError("the ladder did not fold to two nodes");
            break;
        }
    }
    state.counters["faults"] =
        benchmark::Counter(double(bench::minorFaults() - faultsBefore), benchmark::Counter::kAvgIterations);
    state.counters["parts"] = double(state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FoldLadder)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Arg(1600)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.1)
    ->Repetitions(15)
    ->Apply(bench::reportMinAndMax)
    ->ReportAggregatesOnly(true)
    ->Complexity();

void BM_BuildLadderNodes(benchmark::State& state)
{
    const QList<Wire> wires = ladderWires(int(state.range(0)) / 2);
    for (auto _ : state) {
        NodeList nodes;
        collectWireGroups(wires, nodes);
        mergeNodeGroups(nodes);
        benchmark::DoNotOptimize(nodes);
    }
}
BENCHMARK(BM_BuildLadderNodes)->Arg(200)->Unit(benchmark::kMillisecond);

// The exponent of the fold's growth from 50 to 1,600 parts, with the spread of single runs.
void fitGrowth()
{
    std::vector<double> sizes, medians;
    for (int parts = 50; parts <= 1600; parts *= 2) {
        const PreparedLadder ladder(parts);
        const int runs = parts >= 800 ? 41 : 101;
        std::vector<double> times;
        const long faultsBefore = bench::minorFaults();
        for (int run = 0; run < runs; ++run) {
            const double start = bench::threadCpuMilliseconds();
            ladder.foldCopy();
            times.push_back(bench::threadCpuMilliseconds() - start);
        }
        const double faults = double(bench::minorFaults() - faultsBefore) / runs;
        std::sort(times.begin(), times.end());
        sizes.push_back(parts);
        medians.push_back(times[times.size() / 2]);
        std::printf("ladder fold, %4d parts, %3d runs: min %.4f, median %.4f, max %.4f ms CPU, %.0f faults a run\n",
                    parts, runs, times.front(), medians.back(), times.back(), faults);
    }
    std::printf("fitted growth: fold time ~ parts^%.2f\n", bench::growthExponent(sizes, medians));
}

}  // namespace

int main(int argc, char** argv)
{
    bench::keepFreedMemoryAsTheProgramDoes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    fitGrowth();
    benchmark::Shutdown();
    return 0;
}
