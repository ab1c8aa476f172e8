// The instrument windows beside the experiment: the two enlarged dial windows (front canvases
// 前面画板1 and 前面画板2), the multimeter panel (多用表面画板) and the resistance-box panel
// (电阻箱画板). The canvas's right release, the settings panel and the repaint call the functions
// here; the windows' own mouse handlers turn zero screws, the selector, the ohm-zero knob and the
// decade dials. Changes made in these windows solve the circuit but push no undo snapshot.
#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "render/instrument_faces.h"

namespace qm {

class BackImageWidget;
class InstrumentHost;
class InstrumentWindows;

struct InstrumentWindowState {
    int dialWindow1Open = 0;
    int dialWindow2Open = 0;
    QString dialWindow1Meter;  // id of the meter shown, "" none
    QString dialWindow2Meter;
    int currentDialWindow = 0;  // the dial window used last: 1, 2, 0 none
    int zeroScrewHover1 = 0;  // 0 none, 1 left half, 2 right half of that window's zero screw
    int zeroScrewHover2 = 0;
    int multimeterPanelOpen = 0;
    int resistanceBoxPanelOpen = 0;
    QString resistanceBoxShown;  // id of the resistance box the panel shows, "" none
};

// A top-level instrument window holding one canvas. Closing it by its close box runs the owner's
// closing handler. Every click on the canvas reaches its mousePressed, a quick second one too.
class InstrumentWindow : public QWidget {
    Q_OBJECT
public:
    InstrumentWindow(const QString& canvasName, QSize canvasSize, QWidget* parent = nullptr);
    BackImageWidget* canvas() const { return canvas_; }
    // Shows an image on the canvas.
    void present(const QImage& image);

Q_SIGNALS:
    void closing();
    // The pointer left the canvas.
    void pointerLeft();
    // The window manager put its frame round the shown window: the frame's size is known from now.
    void framed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BackImageWidget* canvas_;
    bool framed_ = false;
};

class InstrumentWindows : public QObject {
    Q_OBJECT
public:
    explicit InstrumentWindows(InstrumentHost& host, QWidget* windowParent = nullptr);
    ~InstrumentWindows() override;

    InstrumentWindowState& state() { return state_; }
    const InstrumentWindowState& state() const { return state_; }

    // ---- Dial windows ----
    // The right release on a meter: show it in a dial window (the window it is in, else the one not
    // used last), make that window current and place both.
    void openDialWindow(const QString& meterId);
    // The window's closing handler (also run by its close box).
    void closeDialWindow(int window);
    // Draws dial window 1 or 2 for its meter; a window whose meter no longer exists closes.
    void drawEnlargedDial(int window);
    InstrumentWindow* dialWindow(int window) const;
    // The pointer left the zero screws (a move over the experiment canvas): hands off, redrawn.
    void clearZeroScrewHover();
    // A click on the zero screw of a dial window: half 1 left, 2 right. Solves, no snapshot.
    void clickZeroScrew(int window, int half);
    // A meter was renamed (a range conversion makes it ideal): the windows follow it.
    void meterRenamed(const QString& oldId, const QString& newId);

    // ---- Multimeter panel ----
    // The right release on the multimeter: open the panel or give it the focus, dock it, caption it.
    void openMultimeterPanel();
    void closeMultimeterPanel();
    void drawMultimeterPanel();
    InstrumentWindow* multimeterPanel() const { return multimeter_; }
    // The selector to a position 1-20, the ohm-zero knob a step (±1) or the zero screw a half; each
    // solves without a snapshot.
    void setMultimeterSelector(int position);
    void turnOhmZeroKnob(int step);
    void clickMultimeterZeroScrew(int half);

    // ---- Resistance-box panel ----
    // The right release on a resistance box: open or switch the panel to it, or close the panel when
    // it already shows this box.
    void toggleResistanceBoxPanel(const QString& boxId);
    // The settings panel's value box: open or switch the panel to the box (never closes it). The
    // two openers caption the panel differently.
    enum class BoxOpener { RightRelease, SettingsPanel };
    void showResistanceBoxPanel(const QString& boxId, BoxOpener opener = BoxOpener::SettingsPanel);
    void closeResistanceBoxPanel();
    // Draws the five dials for a resistance (after the first call only those whose digit changed)
    // and the status text. Returns the decades it drew (0 ×1000 … 4 ×0.1).
    QList<int> drawResistanceBoxDials(double ohms);
    InstrumentWindow* resistanceBoxPanel() const { return resistanceBox_; }
    // A decade dial turned one step up (+1) or down (−1), wrapping round; solves without a snapshot.
    void turnResistanceBoxDial(int decade, int step);
    // The ten digit-dial pictures while the panel is open (released when it closes).
    const QList<QImage>& resistanceBoxDialImages() const { return dialImages_; }

    // The repaint with hints redraws what is open; a new experiment closes everything.
    void redrawOpenWindows();
    void closeAll();

private:
    Component* findComponent(const QString& id) const;
    void placeDialWindows(int first);
    void onDialMouseMoved(int window, QPoint at);
    void onDialPressed(int window, QPoint at);
    void onMultimeterPressed(QPoint at);
    void onResistanceBoxPressed(QPoint at);
    void afterChange();
    void releaseWindow(QPointer<InstrumentWindow>& window);

    InstrumentHost& host_;
    QWidget* windowParent_;
    InstrumentWindowState state_;
    QPointer<InstrumentWindow> dial_[2];
    QPointer<InstrumentWindow> multimeter_;
    QPointer<InstrumentWindow> resistanceBox_;
    QList<QImage> dialImages_;
    DecadeDigits shownDigits_{};
    bool dialsDrawn_ = false;
    QImage boxImage_;
};

}  // namespace qm
