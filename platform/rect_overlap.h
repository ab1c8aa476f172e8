// Rectangle tests for the loops of a partial repaint, which test hundreds of thousands of pairs a
// frame: QRect's own are calls into the Qt library. An empty rectangle meets nothing.
#pragma once

#include <QRect>
#include <algorithm>

namespace qm {

inline bool rectsMeet(const QRect& a, const QRect& b)
{
    return a.left() <= a.right() && a.top() <= a.bottom() && b.left() <= b.right() && b.top() <= b.bottom() &&
           a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// What two rectangles share; empty when they do not meet.
inline QRect rectsCommon(const QRect& a, const QRect& b)
{
    if (!rectsMeet(a, b))
        return {};
    return {QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
            QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom()))};
}

}  // namespace qm
