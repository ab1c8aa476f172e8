// Preparing the diagram's node list from large drawings: a board whose wires each join two
// junctions, and an experiment whose wires are listed from the far end of a chain hanging at the
// source (the order that makes the reachability sweep take one node per pass). Goal: a few
// milliseconds for 1000 parts.
#include <benchmark/benchmark.h>

#include "diagram/classification.h"
#include "diagram/netlist.h"
#include "diagram/virtual_source.h"

using namespace qm;

namespace {

QString lamp(int k, const QString& mark) { return QStringLiteral("电灯%1").arg(k) + mark; }

// Lamps 1..n in series on the source; every node is two junctions joined by one wire, the
// junction with the wire's start holding the one terminal, the other the next.
void seriesBoard(int n, QList<Wire>& wires, QList<JunctionNode>& junctions)
{
    for (int k = 0; k <= n; ++k) {
        const QString left = k == 0 ? QStringLiteral("电源1∧") : lamp(k, mark::Negative);
        const QString right = k == n ? QStringLiteral("电源1∨") : lamp(k + 1, mark::Positive);
        Wire w;
        w.number = k + 1;
        wires.append(w);
        JunctionNode a;
        a.startingWires = {w.number};
        a.terminals = {left};
        JunctionNode b;
        b.endingWires = {w.number};
        b.terminals = {right};
        junctions << a << b;
    }
}

void BM_BoardNodes(benchmark::State& state)
{
    QList<Wire> wires;
    QList<JunctionNode> junctions;
    seriesBoard(int(state.range(0)), wires, junctions);
    for (auto _ : state) {
        NodeList nodes = prepareBoardNodes(wires, junctions);
        ThreeTerminalTable table;
        classifyThreeTerminalParts(nodes, table);
        VirtualPartTable parts;
        int counter = 0;
        makeVirtualSource(nodes, parts, counter);
        benchmark::DoNotOptimize(nodes);
    }
}
BENCHMARK(BM_BoardNodes)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ExperimentNodesFarEndFirst(benchmark::State& state)
{
    const int n = int(state.range(0));
    QList<Wire> wires;
    for (int k = n - 1; k >= 0; --k) {
        Wire w;
        w.startTerminal = k == 0 ? QStringLiteral("电源1∧") : lamp(k, mark::Negative);
        w.endTerminal = lamp(k + 1, mark::Positive);
        wires.append(w);
    }
    for (auto _ : state) {
        NodeList nodes = prepareExperimentNodes(wires);
        benchmark::DoNotOptimize(nodes);
    }
}
BENCHMARK(BM_ExperimentNodesFarEndFirst)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
