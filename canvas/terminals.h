// Where the terminals of the experiment parts lie: one table of hot boxes, marks, anchors and
// range codes per kind, and the three queries that read it.
#pragma once

#include <QList>
#include <QString>

#include "model/records.h"

namespace qm {

// One terminal's hot box, as offsets from the part's (x, y). Both ends of a range belong to it
// unless the lower end is open. A diagonal, when present, splits two boxes of one part: the
// point's (dy) must be at least (dx) - diagonal, or below it when diagonalBelow is set.
struct TerminalBox {
    QString mark;
    int x0, x1, y0, y1;
    int anchorX, anchorY;
    int rangeCode = -1;  // dual-range meters: 0 negative, 1 first positive, 2 second positive
    bool x0Open = false;
    bool y0Open = false;
    bool hasDiagonal = false;
    int diagonal = 0;
    bool diagonalBelow = false;

    bool contains(int dx, int dy) const;
};

// The boxes of the part for its kind, state and polarity, in test order; empty for a kind or
// state no row names (the multimeter has none: its probes are found by probeAt).
QList<TerminalBox> terminalBoxes(const Component& c);

// 1 when a terminal box of the part contains (x, y): the first box that does gives the terminal
// text (id + mark), its anchor and, for dual-range meters, its range code. 0 leaves the out
// values as they were.
int terminalAt(const Component& part, int x, int y, QString& terminal, int& anchorX, int& anchorY, int& rangeCode);
// The same for the component at a 1-based index of the list; an index outside it gives 0.
int terminalAt(const QList<Component>& components, int index, int x, int y, QString& terminal, int& anchorX,
               int& anchorY, int& rangeCode);

// The id of the part that owns a terminal text: the text less its last mark character (two GBK
// bytes), with every "左" and "右" removed.
QString terminalOwnerName(const QString& terminal);

// 1 when (x, y) lies on the shaft of the multimeter's probe ∧, 2 on probe ∨'s, else 0.
int probeAt(const Component& multimeter, int x, int y);
int probeAt(const QList<Component>& components, int index, int x, int y);

}  // namespace qm
