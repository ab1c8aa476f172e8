// The pair rule set on the two loads that cost it most: many three-terminal parts of which no two
// match (every ordered pair tries every pattern, once per call), and many pairs that fold one after
// the other (a fresh listing after each fold). Goal: median <= 1 ms for 16 parts either way; 64
// parts show the growth.
#include <benchmark/benchmark.h>

#include "diagram/rules/pair_rules.h"

using namespace qm;

namespace {

QString end(int part, const QString& mark) { return QStringLiteral("变阻器%1").arg(part) + mark; }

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

// Every end of every part in one of three crowded nodes: all parts share nodes, none pairs.
NodeList crowded(int parts)
{
    NodeList nodes(3);
    for (int p = 1; p <= parts; ++p) {
        nodes[0].terminals << end(p, endMark::Left);
        nodes[1].terminals << end(p, endMark::Middle);
        nodes[2].terminals << end(p, endMark::Right);
    }
    nodes[0].terminals << kVirtualSourceName + mark::Positive;
    nodes[2].terminals << kVirtualSourceName + mark::Negative;
    return nodes;
}

// Pairs (1, 2), (3, 4) ... whose outer ends are wired straight, each pair's middles leading on to
// the next pair's node.
NodeList chainOfPairs(int parts)
{
    NodeList nodes;
    QString previous = kVirtualSourceName + mark::Positive;
    for (int p = 1; p + 1 <= parts; p += 2) {
        nodes.append(NodeGroup{{end(p, endMark::Left), end(p + 1, endMark::Left)}});
        nodes.append(NodeGroup{{end(p, endMark::Right), end(p + 1, endMark::Right)}});
        nodes.append(NodeGroup{{previous, end(p, endMark::Middle), QStringLiteral("电阻%1∧").arg(p)}});
        previous = end(p + 1, endMark::Middle);
    }
    nodes.append(NodeGroup{{previous, kVirtualSourceName + mark::Negative}});
    return nodes;
}

void runPairs(benchmark::State& state, NodeList (*make)(int))
{
    const NodeList start = make(int(state.range(0)));
    for (auto _ : state) {
        NodeList nodes = start;
        int counter = 0;
        VirtualPartTable table = sourceOnly(counter);
        benchmark::DoNotOptimize(foldThreeTerminalPairs(nodes, table, counter));
    }
}

void BM_PairsNoneMatch(benchmark::State& state) { runPairs(state, crowded); }
void BM_PairsFoldInTurn(benchmark::State& state) { runPairs(state, chainOfPairs); }

}  // namespace

BENCHMARK(BM_PairsNoneMatch)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PairsFoldInTurn)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
