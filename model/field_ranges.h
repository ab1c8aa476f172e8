// What each integer field of a document may hold once read from a file. Every integer the
// loader reads goes through one of these rules, so nothing later computes with a value no
// editing could have made. A field with a natural range is brought to its nearest end; a
// field whose other values would mean something else (an identity) makes the whole text
// unreadable. Coordinates stay so far inside int that sums and differences of a few of them,
// or one times a grid cell, cannot overflow.
#pragma once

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

}  // namespace qm
