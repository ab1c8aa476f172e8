// The mirror check every pair template passes: at the part's own size with members of one unit,
// "∨" draws the mirror image of "∧" about the box's vertical centre line.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include <ostream>

#include "blank_members.h"
#include "part_probe.h"

namespace qm {

// A pair code over blank members of one unit, at the part's own size.
struct MirrorCase {
    const char* name;
    char16_t code;
    int members;
    double width, height;
};

inline void PrintTo(const MirrorCase& c, std::ostream* out) { *out << c.name; }

// The lines and dots of both drawings, for checks of a family's own.
struct MirrorDrawings {
    QStringList forward;
    QStringList mirrored;
};

// Expects the "∨" drawing to be the mirror image of the "∧" one, and the "∧" one to have at least
// minCalls lines and dots (so that an empty drawing does not pass).
inline MirrorDrawings expectMirrorImage(const MirrorCase& c, qsizetype minCalls)
{
    DrawerRig rig;
    fillBlankRig(rig, c.code, c.members, c.width, c.height);
    drawWhole(rig, "∧", c.width, c.height);
    MirrorDrawings drawings;
    drawings.forward = rig.calls({"line", "dot"});
    rig.canvas.clearCalls();
    drawWhole(rig, "∨", c.width, c.height);
    drawings.mirrored = rig.calls({"line", "dot"});
    const int mirrorSum = 2 * 30 + int(c.width * kUnitWidth);
    EXPECT_EQ(sortedEnds(drawings.mirrored), sortedEnds(mirroredCalls(drawings.forward, mirrorSum))) << c.name;
    EXPECT_GE(drawings.forward.size(), minCalls) << c.name;
    return drawings;
}

}  // namespace qm
