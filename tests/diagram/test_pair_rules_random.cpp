// Random netlists of rheostats linked pairwise as the pair patterns expect: the pair rule set
// ends, every fold keeps the fold invariants, every member still traces back to the node it stood
// in, each fold takes two three-terminal parts out of the listing, and a second call finds nothing.
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include <random>

#include "diagram/rules/branch_composites.h"
#include "diagram/rules/bypass_hanging.h"
#include "diagram/rules/three_terminal_branches.h"
#include "pair_test_support.h"
#include "diagram/fold/layout_folds.h"

using namespace qm;
using qm::test::DiagramFolding;

namespace {

// Joins the ends of rheostats pairwise by the links the pair patterns look for: bare wires, lone
// parts, shared nodes, parts reaching into the other end's node, two parts meeting, or nothing.
class PairNetlistMaker {
public:
    // Keeps a reference to the caller's generator, so the netlists and any draws the caller makes
    // between them come from one seeded sequence.
    explicit PairNetlistMaker(std::mt19937& random) : random_(random) {}

    NodeList make()
    {
        // Resets all state for each netlist, so lamp numbers and rheostat names restart at 1 every
        // time.
        nodes_.clear();
        lamps_ = 0;
        // Two to four outer nodes stand for the rest of the circuit. The ends of kind-6 links, the
        // far terminals of opened nodes and the unpaired rheostat's ends all go there.
        outer_ = 2 + pick(3);
        for (int i = 0; i < outer_; ++i)
            nodes_.append(QStringList());
        // The virtual source's two terminals go to outer nodes, possibly the same one.
        nodes_[pick(outer_)] << kVirtualSourceName + mark::Positive;
        nodes_[pick(outer_)] << kVirtualSourceName + mark::Negative;
        // Two to four rheostats, paired 1 with 2 and 3 with 4. With three, rheostat 3 has no
        // partner.
        const int rheostats = 2 + pick(3);
        for (int first = 1; first + 1 <= rheostats; first += 2) {
            QList<int> ends{0, 1, 2};
            // A random permutation of the partner's ends, so each end of the first links to a
            // distinct end of the second in one of six ways.
            std::shuffle(ends.begin(), ends.end(), random_);
            for (int k = 0; k < 3; ++k)
                link(end(first, k), end(first + 1, ends.at(k)));
        }
        // The unpaired rheostat's three ends scatter among the outer nodes.
        if (rheostats % 2 == 1) {
            for (int k = 0; k < 3; ++k)
                nodes_[pick(outer_)] << end(rheostats, k);
        }
        NodeList out;
        // Members and nodes are shuffled and outer nodes left empty are dropped, so the rules meet
        // ends in any order.
        for (QStringList& members : nodes_) {
            std::shuffle(members.begin(), members.end(), random_);
            if (!members.isEmpty())
                out.append(NodeGroup{members});
        }
        std::shuffle(out.begin(), out.end(), random_);
        return out;
    }

private:
    // Draws 0 to n − 1, so n must be positive.
    int pick(int n) { return int(random_() % unsigned(n)); }

    static QString end(int rheostat, int k)
    {
        // Indexes 0, 1 and 2 give the left, middle and right end marks.
        static const QString marks[3] = {endMark::Left, endMark::Middle, endMark::Right};
        return QStringLiteral("变阻器%1").arg(rheostat) + marks[k];
    }

    // A new lamp turned either way: its near and far terminals.
    std::pair<QString, QString> lamp()
    {
        // The near terminal gets either mark at random, and partnerTerminal gives the other one as
        // the far terminal, so a lamp may face either way.
        const QString near = QStringLiteral("电灯%1").arg(++lamps_) + (pick(2) ? mark::Positive : mark::Negative);
        return {near, partnerTerminal(near)};
    }

    // Appends a node and returns its index, which maybeOpen needs.
    int newNode(QStringList members)
    {
        nodes_.append(members);
        return int(nodes_.size()) - 1;
    }

    // Now and then another branch in the node, going out to the rest of the circuit.
    void maybeOpen(int node)
    {
        // Two draws in three add a lamp whose far terminal goes to an outer node. The node then
        // holds three members and is no longer a bare wire or a lone part's node.
        if (pick(3) != 0) {
            const auto [near, far] = lamp();
            nodes_[node] << near;
            nodes_[pick(outer_)] << far;
        }
    }

    void link(const QString& a, const QString& b)
    {
        // Seven outcomes, each drawn one time in seven: a bare wire (0); one lamp between the ends
        // (1); a wire that may be opened (2); a lamp at a whose far end joins b (3), or the
        // reverse (4); two lamps whose far ends meet (5); or both ends sent to outer nodes (6).
        switch (pick(7)) {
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
        default:
            nodes_[pick(outer_)] << a;
            nodes_[pick(outer_)] << b;
            break;
        }
    }

    // A reference, not a copy, so the caller's generator must outlive the maker.
    std::mt19937& random_;
    QList<QStringList> nodes_;
    int outer_ = 0;
    int lamps_ = 0;
};

// Renders a netlist as braced member lists for failure messages.
QString describe(const NodeList& nodes)
{
    QStringList all;
    for (const NodeGroup& n : nodes)
        all << "{" + n.terminals.join(",") + "}";
    return all.join(" ");
}

// The number of three-terminal parts that listThreeTerminalParts finds in the listing.
qsizetype threeTerminalCount(const NodeList& nodes)
{
    QStringList names;
    listThreeTerminalParts(nodes, names);
    return names.size();
}

TEST(PairRuleSetOnRandomNetlists, EndsAndKeepsEveryInvariant)
{
    // A fixed seed makes each round reproducible from the round number in the message.
    std::mt19937 random(20261212);
    PairNetlistMaker maker(random);
    QSet<int> patterns;
    int folds = 0;
    for (int round = 0; round < 3000; ++round) {
        DiagramFolding f(maker.make());
        const std::string start = QStringLiteral("round %1: %2").arg(round).arg(describe(f.nodes)).toStdString();
        const NodeList before = f.nodes;
        const qsizetype partsBefore = threeTerminalCount(f.nodes);
        // Tries every ordered pair, both ways round, for a fold. Whether one exists must match
        // whether the driver folds at all.
        const std::optional<PairFold> first = [&]() -> std::optional<PairFold> {
            QStringList names;
            listThreeTerminalParts(f.nodes, names);
            for (const QString& a : names)
                for (const QString& b : names)
                    if (a != b)
                        if (auto fold = firstPairFold(computePairFacts(f.nodes, a, b), f.table))
                            return fold;
            return std::nullopt;
        }();
        const bool folded = foldThreeTerminalPairs(f.nodes, f.table, f.counter);
        // How far the counter moved past the fixture's starting value f.before, that is, how many
        // records this call added.
        const int made = f.counter - f.before;
        ASSERT_EQ(folded, made > 0) << start;
        ASSERT_EQ(folded, first.has_value()) << start;
        // Only the first fold of each round adds its pattern here, not the later folds of the same
        // call.
        if (first)
            patterns.insert(first->pattern);
        folds += made;
        // Each fold takes both parts out; a doubled part "〓" stays in as one.
        qsizetype taken = 0;
        // Walks the new records by their 1-based place. For example, two pair folds and one
        // doubled part take 2 + 2 + 1 = 5 parts out.
        for (int n = f.before + 1; n <= f.counter; ++n)
            taken += f.table.at1(n).kindCode == kindCodeText(kindCode::DoubledThreeTerminal) ? 1 : 2;
        EXPECT_EQ(threeTerminalCount(f.nodes), partsBefore - taken) << start;
        EXPECT_EQ(f.faults(), QStringList()) << start;
        EXPECT_EQ(qm::test::untracedPairMember(before, f.nodes, f.table), QString()) << start;
        const NodeList after = f.nodes;
        // A second call must find nothing and change nothing.
        EXPECT_FALSE(foldThreeTerminalPairs(f.nodes, f.table, f.counter)) << start;
        EXPECT_EQ(f.nodes, after) << start;
        // Stops at the first failing round, so its netlist heads the output.
        if (HasFailure())
            break;
    }
    // The netlists must reach many patterns, of both kinds of link.
    EXPECT_GT(folds, 1000);
    EXPECT_GT(patterns.size(), 100u);
    // Each listed range of pattern numbers must hold at least one recorded pattern.
    for (const auto& [from, to] : {std::pair{1, 13},
                                   {14, 49},
                                   {50, 67},
                                   {68, 97},
                                   {98, 121},
                                   {122, 137},
                                   {138, 193},
                                   {194, 257},
                                   {258, 329},
                                   {330, 365},
                                   {366, 401},
                                   {402, 413},
                                   {414, 477},
                                   {478, 517},
                                   {518, 557},
                                   {558, 561}})
        EXPECT_TRUE(
            std::any_of(patterns.cbegin(), patterns.cend(), [lo = from, hi = to](int p) { return p >= lo && p <= hi; }))
            << "no pattern from " << from << " to " << to;
}

// The rule set inside a fold loop of the rules built so far: the loop ends with every invariant.
TEST(PairRuleSetOnRandomNetlists, TheFoldLoopEnds)
{
    std::mt19937 random(7);
    PairNetlistMaker maker(random);
    for (int round = 0; round < 500; ++round) {
        DiagramFolding f(maker.make());
        const std::string start = QStringLiteral("round %1: %2").arg(round).arg(describe(f.nodes)).toStdString();
        FreeBranchList taken;
        // Checks the invariants after a rule against the counter taken just before it, then passes
        // the rule's result through.
        auto run = [&](const char* rule, bool folded, int partsBefore) {
            EXPECT_EQ(foldInvariantViolations(f.nodes, f.table, f.counter, partsBefore), QStringList()) << rule << "\n"
                                                                                                        << start;
            return folded;
        };
        bool folding = true;
        // Repeats whole passes while any rule folded. A loop still going after 100 passes counts
        // as one that does not end.
        for (int passes = 0; folding && !HasFailure(); ++passes) {
            ASSERT_LT(passes, 100) << "the fold loop does not end\n" << start;
            folding = false;
            int n = f.counter;
            // These seven rules run in every pass in this order, each seeing what the one before
            // it left.
            folding |= run("series", foldSeries(f.nodes, FoldMode::Layout, f.table, f.counter), n);
            n = f.counter;
            folding |= run("parallel", foldParallel(f.nodes, FoldMode::Layout, f.table, f.counter), n);
            n = f.counter;
            folding |= run("pairs", foldThreeTerminalPairs(f.nodes, f.table, f.counter), n);
            n = f.counter;
            folding |= run("bypassed", foldBypassedParts(f.nodes, f.table, f.counter), n);
            n = f.counter;
            folding |= run("hanging", foldHangingParts(f.nodes, f.table, f.counter), n);
            n = f.counter;
            folding |= run("branches", foldThreeTerminalBranches(f.nodes, f.table, f.counter), n);
            n = f.counter;
            folding |= run("composites", foldBranchComposites(f.nodes, f.table, f.counter), n);
            // Dangling parts are removed only in a pass where no rule folded, and this step gets
            // no invariant check.
            if (!folding)
                folding = removeDanglingParts(f.nodes, FoldMode::Layout, f.table, taken);
            n = f.counter;
            // The bridge rule comes last and runs only when nothing else changed the netlist in
            // this pass.
            if (!folding)
                folding = run("bridge", foldBridge(f.nodes, FoldMode::Layout, f.table, f.counter), n);
        }
        if (HasFailure())
            break;
    }
}

}  // namespace

namespace {

// The facts as worked out before the node index: every node read for every fact. The indexed
// computation must give the same facts in every case, messy netlists included.
PairFacts factsByFullScan(const NodeList& nodes, const QString& a, const QString& b)
{
    // The names and ends only: no node, no fact.
    PairFacts f = computePairFacts(NodeList(), a, b);
    // First scan: each node marks as shared every A end and B end it holds together, and marks a
    // direct wire only when it has exactly two members. A flag once set is never cleared.
    for (const NodeGroup& node : nodes) {
        const QStringList& m = node.terminals;
        for (int x = 0; x < 3; ++x) {
            for (int y = 0; y < 3; ++y) {
                if (m.contains(f.ends[std::size_t(x)]) && m.contains(f.ends[std::size_t(y + 3)])) {
                    f.shared[x][y] = true;
                    f.direct[x][y] = f.direct[x][y] || m.size() == 2;
                }
            }
        }
        for (int e = 0; e < 6; ++e) {
            const QString& end = f.ends[std::size_t(e)];
            const QString& other = pairEnd::isA(e) ? b : a;
            // A lone part needs a two-member node that holds the end, holds no three-terminal end
            // of the other part, and has a qualifying other member. For example, {变阻器1○, 电灯1∧}
            // makes 电灯1∧ the lone part of A's left end.
            if (m.size() != 2 || !m.contains(end) || hasThreeTerminalEnd(m, other))
                continue;
            const QString t = otherPairMember(end, m);
            if (isQualifyingTerminal(t))
                f.lone[std::size_t(e)] = t;
        }
    }
    // The far-end meetings need every lone part known first, so they take a second pass over the
    // nodes.
    for (const NodeGroup& node : nodes) {
        const QStringList& m = node.terminals;
        for (int x = 0; x < 3; ++x) {
            const bool xLone = !f.loneEndPart(x).isEmpty();
            for (int y = 3; y < 6; ++y) {
                const bool yLone = !f.loneEndPart(y).isEmpty();
                // Flags are indexed by B's end minus 3. Each flag needs a lone part on every side
                // whose far end it reads.
                if (xLone && yLone && m.contains(f.farEnd(x)) && m.contains(f.farEnd(y)))
                    f.farEndsMeetFlag[x][y - 3] = true;
                if (yLone && m.contains(f.end(x)) && m.contains(f.farEnd(y)))
                    f.endMeetsFarEndFlag[x][y - 3] = true;
                if (xLone && m.contains(f.farEnd(x)) && m.contains(f.end(y)))
                    f.farEndMeetsEndFlag[x][y - 3] = true;
            }
        }
    }
    // Third members come only from three-member nodes.
    for (const NodeGroup& node : nodes) {
        const QStringList& m = node.terminals;
        if (m.size() != 3)
            continue;
        for (int x = 0; x < 3; ++x)
            for (int xf = 0; xf < 2; ++xf) {
                // An end's far-end form is tried only when that end has a lone part; otherwise its
                // slot stays empty.
                if (xf == 1 && f.loneEndPart(x).isEmpty())
                    continue;
                const QString p = xf ? f.farEnd(x) : f.end(x);
                for (int y = 3; y < 6; ++y)
                    for (int yf = 0; yf < 2; ++yf) {
                        if (yf == 1 && f.loneEndPart(y).isEmpty())
                            continue;
                        const QString q = yf ? f.farEnd(y) : f.end(y);
                        const QString t = findThirdMember(p, q, m);
                        if (isQualifyingTerminal(t))
                            f.third[x][xf][y - 3][yf] = t;
                    }
            }
    }
    return f;
}

// Every fact as text, for comparing two workings-out.
QString factsText(const PairFacts& f)
{
    // Writes the names first, then five flags for each of the nine end pairs, then the six lone
    // parts, then the 36 third-member slots (3 × 2 × 3 × 2), all joined by '|'.
    QStringList out{f.a, f.b};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            out << QStringLiteral("%1%2:%3%4%5%6%7")
                       .arg(x)
                       .arg(y)
                       .arg(f.shared[x][y])
                       .arg(f.direct[x][y])
                       .arg(f.farEndsMeetFlag[x][y])
                       .arg(f.endMeetsFarEndFlag[x][y])
                       .arg(f.farEndMeetsEndFlag[x][y]);
    for (const QString& t : f.lone)
        out << t;
    for (int x = 0; x < 3; ++x)
        for (int xf = 0; xf < 2; ++xf)
            for (int y = 0; y < 3; ++y)
                for (int yf = 0; yf < 2; ++yf)
                    out << f.third[x][xf][y][yf];
    return out.join('|');
}

// The rule set as it ran before the node index: a fresh full scan for every pair.
bool foldPairsByFullScan(NodeList& nodes, VirtualPartTable& table, int& counter)
{
    bool folded = false;
    // Each round relists the parts, tries ordered pairs in listing order, applies the first fold
    // found and starts over. The loop ends when no pair folds.
    for (;;) {
        QStringList names;
        listThreeTerminalParts(nodes, names);
        std::optional<PairFold> fold;
        for (qsizetype i = 0; i < names.size() && !fold; ++i)
            for (qsizetype j = 0; j < names.size() && !fold; ++j)
                if (i != j)
                    fold = firstPairFold(factsByFullScan(nodes, names.at(i), names.at(j)), table);
        if (!fold)
            return folded;
        applyPairFold(nodes, table, counter, *fold);
        folded = true;
    }
}

// Folds the netlist by the rule set and by the full scan: the same folds, in the same order. The
// folds made.
int foldsAsByFullScan(const NodeList& nodes, const std::string& start)
{
    // Two fixtures built from one listing, so both start with the same table and counter.
    DiagramFolding fast(nodes);
    DiagramFolding reference(nodes);
    EXPECT_EQ(foldThreeTerminalPairs(fast.nodes, fast.table, fast.counter),
              foldPairsByFullScan(reference.nodes, reference.table, reference.counter))
        << start;
    // The same nodes, table and counter after both runs means the same folds were made in the same
    // order.
    EXPECT_EQ(fast.nodes, reference.nodes) << start;
    EXPECT_EQ(fast.table, reference.table) << start;
    EXPECT_EQ(fast.counter, reference.counter) << start;
    return fast.counter - fast.before;
}

}  // namespace

TEST(PairRuleSetOnRandomNetlists, FoldsExactlyAsAFullScanOfEveryNode)
{
    std::mt19937 random(404);
    PairNetlistMaker maker(random);
    int folds = 0;
    for (int round = 0; round < 2000; ++round) {
        NodeList nodes = maker.make();
        // Now and then a member copied into a second node, or a node doubled: texts the index
        // must find in several nodes.
        for (int k = int(random() % 3); k > 0 && !nodes.isEmpty(); --k) {
            const NodeGroup& from = nodes.at(qsizetype(random() % nodes.size()));
            if (random() % 4 == 0)
                nodes.append(from);
            else if (!from.terminals.isEmpty())
                nodes[qsizetype(random() % nodes.size())].terminals.append(
                    from.terminals.at(qsizetype(random() % from.terminals.size())));
        }
        const std::string start = QStringLiteral("round %1: %2").arg(round).arg(describe(nodes)).toStdString();
        QStringList names;
        listThreeTerminalParts(nodes, names);
        for (const QString& a : std::as_const(names)) {
            for (const QString& b : std::as_const(names)) {
                if (a != b) {
                    // Every ordered pair's facts must match the full scan's as text, and ASSERT
                    // stops the test at the first mismatch.
                    ASSERT_EQ(factsText(computePairFacts(nodes, a, b)), factsText(factsByFullScan(nodes, a, b)))
                        << start;
                }
            }
        }
        folds += foldsAsByFullScan(nodes, start);
        if (HasFailure())
            return;
    }
    EXPECT_GT(folds, 500);
}

// Two netlists side by side, the second's parts renamed and its source ends left out: most pairs
// then have nothing between them and are passed over untried, and the folds must still be the
// ones every pair's trial gives, in the same order.
TEST(PairRuleSetOnRandomNetlists, PassesOverOnlyPairsWithNothingBetweenThem)
{
    std::mt19937 random(1213);
    PairNetlistMaker maker(random);
    int folds = 0;
    for (int round = 0; round < 1000; ++round) {
        NodeList nodes = maker.make();
        for (NodeGroup node : maker.make()) {
            // The maker numbers parts from 1 in each netlist. Dropping the source terminals and
            // renaming rheostats and lamps keeps the second netlist's names apart from the
            // first's.
            node.terminals.removeIf([](const QString& t) { return t.startsWith(kVirtualSourceName); });
            for (QString& t : node.terminals)
                t.replace(QStringLiteral("变阻器"), QStringLiteral("双掷"))
                    .replace(QStringLiteral("电灯"), QStringLiteral("电铃"));
            if (!node.terminals.isEmpty())
                nodes.insert(qsizetype(random() % (nodes.size() + 1)), node);
        }
        const std::string start = QStringLiteral("round %1: %2").arg(round).arg(describe(nodes)).toStdString();
        folds += foldsAsByFullScan(nodes, start);
        if (HasFailure())
            return;
    }
    EXPECT_GT(folds, 500);
}
