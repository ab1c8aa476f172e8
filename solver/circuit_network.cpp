#include "solver/circuit_network.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include "solver/sparse_ldlt.h"

namespace qm::circuit {
namespace {

// Union-find whose roots are the smallest member, so a group's reference node is its first node.
class DisjointSets {
public:
    DisjointSets() = default;
    explicit DisjointSets(int count) { reset(count); }

    void reset(int count)
    {
        parent_.resize(count);
        std::iota(parent_.begin(), parent_.end(), 0);
    }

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
    void reset(int count)
    {
        parent_.resize(count);
        std::iota(parent_.begin(), parent_.end(), 0);
        offset_.assign(count, 0.0);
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
    bool operator==(const Edge&) const = default;
};

// The least-squares flows on unit edges among `count` vertices that leave each vertex with the
// given demand: the split equal tiny resistances would give. Demands must sum to zero over each
// connected part. Pendant edges carry what their far side needs, so the leaves are peeled first;
// the loops left (each part's 2-core) are one sparse system of unit-conductance potentials, each
// part's first vertex grounded, whose analysis is kept while the loops stay the same.
class LeastFlows {
public:
    const std::vector<double>& solve(int count, const std::vector<Edge>& edges, const std::vector<double>& demand)
    {
        flow_.assign(edges.size(), 0.0);
        if (count <= 1 || edges.empty())
            return flow_;
        if (peelLeaves(count, edges, demand))
            solveLoops(count, edges);
        return flow_;
    }

private:
    // Incident edges of each vertex, packed: those of v at incident_[first_[v] .. first_[v + 1]).
    // Kept while the same edges come back (the links of the next round).
    void packIncidence(int count, const std::vector<Edge>& edges)
    {
        if (count == count_ && edges == edges_)
            return;
        count_ = count;
        edges_ = edges;
        first_.assign(std::size_t(count) + 1, 0);
        for (const Edge& e : edges) {
            if (e.from != e.to) {
                ++first_[e.from + 1];
                ++first_[e.to + 1];
            }
        }
        for (int v = 0; v < count; ++v)
            first_[v + 1] += first_[v];
        fill_.assign(first_.begin(), first_.end() - 1);
        incident_.resize(first_[count]);
        for (int e = 0; e < int(edges.size()); ++e) {
            if (edges[e].from != edges[e].to) {
                incident_[fill_[edges[e].from]++] = e;
                incident_[fill_[edges[e].to]++] = e;
            }
        }
    }

    // True when edges are left on loops.
    bool peelLeaves(int count, const std::vector<Edge>& edges, const std::vector<double>& demand)
    {
        packIncidence(count, edges);
        remaining_.assign(demand.begin(), demand.end());
        degree_.resize(count);
        used_.assign(edges.size(), 0);
        leaves_.clear();
        for (int v = 0; v < count; ++v) {
            degree_[v] = first_[v + 1] - first_[v];
            if (degree_[v] == 1)
                leaves_.push_back(v);
        }
        int left = first_[count] / 2;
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
            --left;
            const int other = edges[e].from == v ? edges[e].to : edges[e].from;
            flow_[e] = edges[e].from == v ? remaining_[v] : -remaining_[v];
            remaining_[other] += remaining_[v];
            remaining_[v] = 0.0;
            degree_[v] = 0;
            if (--degree_[other] == 1)
                leaves_.push_back(other);
        }
        return left > 0;
    }

    // The loops left: unit-conductance potentials, with what the peeled leaves left as demands.
    void solveLoops(int count, const std::vector<Edge>& edges)
    {
        parts_.reset(count);
        for (int e = 0; e < int(edges.size()); ++e) {
            if (!used_[e] && edges[e].from != edges[e].to)
                parts_.unite(edges[e].from, edges[e].to);
        }
        unknownOf_.assign(count, -1);
        psi_.clear();
        for (int v = 0; v < count; ++v) {
            if (degree_[v] > 0 && parts_.find(v) != v) {
                unknownOf_[v] = int(psi_.size());
                psi_.push_back(remaining_[v]);
            }
        }
        conductors_.clear();
        for (int e = 0; e < int(edges.size()); ++e) {
            if (!used_[e] && edges[e].from != edges[e].to)
                conductors_.push_back({unknownOf_[edges[e].from], unknownOf_[edges[e].to], 1.0});
        }
        laplacian_.assembleLaplacian(int(psi_.size()), conductors_);
        if (ldlt_.factorize(laplacian_))
            ldlt_.solve(psi_);
        else
            std::fill(psi_.begin(), psi_.end(), std::numeric_limits<double>::quiet_NaN());
        auto potential = [&](int v) { return unknownOf_[v] >= 0 ? psi_[unknownOf_[v]] : 0.0; };
        for (int e = 0; e < int(edges.size()); ++e) {
            if (!used_[e] && edges[e].from != edges[e].to)
                flow_[e] = potential(edges[e].from) - potential(edges[e].to);
        }
    }

    std::vector<double> flow_;
    int count_ = -1;
    std::vector<Edge> edges_;
    std::vector<int> first_, fill_, incident_, degree_, leaves_, unknownOf_;
    std::vector<char> used_;
    std::vector<double> remaining_, psi_;
    DisjointSets parts_;
    std::vector<Conductor> conductors_;
    SymmetricMatrix laplacian_;
    SparseLdlt ldlt_;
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

// One solve in phases: node map, ideal forest, unknowns, assembly, factorisation, the
// power-dependent resistor's rounds, currents. Every buffer is a member, kept for the next solve.
class Network::Solve {
public:
    int analyses() const { return ldlt_.analyses(); }
    void factoriseAfresh() { factored_ = false; }

    void run(int vertexCount, const QList<Branch>& branches, const PowerDependentResistor& variable,
             NetworkSolution& out, bool linkCurrents)
    {
        branches_ = &branches;
        out_ = &out;
        vertexCount_ = vertexCount;
        branchCount_ = int(branches.size());
        out.ok = false;
        out.variableResistance = 0.0;
        out.potential.fill(0.0, vertexCount);
        out.group.fill(0, vertexCount);
        out.current.fill(0.0, branchCount_);
        out.unbounded.fill(0, branchCount_);
        for (const Branch& b : branches) {
            if (!validBranch(b, vertexCount))
                return;
        }
        if (jointsChanged()) {
            mapNodes();
            buildIdealForest();
        } else {
            for (const auto& [k, direction] : shorted_)
                out.unbounded[k] = direction;
        }
        numberUnknowns();
        if (!assemble(variable) || !factorise() || !heatVariable(variable))
            return;
        findCurrents();
        if (linkCurrents && out.ok)
            flowThroughLinks();
    }

    bool addLinkCurrents()
    {
        if (out_ && out_->ok)
            flowThroughLinks();
        return out_ && out_->ok;
    }

private:
    // Links: what the other branches take from each vertex flows on through the links.
    void flowThroughLinks()
    {
        NetworkSolution& out = *out_;
        double* current = out.current.data();
        int* unbounded = out.unbounded.data();
        leaving_.assign(vertexCount_, 0.0);
        leavingUnbounded_.assign(vertexCount_, 0.0);
        for (int k = 0; k < branchCount_; ++k) {
            const Branch& b = branch(k);
            if (b.kind == BranchKind::Link || b.kind == BranchKind::Open)
                continue;
            leaving_[b.from] += current[k];
            leaving_[b.to] -= current[k];
            leavingUnbounded_[b.from] += unbounded[k];
            leavingUnbounded_[b.to] -= unbounded[k];
        }
        flowBranches_.clear();
        for (int k = 0; k < branchCount_; ++k) {
            if (branch(k).kind == BranchKind::Link && branch(k).from != branch(k).to)
                flowBranches_.push_back(k);
        }
        auto ends = [&](int k) { return std::pair<int, int>{branch(k).from, branch(k).to}; };
        const std::vector<double>& flows = flowsThrough(linkFlows_, vertexCount_, ends, leaving_);
        for (std::size_t i = 0; i < flowBranches_.size(); ++i)
            current[flowBranches_[i]] = flows[i];
        bool anyUnbounded = false;
        for (double lost : leavingUnbounded_)
            anyUnbounded = anyUnbounded || lost != 0.0;
        if (anyUnbounded) {
            const std::vector<double>& unboundedFlows = flowsThrough(linkFlows_, vertexCount_, ends, leavingUnbounded_);
            for (std::size_t i = 0; i < flowBranches_.size(); ++i) {
                if (std::fabs(unboundedFlows[i]) > 1e-9)
                    unbounded[flowBranches_[i]] = unboundedFlows[i] > 0.0 ? 1 : -1;
            }
        }
        out.ok = allFinite(out.current);
    }

    const Branch& branch(int k) const { return (*branches_)[k]; }
    int nodeFrom(int k) const { return nodeOf_[branch(k).from]; }
    int nodeTo(int k) const { return nodeOf_[branch(k).to]; }
    int superFrom(int k) const { return superOf_[nodeFrom(k)]; }
    int superTo(int k) const { return superOf_[nodeTo(k)]; }
    bool resistive(int k) const
    {
        return branch(k).kind == BranchKind::Resistor || branch(k).kind == BranchKind::Source;
    }
    // Resistive branches and opened resistors (burnt lamps): the matrix keeps a place for each.
    bool inMatrix(int k) const
    {
        return resistive(k) || (branch(k).kind == BranchKind::Open && branch(k).resistance > 0.0);
    }
    bool isVariable(int k) const { return hasVariable_ && k == variableBranch_; }
    // The fixed part of a resistive branch's voltage: offsets of its ends less its EMF.
    double bias(int k) const
    {
        return offset_[nodeFrom(k)] - offset_[nodeTo(k)] - (branch(k).kind == BranchKind::Source ? branch(k).emf : 0.0);
    }

    // What the node map and the ideal forest read of a branch: the ends of links and ideal
    // branches, the EMFs of ideal branches and sources (the largest sets the slack).
    struct Joint {
        BranchKind kind;
        int from, to;
        double emf;
        bool operator==(const Joint&) const = default;
    };

    static Joint jointOf(const Branch& b)
    {
        switch (b.kind) {
        case BranchKind::Link:
            return {b.kind, b.from, b.to, 0.0};
        case BranchKind::Ideal:
            return {b.kind, b.from, b.to, b.emf};
        case BranchKind::Source:
            return {b.kind, -1, -1, b.emf};
        default:
            return {BranchKind::Open, -1, -1, 0.0};
        }
    }

    // False while the last solve's node map and ideal forest still hold (a lamp burnt, a slider
    // moved: resistances change, joints do not).
    bool jointsChanged()
    {
        bool changed = vertexCount_ != jointVertices_ || branchCount_ != int(joints_.size());
        joints_.resize(branchCount_);
        // Field by field: a whole-record compare and copy of a record just built stalls on every branch.
        for (int k = 0; k < branchCount_; ++k) {
            const Joint joint = jointOf(branch(k));
            Joint& kept = joints_[k];
            if (kept.kind != joint.kind || kept.from != joint.from || kept.to != joint.to || kept.emf != joint.emf) {
                changed = true;
                kept.kind = joint.kind;
                kept.from = joint.from;
                kept.to = joint.to;
                kept.emf = joint.emf;
            }
        }
        jointVertices_ = vertexCount_;
        return changed;
    }

    // Nodes: vertices merged by links.
    void mapNodes()
    {
        linked_.reset(vertexCount_);
        for (const Branch& b : *branches_) {
            if (b.kind == BranchKind::Link)
                linked_.unite(b.from, b.to);
        }
        nodeOf_.resize(vertexCount_);
        nodeOfRoot_.assign(vertexCount_, -1);
        nodeCount_ = 0;
        for (int v = 0; v < vertexCount_; ++v) {
            const int root = linked_.find(v);
            if (nodeOfRoot_[root] < 0)
                nodeOfRoot_[root] = nodeCount_++;
            nodeOf_[v] = nodeOfRoot_[root];
        }
    }

    // Ideal branches: a spanning forest fixes potential differences; a branch closing a loop is
    // either redundant (the loop's EMFs agree) or drives an unbounded current round the loop. Each
    // tree is then one unknown (a supernode): V(node) = U(supernode) + offset(node).
    void buildIdealForest()
    {
        double largestEmf = 1.0;
        ideal_.clear();
        emf_.assign(branchCount_, 0.0);
        for (int k = 0; k < branchCount_; ++k) {
            const Branch& b = branch(k);
            if (b.kind == BranchKind::Source || b.kind == BranchKind::Ideal)
                largestEmf = std::max(largestEmf, std::fabs(b.emf));
            if (b.kind == BranchKind::Ideal) {
                ideal_.push_back(k);
                emf_[k] = b.emf;
            }
        }
        const double emfSlack = 1e-9 * largestEmf;
        forest_.resize(nodeCount_);
        for (std::size_t pass = 0; pass <= ideal_.size(); ++pass) {
            potentials_.reset(nodeCount_);
            for (auto& neighbours : forest_)
                neighbours.clear();
            int conflict = -1;
            for (int k : ideal_) {
                const int p = nodeFrom(k);
                const int n = nodeTo(k);
                if (p == n) {
                    if (std::fabs(emf_[k]) > emfSlack) {
                        conflict = k;
                        break;
                    }
                    continue;
                }
                const auto [rootP, offsetP] = potentials_.find(p);
                const auto [rootN, offsetN] = potentials_.find(n);
                if (rootP != rootN) {
                    potentials_.unite(p, n, emf_[k]);
                    forest_[p].push_back({n, k});
                    forest_[n].push_back({p, k});
                } else if (std::fabs(offsetP - offsetN - emf_[k]) > emfSlack) {
                    conflict = k;
                    break;
                }
            }
            if (conflict < 0)
                break;
            markShortedLoop(*branches_, nodeOf_, conflict, forest_, emf_, out_->unbounded);
        }
        shorted_.clear();
        for (int k : ideal_) {
            if (out_->unbounded[k] != 0)
                shorted_.push_back({k, out_->unbounded[k]});
        }
        superOf_.resize(nodeCount_);
        offset_.resize(nodeCount_);
        superOfRoot_.assign(nodeCount_, -1);
        superCount_ = 0;
        for (int node = 0; node < nodeCount_; ++node) {
            const auto [root, above] = potentials_.find(node);
            if (superOfRoot_[root] < 0)
                superOfRoot_[root] = superCount_++;
            superOf_[node] = superOfRoot_[root];
            offset_[node] = above;
        }
    }

    // Conducting groups of supernodes joined by resistive branches; each group's first supernode
    // is its reference, every other one an unknown.
    void numberUnknowns()
    {
        grouped_.reset(superCount_);
        for (int k = 0; k < branchCount_; ++k) {
            if (resistive(k))
                grouped_.unite(superFrom(k), superTo(k));
        }
        unknownOf_.assign(superCount_, -1);
        unknowns_ = 0;
        for (int super = 0; super < superCount_; ++super) {
            if (grouped_.find(super) != super)
                unknownOf_[super] = unknowns_++;
        }
    }

    // Nodal analysis of the resistive branches between supernodes: symmetric positive definite.
    bool assemble(const PowerDependentResistor& variable)
    {
        hasVariable_ = variable.branch >= 0 && variable.branch < branchCount_ &&
                       branch(variable.branch).kind == BranchKind::Resistor && variable.resistanceAt;
        variableBranch_ = variable.branch;
        coldResistance_ = hasVariable_ ? variable.resistanceAt(0.0) : 0.0;
        if (hasVariable_ && !(coldResistance_ > 0.0 && std::isfinite(coldResistance_)))
            return false;
        if (hasVariable_)
            out_->variableResistance = coldResistance_;
        conductors_.clear();
        rhs_.assign(unknowns_, 0.0);
        for (int k = 0; k < branchCount_; ++k) {
            if (!inMatrix(k) || superFrom(k) == superTo(k))
                continue;
            const int p = unknownOf_[superFrom(k)];
            const int n = unknownOf_[superTo(k)];
            if (p < 0 && n < 0)
                continue;
            const double g = !resistive(k) ? 0.0 : 1.0 / (isVariable(k) ? coldResistance_ : branch(k).resistance);
            if (g != 0.0) {
                if (p >= 0)
                    rhs_[p] -= g * bias(k);
                if (n >= 0)
                    rhs_[n] += g * bias(k);
            }
            conductors_.push_back({p, n, g});
        }
        matrix_.assembleLaplacian(unknowns_, conductors_);
        return true;
    }

    bool factorise()
    {
        x_ = rhs_;
        if (unknowns_ == 0)
            return true;
        const bool updated = updateFactor();
        factored_ = updated || ldlt_.factorize(matrix_);
        if (!factored_)
            return false;
        factoredConductors_ = conductors_;
        ldlt_.solve(x_);
        if ((allFinite(x_) && matrix_.solves(x_, rhs_, 1e-8)) || !updated)
            return allFinite(x_) && matrix_.solves(x_, rhs_, 1e-8);
        // Rounding grew in the updates: factorise afresh.
        factored_ = ldlt_.factorize(matrix_);
        x_ = rhs_;
        if (factored_)
            ldlt_.solve(x_);
        return factored_ && allFinite(x_) && matrix_.solves(x_, rhs_, 1e-8);
    }

    // The last factorisation brought up to date where the conductors are the same but for a few
    // conductances (a lamp burnt in the last round), one low-rank update each.
    bool updateFactor()
    {
        static constexpr std::size_t kMostUpdates = 8;
        if (!factored_ || conductors_.size() != factoredConductors_.size())
            return false;
        changed_.clear();
        for (std::size_t i = 0; i < conductors_.size(); ++i) {
            const Conductor& now = conductors_[i];
            const Conductor& then = factoredConductors_[i];
            if (now.p != then.p || now.n != then.n)
                return false;
            if (now.g != then.g)
                changed_.push_back(int(i));
            if (changed_.size() > kMostUpdates)
                return false;
        }
        for (int i : changed_) {
            const Conductor& c = conductors_[i];
            if (!ldlt_.update(c.p, c.n, c.g - factoredConductors_[i].g))
                return false;
        }
        return true;
    }

    // The power-dependent resistor: its voltage as a function of its conductance follows from one
    // more solve (Sherman-Morrison), so its resistance is found on scalars alone.
    bool heatVariable(const PowerDependentResistor& variable)
    {
        if (!hasVariable_)
            return true;
        const int k = variableBranch_;
        const double fixed = bias(k);
        double v0 = 0.0, w = 0.0;
        const int p = unknownOf_[superFrom(k)];
        const int n = unknownOf_[superTo(k)];
        const bool coupled = unknowns_ > 0 && superFrom(k) != superTo(k);
        if (coupled) {
            z_.assign(unknowns_, 0.0);
            if (p >= 0)
                z_[p] = 1.0;
            if (n >= 0)
                z_[n] = -1.0;
            ldlt_.solve(z_);
            v0 = (p >= 0 ? x_[p] : 0.0) - (n >= 0 ? x_[n] : 0.0);
            w = (p >= 0 ? z_[p] : 0.0) - (n >= 0 ? z_[n] : 0.0);
        }
        const double g0 = 1.0 / coldResistance_;
        auto voltageAt = [&](double r) { return (v0 + fixed) / (1.0 + (1.0 / r - g0) * w); };
        auto excess = [&](double r) {
            const double v = voltageAt(r);
            return variable.resistanceAt(v * v / r) - r;
        };
        // The filament heats from cold until its resistance matches its power: the first (and only)
        // crossing above the cold value, found by bisection.
        double low = coldResistance_;
        double high = 2.0 * coldResistance_;
        for (int i = 0; i < 200 && excess(high) > 0.0; ++i)
            high *= 2.0;
        if (!(excess(high) <= 0.0))
            return false;
        for (int i = 0; i < 200 && high - low > 1e-15 * high; ++i) {
            const double mid = 0.5 * (low + high);
            (excess(mid) > 0.0 ? low : high) = mid;
        }
        const double r = 0.5 * (low + high);
        if (coupled) {
            const double scale = (1.0 / r - g0) * voltageAt(r);
            for (int i = 0; i < unknowns_; ++i)
                x_[i] -= scale * z_[i];
        }
        out_->variableResistance = r;
        return allFinite(x_);
    }

    // Flows through `flowBranches_` (ends numbered by `endsOf`) carrying on what each end loses
    // to the other branches.
    template <class EndsOf>
    const std::vector<double>& flowsThrough(LeastFlows& flows, int count, EndsOf endsOf,
                                            const std::vector<double>& lost)
    {
        edges_.clear();
        for (int k : flowBranches_) {
            const auto [from, to] = endsOf(k);
            edges_.push_back({from, to});
        }
        demand_.resize(count);
        for (int v = 0; v < count; ++v)
            demand_[v] = -lost[v];
        return flows.solve(count, edges_, demand_);
    }

    void findCurrents()
    {
        NetworkSolution& out = *out_;
        nodePotential_.resize(nodeCount_);
        nodeGroup_.resize(nodeCount_);
        for (int node = 0; node < nodeCount_; ++node) {
            const int unknown = unknownOf_[superOf_[node]];
            nodePotential_[node] = (unknown >= 0 ? x_[unknown] : 0.0) + offset_[node];
            nodeGroup_[node] = grouped_.find(superOf_[node]);
        }
        double* potential = out.potential.data();
        int* group = out.group.data();
        for (int v = 0; v < vertexCount_; ++v) {
            potential[v] = nodePotential_[nodeOf_[v]];
            group[v] = nodeGroup_[nodeOf_[v]];
        }

        // Resistive branches, and what they take from each node.
        takenFromNode_.assign(nodeCount_, 0.0);
        double* current = out.current.data();
        for (int k = 0; k < branchCount_; ++k) {
            if (!resistive(k))
                continue;
            const double across = nodePotential_[nodeFrom(k)] - nodePotential_[nodeTo(k)];
            const double r = isVariable(k) ? out.variableResistance : branch(k).resistance;
            current[k] = (across - (branch(k).kind == BranchKind::Source ? branch(k).emf : 0.0)) / r;
            takenFromNode_[nodeFrom(k)] += current[k];
            takenFromNode_[nodeTo(k)] -= current[k];
        }

        // Ideal branches carry the rest on through their trees; where their loops' EMFs agree, shared
        // as equal tiny resistances would share it.
        flowBranches_.clear();
        for (int k : ideal_) {
            if (nodeFrom(k) != nodeTo(k))
                flowBranches_.push_back(k);
        }
        const std::vector<double>& flows = flowsThrough(
            idealFlows_, nodeCount_,
            [&](int k) {
                return std::pair<int, int>{nodeFrom(k), nodeTo(k)};
            },
            takenFromNode_);
        for (std::size_t i = 0; i < flowBranches_.size(); ++i)
            current[flowBranches_[i]] = flows[i];
        out.ok = allFinite(out.current);
    }

    template <class Values>
    static bool allFinite(const Values& values)
    {
        return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
    }

    const QList<Branch>* branches_ = nullptr;
    NetworkSolution* out_ = nullptr;
    int vertexCount_ = 0, branchCount_ = 0, nodeCount_ = 0, superCount_ = 0, unknowns_ = 0;
    bool hasVariable_ = false;
    int variableBranch_ = -1;
    double coldResistance_ = 0.0;

    DisjointSets linked_, grouped_;
    PotentialSets potentials_;
    std::vector<int> nodeOf_, nodeOfRoot_, ideal_, superOf_, superOfRoot_, unknownOf_;
    std::vector<double> emf_, offset_;
    std::vector<std::vector<std::pair<int, int>>> forest_;  // per node: neighbour, ideal branch
    std::vector<Joint> joints_;
    int jointVertices_ = -1;
    std::vector<std::pair<int, int>> shorted_;  // unbounded currents round shorted ideal loops: branch, direction

    std::vector<Conductor> conductors_, factoredConductors_;
    std::vector<int> changed_;
    bool factored_ = false;  // ldlt_ holds the factorisation of factoredConductors_
    SymmetricMatrix matrix_;
    SparseLdlt ldlt_;
    std::vector<double> rhs_, x_, z_;

    std::vector<int> nodeGroup_;
    std::vector<double> nodePotential_, takenFromNode_, leaving_, leavingUnbounded_, demand_;
    std::vector<int> flowBranches_;
    std::vector<Edge> edges_;
    LeastFlows idealFlows_, linkFlows_;
};

Network::Network() : solve_(std::make_unique<Solve>()) {}

Network::~Network() = default;

void Network::solve(int vertexCount, const QList<Branch>& branches, const PowerDependentResistor& variable,
                    NetworkSolution& out, bool linkCurrents)
{
    solve_->run(vertexCount, branches, variable, out, linkCurrents);
}

bool Network::addLinkCurrents() { return solve_->addLinkCurrents(); }

int Network::analyses() const { return solve_->analyses(); }

void Network::factoriseAfresh() { solve_->factoriseAfresh(); }

namespace {

// The conducting branches among the vertices as a graph: each vertex's neighbours (vertex, branch)
// packed in one array in branch order, those of v at adjacency[first[v] .. first[v + 1]), and the
// groups the branches join.
struct ConductingGraph {
    int vertexCount;
    std::vector<int> first;
    std::vector<std::pair<int, int>> adjacency;
    DisjointSets joined;

    ConductingGraph(int vertices, const QList<Branch>& branches)
        : vertexCount(vertices), first(std::size_t(vertices) + 1, 0), joined(vertices)
    {
        for (const Branch& b : branches) {
            if (holds(b) && b.from != b.to) {
                ++first[b.from + 1];
                ++first[b.to + 1];
            }
        }
        for (int v = 0; v < vertexCount; ++v)
            first[v + 1] += first[v];
        adjacency.resize(first[vertexCount]);
        std::vector<int> fill(first.begin(), first.end() - 1);
        for (int k = 0; k < int(branches.size()); ++k) {
            const Branch& b = branches[k];
            if (!holds(b))
                continue;
            joined.unite(b.from, b.to);
            if (b.from != b.to) {
                adjacency[fill[b.from]++] = {b.to, k};
                adjacency[fill[b.to]++] = {b.from, k};
            }
        }
    }

    bool reaches(const Branch& b) const
    {
        return b.from >= 0 && b.to >= 0 && b.from < vertexCount && b.to < vertexCount;
    }
    bool holds(const Branch& b) const { return conducts(b.kind) && reaches(b); }
};

// The bridges of a graph (Tarjan), by a depth-first search kept on a stack of its own.
class BridgeSearch {
public:
    BridgeSearch(const ConductingGraph& graph, int branchCount)
        : graph_(graph), bridge_(branchCount, 0), discovered_(graph.vertexCount, -1), low_(graph.vertexCount, 0)
    {}

    std::vector<char> run()
    {
        for (int start = 0; start < graph_.vertexCount; ++start) {
            if (discovered_[start] < 0)
                searchFrom(start);
        }
        return std::move(bridge_);
    }

private:
    struct Frame {
        int vertex;
        int viaBranch;
        int next;  // the next neighbour to look at
    };

    void searchFrom(int start)
    {
        enter(start, -1);
        while (!stack_.empty()) {
            Frame& top = stack_.back();
            if (top.next < graph_.first[top.vertex + 1])
                lookAlong(top, graph_.adjacency[top.next++]);
            else
                leave();
        }
    }

    void enter(int vertex, int viaBranch)
    {
        discovered_[vertex] = low_[vertex] = clock_++;
        stack_.push_back({vertex, viaBranch, graph_.first[vertex]});
    }

    // One neighbour of the top vertex: a new vertex to go down to, or a way back up the tree.
    void lookAlong(const Frame& top, std::pair<int, int> neighbour)
    {
        const auto [w, k] = neighbour;
        if (k == top.viaBranch)
            return;
        if (discovered_[w] < 0)
            enter(w, k);
        else
            low_[top.vertex] = std::min(low_[top.vertex], discovered_[w]);
    }

    // Done with the top vertex: its branch up is a bridge unless something below climbs past it.
    void leave()
    {
        const Frame done = stack_.back();
        stack_.pop_back();
        if (stack_.empty())
            return;
        const int parent = stack_.back().vertex;
        low_[parent] = std::min(low_[parent], low_[done.vertex]);
        if (low_[done.vertex] > discovered_[parent])
            bridge_[done.viaBranch] = 1;
    }

    const ConductingGraph& graph_;
    std::vector<char> bridge_;
    std::vector<int> discovered_;
    std::vector<int> low_;
    std::vector<Frame> stack_;
    int clock_ = 0;
};

}  // namespace

QList<int> closedPathFlags(int vertexCount, const QList<Branch>& branches)
{
    ConductingGraph graph(vertexCount, branches);
    const std::vector<char> bridge = BridgeSearch(graph, int(branches.size())).run();
    QList<int> flags(branches.size(), 0);
    for (int k = 0; k < int(branches.size()); ++k) {
        const Branch& b = branches[k];
        if (!graph.reaches(b))
            continue;
        if (conducts(b.kind))
            flags[k] = b.from == b.to || !bridge[k] ? 1 : 0;
        else
            flags[k] = graph.joined.find(b.from) == graph.joined.find(b.to) ? 1 : 0;
    }
    return flags;
}

}  // namespace qm::circuit
