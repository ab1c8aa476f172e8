// The diagram drawer: draws the part reached through one terminal text into a pixel box. A real
// part becomes its symbol with leads to the box's left and right edges (a fully wired
// three-terminal part also a middle lead to the top or bottom edge) and the numbered marks of the
// free branches hanging at its ends; a virtual part is drawn by the template of its kind code,
// which splits the box among its members and draws each of them by a call of its own.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "model/records.h"
#include "diagram/fold/fold_helpers.h"

namespace qm {

class DiagramContext;

// One record per numbered free branch (number = place, from 1): the member texts of the node,
// before folding, where the branch hangs. The drawer empties a record once it has drawn its mark.
using AttachmentList = QList<QStringList>;

// The values every template splits its box by (reals, pixels).
struct BoxMetrics {
    double halfWidth = 0;
    double eighthWidth = 0;
    double halfHeight = 0;
    double unitX = 0;  // one grid unit of the part across the box
    double quarterUnitX = 0;
    double halfUnitX = 0;
    double unitY = 0;
    double sixteenthUnitY = 0;
    double eighthUnitY = 0;
    double quarterUnitY = 0;
};

// For a box of w x h pixels holding a part of gridWidth x gridHeight grid units.
BoxMetrics boxMetrics(double w, double h, double gridWidth, double gridHeight);

// The end mark a terminal is entered by: its last character ("∧", "∨", "○", "◎", "●").
QString entryMark(const QString& terminal);

// Draws the part entered by terminal into the box (x, y, w, h). middleLeadDown and side are
// those of a three-terminal part; sourceOpen 1 draws the marks of a lone open source's row.
void drawDiagramPart(DiagramContext& context, const QString& terminal, AttachmentList& attachments,
                     const QList<Component>& workingParts, const VirtualPartTable& virtualParts, int x, int y, double w,
                     double h, int sourceOpen = 0, int middleLeadDown = 0, const QString& side = {});

}  // namespace qm
