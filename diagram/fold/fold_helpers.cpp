/*
 * Provides the node and text helpers that the fold rules share. collectWireGroups turns wires into
 * one node per wire, and mergeNodeGroups then joins nodes that share a text until no two do. The
 * replace and rewrite helpers rebuild member lists one member at a time, keeping order and
 * dropping members whose new text is empty. appendVirtualPart names each record by its place N and
 * keeps the fold counter equal to the table size. namedRecord relies on that rule to look up a
 * record's size from its name.
 */
#include "diagram/fold/fold_helpers.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <numeric>

#include "model/components.h"

namespace qm {

namespace {

// Used by maxTolerant so that a value larger only by floating-point noise does not replace the
// running maximum.
constexpr double kTolerance = 1e-7;

// The record that "拟组件N" or "拟电源N" names, or null for a real part or a number outside the table.
const VirtualPart* namedRecord(const QString& name, const VirtualPartTable& table)
{
    // Both prefixes are three characters long, so the one cut below works for either.
    if (!name.startsWith(kVirtualPartPrefix) && !name.startsWith(kVirtualSourcePrefix))
        return nullptr;
    // The number is the run of digits after the prefix; anything behind it (a fraction) is cut off.
    const QStringView rest = QStringView(name).mid(kVirtualPartPrefix.size());
    qsizetype digits = 0;
    // QChar::isDigit also accepts non-ASCII digits; the < 0x80 limit keeps only 0 to 9. Example:
    // "拟组件12.5" gives digits = 2 and number 12.
    while (digits < rest.size() && rest.at(digits).isDigit() && rest.at(digits).unicode() < 0x80)
        ++digits;
    bool ok = false;
    const int number = rest.left(digits).toInt(&ok);
    // An empty digit run, as in a bare "拟组件", makes toInt fail, so the name is treated like a real
    // part.
    if (!ok || !table.valid1(number))
        return nullptr;
    return &table.at1(number);
}

// The terminal with its one-character end mark swapped between a and b; otherwise when it has neither.
QString swapEndMark(const QString& terminal, const QString& a, const QString& b, const QString& otherwise)
{
    // a is tested first; the result is the opposite mark, or null when the text ends in neither.
    const QString* mark = endsWithMark(terminal, a) ? &b : endsWithMark(terminal, b) ? &a : nullptr;
    if (!mark)
        return otherwise;
    // Built in one allocation: the folds swap marks on every step.
    if (mark->size() == 1) {
        // When the new mark is one unit long, the copy's last unit is overwritten in place.
        QString swapped = terminal;
        swapped.back() = mark->front();
        return swapped;
    }
    QString swapped;
    swapped.reserve(terminal.size() - 1 + mark->size());
    swapped.append(QStringView(terminal).chopped(1)).append(*mark);
    return swapped;
}

}  // namespace

// No duplicates are removed here; the nodes may overlap until mergeNodeGroups runs.
void collectWireGroups(const QList<Wire>& wires, NodeList& nodes)
{
    for (const Wire& wire : wires) {
        if (wire.startTerminal.isEmpty() || wire.endTerminal.isEmpty())
            continue;
        nodes.append(NodeGroup{{wire.startTerminal, wire.endTerminal}});
    }
}

namespace {

// Merges into groups.first() every later group that shares a text with it, directly or through
// groups merged before: sweeps in order, again after any sweep that merged.
NodeGroup mergeInOrder(QList<NodeGroup> groups)
{
    // held mirrors merged.terminals so each membership test is a hash lookup. The sweep repeats
    // because a group can connect only through one listed after it. Example: first [A,B], rest
    // [C,D], [B,C]. The first sweep skips [C,D] and takes C. The second sweep then takes D, giving
    // A,B,C,D.
    NodeGroup merged = groups.takeFirst();
    QSet<QString> held(merged.terminals.cbegin(), merged.terminals.cend());
    bool grew = true;
    while (grew) {
        grew = false;
        for (qsizetype j = 0; j < groups.size();) {
            const QStringList& later = groups.at(j).terminals;
            const bool shares =
                std::any_of(later.cbegin(), later.cend(), [&](const QString& t) { return held.contains(t); });
            if (!shares) {
                ++j;
                continue;
            }
            for (const QString& t : later) {
                if (!held.contains(t)) {
                    merged.terminals.append(t);
                    held.insert(t);
                }
            }
            // j is not advanced, because the next group slides into place j.
            groups.removeAt(j);
            grew = true;
        }
    }
    return merged;
}

}  // namespace

void mergeNodeGroups(NodeList& nodes)
{
    // Groups that share texts, directly or not, end as one: find those sets first (union-find
    // over the texts), then merge each set in list order, which gives the same members in the
    // same order as merging pairwise over the whole list, without comparing unrelated groups.
    QList<qsizetype> parent(nodes.size());
    // parent indexes groups, and each group starts as its own root.
    std::iota(parent.begin(), parent.end(), 0);
    auto root = [&](qsizetype g) {
        while (parent[g] != g)
            g = parent[g] = parent[parent[g]];
        return g;
    };
    // Maps each text to the first group that held it; a later group holding the same text is
    // joined to that group's set.
    QHash<QString, qsizetype> firstGroupOf;
    for (qsizetype g = 0; g < nodes.size(); ++g) {
        for (const QString& t : nodes.at(g).terminals) {
            const auto it = firstGroupOf.constFind(t);
            if (it == firstGroupOf.cend()) {
                firstGroupOf.insert(t, g);
                continue;
            }
            const qsizetype a = root(*it);
            const qsizetype b = root(g);
            if (a != b)
                parent[std::max(a, b)] = std::min(a, b);
        }
    }
    QHash<qsizetype, QList<NodeGroup>> sets;
    // QHash has no order, so setOrder records the sets in the order of their earliest group, which
    // keeps the merged list in list order.
    QList<qsizetype> setOrder;
    for (qsizetype g = 0; g < nodes.size(); ++g) {
        const qsizetype r = root(g);
        auto it = sets.find(r);
        if (it == sets.end()) {
            setOrder.append(r);
            it = sets.insert(r, {});
        }
        it->append(nodes.at(g));
    }
    NodeList merged;
    merged.reserve(setOrder.size());
    for (qsizetype r : std::as_const(setOrder)) {
        QList<NodeGroup>& set = sets[r];
        // A single-group set is copied unchanged; larger sets are merged with their groups in list
        // order.
        merged.append(set.size() == 1 ? set.first() : mergeInOrder(std::move(set)));
    }
    nodes = std::move(merged);
}

void replaceTexts(QStringList& texts, const QString& old1, const QString& new1, const QString& old2,
                  const QString& new2, const QString& old3, const QString& new3, const QString& old4,
                  const QString& new4, const QString& old5, const QString& new5)
{
    const QString* const olds[] = {&old2, &old3, &old4, &old5};
    const QString* const news[] = {&new2, &new3, &new4, &new5};
    QStringList rebuilt;
    rebuilt.reserve(texts.size());
    for (const QString& member : std::as_const(texts)) {
        const QString* replacement = nullptr;
        if (member == old1) {
            replacement = &new1;
        } else {
            // Empty old texts are skipped here because the default arguments are empty and would
            // otherwise match empty members.
            for (int k = 0; k < 4 && !replacement; ++k) {
                if (!olds[k]->isEmpty() && member == *olds[k])
                    replacement = news[k];
            }
        }
        // No match keeps the member; a match with an empty new text drops it.
        if (!replacement)
            rebuilt.append(member);
        else if (!replacement->isEmpty())
            rebuilt.append(*replacement);
    }
    texts = std::move(rebuilt);
}

void rewriteTexts(QStringList& texts, const QList<TextRewrite>& rewrites)
{
    auto rewriteOf = [&](const QString& member) {
        return std::find_if(rewrites.cbegin(), rewrites.cend(),
                            [&](const TextRewrite& r) { return r.oldText == member; });
    };
    // Most nodes hold none of the old texts; leave those untouched.
    qsizetype first = 0;
    // Each lookup scans all rewrites, so the cost is members times rewrites. The first scan lets a
    // node with no match return without building a copy.
    while (first < texts.size() && rewriteOf(texts.at(first)) == rewrites.cend())
        ++first;
    if (first == texts.size())
        return;
    // The members before the first match are kept unchanged.
    QStringList rebuilt = texts.first(first);
    for (qsizetype i = first; i < texts.size(); ++i) {
        const QString& member = texts.at(i);
        const auto hit = rewriteOf(member);
        if (hit == rewrites.cend())
            rebuilt.append(member);
        else if (!hit->newText.isEmpty())
            rebuilt.append(hit->newText);
    }
    texts = std::move(rebuilt);
}

void rewriteNodes(NodeList& nodes, const QList<TextRewrite>& rewrites)
{
    for (NodeGroup& node : nodes)
        rewriteTexts(node.terminals, rewrites);
}

QString partnerTerminal(const QString& terminal)
{
    // Example: "R1∧" gives "R1∨"; "R1◎" or "" gives kNoPartner.
    return swapEndMark(terminal, mark::Positive, mark::Negative, kNoPartner);
}

void makeTextList(QStringList& list, const QString& t1, const QString& t2, const QString& t3, const QString& t4,
                  const QString& t5, const QString& t6, const QString& t7)
{
    list.clear();
    // Texts after the first empty one are ignored even when set: ("a", "", "c") gives ["a"].
    for (const QString* t : {&t1, &t2, &t3, &t4, &t5, &t6, &t7}) {
        if (t->isEmpty())
            break;
        list.append(*t);
    }
}

bool containsText(const QStringList& list, const QString& text) { return list.contains(text); }

void collectPartNames(const NodeList& nodes, QStringList& names)
{
    names.clear();
    // seen gives constant-time duplicate checks, while names keeps first-seen order.
    QSet<QString> seen;
    for (const NodeGroup& node : nodes) {
        for (const QString& member : node.terminals) {
            const QString name = componentNameOfTerminal(member);
            if (name.isEmpty() || seen.contains(name))
                continue;
            seen.insert(name);
            names.append(name);
        }
    }
}

bool hasThreeTerminalMark(const QString& text)
{
    // One pass over the text: the folds ask this of every terminal they meet.
    static const char16_t left = endMark::Left.at(0).unicode();
    static const char16_t middle = endMark::Middle.at(0).unicode();
    static const char16_t right = endMark::Right.at(0).unicode();
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u == left || u == middle || u == right;
    });
}

double virtualPartWidth(const QString& name, const VirtualPartTable& table)
{
    const VirtualPart* record = namedRecord(name, table);
    // A real part, or a number outside the table, counts as one grid unit.
    return record ? record->width : 1.0;
}

double virtualPartHeight(const QString& name, const VirtualPartTable& table)
{
    const VirtualPart* record = namedRecord(name, table);
    return record ? record->height : 1.0;
}

// Ties and near-ties keep a. Example: a = 1.0, b = 1.00000005 gives 1.0; b = 1.001 gives b.
double maxTolerant(double a, double b) { return b - a > kTolerance ? b : a; }

double maxOfFive(double a, double b, double c, double d, double e)
{
    // Starting from a makes the first comparison have no effect. The 0.0 defaults take part, so
    // maxOfFive(-1, -2) gives 0.0.
    double result = a;
    for (double value : {a, b, c, d, e})
        result = maxTolerant(result, value);
    return result;
}

void listThreeTerminalParts(const NodeList& nodes, QStringList& names)
{
    // A set beside the list: a crowded netlist lists many parts, each seen at three ends.
    QSet<QString> listed(names.cbegin(), names.cend());
    for (const NodeGroup& node : nodes) {
        for (const QString& member : node.terminals) {
            if (!hasThreeTerminalMark(member))
                continue;
            // The mark may stand anywhere in the text, not only at the end, for the member to
            // count.
            QString name = componentNameOfTerminal(member);
            if (!listed.contains(name)) {
                listed.insert(name);
                names.append(std::move(name));
            }
        }
    }
}

QString flipTerminalMark(const QString& terminal)
{
    return swapEndMark(terminal, endMark::Left, endMark::Right, terminal);
}

void flipTerminalMarks(QStringList& texts)
{
    for (QString& text : texts)
        text = flipTerminalMark(text);
}

QString otherPairMember(const QString& terminal, const QStringList& node)
{
    // Example: node [A,B] gives B for terminal A and A for terminal C; node [A] with terminal A
    // gives the empty text.
    if (!node.isEmpty() && node.first() != terminal)
        return node.first();
    return node.size() >= 2 ? node.at(1) : QString();
}

bool hasThreeTerminalEnd(const QStringList& texts, const QString& partName)
{
    return texts.contains(partName + endMark::Middle) || texts.contains(partName + endMark::Left) ||
           texts.contains(partName + endMark::Right);
}

QString findThirdMember(const QString& a, const QString& b, const QStringList& node)
{
    if (!node.contains(a) || !node.contains(b))
        return {};
    // Scanning from the back returns the last qualifying member.
    for (auto it = node.crbegin(); it != node.crend(); ++it) {
        if (!it->isEmpty() && *it != a && *it != b)
            return *it;
    }
    return {};
}

QString virtualPartName(int number) { return kVirtualPartPrefix + QString::number(number); }

QString virtualTerminal(int number, const QString& mark)
{
    const QString digits = QString::number(number);
    QString terminal;
    terminal.reserve(kVirtualPartPrefix.size() + digits.size() + mark.size());
    terminal.append(kVirtualPartPrefix).append(digits).append(mark);
    return terminal;
}

int appendVirtualPart(VirtualPartTable& table, int& foldCounter, VirtualPart part)
{
    // N is the next place, so a record's number always equals its place, which namedRecord depends
    // on.
    const int number = int(table.size()) + 1;
    if (part.name.isEmpty())
        part.name = virtualPartName(number);
    table.append(std::move(part));
    foldCounter = number;
    return number;
}

}  // namespace qm
