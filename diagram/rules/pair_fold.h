// The fold every pair pattern performs: one new virtual part for the two three-terminal parts and
// the parts between them, and a node rewrite that leaves it reachable only through its own ends.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

#include "diagram/rules/pair_facts.h"
#include "diagram/fold/fold_helpers.h"

namespace qm {

struct PairFold {
    int pattern = 0;  // place in the order of trial, for tests and tracing
    char16_t code = 0;
    QStringList members;  // two to seven non-empty terminals in the order the code fixes
    QStringList sides;  // one "左"/"右" per folded three-terminal part, in template order
    double width = 0.0;
    double height = 0.0;
    // Old terminals that become the new part's ends, with the end mark each takes.
    QList<std::pair<QString, QString>> renamed;
    // Old terminals that leave the netlist.
    QStringList dropped;
};

// The sides as texts from a two-letter code of 'L' and 'R'.
QStringList pairSides(const char* lr);

// The usual rewrite of a two-terminal result: `first` becomes the new part's ∧ and `last` its ∨;
// every other end of A and B and both terminals of each of `inner` (two-terminal parts, given by
// one terminal) leave the netlist.
void renameOuterEnds(PairFold& fold, const PairFacts& facts, const QString& first, const QString& last,
                     const QStringList& inner = {});

// The general rewrite: `positive` and `negative` become the new part's ∧ and ∨; every other end of
// A and B and each text of `dropped` leave the netlist.
void setPairRewrite(PairFold& fold, const PairFacts& facts, const QString& positive, const QString& negative,
                    const QStringList& dropped);

// When `used`: appends to the members the lone part at `end`, by its terminal at the end (`near`)
// or by its far terminal, and lists both its terminals in `dropped`.
void addLonePart(PairFold& fold, QStringList& dropped, const PairFacts& facts, bool used, int end, bool near);

// Appends the record ("拟组件N", N the raised counter) and rewrites every node. Returns N.
int applyPairFold(NodeList& nodes, VirtualPartTable& virtualParts, int& foldCounter, const PairFold& fold);

// Grid sizes of a part named by a terminal of it.
double pairWidthOf(const QString& terminal, const VirtualPartTable& table);
double pairHeightOf(const QString& terminal, const VirtualPartTable& table);

}  // namespace qm
