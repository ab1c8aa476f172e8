// A random circuit as an ngspice deck (diodes with a silicon model, lamps at their cold resistance), and the readings ngspice's operating point gives its parts.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include "tests/solver/random_circuits.h"

namespace qm::test {

struct SpiceDeck {
    QString text;
};

// Node 0 is SPICE's ground "0"; every other node k is "n<k>".
inline QString spiceNode(int node) { return node == 0 ? QStringLiteral("0") : QStringLiteral("n%1").arg(node); }

inline const Component& placedComponent(const RandomCircuit& circuit, int j)
{
    // The j-th placed part's component sits after the first circuit.nodes entries of
    // componentList.
    return circuit.doc.componentList[circuit.nodes + j];
}

// 17 significant digits, so each double round-trips through the deck text.
inline QString real(double v) { return QString::number(v, 'g', 17); }

// Zero-resistance elements are 0 V sources, so their currents are printed too.
inline SpiceDeck spiceDeck(const RandomCircuit& circuit)
{
    // The first line of a SPICE deck is its title.
    QStringList lines = {QStringLiteral("random circuit")};
    QStringList printed;
    // Ground is never printed; its voltage is taken as 0 when the readings are read back.
    for (int n = 1; n < circuit.nodes; ++n)
        printed << QStringLiteral("v(%1)").arg(spiceNode(n));
    // SPICE reports currents only through voltage sources. A vp<j> source therefore stands where a
    // part has no resistance: the EMF for an ideal source, or 0 V for a closed switch, throw or
    // ideal meter. Its i(vp<j>) is queued for printing.
    auto zeroVolt = [&](int j, int a, int b, double volts) {
        lines << QStringLiteral("vp%1 %2 %3 dc %4").arg(j).arg(spiceNode(a), spiceNode(b), real(volts));
        printed << QStringLiteral("i(vp%1)").arg(j);
    };
    auto resistor = [&](const QString& name, const QString& a, const QString& b, double ohms) {
        // Values at or below 1e-7 Ω add no element, leaving those ends unjoined.
        if (ohms > 1e-7)
            lines << QStringLiteral("%1 %2 %3 %4").arg(name, a, b, real(ohms));
    };
    for (int j = 0; j < int(circuit.parts.size()); ++j) {
        const PlacedPart& p = circuit.parts[j];
        const Component& c = placedComponent(circuit, j);
        const QString rName = QStringLiteral("r%1").arg(j);
        if (c.kind == kind::PowerSource) {
            if (c.resistance <= 1e-7) {
                zeroVolt(j, p.a, p.b, c.value);
            } else {
                // A source with internal resistance becomes vp<j> from a to an inner node x<j>,
                // then r<j> from x<j> to b.
                lines << QStringLiteral("vp%1 %2 x%1 dc %3").arg(j).arg(spiceNode(p.a), real(c.value));
                printed << QStringLiteral("i(vp%1)").arg(j);
                resistor(rName, QStringLiteral("x%1").arg(j), spiceNode(p.b), c.resistance);
            }
        } else if (c.kind == kind::Switch) {
            // An open switch writes nothing.
            if (c.state == 1)
                zeroVolt(j, p.a, p.b, 0.0);
        } else if (c.kind == kind::DoubleThrow) {
            // State 1 joins a to c and state 3 joins b to c; any other state writes nothing.
            if (c.state == 1)
                zeroVolt(j, p.a, p.c, 0.0);
            else if (c.state == 3)
                zeroVolt(j, p.b, p.c, 0.0);
        } else if (c.kind == kind::Rheostat) {
            // The wiper splits the resistance by percent: 20 Ω at state 25 gives 5 Ω from a to c
            // and 15 Ω from c to b.
            resistor(rName + QStringLiteral("l"), spiceNode(p.a), spiceNode(p.c), c.resistance * c.state / 100.0);
            resistor(rName + QStringLiteral("r"), spiceNode(p.c), spiceNode(p.b),
                     c.resistance * (100 - c.state) / 100.0);
        } else if (c.kind == kind::AmmeterSingle || c.kind == kind::Galvanometer) {
            if (c.resistance <= 1e-7)
                zeroVolt(j, p.a, p.b, 0.0);
            else
                resistor(rName, spiceNode(p.a), spiceNode(p.b), c.resistance);
        } else if (c.kind == kind::Diode) {
            lines << QStringLiteral("d%1 %2 %3 dmodel").arg(j).arg(spiceNode(p.a), spiceNode(p.b));
        } else if ((c.kind == kind::Lamp || c.kind == kind::TemperatureLamp) && c.state == 7) {
            // burnt: open
        } else if (c.kind == kind::TemperatureLamp) {
            resistor(rName, spiceNode(p.a), spiceNode(p.b), c.extra);
        } else if (c.kind == kind::Motor) {
            // A motor is its rated V²/P: 6 V and 3 W give 12 Ω.
            resistor(rName, spiceNode(p.a), spiceNode(p.b), c.voltageRating * c.voltageRating / c.extra);
        } else if (c.resistance > 1e-7) {  // resistors, lamps, real voltmeters; ideal voltmeters are left out
            resistor(rName, spiceNode(p.a), spiceNode(p.b), c.resistance);
        }
    }
    lines << QStringLiteral(".model dmodel d(is=1e-14)")
          << QStringLiteral(".options reltol=1e-9 vntol=1e-12 abstol=1e-15") << QStringLiteral(".control")
          << QStringLiteral("set numdgt=15") << QStringLiteral("op");
    // Names go eight per print command, so ten names make one line of eight and one of two.
    for (int i = 0; i < printed.size(); i += 8)
        lines << QStringLiteral("print ") + printed.mid(i, 8).join(QLatin1Char(' '));
    lines << QStringLiteral(".endc") << QStringLiteral(".end");
    return {lines.join(QLatin1Char('\n')) + QLatin1Char('\n')};
}

// "name = value" lines of ngspice's print.
inline QMap<QString, double> parseSpicePrint(const QString& output)
{
    QMap<QString, double> values;
    static const QRegularExpression line(QStringLiteral(R"(^\s*([a-z]\([^)]*\))\s*=\s*(\S+)\s*$)"),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(output); it.hasNext();) {
        const auto match = it.next();
        values.insert(match.captured(1), match.captured(2).toDouble());
    }
    return values;
}

struct Expected {
    QString id;
    double voltage;
    double current;
};

// Each part's voltage and current as the solver defines them, from ngspice's operating point.
inline std::vector<Expected> expectedReadings(const RandomCircuit& circuit, const QMap<QString, double>& values)
{
    // A name missing from the map reads as 0, as ground does.
    auto v = [&](int node) { return node == 0 ? 0.0 : values.value(QStringLiteral("v(%1)").arg(spiceNode(node))); };
    auto sourceCurrent = [&](int j) { return values.value(QStringLiteral("i(vp%1)").arg(j)); };
    std::vector<Expected> out;
    for (int j = 0; j < int(circuit.parts.size()); ++j) {
        const PlacedPart& p = circuit.parts[j];
        const Component& c = placedComponent(circuit, j);
        Expected e{c.id, v(p.a) - v(p.b), 0.0};
        if (c.kind == kind::PowerSource) {
            // SPICE counts a source's current flowing into its + terminal, so the sign is flipped
            // to give the current leaving a into the circuit.
            e.current = -sourceCurrent(j);
        } else if (c.kind == kind::Switch) {
            e.current = c.state == 1 ? sourceCurrent(j) : 0.0;
        } else if (c.kind == kind::DoubleThrow) {
            // The voltage is taken between the selected outer post and the common post c: b when
            // state is 2 or more, otherwise a.
            const int outer = c.state >= 2 ? p.b : p.a;
            e.voltage = v(outer) - v(p.c);
            e.current = c.state == 1 || c.state == 3 ? sourceCurrent(j) : 0.0;
        } else if (c.kind == kind::Rheostat) {
            // Both halves' currents come from Ohm's law, and the one with the larger magnitude is
            // kept.
            const double left = (v(p.a) - v(p.c)) / (c.resistance * c.state / 100.0);
            const double right = (v(p.c) - v(p.b)) / (c.resistance * (100 - c.state) / 100.0);
            e.current = std::fabs(right) > std::fabs(left) ? right : left;
        } else if ((c.kind == kind::AmmeterSingle || c.kind == kind::Galvanometer) && c.resistance <= 1e-7) {
            e.current = sourceCurrent(j);
        } else if (c.resistance > 1e-7) {
            // Ohm's law on the part's own resistance; ideal voltmeters keep 0 current.
            e.current = e.voltage / c.resistance;
        }
        out.push_back(e);
    }
    return out;
}

}  // namespace qm::test
