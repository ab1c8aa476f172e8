// The settings panel's part page: showing the selected part, following the wiring, and the
// state picture that hides or shows a part's values. The panel exists as a small and a
// large set of controls; every write here goes to both twins.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <array>

#include "model/document.h"
#include "panel/panel_content.h"

class QCursor;
class QWidget;

namespace qm {

class ExperimentSession;
class PictureCache;

// The two twins of one panel control, found by name under a root widget: stem + "小" and
// stem + "大", or for the step labels "小" + stem and "大" + stem.
class PanelTwins {
public:
    explicit PanelTwins(QWidget* root) : root_(root) {}

    std::array<QWidget*, 2> both(const QString& stem) const;
    std::array<QWidget*, 2> bothPrefixed(const QString& stem) const;
    void setText(const QString& stem, const QString& text) const;
    void setEnabled(const QString& stem, bool enabled) const;
    // The resistance boxes' text: red or black while open; a closed box greys like its neighbours.
    void setResistanceColour(bool red) const;
    QWidget* root() const { return root_; }

private:
    QWidget* root_;
};

// Writes a text into a line edit, a label or a text edit alike.
void setControlText(QWidget* control, const QString& text);
QString controlText(const QWidget* control);

// The stems of the part page's seven boxes and five value captions, in PanelBox order.
const std::array<QString, kPanelBoxCount>& panelBoxStems();
const std::array<QString, 5>& panelCaptionStems();

// Where the panel shows a board part: the board window's part page. The application implements it.
class BoardPartPage {
public:
    virtual ~BoardPartPage() = default;
    // The board's usage text, shown under a part's own help lines.
    virtual QString usageHint() const = 0;
    virtual void showPart(const QString& label, const QString& category, const QString& help) = 0;
};

class SettingsPanel : public QObject {
    Q_OBJECT
public:
    // root holds both panel sets (the main window's client area); pictures gives the state pictures.
    SettingsPanel(QWidget* root, ExperimentDocument& experiment, PictureCache& pictures, ExperimentSession& session,
                  QObject* parent = nullptr);

    // Target 1: selects part n of the experiment and shows it in both sets. Target 2:
    // selects part n of the board and shows it in the board's part box. n must be valid.
    void showComponentSettings(int target, int n);
    // After a change of the wiring: unwired dual-range meters fall back to their high range;
    // the selected part's boxes that depend on its wiring open or close.
    void refreshPanelAfterEdit();
    // Empties the part page of both sets (the experiment was cleared or the shown part
    // deleted): boxes, help and state pictures empty, default captions, black resistance,
    // no step labels, every box open as at start-up.
    void emptyPanel();
    // The state picture's double click: hides or shows the selected part's values.
    void togglePartValueHidden();
    void onStatePictureHover(QWidget* picture);
    // The selected lamp's state or the slider's position in both contact boxes.
    void showContactTexts(const QString& text);
    // The page both sets show: 0 the part page, 1 the note page, 2 the arrow page.
    void showPage(int page);
    // The pointer over the colour strip of a page, in both sets.
    void setColourStripCursor(int page, const QCursor& cursor);
    void setContactBoxEnabled(bool enabled);
    void setKindBoxEnabled(bool enabled);

    // The hand-drawing board, and its part page while its window is open (null: target 2 only selects).
    void setBoard(BoardDocument* board, BoardPartPage* page);

    // The pictures the state picture boxes show.
    const QImage& valuesShownPicture() const { return shownPicture_; }
    const QImage& valuesHiddenPicture() const { return hiddenPicture_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A dual meter whose range terminals are both free falls back to its high range; the panel
    // shows that, and opens the kind box while the meter is unwired.
    void followDualMeterWiring(Component& c, bool selected);
    // The selected part's boxes that a wired part may not change: open while it is unwired.
    void enableBoxesByWiring(const Component& c);
    void showExperimentPart(int n);
    void showBoardPart(int n);
    void write(const PanelContent& content);
    void writeTexts(const PanelContent& content);
    void setStatePicture(bool valuesShown);
    void setHelp(const QStringList& lines);

    PanelTwins twins_;
    ExperimentDocument& experiment_;
    ExperimentSession& session_;
    BoardDocument* board_ = nullptr;
    BoardPartPage* boardPage_ = nullptr;
    QImage shownPicture_;
    QImage hiddenPicture_;
};

}  // namespace qm
