// Random experiments for the solver's cross-checks and its benchmark: terminal posts as nodes, a
// spanning tree of resistors so every node is tied to the rest, then parts between random nodes.
// Ideal elements (sources without internal resistance, ideal ammeters, closed contacts) never close a
// loop among themselves, so every circuit has one finite solution, also for ngspice.
#pragma once

#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "model/document.h"

namespace qm::test {

// Builds a random experiment document and keeps, next to it, a record of which nodes each part's
// terminals were wired to. CircuitGenerator::make resets its state, adds one terminal post per
// node, ties the nodes together with resistors, and then adds a source followed by randomly drawn
// parts. Each part goes through place, which appends the component, a PlacedPart entry and one
// wire per terminal. The ideal_ array is a union-find over nodes that every ideal element joins,
// so addRandom may also be called after make on the same circuit. All choices come from the one
// seeded engine.
enum class RandomPart {
    Resistor,
    Source,
    IdealAmmeter,
    RealAmmeter,
    IdealVoltmeter,
    RealVoltmeter,
    Switch,
    Rheostat,
    DoubleThrow,
    Lamp,
    Diode,
    Motor,
    Bell,
    TemperatureLamp
};

struct PlacedPart {
    RandomPart type;
    QString id;
    // c stays -1 except for Rheostat and DoubleThrow, which use a third terminal.
    int a = 0, b = 0, c = -1;  // node of ∧ (左∧), of ∨ (右∨), of the slider or common terminal
};

// parts holds only the placed parts, in placement order, and not the terminal posts.
struct RandomCircuit {
    ExperimentDocument doc;
    int nodes = 0;
    std::vector<PlacedPart> parts;
};

class CircuitGenerator {
public:
    // The same seed and the same sequence of calls give the same circuit.
    explicit CircuitGenerator(unsigned seed) : rng_(seed) {}

    // Nodes are zero-based and labels one-based, so node 0 maps to 接线柱1∧, the post id from make
    // followed by ∧.
    static QString postTerminal(int node) { return QStringLiteral("接线柱%1∧").arg(node + 1); }

    // `types` lists what may be drawn besides the spanning resistors, each equally likely.
    RandomCircuit make(int nodes, int extraParts, const std::vector<RandomPart>& types)
    {
        RandomCircuit out;
        out.nodes = nodes;
        // Each node starts as its own root, and this must happen before any place call, because
        // place reads ideal_.
        ideal_ = std::vector<int>(nodes);
        std::iota(ideal_.begin(), ideal_.end(), 0);
        for (int n = 0; n < nodes; ++n) {
            Component post;
            post.kind = kind::TerminalPost;
            post.id = QStringLiteral("接线柱%1").arg(n + 1);
            out.doc.componentList.append(post);
        }
        // Node n attaches to a random earlier node, so nodes 0..n stay connected; for example,
        // node 2 joins node 0 or node 1. These resistors never touch ideal_.
        for (int n = 1; n < nodes; ++n)
            place(out, RandomPart::Resistor, pick(0, n - 1), n);
        bool haveSource = false;
        for (int i = 0; i < extraParts; ++i) {
            // The first extra part is always a Source, and only later draws use types, which must
            // then be non-empty.
            RandomPart type = haveSource ? types[pick(0, int(types.size()) - 1)] : RandomPart::Source;
            // At most one TemperatureLamp is placed per document, using the flag that place sets.
            if (type == RandomPart::TemperatureLamp && out.doc.hasTemperatureLamp)
                type = RandomPart::Lamp;
            addRandom(out, type);
            haveSource = true;
        }
        return out;
    }

    double logUniform(double low, double high)
    {
        // The draw is uniform in log space, so each decade is equally likely; for 1 to 1e4, each
        // of the four decades gets 1/4. Both bounds must be positive.
        return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(rng_));
    }

    // Both bounds are inclusive.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    // Places one part of the given type between two distinct random nodes.
    void addRandom(RandomCircuit& out, RandomPart type)
    {
        const int a = pick(0, out.nodes - 1);
        // b is drawn from nodes-1 values and shifted past a, so b never equals a. With nodes=4 and
        // a=2, a draw of 2 becomes 3 and a draw of 1 stays 1. At least two nodes are required.
        int b = pick(0, out.nodes - 2);
        b += b >= a ? 1 : 0;
        place(out, type, a, b);
    }

private:
    int findIdeal(int v)
    {
        // This uses path halving, where each visited node is re-pointed to its grandparent.
        while (ideal_[v] != v)
            v = ideal_[v] = ideal_[ideal_[v]];
        return v;
    }

    // True when an ideal element between a and b keeps the ideal elements free of loops.
    bool takeIdeal(int a, int b)
    {
        const int ra = findIdeal(a), rb = findIdeal(b);
        // Equal roots mean a and b are already linked by ideal elements, so one more would close a
        // loop.
        if (ra == rb)
            return false;
        ideal_[ra] = rb;
        return true;
    }

    void wire(RandomCircuit& out, const QString& terminal, int node)
    {
        Wire w;
        w.points = {QPoint(0, 0), QPoint(1, 1)};
        w.startTerminal = terminal;
        w.endTerminal = postTerminal(node);
        out.doc.wireList.append(w);
    }

    void place(RandomCircuit& out, RandomPart type, int a, int b)
    {
        Component c;
        c.value = 230.8;
        PlacedPart placed{type, QString(), a, b};
        const int serial = int(out.parts.size()) + 1;
        switch (type) {
        case RandomPart::Resistor:
            c.kind = kind::Resistor;
            c.resistance = logUniform(1.0, 1e4);
            break;
        case RandomPart::Source:
            c.kind = kind::PowerSource;
            c.value = std::uniform_real_distribution<double>(0.5, 12.0)(rng_);
            // The && short-circuits, so the sets merge only when the source really becomes ideal.
            // A refused source gets 0.1 to 10 internal resistance instead.
            c.resistance = pick(0, 1) && takeIdeal(a, b) ? 0.0 : logUniform(0.1, 10.0);
            break;
        case RandomPart::IdealAmmeter:
        case RandomPart::RealAmmeter:
            c.kind = pick(0, 1) ? kind::AmmeterSingle : kind::Galvanometer;
            c.currentRange = 1.0;
            // A RealAmmeter never calls takeIdeal. The kind is drawn independently of idealness.
            c.resistance = type == RandomPart::IdealAmmeter && takeIdeal(a, b) ? 0.0 : logUniform(0.01, 1.0);
            break;
        case RandomPart::IdealVoltmeter:
        case RandomPart::RealVoltmeter:
            c.kind = kind::VoltmeterSingle;
            c.voltageRating = 15.0;
            // An ideal voltmeter gets 0.0 but never joins ideal_.
            c.resistance = type == RandomPart::RealVoltmeter ? logUniform(1e3, 1e7) : 0.0;
            break;
        case RandomPart::Switch:
            c.kind = kind::Switch;
            // Only state 1 links a and b in ideal_, and it is used only when takeIdeal allows it.
            c.state = pick(0, 1) && takeIdeal(a, b) ? 1 : 0;
            break;
        case RandomPart::Rheostat:
            c.kind = kind::Rheostat;
            c.resistance = logUniform(10.0, 200.0);
            // The slider never sits at 0 or 100.
            c.state = pick(1, 99);
            placed.c = pick(0, out.nodes - 1);
            break;
        case RandomPart::DoubleThrow:
            c.kind = kind::DoubleThrow;
            placed.c = pick(0, out.nodes - 1);
            c.state = pick(0, 3);
            // States 1 and 3 link the common node to a or b respectively. If refused, they drop to
            // 0 or 2; for example, state 3 with b and c already joined becomes 2.
            if ((c.state == 1 || c.state == 3) && !takeIdeal(c.state == 1 ? a : b, placed.c))
                c.state -= 1;
            break;
        case RandomPart::Lamp:
        case RandomPart::TemperatureLamp:
            c.kind = type == RandomPart::Lamp ? kind::Lamp : kind::TemperatureLamp;
            c.resistance = logUniform(2.0, 50.0);
            c.extra = c.resistance;
            c.voltageRating = logUniform(1.0, 12.0);
            out.doc.hasTemperatureLamp |= type == RandomPart::TemperatureLamp ? 1 : 0;
            break;
        case RandomPart::Diode:
            c.kind = kind::Diode;
            // If the diode would close an ideal loop, it becomes a 100 Ω resistor, and type and
            // placed.type are both updated so the wiring and the parts list agree.
            if (!takeIdeal(a, b))
                c.kind = kind::Resistor, c.resistance = 100.0, type = placed.type = RandomPart::Resistor;
            break;
        case RandomPart::Motor:
            c.kind = kind::Motor;
            c.voltageRating = 6.0;
            c.extra = logUniform(0.5, 5.0);
            break;
        case RandomPart::Bell:
            c.kind = kind::Bell;
            c.resistance = logUniform(5.0, 50.0);
            c.voltageRating = 6.0;
            break;
        }
        // serial is the part count plus one, so ids are unique among the parts of one circuit.
        c.id = c.kind + QString::number(serial);
        c.label = c.id;
        placed.id = c.id;
        out.doc.componentList.append(c);
        out.parts.push_back(placed);
        if (type == RandomPart::Rheostat) {
            wire(out, c.id + QStringLiteral("左∧"), a);
            wire(out, c.id + QStringLiteral("右∨"), b);
            // The slider terminal is one of two names, chosen at random, and is wired to placed.c.
            wire(out, c.id + (pick(0, 1) ? QStringLiteral("左∨") : QStringLiteral("右∧")), placed.c);
        } else if (type == RandomPart::DoubleThrow) {
            wire(out, c.id + QStringLiteral("左∧"), a);
            wire(out, c.id + QStringLiteral("右∨"), b);
            wire(out, c.id + QStringLiteral("左∨"), placed.c);
        } else {
            wire(out, c.id + mark::Positive, a);
            wire(out, c.id + mark::Negative, b);
        }
    }

    std::mt19937 rng_;
    // Parent links of the union-find over nodes.
    std::vector<int> ideal_;
};

}  // namespace qm::test
