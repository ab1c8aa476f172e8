// Random experiments folded, laid out and drawn as the diagram window draws them, on a recording
// canvas, on both power sides; the circuit read back from the drawing must be the prepared
// netlist: every part drawn once, every connection there, none more, no gap, no wires side by side,
// no symbol run into and no text on a line or a symbol. Drawings whose faults are all known open ones
// (oracle_check.cpp) are counted apart.
// By hand: QM_ORACLE_ROUNDS and QM_ORACLE_SEED run more or other experiments, QM_ORACLE_EXAMPLES
// shows more failures, QM_ORACLE_DUMP names a folder for their pictures and calls,
// QM_ORACLE_TEXT_MARGIN=1 also counts a line or symbol a pixel off a text's letters as on it.
#include <gtest/gtest.h>

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <random>

#include "diagram/diagram_driver.h"
#include "diagram/drawer/diagram_symbols.h"
#include "diagram/fold/kind_codes.h"
#include "oracle_check.h"
#include "oracle_circuit.h"
#include "model/components.h"
#include "support/qstring_printer.h"

namespace qm {
namespace {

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

using oracle::Experiment;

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

int fromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

struct Tally {
    int drawn = 0, tooComplex = 0, nothingDrawn = 0, failed = 0, knownOpen = 0;
    int stackedOrSideBySide = 0;  // drawn with a pair stacked with a corner lead or side by side
    QSet<QString> codes;  // of those pairs
    QMap<QString, int> faultKinds;  // drawings with a fault of the kind, known open ones too
    QStringList examples;
};

void checkOne(const Experiment& e, const DiagramSymbolPictures& pictures, Tally& tally, int powerSide = 0)
{
    FoldedDiagram d = foldDiagram(diagramSource::Experiment, e.parts, e.wires, {});
    if (d.outcome != DiagramFoldOutcome::Folded) {
        ++tally.tooComplex;
        return;
    }
    const DiagramLayout layout = layoutDiagram(d, powerSide, 96, 56);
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
    const QStringList faults = oracle::drawingFaults(d, e.labels, pictures, powerSide);
    if (faults.isEmpty())
        return;
    QSet<QString> kinds;
    for (const QString& f : faults)
        kinds.insert(oracle::faultKind(f));
    for (const QString& k : std::as_const(kinds))
        ++tally.faultKinds[k];
    if (oracle::knownOpenRows(faults, d)) {
        ++tally.knownOpen;
        return;
    }
    ++tally.failed;
    if (const QString dump = qEnvironmentVariable("QM_ORACLE_DUMP"); !dump.isEmpty())
        oracle::dumpDrawing(d, e.describe(), e.labels, pictures, powerSide,
                            dump + QStringLiteral("/%1").arg(tally.failed));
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
               "%1 drawn (%2 with pairs stacked with a corner lead or side by side), %3 failed, %4 with known "
               "open faults only; %5 too complex, %6 nothing drawn\ndrawings with faults by kind: %7")
        .arg(tally.drawn)
        .arg(tally.stackedOrSideBySide)
        .arg(tally.failed)
        .arg(tally.knownOpen)
        .arg(tally.tooComplex)
        .arg(tally.nothingDrawn)
        .arg(kinds.join(QStringLiteral("; ")));
}

// Three-terminal parts whose ends are linked as the fold rules look for them: in pairs, end to end
// by a bare wire, a lone part, a shared node, a part reaching into the other end's node or two
// parts meeting (the pair patterns); or one or two on their own with lone parts, forks and open
// branches at their ends (the neighbourhoods, branches and junctions). The source and the far ends
// go into a few outer nodes.
class LinkedMaker {
public:
    explicit LinkedMaker(std::mt19937& rng) : rng_(rng) {}

    Experiment make(bool pairs)
    {
        oracle::Circuit c;
        Component source;
        source.id = kSource;
        source.kind = kind::PowerSource;
        parts_ << source;
        outer_ = 2 + pick(3);
        nodes_.resize(outer_);
        nodes_[pick(outer_)] << kSource + QStringLiteral("∧");
        nodes_[pick(outer_)] << kSource + QStringLiteral("∨");
        if (pairs) {
            const int count = 2 + pick(2) * pick(3);
            QList<QStringList> ends;
            for (int i = 0; i < count; ++i)
                ends << threeTerminal();
            for (int i = 0; i + 1 < count; i += 2) {
                QList<int> order{0, 1, 2};
                std::shuffle(order.begin(), order.end(), rng_);
                for (int k = 0; k < 3; ++k)
                    link(ends[i][k], ends[i + 1][order[k]]);
            }
            if (count % 2 == 1)
                for (const QString& end : std::as_const(ends.last()))
                    nodes_[pick(outer_)] << end;
        } else {
            for (int i = 1 + pick(2); i > 0; --i)
                for (const QString& end : threeTerminal())
                    dress(end);
            for (int i = pick(3); i > 0; --i) {
                const auto [near, far] = lamp();
                nodes_[pick(outer_)] << near;
                nodes_[pick(outer_)] << far;
            }
        }
        c.parts = parts_;
        for (QStringList& node : nodes_) {
            std::shuffle(node.begin(), node.end(), rng_);
            if (!node.isEmpty())
                c.nodes << node;
        }
        if (pick(6) == 0)
            for (const QStringList& node : std::as_const(c.nodes))
                if (node.size() == 1 && pick(2))
                    c.dangling << node.first();
        return oracle::experimentOf(c);
    }

private:
    int pick(int n) { return int(rng_() % unsigned(n)); }

    QString add(const QString& prefix, const QString& kindText, int state = 0)
    {
        Component p;
        p.id = prefix + QString::number(++serial_[prefix]);
        p.kind = kindText;
        p.state = state;
        parts_ << p;
        return p.id;
    }

    // A rheostat or a double-throw switch: its left, middle and right terminals.
    QStringList threeTerminal()
    {
        const QString id = pick(2) ? add(QStringLiteral("变阻器"), kind::Rheostat)
                                   : add(QStringLiteral("双掷开关"), kind::DoubleThrow, pick(4));
        return {id + QStringLiteral("左∧"), id + (pick(2) ? QStringLiteral("左∨") : QStringLiteral("右∧")),
                id + QStringLiteral("右∨")};
    }

    // A new lamp turned either way: its near and far terminals.
    std::pair<QString, QString> lamp()
    {
        const QString id = add(QStringLiteral("电灯"), kind::Lamp);
        return pick(2) ? std::pair{id + QStringLiteral("∧"), id + QStringLiteral("∨")}
                       : std::pair{id + QStringLiteral("∨"), id + QStringLiteral("∧")};
    }

    int newNode(const QStringList& members)
    {
        nodes_ << members;
        return int(nodes_.size()) - 1;
    }

    // Now and then another branch in the node, going out to the rest of the circuit.
    void maybeOpen(int node)
    {
        if (pick(3) != 0) {
            const auto [near, far] = lamp();
            nodes_[node] << near;
            nodes_[pick(outer_)] << far;
        }
    }

    void link(const QString& a, const QString& b)
    {
        switch (pick(8)) {
        case 0:
            newNode({a, b});
            break;
        case 1: {
            const auto [near, far] = lamp();
            newNode({a, near});
            newNode({far, b});
            break;
        }
        case 2:
            maybeOpen(newNode({a, b}));
            break;
        case 3: {
            const auto [near, far] = lamp();
            newNode({a, near});
            maybeOpen(newNode({far, b}));
            break;
        }
        case 4: {
            const auto [near, far] = lamp();
            newNode({b, near});
            maybeOpen(newNode({far, a}));
            break;
        }
        case 5: {
            const auto [nearA, farA] = lamp();
            const auto [nearB, farB] = lamp();
            newNode({a, nearA});
            newNode({b, nearB});
            maybeOpen(newNode({farA, farB}));
            break;
        }
        case 6: {
            const auto [near, far] = lamp();
            newNode({a, near});
            nodes_[pick(outer_)] << far;
            nodes_[pick(outer_)] << b;
            break;
        }
        default:
            nodes_[pick(outer_)] << a;
            nodes_[pick(outer_)] << b;
            break;
        }
    }

    // An end wired straight to an outer node, through a lone lamp, a fork of two, or with an open
    // branch beside it.
    void dress(const QString& end)
    {
        switch (pick(4)) {
        case 0:
            nodes_[pick(outer_)] << end;
            break;
        case 1: {
            const auto [near, far] = lamp();
            newNode({end, near});
            nodes_[pick(outer_)] << far;
            break;
        }
        case 2: {
            const auto [near1, far1] = lamp();
            const auto [near2, far2] = lamp();
            newNode({end, near1, near2});
            nodes_[pick(outer_)] << far1;
            nodes_[pick(outer_)] << far2;
            break;
        }
        default: {
            const int node = pick(outer_);
            nodes_[node] << end;
            maybeOpen(node);
            break;
        }
        }
    }

    std::mt19937& rng_;
    QList<Component> parts_;
    QList<QStringList> nodes_;
    int outer_ = 0;
    QHash<QString, int> serial_;
};

TEST(ConnectivityOracle, RandomExperimentsAreDrawnAsWired)
{
    std::mt19937 rng(unsigned(fromEnvironment("QM_ORACLE_SEED", 20261213)));
    const int rounds = fromEnvironment("QM_ORACLE_ROUNDS", 4000);
    DiagramSymbolPictures pictures;
    pictures.load();
    Tally tally;
    const int maxParts = fromEnvironment("QM_ORACLE_PARTS", 8);
    // Each round one of the three makers, on one of the two power sides.
    for (int round = 0; round < rounds; ++round) {
        const int maker = round % 3;
        const Experiment e = maker == 0 ? makeExperiment(rng, round % 2 ? maxParts : 5, round % 4 ? 5 : 7)
                                        : LinkedMaker(rng).make(maker == 1);
        checkOne(e, pictures, tally, (round / 3) % 2);
    }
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
    const FoldedDiagram d = foldDiagram(diagramSource::Experiment, e.parts, e.wires, {});
    if (!dump.isEmpty())
        oracle::dumpDrawing(d, e.describe(), e.labels, pictures, 0, dump);
    return oracle::drawingFaults(d, e.labels, pictures, 0);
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
Experiment experimentFrom(const QString& text) { return oracle::experimentOf(oracle::circuitFrom(text)); }

struct NamedExperiment {
    const char* what;
    const char* experiment;  // as experimentFrom() reads it
};

// The ways a label may be written: the labels are made of capitals; lowercase letters with
// ascenders start a pixel higher, and Chinese ones, written two points smaller, four higher.
enum class LabelStyle { Capitals, Lowercase, Chinese };

Experiment relabelled(const Experiment& e, LabelStyle style)
{
    if (style == LabelStyle::Capitals)
        return e;
    Experiment out = e;
    out.labels.clear();
    for (Component& part : out.parts) {
        if (part.label.isEmpty())
            continue;
        QString label;
        for (const QChar c : std::as_const(part.label))
            label +=
                style == LabelStyle::Lowercase ? QString(c.toLower()) : QString(QChar(0x7532 + c.unicode() - u'A'));
        if (style == LabelStyle::Lowercase)
            label += QLatin1Char('d');
        part.label = label;
        part.labelIsAscii = style == LabelStyle::Lowercase ? 1 : 0;
        out.labels.insert(label, part.id);
    }
    return out;
}

// Each drawn on both power sides without a fault, its labels written every way.
template <std::size_t N>
void expectDrawnAsWired(const NamedExperiment (&cases)[N])
{
    DiagramSymbolPictures pictures;
    pictures.load();
    for (const NamedExperiment& c : cases)
        for (const LabelStyle style : {LabelStyle::Capitals, LabelStyle::Lowercase, LabelStyle::Chinese}) {
            const Experiment e = relabelled(experimentFrom(QString::fromUtf8(c.experiment)), style);
            const FoldedDiagram d = foldDiagram(diagramSource::Experiment, e.parts, e.wires, {});
            for (int powerSide = 0; powerSide < 2; ++powerSide)
                EXPECT_EQ(oracle::drawingFaults(d, e.labels, pictures, powerSide), QStringList())
                    << c.what << ", labels " << int(style) << ", power side " << powerSide;
        }
}

// A "γ" (a three-terminal part with a part across one end and its middle, its middle lead wired
// over the top) drawn as a member right under a wire of the part around it, which runs along the
// top edge of its box: the γ's own top wire stands clear of that wire, and its row keeps its
// leads on the pixel row of the end leads.
TEST(ConnectivityOracle, GammaTopWireUnderAWireAbove)
{
    DiagramSymbolPictures pictures;
    pictures.load();
    const NamedExperiment cases[] = {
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

// "θ" (two three-terminal parts in one row, their middle leads joined over the top) in the top row
// of a pair whose top wire runs along the top edge of its box: θ's own top wire and its members'
// middle leads stand clear of that wire, on either power side.
TEST(ConnectivityOracle, OneRowPairTopWireUnderAWireAbove)
{
    DiagramSymbolPictures pictures;
    pictures.load();
    const Experiment e = experimentFrom(QString::fromUtf8(
        "电源1∧-双掷开关2右∨ 电源1∨-双掷开关1左∨ 变阻器1右∨-电灯2∨ 电灯2∨-双掷开关2左∧ 双掷开关1左∧-电灯1∨ "
        "双掷开关2右∧-电灯2∧ 电灯2∧-电灯1∧ 双掷开关1右∨-双掷开关3左∧ 变阻器1右∧-双掷开关3左∨ 变阻器1左∧-双掷开关3右∨ "
        "| 双掷开关2=1 双掷开关1=2 双掷开关3=1"));
    const FoldedDiagram d = foldDiagram(diagramSource::Experiment, e.parts, e.wires, {});
    QString codes;
    for (const VirtualPart& v : d.virtualParts)
        codes += v.kindCode;
    ASSERT_TRUE(codes.contains(QStringLiteral("θ")) && codes.contains(QStringLiteral("┞"))) << qPrintable(codes);
    for (int powerSide = 0; powerSide < 2; ++powerSide)
        EXPECT_EQ(oracle::drawingFaults(d, e.labels, pictures, powerSide), QStringList()) << powerSide;
}

// The labels written over the members of "θ" and "μ" stay under the top wire that joins the
// members' middle leads, also where an @ around gives the row less than its own height. Both power
// sides.
TEST(ConnectivityOracle, OneRowPairLabelsUnderTheTopWire)
{
    const NamedExperiment cases[] = {
        {"θ of two switches, one end pair joined",
         "电源1∨-双掷开关2右∨ 双掷开关2右∨-电灯1∨ 双掷开关1左∧-电灯1∧ 双掷开关1右∧-双掷开关2右∧ 双掷开关2左∧-双掷开关1右∨ "
         "| 双掷开关2=2"},
        {"θ of two rheostats in a series group inside an @",
         "电灯3∧-电源1∧ 变阻器1左∧-电灯1∧ 变阻器2左∧-电灯2∨ 电灯3∨-电灯2∧ 电灯2∧-电灯1∨ 变阻器1左∨-变阻器2右∧ "
         "变阻器1右∨-变阻器2右∨"},
        {"μ of a switch, a lamp and a rheostat inside an @",
         "双掷开关1右∨-变阻器1左∧ 变阻器1左∧-电源1∧ 变阻器1左∨-双掷开关1右∧ 电灯1∨-变阻器1右∨ 双掷开关1左∧-电灯1∧"},
    };
    expectDrawnAsWired(cases);
}

// Parts deep inside bypassed groups and one-three-terminal-part codes, each of which gives its
// members a little less than their own height, come out shorter than a label is tall: the labels'
// letters keep inside their parts' boxes, under the top wire that runs along the boxes of the
// row (η's entry rail, ㄊ's and ㄕ's top wires). Both power sides.
TEST(ConnectivityOracle, LabelsInSqueezedRowsUnderTheTopWire)
{
    const NamedExperiment cases[] = {
        {"η in a series group inside @, $, γ and @",
         "电源1∨-变阻器1左∧ 变阻器1左∧-电灯3∨ 电灯3∨-电源1∧ 电灯2∧-电灯5∧ 电灯1∨-双掷开关1左∧ 电灯1∧-变阻器1右∨ "
         "电灯2∨-双掷开关1左∨ 电灯3∧-双掷开关1右∨ 双掷开关1右∨-变阻器1左∨ 变阻器3右∨-变阻器2左∧ 电灯4∨-变阻器3左∨ "
         "电灯5∨-电灯4∧ 电灯4∧-变阻器2右∧ 变阻器2右∨-变阻器3左∧ | 双掷开关1=1"},
        {"ㄊ inside @, $, γ and @",
         "双掷开关2左∧-电灯2∨ 电灯2∨-电源1∧ 电灯3∨-电灯5∧ 电灯5∧-电灯6∨ 电灯1∧-双掷开关1左∧ 双掷开关2左∨-电灯2∧ "
         "电灯2∧-电灯1∨ 双掷开关1左∨-电灯3∧ 电灯4∧-双掷开关1右∨ 双掷开关2右∨-电灯4∨ 变阻器1左∨-双掷开关3左∧ "
         "双掷开关3左∧-电灯5∨ 双掷开关3右∧-电灯6∧ 电灯6∧-变阻器1右∨ 变阻器1左∧-双掷开关3右∨ | 双掷开关1=3 双掷开关3=3"},
        {"ㄕ in a series group inside @, $, α and @",
         "电源1∧-电源1∨ 电源1∨-电灯6∧ 电灯6∧-电灯4∧ 双掷开关2左∨-双掷开关1左∧ 双掷开关1左∧-变阻器2右∧ 变阻器2右∧-电灯2∨ "
         "电灯1∨-双掷开关2右∨ 电灯1∧-双掷开关1右∧ 双掷开关1右∧-电灯2∧ 双掷开关1右∨-电灯3∧ 电灯3∨-双掷开关2左∧ "
         "变阻器1左∧-变阻器2左∧ 电灯4∨-变阻器1右∧ 电灯5∧-变阻器2右∨ 电灯6∨-变阻器1右∨ 变阻器1右∨-电灯5∨ "
         "| 双掷开关1=1 双掷开关2=3"},
    };
    expectDrawnAsWired(cases);
}

// Parts whose boxes, cut to whole pixels at every level, end short of the wire beyond their right
// edge or stand a pixel beside it: the bottom part of a ladder (┙) whose outer wire must meet its
// middle lead, and exit leads (γ's, ρ's, ξ's, ο's) that must reach an @ bypass wire's rail or the
// next part's lead. Both power sides.
TEST(ConnectivityOracle, PartsMeetTheWiresBeyondTheirBoxEdges)
{
    const NamedExperiment cases[] = {
        {"┙ in a series group inside an @",
         "变阻器1左∧-电源1∨ 电源1∨-电源1∧ 电源1∧-变阻器2左∨ 变阻器2左∨-双掷开关1左∧ 双掷开关1左∧-电灯6∨ 变阻器2右∨-电灯5∧ "
         "电灯5∧-双掷开关2右∨ 变阻器1右∧-电灯1∧ 双掷开关1右∨-电灯2∨ 电灯2∧-电灯1∨ 变阻器1右∨-电灯3∧ 双掷开关1左∨-电灯3∨ "
         "电灯4∧-变阻器2左∧ 双掷开关2左∧-电灯4∨ 电灯4∨-电灯5∨ 双掷开关2右∧-电灯6∧ | 双掷开关1=3 双掷开关2=3"},
        {"γ last in a series group inside an @",
         "电源1∧-电灯6∧ 电灯6∧-变阻器1右∧ 变阻器1右∧-电灯2∨ 电灯2∨-电灯7∨ 电灯7∨-电灯9∧ 电灯9∧-电灯1∧ 电灯1∧-电源1∨ "
         "电灯8∨-电灯9∨ 电灯9∨-电灯4∧ 电灯4∧-电灯8∧ 电灯8∧-电灯5∧ 电灯5∧-电灯3∨ 电灯1∨-变阻器1左∧ 电灯2∧-变阻器1右∨ "
         "电灯3∧-双掷开关1左∧ 电灯5∨-双掷开关1右∧ 双掷开关1右∧-电灯4∨ 电灯6∨-电灯7∧ 电灯7∧-双掷开关1右∨ | 双掷开关1=3"},
        {"ρ in a series group inside an @",
         "电灯4∨-电源1∨ 电源1∨-电源1∧ 电源1∧-电灯8∨ 电灯1∨-变阻器1左∧ 电灯2∧-变阻器2左∧ 电灯2∨-电灯1∧ 电灯3∧-变阻器2右∧ "
         "变阻器1右∧-电灯3∨ 电灯3∨-电灯4∧ 电灯5∨-变阻器1右∨ 电灯5∧-变阻器2右∨ 双掷开关1左∧-电灯6∨ 电灯6∧-变阻器3右∨ "
         "变阻器3左∨-电灯7∧ 双掷开关1右∧-电灯7∨ 电灯7∨-电灯8∧ 电灯9∧-双掷开关1右∨ 变阻器3左∧-电灯10∨ 电灯10∨-电灯9∨ "
         "| 双掷开关1=1"},
        {"ξ beside ш inside an @",
         "电灯7∧-电灯1∧ 电灯1∧-电源1∧ 电源1∧-双掷开关1左∧ 电灯1∨-变阻器1左∧ 变阻器1左∨-双掷开关1右∨ 电灯2∨-变阻器1右∨ "
         "双掷开关1左∨-电灯2∧ 双掷开关2左∧-电灯3∨ 电灯4∧-变阻器2右∨ 电灯5∨-电灯3∧ 电灯3∧-电灯4∨ 双掷开关2右∧-变阻器2左∧ "
         "双掷开关2右∨-电灯6∨ 电灯7∨-电灯6∧ 电灯6∧-变阻器2右∧ | 双掷开关1=3 双掷开关2=3"},
        {"ζ two series groups deep inside an @",
         "电源1∨-电灯8∨ 电灯8∨-电灯4∧ 电灯4∧-变阻器1右∨ 变阻器1右∨-电源1∧ 双掷开关1左∧-双掷开关2右∨ 双掷开关1左∨-电灯1∨ "
         "双掷开关2右∧-电灯2∧ 电灯1∧-电灯2∨ 双掷开关2左∧-电灯3∧ 电灯3∨-电灯4∨ 电灯4∨-双掷开关1右∨ 双掷开关3左∧-变阻器1左∨ "
         "电灯5∧-双掷开关3右∧ 电灯6∨-双掷开关3右∨ 变阻器1左∧-电灯7∧ 电灯8∧-电灯7∨ 电灯7∨-电灯6∧ | 双掷开关2=1 双掷开关3=3"},
        {"ο before the next part's lead",
         "双掷开关1右∧-双掷开关2右∨ 双掷开关2左∨-电源1∨ 电源1∨-电灯1∧ 电源1∧-双掷开关2左∧ 双掷开关2左∧-变阻器2右∧ "
         "变阻器2右∧-电灯4∨ 电灯1∨-双掷开关1左∧ 双掷开关1右∨-电灯2∧ 电灯3∧-变阻器2右∨ 变阻器1左∧-电灯3∨ "
         "变阻器1左∨-变阻器2左∧ 变阻器1右∨-电灯4∧"},
    };
    expectDrawnAsWired(cases);
}

// Wires that end on a member's middle lead where the member's box, cut to whole pixels in a box
// stretched wider than its own size, puts that lead, not where the grid would: ㄐ's lead down,
// the wires over to π's and υ's second part, ㄛ's and ㄒ's leads down. Both power sides.
TEST(ConnectivityOracle, WiresMeetTheDrawnMiddleLeads)
{
    const NamedExperiment cases[] = {
        {"ㄐ beside ㄌ: ㄐ's first part's middle lead down to the wire below it",
         "电灯5∧-电灯3∨ 电灯3∨-电灯2∧ 电灯2∧-电源1∧ 双掷开关2左∨-电灯1∧ 电灯2∨-双掷开关1左∧ 双掷开关1左∧-电灯1∨ 双掷开关1右∧-电灯3∧ 电灯3∧-双掷开关2右∨ "
         "双掷开关2左∧-双掷开关1右∨ 电灯4∧-变阻器1左∧ 电灯4∨-电灯5∨ 电灯5∨-变阻器2右∧ 电灯6∨-变阻器1左∨ 变阻器2右∨-电灯7∨ 电灯8∨-电灯6∧ 电灯6∧-电灯7∧ "
         "变阻器1右∨-电灯9∧ 变阻器2左∧-电灯9∨ | 双掷开关2=1"},
        {"┿ as π's second part: the wire down to its middle lead",
         "双掷开关2右∨-电源1∨ 电源1∨-电灯1∧ 双掷开关4左∨-电灯7∨ 电灯7∨-电源1∧ 电源1∧-电灯4∨ 电灯4∨-电灯2∧ 双掷开关1左∧-电灯1∨ 电灯1∨-双掷开关2左∧ "
         "双掷开关1左∨-电灯2∨ 双掷开关1右∨-电灯3∨ 电灯3∧-双掷开关2左∨ 电灯4∧-双掷开关3左∧ 双掷开关3左∨-电灯5∧ 电灯6∨-双掷开关4左∧ 电灯5∨-电灯7∧ "
         "电灯7∧-电灯6∧ 双掷开关3右∨-电灯8∨ 双掷开关4右∨-电灯8∧ | 双掷开关1=1 双掷开关2=3 双掷开关4=2"},
        {"ㄛ in a series group inside an @: the wire down from its first part's middle lead",
         "电灯4∨-电源1∨ 电源1∨-电灯2∨ 电灯2∨-电灯9∧ 变阻器1左∧-变阻器2右∨ 变阻器1右∧-电灯1∨ 电灯2∧-电灯1∧ 电灯1∧-变阻器2左∧ 电灯3∧-变阻器2右∧ "
         "电灯4∧-电灯3∨ 电灯3∨-变阻器1右∨ 变阻器3左∨-双掷开关1左∧ 双掷开关1左∨-电灯5∧ 电灯6∨-变阻器3左∧ 电灯5∨-电灯6∧ 电灯6∧-电灯7∧ 电灯8∨-双掷开关1右∨ "
         "电灯8∧-电灯9∨ 电灯9∨-变阻器3右∨ | 双掷开关1=1"},
        {"ㄒ in a series group inside an @: the bottom wire to its last part's middle lead",
         "电灯1∨-电灯3∧ 电灯3∧-电源1∨ 电源1∨-电源1∧ 电源1∧-电灯10∨ 双掷开关1左∧-电灯1∧ 电灯1∧-变阻器1右∨ 变阻器1右∧-电灯2∧ 电灯3∨-双掷开关1左∨ "
         "双掷开关1左∨-电灯2∨ 双掷开关1右∨-变阻器1左∧ 双掷开关2左∧-电灯4∨ 电灯5∨-双掷开关3左∧ 电灯4∧-电灯5∧ 双掷开关2右∧-电灯6∨ 电灯7∧-双掷开关3右∧ "
         "电灯7∨-电灯8∧ 电灯8∧-电灯6∧ 双掷开关2右∨-电灯9∧ 电灯9∨-电灯10∧ 电灯10∧-双掷开关3右∨ | 双掷开关1=3 双掷开关3=2"},
        {"υ beside ㄨ in a wider box: the wire to its last part's middle lead",
         "电源1∧-电灯5∧ 电灯5∧-电灯7∧ 电灯7∧-双掷开关2左∨ 双掷开关2左∨-电灯4∨ 电灯1∨-双掷开关1左∧ 电灯2∨-双掷开关2左∧ 电灯2∧-电灯1∧ 双掷开关1左∨-电灯3∧ "
         "电灯3∨-电灯4∧ 电灯4∧-双掷开关2右∨ 电灯5∨-双掷开关1右∨ 双掷开关4左∨-电灯6∨ 电灯6∧-双掷开关3左∧ 双掷开关3左∧-电灯7∨ 双掷开关3左∨-电灯8∧ "
         "电灯9∨-双掷开关4左∧ 电灯8∨-电灯9∧ 电灯10∧-双掷开关3右∨ 双掷开关4右∨-电灯11∧ 电灯11∨-电灯10∨ | 双掷开关2=1 双掷开关3=1"},
    };
    expectDrawnAsWired(cases);
}

// Members deep in nested boxes, each level cut to whole pixels, whose leads a wire of the part
// around them must meet at a corner or a rail: a series group kept clear of the wire along its
// row's edge (beside the lower three-terminal part of └ or ┏) keeps its leads on the row of the
// other parts of that row, where the rail down to it ends; ≌'s bottom wire runs on the row its
// parts' leads are drawn on; and a turned α, β or ζ last in a row runs its lead on the right a
// pixel past its box's edge, to the rail of the part around it. Both power sides.
TEST(ConnectivityOracle, NestedMembersMeetTheirCornersAndRails)
{
    const NamedExperiment cases[] = {
        {"└ turned, a series group beside its lower three-terminal part, in a series group inside @",
         "电灯13∨-电灯12∧ 电灯12∧-电源1∨ 电源1∨-电灯7∨ 变阻器2右∧-电灯2∧ 电灯1∨-电灯2∨ 电灯4∨-变阻器2右∨ 电灯5∧-电灯3∨ 电灯3∨-电灯4∧ 电灯7∧-变阻器2左∧ "
         "双掷开关1左∧-电灯9∧ 电灯10∧-双掷开关2右∨ 电灯9∨-电灯10∨ 电灯11∧-双掷开关1右∧ 电灯11∨-电灯12∨ 电灯12∨-双掷开关2左∨ 双掷开关2左∧-电灯13∧ "
         "电灯13∧-双掷开关1右∨ | 双掷开关1=1 双掷开关2=1"},
        {"┏, a series group beside its lower three-terminal part, in a series group inside @",
         "电源1∨-电灯8∧ 电灯8∧-电灯9∧ 电灯9∧-变阻器1右∧ 变阻器1右∧-双掷开关1左∨ 双掷开关1左∨-电灯3∧ 变阻器2右∧-电灯5∨ 电灯2∧-变阻器2左∧ 电灯2∨-电灯3∨ "
         "电灯3∨-变阻器1左∧ 电灯4∧-变阻器1右∨ 电灯5∧-变阻器2右∨ 变阻器2右∨-电灯4∨ 电灯6∧-变阻器3左∧ 电灯7∧-双掷开关1左∧ 电灯7∨-电灯6∨ 电灯6∨-电灯8∨ "
         "变阻器3右∧-电灯9∨ 变阻器3右∨-电灯10∧ 电灯11∧-双掷开关1右∨ 电灯11∨-电灯10∨"},
        {"└ turned, a series group beside its lower three-terminal part, inside @ beside π",
         "电灯4∨-电灯8∨ 电灯8∨-电源1∧ 电源1∧-电灯6∧ 双掷开关1左∧-变阻器1左∧ 双掷开关1左∨-电灯2∧ 变阻器1右∨-电灯3∧ 电灯3∨-电灯4∧ 电灯4∧-电灯2∨ "
         "双掷开关1右∨-电灯5∧ 电灯5∨-变阻器1右∧ 电灯6∨-变阻器2左∧ 变阻器2左∧-双掷开关2左∧ 电灯7∧-双掷开关2右∧ 变阻器2右∧-电灯7∨ 电灯7∨-电灯8∧ 双掷开关2右∨-电灯9∧ "
         "变阻器2右∨-电灯10∨ 电灯10∧-电灯9∨ | 双掷开关2=1"},
        {"┏ in a series group inside @, beside ε",
         "电灯9∧-双掷开关4右∧ 双掷开关4右∧-电灯5∨ 电灯5∨-电源1∨ 电源1∨-电灯8∨ 双掷开关2右∨-电灯1∧ 电灯1∨-电灯2∧ 电灯3∧-双掷开关2右∧ 双掷开关1左∨-电灯3∨ "
         "双掷开关1右∨-电灯4∨ 电灯5∧-双掷开关2左∧ 双掷开关2左∧-电灯4∧ 电灯6∧-双掷开关3左∧ 电灯7∨-双掷开关4右∨ 电灯7∧-电灯6∨ 电灯6∨-电灯8∧ 双掷开关3左∨-电灯9∨ "
         "电灯10∨-双掷开关3右∨ 双掷开关4左∧-电灯11∨ 电灯10∧-电灯11∧ | 双掷开关4=2 双掷开关2=2 双掷开关3=3"},
        {"≌ in a series group inside @: the wire between the two parts of its bottom row",
         "电源1∧-电灯10∧ 电灯10∧-电灯9∧ 电灯9∧-电灯8∧ 电灯8∧-电灯13∧ 电灯3∨-电灯5∨ 电灯3∧-电灯2∧ 双掷开关2右∧-电灯2∨ 电灯4∨-双掷开关1右∧ "
         "电灯4∧-双掷开关2左∧ 双掷开关1右∨-电灯6∨ 电灯8∨-电灯7∧ 电灯7∧-电灯6∧ 变阻器1左∨-电灯9∨ 电灯9∨-双掷开关3左∧ 双掷开关3右∧-电灯10∨ 电灯11∧-双掷开关3右∨ "
         "电灯12∧-变阻器1右∨ 电灯11∨-电灯13∨ 电灯13∨-电灯12∨ | 双掷开关1=2 双掷开关3=1"},
        {"β turned, last in the series group of ε's upper row",
         "电源1∧-双掷开关1左∧ 双掷开关1右∨-变阻器1右∧ 变阻器1右∧-电源1∨ 变阻器1左∧-电灯6∧ 电灯6∧-电灯9∨ 电灯9∨-电灯3∨ 电灯1∨-变阻器1右∨ 电灯2∨-双掷开关1左∨ "
         "电灯1∧-电灯3∧ 电灯3∧-电灯2∧ 变阻器2左∧-电灯5∧ 电灯6∨-电灯5∨ 变阻器2左∨-电灯8∨ 电灯9∧-电灯7∧ 电灯7∧-电灯8∧ 变阻器2右∨-电灯10∧ | 双掷开关1=1"},
        {"α turned, last in the series group of ζ's upper row",
         "双掷开关1左∧-电灯4∨ 电源1∧-双掷开关2左∧ 双掷开关2左∧-电灯7∧ 双掷开关2右∧-电灯1∧ 双掷开关1左∨-电灯2∧ 电灯2∧-电灯1∨ 电灯3∨-双掷开关2右∨ 电灯3∧-双掷开关1右∨ "
         "双掷开关1右∨-电灯4∧ 双掷开关4左∨-双掷开关3左∧ 双掷开关3左∨-电灯5∨ 电灯5∧-电灯7∨ 电灯7∨-双掷开关4右∨ 电灯9∧-双掷开关4左∧ 电灯9∨-电灯8∧ | 双掷开关1=2 "
         "双掷开关3=1"},
        {"β turned, last in the series group of ζ's upper row, beside an @",
         "电灯10∨-双掷开关3左∧ 电源1∧-双掷开关2左∧ 电灯6∧-电源1∨ 电源1∨-电灯7∧ 电灯7∧-电灯3∧ 电灯3∧-双掷开关3左∨ 电灯1∧-变阻器1左∧ "
         "双掷开关1左∧-电灯2∨ 电灯1∨-电灯2∧ 电灯2∧-电灯3∨ 变阻器1右∧-电灯4∧ 双掷开关1左∨-电灯4∨ 电灯5∨-变阻器1右∨ 双掷开关1右∨-电灯6∨ "
         "电灯6∨-电灯5∧ 电灯7∨-双掷开关2左∨ 电灯8∨-双掷开关2右∨ 双掷开关3右∨-电灯9∨ 电灯8∧-电灯9∧ 电灯9∧-电灯10∧ | 双掷开关2=3 "
         "双掷开关3=3"},
        {"ζ turned, last in the series group of γ's row",
         "电灯4∧-电灯11∧ 电灯11∧-电源1∧ 变阻器1右∨-电源1∨ 变阻器2左∨-电灯3∨ 变阻器1左∧-电灯1∨ 电灯2∨-变阻器2左∧ 电灯3∧-电灯2∧ 电灯2∧-电灯1∧ "
         "变阻器2右∨-电灯4∨ 电灯4∨-变阻器1左∨ 双掷开关1左∧-双掷开关2左∧ 双掷开关1左∨-电灯7∨ 双掷开关1右∨-电灯9∨ 电灯10∨-双掷开关2左∨ 电灯9∧-电灯10∧ "
         "电灯10∧-电灯11∨ | 双掷开关1=2"},
        {"ζ turned, last in the series group of α's row",
         "电灯2∨-电源1∨ 电源1∧-电灯1∧ 电灯1∧-电灯7∧ 电灯7∧-电灯6∨ 电灯5∨-双掷开关2右∨ 双掷开关1左∧-双掷开关2左∧ 双掷开关2左∧-电灯1∨ 双掷开关1右∧-电灯2∧ "
         "双掷开关1右∨-电灯3∧ 电灯4∨-双掷开关2右∧ 电灯3∨-电灯4∧ 电灯4∧-电灯5∧ 双掷开关3左∧-电灯6∧ 变阻器1左∧-电灯7∨ 变阻器1左∨-电灯9∧ 双掷开关3右∨-电灯10∧ "
         "变阻器1右∨-电灯11∨ 电灯10∨-电灯11∧ | 双掷开关2=2 双掷开关1=3 双掷开关3=3"},
        {"α turned, in a parallel group beside β",
         "电灯6∨-电灯8∧ 电灯8∧-双掷开关2左∧ 电灯4∨-电灯5∨ 电灯5∨-电灯2∧ 电灯2∧-双掷开关2右∧ 双掷开关2右∧-电灯1∨ 电灯1∨-电源1∨ 电源1∨-电灯7∧ 电灯5∧-电灯3∧ "
         "电灯8∨-电源1∧ 电源1∧-电灯7∨ 电灯1∧-双掷开关1左∧ 电灯2∨-双掷开关1右∧ 双掷开关1右∨-电灯3∨ 电灯3∨-电灯4∧ 双掷开关2右∨-电灯6∧ | 双掷开关2=2 双掷开关1=3"},
    };
    expectDrawnAsWired(cases);
}

// A free branch's number written beside its lead end where a wire of the part around runs: it
// moves to a clear spot nearby. Both power sides.
TEST(ConnectivityOracle, FreeBranchNumbersKeepOffTheLines)
{
    const NamedExperiment cases[] = {
        {"a number under a top wire",
         "双掷开关2右∧-电源1∨ 电源1∨-变阻器1右∧ 变阻器1右∧-电灯4∨ 电灯4∨-电灯4∧ 电灯3∧-电源1∧ 双掷开关1左∧-电灯1∨ "
         "电灯2∧-双掷开关2左∧ 电灯1∧-电灯2∨ 电灯2∨-电灯3∨ 双掷开关1右∧-变阻器1右∨ 双掷开关1右∨-双掷开关2右∨ "
         "| 双掷开关2=3 双掷开关1=2"},
    };
    expectDrawnAsWired(cases);
}

}  // namespace
}  // namespace qm
