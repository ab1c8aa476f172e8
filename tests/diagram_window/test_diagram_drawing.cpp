// The drawing of folded diagrams, followed call by call on a recording canvas and in pixels.
#include <QRegularExpression>

#include "diagram/drawer/diagram_context.h"
#include "diagram/window/diagram_drawing.h"
#include "diagram_window_rig.h"
#include "platform/canvas.h"

namespace qm {
namespace {

using test::diagramPart;
using test::diagramWire;

struct Drawn {
    QStringList calls;
    QImage image;
};

// Folds the experiment and draws it as the window does, once recorded and once in pixels.
Drawn draw(const ExperimentDocument& doc, int powerSide)
{
    Drawn out;
    DiagramSymbolPictures pictures;
    pictures.load();
    for (const bool recording : {true, false}) {
        FoldedDiagram d = foldDiagram(1, doc.componentList, doc.wireList, {});
        const DiagramLayout l = layoutDiagram(d, powerSide, 96, 56);
        RecordingCanvas recorder(l.canvasWidth, l.canvasHeight);
        PainterCanvas painter(l.canvasWidth, l.canvasHeight);
        Canvas& canvas = recording ? static_cast<Canvas&>(recorder) : painter;
        DiagramContext context(canvas, pictures, d.threeTerminalTable);
        context.powerSide = powerSide;
        drawFoldedDiagram(context, d, l, 96, 56);
        if (recording)
            out.calls = recorder.calls();
        else
            out.image = *painter.image();
    }
    return out;
}

QStringList matching(const QStringList& calls, const QString& pattern)
{
    return calls.filter(QRegularExpression(pattern));
}

// The x of the label text, or -1.
int labelX(const QStringList& calls, const QString& label)
{
    const QStringList found = matching(calls, QStringLiteral("^text \\d+ \\d+ %1$").arg(label));
    return found.size() == 1 ? found.first().split(QLatin1Char(' ')).at(1).toInt() : -1;
}

TEST(DiagramDrawing, CircuitHasTheTopPartTheReturnWiresAndTheSourceRow)
{
    ExperimentDocument doc;
    test::lampSwitchResistor(doc);
    const Drawn left = draw(doc, 0);
    EXPECT_EQ(matching(left.calls, "^line (30|318) \\d+ \\1 "),
              (QStringList{"line 30 58 30 134", "line 318 58 318 134"}));
    // Lamp before resistor across the top, switch before cell in the source row.
    EXPECT_LT(labelX(left.calls, "L"), labelX(left.calls, "R"));
    EXPECT_LT(labelX(left.calls, "S"), 174);
    EXPECT_EQ(matching(left.calls, "^picture ").size(), 4);

    // With the positive pole on the right, both rows are entered from their other ends.
    const Drawn right = draw(doc, 1);
    EXPECT_GT(labelX(right.calls, "L"), labelX(right.calls, "R"));
    EXPECT_GT(labelX(right.calls, "S"), 174);
    EXPECT_EQ(qGray(left.image.pixel(30, 100)), 0);
    EXPECT_EQ(qGray(right.image.pixel(318, 100)), 0);
}

TEST(DiagramDrawing, ShortedSourceHasItsWireClosedAtBothCorners)
{
    ExperimentDocument doc;
    doc.componentList = {diagramPart("电源1", kind::PowerSource, "E")};
    doc.wireList = {diagramWire("电源1∧", "电源1∨")};
    const Drawn d = draw(doc, 0);
    // The source row's leads reach x 30 and 318 at y 58; the wire hangs under them.
    EXPECT_EQ(matching(d.calls, "^line ").mid(2),
              (QStringList{"line 30 58 30 78", "line 318 58 318 78", "line 30 78 319 78"}));
    for (const QPoint corner : {QPoint(30, 78), QPoint(318, 78), QPoint(30, 58), QPoint(318, 58)})
        EXPECT_EQ(qGray(d.image.pixel(corner)), 0) << corner.x() << "," << corner.y();
    EXPECT_EQ(matching(d.calls, "^picture ").size(), 1);
}

TEST(DiagramDrawing, OpenSourceIsDrawnAloneWithoutWires)
{
    ExperimentDocument doc;
    doc.componentList = {diagramPart("电源1", kind::PowerSource, "E")};
    const Drawn d = draw(doc, 0);
    EXPECT_TRUE(matching(d.calls, "^line 30 58 30 |^line \\d+ 78 ").isEmpty());
    EXPECT_EQ(matching(d.calls, "^picture ").size(), 1);
    EXPECT_GT(test::darkPixels(d.image, {30, 30, 288, 56}), 20);
}

TEST(DiagramDrawing, FreeBranchesAreListedWithTheirNumbersAndRings)
{
    ExperimentDocument doc;
    test::lampSwitchResistor(doc);
    doc.componentList << diagramPart("电阻2", kind::Resistor, "R2") << diagramPart("电阻3", kind::Resistor, "R3");
    doc.wireList << diagramWire("电灯1∧", "电阻2∧") << diagramWire("电阻1∨", "电阻3∧");
    const Drawn d = draw(doc, 0);
    // Title 45 px under the source row; each row 56 px high and 15 px apart. The resistor on the
    // positive node was taken out first, so the one at the resistor's far end is number 1.
    EXPECT_EQ(matching(d.calls, "^text 30 "),
              (QStringList{"text 30 151 相关编号游离电路：", "text 30 193 1", "text 30 264 2"}));
    EXPECT_EQ(matching(d.calls, "^ellipse 36 "), (QStringList{"ellipse 36 197 41 202", "ellipse 36 268 41 273"}));
    EXPECT_EQ(matching(d.calls, "^picture 71 "), (QStringList{"picture 71 187 34x24", "picture 71 258 34x24"}));
    const qsizetype r3 = d.calls.indexOf("text 80 173 R"), r2 = d.calls.indexOf("text 80 244 R");
    ASSERT_GE(r3, 0);
    ASSERT_GT(r2, r3);
    EXPECT_GT(d.calls.indexOf("text 91 176 3"), r3);  // R3's subscript
    EXPECT_GT(d.calls.indexOf("text 91 247 2"), r2);
    // The same numbers where the branches hung, in grey: 2 at the lamp's left end, 1 at the
    // resistor's right end.
    EXPECT_TRUE(d.calls.contains("text 46 33 2"));
    EXPECT_TRUE(d.calls.contains("text 298 33 1"));
    EXPECT_EQ(d.image.height(), (1 + 2 + 1) * 56 + 30 + 80);
}

// The font the canvas writes in at a call: the last one set before it.
QString fontAt(const QStringList& calls, qsizetype at)
{
    for (qsizetype i = at - 1; i >= 0; --i)
        if (calls.at(i).startsWith("font "))
            return calls.at(i);
    return {};
}

TEST(DiagramDrawing, FreeBranchListIsWrittenInTheFontTheLastSymbolLeft)
{
    ExperimentDocument doc;
    test::lampSwitchResistor(doc);
    doc.componentList << diagramPart("电阻2", kind::Resistor, "R2") << diagramPart("电阻3", kind::Resistor, "R3");
    doc.componentList[0].labelIsAscii = 1;
    doc.wireList << diagramWire("电灯1∧", "电阻2∧") << diagramWire("电阻1∨", "电阻3∧");
    const Drawn d = draw(doc, 0);
    const struct {
        const char* text;
        const char* font;
    } written[] = {
        {"text 30 151 相关编号游离电路：", "font Arial 11 0"},  // the source's: an ASCII label, though not drawn
        {"text 30 193 1", "font Arial 11 0"},
        {"text 30 264 2", "font Arial 8 0"},  // branch 1's subscript digit
    };
    for (const auto& w : written) {
        const qsizetype at = d.calls.indexOf(w.text);
        ASSERT_GE(at, 0) << w.text;
        EXPECT_EQ(fontAt(d.calls, at), w.font) << w.text;
    }
}

}  // namespace
}  // namespace qm
