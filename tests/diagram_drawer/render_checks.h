// Checks on a painted diagram shared by the rendered-template tests.
#pragma once

#include <QImage>

namespace qm {

// The pixels painted (anything not white) outside the rectangle from (left, top) to (right,
// bottom), both corners included.
inline int paintedOutside(const QImage& img, int left, int top, int right, int bottom)
{
    int outside = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255) && (x < left || x > right || y < top || y > bottom))
                ++outside;
    return outside;
}

}  // namespace qm
