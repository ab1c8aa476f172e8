// The multimeter on each group of its selector, touching the circuit through point-less probe links.
#include <numbers>

#include "solver/meter_dial.h"
#include "tests/solver/solve_fixture.h"
#include "tests/support/readable_cases.h"

namespace qm::test {
namespace {

// These are the two probe terminal ids of the multimeter that lab.multimeter adds as 多用表1.
const QString kProbePlus = QStringLiteral("多用表1∧");
const QString kProbeMinus = QStringLiteral("多用表1∨");

// Appends a Wire with only its two terminal ids set, straight to the document, without going
// through lab.wire. The target can be any terminal, including the other probe.
void probe(Lab& lab, const QString& probeTerminal, const QString& target)
{
    Wire link;
    link.startTerminal = probeTerminal;
    link.endTerminal = target;
    lab.doc.wireList.append(link);
}

double needleFraction(const Component& meter)
{
    // Converts needleAngle from radians to degrees, then scales it so the zero mark maps to 0 and
    // full scale to 1. Past full scale the result exceeds 1; zero plus half the sweep gives 0.5.
    return (meter.needleAngle * 180.0 / std::numbers::pi - kNeedleZeroDegrees) / kNeedleSweepDegrees;
}

struct OhmCase {
    int selector;
    double ohms;  // the resistor under the probes
    // The expected needle position is centre / (centre + R). Selector 2 (15 Ω centre) with 10 Ω
    // gives 15/25 = 0.6; selector 4 (1.5 kΩ centre) with 4.5 kΩ gives 0.25.
    double deflection;
};

void PrintTo(const OhmCase& c, std::ostream* out) { *out << "selector " << c.selector << ", " << c.ohms << " ohm"; }

class SolveMultimeterOhms : public ::testing::TestWithParam<OhmCase> {};

TEST_P(SolveMultimeterOhms, ReadsTheResistanceBetweenItsProbes)
{
    const OhmCase c = GetParam();
    Lab lab;
    lab.multimeter(c.selector);
    lab.resistor("电阻1", c.ohms);
    probe(lab, kProbePlus, pos("电阻1"));
    probe(lab, kProbeMinus, neg("电阻1"));
    lab.solve();

    const Component& meter = lab.part("多用表1");
    // The reading is checked with a relative tolerance of 1e-9.
    EXPECT_TRUE(near(meter.probeResistance, c.ohms, 1e-9));
    EXPECT_TRUE(near(needleFraction(meter), c.deflection, 1e-9));
    // Current enters by the "∧" probe and leaves by "∨": it runs through the resistor from ∨ to ∧.
    EXPECT_LT(lab.current("电阻1"), 0.0);
    // A dead circuit raises no meter hint.
    EXPECT_TRUE(lab.state.hints.meters.isEmpty());
    EXPECT_EQ(lab.state.hintText, kHintCircuitClosed);  // the meter's own cell drives the current
}

// Centre resistances 15 Ω × 1, 10, 100, 1k, 10k: a resistor of the centre value reads half scale.
INSTANTIATE_TEST_SUITE_P(Ranges, SolveMultimeterOhms,
                         ::testing::Values(OhmCase{2, 10.0, 0.6}, OhmCase{3, 150.0, 0.5}, OhmCase{4, 4500.0, 0.25},
                                           OhmCase{5, 15000.0, 0.5}, OhmCase{6, 150000.0, 0.5}),
                         ByPrinted());

TEST(SolveMultimeterOhmsEnds, OpenProbesReadInfinityAndShortedProbesZero)
{
    Lab open;
    open.multimeter(3);
    open.solve();
    // Open probes read exactly kUnboundedReading with the needle resting on the zero mark, and the
    // hint reports no source.
    EXPECT_EQ(open.part("多用表1").probeResistance, kUnboundedReading);
    EXPECT_TRUE(near(needleFraction(open.part("多用表1")), 0.0));
    EXPECT_EQ(open.state.hintText, kHintNoSource);

    Lab shorted;
    shorted.multimeter(3);
    probe(shorted, kProbePlus, kProbeMinus);
    shorted.solve();
    EXPECT_EQ(shorted.part("多用表1").probeResistance, 0.0);
    EXPECT_TRUE(near(needleFraction(shorted.part("多用表1")), 1.0));
    // On selector 3 the meter's 1.5 V across the 150 Ω centre gives 10 mA, which is full scale.
    EXPECT_TRUE(near(shorted.part("多用表1").current, 1.5 / 150.0));
}

TEST(SolveMultimeterOhmsEnds, ZeroKnobScalesTheReading)
{
    const struct {
        double knobDegrees;
        double shownOhms;
    } rows[] = {{0.0, 15.0}, {50.0, 15.0 * (1.0 / 0.55 - 1.0)}, {-50.0, 15.0 * (1.0 / 0.45 - 1.0)}};
    for (const auto& row : rows) {
        Lab lab;
        lab.multimeter(2).extra = row.knobDegrees;
        lab.resistor("电阻1", 15.0);
        probe(lab, kProbePlus, pos("电阻1"));
        probe(lab, kProbeMinus, neg("电阻1"));
        lab.solve();
        EXPECT_TRUE(near(lab.part("多用表1").probeResistance, row.shownOhms)) << row.knobDegrees;
    }
}

// The ohm-zero knob turned up carries the needle of shorted probes past the 0 Ω mark in proportion,
// as far as the stop pin, on every ohm range; nothing is over range, so the hint stays as it was.
TEST(SolveMultimeterOhmsEnds, ZeroKnobCarriesTheNeedlePastZeroAsFarAsThePin)
{
    // At 5° and 35° the needle overshoots by 0.01 and 0.07 of the sweep, which is 0.002 per knob
    // degree. At 150° that would be 1.30, but the needle rests on kNeedleHighStopDegrees instead.
    const struct {
        double knobDegrees;
        double needleDegrees;
    } rows[] = {
        {0.0, kNeedleZeroDegrees + kNeedleSweepDegrees},  // on the 0 Ω mark
        {5.0, kNeedleZeroDegrees + kNeedleSweepDegrees * 1.01},
        {35.0, kNeedleZeroDegrees + kNeedleSweepDegrees * 1.07},  // still short of the pin
        {150.0, kNeedleHighStopDegrees},
    };
    // Each ohm range, selectors 2 through 6, must give the same angles.
    for (int selector = 2; selector <= 6; ++selector) {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "selector " << selector << ", knob " << row.knobDegrees);
            Lab lab;
            lab.multimeter(selector).extra = row.knobDegrees;
            probe(lab, kProbePlus, kProbeMinus);
            lab.solve();
            const Component& meter = lab.part("多用表1");
            EXPECT_NEAR(meter.needleAngle * 180.0 / std::numbers::pi, row.needleDegrees, 1e-9);
            EXPECT_EQ(meter.probeResistance, 0.0);
            EXPECT_TRUE(lab.state.hints.meters.isEmpty());
            EXPECT_EQ(lab.state.hintText, kHintCircuitClosed);
        }
    }
}

TEST(SolveMultimeterOhmsEnds, DiodeConductsOnlyWithTheBlackProbeOnItsAnode)
{
    for (bool blackOnAnode : {true, false}) {
        Lab lab;
        lab.multimeter(2);
        lab.add(kind::Diode, "二极管1");
        // The meter's current leaves by the ∨ probe. With ∨ on the diode's ∧ terminal the diode
        // conducts, so it reads 0 Ω and lights; the other way round it reads kUnboundedReading and
        // stays dark.
        probe(lab, blackOnAnode ? kProbeMinus : kProbePlus, pos("二极管1"));
        probe(lab, blackOnAnode ? kProbePlus : kProbeMinus, neg("二极管1"));
        lab.solve();
        EXPECT_EQ(lab.part("多用表1").probeResistance, blackOnAnode ? 0.0 : kUnboundedReading) << blackOnAnode;
        EXPECT_EQ(lab.part("二极管1").diodeLit, blackOnAnode ? 1 : 0);
    }
}

TEST(SolveMultimeterOhmsEnds, LiveCircuitGivesAHintNotACrash)
{
    Lab lab;
    lab.source("电源1", 6.0);
    lab.resistor("电阻1", 10.0);
    lab.resistor("电阻2", 10.0);
    lab.loop({"电源1", "电阻1", "电阻2"});
    lab.multimeter(2);
    probe(lab, kProbePlus, pos("电阻2"));
    probe(lab, kProbeMinus, neg("电阻2"));
    lab.solve();
    // Ohms on a powered circuit raise hintOhmsInLiveCircuit, but the reading must still be a
    // finite number.
    EXPECT_EQ(lab.state.hintText, hintOhmsInLiveCircuit());
    EXPECT_TRUE(std::isfinite(lab.part("多用表1").probeResistance));

    lab.part("电源1").value = 0.0;  // the same circuit, dead
    lab.solve();
    EXPECT_TRUE(lab.state.hints.meters.isEmpty());
    // With the source at 0 V, the probes see 电阻2 in parallel with 电阻1 through the source: 10 ∥ 10
    // = 5 Ω.
    EXPECT_TRUE(near(lab.part("多用表1").probeResistance, 5.0));
}

// reading is in volts or amperes, depending on the range's group.
struct VoltAmpCase {
    int selector;
    double reading;
    double fraction;  // > 1: pegged on the stop
    bool overRange;
};

void PrintTo(const VoltAmpCase& c, std::ostream* out)
{
    *out << "selector " << c.selector << ", reading " << c.reading;
}

// 3 V over 50 Ω: 60 mA. Volt ranges across the resistor, current ranges in series with it;
// `reversed` swaps the probes.
void measureResistorCircuit(Lab& lab, int selector, bool reversed)
{
    // Binding the references the other way round swaps which probe goes where.
    const QString& plus = reversed ? kProbeMinus : kProbePlus;
    const QString& minus = reversed ? kProbePlus : kProbeMinus;
    lab.source("电源1", 3.0);
    lab.resistor("电阻1", 50.0);
    lab.multimeter(selector);
    lab.wire(pos("电源1"), pos("电阻1"));
    // On a current range the meter closes the loop between 电阻1's ∨ and the source's ∨, so it sits
    // in series. Otherwise a wire closes the loop and the probes go across 电阻1.
    if (multimeterRange(selector).group == MultimeterGroup::Amperes) {
        probe(lab, plus, neg("电阻1"));
        probe(lab, minus, neg("电源1"));
    } else {
        lab.wire(neg("电阻1"), neg("电源1"));
        probe(lab, plus, pos("电阻1"));
        probe(lab, minus, neg("电阻1"));
    }
    lab.solve();
}

class SolveMultimeterVoltsAmps : public ::testing::TestWithParam<VoltAmpCase> {};

TEST_P(SolveMultimeterVoltsAmps, ReadsWithoutDisturbingTheCircuit)
{
    const VoltAmpCase c = GetParam();
    const bool amperes = multimeterRange(c.selector).group == MultimeterGroup::Amperes;
    Lab lab;
    measureResistorCircuit(lab, c.selector, false);

    const Component& meter = lab.part("多用表1");
    // The resistor keeps its 60 mA on every range, so inserting the meter changes nothing within
    // tolerance.
    EXPECT_TRUE(near(lab.current("电阻1"), 0.06));
    EXPECT_TRUE(near(amperes ? meter.current : meter.voltage, c.reading));
    if (c.fraction > 1)
        EXPECT_NEAR(meter.needleAngle * 180.0 / std::numbers::pi, kNeedleHighStopDegrees, 1e-9);
    else
        EXPECT_TRUE(near(needleFraction(meter), c.fraction));
    // An over-range reading raises exactly one meter hint; an in-range one raises none.
    EXPECT_EQ(lab.state.hints.meters.size(), c.overRange ? 1 : 0);
}

// The fraction is the reading over full scale. 3 V at 0.6 means 5 V full scale on selector 12, and
// 0.012 means 250 V on 16. 60 mA at 0.6 means 0.1 A on 19, and 0.06 means 1 A on 20. A fraction of
// 2 marks the pegged, over-range selectors 7, 11 and 17.
INSTANTIATE_TEST_SUITE_P(Ranges, SolveMultimeterVoltsAmps,
                         ::testing::Values(VoltAmpCase{7, 3.0, 2.0, true}, VoltAmpCase{11, 3.0, 2.0, true},
                                           VoltAmpCase{12, 3.0, 0.6, false}, VoltAmpCase{16, 3.0, 0.012, false},
                                           VoltAmpCase{17, 0.06, 2.0, true}, VoltAmpCase{19, 0.06, 0.6, false},
                                           VoltAmpCase{20, 0.06, 0.06, false}),
                         ByPrinted());

TEST(SolveMultimeterVoltsAmpsReversed, ProbesTheWrongWayRoundPegTheNeedleAtZeroAndSaySo)
{
    // One volt range and one current range are each tried with the probes reversed.
    for (int selector : {12, 19}) {
        const bool amperes = multimeterRange(selector).group == MultimeterGroup::Amperes;
        Lab lab;
        measureResistorCircuit(lab, selector, true);
        const Component& meter = lab.part("多用表1");
        EXPECT_TRUE(near(amperes ? meter.current : meter.voltage, amperes ? -0.06 : -3.0)) << selector;
        EXPECT_NEAR(meter.needleAngle * 180.0 / std::numbers::pi, kNeedleLowStopDegrees, 1e-9) << selector;
        EXPECT_EQ(lab.state.hintText, hintProbesReversed()) << selector;
        // The reversed-probe hint must not mention 接线柱.
        EXPECT_FALSE(lab.state.hintText.contains(QStringLiteral("接线柱")));
    }
}

TEST(SolveMultimeterOff, OffSelectorTouchesNothing)
{
    // Selectors 1, 0 and 21 all act as off: the meter passes no current, its needle stays on zero,
    // and the circuit keeps its 60 mA.
    for (int selector : {1, 0, 21}) {
        Lab lab;
        lab.source("电源1", 3.0);
        lab.resistor("电阻1", 50.0);
        lab.loop({"电源1", "电阻1"});
        lab.multimeter(selector);
        probe(lab, kProbePlus, pos("电阻1"));
        probe(lab, kProbeMinus, neg("电阻1"));
        lab.solve();
        const Component& meter = lab.part("多用表1");
        EXPECT_EQ(meter.current, 0.0) << selector;
        EXPECT_TRUE(near(needleFraction(meter), 0.0)) << selector;
        EXPECT_TRUE(near(lab.current("电阻1"), 0.06)) << selector;
    }
}

}  // namespace
}  // namespace qm::test
