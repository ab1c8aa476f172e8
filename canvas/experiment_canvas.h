// The experiment canvas's tools and mouse handlers: choosing a tool, the left press of every
// tool but select, finishing and abandoning wires, deletion and recolouring, pointer tracking
// and the new arrow. It works on state the application owns and reaches the program through the
// session and its host. It owns the gesture handlers the select tool and the apparatus answer:
// the drags (press, drag step, release) and the toggles (double click, right button, wheel).
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

#include "model/document.h"
#include "model/edit_limits.h"
#include "canvas/canvas_host.h"
#include "canvas/gesture_state.h"
#include "render/pictures.h"
#include "platform/settings_values.h"

class QMouseEvent;
class QRadioButton;
class QTextEdit;

namespace qm {

class BackImageWidget;
class CanvasDrags;
class CanvasToggles;
class DesktopServices;
class ExperimentSession;

// Usage texts of the tools (two lines joined by CR LF).
extern const QString kSelectToolUsage;
extern const QString kWireToolUsage;
extern const QString kDeleteToolUsage;
// Refusals.
extern const QString kProbeWireRefusal;
QString oneInstanceRefusal(const QString& kind);  // empty for kinds without the rule

// Tool texts of `currentTool` besides the part kinds.
inline const QString kToolSelect = QString();
inline const QString kToolWire = QStringLiteral("导线");
inline const QString kToolDelete = QStringLiteral("删除元件及导线");
inline const QString kToolColour = QStringLiteral("染色");
inline const QString kToolNote = QStringLiteral("注释");
inline const QString kToolArrow = QStringLiteral("箭头");

// What the canvas works on; all owned by the application and outliving the canvas.
struct CanvasBindings {
    ExperimentDocument* doc = nullptr;
    GestureState* gesture = nullptr;
    const SettingsValues* settings = nullptr;
    PictureCache* pictures = nullptr;  // the brush and eraser pointers
};

// The main window's controls the canvas answers and keeps in step; any may be missing (null).
struct CanvasControls {
    QRadioButton* selectTool = nullptr;
    QRadioButton* deleteTool = nullptr;
    QRadioButton* wireTool = nullptr;
    QWidget* wireLabel = nullptr;  // a press chooses the wire tool
    QTextEdit* noteEditor = nullptr;  // on the canvas, where a new note is typed
    // The controls whose mouse move drops the pending press, drag and wire (later copies under
    // the same names count too).
    QList<QWidget*> hoverResetControls;
    // The controls whose right release drops the same (the resistance captions).
    QList<QWidget*> rightReleaseResetControls;
};

class ExperimentCanvas : public QObject {
    Q_OBJECT
public:
    // client: the main window's client area; canvas: 显示画板.
    ExperimentCanvas(CanvasBindings bindings, QWidget* client, BackImageWidget* canvas, DesktopServices& desktop,
                     ExperimentSession& session, CanvasHost& host, CanvasControls controls = {});
    ~ExperimentCanvas() override;

    CanvasDrags& drags() { return *drags_; }
    // True when the select tool's button carries its check mark.
    bool selectToolChecked() const;
    CanvasToggles& toggles() { return *toggles_; }

    // Tools.
    void selectTool();
    void onSelectToolChosen();
    void selectWireTool();
    void onWireLabelPressed();
    void selectDeleteTool();
    // The parts-box entry the pressed button stands for (row + paletteOffset).
    void selectPartTool(const QString& entry);
    void cancelPendingActions();
    // The experiment was cleared (new, opened, undone): no index of the gesture state may name
    // a record of the next one. The note editor's measurements stay.
    void forgetExperiment();
    void onPanelControlMouseMoved() { cancelPendingActions(); }

    // Mouse handlers, canvas pixels.
    void onExperimentCanvasLeftPressed(int x, int y);
    void onExperimentCanvasMouseMoved(int x, int y);
    void onExperimentCanvasLeftReleased(int x, int y);

    void showRefusal(const QString& text);
    // True, with a message naming the limit, when the edit would take the experiment past one
    // of the reader's limits: `edit` adds what the edit would add.
    bool refuseAtLimit(const std::function<void(LimitUsage&)>& edit);

    // Wires.
    void finishWire(const QString& endTerminal, int x, int y);
    void cancelPendingWire();

    // Deletion and recolouring.
    int deleteWireAt(int x, int y);
    void deleteComponent(int index);
    int recolourWireAt(int x, int y);

    void finishArrow(int x, int y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placePart(int x, int y);
    void wireToolPressed(int x, int y);
    struct WireTerminal {
        bool found = false;  // a part's terminal lies there
        QString terminal;  // what a wire may join there; empty where a dual meter's range may not be wired
        QPoint anchor;
    };
    // The terminal under (x, y) for the wire tool; the part is shown, and a dual meter takes the
    // range of the terminal.
    WireTerminal wireTerminalAt(int x, int y);
    // A dual meter switched to the range of its positive terminal `code`, unless its other range
    // is wired: then the pending wire goes, and false.
    bool takeRange(Component& meter, int code);
    // The panel's boxes a wired part may not change any more.
    void lockBoxesOfWiredPart(const Component& c);
    // A press on a probe's tip: wires are not drawn to probes; true when it was one.
    bool refuseWireToProbe(int x, int y);
    void deleteToolPressed(int x, int y);
    void colourToolPressed(int x, int y);
    void noteToolPressed(int x, int y);
    void growPendingWire(int x, int y);
    void stretchArrow(int x, int y);
    void updateHint();
    void beginToolChoice();
    void makeSelectToolCurrent();
    void setTab(int page);
    void setStripCursors(int page, const QCursor& cursor);
    void checkToolButtons(const QRadioButton* checked);
    void hint(const QString& text);
    // Draws the pending trail from its point `from` (0-based) on, over the picture shown.
    void drawPendingTrail(qsizetype from);
    void showPart(int index);
    bool isHoverResetControl(const QObject* watched, const QEvent* event) const;
    bool canvasMouseEvent(QMouseEvent* event);
    // Ends the open left gesture as its release at the pointer's last place would.
    void endLeftGesture();
    // Ends the gestures of the buttons no longer held.
    void endGesturesWithButtonsUp(Qt::MouseButtons held);
    void forgetWires(const QList<int>& removedIndexes);

    ExperimentDocument& doc() { return *b_.doc; }
    GestureState& g() { return *b_.gesture; }
    QString tool() const { return host_.currentTool(); }
    int colour() const { return host_.chosenColour(); }

    CanvasBindings b_;
    CanvasControls controls_;
    QSet<QString> hoverResetNames_;
    QPointer<QWidget> client_;
    QPointer<BackImageWidget> canvas_;
    DesktopServices& desktop_;
    ExperimentSession& session_;
    CanvasHost& host_;
    std::unique_ptr<CanvasDrags> drags_;
    std::unique_ptr<CanvasToggles> toggles_;
    int handlerDepth_ = 0;  // > 0 while a mouse handler of the canvas runs
    bool dialogDuringHandler_ = false;  // a modal dialog was shown by the running press
};

}  // namespace qm
