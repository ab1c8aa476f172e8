// The sparse factorisation under the network solves, the reuse of its analysis when only
// conductances change, and zero-resistance loops at a scale a dense solve could not afford.
#include <random>

#include <Eigen/Dense>

#include "solver/circuit_network.h"
#include "solver/sparse_ldlt.h"
#include "tests/solver/solve_fixture.h"

namespace qm::test {
namespace {

using circuit::Branch;
using circuit::BranchKind;

// Random conductors among `unknowns` unknowns: a chain to ground keeps the matrix definite, then
// random extra ones, some to ground and some repeated.
std::vector<circuit::Conductor> randomConductors(std::mt19937& rng, int unknowns, int extra)
{
    std::uniform_real_distribution<double> conductance(0.01, 100.0);
    std::uniform_int_distribution<int> pick(-1, unknowns - 1);
    std::vector<circuit::Conductor> conductors;
    for (int u = 0; u < unknowns; ++u)
        conductors.push_back({u - 1, u, conductance(rng)});
    for (int i = 0; i < extra; ++i) {
        const int p = pick(rng), n = pick(rng);
        if (p != n)
            conductors.push_back({p, n, conductance(rng)});
    }
    return conductors;
}

Eigen::MatrixXd dense(const circuit::SymmetricMatrix& a)
{
    Eigen::MatrixXd m = Eigen::MatrixXd::Zero(a.size, a.size);
    for (int j = 0; j < a.size; ++j) {
        for (int p = a.columnStart[j]; p < a.columnStart[j + 1]; ++p)
            m(a.rows[p], j) += a.values[p];
    }
    return m;
}

TEST(SparseLdlt, SolvesRandomConductanceMatricesAsADenseSolveDoes)
{
    std::mt19937 rng(14);
    for (int unknowns : {1, 3, 5, 40, 300}) {
        circuit::SymmetricMatrix a;
        a.assembleLaplacian(unknowns, randomConductors(rng, unknowns, 2 * unknowns));
        circuit::SparseLdlt ldlt;
        ASSERT_TRUE(ldlt.factorize(a)) << unknowns;
        std::vector<double> x(unknowns);
        for (int i = 0; i < unknowns; ++i)
            x[i] = std::sin(i + 1.0);
        const std::vector<double> b = x;
        ldlt.solve(x);
        const Eigen::VectorXd expected = dense(a).ldlt().solve(Eigen::VectorXd::Map(b.data(), unknowns));
        for (int i = 0; i < unknowns; ++i)
            EXPECT_NEAR(x[i], expected(i), 1e-9 * std::max(1.0, std::fabs(expected(i)))) << unknowns << " " << i;
        EXPECT_TRUE(a.solves(x, b, 1e-10)) << unknowns;
    }
}

TEST(SparseLdlt, KeepsItsAnalysisWhileOnlyConductancesChange)
{
    std::mt19937 rng(15);
    std::vector<circuit::Conductor> conductors = randomConductors(rng, 60, 120);
    circuit::SymmetricMatrix a;
    a.assembleLaplacian(60, conductors);
    circuit::SparseLdlt ldlt;
    ASSERT_TRUE(ldlt.factorize(a));
    EXPECT_EQ(ldlt.analyses(), 1);

    // A conductor whose conductance drops to nothing (a lamp burns) keeps the pattern.
    conductors[70].g = 0.0;
    conductors[3].g *= 10.0;
    a.assembleLaplacian(60, conductors);
    ASSERT_TRUE(ldlt.factorize(a));
    EXPECT_EQ(ldlt.analyses(), 1);
    std::vector<double> x(60, 1.0);
    const std::vector<double> b = x;
    ldlt.solve(x);
    EXPECT_TRUE(a.solves(x, b, 1e-10));

    // One conductor more is a new pattern.
    conductors.push_back({5, 50, 1.0});
    a.assembleLaplacian(60, conductors);
    ASSERT_TRUE(ldlt.factorize(a));
    EXPECT_EQ(ldlt.analyses(), 2);
    x.assign(60, 1.0);
    ldlt.solve(x);
    EXPECT_TRUE(a.solves(x, b, 1e-10));
}

// Diodes that switch take a solve through a few patterns and back on every slider step: a pattern
// met lately is factorised again without a new analysis, and solves as a fresh factorisation does.
TEST(SparseLdlt, RecallsTheAnalysisOfAPatternMetLately)
{
    std::mt19937 rng(16);
    std::vector<std::vector<circuit::Conductor>> patterns;
    patterns.push_back(randomConductors(rng, 60, 120));
    for (int extra = 1; extra <= 2; ++extra) {
        patterns.push_back(patterns.front());
        patterns.back().push_back({extra, 40 + extra, 2.0});
    }
    circuit::SparseLdlt ldlt;
    circuit::SymmetricMatrix a;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t k = 0; k < patterns.size(); ++k) {
            for (circuit::Conductor& c : patterns[k])
                c.g *= 1.5;  // new values, the same joints
            a.assembleLaplacian(60, patterns[k]);
            ASSERT_TRUE(ldlt.factorize(a));
            std::vector<double> x(60, 1.0);
            const std::vector<double> b = x;
            ldlt.solve(x);
            circuit::SparseLdlt fresh;
            ASSERT_TRUE(fresh.factorize(a));
            std::vector<double> expected = b;
            fresh.solve(expected);
            EXPECT_EQ(x, expected) << "round " << round << ", pattern " << k;
        }
    }
    EXPECT_EQ(ldlt.analyses(), 3);
}

TEST(SparseLdlt, UpdatesItsFactorisationForChangedConductancesAsAFreshOneSolves)
{
    std::mt19937 rng(16);
    const int unknowns = 200;
    std::vector<circuit::Conductor> conductors = randomConductors(rng, unknowns, 400);
    circuit::SymmetricMatrix a;
    a.assembleLaplacian(unknowns, conductors);
    circuit::SparseLdlt updated;
    ASSERT_TRUE(updated.factorize(a));
    // Two conductors burn out, one weakens, one grows.
    const struct {
        std::size_t index;
        double factor;
    } changes[] = {{5, 0.0}, {250, 0.0}, {300, 0.25}, {120, 40.0}};
    for (const auto& change : changes) {
        circuit::Conductor& c = conductors[change.index];
        const double before = c.g;
        c.g *= change.factor;
        ASSERT_TRUE(updated.update(c.p, c.n, c.g - before)) << change.index;
    }
    a.assembleLaplacian(unknowns, conductors);
    circuit::SparseLdlt fresh;
    ASSERT_TRUE(fresh.factorize(a));
    std::vector<double> x(unknowns), y(unknowns);
    for (int i = 0; i < unknowns; ++i)
        x[i] = y[i] = std::cos(i * 0.3);
    const std::vector<double> b = x;
    updated.solve(x);
    fresh.solve(y);
    for (int i = 0; i < unknowns; ++i)
        EXPECT_NEAR(x[i], y[i], 1e-10 * std::max(1.0, std::fabs(y[i]))) << i;
    EXPECT_TRUE(a.solves(x, b, 1e-10));
}

TEST(SparseLdlt, RefusesAnUpdateThatLeavesTheMatrixIndefinite)
{
    // One unknown grounded through 2 S: taking 3 S away leaves -1.
    circuit::SymmetricMatrix a;
    a.assembleLaplacian(1, {{0, -1, 2.0}});
    circuit::SparseLdlt ldlt;
    ASSERT_TRUE(ldlt.factorize(a));
    EXPECT_FALSE(ldlt.update(0, -1, -3.0));
}

TEST(SparseLdlt, RefusesAMatrixThatIsNotPositiveDefinite)
{
    // Two unknowns joined to each other but not to ground: singular.
    circuit::SymmetricMatrix a;
    a.assembleLaplacian(2, {{0, 1, 1.0}});
    circuit::SparseLdlt ldlt;
    EXPECT_FALSE(ldlt.factorize(a));
    // The same analysis serves once the pair is grounded by a conductor of its own pattern.
    a.assembleLaplacian(2, {{0, 1, 1.0}});
    a.values[0] += 1.0;
    EXPECT_TRUE(ldlt.factorize(a));
}

// A source across resistors in a ladder; `open` opens one rung as a lamp burns (keeping its
// resistance).
QList<Branch> ladder(int rungs, int open = -1)
{
    QList<Branch> branches = {Branch{BranchKind::Source, 0, 1, 0.5, 9.0}};
    for (int i = 0; i < rungs; ++i) {
        const int top = 1 + 2 * i, bottom = 2 + 2 * i;
        branches.append(Branch{i == open ? BranchKind::Open : BranchKind::Resistor, top, bottom, 10.0 + i});
        if (i + 1 < rungs) {
            branches.append(Branch{BranchKind::Resistor, top, top + 2, 1.0});
            branches.append(Branch{BranchKind::Resistor, bottom, bottom + 2, 1.0});
        }
    }
    branches.append(Branch{BranchKind::Link, 0, 2});
    return branches;
}

TEST(Network, ABurntLampReusesTheAnalysisAndSolvesAsAFreshNetwork)
{
    const int rungs = 50, vertices = 2 * rungs + 1;
    circuit::Network network;
    circuit::NetworkSolution before, after;
    network.solve(vertices, ladder(rungs), {}, before);
    ASSERT_TRUE(before.ok);
    network.solve(vertices, ladder(rungs, 2), {}, after);
    ASSERT_TRUE(after.ok);
    EXPECT_EQ(network.analyses(), 1);

    circuit::Network fresh;
    circuit::NetworkSolution expected;
    QList<Branch> rebuilt = ladder(rungs, 2);
    rebuilt[1 + 3 * 2].resistance = 0.0;  // open without a place in the matrix
    fresh.solve(vertices, rebuilt, {}, expected);
    ASSERT_TRUE(expected.ok);
    EXPECT_EQ(after.current[1 + 3 * 2], 0.0);
    for (int k = 0; k < after.current.size(); ++k)
        EXPECT_TRUE(near(after.current[k], expected.current[k], 1e-12)) << k;
    EXPECT_FALSE(near(after.current[0], before.current[0], 1e-6));
}

TEST(SolveLinks, ARingOfSixHundredContactsSplitsTheCurrentByPathLength)
{
    // 0.6 A enters the ring at switch 0's ∧ and leaves at switch 200's ∧: 200 contacts and wires
    // one way, 400 the other, so 0.4 A and 0.2 A.
    const int n = 600, k = 200;
    Lab lab;
    lab.source("电源1", 6.0);
    lab.resistor("电阻1", 10.0);
    auto id = [](int i) { return QStringLiteral("开关%1").arg(i); };
    for (int i = 0; i < n; ++i)
        lab.switchPart(id(i), true);
    for (int i = 0; i < n; ++i)
        lab.wire(neg(id(i)), pos(id((i + 1) % n)));
    lab.wire(pos("电源1"), pos(id(0)));
    lab.wire(pos(id(k)), pos("电阻1"));
    lab.wire(neg("电阻1"), neg("电源1"));
    lab.solve();
    EXPECT_TRUE(near(lab.current("电阻1"), 0.6));
    for (int i = 0; i < n; ++i)
        EXPECT_TRUE(near(lab.current(id(i)), i < k ? 0.6 * (n - k) / n : -0.6 * k / n)) << i;
}

}  // namespace
}  // namespace qm::test
