// Shorted sources, meters read backwards or beyond their scale, needles and the hints they raise.
#include <functional>
#include <numbers>

#include "solver/meter_dial.h"
#include "tests/solver/solve_fixture.h"
#include "tests/support/readable_cases.h"

namespace qm::test {
namespace {

// needleAngle is held in radians; the dial constants are in degrees, so readings are converted
// before comparing.
double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// A hint counts as one about the circuit as a whole when it holds any of these three words.
// OnlyCircuitHintsCarryTheWordsTheHintBoxHides checks that every circuit hint has one and that no
// part hint does.
bool isCircuitHint(const QString& text)
{
    return text.contains(QStringLiteral("回路")) || text.contains(QStringLiteral("畅通")) ||
           text.contains(QStringLiteral("短接"));
}

// A closed switch across an ideal source is a zero-resistance path with no finite current. The
// source reads kUnboundedReading, its terminal voltage is 0, and the bypassed lamp carries nothing
// and stays unlit.
TEST(SolveShortedSource, IdealSourceShortedByAWireGivesTheUnboundedReading)
{
    Lab lab;
    lab.source("电源1", 6.0);
    lab.lamp("电灯1", 12.0, 6.0);
    lab.switchPart("开关1", true);
    lab.loop({"电源1", "电灯1"});
    lab.across("开关1", pos("电源1"), neg("电源1"));
    lab.solve();

    EXPECT_EQ(lab.current("电源1"), kUnboundedReading);
    // Only the magnitude is checked; the sign depends on which way the switch's terminals face the
    // loop.
    EXPECT_EQ(std::fabs(lab.current("开关1")), kUnboundedReading);
    EXPECT_EQ(lab.voltage("电源1"), 0.0);
    EXPECT_EQ(lab.current("电灯1"), 0.0);
    EXPECT_EQ(lab.part("电灯1").state, 0);
    EXPECT_EQ(lab.state.hintText, kHintSourceShortedIdeal);
}

// A 6 V source with 2 Ω inside, shorted by a wire, drives 6 / 2 = 3 A. The wire takes all of it,
// so the lamp reads 0, the terminals read 0 V, and the hint states the 3 A.
TEST(SolveShortedSource, InternalResistanceLimitsTheShortCurrentWhichIsStillReported)
{
    Lab lab;
    lab.source("电源1", 6.0, 2.0);
    lab.lamp("电灯1", 12.0, 6.0);
    lab.loop({"电源1", "电灯1"});
    lab.wire(pos("电源1"), neg("电源1"));
    lab.solve();

    EXPECT_TRUE(near(lab.current("电源1"), 3.0));
    EXPECT_EQ(lab.voltage("电源1"), 0.0);
    EXPECT_EQ(lab.current("电灯1"), 0.0);
    EXPECT_EQ(lab.state.hintText, hintSourceShorted(3.0));
    EXPECT_TRUE(lab.state.hintText.contains(QStringLiteral("短接")));
    EXPECT_TRUE(lab.state.hintText.contains(QStringLiteral("3A")));
}

struct AmmeterShortCase {
    double internal;
    double expected;  // the ammeter's reading
};

void PrintTo(const AmmeterShortCase& c, std::ostream* out) { *out << "internal " << c.internal << " ohm"; }

class SolveAmmeterAcrossSource : public ::testing::TestWithParam<AmmeterShortCase> {};

// An ammeter wired alone across the source. With no internal resistance the current is unbounded.
// With 0.5 Ω the expected 12 A is 6 V / 0.5 Ω, so the ammeter adds no resistance of its own.
// Either way the needle pegs, both a short and an over-range meter hint are recorded, and the
// composed text is the circuit one.
TEST_P(SolveAmmeterAcrossSource, ShortsTheSourceAndPegsTheNeedle)
{
    const AmmeterShortCase c = GetParam();
    Lab lab;
    lab.source("电源1", 6.0, c.internal);
    lab.ammeter("电流表1", 0.6);
    lab.loop({"电源1", "电流表1"});
    lab.solve();

    EXPECT_TRUE(near(lab.current("电流表1"), c.expected));
    EXPECT_TRUE(near(lab.current("电源1"), c.expected));
    EXPECT_NEAR(degrees(lab.part("电流表1").needleAngle), kNeedleHighStopDegrees, 1e-9);
    EXPECT_FALSE(lab.state.hints.shorts.isEmpty());
    // The meter has no label, so its hint names it by kind word plus id.
    EXPECT_TRUE(partHintTexts(lab.state.hints.meters, lab.doc.componentList)
                    .contains(hintOverRange(QStringLiteral("电流表电流表1"))));
    EXPECT_TRUE(isCircuitHint(lab.state.hintText));
}

INSTANTIATE_TEST_SUITE_P(Cases, SolveAmmeterAcrossSource,
                         ::testing::Values(AmmeterShortCase{0.0, kUnboundedReading}, AmmeterShortCase{0.5, 12.0}),
                         ByPrinted());

// Equal 6 V ideal sources in parallel agree on the voltage: 6 V / 10 Ω = 0.6 A through the
// resistor, split 0.3 A each, and no short is reported.
TEST(SolveShortedSource, EqualIdealSourcesInParallelAreNoShort)
{
    Lab lab;
    lab.source("电源1", 6.0);
    lab.source("电源2", 6.0);
    lab.resistor("电阻1", 10.0);
    lab.loop({"电源1", "电阻1"});
    lab.across("电源2", pos("电源1"), neg("电源1"));
    lab.solve();
    EXPECT_TRUE(near(lab.current("电阻1"), 0.6));
    EXPECT_TRUE(near(lab.current("电源1"), 0.3));
    EXPECT_TRUE(near(lab.current("电源2"), 0.3));
    EXPECT_EQ(lab.state.hintText, kHintCircuitClosed);
}

// Unequal ideal sources in parallel have no finite solution. The readings are ±kUnboundedReading,
// while every voltage and current stored in a part must still be finite.
TEST(SolveShortedSource, UnequalIdealSourcesInParallelDriveAnUnboundedCurrent)
{
    Lab lab;
    lab.source("电源1", 6.0);
    lab.source("电源2", 4.5);
    lab.resistor("电阻1", 10.0);
    lab.loop({"电源1", "电阻1"});
    lab.across("电源2", pos("电源1"), neg("电源1"));
    lab.solve();
    // The stronger source charges the weaker one.
    EXPECT_EQ(lab.current("电源1"), kUnboundedReading);
    EXPECT_EQ(lab.current("电源2"), -kUnboundedReading);
    EXPECT_EQ(lab.state.hintText, kHintSourceShortedIdeal);
    for (const Component& part : lab.doc.componentList) {
        EXPECT_TRUE(std::isfinite(part.voltage));
        EXPECT_TRUE(std::isfinite(part.current));
    }
}

struct MeterCase {
    const char* name;
    const char* kind;
    int dualPost;  // dual-range meters: the positive post in use
    double fullScale;  // the single-range meters' scale
    bool reversed;  // wired with its ∧ towards the source's ∨
    double expectedReading;
    // For example, 0.3 A on a 0.6 A scale is 0.5; 0.3 A on a 0.1 A scale is 3.0, which pegs the
    // needle.
    double expectedFraction;  // of the sweep; <= -1 or > 1 for a stop
    bool overRange;
};

void PrintTo(const MeterCase& c, std::ostream* out) { *out << c.name; }

class SolveMeterReading : public ::testing::TestWithParam<MeterCase> {};

TEST_P(SolveMeterReading, NeedleAndHintFollowTheReading)
{
    // 3 V across 10 Ω: 0.3 A through the ammeter, 3 V across the voltmeter.
    const MeterCase c = GetParam();
    const QString meterKind = QString::fromUtf8(c.kind);
    // Kind strings beginning with 流 are current meters (ammeters and galvanometers); any other
    // kind is treated as a voltmeter. The meter is made by the matching helper and then given the
    // case's kind.
    const bool ammeter = meterKind.startsWith(QStringLiteral("流"));
    Lab lab;
    lab.source("电源1", 3.0);
    lab.resistor("电阻1", 10.0);
    Component& meter = ammeter ? lab.ammeter("表1", c.fullScale) : lab.voltmeter("表1", c.fullScale);
    meter.kind = meterKind;
    // Dual-range meters take the post in use from `state`; single-range meters get 0.
    meter.state = c.dualPost;
    if (ammeter) {
        lab.loop({"电源1", "电阻1"});
        // Dropping the loop's last wire lets the ammeter, wired between the two ∨ terminals, close
        // the circuit in series.
        lab.doc.wireList.removeLast();
        if (c.reversed)
            lab.across("表1", neg("电源1"), neg("电阻1"));
        else
            lab.across("表1", neg("电阻1"), neg("电源1"));
    } else {
        lab.loop({"电源1", "电阻1"});
        if (c.reversed)
            lab.across("表1", neg("电阻1"), pos("电阻1"));
        else
            lab.across("表1", pos("电阻1"), neg("电阻1"));
    }
    lab.solve();

    const Component& m = lab.part("表1");
    EXPECT_TRUE(near(ammeter ? m.current : m.voltage, c.expectedReading));
    // A meter with its zero at one end moves by sweep × fraction. For 0.3 A on 0.6 A, that is half
    // the sweep past zero.
    double expectedDegrees = kNeedleZeroDegrees + kNeedleSweepDegrees * c.expectedFraction;
    if (meterKind == kind::Galvanometer)
        expectedDegrees = kNeedleZeroDegrees + kNeedleSweepDegrees / 2 * (1 + c.expectedFraction);
    if (c.expectedFraction > 1)
        expectedDegrees = kNeedleHighStopDegrees;
    // A reading pushing a one-sided needle below its rest leaves it no lower than the low stop.
    expectedDegrees = std::max(expectedDegrees, kNeedleLowStopDegrees);
    EXPECT_NEAR(degrees(m.needleAngle), expectedDegrees, 1e-9);
    // A centre-zero galvanometer shows either sign, so wiring it backwards raises no reversed
    // hint.
    const bool reversedHint = c.reversed && meterKind != kind::Galvanometer;
    // Exactly one meter hint appears for an over-range or reversed meter. It then replaces the
    // circuit hint and says 接反 only when reversed; with no meter hint the circuit is reported
    // closed.
    EXPECT_EQ(lab.state.hints.meters.size(), c.overRange || reversedHint ? 1 : 0);
    if (!lab.state.hints.meters.isEmpty()) {
        EXPECT_FALSE(isCircuitHint(lab.state.hintText));
        EXPECT_EQ(lab.state.hintText.contains(QStringLiteral("接反")), reversedHint);
    } else {
        EXPECT_EQ(lab.state.hintText, kHintCircuitClosed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolveMeterReading,
    ::testing::Values(MeterCase{"ammeter", "流表单", 0, 0.6, false, 0.3, 0.5, false},
                      MeterCase{"ammeter over range", "流表单", 0, 0.1, false, 0.3, 3.0, true},
                      MeterCase{"ammeter reversed", "流表单", 0, 0.6, true, -0.3, -0.5, false},
                      MeterCase{"dual 0.6 A post", "流表双", 1, 99, false, 0.3, 0.5, false},
                      MeterCase{"dual 3 A post", "流表双", 2, 99, false, 0.3, 0.1, false},
                      MeterCase{"galvanometer reversed", "流计单", 0, 0.6, true, -0.3, -0.5, false},
                      MeterCase{"galvanometer over range", "流计单", 0, 0.003, false, 0.3, 100.0, true},
                      MeterCase{"voltmeter", "压表单", 0, 15, false, 3.0, 0.2, false},
                      MeterCase{"voltmeter reversed", "压表单", 0, 15, true, -3.0, -0.2, false},
                      MeterCase{"dual 3 V post", "压表双", 1, 99, false, 3.0, 1.0, false},
                      MeterCase{"dual 15 V post", "压表双", 2, 99, false, 3.0, 0.2, false}),
    ByName());

// Set-ups whose reading is exactly the meter's full scale, which the solve reaches only to its
// rounding: the needle rests on the full-scale mark, on either side of a centre-zero dial, and the
// hint says the circuit is fine. Only a reading beyond the solver's slack pegs the needle.
struct FullScaleCase {
    const char* name;
    std::function<void(Lab&)> build;
    // A value of exactly ±1 stays on the scale; only a magnitude above 1 means a stop.
    double fraction;  // of full scale; beyond +-1 the needle rests on a stop
    bool centreZero;
    // The id of the meter to read, 表1 unless the row names another.
    const char* meter = "表1";
};

void PrintTo(const FullScaleCase& c, std::ostream* out) { *out << c.name; }

class SolveMeterAtFullScale : public ::testing::TestWithParam<FullScaleCase> {};

TEST_P(SolveMeterAtFullScale, NeedlePegsOnlyWhereTheHintSaysOverRange)
{
    const FullScaleCase& c = GetParam();
    Lab lab;
    c.build(lab);
    lab.solve();
    const Component& m = lab.part(QString::fromUtf8(c.meter));
    // The rounding slack is the solver's; the test itself treats only |fraction| > 1 as over range
    // and picks the stop by sign.
    const bool over = std::fabs(c.fraction) > 1.0;
    double expected = c.centreZero ? kNeedleZeroDegrees + kNeedleSweepDegrees / 2 * (1 + c.fraction)
                                   : kNeedleZeroDegrees + kNeedleSweepDegrees * c.fraction;
    if (over)
        expected = c.fraction > 0 ? kNeedleHighStopDegrees : kNeedleLowStopDegrees;
    EXPECT_NEAR(degrees(m.needleAngle), expected, 1e-9);
    EXPECT_EQ(lab.state.hints.meters.size(), over ? 1 : 0);
    if (!over) {
        EXPECT_EQ(lab.state.hintText, kHintCircuitClosed);
    }
}

// A 3 mA, 100 Ω current meter retyped as a centre-zero galvanometer.
Component& galvanometer(Lab& lab)
{
    Component& g = lab.ammeter("表1", 0.003, 100.0);  // 3 mA, 100 Ω
    g.kind = kind::Galvanometer;
    return g;
}

// A source, then the meter 表1 the row added, then a resistor, in one loop.
void inSeries(Lab& lab, double emf, double ohms)
{
    lab.source("电源1", emf);
    lab.resistor("电阻1", ohms);
    lab.loop({"电源1", "表1", "电阻1"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolveMeterAtFullScale,
    ::testing::Values(FullScaleCase{"galvanometer with 900 ohm in series on 3 V",
                                    [](Lab& lab) {
                                        // 3 V / (100 Ω + 900 Ω) = 3 mA, exactly the galvanometer's
                                        // full scale.
                                        galvanometer(lab);
                                        inSeries(lab, 3.0, 900.0);
                                    },
                                    1.0, true},
                      FullScaleCase{"the same galvanometer wired the other way",
                                    [](Lab& lab) {
                                        lab.source("电源1", 3.0);
                                        galvanometer(lab);
                                        lab.resistor("电阻1", 900.0);
                                        // The current now enters the galvanometer's ∨, so the
                                        // reading is −3 mA and the needle sits at the low end of
                                        // the centre-zero dial.
                                        lab.wire(pos("电源1"), neg("表1"));
                                        lab.wire(pos("表1"), pos("电阻1"));
                                        lab.wire(neg("电阻1"), neg("电源1"));
                                    },
                                    -1.0, true},
                      FullScaleCase{"0.6 A ammeter of 1.1 ohm with 8.9 ohm on 6 V",
                                    [](Lab& lab) {
                                        // 6 V / (1.1 Ω + 8.9 Ω) = 0.6 A, exactly full scale.
                                        lab.ammeter("表1", 0.6, 1.1);
                                        inSeries(lab, 6.0, 8.9);
                                    },
                                    1.0, false},
                      FullScaleCase{"3 V voltmeter of 1300 ohm in series with 1300 ohm on 6 V",
                                    [](Lab& lab) {
                                        // Equal 1300 Ω halves split 6 V into 3 V each, the
                                        // voltmeter's full scale.
                                        lab.voltmeter("表1", 3.0, 1300.0);
                                        inSeries(lab, 6.0, 1300.0);
                                    },
                                    1.0, false},
                      FullScaleCase{
                          "multimeter's 100 mA range with 3.3 ohm and 11.7 ohm on 1.5 V",
                          [](Lab& lab) {
                              // 1.5 V / (3.3 Ω + 11.7 Ω) = 0.1 A, the 100 mA range's full scale.
                              lab.source("电源1", 1.5);
                              lab.resistor("电阻1", 3.3);
                              lab.resistor("电阻2", 11.7);
                              lab.loop({"电源1", "电阻1", "电阻2"});
                              lab.doc.wireList.removeLast();  // the multimeter closes the loop
                              lab.multimeter(19);
                              lab.wire(QStringLiteral("多用表1∧"), neg("电阻2"));
                              lab.wire(QStringLiteral("多用表1∨"), neg("电源1"));
                              for (int last : {1, 2})
                                  lab.doc.wireList[lab.doc.wireList.size() - last].points.clear();  // probe links
                          },
                          1.0, false, "多用表1"},
                      FullScaleCase{"galvanometer with 899 ohm in series, just over",
                                    [](Lab& lab) {
                                        galvanometer(lab);
                                        // 3 V / 999 Ω ≈ 3.003 mA, about 1.001 of full scale. That
                                        // is beyond the solver's slack, so the needle pegs at the
                                        // high stop and an over-range hint appears.
                                        inSeries(lab, 3.0, 899.0);
                                    },
                                    3.0 / 999.0 / 0.003, true}),
    ByName());

TEST(SolveMeterNeedle, RestsAtTheZeroErrorOnlyWithManualZeroing)
{
    // Only with manual zeroing is the meter's value, 227.2°, used as the needle's rest; otherwise
    // it rests at kNeedleZeroDegrees. Either way 3 V on 15 V adds 0.2 of the sweep.
    for (int manual : {0, 1}) {
        Lab lab;
        lab.settings.manualZeroing = manual;
        lab.source("电源1", 3.0);
        lab.resistor("电阻1", 10.0);
        lab.voltmeter("电压表1", 15.0).value = 227.2;
        lab.loop({"电源1", "电阻1"});
        lab.across("电压表1", pos("电阻1"), neg("电阻1"));
        lab.solve();
        const double rest = manual ? 227.2 : kNeedleZeroDegrees;
        EXPECT_NEAR(degrees(lab.part("电压表1").needleAngle), rest + kNeedleSweepDegrees * 0.2, 1e-9) << manual;
    }
}

TEST(SolveMeterNeedle, UnwiredMeterRestsAndOutOfRangeRestAngleIsIgnored)
{
    Lab lab;
    lab.settings.manualZeroing = 1;
    // With manual zeroing on, a rest of 0.0° is out of range and ignored in favour of the dial's
    // zero, while 233.8° is kept.
    lab.ammeter("电流表1", 0.6).value = 0.0;  // a value no dial can show
    lab.ammeter("电流表2", 0.6).value = 233.8;
    lab.ammeter("电流计1", 0.003).kind = kind::Galvanometer;
    lab.solve();
    EXPECT_NEAR(degrees(lab.part("电流表1").needleAngle), kNeedleZeroDegrees, 1e-9);
    EXPECT_NEAR(degrees(lab.part("电流表2").needleAngle), 233.8, 1e-9);
    // An unwired galvanometer rests mid-scale at 270°.
    EXPECT_NEAR(degrees(lab.part("电流计1").needleAngle), 270.0, 1e-9);  // its zero is mid-scale
}

// Precedence runs failure over shorts over burns over meters over the circuit hint. Meter hints
// join with \r\n, and each part is named by its kind word and label.
TEST(SolveHints, CircuitHintsAndPartHintsNeverMix)
{
    Lab lab;
    lab.add(kind::AmmeterSingle, "电流表1", "A1");
    lab.add(kind::VoltmeterSingle, "电压表1", "V1");
    lab.add(kind::Lamp, "电灯1", "L1");
    const OneBasedList<Component>& parts = lab.doc.componentList;
    CircuitHints hints;
    hints.circuit = kHintCircuitClosed;
    EXPECT_EQ(composeHintText(hints, parts), kHintCircuitClosed);
    hints.meters = {{PartHint::Kind::OverRange, "电流表1"}, {PartHint::Kind::Reversed, "电压表1"}};
    EXPECT_EQ(composeHintText(hints, parts), hintOverRange("电流表A1") + "\r\n" + hintReversed("电压表V1"));
    hints.burns = {{PartHint::Kind::LampBurnt, "电灯1"}};
    EXPECT_EQ(composeHintText(hints, parts), hintLampBurnt("电灯L1"));
    hints.shorts = {kHintSourceShortedIdeal};
    EXPECT_EQ(composeHintText(hints, parts), kHintSourceShortedIdeal);
    hints.failure = kHintUnsolvable;
    EXPECT_EQ(composeHintText(hints, parts), kHintUnsolvable);
}

// A part hint names the part as the parts name it when the text is composed; one whose part has
// gone says nothing, and the next kind of hint speaks.
TEST(SolveHints, PartHintsNameThePartsAsTheyAreNow)
{
    // Hint text is composed from the current parts. A changed label shows at once, a cleared label
    // falls back to the id, and a removed part's hint is dropped so the circuit hint speaks.
    Lab lab;
    lab.add(kind::VoltmeterDual, "电压表1", "V1");
    lab.add(kind::Lamp, "电灯1", "L1");
    CircuitHints hints;
    hints.circuit = kHintNoClosedPath;
    hints.meters = {{PartHint::Kind::OverRange, "电压表1"}};
    EXPECT_EQ(composeHintText(hints, lab.doc.componentList), hintOverRange("电压表V1"));
    lab.part("电压表1").label = QStringLiteral("V2");
    EXPECT_EQ(composeHintText(hints, lab.doc.componentList), hintOverRange("电压表V2"));
    lab.part("电压表1").label.clear();  // no label: the id names it
    EXPECT_EQ(composeHintText(hints, lab.doc.componentList), hintOverRange("电压表电压表1"));
    lab.doc.componentList.removeFirst();
    EXPECT_EQ(composeHintText(hints, lab.doc.componentList), kHintNoClosedPath);
}

// The unsolvable hint is grouped with the part hints: it carries none of the three words
// isCircuitHint looks for.
TEST(SolveHints, OnlyCircuitHintsCarryTheWordsTheHintBoxHides)
{
    for (const QString& text :
         {kHintCircuitClosed, kHintNoClosedPath, kHintNoSource, kHintSourceShortedIdeal, hintSourceShorted(12.0)})
        EXPECT_TRUE(isCircuitHint(text)) << text.toStdString();
    for (const QString& text : {hintLampBurnt("电灯L1"), hintOverRange("电流表A1"), hintReversed("电压表V1"),
                                hintProbesReversed(), hintOhmsInLiveCircuit(), kHintUnsolvable})
        EXPECT_FALSE(isCircuitHint(text)) << text.toStdString();
    EXPECT_EQ(kHintCircuitClosed, QStringLiteral("提示：电路畅通。"));
}

}  // namespace
}  // namespace qm::test
