// Experiments built by hand for the solver's tests: parts with the fields the solver reads, wires
// between terminal texts, and a solve that repaints after it as the program's does, recorded.
#pragma once

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "solver/apparatus.h"
#include "solver/circuit_solver.h"

namespace qm::test {

// Terminal texts are a part id with the mark appended, and wires join two such texts, so
// pos("电源1") names that part's ∧ post and neg() names its ∨ post.
inline QString pos(const QString& id) { return id + mark::Positive; }
inline QString neg(const QString& id) { return id + mark::Negative; }

// Holds one document, its settings and the state that solveCircuit fills. It also counts redraws,
// so a test can check that each solve was followed by a repaint.
class Lab {
public:
    ExperimentDocument doc;
    SolverSettings settings;
    CircuitState state;
    int repaints = 0;
    // Stays -1 until the first redraw, so a test can tell that no repaint has happened yet.
    int lastWithHints = -1;

    // Records the call instead of drawing anything; solve() passes 1 each time.
    void redrawExperiment(int withHints)
    {
        ++repaints;
        lastWithHints = withHints;
    }

    // Appends the part and returns a reference into componentList. Use the reference before adding
    // another part, since appending to a QList may move its elements. An empty label falls back to
    // the id.
    Component& add(const QString& kindText, const QString& id, const QString& label = QString())
    {
        Component c;
        c.kind = kindText;
        c.id = id;
        c.label = label.isEmpty() ? id : label;
        doc.componentList.append(c);
        return doc.componentList.last();
    }

    Component& source(const QString& id, double emf, double internalResistance = 0.0)
    {
        // Sources take a fixed label instead of their id.
        Component& c = add(kind::PowerSource, id, QStringLiteral("电源"));
        c.value = emf;
        c.resistance = internalResistance;
        return c;
    }

    Component& resistor(const QString& id, double ohms)
    {
        Component& c = add(kind::Resistor, id);
        c.resistance = ohms;
        return c;
    }

    Component& lamp(const QString& id, double ohms, double rated)
    {
        Component& c = add(kind::Lamp, id);
        c.resistance = ohms;
        c.voltageRating = rated;
        return c;
    }

    Component& switchPart(const QString& id, bool closed)
    {
        Component& c = add(kind::Switch, id);
        // 1 means closed and 0 means open; spiceDeck reads state the same way.
        c.state = closed ? 1 : 0;
        return c;
    }

    Component& ammeter(const QString& id, double fullScale, double ohms = 0.0)
    {
        Component& c = add(kind::AmmeterSingle, id);
        c.currentRange = fullScale;
        c.resistance = ohms;
        c.value = 230.8;
        return c;
    }

    Component& voltmeter(const QString& id, double fullScale, double ohms = 0.0)
    {
        Component& c = add(kind::VoltmeterSingle, id);
        c.voltageRating = fullScale;
        c.resistance = ohms;
        c.value = 230.8;
        return c;
    }

    Component& rheostat(const QString& id, double ohms, int slider)
    {
        Component& c = add(kind::Rheostat, id);
        c.resistance = ohms;
        // The slider goes into state. spiceDeck reads it as the percent of the resistance lying
        // between the a end and the wiper.
        c.state = slider;
        return c;
    }

    Component& multimeter(int selector)
    {
        // The id is always the same, so a Lab holds at most one multimeter; the label is cleared
        // after add() has filled it.
        Component& c = add(kind::Multimeter, QStringLiteral("多用表1"), QStringLiteral("多用表1"));
        c.label.clear();
        c.state = selector;
        c.value = 230.8;
        return c;
    }

    void wire(const QString& from, const QString& to)
    {
        Wire w;
        // Every wire gets the same two points; only the terminal texts join parts.
        w.points = {QPoint(0, 0), QPoint(10, 10)};
        w.startTerminal = from;
        w.endTerminal = to;
        doc.wireList.append(w);
    }

    // A closed circuit from the first part's ∧ (the source's positive post) through each following
    // part from its ∧ to its ∨, and back to the first part's ∨.
    void loop(const QStringList& ids)
    {
        // Needs at least two ids. For {S, R1, R2}: S∧→R1∧, R1∨→R2∧, R2∨→S∨.
        wire(pos(ids.first()), pos(ids[1]));
        for (int i = 1; i + 1 < ids.size(); ++i)
            wire(neg(ids[i]), pos(ids[i + 1]));
        wire(neg(ids.last()), neg(ids.first()));
    }

    // Wires the two terminals of `id` across the terminals a and b.
    void across(const QString& id, const QString& a, const QString& b)
    {
        // Puts id in parallel with whatever already joins a and b.
        wire(a, pos(id));
        wire(neg(id), b);
    }

    void solve()
    {
        // Solve first, then repaint, in that order.
        solveCircuit(doc, settings, state);
        redrawExperiment(1);
    }

    Component& part(const QString& id)
    {
        for (Component& c : doc.componentList) {
            if (c.id == id)
                return c;
        }
        // A missing id records a nonfatal failure and returns a shared static default, so the test
        // keeps running; writes to it persist between calls.
        ADD_FAILURE() << "no part " << id.toStdString();
        static Component none;
        return none;
    }

    double current(const QString& id) { return part(id).current; }
    double voltage(const QString& id) { return part(id).voltage; }
};

// Relative comparison for solved values.
inline ::testing::AssertionResult near(double actual, double expected, double relative = 1e-9)
{
    // The tolerance is relative above magnitude 1 and absolute below it. With expected 9 and
    // relative 1e-9 the slack is 9e-9; with expected 0.3 it is 1e-9.
    const double slack = relative * std::max(1.0, std::fabs(expected));
    if (std::fabs(actual - expected) <= slack)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

}  // namespace qm::test
