// The window "简化电路图": the diagram canvas "电路图画板" over a row with the power-side combo and
// the refresh and save buttons. It draws the diagram of the experiment or of the board when it is
// created and again on request; it follows no later edits of its source by itself.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "diagram/diagram_driver.h"
#include "diagram/window/diagram_state.h"
#include "model/document.h"
#include "platform/back_image_widget.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace qm {

class BackImageWidget;
class DesktopServices;
struct SettingsValues;

// What the window asks of the program around it. The application implements it.
class DiagramHost {
public:
    virtual ~DiagramHost() = default;
    // Saves the canvas as a picture (the save dialog and the rest).
    virtual void saveDiagramPicture(const QImage& canvas) = 0;
    // Gives the keyboard focus back to the canvas of the source (1 the experiment, 2 the board).
    virtual void focusDiagramSource(int source) = 0;
};

// What the window reads of the program around it, and whom it asks.
struct DiagramWindowServices {
    const ExperimentDocument* experiment = nullptr;
    const BoardDocument* board = nullptr;
    const SettingsValues* settings = nullptr;  // the letter "R" and the board's meter signs
    const DesktopServices* desktop = nullptr;  // the messages of a failed drawing
    int frameHeightCorrection = 0;  // the main window's, added to this window's height
    DiagramHost* host = nullptr;  // null: nothing is saved and the focus stays where it is
    DiagramRuleSets ruleSets = builtDiagramRuleSets();
};

// The designed window frame: the window's outer size less its client area.
inline constexpr int kDiagramFrameWidth = 7;
inline constexpr int kDiagramFrameHeight = 29;

class DiagramWindow : public QWidget {
    Q_OBJECT
public:
    // Builds the form, hidden; onDiagramWindowCreated draws it and shows it.
    DiagramWindow(DiagramState& state, DiagramWindowServices services, QWidget* parent = nullptr);
    ~DiagramWindow() override;

    BackImageWidget* canvas() const { return canvas_; }
    // The size the layout reckons with, frame included.
    int outerWidth() const { return width() + kDiagramFrameWidth; }
    int outerHeight() const { return height() + kDiagramFrameHeight; }
    void setOuterSize(int w, int h);

    // Caption, power side and combo for the source (1 the experiment, 2 the board).
    void setDiagramSource(int source);
    // Folds and draws the source's diagram: 0 when the window shows it, 1 when it could not be
    // drawn (a message was shown and the window closed).
    int drawSimplifiedDiagram(int source);

    void onDiagramWindowCreated();
    void onDiagramWindowResized();
    void onDiagramWindowMoved();
    void onDiagramWindowClosed();
    void onRefreshDiagram();
    void onSaveDiagram();
    void onPowerSideSelected(int item);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fail(const QString& title, const QString& text);

    DiagramState& state_;
    DiagramWindowServices services_;
    BackImageWidget* canvas_ = nullptr;
    QLabel* sideLabel_ = nullptr;
    QComboBox* sideBox_ = nullptr;
    QPushButton* refreshButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    bool closed_ = false;
    OffScreenParts offScreen_;  // of the window's background
};

// A toolbar's "电路图" button for a source (1 the experiment, 2 the board): opens a new window,
// or brings the open one forward, switches it to the source and draws it again. A new window
// belongs to owner (stays above it, never lost behind it).
void openDiagramWindow(QPointer<DiagramWindow>& window, DiagramState& state, const DiagramWindowServices& services,
                       int source, QWidget* owner = nullptr);

}  // namespace qm
