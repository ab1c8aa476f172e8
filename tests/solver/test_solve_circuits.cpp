// Readings of linear circuits a class builds: series, parallel, bridges, rheostats, the double-throw
// switch, open circuits and meters in odd places.
#include "tests/solver/solve_fixture.h"
#include "tests/support/readable_cases.h"

namespace qm::test {
namespace {

// A source and two resistors.
struct PairCase {
    // Values are in volts and ohms: internal is the source's internal resistance handed to
    // lab.source, and r1 and r2 are the two resistors.
    double emf, internal, r1, r2;
};

// Google Test calls this overload to print a PairCase parameter, so a failing case shows its EMF,
// internal resistance and both resistances.
void PrintTo(const PairCase& c, std::ostream* out)
{
    *out << c.emf << " V, r " << c.internal << ", " << c.r1 << " and " << c.r2 << " ohm";
}

// The fixture holds no state; each case builds its own Lab from GetParam().
class SolveSeries : public ::testing::TestWithParam<PairCase> {};

TEST_P(SolveSeries, SharesOneCurrentAndSplitsTheVoltage)
{
    const PairCase c = GetParam();
    Lab lab;
    lab.source("电源1", c.emf, c.internal);
    lab.resistor("电阻1", c.r1);
    lab.resistor("电阻2", c.r2);
    // The expected current below leaves the ammeter out of the total resistance, so it must add
    // none, and its own voltage is expected to be 0 V.
    lab.ammeter("电流表1", 3.0);
    // The ammeter sits between the two resistors; the series current does not depend on where in
    // the ring it is placed.
    lab.loop({"电源1", "电阻1", "电流表1", "电阻2"});
    lab.solve();

    // A single current serves the whole ring. For {6, 1, 10, 20} it is 6 / 31 ≈ 0.194 A, giving
    // 1.94 V and 3.87 V on the resistors and about 5.81 V at the source terminals.
    const double i = c.emf / (c.internal + c.r1 + c.r2);
    EXPECT_TRUE(near(lab.current("电源1"), i));
    EXPECT_TRUE(near(lab.current("电阻1"), i));
    EXPECT_TRUE(near(lab.current("电阻2"), i));
    EXPECT_TRUE(near(lab.current("电流表1"), i));
    EXPECT_TRUE(near(lab.voltage("电阻1"), i * c.r1));
    EXPECT_TRUE(near(lab.voltage("电阻2"), i * c.r2));
    // The source's voltage is its terminal voltage, which is the EMF less the internal drop.
    EXPECT_TRUE(near(lab.voltage("电源1"), c.emf - i * c.internal));
    EXPECT_TRUE(near(lab.voltage("电流表1"), 0.0));
    EXPECT_EQ(lab.state.hintText, kHintCircuitClosed);
    // Every part, including the ammeter, must be marked as in the circuit; the stream text names
    // any part that fails.
    for (const Component& part : lab.doc.componentList)
        EXPECT_EQ(part.inCircuit, 1) << part.id.toStdString();
}

// The cases cover zero and nonzero internal resistance, a 1 Ω : 1000 Ω pair where one resistor
// takes nearly all the voltage, and an equal pair.
INSTANTIATE_TEST_SUITE_P(Cases, SolveSeries,
                         ::testing::Values(PairCase{6, 0, 10, 20}, PairCase{6, 1, 10, 20}, PairCase{1.5, 0.5, 1, 1000},
                                           PairCase{4.5, 0, 5, 5}),
                         ByPrinted());

class SolveParallel : public ::testing::TestWithParam<PairCase> {};

TEST_P(SolveParallel, BranchesShareTheTerminalVoltage)
{
    const PairCase c = GetParam();
    Lab lab;
    lab.source("电源1", c.emf, c.internal);
    lab.resistor("电阻1", c.r1);
    lab.resistor("电阻2", c.r2);
    lab.ammeter("电流表1", 3.0);
    lab.ammeter("电流表2", 3.0);
    // Source ∧ → main ammeter → both resistors → source ∨; 电流表2 in series with 电阻2.
    lab.wire(pos("电源1"), pos("电流表1"));
    lab.wire(neg("电流表1"), pos("电阻1"));
    // 电流表2 branches off the same node as 电阻1, so 电流表1 carries the sum of both branch currents.
    lab.wire(neg("电流表1"), pos("电流表2"));
    lab.wire(neg("电流表2"), pos("电阻2"));
    lab.wire(neg("电阻1"), neg("电源1"));
    lab.wire(neg("电阻2"), neg("电源1"));
    lab.solve();

    // For {6, 0, 10, 20}: 200/30 ≈ 6.67 Ω, total 0.9 A, u = 6 V, and branches of 0.6 A and 0.3 A.
    // A nonzero internal resistance pulls u below the EMF.
    const double parallel = c.r1 * c.r2 / (c.r1 + c.r2);
    const double total = c.emf / (c.internal + parallel);
    const double u = total * parallel;
    EXPECT_TRUE(near(lab.current("电流表1"), total));
    EXPECT_TRUE(near(lab.current("电源1"), total));
    EXPECT_TRUE(near(lab.current("电阻1"), u / c.r1));
    EXPECT_TRUE(near(lab.current("电阻2"), u / c.r2));
    EXPECT_TRUE(near(lab.current("电流表2"), u / c.r2));
    EXPECT_TRUE(near(lab.voltage("电阻1"), u));
    EXPECT_TRUE(near(lab.voltage("电阻2"), u));
}

// {12, 2, 100, 1} has a 1 Ω branch that carries almost all of the current, while the 100 Ω branch
// gets about one hundredth of it.
INSTANTIATE_TEST_SUITE_P(Cases, SolveParallel,
                         ::testing::Values(PairCase{6, 0, 10, 20}, PairCase{3, 0.5, 5, 5}, PairCase{12, 2, 100, 1}),
                         ByPrinted());

// The arm ratios 10 : 20 and 30 : 40 differ, so the bridge is unbalanced and 电阻5 carries current.
TEST(SolveBridge, UnbalancedBridgeCarriesTheCrossCurrent)
{
    // a = source ∧, b = source ∨; R1 a-c, R2 c-b, R3 a-d, R4 d-b, R5 c-d; all through terminal posts.
    Lab lab;
    lab.source("电源1", 10.0);
    for (const char* post : {"接线柱1", "接线柱2", "接线柱3", "接线柱4"})
        lab.add(kind::TerminalPost, QString::fromUtf8(post));
    const QString a = pos("接线柱1"), b = pos("接线柱2"), c = pos("接线柱3"), d = pos("接线柱4");
    lab.wire(pos("电源1"), a);
    lab.wire(neg("电源1"), b);
    // Each arm's expected current follows from taking b as 0 V. Then c sits at 1020/155 V and d at
    // 920/155 V, so 电阻5 carries (100/155) / 50 = 2/155 A from c to d. The currents balance at c
    // (53 = 51 + 2) and at d (21 + 2 = 23).
    const struct {
        const char* id;
        double ohms;
        QString from, to;
        double expected;
    } arms[] = {{"电阻1", 10, a, c, 53.0 / 155},
                {"电阻2", 20, c, b, 51.0 / 155},
                {"电阻3", 30, a, d, 21.0 / 155},
                {"电阻4", 40, d, b, 23.0 / 155},
                {"电阻5", 50, c, d, 2.0 / 155}};
    for (const auto& arm : arms) {
        lab.resistor(QString::fromUtf8(arm.id), arm.ohms);
        // across wires the new resistor between the two given terminals.
        lab.across(QString::fromUtf8(arm.id), arm.from, arm.to);
    }
    lab.solve();

    for (const auto& arm : arms) {
        EXPECT_TRUE(near(lab.current(QString::fromUtf8(arm.id)), arm.expected)) << arm.id;
        // Each arm's voltage is checked as its current times its resistance.
        EXPECT_TRUE(near(lab.voltage(QString::fromUtf8(arm.id)), arm.expected * arm.ohms)) << arm.id;
    }
    // The source delivers the two arms that leave a: (53 + 21) / 155 = 74/155 A.
    EXPECT_TRUE(near(lab.current("电源1"), 74.0 / 155));
}

// slider is the setting passed to lab.rheostat, load is the output resistor in ohms, and expected
// is the voltmeter reading in volts.
struct DividerCase {
    int slider;
    double load;  // 0: no load
    double expected;
};

void PrintTo(const DividerCase& c, std::ostream* out)
{
    *out << "slider " << c.slider << ", load " << c.load << " ohm";
}

class SolveRheostatDivider : public ::testing::TestWithParam<DividerCase> {};

TEST_P(SolveRheostatDivider, SliderTapsTheCoil)
{
    // The coil's ends across 6 V; the output between the slider bar ("右∧") and the coil's "右∨" end.
    const DividerCase c = GetParam();
    Lab lab;
    lab.source("电源1", 6.0);
    // The coil is 100 Ω. The table's formula treats the slider setting as the percentage of the
    // coil between 左∧ and the slider.
    lab.rheostat("变阻器1", 100.0, c.slider);
    lab.voltmeter("电压表1", 15.0);
    // The coil ends 左∧ and 右∨ sit directly on the source.
    lab.wire(pos("电源1"), "变阻器1左∧");
    lab.wire("变阻器1右∨", neg("电源1"));
    // The voltmeter spans the slider bar end 右∧ and the coil end 右∨, so it reads the drop over the
    // part Rb.
    lab.wire("变阻器1右∧", pos("电压表1"));
    lab.wire(neg("电压表1"), "变阻器1右∨");
    if (c.load > 0) {
        lab.resistor("电阻1", c.load);
        // The load runs from the other bar end 左∨ to 右∨, so it lies in parallel with the
        // voltmeter. The {50, 50} case only fits the formula because both bar ends are the
        // slider's one node.
        lab.across("电阻1", "变阻器1左∨", "变阻器1右∨");
    }
    lab.solve();

    EXPECT_TRUE(near(lab.voltage("电压表1"), c.expected));
    // The whole coil reads 6 V whatever the slider and load, because its ends are on the source.
    EXPECT_TRUE(near(lab.voltage("变阻器1"), 6.0));
}

// Output with a load RL: 6 × (Rb ∥ RL) / (Ra + Rb ∥ RL), Ra = slider %, Rb = the rest of 100 Ω.
INSTANTIATE_TEST_SUITE_P(Cases, SolveRheostatDivider,
                         ::testing::Values(DividerCase{0, 0, 6.0}, DividerCase{30, 0, 4.2}, DividerCase{100, 0, 0.0},
                                           DividerCase{50, 50, 6.0 * 25.0 / 75.0}, DividerCase{0, 10, 6.0}),
                         ByPrinted());

// Both end strings are suffixes appended to 变阻器1. ohmsInUse is the expected resistance between the
// chosen coil end and the slider.
struct VariableCase {
    const char* fixedEnd;  // the coil end in use
    const char* sliderEnd;  // either end of the slider bar
    int slider;
    double ohmsInUse;
};

void PrintTo(const VariableCase& c, std::ostream* out)
{
    *out << "coil " << c.fixedEnd << ", slider bar " << c.sliderEnd << ", slider " << c.slider;
}

class SolveRheostatVariable : public ::testing::TestWithParam<VariableCase> {};

TEST_P(SolveRheostatVariable, OneCoilEndAndTheSliderSetTheResistance)
{
    const VariableCase c = GetParam();
    Lab lab;
    lab.source("电源1", 6.0);
    lab.lamp("电灯1", 10.0, 6.0);
    lab.rheostat("变阻器1", 50.0, c.slider);
    // The rheostat joins the source to the lamp through one coil end and one slider bar end.
    lab.wire(pos("电源1"), QStringLiteral("变阻器1") + QString::fromUtf8(c.fixedEnd));
    lab.wire(QStringLiteral("变阻器1") + QString::fromUtf8(c.sliderEnd), pos("电灯1"));
    lab.wire(neg("电灯1"), neg("电源1"));
    lab.solve();

    // For example, 20 Ω in use gives 6 / 30 = 0.2 A and 2 V on the 10 Ω lamp.
    const double i = 6.0 / (10.0 + c.ohmsInUse);
    EXPECT_TRUE(near(lab.current("电灯1"), i));
    // Only the size of the rheostat's current is checked, because its sign is left unconstrained.
    EXPECT_TRUE(near(std::fabs(lab.current("变阻器1")), i));
    EXPECT_TRUE(near(lab.voltage("电灯1"), 10.0 * i));
}

// From 左∧ the resistance in use is slider% of 50 Ω (40 gives 20 Ω); from 右∨ it is the remainder
// (40 gives 30 Ω). Both bar ends, 右∧ and 左∨, appear in the cases.
INSTANTIATE_TEST_SUITE_P(Cases, SolveRheostatVariable,
                         ::testing::Values(VariableCase{"左∧", "右∧", 0, 0.0}, VariableCase{"左∧", "左∨", 40, 20.0},
                                           VariableCase{"左∧", "右∧", 100, 50.0}, VariableCase{"右∨", "左∨", 40, 30.0},
                                           VariableCase{"右∨", "右∧", 100, 0.0}),
                         ByPrinted());

// state is the switch position; leftLit and rightLit say which lamp should carry current.
struct ThrowCase {
    int state;
    bool leftLit, rightLit;
};

void PrintTo(const ThrowCase& c, std::ostream* out) { *out << "state " << c.state; }

class SolveDoubleThrow : public ::testing::TestWithParam<ThrowCase> {};

TEST_P(SolveDoubleThrow, CommonTerminalFollowsThePosition)
{
    // The source feeds the common terminal; lamp 1 hangs on the left terminal, lamp 2 on the right.
    const ThrowCase c = GetParam();
    Lab lab;
    lab.source("电源1", 6.0);
    // add returns a reference to the new part, so its position is set before solve reads it.
    lab.add(kind::DoubleThrow, "双掷开关1").state = c.state;
    lab.lamp("电灯1", 12.0, 6.0);
    lab.lamp("电灯2", 12.0, 6.0);
    // The common terminal used here is 左∨. 左∧ leads to 电灯1 and 右∨ to 电灯2.
    lab.wire(pos("电源1"), "双掷开关1左∨");
    lab.wire("双掷开关1左∧", pos("电灯1"));
    lab.wire("双掷开关1右∨", pos("电灯2"));
    lab.wire(neg("电灯1"), neg("电源1"));
    lab.wire(neg("电灯2"), neg("电源1"));
    lab.solve();

    // A lit lamp carries 6 V / 12 Ω = 0.5 A. A lit lamp is expected to have state 4 and a dark one
    // state 0.
    EXPECT_TRUE(near(lab.current("电灯1"), c.leftLit ? 0.5 : 0.0));
    EXPECT_TRUE(near(lab.current("电灯2"), c.rightLit ? 0.5 : 0.0));
    EXPECT_EQ(lab.part("电灯1").state, c.leftLit ? 4 : 0);
    EXPECT_EQ(lab.part("电灯2").state, c.rightLit ? 4 : 0);
    EXPECT_TRUE(near(std::fabs(lab.current("双掷开关1")), c.leftLit || c.rightLit ? 0.5 : 0.0));
    // Open, the contact's side stands at the source voltage.
    EXPECT_TRUE(near(std::fabs(lab.voltage("双掷开关1")), c.leftLit || c.rightLit ? 0.0 : 6.0));
}

// Positions 1 and 3 close the left and right contacts; positions 0 and 2 leave both lamps dark.
INSTANTIATE_TEST_SUITE_P(Positions, SolveDoubleThrow,
                         ::testing::Values(ThrowCase{0, false, false}, ThrowCase{1, true, false},
                                           ThrowCase{2, false, false}, ThrowCase{3, false, true}),
                         ByPrinted());

// Feeding 右∧ instead of 左∨ at position 1 still lights the lamp on 左∧, so 右∧ also serves as the
// common terminal.
TEST(SolveDoubleThrow, RightPositiveNamesTheCommonTerminal)
{
    Lab lab;
    lab.source("电源1", 6.0);
    lab.add(kind::DoubleThrow, "双掷开关1").state = 1;
    lab.lamp("电灯1", 12.0, 6.0);
    lab.wire(pos("电源1"), "双掷开关1右∧");
    lab.wire("双掷开关1左∧", pos("电灯1"));
    lab.wire(neg("电灯1"), neg("电源1"));
    lab.solve();
    EXPECT_TRUE(near(lab.current("电灯1"), 0.5));
}

TEST(SolveOpenCircuit, OpenSwitchStopsTheCurrentAndTakesTheWholeVoltage)
{
    Lab lab;
    lab.source("电源1", 4.5);
    lab.switchPart("开关1", false);
    lab.lamp("电灯1", 10.0, 6.0);
    lab.voltmeter("电压表1", 15.0);
    lab.loop({"电源1", "开关1", "电灯1"});
    // The voltmeter is wired straight across the two switch contacts.
    lab.across("电压表1", pos("开关1"), neg("开关1"));
    lab.solve();

    // The comparisons are exact, so an open loop must give exactly zero current, not just a small
    // one.
    EXPECT_EQ(lab.current("电灯1"), 0.0);
    EXPECT_EQ(lab.current("电源1"), 0.0);
    EXPECT_TRUE(near(lab.voltage("电压表1"), 4.5));
    // With no current there is no drop on the lamp, so the open switch takes the whole 4.5 V.
    EXPECT_TRUE(near(lab.voltage("开关1"), 4.5));
    EXPECT_EQ(lab.part("电灯1").state, 0);
    // The open switch still counts as in the circuit.
    EXPECT_EQ(lab.part("开关1").inCircuit, 1);
    EXPECT_EQ(lab.state.hintText, kHintNoClosedPath);

    // Closing the switch gives 4.5 V / 10 Ω = 0.45 A and no drop across the contacts.
    lab.part("开关1").state = 1;
    lab.solve();
    EXPECT_TRUE(near(lab.current("开关1"), 0.45));
    EXPECT_TRUE(near(lab.voltage("电压表1"), 0.0));
    EXPECT_EQ(lab.state.hintText, kHintCircuitClosed);
}

TEST(SolveOpenCircuit, PartsOffTheLoopCarryNothing)
{
    Lab lab;
    lab.source("电源1", 6.0);
    lab.lamp("电灯1", 12.0, 6.0);
    lab.lamp("电灯2", 12.0, 6.0);  // hangs by one terminal
    lab.resistor("电阻1", 5.0);  // not wired at all
    lab.loop({"电源1", "电灯1"});
    lab.wire(pos("电灯1"), pos("电灯2"));
    lab.solve();

    EXPECT_TRUE(near(lab.current("电灯1"), 0.5));
    // 电灯2 has only one terminal joined. It gets exactly zero current and voltage and is not in the
    // circuit, even though its ∧ terminal shares the loop's potential.
    EXPECT_EQ(lab.current("电灯2"), 0.0);
    EXPECT_EQ(lab.voltage("电灯2"), 0.0);
    EXPECT_EQ(lab.part("电灯2").inCircuit, 0);
    EXPECT_EQ(lab.part("电阻1").inCircuit, 0);
    EXPECT_EQ(lab.part("电灯1").inCircuit, 1);
}

TEST(SolveOpenCircuit, NoSourceSaysSo)
{
    Lab lab;
    lab.lamp("电灯1", 12.0, 6.0);
    lab.resistor("电阻1", 5.0);
    lab.loop({"电灯1", "电阻1"});
    lab.solve();
    // With no source at all, the hint says so and every current stays at zero.
    EXPECT_EQ(lab.state.hintText, kHintNoSource);
    EXPECT_EQ(lab.current("电灯1"), 0.0);
}

// name labels the case; the expected values are the lamp current in amperes and the meter reading
// in volts.
struct MeterPlacementCase {
    const char* name;
    double voltmeterOhms;  // 0 ideal
    double expectedLampCurrent;
    double expectedVoltmeter;
};

// Only the name is printed, and the suite is instantiated ByName.
void PrintTo(const MeterPlacementCase& c, std::ostream* out) { *out << c.name; }

class SolveVoltmeterInSeries : public ::testing::TestWithParam<MeterPlacementCase> {};

TEST_P(SolveVoltmeterInSeries, ReadsAlmostTheWholeSourceAndStarvesTheLamp)
{
    const MeterPlacementCase c = GetParam();
    Lab lab;
    lab.source("电源1", 6.0);
    lab.lamp("电灯1", 10.0, 6.0);
    lab.voltmeter("电压表1", 15.0, c.voltmeterOhms);
    lab.loop({"电源1", "电灯1", "电压表1"});
    lab.solve();
    EXPECT_TRUE(near(lab.current("电灯1"), c.expectedLampCurrent));
    EXPECT_TRUE(near(lab.voltage("电压表1"), c.expectedVoltmeter));
    // In both cases the lamp stays dark.
    EXPECT_EQ(lab.part("电灯1").state, 0);
}

// In the real case, 9990 + 10 = 10000 Ω gives 6e-4 A, so the meter reads 9990 × 6e-4 = 5.994 V and
// the lamp gets 6 mV. The ideal meter passes no current and reads the full 6 V.
INSTANTIATE_TEST_SUITE_P(Cases, SolveVoltmeterInSeries,
                         ::testing::Values(MeterPlacementCase{"ideal", 0.0, 0.0, 6.0},
                                           MeterPlacementCase{"real", 9990.0, 6e-4, 5.994}),
                         ByName());

TEST(SolveAmmeterPlacement, AmmeterAcrossALampShortsIt)
{
    Lab lab;
    lab.source("电源1", 6.0);
    lab.resistor("电阻1", 20.0);
    lab.lamp("电灯1", 10.0, 6.0);
    lab.ammeter("电流表1", 0.6);
    lab.loop({"电源1", "电阻1", "电灯1"});
    // The ammeter across the lamp takes all of 6 V / 20 Ω = 0.3 A, leaving the lamp exactly zero.
    lab.across("电流表1", pos("电灯1"), neg("电灯1"));
    lab.solve();
    EXPECT_TRUE(near(lab.current("电流表1"), 0.3));
    EXPECT_EQ(lab.current("电灯1"), 0.0);
    EXPECT_EQ(lab.part("电灯1").state, 0);
}

TEST(SolveAmmeterPlacement, WireAcrossAnIdealAmmeterLeavesItAtZero)
{
    Lab lab;
    lab.source("电源1", 6.0);
    lab.resistor("电阻1", 20.0);
    lab.ammeter("电流表1", 0.6);
    lab.loop({"电源1", "电阻1", "电流表1"});
    // The bare wire takes all the current, so the ideal ammeter reads exactly zero while the
    // resistor still carries 6 / 20 = 0.3 A.
    lab.wire(pos("电流表1"), neg("电流表1"));
    lab.solve();
    EXPECT_EQ(lab.current("电流表1"), 0.0);
    EXPECT_TRUE(near(lab.current("电阻1"), 0.3));
}

TEST(SolveAmmeterPlacement, TwoIdealAmmetersInParallelShareTheCurrent)
{
    Lab lab;
    lab.source("电源1", 6.0);
    lab.resistor("电阻1", 20.0);
    lab.ammeter("电流表1", 0.6);
    lab.ammeter("电流表2", 0.6);
    lab.loop({"电源1", "电阻1", "电流表1"});
    lab.across("电流表2", pos("电流表1"), neg("电流表1"));
    lab.solve();
    // The two ideal ammeters split the 0.3 A evenly.
    EXPECT_TRUE(near(lab.current("电流表1"), 0.15));
    EXPECT_TRUE(near(lab.current("电流表2"), 0.15));
}

TEST(SolveAmmeterPlacement, RealAmmeterTakesItsShareByResistance)
{
    // A 1 Ω ammeter across a 3 Ω resistor, in series with 6 Ω on 6 V.
    Lab lab;
    lab.source("电源1", 6.0);
    lab.resistor("电阻1", 6.0);
    lab.resistor("电阻2", 3.0);
    lab.ammeter("电流表1", 3.0, 1.0);
    lab.loop({"电源1", "电阻1", "电阻2"});
    lab.across("电流表1", pos("电阻2"), neg("电阻2"));
    lab.solve();
    // 1 Ω in parallel with 3 Ω is 0.75 Ω, so the total is 6 / 6.75 ≈ 0.889 A. The ammeter takes
    // 3/4 (≈ 0.667 A) and the resistor 1/4 (≈ 0.222 A).
    const double total = 6.0 / (6.0 + 0.75);
    EXPECT_TRUE(near(lab.current("电流表1"), total * 0.75));
    EXPECT_TRUE(near(lab.current("电阻2"), total * 0.25));
}

TEST(SolveFaults, BrokenAndShortedPartsChangeTheCircuit)
{
    // In state 0, 电阻1 is normal: 6 / 30 = 0.2 A and 4 V. State 1 breaks it, so no current flows
    // and the whole 6 V lies across the gap. State -1 shorts it: 6 / 10 = 0.6 A and 0 V.
    const struct {
        int resistorState;
        double current;
        double resistorVoltage;
    } rows[] = {{0, 6.0 / 30.0, 4.0}, {1, 0.0, 6.0}, {-1, 6.0 / 10.0, 0.0}};
    for (const auto& row : rows) {
        // A fresh Lab is built for each row, so one row's resistor state never reaches the next.
        Lab lab;
        lab.source("电源1", 6.0);
        lab.resistor("电阻1", 20.0).state = row.resistorState;
        lab.resistor("电阻2", 10.0);
        lab.loop({"电源1", "电阻1", "电阻2"});
        lab.solve();
        EXPECT_TRUE(near(lab.current("电阻2"), row.current)) << row.resistorState;
        EXPECT_TRUE(near(lab.voltage("电阻1"), row.resistorVoltage)) << row.resistorState;
    }
}

TEST(SolveFaults, ShortedLampPassesTheCurrentAndStaysDark)
{
    Lab lab;
    lab.source("电源1", 6.0);
    // With 电灯1 shorted, only 电灯2 resists: 6 / 10 = 0.6 A. The shorted lamp keeps its state and
    // shows exactly 0 V, while 电灯2 at its full 6 V is expected to reach state 4.
    lab.lamp("电灯1", 10.0, 6.0).state = kLampShorted;
    lab.lamp("电灯2", 10.0, 6.0);
    lab.loop({"电源1", "电灯1", "电灯2"});
    lab.solve();
    EXPECT_EQ(lab.part("电灯1").state, kLampShorted);
    EXPECT_TRUE(near(lab.current("电灯1"), 0.6));
    EXPECT_EQ(lab.voltage("电灯1"), 0.0);
    EXPECT_EQ(lab.part("电灯2").state, 4);
}

TEST(SolveSources, TypeGivesTheEmfAndPolarityIsInTheMarks)
{
    const struct {
        int type;
        double emf;
    } rows[] = {{1, 1.5}, {3, 4.5}, {4, 6.0}, {5, 2.0}, {7, 6.0}, {0, 3.3}};
    for (const auto& row : rows) {
        Lab lab;
        Component& s = lab.source("电源1", 3.3);
        s.state = row.type;
        s.state2 = 1;  // polarity only moves the marks on the picture
        lab.resistor("电阻1", 10.0);
        lab.loop({"电源1", "电阻1"});
        lab.solve();
        EXPECT_TRUE(near(lab.current("电阻1"), row.emf / 10.0)) << row.type;
    }
}

TEST(SolveSources, SeparateCircuitsAreSolvedEachOnItsOwn)
{
    // Two circuits with no conductor between them; a voltmeter across the gap reads nothing.
    Lab lab;
    lab.source("电源1", 6.0);
    lab.resistor("电阻1", 10.0);
    lab.source("电源2", 3.0);
    lab.resistor("电阻2", 10.0);
    lab.voltmeter("电压表1", 15.0);
    lab.loop({"电源1", "电阻1"});
    lab.loop({"电源2", "电阻2"});
    // The voltmeter joins the two circuits by one wire on each side. With no other conductor
    // between them, no loop runs through it, so it reads exactly 0.
    lab.wire(pos("电源1"), pos("电压表1"));
    lab.wire(neg("电压表1"), pos("电源2"));
    lab.solve();
    // Each circuit gets its own current: 6 / 10 and 3 / 10.
    EXPECT_TRUE(near(lab.current("电阻1"), 0.6));
    EXPECT_TRUE(near(lab.current("电阻2"), 0.3));
    EXPECT_EQ(lab.voltage("电压表1"), 0.0);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The paths are 开关1's contact (one unit), the bare wire (one unit), and 开关2's contact plus its two
// wires (three units). 开关1 therefore carries 0.6 × 3/7 ≈ 0.257 A and 开关2 0.6/7 ≈ 0.086 A.
TEST(SolveLinks, ZeroResistancePathsInParallelShareTheCurrentAsEqualTinyResistances)
{
    // A closed switch, a bare wire across it, and a second switch reached through two more wires:
    // with one equal tiny resistance per wire and contact the 0.6 A splits 3 : 3 : 1.
    Lab lab;
    lab.source("电源1", 6.0);
    lab.resistor("电阻1", 10.0);
    lab.switchPart("开关1", true);
    lab.switchPart("开关2", true);
    lab.loop({"电源1", "电阻1", "开关1"});
    lab.across("开关2", pos("开关1"), neg("开关1"));
    lab.wire(pos("开关1"), neg("开关1"));
    lab.solve();
    EXPECT_TRUE(near(lab.current("开关1"), 0.6 * 3 / 7));
    EXPECT_TRUE(near(lab.current("开关2"), 0.6 / 7));
    // The tiny link resistances leave the resistor's 6 / 10 = 0.6 A unchanged.
    EXPECT_TRUE(near(lab.current("电阻1"), 0.6));
}

TEST(SolveLinks, ContactInSeriesCarriesTheLoopCurrent)
{
    const struct {
        int throwState;
        double switchCurrent;
    } rows[] = {{1, 0.6}, {0, 0.0}};
    for (const auto& row : rows) {
        Lab lab;
        lab.source("电源1", 6.0);
        lab.resistor("电阻1", 10.0);
        lab.switchPart("开关1", true);
        lab.add(kind::DoubleThrow, "双掷开关1").state = row.throwState;
        lab.wire(pos("电源1"), pos("开关1"));
        lab.wire(neg("开关1"), "双掷开关1左∧");
        lab.wire("双掷开关1左∨", pos("电阻1"));
        lab.wire(neg("电阻1"), neg("电源1"));
        lab.solve();
        EXPECT_TRUE(near(lab.current("开关1"), row.switchCurrent)) << row.throwState;
        // The double-throw contact carries the same current as the series switch.
        EXPECT_TRUE(near(lab.current("双掷开关1"), row.switchCurrent)) << row.throwState;
    }
}

}  // namespace
}  // namespace qm::test
