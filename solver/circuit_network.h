// The linear network under the experiment: vertices (terminals) joined by branches, solved by
// modified nodal analysis with the ideal branches eliminated.
//
// Zero-resistance links merge vertices into nodes first. Ideal branches (a source without internal
// resistance, a 0 V ammeter branch) then fix the potential differences along each tree of them, so
// each tree is one unknown; where they close a loop the loop is either consistent (its current is
// shared as equal tiny resistances would share it) or it drives an unbounded current (a shorted
// source), which is flagged and whose sources are collapsed to 0 V. The resistive branches between
// the trees form a symmetric positive definite system per conducting group, each group against its
// own reference, solved by sparse LDLᵀ; the ideal branches' currents follow from the node balances.
#pragma once

#include <functional>
#include <memory>

#include <QList>

namespace qm::circuit {

// clang-format off
enum class BranchKind {
    Open,      // carries nothing (an open switch, an ideal voltmeter); still joins the terminals for the in-circuit flag.
               // With a `resistance` > 0 (a burnt lamp) it keeps its place in the matrix, so burning changes no pattern.
    Link,      // zero resistance: a wire, a closed contact, a shorted part
    Resistor,  // `resistance` > 0
    Source,    // EMF behind `resistance` > 0: current from→to = (V(from) - V(to) - emf) / resistance
    Ideal,     // V(from) - V(to) = emf, any current (0 V for an ideal ammeter)
};
// clang-format on

struct Branch {
    BranchKind kind = BranchKind::Open;
    int from = -1;
    int to = -1;
    double resistance = 0.0;
    double emf = 0.0;
};

// A resistor whose resistance depends on the power it takes (the temperature lamp's filament):
// resistanceAt(0) is the cold value and the function rises with the power.
struct PowerDependentResistor {
    int branch = -1;
    std::function<double(double)> resistanceAt;
};

struct NetworkSolution {
    bool ok = false;
    QList<double> potential;  // per vertex, against the reference of its conducting group
    QList<int> group;  // per vertex: its conducting group; potentials compare only within one
    QList<double> current;  // per branch, from `from` to `to` through the branch
    QList<int> unbounded;  // per branch: +1 or -1 when an unbounded current runs that way
    double variableResistance = 0.0;  // the power-dependent resistor's solved resistance
};

// Solves networks one after another with the same buffers. A network whose matrix has the pattern
// of the last one (a lamp burnt, a slider moved) is factorised again without a new analysis; where
// only a few conductances changed, the last factorisation is updated instead.
class Network {
public:
    Network();
    ~Network();
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    // With `linkCurrents` false the links' currents (and unbounded marks) are left at 0 until
    // addLinkCurrents: a caller that reads only potentials and the other branches' currents between
    // solves skips the longest phase.
    void solve(int vertexCount, const QList<Branch>& branches, const PowerDependentResistor& variable,
               NetworkSolution& out, bool linkCurrents = true);
    // The links' currents of the last solve, into its solution, while its branches are unchanged;
    // false (and `ok` false) when the solve failed or they are not finite.
    bool addLinkCurrents();
    // How many matrix patterns were analysed so far.
    int analyses() const;
    // The next solve factorises its matrix afresh rather than updating the last factorisation for
    // the conductances that changed, so its rounding does not depend on what was solved before.
    void factoriseAfresh();

private:
    class Solve;
    std::unique_ptr<Solve> solve_;
};

// Per branch, 1 when it lies in a closed path: a conducting branch that is no bridge of the graph
// of conducting branches, or an open one whose ends that graph joins.
QList<int> closedPathFlags(int vertexCount, const QList<Branch>& branches);

}  // namespace qm::circuit
