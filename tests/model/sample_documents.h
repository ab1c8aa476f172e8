// Small whole documents for the file tests and the fuzz seeds.
#pragma once

#include "model/components.h"
#include "model/document.h"

namespace qm::test {

// initComponent is given the list as it stands before the append, so the new part is not yet in
// it.
template <typename List>
void addPart(List& list, const QString& kindText, int mode, int serial, int x, int y)
{
    Component c;
    initComponent(kindText, list, mode, serial, x, y, c);
    list.append(c);
}

inline Wire sampleWire(int number, QList<QPoint> points, const QString& from, const QString& to)
{
    Wire w;
    w.number = number;
    w.points = std::move(points);
    w.colour = 0x0000FF;
    w.startTerminal = from;
    w.endTerminal = to;
    return w;
}

inline Annotation sampleNote(int x, int y)
{
    Annotation a;
    a.x = x;
    a.y = y;
    a.width = 120;
    a.height = 40;
    a.charWidth = 12;
    a.lineHeight = 18;
    a.colour = 0xFF0000;
    // The separators of the document text and a line break must survive.
    a.text = QStringLiteral("串联电路‖第一行\r\n第二行：电压(Ⅴ) 1.5 真|假");
    return a;
}

inline ExperimentDocument sampleExperiment()
{
    ExperimentDocument doc;
    // Four parts at experiment coordinates. Both experiment wires below use number 0, while the
    // board wires are numbered 1 and 2.
    addPart(doc.componentList, kind::PowerSource, kExperimentMode, 1, 40, 300);
    addPart(doc.componentList, kind::Switch, kExperimentMode, 1, 200, 300);
    addPart(doc.componentList, kind::Lamp, kExperimentMode, 1, 200, 100);
    addPart(doc.componentList, kind::Multimeter, kExperimentMode, 1, 500, 200);
    doc.wireList.append(
        sampleWire(0, {{60, 320}, {60, 200}, {210, 200}}, QStringLiteral("电源1∧"), QStringLiteral("电灯1∧")));
    doc.wireList.append(sampleWire(0, {{220, 150}, {220, 310}}, QStringLiteral("电灯1∨"), QStringLiteral("开关1∧")));
    doc.annotationList.append(sampleNote(300, 40));
    doc.arrowList.append(Arrow{.x = 320, .y = 90, .dx = -40, .dy = 30});
    return doc;
}

inline BoardDocument sampleBoard()
{
    BoardDocument doc;
    addPart(doc.boardParts, kind::PowerSource, kBoardMode, 1, 3, 6);
    addPart(doc.boardParts, kind::Lamp, kBoardMode, 1, 9, 6);
    // Board wires carry no terminal names; the junction at (4, 6), where wire 1 starts, holds the
    // terminal instead.
    doc.boardWires.append(sampleWire(1, {{4, 6}, {4, 3}, {10, 3}, {10, 6}}, QString(), QString()));
    doc.boardWires.append(sampleWire(2, {{4, 9}, {4, 11}, {10, 11}, {10, 9}}, QString(), QString()));
    JunctionNode junction;
    junction.point = QPoint(4, 6);
    junction.startingWires = {1};
    junction.terminals = {QStringLiteral("电源1∧")};
    doc.boardJunctions.append(junction);
    doc.boardAnnotations.append(sampleNote(5, 1));
    doc.boardArrows.append(Arrow{.x = 2, .y = 2, .dx = 3, .dy = 1});
    // Matches the highest number given to a board wire above.
    doc.boardHighestWireNumber = 2;
    return doc;
}

}  // namespace qm::test
