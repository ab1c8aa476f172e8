// Parameters no circuit can hold, odd wiring and the repaint request: the solve always ends with a
// repaint and a hint, never with a non-finite number in a part.
#include <limits>
#include <random>

#include "tests/solver/solve_fixture.h"
#include "tests/support/readable_cases.h"

namespace qm::test {
namespace {

void expectAllFinite(const Lab& lab)
{
    for (const Component& c : lab.doc.componentList) {
        for (double v : {c.current, c.voltage, c.probeResistance, c.needleAngle})
            EXPECT_TRUE(std::isfinite(v)) << c.id.toStdString();
    }
}

struct BadValueCase {
    const char* name;
    void (*spoil)(Lab&);
};

void PrintTo(const BadValueCase& c, std::ostream* out) { *out << c.name; }

class SolveBadParameter : public ::testing::TestWithParam<BadValueCase> {};

TEST_P(SolveBadParameter, ReportsInTheHintAndLeavesEveryReadingAtRest)
{
    Lab lab;
    lab.source("电源1", 6.0);
    lab.lamp("电灯1", 12.0, 6.0);
    lab.ammeter("电流表1", 0.6);
    lab.add(kind::Flask, "电热烧瓶1").resistance = 10.0;
    lab.loop({"电源1", "电灯1", "电流表1", "电热烧瓶1"});
    lab.solve();
    ASSERT_EQ(lab.state.flaskHeating, 1);
    ASSERT_GT(lab.part("电灯1").state, 0);

    GetParam().spoil(lab);
    lab.solve();
    EXPECT_EQ(lab.state.hintText, kHintUnsolvable);
    EXPECT_EQ(lab.state.flaskHeating, 0);
    EXPECT_EQ(lab.part("电灯1").state, 0);
    EXPECT_EQ(lab.current("电流表1"), 0.0);
    EXPECT_EQ(lab.repaints, 2);
    EXPECT_EQ(lab.lastWithHints, 1);
    expectAllFinite(lab);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, SolveBadParameter,
    ::testing::Values(BadValueCase{"nan_resistance", [](Lab& l) { l.part("电灯1").resistance = kNaN; }},
                      BadValueCase{"negative_resistance", [](Lab& l) { l.part("电热烧瓶1").resistance = -5.0; }},
                      BadValueCase{"nan_emf", [](Lab& l) { l.part("电源1").value = kNaN; }},
                      BadValueCase{"infinite_emf", [](Lab& l) { l.part("电源1").value = kInf; }},
                      BadValueCase{"overflowing_current",
                                   [](Lab& l) {
                                       l.part("电源1").value = 1e308;
                                       l.part("电灯1").resistance = 1e-6;
                                       l.part("电热烧瓶1").resistance = 1e-6;
                                   }},
                      BadValueCase{"nan_internal_resistance", [](Lab& l) { l.part("电源1").resistance = kNaN; }}),
    ByName());

TEST(SolveOddWiring, FreeEndsUnknownTerminalsAndSelfWiresAreHarmless)
{
    Lab lab;
    lab.source("电源1", 6.0);
    lab.lamp("电灯1", 12.0, 6.0);
    lab.loop({"电源1", "电灯1"});
    lab.wire(pos("电灯1"), QString());  // a free end
    lab.wire(pos("电灯1"), pos("电灯1"));  // both ends on one terminal
    lab.wire(neg("电灯1"), QStringLiteral("电阻9∧"));  // a part that is gone
    lab.solve();
    EXPECT_TRUE(near(lab.current("电灯1"), 0.5));
    EXPECT_EQ(lab.state.hintText, kHintCircuitClosed);
}

TEST(SolveOddWiring, EmptyExperimentStillRepaints)
{
    Lab lab;
    lab.solve();
    EXPECT_EQ(lab.repaints, 1);
    EXPECT_EQ(lab.lastWithHints, 1);
    EXPECT_EQ(lab.state.flaskHeating, 0);
}

TEST(SolveOddWiring, ExtremeButValidValuesStayFinite)
{
    // Nine decades between the smallest and the largest resistance.
    Lab lab;
    lab.source("电源1", 10000.0, 1e-6);
    lab.resistor("电阻1", 1e-6);
    lab.voltmeter("电压表1", 15.0, 1e9);
    lab.loop({"电源1", "电阻1"});
    lab.across("电压表1", pos("电阻1"), neg("电阻1"));
    lab.solve();
    EXPECT_TRUE(lab.state.hints.failure.isEmpty());
    EXPECT_TRUE(near(lab.current("电阻1"), 5e9, 1e-6));
    expectAllFinite(lab);
}

// Diodes, sources with and without internal resistance, resistors and lamps wired at random
// between terminal posts, with no resistor tree to hold the posts together: diodes in series,
// back to back and across ideal sources. Every such circuit settles on a state; none ends in the
// failure hint, and a lit diode never carries current backwards.
TEST(SolveOddWiring, RandomDiodeNetworksAlwaysSettle)
{
    std::mt19937 rng(11);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    std::uniform_real_distribution<double> value(1.0, 100.0);
    int lit = 0;
    for (int round = 0; round < 3000; ++round) {
        Lab lab;
        const int posts = 3 + round % 8;
        for (int n = 1; n <= posts; ++n)
            lab.add(kind::TerminalPost, QStringLiteral("接线柱%1").arg(n));
        const int parts = 2 + round % 20;
        for (int k = 1; k <= parts; ++k) {
            QString id;
            switch (pick(0, 5)) {
            case 0:
                id = lab.source(QStringLiteral("电源%1").arg(k), value(rng) / 10.0, 1.0).id;
                break;
            case 1:
                id = lab.source(QStringLiteral("电源%1").arg(k), value(rng) / 10.0).id;
                break;
            case 2:
                id = lab.resistor(QStringLiteral("电阻%1").arg(k), value(rng)).id;
                break;
            case 3:
                id = lab.lamp(QStringLiteral("电灯%1").arg(k), value(rng), 3.0).id;
                break;
            default:
                id = lab.add(kind::Diode, QStringLiteral("二极管%1").arg(k)).id;
                break;
            }
            lab.wire(QStringLiteral("接线柱%1∧").arg(pick(1, posts)), pos(id));
            lab.wire(neg(id), QStringLiteral("接线柱%1∧").arg(pick(1, posts)));
        }
        lab.solve();
        ASSERT_TRUE(lab.state.hints.failure.isEmpty()) << "round " << round;
        expectAllFinite(lab);
        for (const Component& c : lab.doc.componentList) {
            if (c.diodeLit) {
                EXPECT_GT(c.current, 0.0) << "round " << round << " " << c.id.toStdString();
            }
            lit += c.diodeLit;
        }
    }
    EXPECT_GT(lit, 1000);
}

TEST(SolveOddWiring, SolvingWithoutARepaintIsAllowed)
{
    ExperimentDocument doc;
    CircuitState state;
    state.flaskHeating = 1;
    solveCircuit(doc, SolverSettings{}, state);
    EXPECT_EQ(state.flaskHeating, 0);
    EXPECT_EQ(state.hintText, kHintNoSource);
}

}  // namespace
}  // namespace qm::test
