/*
 * Ties the program's parts together around the documents, settings and state it holds. The
 * constructor builds the main window, canvas, panel, note editor, views and parameter dialog
 * pieces in a fixed order, because each later piece takes references to the earlier ones. start()
 * then reads the settings, shows the window, opens a file named on the command line and starts the
 * 100 ms clock. The window's commands come back through runCommand, and the two nested link
 * classes answer the panel and the board window. Solving, repainting, the board and the clock are
 * routed first through the seam, and the built-in work runs only when the seam returns false.
 */
#include "app/application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QResource>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextEdit>

#include <csignal>

#include "app/experiment_views.h"
#include "app/help.h"
#include "app/main_window.h"
#include "app/picture_export.h"
#include "app/settings_reports.h"
#include "board/board_window.h"
#include "canvas/drag.h"
#include "canvas/follower_wires.h"
#include "model/atomic_file.h"
#include "model/undo.h"
#include "panel/panel_neighbours.h"
#include "platform/back_image_widget.h"
#include "platform/window_front.h"
#include "render/hint_texts.h"
#include "render/instruments.h"

// Resources in a static library are only linked when referenced.
static void initPaletteSheet() { Q_INIT_RESOURCE(palette_sheet); }

namespace qm {

namespace {

// Where the help goes when the program's folder cannot be written.
QString helpDataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation); }

// Shown by undoExperiment when the step back cannot be read; the experiment is left as it was.
const QString kUnreadableStepText = QStringLiteral("上一步的记录无法读回，当前实验保持原样，未作改动。");
}  // namespace

// The two usage texts are joined by a CR LF pair so the hint box shows them on separate lines.
QString placingUsageHint()
{
    return QStringLiteral(
        "放置元件：如果该元件按钮未按下，则先单击此元件按钮， 如果该元件按钮已按下，在实验区点击即可在点击处放置此元件。"
        "\r\n"
        "停止放置：右击实验区可停止放置，并切换到选择工具。 移动元件：用选择工具将实验区某元件直接拖放到目标处。");
}

// Each call maps a requested family name onto a font installed with the program, so widgets asking
// for the old names get the replacement.
void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"));
    QFont::insertSubstitution(QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

// The substitutions go in first, so the 9-point program font set next is resolved through them.
void installProgramFont()
{
    installFontSubstitutions();
    QApplication::setFont(QFont(QStringLiteral("宋体"), 9));
}

// Any case, as Save accepts: a file saved as "x.AIE" opens again.
CommandLineFile commandLineFileKind(const QString& path)
{
    // Only the last three characters count, compared without regard to case: "a.AIP" is a board,
    // "a.txt" and a path shorter than three characters are None.
    const QString tail = path.right(3);
    if (tail.compare(QLatin1String("aie"), Qt::CaseInsensitive) == 0)
        return CommandLineFile::Experiment;
    if (tail.compare(QLatin1String("aip"), Qt::CaseInsensitive) == 0)
        return CommandLineFile::Board;
    return CommandLineFile::None;
}

// The members are built in dependency order. The reporting store comes before the window that
// writes through it, and the window comes before everything taking its client area. panelLinks_
// comes before the panel pages that call through it. A null seam binds seam_ to the built-in
// noSeam_, so later code never tests for null.
Application::Application(std::unique_ptr<SettingsStore> store, std::unique_ptr<DocumentServices> documents,
                         ShellSeam* seam, const QString& runDirectory)
    : store_(std::move(store)), documents_(std::move(documents)), seam_(seam ? *seam : noSeam_),
      runDirectory_(runDirectory.isEmpty() ? QCoreApplication::applicationDirPath() : runDirectory)
{
    installFontSubstitutions();
    initPaletteSheet();
    // The palette sheet resource is registered by the line above, so it can be read here as raw
    // bytes.
    pictures_.usePaletteSheet(
        paletteSheetFromBytes(QResource(QStringLiteral(":/palette_sheet.rgba")).uncompressedData()));
    // The lambda runs only when a write fails, well after window_ exists, so naming window_ here
    // before it is built is fine. A failure is reported over the active window, or over the main
    // window when none is active.
    reportingStore_ = std::make_unique<ReportingSettingsStore>(*store_, desktop_, [this]() -> QWidget* {
        QWidget* front = QApplication::activeWindow();
        return front ? front : window_.get();
    });
    window_ = std::make_unique<MainWindow>(settings_, *reportingStore_, partsBox_, *this, *this, pictures_);
    connectWindow();
    connectPanel();
    views_ = std::make_unique<ExperimentViews>(*this);
    connectParameterDialog();
    connectPanelPages();
    // The clock is set up here but started only at the end of start().
    clock_.setInterval(100);
    connect(&clock_, &QTimer::timeout, this, &Application::clockTick);
}

// The clock stops first so no tick reaches views while members are torn down. The two windows are
// held through QPointer, which never deletes, so they are deleted here while the documents they
// read still exist.
Application::~Application()
{
    clock_.stop();
    delete diagramWindow_.data();  // it reads the documents and the diagram state kept here
    delete boardWindow_.data();  // so does the board, and it asks through our desktop services
}

void Application::connectWindow()
{
    // The window reads and toggles these two public fields through the pointers given to it.
    MainWindow& w = *window_;
    w.clockFrozen = &clockFrozen;
    w.currentColour = &currentColour;
    connectCanvas();
    connect(&w, &MainWindow::paletteEntryChosen, this,
            [this](const QString& entry) { canvas_->selectPartTool(entry); });
    connect(&w, &MainWindow::closing, this, [this] { shutDown(); });
}

void Application::connectCanvas()
{
    MainWindow& w = *window_;
    // The canvas gets pointers into state owned here, so it sees the same experiment, gesture
    // state, settings and pictures as the panel and views.
    CanvasBindings b{&experiment_, &gesture_, &settings_, &pictures_};
    canvas_ = std::make_unique<ExperimentCanvas>(b, w.client(), w.experimentCanvas(), desktop_, *this, *this,
                                                 w.canvasControls());
}

void Application::connectPanel()
{
    MainWindow& w = *window_;
    panel_ = std::make_unique<SettingsPanel>(w.client(), experiment_, pictures_, *this);
    noteEditor_ = std::make_unique<NoteEditor>(w.noteEditor(), w.hintBox(), experiment_, *this, *this);
}

// The panel's neighbours are the application's windows and the canvas.
class Application::PanelLinks : public PanelNeighbours {
public:
    explicit PanelLinks(Application& app) : app_(app) {}

    // Pushes a board undo snapshot through the free function, whose name is hidden by this
    // override.
    void pushBoardSnapshot() override { qm::pushBoardSnapshot(app_.board_); }
    void drawBoard() override { app_.drawBoard(); }
    void meterRenamed(const QString& oldId, const QString& newId) override
    {
        if (InstrumentWindows* w = windows())
            w->meterRenamed(oldId, newId);
    }
    void closeDialWindowsOf(const QString& id) override
    {
        InstrumentWindows* w = windows();
        if (!w)
            return;
        // Each dial window (1 and 2) is checked on its own, and it is closed only when it is open
        // (flag 1) and showing meter id. The state is read again on each pass because closing
        // window 1 may change it.
        for (int window : {1, 2}) {
            const InstrumentWindowState& s = w->state();
            if ((window == 1 ? s.dialWindow1Open : s.dialWindow2Open) == 1 &&
                (window == 1 ? s.dialWindow1Meter : s.dialWindow2Meter) == id)
                w->closeDialWindow(window);
        }
    }
    // The clip's wires move as in a drag of the clip: a probe on it is lifted off.
    void moveClipWires(const QString& terminal, int dx) override { app_.canvas_->drags().moveClipWires(terminal, dx); }
    void showBoardLabel(const QString& label) override
    {
        if (BoardWindow* board = app_.boardWindow_)
            board->showNameBoxText(label);
    }
    void inform(const QString& title, const QString& text) override
    {
        app_.desktop_.inform(QApplication::activeModalWidget(), title, text);
    }
    void openParameterDialog() override { app_.openParameterDialog(); }
    void showResistanceBoxPanel(const QString& boxId) override
    {
        if (InstrumentWindows* w = windows())
            w->showResistanceBoxPanel(boxId, InstrumentWindows::BoxOpener::SettingsPanel);
    }
    int paletteButtonCount() override { return int(app_.window_->paletteButtons().size()); }
    void cancelPendingActions() override { app_.canvas_->cancelPendingActions(); }
    void toggleSettingsPanelSize() override { app_.window_->toggleSettingsPanelSize(); }

    // Stored as the int flag the gesture state uses: 1 makes the next release push an undo
    // snapshot, 0 does not.
    void setReleasePushesSnapshot(bool due) override { app_.gesture_.dragChanged = due ? 1 : 0; }
    void endNoteEditing() override { app_.endNoteEditing(); }
    void focusExperimentCanvas() override { app_.window_->experimentCanvas()->setFocus(); }
    QWidget* hintBoxViewport() override { return app_.window_->hintBox()->viewport(); }
    QString shownHint() override { return app_.window_->hintBox()->toPlainText(); }
    bool circuitHintsHidden() override { return app_.views_->circuitHintsHidden() == 1; }
    void setCircuitHintsHidden(bool hidden) override
    {
        app_.views_->circuitHintsHidden() = hidden ? 1 : 0;
        app_.window_->showCircuitHintsMark(hidden);
    }
    QString circuitHintText() override { return app_.circuit_.hintText; }
    QString usageHint() override { return app_.usageHint_; }
    QWidget* partsBoxPageLabel() override { return app_.window_->partsBoxPageLabel(); }
    // Flips between the first page (offset 0) and the last one. For example, 30 entries and 24
    // buttons give an offset of 6, and the next press goes back to 0. 20 entries and 24 buttons
    // give max(0, -4) = 0.
    void turnPartsBoxPage() override
    {
        PartsBoxState& box = app_.partsBox_;
        bool firstPage = true;
        if (box.paletteOffset != 0) {
            box.paletteOffset = 0;
        } else {
            const int buttons = paletteButtonCount();
            box.paletteOffset = std::max(0, box.paletteEntryCount - buttons);
            // Shown as the second page even when every entry has a button and nothing moved.
            firstPage = false;
        }
        app_.window_->showPartsBoxPageTriangle(firstPage);
    }

    QString currentTool() override { return app_.partsBox_.currentTool; }
    int currentColour() override { return app_.currentColour; }
    // The value and the window's colour mark are set together, so the mark never shows an unpicked
    // colour.
    void pickColour(int colour) override
    {
        app_.currentColour = colour;
        app_.window_->showPickedColour(colour);
    }
    void chooseColourTool() override
    {
        // Setting the tool name is what selects the tool; the window only shows the choice.
        app_.partsBox_.currentTool = QStringLiteral("染色");
        app_.window_->showColourTool();
    }

private:
    // Null before the views exist or while they have no instruments, so every caller above checks
    // it.
    InstrumentWindows* windows() { return app_.instrumentWindows(); }

    Application& app_;
};

// The board's host is the application: its settings, dialogs and pictures, and the panel, the
// parameter dialog, the diagram and the main window for the commands beyond the board.
class Application::BoardLinks : public BoardHost, public BoardPartPage {
public:
    explicit BoardLinks(Application& app) : app_(app) {}

    SettingsStore& settingsStore() override { return *app_.reportingStore_; }
    SettingsValues& settings() override { return app_.settings_; }
    const DesktopServices& desktop() override { return app_.desktop_; }
    PictureCache& pictures() override { return app_.pictures_; }
    QString passPhrase() override { return app_.passPhrase(); }
    void showBoardPart(int n) override { app_.panel_->showComponentSettings(2, n); }
    // Does nothing without a valid selected board part. Otherwise it records the kind and the
    // part's current label, and openParameterDialog then parents the dialog on the board window.
    void openNameDialog() override
    {
        const BoardDocument& board = app_.board_;
        if (!board.boardParts.valid1(board.boardSelectedPart))
            return;
        app_.parameterDialog_.parameterKind = param::BoardPartName;
        app_.parameterDialog_.parameterOldText = board.boardParts.at1(board.boardSelectedPart).label;
        app_.openParameterDialog();
    }
    // Only while the board window is open; the picture is the front canvas's back image.
    void saveBoardPicture() override
    {
        if (BoardWindow* board = app_.boardWindow_)
            qm::savePicture(app_.desktop_, board, board->frontCanvas()->backImage(), PictureTarget::Board);
    }
    void openBoardDiagram() override { app_.openDiagramWindow(diagramSource::Board); }
    void showLaboratory() override { bringToFront(app_.window_.get()); }
    void openHelp() override
    {
        qm::openHelp(app_.desktop_, app_.boardWindow_, app_.runDirectory_, helpDataFolder(), showHelpWindow);
    }
    void focusExperimentCanvas() override { app_.window_->experimentCanvas()->setFocus(); }

    // The panel's view of the board's part page.
    QString usageHint() const override { return app_.boardWindow_ ? app_.boardWindow_->usageHint() : QString(); }
    void showPart(const QString& label, const QString& category, const QString& help) override
    {
        if (app_.boardWindow_)
            app_.boardWindow_->showPartPage(label, category, help);
    }

private:
    Application& app_;
};

void Application::connectParameterDialog()
{
    // The links are built here because the applier and openers need panelLinks_; connectPanelPages
    // must run after this.
    panelLinks_ = std::make_unique<PanelLinks>(*this);
    boardLinks_ = std::make_unique<BoardLinks>(*this);
    applier_ = std::make_unique<ParameterApplier>(experiment_, board_, parameterDialog_, window_->client(), *this,
                                                  *panelLinks_);
    // OK runs this step by default; a test may replace the pointer after construction.
    parameterApplyStep = applier_.get();
    openers_ =
        std::make_unique<ParameterOpeners>(window_->client(), experiment_, parameterDialog_, *panel_, *panelLinks_);
}

void Application::connectPanelPages()
{
    MainWindow& w = *window_;
    panelSteps_ = std::make_unique<PanelSteps>(w.client(), experiment_, *this, *panelLinks_);
    noteFontPage_ = std::make_unique<NoteFontPage>(w.client(), *noteEditor_);
    colourStrips_ = std::make_unique<ColourStrips>(
        w.client(), ColourStripBindings{&settings_, reportingStore_.get(), &pictures_}, *this, *panelLinks_);
}

void Application::runCommand(WindowCommand command)
{
    switch (command) {
    case WindowCommand::NewExperiment:
        // 开始 and 打开 first ask about unsaved changes.
        if (mayDiscardExperiment())
            newExperiment();
        break;
    case WindowCommand::OpenExperiment:
        if (mayDiscardExperiment())
            openExperiment();
        break;
    case WindowCommand::SaveExperiment:
        saveExperiment();
        break;
    case WindowCommand::SavePicture:
        qm::savePicture(desktop_, window_.get(), window_->experimentCanvas()->backImage(), PictureTarget::Experiment);
        break;
    case WindowCommand::Undo:
        undoExperiment();
        break;
    case WindowCommand::OpenDiagram:
        openDiagramWindow(diagramSource::Experiment);
        break;
    case WindowCommand::OpenBoard:
        // The seam returns true when it has handled the board itself.
        if (!seam_.openBoardWindow())
            openBoardWindow();
        break;
    case WindowCommand::OpenHelp:
        qm::openHelp(desktop_, window_.get(), runDirectory_, helpDataFolder(), showHelpWindow);
        break;
    case WindowCommand::ShowAbout:
        showAbout();
        break;
    case WindowCommand::Quit:
        window_->close();
        break;
    }
}

void Application::redrawDiagramAndBoard()
{
    redrawDiagram();
    drawBoard();
}

void Application::redrawDiagram()
{
    // Needs both the window object and the open flag equal to 1; the diagram is drawn from the
    // source it was opened for.
    if (diagramWindow_ && diagram_.diagramWindowOpen == 1)
        diagramWindow_->drawSimplifiedDiagram(diagram_.diagramSource);
}

void Application::drawBoard()
{
    // As in the other seam routes, a false return from the seam means the built-in work runs.
    if (!seam_.drawBoard() && boardWindow_)
        boardWindow_->drawBoard();
}

void Application::clockTick()
{
    // The views are checked because a tick may arrive before they exist.
    if (!seam_.clockTick() && views_)
        views_->tick();
}

DiagramWindowServices Application::diagramServices()
{
    DiagramWindowServices s;
    s.experiment = &experiment_;
    s.board = &board_;
    s.settings = &settings_;
    s.desktop = &desktop_;
    // The frame correction is copied by value, so the services carry what the window measured at
    // the time they were built.
    s.frameHeightCorrection = window_->frameHeightCorrection;
    s.host = this;
    return s;
}

void Application::saveDiagramPicture(const QImage& canvas)
{
    qm::savePicture(desktop_, diagramWindow_, canvas, PictureTarget::Diagram);
}

void Application::focusDiagramSource(int source)
{
    QWidget* canvas = nullptr;
    // Source 1 is the experiment canvas, and source 2 the board canvas only while the board window
    // is open. Any other value does nothing.
    if (source == diagramSource::Experiment)
        canvas = window_->experimentCanvas();
    else if (source == diagramSource::Board && boardWindow_)
        canvas = boardWindow_->frontCanvas();
    if (!canvas)
        return;
    // The canvas's top window is activated before focus is set, since focus set in an inactive
    // window does not take effect on screen.
    canvas->window()->activateWindow();
    canvas->setFocus();
}

void Application::openDiagramWindow(int source)
{
    qm::openDiagramWindow(diagramWindow_, diagram_, diagramServices(), source, window_.get());
}

QWidget* Application::boardCanvas() const { return boardWindow_ ? boardWindow_->frontCanvas() : nullptr; }

void Application::openBoardWindow()
{
    // At most one board window: a second request only raises it.
    if (boardWindow_) {
        bringToFront(boardWindow_);
        return;
    }
    boardWindow_ = new BoardWindow(board_, *boardLinks_);
    // The panel gets the board links while the window lives, and a null link once the window is
    // destroyed.
    panel_->setBoard(&board_, boardLinks_.get());
    // The panel must not keep the closed window.
    connect(boardWindow_, &QObject::destroyed, this, [this] { panel_->setBoard(&board_, nullptr); });
    // A non-empty board here was loaded before the window existed.
    if (!boardWindow_->isBoardEmpty()) {
        boardWindow_->selectBoardTool();  // a drawing opened from the command line
        if (board_.boardUndoStack.isEmpty())
            startBoardHistory(board_);  // undo comes back to the opened drawing and stops there
    }
    boardWindow_->show();
    boardWindow_->drawBoard();
}

void Application::start(const StartOptions& options)
{
    // A write past the file-size limit then fails with EFBIG and is reported, keeping the old
    // file, instead of killing the program with the open experiment.
    std::signal(SIGXFSZ, SIG_IGN);
    MainWindow& w = *window_;
    // The window is built at the designed client size and stays hidden and unlaid-out
    // until it is complete; the store was chosen for the program's folder by the caller.
    w.setLayoutActive(false);
    // The layout is activated once while inactive so the frame corrections are measured at the
    // designed size.
    w.layout()->activate();
    w.measureFrameCorrections();

    fillNoteFontLists();
    // Settings are read into settings_ and then shown by the window.
    readAllSettings(*store_, settings_);
    w.showSettings();

    w.setWindowTitle(QStringLiteral("Quenmoor 电学实验室"));
    usageHint_ = placingUsageHint();

    seam_.picturesLoading();
    // The palette counts are set before the power source tool is selected, and turnPartsBoxPage
    // relies on them.
    partsBox_.paletteKinds = paletteKinds();
    partsBox_.paletteEntryCount = int(partsBox_.paletteKinds.size());
    partsBox_.paletteOffset = 0;
    selectPowerSourceTool();

    w.setLayoutActive(true);
    if (options.show) {
        if (options.maximise)
            w.showMaximized();
        else
            w.show();
        w.onMainWindowResized();
    }
    // An opened experiment is where undo stops; an empty start is undone back to empty.
    if (options.arguments.size() > 1 && openCommandLineFile(options.arguments.at(1)))
        startExperimentHistory(experiment_);
    else
        pushExperimentSnapshot();
    // Whatever was opened or started counts as unchanged, so closing at once does not ask to save.
    markExperimentUnchanged();
    clock_.start();
    started_ = true;
    // A settings file that could not be read leaves every setting at its default: said over the
    // window once it is up.
    if (const QString fault = store_->readFault(); !fault.isEmpty())
        QTimer::singleShot(0, this, [this, fault] { desktop_.inform(window_.get(), QStringLiteral("提示"), fault); });
}

void Application::fillNoteFontLists() { noteFontPage_->showFontFamilies(fontFamilies()); }

bool Application::openCommandLineFile(const QString& path)
{
    switch (commandLineFileKind(path)) {
    case CommandLineFile::Experiment: {
        // The tool is selected and the circuit solved even when the open failed, on the experiment
        // left in place.
        const bool opened = replaceExperimentFrom(path);
        selectTool();
        solveCircuit();
        return opened;
    }
    case CommandLineFile::Board: {
        LoadProblem problem;
        // The board is loaded into board_ before the window is made, so openBoardWindow finds it
        // non-empty. The window opens even on failure, and the message is shown after it.
        const bool opened = documents_->loadBoardFile(path, board_, passPhrase(), &problem);
        if (!seam_.openBoardWindow())
            openBoardWindow();
        if (!opened)
            desktop_.inform(window_.get(), QStringLiteral("提示"),
                            QStringLiteral("无法打开“%1”：%2").arg(path, loadFaultText(problem)));
        return false;
    }
    case CommandLineFile::None:
        return false;  // not a document: nothing to open
    }
    return false;
}

bool Application::replaceExperimentFrom(const QString& path)
{
    ExperimentDocument loaded;
    LoadProblem problem;
    // Loading into a separate document first means a failed load never touches the open
    // experiment.
    if (!documents_->loadExperimentFile(path, loaded, passPhrase(), &problem)) {
        desktop_.inform(window_.get(), QStringLiteral("提示"),
                        QStringLiteral("无法打开“%1”：%2").arg(path, loadFaultText(problem)));
        return false;
    }
    // The old experiment is cleared only after the new one has loaded.
    clearExperiment();
    replaceKeepingHistory(experiment_, std::move(loaded));
    return true;
}

QString Application::passPhrase() const
{
    // An empty setting falls back to the documents' default pass phrase.
    return settings_.passPhrase.isEmpty() ? documents_->defaultPassPhrase() : settings_.passPhrase;
}

void Application::pushExperimentSnapshot() { qm::pushExperimentSnapshot(experiment_); }
QPoint Application::noteCaretPoint(const QTextEdit&) { return noteEditor_->caretPoint(); }
void Application::emptySettingsPanel() { panel_->emptyPanel(); }
// The filter gets the hidden flag and the current hint, so a hidden hint text never reaches the
// canvas.
QString Application::circuitHint() { return filterCircuitHint(views_->circuitHintsHidden(), circuit_.hintText); }
void Application::drawArrowPreviews() { window_->redrawArrowPreviews(); }
void Application::setPoweredClockShown(int shown) { window_->setPoweredClockShown(shown); }

void Application::openResistanceDialog(double oldValue)
{
    // The kind and old value are recorded first, because the dialog is set up from
    // parameterDialog_.
    parameterDialog_.parameterKind = param::Resistance;
    parameterDialog_.parameterOldValue = oldValue;
    openParameterDialog();
}

InstrumentWindows* Application::instrumentWindows()
{
    Instruments* instruments = views_ ? views_->instruments() : nullptr;
    return instruments ? &instruments->windows() : nullptr;
}

void Application::showSettingsPage(int page) { panel_->showPage(page); }
void Application::setColourStripCursor(int page, const QCursor& cursor) { panel_->setColourStripCursor(page, cursor); }
void Application::showContactText(const QString& text) { panel_->showContactTexts(text); }
void Application::setContactBoxEnabled(bool enabled) { panel_->setContactBoxEnabled(enabled); }
void Application::setKindBoxEnabled(bool enabled) { panel_->setKindBoxEnabled(enabled); }

QString Application::currentTool() { return partsBox_.currentTool; }
void Application::setCurrentTool(const QString& tool) { partsBox_.currentTool = tool; }
int Application::chosenColour() { return currentColour; }
NoteMeasures Application::noteMeasures()
{
    // The measures are kept in the gesture state, so the canvas and the note editor share one
    // copy.
    return {gesture_.noteCharWidth, gesture_.noteLineHeight, gesture_.noteCaretPoint};
}
void Application::setNoteMeasures(const NoteMeasures& measures)
{
    gesture_.noteCharWidth = measures.charWidth;
    gesture_.noteLineHeight = measures.lineHeight;
    gesture_.noteCaretPoint = measures.caretPoint;
}
void Application::setNoteEditorSize(int width, int height)
{
    gesture_.noteEditorWidth = width;
    gesture_.noteEditorHeight = height;
}
void Application::endNoteEditing() { gesture_.noteEditing = 0; }
void Application::refuseEdit(const QString& text)
{
    // Over the parameter dialog when the refusal is its OK's, else over the main window.
    QWidget* over = QApplication::activeModalWidget();
    desktop_.refuse(over ? over : window_.get(), text);
}
QString Application::placingUsage() { return usageHint_; }
int Application::flaskHeating() { return circuit_.flaskHeating; }
// Flips between 1 and 0, and any value other than 1 becomes 1.
void Application::toggleClockFrozen() { clockFrozen = clockFrozen == 1 ? 0 : 1; }

void Application::solveCircuit()
{
    if (!seam_.solveCircuit())
        solve();
}

void Application::redrawExperiment(int withHints)
{
    // Nothing is drawn before the views exist or after they went.
    if (!seam_.redrawExperiment(withHints) && views_)
        views_->redrawExperiment(withHints);
}

void Application::showComponentSettings()
{
    // Page kind 1 is the experiment's component, as against 2 for board parts in BoardLinks.
    panel_->showComponentSettings(1, experiment_.selectedComponent);
    seam_.componentSettingsShown();
}
void Application::refreshPanelAfterEdit() { panel_->refreshPanelAfterEdit(); }
void Application::commitNoteEdit() { noteEditor_->commitNoteEdit(); }
void Application::setHint(const QString& text) { window_->setHint(text); }
void Application::refreshPartPalette() { window_->refreshPartPalette(); }

void Application::undoExperiment()
{
    // The step back is read before the present experiment is let go, so one that cannot be read
    // leaves the experiment on the canvas (and in the next save) as it was.
    ExperimentDocument earlier;
    // stepBack fills earlier only for a step that can be used, and the other results return before
    // it is read.
    const UndoResult result = stepBack(experiment_, earlier);
    if (result == UndoResult::Unreadable) {
        desktop_.inform(window_.get(), QStringLiteral("提示"), kUnreadableStepText);
        return;
    }
    if (result == UndoResult::AtFloor)
        return;  // the opened experiment, or the oldest step kept, stays: nothing is further back
    clearExperiment();
    if (result == UndoResult::Emptied)
        return;  // back at the empty experiment, which the clear has drawn
    // After the clear, the earlier document is moved in, solved, and its selected component, if
    // any (index above 0), shown in the panel.
    replaceKeepingHistory(experiment_, std::move(earlier));
    solveCircuit();
    if (experiment_.selectedComponent > 0)
        showComponentSettings();
}

// The change test compares serialized text, so any difference the text holds counts as a change.
void Application::markExperimentUnchanged() { unchangedExperimentText_ = documents_->experimentText(experiment_); }

bool Application::experimentChanged() const
{
    return documents_->experimentText(experiment_) != unchangedExperimentText_;
}

bool Application::mayDiscardExperiment()
{
    // The save lambda's result is passed back, so a cancelled or failed save can stop the command.
    return desktop_.mayDiscardChanges(window_.get(), QStringLiteral("当前实验已改动，是否保存？"), experimentChanged(),
                                      [this] { return saveExperiment(); });
}

bool Application::mayClose()
{
    if (!mayDiscardExperiment())
        return false;
    if (!boardWindow_)
        return true;
    if (!boardWindow_->mayDiscardDrawing())
        return false;
    // Without this, the board window's own close would ask about the same drawing a second time.
    boardWindow_->markDrawingUnchanged();  // the board closes with us without asking again
    return true;
}

void Application::newExperiment()
{
    clearExperiment();
    selectPowerSourceTool();
    // The undo stack is emptied and one snapshot of the empty experiment pushed, so undo comes
    // back to empty and stops there.
    experiment_.experimentUndoStack.clear();
    pushExperimentSnapshot();
    markExperimentUnchanged();
}

void Application::openExperiment()
{
    const QString path =
        desktop_.openFileName({window_.get(), QStringLiteral("打开电路实验文件"), kExperimentFilter, QString()});
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    if (!replaceExperimentFrom(path))
        return;
    selectTool();
    solveCircuit();
    // The opened experiment becomes where undo stops, and it is marked unchanged after it.
    startExperimentHistory(experiment_);
    markExperimentUnchanged();
}

bool Application::saveExperiment()
{
    QString path =
        desktop_.saveFileName({window_.get(), QStringLiteral("保存电路实验文件"), kExperimentFilter, QString()});
    if (path.isEmpty())
        return false;
    // The extension is checked without regard to case, so "x.AIE" is kept as it is and "x" becomes
    // "x.aie".
    if (!path.endsWith(QLatin1String(".aie"), Qt::CaseInsensitive))
        path += QLatin1String(".aie");
    QString error;
    if (documents_->saveExperimentFile(path, experiment_, passPhrase(), &error)) {
        markExperimentUnchanged();
        return true;
    }
    desktop_.inform(window_.get(), QStringLiteral("提示"), saveFailureText(QStringLiteral("实验文件"), path, error));
    return false;
}

void Application::resetSettingsPanel()
{
    panel_->emptyPanel();
    panel_->showPage(0);
}

void Application::clearExperiment()
{
    // The views let go of the old experiment before the document is cleared under them.
    if (views_)
        views_->release();
    resetSettingsPanel();
    documents_->clearExperiment(experiment_);
    circuit_ = CircuitState{};  // the hints spoke of the circuit that went
    canvas_->forgetExperiment();
    window_->noteEditor()->hide();
    window_->refreshPartPalette();
    // It is drawn with withHints 0, since there is no solved circuit to hint about.
    redrawExperiment(0);
}

void Application::selectPowerSourceTool()
{
    MainWindow& w = *window_;
    w.setCurrentPaletteTool(kind::PowerSource);
    // The cross cursor and the brush cursor on strip page 0 match the power source tool chosen
    // above.
    w.experimentCanvas()->setCursor(Qt::CrossCursor);
    panel_->setColourStripCursor(0, pictures_.brushCursor());
    panel_->showPage(0);
    w.setHint(usageHint_);
}

void Application::selectTool() { canvas_->selectTool(); }

QString Application::aboutText() const
{
    return QStringLiteral(
        "Quenmoor 电学实验室 0.1\n\n"
        "用实物图片搭建直流电路实验，连接导线，观察电表、电灯、电铃、电动机和电热烧瓶的变化；\n"
        "手绘板绘制电路图，并可由实验或手绘自动生成简化电路图。");
}

void Application::showAbout()
{
    desktop_.message(
        {window_.get(), QStringLiteral("关于 Quenmoor"), aboutText(), MessageIcon::None, MessageButtons::Ok});
}

void Application::solve()
{
    SolverSettings solverSettings;
    // Only the manual zeroing setting is passed to the solver. The result goes into circuit_, and
    // the redraw that follows shows its hints (withHints 1).
    solverSettings.manualZeroing = settings_.manualZeroing;
    qm::solveCircuit(experiment_, solverSettings, circuit_);
    redrawExperiment(1);
}

void Application::shutDown()
{
    clock_.stop();
    // The other windows (board, diagram, panels) close with the main window.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != window_.get() && top->isVisible())
            top->close();
}

void Application::openParameterDialog()
{
    ParameterDialogSetup setup;
    setup.state = &parameterDialog_;
    // A board name edit never takes a kind from the experiment's selection, even when that
    // selection is valid.
    const bool board = parameterDialog_.parameterKind == param::BoardPartName;
    if (!board && experiment_.componentList.valid1(experiment_.selectedComponent))
        setup.partKind = experiment_.componentList.at1(experiment_.selectedComponent).kind;
    setup.frameHeightCorrection = window_->frameHeightCorrection;
    setup.experimentCanvas = window_->experimentCanvas();
    setup.boardCanvas = boardCanvas();
    // A board edit is parented on the board window when its canvas exists; otherwise the dialog
    // sits over the main window.
    setup.parent = board && setup.boardCanvas ? setup.boardCanvas->window() : window_.get();
    setup.applyStep = parameterApplyStep;
    runParameterDialog(setup);
}

}  // namespace qm
