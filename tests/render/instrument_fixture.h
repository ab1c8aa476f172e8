// A host for the instrument windows and the clock: a hand-built experiment (the solver tests' Lab),
// the settings, the pictures and counters of what the windows asked of the program.
#pragma once

#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "render/pictures.h"
#include "platform/settings_values.h"
#include "render/instrument_host.h"
#include "render/instrument_windows.h"
#include "solver/solve_fixture.h"

namespace qm::test {

// It is its own session: the solve runs the lab's, the rest is counted.
class TestHost : public InstrumentHost, public ExperimentSession {
public:
    Lab lab;
    SettingsValues values;
    PictureCache cache;
    int screen = 1600;
    int solves = 0;
    int redraws = 0;
    int focusReturns = 0;
    int settingsShown = 0;
    QWidget* dockedMultimeter = nullptr;
    QWidget* dockedBox = nullptr;
    // Where docking puts a panel: away from where a window opens unplaced.
    QPoint dockPlace{345, 67};

    ExperimentDocument& experiment() override { return lab.doc; }
    const SettingsValues& settings() const override { return values; }
    PictureCache& pictures() override { return cache; }
    ExperimentSession& session() override { return *this; }
    void solveCircuit() override
    {
        ++solves;
        lab.settings.manualZeroing = values.manualZeroing;
        lab.solve();
    }
    void redrawExperiment(int) override { ++redraws; }
    void showComponentSettings() override { ++settingsShown; }
    void pushExperimentSnapshot() override {}
    void refreshPanelAfterEdit() override {}
    void commitNoteEdit() override {}
    void setHint(const QString&) override {}
    void refreshPartPalette() override {}
    void refuseEdit(const QString&) override {}
    void dockMultimeterPanel(QWidget* panel) override
    {
        dockedMultimeter = panel;
        panel->move(dockPlace);
    }
    void dockResistanceBoxPanel(QWidget* panel) override
    {
        dockedBox = panel;
        panel->move(dockPlace);
    }
    void focusExperimentCanvas() override { ++focusReturns; }
    int screenWidth() const override { return screen; }

    Component& meter(const QString& kindText, const QString& id, const QString& label)
    {
        Component& c = lab.add(kindText, id, label);
        c.value = 230.8;
        c.state2 = 1;
        c.currentRange = kindText == kind::Galvanometer ? 0.003 : 1.0;
        c.voltageRating = 15.0;
        return c;
    }
};

// Clicks on a control of a shown window, delivered through the window as a pupil's are. Quick ones
// come in pairs, and Qt makes the second press of each pair a double click.
inline void clickThroughWindow(QWidget* control, QPoint at, int count, bool quick)
{
    QWindow* window = control->window()->windowHandle();
    const QPoint p = control->mapTo(control->window(), at);
    // The pointer comes onto the control first, wherever the last window left it.
    QTest::mouseMove(window, QPoint(0, 0));
    QTest::mouseMove(window, p);
    for (int i = 0; i < count; ++i) {
        if (quick && i + 1 < count) {
            QTest::mouseDClick(window, Qt::LeftButton, {}, p);
            ++i;
        } else {
            QTest::mouseClick(window, Qt::LeftButton, {}, p);
        }
    }
}

// The colour of a pixel of a window's canvas as 0xRRGGBB.
inline int pixelAt(const QImage& image, int x, int y) { return static_cast<int>(image.pixel(x, y) & 0xFFFFFF); }
inline bool isDark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 60; }

}  // namespace qm::test
