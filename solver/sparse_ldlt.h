// Sparse symmetric positive definite systems for the network solves: conductance matrices assembled
// in compressed columns and factorised as LDLᵀ in a fill-reducing order. The factorisation keeps
// its analysis (order, elimination tree, column sizes) and its buffers while the pattern stays the
// same, so a matrix whose conductances change but not its joints (a lamp burns, a slider moves) is
// factorised again without a new analysis and without allocating.
#pragma once

#include <vector>

namespace qm::circuit {

// A conductance g between unknowns p and n; -1 is the reference (ground).
struct Conductor {
    int p = -1;
    int n = -1;
    double g = 0.0;
};

// A symmetric matrix in compressed columns with both triangles stored; the rows of a column are in
// no particular order and repeated entries add up.
struct SymmetricMatrix {
    int size = 0;
    std::vector<int> columnStart;  // size + 1
    std::vector<int> rows;
    std::vector<double> values;

    // The conductance matrix of the conductors among `unknowns` unknowns: each column's diagonal
    // first, then one entry per conductor end in conductor order, so the same conductors always
    // give the same pattern, whatever their conductances.
    void assembleLaplacian(int unknowns, const std::vector<Conductor>& conductors);

    // Whether A·x matches b to rounding: |A·x - b| <= tolerance·(|A|·|x| + |b|) in every row.
    bool solves(const std::vector<double>& x, const std::vector<double>& b, double tolerance) const;

private:
    std::vector<int> next_;  // assembly: the next free place of each column
};

class SparseLdlt {
public:
    // False when a pivot is not positive and finite (the matrix is not positive definite).
    bool factorize(const SymmetricMatrix& a);
    // The factorisation of A + σ·w·wᵀ from that of A, where w is +1 at unknown p and -1 at unknown
    // n (either may be -1, none), and (p, n) lies in A's pattern: a conductance changed by σ, in
    // time along one path of the elimination tree. False when the result is not positive definite.
    bool update(int p, int n, double sigma);
    // x ← A⁻¹·x with the last factorisation.
    void solve(std::vector<double>& x) const;
    // How many patterns were analysed so far.
    int analyses() const { return analyses_; }

private:
    // What an analysis gives for one pattern.
    struct Analysis {
        int n = -1;
        std::vector<int> patternStart, patternRows;
        std::vector<int> order, position;  // pivot k is unknown order[k]; position is its inverse
        std::vector<int> parent, lStart;  // elimination tree and where L's columns start
    };

    void analyse(const SymmetricMatrix& a);
    // Takes up the analysis of a pattern met lately, if any, keeping the current one instead.
    bool recall(const SymmetricMatrix& a);
    void sizeBuffers();

    static bool hasPattern(const Analysis& analysis, const SymmetricMatrix& a)
    {
        return a.size == analysis.n && a.columnStart == analysis.patternStart && a.rows == analysis.patternRows;
    }

    int analyses_ = 0;
    Analysis current_;  // of the pattern factorised last
    // A few analyses before it: a solve whose diodes switch goes through the same few patterns
    // again on every slider step.
    std::vector<Analysis> recent_;
    std::vector<int> columnSize_, lRows_, flag_, stack_;
    std::vector<double> lValues_, d_, y_;
    mutable std::vector<double> work_;
};

}  // namespace qm::circuit
