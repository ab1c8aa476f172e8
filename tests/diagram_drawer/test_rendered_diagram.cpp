// A whole diagram drawn the way the diagram window lays it out: a lamp in series with two
// resistors in parallel, a bridge of five resistors and an ammeter, a switch beside the cell, and
// a lamp hanging from one node as a numbered free branch.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>

#include <cmath>

#include "drawer_rig.h"
#include "model/components.h"
#include "diagram/fold/layout_folds.h"
#include "support/qstring_printer.h"

namespace qm {
namespace {

constexpr int kUnitWidth = 96;
constexpr int kUnitHeight = 56;

struct Example {
    QList<Component> parts;
    VirtualPartTable virtualParts;
    NodeList finalNodes;
    FreeBranchList freeBranches;  // numbering order
    AttachmentList attachments;
};

Example foldExample()
{
    Example e;
    e.parts = {diagramPart("电源1"), diagramPart("开关1", "S", 1), diagramPart("电灯1", "L1"),
               diagramPart("电灯2", "L2"), diagramPart("电流表1", "A")};
    for (int i = 1; i <= 7; ++i)
        e.parts << diagramPart(QStringLiteral("电阻%1").arg(i), QStringLiteral("R%1").arg(i));
    const NodeList prepared = {
        {{"电源1∧", "开关1∧"}},
        {{"开关1∨", "电灯1∧"}},
        {{"电灯1∨", "电阻1∧", "电阻2∧", "电灯2∧"}},
        {{"电阻1∨", "电阻2∨", "电阻3∧", "电阻4∧"}},
        {{"电阻3∨", "电阻5∧", "电阻6∧"}},
        {{"电阻4∨", "电阻5∨", "电阻7∧"}},
        {{"电阻6∨", "电阻7∨", "电流表1∧"}},
        {{"电流表1∨", "电源1∨"}},
    };
    // The virtual source with its switch, as the netlist makes it.
    e.virtualParts = {virtualRecord("拟电源1", kSourceCode, {"开关1∨", "电源1∧", ""}, 2, 1)};
    int counter = 1;
    NodeList nodes = {
        {{"拟电源1∧", "电灯1∧"}},  prepared.at(2), prepared.at(3), prepared.at(4), prepared.at(5), prepared.at(6),
        {{"电流表1∨", "拟电源1∨"}}};
    FreeBranchList removed;
    for (bool folded = true; folded;) {
        folded = foldSeries(nodes, FoldMode::Layout, e.virtualParts, counter);
        folded |= foldParallel(nodes, FoldMode::Layout, e.virtualParts, counter);
        if (!folded)
            folded = removeDanglingParts(nodes, FoldMode::Layout, e.virtualParts, removed);
        if (!folded)
            folded = foldBridge(nodes, FoldMode::Layout, e.virtualParts, counter);
    }
    e.finalNodes = nodes;
    for (qsizetype i = removed.size() - 1; i >= 0; --i)
        e.freeBranches << removed.at(i);
    for (const FreeBranch& branch : std::as_const(e.freeBranches))
        for (const NodeGroup& node : prepared)
            if (node.terminals.contains(branch.terminal)) {
                e.attachments << node.terminals;
                break;
            }
    return e;
}

struct Layout {
    int canvasWidth = 0;
    int canvasHeight = 0;
};

Layout layoutOf(const Example& e, const QString& topTerminal)
{
    const QString top = componentNameOfTerminal(topTerminal);
    double widestFree = 0, freeHeights = 0;
    for (const FreeBranch& b : e.freeBranches) {
        widestFree = maxTolerant(widestFree, b.width);
        freeHeights += b.height;
    }
    Layout l;
    l.canvasWidth = std::max(
        348, int(std::floor(maxTolerant(virtualPartWidth(top, e.virtualParts), widestFree) * kUnitWidth + 60)));
    l.canvasHeight =
        std::max(200, int(std::floor((virtualPartHeight(top, e.virtualParts) + freeHeights + 1) * kUnitHeight +
                                     15 * e.freeBranches.size() + 80)));
    return l;
}

// The diagram as the window lays it out: the top part, the return wires, the source row and the
// numbered free branches below.
void drawExample(DiagramContext& context, Example& e, const QString& topTerminal, const Layout& l)
{
    const QString sourceEnd = context.powerSide == 0 ? QStringLiteral("拟电源1∧") : QStringLiteral("拟电源1∨");
    const double topHeight = virtualPartHeight(componentNameOfTerminal(topTerminal), e.virtualParts);
    const int boxWidth = l.canvasWidth - 60;
    const int boxHeight = int(topHeight * kUnitHeight);
    drawDiagramPart(context, topTerminal, e.attachments, e.parts, e.virtualParts, 30, 30, boxWidth, boxHeight);
    context.setPenWidth(0);
    context.canvas.line(30, boxHeight / 2 + 30, 30, boxHeight + kUnitHeight / 2 + 50);
    context.canvas.line(l.canvasWidth - 30, boxHeight / 2 + 30, l.canvasWidth - 30, boxHeight + kUnitHeight / 2 + 50);
    drawDiagramPart(context, sourceEnd, e.attachments, e.parts, e.virtualParts, 30, boxHeight + 50, l.canvasWidth - 60,
                    kUnitHeight);
    context.canvas.setTextColour(kDiagramBlack);
    context.canvas.text(30, boxHeight + 95, QStringLiteral("相关编号游离电路："));
    int rowTop = boxHeight + 115;
    for (int i = 1; i <= e.freeBranches.size(); ++i) {
        const FreeBranch& b = e.freeBranches.at1(i);
        const double hi = b.height * kUnitHeight, wi = b.width * kUnitWidth;
        context.canvas.text(30, int(rowTop + hi / 2 - 6), QString::number(i));
        context.setPenWidth(0);
        context.canvas.ellipse(36, int(rowTop + hi / 2 - 2), 41, int(rowTop + hi / 2 + 3));
        drawDiagramPart(context, b.terminal, e.attachments, e.parts, e.virtualParts, 40, rowTop, wi, hi);
        rowTop += int(hi) + 15;
    }
}

QString topTerminalOf(const NodeList& nodes, const QString& sourceEnd)
{
    for (const NodeGroup& node : nodes)
        if (node.terminals.contains(sourceEnd))
            return otherPairMember(sourceEnd, node.terminals);
    return {};
}

// Drawn with the source's positive pole on either side: the second is the mirror image, every
// template's "∨" variant at work.
class RenderedDiagram : public testing::TestWithParam<int> {};

TEST_P(RenderedDiagram, SeriesParallelBridgeWithAFreeBranch)
{
    const int powerSide = GetParam();
    Example recorded = foldExample();
    ASSERT_EQ(recorded.finalNodes.size(), 2);
    ASSERT_EQ(recorded.freeBranches.size(), 1);
    const QString top =
        topTerminalOf(recorded.finalNodes, powerSide == 0 ? QStringLiteral("拟电源1∧") : QStringLiteral("拟电源1∨"));
    ASSERT_TRUE(top.startsWith(QStringLiteral("拟组件")));
    const Layout layout = layoutOf(recorded, top);

    // Drawn once on a recording canvas to know where things went …
    RecordingCanvas recording(layout.canvasWidth, layout.canvasHeight);
    DiagramSymbolPictures pictures;
    pictures.load();
    const OneBasedList<ThreeTerminalUse> table;
    DiagramContext recorder(recording, pictures, table);
    recorder.powerSide = powerSide;
    drawExample(recorder, recorded, top, layout);
    // Every part's picture: the cell and switch, lamp 1, seven resistors, the ammeter, lamp 2.
    QStringList pictureCalls = recording.calls().filter(QRegularExpression("^picture "));
    EXPECT_EQ(pictureCalls.size(), 12);
    EXPECT_TRUE(recorded.attachments.first().isEmpty());
    // The free branch's number stands once in the diagram, in grey, at lamp 1's end in its node.
    const QStringList calls = recording.calls();
    ASSERT_EQ(calls.count("textcolour #c0c0c0"), 1);
    const int greyText = calls.indexOf("textcolour #c0c0c0");
    EXPECT_TRUE(calls.at(greyText + 4).endsWith(" 1") && calls.at(greyText + 4).startsWith("text "))
        << calls.at(greyText + 4).toStdString();

    // … and once in pixels.
    Example painted = foldExample();
    PainterCanvas canvas(layout.canvasWidth, layout.canvasHeight);
    DiagramContext context(canvas, pictures, table);
    context.powerSide = powerSide;
    drawExample(context, painted, top, layout);
    const QImage& img = *canvas.image();
    const QString path = qEnvironmentVariable("QM_DIAGRAM_PNG");
    if (!path.isEmpty())
        img.save(QString(path).replace(QStringLiteral(".png"), QStringLiteral("-%1.png").arg(powerSide)));

    const auto black = [&](int x, int y) { return img.pixel(x, y) == qRgb(0, 0, 0); };
    for (const QString& call : recording.calls().filter(QRegularExpression("^dot "))) {
        const QStringList f = call.split(' ');
        const int x = f.at(1).toInt(), y = f.at(2).toInt();
        EXPECT_TRUE(black(x, y) && black(x - 2, y) && black(x + 2, y) && black(x, y - 2) && black(x, y + 2))
            << call.toStdString();
    }
    for (const QString& call : pictureCalls) {
        const QStringList f = call.split(' ');
        const int x = f.at(1).toInt(), y = f.at(2).toInt();
        EXPECT_TRUE(black(x + 1, y + 12) && black(x + 32, y + 12))
            << "leads meet the picture at " << call.toStdString();
    }
    EXPECT_TRUE(black(30, layout.canvasHeight / 3));  // the left return wire
    bool grey = false;
    for (int y = 0; y < img.height() && !grey; ++y)
        for (int x = 0; x < img.width() && !grey; ++x)
            grey = img.pixel(x, y) == qRgb(192, 192, 192);
    EXPECT_TRUE(grey) << "the grey mark of the free branch";
}

INSTANTIATE_TEST_SUITE_P(PowerSide, RenderedDiagram, testing::Values(0, 1));

}  // namespace
}  // namespace qm
