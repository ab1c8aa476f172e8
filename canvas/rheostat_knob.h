// The rheostat's slider knob: the one box that a press grabs and the wheel turns, so the two never
// disagree about where the knob is.
#pragma once

#include "model/records.h"

namespace qm {

// The knob spans 28 px right of the contact position and the part's top 32 px, as offsets from the
// part's x plus its contact position and from its y.
inline constexpr int kKnobLeft = 41, kKnobRight = 69, kKnobHeight = 32;

// 1 when (x, y) lies on the slider knob of a rheostat, edges included.
inline int rheostatKnobAt(const Component& r, int x, int y)
{
    const int left = r.x + r.state + kKnobLeft;
    return x >= left && x <= r.x + r.state + kKnobRight && y >= r.y && y <= r.y + kKnobHeight ? 1 : 0;
}

}  // namespace qm
