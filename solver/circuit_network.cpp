#include "solver/circuit_network.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

#include <Eigen/Dense>
#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>

namespace qm::circuit {
namespace {

// Union-find whose roots are the smallest member, so a group's reference node is its first node.
class DisjointSets {
public:
    explicit DisjointSets(int count) : parent_(count) { std::iota(parent_.begin(), parent_.end(), 0); }

    int find(int v)
    {
        while (parent_[v] != v) {
            parent_[v] = parent_[parent_[v]];
            v = parent_[v];
        }
        return v;
    }

    void unite(int a, int b)
    {
        a = find(a);
        b = find(b);
        if (a != b)
            parent_[std::max(a, b)] = std::min(a, b);
    }

private:
    std::vector<int> parent_;
};

// Union-find over nodes joined by ideal branches that also keeps each node's potential above its
// root, so a branch closing a loop can be checked against the loop's EMFs.
class PotentialSets {
public:
    explicit PotentialSets(int count) : parent_(count), offset_(count, 0.0)
    {
        std::iota(parent_.begin(), parent_.end(), 0);
    }

    // The root of v and V(v) - V(root).
    std::pair<int, double> find(int v)
    {
        int root = v;
        double total = 0.0;
        while (parent_[root] != root) {
            total += offset_[root];
            root = parent_[root];
        }
        double remaining = total;
        for (int u = v; parent_[u] != u;) {
            const int next = parent_[u];
            const double step = offset_[u];
            parent_[u] = root;
            offset_[u] = remaining;
            remaining -= step;
            u = next;
        }
        return {root, total};
    }

    // Joins the groups of p and n so that V(p) - V(n) = emf.
    void unite(int p, int n, double emf)
    {
        const auto [rootP, offsetP] = find(p);
        const auto [rootN, offsetN] = find(n);
        parent_[rootP] = rootN;
        offset_[rootP] = emf - offsetP + offsetN;
    }

private:
    std::vector<int> parent_;
    std::vector<double> offset_;
};

struct Edge {
    int from;
    int to;
};

// The least-squares flows on unit edges among `count` connected vertices that leave each vertex
// with the given demand: the split equal tiny resistances would give. Demands must sum to zero.
// One instance serves every node of a solve, so its buffers are allocated once.
class LeastFlows {
public:
    const std::vector<double>& solve(int count, const std::vector<Edge>& edges, const std::vector<double>& demand)
    {
        flow_.assign(edges.size(), 0.0);
        if (count <= 1 || edges.empty())
            return flow_;
        if (int(edges.size()) == count - 1)
            peelTree(count, edges, demand);
        else
            solveLoops(count, edges, demand);
        return flow_;
    }

private:
    // A tree: peel the leaves.
    void peelTree(int count, const std::vector<Edge>& edges, const std::vector<double>& demand)
    {
        // Incident edges of each vertex, packed: those of v at incident_[first_[v] .. first_[v + 1]).
        first_.assign(count + 1, 0);
        for (const Edge& e : edges) {
            ++first_[e.from + 1];
            ++first_[e.to + 1];
        }
        for (int v = 0; v < count; ++v)
            first_[v + 1] += first_[v];
        fill_.assign(first_.begin(), first_.end() - 1);
        incident_.resize(2 * edges.size());
        for (int e = 0; e < int(edges.size()); ++e) {
            incident_[fill_[edges[e].from]++] = e;
            incident_[fill_[edges[e].to]++] = e;
        }
        remaining_ = demand;
        degree_.resize(count);
        used_.assign(edges.size(), 0);
        leaves_.clear();
        for (int v = 0; v < count; ++v) {
            degree_[v] = first_[v + 1] - first_[v];
            if (degree_[v] == 1)
                leaves_.push_back(v);
        }
        while (!leaves_.empty()) {
            const int v = leaves_.back();
            leaves_.pop_back();
            if (degree_[v] != 1)
                continue;
            int e = -1;
            for (int i = first_[v]; i < first_[v + 1]; ++i) {
                if (!used_[incident_[i]]) {
                    e = incident_[i];
                    break;
                }
            }
            used_[e] = 1;
            const int other = edges[e].from == v ? edges[e].to : edges[e].from;
            flow_[e] = edges[e].from == v ? remaining_[v] : -remaining_[v];
            remaining_[other] += remaining_[v];
            remaining_[v] = 0.0;
            degree_[v] = 0;
            if (--degree_[other] == 1)
                leaves_.push_back(other);
        }
    }

    // Loops: unit-conductance potentials with vertex 0 grounded.
    void solveLoops(int count, const std::vector<Edge>& edges, const std::vector<double>& demand)
    {
        Eigen::MatrixXd laplacian = Eigen::MatrixXd::Zero(count - 1, count - 1);
        Eigen::VectorXd rhs(count - 1);
        for (int v = 1; v < count; ++v)
            rhs(v - 1) = demand[v];
        for (const Edge& e : edges) {
            if (e.from == e.to)
                continue;
            const int a = e.from - 1;
            const int b = e.to - 1;
            if (a >= 0)
                laplacian(a, a) += 1.0;
            if (b >= 0)
                laplacian(b, b) += 1.0;
            if (a >= 0 && b >= 0) {
                laplacian(a, b) -= 1.0;
                laplacian(b, a) -= 1.0;
            }
        }
        const Eigen::VectorXd psi = laplacian.ldlt().solve(rhs);
        auto potential = [&](int v) { return v == 0 ? 0.0 : psi(v - 1); };
        for (int e = 0; e < int(edges.size()); ++e)
            flow_[e] = potential(edges[e].from) - potential(edges[e].to);
    }

    std::vector<double> flow_;
    std::vector<int> first_, fill_, incident_, degree_, leaves_;
    std::vector<char> used_;
    std::vector<double> remaining_;
};

bool conducts(BranchKind kind)
{
    return kind == BranchKind::Link || kind == BranchKind::Resistor || kind == BranchKind::Source ||
           kind == BranchKind::Ideal;
}

bool validBranch(const Branch& b, int vertexCount)
{
    if (b.from < 0 || b.to < 0 || b.from >= vertexCount || b.to >= vertexCount)
        return false;
    if (!std::isfinite(b.emf) || !std::isfinite(b.resistance))
        return false;
    if ((b.kind == BranchKind::Resistor || b.kind == BranchKind::Source) && !(b.resistance > 0.0))
        return false;
    return true;
}

// Follows the loop that ideal branch `closing` makes with the forest, marks the unbounded current
// that its net EMF drives round it and collapses its sources to 0 V.
void markShortedLoop(const QList<Branch>& branches, const std::vector<int>& nodeOf, int closing,
                     const std::vector<std::vector<std::pair<int, int>>>& forest, std::vector<double>& emf,
                     QList<int>& unbounded)
{
    const int p = nodeOf[branches[closing].from];
    const int n = nodeOf[branches[closing].to];
    // The loop: `closing` from p to n, then back from n to p through the forest.
    std::vector<std::pair<int, bool>> loop = {{closing, true}};  // branch, traversed from→to
    if (p != n) {
        std::vector<std::pair<int, int>> cameFrom(forest.size(), {-1, -1});  // node, branch
        std::vector<int> queue = {n};
        cameFrom[n] = {n, -1};
        for (std::size_t head = 0; head < queue.size() && cameFrom[p].first < 0; ++head) {
            const int u = queue[head];
            for (const auto& [w, b] : forest[u]) {
                if (cameFrom[w].first < 0) {
                    cameFrom[w] = {u, b};
                    queue.push_back(w);
                }
            }
        }
        // Walking back from p to n lists the path in reverse; each step is taken towards p.
        std::vector<std::pair<int, bool>> path;
        for (int u = p; u != n;) {
            const auto [previous, b] = cameFrom[u];
            path.push_back({b, nodeOf[branches[b].from] == previous});
            u = previous;
        }
        loop.insert(loop.end(), path.rbegin(), path.rend());
    }
    // An ideal source pushes current from its `to` end to its `from` end inside itself.
    double drive = 0.0;
    for (const auto& [b, forward] : loop)
        drive += forward ? -emf[b] : emf[b];
    const int direction = drive >= 0.0 ? 1 : -1;
    for (const auto& [b, forward] : loop) {
        unbounded[b] = forward ? direction : -direction;
        emf[b] = 0.0;
    }
}

}  // namespace

NetworkSolution solveNetwork(int vertexCount, const QList<Branch>& branches, const PowerDependentResistor& variable)
{
    NetworkSolution out;
    const int branchCount = int(branches.size());
    out.potential.fill(0.0, vertexCount);
    out.group.fill(0, vertexCount);
    out.current.fill(0.0, branchCount);
    out.unbounded.fill(0, branchCount);
    for (const Branch& b : branches) {
        if (!validBranch(b, vertexCount))
            return out;
    }

    // Nodes: vertices merged by links.
    DisjointSets linked(vertexCount);
    for (const Branch& b : branches) {
        if (b.kind == BranchKind::Link)
            linked.unite(b.from, b.to);
    }
    std::vector<int> nodeOf(vertexCount);
    std::vector<int> nodeOfRoot(vertexCount, -1);
    int nodeCount = 0;
    for (int v = 0; v < vertexCount; ++v) {
        const int root = linked.find(v);
        if (nodeOfRoot[root] < 0)
            nodeOfRoot[root] = nodeCount++;
        nodeOf[v] = nodeOfRoot[root];
    }
    auto nodeFrom = [&](int k) { return nodeOf[branches[k].from]; };
    auto nodeTo = [&](int k) { return nodeOf[branches[k].to]; };

    double largestEmf = 1.0;
    std::vector<int> ideal;
    for (int k = 0; k < branchCount; ++k) {
        const Branch& b = branches[k];
        if (b.kind == BranchKind::Source || b.kind == BranchKind::Ideal)
            largestEmf = std::max(largestEmf, std::fabs(b.emf));
        if (b.kind == BranchKind::Ideal)
            ideal.push_back(k);
    }
    const double emfSlack = 1e-9 * largestEmf;

    // Ideal branches: a spanning forest fixes potential differences; a branch closing a loop is
    // either redundant (the loop's EMFs agree) or drives an unbounded current round the loop.
    std::vector<double> emf(branchCount, 0.0);
    for (int k : ideal)
        emf[k] = branches[k].emf;
    PotentialSets potentials(nodeCount);
    std::vector<std::vector<std::pair<int, int>>> forest(nodeCount);
    for (std::size_t pass = 0; pass <= ideal.size(); ++pass) {
        potentials = PotentialSets(nodeCount);
        for (auto& neighbours : forest)
            neighbours.clear();
        int conflict = -1;
        for (int k : ideal) {
            const int p = nodeFrom(k);
            const int n = nodeTo(k);
            if (p == n) {
                if (std::fabs(emf[k]) > emfSlack) {
                    conflict = k;
                    break;
                }
                continue;
            }
            const auto [rootP, offsetP] = potentials.find(p);
            const auto [rootN, offsetN] = potentials.find(n);
            if (rootP != rootN) {
                potentials.unite(p, n, emf[k]);
                forest[p].push_back({n, k});
                forest[n].push_back({p, k});
            } else if (std::fabs(offsetP - offsetN - emf[k]) > emfSlack) {
                conflict = k;
                break;
            }
        }
        if (conflict < 0)
            break;
        markShortedLoop(branches, nodeOf, conflict, forest, emf, out.unbounded);
    }

    // Each tree of ideal branches fixes its nodes' potentials against its root: one unknown per
    // tree (a supernode), V(node) = U(supernode) + offset(node). What is left is plain nodal
    // analysis of the resistive branches between supernodes: symmetric positive definite once each
    // conducting group's first supernode is the reference.
    std::vector<int> superOf(nodeCount);
    std::vector<double> offset(nodeCount);
    std::vector<int> superOfRoot(nodeCount, -1);
    int superCount = 0;
    for (int node = 0; node < nodeCount; ++node) {
        const auto [root, above] = potentials.find(node);
        if (superOfRoot[root] < 0)
            superOfRoot[root] = superCount++;
        superOf[node] = superOfRoot[root];
        offset[node] = above;
    }
    auto superFrom = [&](int k) { return superOf[nodeFrom(k)]; };
    auto superTo = [&](int k) { return superOf[nodeTo(k)]; };
    auto resistive = [&](int k) {
        return branches[k].kind == BranchKind::Resistor || branches[k].kind == BranchKind::Source;
    };
    DisjointSets grouped(superCount);
    for (int k = 0; k < branchCount; ++k) {
        if (resistive(k))
            grouped.unite(superFrom(k), superTo(k));
    }
    std::vector<int> unknownOf(superCount, -1);
    int unknowns = 0;
    for (int super = 0; super < superCount; ++super) {
        if (grouped.find(super) != super)
            unknownOf[super] = unknowns++;
    }

    const bool hasVariable = variable.branch >= 0 && variable.branch < branchCount &&
                             branches[variable.branch].kind == BranchKind::Resistor && variable.resistanceAt;
    const double coldResistance = hasVariable ? variable.resistanceAt(0.0) : 0.0;
    if (hasVariable && !(coldResistance > 0.0 && std::isfinite(coldResistance)))
        return out;
    auto resistanceOf = [&](int k) { return hasVariable && k == variable.branch ? coldResistance : branches[k].resistance; };
    // The fixed part of a resistive branch's voltage: offsets of its ends less its EMF.
    auto bias = [&](int k) {
        return offset[nodeFrom(k)] - offset[nodeTo(k)] - (branches[k].kind == BranchKind::Source ? branches[k].emf : 0.0);
    };

    std::vector<Eigen::Triplet<double>> triplets;
    triplets.reserve(std::size_t(branchCount) * 4);
    Eigen::VectorXd rhs = Eigen::VectorXd::Zero(unknowns);
    for (int k = 0; k < branchCount; ++k) {
        if (!resistive(k) || superFrom(k) == superTo(k))
            continue;
        const int p = unknownOf[superFrom(k)];
        const int n = unknownOf[superTo(k)];
        const double g = 1.0 / resistanceOf(k);
        if (p >= 0) {
            triplets.emplace_back(p, p, g);
            rhs(p) -= g * bias(k);
        }
        if (n >= 0) {
            triplets.emplace_back(n, n, g);
            rhs(n) += g * bias(k);
        }
        if (p >= 0 && n >= 0) {
            triplets.emplace_back(p, n, -g);
            triplets.emplace_back(n, p, -g);
        }
    }

    Eigen::VectorXd x = Eigen::VectorXd::Zero(unknowns);
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> ldlt;
    if (hasVariable)
        out.variableResistance = coldResistance;
    if (unknowns > 0) {
        Eigen::SparseMatrix<double> matrix(unknowns, unknowns);
        matrix.setFromTriplets(triplets.begin(), triplets.end());
        ldlt.compute(matrix);
        if (ldlt.info() != Eigen::Success || !(ldlt.vectorD().minCoeff() > 0.0))
            return out;
        x = ldlt.solve(rhs);
        if (ldlt.info() != Eigen::Success || !x.allFinite())
            return out;
        const Eigen::VectorXd scale = matrix.cwiseAbs() * x.cwiseAbs() + rhs.cwiseAbs();
        if ((matrix * x - rhs).cwiseAbs().maxCoeff() > 1e-8 * std::max(scale.maxCoeff(), 1e-300))
            return out;
    }

    // The power-dependent resistor: its voltage as a function of its conductance follows from one
    // more solve (Sherman-Morrison), so its resistance is found on scalars alone.
    if (hasVariable) {
        const int k = variable.branch;
        const double fixed = bias(k);
        double v0 = 0.0, w = 0.0;
        Eigen::VectorXd z;
        if (unknowns > 0 && superFrom(k) != superTo(k)) {
            Eigen::VectorXd u = Eigen::VectorXd::Zero(unknowns);
            if (unknownOf[superFrom(k)] >= 0)
                u(unknownOf[superFrom(k)]) = 1.0;
            if (unknownOf[superTo(k)] >= 0)
                u(unknownOf[superTo(k)]) = -1.0;
            z = ldlt.solve(u);
            v0 = u.dot(x);
            w = u.dot(z);
        }
        const double g0 = 1.0 / coldResistance;
        auto voltageAt = [&](double r) { return (v0 + fixed) / (1.0 + (1.0 / r - g0) * w); };
        auto excess = [&](double r) {
            const double v = voltageAt(r);
            return variable.resistanceAt(v * v / r) - r;
        };
        // The filament heats from cold until its resistance matches its power: the first (and only)
        // crossing above the cold value, found by bisection.
        double low = coldResistance;
        double high = 2.0 * coldResistance;
        for (int i = 0; i < 200 && excess(high) > 0.0; ++i)
            high *= 2.0;
        if (!(excess(high) <= 0.0))
            return out;
        for (int i = 0; i < 200 && high - low > 1e-15 * high; ++i) {
            const double mid = 0.5 * (low + high);
            (excess(mid) > 0.0 ? low : high) = mid;
        }
        const double r = 0.5 * (low + high);
        if (z.size() > 0)
            x -= (1.0 / r - g0) * voltageAt(r) * z;
        out.variableResistance = r;
        if (!x.allFinite())
            return out;
    }
    auto resistanceUsed = [&](int k) {
        return hasVariable && k == variable.branch ? out.variableResistance : branches[k].resistance;
    };

    std::vector<double> nodePotential(nodeCount, 0.0);
    for (int node = 0; node < nodeCount; ++node) {
        const int unknown = unknownOf[superOf[node]];
        nodePotential[node] = (unknown >= 0 ? x(unknown) : 0.0) + offset[node];
    }
    for (int v = 0; v < vertexCount; ++v) {
        out.potential[v] = nodePotential[nodeOf[v]];
        out.group[v] = grouped.find(superOf[nodeOf[v]]);
    }

    // Resistive branches, and what they take from each node.
    std::vector<double> takenFromNode(nodeCount, 0.0);
    for (int k = 0; k < branchCount; ++k) {
        if (!resistive(k))
            continue;
        const double across = nodePotential[nodeFrom(k)] - nodePotential[nodeTo(k)];
        out.current[k] = (across - (branches[k].kind == BranchKind::Source ? branches[k].emf : 0.0)) / resistanceUsed(k);
        takenFromNode[nodeFrom(k)] += out.current[k];
        takenFromNode[nodeTo(k)] -= out.current[k];
    }

    // Ideal branches carry the rest on through their trees; where their loops' EMFs agree, shared
    // as equal tiny resistances would share it.
    std::vector<std::vector<int>> idealOfSuper(superCount);
    for (int k : ideal) {
        if (nodeFrom(k) != nodeTo(k))
            idealOfSuper[superFrom(k)].push_back(k);
    }
    std::vector<int> localOfNode(nodeCount, -1);
    LeastFlows leastFlows;
    std::vector<int> members;
    std::vector<Edge> edges;
    std::vector<double> demand;
    for (int super = 0; super < superCount; ++super) {
        if (idealOfSuper[super].empty())
            continue;
        members.clear();
        edges.clear();
        for (int k : idealOfSuper[super]) {
            for (int node : {nodeFrom(k), nodeTo(k)}) {
                if (localOfNode[node] < 0) {
                    localOfNode[node] = int(members.size());
                    members.push_back(node);
                }
            }
            edges.push_back({localOfNode[nodeFrom(k)], localOfNode[nodeTo(k)]});
        }
        demand.resize(members.size());
        for (std::size_t i = 0; i < members.size(); ++i)
            demand[i] = -takenFromNode[members[i]];
        const std::vector<double>& flows = leastFlows.solve(int(members.size()), edges, demand);
        for (std::size_t e = 0; e < edges.size(); ++e)
            out.current[idealOfSuper[super][e]] = flows[e];
        for (int node : members)
            localOfNode[node] = -1;
    }

    // Links: what the other branches take from each vertex flows on through the links.
    std::vector<double> leaving(vertexCount, 0.0);
    std::vector<double> leavingUnbounded(vertexCount, 0.0);
    for (int k = 0; k < branchCount; ++k) {
        const Branch& b = branches[k];
        if (b.kind == BranchKind::Link || b.kind == BranchKind::Open)
            continue;
        leaving[b.from] += out.current[k];
        leaving[b.to] -= out.current[k];
        leavingUnbounded[b.from] += out.unbounded[k];
        leavingUnbounded[b.to] -= out.unbounded[k];
    }
    std::vector<std::vector<int>> linksOfNode(nodeCount);
    for (int k = 0; k < branchCount; ++k) {
        if (branches[k].kind == BranchKind::Link && branches[k].from != branches[k].to)
            linksOfNode[nodeFrom(k)].push_back(k);
    }
    std::vector<int> local(vertexCount, -1);
    std::vector<double> unboundedDemand;
    for (int node = 0; node < nodeCount; ++node) {
        if (linksOfNode[node].empty())
            continue;
        members.clear();
        edges.clear();
        for (int k : linksOfNode[node]) {
            for (int v : {branches[k].from, branches[k].to}) {
                if (local[v] < 0) {
                    local[v] = int(members.size());
                    members.push_back(v);
                }
            }
            edges.push_back({local[branches[k].from], local[branches[k].to]});
        }
        demand.resize(members.size());
        unboundedDemand.resize(members.size());
        bool anyUnbounded = false;
        for (std::size_t i = 0; i < members.size(); ++i) {
            demand[i] = -leaving[members[i]];
            unboundedDemand[i] = -leavingUnbounded[members[i]];
            anyUnbounded = anyUnbounded || unboundedDemand[i] != 0.0;
        }
        const std::vector<double>& flows = leastFlows.solve(int(members.size()), edges, demand);
        for (std::size_t e = 0; e < edges.size(); ++e)
            out.current[linksOfNode[node][e]] = flows[e];
        if (anyUnbounded) {
            const std::vector<double>& unboundedFlows = leastFlows.solve(int(members.size()), edges, unboundedDemand);
            for (std::size_t e = 0; e < edges.size(); ++e) {
                if (std::fabs(unboundedFlows[e]) > 1e-9)
                    out.unbounded[linksOfNode[node][e]] = unboundedFlows[e] > 0.0 ? 1 : -1;
            }
        }
        for (int v : members)
            local[v] = -1;
    }

    for (double c : out.current) {
        if (!std::isfinite(c))
            return out;
    }
    out.ok = true;
    return out;
}

QList<int> closedPathFlags(int vertexCount, const QList<Branch>& branches)
{
    const int branchCount = int(branches.size());
    QList<int> flags(branchCount, 0);
    std::vector<std::vector<std::pair<int, int>>> adjacency(vertexCount);  // vertex, branch
    DisjointSets joined(vertexCount);
    for (int k = 0; k < branchCount; ++k) {
        const Branch& b = branches[k];
        if (!conducts(b.kind) || b.from < 0 || b.to < 0 || b.from >= vertexCount || b.to >= vertexCount)
            continue;
        joined.unite(b.from, b.to);
        if (b.from != b.to) {
            adjacency[b.from].push_back({b.to, k});
            adjacency[b.to].push_back({b.from, k});
        }
    }
    // Bridges (Tarjan), without recursion.
    std::vector<char> bridge(branchCount, 0);
    std::vector<int> discovered(vertexCount, -1);
    std::vector<int> low(vertexCount, 0);
    struct Frame {
        int vertex;
        int viaBranch;
        std::size_t next;
    };
    std::vector<Frame> stack;
    int clock = 0;
    for (int start = 0; start < vertexCount; ++start) {
        if (discovered[start] >= 0)
            continue;
        discovered[start] = low[start] = clock++;
        stack.push_back({start, -1, 0});
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.next < adjacency[top.vertex].size()) {
                const auto [w, k] = adjacency[top.vertex][top.next++];
                if (k == top.viaBranch)
                    continue;
                if (discovered[w] < 0) {
                    discovered[w] = low[w] = clock++;
                    stack.push_back({w, k, 0});
                } else {
                    low[top.vertex] = std::min(low[top.vertex], discovered[w]);
                }
            } else {
                const Frame done = top;
                stack.pop_back();
                if (!stack.empty()) {
                    const int parent = stack.back().vertex;
                    low[parent] = std::min(low[parent], low[done.vertex]);
                    if (low[done.vertex] > discovered[parent])
                        bridge[done.viaBranch] = 1;
                }
            }
        }
    }
    for (int k = 0; k < branchCount; ++k) {
        const Branch& b = branches[k];
        if (b.from < 0 || b.to < 0 || b.from >= vertexCount || b.to >= vertexCount)
            continue;
        if (conducts(b.kind))
            flags[k] = b.from == b.to || !bridge[k] ? 1 : 0;
        else
            flags[k] = joined.find(b.from) == joined.find(b.to) ? 1 : 0;
    }
    return flags;
}

}  // namespace qm::circuit
