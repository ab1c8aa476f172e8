// Small handlers around the settings panel: the rheostat's contact steps, the polarity toggle
// of a power source or diode, the hint box's double click that hides or restores the circuit
// hints, the parts box's page label, and the hover and double click of the panel titles.
#pragma once

#include <QObject>
#include <QString>

#include "model/document.h"

class QWidget;

namespace qm {

class ExperimentSession;
class PanelNeighbours;
class PictureCache;

inline const QString kPanelSizeHint = QStringLiteral("双击设置面板最上面的棕色标签可切换设置面板大小。");

struct PanelStepBindings {
    ExperimentDocument* doc = nullptr;
    int* dragChanged = nullptr;  // the next left release on the canvas pushes the snapshot
    int* noteEditing = nullptr;
    int* circuitHintsHidden = nullptr;
    const QString* hintText = nullptr;  // the circuit hint of the last repaint with hints
    const QString* usageHint = nullptr;
    int* paletteOffset = nullptr;
    const int* paletteEntryCount = nullptr;
    PictureCache* pictures = nullptr;  // the page label's triangles
};

class PanelSteps : public QObject {
    Q_OBJECT
public:
    // root: the main window's client area, holding both panel sets, the hint box and the canvas.
    PanelSteps(QWidget* root, PanelStepBindings bindings, ExperimentSession& session, PanelNeighbours& neighbours,
               QObject* parent = nullptr);

    void stepContactPosition(int step);
    void togglePolarity();
    void toggleCircuitHints();
    void onPartsBoxPagePressed();
    void onPanelTitleHovered(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* find(const QString& name) const;
    void focusCanvas();

    QWidget* root_;
    QWidget* hintViewport_ = nullptr;
    PanelStepBindings b_;
    ExperimentSession& session_;
    PanelNeighbours& neighbours_;
};

}  // namespace qm
