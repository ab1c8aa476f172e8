#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/back_image_widget.h"
#include "render/instrument_faces.h"
#include "render/instrument_fixture.h"
#include "solver/hints.h"
#include "solver/meter_dial.h"

namespace qm::test {
namespace {

class DialWindows : public ::testing::Test {
protected:
    TestHost host;
    InstrumentWindows windows{host};
    InstrumentWindowState& s = windows.state();

    void SetUp() override
    {
        for (const char* id : {"电流表1", "电流表2", "电流表3", "电流表4"})
            host.meter(kind::AmmeterSingle, QString::fromUtf8(id),
                       QStringLiteral("A") + QString::fromUtf8(id).right(1));
    }
    QPoint posOf(int window) { return windows.dialWindow(window)->pos(); }
    const QImage& dialImage(int window) { return windows.dialWindow(window)->canvas()->backImage(); }
};

// Screen 1600 wide: half is 800; alone at 800 - 228, a pair at 800 - 462 and 800 + 6.
TEST_F(DialWindows, MetersFillTheWindowNotUsedLastAndTheCurrentStandsLeft)
{
    windows.openDialWindow(QStringLiteral("电流表1"));
    EXPECT_EQ(s.dialWindow1Open, 1);
    EXPECT_EQ(s.dialWindow1Meter, QStringLiteral("电流表1"));
    EXPECT_EQ(s.currentDialWindow, 1);
    EXPECT_EQ(posOf(1), QPoint(572, 0));
    ASSERT_NE(windows.dialWindow(1)->findChild<BackImageWidget*>(QStringLiteral("前面画板1")), nullptr);
    EXPECT_EQ(windows.dialWindow(1)->windowTitle(), QStringLiteral("A1"));

    windows.openDialWindow(QStringLiteral("电流表2"));
    EXPECT_EQ(s.dialWindow2Open, 1);
    EXPECT_EQ(s.currentDialWindow, 2);
    EXPECT_EQ(posOf(2), QPoint(338, 0));
    EXPECT_EQ(posOf(1), QPoint(806, 0));
    ASSERT_NE(windows.dialWindow(2)->findChild<BackImageWidget*>(QStringLiteral("前面画板2")), nullptr);

    windows.openDialWindow(QStringLiteral("电流表3"));  // replaces 电流表1
    EXPECT_EQ(s.dialWindow1Meter, QStringLiteral("电流表3"));
    EXPECT_EQ(s.currentDialWindow, 1);
    EXPECT_EQ(posOf(1), QPoint(338, 0));
    EXPECT_EQ(posOf(2), QPoint(806, 0));
    EXPECT_EQ(windows.dialWindow(1)->windowTitle(), QStringLiteral("A3"));

    // A meter already shown only makes its window current, so the next one goes to the other.
    windows.openDialWindow(QStringLiteral("电流表3"));
    EXPECT_EQ(s.currentDialWindow, 1);
    windows.openDialWindow(QStringLiteral("电流表2"));
    EXPECT_EQ(s.currentDialWindow, 2);
    EXPECT_EQ(posOf(2), QPoint(338, 0));
    windows.openDialWindow(QStringLiteral("电流表4"));  // replaces 电流表3 in window 1
    EXPECT_EQ(s.dialWindow1Meter, QStringLiteral("电流表4"));
    EXPECT_EQ(s.dialWindow2Meter, QStringLiteral("电流表2"));
}

TEST_F(DialWindows, ClosingMovesTheOtherToTheMiddleAndHandsOverCurrent)
{
    windows.openDialWindow(QStringLiteral("电流表1"));
    windows.openDialWindow(QStringLiteral("电流表2"));
    ASSERT_EQ(s.currentDialWindow, 2);

    windows.closeDialWindow(2);  // the current one
    EXPECT_EQ(s.dialWindow2Open, 0);
    EXPECT_TRUE(s.dialWindow2Meter.isEmpty());
    EXPECT_EQ(windows.dialWindow(2), nullptr);
    EXPECT_EQ(s.currentDialWindow, 1);
    EXPECT_EQ(posOf(1), QPoint(572, 0));
    EXPECT_EQ(host.focusReturns, 1);

    windows.openDialWindow(QStringLiteral("电流表3"));  // into window 2 again
    ASSERT_EQ(s.currentDialWindow, 2);
    windows.closeDialWindow(1);  // not the current one: current stays
    EXPECT_EQ(s.currentDialWindow, 2);
    EXPECT_EQ(posOf(2), QPoint(572, 0));

    // The close box runs the same closing handler.
    windows.dialWindow(2)->close();
    EXPECT_EQ(s.dialWindow2Open, 0);
    EXPECT_EQ(s.currentDialWindow, 0);
    EXPECT_TRUE(s.dialWindow2Meter.isEmpty());
}

TEST_F(DialWindows, WindowsNeverKeepAMeterThatIsGone)
{
    windows.openDialWindow(QStringLiteral("电流表1"));
    windows.openDialWindow(QStringLiteral("电流表2"));
    // A range conversion renames the meter; the window follows it.
    host.lab.part(QStringLiteral("电流表1")).id = QStringLiteral("理想电流表1");
    windows.meterRenamed(QStringLiteral("电流表1"), QStringLiteral("理想电流表1"));
    windows.redrawOpenWindows();
    EXPECT_EQ(s.dialWindow1Meter, QStringLiteral("理想电流表1"));
    EXPECT_EQ(s.dialWindow1Open, 1);

    // A deleted meter closes its window at the next redraw.
    host.lab.doc.componentList.removeAt(1);
    windows.redrawOpenWindows();
    EXPECT_EQ(s.dialWindow2Open, 0);
    EXPECT_TRUE(s.dialWindow2Meter.isEmpty());
    EXPECT_EQ(s.currentDialWindow, 1);
    // Nor does a window open for an id that names nothing, or names a part without a dial.
    windows.openDialWindow(QStringLiteral("电流表9"));
    host.lab.resistor(QStringLiteral("电阻1"), 10.0);
    windows.openDialWindow(QStringLiteral("电阻1"));
    EXPECT_EQ(s.dialWindow2Open, 0);
    EXPECT_EQ(s.currentDialWindow, 1);
}

// The face is cut above the meter's terminal block: its last rows show the window's ground, not a
// sliver of the block, for every dial kind, with and without the zero screw.
TEST_F(DialWindows, TheFaceShowsNoSliverOfTheTerminalBlock)
{
    for (const char* k : {"流表单", "流表双", "压表单", "压表双", "流计单"})
        for (int zeroing : {0, 1}) {
            SCOPED_TRACE(std::string(k) + " zeroing " + std::to_string(zeroing));
            host.values.manualZeroing = zeroing;
            host.meter(QString::fromUtf8(k), QStringLiteral("表Y"), QStringLiteral("Y"));
            windows.openDialWindow(QStringLiteral("表Y"));
            const int w = s.dialWindow1Meter == QStringLiteral("表Y") ? 1 : 2;
            const QImage& img = dialImage(w);
            const QRgb ground = img.pixel(img.width() / 2, img.height() - 2);  // between name and reading
            int off = 0;
            for (int y = kDialHeight * kDialZoom - 3 * kDialZoom; y < kDialHeight * kDialZoom; ++y)
                for (int x = 0; x < img.width(); ++x)
                    off += img.pixel(x, y) != ground;
            EXPECT_EQ(off, 0);
            windows.closeDialWindow(w);
            host.lab.doc.componentList.removeLast();
        }
}

// The needle lies where the stored angle points: dark pixels along it, face colour beside it.
TEST_F(DialWindows, NeedleIsDrawnAtTheStoredAngle)
{
    struct Case {
        const char* kind;
        double fraction;
    };
    const Case cases[] = {{"流表单", 0.0}, {"流表单", 0.5},  {"流表单", 1.0}, {"压表单", 0.5}, {"流表双", 1.0},
                          {"压表双", 0.0}, {"流计单", -1.0}, {"流计单", 0.0}, {"流计单", 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.fraction));
        const QString k = QString::fromUtf8(c.kind);
        Component& m = host.meter(k, QStringLiteral("表X"), QStringLiteral("X"));
        m.state = 1;
        const double angle = needleAngle(230.8, c.fraction, k == kind::Galvanometer);
        m.needleAngle = angle;
        windows.openDialWindow(QStringLiteral("表X"));
        const int w = s.dialWindow1Meter == QStringLiteral("表X") ? 1 : 2;
        const QImage& img = dialImage(w);
        const MeterGeometry g = meterGeometry(k);
        const QPointF pivot = QPointF(g.pivot * kDialZoom);
        const double length = g.needleLength * kDialZoom;
        for (double along : {0.55, 0.8}) {
            const int x = static_cast<int>(pivot.x() + along * length * std::cos(angle));
            const int y = static_cast<int>(pivot.y() + along * length * std::sin(angle));
            EXPECT_TRUE(isDark(img, x, y)) << "on the needle at " << x << "," << y;
            const double aside = angle + 8.0 * std::numbers::pi / 180.0;
            const int ax = static_cast<int>(pivot.x() + along * length * std::cos(aside));
            const int ay = static_cast<int>(pivot.y() + along * length * std::sin(aside));
            EXPECT_FALSE(isDark(img, ax, ay)) << "beside the needle at " << ax << "," << ay;
        }
        windows.closeDialWindow(w);
        host.lab.doc.componentList.removeLast();
    }
}

// A solved half-scale current puts the drawn needle at the scale's middle (straight up).
TEST_F(DialWindows, SolvedReadingMovesTheDrawnNeedle)
{
    host.lab.doc.componentList.clear();
    host.lab.source(QStringLiteral("电源1"), 5.0);
    host.lab.resistor(QStringLiteral("电阻1"), 10.0);
    host.meter(kind::AmmeterSingle, QStringLiteral("电流表1"), QStringLiteral("A1"));  // 1 A range
    host.lab.loop({QStringLiteral("电源1"), QStringLiteral("电阻1"), QStringLiteral("电流表1")});
    host.solveCircuit();
    windows.openDialWindow(QStringLiteral("电流表1"));
    const MeterGeometry g = meterGeometry(kind::AmmeterSingle);
    const QPoint tip = g.pivot * kDialZoom - QPoint(0, static_cast<int>(0.8 * g.needleLength * kDialZoom));
    EXPECT_TRUE(isDark(dialImage(1), tip.x(), tip.y()));
    EXPECT_EQ(dialReadingText(host.lab.part(QStringLiteral("电流表1"))), QStringLiteral("I = 0.5 A"));
}

// Readings at zero, half and full scale of every range, solved and drawn: the needle stands on the
// scale where the reading belongs (the galvanometer's zero in the middle). A source of no finite emf
// (NaN) makes a circuit the solver cannot solve: every needle rests on its zero.
TEST_F(DialWindows, SolvedReadingsOfEveryRangeAreDrawnWhereTheyBelong)
{
    struct Range {
        const char* kind;
        int state;  // the dual meters' terminal in use
        double ownRange;  // currentRange or voltageRating
        double fullScale;  // what the face reads at the end of the scale
    };
    const Range ranges[] = {{"流表单", 0, 1.0, 1.0},   {"流表单", 0, 0.6, 0.6},    {"流表双", 1, 3.0, 0.6},
                            {"流表双", 2, 3.0, 3.0},   {"压表单", 0, 15.0, 15.0},  {"压表双", 1, 15.0, 3.0},
                            {"压表双", 2, 15.0, 15.0}, {"流计单", 0, 0.003, 0.003}};
    for (const Range& r : ranges) {
        for (double fraction : {0.0, 0.5, 1.0, -0.5, std::numeric_limits<double>::quiet_NaN()}) {
            const QString k = QString::fromUtf8(r.kind);
            const bool galvanometer = k == kind::Galvanometer;
            if (fraction < 0 && !galvanometer)
                continue;
            SCOPED_TRACE(std::string(r.kind) + " range " + std::to_string(r.fullScale) + " at " +
                         std::to_string(fraction));
            windows.closeAll();
            host.lab.doc.componentList.clear();
            host.lab.doc.wireList.clear();
            const bool volts = k.startsWith(QStringLiteral("压"));
            // 10 Ω carries fullScale × fraction amperes; a voltmeter reads the source itself.
            const double emf = std::fabs(fraction) * r.fullScale * (volts ? 1.0 : 10.0);
            host.lab.source(QStringLiteral("电源1"), emf);
            Component& m = host.meter(k, QStringLiteral("表1"), QStringLiteral("M1"));
            m.state = r.state;
            (volts ? m.voltageRating : m.currentRange) = r.ownRange;
            m.resistance = 0.0;
            if (volts) {
                host.lab.across(QStringLiteral("表1"), QStringLiteral("电源1∧"), QStringLiteral("电源1∨"));
            } else {
                host.lab.resistor(QStringLiteral("电阻1"), 10.0);
                host.lab.loop({QStringLiteral("电源1"), QStringLiteral("电阻1"), QStringLiteral("表1")});
                if (fraction < 0)  // the meter the other way round
                    for (Wire& w : host.lab.doc.wireList)
                        for (QString* t : {&w.startTerminal, &w.endTerminal})
                            if (t->startsWith(QStringLiteral("表1")))
                                *t = t->endsWith(mark::Positive) ? neg(QStringLiteral("表1"))
                                                                 : pos(QStringLiteral("表1"));
            }
            host.solveCircuit();
            const bool unsolvable = std::isnan(fraction);
            EXPECT_EQ(host.lab.state.hintText == kHintUnsolvable, unsolvable);
            const double shown = unsolvable ? 0.0 : fraction;
            const double degrees = galvanometer ? 270.0 + 39.2 * shown : 230.8 + 78.4 * shown;
            const double radians = degrees * std::numbers::pi / 180.0;
            EXPECT_NEAR(host.lab.part(QStringLiteral("表1")).needleAngle, radians, 1e-6);

            windows.openDialWindow(QStringLiteral("表1"));
            const int w = s.currentDialWindow;
            const MeterGeometry g = meterGeometry(k);
            const double length = 0.8 * g.needleLength * kDialZoom;
            const QPoint pivot = g.pivot * kDialZoom;
            EXPECT_TRUE(isDark(dialImage(w), pivot.x() + static_cast<int>(length * std::cos(radians)),
                               pivot.y() + static_cast<int>(length * std::sin(radians))));
        }
    }
}

TEST_F(DialWindows, ZeroScrewClicksTurnTheRestAngleAndStepThePictureThenSolve)
{
    host.values.manualZeroing = 1;
    Component& m = host.lab.part(QStringLiteral("电流表1"));
    m.value = 230.8 + 1.2;
    m.state2 = 2;
    windows.openDialWindow(QStringLiteral("电流表1"));
    BackImageWidget* canvas = windows.dialWindow(1)->canvas();
    const QRect screw = dialZeroScrewRect(kind::AmmeterSingle);
    const QPoint left(screw.left() + 4, screw.center().y());
    const QPoint right(screw.right() - 4, screw.center().y());

    // Hover puts the hand on the half under the pointer; a move over the canvas takes it off.
    const QImage before = canvas->backImage();
    QTest::mouseMove(canvas, left);
    EXPECT_EQ(s.zeroScrewHover1, 1);
    EXPECT_NE(canvas->backImage(), before);
    QTest::mouseMove(canvas, right);
    EXPECT_EQ(s.zeroScrewHover1, 2);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(canvas, &leave);
    EXPECT_EQ(s.zeroScrewHover1, 0);
    QTest::mouseMove(canvas, right - QPoint(1, 0));
    EXPECT_EQ(s.zeroScrewHover1, 2);
    windows.clearZeroScrewHover();
    EXPECT_EQ(s.zeroScrewHover1, 0);
    EXPECT_EQ(canvas->backImage(), before);

    QTest::mouseClick(canvas, Qt::LeftButton, {}, left);
    EXPECT_NEAR(m.value, 230.8 + 0.6, 1e-9);
    EXPECT_EQ(m.state2, 1);
    EXPECT_EQ(host.solves, 1);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, left);
    EXPECT_NEAR(m.value, 230.8, 1e-9);
    EXPECT_EQ(m.state2, 10);  // the slot keeps turning round
    // Zeroed and solved: the needle rests on the scale's zero.
    EXPECT_NEAR(m.needleAngle, 230.8 * std::numbers::pi / 180.0, 1e-9);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, right);
    EXPECT_NEAR(m.value, 231.4, 1e-9);
    EXPECT_EQ(m.state2, 1);
    EXPECT_EQ(host.solves, 3);
    EXPECT_TRUE(host.lab.doc.experimentUndoStack.isEmpty());

    // Far from the screw, or without manual zeroing, a click turns nothing.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(20, 20));
    host.values.manualZeroing = 0;
    QTest::mouseClick(canvas, Qt::LeftButton, {}, right);
    EXPECT_NEAR(m.value, 231.4, 1e-9);
    EXPECT_EQ(host.solves, 3);
}

TEST_F(DialWindows, ZeroScrewStopsAtTheNeedleStops)
{
    Component m;
    m.kind = kind::AmmeterSingle;
    m.value = kNeedleLowStopDegrees;
    m.state2 = 1;
    turnZeroScrew(m, 1);
    EXPECT_DOUBLE_EQ(m.value, kNeedleLowStopDegrees);
    m.value = kNeedleHighStopDegrees;
    turnZeroScrew(m, 2);
    EXPECT_DOUBLE_EQ(m.value, kNeedleHighStopDegrees);
}

TEST(DialFaces, FullScaleFollowsTheRangeInUse)
{
    Component m;
    m.kind = kind::AmmeterDual;
    m.currentRange = 3.0;
    m.state = 1;
    EXPECT_DOUBLE_EQ(meterFullScale(m), 0.6);
    m.state = 2;
    EXPECT_DOUBLE_EQ(meterFullScale(m), 3.0);
    m.kind = kind::VoltmeterDual;
    m.state = 1;
    EXPECT_DOUBLE_EQ(meterFullScale(m), 3.0);
    m.kind = kind::Galvanometer;
    m.currentRange = 0.003;
    EXPECT_DOUBLE_EQ(meterFullScale(m), 0.003);
    m.current = -0.0015;
    EXPECT_EQ(dialReadingText(m), QStringLiteral("I = -1.5 mA"));
}

// The galvanometer's face is centre-zero: the unsolved needle stands straight up on its 0.
TEST(DialFaces, GalvanometerRestsInTheMiddle)
{
    Component g;
    g.kind = kind::Galvanometer;
    g.value = 230.8;
    EXPECT_NEAR(storedNeedleRadians(g, 0), 270.0 * std::numbers::pi / 180.0, 1e-9);
}

}  // namespace
}  // namespace qm::test
