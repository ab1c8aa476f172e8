// One folded experiment drawn as the diagram window draws it, on a recording canvas, and the
// circuit read back from the drawing held against the prepared netlist: every part drawn once,
// every connection there, none more, and none of the drawing faults the reader finds.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>

#include "diagram/diagram_driver.h"

namespace qm {
class DiagramSymbolPictures;
}

namespace qm::oracle {

// Told of every part the drawer enters (DiagramContext::partEntered).
using PartEntered = std::function<void(const QString& kindCode, const QString& terminal, int middleLeadDown,
                                       const QString& side, int depth)>;

// powerSide 0 puts the source's positive pole on the left. labels: label -> part id. Empty when
// the drawing is the circuit; a layout that draws nothing gives no faults.
QStringList drawingFaults(const FoldedDiagram& diagram, const QHash<QString, QString>& labels,
                          const DiagramSymbolPictures& pictures, int powerSide, const PartEntered& entered = {});

// The kind of a fault as the tallies count it: "extra connection", "gap", "text on a line" ...
QString faultKind(const QString& fault);

// A template fault still open, by the kind of fault and the codes whose drawings show it. A
// drawing whose every fault is explained by rows of this table is counted apart instead of
// failing; the kind-code test fails when a row's example no longer shows its fault (mended: take the
// row out), and every test fails on a fault no row explains.
struct KnownOpen {
    const char* kind;  // as faultKind() names it
    const char* codes;  // any of these in the fold; empty for any drawing
    const char* example;  // a circuit (oracle::Circuit::describe()) drawn with it on some power side
    const char* reason;
};
std::span<const KnownOpen> knownOpenFaults();

// The rows (indices into knownOpenFaults()) that explain every fault, or nothing when some fault
// is not a known open one.
std::optional<QList<int>> knownOpenRows(const QStringList& faults, const FoldedDiagram& diagram);

// The picture and the calls of the same drawing, with its faults, for a look by hand:
// stem.png and stem.txt.
void dumpDrawing(const FoldedDiagram& diagram, const QString& description, const QHash<QString, QString>& labels,
                 const DiagramSymbolPictures& pictures, int powerSide, const QString& stem);

}  // namespace qm::oracle
