/*
 * Builds the main window's controls at fixed design positions and keeps them in step with the
 * settings. Menu and toolbar actions end in runCommand, which closes the window for Quit and hands
 * every other command to the host. The option setters share one sequence: write SettingsValues,
 * move the menu check mark by item text through actions_, store the value under its key, then
 * repaint or re-solve through the session. A resize of the client widget lays out the shown panel
 * set, the hint box and the parts box again.
 */
#include "app/main_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <cmath>

#include "panel/colour_strips.h"
#include "panel/panel_sets.h"
#include "platform/back_image_widget.h"
#include "platform/picture_button.h"
#include "platform/canvas.h"
#include "drawing/drawing.h"
#include "platform/settings_store.h"
#include "platform/scrolling_label.h"
#include "platform/spinner.h"
// The parts box and the colour strips show these pictures.
#include "render/pictures.h"
#include "render/experiment_session.h"

namespace qm {

namespace {

// Types that take a text and a parent get text at construction. Other types are built from the
// parent alone, and text is ignored.
template <typename W>
W* placed(QWidget* parent, const char* name, QRect r, const QString& text = QString())
{
    W* w;
    if constexpr (std::is_constructible_v<W, QString, QWidget*>)
        w = new W(text, parent);
    else
        w = new W(parent);
    w->setObjectName(QString::fromUtf8(name));
    w->setGeometry(r);
    return w;
}

// The menus' commands, in their order.
struct MenuCommand {
    const char* text;
    WindowCommand command;
};
// Each entry's text becomes both the action's label and its key in actions_.
constexpr MenuCommand kFileCommands[] = {
    {"开始新的实验", WindowCommand::NewExperiment},
    {"打开实验文件", WindowCommand::OpenExperiment},
    {"保存实验文件", WindowCommand::SaveExperiment},
    {"保存当前图片", WindowCommand::SavePicture},
};
constexpr MenuCommand kHelpCommands[] = {
    {"使用帮助", WindowCommand::OpenHelp},
    {"关于", WindowCommand::ShowAbout},
};

// The toolbar's buttons, in their order; a group ends in a separator.
struct ToolbarCommand {
    const char* text;
    const char* tip;
    WindowCommand command;
    bool endsGroup = false;
};
// A separator follows each entry whose endsGroup is true, here after the undo and board buttons.
constexpr ToolbarCommand kToolbarCommands[] = {
    {"开始", "清空并开始新的实验", WindowCommand::NewExperiment},
    {"打开", "打开实验文件", WindowCommand::OpenExperiment},
    {"保存", "保存实验文件", WindowCommand::SaveExperiment},
    {"后退", "后退一步", WindowCommand::Undo, true},
    {"存图片", "保存当前图片", WindowCommand::SavePicture},
    {"电路图", "生成简化电路图", WindowCommand::OpenDiagram},
    {"手绘板", "打开电路图手绘板", WindowCommand::OpenBoard, true},
    {"帮助", "详细使用帮助", WindowCommand::OpenHelp},
    {"退出", "退出程序", WindowCommand::Quit},
};

// Tool and part buttons look like push buttons that stay down while their tool is current. The
// sheet is each button's own: on the client area it would restyle every control of both settings
// panels too, a sixth of the start's polishing.
const QString kToolButtonSheet = QStringLiteral(
    "QRadioButton { background: #ece9d8; border: 1px outset #a0a0a0; padding-left: 18px; }"
    "QRadioButton:checked { background: #bcd4ee; border: 1px inset #606060; }"
    "QRadioButton::indicator { width: 0px; height: 0px; border: none; background: none; image: none; }"
    "QRadioButton#实物_导线 { padding-left: 44px; }");

// A part button whose picture fills it keeps no room around the picture.
const QString kPictureButtonSheet = kToolButtonSheet + QStringLiteral("QRadioButton { padding: 0px; spacing: 0px; }");

}  // namespace

MainWindow::MainWindow(SettingsValues& settings, SettingsStore& store, PartsBoxState& partsBox, MainWindowHost& host,
                       ExperimentSession& session, PictureCache& pictures, QWidget* parent)
    : QMainWindow(parent), settings_(settings), store_(store), partsBox_(partsBox), host_(host), session_(session),
      pictures_(pictures)
{
    setObjectName(QStringLiteral("实物主窗口"));
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);
    // The canvas and the controls after it sit at design coordinates inside the client widget.
    // onMainWindowResized moves and resizes them later.
    canvas_ = placed<BackImageWidget>(client_, "显示画板", {84, 69, 621, 502});
    // The note editor is a child of the canvas, so its geometry is in canvas coordinates.
    noteEditor_ = placed<QTextEdit>(canvas_, "实物注释编辑框", {0, 0, 60, 20});
    noteEditor_->setFrameShape(QFrame::NoFrame);
    noteEditor_->hide();
    buildToolBox();
    buildPanels();
    buildHintBox();
    buildToolbar();
    buildMenus();
    // Watching the client widget reports resizes of the area the layout works in, excluding the
    // menu bar.
    client_->installEventFilter(this);
    client_->setMinimumSize(1, 1);
    // The designed client size plus the menu bar's height, since the menu bar sits outside the
    // central widget.
    resize(kDesignedClientWidth, kDesignedClientHeight + menuBar()->sizeHint().height());
}

void MainWindow::buildToolBox()
{
    auto frame = [this](const char* name, QRect r, const QString& text) {
        auto* l = placed<QLabel>(client_, name, r, text);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setStyleSheet(QStringLiteral("background:rgb(0,128,192);color:white;"));
        return l;
    };
    frame("工具箱顶标签", {2, 62, 83, 20}, QStringLiteral("工具箱"));
    frame("工具箱底标签", {2, 82, 83, 94}, QString());
    frame("元件箱底标签", {2, 202, 83, 36}, QString());
    // Its text keeps left of the page label that shares its corner.
    QLabel* partsTop = frame("元件箱顶标签", {2, 178, 83, 40}, QStringLiteral("\n元件箱"));
    partsTop->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    partsTop->setIndent(8);

    auto tool = [this](const char* name, int y, const QString& text) {
        auto* b = placed<QRadioButton>(client_, name, {5, y, 77, 24}, text);
        b->setStyleSheet(kToolButtonSheet);
        b->setAutoExclusive(false);  // the handlers set every check mark themselves
        return b;
    };
    // Tool buttons stand 24 pixels apart, matching their height, so they touch.
    selectTool_ = tool("实物_选择", 98, QStringLiteral("选择"));
    deleteTool_ = tool("实物_删除", 122, QStringLiteral("删除"));
    wireTool_ = tool("实物_导线", 146, QStringLiteral("导线"));
    wireLabel_ = placed<QLabel>(client_, "实物导线标签", {14, 156, 30, 2});
    wireLabel_->setAutoFillBackground(true);
    wireLabel_->setStyleSheet(QStringLiteral("background:black;"));

    // This is the designed palette button. layoutPartsBox adds copies below it that share its
    // object name and are numbered from 1 by their tag property.
    firstPaletteButton_ = tool("实物父按钮", 220, QString());
    firstPaletteButton_->setProperty("tag", QStringLiteral("1"));
    paletteButtons_ = {firstPaletteButton_};
    connectPaletteButton(firstPaletteButton_);
    // Hidden until layoutPartsBox finds more entries than rows.
    auto* page = placed<QLabel>(client_, "实物上下标签", {59, 194, 23, 24});
    page->hide();
}

void MainWindow::buildPanels()
{
    // Both panel sets exist at once; applyPanelSize shows one and hides the other.
    smallPanel_ = makePanelSet({707, 62, 135, 528}, false, client_);
    largePanel_ = makePanelSet({464, 40, 200, 528}, true, client_);
    for (const PanelSet* set : {&smallPanel_, &largePanel_}) {
        const bool large = set == &largePanel_;
        for (QLabel* strip : set->colourStrips)
            strip->setPixmap(QPixmap::fromImage(pictures_.colourStrip(large)));
        // The spinners of both sets drive the same setting, so a step on either panel changes the
        // one arrow type.
        connect(set->arrowTypeSpinner, &Spinner::stepped, this, [this](int step) { setArrowType(step); });
        // The head spinner reads its own set's texts; setBothTexts then copies the result into
        // both sets.
        connect(set->arrowHeadSpinner, &Spinner::stepped, this, [this, set](int step) {
            setArrowHeadLength(step, set->arrowHeadEdit->text(), set->arrowShaftEdit->text());
        });
    }
}

void MainWindow::buildHintBox()
{
    hintBox_ = placed<QTextEdit>(client_, "实物提示超级编辑框", {5, 573, 832, 44});
    hintBox_->setReadOnly(true);
    // The status mark stays hidden until showCircuitHintsMark shows it. onMainWindowResized keeps
    // it in the box's top-right corner.
    auto* status = placed<QLabel>(client_, "提示状态标签", {820, 575, 12, 12}, QStringLiteral("●"));
    status->hide();
}

// With a group, the QActionGroup, which is exclusive by default, keeps one mark among its items.
// The action is keyed by its text in actions_ so that checkOnly can find it.
QAction* MainWindow::addCheckItem(QMenu* menu, const QString& text, QActionGroup* group, std::function<void()> onChosen)
{
    QAction* a = menu->addAction(text);
    a->setCheckable(true);
    if (group)
        group->addAction(a);
    connect(a, &QAction::triggered, this, [onChosen = std::move(onChosen)] { onChosen(); });
    actions_.insert(text, a);
    return a;
}

void MainWindow::buildMenus()
{
    auto item = [this](QMenu* menu, const MenuCommand& entry) {
        QAction* a = menu->addAction(QString::fromUtf8(entry.text));
        // The command is copied into the lambda, so the table entry need not be reached again when
        // the item is triggered.
        connect(a, &QAction::triggered, this, [this, command = entry.command] { runCommand(command); });
        actions_.insert(a->text(), a);
    };
    // A group of items of which exactly one carries the check mark.
    auto choices = [this](QMenu* parent, const QString& title,
                          const QList<std::pair<QString, std::function<void()>>>& items) {
        QMenu* sub = parent->addMenu(title);
        auto* group = new QActionGroup(sub);
        for (const auto& [text, call] : items)
            addCheckItem(sub, text, group, call);
        return sub;
    };

    QMenu* file = menuBar()->addMenu(QStringLiteral("文件&F"));
    for (const MenuCommand& entry : kFileCommands)
        item(file, entry);
    file->addSeparator();
    file->addSeparator();
    // Each choice calls the matching setter, which also moves the check mark, so choosing from the
    // menu and setting from code follow one path.
    choices(file, QStringLiteral("导线粗细设置"),
            {{QStringLiteral("特粗"), [this] { setWireThickness(6); }},
             {QStringLiteral("粗"), [this] { setWireThickness(5); }},
             {QStringLiteral("中"), [this] { setWireThickness(4); }},
             {QStringLiteral("细"), [this] { setWireThickness(3); }}});
    choices(file, QStringLiteral("变阻器标识显隐"),
            {{QStringLiteral("显示全部标识"), [this] { setRheostatMarkMode(2); }},
             {QStringLiteral("只显动触头标识"), [this] { setRheostatMarkMode(1); }},
             {QStringLiteral("隐藏全部标识"), [this] { setRheostatMarkMode(0); }}});
    choices(file, QStringLiteral("标签显隐设置"),
            {{QStringLiteral("显示所有元件标签"), [this] { setComponentLabelVisibility(kLabelsAll); }},
             {QStringLiteral("只隐藏电源标签"), [this] { setComponentLabelVisibility(kLabelsNoSource); }},
             {QStringLiteral("隐藏所有元件标签"), [this] { setComponentLabelVisibility(kLabelsNone); }}});
    choices(file, QStringLiteral("设置面板大小"),
            {{QStringLiteral("大面板"), [this] { setPanelSize(0); }},
             {QStringLiteral("小面板"), [this] { setPanelSize(1); }}});
    choices(file, QStringLiteral("电热烧瓶时钟"),
            {{QStringLiteral("通电显示时钟"), [this] { setPoweredClockShown(1); }},
             {QStringLiteral("不显示时钟"), [this] { setPoweredClockShown(0); }}});
    choices(file, QStringLiteral("电表调零设置"),
            {{QStringLiteral("电表需手动调零"), [this] { setManualZeroing(1); }},
             {QStringLiteral("电表无需调零"), [this] { setManualZeroing(0); }}});
    choices(file, QStringLiteral("电源短路效果"),
            {{QStringLiteral("短路时显示火焰"), [this] { setFireEffect(1); }},
             {QStringLiteral("短路时不显示火焰"), [this] { setFireEffect(0); }}});
    choices(file, QStringLiteral("烧坏电灯外观"),
            {{QStringLiteral("显示破碎灯泡"), [this] { setBurntLampLook(1); }},
             {QStringLiteral("显示熄灭灯泡"), [this] { setBurntLampLook(0); }}});
    // The dial submenu holds two separate groups, the name pair and the reading pair, so one
    // choice from each is marked.
    QMenu* dials = choices(file, QStringLiteral("放大表盘设置"),
                           {{QStringLiteral("显示放大的表名"), [this] { setDialMeterNameShown(1); }},
                            {QStringLiteral("隐藏放大的表名"), [this] { setDialMeterNameShown(0); }}});
    dials->addSeparator();
    auto* readings = new QActionGroup(dials);
    addCheckItem(dials, QStringLiteral("显示表盘读数"), readings, [this] { setDialReadingShown(1); });
    addCheckItem(dials, QStringLiteral("隐藏表盘读数"), readings, [this] { setDialReadingShown(0); });
    choices(file, QStringLiteral("电路图字母R"),
            {{QStringLiteral("R写成斜体"), [this] { setItalicResistorLetter(1); }},
             {QStringLiteral("R写成正体"), [this] { setItalicResistorLetter(0); }}});
    file->addSeparator();
    // The menu's quit calls close directly, so it passes through closeEvent and the host's
    // mayClose like the toolbar's quit.
    actions_.insert(QStringLiteral("退出程序"), file->addAction(QStringLiteral("退出程序"), this, &QWidget::close));

    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助&H"));
    for (const MenuCommand& entry : kHelpCommands)
        item(help, entry);
}

void MainWindow::buildToolbar()
{
    // The toolbar is a plain child at the top of the client area, not one of QMainWindow's
    // toolbars. onMainWindowResized stretches it to the client width.
    toolbar_ = placed<QToolBar>(client_, "实物工具条", {0, 0, kDesignedClientWidth, 58});
    toolbar_->setMovable(false);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar_->addSeparator();
    for (const ToolbarCommand& entry : kToolbarCommands) {
        const QString text = QString::fromUtf8(entry.text);
        QAction* a = toolbar_->addAction(text);
        a->setToolTip(QString::fromUtf8(entry.tip));
        connect(a, &QAction::triggered, this, [this, command = entry.command] { runCommand(command); });
        // The prefix keeps toolbar actions apart from the menu items in actions_.
        actions_.insert(QStringLiteral("工具条:") + text, a);
        if (entry.endsGroup)
            toolbar_->addSeparator();
    }
}

void MainWindow::runCommand(WindowCommand command)
{
    // Quit is handled here so that it goes through closeEvent; every other command belongs to the
    // host.
    if (command == WindowCommand::Quit)
        close();
    else
        host_.runCommand(command);
}

// Window size in design terms: the client size plus the fixed design frame, whatever the real
// frame is.
int MainWindow::windowWidth() const { return client_->width() + kDesignFrameWidth; }
int MainWindow::windowHeight() const { return client_->height() + kDesignFrameHeight; }

void MainWindow::measureFrameCorrections()
{
    // The difference between the designed and the real client size. A client 4 pixels narrower
    // than designed gives 4, which the layout subtracts from widths.
    frameWidthCorrection = kDesignedClientWidth - client_->width();
    frameHeightCorrection = kDesignedClientHeight - client_->height();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == client_ && event->type() == QEvent::Resize)
        onMainWindowResized();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::onMainWindowResized()
{
    // Nothing is laid out until layoutActive_ is set, nor while the window is minimized.
    if (!layoutActive_ || isMinimized())
        return;
    const int w = windowWidth();
    const int h = windowHeight();
    // One correction per event: the height first, the width with the next event.
    const int extraW = width() - client_->width();
    const int extraH = height() - client_->height();
    // The minimum is 850 by 650 in design terms. Each resize raises another event that re-enters
    // here. With w 800 and h 600, this pass asks for height 650 with the width unchanged, and the
    // next event asks for width 850.
    if (h < 650)
        resize(w - kDesignFrameWidth + extraW, 650 - kDesignFrameHeight + extraH);
    else if (w < 850)
        resize(850 - kDesignFrameWidth + extraW, h - kDesignFrameHeight + extraH);
    // Only the shown panel set is laid out; the hidden one is laid out when setPanelSize switches
    // to it.
    if (settings_.largePanel == 1)
        layoutLargePanel();
    else
        layoutSmallPanel();
    const int dW = frameWidthCorrection;
    const int dH = frameHeightCorrection;
    toolbar_->setGeometry(0, 0, client_->width(), toolbar_->height());
    // The hint box keeps its x and height, sits 77 design pixels above the window's bottom and
    // spans the width less 15.
    hintBox_->setGeometry(hintBox_->x(), windowHeight() - 77 - dH, windowWidth() - 15 - dW, hintBox_->height());
    auto* status = find<QLabel>(QStringLiteral("提示状态标签"));
    // The mark sits 4 pixels inside the box's right edge and 2 below its top.
    status->move(hintBox_->geometry().right() - status->width() - 4, hintBox_->y() + 2);
    layoutPartsBox();
    // Repaints once the canvas has its new size.
    session_.redrawExperiment(0);
}

namespace {

struct PanelMetrics {
    int left;  // offset of the set's left from the window's right edge
    int stripRise;  // strip top above the group box bottom
    int canvasCut;  // window width less canvas width
    int helpCut;  // group box height less help label height
};

// G is the height of the tabs and group boxes: the window height less 143 and the height
// correction. H 650 with dH 0 gives G 507. The tabs stand m.left from the right edge at y 62, and
// the strips, the canvas and the help label follow from G and the metrics.
void layoutPanel(MainWindow& w, const PanelSet& set, const PanelMetrics& m, QWidget* canvas)
{
    const int W = w.windowWidth(), H = w.windowHeight();
    const int dW = w.frameWidthCorrection, dH = w.frameHeightCorrection;
    const int G = H - 143 - dH;
    set.tabs->setGeometry(W - m.left - dW, 62, set.tabs->width(), G);
    for (QGroupBox* group : set.pageGroups)
        group->resize(group->width(), G);
    for (QLabel* strip : set.colourStrips)
        strip->move(strip->x(), G - m.stripRise);
    // The canvas takes the width left beside the panel and the height less 148, so the wider set
    // leaves a narrower canvas.
    canvas->resize(W - m.canvasCut - dW, H - 148 - dH);
    // The help label is G less helpCut high, so its bottom tracks the window's height.
    set.partHelp->resize(set.partHelp->width(), G - m.helpCut);
}

}  // namespace

void MainWindow::layoutLargePanel()
{
    // The help ends where the colour strip begins (302 + G - 338 = G - 36): a longer label would
    // run under the strip and hide its last lines.
    layoutPanel(*this, largePanel_, {205, 36, 291, 338}, canvas_);
}
// The small set's metrics give a wider canvas and a shorter help label than the large set's.
void MainWindow::layoutSmallPanel() { layoutPanel(*this, smallPanel_, {140, 24, 226, 235}, canvas_); }

void MainWindow::layoutPartsBox()
{
    // The row count comes from the canvas height and the number of palette entries.
    const int rows = partsBoxRows(canvas_->height(), partsBox_.paletteEntryCount);
    // At least one button is always kept, so the designed first button is never deleted. With rows
    // 0 it is hidden below instead.
    while (paletteButtons_.size() > std::max(rows, 1)) {
        // The designed button is never destroyed, only its run-time copies.
        delete paletteButtons_.takeLast();
    }
    // Each new button takes the next tag and stands 24 pixels below the one before it, starting at
    // y 220, so the third stands at y 268.
    while (paletteButtons_.size() < rows) {
        const int i = paletteButtons_.size() + 1;
        auto* b = new QRadioButton(client_);
        // Sharing the designed button's object name lets canvasControls find every copy with one
        // findChildren call.
        b->setObjectName(firstPaletteButton_->objectName());
        b->setAutoExclusive(false);
        b->setGeometry(5, 220 + 24 * (i - 1), 77, 24);
        b->setProperty("tag", QString::number(i));
        b->setCursor(firstPaletteButton_->cursor());
        connectPaletteButton(b);
        b->show();
        paletteButtons_.append(b);
    }
    firstPaletteButton_->setVisible(rows > 0);
    auto* bottom = find<QLabel>(QStringLiteral("元件箱底标签"));
    // The frame below the box grows with the rows: 36 plus 24 per row.
    bottom->resize(bottom->width(), rows * 24 + 36);
    auto* page = find<QLabel>(QStringLiteral("实物上下标签"));
    // With more entries than rows, the page label shows. On the second page the last entries fill
    // the rows, so 12 entries over 8 rows give offset 4. When everything fits, the box returns to
    // the first page.
    if (rows < partsBox_.paletteEntryCount) {
        page->show();
        // Keep the second page in step with the number of buttons it is shown on.
        if (partsBox_.paletteOffset != 0)
            partsBox_.paletteOffset = partsBox_.paletteEntryCount - rows;
    } else {
        page->hide();
        partsBox_.paletteOffset = 0;
    }
    showPartsBoxPage();
    refreshPartPalette();
}

void MainWindow::connectPaletteButton(QRadioButton* b)
{
    followCheckedPicture(b);
    // Row i of the box stands for entry i + paletteOffset.
    connect(b, &QRadioButton::clicked, this, [this, b] {
        // The tag holds the 1-based row. value() gives an empty text past the list's end, so a row
        // without an entry emits an empty kind.
        const int row = b->property("tag").toString().toInt();
        Q_EMIT paletteEntryChosen(partsBox_.paletteKinds.value(row - 1 + partsBox_.paletteOffset));
    });
}

void MainWindow::refreshPartPalette()
{
    for (int i = 0; i < paletteButtons_.size(); ++i) {
        QRadioButton* b = paletteButtons_[i];
        const QString entry = partsBox_.paletteKinds.value(i + partsBox_.paletteOffset);
        // number is the entry's 1-based place in the whole list, or 0 when the entry is not in it.
        // It selects the picture from the cache and marks what the button shows.
        const int number = int(partsBox_.paletteKinds.indexOf(entry)) + 1;
        // A button keeps its pictures (and a pressed look once made) while it shows the same entry:
        // a refresh runs on every resize.
        const QVariant shown = b->property("paletteEntry");
        if (!shown.isValid() || shown.toInt() != number) {
            const QImage& picture = pictures_.paletteButton(number);
            setButtonPicture(b, picture);
            // The picture fills the button; an entry without one shows its name.
            b->setText(picture.isNull() ? entry : QString());
            const QString& sheet = picture.isNull() ? kToolButtonSheet : kPictureButtonSheet;
            // The sheet is set only when it changes, because setting a style sheet makes the
            // button restyle itself.
            if (b->styleSheet() != sheet)
                b->setStyleSheet(sheet);
            b->setProperty("paletteEntry", number);
        }
        b->setToolTip(entry);
        // The check mark follows the current tool, and an empty entry is never checked, even when
        // the current tool is empty too.
        b->setChecked(!entry.isEmpty() && entry == partsBox_.currentTool);
        showButtonPictureState(b);
    }
}

CanvasControls MainWindow::canvasControls()
{
    // The controls over which the canvas resets its hover state: fixed frames found by object
    // name, every palette button including the copies, and each panel set's own list. The
    // resistance captions go to the right-release list.
    CanvasControls c{selectTool_, deleteTool_, wireTool_, wireLabel_, noteEditor_, {}};
    c.hoverResetControls = {this, client_, toolbar_, hintBox_, selectTool_, deleteTool_, wireTool_};
    for (const char* frame : {"工具箱顶标签", "工具箱底标签", "元件箱顶标签", "元件箱底标签"})
        c.hoverResetControls += find<QWidget>(QString::fromUtf8(frame));
    c.hoverResetControls += client_->findChildren<QWidget*>(QStringLiteral("实物父按钮"));
    for (const PanelSet* set : {&smallPanel_, &largePanel_}) {
        c.hoverResetControls += set->hoverResetControls;
        c.rightReleaseResetControls += set->resistanceCaption;
    }
    return c;
}

void MainWindow::showCircuitHintsMark(bool shown) { find<QLabel>(QStringLiteral("提示状态标签"))->setVisible(shown); }

QLabel* MainWindow::partsBoxPageLabel() const { return find<QLabel>(QStringLiteral("实物上下标签")); }

void MainWindow::showPartsBoxPageTriangle(bool firstPage)
{
    partsBoxPageLabel()->setPixmap(QPixmap::fromImage(pictures_.pageTriangle(firstPage)));
}

void MainWindow::showPickedColour(int colour)
{
    // The colour arrives as a BGR int and is converted once for both the wire label's sheet and
    // the note's text format.
    const QColor c = colourFromBgr(colour);
    wireLabel_->setStyleSheet(QStringLiteral("background:%1;").arg(c.name()));
    // The text typed so far takes the colour too, and so does what is typed next.
    QTextCursor all(noteEditor_->document());
    all.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setForeground(c);
    all.mergeCharFormat(format);
    noteEditor_->setTextColor(c);
}

void MainWindow::showColourTool()
{
    // The colour tool clears the three tool buttons and leaves the palette buttons as they are.
    canvas_->setCursor(pictures_.brushCursor());
    for (QRadioButton* b : {selectTool_, deleteTool_, wireTool_})
        b->setChecked(false);
}

void MainWindow::showPartsBoxPage()
{
    // The triangle's picture tells whether the first page is shown, which is when the offset is 0.
    find<QLabel>(QStringLiteral("实物上下标签"))
        ->setPixmap(QPixmap::fromImage(pictures_.pageTriangle(partsBox_.paletteOffset == 0)));
}

void MainWindow::setCurrentPaletteTool(const QString& tool)
{
    // The three tool buttons are unchecked, then the refresh checks the palette button whose entry
    // matches tool.
    partsBox_.currentTool = tool;
    for (QRadioButton* b : {selectTool_, deleteTool_, wireTool_})
        b->setChecked(false);
    refreshPartPalette();
}

void MainWindow::applyPanelSize()
{
    // largePanel 1 means the large set; any other value shows the small set.
    const bool large = settings_.largePanel == 1;
    largePanel_.tabs->setVisible(large);
    smallPanel_.tabs->setVisible(!large);
    actions_.value(QStringLiteral("大面板"))->setChecked(large);
    actions_.value(QStringLiteral("小面板"))->setChecked(!large);
}

// Flips the size: large goes to small (argument 1) and small goes to large (argument 0).
void MainWindow::toggleSettingsPanelSize() { setPanelSize(settings_.largePanel == 1 ? 1 : 0); }

void MainWindow::setPanelSize(int small)
{
    // The argument is a small-panel flag, the reverse sense of largePanel: setPanelSize(1) stores
    // 0.
    settings_.largePanel = small ? 0 : 1;
    applyPanelSize();
    if (small)
        layoutSmallPanel();
    else
        layoutLargePanel();
    storeSetting(QStringLiteral("XSDMB"));
    // The canvas changed its width.
    session_.redrawExperiment(0);
}

void MainWindow::storeSetting(const QString& key) { qm::storeSetting(store_, settings_, key); }

void MainWindow::checkOnly(const QString& text)
{
    // A text with no action does nothing, so an out-of-range setting leaves the marks as they
    // were.
    if (QAction* a = actions_.value(text))
        a->setChecked(true);  // its group removes the mark from the others
}

void MainWindow::setWireThickness(int thickness)
{
    settings_.wireThickness = thickness;
    static const QStringList names = {QStringLiteral("细"), QStringLiteral("中"), QStringLiteral("粗"),
                                      QStringLiteral("特粗")};
    // Thickness 3 to 6 maps to the names from thinnest to thickest, so 5 gives index 2. Other
    // values are stored and drawn but mark no item.
    if (thickness >= 3 && thickness <= 6)
        checkOnly(names[thickness - 3]);
    storeSetting(QStringLiteral("DXCX"));
    session_.redrawExperiment(0);
}

void MainWindow::setRheostatMarkMode(int mode)
{
    settings_.rheostatMarkMode = mode;
    static const QStringList names = {QStringLiteral("隐藏全部标识"), QStringLiteral("只显动触头标识"),
                                      QStringLiteral("显示全部标识")};
    // Modes 0 to 2 index the names directly. Another mode is stored and drawn but marks no item.
    if (mode >= 0 && mode <= 2)
        checkOnly(names[mode]);
    storeSetting(QStringLiteral("BZQBS"));
    session_.redrawExperiment(0);
}

void MainWindow::setPoweredClockShown(int shown)
{
    settings_.showPoweredClock = shown;
    // clockFrozen may be null. When it is set, changing the clock option also unfreezes the clock.
    if (clockFrozen)
        *clockFrozen = 0;
    checkOnly(shown ? QStringLiteral("通电显示时钟") : QStringLiteral("不显示时钟"));
    storeSetting(QStringLiteral("HSPSZ"));
    session_.redrawExperiment(0);
}

void MainWindow::setComponentLabelVisibility(const QString& text)
{
    settings_.partLabelVisibility = text;
    // A text other than the three known ones is stored and drawn but marks no item.
    if (text == kLabelsAll)
        checkOnly(QStringLiteral("显示所有元件标签"));
    else if (text == kLabelsNoSource)
        checkOnly(QStringLiteral("只隐藏电源标签"));
    else if (text == kLabelsNone)
        checkOnly(QStringLiteral("隐藏所有元件标签"));
    storeSetting(QStringLiteral("XSYJBQ"));
    session_.redrawExperiment(0);
}

namespace {
// One two-way option: the int member it sets, its store key, its two menu texts and what follows a
// change.
struct OnOffSetting {
    int SettingsValues::*member;
    const char* key;
    const char* onItem;
    const char* offItem;
    // When true, the session records an experiment snapshot after the change.
    bool pushesSnapshot;
    bool movesNeedles;  // the solver places the needles' rest
};
const OnOffSetting kManualZeroing{&SettingsValues::manualZeroing, "SDTL", "电表需手动调零", "电表无需调零", true, true};
const OnOffSetting kItalicR{&SettingsValues::italicResistorLetter, "RZQX", "R写成斜体", "R写成正体", false, false};
const OnOffSetting kDialReading{
    &SettingsValues::dialReadingShown, "BPDZ", "显示表盘读数", "隐藏表盘读数", false, false};
const OnOffSetting kFire{&SettingsValues::fireEffect, "DLHY", "短路时显示火焰", "短路时不显示火焰", false, false};
const OnOffSetting kBurntLamp{&SettingsValues::burntLampLook, "SDPS", "显示破碎灯泡", "显示熄灭灯泡", true, false};
const OnOffSetting kDialName{
    &SettingsValues::dialMeterNameShown, "BPXSM", "显示放大的表名", "隐藏放大的表名", false, false};
// showSettings walks this table to set every two-way option's mark.
const OnOffSetting* const kOnOffSettings[] = {&kManualZeroing, &kItalicR,   &kDialReading,
                                              &kFire,          &kBurntLamp, &kDialName};
}  // namespace

// The six two-way options share one pattern: value, check mark, setting, repaint.
void MainWindow::setOnOff(const void* which, int on)
{
    // which must point to one of the OnOffSetting objects above, as every call in this file does.
    const auto& s = *static_cast<const OnOffSetting*>(which);
    // Any non-zero on is stored as 1.
    settings_.*s.member = on ? 1 : 0;
    checkOnly(QString::fromUtf8(on ? s.onItem : s.offItem));
    storeSetting(QString::fromUtf8(s.key));
    // Options that move the needles re-solve the circuit instead of only repainting. The others
    // repaint with argument 1.
    if (s.movesNeedles)
        session_.solveCircuit();
    else
        session_.redrawExperiment(1);
    // The snapshot is pushed last, after the value, the store and the redraw.
    if (s.pushesSnapshot)
        session_.pushExperimentSnapshot();
}

void MainWindow::setManualZeroing(int on) { setOnOff(&kManualZeroing, on); }
void MainWindow::setItalicResistorLetter(int on)
{
    setOnOff(&kItalicR, on);
    // The diagram and the board write their "R" labels the same way.
    host_.redrawDiagramAndBoard();
}
void MainWindow::setDialReadingShown(int on) { setOnOff(&kDialReading, on); }
void MainWindow::setFireEffect(int on) { setOnOff(&kFire, on); }
void MainWindow::setBurntLampLook(int on) { setOnOff(&kBurntLamp, on); }
void MainWindow::setDialMeterNameShown(int on) { setOnOff(&kDialName, on); }

// Both panel sets get the same text, so the hidden set already shows the value when it is switched
// to.
void MainWindow::setBothTexts(QLineEdit* PanelSet::*edit, const QString& text)
{
    (smallPanel_.*edit)->setText(text);
    (largePanel_.*edit)->setText(text);
}

void MainWindow::setArrowHeadLength(int step, const QString& headText, const QString& shaftText)
{
    // The head length is the number read from the text plus the step, held to 10 through 30. Text
    // 29 with step 3 gives 30.
    const int head = std::clamp(settingNumber(headText) + step, 10, 30);
    settings_.arrowHeadLength = head;
    const QString text = QString::number(head);
    setBothTexts(&PanelSet::arrowHeadEdit, text);
    storeSetting(QStringLiteral("SWJRC"));
    // The shaft cap is half the head rounded down, less 3: head 30 gives 12, head 15 gives 4.
    const int cap = int(std::floor(head / 2.0)) - 3;
    bool ok = false;
    const double shaft = shaftText.trimmed().toDouble(&ok);
    // The typed shaft width is parsed as a double when possible, else through settingNumber. Only
    // a width above the cap by more than 1e-7 is cut to the cap, so a width equal to the cap stays
    // as typed.
    if ((ok ? shaft : settingNumber(shaftText)) - cap > 1e-7) {
        settings_.arrowShaftWidth = cap;
        setBothTexts(&PanelSet::arrowShaftEdit, QString::number(cap));
    }
    redrawArrowPreviews();
    // The hint states the cap for the new head length, whether or not the shaft was cut.
    setHint(QStringLiteral("当前箭刃长对应的箭柄粗上限值为") + QString::number(cap) + QStringLiteral("。"));
}

void MainWindow::setArrowType(int step)
{
    // There are two types, 0 and 1, and stepping past either end wraps: 1 + 1 gives 0, and 0 - 1
    // gives 1.
    int type = settings_.arrowType + step;
    if (type > 1)
        type = 0;
    else if (type < 0)
        type = 1;
    settings_.arrowType = type;
    storeSetting(QStringLiteral("SWJLX"));
    redrawArrowPreviews();
}

void MainWindow::redrawArrowPreviews()
{
    // currentColour may be null; the previews are then drawn with colour 0.
    drawArrowPreviews(client_, settings_, currentColour ? *currentColour : 0, true);
}

void MainWindow::showSettings()
{
    static const QStringList thickness = {QStringLiteral("细"), QStringLiteral("中"), QStringLiteral("粗"),
                                          QStringLiteral("特粗")};
    // The fallback marks the middle item when the thickness is outside 3 to 6.
    checkOnly(thickness.value(settings_.wireThickness - 3, QStringLiteral("中")));
    static const QStringList marks = {QStringLiteral("隐藏全部标识"), QStringLiteral("只显动触头标识"),
                                      QStringLiteral("显示全部标识")};
    // A mode outside 0 to 2 gives an empty text and marks nothing.
    checkOnly(marks.value(settings_.rheostatMarkMode));
    checkOnly(settings_.showPoweredClock ? QStringLiteral("通电显示时钟") : QStringLiteral("不显示时钟"));
    if (settings_.partLabelVisibility == kLabelsAll)
        checkOnly(QStringLiteral("显示所有元件标签"));
    else if (settings_.partLabelVisibility == kLabelsNoSource)
        checkOnly(QStringLiteral("只隐藏电源标签"));
    else if (settings_.partLabelVisibility == kLabelsNone)
        checkOnly(QStringLiteral("隐藏所有元件标签"));
    // Each two-way option marks its on or off item from the stored int, and non-zero counts as on.
    for (const OnOffSetting* s : kOnOffSettings)
        checkOnly(QString::fromUtf8(settings_.*s->member ? s->onItem : s->offItem));
    setBothTexts(&PanelSet::arrowHeadEdit, QString::number(settings_.arrowHeadLength));
    setBothTexts(&PanelSet::arrowShaftEdit, QString::number(settings_.arrowShaftWidth));
    // Last, the matching panel set is shown and the arrow previews are drawn with the loaded
    // values.
    applyPanelSize();
    redrawArrowPreviews();
}

void MainWindow::setHint(const QString& text)
{
    // The hint texts join their lines with CR LF; the box breaks lines at LF. The same text is
    // set again on every pointer move: leave it alone so that a pupil's scrolling stays.
    const QString shown = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (hintBox_->toPlainText() != shown)
        hintBox_->setPlainText(shown);
}

namespace {
// A panel not framed yet (it is docked before it is shown) has a frame of its own size; Qt reports
// it a pixel smaller then.
QSize frameOf(const QWidget* panel) { return panel->frameGeometry().size().expandedTo(panel->size()); }

// Puts the panel's frame so that its right edge meets left, clamping both coordinates at 0. A
// 300-wide panel against x 250 goes to x 0.
QPoint docked(QWidget* panel, int left, int top)
{
    return QPoint(std::max(0, left - frameOf(panel).width()), std::max(0, top));
}
}  // namespace

void MainWindow::dockMultimeterPanel(QWidget* panel)
{
    if (!panel)
        return;
    // The multimeter panel docks against the canvas's right edge in global coordinates, level with
    // the window frame's top.
    const int right = canvas_->mapToGlobal(QPoint(canvas_->width(), 0)).x();
    panel->move(docked(panel, right, frameGeometry().top()));
}

void MainWindow::dockResistanceBoxPanel(QWidget* panel)
{
    if (!panel)
        return;
    // The resistance box panel docks so that its bottom-right corner meets the canvas's
    // bottom-right corner.
    const QPoint bottomRight = canvas_->mapToGlobal(QPoint(canvas_->width(), canvas_->height()));
    const QPoint p = docked(panel, bottomRight.x(), bottomRight.y() - frameOf(panel).height());
    panel->move(p);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The host may refuse the close. The event is then ignored, the window stays open and closing
    // is not emitted.
    if (!host_.mayClose()) {
        event->ignore();
        return;
    }
    // closing is emitted only once the close is allowed, before Qt closes the window.
    Q_EMIT closing();
    QMainWindow::closeEvent(event);
}

}  // namespace qm
