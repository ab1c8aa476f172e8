// Parts that do more than resist: lamps that glow and burn, the temperature lamp's filament, the
// diode, the bell, the motor and the heating flask.
#include <iomanip>

#include "model/components.h"
#include "tests/solver/solve_fixture.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/readable_cases.h"

namespace qm::test {
namespace {

struct LampBandCase {
    double volts;  // across a 6 V lamp
    int level;
};

void PrintTo(const LampBandCase& c, std::ostream* out)
{
    *out << std::setprecision(8) << c.volts << " V, level " << c.level;
}

class SolveLampLevel : public ::testing::TestWithParam<LampBandCase> {};

TEST_P(SolveLampLevel, FollowsTheBandsOfTheRatedVoltage)
{
    const LampBandCase c = GetParam();
    Lab lab;
    lab.source("电源1", c.volts);
    lab.lamp("电灯1", 10.0, 6.0);
    lab.loop({"电源1", "电灯1"});
    lab.solve();
    EXPECT_EQ(lab.part("电灯1").state, c.level);
}

INSTANTIATE_TEST_SUITE_P(Bands, SolveLampLevel,
                         // Each band's upper edge belongs to it; a hair above it is the next band.
                         ::testing::Values(LampBandCase{0.0, 0}, LampBandCase{1.5, 0}, LampBandCase{1.500001, 1},
                                           LampBandCase{1.6, 1}, LampBandCase{3.0, 1}, LampBandCase{3.000001, 2},
                                           LampBandCase{4.5, 2}, LampBandCase{4.500001, 3}, LampBandCase{5.0, 3},
                                           LampBandCase{5.4, 3}, LampBandCase{5.400001, 4}, LampBandCase{6.0, 4},
                                           LampBandCase{6.000001, 5}, LampBandCase{6.6, 5}, LampBandCase{6.600001, 6},
                                           LampBandCase{7.2, 6}, LampBandCase{7.200001, kLampBurnt},
                                           LampBandCase{7.3, kLampBurnt}),
                         ByPrinted());

TEST(SolveLampBurn, SeriesLampBurnsAndSavesItsPartner)
{
    // 9 V over two 10 Ω lamps: the 2.5 V lamp burns at 4.5 V and the circuit opens.
    Lab lab;
    lab.source("电源1", 9.0);
    lab.lamp("电灯1", 10.0, 2.5);
    lab.lamp("电灯2", 10.0, 6.0);
    lab.loop({"电源1", "电灯1", "电灯2"});
    lab.solve();
    EXPECT_EQ(lab.part("电灯1").state, kLampBurnt);
    EXPECT_EQ(lab.part("电灯2").state, 0);
    EXPECT_EQ(lab.current("电灯2"), 0.0);
    EXPECT_TRUE(near(lab.voltage("电灯1"), 9.0));
    EXPECT_EQ(partHintTexts(lab.state.hints.burns, lab.doc.componentList), QStringList{hintLampBurnt("电灯电灯1")});
    EXPECT_EQ(lab.state.hintText, hintLampBurnt("电灯电灯1"));
}

// The hint names a burnt lamp as the canvas labels it, the temperature lamp as a lamp too. The
// lamps are made as the parts box makes them: a plain lamp L1 stands unwired, so the burnt one is L2.
TEST(SolveLampBurn, HintNamesTheBurntLampByItsLabel)
{
    for (const QString& k : {kind::Lamp, kind::TemperatureLamp}) {
        SCOPED_TRACE(k.toStdString());
        Lab lab;
        lab.source("电源1", 12.0);
        Component made;
        initComponent(kind::Lamp, lab.doc.componentList, kExperimentMode, 1, 0, 0, made);
        lab.doc.componentList.append(made);
        // Each kind counts its own serials; the labels' numbers run on over all lamps.
        initComponent(k, lab.doc.componentList, kExperimentMode, k == kind::Lamp ? 2 : 1, 0, 200, made);
        lab.doc.componentList.append(made);
        lab.loop({"电源1", made.id});
        lab.solve();
        ASSERT_EQ(lab.part(made.id).state, kLampBurnt);
        EXPECT_EQ(lab.state.hintText, QStringLiteral("提示：电灯L2两端电压超过额定电压的1.2倍，灯丝已烧断。"));
    }
}

TEST(SolveLampBurn, MostOverdrivenLampBurnsFirst)
{
    // 6 V over two 10 Ω lamps: 3 V each, ratios 1.5 and 1.36; only the first burns.
    Lab lab;
    lab.source("电源1", 6.0);
    lab.lamp("电灯1", 10.0, 2.2);
    lab.lamp("电灯2", 10.0, 2.0);
    lab.loop({"电源1", "电灯1", "电灯2"});
    lab.solve();
    EXPECT_EQ(lab.part("电灯1").state, 0);
    EXPECT_EQ(lab.part("电灯2").state, kLampBurnt);
}

TEST(SolveLampBurn, CascadeThroughAParallelPair)
{
    // 6 V, 10 Ω in series with two parallel 10 Ω lamps: 2 V on the pair burns the 1.5 V lamp; the
    // survivor then sees 3 V, which burns a 2.4 V lamp but leaves a 2.6 V lamp dazzling.
    const struct {
        double secondRating;
        int secondState;
        int burns;
    } rows[] = {{2.4, kLampBurnt, 2}, {2.6, 6, 1}};
    for (const auto& row : rows) {
        Lab lab;
        lab.source("电源1", 6.0);
        lab.resistor("电阻1", 10.0);
        lab.lamp("电灯1", 10.0, 1.5);
        lab.lamp("电灯2", 10.0, row.secondRating);
        lab.loop({"电源1", "电阻1", "电灯1"});
        lab.across("电灯2", pos("电灯1"), neg("电灯1"));
        lab.solve();
        EXPECT_EQ(lab.part("电灯1").state, kLampBurnt) << row.secondRating;
        EXPECT_EQ(lab.part("电灯2").state, row.secondState) << row.secondRating;
        EXPECT_EQ(lab.state.hints.burns.size(), row.burns) << row.secondRating;
    }
}

TEST(SolveLampBurn, BurntLampStaysBurntUntilMended)
{
    Lab lab;
    lab.source("电源1", 9.0);
    lab.lamp("电灯1", 10.0, 6.0);
    lab.loop({"电源1", "电灯1"});
    lab.solve();
    ASSERT_EQ(lab.part("电灯1").state, kLampBurnt);

    lab.part("电源1").value = 3.0;
    lab.solve();
    EXPECT_EQ(lab.part("电灯1").state, kLampBurnt);
    EXPECT_EQ(lab.current("电灯1"), 0.0);
    EXPECT_TRUE(lab.state.hints.burns.isEmpty());

    lab.part("电灯1").state = 0;  // mended by the user
    lab.solve();
    EXPECT_EQ(lab.part("电灯1").state, 1);
}

class SolveTemperatureLamp : public ::testing::TestWithParam<double> {};

TEST_P(SolveTemperatureLamp, FilamentResistanceMatchesItsPower)
{
    // The filament behind 10 Ω: a fixed point of R = f(P), hotter (and so higher) the more it takes.
    const double emf = GetParam();
    Lab lab;
    lab.source("电源1", emf);
    lab.resistor("电阻1", 10.0);
    Component& lamp = lab.add(kind::TemperatureLamp, "温变电灯1");
    lamp.extra = 10.0;
    lamp.resistance = 99.0;  // the live resistance is not read from here
    lamp.voltageRating = 6.0;
    lab.loop({"电源1", "电阻1", "温变电灯1"});
    lab.solve();

    const Component& solved = lab.part("温变电灯1");
    const double u = solved.voltage;
    const double i = solved.current;
    ASSERT_GT(i, 0.0);
    const double r = u / i;
    EXPECT_TRUE(near(r, filamentResistance(10.0, 6.0, u * i), 1e-9));
    EXPECT_TRUE(near(lab.current("电阻1"), i));
    EXPECT_TRUE(near(u + 10.0 * i, emf));
    EXPECT_GE(r, 10.0);
}

INSTANTIATE_TEST_SUITE_P(Voltages, SolveTemperatureLamp, ::testing::Values(0.5, 3.0, 6.0, 8.0, 10.0));

TEST(SolveTemperatureLamp, RatedVoltageHeatsItToTheHotRatio)
{
    Lab lab;
    lab.source("电源1", 6.0);
    Component& lamp = lab.add(kind::TemperatureLamp, "温变电灯1");
    lamp.extra = 10.0;
    lamp.voltageRating = 6.0;
    lab.loop({"电源1", "温变电灯1"});
    lab.solve();
    EXPECT_TRUE(near(lab.current("温变电灯1"), 6.0 / (10.0 * kFilamentHotRatio)));
    EXPECT_EQ(lab.part("温变电灯1").state, 4);
}

TEST(SolveTemperatureLamp, CurrentGrowsSlowerThanTheVoltage)
{
    double previousConductance = 1e9;
    for (double emf : {1.0, 2.0, 4.0, 8.0}) {
        Lab lab;
        lab.source("电源1", emf);
        Component& lamp = lab.add(kind::TemperatureLamp, "温变电灯1");
        lamp.extra = 10.0;
        lamp.voltageRating = 12.0;
        lab.loop({"电源1", "温变电灯1"});
        lab.solve();
        const double conductance = lab.current("温变电灯1") / emf;
        EXPECT_LT(conductance, previousConductance) << emf;
        previousConductance = conductance;
    }
}

struct DiodeCase {
    const char* name;
    bool forward;
    double otherSide;  // the second source's EMF on the diode's far side, 0 for none
    double diodeCurrent;  // from its ∧ to its ∨
};

void PrintTo(const DiodeCase& c, std::ostream* out) { *out << c.name; }

class SolveDiode : public ::testing::TestWithParam<DiodeCase> {};

TEST_P(SolveDiode, ConductsOnlyForward)
{
    // 6 V → 10 Ω → diode → (10 Ω → the second source's ∧, or 10 Ω → ground).
    const DiodeCase c = GetParam();
    Lab lab;
    lab.source("电源1", 6.0);
    lab.resistor("电阻1", 10.0);
    lab.resistor("电阻2", 10.0);
    lab.add(kind::Diode, "二极管1").state2 = 1;
    lab.wire(pos("电源1"), pos("电阻1"));
    if (c.forward) {
        lab.wire(neg("电阻1"), pos("二极管1"));
        lab.wire(neg("二极管1"), pos("电阻2"));
    } else {
        lab.wire(neg("电阻1"), neg("二极管1"));
        lab.wire(pos("二极管1"), pos("电阻2"));
    }
    if (c.otherSide != 0.0) {
        lab.source("电源2", c.otherSide);
        lab.wire(neg("电阻2"), pos("电源2"));
        lab.wire(neg("电源2"), neg("电源1"));
    } else {
        lab.wire(neg("电阻2"), neg("电源1"));
    }
    lab.solve();

    const Component& diode = lab.part("二极管1");
    EXPECT_TRUE(near(diode.current, c.diodeCurrent));
    EXPECT_TRUE(near(std::fabs(lab.current("电阻1")), c.diodeCurrent));
    EXPECT_EQ(diode.diodeLit, c.diodeCurrent > 0 ? 1 : 0);
    if (c.diodeCurrent > 0)
        EXPECT_EQ(diode.voltage, 0.0);
    else
        EXPECT_LE(diode.voltage, 0.0);  // blocking: never forward biased
}

INSTANTIATE_TEST_SUITE_P(Cases, SolveDiode,
                         ::testing::Values(DiodeCase{"forward", true, 0.0, 0.3}, DiodeCase{"reverse", false, 0.0, 0.0},
                                           DiodeCase{"forward against a lower source", true, 3.0, 0.15},
                                           DiodeCase{"forward against a higher source", true, 9.0, 0.0},
                                           DiodeCase{"reverse with a higher source beyond", false, 9.0, 0.15}),
                         ByName());

TEST(SolveDiode, ForwardAcrossAnIdealSourceShortsIt)
{
    Lab lab;
    lab.source("电源1", 3.0);
    lab.add(kind::Diode, "二极管1");
    lab.loop({"电源1", "二极管1"});
    lab.solve();
    EXPECT_EQ(lab.current("二极管1"), kUnboundedReading);
    EXPECT_EQ(lab.part("二极管1").diodeLit, 1);
    EXPECT_EQ(lab.state.hintText, kHintSourceShortedIdeal);
}

TEST(SolveDiode, TwoDiodesInSeriesConductTogether)
{
    // The node between the diodes belongs to no conducting part until they conduct.
    for (bool forward : {true, false}) {
        Lab lab;
        lab.source("电源1", 6.0);
        lab.add(kind::Diode, "二极管1");
        lab.add(kind::Diode, "二极管2");
        lab.resistor("电阻1", 20.0);
        if (forward) {
            lab.loop({"电源1", "二极管1", "二极管2", "电阻1"});
        } else {
            lab.wire(pos("电源1"), pos("电阻1"));
            lab.wire(neg("电阻1"), neg("二极管2"));
            lab.wire(pos("二极管2"), neg("二极管1"));
            lab.wire(pos("二极管1"), neg("电源1"));
        }
        lab.solve();
        const double expected = forward ? 0.3 : 0.0;
        EXPECT_TRUE(near(lab.current("电阻1"), forward ? expected : -expected)) << forward;
        for (const char* id : {"二极管1", "二极管2"}) {
            EXPECT_TRUE(near(lab.current(id), expected)) << id << forward;
            EXPECT_EQ(lab.part(id).diodeLit, forward ? 1 : 0) << id;
        }
        EXPECT_EQ(lab.state.hintText, forward ? kHintCircuitClosed : kHintNoClosedPath);
    }
}

TEST(SolveDiode, BridgeRectifierKeepsTheLampCurrentInOneDirection)
{
    // Diodes 1 and 2 lead into the lamp's ∧ from the source's two posts, 3 and 4 lead from the
    // lamp's ∨ back to them; whichever way the source is wired, one opposite pair conducts.
    for (bool swapped : {false, true}) {
        Lab lab;
        lab.source("电源1", 6.0, 0.5);
        lab.lamp("电灯1", 12.0, 6.0);
        for (int i = 1; i <= 4; ++i)
            lab.add(kind::Diode, QStringLiteral("二极管%1").arg(i));
        const QString a = swapped ? neg("电源1") : pos("电源1");
        const QString b = swapped ? pos("电源1") : neg("电源1");
        lab.wire(a, pos("二极管1"));
        lab.wire(b, pos("二极管2"));
        lab.wire(neg("二极管1"), pos("电灯1"));
        lab.wire(neg("二极管2"), pos("电灯1"));
        lab.wire(neg("电灯1"), pos("二极管3"));
        lab.wire(neg("电灯1"), pos("二极管4"));
        lab.wire(neg("二极管3"), a);
        lab.wire(neg("二极管4"), b);
        lab.solve();
        EXPECT_TRUE(near(lab.current("电灯1"), 6.0 / 12.5)) << swapped;
        EXPECT_TRUE(near(lab.current("电源1"), 6.0 / 12.5)) << swapped;
        EXPECT_EQ(lab.part("电灯1").state, 4) << swapped;  // 5.76 V of 6 V
        const int lit[] = {swapped ? 0 : 1, swapped ? 1 : 0, swapped ? 1 : 0, swapped ? 0 : 1};
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(lab.part(QStringLiteral("二极管%1").arg(i)).diodeLit, lit[i - 1]) << i << swapped;
        EXPECT_EQ(lab.state.hintText, kHintCircuitClosed);
    }
}

struct BellCase {
    double volts;  // across a 6 V bell
    int rings;
};

void PrintTo(const BellCase& c, std::ostream* out) { *out << c.volts << " V, rings " << c.rings; }

class SolveBell : public ::testing::TestWithParam<BellCase> {};

TEST_P(SolveBell, RingsFromTwoThirdsOfItsRating)
{
    const BellCase c = GetParam();
    Lab lab;
    lab.source("电源1", c.volts);
    Component& bell = lab.add(kind::Bell, "电铃1");
    bell.resistance = 20.0;
    bell.voltageRating = 6.0;
    lab.loop({"电源1", "电铃1"});
    lab.solve();
    EXPECT_EQ(lab.part("电铃1").ringing, c.rings);
}

INSTANTIATE_TEST_SUITE_P(Voltages, SolveBell,
                         ::testing::Values(BellCase{0.0, 0}, BellCase{3.9, 0}, BellCase{4.0, 1}, BellCase{6.0, 1},
                                           BellCase{-6.0, 1}),
                         ByPrinted());

struct MotorCase {
    double volts;  // across a 6 V 3 W motor; negative: wired the other way round
    int speed;
};

void PrintTo(const MotorCase& c, std::ostream* out) { *out << c.volts << " V, speed " << c.speed; }

class SolveMotor : public ::testing::TestWithParam<MotorCase> {};

TEST_P(SolveMotor, SpeedBandAndDirectionFollowTheVoltage)
{
    const MotorCase c = GetParam();
    Lab lab;
    lab.source("电源1", std::fabs(c.volts));
    Component& motor = lab.add(kind::Motor, "电动机1");
    motor.voltageRating = 6.0;
    motor.extra = 3.0;
    motor.resistance = 1.0;  // stale: the rating decides
    if (c.volts >= 0)
        lab.loop({"电源1", "电动机1"});
    else
        lab.across("电动机1", neg("电源1"), pos("电源1"));
    lab.solve();
    EXPECT_EQ(lab.part("电动机1").motorSpeed, c.speed);
    EXPECT_TRUE(near(lab.current("电动机1"), c.volts / 12.0));
}

INSTANTIATE_TEST_SUITE_P(Voltages, SolveMotor,
                         ::testing::Values(MotorCase{0.0, 0}, MotorCase{1.5, 1}, MotorCase{2.0, 1}, MotorCase{3.0, 2},
                                           MotorCase{4.0, 2}, MotorCase{4.5, 3}, MotorCase{6.0, 3}, MotorCase{-3.0, -2},
                                           MotorCase{-6.0, -3}),
                         ByPrinted());

struct FlaskCase {
    bool reversed;  // the flask's ∨ towards the source's ∨
    double current;
};

void PrintTo(const FlaskCase& c, std::ostream* out) { *out << (c.reversed ? "reversed" : "forward"); }

class SolveFlask : public ::testing::TestWithParam<FlaskCase> {};

// Either way round the flask heats (the thermometer follows I²R) and the powered clock shows.
TEST_P(SolveFlask, HeatsWhileCurrentFlows)
{
    const FlaskCase c = GetParam();
    Lab lab;
    lab.source("电源1", 6.0);
    lab.switchPart("开关1", true);
    lab.add(kind::Flask, "电热烧瓶1").resistance = 5.0;
    if (c.reversed) {
        lab.wire(pos("电源1"), pos("开关1"));
        lab.across("电热烧瓶1", neg("电源1"), neg("开关1"));
    } else {
        lab.loop({"电源1", "开关1", "电热烧瓶1"});
    }
    lab.solve();
    EXPECT_EQ(lab.state.flaskHeating, 1);
    EXPECT_TRUE(near(lab.current("电热烧瓶1"), c.current));

    lab.part("开关1").state = 0;
    lab.solve();
    EXPECT_EQ(lab.state.flaskHeating, 0);
}

INSTANTIATE_TEST_SUITE_P(Wirings, SolveFlask, ::testing::Values(FlaskCase{false, 1.2}, FlaskCase{true, -1.2}),
                         ByPrinted());

}  // namespace
}  // namespace qm::test
