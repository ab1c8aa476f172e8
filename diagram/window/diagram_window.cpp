#include "diagram/window/diagram_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>

#include "diagram/drawer/diagram_context.h"
#include "diagram/window/diagram_drawing.h"
#include "platform/back_image_widget.h"
#include "platform/canvas.h"
#include "platform/desktop.h"
#include "platform/picture_painter.h"
#include "platform/settings_values.h"
#include "platform/window_front.h"

namespace qm {

namespace {

constexpr int kDesignedWidth = 447;
constexpr int kDesignedHeight = 381;

template <typename W>
W* placed(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

const Component* firstPowerSource(const QList<Component>& parts)
{
    for (const Component& c : parts)
        if (c.kind == kind::PowerSource)
            return &c;
    return nullptr;
}

}  // namespace

DiagramWindow::DiagramWindow(DiagramState& state, DiagramWindowServices services, QWidget* parent)
    : QWidget(parent,
              // Dialog-type, so that a window manager keeps it above its owner (X11 names the owner of
              // dialogs only). No minimise button: a window manager minimises the owner with it.
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                  Qt::WindowCloseButtonHint),
      state_(state), services_(std::move(services))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("简化电路图"));
    canvas_ = placed<BackImageWidget>(this, "电路图画板", 4, 4, 432, 304);
    // A large diagram's window reaches far beyond the screen: only what is seen is painted, the
    // window's own background included.
    canvas_->setPaintsOnScreenOnly(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    sideLabel_ = placed<QLabel>(this, "电源方向标签", 8, 318, 80, 24);
    sideLabel_->setText(QStringLiteral("电源正极指向："));
    sideBox_ = placed<QComboBox>(this, "电源方向组合框", 88, 320, 56, 20);
    sideBox_->addItems({QStringLiteral("左侧"), QStringLiteral("右侧")});
    refreshButton_ = placed<QPushButton>(this, "刷新电路图按钮", 268, 316, 64, 27);
    refreshButton_->setText(QStringLiteral("刷 新"));
    saveButton_ = placed<QPushButton>(this, "保存电路图按钮", 350, 316, 64, 27);
    saveButton_->setText(QStringLiteral("保 存"));
    // A choice from the list only: setting the item from the source must not draw again.
    connect(sideBox_, &QComboBox::activated, this, &DiagramWindow::onPowerSideSelected);
    connect(refreshButton_, &QPushButton::clicked, this, &DiagramWindow::onRefreshDiagram);
    connect(saveButton_, &QPushButton::clicked, this, &DiagramWindow::onSaveDiagram);
    move(50, 50);
    setOuterSize(kDesignedWidth, kDesignedHeight);
}

DiagramWindow::~DiagramWindow() = default;

void DiagramWindow::setOuterSize(int w, int h)
{
    resize(w - kDiagramFrameWidth, h - kDiagramFrameHeight);
    // A hidden window gets its size event only when shown; the form follows the size at once.
    onDiagramWindowResized();
}

void DiagramWindow::setDiagramSource(int source)
{
    if (source == diagramSource::Experiment) {
        setWindowTitle(QStringLiteral("实物图生成简化电路图"));
        // The experiment source's picture puts its positive terminal by its kind and polarity.
        if (services_.experiment)
            if (const Component* s = firstPowerSource(services_.experiment->componentList)) {
                if (s->state < 5)
                    state_.powerSide = s->state2 != 0 ? 1 : 0;
                else
                    state_.powerSide = s->state2 == 0 ? 1 : 0;
            }
    } else if (source == diagramSource::Board) {
        setWindowTitle(QStringLiteral("手绘图生成简化电路图"));
        if (services_.board)
            for (const Component& c : services_.board->boardParts)
                if (c.kind == kind::PowerSource)
                    state_.powerSide = c.picture == 1 || c.picture == 3 ? 0 : 1;
    }
    sideBox_->setCurrentIndex(state_.powerSide == 1 ? 1 : 0);
}

int DiagramWindow::drawSimplifiedDiagram(int source)
{
    const bool board = source == diagramSource::Board;
    const ExperimentDocument noExperiment;
    const BoardDocument noBoard;
    const ExperimentDocument& experiment = services_.experiment ? *services_.experiment : noExperiment;
    const BoardDocument& boardDoc = services_.board ? *services_.board : noBoard;

    FoldedDiagram d =
        board
            ? foldDiagram(source, boardDoc.boardParts, boardDoc.boardWires, boardDoc.boardJunctions, services_.ruleSets)
            : foldDiagram(source, experiment.componentList, experiment.wireList, {}, services_.ruleSets);
    if (d.outcome == DiagramFoldOutcome::NoPowerSource) {
        fail(kNoPowerSourceTitle, kNoPowerSourceText);
        return 1;
    }
    state_.threeTerminalTable = d.threeTerminalTable;
    if (d.outcome == DiagramFoldOutcome::TooManyNodes || d.outcome == DiagramFoldOutcome::TooManyParts) {
        state_.diagramPicture = QImage();
        fail(kTooComplexTitle, kTooComplexText);
        return 1;
    }

    const int unitWidth = state_.diagramUnitWidth;
    const int unitHeight = state_.diagramUnitHeight;
    const DiagramLayout layout = layoutDiagram(d, state_.powerSide, unitWidth, unitHeight);
    if (!diagramFits(layout)) {
        state_.diagramPicture = QImage();
        fail(kTooLargeTitle, tooLargeText(layout));
        return 1;
    }
    // The picture takes the diagram's size even while the window system is still resizing.
    QSize size = canvas_->size();
    if (layout.sized)
        size = QSize(layout.canvasWidth, layout.canvasHeight);

    // The diagram is drawn into the shown image itself: the kept picture lets go of it first, so
    // that a refresh of the same size reuses its memory instead of copying it. One of another size
    // is let go before the new one is made, so that the two are never held at once.
    state_.diagramPicture = QImage();
    QImage shown = std::move(canvas_->backImage());
    if (shown.size() != size)
        shown = QImage();
    // Three bytes a pixel, a quarter less than four: the diagram is drawn pixel-exact without
    // transparency, and a large one is over 10,000 pixels wide.
    PainterCanvas canvas(std::move(shown), size.width(), size.height(), 0xFFFFFF, QImage::Format_RGB888);
    DiagramContext context(canvas, state_.diagramSymbolPictures, state_.threeTerminalTable);
    context.diagramSource = board ? diagramSource::Board : diagramSource::Experiment;
    context.powerSide = state_.powerSide;
    if (services_.settings) {
        context.boardShowPolarity = services_.settings->boardShowPolarity;
        context.italicResistorLetter = services_.settings->italicResistorLetter;
    }
    if (!board && experiment.componentList.valid1(experiment.multimeterIndex))
        context.multimeterSelector = experiment.componentList.at1(experiment.multimeterIndex).state;
    drawFoldedDiagram(context, d, layout, unitWidth, unitHeight);
    // A part left blank would show wires ending in the air as if that were the circuit.
    if (context.undrawnParts > 0) {
        canvas_->backImage() = canvas.takeImage();
        fail(kTooComplexTitle, kTooComplexText);
        return 1;
    }

    canvas_->backImage() = canvas.takeImage();
    // Sized once the canvas holds the picture of its new size: the control then keeps it as it
    // is rather than copying it into an image of the size.
    if (layout.sized)
        setOuterSize(layout.canvasWidth + 15, layout.canvasHeight + services_.frameHeightCorrection + 77);
    canvas_->present();
    state_.diagramPicture = canvas_->backImage();
    show();
    return 0;
}

void DiagramWindow::fail(const QString& title, const QString& text)
{
    if (services_.desktop)
        services_.desktop->inform(this, title, text);
    close();
}

void DiagramWindow::onDiagramWindowCreated()
{
    state_.diagramSymbolPictures.load();
    state_.diagramUnitWidth = 96;
    state_.diagramUnitHeight = 56;
    const int source = state_.diagramSource;
    if (source == diagramSource::Experiment || source == diagramSource::Board)
        setDiagramSource(source);
    state_.diagramWindowOpen = drawSimplifiedDiagram(source) == 0 ? 1 : 0;
}

void DiagramWindow::onRefreshDiagram()
{
    state_.diagramWindowOpen = drawSimplifiedDiagram(state_.diagramSource) == 0 ? 1 : 0;
}

void DiagramWindow::onPowerSideSelected(int item)
{
    state_.powerSide = item == 1 ? 1 : 0;
    onRefreshDiagram();
}

void DiagramWindow::onSaveDiagram()
{
    if (services_.host)
        services_.host->saveDiagramPicture(canvas_->backImage());
}

void DiagramWindow::onDiagramWindowResized()
{
    const int w = outerWidth();
    const int h = outerHeight();
    canvas_->setGeometry(4, 4, w - 15, h - 77);
    refreshButton_->move(w - 179, h - 65);
    saveButton_->move(w - 97, h - 65);
    sideLabel_->move(sideLabel_->x(), h - 63);
    sideBox_->move(sideBox_->x(), h - 61);
}

void DiagramWindow::onDiagramWindowMoved()
{
    if (isMinimized()) {
        state_.diagramWasMinimised = 1;
        return;
    }
    if (state_.diagramWasMinimised == 1 && isVisible()) {
        // What the canvas lost while minimised comes back from the kept picture.
        if (!state_.diagramPicture.isNull()) {
            canvas_->backImage() = state_.diagramPicture;
            canvas_->present();
        }
        state_.diagramWasMinimised = 0;
    }
}

void DiagramWindow::onDiagramWindowClosed()
{
    if (closed_)
        return;
    closed_ = true;
    state_.diagramWindowOpen = 0;
    state_.diagramPicture = QImage();
    state_.threeTerminalTable.clear();
    state_.diagramSymbolPictures.release();
    if (services_.host)
        services_.host->focusDiagramSource(state_.diagramSource);
}

void DiagramWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    onDiagramWindowResized();
}

void DiagramWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    canvas_->showOnScreenParts();
    const QRegion due = offScreen_.due(*this);
    if (!due.isEmpty())
        update(due);
    onDiagramWindowMoved();
}

void DiagramWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    onDiagramWindowMoved();
}

void DiagramWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        onDiagramWindowMoved();
}

void DiagramWindow::paintEvent(QPaintEvent* event)
{
    BackgroundPainter p(*this);
    const QRegion& wanted = event->region();
    p.fill(paintsToWindow(*this, redirected(nullptr)) ? offScreen_.shown(*this, wanted) : wanted);
}

void DiagramWindow::closeEvent(QCloseEvent* event)
{
    onDiagramWindowClosed();
    QWidget::closeEvent(event);
}

void openDiagramWindow(QPointer<DiagramWindow>& window, DiagramState& state, const DiagramWindowServices& services,
                       int source, QWidget* owner)
{
    if (state.diagramWindowOpen == 0 || !window) {
        state.diagramSource = source;
        window = new DiagramWindow(state, services, owner);
        window->onDiagramWindowCreated();
        return;
    }
    bringToFront(window);
    if (state.diagramSource != source)
        window->setDiagramSource(source);
    state.diagramSource = source;
    window->onRefreshDiagram();
}

}  // namespace qm
