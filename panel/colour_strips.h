// The colour strips at the foot of every settings-panel page and the arrow page's shaft
// spinner. A press on a strip takes the colour under the pointer as the current colour;
// without a drawing tool it makes the colour tool current.
#pragma once

#include <QObject>
#include <QString>

#include "platform/settings_values.h"

class QWidget;

namespace qm {

class ExperimentSession;
class PanelNeighbours;
class PictureCache;
class SettingsStore;

// Draws the preview arrow on both arrow-page canvases (实物箭头画板小 / 大) with the settings of
// new arrows; clearFirst wipes the old preview, else the new one is drawn over it.
void drawArrowPreviews(QWidget* root, const SettingsValues& settings, int colour, bool clearFirst);

// The arrow page's usage text (lines joined by LF, as the label breaks them).
const QString& arrowUsageText();

// The largest shaft width a head length allows.
int arrowShaftCap(int headLength);

struct ColourStripBindings {
    SettingsValues* settings = nullptr;
    SettingsStore* store = nullptr;
    PictureCache* pictures = nullptr;  // the strip pictures
};

class ColourStrips : public QObject {
    Q_OBJECT
public:
    // root holds both panel sets; the tool, the colour and what shows them are the neighbours'.
    ColourStrips(QWidget* root, ColourStripBindings bindings, ExperimentSession& session, PanelNeighbours& neighbours,
                 QObject* parent = nullptr);

    // (x, y): the press in the strip's pixels; the picture of the panel size shown is read.
    void pickColourFromStrip(int x, int y);
    void setArrowShaftFromSpinner(int step, const QString& shaftText);
    void onColourStripHover();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* find(const QString& name) const;

    QWidget* root_;
    ColourStripBindings b_;
    ExperimentSession& session_;
    PanelNeighbours& neighbours_;
};

}  // namespace qm
