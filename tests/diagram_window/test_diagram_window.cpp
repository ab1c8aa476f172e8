// The diagram window: its form, the drawing on creation and on request, the power side, the
// failures that close it, minimising and closing.
#include <QTest>
#include <functional>

#include <algorithm>

#include "diagram/virtual_source.h"
#include "diagram_window_rig.h"

namespace qm {
namespace {

using test::darkPixels;
using test::diagramPart;
using test::diagramWire;
using test::lampRow;
using test::lampSwitchResistor;

class DiagramWindowBehaviour : public test::DiagramWindowTest {};

TEST_F(DiagramWindowBehaviour, FormHasItsDesignedControls)
{
    DiagramWindow form(state, services());
    EXPECT_EQ(form.windowTitle(), "简化电路图");
    EXPECT_EQ(form.outerWidth(), 447);
    EXPECT_EQ(form.outerHeight(), 381);
    const struct {
        const char* name;
        QRect place;
    } designed[] = {{"电路图画板", {4, 4, 432, 304}},
                    {"电源方向标签", {8, 318, 80, 24}},
                    {"电源方向组合框", {88, 320, 56, 20}},
                    {"刷新电路图按钮", {268, 316, 64, 27}},
                    {"保存电路图按钮", {350, 316, 64, 27}}};
    for (const auto& d : designed) {
        QWidget* w = form.findChild<QWidget*>(QString::fromUtf8(d.name));
        ASSERT_NE(w, nullptr) << d.name;
        EXPECT_EQ(w->geometry(), d.place) << d.name;
    }
    auto* box = form.findChild<QComboBox*>(QStringLiteral("电源方向组合框"));
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), "左侧");
    EXPECT_EQ(box->itemText(1), "右侧");
    EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("刷新电路图按钮"))->text(), "刷 新");
    EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("保存电路图按钮"))->text(), "保 存");
}

TEST_F(DiagramWindowBehaviour, OpeningDrawsTheExperimentAndSizesTheWindowToIt)
{
    lampSwitchResistor(experiment);
    open(1);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(state.diagramWindowOpen, 1);
    EXPECT_EQ(window->windowTitle(), "实物图生成简化电路图");
    EXPECT_TRUE(state.diagramSymbolPictures.isLoaded());
    // Two units wide at most: the smallest canvas, the window 15 and 77 px larger.
    EXPECT_EQ(window->canvas()->size(), QSize(348, 200));
    EXPECT_EQ(window->outerWidth(), 363);
    EXPECT_EQ(window->outerHeight(), 277);
    EXPECT_EQ(control("刷新电路图按钮")->pos(), QPoint(184, 212));
    EXPECT_EQ(control("保存电路图按钮")->pos(), QPoint(266, 212));
    EXPECT_EQ(control("电源方向标签")->pos(), QPoint(8, 214));
    EXPECT_EQ(control("电源方向组合框")->pos(), QPoint(88, 216));
    // The picture kept is the canvas; the top row, the return wires and the source row are drawn.
    EXPECT_EQ(state.diagramPicture, canvasImage());
    const QImage img = canvasImage();
    EXPECT_GT(darkPixels(img, {30, 30, 288, 56}), 100);  // the lamp and resistor
    EXPECT_GT(darkPixels(img, {30, 106, 288, 56}), 100);  // the cell and its switch
    EXPECT_EQ(qGray(img.pixel(30, 100)), 0);  // the left return wire
    EXPECT_EQ(qGray(img.pixel(318, 100)), 0);  // the right one
    EXPECT_EQ(darkPixels(img, {0, 170, 348, 30}), 0);  // no free-branch list
    EXPECT_TRUE(messages.isEmpty());

    const QString path = qEnvironmentVariable("QM_DIAGRAM_WINDOW_PNG");
    if (!path.isEmpty()) {
        img.save(path);
        window->grab().save(path + QStringLiteral(".window.png"));
    }
}

TEST_F(DiagramWindowBehaviour, NoPowerSourceShowsTheMessageAndClosesTheWindow)
{
    experiment.componentList = {diagramPart("电灯1", kind::Lamp, "L")};
    open(1);
    EXPECT_EQ(messages, QStringList{"提示：|没有元件与电源相连，与电源相连的电路，程序才画出电路图。"});
    EXPECT_EQ(state.diagramWindowOpen, 0);
    EXPECT_EQ(focusReturns, QList<int>{1});
    settle();
    EXPECT_FALSE(window);
}

TEST_F(DiagramWindowBehaviour, TooManyNodesEmptyThePictureAndCloseTheWindow)
{
    // Without three-terminal rule sets, a double-throw switch wired at all three ends stays unfolded.
    ruleSets = DiagramRuleSets{};
    lampSwitchResistor(experiment);
    open(1);
    ASSERT_FALSE(state.diagramPicture.isNull());
    experiment.componentList << diagramPart("双掷开关1", kind::DoubleThrow, "S2")
                             << diagramPart("电灯2", kind::Lamp, "L2");
    experiment.wireList = {diagramWire("电源1∧", "双掷开关1左∨"), diagramWire("双掷开关1左∧", "电灯1∧"),
                           diagramWire("双掷开关1右∨", "电灯2∧"), diagramWire("电灯1∨", "电源1∨"),
                           diagramWire("电灯2∨", "电源1∨")};
    QTest::mouseClick(control("刷新电路图按钮"), Qt::LeftButton);
    EXPECT_EQ(messages, QStringList{"提示|您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。"});
    EXPECT_EQ(state.diagramWindowOpen, 0);
    EXPECT_TRUE(state.diagramPicture.isNull());
    EXPECT_TRUE(state.threeTerminalTable.isEmpty());
    settle();
    EXPECT_FALSE(window);
}

// n pairs of lamps in parallel, the pairs in a row, a resistor hanging from every fourth joint:
// the canvas grows in width with the pairs and in height with the hanging resistors.
void lampLadder(ExperimentDocument& doc, int pairs)
{
    doc.componentList = {diagramPart("电源1", kind::PowerSource, "E")};
    QString joint = QStringLiteral("电源1∧");
    for (int k = 1; k <= pairs; ++k) {
        const QString a = QStringLiteral("电灯%1").arg(2 * k - 1), b = QStringLiteral("电灯%1").arg(2 * k);
        doc.componentList << diagramPart(a, kind::Lamp, "L") << diagramPart(b, kind::Lamp, "L");
        doc.wireList << diagramWire(joint, a + QStringLiteral("∧")) << diagramWire(joint, b + QStringLiteral("∧"))
                     << diagramWire(a + QStringLiteral("∨"), b + QStringLiteral("∨"));
        joint = a + QStringLiteral("∨");
        if (k % 4 == 0) {
            const QString r = QStringLiteral("电阻%1").arg(k);
            doc.componentList << diagramPart(r, kind::Resistor, "R");
            doc.wireList << diagramWire(joint, r + QStringLiteral("∧"));
        }
    }
    doc.wireList << diagramWire(joint, QStringLiteral("电源1∨"));
}

TEST_F(DiagramWindowBehaviour, DiagramsBeyondTheLargestPictureAreRefusedWithTheirSize)
{
    // 170 lamps: 16,380 px wide, within the largest side, drawn at its full size.
    lampRow(experiment, 170);
    open(1);
    ASSERT_TRUE(window);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(canvasImage().size(), QSize(16380, 200));
    EXPECT_EQ(state.diagramWindowOpen, 1);

    const struct {
        const char* what;
        std::function<void(ExperimentDocument&)> build;
        const char* size;
    } cases[] = {
        {"one lamp more: 16,476 px wide", [](ExperimentDocument& d) { lampRow(d, 171); }, "16476 × 200"},
        {"226 parts: a picture of 29 million pixels", [](ExperimentDocument& d) { lampLadder(d, 100); },
         "14460 × 2023"},
    };
    for (const auto& c : cases) {
        experiment = ExperimentDocument();
        c.build(experiment);
        messages.clear();
        open(1);
        ASSERT_EQ(messages.size(), 1) << c.what;
        EXPECT_TRUE(messages.first().startsWith(QStringLiteral("提示|这个电路图有 %1 像素，太大了").arg(c.size)))
            << messages.first().toStdString();
        EXPECT_TRUE(messages.first().contains("每边最多 16384 像素，总共最多 1600 万像素")) << c.what;
        EXPECT_EQ(state.diagramWindowOpen, 0) << c.what;
        EXPECT_TRUE(state.diagramPicture.isNull()) << c.what;
        settle();
        EXPECT_FALSE(window) << c.what;
    }
}

// More parts than the largest picture could hold, however they fold: refused at once with the
// message for a circuit beyond the drawing, no fold run at all.
TEST_F(DiagramWindowBehaviour, MorePartsThanAnyPictureHoldsAreRefusedBeforeFolding)
{
    lampRow(experiment, kMostDiagramParts);  // the source and the lamps: one part more than the most
    int folds = 0;
    ruleSets.threeTerminalPatterns = [&folds](NodeList&, VirtualPartTable&, int&) {
        ++folds;
        return false;
    };
    open(1);
    EXPECT_EQ(folds, 0);
    EXPECT_EQ(messages, QStringList{kTooComplexTitle + QLatin1Char('|') + kTooComplexText});
    EXPECT_EQ(state.diagramWindowOpen, 0);
    EXPECT_TRUE(state.diagramPicture.isNull());
    settle();
    EXPECT_FALSE(window);
}

TEST_F(DiagramWindowBehaviour, RefreshFollowsEditsAndListsFreeBranches)
{
    lampSwitchResistor(experiment);
    open(1);
    const QImage before = canvasImage();
    // A second resistor hanging from the lamp's far end becomes free branch 1.
    experiment.componentList << diagramPart("电阻2", kind::Resistor, "R2");
    experiment.wireList << diagramWire("电灯1∨", "电阻2∧");
    QTest::mouseClick(control("刷新电路图按钮"), Qt::LeftButton);
    EXPECT_EQ(state.diagramWindowOpen, 1);
    EXPECT_EQ(window->canvas()->size(), QSize(348, 3 * 56 + 15 + 80));
    EXPECT_EQ(window->outerHeight(), 263 + 77);
    const QImage after = canvasImage();
    EXPECT_NE(after, before);
    EXPECT_EQ(state.diagramPicture, after);
    // The list under the source row: its title at y 151 and the branch's row from y 171.
    EXPECT_GT(darkPixels(after, {30, 151, 150, 14}), 20);
    EXPECT_GT(darkPixels(after, {40, 171, 96, 56}), 50);
}

TEST_F(DiagramWindowBehaviour, ExperimentSourceDecidesThePowerSide)
{
    const struct {
        int state, polarity, side;
    } cases[] = {{0, 0, 0}, {0, 1, 1}, {4, 2, 1}, {5, 0, 1}, {5, 1, 0}, {7, 0, 1}};
    for (const auto& c : cases) {
        lampSwitchResistor(experiment);
        experiment.componentList.first().state = c.state;
        experiment.componentList.first().state2 = c.polarity;
        state.powerSide = 1 - c.side;
        DiagramWindow form(state, services());
        form.setDiagramSource(1);
        EXPECT_EQ(state.powerSide, c.side) << c.state << " " << c.polarity;
        EXPECT_EQ(form.findChild<QComboBox*>(QStringLiteral("电源方向组合框"))->currentIndex(), c.side);
    }
}

TEST_F(DiagramWindowBehaviour, BoardSourceShapeDecidesThePowerSide)
{
    for (const auto& [shape, side] : {std::pair{1, 0}, {3, 0}, {2, 1}, {4, 1}}) {
        Component cell = diagramPart("电源1", kind::PowerSource, "E");
        cell.picture = shape;
        board.boardParts = {diagramPart("电灯1", kind::Lamp, "L"), cell};
        state.powerSide = 1 - side;
        DiagramWindow form(state, services());
        form.setDiagramSource(2);
        EXPECT_EQ(state.powerSide, side) << shape;
        EXPECT_EQ(form.windowTitle(), "手绘图生成简化电路图");
    }
    // Without a source the side stays as it was; the combo shows it.
    board.boardParts.clear();
    state.powerSide = 1;
    DiagramWindow form(state, services());
    form.setDiagramSource(2);
    EXPECT_EQ(state.powerSide, 1);
    EXPECT_EQ(form.findChild<QComboBox*>(QStringLiteral("电源方向组合框"))->currentIndex(), 1);
}

TEST_F(DiagramWindowBehaviour, ChoosingTheRightSideRedrawsWithTheSourceTurned)
{
    lampSwitchResistor(experiment);
    open(1);
    const QImage left = canvasImage();
    auto* box = control<QComboBox>("电源方向组合框");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(state.powerSide, 1);
    EXPECT_EQ(state.diagramWindowOpen, 1);
    const QImage right = canvasImage();
    EXPECT_NE(right, left);
    // The top row is turned round: what stood in its left half stands in its right half (the
    // drawing's own tests follow every symbol).
    for (const int rowTop : {30}) {
        const int leftHalf = darkPixels(left, {30, rowTop, 144, 56});
        const int rightHalf = darkPixels(left, {174, rowTop, 144, 56});
        EXPECT_NE(leftHalf, rightHalf);
        EXPECT_NEAR(darkPixels(right, {174, rowTop, 144, 56}), leftHalf, leftHalf / 8) << rowTop;
        EXPECT_NEAR(darkPixels(right, {30, rowTop, 144, 56}), rightHalf, rightHalf / 8) << rowTop;
    }
}

TEST_F(DiagramWindowBehaviour, BoardButtonSwitchesAnOpenWindowToTheBoard)
{
    lampSwitchResistor(experiment);
    open(1);
    DiagramWindow* first = window;
    // The board's source has its positive pole on the right (shape code 2).
    Component cell = diagramPart("电源1", kind::PowerSource, "E");
    cell.picture = 2;
    board.boardParts = {cell, diagramPart("电灯1", kind::Lamp, "L")};
    JunctionNode a, b;
    a.terminals = {"电源1∧", "电灯1∧"};
    b.terminals = {"电灯1∨", "电源1∨"};
    board.boardJunctions = {a, b};
    open(2);
    EXPECT_EQ(window.data(), first);
    EXPECT_EQ(state.diagramSource, 2);
    EXPECT_EQ(window->windowTitle(), "手绘图生成简化电路图");
    EXPECT_EQ(state.powerSide, 1);
    EXPECT_EQ(control<QComboBox>("电源方向组合框")->currentIndex(), 1);
    EXPECT_EQ(state.diagramWindowOpen, 1);
    EXPECT_EQ(state.diagramPicture, canvasImage());
    // The board's lamp across the top and its cell in the source row.
    EXPECT_GT(darkPixels(canvasImage(), {30, 30, 288, 56}), 100);
    EXPECT_GT(darkPixels(canvasImage(), {30, 106, 288, 56}), 100);
}

TEST_F(DiagramWindowBehaviour, MinimisedWindowShowsTheKeptPictureWhenRestored)
{
    lampSwitchResistor(experiment);
    open(1);
    const QImage drawn = state.diagramPicture;
    window->setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(state.diagramWasMinimised, 1);
    window->canvas()->backImage().fill(Qt::white);  // the canvas lost its drawing
    window->showNormal();
    EXPECT_EQ(state.diagramWasMinimised, 0);
    EXPECT_EQ(canvasImage(), drawn);
}

TEST_F(DiagramWindowBehaviour, ClosingReleasesWhatTheDiagramKeptAndReturnsTheFocus)
{
    lampSwitchResistor(experiment);
    experiment.componentList << diagramPart("变阻器1", kind::Rheostat, "R1");
    experiment.wireList << diagramWire("电灯1∨", "变阻器1左∧");
    open(1);
    ASSERT_EQ(state.diagramWindowOpen, 1);
    ASSERT_FALSE(state.threeTerminalTable.isEmpty());
    window->close();
    EXPECT_EQ(state.diagramWindowOpen, 0);
    EXPECT_TRUE(state.diagramPicture.isNull());
    EXPECT_TRUE(state.threeTerminalTable.isEmpty());
    EXPECT_FALSE(state.diagramSymbolPictures.isLoaded());
    EXPECT_EQ(focusReturns, QList<int>{1});
    settle();
    EXPECT_FALSE(window);
    // The next press starts a new window.
    open(1);
    EXPECT_TRUE(window);
    EXPECT_EQ(state.diagramWindowOpen, 1);
}

TEST_F(DiagramWindowBehaviour, SaveHandsTheCanvasToThePictureSave)
{
    lampSwitchResistor(experiment);
    open(1);
    QTest::mouseClick(control("保存电路图按钮"), Qt::LeftButton);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first(), state.diagramPicture);
}

TEST_F(DiagramWindowBehaviour, TwoNodesThatCannotBeDrawnLeaveAClearedCanvasOfTheSameSize)
{
    lampSwitchResistor(experiment);
    // A rule set that leaves two nodes, one of them joining three ends, which nothing folds further.
    ruleSets.threeTerminalPatterns = [](NodeList& nodes, VirtualPartTable&, int&) {
        const NodeList stuck{{{kVirtualSourcePositive, "双掷开关1○", "双掷开关1●"}},
                             {{"双掷开关1◎", kVirtualSourceNegative}}};
        if (nodes == stuck)
            return false;
        nodes = stuck;
        return true;
    };
    open(1);
    ASSERT_TRUE(window);
    EXPECT_EQ(state.diagramWindowOpen, 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->outerWidth(), 447);
    EXPECT_EQ(window->outerHeight(), 381);
    EXPECT_EQ(darkPixels(canvasImage(), canvasImage().rect()), 0);
    EXPECT_EQ(state.diagramPicture, canvasImage());
    EXPECT_TRUE(messages.isEmpty());
}

// A rule set that folds the whole circuit into one part of a code no template draws: the picture
// would be a blank box between the return wires, so the window says the circuit is beyond its
// drawing and closes, as for a fold that does not end.
TEST_F(DiagramWindowBehaviour, APartNoTemplateDrawsIsReportedNotLeftBlank)
{
    lampSwitchResistor(experiment);
    ruleSets.threeTerminalPatterns = [](NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter) {
        const QString name = QStringLiteral("拟组件%1").arg(virtualParts.size() + 1);
        if (std::any_of(virtualParts.cbegin(), virtualParts.cend(),
                        [](const VirtualPart& v) { return v.kindCode == QStringLiteral("?"); }))
            return false;
        VirtualPart unknown;
        unknown.name = name;
        unknown.kindCode = QStringLiteral("?");
        unknown.sides = {QString()};
        unknown.width = 2;
        unknown.height = 1;
        virtualParts.append(unknown);
        ++foldCounter;
        nodes = NodeList{{{kVirtualSourcePositive, name + QStringLiteral("∧")}},
                         {{name + QStringLiteral("∨"), kVirtualSourceNegative}}};
        return true;
    };
    open(1);
    settle();
    EXPECT_EQ(messages, QStringList{kTooComplexTitle + QLatin1Char('|') + kTooComplexText});
    EXPECT_EQ(state.diagramWindowOpen, 0);
    EXPECT_TRUE(state.diagramPicture.isNull());
    EXPECT_TRUE(!window || !window->isVisible());
}

}  // namespace
}  // namespace qm
