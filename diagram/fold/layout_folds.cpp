#include "diagram/fold/layout_folds.h"

#include <QHash>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "model/components.h"
#include "diagram/fold/kind_codes.h"

namespace qm {

namespace {

// The part name of a terminal as a view into it (the text less its one end mark).
QStringView nameView(const QString& terminal) { return QStringView(terminal).chopped(terminal.isEmpty() ? 0 : 1); }

bool isVirtualSource(QStringView partName) { return partName == kVirtualSourceName; }

bool hasTwoTerminalMark(const QString& terminal)
{
    return endsWithMark(terminal, mark::Positive) || endsWithMark(terminal, mark::Negative);
}

// A terminal of a two-terminal part that a fold may take: a part name marked "∧" or "∨", no
// three-terminal mark, not the virtual source.
bool isFoldableTerminal(const QString& terminal)
{
    return terminal.size() >= 2 && hasTwoTerminalMark(terminal) && !hasThreeTerminalMark(terminal) &&
           !isVirtualSource(nameView(terminal));
}

double widthOf(const QString& terminal, const VirtualPartTable& table)
{
    return virtualPartWidth(componentNameOfTerminal(terminal), table);
}

double heightOf(const QString& terminal, const VirtualPartTable& table)
{
    return virtualPartHeight(componentNameOfTerminal(terminal), table);
}

VirtualPart makeRecord(char16_t code, QStringList members, double width, double height)
{
    VirtualPart part;
    part.kindCode = kindCodeText(code);
    part.members = std::move(members);
    part.width = width;
    part.height = height;
    return part;
}

// A node through which two two-terminal parts run in series.
bool isSeriesJunction(const NodeGroup& node)
{
    const QStringList& m = node.terminals;
    return m.size() == 2 && isFoldableTerminal(m.at(0)) && isFoldableTerminal(m.at(1)) &&
           nameView(m.at(0)) != nameView(m.at(1));
}

// A node where three distinct two-terminal parts meet, as the inner junctions of a bridge.
bool isBridgeJunction(const NodeGroup& node)
{
    const QStringList& m = node.terminals;
    if (m.size() != 3)
        return false;
    for (const QString& t : m) {
        if (!isFoldableTerminal(t))
            return false;
    }
    const QStringView a = nameView(m.at(0));
    const QStringView b = nameView(m.at(1));
    const QStringView c = nameView(m.at(2));
    return a != b && a != c && b != c;
}

// Where a member stands: its node and its number there. The index numbers the members of a node in
// their order when it reads the list; a renamed member keeps its number and a removed one leaves a
// gap, so the numbers keep the members' order without ever being renumbered.
struct Place {
    int node;
    int number;
    friend bool operator<(Place a, Place b) { return a.node != b.node ? a.node < b.node : a.number < b.number; }
};

using NodePair = std::pair<int, int>;

}  // namespace

struct LayoutFoldIndex::Data {
    NodeList held;  // the list as the last fold left it, shared until anything else changes it
    bool known = false;  // held is the list this index describes
    // Every text met since the list was last read, by a number of its own: the folds look texts up
    // and pair ends up on every step, so each text is hashed once and meets its partner by name.
    struct Text {
        QString text;
        bool foldable = false;
        bool positive = false;  // ends in "∧"
        int partner = -1;  // a foldable text's other end, once met
        // In list order; empty while no node holds the text. Most texts stand in one node.
        using Places = QVarLengthArray<Place, 2>;
        Places places;
        // For a foldable "∧" text whose part gives a parallel group: the first node its ends stand
        // in and the other node.
        bool paired = false;
        NodePair pair;
    };
    QHash<QString, int> numbers;
    std::vector<Text> texts;
    QHash<QStringView, int> firstEndOf;  // part name (a view into its text) -> the end met first
    QList<QList<int>> memberNumbers;  // per node, its members' numbers
    std::set<int> seriesJunctions;
    std::set<int> bridgeJunctions;
    // The parts of each pair of nodes, by the number of their "∧" texts, ordered by pair, with the
    // pairs that have two or more.
    std::set<std::pair<NodePair, int>> partsBetween;
    std::set<NodePair> crowded;

    // The text's number, given one when it is new.
    int intern(const QString& text)
    {
        const auto it = numbers.constFind(text);
        if (it != numbers.cend())
            return *it;
        const int number = int(texts.size());
        numbers.insert(text, number);
        Text entry;
        entry.text = text;
        entry.foldable = isFoldableTerminal(text);
        entry.positive = endsWithMark(text, mark::Positive);
        texts.push_back(std::move(entry));
        if (texts.back().foldable) {
            // The other end has the same name: met already, or it finds this one when it comes.
            const QStringView name = nameView(texts.back().text);
            const auto other = firstEndOf.constFind(name);
            if (other == firstEndOf.cend()) {
                firstEndOf.insert(name, number);
            } else {
                texts[size_t(number)].partner = *other;
                texts[size_t(*other)].partner = number;
            }
        }
        return number;
    }

    // The text's number, or -1 when it was never met.
    int numberOf(const QString& text) const { return numbers.value(text, -1); }

    void read(const NodeList& nodes)
    {
        numbers.clear();
        texts.clear();
        firstEndOf.clear();
        memberNumbers = QList<QList<int>>(nodes.size());
        seriesJunctions.clear();
        bridgeJunctions.clear();
        partsBetween.clear();
        crowded.clear();
        qsizetype count = 0;
        for (const NodeGroup& node : nodes)
            count += node.terminals.size();
        // Every fold names two new ends, and a netlist of two-terminal parts folds fewer times than
        // it has parts: room for twice the texts read here keeps the tables from growing, and so
        // from copying and from taking fresh memory, while the loop runs.
        numbers.reserve(2 * count);
        texts.reserve(size_t(2 * count));
        firstEndOf.reserve(2 * count);
        for (int i = 0; i < int(nodes.size()); ++i) {
            const QStringList& members = nodes.at(i).terminals;
            memberNumbers[i].resize(members.size());
            std::iota(memberNumbers[i].begin(), memberNumbers[i].end(), 0);
            for (int k = 0; k < int(members.size()); ++k)
                texts[size_t(intern(members.at(k)))].places.append({i, k});
            refreshNode(nodes, i);
        }
        // Each part once, by its "∧" or, lacking that, its "∨".
        for (int t = 0; t < int(texts.size()); ++t) {
            const Text& text = texts[size_t(t)];
            if (!text.places.isEmpty() && text.foldable && (text.positive || nodeOf(text.partner) < 0))
                refreshPart(t);
        }
    }

    // The first node (0-based) that holds the text, or -1.
    int nodeOf(int text) const
    {
        return text < 0 || texts[size_t(text)].places.isEmpty() ? -1 : texts[size_t(text)].places.first().node;
    }
    int nodeOf(const QString& text) const { return nodeOf(numberOf(text)); }

    void refreshNode(const NodeList& nodes, int node)
    {
        if (isSeriesJunction(nodes.at(node)))
            seriesJunctions.insert(node);
        else
            seriesJunctions.erase(node);
        if (isBridgeJunction(nodes.at(node)))
            bridgeJunctions.insert(node);
        else
            bridgeJunctions.erase(node);
    }

    // The pair of nodes a two-terminal part (by its two end texts) joins as a parallel group sees
    // it, with the end first seen: its ends stand in two different nodes, the other end once; else
    // nothing.
    std::optional<std::pair<NodePair, int>> parallelEnds(int positive, int negative) const
    {
        const Text::Places& p = texts[size_t(positive)].places;
        const Text::Places& n = texts[size_t(negative)].places;
        if (p.isEmpty() || n.isEmpty())
            return std::nullopt;
        const int firstPositive = p.first().node;
        const int firstNegative = n.first().node;
        if (firstPositive < firstNegative && n.size() == 1)
            return std::pair{NodePair{firstPositive, firstNegative}, positive};
        if (firstNegative < firstPositive && p.size() == 1)
            return std::pair{NodePair{firstNegative, firstPositive}, negative};
        return std::nullopt;
    }

    // Whether at least two parts join the pair.
    bool isCrowded(const NodePair& pair) const
    {
        auto it = partsBetween.lower_bound({pair, -1});
        return it != partsBetween.end() && it->first == pair && ++it != partsBetween.end() && it->first == pair;
    }

    // The part that has the text (either end, foldable) brought up to date.
    void refreshPart(int text)
    {
        const int positive = texts[size_t(text)].positive ? text : texts[size_t(text)].partner;
        // A "∧" never met has no group, and never had one to drop.
        if (positive < 0)
            return;
        const int negative = texts[size_t(positive)].partner;
        const auto ends = negative < 0 ? std::nullopt : parallelEnds(positive, negative);
        Text& part = texts[size_t(positive)];
        if (part.paired) {
            if (ends && part.pair == ends->first)
                return;
            partsBetween.erase({part.pair, positive});
            if (!isCrowded(part.pair))
                crowded.erase(part.pair);
            part.paired = false;
        }
        if (!ends)
            return;
        part.paired = true;
        part.pair = ends->first;
        partsBetween.insert({ends->first, positive});
        if (isCrowded(ends->first))
            crowded.insert(ends->first);
    }

    // The parts of a pair of nodes by the numbers of their "∧" texts.
    template <typename Visit>
    void forPartsBetween(const NodePair& pair, Visit visit) const
    {
        for (auto it = partsBetween.lower_bound({pair, -1}); it != partsBetween.end() && it->first == pair; ++it)
            visit(it->second);
    }

    // rewriteNodes, reading and changing only the nodes that hold an old text.
    void rewrite(NodeList& nodes, std::span<const TextRewrite> rewrites)
    {
        struct Edit {
            Place place;
            int to;  // -1: the member is dropped
        };
        QVarLengthArray<Edit, 16> edits;
        QVarLengthArray<int, 16> parts;  // an end of each two-terminal part whose ends move
        for (const TextRewrite& r : rewrites) {
            // A text rewritten by an earlier pair has no places left: the first pair wins.
            const int from = numberOf(r.oldText);
            if (from < 0 || texts[size_t(from)].places.isEmpty())
                continue;
            const int to = r.newText.isEmpty() ? -1 : intern(r.newText);
            for (Place p : std::as_const(texts[size_t(from)].places))
                edits.append({p, to});
            texts[size_t(from)].places.clear();
            for (const int t : {from, to}) {
                if (t >= 0 && texts[size_t(t)].foldable)
                    parts.append(t);
            }
        }
        std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.place < b.place; });
        // Last place first, so that a removal leaves the places still to edit where they are.
        for (qsizetype k = edits.size(); k-- > 0;) {
            const Edit& e = edits.at(k);
            QStringList& members = nodes[e.place.node].terminals;
            QList<int>& numbered = memberNumbers[e.place.node];
            const qsizetype at =
                std::lower_bound(numbered.cbegin(), numbered.cend(), e.place.number) - numbered.cbegin();
            if (e.to < 0) {
                members.removeAt(at);
                numbered.removeAt(at);
            } else {
                members[at] = texts[size_t(e.to)].text;
                Text::Places& where = texts[size_t(e.to)].places;
                where.insert(std::lower_bound(where.cbegin(), where.cend(), e.place) - where.cbegin(), e.place);
            }
            if (k == 0 || edits.at(k - 1).place.node != e.place.node)
                refreshNode(nodes, e.place.node);
        }
        for (const int end : std::as_const(parts))
            refreshPart(end);
    }
};

LayoutFoldIndex::LayoutFoldIndex() : d_(std::make_unique<Data>()) {}
LayoutFoldIndex::~LayoutFoldIndex() = default;

LayoutFoldIndex::Data& LayoutFoldIndex::takeFor(const NodeList& nodes)
{
    if (!d_->known || nodes.isEmpty() || d_->held.constData() != nodes.constData() || d_->held.size() != nodes.size())
        d_->read(nodes);
    // Let go of the list, or the fold's first change would copy it.
    d_->held = NodeList();
    d_->known = false;
    return *d_;
}

void LayoutFoldIndex::release(const NodeList& nodes)
{
    d_->held = nodes;
    d_->known = true;
}

namespace {

// The caller's index, or one made for this call.
class IndexInUse {
public:
    IndexInUse(NodeList& nodes, LayoutFoldIndex* given)
        : nodes_(nodes), index_(given ? *given : own_.emplace()), data_(index_.takeFor(nodes))
    {}
    ~IndexInUse() { index_.release(nodes_); }
    LayoutFoldIndex::Data* operator->() { return &data_; }
    LayoutFoldIndex::Data& operator*() { return data_; }

private:
    NodeList& nodes_;
    std::optional<LayoutFoldIndex> own_;
    LayoutFoldIndex& index_;
    LayoutFoldIndex::Data& data_;
};

// The parts of a series chain being gathered, by their terminals: a short list while the chain is
// short (most are), a set of names beyond.
class ChainParts {
public:
    ChainParts(const QString& a, const QString& b)
    {
        add(a);
        add(b);
    }

    void add(const QString& terminal)
    {
        if (many_.isEmpty() && few_.size() < kFew) {
            few_.append(terminal);
            return;
        }
        if (many_.isEmpty()) {
            for (const QString& t : std::as_const(few_))
                many_.insert(componentNameOfTerminal(t));
        }
        many_.insert(componentNameOfTerminal(terminal));
    }

    bool holdsPartOf(const QString& terminal) const
    {
        if (!many_.isEmpty())
            return many_.contains(componentNameOfTerminal(terminal));
        const QStringView name = nameView(terminal);
        return std::any_of(few_.cbegin(), few_.cend(), [&](const QString& t) { return nameView(t) == name; });
    }

private:
    static constexpr qsizetype kFew = 16;
    QVarLengthArray<QString, kFew> few_;
    QSet<QString> many_;
};

// Appends the record and rewrites the nodes: the folded group's two outer ends become "拟组件N∧"
// and "拟组件N∨", its inner ends are removed.
void applyFold(LayoutFoldIndex::Data& index, NodeList& nodes, VirtualPartTable& table, int& foldCounter,
               VirtualPart part, const QString& positiveEnd, const QString& negativeEnd, const QStringList& innerEnds)
{
    const int number = appendVirtualPart(table, foldCounter, std::move(part));
    QVarLengthArray<TextRewrite, 16> rewrites{{positiveEnd, virtualTerminal(number, mark::Positive)},
                                              {negativeEnd, virtualTerminal(number, mark::Negative)}};
    for (const QString& t : innerEnds)
        rewrites.append({t, QString()});
    index.rewrite(nodes, rewrites);
}

}  // namespace

bool foldSeries(NodeList& nodes, FoldMode, VirtualPartTable& virtualParts, int& foldCounter, LayoutFoldIndex* given)
{
    IndexInUse index(nodes, given);
    bool folded = false;
    // The junctions in list order, as they stand when reached: a fold may make or unmake later ones.
    for (int i = -1;;) {
        const auto next = index->seriesJunctions.upper_bound(i);
        if (next == index->seriesJunctions.end())
            break;
        i = *next;
        // Each element is held by its left end; its right end is the partner of that.
        const QString joinLeft = nodes.at(i).terminals.at(0);
        const QString joinRight = nodes.at(i).terminals.at(1);
        QStringList chain{partnerTerminal(joinLeft), joinRight};
        ChainParts names(joinLeft, joinRight);
        // The next element along a junction node at the given end, or the empty text.
        auto across = [&](const QString& end) -> QString {
            const int node = index->nodeOf(end);
            if (node < 0 || !index->seriesJunctions.count(node))
                return {};
            const QString other = otherPairMember(end, nodes.at(node).terminals);
            return names.holdsPartOf(other) ? QString() : other;
        };
        for (QString next = across(partnerTerminal(chain.last())); !next.isEmpty();
             next = across(partnerTerminal(chain.last()))) {
            chain.append(next);
            names.add(next);
        }
        for (QString next = across(chain.first()); !next.isEmpty(); next = across(chain.first())) {
            chain.prepend(partnerTerminal(next));
            names.add(next);
        }
        const bool firstEndJoined = index->nodeOf(chain.first()) >= 0;
        const bool lastEndJoined = index->nodeOf(partnerTerminal(chain.last())) >= 0;
        // A chain that no node joins to anything would vanish from the netlist.
        if (!firstEndJoined && !lastEndJoined)
            continue;
        // A chain hanging by one end hangs by its "∧", like every other hanging part.
        if (!firstEndJoined) {
            std::reverse(chain.begin(), chain.end());
            for (QString& end : chain)
                end = partnerTerminal(end);
        }
        const QString positiveEnd = chain.first();
        const QString negativeEnd = partnerTerminal(chain.last());

        double width = 0.0;
        double height = heightOf(chain.first(), virtualParts);
        QStringList innerEnds;
        for (const QString& left : std::as_const(chain)) {
            width += widthOf(left, virtualParts);
            height = maxTolerant(height, heightOf(left, virtualParts));
            innerEnds << left << partnerTerminal(left);
        }
        innerEnds.removeOne(positiveEnd);
        innerEnds.removeOne(negativeEnd);
        applyFold(*index, nodes, virtualParts, foldCounter, makeRecord(kindCode::Series, chain, width, height),
                  positiveEnd, negativeEnd, innerEnds);
        folded = true;
    }
    return folded;
}

bool foldParallel(NodeList& nodes, FoldMode, VirtualPartTable& virtualParts, int& foldCounter, LayoutFoldIndex* given)
{
    IndexInUse index(nodes, given);
    // The groups as the list stands now, each part by its end in the first node of the pair; the
    // groups in the order their first parts are first seen, the parts in the order they are.
    struct Group {
        Place first;
        QStringList members;
    };
    QList<Group> groups;
    for (const NodePair& pair : index->crowded) {
        QVarLengthArray<std::pair<Place, int>, 8> parts;
        index->forPartsBetween(pair, [&](int positive) {
            const int end = index->parallelEnds(positive, index->texts[size_t(positive)].partner)->second;
            parts.append({index->texts[size_t(end)].places.first(), end});
        });
        std::sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        Group group{parts.first().first, {}};
        group.members.reserve(parts.size());
        for (const auto& part : std::as_const(parts))
            group.members.append(index->texts[size_t(part.second)].text);
        groups.append(std::move(group));
    }
    std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.first < b.first; });

    for (const Group& group : std::as_const(groups)) {
        double width = widthOf(group.members.first(), virtualParts);
        double height = 0.0;
        QStringList innerEnds;
        for (const QString& m : group.members) {
            width = maxTolerant(width, widthOf(m, virtualParts));
            height += heightOf(m, virtualParts);
            innerEnds << m << partnerTerminal(m);
        }
        const QString positiveEnd = group.members.first();
        const QString negativeEnd = partnerTerminal(positiveEnd);
        innerEnds.removeOne(positiveEnd);
        innerEnds.removeOne(negativeEnd);
        applyFold(*index, nodes, virtualParts, foldCounter,
                  makeRecord(kindCode::Parallel, group.members, width + 0.5, height), positiveEnd, negativeEnd,
                  innerEnds);
    }
    return !groups.isEmpty();
}

bool foldBridge(NodeList& nodes, FoldMode, VirtualPartTable& virtualParts, int& foldCounter, LayoutFoldIndex* given)
{
    IndexInUse index(nodes, given);
    bool folded = false;
    for (int top = -1;;) {
        const auto next = index->bridgeJunctions.upper_bound(top);
        if (next == index->bridgeJunctions.end())
            break;
        top = *next;
        const QStringList topEnds = nodes.at(top).terminals;
        for (int b = 0; b < 3; ++b) {
            // topEnds[b] is the bridging element; the other two run to the outer nodes.
            const QString& bridge = topEnds.at(b);
            const int bottom = index->nodeOf(partnerTerminal(bridge));
            if (bottom < 0 || bottom == top || !index->bridgeJunctions.count(bottom))
                continue;
            const QString& topLeftInner = topEnds.at(b == 0 ? 1 : 0);
            const QString& topRightInner = topEnds.at(b == 2 ? 1 : 2);
            const int left = index->nodeOf(partnerTerminal(topLeftInner));
            const int right = index->nodeOf(partnerTerminal(topRightInner));
            if (left < 0 || right < 0 || left == right || left == top || left == bottom || right == top ||
                right == bottom)
                continue;
            QStringList bottomEnds = nodes.at(bottom).terminals;
            bottomEnds.removeOne(partnerTerminal(bridge));
            // Which of the two bottom elements reaches the left outer node.
            QString bottomLeftInner;
            QString bottomRightInner;
            const int farOfFirst = index->nodeOf(partnerTerminal(bottomEnds.at(0)));
            const int farOfSecond = index->nodeOf(partnerTerminal(bottomEnds.at(1)));
            if (farOfFirst == left && farOfSecond == right) {
                bottomLeftInner = bottomEnds.at(0);
                bottomRightInner = bottomEnds.at(1);
            } else if (farOfFirst == right && farOfSecond == left) {
                bottomLeftInner = bottomEnds.at(1);
                bottomRightInner = bottomEnds.at(0);
            } else {
                continue;
            }

            const QStringList members{partnerTerminal(topLeftInner), topRightInner, bridge,
                                      partnerTerminal(bottomLeftInner), bottomRightInner};
            double w[5];
            double h[5];
            for (int k = 0; k < 5; ++k) {
                w[k] = widthOf(members.at(k), virtualParts);
                h[k] = heightOf(members.at(k), virtualParts);
            }
            const double width = maxTolerant(w[0], w[3]) + w[2] + maxTolerant(w[1], w[4]) + 1.0;
            // The element sits half a unit below the top junction line and as far above the
            // bottom one; arms taller than that leaves room for still need their two rows.
            const double topH = maxTolerant(h[0], h[1]);
            const double bottomH = maxTolerant(h[3], h[4]);
            const double height = maxTolerant((topH + bottomH) / 2.0 + h[2] + 1.0, topH + bottomH);
            const QString& positiveEnd = members.at(0);
            const QString negativeEnd = partnerTerminal(topRightInner);
            const QStringList innerEnds{
                members.at(3), partnerTerminal(bottomRightInner), topLeftInner,    topRightInner,
                bridge,        partnerTerminal(bridge),           bottomLeftInner, bottomRightInner};
            applyFold(*index, nodes, virtualParts, foldCounter, makeRecord(kindCode::Bridge, members, width, height),
                      positiveEnd, negativeEnd, innerEnds);
            folded = true;
            break;
        }
    }
    return folded;
}

bool removeDanglingParts(NodeList& nodes, FoldMode, const VirtualPartTable& virtualParts, FreeBranchList& freeBranches)
{
    bool removed = false;
    for (;;) {
        bool changed = false;

        // The distinct terminals each part still has in the network, parts in first-seen order.
        QStringList order;
        QHash<QString, QStringList> endsOf;
        for (const NodeGroup& node : std::as_const(nodes)) {
            for (const QString& t : node.terminals) {
                const QString name = componentNameOfTerminal(t);
                if (name.isEmpty())
                    continue;  // not a terminal of any part
                auto it = endsOf.find(name);
                if (it == endsOf.end()) {
                    order.append(name);
                    endsOf.insert(name, {t});
                } else if (!it->contains(t)) {
                    it->append(t);
                }
            }
        }
        for (const QString& name : std::as_const(order)) {
            const QStringList& ends = endsOf[name];
            if (ends.size() != 1 || isVirtualSource(name))
                continue;
            const QString& hangingEnd = ends.first();
            for (NodeGroup& node : nodes)
                node.terminals.removeAll(hangingEnd);
            freeBranches.append(
                {hangingEnd, virtualPartWidth(name, virtualParts), virtualPartHeight(name, virtualParts)});
            changed = true;
        }

        // A terminal alone in its node joins nothing; the open source's lone end stays visible.
        for (NodeGroup& node : nodes) {
            if (node.terminals.size() == 1 && !isVirtualSource(componentNameOfTerminal(node.terminals.first()))) {
                node.terminals.clear();
                changed = true;
            }
        }
        if (!changed)
            break;
        removed = true;
    }
    const qsizetype before = nodes.size();
    nodes.removeIf([](const NodeGroup& node) { return node.terminals.isEmpty(); });
    return removed || nodes.size() != before;
}

}  // namespace qm
