// The window draws each diagram into the image it shows and keeps that image between refreshes,
// and paints a window larger than the screen only where it can be seen: what it shows, keeps and
// saves must still be exactly the diagram of the circuit as it stands.
#include <QComboBox>
#include <QScreen>
#include <QTest>

#include "diagram/drawer/diagram_context.h"
#include "diagram/window/diagram_drawing.h"
#include "diagram_window_rig.h"
#include "platform/canvas.h"

namespace qm {
namespace {

using test::diagramPart;
using test::diagramWire;
using test::lampRow;
using test::lampSwitchResistor;

class DiagramReuse : public test::DiagramWindowTest {
protected:
    // The experiment's diagram drawn on a canvas of its own, as a first opening would draw it; in
    // the shown picture's format (the window keeps three bytes a pixel, the pixels of four).
    QImage drawnAfresh(int powerSide)
    {
        FoldedDiagram d =
            foldDiagram(diagramSource::Experiment, experiment.componentList, experiment.wireList, {}, ruleSets);
        const DiagramLayout l = layoutDiagram(d, powerSide, 96, 56);
        PainterCanvas canvas(l.canvasWidth, l.canvasHeight);
        DiagramSymbolPictures pictures;
        pictures.load();
        DiagramContext context(canvas, pictures, d.threeTerminalTable);
        context.diagramSource = diagramSource::Experiment;
        context.powerSide = powerSide;
        context.boardShowPolarity = settings.boardShowPolarity;
        context.italicResistorLetter = settings.italicResistorLetter;
        drawFoldedDiagram(context, d, l, 96, 56);
        return canvas.image()->convertToFormat(QImage::Format_RGB888);
    }
    void refresh() { QTest::mouseClick(control("刷新电路图按钮"), Qt::LeftButton); }
    const uchar* shownBits() const { return std::as_const(*window->canvas()).backImage().constBits(); }
};

TEST_F(DiagramReuse, RefreshAfterAnEditShowsTheNewDiagramNotTheOld)
{
    lampSwitchResistor(experiment);
    open(1);
    const struct {
        const char* what;
        std::function<void(ExperimentDocument&)> edit;
        bool sameSize;
    } cases[] = {
        {"the lamp relabelled", [](ExperimentDocument& e) { e.componentList[2].label = QStringLiteral("L7"); }, true},
        {"a resistor hung from the lamp as a free branch",
         [](ExperimentDocument& e) {
             e.componentList << diagramPart("电阻2", kind::Resistor, "R2");
             e.wireList << diagramWire("电灯1∨", "电阻2∧");
         },
         false},
        {"the free branch taken away again",
         [](ExperimentDocument& e) {
             e.componentList.removeLast();
             e.wireList.removeLast();
         },
         false},
        {"the switch opened", [](ExperimentDocument& e) { e.componentList[1].state = 0; }, true},
    };
    for (const auto& c : cases) {
        const QImage before = canvasImage().copy();  // a copy that does not share the shown image
        const uchar* bits = shownBits();
        c.edit(experiment);
        refresh();
        ASSERT_EQ(state.diagramWindowOpen, 1) << c.what;
        const QImage expected = drawnAfresh(state.powerSide);
        EXPECT_EQ(canvasImage(), expected) << c.what;
        EXPECT_NE(canvasImage(), before) << c.what;
        EXPECT_EQ(state.diagramPicture, canvasImage()) << c.what;
        EXPECT_EQ(window->canvas()->size(), expected.size()) << c.what;
        // A diagram of the same size is drawn into the image already shown.
        if (c.sameSize) {
            EXPECT_EQ(shownBits(), bits) << c.what;
        }
    }
}

TEST_F(DiagramReuse, PowerSideChangeRedrawsTheWholeImageBothWays)
{
    lampSwitchResistor(experiment);
    open(1);
    auto* box = control<QComboBox>("电源方向组合框");
    for (const int side : {1, 0, 1}) {
        Q_EMIT box->activated(side);
        EXPECT_EQ(state.powerSide, side);
        EXPECT_EQ(canvasImage(), drawnAfresh(side)) << side;
        EXPECT_EQ(state.diagramPicture, canvasImage()) << side;
    }
    EXPECT_NE(drawnAfresh(0), drawnAfresh(1));
}

TEST_F(DiagramReuse, SavedPictureIsTheDiagramAndStaysSoAfterARefresh)
{
    lampSwitchResistor(experiment);
    open(1);
    QTest::mouseClick(control("保存电路图按钮"), Qt::LeftButton);
    ASSERT_EQ(saved.size(), 1);
    const QImage first = drawnAfresh(state.powerSide);
    EXPECT_EQ(saved.first(), first);
    // A picture held elsewhere is never drawn over by the next diagram.
    experiment.componentList[2].label = QStringLiteral("L7");
    refresh();
    QTest::mouseClick(control("保存电路图按钮"), Qt::LeftButton);
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved.first(), first);
    EXPECT_EQ(saved.last(), drawnAfresh(state.powerSide));
    EXPECT_NE(saved.last(), first);
}

TEST_F(DiagramReuse, WindowBeyondTheScreenStillGrabsWhole)
{
    lampRow(experiment, 30);
    open(1);
    ASSERT_EQ(state.diagramWindowOpen, 1);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_GT(window->canvas()->width(), 2 * screen.width());
    QApplication::processEvents();
    // A grab paints the canvas whole, the parts off the screen included.
    const QImage grabbed = window->canvas()->grab().toImage().convertToFormat(canvasImage().format());
    EXPECT_EQ(grabbed, canvasImage());
    EXPECT_EQ(canvasImage(), drawnAfresh(state.powerSide));
}

// The bookkeeping of what a window beyond the screen left unpainted.
TEST(OffScreenPartsTest, KeepsWhatWasLeftOffTheScreenUntilAMoveBringsItOn)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget wide;
    wide.setGeometry(screen.left(), screen.top(), 3 * screen.width(), screen.height() / 2);
    const QPoint origin = wide.mapToGlobal(QPoint(0, 0));
    OffScreenParts parts;
    const QRegion all(wide.rect());
    const QRegion seen = parts.shown(wide, all);
    const QRegion onScreen = QRegion(screen.translated(-origin)) & all;
    EXPECT_EQ(seen, onScreen);
    EXPECT_TRUE(parts.due(wide).isEmpty());
    // Moved a screen's width to the left, its middle third comes into view and is due.
    wide.move(wide.x() - screen.width(), wide.y());
    const QRegion due = parts.due(wide);
    EXPECT_FALSE(due.isEmpty());
    EXPECT_EQ(due, (QRegion(screen.translated(-wide.mapToGlobal(QPoint(0, 0)))) & all) - seen);
    // Once painted it is due no more; a repaint of everything asks again only for what is off.
    parts.shown(wide, due);
    EXPECT_TRUE(parts.due(wide).isEmpty());
    parts.shown(wide, all);
    wide.move(wide.x() + screen.width(), wide.y());
    EXPECT_EQ(parts.due(wide), onScreen);
}

}  // namespace
}  // namespace qm
