// Bringing a window the user asks for again to the front.
#pragma once

class QWidget;

namespace qm {

// Shows, raises and activates a top-level window; a minimised one first comes back in the state it
// left, so a maximised window stays maximised (showNormal would shrink it to its normal size).
void bringToFront(QWidget* window);

}  // namespace qm
