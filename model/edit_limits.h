// What a document holds against the loader's limits (model/field_ranges.h), counted as the
// loader counts, so that an editor stops an edit that would make a document no one could open
// again: every undo snapshot and every save then reads back.
#pragma once

#include <QString>

#include "model/document.h"

namespace qm {

struct LimitUsage {
    qsizetype parts = 0;
    qsizetype wires = 0;
    qsizetype junctions = 0;
    qsizetype notes = 0;
    qsizetype arrows = 0;
    qsizetype text = 0;  // characters of every text, the header's included
    qsizetype allWirePoints = 0;  // points of every wire and entries of every junction list
    qsizetype longestWire = 0;  // points of one wire
    qsizetype busiestJunction = 0;  // entries of one list of one junction
    int highestSerial = 0;  // the number in a part's id
    int highestWireNumber = 0;  // the board's wire numbers, in wires and junctions
};

LimitUsage limitUsage(const ExperimentDocument& doc);
// The pending wire counts as drawn: it is stored as it stands.
LimitUsage limitUsage(const BoardDocument& doc);

// What one more record adds.
void addPart(LimitUsage& usage, const Component& part);
void addWire(LimitUsage& usage, const Wire& wire);
void addNote(LimitUsage& usage, const Annotation& note);
void addArrow(LimitUsage& usage);

// Empty within every limit; else a sentence for a message naming the limit passed and its number.
QString limitRefusal(const LimitUsage& usage);

// The refusal of giving the experiment's part a new id and kind, with the wire ends on its
// terminals renamed as renameWireTerminals renames them; also of an id another part holds.
QString renameRefusal(const ExperimentDocument& doc, const Component& part, const QString& newId,
                      const QString& newKind);

// The refusal of an edit that adds to the document what `add` adds to its usage.
template <typename Document, typename Add>
QString refusalOfAddition(const Document& doc, Add add)
{
    LimitUsage usage = limitUsage(doc);
    add(usage);
    return limitRefusal(usage);
}

}  // namespace qm
