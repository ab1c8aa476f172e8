// The running program draws and solves the experiment through the repaint: with no test seam
// standing in, the application's own views do.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include "app/experiment_views.h"
#include "render/instruments.h"
#include "model/components.h"
#include "platform/back_image_widget.h"
#include "platform/canvas.h"
#include "shell_fixture.h"
#include "solver/hints.h"
#include "tests/support/shown_places.h"

namespace qm::test {
namespace {

class ExperimentViewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<Application>(std::make_unique<MemorySettingsStore>(),
                                            std::make_unique<FakeDocuments>(calls), nullptr, dir.path());
        StartOptions options;
        options.arguments = {QStringLiteral("quenmoor")};
        options.show = false;
        app->start(options);
        app->window().experimentCanvas()->resize(621, 502);
    }

    int add(const QString& kindText, int x, int y)
    {
        Component c;
        initComponent(kindText, app->experiment().componentList, kExperimentMode, 1, x, y, c);
        app->experiment().componentList.append(c);
        return int(app->experiment().componentList.size());
    }

    QString hintShown() const { return app->window().hintBox()->toPlainText(); }
    // A source of three cells with the given part across its terminals, solved.
    int wiredAcrossTheSource(const QString& kindText, int state)
    {
        ExperimentDocument& e = app->experiment();
        const int source = add(kind::PowerSource, 20, 20);  // ∧ at (20, 37), ∨ at (236, 37)
        const int part = add(kindText, 300, 200);
        e.componentList.at1(part).state = state;
        const QString s = e.componentList.at1(source).id, p = e.componentList.at1(part).id;
        e.wireList.append(Wire{0, {{20, 37}, {20, 296}, {322, 296}}, 0x0000C0, s + mark::Positive, p + mark::Positive});
        e.wireList.append(
            Wire{0, {{236, 37}, {428, 37}, {428, 296}}, 0x202020, s + mark::Negative, p + mark::Negative});
        app->solveCircuit();
        return part;
    }
    // The part selected as after a press on it, then renamed through the panel's name box and
    // the dialog it opens.
    void renameThroughTheNameBox(int part, const QString& name)
    {
        app->experiment().selectedComponent = part;
        app->showComponentSettings();
        QTimer::singleShot(0, [name] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            auto* entry = dialog->findChild<QLineEdit*>(QStringLiteral("参数编辑框"));
            QTest::mouseClick(entry, Qt::LeftButton);
            entry->setText(name);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("确定修改按钮")), Qt::LeftButton);
        });
        QTest::mouseClick(app->window().client()->findChild<QLineEdit*>(QStringLiteral("名称编辑框小")),
                          Qt::LeftButton);
        QApplication::processEvents();
    }
    // A click on 开始 of the toolbar, then a 电阻 placed with the parts box and a click on the
    // canvas, and placing stopped with a right click (the select tool).
    void startAgainAndPlaceAResistor()
    {
        MainWindow& w = app->window();
        auto* toolbar = w.client()->findChild<QToolBar*>(QStringLiteral("实物工具条"));
        QTest::mouseClick(toolbar->widgetForAction(w.action(QStringLiteral("工具条:开始"))), Qt::LeftButton);
        const int entry = int(app->partsBox().paletteKinds.indexOf(kind::Resistor));
        ASSERT_GE(entry, 0);
        app->partsBox().paletteOffset = 0;
        w.refreshPartPalette();
        ASSERT_LT(entry, w.paletteButtons().size()) << "the parts box shows too few rows";
        QTest::mouseClick(w.paletteButtons().at(entry), Qt::LeftButton);
        QTest::mouseClick(w.experimentCanvas(), Qt::LeftButton, {}, QPoint(300, 250));
        QTest::mouseClick(w.experimentCanvas(), Qt::RightButton, {}, QPoint(500, 450));
        ASSERT_EQ(app->experiment().componentList.size(), 1);
        ASSERT_EQ(app->currentTool(), QString());
    }
    QString contactBox(const char* name) const
    {
        return app->window().client()->findChild<QLineEdit*>(QString::fromUtf8(name))->text();
    }

    QTemporaryDir dir;
    FakeDocuments::Calls calls;
    std::unique_ptr<Application> app;
};

TEST_F(ExperimentViewsTest, SolvingDrawsTheCircuitAndShowsItsHint)
{
    ExperimentDocument& e = app->experiment();
    const int source = add(kind::PowerSource, 20, 20);  // three cells: ∧ at (0, 17), ∨ at (216, 17)
    const int lamp = add(kind::Lamp, 300, 200);  // ∧ at (22, 96), ∨ at (128, 96)
    const QString s = e.componentList.at1(source).id, l = e.componentList.at1(lamp).id;
    e.wireList.append(Wire{0, {{20, 37}, {20, 296}, {322, 296}}, 0x0000C0, s + mark::Positive, l + mark::Positive});
    e.wireList.append(Wire{0, {{236, 37}, {428, 37}, {428, 296}}, 0x202020, s + mark::Negative, l + mark::Negative});
    e.selectedComponent = lamp;

    app->solveCircuit();

    EXPECT_GT(e.componentList.at1(lamp).state, 0);  // 4.5 V on a 6 V lamp glows
    const QImage& shown = app->window().experimentCanvas()->backImage();
    EXPECT_EQ(shown.pixel(20, 150), colourFromBgr(0x0000C0).rgb());  // the wire
    EXPECT_NE(shown.pixel(377, 296), QColor(Qt::white).rgb());  // the lamp's base
    EXPECT_EQ(hintShown(), kHintCircuitClosed);
    EXPECT_EQ(contactBox("触点位编辑框小"), QStringLiteral("正常"));
    EXPECT_EQ(contactBox("触点位编辑框大"), QStringLiteral("正常"));

    e.componentList.at1(lamp).state = 7;
    e.wireList.removeLast();
    app->solveCircuit();
    EXPECT_EQ(contactBox("触点位编辑框小"), QStringLiteral("断路"));
    EXPECT_EQ(hintShown(), kHintNoClosedPath);
}

// The hint speaks of the circuit and the names on the canvas now, whatever solve wrote it.
enum class LaterGesture { RenameTheOverRangeMeter, StartAgainAndPlaceAResistor };

class HintNowTest : public ExperimentViewsTest, public ::testing::WithParamInterface<LaterGesture> {};

TEST_P(HintNowTest, TheHintSpeaksOfTheCircuitAndTheNamesOnTheCanvasNow)
{
    app->desktop().setMessageHook([](const MessageRequest&) { return MessageAnswer::Discard; });
    app->window().show();  // the parts box lays out its rows for the window
    app->window().resize(1200, 900);
    QApplication::processEvents();
    switch (GetParam()) {
    case LaterGesture::RenameTheOverRangeMeter: {
        const int meter = wiredAcrossTheSource(kind::VoltmeterDual, 1);  // 4.5 V on the 3 V range
        const QString label = app->experiment().componentList.at1(meter).label;
        ASSERT_EQ(hintShown(), hintOverRange(QStringLiteral("电压表") + label));
        renameThroughTheNameBox(meter, QStringLiteral("v9"));
        ASSERT_EQ(app->experiment().componentList.at1(meter).label, QStringLiteral("V9"));
        EXPECT_EQ(hintShown(), hintOverRange(QStringLiteral("电压表V9")));
        break;
    }
    case LaterGesture::StartAgainAndPlaceAResistor: {
        startAgainAndPlaceAResistor();  // as a freshly started program
        const QString fresh = hintShown();
        wiredAcrossTheSource(kind::Lamp, 0);
        ASSERT_EQ(hintShown(), kHintCircuitClosed);
        startAgainAndPlaceAResistor();
        EXPECT_EQ(hintShown(), fresh);
        EXPECT_FALSE(hintShown().contains(QStringLiteral("畅通")));
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Gestures, HintNowTest,
                         ::testing::Values(LaterGesture::RenameTheOverRangeMeter,
                                           LaterGesture::StartAgainAndPlaceAResistor));

TEST_F(ExperimentViewsTest, AnEmptyExperimentShowsTheUsageHintAndAWhiteCanvas)
{
    add(kind::Switch, 50, 50);
    app->clearExperiment();
    EXPECT_EQ(hintShown(), QString(app->usageHint()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    const QImage& shown = app->window().experimentCanvas()->backImage();
    EXPECT_EQ(shown.pixel(100, 90), QColor(Qt::white).rgb());
}

TEST_F(ExperimentViewsTest, ColourStripHintFollowsTheCurrentTool)
{
    app->window().setCurrentPaletteTool(QStringLiteral("箭头"));
    app->views().showColourStripHint();
    EXPECT_EQ(hintShown(), QStringLiteral("当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。"));
}

TEST_F(ExperimentViewsTest, TheInstrumentsDriveTheMotionAndTheirWindowsFollowTheRepaint)
{
    // No one else filled the clock hook, so the views run instruments of their own.
    ASSERT_NE(app->views().instruments(), nullptr);
    Instruments& instruments = *app->views().instruments();

    ExperimentDocument& e = app->experiment();
    const int source = add(kind::PowerSource, 20, 20);
    const int flask = add(kind::Flask, 300, 40);
    const QString s = e.componentList.at1(source).id, f = e.componentList.at1(flask).id;
    e.wireList.append(Wire{0, {{20, 37}, {340, 37}, {340, 265}}, 0x0000C0, s + mark::Positive, f + mark::Positive});
    e.wireList.append(Wire{0, {{236, 37}, {380, 37}, {380, 265}}, 0x202020, s + mark::Negative, f + mark::Negative});
    const int meter = add(kind::AmmeterSingle, 20, 200);
    app->solveCircuit();

    for (int i = 0; i < 50; ++i)
        app->clockTick();  // each tick that heats asks for a repaint
    EXPECT_GT(app->views().motion().celsius(f), ApparatusMotion::kRoomCelsius);
    EXPECT_EQ(app->views().motion().heatingMinutes, instruments.clock().clockMinutes());

    // A repaint with hints redraws the open dial windows: one whose meter is gone closes.
    instruments.windows().openDialWindow(e.componentList.at1(meter).id);
    ASSERT_EQ(instruments.windows().state().dialWindow1Open, 1);
    e.componentList.removeAt(meter - 1);
    app->redrawExperiment(0);
    EXPECT_EQ(instruments.windows().state().dialWindow1Open, 1);
    app->redrawExperiment(1);
    EXPECT_EQ(instruments.windows().state().dialWindow1Open, 0);

    // A new experiment releases them: the flasks are cold again.
    app->newExperiment();
    EXPECT_EQ(instruments.clock().flaskTemperatures().value(f, ApparatusMotion::kRoomCelsius),
              ApparatusMotion::kRoomCelsius);
}

// The multimeter's panel docks by the main window: its frame's right edge at the experiment
// canvas's, its frame's top at the main window's. It stands there as it is shown: moved only
// after, a window manager leaves its title bar above the top of the screen.
TEST_F(ExperimentViewsTest, TheMultimeterPanelIsShownWhereItDocks)
{
    MainWindow& w = app->window();
    w.show();
    w.move(140, 90);
    QApplication::processEvents();
    app->experiment().multimeterIndex = add(kind::Multimeter, 300, 200);
    InstrumentWindows& windows = app->views().instruments()->windows();
    ShownPlaces shown;
    windows.openMultimeterPanel();
    InstrumentWindow* panel = windows.multimeterPanel();
    ASSERT_NE(panel, nullptr);
    const BackImageWidget* canvas = w.experimentCanvas();
    const int canvasRight = canvas->mapToGlobal(QPoint(canvas->width(), 0)).x();
    EXPECT_EQ(shown.of(panel), QPoint(canvasRight - panel->width(), w.frameGeometry().top()));
    QApplication::processEvents();
    EXPECT_EQ(panel->frameGeometry().right() + 1, canvasRight);
    EXPECT_EQ(panel->frameGeometry().top(), w.frameGeometry().top());
}

}  // namespace
}  // namespace qm::test
