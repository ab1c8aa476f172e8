// Conservation laws on random circuits with every kind of two-terminal apparatus, the double-throw
// switch and the nonlinear parts: the currents balance at every node, the part voltages come from one
// set of node potentials, and the sources deliver exactly the power the other parts take.
#include "tests/solver/random_circuits.h"
#include "tests/solver/solve_fixture.h"

namespace qm::test {
namespace {

// One conducting path of a part between two nodes, with the part's current and voltage along it.
struct Path {
    int from, to;
    double current;  // from → to through the part
    double voltage;  // V(from) - V(to)
};

std::vector<Path> paths(const RandomCircuit& circuit)
{
    std::vector<Path> out;
    for (int j = 0; j < int(circuit.parts.size()); ++j) {
        const PlacedPart& p = circuit.parts[j];
        const Component& c = circuit.doc.componentList[circuit.nodes + j];
        if (c.kind == kind::DoubleThrow)
            out.push_back({c.state >= 2 ? p.b : p.a, p.c, c.current, c.voltage});
        else if (c.kind == kind::PowerSource)
            out.push_back({p.a, p.b, -c.current, c.voltage});  // its own current is the one it delivers
        else
            out.push_back({p.a, p.b, c.current, c.voltage});
    }
    return out;
}

TEST(SolveConservation, KirchhoffAndPowerBalanceHoldOnRandomCircuits)
{
    // clang-format off
    const std::vector<RandomPart> types = {
        RandomPart::Resistor,    RandomPart::Source,     RandomPart::IdealAmmeter, RandomPart::RealAmmeter,
        RandomPart::IdealVoltmeter, RandomPart::RealVoltmeter, RandomPart::Switch, RandomPart::DoubleThrow,
        RandomPart::Lamp,        RandomPart::Diode,      RandomPart::Motor,        RandomPart::Bell,
        RandomPart::TemperatureLamp};
    // clang-format on
    CircuitGenerator generator(7);
    int burnt = 0, lit = 0, filaments = 0;
    for (int round = 0; round < 300; ++round) {
        const int nodes = generator.pick(2, 10);
        RandomCircuit circuit = generator.make(nodes, generator.pick(2, 3 * nodes), types);
        SolverSettings settings;
        CircuitState state;
        solveCircuit(circuit.doc, settings, state);
        ASSERT_TRUE(state.hints.failure.isEmpty()) << round;
        ASSERT_FALSE(state.hints.shorts.contains(kHintSourceShortedIdeal)) << round;

        const std::vector<Path> all = paths(circuit);
        // Rounding is relative to the sources' EMFs and the largest current.
        double currentScale = 1e-12, voltageScale = 1e-12, power = 0.0;
        for (const Component& c : circuit.doc.componentList) {
            if (c.kind == kind::PowerSource)
                voltageScale = std::max(voltageScale, std::fabs(c.value));
        }
        for (const Path& p : all) {
            ASSERT_TRUE(std::isfinite(p.current) && std::isfinite(p.voltage)) << round;
            currentScale = std::max(currentScale, std::fabs(p.current));
            power += p.voltage * p.current;
        }
        const double powerScale = voltageScale * currentScale;

        std::vector<double> leaving(nodes, 0.0);
        for (const Path& p : all) {
            leaving[p.from] += p.current;
            leaving[p.to] -= p.current;
        }
        for (int n = 0; n < nodes; ++n)
            EXPECT_NEAR(leaving[n], 0.0, 1e-9 * currentScale) << "round " << round << " node " << n;

        // Potentials from a walk over the parts, then every part checked against them.
        std::vector<double> potential(nodes, 0.0);
        std::vector<char> known(nodes, 0);
        known[0] = 1;
        for (bool grew = true; grew;) {
            grew = false;
            for (const Path& p : all) {
                if (known[p.from] && !known[p.to]) {
                    potential[p.to] = potential[p.from] - p.voltage;
                    known[p.to] = grew = true;
                } else if (known[p.to] && !known[p.from]) {
                    potential[p.from] = potential[p.to] + p.voltage;
                    known[p.from] = grew = true;
                }
            }
        }
        for (const Path& p : all)
            EXPECT_NEAR(potential[p.from] - potential[p.to], p.voltage, 1e-9 * voltageScale) << "round " << round;

        // Tellegen: the power into all parts, sources counted the same way, sums to zero.
        EXPECT_NEAR(power, 0.0, 1e-9 * powerScale) << "round " << round;

        for (const Component& c : circuit.doc.componentList) {
            burnt += c.state == kLampBurnt && (c.kind == kind::Lamp || c.kind == kind::TemperatureLamp);
            lit += c.diodeLit;
        }
        filaments += circuit.doc.hasTemperatureLamp;
    }
    // The sample exercised the nonlinear parts.
    EXPECT_GT(burnt, 0);
    EXPECT_GT(lit, 0);
    EXPECT_GT(filaments, 0);
}

}  // namespace
}  // namespace qm::test
