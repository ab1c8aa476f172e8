/*
 * Turns circuits to and from the oracle's one-line text, builds labelled experiments from them,
 * and puts one circuit in place of a part of another. A circuit is held as nodes of terminals.
 * Each terminal is a part id followed by one of the end suffixes, and the helpers below split the
 * two apart. circuitFrom() merges wires into nodes. experimentOf() chains each node back into
 * wires. substitute() renumbers a block's parts after the host's and splices the block's nodes in
 * at the slot's ends.
 */
#include "oracle_circuit.h"

#include <QMap>

#include <algorithm>

#include "model/components.h"

namespace qm::oracle {

namespace {

// The table is searched in order and the first prefix that matches wins, so the order of the rows
// decides the kind.
struct KindPrefix {
    const char* prefix;
    const QString& kind;
};

// Longer prefixes first: "双掷开关" before "开关", "电流表" before any shorter "电".
const KindPrefix kKinds[] = {
    {"双掷开关", kind::DoubleThrow},   {"变阻器", kind::Rheostat}, {"电流表", kind::AmmeterSingle},
    {"电压表", kind::VoltmeterSingle}, {"二极管", kind::Diode},    {"电灯", kind::Lamp},
    {"电阻", kind::Resistor},          {"开关", kind::Switch},     {"电铃", kind::Bell},
};

// "左∧" must come before "∧": a terminal ending in "左∧" also ends in "∧", and taking "∧" first
// would leave partOf("变阻器1左∧") as "变阻器1左".
const QStringList& endSuffixes()
{
    static const QStringList s{QStringLiteral("左∧"), QStringLiteral("左∨"), QStringLiteral("右∧"),
                               QStringLiteral("右∨"), QStringLiteral("∧"),   QStringLiteral("∨")};
    return s;
}

QString suffixOf(const QString& terminal)
{
    for (const QString& s : endSuffixes())
        if (terminal.endsWith(s))
            return s;
    // No known suffix gives an empty suffix, so partOf() returns the whole terminal.
    return {};
}

QString partOf(const QString& terminal) { return terminal.chopped(suffixOf(terminal).size()); }

// Strips the trailing digits, for example "电灯12" gives "电灯"; an id made only of digits gives an
// empty prefix.
QString prefixOf(const QString& id)
{
    QString p = id;
    while (!p.isEmpty() && p.back().isDigit())
        p.chop(1);
    return p;
}

// An id of no known prefix gets an empty kind.
QString kindOf(const QString& id)
{
    if (id == kSourceId)
        return kind::PowerSource;
    for (const KindPrefix& k : kKinds)
        if (id.startsWith(QString::fromUtf8(k.prefix)))
            return k.kind;
    return {};
}

// Letters counted like spreadsheet columns: 0 gives "A", 25 gives "Z", and 26 becomes 27, then 'A'
// with i = 1, then 'A' again, giving "AA".
QString labelFor(int i)
{
    QString label;
    for (++i; i > 0; i = (i - 1) / 26)
        label.prepend(QChar(u'A' + (i - 1) % 26));
    return label;
}

// The terminal a three-terminal part's middle is wired on, of its two positions.
QString middleOf(const Circuit& c, const QString& part)
{
    // The right-hand position counts as the middle only if it is wired or dangling; otherwise "左∨"
    // is taken even when neither position is wired.
    const QString right = part + QStringLiteral("右∧");
    for (const QStringList& node : c.nodes)
        if (node.contains(right))
            return right;
    return c.dangling.contains(right) ? right : part + QStringLiteral("左∨");
}

bool isThreeTerminal(const QString& kindText) { return kindText == kind::Rheostat || kindText == kind::DoubleThrow; }

}  // namespace

// Each node is written as a chain of neighbouring pairs, so {a, b, c} gives "a-b b-c", which
// circuitFrom() joins back into one node.
QString Circuit::describe() const
{
    QStringList out;
    for (const QStringList& node : nodes)
        for (qsizetype i = 1; i < node.size(); ++i)
            out << node.at(i - 1) + QLatin1Char('-') + node.at(i);
    for (const QString& d : dangling)
        out << d + QStringLiteral("-·");
    QStringList states;
    for (const Component& c : parts)
        if (c.state != 0)
            states << QStringLiteral("%1=%2").arg(c.id).arg(c.state);
    return out.join(QLatin1Char(' ')) + (states.isEmpty() ? QString() : QStringLiteral(" | ") + states.join(' '));
}

QStringList Circuit::idsOf(const QString& prefix) const
{
    QStringList ids;
    for (const Component& c : parts)
        if (prefixOf(c.id) == prefix)
            ids << c.id;
    return ids;
}

// The source is added first, so parts[0] is always the source; other parts follow in the order
// they are first named, and a repeated id is skipped.
Circuit circuitFrom(const QString& description)
{
    Circuit c;
    const auto addPart = [&](const QString& id) {
        if (std::any_of(c.parts.cbegin(), c.parts.cend(), [&](const Component& p) { return p.id == id; }))
            return;
        Component p;
        p.id = id;
        p.kind = kindOf(id);
        c.parts << p;
    };
    addPart(kSourceId);
    // Text without '|' is taken whole as wiring.
    const QString wiring = description.section(QLatin1Char('|'), 0, 0);
    const auto nodeOf = [&](const QString& t) {
        for (int i = 0; i < c.nodes.size(); ++i)
            if (c.nodes.at(i).contains(t))
                return i;
        return -1;
    };
    for (const QString& w : wiring.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString from = w.section(QLatin1Char('-'), 0, 0), to = w.section(QLatin1Char('-'), 1);
        addPart(partOf(from));
        if (to == QStringLiteral("·")) {
            c.dangling << from;
            continue;
        }
        addPart(partOf(to));
        // a and b are node indices. A wire joining two different nodes merges b into a and removes
        // b. A wire inside one node changes nothing.
        const int a = nodeOf(from), b = nodeOf(to);
        if (a < 0 && b < 0) {
            c.nodes << QStringList{from, to};
        } else if (a < 0) {
            c.nodes[b] << from;
        } else if (b < 0) {
            c.nodes[a] << to;
        } else if (a != b) {
            c.nodes[a] << c.nodes.at(b);
            c.nodes.removeAt(b);
        }
    }
    // States naming an unknown id are ignored; a non-numeric state reads as 0.
    for (const QString& state : description.section(QLatin1Char('|'), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        for (Component& p : c.parts)
            if (p.id == state.section(QLatin1Char('='), 0, 0))
                p.state = state.section(QLatin1Char('='), 1).toInt();
    return c;
}

QString Experiment::describe() const
{
    QStringList out;
    for (const Wire& w : wires)
        out << w.startTerminal + QLatin1Char('-') + (w.endTerminal.isEmpty() ? QStringLiteral("·") : w.endTerminal);
    QStringList states;
    for (const Component& c : parts)
        if (c.state != 0)
            states << QStringLiteral("%1=%2").arg(c.id).arg(c.state);
    return out.join(QLatin1Char(' ')) + (states.isEmpty() ? QString() : QStringLiteral(" | ") + states.join(' '));
}

// Labels follow part order with the source skipped, so the first other part is "A". Each dangling
// terminal becomes a wire with an empty end.
Experiment experimentOf(const Circuit& circuit)
{
    Experiment e;
    for (Component p : circuit.parts) {
        if (p.id != kSourceId) {
            p.label = labelFor(int(e.labels.size()));
            p.labelIsAscii = 1;
            e.labels.insert(p.label, p.id);
        }
        e.parts << p;
    }
    for (const QStringList& node : circuit.nodes)
        for (qsizetype i = 1; i < node.size(); ++i) {
            Wire w;
            w.startTerminal = node.at(i - 1);
            w.endTerminal = node.at(i);
            e.wires << w;
        }
    for (const QString& d : circuit.dangling) {
        Wire w;
        w.startTerminal = d;
        e.wires << w;
    }
    return e;
}

// A slot id not among the host's parts returns the host unchanged.
Circuit substitute(const Circuit& host, const QString& slot, const Circuit& block, bool flip)
{
    const auto slotPart =
        std::find_if(host.parts.cbegin(), host.parts.cend(), [&](const Component& p) { return p.id == slot; });
    if (slotPart == host.parts.cend())
        return host;
    const bool three = isThreeTerminal(slotPart->kind);
    QStringList hostEnds, ports;
    if (three) {
        hostEnds << slot + QStringLiteral("左∧") << middleOf(host, slot) << slot + QStringLiteral("右∨");
        ports << kPortPart + QStringLiteral("左∧") << middleOf(block, kPortPart) << kPortPart + QStringLiteral("右∨");
    } else {
        hostEnds << slot + QStringLiteral("∧") << slot + QStringLiteral("∨");
        ports << kSourceId + QStringLiteral("∧") << kSourceId + QStringLiteral("∨");
    }
    // Only the two outer ports swap; a three-terminal block's middle port stays on the slot's
    // middle.
    if (flip)
        std::swap(ports.first(), ports.last());

    Circuit out;
    // Highest serial per prefix over the kept host parts. For example, host 电灯1 and 电灯3 make a
    // block's 电灯1 become 电灯4. The slot itself is left out of this count.
    QHash<QString, int> serial;
    for (const Component& p : host.parts) {
        if (p.id == slot)
            continue;
        out.parts << p;
        const QString prefix = prefixOf(p.id);
        serial[prefix] = std::max(serial.value(prefix), p.id.mid(prefix.size()).toInt());
    }
    QHash<QString, QString> renamed;  // block id -> id in the result
    for (const Component& p : block.parts) {
        // The block's port part (its source, or T) is not copied; its ends become the joins.
        if (p.id == kSourceId || p.id == kPortPart)
            continue;
        Component q = p;
        const QString prefix = prefixOf(p.id);
        q.id = prefix + QString::number(++serial[prefix]);
        renamed.insert(p.id, q.id);
        out.parts << q;
    }
    const auto rename = [&](const QString& t) { return renamed.value(partOf(t)) + suffixOf(t); };

    QList<QStringList> blockNodes;
    for (const QStringList& node : block.nodes) {
        QStringList n;
        for (const QString& t : node)
            n << (ports.contains(t) ? t : rename(t));
        blockNodes << n;
    }
    QList<bool> used(blockNodes.size(), false);
    for (const QStringList& node : host.nodes) {
        QStringList n;
        for (const QString& t : node) {
            const qsizetype end = hostEnds.indexOf(t);
            if (end < 0) {
                n << t;
                continue;
            }
            // The block's nodes at the matching port, the port itself left out.
            for (int b = 0; b < blockNodes.size(); ++b)
                if (!used[b] && blockNodes.at(b).contains(ports.at(end))) {
                    used[b] = true;
                    for (const QString& bt : blockNodes.at(b))
                        if (bt != ports.at(end))
                            n << bt;
                }
        }
        if (!n.isEmpty())
            out.nodes << n;
    }
    // Block nodes not reached through a port are added as they are; a node made only of ports
    // vanishes.
    for (int b = 0; b < blockNodes.size(); ++b) {
        if (used[b])
            continue;
        QStringList n = blockNodes.at(b);
        n.removeIf([&](const QString& t) { return ports.contains(t); });
        if (!n.isEmpty())
            out.nodes << n;
    }
    // Dangling slot ends and dangling ports are dropped along with the slot.
    for (const QString& d : host.dangling)
        if (!hostEnds.contains(d))
            out.dangling << d;
    for (const QString& d : block.dangling)
        if (!ports.contains(d))
            out.dangling << rename(d);
    return out;
}

// Parts are unchanged; only the terminals "电源1∧" and "电源1∨" trade places in every node and
// dangling list.
Circuit withSourceTurned(const Circuit& circuit)
{
    Circuit out = circuit;
    const QString plus = kSourceId + QStringLiteral("∧"), minus = kSourceId + QStringLiteral("∨");
    const auto turn = [&](QString& t) {
        if (t == plus)
            t = minus;
        else if (t == minus)
            t = plus;
    };
    for (QStringList& node : out.nodes)
        std::for_each(node.begin(), node.end(), turn);
    std::for_each(out.dangling.begin(), out.dangling.end(), turn);
    return out;
}

}  // namespace qm::oracle
