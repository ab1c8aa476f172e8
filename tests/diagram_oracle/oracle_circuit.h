// Experiments for the connectivity oracle, held as nodes of terminals so that one circuit can be
// put into another: a two-terminal block (a circuit whose source's ends are its ports) takes the
// place of a part with two ends, a three-terminal block (ports "T左∧", "T左∨", "T右∨") the place of
// a rheostat or double-throw switch.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "model/records.h"

namespace qm::oracle {

inline const QString kSourceId = QStringLiteral("电源1");
// The part standing for a three-terminal block's ports while the block is written on its own.
inline const QString kPortPart = QStringLiteral("T");

struct Circuit {
    QList<Component> parts;  // the source first
    QList<QStringList> nodes;  // terminals joined by wires, as the experiment names them
    QStringList dangling;  // terminals with a wire that ends in the air

    // The description the oracle prints: wires "from-to" ("to" "·" in the air), then after "|"
    // the states "id=state" of the parts not in state 0.
    QString describe() const;
    // The ids of the parts of a kind prefix ("电灯"), in order.
    QStringList idsOf(const QString& prefix) const;
};

// The inverse of describe(); every part of a known prefix gets its kind.
Circuit circuitFrom(const QString& description);

// An experiment the fold and the drawing take: the parts, each but the source labelled with
// letters in order (label -> id in labels), and the wires that chain every node, in the order
// the nodes list them.
struct Experiment {
    QList<Component> parts;
    QList<Wire> wires;
    QHash<QString, QString> labels;
    QString describe() const;
};
Experiment experimentOf(const Circuit& circuit);

// The host with the part `slot` taken out and the block in its place: the block's parts
// renumbered after the host's, its source ends (a two-terminal block) or the ends of kPortPart
// (a three-terminal block) joined to the nodes the slot's ends stood in. `flip` joins the
// block's first port to the slot's second end (for three-terminal ones: its left and right).
// A three-terminal slot's middle may stand on either of its two positions.
Circuit substitute(const Circuit& host, const QString& slot, const Circuit& block, bool flip = false);

// The host with every terminal of the source's two ends exchanged: the circuit turned round.
Circuit withSourceTurned(const Circuit& circuit);

}  // namespace qm::oracle
