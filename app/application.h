// The application object: it owns what the program keeps (the documents, the settings,
// the parts box) and the main window, runs the start sequence, the file commands, the
// toolbar's undo, the 100 ms clock and the shut-down.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <memory>

#include "app/document_services.h"
#include "app/parts_box.h"
#include "app/main_window.h"
#include "app/shell_seam.h"
#include "board/board_window.h"
#include "canvas/canvas_host.h"
#include "canvas/canvas_toggles.h"
#include "canvas/experiment_canvas.h"
#include "canvas/gesture_state.h"
#include "diagram/window/diagram_window.h"
#include "model/document.h"
#include "panel/colour_strips.h"
#include "panel/note_editor.h"
#include "panel/note_font_page.h"
#include "panel/panel_steps.h"
#include "panel/settings_panel.h"
#include "platform/desktop.h"
#include "render/pictures.h"
#include "platform/settings_store.h"
#include "platform/settings_values.h"
#include "render/experiment_session.h"
#include "solver/circuit_solver.h"
#include "panel/parameter_apply.h"
#include "panel/parameter_dialog.h"
#include "panel/parameter_openers.h"

namespace qm {

class ExperimentViews;
class MainWindow;

// The placing usage text, shown while the experiment has no wires.
QString placingUsageHint();
// "宋体"/"SimSun" and "Arial" are drawn with the fonts installed here, so text widths stay stable.
void installFontSubstitutions();
// The substitutions and the program's own font, 宋体 9 points, for every window.
void installProgramFont();
// How a command-line argument is opened: by its last three characters.
enum class CommandLineFile { None, Experiment, Board };
CommandLineFile commandLineFileKind(const QString& path);

inline const QString kExperimentFilter = QStringLiteral("电路实验文件(*.aie)|*.aie");
inline const QString kBoardFilter = QStringLiteral("电路手绘文件(*.aip)|*.aip");

struct StartOptions {
    QStringList arguments;  // as the program got them; [1] names a file to open
    bool show = true;
    bool maximise = true;
};

// The application is the experiment session the editors and instruments call, and the host of
// the experiment canvas, the main window, the diagram window and the note editor.
class Application : public QObject,
                    public ExperimentSession,
                    public CanvasHost,
                    public MainWindowHost,
                    public DiagramHost,
                    public NoteEditorHost {
    Q_OBJECT
public:
    // seam: where a test stands in for the solve, the repaint, the board or the clock (see
    // ShellSeam); null for none. It outlives the application.
    Application(std::unique_ptr<SettingsStore> store, std::unique_ptr<DocumentServices> documents,
                ShellSeam* seam = nullptr, const QString& runDirectory = QString());
    ~Application() override;

    void start(const StartOptions& options);

    MainWindow& window() { return *window_; }
    ExperimentDocument& experiment() { return experiment_; }
    BoardDocument& board() { return board_; }
    SettingsValues& settings() { return settings_; }
    SettingsStore& settingsStore() { return *store_; }
    PartsBoxState& partsBox() { return partsBox_; }
    GestureState& gesture() { return gesture_; }
    ExperimentCanvas& canvas() { return *canvas_; }
    // The double click, right press and release and wheel of the experiment canvas.
    CanvasToggles& toggles() { return canvas_->toggles(); }
    DesktopServices& desktop() { return desktop_; }
    SettingsPanel& settingsPanel() { return *panel_; }
    NoteEditor& noteEditor() { return *noteEditor_; }
    // The panel's small handlers, the note font page and the colour strips with the arrow page.
    PanelSteps& panelSteps() { return *panelSteps_; }
    NoteFontPage& noteFontPage() { return *noteFontPage_; }
    ColourStrips& colourStrips() { return *colourStrips_; }
    // The repaint of the experiment, and what it reads.
    ExperimentViews& views() { return *views_; }
    const QString& usageHint() const { return usageHint_; }
    const QString& runDirectory() const { return runDirectory_; }
    CircuitState& circuit() { return circuit_; }
    PictureCache& pictures() { return pictures_; }
    // What the parameter dialog's openers record; read again by its apply step.
    ParameterDialogState& parameterDialog() { return parameterDialog_; }
    int currentColour = 0;
    int clockFrozen = 0;
    bool started() const { return started_; }

    // Opens the file named on the command line; files named there are only read. True when it
    // opened an experiment.
    bool openCommandLineFile(const QString& path);
    // 开始 and 打开 as such; the toolbar's and menu's commands ask about unsaved changes first.
    void newExperiment();
    void openExperiment();
    // True when the experiment differs from what was last opened, saved or started.
    bool experimentChanged() const;
    // Asks about unsaved changes of the experiment and, at closing, of the drawing; true when
    // the caller may go on.
    bool mayDiscardExperiment();
    bool mayClose() override;
    // True when written; a failure is reported in a message box and leaves the old file.
    bool saveExperiment();
    void undoExperiment();
    void clearExperiment() override;
    // Reads the file into a fresh experiment and only then replaces the open one; a file that does
    // not open is named in a message with the reason, and the experiment stays as it was.
    bool replaceExperimentFrom(const QString& path);
    void selectPowerSourceTool() override;
    void selectTool();
    void showAbout();
    QString passPhrase() const;
    QString aboutText() const;
    // Loads the parameter dialog modally for what parameterDialog() holds; returns when it
    // has closed. OK runs parameterApplyStep, or only closes the dialog while there is none.
    void openParameterDialog();
    // The parameter applier, unless a test puts a step of its own.
    ParameterApplyStep* parameterApplyStep = nullptr;
    // OK's apply step and the panel's presses that open the dialog.
    ParameterApplier& parameterApplier() { return *applier_; }
    ParameterOpeners& parameterOpeners() { return *openers_; }
    // The hand-drawing board while its window is open, else null.
    BoardWindow* boardWindow() const { return boardWindow_.data(); }
    // The board's drawing canvas (前绘画板) while its window is open, else null.
    QWidget* boardCanvas() const;
    void openBoardWindow();
    // The simplified diagram: what it keeps, and its window while open (else null).
    DiagramState& diagram() { return diagram_; }
    DiagramWindow* diagramWindow() const { return diagramWindow_.data(); }
    // A toolbar's "电路图" button: source 1 the experiment, 2 the board.
    void openDiagramWindow(int source);
    // Draws the open diagram again after an option it shows has changed.
    void redrawDiagram();
    // Repaints the hand-drawing board while its window is open.
    void drawBoard();
    // One tick of the 100 ms clock.
    void clockTick();

    // The main window's host.
    void runCommand(WindowCommand command) override;
    void redrawDiagramAndBoard() override;

    // The session; a seam given at construction may stand in for the solve and the repaint.
    void solveCircuit() override;
    void redrawExperiment(int withHints) override;
    void pushExperimentSnapshot() override;
    void showComponentSettings() override;
    void refreshPanelAfterEdit() override;
    void commitNoteEdit() override;
    void setHint(const QString& text) override;
    void refreshPartPalette() override;
    void refuseEdit(const QString& text) override;

    // The canvas's host.
    QPoint noteCaretPoint(const QTextEdit& editor) override;
    void emptySettingsPanel() override;
    QString circuitHint() override;
    void drawArrowPreviews() override;
    void setPoweredClockShown(int shown) override;
    void openResistanceDialog(double oldValue) override;
    InstrumentWindows* instrumentWindows() override;
    void showSettingsPage(int page) override;
    void setColourStripCursor(int page, const QCursor& cursor) override;
    void showContactText(const QString& text) override;
    void setContactBoxEnabled(bool enabled) override;
    void setKindBoxEnabled(bool enabled) override;
    QString currentTool() override;
    void setCurrentTool(const QString& tool) override;
    int chosenColour() override;
    QString placingUsage() override;
    int flaskHeating() override;
    void toggleClockFrozen() override;
    // DiagramHost
    void saveDiagramPicture(const QImage& canvas) override;
    void focusDiagramSource(int source) override;
    // The note editor's host: the measures and flag live with the canvas's gesture state.
    NoteMeasures noteMeasures() override;
    void setNoteMeasures(const NoteMeasures& measures) override;
    void setNoteEditorSize(int width, int height) override;
    void endNoteEditing() override;

private:
    void connectWindow();
    void connectCanvas();
    void connectPanel();
    void connectParameterDialog();
    void connectPanelPages();
    DiagramWindowServices diagramServices();
    void fillNoteFontLists();
    void resetSettingsPanel();
    void markExperimentUnchanged();
    void shutDown();
    void solve();

    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<DocumentServices> documents_;
    ShellSeam noSeam_;
    ShellSeam& seam_;
    DesktopServices desktop_;
    // What the windows write settings through: a failed write is told.
    std::unique_ptr<SettingsStore> reportingStore_;
    PictureCache pictures_;
    QString runDirectory_;
    ExperimentDocument experiment_;
    ParameterDialogState parameterDialog_;
    CircuitState circuit_;
    BoardDocument board_;
    SettingsValues settings_;
    PartsBoxState partsBox_;
    GestureState gesture_;
    QString usageHint_;
    QString unchangedExperimentText_;
    std::unique_ptr<MainWindow> window_;
    // What the panel's handlers ask of the program besides the session.
    class PanelLinks;
    std::unique_ptr<PanelLinks> panelLinks_;
    // What the board window asks of the program.
    class BoardLinks;
    std::unique_ptr<BoardLinks> boardLinks_;
    std::unique_ptr<SettingsPanel> panel_;
    std::unique_ptr<NoteEditor> noteEditor_;
    std::unique_ptr<PanelSteps> panelSteps_;
    std::unique_ptr<NoteFontPage> noteFontPage_;
    std::unique_ptr<ColourStrips> colourStrips_;
    std::unique_ptr<ExperimentViews> views_;
    std::unique_ptr<ExperimentCanvas> canvas_;
    std::unique_ptr<ParameterApplier> applier_;
    std::unique_ptr<ParameterOpeners> openers_;
    QPointer<BoardWindow> boardWindow_;
    DiagramState diagram_;
    QPointer<DiagramWindow> diagramWindow_;
    QTimer clock_;
    bool started_ = false;
};

}  // namespace qm
