// Holding a text box to the longest text a file keeps, as a one-line box's maximum length does:
// what typing, pasting or the input method adds past it is taken off again at once, so nothing
// typed is saved that the file's reader would refuse.
#pragma once

#include <QtGlobal>

class QTextEdit;

namespace qm {

// For a multi-line box, from its textChanged: true when something was taken off (the box has
// then changed again). A line break counts as the lineBreakLength characters it is saved as.
// The excess goes from just before the cursor, where an addition ends.
bool holdTextBoxWithin(QTextEdit& box, qsizetype longest, qsizetype lineBreakLength);

}  // namespace qm
