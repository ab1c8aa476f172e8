/*
 * Builds conductance matrices in compressed columns and factorises them as LDLᵀ row by row, in an
 * approximate-minimum-degree order from Eigen. factorize reuses the current analysis when the
 * pattern matches exactly, else one of up to four recent ones, else analyses the pattern anew.
 * update changes the last factors by one conductance, and solve applies them to a right-hand side.
 * y_ serves both as factorize's scattered row and as update's w; both expect it all zero on entry,
 * so each clears what it wrote.
 */
#include "solver/sparse_ldlt.h"

#include <algorithm>
#include <cmath>

#include <Eigen/OrderingMethods>
#include <Eigen/SparseCore>

namespace qm::circuit {

// Counts first: one diagonal per column plus one entry per end of a conductor whose two ends are
// both off ground, prefix-summed into column starts. Example: unknowns 0 and 1 with conductors
// (0,1,g=2) and (0,-1,g=3) give columnStart [0,2,4], column 0 rows {0,1} values {5,-2}, column 1
// rows {1,0} values {2,-2}.
void SymmetricMatrix::assembleLaplacian(int unknowns, const std::vector<Conductor>& conductors)
{
    size = unknowns;
    columnStart.assign(std::size_t(unknowns) + 1, 0);
    for (int j = 0; j < unknowns; ++j)
        columnStart[j + 1] = 1;
    for (const Conductor& c : conductors) {
        if (c.p >= 0 && c.n >= 0) {
            ++columnStart[c.p + 1];
            ++columnStart[c.n + 1];
        }
    }
    for (int j = 0; j < unknowns; ++j)
        columnStart[j + 1] += columnStart[j];
    rows.resize(columnStart[unknowns]);
    values.assign(columnStart[unknowns], 0.0);
    std::vector<int>& next = next_;
    next.assign(columnStart.begin(), columnStart.end() - 1);
    for (int j = 0; j < unknowns; ++j)
        rows[next[j]++] = j;
    for (const Conductor& c : conductors) {
        // A grounded end still adds g to the other end's diagonal but takes no off-diagonal place.
        if (c.p >= 0)
            values[columnStart[c.p]] += c.g;
        if (c.n >= 0)
            values[columnStart[c.n]] += c.g;
        if (c.p >= 0 && c.n >= 0) {
            rows[next[c.p]] = c.n;
            values[next[c.p]++] = -c.g;
            rows[next[c.n]] = c.p;
            values[next[c.n]++] = -c.g;
        }
    }
}

bool SymmetricMatrix::solves(const std::vector<double>& x, const std::vector<double>& b, double tolerance) const
{
    double largestScale = 0.0;
    double largestResidual = 0.0;
    for (int j = 0; j < size; ++j) {
        // Row j is column j: the matrix is symmetric.
        double product = 0.0, scale = std::fabs(b[j]);
        for (int p = columnStart[j]; p < columnStart[j + 1]; ++p) {
            product += values[p] * x[rows[p]];
            scale += std::fabs(values[p] * x[rows[p]]);
        }
        // scale is |b_j| plus the sum of |a_ji·x_i|, and the test is taken against the largest
        // row's scale.
        largestScale = std::max(largestScale, scale);
        largestResidual = std::max(largestResidual, std::fabs(product - b[j]));
    }
    return largestResidual <= tolerance * std::max(largestScale, 1e-300);
}

bool SparseLdlt::recall(const SymmetricMatrix& a)
{
    // Patterns must match exactly, including the order of rows within each column, which
    // assembleLaplacian keeps fixed for the same conductors.
    const auto met = std::find_if(recent_.begin(), recent_.end(), [&](const Analysis& r) { return hasPattern(r, a); });
    if (met == recent_.end())
        return false;
    // The swap puts the analysis that was current into the matched slot, so it can be recalled in
    // turn.
    std::swap(current_, *met);
    // Buffers are resized because the recalled pattern may differ in size and in the number of
    // entries of L.
    sizeBuffers();
    return true;
}

void SparseLdlt::sizeBuffers()
{
    const int n = current_.n;
    columnSize_.assign(n, 0);
    flag_.assign(n, -1);
    // lStart[n] is the number of entries of L below its unit diagonal.
    lRows_.resize(current_.lStart[n]);
    lValues_.resize(current_.lStart[n]);
    d_.resize(n);
    y_.assign(n, 0.0);
    stack_.resize(n);
    work_.resize(n);
}

void SparseLdlt::analyse(const SymmetricMatrix& a)
{
    static constexpr std::size_t kRecalled = 4;
    ++analyses_;
    // n is -1 only before the first analysis. Each earlier analysis is kept, and the oldest is
    // dropped once four are held.
    if (current_.n >= 0) {
        if (recent_.size() == kRecalled)
            recent_.erase(recent_.begin());
        recent_.push_back(std::move(current_));
        current_ = Analysis{};
    }
    const int n = a.size;
    current_.n = n;
    current_.patternStart = a.columnStart;
    current_.patternRows = a.rows;
    current_.order.resize(n);
    current_.position.resize(n);
    // AMD reads structure only, hence the unit values; four or fewer unknowns keep their natural
    // order.
    if (n > 4) {
        std::vector<Eigen::Triplet<double, int>> entries;
        entries.reserve(a.rows.size());
        for (int j = 0; j < n; ++j) {
            for (int p = a.columnStart[j]; p < a.columnStart[j + 1]; ++p)
                entries.emplace_back(a.rows[p], j, 1.0);
        }
        Eigen::SparseMatrix<double, Eigen::ColMajor, int> pattern(n, n);
        pattern.setFromTriplets(entries.begin(), entries.end());
        Eigen::AMDOrdering<int> amd;
        Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> permutation;
        amd(pattern, permutation);
        for (int k = 0; k < n; ++k)
            current_.order[k] = permutation.indices()[k];
    } else {
        for (int k = 0; k < n; ++k)
            current_.order[k] = k;
    }
    for (int k = 0; k < n; ++k)
        current_.position[current_.order[k]] = k;

    // The elimination tree and the size of each column of L (Liu's algorithm, as in LDL).
    current_.parent.assign(n, -1);
    columnSize_.assign(n, 0);
    flag_.assign(n, -1);
    // For pivot k, each entry of its column above the diagonal walks up the tree from its pivot
    // until it meets k or a node already visited for k. Each node passed gains one entry of L in
    // row k, and a root met this way takes k as its parent.
    for (int k = 0; k < n; ++k) {
        flag_[k] = k;
        const int column = current_.order[k];
        for (int p = a.columnStart[column]; p < a.columnStart[column + 1]; ++p) {
            for (int i = current_.position[a.rows[p]]; i < k && flag_[i] != k; i = current_.parent[i]) {
                if (current_.parent[i] == -1)
                    current_.parent[i] = k;
                ++columnSize_[i];
                flag_[i] = k;
            }
        }
    }
    current_.lStart.assign(std::size_t(n) + 1, 0);
    for (int k = 0; k < n; ++k)
        current_.lStart[k + 1] = current_.lStart[k] + columnSize_[k];
    sizeBuffers();
}

bool SparseLdlt::factorize(const SymmetricMatrix& a)
{
    // Values are read below only through the analysis that matches a's pattern.
    if (!hasPattern(current_, a) && !recall(a))
        analyse(a);
    const int n = current_.n;
    // Up-looking: row k of L from a sparse triangular solve along the elimination tree.
    std::fill(flag_.begin(), flag_.end(), -1);
    // Row k: scatter the entries of pivot k's column that lie on or above the diagonal into y_,
    // and gather the tree reach of their pivots onto stack_, so that each node comes before its
    // ancestors.
    for (int k = 0; k < n; ++k) {
        int top = n;
        flag_[k] = k;
        columnSize_[k] = 0;
        const int column = current_.order[k];
        for (int p = a.columnStart[column]; p < a.columnStart[column + 1]; ++p) {
            int i = current_.position[a.rows[p]];
            if (i > k)
                continue;
            y_[i] += a.values[p];
            int length = 0;
            for (; flag_[i] != k; i = current_.parent[i]) {
                stack_[length++] = i;
                flag_[i] = k;
            }
            while (length > 0)
                stack_[--top] = stack_[--length];
        }
        d_[k] = y_[k];
        y_[k] = 0.0;
        // Each reached column i is first applied with the entries L already holds (rows before k),
        // then gains row k at its end, since rows arrive in increasing order.
        for (; top < n; ++top) {
            const int i = stack_[top];
            const double yi = y_[i];
            y_[i] = 0.0;
            const int end = current_.lStart[i] + columnSize_[i];
            for (int p = current_.lStart[i]; p < end; ++p)
                y_[lRows_[p]] -= lValues_[p] * yi;
            const double lki = yi / d_[i];
            d_[k] -= lki * yi;
            lRows_[end] = k;
            lValues_[end] = lki;
            ++columnSize_[i];
        }
        // Written this way so that a NaN pivot fails too. y_ is cleared so that update and the
        // next factorize find it zero.
        if (!(d_[k] > 0.0) || !std::isfinite(d_[k])) {
            std::fill(y_.begin(), y_.end(), 0.0);
            return false;
        }
    }
    return true;
}

bool SparseLdlt::update(int p, int n, double sigma)
{
    // Gill, Golub, Murray and Saunders' method C1 on the columns where w is not zero: the path up
    // the elimination tree from its first entry, which passes its second (A's entry (p, n) makes
    // one an ancestor of the other).
    std::vector<double>& w = y_;  // all zero between calls
    // w is +1 at p and -1 at n, in pivot positions. A ground end (-1) sets nothing, and when both
    // ends are ground the walk does not start.
    int first = current_.n;
    for (const auto& [unknown, sign] : {std::pair{p, 1.0}, std::pair{n, -1.0}}) {
        if (unknown >= 0) {
            w[current_.position[unknown]] = sign;
            first = std::min(first, current_.position[unknown]);
        }
    }
    double alpha = sigma;
    bool definite = true;
    // Example: a single grounded unknown with d=2 and σ=3 gives dj=5, the pivot of 2+3, then
    // beta=0.6 and alpha=1.2.
    for (int j = first; j >= 0 && j < current_.n; j = current_.parent[j]) {
        const double pj = w[j];
        w[j] = 0.0;
        // Once a pivot fails, the rest of the path is walked only to clear w.
        if (pj == 0.0 || !definite)
            continue;
        const double dj = d_[j] + alpha * pj * pj;
        if (!(dj > 0.0) || !std::isfinite(dj)) {
            definite = false;
            continue;
        }
        const double beta = pj * alpha / dj;
        alpha *= d_[j] / dj;
        d_[j] = dj;
        for (int q = current_.lStart[j]; q < current_.lStart[j + 1]; ++q) {
            const int i = lRows_[q];
            w[i] -= pj * lValues_[q];
            lValues_[q] += beta * w[i];
        }
    }
    // Clears the places of p and n again, so w is all zero for the next call.
    for (int unknown : {p, n}) {
        if (unknown >= 0)
            w[current_.position[unknown]] = 0.0;
    }
    return definite;
}

// Permutes x into pivot order, solves with L (unit diagonal implied), then D, then Lᵀ, and
// permutes back. work_ is mutable scratch so the method can stay const.
void SparseLdlt::solve(std::vector<double>& x) const
{
    const int n = current_.n;
    for (int k = 0; k < n; ++k)
        work_[k] = x[current_.order[k]];
    for (int j = 0; j < n; ++j) {
        for (int p = current_.lStart[j]; p < current_.lStart[j + 1]; ++p)
            work_[lRows_[p]] -= lValues_[p] * work_[j];
    }
    for (int j = 0; j < n; ++j)
        work_[j] /= d_[j];
    for (int j = n - 1; j >= 0; --j) {
        for (int p = current_.lStart[j]; p < current_.lStart[j + 1]; ++p)
            work_[j] -= lValues_[p] * work_[lRows_[p]];
    }
    for (int k = 0; k < n; ++k)
        x[current_.order[k]] = work_[k];
}

}  // namespace qm::circuit
