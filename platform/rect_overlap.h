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

// Where a drawing may change pixels: a region's rectangles, which come in bands from top to
// bottom, or a few disjoint rectangles in any order.
struct ClipRects {
    const QRect* first = nullptr;
    const QRect* last = nullptr;
    bool banded = false;

    // The rectangles that may meet rows top to bottom.
    template <class Visit>
    void forRows(int top, int bottom, Visit visit) const
    {
        const QRect* r = first;
        if (banded)
            r = std::lower_bound(first, last, top, [](const QRect& rect, int y) { return rect.bottom() < y; });
        for (; r != last; ++r) {
            if (banded && r->top() > bottom)
                break;
            visit(*r);
        }
    }
};

}  // namespace qm
