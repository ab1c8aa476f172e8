/*
 * Times the circuit solver on one generated circuit: it builds a circuit of `parts` parts (first
 * argument, default 3000) and solves it `runs` times (second argument, default 5). It prints the
 * fastest wall-clock time, with counts of parts whose state is 7, of lit diodes and of burn hints
 * from the last solve. Every part's state is put back before each timed solve, so every run starts
 * from the same states. With AGAIN set, one untimed solve runs first and its resulting states
 * become that starting point.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include "solver/circuit_solver.h"
#include "tests/solver/random_circuits.h"
using namespace qm; using namespace qm::test;
// Splits the parts into linear ones and nonlinear ones: for 3000 parts, nodes = 1000 and
// nonlinearCount = 100, so make() is asked for 3000 - 999 - 100 = 1901 linear parts, and 100
// nonlinear parts are then added one by one.
RandomCircuit benchCircuit(int parts)
{
    CircuitGenerator generator(300);
    const std::vector<RandomPart> linear = {RandomPart::Resistor,     RandomPart::Source,        RandomPart::IdealAmmeter,
                                            RandomPart::RealAmmeter,  RandomPart::IdealVoltmeter, RandomPart::RealVoltmeter,
                                            RandomPart::Switch,       RandomPart::Rheostat,      RandomPart::DoubleThrow};
    const int nodes = parts / 3;
    // At least one nonlinear part, so a small circuit of 20 parts (20 / 30 = 0) still gets one.
    const int nonlinearCount = std::max(1, parts / 30);
    RandomCircuit circuit = generator.make(nodes, parts - (nodes - 1) - nonlinearCount, linear);
    // The first four nonlinear parts are one temperature lamp and three diodes; every one after
    // that is a plain lamp.
    const RandomPart nonlinear[] = {RandomPart::TemperatureLamp, RandomPart::Diode, RandomPart::Diode, RandomPart::Diode};
    for (int i = 0; i < nonlinearCount; ++i)
        generator.addRandom(circuit, i < 4 ? nonlinear[i] : RandomPart::Lamp);
    return circuit;
}
int main(int argc, char** argv)
{
    const int parts = argc > 1 ? atoi(argv[1]) : 3000;
    const int runs = argc > 2 ? atoi(argv[2]) : 5;
    RandomCircuit c = benchCircuit(parts);
    // The states are saved once here and written back by index before each timed run, because a
    // solve can change them.
    std::vector<int> states; for (auto& p : c.doc.componentList) states.push_back(p.state);
    SolverSettings s; CircuitState st;
    double best = 1e9;
    // Under AGAIN, the states saved are the ones after a first solve, so the timed runs start from
    // those states.
    if (getenv("AGAIN")) { solveCircuit(c.doc, s, st); states.clear(); for (auto& p : c.doc.componentList) states.push_back(p.state); }
    for (int r = 0; r < runs; ++r) {
        for (int i = 0; i < int(states.size()); ++i) c.doc.componentList[i].state = states[i];
        auto t = std::chrono::steady_clock::now();
        solveCircuit(c.doc, s, st);
        // Only the fastest run is kept; the restore above lies outside the timed span.
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count());
    }
    int burnt = 0, diodesOn = 0;
    for (auto& p : c.doc.componentList) { burnt += p.state == 7; diodesOn += p.diodeLit; }
    std::printf("best %.3f ms, burnt %d, diodes lit %d, burns hints %d\n", best, burnt, diodesOn, int(st.hints.burns.size()));
}
