// The main window: the experiment canvas with the tool box, the parts box, the settings
// panel in its two sizes, the hint box, the toolbar and the menus; its layout on resize
// and the setters behind the menu items.
#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>

#include "app/parts_box.h"
#include "canvas/experiment_canvas.h"
#include "panel/panel_sets.h"
#include "platform/settings_values.h"

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QToolBar;

namespace qm {

class BackImageWidget;
class ExperimentSession;
class PictureCache;
class SettingsStore;

// The client area as laid out: 842 x 621.
inline constexpr int kDesignedClientWidth = 842;
inline constexpr int kDesignedClientHeight = 621;
// The layout formulas take the outer size of a window whose frame is 5 pixels wider and
// 29 pixels higher than its client area; the window reports its size that way.
inline constexpr int kDesignFrameWidth = 5;
inline constexpr int kDesignFrameHeight = 29;

// The commands of the toolbar and the menus.
enum class WindowCommand {
    NewExperiment,
    OpenExperiment,
    SaveExperiment,
    SavePicture,
    Undo,
    OpenDiagram,
    OpenBoard,
    OpenHelp,
    ShowAbout,
    Quit,
};

// What the main window asks of the program around it. The application implements it.
class MainWindowHost {
public:
    virtual ~MainWindowHost() = default;

    // Runs a toolbar or menu command (all but Quit, which the window carries out itself).
    virtual void runCommand(WindowCommand command) = 0;
    // Asked before the window closes; false keeps it open.
    virtual bool mayClose() = 0;
    // The diagram and the board write their "R" labels as the settings say: both are drawn again.
    virtual void redrawDiagramAndBoard() = 0;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // session: the solve, repaint and undo snapshot a setting change asks for.
    MainWindow(SettingsValues& settings, SettingsStore& store, PartsBoxState& partsBox, MainWindowHost& host,
               ExperimentSession& session, PictureCache& pictures, QWidget* parent = nullptr);

    QWidget* client() const { return client_; }
    BackImageWidget* experimentCanvas() const { return canvas_; }
    QTextEdit* hintBox() const { return hintBox_; }
    QToolBar* toolbar() const { return toolbar_; }
    // A menu item or toolbar button by its text.
    QAction* action(const QString& text) const { return actions_.value(text); }
    const QList<QRadioButton*>& paletteButtons() const { return paletteButtons_; }
    QTextEdit* noteEditor() const { return noteEditor_; }
    // The tool box, the note editor and the controls around the canvas, as the canvas answers them.
    CanvasControls canvasControls();

    // The outer size the layouts read.
    int windowWidth() const;
    int windowHeight() const;
    int frameWidthCorrection = 0;
    int frameHeightCorrection = 0;
    // 842 minus the client width and 621 minus the client height, taken once at start-up.
    void measureFrameCorrections();

    // False while the window is being built (it counts as minimised then).
    void setLayoutActive(bool active) { layoutActive_ = active; }
    bool layoutActive() const { return layoutActive_; }

    void onMainWindowResized();
    void layoutSmallPanel();
    void layoutLargePanel();
    void layoutPartsBox();
    void refreshPartPalette();
    void toggleSettingsPanelSize();
    void setPanelSize(int small);
    // Shows the panel set that largePanel names and hides the other, with its check mark.
    void applyPanelSize();

    // Setters behind the menus; each writes its setting at once.
    void setWireThickness(int thickness);
    void setRheostatMarkMode(int mode);
    void setPoweredClockShown(int shown);
    void setComponentLabelVisibility(const QString& text);
    void setManualZeroing(int on);
    void setItalicResistorLetter(int on);
    void setDialReadingShown(int on);
    void setFireEffect(int on);
    void setBurntLampLook(int on);
    void setDialMeterNameShown(int on);
    void setArrowHeadLength(int step, const QString& headText, const QString& shaftText);
    void setArrowType(int step);
    // Clears the two arrow previews and draws the preview arrow with the current settings.
    void redrawArrowPreviews();
    // Puts every check mark and box that mirrors a setting in step with the values.
    void showSettings();
    // The page label's triangle: down on the first page, up on the second.
    void showPartsBoxPage();

    void setHint(const QString& text);
    // The mark beside the hint box that says the circuit hints are hidden.
    void showCircuitHintsMark(bool shown);
    // The parts box's page label and the way its triangle points (down on the first page).
    QLabel* partsBoxPageLabel() const;
    void showPartsBoxPageTriangle(bool firstPage);
    // A picked colour: the wire tool's bar and the note being typed take it (0xBBGGRR).
    void showPickedColour(int colour);
    // The colour tool became current: the canvas shows the brush, no tool button is checked.
    void showColourTool();
    void setCurrentPaletteTool(const QString& tool);

    // Docks a floating panel beside the experiment canvas (nothing when panel is null).
    void dockMultimeterPanel(QWidget* panel);
    void dockResistanceBoxPanel(QWidget* panel);

    void runCommand(WindowCommand command);
    // A clock freeze flag that the powered-clock setter clears.
    int* clockFrozen = nullptr;
    // The current colour, which the arrow previews take.
    const int* currentColour = nullptr;
    int rheostatMarkMode() const { return settings_.rheostatMarkMode; }

Q_SIGNALS:
    void paletteEntryChosen(const QString& entry);
    void closing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolBox();
    void buildPanels();
    void buildHintBox();
    void buildMenus();
    void buildToolbar();
    QAction* addCheckItem(class QMenu* menu, const QString& text, QActionGroup* group, std::function<void()> onChosen);
    void checkOnly(const QString& text);
    void storeSetting(const QString& key);
    void setOnOff(const void* which, int on);
    void connectPaletteButton(QRadioButton* button);
    template <typename W>
    W* find(const QString& name) const
    {
        return client_->findChild<W*>(name);
    }
    void setBothTexts(QLineEdit* PanelSet::*edit, const QString& text);

    SettingsValues& settings_;
    SettingsStore& store_;
    PartsBoxState& partsBox_;
    MainWindowHost& host_;
    ExperimentSession& session_;
    PictureCache& pictures_;
    QWidget* client_ = nullptr;
    BackImageWidget* canvas_ = nullptr;
    QTextEdit* hintBox_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    PanelSet smallPanel_;
    PanelSet largePanel_;
    QTextEdit* noteEditor_ = nullptr;
    QRadioButton* selectTool_ = nullptr;
    QRadioButton* deleteTool_ = nullptr;
    QRadioButton* wireTool_ = nullptr;
    QLabel* wireLabel_ = nullptr;
    QRadioButton* firstPaletteButton_ = nullptr;
    QList<QRadioButton*> paletteButtons_;
    QHash<QString, QAction*> actions_;
    bool layoutActive_ = false;
    bool correcting_ = false;
};

}  // namespace qm
