/*
 * Builds the circuit hand-drawing board window and runs it over a BoardDocument shared with a
 * host. The constructor lays out every control at its designed pixel place, then fills the
 * category buttons, settings and fonts. The last step installs an application-wide watch. The
 * current tool is the string boardTool: toolbox radios, category buttons, labels and the colour
 * strip set it, and switchBoardTool adjusts cursors, tab page and hint to match. Drawing copies
 * gesture state g_, grid_ and display_ into a BoardPainter that paints a back canvas, whose image
 * the front widget shows. New, open, save and undo go through model functions and the host's
 * desktop, and a text snapshot tells whether the drawing has changed.
 */
#include "board/board_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCharFormat>
#include <QTextEdit>

#include "model/atomic_file.h"
#include "model/components.h"
#include "model/document_text.h"
#include "model/files.h"
#include "model/undo.h"
#include "platform/back_image_widget.h"
#include "platform/pointer_loss.h"
#include "platform/picture_button.h"
#include "platform/canvas.h"
#include "platform/desktop.h"
#include "render/pictures.h"
#include "platform/scrolling_label.h"
#include "platform/settings_store.h"
#include "platform/spinner.h"
#include "drawing/drawing.h"
#include "board/shape_codes.h"

namespace qm {

namespace {
// Handed to the host desktop's open and save dialogs; saveBoard also appends the same extension
// when a typed name lacks it.
const QString kBoardFileFilter = QStringLiteral("电路手绘文件(*.aip)|*.aip");
// Top-left corner of both the hidden back widget and the front canvas in buildCanvas.
constexpr int kCanvasLeft = 84;
constexpr int kCanvasTop = 68;
// The form's 850 x 655 includes its border and caption; these give the designed 621 x 502 canvas.
constexpr int kFrameWidthCorrection = 3;
// Both corrections are subtracted in onBoardResized from every size derived from the window's
// width or height.
constexpr int kFrameHeightCorrection = 5;

// The settings tab set is 135 px wide: its three tabs share that width, so the third one is
// never hidden behind scroll arrows.
class BoardTabBar final : public QTabBar {
protected:
    // Splits the parent tab widget's width, less 2 px, evenly among the tabs: at 135 px with three
    // tabs each tab gets (135 - 2) / 3 = 44 px.
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        if (parentWidget() && count() > 0)
            size.setWidth((parentWidget()->width() - 2) / count());
        return size;
    }
    // Giving the same size as the minimum keeps Qt from squeezing or eliding a tab below its even
    // share.
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

class BoardTabs final : public QTabWidget {
public:
    // The custom bar is set before any tab is added, since QTabWidget requires setTabBar to come
    // first.
    BoardTabs()
    {
        setTabBar(new BoardTabBar);
        setUsesScrollButtons(false);
    }
};

// The first symbol of each placing category under a name a pupil reads, then the main window's
// own note and arrow pictures.
QList<QImage> boardCategoryPictureTable(PictureCache& pictures)
{
    // Thirteen symbol codes with their captions, in the same order as the first thirteen names of
    // boardCategoryNameTable, so picture and name lists line up index for index.
    static const struct {
        int code;
        const char* name;
    } symbols[] = {{1, "电源"},    {5, "开关"},    {9, "双掷开关"}, {21, "电灯"},   {23, "电铃"},
                   {25, "电阻"},   {27, "电阻箱"}, {29, "变阻器"},  {33, "电动机"}, {35, "电流计"},
                   {39, "电流表"}, {43, "电压表"}, {47, "二极管"}};
    QList<QImage> out;
    for (const auto& s : symbols)
        out.append(boardCategoryPicture(s.code, QString::fromUtf8(s.name)));
    // These two pictures sit at indexes 13 and 14, matching the note and arrow names, so both
    // lists hold 15 entries.
    out.append(pictures.paletteButton(19));
    out.append(pictures.paletteButton(20));
    return out;
}

}  // namespace

// Built once; its order fixes every category's index, which the category buttons reach as tag +
// boardCategoryScroll - 1.
const QStringList& boardCategoryNameTable()
{
    static const QStringList names{
        kind::PowerSource, kind::Switch,           kind::DoubleThrow,     kind::Lamp,
        kind::Bell,        kind::Resistor,         kind::ResistanceBox,   kind::Rheostat,
        kind::Motor,       kind::Galvanometer,     kind::AmmeterDual,     kind::VoltmeterDual,
        kind::Diode,       QStringLiteral("注释"), QStringLiteral("箭头")};
    return names;
}

// A category that kindInfo does not know gets slot 0.
int boardKindSlot(const QString& category)
{
    const KindInfo* info = kindInfo(category);
    return info ? info->boardSlot : 0;
}

// Lines are joined with CRLF; setHint turns them into LF before showing them.
QString boardUsageHintText()
{
    return QStringList{
        QStringLiteral("  翻转、旋转元件：用选择工具单击绘图区某元件，再点击当前元件设置栏中相应操作项。"),
        QStringLiteral(
            "  移动元件：用选择工具拖动绘图区某元件到目标位置即可。如果目标位置已有元件，此元件将被替代删除。"),
        QStringLiteral("  元件放置、移动、翻转、旋转后，如果此元件接头与导线或其他元件接头重合，则自动与之连接。"),
        QStringLiteral("  （右击绘图区可快速切换到选择工具）")}
        .join(QStringLiteral("\r\n"));
}

// Sees every event of the application before its receiver, for the board's gestures. A filter of
// its own, so that the window's filter on its controls does not see their events twice.
class BoardWindow::ApplicationWatch final : public QObject {
public:
    // Installed on construction and removed on destruction; the qApp check covers a watch that
    // outlives the application object, when qApp is null.
    explicit ApplicationWatch(BoardWindow& window) : window_(window) { qApp->installEventFilter(this); }
    ~ApplicationWatch() override
    {
        if (qApp)
            qApp->removeEventFilter(this);
    }
    ApplicationWatch(const ApplicationWatch&) = delete;
    ApplicationWatch& operator=(const ApplicationWatch&) = delete;

protected:
    // Always returns false, so every event still reaches its receiver; the window only looks on.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        window_.watchApplicationEvent(watched, event);
        return false;
    }

private:
    BoardWindow& window_;
};

// Order matters: onBoardCreated uses controls that buildControls makes, the unchanged snapshot is
// taken after the board is set up, and the application watch comes last so no event reaches
// watchApplicationEvent before the controls exist.
BoardWindow::BoardWindow(BoardDocument& board, BoardHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window), board_(board), host_(host)
{
    setObjectName(QStringLiteral("电路图手绘板"));
    setWindowTitle(QStringLiteral("电路图手绘板"));
    // An accepted close deletes the window; the destructor then skips onBoardClosed because
    // closeEvent already cleared boardOpen.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(850, 655);
    buildControls();
    onBoardCreated();
    markDrawingUnchanged();  // a drawing named on the command line counts as opened
    applicationWatch_ = std::make_unique<ApplicationWatch>(*this);
}

// The watch goes first so no application event reaches a window being torn down; onBoardClosed
// runs here only when no accepted close ran it already.
BoardWindow::~BoardWindow()
{
    applicationWatch_.reset();
    if (boardOpen)
        onBoardClosed();
}

namespace {

// A control of the window at its designed place, under its designed name.
template <typename W>
W* placed(QWidget* window, W* w, const char* name, QRect r)
{
    // Reparenting gives the window ownership, so the control is deleted with it; the same typed
    // pointer comes back so callers can keep it in a member.
    w->setParent(window);
    w->setObjectName(QString::fromUtf8(name));
    w->setGeometry(r);
    return w;
}

}  // namespace

// The bars come first because buildToolbars fills them, buildTabs must run before the page
// builders because it fills pages_, and buildHelpTexts needs pages_[1] and pages_[2].
void BoardWindow::buildControls()
{
    menuBar_ = placed(this, new QWidget, "菜单工具条", {0, 0, 850, 28});
    toolBar_ = placed(this, new QWidget, "手绘工具条", {0, 28, 850, 34});
    buildToolbars();
    buildToolbox();
    buildPartBox();
    buildCanvas();
    buildTabs();
    buildPartPage(pages_[0]);
    buildNoteFontPage(pages_[1]);
    buildHelpTexts();
    buildArrowPage(pages_[2]);
    hintBox_ = placed(this, new QTextEdit, "手绘提示超级编辑框", {0, 578, 835, 70});
    hintBox_->setReadOnly(true);
    // The filter sits on the viewport because mouse presses land there; pressedOn uses a left
    // press on it to end note typing.
    hintBox_->viewport()->installEventFilter(this);
}

void BoardWindow::buildToolbox()
{
    placed(this, new QLabel, "工具箱顶标签", {5, 68, 77, 20});
    selectRadio_ = placed(this, new QRadioButton(QStringLiteral("选择")), "手绘_选择", {5, 90, 77, 24});
    deleteRadio_ = placed(this, new QRadioButton(QStringLiteral("删除")), "手绘_删除", {5, 114, 77, 24});
    wireRadio_ = placed(this, new QRadioButton(QStringLiteral("导线")), "手绘_导线", {5, 138, 77, 24});
    // A 2 px high strip under the wire radio whose background shows the wire colour; a press on it
    // picks the wire tool through toolboxLabelClicked.
    wireLabel_ = placed(this, new QLabel, "手绘导线标签", {25, 162, 30, 2});
    wireLabel_->setAutoFillBackground(true);
    wireLabel_->installEventFilter(this);
    placed(this, new QLabel, "工具箱底标签", {5, 166, 77, 20});
    // Mouse tracking makes plain moves arrive without a held button, which eventFilter turns into
    // the grid hint; a double-click toggles the grid.
    gridIcon_ = placed(this, new QLabel, "手绘问对框", {66, 72, 12, 12});
    gridIcon_->setMouseTracking(true);
    gridIcon_->installEventFilter(this);
    // The select tool is the empty boardTool string.
    connect(selectRadio_, &QRadioButton::clicked, this, [this] {
        boardTool.clear();
        switchBoardTool(boardTool);
    });
    connect(wireRadio_, &QRadioButton::clicked, this, [this] {
        boardTool = QStringLiteral("导线");
        switchBoardTool(boardTool);
    });
    connect(deleteRadio_, &QRadioButton::clicked, this, [this] {
        boardTool = QStringLiteral("删除元件及导线");
        switchBoardTool(boardTool);
    });
}

void BoardWindow::buildPartBox()
{
    auto* boxTop = placed(this, new QLabel(QStringLiteral("元件箱")), "元件箱顶标签", {5, 196, 77, 24});
    // Lowered beneath the buttons it frames; layoutBoardPartsBox sets its height to 24 px per
    // visible button plus 36.
    boxBottom_ = placed(this, new QLabel, "元件箱底标签", {0, 196, 82, 36});
    boxBottom_->lower();
    for (QLabel* l : {boxTop, boxBottom_}) {
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, QColor(0, 128, 192));
        l->setPalette(p);
    }
    // At the right end of the box's title, as in the main window: below the last button it would
    // reach under the hint box.
    pageLabel_ = placed(this, new QLabel, "手绘上下标签", {59, 196, 23, 24});
    pageLabel_->installEventFilter(this);
}

void BoardWindow::buildCanvas()
{
    backWidget_ = placed(this, new QWidget, "后绘画板", {kCanvasLeft, kCanvasTop, 621, 502});
    backWidget_->hide();  // the back canvas is an image; the control only keeps its place
    // Shows the image that drawBoardFrame and drawRubberBand build; mouse tracking lets plain
    // moves reach the canvas handler, and the filter catches its FocusOut.
    front_ = new BackImageWidget(this);
    placed(this, front_, "前绘画板", {kCanvasLeft, kCanvasTop, 621, 502});
    front_->setFocusPolicy(Qt::ClickFocus);
    front_->setMouseTracking(true);
    front_->installEventFilter(this);
    // The four signals feed one handler, which receives the mouse event itself.
    for (auto signal : {&BackImageWidget::mousePressed, &BackImageWidget::mouseMoved, &BackImageWidget::mouseReleased,
                        &BackImageWidget::mouseDoubleClicked})
        connect(front_, signal, this, [this](QMouseEvent* e) { onBoardCanvasMouseEvent(e); });
    // A child of the canvas, so its position is in canvas coordinates; it stays hidden until a
    // note is typed, and its filter lets a right press end the typing.
    noteEditor_ = new QTextEdit(front_);
    noteEditor_->setObjectName(QStringLiteral("手绘注释编辑框"));
    noteEditor_->setFrameShape(QFrame::NoFrame);
    noteEditor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    noteEditor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    noteEditor_->hide();
    noteEditor_->installEventFilter(this);
    connect(noteEditor_, &QTextEdit::textChanged, this, [this] { onBoardNoteTextChanged(); });
}

// The three pages (parts, notes, arrows), each with its colour strip.
void BoardWindow::buildTabs()
{
    // The explicit template type makes placed return QTabWidget* for the member while the object
    // is a BoardTabs.
    tabs_ = placed<QTabWidget>(this, new BoardTabs, "手绘选择夹", {710, 62, 135, 510});
    const char* pageNames[] = {"手绘元件分组框", "手绘注释分组框", "手绘箭头分组框"};
    const char* barNames[] = {"手绘元件彩条框", "手绘注释彩条框", "手绘箭头彩条框"};
    const char* captions[] = {"元件", "注释", "箭头"};
    for (int i = 0; i < 3; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromUtf8(pageNames[i]));
        tabs_->addTab(page, QString::fromUtf8(captions[i]));
        auto* bar = new QLabel(page);
        bar->setObjectName(QString::fromUtf8(barNames[i]));
        bar->setPixmap(QPixmap::fromImage(pictures().colourStrip(false)));
        // Starting place only; onBoardResized keeps each strip at the bottom of its page.
        bar->setGeometry(0, 440, 130, 24);
        // Presses on any strip pick a colour; only the first strip's moves show the colour hint.
        bar->installEventFilter(this);
        bar->setMouseTracking(true);
        pages_.append(page);
        colourBars_.append(bar);
    }
}

void BoardWindow::buildPartPage(QWidget* page)
{
    nameBox_ = new QLineEdit(page);
    nameBox_->setObjectName(QStringLiteral("名称编辑框"));
    nameBox_->setGeometry(4, 4, 120, 22);
    nameBox_->setReadOnly(true);
    nameBox_->installEventFilter(this);
    kindBox_ = new QLineEdit(page);
    kindBox_->setObjectName(QStringLiteral("类别编辑框"));
    kindBox_->setGeometry(4, 30, 120, 22);
    kindBox_->setReadOnly(true);
    struct Turn {
        const char* name;
        const char* caption;
        int (*transform)(int);
    };
    // Each label maps to a shape-code transform that a press applies to the selected part through
    // transformSelectedBoardPart.
    const Turn turns[] = {{"左右翻标签", "左右翻转", shapeCodeFlippedLeftRight},
                          {"上下翻标签", "上下翻转", shapeCodeFlippedVertically},
                          {"顺时针标签", "顺时针旋转90度", shapeCodeTurnedClockwise},
                          {"逆时针标签", "逆时针旋转90度", shapeCodeTurnedCounterClockwise}};
    // Rows fall at 60, 84, 108 and 132, leaving turnTop at 156, so the help starts at 162.
    int turnTop = 60;
    for (const Turn& t : turns) {
        auto* label = new QLabel(QString::fromUtf8(t.caption), page);
        label->setObjectName(QString::fromUtf8(t.name));
        label->setGeometry(4, turnTop, 120, 20);
        label->setCursor(Qt::PointingHandCursor);
        turnLabels_.insert(label, t.transform);
        label->installEventFilter(this);
        turnTop += 24;
    }
    // The part page's help: the usage hint and the selected kind's own lines, written by the panel.
    // It reaches down to the colour strip (the resize follows the strip) and scrolls what is longer.
    partHelp_ = new ScrollingLabel(QString(), page);
    partHelp_->setObjectName(QStringLiteral("手绘元说明标签"));
    partHelp_->setGeometry(4, turnTop + 6, 126, 270);
}

// The help of the note and arrow pages.
void BoardWindow::buildHelpTexts()
{
    const QString crlf = QStringLiteral("\r\n");
    auto* noteHelp =
        new QLabel(QStringList{QStringLiteral("  单击绘图区可在相应位置输入注释文字。"),
                               QStringLiteral("  注释文字字体可在注释字体设置面板中可预先设置或在输入过程中设置。"),
                               QStringLiteral("  注释文字颜色可通过点击彩条设置，可预先设置也可在输入过程中设置。"),
                               QStringLiteral("  右击绘图区可停止文字输入，再次右击绘图区可结束注释并切换到选择工具。")}
                       .join(crlf),
                   pages_[1]);
    noteHelp->setObjectName(QStringLiteral("注释说明标签"));
    noteHelp->setWordWrap(true);
    noteHelp->setGeometry(4, 140, 126, 280);
    // Lowered beneath the note page's other controls so they stay on top where their areas
    // overlap.
    noteHelp->lower();
    auto* arrowHelp = new QLabel(
        QStringList{
            QStringLiteral("  画箭头：单击箭头按钮，在绘图区按下并拖动鼠标即可画箭头。"),
            QStringLiteral("  结束画箭头：右击绘图区可停止画箭头，并切换到选择工具。"),
            QStringLiteral("  画箭头前，可在箭头设置面板中预设箭头类型、箭刃长、箭柄粗细，点击彩条可预设箭头颜色。")}
                .join(crlf) +
            crlf + QStringLiteral("  "),
        pages_[2]);
    arrowHelp->setObjectName(QStringLiteral("箭头说明标签"));
    arrowHelp->setWordWrap(true);
    arrowHelp->setGeometry(4, 140, 126, 280);
}

void BoardWindow::buildArrowPage(QWidget* page)
{
    arrowHeadBox_ = new QLineEdit(page);
    arrowHeadBox_->setObjectName(QStringLiteral("手绘箭刃编辑框"));
    arrowHeadBox_->setGeometry(60, 80, 40, 22);
    arrowShaftBox_ = new QLineEdit(page);
    arrowShaftBox_->setObjectName(QStringLiteral("手绘箭柄编辑框"));
    arrowShaftBox_->setGeometry(60, 110, 40, 22);
    // Only the spinners write them, as on the main window: nothing typed can leave their range.
    arrowHeadBox_->setReadOnly(true);
    arrowShaftBox_->setReadOnly(true);
    arrowPreview_ = new BackImageWidget(page);
    arrowPreview_->setObjectName(QStringLiteral("手绘箭头画板"));
    arrowPreview_->setGeometry(36, 14, 57, 32);
    // Each row ties a spinner to a member setter, called with the spinner's step through a
    // member-function pointer.
    const struct {
        const char* name;
        int top;
        void (BoardWindow::*set)(int);
    } spinners[] = {{"手绘箭头调节器", 50, &BoardWindow::setBoardArrowType},
                    {"手绘箭刃调节器", 80, &BoardWindow::setBoardArrowHead},
                    {"手绘箭粗调节器", 110, &BoardWindow::setBoardArrowShaft}};
    for (const auto& sp : spinners) {
        auto* spinner = new Spinner(page);
        spinner->setObjectName(QString::fromUtf8(sp.name));
        spinner->setGeometry(102, sp.top, 16, 22);
        connect(spinner, &Spinner::stepped, this, [this, set = sp.set](int step) { (this->*set)(step); });
    }
}

void BoardWindow::onBoardCreated()
{
    // Centres the window horizontally and shifts it 50 px right at the top edge: on a 1920 px
    // screen with an 850 px window, 960 - 425 + 50 = 585.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(int(screen->geometry().width() / 2.0 - width() / 2.0 + 50), 0);
    // boardOpen gates drawing, the application watch and onBoardClosed.
    boardOpen = 1;
    grid_.boardGridShown = 1;
    boardCategoryNames = boardCategoryNameTable();
    boardCategoryCount = int(boardCategoryNames.size());
    // Reuses a category button already under this name; otherwise creates the first one, whose tag
    // 1 marks the first visible slot.
    auto* first = findChild<QRadioButton*>(QStringLiteral("手绘父按钮"));
    if (!first) {
        first = new QRadioButton(this);
        first->setObjectName(QStringLiteral("手绘父按钮"));
        first->setGeometry(5, 220, 77, 24);
        first->setProperty("tag", 1);
        connectCategoryButton(first);
    }
    first->setChecked(true);
    // Only one button at first; the first layout in onBoardResized adds as many as fit.
    boardCategoryButtons = {first};
    boardCategoryPictures = boardCategoryPictureTable(pictures());
    pageLabel_->setPixmap(QPixmap::fromImage(pictures().pageTriangle(true)));
    pageShowsUp_ = false;
    boardCategoryScroll = 0;
    tabs_->setCurrentIndex(0);
    gridIcon_->setPixmap(QPixmap::fromImage(pictures().statePicture(true)));
    // The first category is the starting tool, so relabelling at the end shows the first button
    // pressed.
    boardTool = QStringLiteral("电源");
    boardSymbolImages = makeBoardSymbolImages();
    grid_.boardGridMargin = 20;
    grid_.boardCellHeight = 30;
    grid_.boardCellWidth = 30;
    boardColour = 0;
    showWireColour();
    // No half-drawn wire carries over.
    board_.boardPendingWire.points.clear();
    colourBars_[0]->setCursor(pictures().brushCursor());
    boardUsageHint = boardUsageHintText();
    fontList_->clear();
    fontList_->addItems(fontFamilies());
    setBoardNoteDefaultFont();
    // Settings come before relabelling so the buttons reflect the final tool and pictures.
    applyBoardSettings();
    relabelBoardCategoryButtons();
}

// Reads every board setting from the store, falling back to its default text, into the host's
// shared values, then copies the four display flags into display_, ticks the matching menu items
// and shows the arrow sizes.
void BoardWindow::applyBoardSettings()
{
    SettingsValues& s = host_.settings();
    for (const SettingDefinition& d : settingDefinitions())
        if (d.board)
            d.apply(s, host_.settingsStore().read(d.key, d.defaultText));
    display_.boardNamesInCircle = s.boardNamesInCircle;
    display_.boardShowPolarity = s.boardShowPolarity;
    display_.boardShowNames = s.boardShowNames;
    display_.boardShowSliderMark = s.boardShowSliderMark;
    checkDisplayItems();
    arrowHeadBox_->setText(QString::number(s.boardArrowHead));
    arrowShaftBox_->setText(QString::number(s.boardArrowShaft));
}

// Keeps the shared settings and display_ in step as 1 or 0; an unknown key returns before anything
// is stored or redrawn.
void BoardWindow::setBoardDisplaySetting(const QString& key, bool on)
{
    SettingsValues& s = host_.settings();
    const int v = on ? 1 : 0;
    if (key == QStringLiteral("XSDBDJ"))
        s.boardNamesInCircle = display_.boardNamesInCircle = v;
    else if (key == QStringLiteral("XSZFJ"))
        s.boardShowPolarity = display_.boardShowPolarity = v;
    else if (key == QStringLiteral("XSSHM"))
        s.boardShowNames = display_.boardShowNames = v;
    else if (key == QStringLiteral("XSPBS"))
        s.boardShowSliderMark = display_.boardShowSliderMark = v;
    else
        return;
    storeSetting(host_.settingsStore(), s, key);  // the host tells a failed write
    checkDisplayItems();
    drawBoard();
}

// The minimised flag is set before the first layout because onBoardResized does nothing unless it
// is 1; laidOut_ makes this run once.
void BoardWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    boardNotMinimised = isMinimized() ? 0 : 1;
    if (!laidOut_) {
        laidOut_ = true;
        onBoardResized();
    }
}

// Moves also refresh the flag, since minimising and restoring can come as moves.
void BoardWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    boardNotMinimised = isMinimized() ? 0 : 1;
}

void BoardWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    onBoardResized();
}

// Keeps the window at least 840 x 648, one axis per event: an 800 x 600 resize becomes 800 x 648,
// then 840 x 648, and only that third event lays out.
void BoardWindow::onBoardResized()
{
    if (boardNotMinimised != 1)
        return;  // a minimised window keeps its layout
    int w = width();
    int h = height();
    // One correction per size event, the height first.
    if (h < 648)
        h = 648;
    else if (w < 840)
        w = 840;
    if (QSize(w, h) != size()) {
        resize(w, h);
        return;  // the resize brings its own size event
    }
    menuBar_->resize(w, menuBar_->height());
    toolBar_->resize(w, toolBar_->height());
    const int dW = kFrameWidthCorrection;
    const int dH = kFrameHeightCorrection;
    // The tabs keep their right-hand place and stretch down: at 850 x 655 they sit at x 707 with
    // height 507.
    tabs_->setGeometry(w - 140 - dW, tabs_->y(), tabs_->width(), h - 143 - dH);
    for (int i = 0; i < 3; ++i) {
        pages_[i]->resize(pages_[i]->width(), h - 143 - dH);
        // Each strip sits at the bottom of its page, 24 px up plus the tab bar's height.
        colourBars_[i]->move(colourBars_[i]->x(), h - 143 - dH - 24 - tabs_->tabBar()->height());
    }
    // The help ends 2 px above the strip and is clamped to 0 when a small window would make it
    // negative.
    partHelp_->resize(partHelp_->width(), std::max(colourBars_[0]->y() - 2 - partHelp_->y(), 0));
    // At the designed 850 x 655 this gives 850 - 229 = 621 by 655 - 153 = 502, the designed
    // canvas.
    backWidget_->resize(w - 226 - dW, h - 148 - dH);
    front_->resize(w - 226 - dW, h - 148 - dH);
    // At 655 px high the hint box starts at y 573, and at 850 px it is 832 px wide.
    hintBox_->setGeometry(hintBox_->x(), h - 77 - dH, w - 15 - dW, hintBox_->height());
    layoutBoardPartsBox();
    drawBoard();
}

// Fits as many category buttons as the canvas height allows and decides whether paging is needed;
// a 502 px canvas gives (502 - 160) / 24 = 14 buttons for 15 categories, a 372 px box and a
// visible page label.
void BoardWindow::layoutBoardPartsBox()
{
    const int d = std::min((front_->height() - 160) / 24, boardCategoryCount);
    boxBottom_->resize(boxBottom_->width(), std::max(d, 0) * 24 + 36);
    // At least one button is always kept, even when the window is too short for any.
    while (int(boardCategoryButtons.size()) > std::max(d, 1)) {
        delete boardCategoryButtons.takeLast();
    }
    // New buttons continue the numbering: tag k sits at y 220 + 24(k - 1); their number text is
    // replaced by the picture in relabelling.
    for (int k = int(boardCategoryButtons.size()) + 1; k <= d; ++k) {
        auto* copy = new QRadioButton(QString::number(k), this);
        copy->setObjectName(QStringLiteral("手绘父按钮"));
        copy->setGeometry(5, 220 + 24 * (k - 1), 77, 24);
        copy->setProperty("tag", k);
        connectCategoryButton(copy);
        copy->show();
        boardCategoryButtons.append(copy);
    }
    const int count = int(boardCategoryButtons.size());
    // With 14 buttons for 15 categories, a box paged to its end keeps scroll 15 - 14 = 1 so the
    // last category stays on the bottom button.
    if (count < boardCategoryCount) {
        pageLabel_->show();
        if (pageShowsUp_)
            boardCategoryScroll = boardCategoryCount - count;
    } else {
        pageLabel_->hide();
        pageLabel_->setPixmap(QPixmap::fromImage(pictures().pageTriangle(true)));
        pageShowsUp_ = false;
        boardCategoryScroll = 0;
    }
    relabelBoardCategoryButtons();
}

// The style sheet removes the radio indicator so only the picture shows; a click picks category
// tag + scroll - 1, and QStringList::value gives an empty name for an index outside the list.
void BoardWindow::connectCategoryButton(QRadioButton* b)
{
    // The picture fills the button, which stays down while its category is the tool.
    b->setStyleSheet(QStringLiteral(
        "QRadioButton { padding: 0px; spacing: 0px; }"
        "QRadioButton::indicator { width: 0px; height: 0px; border: none; background: none; image: none; }"));
    followCheckedPicture(b);
    connect(b, &QRadioButton::clicked, this, [this, b] {
        boardTool = boardCategoryNames.value(b->property("tag").toInt() + boardCategoryScroll - 1);
        switchBoardTool(boardTool);
    });
}

// Auto-exclusion is turned off around setChecked because Qt will not uncheck a checked
// auto-exclusive button; this way only the button naming the current tool stays pressed.
void BoardWindow::relabelBoardCategoryButtons()
{
    for (QRadioButton* b : boardCategoryButtons) {
        const int i = b->property("tag").toInt() + boardCategoryScroll - 1;
        const QString name = boardCategoryNames.value(i);
        const QImage picture = boardCategoryPictures.value(i);
        // Text shows only where no picture exists; the name still goes to the accessible name and
        // tooltip.
        b->setText(picture.isNull() ? name : QString());
        b->setAccessibleName(name);
        b->setToolTip(name);
        setButtonPicture(b, picture);
        b->setAutoExclusive(false);
        b->setChecked(name == boardTool);
        b->setAutoExclusive(true);
        showButtonPictureState(b);
    }
}

// Toggles between the top of the list and its end: with 15 categories and 14 buttons the end is
// scroll 1, so the buttons show categories 2 to 15.
void BoardWindow::onBoardCategoryPaged()
{
    front_->setFocus();
    if (boardCategoryScroll != 0) {
        boardCategoryScroll = 0;
        pageShowsUp_ = false;
    } else {
        boardCategoryScroll = boardCategoryCount - int(boardCategoryButtons.size());
        pageShowsUp_ = true;
    }
    pageLabel_->setPixmap(QPixmap::fromImage(pictures().pageTriangle(!pageShowsUp_)));
    relabelBoardCategoryButtons();
}

// Same auto-exclusion dance as relabelling, so every tool button ends unchecked.
void BoardWindow::uncheckTools()
{
    for (QRadioButton* b : QList<QRadioButton*>{selectRadio_, deleteRadio_, wireRadio_} + boardCategoryButtons) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

void BoardWindow::setTabPage(int page) { tabs_->setCurrentIndex(page); }

void BoardWindow::showNameBoxText(const QString& label) { nameBox_->setText(label); }

void BoardWindow::showPartPage(const QString& label, const QString& category, const QString& help)
{
    // A value too long for its box shows its beginning.
    nameBox_->setText(label);
    nameBox_->setCursorPosition(0);
    kindBox_->setText(category);
    kindBox_->setCursorPosition(0);
    partHelp_->setText(help);
}

// Used for both writing and reading board files.
QString BoardWindow::boardPassPhrase() const { return host_.passPhrase(); }

void BoardWindow::setHint(const QString& text)
{
    // The box breaks lines at LF. Set again on every pointer move: the same text is left alone
    // so that a pupil's scrolling stays.
    const QString shown = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (hintBox_->toPlainText() != shown)
        hintBox_->setPlainText(shown);
}

// Commits any typed note first, then shows the page, cursor and hint that fit the tool; it never
// changes which button is checked, which callers do themselves.
void BoardWindow::switchBoardTool(const QString& tool)
{
    const QString crlf = QStringLiteral("\r\n");
    commitBoardNoteEdit();
    if (tool == QStringLiteral("箭头")) {
        g_.boardNoteEditing = 0;
        setTabPage(2);
        front_->setCursor(Qt::ArrowCursor);
        drawArrowPreview();
        setHint({});
        return;
    }
    if (tool == QStringLiteral("注释")) {
        g_.boardNoteEditing = 1;
        setTabPage(1);
        front_->setCursor(Qt::IBeamCursor);
        setHint({});
        return;
    }
    g_.boardNoteEditing = 0;
    setTabPage(0);
    // Besides the empty select tool, the wire tool and the delete tool, every other name is taken
    // as a part category being placed.
    if (tool.isEmpty()) {
        front_->setCursor(Qt::PointingHandCursor);
        colourBars_[0]->setCursor(pictures().brushCursor());
        setHint(
            QStringLiteral("选择工具用于选择元件、移动元件、移动注释文字、移动箭头、移动绘图区、操作开关开合等。"
                           "右击绘图区可快速切换到选择工具。"));
    } else if (tool == QStringLiteral("导线")) {
        front_->setCursor(Qt::ArrowCursor);
        // Only the wire tool gives the colour strip a plain cursor; the others show the brush
        // there.
        colourBars_[0]->setCursor(Qt::ArrowCursor);
        setHint(
            QStringLiteral(
                "绘制导线：点击导线工具，单击元件或导线连接点，移动鼠标画线，每到导线转折点或新连接点单击确认，"
                "不单击连接点视为跨过，右击鼠标结束画线。") +
            crlf +
            QStringLiteral(
                "停止画线：画线结束右击绘图区可取消导线工具，切换到选择工具。   导线颜色：画线前点击右下角彩条可预设导线颜色。"));
    } else if (tool == QStringLiteral("删除元件及导线")) {
        front_->setCursor(pictures().eraserCursor());
        colourBars_[0]->setCursor(pictures().brushCursor());
        setHint(
            QStringLiteral(
                "删除工具用法：单击某元件、导线、注释、箭头，可将其删除。双击空白处可删除所有导线、注释文字、箭头。") +
            crlf + QStringLiteral("取消删除工具：在绘图区空白处右击鼠标可切换到选择工具。"));
    } else {
        front_->setCursor(Qt::ArrowCursor);
        colourBars_[0]->setCursor(pictures().brushCursor());
        setHint(
            QStringLiteral(
                "放置元件：点击元件按钮，移动鼠标到绘图区点击，在点击处放置元件；放置毕再点击当前元件设置栏中操作项可翻转、旋转元件。") +
            crlf + QStringLiteral("停止放置：右击绘图区可停止放置，并切换到选择工具。"));
    }
}

// Clears every button before checking the select radio, because category buttons may be separate
// exclusive groups.
void BoardWindow::selectBoardTool()
{
    boardTool.clear();
    uncheckTools();
    selectRadio_->setChecked(true);
    switchBoardTool(boardTool);
}

// Takes a colour as a BGR integer and uses it for the next wire, the note text format and the
// arrow preview; outside the wire, note and arrow tools it turns the tool into the colour brush
// with no button pressed.
void BoardWindow::pickBoardColour(int colour)
{
    boardColour = colour;
    showWireColour();
    QTextCharFormat noteColour;
    noteColour.setForeground(colourFromBgr(colour));
    formatBoardNoteText(noteColour);
    if (boardTool != QStringLiteral("导线") && boardTool != QStringLiteral("注释") &&
        boardTool != QStringLiteral("箭头")) {
        boardTool = QStringLiteral("染色");
        front_->setCursor(pictures().brushCursor());
        uncheckTools();
    }
    drawArrowPreview();
}

// The line under the wire tool shows the colour of the next wire, black from the opening.
void BoardWindow::showWireColour()
{
    QPalette p = wireLabel_->palette();
    p.setColor(QPalette::Window, colourFromBgr(boardColour));
    wireLabel_->setPalette(p);
}

// The 57 x 32 canvas matches the preview widget; the image is copied out because the canvas lives
// only in this call.
void BoardWindow::drawArrowPreview()
{
    PainterCanvas preview(57, 32);
    const SettingsValues& v = values();
    drawArrow(preview, v.boardArrowType, boardColour, v.boardArrowHead, v.boardArrowShaft, 0, 16, 48, 0);
    arrowPreview_->backImage() = preview.image()->copy();
    arrowPreview_->present();
}

// The hint follows the tool, since a strip click means a new colour for wire, note or arrow, but a
// brush for any other tool.
void BoardWindow::showColourBarHint()
{
    const QString crlf = QStringLiteral("\r\n");
    if (boardTool == QStringLiteral("箭头"))
        setHint(QStringLiteral("当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。"));
    else if (boardTool == QStringLiteral("注释"))
        setHint(QStringLiteral("当注释按钮处于按下状态时，点击右下角彩条可输入相应色彩文字注释。"));
    else if (boardTool == QStringLiteral("导线"))
        setHint(QStringLiteral("当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。"));
    else
        setHint(
            QStringLiteral(
                "颜料刷子用法： 导线按钮、注释按钮、箭头按钮均未按下时用刷子尖点击彩条取色，再用刷子点击现有的导线、注释、箭头可更改其颜色。") +
            crlf + QStringLiteral("取消颜料刷子： 在绘图区右击鼠标可切换到选择工具。"));
}

// Runs for every application event, so it returns at once while the board is closed.
void BoardWindow::watchApplicationEvent(QObject* watched, QEvent* event)
{
    if (!boardOpen)
        return;
    // The right button's gesture acts at its press; a lost release only has to close it.
    if (g_.boardRightGestureOpen && buttonLetGoElsewhere(watched, event, front_, Qt::RightButton))
        g_.boardRightGestureOpen = 0;
    // The left one ends before the widget that got the sign acts.
    if (g_.boardLeftGestureOpen && buttonLetGoElsewhere(watched, event, front_, Qt::LeftButton))
        endBoardLeftGesture();
}

// Handlers that act on a press or double-click consume it; everything else goes on to its receiver
// through the base filter.
bool BoardWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (pressedOn(watched, *static_cast<QMouseEvent*>(event)))
            return true;
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == gridIcon_) {
            onBoardGridIconDoubleClicked();
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (watched == colourBars_[0])
            showColourBarHint();
        else if (watched == gridIcon_)
            setHint(QStringLiteral("√图标代表显示虚线网格，双击可隐藏虚线网格并切换成？图标") + QStringLiteral("\r\n") +
                    QStringLiteral("？图标代表隐藏虚线网格，双击可显示虚线网格并切换成√图标"));
        break;
    case QEvent::FocusOut:
        if (watched == front_)
            onBoardCanvasLostFocus();
        else if (watched == fontList_ || watched == sizeList_)
            static_cast<QWidget*>(watched)->hide();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Left presses try each control group in turn and stop at the first that claims the press; a press
// on the hint box ends note typing but matches no group, so the click still reaches the box.
bool BoardWindow::pressedOn(QObject* watched, const QMouseEvent& e)
{
    if (e.button() == Qt::LeftButton) {
        if (watched == hintBox_->viewport()) {
            // The note being typed is done; the click goes on to the hint box.
            g_.boardNoteEditing = 0;
            commitBoardNoteEdit();
        }
        return noteFontClicked(watched) || toolboxLabelClicked(watched) || partPageClicked(watched) ||
               colourBarClicked(watched, e);
    }
    // A right press on the note editor ends the typing and is consumed there.
    if (e.button() == Qt::RightButton && watched == noteEditor_) {
        g_.boardNoteEditing = 0;
        commitBoardNoteEdit();
        return true;
    }
    return false;
}

// Flag labels are found in a map; the name and size drop-downs are matched by object name, each
// pair of label and arrow toggling its list.
bool BoardWindow::noteFontClicked(QObject* watched)
{
    if (const auto flag = fontFlagLabels_.constFind(watched); flag != fontFlagLabels_.constEnd()) {
        toggleBoardNoteFlag(*flag);
        return true;
    }
    const QString name = watched->objectName();
    if (name == QStringLiteral("手绘字体名标签") || name == QStringLiteral("手绘字体名下拉标签")) {
        toggleBoardFontList(fontList_, fontNameLabel_);
        return true;
    }
    if (name == QStringLiteral("手绘字体大小标签") || name == QStringLiteral("手绘字大小下拉标签")) {
        toggleBoardFontList(sizeList_, fontSizeLabel_);
        return true;
    }
    return false;
}

// For the wire strip the tool is switched before the radio is checked, because switchBoardTool
// leaves button states alone.
bool BoardWindow::toolboxLabelClicked(QObject* watched)
{
    if (watched == pageLabel_) {
        onBoardCategoryPaged();
        return true;
    }
    if (watched == wireLabel_) {
        boardTool = QStringLiteral("导线");
        switchBoardTool(boardTool);
        uncheckTools();
        wireRadio_->setChecked(true);
        return true;
    }
    return false;
}

// A press on the name box is consumed either way, but the name dialog opens only when a valid part
// is selected.
bool BoardWindow::partPageClicked(QObject* watched)
{
    if (const auto turn = turnLabels_.constFind(watched); turn != turnLabels_.constEnd()) {
        transformSelectedBoardPart(*turn);
        return true;
    }
    if (watched->objectName() == QStringLiteral("名称编辑框")) {
        if (board_.boardParts.valid1(board_.boardSelectedPart))
            host_.openNameDialog();
        return true;
    }
    return false;
}

// The event position is in the strip label's coordinates and the picture sits at its origin; a
// press outside the picture is still consumed without changing the colour.
bool BoardWindow::colourBarClicked(QObject* watched, const QMouseEvent& e)
{
    for (QLabel* bar : colourBars_) {
        if (watched == bar) {
            const QImage& strip = pictures().colourStrip(false);
            const QPoint p = e.position().toPoint();
            if (strip.rect().contains(p))
                pickBoardColour(bgrFromColour(strip.pixelColor(p)));
            return true;
        }
    }
    return false;
}

// Drops the cached still image so the next drag rebuilds it from the current drawing.
void BoardWindow::drawBoard()
{
    still_.reset();
    drawBoardFrame(false);
}

void BoardWindow::drawBoardDragMove() { drawBoardFrame(true); }

// Paints into the back canvas sized to the front widget, at least 1 x 1, from a view built from
// the gesture state and current arrow settings, then shows a copy of the result.
void BoardWindow::drawBoardFrame(bool dragMove)
{
    if (!boardOpen)
        return;
    const int w = std::max(front_->width(), 1);
    const int h = std::max(front_->height(), 1);
    if (!back_)
        back_ = std::make_unique<PainterCanvas>(w, h);
    else if (back_->width() != w || back_->height() != h)
        back_->resize(w, h);
    display_.italicResistorLetter = values().italicResistorLetter;  // the main window's "R" option
    BoardGestureView view;
    view.boardPanOffset = g_.boardPanOffset;
    view.boardPartDragging = g_.boardPartDragging;
    view.boardNoteDragging = g_.boardNoteDragging;
    view.boardNoteHit = g_.boardNoteHit;
    view.boardArrowDragging = g_.boardArrowDragging;
    view.boardArrowHit = g_.boardArrowHit;
    view.boardDragPosition = g_.boardDragPosition;
    view.boardArrowDrawing = g_.boardArrowDrawing;
    view.boardPressPoint = g_.boardPressPoint;
    view.boardArrowEnd = g_.boardArrowEnd;
    view.boardArrowType = values().boardArrowType;
    view.boardArrowHead = values().boardArrowHead;
    view.boardArrowShaft = values().boardArrowShaft;
    view.boardColour = boardColour;
    BoardPainter painter(*back_, board_, grid_, display_, view, boardSymbolImages, noteFont_);
    if (!dragMove) {
        painter.drawBoard();
    } else {
        // What a drag leaves where it is, drawn once a drag: each move copies it and draws the
        // moving item over it.
        const StillKey key{g_.boardPartDragging,
                           g_.boardNoteDragging,
                           g_.boardArrowDragging,
                           g_.boardNoteHit,
                           g_.boardArrowHit,
                           board_.boardSelectedPart,
                           w,
                           h};
        if (!still_ || stillKey_ != key) {
            painter.drawStill();
            still_ = std::make_unique<PainterCanvas>(w, h);
            still_->copyFrom(*back_);
            stillKey_ = key;
        } else {
            back_->copyFrom(*still_);
        }
        painter.drawMoving();
    }
    // The front widget gets its own copy of the image, so later painting on back_ does not change
    // what it shows.
    front_->backImage() = back_->image()->copy();
    front_->present();
}

// Draws the wire segment being placed over the image the canvas already shows, without repainting
// the board; once the wire has points, slanted segments snap to the longer axis: anchor (100, 100)
// and pointer (130, 110) give (130, 100).
void BoardWindow::drawRubberBand(int x, int y)
{
    const QPoint a = grid_.nodePixel(g_.boardWireAnchor);
    QPoint p(x, y);
    if (!board_.boardPendingWire.points.isEmpty() && p.x() != a.x() && p.y() != a.y()) {
        if (std::abs(p.x() - a.x()) >= std::abs(p.y() - a.y()))
            p.setY(a.y());
        else
            p.setX(a.x());
    }
    PainterCanvas band(front_->backImage());
    band.setPen(PenStyle::Solid, 2, board_.boardPendingWire.colour);
    band.line(a.x(), a.y(), p.x(), p.y());
    front_->backImage() = *band.image();
    front_->present();
}

// Shown through the host desktop's refusal message.
void BoardWindow::inform(const QString& text) { host_.desktop().refuse(this, text); }

// The host shows the part's details after the selection is stored.
void BoardWindow::selectPart(int n)
{
    board_.boardSelectedPart = n;
    host_.showBoardPart(n);
}

// Returns 1 only when parts, wires, junctions, notes and arrows are all empty, else 0.
int BoardWindow::isBoardEmpty() const
{
    return board_.boardParts.isEmpty() && board_.boardWires.isEmpty() && board_.boardJunctions.isEmpty() &&
                   board_.boardAnnotations.isEmpty() && board_.boardArrows.isEmpty()
               ? 1
               : 0;
}

void BoardWindow::emptyPartBoxes()
{
    nameBox_->clear();
    kindBox_->clear();
}

// Signals are blocked while the note editor is emptied so clearing does not run the text-changed
// handler; the undo history is left to the callers.
void BoardWindow::clearHandDrawing()
{
    partDragStart_.reset();  // what a drag kept of the drawing that goes
    noteEditor_->hide();
    noteEditor_->blockSignals(true);
    noteEditor_->clear();
    noteEditor_->blockSignals(false);
    emptyPartBoxes();
    clearBoardModel(board_);
    g_ = BoardGestureState{};
    setTabPage(0);
    drawBoard();
}

void BoardWindow::undoBoardStep()
{
    // Read before the present drawing is let go: a step that cannot be read leaves it as it was.
    BoardDocument earlier;
    const UndoResult result = stepBack(board_, earlier);
    if (result == UndoResult::Unreadable) {
        inform(QStringLiteral("上一步的记录无法读回，当前手绘保持原样，未作改动。"));
        return;
    }
    // Nothing older exists, so the drawing is left untouched.
    if (result == UndoResult::AtFloor)
        return;  // the opened drawing, or the oldest step kept, stays: nothing is further back
    clearHandDrawing();
    replaceKeepingHistory(board_, std::move(earlier));
    drawBoard();
    // Reselects the restored selection so the host shows it again.
    if (board_.boardParts.valid1(board_.boardSelectedPart))
        selectPart(board_.boardSelectedPart);
}

// Changes are detected by comparing the whole document text with this snapshot, so undoing back to
// it counts as unchanged.
void BoardWindow::markDrawingUnchanged() { unchangedText_ = boardDocumentText(board_); }

bool BoardWindow::drawingChanged() const { return boardDocumentText(board_) != unchangedText_; }

// Ends an open left-button gesture before the comparison; the host asks about saving when the text
// differs and may call saveBoard, whose result it receives.
bool BoardWindow::mayDiscardDrawing()
{
    endBoardLeftGesture();
    return host_.desktop().mayDiscardChanges(this, QStringLiteral("当前手绘已改动，是否保存？"), drawingChanged(),
                                             [this] { return saveBoard(); });
}

// Unlike undo, a new drawing also forgets the history, then takes a fresh unchanged snapshot.
void BoardWindow::newBoard()
{
    if (!mayDiscardDrawing())
        return;
    clearHandDrawing();
    board_.boardUndoStack.clear();
    markDrawingUnchanged();
}

// A cancelled dialog returns false without a message; "a" becomes "a.aip" while "a.AIP" is kept as
// typed.
bool BoardWindow::saveBoard()
{
    QString path = host_.desktop().saveFileName({this, QStringLiteral("保存电路手绘文件"), kBoardFileFilter, {}});
    if (path.isEmpty())
        return false;
    if (!path.endsWith(QLatin1String(".aip"), Qt::CaseInsensitive))
        path += QLatin1String(".aip");
    // A drawing the reader would refuse is not written over the old file.
    QString error = reopeningRefusal(board_);
    // The snapshot is taken only after a successful write, so a failed save still counts as
    // changed.
    if (error.isEmpty() && saveBoardFile(path, board_, boardPassPhrase(), &error)) {
        markDrawingUnchanged();
        return true;
    }
    // A failed write is said, never passed over as if the drawing were saved.
    host_.desktop().inform(this, QStringLiteral("提示"), saveFailureText(QStringLiteral("手绘文件"), path, error));
    return false;
}

void BoardWindow::openBoard()
{
    if (!mayDiscardDrawing())
        return;
    const QString path = host_.desktop().openFileName({this, QStringLiteral("打开电路手绘文件"), kBoardFileFilter, {}});
    if (!path.isEmpty()) {
        // Read apart first: a file that does not open leaves the drawing and its history as they were.
        BoardDocument loaded;
        LoadProblem problem;
        if (!loadBoardFile(path, loaded, boardPassPhrase(), &problem)) {
            host_.desktop().inform(this, QStringLiteral("提示"),
                                   QStringLiteral("无法打开“%1”：%2").arg(path, loadFaultText(problem)));
            return;
        }
        clearHandDrawing();
        replaceKeepingHistory(board_, std::move(loaded));
        selectBoardTool();
        drawBoard();
        markDrawingUnchanged();
    }
    // Even a cancelled dialog starts the history afresh at what the board shows, which undo stops at.
    startBoardHistory(board_);
}

// Every toolbar button and menu button commits a typed note before acting.
void BoardWindow::buildToolbars()
{
    struct Button {
        const char* name;
        const char* caption;
        const char* tip;
        std::function<void()> run;
    };
    const QList<Button> buttons{
        {"手绘开始按钮", "开始", "清空并开始新的手绘", [this] { newBoard(); }},
        {"手绘打开按钮", "打开", "打开手绘文件", [this] { openBoard(); }},
        {"手绘保存按钮", "保存", "保存手绘文件", [this] { saveBoard(); }},
        {"手绘后退按钮", "后退", "后退一步", [this] { undoBoardStep(); }},
        {"手绘存图片按钮", "存图片", "保存当前图片", [this] { host_.saveBoardPicture(); }},
        {"手绘电路图按钮", "电路图", "生成简化电路图", [this] { host_.openBoardDiagram(); }},
        {"手绘实验室按钮", "实验室", "转回实验室", [this] { host_.showLaboratory(); }},
        {"手绘帮助按钮", "帮助", "详细使用帮助", [this] { host_.openHelp(); }},
        {"手绘退出按钮", "退出", "退出手绘板", [this] { close(); }},
    };
    int bx = 4;
    for (const Button& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), toolBar_);
        button->setObjectName(QString::fromUtf8(b.name));
        button->setToolTip(QString::fromUtf8(b.tip));
        button->setGeometry(bx, 4, 56, 26);
        // The buttons never take focus, so clicking them leaves focus, and the canvas focus-out
        // handling, undisturbed.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, run = b.run] {
            g_.boardNoteEditing = 0;
            commitBoardNoteEdit();
            run();
        });
        // Buttons start at x 4 with 60 px steps and 70 after save and laboratory, giving 4, 64,
        // 124, 194, 254, 314, 374, 444 and 504.
        bx += (QString::fromUtf8(b.caption) == QStringLiteral("保存") ||
               QString::fromUtf8(b.caption) == QStringLiteral("实验室"))
                  ? 70
                  : 60;
    }

    auto* fileMenu = new QMenu(QStringLiteral("文件&F"), this);
    fileMenu->setObjectName(QStringLiteral("文件&F"));
    fileMenu->addAction(QStringLiteral("开始新的手绘"), this, [this] { newBoard(); });
    fileMenu->addAction(QStringLiteral("打开手绘文件"), this, [this] { openBoard(); });
    fileMenu->addAction(QStringLiteral("保存手绘文件"), this, [this] { saveBoard(); });
    fileMenu->addSeparator();
    fileMenu->addSeparator();
    QMenu* habits = fileMenu->addMenu(QStringLiteral("手绘习惯设置"));
    habits->setObjectName(QStringLiteral("手绘习惯设置"));
    const struct {
        const char* title;
        const char* key;
        const char* first;
        const char* second;
        bool firstIsOn;
    } rows[] = {{"电表电动机画法", "XSDBDJ", "元件名写在圆圈内", "元件名写在圆圈外", true},
                {"电表正负极显隐", "XSZFJ", "显示正负极", "隐藏正负极", true},
                {"元件名标签显隐", "XSSHM", "显示元件名", "隐藏元件名", true},
                {"动触头标识显隐", "XSPBS", "隐藏标识P", "显示标识P", false}};
    // Each row makes two checkable actions, one storing the key as on and the other as off; for
    // the slider mark the first item hides it, so firstIsOn is false.
    for (const auto& row : rows) {
        QMenu* sub = habits->addMenu(QString::fromUtf8(row.title));
        const QString key = QString::fromUtf8(row.key);
        for (const char* item : {row.first, row.second}) {
            // The pointer comparison holds because item takes the row's own first and second
            // pointers: for XSPBS the first item gives true == false, so on is false.
            const bool on = (item == row.first) == row.firstIsOn;
            QAction* a =
                sub->addAction(QString::fromUtf8(item), this, [this, key, on] { setBoardDisplaySetting(key, on); });
            a->setCheckable(true);
            a->setObjectName(QString::fromUtf8(item));
            displayItems_.append({key, on, a});
        }
    }
    habits->addAction(QStringLiteral("一键恢复默认值"), this, [this] { restoreBoardDefaults(); });
    auto* helpMenu = new QMenu(QStringLiteral("帮助&H"), this);
    helpMenu->setObjectName(QStringLiteral("帮助&H"));
    helpMenu->addAction(QStringLiteral("使用帮助"), this, [this] { host_.openHelp(); });
    int mx = 2;
    for (QMenu* menu : {fileMenu, helpMenu}) {
        auto* button = new QPushButton(menu == fileMenu ? QStringLiteral("文件") : QStringLiteral("帮助"), menuBar_);
        button->setGeometry(mx, 2, 43, 24);
        button->setFocusPolicy(Qt::NoFocus);
        // mx is captured per button, so each menu opens below its own button, at x 0 or 45 of the
        // bar.
        connect(button, &QPushButton::clicked, this, [this, menu, mx] {
            g_.boardNoteEditing = 0;
            commitBoardNoteEdit();
            menu->popup(menuBar_->mapToGlobal(QPoint(mx - 2, 34)));
        });
        mx += 45;
    }
}

// An action is checked when the stored flag, read as 1 or not, agrees with its on value, so
// exactly one item of each pair is ticked; any key other than the first three is read as the
// slider mark.
void BoardWindow::checkDisplayItems()
{
    for (const DisplayItem& item : displayItems_) {
        int value = 0;
        if (item.key == QStringLiteral("XSDBDJ"))
            value = display_.boardNamesInCircle;
        else if (item.key == QStringLiteral("XSZFJ"))
            value = display_.boardShowPolarity;
        else if (item.key == QStringLiteral("XSSHM"))
            value = display_.boardShowNames;
        else
            value = display_.boardShowSliderMark;
        item.action->setChecked((value == 1) == item.on);
    }
}

// Each default goes through setBoardDisplaySetting, so it is stored and the board is redrawn once
// per key.
void BoardWindow::restoreBoardDefaults()
{
    for (const auto& [key, on] : {std::pair{"XSDBDJ", true}, {"XSZFJ", true}, {"XSSHM", true}, {"XSPBS", false}})
        setBoardDisplaySetting(QString::fromUtf8(key), on);
}

// Toggles between 1 and 0 and swaps the icon's picture to match.
void BoardWindow::onBoardGridIconDoubleClicked()
{
    grid_.boardGridShown = grid_.boardGridShown ? 0 : 1;
    gridIcon_->setPixmap(QPixmap::fromImage(pictures().statePicture(grid_.boardGridShown == 1)));
    drawBoard();
}

void BoardWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open when the user cancels the discard question.
    if (!mayDiscardDrawing()) {
        event->ignore();
        return;
    }
    onBoardClosed();
    QWidget::closeEvent(event);
}

// Guarded by boardOpen so the closing work runs once, whether from closeEvent or the destructor;
// it empties the shared document and this window's lists, then hands focus back to the host's
// experiment canvas.
void BoardWindow::onBoardClosed()
{
    if (!boardOpen)
        return;
    board_.boardUndoStack.clear();
    boardOpen = 0;
    g_ = BoardGestureState{};
    partDragStart_.reset();
    board_.boardSelectedPart = 0;
    board_.boardHighestWireNumber = 0;
    boardCategoryScroll = 0;
    board_.boardKindCounters.fill(0);
    board_.boardParts.clear();
    board_.boardWires.clear();
    board_.boardJunctions.clear();
    board_.boardAnnotations.clear();
    board_.boardArrows.clear();
    board_.boardPendingWire.points.clear();
    boardCategoryButtons.clear();
    boardCategoryPictures.clear();
    boardSymbolImages.clear();
    host_.focusExperimentCanvas();
}

}  // namespace qm
