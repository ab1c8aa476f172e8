/*
 * Checks a diagram drawing against its prepared netlist. The diagram is laid out and drawn onto a
 * canvas that keeps its calls and pictures, and those calls are read back into drawn contact
 * groups. Each pair of terminals is then compared for joined against wired. The drawing does not
 * show which end of a part its left lead is, so Orientation gives each picture the way round that
 * best fits the netlist before terminals are named. Blades of double-throw switches are judged
 * only where that way round is forced. Faults are sorted into kinds and matched against a table of
 * known open faults, and dumpDrawing writes the picture, the calls and the faults out for
 * inspection.
 */
#include "oracle_check.h"

#include <QFile>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <array>

#include "diagram/drawer/diagram_context.h"
#include "diagram/drawer/diagram_symbols.h"
#include "diagram/window/diagram_drawing.h"
#include "drawn_circuit.h"
#include "model/components.h"
#include "platform/canvas.h"

namespace qm::oracle {

namespace {

const QString kSource = QStringLiteral("电源1");

// The prepared netlist: the node of every terminal; a terminal in no node is alone.
class Netlist {
public:
    explicit Netlist(const FoldedDiagram& d)
    {
        // Listing the source first makes it a part that must be drawn exactly once, even when no
        // node names its terminals.
        parts_ << kSource;  // drawn alone when nothing is wired to it
        // Nodes are numbered from 1, so every node number here is positive, which net() relies on
        // to keep its own numbers apart.
        for (int i = 1; i <= d.preparedNodes.size(); ++i)
            for (const QString& t : d.preparedNodes.at1(i).terminals) {
                netOf_.insert(t, i);
                const QString part = componentNameOfTerminal(t);
                if (!parts_.contains(part))
                    parts_ << part;
                // A part counts as three-ended as soon as any one of its terminals carries one of
                // the three-end suffixes.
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
        // A terminal in no node gets a negative number from its hash, between -1 and -0x40000000,
        // so it never equals a node number; two such terminals match only if the low 30 bits of
        // their hashes agree.
        return n ? n : -int(qHash(terminal) & 0x3fffffff) - 1;
    }

private:
    QHash<QString, int> netOf_;
    QStringList parts_;
    QSet<QString> threeTerminal_;
};

// Which end of each picture's part its left lead is: settled from the nodes that the middle leads
// and the source (its positive pole on the power side's side) give their groups, then part by part from the groups
// already known; where that stalls, both ways of the next part are tried and the way that
// contradicts the netlist less is kept.
class Orientation {
public:
    Orientation(const DrawnCircuit& drawn, const Netlist& net, int powerSide) : drawn_(drawn), net_(net)
    {
        // orient_ holds -1 for a picture not yet settled, 0 where its left lead is the part's
        // first end, and 1 where it is the second.
        orient_.fill(-1, drawn.pictures.size());
        // Middle leads need no way round, so their groups get their nodes first; these are anchors
        // that propagate can start from.
        for (int p = 0; p < drawn.pictures.size(); ++p)
            if (net.isThreeTerminal(part(p)))
                nodeOfGroup_.insert(drawn.groupOf(Contact{p, 2}), net.net(net.terminal(part(p), 2)));
        // The source is fixed by the power side: with powerSide 1 its left lead is the second end,
        // otherwise the first.
        for (int p = 0; p < drawn.pictures.size(); ++p)
            if (part(p) == kSource && orient_[p] < 0)
                settle(p, powerSide == 1 ? 1 : 0);
    }

    // Settles a picture's way round before the rest is worked out.
    void pin(int p, int o) { settle(p, o); }
    // How often the ways settled contradict the netlist.
    int conflicts() const { return conflicts_; }

    // Propagates what the known groups force, then branches on the first unsettled picture, trying
    // 0 here and 1 in a copy. Each level spends one guess, so there are at most 12 nested
    // branchings; past that, open pictures are settled 0 untried. A branch with no conflicts ends
    // the search at once, and on a tie the 0 branch is kept.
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
            // The copy is taken before settling, so both branches share everything decided so far
            // and differ only at p.
            Orientation other = *this;
            settle(p, 0);
            other.settle(p, 1);
            const QList<int> mine = best(guesses - 1);
            if (conflicts_ == 0)
                return mine;
            const QList<int> theirs = other.best(guesses - 1);
            if (other.conflicts_ >= conflicts_)
                return mine;
            // Only the count is taken over from the copy; the orientation returned is the copy's
            // list.
            conflicts_ = other.conflicts_;
            return theirs;
        }
    }

private:
    const QString& part(int p) const { return drawn_.pictures.at(p).part; }

    // Gives the picture's two side-lead groups their nodes: with o 0 the left lead (contact 0)
    // carries end 0, and with o 1 it carries end 1. A group that already holds another node counts
    // one conflict instead of being overwritten, so the first node to reach a group stays.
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

    // Passes over the unsettled pictures repeat until one pass settles none, since each newly
    // settled picture can give a node to a group that another picture shares.
    void propagate()
    {
        for (bool progress = true; progress;) {
            progress = false;
            for (int p = 0; p < orient_.size(); ++p) {
                if (orient_[p] >= 0)
                    continue;
                const int first = net_.net(net_.terminal(part(p), 0)), second = net_.net(net_.terminal(part(p), 1));
                // A part whose two ends share one node fits either way round, so it is left for
                // best to guess.
                for (int which = 0; which < 2 && orient_[p] < 0 && first != second; ++which) {
                    const int g = drawn_.groupOf(Contact{p, which});
                    if (!nodeOfGroup_.contains(g))
                        continue;
                    const int node = nodeOfGroup_.value(g);
                    // Example: a group's node equal to the first end and seen at the right lead
                    // (which 1) means the left lead is the second end, so settle(p, 1); the same
                    // node at the left lead gives settle(p, 0).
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

// The outer end (0 "○", 1 "●") a double-throw switch's blade closes in its state; -1 open.
int closedEnd(const Component& part) { return part.state == 1 ? 0 : part.state == 3 ? 1 : -1; }

// Each double-throw switch drawn with three leads, its blade on the contact its state closes: the
// drawing shows which outer end faces which way only there. A switch whose lines fit the netlist
// either way round (a symmetric part across its outer ends) closes the same circuit either way.
QStringList bladeFaults(const DrawnCircuit& drawn, const Netlist& net, int powerSide, const QList<int>& orient,
                        int conflicts, const QList<Component>& parts)
{
    QStringList faults;
    for (const Component& part : parts) {
        // Only double-throw switches drawn with a middle lead have a blade to check.
        if (part.kind != kind::DoubleThrow || !net.isThreeTerminal(part.id))
            continue;
        for (int p = 0; p < drawn.pictures.size(); ++p) {
            if (drawn.pictures.at(p).part != part.id)
                continue;
            // The switch is pinned the other way round and the solve runs again. If the turned
            // solution fits as well or better, the lines alone do not decide which outer end is
            // which, and the blade is not judged.
            Orientation turned(drawn, net, powerSide);
            turned.pin(p, 1 - orient[p]);
            turned.best();
            if (turned.conflicts() <= conflicts)
                continue;
            QStringList closes;
            // middleJoins lists left before right and is mapped through orient to terminal names.
            // The result must be exactly the one terminal the state closes, or empty when open, so
            // a blade reaching both outer ends is also a fault.
            for (const int lead : drawn.pictures.at(p).middleJoins)
                closes << net.terminal(part.id, lead == 0 ? orient[p] : 1 - orient[p]);
            const int end = closedEnd(part);
            const QStringList wanted = end < 0 ? QStringList() : QStringList{net.terminal(part.id, end)};
            if (closes != wanted)
                faults << QStringLiteral("blade of %1 in state %2 closes %3")
                              .arg(part.id)
                              .arg(part.state)
                              .arg(closes.isEmpty() ? QStringLiteral("nothing") : closes.join(QLatin1Char(' ')));
        }
    }
    return faults;
}

// Everything the drawing gets wrong against the prepared netlist.
QStringList compare(const DrawnCircuit& drawn, const Netlist& net, int powerSide, const QList<Component>& parts)
{
    // The read-back faults are kept. Any part-count fault stops the comparison here, since
    // orientation and terminal naming assume one picture per part.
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

    Orientation orientation(drawn, net, powerSide);
    const QList<int> orient = orientation.best();
    // Terminal -> the drawn group its lead end is in.
    QHash<QString, int> groupOf;
    // Each contact lies in one group, so each drawn terminal gets one group; contact 2 is the
    // middle terminal whichever way round the part lies.
    for (int g = 0; g < drawn.groups.size(); ++g)
        for (const Contact& c : drawn.groups.at(g)) {
            const QString& part = drawn.pictures.at(c.picture).part;
            const int end = c.which == 2 ? 2 : c.which == 0 ? orient[c.picture] : 1 - orient[c.picture];
            groupOf.insert(net.terminal(part, end), g);
        }
    // Every pair of drawn terminals is compared, so one wrong join between groups of m and n
    // terminals yields m times n extra-connection faults.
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
    return faults + bladeFaults(drawn, net, powerSide, orient, orientation.conflicts(), parts);
}

// These unit sizes go to both layout and drawer; dumpDrawing uses the same pair, so its picture
// matches what drawingFaults checks.
constexpr int kUnitWidth = 96;
constexpr int kUnitHeight = 56;

}  // namespace

QStringList drawingFaults(const FoldedDiagram& diagram, const QHash<QString, QString>& labels,
                          const DiagramSymbolPictures& pictures, int powerSide, const PartEntered& entered)
{
    // A layout with nothing drawn has nothing to check and yields no faults.
    const DiagramLayout layout = layoutDiagram(diagram, powerSide, kUnitWidth, kUnitHeight);
    if (layout.drawing == DiagramCase::NothingDrawn)
        return {};
    FoldedDiagram d = diagram;  // the drawer uses up the attachment records
    PictureKeepingCanvas canvas(layout.canvasWidth, layout.canvasHeight);
    DiagramContext context(canvas, pictures, d.threeTerminalTable);
    context.powerSide = powerSide;
    context.partEntered = entered;
    const Netlist net(d);
    drawFoldedDiagram(context, d, layout, kUnitWidth, kUnitHeight);
    // The netlist's three-ended parts tell the reader which pictures have middle leads. The kept
    // pictures let middle-lead ends and text on symbols be judged from real pixels.
    QStringList faults = compare(readDrawnCircuit(canvas.calls(), labels, net.threeTerminal(), canvas.pictures()), net,
                                 powerSide, d.workingParts);
    // Added after compare, so it is reported even when compare returned early.
    if (context.undrawnParts > 0)
        faults << QStringLiteral("undrawn parts: %1").arg(context.undrawnParts);
    return faults;
}

QString faultKind(const QString& fault)
{
    // Prefixes are tried in order. "text touching a symbol" must precede the bare "text ", or
    // symbol faults would be counted as text on a line.
    static const QList<std::pair<const char*, const char*>> kinds{
        {"extra connection", "extra connection"},
        {"missing connection", "missing connection"},
        {"gap of", "gap"},
        {"corner gap", "gap"},
        {"wires side by side", "unjoined side-by-side wires"},
        {"text touching a symbol", "text on a symbol"},
        {"text ", "text on a line"},
        {"slanted line", "slanted line"},
        {"undrawn parts", "undrawn part"},
        {"blade of", "blade on the wrong contact"},
        {"junction without a dot", "junction without a dot"},
    };
    for (const auto& [prefix, kind] : kinds)
        if (fault.startsWith(QString::fromUtf8(prefix)))
            return QString::fromUtf8(kind);
    // Faults that begin with a line call or a part name have no fixed prefix, so an inner phrase
    // identifies them; anything else falls back to its first two words.
    if (fault.contains(QStringLiteral(" runs through ")))
        return QStringLiteral("line through a symbol");
    if (fault.contains(QStringLiteral(" overlap at ")))
        return QStringLiteral("symbols overlap");
    if (fault.contains(QStringLiteral(" times")) || fault.contains(QStringLiteral("in no node")))
        return QStringLiteral("part not drawn once");
    if (fault.contains(QStringLiteral("free branch")))
        return QStringLiteral("free-branch mark");
    if (fault.contains(QStringLiteral("no known part")))
        return QStringLiteral("picture of no part");
    return fault.section(QLatin1Char(' '), 0, 1);
}

namespace {

// None open now; a row reads {kind, codes, example, reason}.
const std::array<KnownOpen, 0> kKnownOpen{};

}  // namespace

std::span<const KnownOpen> knownOpenFaults() { return kKnownOpen; }

std::optional<QList<int>> knownOpenRows(const QStringList& faults, const FoldedDiagram& diagram)
{
    // All virtual parts' kind codes are run together into one string. A row applies when its codes
    // are empty or share at least one character with that string.
    QString codes;
    for (const VirtualPart& v : diagram.virtualParts)
        codes += v.kindCode;
    QList<int> rows;
    for (const QString& fault : faults) {
        const QString kind = faultKind(fault);
        int row = -1;
        for (int i = 0; i < int(std::size(kKnownOpen)) && row < 0; ++i) {
            const QString rowCodes = QString::fromUtf8(kKnownOpen[i].codes);
            if (kind == QString::fromUtf8(kKnownOpen[i].kind) &&
                (rowCodes.isEmpty() ||
                 std::any_of(rowCodes.cbegin(), rowCodes.cend(), [&](QChar c) { return codes.contains(c); })))
                row = i;
        }
        // One fault that matches no row makes the whole result nullopt. With the table empty, any
        // fault does this, while a fault-free list gives an empty list of rows.
        if (row < 0)
            return std::nullopt;
        // Each row is listed once, in the order its first fault appears.
        if (!rows.contains(row))
            rows << row;
    }
    return rows;
}

void dumpDrawing(const FoldedDiagram& diagram, const QString& description, const QHash<QString, QString>& labels,
                 const DiagramSymbolPictures& pictures, int powerSide, const QString& stem)
{
    const DiagramLayout layout = layoutDiagram(diagram, powerSide, kUnitWidth, kUnitHeight);
    PainterCanvas painter(layout.canvasWidth, layout.canvasHeight);
    RecordingCanvas recorder(layout.canvasWidth, layout.canvasHeight);
    // The diagram is drawn twice, once for pixels and once for calls, each from its own copy
    // because drawing uses up the attachment records.
    for (Canvas* canvas : {static_cast<Canvas*>(&painter), static_cast<Canvas*>(&recorder)}) {
        FoldedDiagram copy = diagram;
        DiagramContext context(*canvas, pictures, copy.threeTerminalTable);
        context.powerSide = powerSide;
        drawFoldedDiagram(context, copy, layout, kUnitWidth, kUnitHeight);
    }
    painter.image()->save(stem + QStringLiteral(".png"));
    QFile text(stem + QStringLiteral(".txt"));
    // The PNG is already saved when the text file fails to open; only the text is lost.
    if (!text.open(QIODevice::WriteOnly))
        return;
    QStringList codes;
    for (const VirtualPart& v : std::as_const(diagram.virtualParts))
        codes << QStringLiteral("%1 %2 [%3] %4x%5")
                     .arg(v.name, v.kindCode, v.members.join(' '))
                     .arg(v.width)
                     .arg(v.height);
    QStringList named;
    for (auto it = labels.cbegin(); it != labels.cend(); ++it)
        named << it.key() + QLatin1Char('=') + it.value();
    // The faults come from a third, separate drawing, so they match what drawingFaults reports for
    // this diagram.
    const QStringList faults = drawingFaults(diagram, labels, pictures, powerSide);
    // The text holds, in order: the description, the power side, label=part pairs, one line per
    // virtual part, the faults and the recorded calls, with blank lines between the last three
    // sections.
    text.write((description + QStringLiteral("\npower side %1\n").arg(powerSide) + named.join(' ') + "\n" +
                codes.join('\n') + "\n\n" + faults.join('\n') + "\n\n" + recorder.calls().join('\n'))
                   .toUtf8());
}

}  // namespace qm::oracle
