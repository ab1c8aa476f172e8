// Checks a painted diagram against the recording of the same drawing: every recorded line is
// black along its length, every dot solid, and each symbol's leads meet it.
#pragma once

#include <gtest/gtest.h>

#include <QImage>

#include "drawer_rig.h"

namespace qm {

// Returns the number of lines checked.
inline int expectRecordingPainted(const DrawerRig& rig, const QImage& img)
{
    const auto black = [&](int x, int y) { return img.pixel(x, y) == qRgb(0, 0, 0); };
    int lines = 0;
    for (const QString& call : rig.calls({"line"})) {
        const QStringList f = call.split(' ');
        const int x1 = f.at(1).toInt(), y1 = f.at(2).toInt(), x2 = f.at(3).toInt(), y2 = f.at(4).toInt();
        for (int k = 1; k < 4; ++k) {
            const int px = x1 + (x2 - x1) * k / 4, py = y1 + (y2 - y1) * k / 4;
            EXPECT_TRUE(black(px, py)) << call.toStdString() << " at " << px << "," << py;
        }
        ++lines;
    }
    for (const QString& call : rig.calls({"dot"})) {
        const QStringList f = call.split(' ');
        const int x = f.at(1).toInt(), y = f.at(2).toInt();
        EXPECT_TRUE(black(x - 2, y) && black(x + 2, y) && black(x, y - 2) && black(x, y + 2)) << call.toStdString();
    }
    for (const QString& call : rig.pictureCalls()) {
        const QStringList f = call.split(' ');
        const int x = f.at(1).toInt(), y = f.at(2).toInt();
        EXPECT_TRUE(black(x - 1, y + 12) && black(x + 35, y + 12)) << "leads meet " << call.toStdString();
    }
    return lines;
}

}  // namespace qm
