// Random experiments folded, laid out and drawn as the diagram window draws them, on a recording
// canvas; the circuit read back from the drawing must be the prepared netlist: every part drawn
// once, every connection there, none more, no gap and no symbol run into.
// QM_ORACLE_ROUNDS and QM_ORACLE_SEED run more or other experiments by hand.
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <random>

#include "diagram/diagram_driver.h"
#include "diagram/drawer/diagram_context.h"
#include "diagram/drawer/diagram_symbols.h"
#include "diagram/fold/kind_codes.h"
#include "diagram/window/diagram_drawing.h"
#include "drawn_circuit.h"
#include "model/components.h"
#include "platform/canvas.h"
#include "support/qstring_printer.h"

namespace qm {
namespace {

using oracle::Contact;
using oracle::DrawnCircuit;

const QString kSource = QStringLiteral("电源1");

struct PartKind {
    const char* idPrefix;
    const QString& kindText;
    int states;  // the state is picked from 0 .. states - 1
    bool threeTerminal;
};

const QList<PartKind>& partKinds()
{
    static const QList<PartKind> kinds{
        {"电灯", kind::Lamp, 1, false},
        {"电阻", kind::Resistor, 1, false},
        {"开关", kind::Switch, 2, false},
        {"电铃", kind::Bell, 1, false},
        {"电流表", kind::AmmeterSingle, 1, false},
        {"电压表", kind::VoltmeterSingle, 1, false},
        {"二极管", kind::Diode, 1, false},
        {"变阻器", kind::Rheostat, 1, true},
        {"双掷开关", kind::DoubleThrow, 4, true},
        {"变阻器", kind::Rheostat, 1, true},
        {"双掷开关", kind::DoubleThrow, 4, true},
    };
    return kinds;
}

Wire wire(const QString& from, const QString& to)
{
    Wire w;
    w.startTerminal = from;
    w.endTerminal = to;
    return w;
}

// Letters only, so that a label is drawn as one text.
QString labelFor(int i)
{
    QString label;
    for (++i; i > 0; i = (i - 1) / 26)
        label.prepend(QChar(u'A' + (i - 1) % 26));
    return label;
}

struct Experiment {
    QList<Component> parts;
    QList<Wire> wires;
    QHash<QString, QString> labels;  // label -> part id

    QString describe() const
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
};

// Parts wired into a few nodes: every terminal goes to a random node or stays loose, the terminals
// of a node are chained by wires, and a few wires end in the air.
Experiment makeExperiment(std::mt19937& rng, int maxParts, int maxNodes, const QList<PartKind>& kinds = partKinds())
{
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    Experiment e;
    Component source;
    source.id = kSource;
    source.kind = kind::PowerSource;
    e.parts << source;
    const int nodeCount = pick(2, maxNodes);
    QList<QStringList> nodes(nodeCount);
    nodes[0] << kSource + QStringLiteral("∧");
    nodes[1] << kSource + QStringLiteral("∨");
    const int count = pick(1, maxParts);
    QHash<QString, int> numbers;
    for (int i = 0; i < count; ++i) {
        const PartKind& k = kinds.at(pick(0, int(kinds.size()) - 1));
        const QString prefix = QString::fromUtf8(k.idPrefix);
        Component c;
        c.id = prefix + QString::number(++numbers[prefix]);
        c.kind = k.kindText;
        c.state = pick(0, k.states - 1);
        c.label = labelFor(i);
        c.labelIsAscii = 1;
        e.labels.insert(c.label, c.id);
        e.parts << c;
        QStringList ends;
        if (k.threeTerminal) {
            // The middle terminal is wired on either of its two positions.
            ends << QStringLiteral("左∧") << (pick(0, 1) ? QStringLiteral("左∨") : QStringLiteral("右∧"))
                 << QStringLiteral("右∨");
        } else {
            ends << QStringLiteral("∧") << QStringLiteral("∨");
        }
        for (const QString& end : ends) {
            const int node = pick(-1, nodeCount * 3 - 1);
            if (node >= 0)
                nodes[node % nodeCount] << c.id + end;
            else if (pick(0, 1))
                e.wires << wire(c.id + end, {});
        }
    }
    for (QStringList& node : nodes) {
        std::shuffle(node.begin(), node.end(), rng);
        for (qsizetype i = 1; i < node.size(); ++i)
            e.wires << wire(node.at(i - 1), node.at(i));
    }
    std::shuffle(e.wires.begin(), e.wires.end(), rng);
    return e;
}

// The prepared netlist: the node of every terminal; a terminal in no node is alone.
class Netlist {
public:
    explicit Netlist(const FoldedDiagram& d)
    {
        parts_ << kSource;  // drawn alone when nothing is wired to it
        for (int i = 1; i <= d.preparedNodes.size(); ++i)
            for (const QString& t : d.preparedNodes.at1(i).terminals) {
                netOf_.insert(t, i);
                const QString part = componentNameOfTerminal(t);
                if (!parts_.contains(part))
                    parts_ << part;
                if (t.endsWith(QStringLiteral("◎")) || t.endsWith(QStringLiteral("○")) ||
                    t.endsWith(QStringLiteral("●")))
                    threeTerminal_.insert(part);
            }
    }
    const QStringList& parts() const { return parts_; }
    QStringList threeTerminal() const { return QStringList(threeTerminal_.cbegin(), threeTerminal_.cend()); }
    bool isThreeTerminal(const QString& part) const { return threeTerminal_.contains(part); }
    // Terminal of a part's end: 0 the first ("∧" or "○"), 1 the second, 2 the middle.
    QString terminal(const QString& part, int end) const
    {
        static const QStringList two{QStringLiteral("∧"), QStringLiteral("∨")};
        static const QStringList three{QStringLiteral("○"), QStringLiteral("●"), QStringLiteral("◎")};
        return part + (isThreeTerminal(part) ? three : two).at(end);
    }
    // Its node, or a number of its own.
    int net(const QString& terminal) const
    {
        const int n = netOf_.value(terminal, 0);
        return n ? n : -int(qHash(terminal) & 0x3fffffff) - 1;
    }

private:
    QHash<QString, int> netOf_;
    QStringList parts_;
    QSet<QString> threeTerminal_;
};

// Which end of each picture's part its left lead is: settled from the nodes that the middle leads
// and the source (positive pole on the left) give their groups, then part by part from the groups
// already known; where that stalls, both ways of the next part are tried and the way that
// contradicts the netlist less is kept.
class Orientation {
public:
    Orientation(const DrawnCircuit& drawn, const Netlist& net) : drawn_(drawn), net_(net)
    {
        orient_.fill(-1, drawn.pictures.size());
        for (int p = 0; p < drawn.pictures.size(); ++p)
            if (net.isThreeTerminal(part(p)))
                nodeOfGroup_.insert(drawn.groupOf(Contact{p, 2}), net.net(net.terminal(part(p), 2)));
        for (int p = 0; p < drawn.pictures.size(); ++p)
            if (part(p) == kSource && orient_[p] < 0)
                settle(p, 0);
    }

    QList<int> best(int guesses = 12)
    {
        for (;;) {
            propagate();
            const auto open = std::find(orient_.begin(), orient_.end(), -1);
            if (open == orient_.end())
                return orient_;
            const int p = int(open - orient_.begin());
            if (guesses == 0) {
                settle(p, 0);
                continue;
            }
            Orientation other = *this;
            settle(p, 0);
            other.settle(p, 1);
            const QList<int> mine = best(guesses - 1);
            if (conflicts_ == 0)
                return mine;
            const QList<int> theirs = other.best(guesses - 1);
            if (other.conflicts_ >= conflicts_)
                return mine;
            conflicts_ = other.conflicts_;
            return theirs;
        }
    }

private:
    const QString& part(int p) const { return drawn_.pictures.at(p).part; }

    void settle(int p, int o)
    {
        orient_[p] = o;
        for (int which = 0; which < 2; ++which) {
            const int g = drawn_.groupOf(Contact{p, which});
            const int node = net_.net(net_.terminal(part(p), which == 0 ? o : 1 - o));
            if (!nodeOfGroup_.contains(g))
                nodeOfGroup_.insert(g, node);
            else if (nodeOfGroup_.value(g) != node)
                ++conflicts_;
        }
    }

    void propagate()
    {
        for (bool progress = true; progress;) {
            progress = false;
            for (int p = 0; p < orient_.size(); ++p) {
                if (orient_[p] >= 0)
                    continue;
                const int first = net_.net(net_.terminal(part(p), 0)), second = net_.net(net_.terminal(part(p), 1));
                for (int which = 0; which < 2 && orient_[p] < 0 && first != second; ++which) {
                    const int g = drawn_.groupOf(Contact{p, which});
                    if (!nodeOfGroup_.contains(g))
                        continue;
                    const int node = nodeOfGroup_.value(g);
                    if (node == first || node == second)
                        settle(p, (node == first) == (which == 0) ? 0 : 1);
                }
                progress |= orient_[p] >= 0;
            }
        }
    }

    const DrawnCircuit& drawn_;
    const Netlist& net_;
    QList<int> orient_;
    QHash<int, int> nodeOfGroup_;
    int conflicts_ = 0;
};

// Everything the drawing gets wrong against the prepared netlist.
QStringList compare(const DrawnCircuit& drawn, const Netlist& net)
{
    QStringList faults = drawn.faults;
    QMap<QString, int> drawnCount;
    for (const oracle::DrawnPicture& p : drawn.pictures)
        ++drawnCount[p.part];
    for (const QString& part : net.parts())
        if (drawnCount.value(part) != 1)
            faults << QStringLiteral("%1 drawn %2 times").arg(part).arg(drawnCount.value(part));
    for (auto it = drawnCount.cbegin(); it != drawnCount.cend(); ++it)
        if (!net.parts().contains(it.key()))
            faults << QStringLiteral("%1 drawn but in no node").arg(it.key());
    if (!faults.isEmpty())
        return faults;

    const QList<int> orient = Orientation(drawn, net).best();
    // Terminal -> the drawn group its lead end is in.
    QHash<QString, int> groupOf;
    for (int g = 0; g < drawn.groups.size(); ++g)
        for (const Contact& c : drawn.groups.at(g)) {
            const QString& part = drawn.pictures.at(c.picture).part;
            const int end = c.which == 2 ? 2 : c.which == 0 ? orient[c.picture] : 1 - orient[c.picture];
            groupOf.insert(net.terminal(part, end), g);
        }
    const QStringList terminals = groupOf.keys();
    for (int i = 0; i < terminals.size(); ++i)
        for (int j = i + 1; j < terminals.size(); ++j) {
            const QString &a = terminals.at(i), &b = terminals.at(j);
            const bool joined = groupOf.value(a) == groupOf.value(b);
            const bool wired = net.net(a) == net.net(b);
            if (joined && !wired)
                faults << QStringLiteral("extra connection %1 - %2").arg(a, b);
            else if (wired && !joined)
                faults << QStringLiteral("missing connection %1 - %2").arg(a, b);
        }
    return faults;
}

int fromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

struct Tally {
    int drawn = 0, tooComplex = 0, nothingDrawn = 0, failed = 0;
    int stackedOrSideBySide = 0;  // drawn with a pair stacked with a corner lead or side by side
    QSet<QString> codes;  // of those pairs
    QMap<QString, int> faultKinds;
    QStringList examples;
};

// For a look by hand: the drawing as a picture, its calls and its faults.
void dumpDrawing(const Experiment& e, const QString& stem, const DiagramSymbolPictures& pictures,
                 const QStringList& faults)
{
    FoldedDiagram d = foldDiagram(diagramSource::Experiment, e.parts, e.wires, {});
    const DiagramLayout layout = layoutDiagram(d, 0, 96, 56);
    PainterCanvas painter(layout.canvasWidth, layout.canvasHeight);
    RecordingCanvas recorder(layout.canvasWidth, layout.canvasHeight);
    for (Canvas* canvas : {static_cast<Canvas*>(&painter), static_cast<Canvas*>(&recorder)}) {
        FoldedDiagram copy = d;
        DiagramContext context(*canvas, pictures, copy.threeTerminalTable);
        drawFoldedDiagram(context, copy, layout, 96, 56);
    }
    painter.image()->save(stem + QStringLiteral(".png"));
    QFile text(stem + QStringLiteral(".txt"));
    if (text.open(QIODevice::WriteOnly)) {
        QStringList codes;
        for (const VirtualPart& v : std::as_const(d.virtualParts))
            codes << QStringLiteral("%1 %2 [%3] %4x%5")
                         .arg(v.name, v.kindCode, v.members.join(' '))
                         .arg(v.width)
                         .arg(v.height);
        QStringList labels;
        for (auto it = e.labels.cbegin(); it != e.labels.cend(); ++it)
            labels << it.key() + QLatin1Char('=') + it.value();
        text.write((e.describe() + "\n" + labels.join(' ') + "\n" + codes.join('\n') + "\n\n" + faults.join('\n') +
                    "\n\n" + recorder.calls().join('\n'))
                       .toUtf8());
    }
}

void checkOne(const Experiment& e, const DiagramSymbolPictures& pictures, Tally& tally)
{
    FoldedDiagram d = foldDiagram(diagramSource::Experiment, e.parts, e.wires, {});
    if (d.outcome != DiagramFoldOutcome::Folded) {
        ++tally.tooComplex;
        return;
    }
    const DiagramLayout layout = layoutDiagram(d, 0, 96, 56);
    if (layout.drawing == DiagramCase::NothingDrawn) {
        ++tally.nothingDrawn;
        return;
    }
    ++tally.drawn;
    bool paired = false;
    for (const VirtualPart& v : std::as_const(d.virtualParts)) {
        const std::optional<TemplateGroup> g = templateGroupOf(v.kindCode);
        if (g == TemplateGroup::PairStackedCornerLead || g == TemplateGroup::PairSideBySide) {
            paired = true;
            tally.codes.insert(v.kindCode);
        }
    }
    tally.stackedOrSideBySide += paired ? 1 : 0;
    RecordingCanvas canvas(layout.canvasWidth, layout.canvasHeight);
    DiagramContext context(canvas, pictures, d.threeTerminalTable);
    const Netlist net(d);
    drawFoldedDiagram(context, d, layout, 96, 56);
    QStringList faults = compare(oracle::readDrawnCircuit(canvas.calls(), e.labels, net.threeTerminal()), net);
    if (context.undrawnParts > 0)
        faults << QStringLiteral("undrawn parts: %1").arg(context.undrawnParts);
    if (faults.isEmpty())
        return;
    ++tally.failed;
    for (const QString& f : faults)
        ++tally.faultKinds[f.section(QLatin1Char(' '), 0, 1)];
    if (const QString dump = qEnvironmentVariable("QM_ORACLE_DUMP"); !dump.isEmpty())
        dumpDrawing(e, dump + QStringLiteral("/%1").arg(tally.failed), pictures, faults);
    if (tally.examples.size() < fromEnvironment("QM_ORACLE_EXAMPLES", 12)) {
        QStringList codes;
        for (const VirtualPart& v : std::as_const(d.virtualParts))
            codes << v.kindCode;
        tally.examples << QStringLiteral("%1\n  codes %2\n  %3")
                              .arg(e.describe(), codes.join(QString()), faults.mid(0, 6).join(QStringLiteral("\n  ")));
    }
}

QString summary(const Tally& tally)
{
    QStringList kinds;
    for (auto it = tally.faultKinds.cbegin(); it != tally.faultKinds.cend(); ++it)
        kinds << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
    return QStringLiteral(
               "%1 drawn (%2 with pairs stacked with a corner lead or side by side), %3 failed; %4 too "
               "complex, %5 nothing drawn\n%6")
        .arg(tally.drawn)
        .arg(tally.stackedOrSideBySide)
        .arg(tally.failed)
        .arg(tally.tooComplex)
        .arg(tally.nothingDrawn)
        .arg(kinds.join(QStringLiteral("; ")));
}

TEST(ConnectivityOracle, RandomExperimentsAreDrawnAsWired)
{
    std::mt19937 rng(unsigned(fromEnvironment("QM_ORACLE_SEED", 20261213)));
    const int rounds = fromEnvironment("QM_ORACLE_ROUNDS", 4000);
    DiagramSymbolPictures pictures;
    pictures.load();
    Tally tally;
    const int maxParts = fromEnvironment("QM_ORACLE_PARTS", 8);
    for (int round = 0; round < rounds; ++round)
        checkOne(makeExperiment(rng, round % 2 ? maxParts : 5, round % 3 ? 5 : 7), pictures, tally);
    std::printf("%s\n", qPrintable(summary(tally)));
    EXPECT_GT(tally.drawn, rounds / 4);
    EXPECT_EQ(tally.failed, 0) << qPrintable(tally.examples.join(QStringLiteral("\n")));
}

// Two three-terminal parts P and Q wired as a pair: side by side (P's right end to Q's left end,
// the sliders joined) or stacked with a corner lead (the source at P's slider, the two left ends
// joined, P's right end to Q's slider), a lamp bridging the two joints. Each end's wire gets a lamp
// in series at random; which end is which, the slider's position and the kinds are random too.
Experiment makePair(std::mt19937& rng)
{
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    Experiment e;
    Component source;
    source.id = kSource;
    source.kind = kind::PowerSource;
    e.parts << source;
    int count = 0;
    const auto add = [&](const QString& id, const QString& kindText, int state) {
        Component c;
        c.id = id;
        c.kind = kindText;
        c.state = state;
        c.label = labelFor(count++);
        c.labelIsAscii = 1;
        e.labels.insert(c.label, c.id);
        e.parts << c;
    };
    // Ends 0 and 1 and the middle of each three-terminal part.
    QStringList ends[2];
    for (int i = 0; i < 2; ++i) {
        const bool rheostat = pick(0, 1);
        const QString id = (rheostat ? QStringLiteral("变阻器%1") : QStringLiteral("双掷开关%1")).arg(i + 1);
        add(id, rheostat ? kind::Rheostat : kind::DoubleThrow, rheostat ? 0 : pick(0, 3));
        ends[i] = {id + QStringLiteral("左∧"), id + QStringLiteral("右∨"),
                   id + (pick(0, 1) ? QStringLiteral("左∨") : QStringLiteral("右∧"))};
        if (pick(0, 1))
            std::swap(ends[i][0], ends[i][1]);
    }
    const QStringList &p = ends[0], &q = ends[1];
    const bool sideBySide = pick(0, 1);
    QList<QStringList> nodes = sideBySide ? QList<QStringList>{{kSource + QStringLiteral("∧"), p[0]},
                                                               {p[2], q[2]},
                                                               {p[1], q[0]},
                                                               {q[1], kSource + QStringLiteral("∨")}}
                                          : QList<QStringList>{{kSource + QStringLiteral("∧"), p[2]},
                                                               {p[0], q[0]},
                                                               {p[1], q[2]},
                                                               {q[1], kSource + QStringLiteral("∨")}};
    int lamps = 0;
    const auto lamp = [&] {
        const QString id = QStringLiteral("电灯%1").arg(++lamps);
        add(id, kind::Lamp, 0);
        return id;
    };
    for (QStringList& node : nodes)
        for (QString& end : node)
            if (!end.startsWith(kSource) && pick(0, 2) == 0) {
                const QString id = lamp();
                e.wires << wire(end, id + QStringLiteral("∧"));
                end = id + QStringLiteral("∨");
            }
    const QString bridge = lamp();
    nodes[1] << bridge + QStringLiteral("∧");
    nodes[2] << bridge + QStringLiteral("∨");
    for (QStringList& node : nodes) {
        std::shuffle(node.begin(), node.end(), rng);
        for (qsizetype i = 1; i < node.size(); ++i)
            e.wires << wire(node.at(i - 1), node.at(i));
    }
    std::shuffle(e.wires.begin(), e.wires.end(), rng);
    return e;
}

TEST(ConnectivityOracle, PairsOfThreeTerminalPartsAreDrawnAsWired)
{
    std::mt19937 rng(unsigned(fromEnvironment("QM_ORACLE_SEED", 20261213)));
    const int rounds = fromEnvironment("QM_ORACLE_ROUNDS", 4000) / 4;
    DiagramSymbolPictures pictures;
    pictures.load();
    Tally tally;
    for (int round = 0; round < rounds; ++round)
        checkOne(makePair(rng), pictures, tally);
    std::printf("%s\n", qPrintable(summary(tally)));
    EXPECT_GT(tally.stackedOrSideBySide, rounds / 4);
    // Every code of both families, in both entries, comes up.
    for (const KindCode& k : kindCodes()) {
        if (k.group != TemplateGroup::PairStackedCornerLead && k.group != TemplateGroup::PairSideBySide)
            continue;
        EXPECT_TRUE(tally.codes.contains(kindCodeText(k.code))) << qPrintable(kindCodeText(k.code));
    }
    EXPECT_EQ(tally.failed, 0) << qPrintable(tally.examples.join(QStringLiteral("\n")));
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

Component labelled(const QString& id, const QString& kindText, const QString& label, Experiment& e, int state = 0)
{
    Component c;
    c.id = id;
    c.kind = kindText;
    c.label = label;
    c.labelIsAscii = 1;
    c.state = state;
    if (!label.isEmpty())
        e.labels.insert(label, id);
    return c;
}

QStringList oracleFaults(const Experiment& e, const DiagramSymbolPictures& pictures, const QString& dump = {})
{
    FoldedDiagram d = foldDiagram(diagramSource::Experiment, e.parts, e.wires, {});
    const DiagramLayout layout = layoutDiagram(d, 0, 96, 56);
    RecordingCanvas canvas(layout.canvasWidth, layout.canvasHeight);
    DiagramContext context(canvas, pictures, d.threeTerminalTable);
    const Netlist net(d);
    drawFoldedDiagram(context, d, layout, 96, 56);
    const QStringList faults = compare(oracle::readDrawnCircuit(canvas.calls(), e.labels, net.threeTerminal()), net);
    if (!dump.isEmpty())
        dumpDrawing(e, dump, pictures, faults);
    return faults;
}

// Two rheostats whose sliders are joined only to each other and whose right ends are joined only
// to each other hang from the node of a switch bypassed by a wire: the group's open middle lead
// stands right under that wire.
TEST(ConnectivityOracle, OpenMiddleLeadUnderABypassWire)
{
    DiagramSymbolPictures pictures;
    pictures.load();
    Experiment e;
    e.parts << labelled(kSource, kind::PowerSource, {}, e) << labelled("电灯1", kind::Lamp, "L", e)
            << labelled("开关1", kind::Switch, "S", e) << labelled("变阻器1", kind::Rheostat, "P", e)
            << labelled("变阻器2", kind::Rheostat, "Q", e);
    e.wires << wire("电源1∧", "电灯1∧") << wire("电灯1∨", "电源1∨") << wire("电灯1∧", "开关1∧")
            << wire("开关1∧", "开关1∨") << wire("开关1∨", "变阻器1左∧") << wire("变阻器1左∧", "变阻器2左∧")
            << wire("变阻器1右∨", "变阻器2右∨") << wire("变阻器1左∨", "变阻器2左∨");
    EXPECT_EQ(oracleFaults(e, pictures, qEnvironmentVariable("QM_ORACLE_DUMP")), QStringList());
}

// An experiment written as the oracle describes one: wires "from-to" and, after "|", the parts'
// states "id=state"; every part is labelled in the order it first comes up.
Experiment experimentFrom(const QString& text)
{
    Experiment e;
    const QString wiring = text.section(QLatin1Char('|'), 0, 0).trimmed();
    const QStringList states = text.section(QLatin1Char('|'), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto partOf = [](QString terminal) {
        terminal.chop(1);
        if (terminal.endsWith(QStringLiteral("左")) || terminal.endsWith(QStringLiteral("右")))
            terminal.chop(1);
        return terminal;
    };
    const auto addPart = [&](const QString& id) {
        if (std::any_of(e.parts.cbegin(), e.parts.cend(), [&](const Component& c) { return c.id == id; }))
            return;
        Component c;
        c.id = id;
        if (id == kSource) {
            c.kind = kind::PowerSource;
        } else {
            for (const PartKind& k : partKinds())
                if (id.startsWith(QString::fromUtf8(k.idPrefix)))
                    c.kind = k.kindText;
            c.label = labelFor(int(e.labels.size()));
            c.labelIsAscii = 1;
            e.labels.insert(c.label, id);
        }
        e.parts << c;
    };
    addPart(kSource);
    for (const QString& w : wiring.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString from = w.section(QLatin1Char('-'), 0, 0), to = w.section(QLatin1Char('-'), 1);
        addPart(partOf(from));
        if (to != QStringLiteral("·"))
            addPart(partOf(to));
        e.wires << wire(from, to == QStringLiteral("·") ? QString() : to);
    }
    for (const QString& state : states)
        for (Component& c : e.parts)
            if (c.id == state.section(QLatin1Char('='), 0, 0))
                c.state = state.section(QLatin1Char('='), 1).toInt();
    return e;
}

// A "γ" (a three-terminal part with a part across one end and its middle, its middle lead wired
// over the top) drawn as a member right under a wire of the part around it, which runs along the
// top edge of its box: the γ's own top wire stands clear of that wire, and its row keeps its
// leads on the pixel row of the end leads.
TEST(ConnectivityOracle, GammaTopWireUnderAWireAbove)
{
    DiagramSymbolPictures pictures;
    pictures.load();
    const struct {
        const char* what;
        const char* experiment;
    } cases[] = {
        {"in a series group in the upper row of ь, under its top wire",
         "变阻器1左∨-电灯1∨ 变阻器1右∨-电源1∨ 电灯2∨-双掷开关1左∧ 变阻器2左∧-变阻器1右∨ 变阻器1左∧-电源1∧ "
         "电流表1∧-变阻器2右∨ 双掷开关1右∨-电灯1∧ 双掷开关1右∧-电流表1∧ 电灯2∧-电流表1∨ 电流表1∨-电灯2∨ "
         "变阻器2右∧-变阻器1左∧ | 双掷开关1=1"},
        {"the middle member of ㄑ, under the wire along the row's top",
         "双掷开关1右∧-电流表1∧ 双掷开关2左∧-电铃1∨ 双掷开关2右∧-电铃1∧ 双掷开关2右∨-二极管1∨ 变阻器1左∧-二极管2∨ "
         "双掷开关1左∧-变阻器1右∧ 电流表1∧-电流表1∨ 变阻器1右∨-双掷开关1右∧ 二极管1∨-双掷开关1右∨ "
         "二极管1∧-双掷开关2右∨ 电流表1∨-电源1∨ 电源1∧-双掷开关1左∧ 二极管2∨-二极管2∧ 二极管2∧-双掷开关2右∧"},
        {"the first member of ㄍ, under the wire along the row's top",
         "双掷开关1右∨-变阻器1左∧ 双掷开关2右∨-电铃1∨ 双掷开关1左∨-电铃1∧ 电灯1∨-双掷开关2左∨ 变阻器1左∨-双掷开关1左∧ "
         "双掷开关1左∧-电源1∨ 双掷开关2左∨-变阻器1右∨ 电灯1∧-双掷开关2左∧ 电源1∧-双掷开关1左∨ 电铃1∨-电源1∧ "
         "| 双掷开关1=3 双掷开关2=2"},
        {"first in a series group inside an @: its entry on its row's lead",
         "双掷开关1右∧-电流表1∨ 电阻1∨-电压表1∧ 双掷开关1右∨-电阻1∧ 电压表1∧-电压表1∨ 变阻器1右∧-二极管1∧ "
         "变阻器1右∨-二极管1∨ 变阻器1左∧-电阻1∨ 二极管2∨-变阻器1右∨ 电流表1∧-二极管2∨ 二极管1∧-电源1∧ "
         "电源1∧-双掷开关1左∧ 电压表1∨-双掷开关1右∧ | 双掷开关1=2"},
    };
    for (const auto& c : cases) {
        const Experiment e = experimentFrom(QString::fromUtf8(c.experiment));
        FoldedDiagram d = foldDiagram(diagramSource::Experiment, e.parts, e.wires, {});
        ASSERT_TRUE(std::any_of(d.virtualParts.cbegin(), d.virtualParts.cend(), [](const VirtualPart& v) {
            return v.kindCode == QStringLiteral("γ");
        })) << c.what;
        EXPECT_EQ(oracleFaults(e, pictures), QStringList()) << c.what;
    }
}

}  // namespace
}  // namespace qm
