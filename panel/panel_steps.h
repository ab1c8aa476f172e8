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

inline const QString kPanelSizeHint = QStringLiteral("双击设置面板最上面的棕色标签可切换设置面板大小。");

class PanelSteps : public QObject {
    Q_OBJECT
public:
    // root holds both panel sets; the hint box, the parts box and the canvas are the neighbours'.
    PanelSteps(QWidget* root, ExperimentDocument& experiment, ExperimentSession& session, PanelNeighbours& neighbours,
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
    QWidget* pageLabel_ = nullptr;
    ExperimentDocument& experiment_;
    ExperimentSession& session_;
    PanelNeighbours& neighbours_;
};

}  // namespace qm
