#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/back_image_widget.h"
#include "render/instrument_faces.h"
#include "render/instrument_fixture.h"
#include "solver/apparatus.h"
#include "tests/support/shown_places.h"

namespace qm::test {
namespace {

class MultimeterPanel : public ::testing::Test {
protected:
    TestHost host;
    InstrumentWindows windows{host};

    void SetUp() override
    {
        host.lab.multimeter(1);
        host.lab.doc.multimeterIndex = 1;
        windows.openMultimeterPanel();
        ASSERT_NE(windows.multimeterPanel(), nullptr);
    }
    Component& mm() { return host.lab.doc.componentList.at1(1); }
    BackImageWidget* canvas()
    {
        return windows.multimeterPanel()->findChild<BackImageWidget*>(QStringLiteral("多用表面画板"));
    }
    // Where a position's label stands round the selector.
    static QPoint labelPoint(int position)
    {
        const double a = (selectorDegrees(position) - 90) * std::numbers::pi / 180.0;
        const QPoint c = multimeterSelectorCentre();
        return {c.x() + static_cast<int>(std::lround(70 * std::cos(a))),
                c.y() + static_cast<int>(std::lround(70 * std::sin(a)))};
    }
};

TEST_F(MultimeterPanel, OpensDockedCaptionedAndCloses)
{
    EXPECT_EQ(windows.state().multimeterPanelOpen, 1);
    EXPECT_EQ(host.dockedMultimeter, windows.multimeterPanel());
    EXPECT_EQ(windows.multimeterPanel()->windowTitle(), QStringLiteral("设置面板"));
    ASSERT_NE(canvas(), nullptr);
    // A second right release only brings it forward.
    InstrumentWindow* first = windows.multimeterPanel();
    windows.openMultimeterPanel();
    EXPECT_EQ(windows.multimeterPanel(), first);
    windows.multimeterPanel()->close();
    EXPECT_EQ(windows.state().multimeterPanelOpen, 0);
    EXPECT_EQ(windows.multimeterPanel(), nullptr);
    EXPECT_EQ(host.focusReturns, 1);
}

// Every position's label picks that position; the groups follow the multimeter's ranges.
TEST_F(MultimeterPanel, SelectorClicksReachEveryPosition)
{
    int solves = host.solves;
    for (int p : {7, 2, 20, 1, 16, 17, 6, 12, 3, 4, 5, 8, 9, 10, 11, 13, 14, 15, 18, 19}) {
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, labelPoint(p));
        EXPECT_EQ(mm().state, p);
        EXPECT_EQ(host.solves, ++solves) << "position " << p;
    }
    const MultimeterGroup groups[] = {MultimeterGroup::Off, MultimeterGroup::Ohms, MultimeterGroup::Volts,
                                      MultimeterGroup::Amperes};
    struct Span {
        int from, to;
        MultimeterGroup group;
    };
    for (const Span& span :
         {Span{1, 1, groups[0]}, Span{2, 6, groups[1]}, Span{7, 16, groups[2]}, Span{17, 20, groups[3]}})
        for (int p = span.from; p <= span.to; ++p)
            EXPECT_EQ(multimeterRange(p).group, span.group) << p;
    EXPECT_TRUE(host.lab.doc.experimentUndoStack.isEmpty());
}

// What the selector's label says is the range the solver measures with: "×10" an ohm range whose
// mid-scale reads 15 × 10 Ω, "2.5" a 2.5 V range, "10m" a 10 mA range.
TEST(MultimeterSelector, EveryLabelNamesTheRangeTheSolverUses)
{
    for (int p = 1; p <= 20; ++p) {
        const QString label = selectorLabel(p);
        const MultimeterRange range = multimeterRange(p);
        SCOPED_TRACE(label.toStdString());
        if (label == QStringLiteral("OFF")) {
            EXPECT_EQ(range.group, MultimeterGroup::Off);
        } else if (label.startsWith(QStringLiteral("×"))) {
            const QString factor = label.mid(1).replace(QStringLiteral("k"), QStringLiteral("000"));
            EXPECT_EQ(range.group, MultimeterGroup::Ohms);
            EXPECT_DOUBLE_EQ(range.centreResistance, kOhmCentreFactor * factor.toDouble());
        } else if (label.endsWith(QStringLiteral("m")) || label.endsWith(QStringLiteral("A"))) {
            const double amperes = label.chopped(1).toDouble() * (label.endsWith(QStringLiteral("m")) ? 1e-3 : 1.0);
            EXPECT_EQ(range.group, MultimeterGroup::Amperes);
            EXPECT_DOUBLE_EQ(range.fullScale, amperes);
        } else {
            EXPECT_EQ(range.group, MultimeterGroup::Volts);
            EXPECT_DOUBLE_EQ(range.fullScale, label.toDouble());
        }
    }
}

TEST_F(MultimeterPanel, KnobHalvesStepRoundAndTheDrawnKnobFollows)
{
    const QPoint c = multimeterSelectorCentre();
    const QImage off = canvas()->backImage();
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, c + QPoint(20, 0));  // right half: clockwise
    EXPECT_EQ(mm().state, 7);
    EXPECT_NE(canvas()->backImage(), off);
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, c - QPoint(20, 0));
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, c - QPoint(20, 0));  // back past OFF to ×10k
    EXPECT_EQ(mm().state, 6);
    // Off the selector nothing turns.
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, QPoint(140, 480));
    EXPECT_EQ(mm().state, 6);
}

// An ohm range: the knob scales the deflection, and the solve shows it on the needle.
TEST_F(MultimeterPanel, OhmZeroKnobTurnsInStepsAndSolves)
{
    host.lab.resistor(QStringLiteral("电阻1"), 15.0);
    Component& m = mm();
    m.state = 2;  // ×1
    host.lab.wire(QStringLiteral("多用表1∧"), QStringLiteral("电阻1∧"));
    host.lab.wire(QStringLiteral("多用表1∨"), QStringLiteral("电阻1∨"));
    host.solveCircuit();
    const double before = mm().needleAngle;
    const QPoint o = ohmZeroKnobCentre();
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, o + QPoint(6, 0));
    EXPECT_DOUBLE_EQ(mm().extra, kOhmZeroStepDegrees);
    EXPECT_GT(mm().needleAngle, before);  // more deflection
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, o - QPoint(6, 0));
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, o - QPoint(6, 0));
    EXPECT_DOUBLE_EQ(mm().extra, -kOhmZeroStepDegrees);
    EXPECT_LT(mm().needleAngle, before);
    for (int i = 0; i < 100; ++i)
        windows.turnOhmZeroKnob(1);
    EXPECT_DOUBLE_EQ(mm().extra, kOhmZeroLimitDegrees);
}

// A knob angle that is not a number (a file made elsewhere) draws as zero and turns from zero.
TEST_F(MultimeterPanel, AKnobAngleThatIsNotANumberTurnsFromZero)
{
    mm().extra = std::numeric_limits<double>::quiet_NaN();
    windows.drawMultimeterPanel();
    const QImage drawn = canvas()->backImage();
    mm().extra = 0.0;
    windows.drawMultimeterPanel();
    EXPECT_EQ(canvas()->backImage(), drawn);
    mm().extra = std::numeric_limits<double>::quiet_NaN();
    windows.turnOhmZeroKnob(1);
    EXPECT_DOUBLE_EQ(mm().extra, kOhmZeroStepDegrees);
}

TEST_F(MultimeterPanel, ZeroScrewOnlyWhileManualZeroing)
{
    const QRect screw = multimeterZeroScrewRect();
    const QPoint right(screw.right() - 3, screw.center().y());
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, right);
    EXPECT_EQ(mm().state2, 0);
    host.values.manualZeroing = 1;
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, right);
    EXPECT_NEAR(mm().value, 230.8 + kZeroScrewStepDegrees, 1e-9);
    EXPECT_EQ(mm().state2, 2);
}

class ResistanceBoxPanel : public ::testing::Test {
protected:
    TestHost host;
    InstrumentWindows windows{host};
    Component* box = nullptr;

    void SetUp() override
    {
        box = &host.lab.add(kind::ResistanceBox, QStringLiteral("电阻箱1"), QStringLiteral("R1"));
        box->resistance = 0.0;
        host.lab.add(kind::ResistanceBox, QStringLiteral("电阻箱2"), QStringLiteral("R2")).resistance = 47.5;
        box = &host.lab.part(QStringLiteral("电阻箱1"));
    }
    BackImageWidget* canvas()
    {
        return windows.resistanceBoxPanel()->findChild<BackImageWidget*>(QStringLiteral("电阻箱画板"));
    }
    void click(int decade, bool up)
    {
        const QRect r = resistanceBoxDialRect(decade);
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, QPoint(up ? r.right() - 10 : r.left() + 10, r.center().y()));
    }
};

// A window manager frames a window after it is shown: a panel moved to its dock only then opened
// with its client area where its frame belonged, the title bar above the screen at the top.
TEST(InstrumentPanels, StandDockedWhenShownAndDockAgainOnceFramed)
{
    TestHost host;
    host.lab.multimeter(1);
    host.lab.doc.multimeterIndex = 1;
    host.lab.add(kind::ResistanceBox, QStringLiteral("电阻箱1"), QStringLiteral("R1"));
    InstrumentWindows windows{host};
    ShownPlaces shown;
    windows.openMultimeterPanel();
    windows.toggleResistanceBoxPanel(QStringLiteral("电阻箱1"));
    for (InstrumentWindow* panel : {windows.multimeterPanel(), windows.resistanceBoxPanel()}) {
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(shown.of(panel), host.dockPlace);
        // The window manager moves the shown panel into its frame: docked again by the frame's
        // size; a later move is the pupil's and stays.
        panel->move(host.dockPlace + QPoint(30, 40));
        EXPECT_EQ(panel->pos(), host.dockPlace);
        panel->move(host.dockPlace + QPoint(30, 40));
        EXPECT_EQ(panel->pos(), host.dockPlace + QPoint(30, 40));
    }
}

// Every click turns a control a step, the second of a quick pair too: nine quick clicks go as far as
// nine slow ones, and the window shows the same.
TEST(InstrumentPanels, EveryQuickClickTurnsTheControl)
{
    struct Row {
        const char* control;
        InstrumentWindow* (*open)(InstrumentWindows&);
        QPoint at;
        double (*reading)(TestHost&);
        double afterNine;
    };
    const auto dial = [](InstrumentWindows& w) {
        w.openDialWindow(QStringLiteral("电流表1"));
        return w.dialWindow(1);
    };
    const auto multimeter = [](InstrumentWindows& w) {
        w.openMultimeterPanel();
        return w.multimeterPanel();
    };
    const auto box = [](InstrumentWindows& w) {
        w.toggleResistanceBoxPanel(QStringLiteral("电阻箱1"));
        return w.resistanceBoxPanel();
    };
    const QRect dialScrew = dialZeroScrewRect(kind::AmmeterSingle);
    const QRect mmScrew = multimeterZeroScrewRect();
    const QRect ones = resistanceBoxDialRect(3);
    const double screwAfterNine = 230.8 + 9 * kZeroScrewStepDegrees;
    // clang-format off
    const Row rows[] = {
        {"dial zero screw", dial, {dialScrew.right() - 4, dialScrew.center().y()},
         [](TestHost& h) { return h.lab.part(QStringLiteral("电流表1")).value; }, screwAfterNine},
        {"multimeter zero screw", multimeter, {mmScrew.right() - 3, mmScrew.center().y()},
         [](TestHost& h) { return h.lab.part(QStringLiteral("多用表1")).value; }, screwAfterNine},
        {"selector", multimeter, multimeterSelectorCentre() + QPoint(20, 0),
         [](TestHost& h) { return static_cast<double>(selectorDegrees(h.lab.part(QStringLiteral("多用表1")).state)); },
         9 * 18.0},
        {"ohm-zero knob", multimeter, ohmZeroKnobCentre() + QPoint(6, 0),
         [](TestHost& h) { return h.lab.part(QStringLiteral("多用表1")).extra; }, 9 * kOhmZeroStepDegrees},
        {"resistance box ×1 dial", box, {ones.right() - 10, ones.center().y()},
         [](TestHost& h) { return h.lab.part(QStringLiteral("电阻箱1")).resistance; }, 19.0},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.control);
        QImage shown[2];
        for (bool quick : {false, true}) {
            TestHost host;
            host.values.manualZeroing = 1;
            host.lab.multimeter(1);
            host.lab.doc.multimeterIndex = 1;
            host.meter(kind::AmmeterSingle, QStringLiteral("电流表1"), QStringLiteral("A1"));
            host.lab.add(kind::ResistanceBox, QStringLiteral("电阻箱1"), QStringLiteral("R1")).resistance = 10.0;
            InstrumentWindows windows{host};
            InstrumentWindow* window = row.open(windows);
            ASSERT_NE(window, nullptr);
            clickThroughWindow(window->canvas(), row.at, 9, quick);
            EXPECT_NEAR(row.reading(host), row.afterNine, 1e-9) << (quick ? "quick" : "slow");
            shown[quick] = window->canvas()->backImage();
        }
        EXPECT_EQ(shown[true], shown[false]);
    }
}

TEST(ResistanceBoxDigits, ValuesAndDigitsRoundTrip)
{
    struct Case {
        double ohms;
        DecadeDigits digits;
        bool dialable;  // the dials show exactly this value, so it comes back from them
    };
    // clang-format off
    const Case cases[] = {{0.0, {0, 0, 0, 0, 0}, true},      {9999.9, {9, 9, 9, 9, 9}, true},
                          {1234.5, {1, 2, 3, 4, 5}, true},   {0.1, {0, 0, 0, 0, 1}, true},
                          {47.25, {0, 0, 4, 7, 3}, false},   {12000.0, {9, 9, 9, 9, 9}, false},
                          {-3.0, {0, 0, 0, 0, 0}, false},    {NAN, {0, 0, 0, 0, 0}, false}};
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(resistanceBoxDigits(c.ohms), c.digits) << c.ohms;
        if (c.dialable) {
            EXPECT_DOUBLE_EQ(resistanceFromDigits(c.digits), c.ohms);
        }
    }
    EXPECT_EQ(resistanceBoxStatusText(1234.5), QStringLiteral("电阻值：1234.5Ω"));
}

TEST_F(ResistanceBoxPanel, RightReleasesOpenSwitchAndCloseWithPicturesReleasedOnce)
{
    windows.toggleResistanceBoxPanel(QStringLiteral("电阻箱1"));
    const InstrumentWindowState& s = windows.state();
    EXPECT_EQ(s.resistanceBoxPanelOpen, 1);
    EXPECT_EQ(s.resistanceBoxShown, QStringLiteral("电阻箱1"));
    EXPECT_EQ(windows.resistanceBoxDialImages().size(), 10);
    EXPECT_EQ(windows.resistanceBoxPanel()->windowTitle(), QStringLiteral("电阻箱设置面板—R1"));
    EXPECT_EQ(host.dockedBox, windows.resistanceBoxPanel());

    // Another box switches the panel to it; its dials show the new value.
    windows.toggleResistanceBoxPanel(QStringLiteral("电阻箱2"));
    EXPECT_EQ(s.resistanceBoxShown, QStringLiteral("电阻箱2"));
    EXPECT_EQ(windows.resistanceBoxPanel()->windowTitle(), QStringLiteral("电阻箱设置面板—R2"));

    // The same box again closes it; everything it held goes with it, exactly once.
    windows.toggleResistanceBoxPanel(QStringLiteral("电阻箱2"));
    EXPECT_EQ(s.resistanceBoxPanelOpen, 0);
    EXPECT_TRUE(s.resistanceBoxShown.isEmpty());
    EXPECT_TRUE(windows.resistanceBoxDialImages().isEmpty());
    EXPECT_EQ(windows.resistanceBoxPanel(), nullptr);
    EXPECT_EQ(host.focusReturns, 1);
    windows.closeResistanceBoxPanel();  // a second close finds nothing to release
    EXPECT_EQ(host.focusReturns, 1);

    // Closed by its close box, the next right release opens it again.
    windows.toggleResistanceBoxPanel(QStringLiteral("电阻箱1"));
    windows.resistanceBoxPanel()->close();
    EXPECT_EQ(s.resistanceBoxPanelOpen, 0);
    windows.toggleResistanceBoxPanel(QStringLiteral("电阻箱1"));
    EXPECT_EQ(s.resistanceBoxPanelOpen, 1);
    // The settings panel's opener never closes it, and captions it its own way.
    windows.showResistanceBoxPanel(QStringLiteral("电阻箱1"));
    EXPECT_EQ(s.resistanceBoxPanelOpen, 1);
    EXPECT_EQ(windows.resistanceBoxPanel()->windowTitle(), QStringLiteral("R1设置面板"));
}

TEST_F(ResistanceBoxPanel, DialClicksCoverTheWholeRangeAndSolve)
{
    windows.toggleResistanceBoxPanel(QStringLiteral("电阻箱1"));
    for (int d = 0; d < kResistanceBoxDecades; ++d)
        for (int i = 0; i < 9; ++i)
            click(d, true);
    EXPECT_DOUBLE_EQ(box->resistance, 9999.9);
    EXPECT_EQ(host.solves, 45);
    EXPECT_EQ(host.settingsShown, 45);
    click(4, true);  // 9 turns round to 0
    EXPECT_DOUBLE_EQ(box->resistance, 9999.0);
    for (int d = 0; d < kResistanceBoxDecades - 1; ++d)
        for (int i = 0; i < 9; ++i)
            click(d, false);
    EXPECT_DOUBLE_EQ(box->resistance, 0.0);
    click(0, false);  // 0 turns round to 9
    EXPECT_DOUBLE_EQ(box->resistance, 9000.0);
    EXPECT_TRUE(host.lab.doc.experimentUndoStack.isEmpty());
}

TEST_F(ResistanceBoxPanel, OnlyChangedDialsAreRedrawnAfterTheFirst)
{
    windows.toggleResistanceBoxPanel(QStringLiteral("电阻箱1"));  // first drawing: all five
    EXPECT_EQ(windows.drawResistanceBoxDials(1234.5), (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(windows.drawResistanceBoxDials(1234.5), QList<int>{});
    EXPECT_EQ(windows.drawResistanceBoxDials(1284.5), QList<int>{2});
    EXPECT_EQ(windows.drawResistanceBoxDials(1284.6), QList<int>{4});
    // What stays is still on the canvas: the same picture as drawn from scratch.
    const QImage incremental = canvas()->backImage();
    windows.closeResistanceBoxPanel();
    box->resistance = 1284.6;
    windows.toggleResistanceBoxPanel(QStringLiteral("电阻箱1"));
    EXPECT_EQ(canvas()->backImage(), incremental);
}

}  // namespace
}  // namespace qm::test
