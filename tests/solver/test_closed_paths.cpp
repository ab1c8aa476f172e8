// The in-circuit flags against their definition, worked out the slow way: a conducting branch lies
// in a closed path when its ends stay joined without it; an open one when the conducting branches
// join its ends.
#include <random>

#include <gtest/gtest.h>

#include "solver/circuit_network.h"

namespace qm::test {
namespace {

using circuit::Branch;
using circuit::BranchKind;

bool inRange(int v, int vertexCount) { return v >= 0 && v < vertexCount; }

bool conducting(BranchKind kind) { return kind != BranchKind::Open; }

// Whether the conducting branches other than `skip` join a and b.
bool joinedWithout(int vertexCount, const QList<Branch>& branches, int skip, int a, int b)
{
    std::vector<int> root(static_cast<std::size_t>(vertexCount));
    for (int v = 0; v < vertexCount; ++v)
        root[std::size_t(v)] = v;
    auto find = [&](int v) {
        while (root[std::size_t(v)] != v)
            v = root[std::size_t(v)];
        return v;
    };
    for (int k = 0; k < branches.size(); ++k) {
        const Branch& x = branches[k];
        if (k != skip && conducting(x.kind) && inRange(x.from, vertexCount) && inRange(x.to, vertexCount))
            root[std::size_t(find(x.from))] = find(x.to);
    }
    return find(a) == find(b);
}

QList<int> slowFlags(int vertexCount, const QList<Branch>& branches)
{
    QList<int> flags;
    for (int k = 0; k < branches.size(); ++k) {
        const Branch& b = branches[k];
        if (!inRange(b.from, vertexCount) || !inRange(b.to, vertexCount))
            flags.append(0);
        else if (conducting(b.kind))
            flags.append(joinedWithout(vertexCount, branches, k, b.from, b.to) ? 1 : 0);
        else
            flags.append(joinedWithout(vertexCount, branches, -1, b.from, b.to) ? 1 : 0);
    }
    return flags;
}

struct Graph {
    const char* name;
    int vertexCount;
    QList<Branch> branches;
    QList<int> flags;
};

constexpr BranchKind L = BranchKind::Link, R = BranchKind::Resistor, S = BranchKind::Source, I = BranchKind::Ideal,
                     O = BranchKind::Open;

TEST(ClosedPathFlags, SmallGraphsFlagTheirLoopsAndNotTheirBridges)
{
    const Graph graphs[] = {
        {"a lone resistor", 2, {{R, 0, 1}}, {0}},
        {"source and resistor in a ring", 2, {{S, 0, 1}, {R, 1, 0}}, {1, 1}},
        {"a self loop", 1, {{R, 0, 0}}, {1}},
        {"an open branch across a resistor", 2, {{R, 0, 1}, {O, 0, 1}}, {0, 1}},
        {"an open branch between parts never joined", 4, {{R, 0, 1}, {R, 2, 3}, {O, 1, 2}}, {0, 0, 0}},
        {"a ring with a tail", 4, {{I, 0, 1}, {L, 1, 2}, {R, 2, 0}, {R, 2, 3}}, {1, 1, 1, 0}},
        {"two rings joined by a bridge",
         6,
         {{R, 0, 1}, {R, 1, 2}, {R, 2, 0}, {L, 2, 3}, {R, 3, 4}, {R, 4, 5}, {R, 5, 3}},
         {1, 1, 1, 0, 1, 1, 1}},
        {"ends out of range", 2, {{R, 0, 1}, {R, 1, 0}, {R, 0, 7}, {O, -1, 0}}, {1, 1, 0, 0}},
        {"parallel twins", 2, {{R, 0, 1}, {L, 0, 1}}, {1, 1}},
        {"an open branch does not close a ring", 3, {{R, 0, 1}, {R, 1, 2}, {O, 2, 0}}, {0, 0, 1}},
    };
    for (const Graph& g : graphs)
        EXPECT_EQ(circuit::closedPathFlags(g.vertexCount, g.branches), g.flags) << g.name;
}

// Random sparse graphs, with repeats, self loops, open branches and ends out of range, the shapes a
// deep search gets wrong (a bridge to a visited subtree, a branch met again from its far end).
TEST(ClosedPathFlags, RandomGraphsAgreeWithTheDefinition)
{
    std::mt19937 rng(20261213);
    const BranchKind kinds[] = {L, R, S, I, O, O};
    for (int round = 0; round < 400; ++round) {
        const int vertexCount = 1 + int(rng() % 24);
        const int branchCount = int(rng() % 40);
        std::uniform_int_distribution<int> end(-1, vertexCount);
        QList<Branch> branches;
        for (int k = 0; k < branchCount; ++k)
            branches.append({kinds[rng() % 6], end(rng), end(rng)});
        ASSERT_EQ(circuit::closedPathFlags(vertexCount, branches), slowFlags(vertexCount, branches))
            << "round " << round;
    }
}

}  // namespace
}  // namespace qm::test
