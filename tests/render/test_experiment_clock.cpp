#include <QtEndian>
#include <cmath>

#include "platform/sound.h"
#include "render/experiment_clock.h"
#include "render/instrument_fixture.h"
#include "render/instruments.h"
#include "solver/solve_fixture.h"

namespace qm::test {
namespace {

class FakeSound : public LoopingSound {
public:
    void setPlaying(bool p) override
    {
        playing_ = p;
        ++changes;
    }
    bool playing() const override { return playing_; }
    int changes = 0;

private:
    bool playing_ = false;
};

class Clock : public ::testing::Test, public ClockHost {
protected:
    Lab lab;
    FakeSound bell;
    int repaints = 0;
    int shown = 1;
    int frozen = 0;
    ExperimentClock clock{lab.doc, *this, &bell};

    bool clockShown() const override { return shown != 0; }
    bool clockFrozen() const override { return frozen != 0; }
    void setClockFrozen(bool f) override { frozen = f ? 1 : 0; }
    void redrawWithoutHints() override { ++repaints; }
    // 6 V across a 10 Ω heater: 0.6 A, 3.6 W.
    Component& heatedFlask()
    {
        lab.source(QStringLiteral("电源1"), 6.0);
        lab.switchPart(QStringLiteral("开关1"), true);
        Component& f = lab.add(kind::Flask, QStringLiteral("电热烧瓶1"));
        f.resistance = 10.0;
        lab.loop({QStringLiteral("电源1"), QStringLiteral("开关1"), QStringLiteral("电热烧瓶1")});
        lab.solve();
        return lab.part(QStringLiteral("电热烧瓶1"));
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            clock.tick();
    }
};

TEST_F(Clock, FlaskHeatsByJoulesLawIntoFiftyGramsOfKerosene)
{
    const Component& f = heatedFlask();
    ASSERT_NEAR(std::fabs(f.current), 0.6, 1e-9);
    ticks(100);
    // Q = I²Rt = 0.36 × 10 × 100 s = 360 J; ΔT = Q / (0.05 kg × 2100 J/(kg·°C)).
    const double expected = 20.0 + 360.0 / (0.05 * 2100.0);
    EXPECT_NEAR(clock.flaskTemperature(f.id), expected, 1e-9);
    EXPECT_NEAR(clock.clockMinutes(), 100.0 * kTickSeconds / 60.0, 1e-9);
    EXPECT_EQ(repaints, 100);
    EXPECT_TRUE(clock.heating());
}

TEST_F(Clock, ThermometerStopsAtEightyAndTheFlaskIsBackAtRoomTemperatureWithoutCurrent)
{
    shown = 0;  // the clock hidden never freezes the heating
    Component& f = heatedFlask();
    ticks(3000);
    EXPECT_DOUBLE_EQ(clock.flaskTemperature(f.id), kThermometerTop);
    EXPECT_EQ(frozen, 0);
    EXPECT_EQ(clock.clockMinutes(), 0.0);
    lab.part(QStringLiteral("开关1")).state = 0;
    lab.solve();
    const int before = repaints;
    clock.tick();
    EXPECT_DOUBLE_EQ(clock.flaskTemperature(f.id), kRoomTemperature);
    EXPECT_EQ(repaints, before + 1);
    // Cold and still: nothing changes, nothing is repainted.
    ticks(5);
    EXPECT_EQ(repaints, before + 1);
}

TEST_F(Clock, ClockFreezesAtSixtyMinutesAndHoldsTheFlasks)
{
    Component& f = heatedFlask();
    f.resistance = 100.0;  // 0.36 W: about 12 °C in the hour, below the thermometer's top
    lab.solve();
    const int hour = static_cast<int>(std::lround(kClockStopMinutes * 60.0 / kTickSeconds));
    ticks(hour - 1);
    EXPECT_EQ(frozen, 0);
    clock.tick();
    EXPECT_EQ(frozen, 1);
    EXPECT_DOUBLE_EQ(clock.clockMinutes(), kClockStopMinutes);
    const double held = clock.flaskTemperature(f.id);
    EXPECT_LT(held, kThermometerTop);
    const int before = repaints;
    ticks(10);
    EXPECT_DOUBLE_EQ(clock.flaskTemperature(f.id), held);
    EXPECT_DOUBLE_EQ(clock.clockMinutes(), kClockStopMinutes);
    EXPECT_EQ(repaints, before);
    // The user starts it again (or the clock option is switched): heating goes on.
    frozen = 0;
    clock.tick();
    EXPECT_GT(clock.flaskTemperature(f.id), held);
}

TEST_F(Clock, MotorsStepBySpeedAndDirection)
{
    lab.add(kind::Motor, QStringLiteral("电动机1")).motorSpeed = 3;  // fast, clockwise
    lab.add(kind::Motor, QStringLiteral("电动机2")).motorSpeed = -1;  // slow, anticlockwise
    lab.add(kind::Motor, QStringLiteral("电动机3"));  // still
    ticks(4);
    EXPECT_EQ(clock.motorFrame(QStringLiteral("电动机1")), 0);  // four frames: a full turn
    EXPECT_EQ(clock.motorFrame(QStringLiteral("电动机2")), 3);  // one frame back
    EXPECT_EQ(clock.motorFrame(QStringLiteral("电动机3")), 0);
    ticks(1);
    EXPECT_EQ(clock.motorFrame(QStringLiteral("电动机1")), 1);
    lab.part(QStringLiteral("电动机2")).motorSpeed = 2;
    ticks(2);
    EXPECT_EQ(clock.motorFrame(QStringLiteral("电动机2")), 0);
    EXPECT_EQ(repaints, 7);
    // Only the still motor: no repaints.
    lab.part(QStringLiteral("电动机1")).motorSpeed = 0;
    lab.part(QStringLiteral("电动机2")).motorSpeed = 0;
    ticks(3);
    EXPECT_EQ(repaints, 7);
}

// Each speed turns its first frame exactly at its interval: one tick before, the rotor and the
// picture are as they were.
TEST_F(Clock, EachSpeedTurnsItsFirstFrameAtItsOwnInterval)
{
    struct Case {
        int speed;
        int interval;  // ticks of 100 ms
        int frameAfter;
    };
    const Case cases[] = {{3, 1, 1}, {2, 2, 1}, {-2, 2, 3}, {1, 4, 1}, {-1, 4, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed));
        clock.reset();
        repaints = 0;
        lab.doc.componentList.clear();
        lab.add(kind::Motor, QStringLiteral("电动机1")).motorSpeed = c.speed;
        ticks(c.interval - 1);
        EXPECT_EQ(clock.motorFrame(QStringLiteral("电动机1")), 0);
        EXPECT_EQ(repaints, 0);
        ticks(1);
        EXPECT_EQ(clock.motorFrame(QStringLiteral("电动机1")), c.frameAfter);
        EXPECT_EQ(repaints, 1);
    }
}

TEST_F(Clock, BellLoopFollowsTheRingingBells)
{
    Component& b = lab.add(kind::Bell, QStringLiteral("电铃1"));
    clock.tick();
    EXPECT_FALSE(bell.playing());
    b.ringing = 1;
    ticks(3);
    EXPECT_TRUE(bell.playing());
    EXPECT_EQ(bell.changes, 1);  // started once, left looping
    lab.part(QStringLiteral("电铃1")).ringing = 0;
    clock.tick();
    EXPECT_FALSE(bell.playing());
    EXPECT_EQ(repaints, 0);  // the bell alone asks for no repaint
    lab.part(QStringLiteral("电铃1")).ringing = 1;
    clock.tick();
    clock.reset();
    EXPECT_FALSE(bell.playing());
}

// Without an audio device (the tests run offscreen) the real bell keeps its state and never fails.
TEST(BellSound, StartsAndStopsWithOrWithoutAnAudioDevice)
{
    BellSound sound;
    sound.setPlaying(true);
    EXPECT_TRUE(sound.playing());
    sound.setPlaying(true);
    sound.setPlaying(false);
    EXPECT_FALSE(sound.playing());
    EXPECT_FALSE(sound.audible());
}

TEST(BellSound, SynthesisedWaveIsAWholeNumberOfStrikes)
{
    const QByteArray wav = synthesiseBellWav();
    ASSERT_GT(wav.size(), 44);
    EXPECT_EQ(wav.left(4), QByteArray("RIFF"));
    EXPECT_EQ(wav.mid(8, 8), QByteArray("WAVEfmt "));
    const auto le32 = [&](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
    const auto le16 = [&](int at) { return qFromLittleEndian<qint16>(wav.constData() + at); };
    EXPECT_EQ(le32(4), static_cast<quint32>(wav.size() - 8));
    EXPECT_EQ(le32(24), static_cast<quint32>(kBellSampleRate));
    EXPECT_EQ(le16(34), 16);
    const int samples = static_cast<int>(le32(40)) / 2;
    EXPECT_EQ(samples % (kBellSampleRate / kBellStrikesPerSecond), 0);
    int peak = 0;
    for (int i = 0; i < samples; ++i)
        peak = std::max(peak, std::abs(static_cast<int>(le16(44 + 2 * i))));
    EXPECT_GT(peak, 8000);  // heard, not clipped silence
    // The loop's seam: the last sample runs into the first one without a click.
    EXPECT_LT(std::abs(le16(44 + 2 * (samples - 1)) - le16(44)), 4000);
}

TEST(KeroseneHeating, FollowsQEqualsISquaredRT)
{
    EXPECT_NEAR(heatedTemperature(20.0, 1.0, 10.0, 10.5), 21.0, 1e-12);  // 105 J raise 50 g by 1 °C
    EXPECT_NEAR(heatedTemperature(20.0, -1.0, 10.0, 10.5), 21.0, 1e-12);  // the direction does not matter
    EXPECT_DOUBLE_EQ(heatedTemperature(79.9, 100.0, 10.0, 1.0), kThermometerTop);
    EXPECT_DOUBLE_EQ(heatedTemperature(30.0, 1.0, 0.0, 1.0), 30.0);
    EXPECT_DOUBLE_EQ(heatedTemperature(30.0, NAN, 10.0, 1.0), 30.0);
    EXPECT_DOUBLE_EQ(heatedTemperature(30.0, kUnboundedReading, 10.0, 1.0), kThermometerTop);
}

// The bundle the application owns: its tick repaints through the host, and a new experiment
// closes the windows, cools the flasks and silences the bell.
TEST(Instruments, TickRepaintsThroughTheHostAndReleaseResetsEverything)
{
    TestHost host;
    int frozen = 0;
    // The application's flags, and its repaint through the session.
    struct Flags final : ClockHost {
        TestHost& host;
        int& frozen;
        Flags(TestHost& h, int& f) : host(h), frozen(f) {}
        bool clockShown() const override { return true; }
        bool clockFrozen() const override { return frozen != 0; }
        void setClockFrozen(bool f) override { frozen = f ? 1 : 0; }
        void redrawWithoutHints() override { host.session().redrawExperiment(0); }
    } flags(host, frozen);
    Instruments instruments(host, flags);
    host.lab.source(QStringLiteral("电源1"), 6.0);
    host.lab.add(kind::Flask, QStringLiteral("电热烧瓶1")).resistance = 10.0;
    Component& bell = host.lab.add(kind::Bell, QStringLiteral("电铃1"));
    bell.voltageRating = 6.0;
    bell.resistance = 10.0;
    host.lab.loop({QStringLiteral("电源1"), QStringLiteral("电热烧瓶1")});
    host.lab.across(QStringLiteral("电铃1"), QStringLiteral("电源1∧"), QStringLiteral("电源1∨"));
    host.meter(kind::AmmeterSingle, QStringLiteral("电流表1"), QStringLiteral("A1"));
    host.solveCircuit();
    ASSERT_EQ(host.lab.part(QStringLiteral("电铃1")).ringing, 1);
    instruments.windows().openDialWindow(QStringLiteral("电流表1"));

    instruments.tick();
    instruments.tick();
    EXPECT_EQ(host.redraws, 2);
    EXPECT_TRUE(instruments.bell().playing());
    EXPECT_GT(instruments.clock().flaskTemperature(QStringLiteral("电热烧瓶1")), kRoomTemperature);
    EXPECT_EQ(instruments.clock().frame(), 2);

    frozen = 1;
    instruments.release();
    EXPECT_EQ(frozen, 0);
    EXPECT_FALSE(instruments.bell().playing());
    EXPECT_EQ(instruments.windows().state().dialWindow1Open, 0);
    EXPECT_DOUBLE_EQ(instruments.clock().flaskTemperature(QStringLiteral("电热烧瓶1")), kRoomTemperature);
    EXPECT_EQ(instruments.clock().clockMinutes(), 0.0);
}

}  // namespace
}  // namespace qm::test
