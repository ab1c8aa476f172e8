#include "solver/circuit_solver.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>
#include <vector>

#include "solver/apparatus.h"
#include "solver/circuit_network.h"
#include "solver/meter_dial.h"
#include "solver/sparse_ldlt.h"

namespace qm {
namespace {

using circuit::Branch;
using circuit::BranchKind;
using circuit::NetworkSolution;

bool isAmmeter(const QString& kind)
{
    return kind == kind::AmmeterSingle || kind == kind::AmmeterDual || kind == kind::Galvanometer;
}

bool isVoltmeter(const QString& kind) { return kind == kind::VoltmeterSingle || kind == kind::VoltmeterDual; }

bool isLamp(const QString& kind) { return kind == kind::Lamp || kind == kind::TemperatureLamp; }

// The branches of one part and where its terminals lie.
struct PartBranches {
    int main = -1;  // two-terminal parts; the rheostat's left section; the double-throw contact
    int second = -1;  // the rheostat's right section
    int positive = -1;  // vertex of "∧"; the rheostat's "左∧"; the double-throw switch's outer terminal on its side
    int negative = -1;  // vertex of "∨"; the rheostat's "右∨"; the double-throw switch's common terminal
};

// The experiment as a linear network for one set of working states.
struct Netlist {
    int vertexCount = 0;
    QList<Branch> branches;
    std::vector<PartBranches> parts;
    circuit::PowerDependentResistor filament;
    int multimeterSource = -1;  // the multimeter's ohm-range battery branch
    std::vector<int> diodes;  // parts that are diodes, and lamps: what the nonlinear rounds look at
    std::vector<int> lamps;
    bool invalid = false;  // a parameter no circuit can hold (not finite, negative resistance)
};

// Where the wires of the last solve ended, while the wiring and the parts' names and kinds stay as
// they were: a slider step or a switch changes values only, and finding the wires' ends by their
// texts was a tenth of a solve.
struct WireEnds {
    // The document's own list, held shared: any change to the wires since unshares the document's.
    QList<Wire> wires;
    QStringList ids, kinds;
    std::vector<std::pair<int, int>> ends;  // per joining wire, in order: its two vertices
    int foreignCount = 0;  // vertices of texts that name no part's terminal

    bool holdFor(const ExperimentDocument& experiment) const
    {
        const auto& parts = experiment.componentList;
        if (wires.constData() != experiment.wireList.constData() || wires.size() != experiment.wireList.size() ||
            ids.size() != parts.size())
            return false;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (parts[i].id != ids[i] || parts[i].kind != kinds[i])
                return false;
        }
        return true;
    }
};

WireEnds& lastWireEnds()
{
    thread_local WireEnds ends;
    return ends;
}

// The netlist of the experiment as it stands, with every diode blocking; the nonlinear loop then
// switches diodes and burns lamps by changing their branches' kinds.
class NetlistBuilder {
public:
    explicit NetlistBuilder(const ExperimentDocument& experiment) : experiment_(experiment) {}

    Netlist build()
    {
        const auto& components = experiment_.componentList;
        net_.parts.assign(components.size(), PartBranches{});
        foreignBase_ = kSlots * int(components.size());
        for (int i = 0; i < components.size(); ++i)
            addPart(i, components[i]);
        WireEnds& known = lastWireEnds();
        if (!known.holdFor(experiment_))
            findWireEnds(known);
        for (const auto& [from, to] : known.ends)
            add(BranchKind::Link, from, to);
        net_.vertexCount = foreignBase_ + known.foreignCount;
        return std::move(net_);
    }

private:
    void findWireEnds(WireEnds& known)
    {
        const auto& components = experiment_.componentList;
        owners_.reserve(components.size());
        for (int i = 0; i < components.size(); ++i)
            owners_.try_emplace(QStringView(components[i].id), i);
        known = WireEnds{};
        for (const Wire& wire : experiment_.wireList) {
            if (!wire.startTerminal.isEmpty() && !wire.endTerminal.isEmpty())
                known.ends.emplace_back(terminal(wire.startTerminal), terminal(wire.endTerminal));
        }
        known.foreignCount = int(foreign_.size());
        known.wires = experiment_.wireList;
        known.ids.reserve(components.size());
        known.kinds.reserve(components.size());
        for (const Component& c : components) {
            known.ids.append(c.id);
            known.kinds.append(c.kind);
        }
    }

    // Each part owns kSlots vertices, one per terminal mark ("∧"/"左∧", "∨"/"左∨", "右∧", "右∨");
    // terminal texts that name no terminal of a part get vertices of their own.
    static constexpr int kSlots = 4;

    struct ViewHash {
        std::size_t operator()(QStringView text) const noexcept
        {
            std::size_t h = 14695981039346656037ull;
            for (QChar ch : text)
                h = (h ^ ch.unicode()) * 1099511628211ull;
            return h;
        }
    };

    int vertex(int part, int slot) const { return kSlots * part + slot; }

    int terminal(const QString& text)
    {
        const QStringView t(text);
        const QChar last = t.back();
        if (t.size() >= 2 && (last == mark::Positive.front() || last == mark::Negative.front())) {
            const QChar side = t[t.size() - 2];
            const bool sided = side == QChar(u'左') || side == QChar(u'右');
            const auto owner = owners_.find(t.chopped(sided ? 2 : 1));
            if (owner != owners_.end()) {
                const int i = owner->second;
                const QString& k = experiment_.componentList[i].kind;
                const bool threeTerminal = k == kind::Rheostat || k == kind::DoubleThrow;
                if (threeTerminal == sided) {
                    int slot = (sided && side == QChar(u'右') ? 2 : 0) + (last == mark::Positive.front() ? 0 : 1);
                    if (k == kind::DoubleThrow && slot == 2)
                        slot = 1;  // "右∧" is another name of the common terminal
                    return vertex(i, slot);
                }
            }
        }
        const auto [found, added] = foreign_.try_emplace(t, foreignBase_ + int(foreign_.size()));
        return found->second;
    }

    int add(BranchKind kind, int from, int to, double resistance = 0.0, double emf = 0.0)
    {
        net_.branches.append(Branch{kind, from, to, resistance, emf});
        return int(net_.branches.size()) - 1;
    }

    // A resistance as a branch: zero resistance is a link, an infinite one an open branch.
    int addResistance(int from, int to, double resistance)
    {
        if (std::isnan(resistance) || resistance < 0.0) {
            net_.invalid = true;
            return add(BranchKind::Open, from, to);
        }
        if (resistance <= kZeroResistance)
            return add(BranchKind::Link, from, to);
        if (std::isinf(resistance))
            return add(BranchKind::Open, from, to);
        return add(BranchKind::Resistor, from, to, resistance);
    }

    void requireFinite(double v)
    {
        if (!std::isfinite(v))
            net_.invalid = true;
    }

    void addPart(int i, const Component& c)
    {
        PartBranches& part = net_.parts[i];
        if (c.kind == kind::Rheostat) {
            addRheostat(i, c, part);
            return;
        }
        if (c.kind == kind::DoubleThrow) {
            addDoubleThrow(i, c, part);
            return;
        }
        part.positive = vertex(i, 0);
        if (c.kind == kind::TerminalPost)
            return;
        part.negative = vertex(i, 1);
        part.main = addTwoTerminal(i, c, part.positive, part.negative);
    }

    void addRheostat(int i, const Component& c, PartBranches& part)
    {
        const int left = vertex(i, 0);
        const int sliderLeft = vertex(i, 1);
        const int sliderRight = vertex(i, 2);
        const int right = vertex(i, 3);
        const double share = std::clamp(c.state, 0, 100) / 100.0;
        requireFinite(c.resistance);
        add(BranchKind::Link, sliderLeft, sliderRight);
        part.main = addResistance(left, sliderLeft, c.resistance * share);
        part.second = addResistance(sliderLeft, right, c.resistance * (1.0 - share));
        part.positive = left;
        part.negative = right;
    }

    void addDoubleThrow(int i, const Component& c, PartBranches& part)
    {
        const int left = vertex(i, 0);
        const int common = vertex(i, 1);
        const int right = vertex(i, 3);
        const bool rightSide = c.state == 2 || c.state == 3;
        const bool closed = c.state == 1 || c.state == 3;
        part.positive = rightSide ? right : left;
        part.negative = common;
        part.main = add(closed ? BranchKind::Link : BranchKind::Open, part.positive, common);
    }

    // The branch of a two-terminal part from p ("∧") to n ("∨"); -1 for a kind that has none.
    int addTwoTerminal(int i, const Component& c, int p, int n)
    {
        const QString& k = c.kind;
        if (k == kind::PowerSource)
            return addSource(c, p, n);
        if (k == kind::Switch)
            return add(c.state == 1 ? BranchKind::Link : BranchKind::Open, p, n);
        if (isLamp(k)) {
            net_.lamps.push_back(i);
            return addLamp(c, p, n);
        }
        if (k == kind::Resistor)
            return addResistor(c, p, n);
        if (k == kind::Bell || k == kind::ResistanceBox || k == kind::TestBench || k == kind::Flask)
            return addResistance(p, n, c.resistance);
        if (k == kind::Motor)
            return addResistance(p, n, motorResistance(c));
        if (k == kind::Diode) {
            net_.diodes.push_back(i);
            return add(BranchKind::Open, p, n);
        }
        // A meter of no resistance is an ideal ammeter, or an ideal voltmeter's open branch.
        if (isAmmeter(k))
            return addMeter(c, p, n, BranchKind::Ideal);
        if (isVoltmeter(k))
            return addMeter(c, p, n, BranchKind::Open);
        if (k == kind::Multimeter)
            return addMultimeter(c, p, n);
        return -1;
    }

    int addSource(const Component& c, int p, int n)
    {
        const double emf = sourceEmf(c);
        requireFinite(emf);
        requireFinite(c.resistance);
        if (std::isnan(c.resistance) || c.resistance < 0.0)
            net_.invalid = true;
        return c.resistance <= kZeroResistance ? add(BranchKind::Ideal, p, n, 0.0, emf)
                                               : add(BranchKind::Source, p, n, c.resistance, emf);
    }

    int addLamp(const Component& c, int p, int n)
    {
        if (c.state == kLampShorted)
            return add(BranchKind::Link, p, n);
        const bool temperature = c.kind == kind::TemperatureLamp;
        if (c.state >= kLampBurnt) {
            // A burnt lamp keeps its resistance on its open branch, as one that burns in a solve does.
            const double r = temperature ? filamentColdResistance(c) : c.resistance;
            return add(BranchKind::Open, p, n, r > kZeroResistance && std::isfinite(r) ? r : 0.0);
        }
        if (!temperature)
            return addResistance(p, n, c.resistance);
        const double cold = filamentColdResistance(c);
        const double rated = c.voltageRating;
        requireFinite(rated);
        const int branch = addResistance(p, n, cold);
        // An experiment holds one temperature lamp; any further one (from a file made elsewhere)
        // keeps its cold resistance.
        if (net_.branches[branch].kind == BranchKind::Resistor && net_.filament.branch < 0) {
            net_.filament.branch = branch;
            net_.filament.resistanceAt = [cold, rated](double power) { return filamentResistance(cold, rated, power); };
        }
        return branch;
    }

    // A resistor's state 1 breaks it, state -1 shorts it.
    int addResistor(const Component& c, int p, int n)
    {
        if (c.state == 1)
            return add(BranchKind::Open, p, n);
        if (c.state == -1)
            return add(BranchKind::Link, p, n);
        return addResistance(p, n, c.resistance);
    }

    int addMeter(const Component& c, int p, int n, BranchKind ideal)
    {
        requireFinite(c.resistance);
        return std::fabs(c.resistance) <= kZeroResistance ? add(ideal, p, n) : addResistance(p, n, c.resistance);
    }

    int addMultimeter(const Component& c, int p, int n)
    {
        const MultimeterRange range = multimeterRange(c.state);
        switch (range.group) {
        case MultimeterGroup::Ohms:
            // The internal battery's positive pole is on the "∨" probe: current leaves by "∨",
            // runs through what the probes touch and comes back into "∧".
            net_.multimeterSource = add(BranchKind::Source, p, n, range.centreResistance, -range.batteryVolts);
            return net_.multimeterSource;
        case MultimeterGroup::Amperes:
            return add(BranchKind::Ideal, p, n);
        default:
            return add(BranchKind::Open, p, n);
        }
    }

    const ExperimentDocument& experiment_;
    Netlist net_;
    std::unordered_map<QStringView, int, ViewHash> owners_;  // part id → index
    std::unordered_map<QStringView, int, ViewHash> foreign_;  // other terminal texts → vertex
    int foreignBase_ = 0;
};

// A solved netlist with the queries the part states need.
struct Solved {
    Netlist net;
    NetworkSolution network;

    double across(int from, int to) const
    {
        if (from < 0 || to < 0 || network.group[from] != network.group[to])
            return 0.0;
        return network.potential[from] - network.potential[to];
    }

    // A branch's current; an unbounded one as the unbounded reading with its sign.
    double current(int branch) const
    {
        if (branch < 0)
            return 0.0;
        if (network.unbounded[branch] != 0)
            return network.unbounded[branch] * kUnboundedReading;
        return network.current[branch];
    }

    // The size below which a current counts as none: the rounding of the largest current, or of
    // the largest current the sources could drive through the smallest resistance (a branch that
    // carries nothing may show that rounding).
    double currentSlack() const
    {
        double largest = 0.0;
        for (int k = 0; k < network.current.size(); ++k) {
            if (network.unbounded[k] == 0)
                largest = std::max(largest, std::fabs(network.current[k]));
        }
        return slackAbove(largest);
    }

    // The slack for the given largest current.
    double slackAbove(double largest) const
    {
        double emf = 1.0;
        double conductance = 0.0;
        for (const Branch& b : net.branches) {
            emf = std::max(emf, std::fabs(b.emf));
            if (b.kind == BranchKind::Resistor || b.kind == BranchKind::Source)
                conductance = std::max(conductance, 1.0 / b.resistance);
        }
        return 1e-9 * largest + 1e-12 * emf * conductance + 1e-15;
    }
};

double largestEmf(const Netlist& net)
{
    double largest = 1.0;
    for (const Branch& b : net.branches)
        largest = std::max(largest, std::fabs(b.emf));
    return largest;
}

// The forward voltage of each blocking diode. A blocking diode between two conducting groups sees
// potentials that nothing ties together (a lamp between two diodes floats); an infinitesimal equal
// leakage through every blocking diode ties them: per set of groups joined by blocking diodes, the
// group offsets that balance those leakage currents. Without it, two diodes in series could never
// start to conduct.
std::vector<double> blockingForwardVoltages(const ExperimentDocument& experiment, const Solved& s)
{
    const auto& parts = experiment.componentList;
    std::vector<double> forward(parts.size(), 0.0);
    struct Between {
        int part, from, to;  // groups of the diode's ∧ and ∨, as local indexes
        double inGroups;  // φ(∧) - φ(∨), each against its own group's reference
    };
    std::vector<Between> between;
    std::unordered_map<int, int> localOf;
    auto local = [&](int group) { return localOf.try_emplace(group, int(localOf.size())).first->second; };
    for (int i : s.net.diodes) {
        const PartBranches& part = s.net.parts[i];
        if (s.net.branches[part.main].kind != BranchKind::Open)
            continue;
        const int gp = s.network.group[part.positive];
        const int gn = s.network.group[part.negative];
        const double inGroups = s.network.potential[part.positive] - s.network.potential[part.negative];
        if (gp == gn)
            forward[i] = inGroups;
        else
            between.push_back({i, local(gp), local(gn), inGroups});
    }
    if (between.empty())
        return forward;

    // Offsets c per group: Σ leakage out of each group = 0, one group of each joined set held at 0.
    const int count = int(localOf.size());
    std::vector<int> root(count);
    std::iota(root.begin(), root.end(), 0);
    auto find = [&](int g) {
        while (root[g] != g)
            g = root[g] = root[root[g]];
        return g;
    };
    for (const Between& b : between)
        root[std::max(find(b.from), find(b.to))] = std::min(find(b.from), find(b.to));
    std::vector<int> unknownOf(count, -1);
    int unknowns = 0;
    for (int g = 0; g < count; ++g) {
        if (find(g) != g)
            unknownOf[g] = unknowns++;
    }
    std::vector<circuit::Conductor> conductors;
    std::vector<double> c(unknowns, 0.0);
    for (const Between& b : between) {
        const int p = unknownOf[b.from];
        const int n = unknownOf[b.to];
        if (p >= 0)
            c[p] -= b.inGroups;
        if (n >= 0)
            c[n] += b.inGroups;
        conductors.push_back({p, n, 1.0});
    }
    circuit::SymmetricMatrix laplacian;
    laplacian.assembleLaplacian(unknowns, conductors);
    circuit::SparseLdlt ldlt;
    if (unknowns > 0 && ldlt.factorize(laplacian))
        ldlt.solve(c);
    auto offset = [&](int g) { return unknownOf[g] >= 0 ? c[unknownOf[g]] : 0.0; };
    for (const Between& b : between)
        forward[b.part] = b.inGroups + offset(b.from) - offset(b.to);
    return forward;
}

// Parts whose diode state disagrees with the solution: a blocking diode with forward voltage, a
// conducting one with reverse current. Most violated first. Ideal sources shorted against each
// other have no consistent solution, and the loop they drive may run backwards through a diode
// that the same loop turns on again once blocked; `acceptShorts` takes such a diode as it is (the
// short is reported anyway).
std::vector<int> diodeViolations(const ExperimentDocument& experiment, const Solved& s, bool acceptShorts)
{
    std::vector<std::pair<double, int>> violations;
    const double voltageSlack = 1e-9 * largestEmf(s.net);
    const double currentSlack = s.currentSlack();
    const std::vector<double> forward = blockingForwardVoltages(experiment, s);
    for (int i : s.net.diodes) {
        const PartBranches& part = s.net.parts[i];
        if (s.net.branches[part.main].kind == BranchKind::Ideal) {
            const double current = s.current(part.main);
            if (acceptShorts && s.network.unbounded[part.main] != 0)
                continue;
            if (current < -currentSlack)
                violations.push_back({-current / currentSlack, i});
        } else if (forward[i] > voltageSlack) {
            violations.push_back({forward[i] / voltageSlack, i});
        }
    }
    std::sort(violations.begin(), violations.end(), std::greater<>());
    std::vector<int> parts;
    parts.reserve(violations.size());
    for (const auto& violation : violations)
        parts.push_back(violation.second);
    return parts;
}

// Clears what a solve writes; the needles go to rest.
void resetResults(ExperimentDocument& experiment, const SolverSettings& settings)
{
    for (Component& c : experiment.componentList) {
        c.current = 0.0;
        c.voltage = 0.0;
        c.probeResistance = 0.0;
        c.inCircuit = 0;
        c.ringing = 0;
        c.motorSpeed = 0;
        c.diodeLit = 0;
        c.needleAngle = 0.0;
        if (isLamp(c.kind) && c.state != kLampShorted && c.state < kLampBurnt)
            c.state = 0;
        if (isAmmeter(c.kind) || isVoltmeter(c.kind) || c.kind == kind::Multimeter)
            c.needleAngle =
                needleAngle(needleRestDegrees(c, settings.manualZeroing), 0.0, c.kind == kind::Galvanometer);
        if (c.kind == kind::Multimeter && multimeterRange(c.state).group == MultimeterGroup::Ohms)
            c.probeResistance = kUnboundedReading;
    }
}

// Reads a meter: its needle and, when it reads out of scale, its hint.
void readMeter(Component& c, double reading, double scale, bool centreZero, const SolverSettings& settings,
               QList<PartHint>& meterHints)
{
    const double fraction = scale > 0.0 ? reading / scale : (reading == 0.0 ? 0.0 : std::copysign(2.0, reading));
    c.needleAngle = needleAngle(needleRestDegrees(c, settings.manualZeroing), fraction, centreZero);
    if (!centreZero && fraction < -1e-6)
        meterHints.append(
            {c.kind == kind::Multimeter ? PartHint::Kind::ProbesReversed : PartHint::Kind::Reversed, c.id});
    else if (std::fabs(fraction) > 1.0 + kRatioSlack)
        meterHints.append({PartHint::Kind::OverRange, c.id});
}

// Vertices joined at zero voltage, by links and 0 V ideal branches: what tells which sources are
// shorted.
class ZeroVoltageJoins {
public:
    explicit ZeroVoltageJoins(const Netlist& net) : root_(std::size_t(net.vertexCount))
    {
        std::iota(root_.begin(), root_.end(), 0);
        for (const Branch& b : net.branches) {
            if (b.kind == BranchKind::Link || (b.kind == BranchKind::Ideal && b.emf == 0.0))
                root_[root(b.from)] = root(b.to);
        }
    }

    bool joined(int a, int b) { return root(a) == root(b); }

private:
    int root(int v)
    {
        while (root_[v] != v)
            v = root_[v] = root_[root_[v]];
        return v;
    }

    std::vector<int> root_;
};

// What every part's readings are judged against.
struct ReadingFrame {
    explicit ReadingFrame(const Solved& s)
        : closed(circuit::closedPathFlags(s.net.vertexCount, s.net.branches)), currentSlack(s.currentSlack()),
          zeroJoins(s.net), linked(std::size_t(s.net.vertexCount), 0)
    {
        for (const Branch& b : s.net.branches) {
            if (b.kind == BranchKind::Link && b.from != b.to)
                linked[b.from] = linked[b.to] = 1;
        }
    }

    QList<int> closed;  // per branch: it lies in a closed path
    double currentSlack;  // a current no larger counts as none
    ZeroVoltageJoins zeroJoins;
    std::vector<unsigned char> linked;  // vertices a link (a wire) reaches
};

// What the parts' readings tell the hint box.
struct CircuitSummary {
    bool anySource = false;
    bool sourceDelivers = false;
    bool ohmmeterMeasures = false;
};

// One network per thread serves every solve: its buffers, and the analysis of a matrix whose pattern
// comes back (the next slider step, the next burn round), outlive the solve.
circuit::Network& reusedNetwork()
{
    thread_local circuit::Network network;
    return network;
}

class CircuitSolver {
public:
    CircuitSolver(ExperimentDocument& experiment, const SolverSettings& settings, CircuitState& state)
        : experiment_(experiment), settings_(settings), state_(state)
    {}

    void run()
    {
        state_ = CircuitState{};
        resetResults(experiment_, settings_);
        solved_.net = NetlistBuilder(experiment_).build();
        network_.factoriseAfresh();  // the same experiment always gives the same readings
        if (!solved_.net.invalid && solveWithBurns())
            writeResults();
        else
            state_.hints.failure = kHintUnsolvable;
        state_.hintText = composeHintText(state_.hints, experiment_.componentList);
    }

private:
    // Solves, burning the most overdriven lamp and solving again until no lamp is overdriven.
    bool solveWithBurns()
    {
        auto& parts = experiment_.componentList;
        for (int round = 0; round <= parts.size(); ++round) {
            if (!solveDiodes())
                return false;
            int worst = -1;
            double worstRatio = kLampBurnRatio * (1.0 + kRatioSlack);
            for (int i : solved_.net.lamps) {
                const Component& c = parts[i];
                if (c.state == kLampShorted || c.state >= kLampBurnt || !(c.voltageRating > 0.0))
                    continue;
                const PartBranches& part = solved_.net.parts[i];
                const double ratio = std::fabs(solved_.across(part.positive, part.negative)) / c.voltageRating;
                if (ratio > worstRatio) {
                    worstRatio = ratio;
                    worst = i;
                }
            }
            if (worst < 0)
                return linksAdded_ || network_.addLinkCurrents();
            parts[worst].state = kLampBurnt;
            const int branch = solved_.net.parts[worst].main;
            solved_.net.branches[branch].kind = BranchKind::Open;
            if (solved_.net.filament.branch == branch)
                solved_.net.filament = {};
            state_.hints.burns.append({PartHint::Kind::LampBurnt, parts[worst].id});
        }
        return false;
    }

    // Solves the linear network until every diode's state agrees with its voltage and current:
    // all disagreeing diodes flip at first, then only the worst, so the search cannot cycle for long.
    bool solveDiodes()
    {
        const int diodes = int(solved_.net.diodes.size());
        for (int step = 0; step <= 4 * diodes + 8; ++step) {
            // The links' currents wait for the last round, unless a conducting diode's reverse
            // current is judged against the largest current, theirs included: when only the worst
            // diode flips, or a reverse current lies within what the links could change the slack by.
            network_.solve(solved_.net.vertexCount, solved_.net.branches, solved_.net.filament, solved_.network, false);
            if (!solved_.network.ok)
                return false;
            const bool flipAll = step < 2 * diodes + 2;
            linksAdded_ = anyDiodeConducts() && (!flipAll || !reverseCurrentsClearOfSlack());
            if (linksAdded_ && !network_.addLinkCurrents())
                return false;
            const std::vector<int> violations = diodeViolations(experiment_, solved_, !flipAll);
            if (violations.empty())
                return true;
            for (std::size_t v = 0; v < (flipAll ? violations.size() : 1); ++v) {
                Branch& diode = solved_.net.branches[solved_.net.parts[violations[v]].main];
                diode.kind = diode.kind == BranchKind::Ideal ? BranchKind::Open : BranchKind::Ideal;
            }
        }
        return false;
    }

    // Whether each conducting diode's current is a reverse current or not, whatever the links
    // carry. A link carries at most what the other branches take from its part of the circuit, so
    // the largest current lies between the other branches' largest and the sum of all of theirs.
    bool reverseCurrentsClearOfSlack() const
    {
        const NetworkSolution& network = solved_.network;
        double largest = 0.0, total = 0.0;
        for (int k = 0; k < network.current.size(); ++k) {
            const double current = std::fabs(network.current[k]);
            total += current;
            if (network.unbounded[k] == 0)
                largest = std::max(largest, current);
        }
        const double low = solved_.slackAbove(largest);
        const double high = solved_.slackAbove(std::max(largest, total));
        for (int i : solved_.net.diodes) {
            const int branch = solved_.net.parts[i].main;
            const double current = solved_.current(branch);
            if (solved_.net.branches[branch].kind == BranchKind::Ideal && current >= -high && current < -low)
                return false;
        }
        return true;
    }

    bool anyDiodeConducts() const
    {
        for (int i : solved_.net.diodes) {
            if (solved_.net.branches[solved_.net.parts[i].main].kind == BranchKind::Ideal)
                return true;
        }
        return false;
    }

    void writeResults()
    {
        ReadingFrame frame(solved_);
        CircuitSummary summary;
        auto& parts = experiment_.componentList;
        for (int i = 0; i < parts.size(); ++i)
            readPart(parts[i], solved_.net.parts[i], frame, summary);
        writeCircuitHint(summary);
    }

    // A part's flags and readings from the solution.
    void readPart(Component& c, const PartBranches& part, ReadingFrame& frame, CircuitSummary& summary)
    {
        const Solved& s = solved_;
        for (int b : {part.main, part.second}) {
            if (b >= 0 && frame.closed[b])
                c.inCircuit = 1;
        }
        if (c.kind == kind::TerminalPost) {
            c.inCircuit = frame.linked[part.positive];
            return;
        }
        c.voltage = s.across(part.positive, part.negative);
        c.current = s.current(part.main);
        if (part.second >= 0 && std::fabs(s.current(part.second)) > std::fabs(c.current))
            c.current = s.current(part.second);
        showReadings(c, part, frame, summary);
    }

    // What the voltage and current do to the part: light, ring, turn, heat, move a needle.
    void showReadings(Component& c, const PartBranches& part, ReadingFrame& frame, CircuitSummary& summary)
    {
        const double slack = frame.currentSlack;
        const QString& k = c.kind;
        if (k == kind::PowerSource) {
            readSource(c, part, frame, summary);
        } else if (isLamp(k)) {
            if (c.state != kLampShorted && c.state < kLampBurnt)
                c.state = c.voltageRating > 0.0 ? std::min(lampLevel(std::fabs(c.voltage) / c.voltageRating), 6) : 0;
        } else if (k == kind::Bell) {
            c.ringing =
                c.voltageRating > 0.0 && std::fabs(c.voltage) >= kBellRingRatio * c.voltageRating * (1.0 - kRatioSlack)
                    ? 1
                    : 0;
        } else if (k == kind::Motor) {
            c.motorSpeed = motorSpeed(c.voltage, std::fabs(c.current) > slack ? c.current : 0.0, c.voltageRating);
        } else if (k == kind::Diode) {
            c.diodeLit = solved_.net.branches[part.main].kind == BranchKind::Ideal && c.current > slack ? 1 : 0;
        } else if (k == kind::Flask) {
            if (std::fabs(c.current) > slack)
                state_.flaskHeating = 1;
        } else if (isAmmeter(k)) {
            readMeter(c, c.current, meterFullScale(c), k == kind::Galvanometer, settings_, state_.hints.meters);
        } else if (isVoltmeter(k)) {
            readMeter(c, c.voltage, meterFullScale(c), false, settings_, state_.hints.meters);
        } else if (k == kind::Multimeter) {
            summary.ohmmeterMeasures = readMultimeter(c, part, slack) || summary.ohmmeterMeasures;
        }
    }

    // A source's current as it delivers it, and whether something shorts it.
    void readSource(Component& c, const PartBranches& part, ReadingFrame& frame, CircuitSummary& summary)
    {
        summary.anySource = true;
        c.current = -c.current;
        if (std::fabs(c.current) > frame.currentSlack)
            summary.sourceDelivers = true;
        if (solved_.net.branches[part.main].kind == BranchKind::Ideal && solved_.network.unbounded[part.main] != 0)
            addUnique(state_.hints.shorts, kHintSourceShortedIdeal);
        else if (frame.zeroJoins.joined(part.positive, part.negative) && c.current != 0.0)
            addUnique(state_.hints.shorts, hintSourceShorted(c.current));
    }

    void writeCircuitHint(const CircuitSummary& summary)
    {
        if (!state_.hints.shorts.isEmpty())
            return;
        // Without a source the ohmmeter's own cell may drive the current; an empty hint would leave
        // the hint box blank (or showing an earlier circuit's warning) while it measures.
        if (!summary.anySource)
            state_.hints.circuit = summary.ohmmeterMeasures ? kHintCircuitClosed : kHintNoSource;
        else
            state_.hints.circuit = summary.sourceDelivers ? kHintCircuitClosed : kHintNoClosedPath;
    }

    // The multimeter by its selector; true while its ohm range drives a current.
    bool readMultimeter(Component& c, const PartBranches& part, double currentSlack)
    {
        const MultimeterRange range = multimeterRange(c.state);
        switch (range.group) {
        case MultimeterGroup::Volts:
            readMeter(c, c.voltage, range.fullScale, false, settings_, state_.hints.meters);
            return false;
        case MultimeterGroup::Amperes:
            readMeter(c, c.current, range.fullScale, false, settings_, state_.hints.meters);
            return false;
        case MultimeterGroup::Ohms: {
            const double fullCurrent = range.batteryVolts / range.centreResistance;
            const double deflection = c.current / fullCurrent * (1.0 + kOhmZeroGainPerDegree * finiteOr(c.extra, 0.0));
            c.probeResistance = deflection > 1e-12 ? std::max(0.0, range.centreResistance * (1.0 / deflection - 1.0))
                                                   : kUnboundedReading;
            c.needleAngle = ohmNeedleAngle(needleRestDegrees(c, settings_.manualZeroing), deflection);
            if (liveUnderProbes(part, currentSlack))
                state_.hints.meters.append({PartHint::Kind::OhmsInLiveCircuit, c.id});
            return std::fabs(c.current) > currentSlack;
        }
        case MultimeterGroup::Off:
            break;
        }
        return false;
    }

    // Whether the circuit under the probes drives a current of its own through the ohmmeter: the
    // same network solved again with the meter's battery at 0 V.
    bool liveUnderProbes(const PartBranches& part, double currentSlack)
    {
        QList<Branch> quiet = solved_.net.branches;
        quiet[solved_.net.multimeterSource].emf = 0.0;
        NetworkSolution external;
        network_.solve(solved_.net.vertexCount, quiet, solved_.net.filament, external);
        return external.ok &&
               (external.unbounded[part.main] != 0 || std::fabs(external.current[part.main]) > currentSlack);
    }

    static double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

    static void addUnique(QStringList& list, const QString& text)
    {
        if (!list.contains(text))
            list.append(text);
    }

    ExperimentDocument& experiment_;
    const SolverSettings& settings_;
    CircuitState& state_;
    circuit::Network& network_ = reusedNetwork();
    bool linksAdded_ = false;  // the last solve's links carry their currents
    Solved solved_;
};

}  // namespace

void solveCircuit(ExperimentDocument& experiment, const SolverSettings& settings, CircuitState& state)
{
    CircuitSolver(experiment, settings, state).run();
}

}  // namespace qm
