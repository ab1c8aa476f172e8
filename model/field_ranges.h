// What each integer field of a document may hold once read from a file. Every integer the
// loader reads goes through one of these rules, so nothing later computes with a value no
// editing could have made. A field with a natural range is brought to its nearest end; a
// field whose other values would mean something else (an identity) makes the whole text
// unreadable. Coordinates stay so far inside int that sums and differences of a few of them,
// or one times a grid cell, cannot overflow.
#pragma once

#include <QtGlobal>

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
}  // namespace limit

}  // namespace qm
