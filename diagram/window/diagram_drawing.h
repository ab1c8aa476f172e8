// The drawing of a folded diagram on its canvas: the top part over the source row with the two
// return wires (or the lone source, open or shorted), then the numbered list of free branches.
#pragma once

#include "diagram/diagram_driver.h"
#include "diagram/drawer/diagram_context.h"

namespace qm {

// Draws onto a canvas already cleared at the layout's size. The drawer empties an attachment
// record once it has drawn its branch's number, so the diagram's records are used up.
void drawFoldedDiagram(DiagramContext& context, FoldedDiagram& diagram, const DiagramLayout& layout, int unitWidth,
                       int unitHeight);

}  // namespace qm
