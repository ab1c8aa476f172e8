#include "model/edit_limits.h"

#include <algorithm>

#include "model/components.h"
#include "model/field_ranges.h"

namespace qm {

namespace {

// The header names the document's kind ("实验" or "手绘"), read as a text like any other.
constexpr qsizetype kHeaderText = 2;

void addJunction(LimitUsage& u, const JunctionNode& j)
{
    ++u.junctions;
    for (const QList<int>* list : {&j.startingWires, &j.endingWires}) {
        u.allWirePoints += list->size();
        u.busiestJunction = std::max(u.busiestJunction, list->size());
        for (int n : *list)
            u.highestWireNumber = std::max(u.highestWireNumber, n);
    }
    u.allWirePoints += j.terminals.size();
    u.busiestJunction = std::max(u.busiestJunction, j.terminals.size());
    for (const QString& t : j.terminals)
        u.text += t.size();
}

template <typename Parts, typename Wires, typename Notes, typename Arrows>
LimitUsage usageOf(const Parts& parts, const Wires& wires, const Notes& notes, const Arrows& arrows)
{
    LimitUsage u;
    u.text = kHeaderText;
    for (const Component& c : parts)
        addPart(u, c);
    for (const Wire& w : wires)
        addWire(u, w);
    for (const Annotation& n : notes)
        addNote(u, n);
    u.arrows = arrows.size();
    return u;
}

}  // namespace

void addPart(LimitUsage& u, const Component& part)
{
    ++u.parts;
    u.text += part.id.size() + part.label.size() + part.kind.size();
    u.highestSerial = std::max(u.highestSerial, serialOfId(part.id));
}

void addWire(LimitUsage& u, const Wire& wire)
{
    ++u.wires;
    u.allWirePoints += wire.points.size();
    u.longestWire = std::max(u.longestWire, wire.points.size());
    u.text += wire.startTerminal.size() + wire.endTerminal.size();
    u.highestWireNumber = std::max(u.highestWireNumber, wire.number);
}

void addNote(LimitUsage& u, const Annotation& note)
{
    ++u.notes;
    u.text += note.font.faceName.size() + note.text.size();
}

void addArrow(LimitUsage& u) { ++u.arrows; }

LimitUsage limitUsage(const ExperimentDocument& doc)
{
    return usageOf(doc.componentList, doc.wireList, doc.annotationList, doc.arrowList);
}

LimitUsage limitUsage(const BoardDocument& doc)
{
    LimitUsage u = usageOf(doc.boardParts, doc.boardWires, doc.boardAnnotations, doc.boardArrows);
    for (const JunctionNode& j : doc.boardJunctions)
        addJunction(u, j);
    if (!doc.boardPendingWire.points.isEmpty())
        addWire(u, doc.boardPendingWire);
    return u;
}

QString limitRefusal(const LimitUsage& u)
{
    struct Check {
        qint64 held;
        qint64 most;
        const char* text;  // %1: the limit as the message names it
        qint64 named;
    };
    // clang-format off
    const Check checks[] = {
        {u.parts, limit::parts, "元件数已达上限 %1 个，不能再添加元件。", limit::parts},
        {u.highestSerial, limit::serial, "元件编号已达上限 %1，不能再添加这种元件。", limit::serial},
        {u.wires, limit::wires, "导线数已达上限 %1 条，不能再添加导线。", limit::wires},
        {u.highestWireNumber, field::wireNumber.high, "导线编号已达上限 %1，不能再添加导线。", field::wireNumber.high},
        {u.longestWire, limit::wirePoints, "一根导线最多 %1 个点，这根导线的点太多，不能添加。", limit::wirePoints},
        {u.junctions, limit::junctions, "连接点数已达上限 %1 个，不能再连接。", limit::junctions},
        {u.busiestJunction, limit::junctionEnds, "一个连接点最多连接 %1 个导线端或接线端，不能再连接。",
         limit::junctionEnds},
        {u.allWirePoints, limit::allWirePoints, "所有导线的点与连接合计已达上限 %1 个，不能再添加。",
         limit::allWirePoints},
        {u.notes, limit::notes, "注释数已达上限 %1 条，不能再添加注释。", limit::notes},
        {u.arrows, limit::arrows, "箭头数已达上限 %1 个，不能再添加箭头。", limit::arrows},
        {u.text, limit::allText, "所有文字合计已达上限 %1 万字，不能再添加。", limit::allText / 10'000},
    };
    // clang-format on
    for (const Check& c : checks)
        if (c.held > c.most)
            return QString::fromUtf8(c.text).arg(c.named);
    return QString();
}

}  // namespace qm
