/*
 * Totals what a document holds against the loader's limits, record by record, into one LimitUsage,
 * and turns the first limit passed into an editor's refusal. The add functions are shared: usageOf
 * runs them over every stored part, wire and note, and an editor runs one more of them on the
 * whole document's usage to ask whether an addition still fits. limitRefusal compares the counts
 * in a fixed order, and renameRefusal adjusts a whole usage by what a rename changes before asking
 * it.
 */
#include "model/edit_limits.h"

#include <algorithm>

#include "model/components.h"
#include "model/field_ranges.h"
#include "model/kind_rules.h"
#include "model/limit_texts.h"

namespace qm {

namespace {

// The header names the document's kind ("实验" or "手绘"), read as a text like any other.
constexpr qsizetype kHeaderText = 2;

// Each of the junction's three lists is measured on its own for busiestJunction, so a junction
// with 600 starting wires and 600 terminals holds 600 there, while allWirePoints takes all 1,200.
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

// Templated on the containers so both document types share one count; the header's characters are
// counted once, before any record.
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
    // An empty pending wire adds nothing, not even to the wire count.
    if (!doc.boardPendingWire.points.isEmpty())
        addWire(u, doc.boardPendingWire);
    return u;
}

QString limitRefusal(const LimitUsage& u)
{
    const std::pair<qint64, Limit> checks[] = {
        {u.parts, Limit::Parts},
        {u.highestSerial, Limit::Serial},
        {u.wires, Limit::Wires},
        {u.highestWireNumber, Limit::WireNumber},
        {u.longestWire, Limit::WirePoints},
        {u.junctions, Limit::Junctions},
        {u.busiestJunction, Limit::JunctionEnds},
        {u.allWirePoints, Limit::AllWirePoints},
        {u.notes, Limit::Notes},
        {u.arrows, Limit::Arrows},
        {u.text, Limit::AllText},
    };
    // The first limit passed in this order is the one refused, and a count equal to its limit
    // still passes. Every limit checked here has a refusal wording, so a passed one never yields
    // an empty text.
    for (const auto& [held, which] : checks)
        if (held > limitValue(which))
            return limitRefusal(which);
    return QString();
}

QString renameRefusal(const ExperimentDocument& doc, const Component& part, const QString& newId,
                      const QString& newKind)
{
    // The loader refuses a second part of one id: their terminals would merge into one.
    if (newId != part.id)
        for (const Component& c : doc.componentList)
            if (c.id == newId)
                return QStringLiteral("改动后将有两个元件的编号都是“%1”，不能这样改动。").arg(newId);
    LimitUsage u = limitUsage(doc);
    const qsizetype ends = wireEndsNaming(doc.wireList, part.id);
    // Each renamed wire end changes by as many characters as the id does: turning "电灯1" into
    // "电灯12" with two wire ends on it adds 1 × (1 + 2) = 3 characters, plus any change in the
    // kind's length.
    u.text += (newId.size() - part.id.size()) * (1 + ends) + newKind.size() - part.kind.size();
    u.highestSerial = std::max(u.highestSerial, serialOfId(newId));
    return limitRefusal(u);
}

}  // namespace qm
