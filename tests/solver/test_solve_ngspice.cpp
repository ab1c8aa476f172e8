// Cross-check against ngspice: random linear circuits written as SPICE netlists of the same elements
// (zero-resistance contacts and ideal ammeters as 0 V sources, ideal voltmeters and open contacts
// left out), solved by `ngspice -b`, and every part's voltage and current compared.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "tests/solver/random_circuits.h"
#include "tests/solver/spice_netlist.h"
#include "tests/solver/solve_fixture.h"

namespace qm::test {
namespace {

TEST(SolveAgainstNgspice, RandomLinearCircuitsAgreeToOnePartInABillion)
{
    // findExecutable returns an empty string when ngspice is not on the PATH, so a machine without
    // it fails here instead of skipping the cross-check.
    const QString ngspice = QStandardPaths::findExecutable(QStringLiteral("ngspice"));
    ASSERT_FALSE(ngspice.isEmpty()) << "ngspice is missing; tools/setup.sh installs it";
    // The directory and every deck written into it are deleted when `dir` goes out of scope at the
    // end of the test.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // clang-format off
    const std::vector<RandomPart> types = {RandomPart::Resistor,     RandomPart::Source,         RandomPart::IdealAmmeter,
                                           RandomPart::RealAmmeter,  RandomPart::IdealVoltmeter, RandomPart::RealVoltmeter,
                                           RandomPart::Switch,       RandomPart::Rheostat,       RandomPart::DoubleThrow};
    // clang-format on
    CircuitGenerator generator(20261212);
    int compared = 0;
    for (int round = 0; round < 200; ++round) {
        // The node count and the element count both come from the generator's pick, with up to
        // three elements per node, so denser and sparser circuits are both met across the 200
        // rounds.
        const int nodes = generator.pick(2, 12);
        RandomCircuit circuit = generator.make(nodes, generator.pick(1, 3 * nodes), types);
        const SpiceDeck deck = spiceDeck(circuit);

        // Each round writes its own deck, named c0.cir up to c199.cir, so no run can read an
        // earlier round's file.
        const QString path = dir.filePath(QStringLiteral("c%1.cir").arg(round));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(deck.text.toUtf8());
        file.close();
        QProcess run;
        run.start(ngspice, {QStringLiteral("-b"), path});
        // A run that does not finish within 30 seconds fails the test instead of hanging it.
        ASSERT_TRUE(run.waitForFinished(30000));
        const QMap<QString, double> values = parseSpicePrint(QString::fromUtf8(run.readAllStandardOutput()));
        // An empty map means ngspice printed nothing parseParsePrint could read; the failure
        // message shows the deck and ngspice's stderr.
        ASSERT_FALSE(values.isEmpty()) << deck.text.toStdString() << run.readAllStandardError().toStdString();

        SolverSettings settings;
        CircuitState state;
        solveCircuit(circuit.doc, settings, state);
        // Only circuits the solver settles without a failure or an ideal-source short have finite
        // readings that ngspice can confirm.
        ASSERT_TRUE(state.hints.failure.isEmpty()) << round;
        ASSERT_FALSE(state.hints.shorts.contains(kHintSourceShortedIdeal)) << round;

        const std::vector<Expected> expected = expectedReadings(circuit, values);
        // Potentials are measured against the sources' EMFs; rounding is relative to them.
        double voltageScale = 1e-300, currentScale = 1e-300;
        // Both scales start at 1e-300 so that a tolerance is never exactly zero. The voltage scale
        // then takes the largest EMF and the largest expected part voltage, and the current scale
        // takes the largest expected current.
        for (const Component& c : circuit.doc.componentList) {
            if (c.kind == kind::PowerSource)
                voltageScale = std::max(voltageScale, std::fabs(c.value));
        }
        for (const Expected& e : expected) {
            voltageScale = std::max(voltageScale, std::fabs(e.voltage));
            currentScale = std::max(currentScale, std::fabs(e.current));
        }
        for (const Expected& e : expected) {
            const Component* part = nullptr;
            // Linear search by id; if two parts shared an id, the last one would win.
            for (const Component& c : circuit.doc.componentList) {
                if (c.id == e.id)
                    part = &c;
            }
            ASSERT_NE(part, nullptr);
            // The tolerance is a billionth of the larger of the part's own value and the circuit's
            // scale. For example, a part at 1e-12 V in a 6 V circuit may be off by 6e-9 V, and a 4
            // V part in the same circuit by 6e-9 V as well.
            EXPECT_NEAR(part->voltage, e.voltage, 1e-9 * std::max(std::fabs(e.voltage), voltageScale))
                << "round " << round << " " << e.id.toStdString() << "\n"
                << deck.text.toStdString();
            EXPECT_NEAR(part->current, e.current, 1e-9 * std::max(std::fabs(e.current), currentScale))
                << "round " << round << " " << e.id.toStdString() << "\n"
                << deck.text.toStdString();
            ++compared;
        }
    }
    // Guards against rounds that quietly compare nothing; 200 rounds must give more than 1000
    // comparisons.
    EXPECT_GT(compared, 1000);
}

}  // namespace
}  // namespace qm::test
