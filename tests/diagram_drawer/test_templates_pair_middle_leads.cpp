// Two three-terminal parts whose middle leads meet, directly ("а" to "е") or through a member
// ("ж" to "л"), drawn with 96 x 56 px grid units in a box at (30, 30) at the size the fold gives
// them: each member's box, the rails, wires and dots, for both entry marks.
#include <gtest/gtest.h>

#include <tuple>

#include "part_probe.h"
#include "support/qstring_printer.h"

namespace qm {
namespace {

// Rheostats P1 and P2, fully wired; lamps A to G.
DrawerRig pairRig()
{
    DrawerRig rig;
    rig.parts = {diagramPart("变阻器1", "P1"), diagramPart("变阻器2", "P2")};
    // Names the lamps by letter from their number: i = 1 gives "电灯1" drawn as A, and i = 7 gives
    // "电灯7" drawn as G. This is how an expected entry such as "A 54-151 @58" maps back to the
    // member "电灯1∧".
    for (int i = 1; i <= 7; ++i)
        rig.parts << diagramPart(QStringLiteral("电灯%1").arg(i), QString(QChar('A' + i - 1)));
    // Only the two rheostats get table rows; the lamps are left out of the table.
    rig.table.append({"变阻器1", 0, 0, 0});
    rig.table.append({"变阻器2", 0, 0, 0});
    return rig;
}

// A member that only takes room: a record of a code no template draws, numbered by its place in
// the table as the fold numbers its records.
struct Filler {
    // Used in the record name "拟组件%1", so fillers must be numbered 1, 2, ... in table order for a
    // member such as "拟组件1∧" to name them.
    int number;
    // Size in grid units, the same units as PairCase::W and H; {1, 3, 1} is three units wide (288
    // px) and one unit tall (56 px).
    double width, height;
};

// One row of the table test: a template code, its member list, the folded size and the entry mark,
// plus what the drawing must contain, given as two ordered string lists.
struct PairCase {
    // Shown by SCOPED_TRACE, so a failing row can be told apart from the others.
    const char* name;
    // Turned into the record's kind text by kindCodeText; the rows use the Cyrillic letters а to
    // л.
    char16_t code;
    // Each member is a part or record name followed by its own entry mark, as in "变阻器1○".
    QStringList members;
    QList<Filler> fillers;  // "拟组件1" ..., each of its own size; the pair's record comes after them
    // Folded size in grid units; drawCase multiplies it by 96 and 56, so 3.5 x 3 becomes a 336 x
    // 168 px box.
    double W, H;
    // Selects the "∨" mark when true and "∧" otherwise; each ∨ row expects its ∧ row's drawing
    // mirrored about the box's vertical centre.
    bool enteredByNegative;
    // Each entry reads "letter x0-x1 @y", and the rheostats add v or ^ with a y value; in the "а"
    // rows P1 carries v86 and P2 carries ^86, the same y.
    QStringList parts;  // real parts in drawing order
    // Order counts here: "line x1 y1 x2 y2" and "dot x y" entries exactly as ownLines reports
    // them.
    QStringList own;  // the two leads, then the template's lines and dots
};

// Adds the fillers and then the pair's record to the rig, then draws that record. Use it once per
// fresh rig, because the records are appended to whatever virtualParts already holds.
void drawCase(DrawerRig& rig, const PairCase& c)
{
    // Each filler goes in before the pair's record, so its number equals its place in the table.
    for (const Filler& filler : c.fillers)
        rig.virtualParts << virtualRecord(QStringLiteral("拟组件%1").arg(filler.number), QStringLiteral("?"), {},
                                          filler.width, filler.height);
    // The pair's record takes the next number: with one filler it is "拟组件2", and with none it is
    // "拟组件1".
    const QString name = QStringLiteral("拟组件%1").arg(c.fillers.size() + 1);
    // Fillers and the pair share the same size units, so a filler 3 units wide inside a pair of W
    // 5.5 takes 3 of its 5.5 columns' worth of width.
    rig.virtualParts << virtualRecord(name, kindCodeText(c.code), c.members, c.W, c.H, {kSideLeft, kSideRight});
    // The box always sits at (30, 30) and is sized from the folded size. For example, W 2.5 and H
    // 2 give 240 x 112 px, and the rails then fall 24 px inside the box at x 54 and 30 + 240 - 24
    // = 246.
    rig.draw(name + (c.enteredByNegative ? "∨" : "∧"), 30, 30, c.W * 96, c.H * 56);
}

// In every row the leads run from the box's edges to the rails at its mid-height: H 2 gives y 30 +
// 56 = 86, H 2.5 gives 100, H 3 gives 114, H 3.5 gives 128 and H 4 gives 142. With one-unit
// members the rows sit at y 58, 114 and 170. A ∨ row mirrors its ∧ row about the box centre: in
// "а" the box spans 30 to 270, so A at 54-151 moves to 150-247.
TEST(PairMiddleLeadTemplates, MembersRailsAndWiresAtTheFoldedSize)
{
    // clang-format off
    const PairCase cases[] = {
        {"а ∧, every member one unit", u'\u0430', {"变阻器1○", "电灯1∧", "变阻器2●"}, {}, 2.5, 2, false,
         {"A 54-151 @58", "P1 150-247 @58 v86", "P2 150-247 @114 ^86"},
         {"line 30 86 54 86", "line 270 86 246 86", "line 54 58 54 114", "line 246 58 246 114", "line 54 114 150 114", "dot 54 86", "dot 246 86"}},
        {"а ∨, every member one unit", u'\u0430', {"变阻器1○", "电灯1∧", "变阻器2●"}, {}, 2.5, 2, true,
         {"A 150-247 @58", "P1 54-151 @58 v86", "P2 54-151 @114 ^86"},
         {"line 30 86 54 86", "line 270 86 246 86", "line 246 58 246 114", "line 54 58 54 114", "line 246 114 150 114", "dot 246 86", "dot 54 86"}},
        {"б ∧, every member one unit", u'\u0431', {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"}, {}, 3.5, 2, false,
         {"A 54-151 @58", "P1 150-247 @58 v86", "B 246-343 @58", "P2 150-247 @114 ^86"},
         {"line 30 86 54 86", "line 366 86 342 86", "line 54 58 54 114", "line 342 58 342 114", "line 54 114 150 114", "line 342 114 246 114", "dot 54 86", "dot 342 86"}},
        {"б ∨, every member one unit", u'\u0431', {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"}, {}, 3.5, 2, true,
         {"B 54-151 @58", "P1 150-247 @58 v86", "A 246-343 @58", "P2 150-247 @114 ^86"},
         {"line 30 86 54 86", "line 366 86 342 86", "line 342 58 342 114", "line 54 58 54 114", "line 342 114 246 114", "line 54 114 150 114", "dot 342 86", "dot 54 86"}},
        {"в ∧, every member one unit", u'\u0432', {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"}, {}, 2.5, 2, false,
         {"A 54-151 @58", "P1 150-247 @58 v86", "B 54-151 @114", "P2 150-247 @114 ^86"},
         {"line 30 86 54 86", "line 270 86 246 86", "line 54 58 54 114", "line 246 58 246 114", "dot 54 86", "dot 246 86"}},
        {"в ∨, every member one unit", u'\u0432', {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"}, {}, 2.5, 2, true,
         {"P1 54-151 @58 v86", "A 150-247 @58", "P2 54-151 @114 ^86", "B 150-247 @114"},
         {"line 30 86 54 86", "line 270 86 246 86", "line 246 58 246 114", "line 54 58 54 114", "dot 246 86", "dot 54 86"}},
        {"г ∧, every member one unit", u'\u0433', {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"}, {}, 3.5, 2, false,
         {"A 54-151 @58", "P1 150-247 @58 v86", "P2 150-247 @114 ^86", "B 246-343 @114"},
         {"line 30 86 54 86", "line 366 86 342 86", "line 54 58 54 114", "line 342 58 342 114", "line 54 114 150 114", "line 342 58 246 58", "dot 54 86", "dot 342 86"}},
        {"г ∨, every member one unit", u'\u0433', {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"}, {}, 3.5, 2, true,
         {"P1 150-247 @58 v86", "A 246-343 @58", "P2 150-247 @114 ^86", "B 54-151 @114"},
         {"line 30 86 54 86", "line 366 86 342 86", "line 342 58 342 114", "line 54 58 54 114", "line 342 114 246 114", "line 54 58 150 58", "dot 342 86", "dot 54 86"}},
        {"д ∧, every member one unit", u'\u0434', {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"}, {}, 3.5, 2, false,
         {"A 54-151 @58", "P1 150-247 @58 v86", "B 246-343 @58", "C 54-151 @114", "P2 150-247 @114 ^86"},
         {"line 30 86 54 86", "line 366 86 342 86", "line 54 58 54 114", "line 342 58 342 114", "line 342 114 246 114", "dot 54 86", "dot 342 86"}},
        {"д ∨, every member one unit", u'\u0434', {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"}, {}, 3.5, 2, true,
         {"B 54-151 @58", "P1 150-247 @58 v86", "A 246-343 @58", "P2 150-247 @114 ^86", "C 246-343 @114"},
         {"line 30 86 54 86", "line 366 86 342 86", "line 342 58 342 114", "line 54 58 54 114", "line 54 114 150 114", "dot 342 86", "dot 54 86"}},
        {"е ∧, every member one unit", u'\u0435', {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "电灯4∧", "变阻器2●"}, {}, 3.5, 2, false,
         {"A 54-151 @58", "P1 150-247 @58 v86", "B 246-343 @58", "C 54-151 @114", "P2 150-247 @114 ^86", "D 246-343 @114"},
         {"line 30 86 54 86", "line 366 86 342 86", "line 54 58 54 114", "line 342 58 342 114", "dot 54 86", "dot 342 86"}},
        {"е ∨, every member one unit", u'\u0435', {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "电灯4∧", "变阻器2●"}, {}, 3.5, 2, true,
         {"B 54-151 @58", "P1 150-247 @58 v86", "A 246-343 @58", "D 54-151 @114", "P2 150-247 @114 ^86", "C 246-343 @114"},
         {"line 30 86 54 86", "line 366 86 342 86", "line 342 58 342 114", "line 54 58 54 114", "dot 342 86", "dot 54 86"}},
        {"ж ∧, every member one unit", u'\u0436', {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"}, {}, 4.5, 3, false,
         {"B 54-151 @58", "P1 150-247 @58 v86", "A 246-343 @114", "P2 342-439 @170 ^142"},
         {"line 30 114 54 114", "line 462 114 438 114", "line 54 58 54 170", "line 438 58 438 170", "line 246 58 438 58", "line 198 86 198 114", "line 198 114 246 114", "line 342 114 390 114", "line 390 114 390 142", "line 54 170 342 170", "dot 54 114", "dot 438 114"}},
        {"ж ∨, every member one unit", u'\u0436', {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"}, {}, 4.5, 3, true,
         {"P2 54-151 @170 ^142", "A 150-247 @114", "P1 246-343 @58 v86", "B 342-439 @58"},
         {"line 30 114 54 114", "line 462 114 438 114", "line 438 58 438 170", "line 54 58 54 170", "line 246 58 54 58", "line 294 86 294 114", "line 294 114 246 114", "line 150 114 102 114", "line 102 114 102 142", "line 438 170 150 170", "dot 438 114", "dot 54 114"}},
        {"з ∧, every member one unit", u'\u0437', {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"}, {}, 4.5, 3, false,
         {"B 54-151 @58", "P1 150-247 @58 v86", "C 246-439 @58", "A 246-343 @114", "P2 342-439 @170 ^142"},
         {"line 30 114 54 114", "line 462 114 438 114", "line 54 58 54 170", "line 438 58 438 170", "line 198 86 198 114", "line 198 114 246 114", "line 342 114 390 114", "line 390 114 390 142", "line 54 170 342 170", "dot 54 114", "dot 438 114"}},
        {"з ∨, every member one unit", u'\u0437', {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"}, {}, 4.5, 3, true,
         {"C 54-247 @58", "P2 54-151 @170 ^142", "A 150-247 @114", "P1 246-343 @58 v86", "B 342-439 @58"},
         {"line 30 114 54 114", "line 462 114 438 114", "line 54 58 54 170", "line 438 58 438 170", "line 150 170 438 170", "line 102 142 102 114", "line 102 114 150 114", "line 294 114 246 114", "line 294 114 294 86", "dot 54 114", "dot 438 114"}},
        {"и ∧, every member one unit", u'\u0438', {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"}, {}, 4.5, 3, false,
         {"B 54-151 @58", "P1 150-247 @58 v86", "A 246-343 @114", "C 54-247 @170", "P2 342-439 @170 ^142"},
         {"line 30 114 54 114", "line 462 114 438 114", "line 54 58 54 170", "line 438 58 438 170", "line 246 58 438 58", "line 198 86 198 114", "line 198 114 246 114", "line 342 114 390 114", "line 390 114 390 142", "line 246 170 342 170", "dot 54 114", "dot 438 114"}},
        {"и ∨, every member one unit", u'\u0438', {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"}, {}, 4.5, 3, true,
         {"P2 54-151 @170 ^142", "A 150-247 @114", "P1 246-343 @58 v86", "B 342-439 @58", "C 246-439 @170"},
         {"line 30 114 54 114", "line 462 114 438 114", "line 438 58 438 170", "line 54 58 54 170", "line 246 58 54 58", "line 294 86 294 114", "line 294 114 246 114", "line 150 114 102 114", "line 102 114 102 142", "line 246 170 150 170", "dot 438 114", "dot 54 114"}},
        {"й ∧, every member one unit", u'\u0439', {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"}, {}, 5.5, 3, false,
         {"B 54-151 @58", "P1 150-247 @58 v86", "A 246-343 @114", "P2 342-439 @170 ^142", "C 438-535 @170"},
         {"line 30 114 54 114", "line 558 114 534 114", "line 54 58 54 170", "line 534 58 534 170", "line 246 58 534 58", "line 198 86 198 114", "line 198 114 246 114", "line 342 114 390 114", "line 390 114 390 142", "line 54 170 342 170", "dot 54 114", "dot 534 114"}},
        {"й ∨, every member one unit", u'\u0439', {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"}, {}, 5.5, 3, true,
         {"C 54-151 @170", "P2 150-247 @170 ^142", "A 246-343 @114", "P1 342-439 @58 v86", "B 438-535 @58"},
         {"line 30 114 54 114", "line 558 114 534 114", "line 534 58 534 170", "line 54 58 54 170", "line 342 58 54 58", "line 390 86 390 114", "line 390 114 342 114", "line 246 114 198 114", "line 198 114 198 142", "line 534 170 246 170", "dot 534 114", "dot 54 114"}},
        {"к ∧, every member one unit", u'\u043a', {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "电灯4∧", "变阻器2●"}, {}, 4.5, 3, false,
         {"B 54-151 @58", "P1 150-247 @58 v86", "D 54-247 @170", "C 246-439 @58", "A 246-343 @114", "P2 342-439 @170 ^142"},
         {"line 30 114 54 114", "line 462 114 438 114", "line 54 58 54 170", "line 438 58 438 170", "line 198 86 198 114", "line 198 114 246 114", "line 342 114 390 114", "line 390 114 390 142", "line 246 170 342 170", "dot 54 114", "dot 438 114"}},
        {"к ∨, every member one unit", u'\u043a', {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "电灯4∧", "变阻器2●"}, {}, 4.5, 3, true,
         {"C 54-247 @58", "P2 54-151 @170 ^142", "A 150-247 @114", "P1 246-343 @58 v86", "B 342-439 @58", "D 246-439 @170"},
         {"line 30 114 54 114", "line 462 114 438 114", "line 54 58 54 170", "line 438 58 438 170", "line 150 170 246 170", "line 102 142 102 114", "line 102 114 150 114", "line 246 114 294 114", "line 294 114 294 86", "dot 54 114", "dot 438 114"}},
        {"л ∧, every member one unit", u'\u043b', {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "电灯4∧", "电灯5∧", "变阻器2●"}, {}, 5.5, 3, false,
         {"B 54-151 @58", "P1 150-247 @58 v86", "D 54-247 @170", "C 246-535 @58", "A 246-343 @114", "P2 342-439 @170 ^142", "E 438-535 @170"},
         {"line 30 114 54 114", "line 558 114 534 114", "line 54 58 54 170", "line 534 58 534 170", "line 198 86 198 114", "line 198 114 246 114", "line 342 114 390 114", "line 390 114 390 142", "line 246 170 342 170", "dot 54 114", "dot 534 114"}},
        {"л ∨, every member one unit", u'\u043b', {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "电灯4∧", "电灯5∧", "变阻器2●"}, {}, 5.5, 3, true,
         {"C 54-343 @58", "E 54-151 @170", "P2 150-247 @170 ^142", "A 246-343 @114", "P1 342-439 @58 v86", "B 438-535 @58", "D 342-535 @170"},
         {"line 30 114 54 114", "line 558 114 534 114", "line 54 58 54 170", "line 534 58 534 170", "line 246 170 342 170", "line 198 142 198 114", "line 198 114 246 114", "line 342 114 390 114", "line 390 114 390 86", "dot 54 114", "dot 534 114"}},
        {"б ∧ with a top row taller than the second part", u'\u0431', {"变阻器1○", "拟组件1∧", "电灯1∧", "变阻器2●"}, {{1, 1, 2}}, 3.5, 3, false,
         {"P1 150-247 @86 v142", "A 246-343 @86", "P2 150-247 @170 ^142"},
         {"line 30 114 54 114", "line 366 114 342 114", "line 54 86 54 170", "line 342 86 342 170", "line 54 170 150 170", "line 342 170 246 170", "dot 54 114", "dot 342 114"}},
        {"в ∨ with a wide, tall member in the left column", u'\u0432', {"变阻器1○", "电灯1∧", "拟组件1∧", "变阻器2●"}, {{1, 2, 1.5}}, 3.5, 2.5, true,
         {"P1 54-151 @58 v86", "A 150-343 @58", "P2 54-151 @128 ^86"},
         {"line 30 100 54 100", "line 366 100 342 100", "line 342 58 342 128", "line 54 58 54 128", "dot 342 100", "dot 54 100"}},
        {"е ∧ with a wide member on the right", u'\u0435', {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "拟组件1∧", "变阻器2●"}, {{1, 2, 1}}, 4.5, 2, false,
         {"A 54-151 @58", "P1 150-247 @58 v86", "B 246-439 @58", "C 54-151 @114", "P2 150-247 @114 ^86"},
         {"line 30 86 54 86", "line 462 86 438 86", "line 54 58 54 114", "line 438 58 438 114", "dot 54 86", "dot 438 86"}},
        {"з ∧ with m4 wider than the chain under it: filler to the right rail", u'\u0437', {"变阻器1○", "电灯1∧", "电灯2∧", "拟组件1∧", "变阻器2●"}, {{1, 3, 1}}, 5.5, 3, false,
         {"B 54-151 @58", "P1 150-247 @58 v86", "A 246-343 @114", "P2 342-439 @170 ^142"},
         {"line 30 114 54 114", "line 558 114 534 114", "line 54 58 54 170", "line 534 58 534 170", "line 198 86 198 114", "line 198 114 246 114", "line 342 114 390 114", "line 390 114 390 142", "line 54 170 342 170", "line 438 170 534 170", "dot 54 114", "dot 534 114"}},
        {"з ∨ with m4 wider: the chain stays at the left rail", u'\u0437', {"变阻器1○", "电灯1∧", "电灯2∧", "拟组件1∧", "变阻器2●"}, {{1, 3, 1}}, 5.5, 3, true,
         {"P2 54-151 @170 ^142", "A 150-247 @114", "P1 342-439 @58 v86", "B 438-535 @58"},
         {"line 30 114 54 114", "line 558 114 534 114", "line 54 58 54 170", "line 534 58 534 170", "line 150 170 534 170", "line 102 142 102 114", "line 102 114 150 114", "line 390 114 246 114", "line 390 114 390 86", "dot 54 114", "dot 534 114"}},
        {"к ∧ with m5 wider than the top row: filler to m4", u'\u043a', {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "拟组件1∧", "变阻器2●"}, {{1, 3, 1}}, 5.5, 3, false,
         {"B 54-151 @58", "P1 150-247 @58 v86", "C 342-535 @58", "A 342-439 @114", "P2 438-535 @170 ^142"},
         {"line 30 114 54 114", "line 558 114 534 114", "line 54 58 54 170", "line 534 58 534 170", "line 246 58 342 58", "line 198 86 198 114", "line 198 114 342 114", "line 438 114 486 114", "line 486 114 486 142", "line 342 170 438 170", "dot 54 114", "dot 534 114"}},
        {"к ∨ with m5 wider", u'\u043a', {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "拟组件1∧", "变阻器2●"}, {{1, 3, 1}}, 5.5, 3, true,
         {"C 54-247 @58", "P2 54-151 @170 ^142", "A 150-247 @114", "P1 246-343 @58 v86", "B 342-439 @58"},
         {"line 30 114 54 114", "line 558 114 534 114", "line 54 58 54 170", "line 534 58 534 170", "line 150 170 246 170", "line 102 142 102 114", "line 102 114 150 114", "line 246 114 294 114", "line 294 114 294 86", "line 438 58 534 58", "dot 54 114", "dot 534 114"}},
        {"л ∧ with m4 wider than the bottom chain", u'\u043b', {"变阻器1○", "电灯1∧", "电灯2∧", "拟组件1∧", "电灯3∧", "电灯4∧", "变阻器2●"}, {{1, 4, 1}}, 6.5, 3, false,
         {"B 54-151 @58", "P1 150-247 @58 v86", "C 54-247 @170", "A 246-343 @114", "P2 342-439 @170 ^142", "D 438-535 @170"},
         {"line 30 114 54 114", "line 654 114 630 114", "line 54 58 54 170", "line 630 58 630 170", "line 198 86 198 114", "line 198 114 246 114", "line 342 114 390 114", "line 390 114 390 142", "line 246 170 342 170", "line 534 170 630 170", "dot 54 114", "dot 630 114"}},
        {"л ∨ with m4 wider and m5 wider", u'\u043b', {"变阻器1○", "电灯1∧", "电灯2∧", "拟组件1∧", "拟组件2∧", "电灯3∧", "变阻器2●"}, {{1, 4, 1}, {2, 3, 1.5}}, 7.5, 3.5, true,
         {"C 54-151 @184", "P2 150-247 @184 ^142", "A 246-343 @114", "P1 438-535 @58 v86", "B 534-631 @58"},
         {"line 30 128 54 128", "line 750 128 726 128", "line 54 58 54 184", "line 726 58 726 184", "line 246 184 438 184", "line 198 142 198 114", "line 198 114 246 114", "line 342 114 486 114", "line 486 114 486 86", "line 630 58 726 58", "dot 54 128", "dot 726 128"}},
        {"й ∨ with a tall m4", u'\u0439', {"变阻器1○", "电灯1∧", "电灯2∧", "拟组件1∧", "变阻器2●"}, {{1, 1, 2}}, 5.5, 4, true,
         {"P2 150-247 @198 ^142", "A 246-343 @114", "P1 342-439 @58 v86", "B 438-535 @58"},
         {"line 30 142 54 142", "line 558 142 534 142", "line 534 58 534 198", "line 54 58 54 198", "line 342 58 54 58", "line 390 86 390 114", "line 390 114 342 114", "line 246 114 198 114", "line 198 114 198 142", "line 534 198 246 198", "dot 534 142", "dot 54 142"}},
    };
    // clang-format on
    for (const PairCase& c : cases) {
        // Names the row in any failure message, since all rows run inside this one test.
        SCOPED_TRACE(c.name);
        // A fresh rig per row, because drawCase appends its records; otherwise the earlier rows'
        // records would stay in virtualParts.
        DrawerRig rig = pairRig();
        drawCase(rig, c);
        // partsDrawn is compared in order, so each ∨ row lists its parts in the mirrored drawing
        // order; for example, "в ∨" starts with P1 at the left rail.
        EXPECT_EQ(partsDrawn(rig), c.parts);
        // In ∨ rows the mirrored rail and dot come first: in "а ∨", the rail at x 246 and the dot
        // at (246, 86) come before those at x 54.
        EXPECT_EQ(ownLines(rig), c.own);
    }
}

// Entered by an end of a three-terminal part (no fold makes such a terminal for these codes):
// the two leads and nothing else.
TEST(PairMiddleLeadTemplates, OtherEntryMarksDrawTheLeadsOnly)
{
    // Three codes are checked: "а", whose middle leads meet directly, and "ж" and "л", whose
    // middle leads meet through a member.
    for (const auto& [code, members] : {std::pair{u'\u0430', QStringList{"变阻器1○", "电灯1∧", "变阻器2●"}},
                                        std::pair{u'\u0436', QStringList{"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"}},
                                        std::pair{u'\u043b', QStringList{"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧",
                                                                         "电灯4∧", "电灯5∧", "变阻器2●"}}}) {
        // Each of the three end marks is used in place of "∧" or "∨".
        for (const char* mark : {"○", "◎", "●"}) {
            // Traces the code letter together with the mark, e.g. "ж●".
            SCOPED_TRACE((QString(QChar(code)) + mark).toStdString());
            // A fresh rig for each code and mark, so no earlier drawing's calls are counted.
            DrawerRig rig = pairRig();
            // Every code gets the same 2.5 x 2 size and side list whatever its member count, since
            // only the leads are checked.
            rig.virtualParts = {virtualRecord("拟组件1", kindCodeText(code), members, 2.5, 2, {kSideLeft, kSideLeft})};
            // 240 x 112 px is that 2.5 x 2 size in pixels.
            rig.draw(QStringLiteral("拟组件1") + mark, 30, 30, 240, 112);
            // No member parts are drawn at all, not even the rheostats listed in the record.
            EXPECT_TRUE(partsDrawn(rig).isEmpty());
            // The leads sit at mid-height 30 + 112 / 2 = 86 and run from the box edges at x 30 and
            // 270 in to x 54 and 246.
            EXPECT_EQ(ownLines(rig), QStringList({"line 30 86 54 86", "line 270 86 246 86"}));
        }
    }
}

// The first part takes the first side, the second part the second; entered by "∨" both turn
// round, so an end keeps its place in the mirrored drawing (seen at the free-branch marks).
TEST(PairMiddleLeadTemplates, SidesTurnRoundWithTheMirror)
{
    const QStringList members = {"变阻器1○", "电灯1∧", "变阻器2●"};
    DrawerRig rig = pairRig();
    rig.virtualParts = {virtualRecord("拟组件1", kindCodeText(u'\u0430'), members, 2.5, 2, {kSideLeft, kSideRight})};
    // The free-branch marks checked below are drawn at these two attached rheostat ends.
    rig.attachments = {{"变阻器1○"}, {"变阻器2●"}};
    rig.draw("拟组件1∧", 30, 30, 240, 112);
    // With ∧, the ticks stand at x 162 and run 10 px down from y 58 and from y 114, the rows of P1
    // and P2.
    EXPECT_EQ(markTicks(rig), QStringList({"line 162 58 162 68", "line 162 114 162 124"}));

    // Drops the ∧ drawing's calls, so markTicks sees only the ∨ drawing.
    rig.canvas.clearCalls();
    // Set again so the second drawing starts from the same attachments as the first.
    rig.attachments = {{"变阻器1○"}, {"变阻器2●"}};
    rig.draw("拟组件1∨", 30, 30, 240, 112);
    // Mirrored about the box centre at x 150, so x 162 becomes 300 - 162 = 138, and the ticks now
    // run 10 px up.
    EXPECT_EQ(markTicks(rig), QStringList({"line 138 58 138 48", "line 138 114 138 104"}));
}

// "и" with the member at the second part's left end wider than m3 and the first part together:
// the fold makes the part as wide as that member needs, and the bottom-left column takes its
// width, so the joining member and the second part move right and the second part still ends at
// the right rail.
TEST(PairMiddleLeadTemplates, WideBottomLeftMemberWidensItsColumn)
{
    DrawerRig rig = pairRig();
    // The filler "拟组件1" is 3 x 1 units and is the "и" record's fourth member, the one at the
    // second part's left end.
    rig.virtualParts = {
        virtualRecord("拟组件1", "?", {}, 3, 1),
        virtualRecord("拟组件2", kindCodeText(u'\u0438'), {"变阻器1○", "电灯1∧", "电灯2∧", "拟组件1∧", "变阻器2●"}, 5.5,
                      3, {kSideLeft, kSideLeft})};
    // 528 x 168 px is the record's 5.5 x 3 units.
    rig.draw("拟组件2∧", 30, 30, 528, 168);
    // Compared with the one-unit "и ∧" row, A moves from 246-343 to 342-439 and P2 from 342-439 to
    // 438-535, one unit right. The bottom-left column from x 54 to 342 is the filler's 3 units
    // (288 px).
    EXPECT_EQ(partsDrawn(rig),
              QStringList({"B 54-151 @58", "P1 150-247 @58 v86", "A 342-439 @114", "P2 438-535 @170 ^142"}));
    // The wire from P1's middle lead now runs on to A's new left end at x 342, the bottom wire
    // starts at x 342, and the rails stay at x 54 and 534.
    EXPECT_EQ(ownLines(rig),
              QStringList({"line 30 114 54 114", "line 558 114 534 114", "line 54 58 54 170", "line 534 58 534 170",
                           "line 246 58 534 58", "line 198 86 198 114", "line 198 114 342 114", "line 438 114 486 114",
                           "line 486 114 486 142", "line 342 170 438 170", "dot 54 114", "dot 534 114"}));

    // Mirrored, the column stands at the right rail and the second part at the left one.
    rig.canvas.clearCalls();
    // The box is unchanged, so mirroring about its centre x 294 maps P2 from 438-535 to 54-151 and
    // A from 342-439 to 150-247.
    rig.draw("拟组件2∨", 30, 30, 528, 168);
    EXPECT_EQ(partsDrawn(rig),
              QStringList({"P2 54-151 @170 ^142", "A 150-247 @114", "P1 342-439 @58 v86", "B 438-535 @58"}));
}

// A record with fewer members than its code names draws the members it has; entered by "∨", a
// missing member is not turned into its partner (a text naming no part, whose leads would be
// drawn with nothing between them).
TEST(PairMiddleLeadTemplates, ShortMemberListDrawsWhatItHas)
{
    // In the one-unit rows these codes name six and seven members, but each record here gets only
    // two.
    for (const char16_t code : {u'\u0435', u'\u043b'}) {
        // Traced as a number.
        SCOPED_TRACE(int(code));
        DrawerRig rig = pairRig();
        // The side list has one entry, and the size is 3.5 x 3 units, i.e. 336 x 168 px.
        rig.virtualParts = {virtualRecord("拟组件1", kindCodeText(code), {"变阻器1○", "电灯1∧"}, 3.5, 3, {kSideLeft})};
        rig.draw("拟组件1∧", 30, 30, 336, 168);
        // Read before clearCalls, which drops the ∧ drawing's calls that these lists come from.
        const QStringList parts = partsDrawn(rig);
        const qsizetype lines = ownLines(rig).size();
        rig.canvas.clearCalls();
        rig.draw("拟组件1∨", 30, 30, 336, 168);
        // The ∨ drawing shows the two members the record has, P1 and A, and no more.
        EXPECT_EQ(partsDrawn(rig).size(), 2);
        EXPECT_EQ(parts.size(), 2);
        // The ∨ drawing must produce as many own lines as the ∧ one; on failure, the lines are
        // printed.
        EXPECT_EQ(ownLines(rig).size(), lines) << ownLines(rig).join(", ").toStdString();
    }
}

}  // namespace
}  // namespace qm
