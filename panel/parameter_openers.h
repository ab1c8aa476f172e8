// The presses on the settings panel's part page that open an editor: each box, and the caption
// of its row, records which parameter is edited and its old values, then loads the parameter
// dialog; the resistance of a resistance box opens the resistance-box panel instead.
#pragma once

#include <QObject>
#include <QString>

#include "model/document.h"
#include "panel/parameter_dialog.h"

class QWidget;

namespace qm {

class PanelNeighbours;
class SettingsPanel;

class ParameterOpeners : public QObject {
    Q_OBJECT
public:
    // root holds both panel sets; the openers listen to the left presses on their boxes and captions.
    ParameterOpeners(QWidget* root, ExperimentDocument& experiment, ParameterDialogState& state,
                     const SettingsPanel& panel, PanelNeighbours& neighbours, QObject* parent = nullptr);

    // Press handlers; `pressed` is the control pressed (a box or its row's caption).
    void onContactBoxPressed();
    void onRatedValueBoxPressed();
    void onVoltageBoxPressed(QWidget* pressed);
    void onRatedVoltageBoxPressed();
    void onResistanceBoxPressed(QWidget* pressed);
    void onComponentNameBoxPressed();
    void onCategoryBoxPressed();

    void openPartStateDialog();
    void openRatedValueDialog();
    void openSourceDialog();
    void openRatedVoltageParameter();
    void openResistanceParameter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Component* selected();
    bool smallBoxEnabled(const QString& stem) const;
    QString smallCaption(const QString& stem) const;
    // The box of the same set as the pressed caption is enabled.
    bool twinBoxEnabled(QWidget* pressed, const QString& boxStem) const;
    bool valuesShown() const;
    void open(const QString& kind);

    QWidget* root_;
    ExperimentDocument& experiment_;
    ParameterDialogState& state_;
    const SettingsPanel& panel_;
    PanelNeighbours& neighbours_;
};

}  // namespace qm
