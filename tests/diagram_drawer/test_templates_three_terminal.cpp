// Three-terminal parts in parallel ("≡") and their two-terminal and hanging forms, drawn with
// 96 x 56 px grid units: the ladder's members on a diagonal, the buses, the leads and the dots.
#include <gtest/gtest.h>

#include "drawer_rig.h"
#include "part_probe.h"
#include "support/qstring_printer.h"

namespace qm {
namespace {

const QString kGroup = kindCodeText(u'\u2261');  // ≡
const QString kMiddleAlone = kindCodeText(u'\u005c');  // backslash
const QString kOneEndAlone = kindCodeText(u'\u002f');  // /
const QString kMiddleAndEnd = kindCodeText(u'\u2234');  // ∴
const QString kBothEnds = kindCodeText(u'\u2235');  // ∵

// Rheostats P1, P2, ... fully wired; the second stored by its "●" end (wired crosswise).
DrawerRig rheostatRig(int n)
{
    DrawerRig rig;
    for (int i = 1; i <= n; ++i) {
        const QString id = QStringLiteral("变阻器%1").arg(i);
        rig.parts << diagramPart(id, QStringLiteral("P%1").arg(i));
        rig.table.append({id, 0, 0, 0});
    }
    return rig;
}

QStringList groupMembers(int n)
{
    QStringList members;
    for (int i = 1; i <= n; ++i)
        members << QStringLiteral("变阻器%1").arg(i) + (i == 2 ? "●" : "○");
    return members;
}

// Two members in a 2.5 x 2.25 unit box: each in a unit box on the diagonal a quarter unit in from
// the top-left corner, middle ends up to the bus a quarter unit below the top, outer ends out to
// the buses a quarter unit in from the sides; no dots on the end members' rungs.
TEST(ThreeTerminalPatternTemplates, GroupWithMiddleLeadUp)
{
    DrawerRig rig = rheostatRig(2);
    rig.virtualParts = {virtualRecord("拟组件1", kGroup, groupMembers(2), 2.5, 2.25)};
    rig.attachments = {{"变阻器2●"}, {"变阻器1○"}};
    rig.draw("拟组件1○", 30, 30, 240, 126, 0, 0, kSideLeft);
    EXPECT_EQ(partsDrawn(rig), QStringList({"P1 54-151 @72 ^44", "P2 150-247 @128 ^100"}));
    EXPECT_EQ(ownLines(rig), QStringList({"line 30 93 54 93", "line 270 93 246 93", "line 150 30 150 44",
                                          "line 102 44 198 44", "line 54 72 54 128", "line 246 72 246 128",
                                          // first rung
                                          "line 102 44 102 44", "line 54 72 54 72", "line 150 72 246 72",
                                          // second rung
                                          "line 198 100 198 44", "line 150 128 54 128", "line 246 128 246 128",
                                          "dot 150 44", "dot 54 93", "dot 246 93"}));
    // Facing left: P1 by "○" faces left (its ○ end on the left, the mark points down); P2, stored
    // by "●", faces right, so its ● end is on the left too.
    EXPECT_EQ(markTicks(rig), QStringList({"line 66 72 66 82", "line 162 128 162 138"}));

    // Facing right every member turns about: both marked ends are now on the right.
    DrawerRig right = rheostatRig(2);
    right.virtualParts = rig.virtualParts;
    right.attachments = {{"变阻器2●"}, {"变阻器1○"}};
    right.draw("拟组件1●", 30, 30, 240, 126, 0, 0, kSideRight);
    EXPECT_EQ(markTicks(right), QStringList({"line 138 72 138 62", "line 234 128 234 118"}));
}

TEST(ThreeTerminalPatternTemplates, GroupWithMiddleLeadDown)
{
    DrawerRig rig = rheostatRig(2);
    rig.virtualParts = {virtualRecord("拟组件1", kGroup, groupMembers(2), 2.5, 2.25)};
    rig.draw("拟组件1○", 30, 30, 240, 126, 0, 1, kSideLeft);
    // The members from the top edge with their middle leads down to the bus a quarter unit
    // above the bottom, where the part's own middle lead leaves.
    EXPECT_EQ(partsDrawn(rig), QStringList({"P1 54-151 @58 v86", "P2 150-247 @114 v142"}));
    EXPECT_EQ(ownLines(rig),
              QStringList({"line 30 93 54 93", "line 270 93 246 93", "line 150 156 150 142", "line 102 142 198 142",
                           "line 54 58 54 114", "line 246 58 246 114", "line 102 86 102 142", "line 54 58 54 58",
                           "line 150 58 246 58", "line 198 142 198 142", "line 150 114 54 114", "line 246 114 246 114",
                           "dot 150 142", "dot 54 93", "dot 246 93"}));

    // A member that is itself a three-terminal part of parts turns upside down with the group:
    // its rheostat's middle lead comes down to the rung at the foot of the member's unit box.
    DrawerRig nested = rheostatRig(2);
    nested.parts << diagramPart("电灯1", "A");
    nested.virtualParts = {
        virtualRecord("拟组件1", kindCodeText(u'\u253f'), {"变阻器1○", "电灯1∧"}, 1.5, 2, {kSideLeft}),
        virtualRecord("拟组件2", kGroup, {"拟组件1○", "变阻器2●"}, 2.5, 2.25)};
    nested.draw("拟组件2○", 30, 30, 240, 126, 0, 1, kSideLeft);
    EXPECT_EQ(partsDrawn(nested), QStringList({"P1 70-135 @72 v86", "A 70-135 @44", "P2 150-247 @114 v142"}));
    EXPECT_TRUE(ownLines(nested).contains("line 102 86 102 142"));

    // Neither up nor down: the leads only.
    DrawerRig other = rheostatRig(2);
    other.virtualParts = rig.virtualParts;
    other.draw("拟组件1○", 30, 30, 240, 126, 0, 2, kSideLeft);
    EXPECT_TRUE(partsDrawn(other).isEmpty());
    EXPECT_EQ(ownLines(other), QStringList({"line 30 93 54 93", "line 270 93 246 93"}));
}

// Of three members only the middle one's rung carries dots on the three buses.
TEST(ThreeTerminalPatternTemplates, InnerMembersGetTheBusDots)
{
    DrawerRig rig = rheostatRig(3);
    rig.virtualParts = {virtualRecord("拟组件1", kGroup, groupMembers(3), 3.5, 3.25)};
    rig.draw("拟组件1○", 30, 30, 336, 182, 0, 0, kSideLeft);
    EXPECT_EQ(partsDrawn(rig), QStringList({"P1 54-151 @72 ^44", "P2 150-247 @128 ^100", "P3 246-343 @184 ^156"}));
    EXPECT_EQ(rig.calls({"dot"}),
              QStringList({"dot 198 44", "dot 54 128", "dot 342 128", "dot 198 44", "dot 54 121", "dot 342 121"}));
}

// "/" is fed over the top from the lead it is entered by; its ladder sits half a unit in on that
// side and three eighths of a unit down.
TEST(ThreeTerminalPatternTemplates, OneEndAloneFedFromEitherLead)
{
    DrawerRig rig = rheostatRig(2);
    rig.virtualParts = {virtualRecord("拟组件1", kOneEndAlone, groupMembers(2), 2.75, 2.375, {kSideLeft})};
    rig.attachments = {{"变阻器1○"}, {"变阻器2●"}};
    rig.draw("拟组件1∧", 30, 30, 264, 133);
    EXPECT_EQ(partsDrawn(rig), QStringList({"P1 78-175 @79 ^51", "P2 174-271 @135 ^107"}));
    EXPECT_EQ(ownLines(rig),
              QStringList({"line 30 96 54 96", "line 294 96 270 96", "line 54 96 54 37", "line 54 37 174 37",
                           "line 174 37 174 51", "line 126 51 222 51", "line 78 79 78 135", "line 270 79 270 135",
                           "line 126 51 126 51", "line 78 79 78 79", "line 174 79 270 79", "line 222 107 222 51",
                           "line 174 135 78 135", "line 270 135 270 135", "dot 174 51", "dot 270 96"}));
    // s1 "左": ○ members face left, ● members right; both marked ends on the left.
    EXPECT_EQ(markTicks(rig), QStringList({"line 90 79 90 89", "line 186 135 186 145"}));

    rig.canvas.clearCalls();
    rig.attachments = {{"变阻器1○"}, {"变阻器2●"}};
    rig.draw("拟组件1∨", 30, 30, 264, 133);
    EXPECT_EQ(partsDrawn(rig), QStringList({"P1 54-151 @79 ^51", "P2 150-247 @135 ^107"}));
    EXPECT_EQ(ownLines(rig),
              QStringList({"line 30 96 54 96", "line 294 96 270 96", "line 270 96 270 37", "line 270 37 150 37",
                           "line 150 37 150 51", "line 102 51 198 51", "line 54 79 54 135", "line 246 79 246 135",
                           "line 102 51 102 51", "line 54 79 54 79", "line 150 79 246 79", "line 198 107 198 51",
                           "line 150 135 54 135", "line 246 135 246 135", "dot 150 51", "dot 54 96"}));
    // Entered from the other end every member turns about.
    EXPECT_EQ(markTicks(rig), QStringList({"line 138 79 138 69", "line 234 135 234 125"}));

    rig.canvas.clearCalls();
    rig.draw("拟组件1○", 30, 30, 264, 133);
    EXPECT_EQ(ownLines(rig), QStringList({"line 30 96 54 96", "line 294 96 270 96"}));
    EXPECT_TRUE(partsDrawn(rig).isEmpty());
}

// The hanging forms have the left lead only and take no entry but "∧".
TEST(ThreeTerminalPatternTemplates, HangingForms)
{
    DrawerRig rig = rheostatRig(2);
    rig.virtualParts = {virtualRecord("拟组件1", kMiddleAndEnd, groupMembers(2), 2.5, 2.25, {kSideRight}),
                        virtualRecord("拟组件2", kBothEnds, groupMembers(2), 2.75, 2.375, {kSideLeft})};
    rig.draw("拟组件1∨", 30, 30, 240, 126);
    rig.draw("拟组件2○", 30, 30, 264, 133);
    EXPECT_TRUE(rig.canvas.calls().isEmpty());

    // "∴" by the end its s1 "右" turns to the left: members by "○" face right.
    rig.attachments = {{"变阻器1○"}};
    rig.draw("拟组件1∧", 30, 30, 240, 126);
    EXPECT_EQ(partsDrawn(rig), QStringList({"P1 54-151 @72 ^44", "P2 150-247 @128 ^100"}));
    const QStringList lines = ownLines(rig);
    EXPECT_EQ(lines.first(), "line 30 93 54 93");
    EXPECT_FALSE(lines.contains("line 270 93 246 93"));
    EXPECT_EQ(rig.calls({"dot"}), QStringList({"dot 150 44", "dot 54 93"}));
    EXPECT_EQ(markTicks(rig), QStringList({"line 138 72 138 62"}));

    // "∵" hangs by its middle ends: the riser from the left lead, one dot where it meets the bus.
    rig.canvas.clearCalls();
    rig.draw("拟组件2∧", 30, 30, 264, 133);
    EXPECT_EQ(partsDrawn(rig), QStringList({"P1 78-175 @79 ^51", "P2 174-271 @135 ^107"}));
    EXPECT_EQ(ownLines(rig).mid(0, 5), QStringList({"line 30 96 54 96", "line 54 96 54 37", "line 54 37 174 37",
                                                    "line 174 37 174 51", "line 126 51 222 51"}));
    EXPECT_EQ(rig.calls({"dot"}), QStringList({"dot 174 51"}));
}

// "\" draws one figure for every entry; the entry only turns the members, and a group side other
// than "左" leaves them facing neither way (no marks at their outer ends).
TEST(ThreeTerminalPatternTemplates, MiddleAloneTurnsItsMembersByEntry)
{
    DrawerRig rig = rheostatRig(2);
    rig.virtualParts = {virtualRecord("拟组件1", kMiddleAlone, groupMembers(2), 2.5, 2.25, {kSideLeft}),
                        virtualRecord("拟组件2", kMiddleAlone, groupMembers(2), 2.5, 2.25, {kSideRight})};
    rig.attachments = {{"变阻器1○"}};
    rig.draw("拟组件1∧", 30, 30, 240, 126);
    const QStringList forward = ownLines(rig);
    // The middle lead leads nowhere: it stops an eighth of a unit under the box's top edge.
    EXPECT_EQ(forward.mid(0, 4),
              QStringList({"line 30 93 54 93", "line 270 93 246 93", "line 150 37 150 44", "line 102 44 198 44"}));
    EXPECT_EQ(markTicks(rig), QStringList({"line 66 72 66 82"}));

    rig.canvas.clearCalls();
    rig.attachments = {{"变阻器1○"}};
    rig.draw("拟组件1∨", 30, 30, 240, 126);
    EXPECT_EQ(ownLines(rig), forward);
    EXPECT_EQ(markTicks(rig), QStringList({"line 138 72 138 62"}));

    rig.canvas.clearCalls();
    rig.attachments = {{"变阻器1○"}};
    rig.draw("拟组件2∧", 30, 30, 240, 126);
    EXPECT_EQ(ownLines(rig), forward);
    EXPECT_TRUE(markTicks(rig).isEmpty());
    EXPECT_EQ(rig.attachments.first(), QStringList({"变阻器1○"}));
}

// A record that stores no side at all is drawn with its members facing neither way, never read
// past its end.
TEST(ThreeTerminalPatternTemplates, RecordWithoutSides)
{
    DrawerRig rig = rheostatRig(2);
    rig.virtualParts = {virtualRecord("拟组件1", kOneEndAlone, groupMembers(2), 2.75, 2.375, {})};
    rig.attachments = {{"变阻器1○"}};
    rig.draw("拟组件1∧", 30, 30, 264, 133);
    EXPECT_EQ(partsDrawn(rig).size(), 2);
    EXPECT_TRUE(markTicks(rig).isEmpty());
}

}  // namespace
}  // namespace qm
