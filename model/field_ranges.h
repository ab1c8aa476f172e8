// What each integer field of a document may hold once read from a file. Every integer the
// loader reads goes through one of these rules, so nothing later computes with a value no
// editing could have made. A field with a natural range is brought to its nearest end; a
// field whose other values would mean something else (an identity) makes the whole text
// unreadable. Coordinates stay so far inside int that sums and differences of a few of them,
// or one times a grid cell, cannot overflow.
#pragma once

#include <QtGlobal>

#include <algorithm>

#include "model/records.h"

namespace qm {

enum class OutOfRange { Clamp, Refuse };

struct FieldRange {
    int low;
    int high;
    OutOfRange rule;
};

inline constexpr int kFarthestCoordinate = 1'000'000;

namespace field {
// Parts' x and y, probe tips, wire points, junction points, notes' and arrows' corners, arrow vectors.
inline constexpr FieldRange coordinate{-kFarthestCoordinate, kFarthestCoordinate, OutOfRange::Clamp};
// Their meaning depends on the kind (positions, brightness, clip offsets in pixels).
inline constexpr FieldRange state{-kFarthestCoordinate, kFarthestCoordinate, OutOfRange::Clamp};
inline constexpr FieldRange picture{0, 64, OutOfRange::Clamp};  // the board's shape codes
inline constexpr FieldRange colour{0, 0xFFFFFF, OutOfRange::Clamp};  // 0xBBGGRR
inline constexpr FieldRange noteSize{0, kFarthestCoordinate,
                                     OutOfRange::Clamp};  // width, height, character width, line height
inline constexpr FieldRange fontAngle{-3600, 3600, OutOfRange::Clamp};  // tenths of a degree
inline constexpr FieldRange fontSize{1, 500, OutOfRange::Clamp};  // points
inline constexpr FieldRange arrowStyle{0, 1, OutOfRange::Clamp};
inline constexpr FieldRange arrowHead{0, 200, OutOfRange::Clamp};  // pixels
inline constexpr FieldRange arrowShaft{0, 100, OutOfRange::Clamp};
// Wire numbers name wires in junctions; every new wire takes the highest plus one.
inline constexpr FieldRange wireNumber{0, 1'000'000'000, OutOfRange::Refuse};
// Counts of records and list entries; the fields that follow bound them further.
inline constexpr FieldRange count{0, 1'000'000'000, OutOfRange::Refuse};
}  // namespace field

// What no experiment or drawing comes near. A school experiment has a few dozen parts and wires
// and a few short notes; a file past any of these was not made by the editors and is refused
// whole, before it costs more time or memory than a real one could. Each stands a hundred times
// or more above real work, so no saved work is ever refused.
namespace limit {
inline constexpr int parts = 5'000;  // parts of one experiment or drawing
inline constexpr int wires = 10'000;
inline constexpr int junctions = 20'000;  // the board's: at most a few per wire
inline constexpr int notes = 1'000;
inline constexpr int arrows = 1'000;
// Points of one wire: the canvas adds one per mouse move, so a slow hand-routed wire has some
// hundreds; this is minutes of dragging without a pause.
inline constexpr int wirePoints = 50'000;
inline constexpr int junctionEnds = 1'000;  // wire ends and terminals meeting at one junction
inline constexpr qsizetype textLength = 1'000;  // an id, label, kind, font name or wire end, in characters
inline constexpr qsizetype noteLength = 100'000;  // one note's text: some fifty printed pages
// All of them together: what one repaint draws stays within what a canvas can show at once.
inline constexpr qsizetype allText = 1'000'000;  // characters of every text, labels and notes alike
inline constexpr qsizetype allWirePoints = 200'000;  // and the board's junction ends, wires and terminals
// The number in a part's id: a counter a new part raises by one never comes near the end of int.
inline constexpr int serial = 1'000'000;
// The most fields of one record: a wire of the most points, or a junction of the most ends.
inline constexpr qsizetype fields = std::max(5 + 2 * qsizetype(wirePoints), 6 + 3 * qsizetype(junctionEnds));
}  // namespace limit

// Which of the limits above a text passed: each is refused with a message of its own.
enum class Limit {
    None,
    Parts,
    Wires,
    Junctions,
    Notes,
    Arrows,
    WirePoints,
    JunctionEnds,
    TextLength,
    NoteLength,
    AllText,
    AllWirePoints,
    Serial,
    Fields,
    // The board's wire numbers: the loader reads a larger one as damage, the editors refuse it as a limit.
    WireNumber,
};

constexpr qint64 limitValue(Limit which)
{
    switch (which) {
    case Limit::None:
        break;
    case Limit::Parts:
        return limit::parts;
    case Limit::Wires:
        return limit::wires;
    case Limit::Junctions:
        return limit::junctions;
    case Limit::Notes:
        return limit::notes;
    case Limit::Arrows:
        return limit::arrows;
    case Limit::WirePoints:
        return limit::wirePoints;
    case Limit::JunctionEnds:
        return limit::junctionEnds;
    case Limit::TextLength:
        return limit::textLength;
    case Limit::NoteLength:
        return limit::noteLength;
    case Limit::AllText:
        return limit::allText;
    case Limit::AllWirePoints:
        return limit::allWirePoints;
    case Limit::Serial:
        return limit::serial;
    case Limit::Fields:
        return limit::fields;
    case Limit::WireNumber:
        return field::wireNumber.high;
    }
    return 0;
}

// A state field to which a kind gives a meaning for each value of a range on the experiment
// canvas: the editors never leave it, and the solver and the pictures would read any other value
// as something else (a contact of 150 as 100, a resistor state of 9 as whole). Kinds and fields
// not listed keep field::state. On the board `state` follows the shape code instead.
struct KindState {
    const QString& kind;
    bool second;  // `state2` rather than `state`
    int low;
    int high;
    const char16_t* name;  // as a message names the field
};

// clang-format off
inline constexpr KindState kindStates[] = {
    {kind::PowerSource,     false, 0,  7,   u"电池类型"},
    {kind::PowerSource,     true,  0,  1,   u"极性"},
    {kind::Switch,          false, 0,  1,   u"开合状态"},
    {kind::DoubleThrow,     false, 0,  3,   u"开合状态"},
    {kind::Lamp,            false, -1, 7,   u"元件状态"},
    {kind::TemperatureLamp, false, -1, 7,   u"元件状态"},
    {kind::Resistor,        false, -1, 1,   u"元件状态"},
    {kind::Rheostat,        false, 0,  100, u"滑片位置"},
    {kind::Diode,           true,  0,  1,   u"极性"},
    {kind::AmmeterDual,     false, 0,  2,   u"所用量程"},
    {kind::VoltmeterDual,   false, 0,  2,   u"所用量程"},
    {kind::AmmeterSingle,   true,  1,  10,  u"调零螺丝"},
    {kind::AmmeterDual,     true,  1,  10,  u"调零螺丝"},
    {kind::VoltmeterSingle, true,  1,  10,  u"调零螺丝"},
    {kind::VoltmeterDual,   true,  1,  10,  u"调零螺丝"},
    {kind::Galvanometer,    true,  1,  10,  u"调零螺丝"},
    {kind::Flask,           true,  0,  1,   u"温度计"},
};
// clang-format on

}  // namespace qm
