// A pair of three-terminal parts linked from the first one's middle to the second one's end, the
// second one's middle wired back over the top ("м", "н", "о", "р", "с", "у", "х", "ш", "ь", "э",
// "ю", "ㄅ", "ㄉ", "ˋ", "ˊ"), drawn with 96 x 56 px grid units at the sizes their fold rules give:
// the rows, rails, the carried middle lead, the top wire and the dots, entered from either end.
#include <gtest/gtest.h>

#include <algorithm>

#include "drawer_rig.h"
#include "part_probe.h"
#include "support/qstring_printer.h"

namespace qm {
namespace {

const QString kEm = kindCodeText(u'\u043c');  // м
const QString kEn = kindCodeText(u'\u043d');  // н
const QString kO = kindCodeText(u'\u043e');  // о (Cyrillic)
const QString kEr = kindCodeText(u'\u0440');  // р (Cyrillic)
const QString kEs = kindCodeText(u'\u0441');  // с (Cyrillic)
const QString kU = kindCodeText(u'\u0443');  // у (Cyrillic)
const QString kHa = kindCodeText(u'\u0445');  // х (Cyrillic)
const QString kSha = kindCodeText(u'\u0448');  // ш
const QString kSoft = kindCodeText(u'\u044c');  // ь
const QString kE = kindCodeText(u'\u044d');  // э
const QString kYu = kindCodeText(u'\u044e');  // ю
const QString kBo = kindCodeText(u'\u3105');  // ㄅ
const QString kDe = kindCodeText(u'\u3109');  // ㄉ
const QString kGrave = kindCodeText(u'\u02cb');  // ˋ
const QString kAcute = kindCodeText(u'\u02ca');  // ˊ

// Rheostats P1 (T1) to P4, all fully wired; lamps A to F.
DrawerRig pairRig()
{
    DrawerRig rig;
    for (int i = 1; i <= 4; ++i) {
        rig.parts << diagramPart(QStringLiteral("变阻器%1").arg(i), QStringLiteral("P%1").arg(i));
        rig.table.append({QStringLiteral("变阻器%1").arg(i), 0, 0, 0});
    }
    for (int i = 1; i <= 6; ++i)
        rig.parts << diagramPart(QStringLiteral("电灯%1").arg(i), QString(QChar('A' + i - 1)));
    return rig;
}

// The pair as 拟组件9, after any member records.
void addPair(DrawerRig& rig, const QString& code, const QStringList& members, double W, double H,
             const QStringList& sides = {kSideLeft, kSideLeft})
{
    rig.virtualParts << virtualRecord("拟组件9", code, members, W, H, sides);
}

// The two end leads, the given lines, and the dots where the leads meet the rails.
QStringList framed(int w, int h, const QStringList& lines)
{
    const int mid = 30 + h / 2, right = 30 + w;
    return QStringList{QStringLiteral("line 30 %1 54 %1").arg(mid),
                       QStringLiteral("line %1 %2 %3 %2").arg(right).arg(mid).arg(right - 24)} +
           lines +
           QStringList{QStringLiteral("dot 54 %1").arg(mid), QStringLiteral("dot %1 %2").arg(right - 24).arg(mid)};
}

struct LayoutCase {
    const char* name;
    QString code;
    QStringList members;
    double W;  // grid width the rule gives; every case is 2.125 units high (two rows of one unit)
    QStringList parts;
    QStringList lines;  // between the end leads and the dots
};

// Entered by "∧", every member a real part: T1 below with its members from the left rail, T2
// above from T1's right edge, the top wire from the left rail to T2's middle lead.
TEST(PairTopWireTemplates, RowsForEachCode)
{
    // clang-format off
    const LayoutCase cases[] = {
        {"м: T1 and T2 alone", kEm, {"变阻器1○", "变阻器2●"}, 2.5,
         {"P1 54-151 @121 ^93", "P2 150-247 @65 ^37"},
         {"line 54 37 54 121", "line 246 65 246 121", "line 150 121 246 121", "line 102 65 102 93",
          "line 102 65 150 65", "line 54 37 198 37"}},
        {"н: a member before T1", kEn, {"变阻器1○", "电灯1∧", "变阻器2●"}, 3.5,
         {"A 54-151 @121", "P1 150-247 @121 ^93", "P2 246-343 @65 ^37"},
         {"line 54 37 54 121", "line 342 65 342 121", "line 246 121 342 121", "line 198 65 198 93",
          "line 198 65 246 65", "line 54 37 294 37"}},
        {"о: a member after T1, under T2", kO, {"变阻器1○", "电灯1∧", "变阻器2●"}, 2.5,
         {"P1 54-151 @121 ^93", "A 150-247 @121", "P2 150-247 @65 ^37"},
         {"line 54 37 54 121", "line 246 65 246 121", "line 102 65 102 93", "line 102 65 150 65",
          "line 54 37 198 37"}},
        {"р: a member after T2", kEr, {"变阻器1○", "电灯1∧", "变阻器2●"}, 3.5,
         {"P1 54-151 @121 ^93", "P2 150-247 @65 ^37", "A 246-343 @65"},
         {"line 54 37 54 121", "line 342 65 342 121", "line 150 121 342 121", "line 102 65 102 93",
          "line 102 65 150 65", "line 54 37 198 37"}},
        {"с: members on both sides of T1", kEs, {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"}, 3.5,
         {"A 54-151 @121", "P1 150-247 @121 ^93", "B 246-343 @121", "P2 246-343 @65 ^37"},
         {"line 54 37 54 121", "line 342 65 342 121", "line 198 65 198 93", "line 198 65 246 65",
          "line 54 37 294 37"}},
        {"у: before T1 and after T2", kU, {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"}, 4.5,
         {"A 54-151 @121", "P1 150-247 @121 ^93", "P2 246-343 @65 ^37", "B 342-439 @65"},
         {"line 54 37 54 121", "line 438 65 438 121", "line 246 121 438 121", "line 198 65 198 93",
          "line 198 65 246 65", "line 54 37 294 37"}},
        {"х: after T1 under the upper row, and after T2", kHa, {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"}, 3.5,
         {"P1 54-151 @121 ^93", "A 150-343 @121", "P2 150-247 @65 ^37", "B 246-343 @65"},
         {"line 54 37 54 121", "line 342 65 342 121", "line 102 65 102 93", "line 102 65 150 65",
          "line 54 37 198 37"}},
        {"ш: before and after T1, after T2", kSha, {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"}, 4.5,
         {"A 54-151 @121", "P1 150-247 @121 ^93", "B 246-439 @121", "P2 246-343 @65 ^37", "C 342-439 @65"},
         {"line 54 37 54 121", "line 438 65 438 121", "line 198 65 198 93", "line 198 65 246 65",
          "line 54 37 294 37"}},
        {"ь: the link before T2", kSoft, {"变阻器1○", "电灯1∧", "变阻器2●"}, 3.5,
         {"P1 54-151 @121 ^93", "A 150-247 @65", "P2 246-343 @65 ^37"},
         {"line 54 37 54 121", "line 342 65 342 121", "line 150 121 342 121", "line 102 65 102 93",
          "line 102 65 150 65", "line 54 37 294 37"}},
        {"э: the link, a member before T1", kE, {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"}, 4.5,
         {"B 54-151 @121", "P1 150-247 @121 ^93", "A 246-343 @65", "P2 342-439 @65 ^37"},
         {"line 54 37 54 121", "line 438 65 438 121", "line 246 121 438 121", "line 198 65 198 93",
          "line 198 65 246 65", "line 54 37 390 37"}},
        {"ю: the link, a member after T1", kYu, {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"}, 3.5,
         {"P1 54-151 @121 ^93", "B 150-343 @121", "A 150-247 @65", "P2 246-343 @65 ^37"},
         {"line 54 37 54 121", "line 342 65 342 121", "line 102 65 102 93", "line 102 65 150 65",
          "line 54 37 294 37"}},
        {"ㄅ: the link, a member after T2", kBo, {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"}, 4.5,
         {"P1 54-151 @121 ^93", "A 150-247 @65", "P2 246-343 @65 ^37", "B 342-439 @65"},
         {"line 54 37 54 121", "line 438 65 438 121", "line 150 121 438 121", "line 102 65 102 93",
          "line 102 65 150 65", "line 54 37 294 37"}},
        {"ㄉ: the link, members before and after T1", kDe, {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"},
         4.5, {"B 54-151 @121", "P1 150-247 @121 ^93", "C 246-439 @121", "A 246-343 @65", "P2 342-439 @65 ^37"},
         {"line 54 37 54 121", "line 438 65 438 121", "line 198 65 198 93", "line 198 65 246 65",
          "line 54 37 390 37"}},
        {"ˋ: the link, before T1 and after T2", kGrave, {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"},
         5.5, {"B 54-151 @121", "P1 150-247 @121 ^93", "A 246-343 @65", "P2 342-439 @65 ^37", "C 438-535 @65"},
         {"line 54 37 54 121", "line 534 65 534 121", "line 246 121 534 121", "line 198 65 198 93",
          "line 198 65 246 65", "line 54 37 390 37"}},
        {"ˊ: the link, after T1 and after T2", kAcute, {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"}, 4.5,
         {"P1 54-151 @121 ^93", "B 150-439 @121", "A 150-247 @65", "P2 246-343 @65 ^37", "C 342-439 @65"},
         {"line 54 37 54 121", "line 438 65 438 121", "line 102 65 102 93", "line 102 65 150 65",
          "line 54 37 294 37"}},
    };
    // clang-format on
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        DrawerRig rig = pairRig();
        addPair(rig, c.code, c.members, c.W, 2.125);
        const int w = int(c.W * 96);
        rig.draw("拟组件9∧", 30, 30, w, 119);
        EXPECT_EQ(partsDrawn(rig), c.parts);
        EXPECT_EQ(ownLines(rig), framed(w, 119, c.lines));
    }
}

// Entered by "∨", the five codes whose upper row can be narrower than its column lay that row out
// from the left rail: T2 by its own text facing the other way, the others from their other ends,
// the wire from T1's middle over to the row's end, the top wire from T2 to the right rail.
TEST(PairTopWireTemplates, ReversedRowsFromTheLeftRail)
{
    // clang-format off
    const LayoutCase cases[] = {
        {"х: the upper row, then the column's member", kHa, {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"}, 3.5,
         {"B 54-151 @65", "P2 150-247 @65 ^37", "A 54-247 @121", "P1 246-343 @121 ^93"},
         {"line 54 65 54 121", "line 342 37 342 121", "line 198 37 342 37", "line 246 65 294 65",
          "line 294 65 294 93"}},
        {"ш: the column's member first", kSha, {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"}, 4.5,
         {"B 54-247 @121", "C 54-151 @65", "P2 150-247 @65 ^37", "P1 246-343 @121 ^93", "A 342-439 @121"},
         {"line 54 65 54 121", "line 438 37 438 121", "line 198 37 438 37", "line 246 65 294 65",
          "line 294 65 294 93"}},
        {"ю: the column's member first, T2 at the rail", kYu, {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"}, 3.5,
         {"B 54-247 @121", "P2 54-151 @65 ^37", "A 150-247 @65", "P1 246-343 @121 ^93"},
         {"line 54 65 54 121", "line 342 37 342 121", "line 102 37 342 37", "line 246 65 294 65",
          "line 294 65 294 93"}},
        {"ㄉ: the column's member first", kDe, {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"}, 4.5,
         {"C 54-247 @121", "P2 54-151 @65 ^37", "A 150-247 @65", "P1 246-343 @121 ^93", "B 342-439 @121"},
         {"line 54 65 54 121", "line 438 37 438 121", "line 102 37 438 37", "line 246 65 294 65",
          "line 294 65 294 93"}},
        {"ˊ: the upper row of three, then the column's member", kAcute,
         {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"}, 4.5,
         {"C 54-151 @65", "P2 150-247 @65 ^37", "A 246-343 @65", "B 54-343 @121", "P1 342-439 @121 ^93"},
         {"line 54 65 54 121", "line 438 37 438 121", "line 198 37 438 37", "line 342 65 390 65",
          "line 390 65 390 93"}},
    };
    // clang-format on
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        DrawerRig rig = pairRig();
        addPair(rig, c.code, c.members, c.W, 2.125);
        const int w = int(c.W * 96);
        rig.draw("拟组件9∨", 30, 30, w, 119);
        EXPECT_EQ(partsDrawn(rig), c.parts);
        EXPECT_EQ(ownLines(rig), framed(w, 119, c.lines));
    }
}

// A drawing read back as its parts and its own lines, reflected about the box's vertical centre
// line (the box at x = 30, w px wide); the lines sorted, as their order is no part of the image.
struct Drawing {
    QStringList parts;
    QStringList lines;
};

Drawing drawingOf(const DrawerRig& rig)
{
    Drawing d{partsDrawn(rig), ownLines(rig)};
    d.lines.sort();
    return d;
}

Drawing reflected(const Drawing& d, int w)
{
    const auto flip = [&](const QString& v) { return QString::number(60 + w - v.toInt()); };
    Drawing out;
    // "<label> <left>-<right> @<y><lead>": the box's left edge and the right lead's end, one past it.
    static const QRegularExpression part(QStringLiteral("^(\\S+) (\\d+)-(\\d+) (.*)$"));
    for (const QString& p : d.parts) {
        const QRegularExpressionMatch m = part.match(p);
        const int left = 60 + w - m.captured(3).toInt() + 1;
        out.parts.prepend(QStringLiteral("%1 %2-%3 %4")
                              .arg(m.captured(1))
                              .arg(left)
                              .arg(left + m.captured(3).toInt() - m.captured(2).toInt())
                              .arg(m.captured(4)));
    }
    for (const QString& l : d.lines) {
        QStringList f = l.split(' ');
        f[1] = flip(f.at(1));
        if (f.at(0) == "line")
            f[3] = flip(f.at(3));
        out.lines << f.join(' ');
    }
    out.lines.sort();
    return out;
}

// The other ten codes entered by "∨" are the mirror image of their "∧" drawing, their members
// drawn in the reverse order; also with members of other sizes that make the rows unequal: a
// series of two lamps, and an "м" of two more rheostats, itself drawn mirrored.
TEST(PairTopWireTemplates, ReversedIsTheMirrorImage)
{
    const VirtualPartTable blocks = {
        virtualRecord("拟组件1", kSeriesCode, {"电灯3∧", "电灯4∧"}, 2, 1),
        virtualRecord("拟组件2", kEm, {"变阻器3○", "变阻器4●"}, 2.5, 2.125, {kSideLeft, kSideLeft}),
    };
    struct MirrorCase {
        QString code;
        QStringList members;
        double W, H;
    };
    const MirrorCase cases[] = {
        {kEm, {"变阻器1○", "变阻器2●"}, 2.5, 2.125},
        {kEn, {"变阻器1○", "拟组件2∧", "变阻器2●"}, 5, 3.25},
        {kO, {"变阻器1○", "拟组件1∧", "变阻器2●"}, 3.5, 2.125},
        {kEr, {"变阻器1○", "拟组件2∧", "变阻器2●"}, 5, 3.25},
        {kEs, {"变阻器1○", "电灯1∧", "拟组件1∧", "变阻器2●"}, 4.5, 2.125},
        {kU, {"变阻器1○", "拟组件1∧", "拟组件2∧", "变阻器2●"}, 7, 3.25},
        {kSoft, {"变阻器1○", "拟组件1∧", "变阻器2●"}, 4.5, 2.125},
        {kE, {"变阻器1○", "电灯1∧", "拟组件2∧", "变阻器2●"}, 6, 3.25},
        {kBo, {"变阻器1○", "电灯1∧", "拟组件2∧", "变阻器2●"}, 6, 3.25},
        {kGrave, {"变阻器1○", "拟组件1∧", "电灯1∧", "拟组件2∧", "变阻器2●"}, 8, 3.25},
    };
    for (const MirrorCase& c : cases) {
        SCOPED_TRACE(c.code.toStdString() + " " + c.members.join(' ').toStdString());
        const int w = int(c.W * 96), h = int(c.H * 56);
        DrawerRig forward = pairRig();
        forward.virtualParts = blocks;
        addPair(forward, c.code, c.members, c.W, c.H);
        forward.draw("拟组件9∧", 30, 30, w, h);
        DrawerRig reverse = pairRig();
        reverse.virtualParts = blocks;
        addPair(reverse, c.code, c.members, c.W, c.H);
        reverse.draw("拟组件9∨", 30, 30, w, h);

        const Drawing expected = reflected(drawingOf(forward), w), actual = drawingOf(reverse);
        EXPECT_EQ(actual.parts, expected.parts);
        EXPECT_EQ(actual.lines, expected.lines);
    }
}

// The natural size at which a taller member makes its row taller: "э" with a parallel pair
// before T1. T1 and the pair share the lower row two units high; T1's middle lead is carried up
// to the middle of the upper row.
TEST(PairTopWireTemplates, ATallMemberSetsItsRowsHeight)
{
    DrawerRig rig = pairRig();
    rig.virtualParts = {virtualRecord("拟组件1", kParallelCode, {"电灯3∧", "电灯4∧"}, 1.5, 2)};
    addPair(rig, kE, {"变阻器1○", "电灯1∧", "拟组件1∧", "变阻器2●"}, 5, 3.125);
    rig.draw("拟组件9∧", 30, 30, 480, 175);
    EXPECT_EQ(partsDrawn(rig), QStringList({"C 78-175 @121", "D 78-175 @177", "P1 198-295 @149 ^93", "A 294-391 @65",
                                            "P2 390-487 @65 ^37"}));
    const QStringList own = ownLines(rig);
    for (const char* line : {"line 54 37 54 149", "line 486 65 486 149", "line 294 149 486 149", "line 246 65 246 93",
                             "line 246 65 294 65", "line 54 37 438 37", "dot 54 117", "dot 486 117"})
        EXPECT_TRUE(own.contains(line)) << line;
}

// "о" with a member at T1's right end wider than T2: T2 is stretched to the column, its middle
// lead and the top wire at the column's middle; no filler line. Mirrored when entered by "∨".
TEST(PairTopWireTemplates, T2AloneIsStretchedOverAWiderMember)
{
    DrawerRig rig = pairRig();
    rig.virtualParts = {virtualRecord("拟组件1", kSeriesCode, {"电灯3∧", "电灯4∧"}, 2, 1)};
    addPair(rig, kO, {"变阻器1○", "拟组件1∧", "变阻器2●"}, 3.5, 2.125);
    rig.draw("拟组件9∧", 30, 30, 336, 119);
    EXPECT_EQ(partsDrawn(rig),
              QStringList({"P1 54-151 @121 ^93", "C 150-247 @121", "D 246-343 @121", "P2 150-343 @65 ^37"}));
    EXPECT_EQ(ownLines(rig), framed(336, 119,
                                    {"line 54 37 54 121", "line 342 65 342 121", "line 102 65 102 93",
                                     "line 102 65 150 65", "line 54 37 246 37"}));

    rig.canvas.clearCalls();
    rig.draw("拟组件9∨", 30, 30, 336, 119);
    EXPECT_EQ(partsDrawn(rig),
              QStringList({"P2 54-247 @65 ^37", "D 54-151 @121", "C 150-247 @121", "P1 246-343 @121 ^93"}));
    EXPECT_EQ(ownLines(rig), framed(336, 119,
                                    {"line 342 37 342 121", "line 54 65 54 121", "line 342 37 150 37",
                                     "line 294 65 246 65", "line 294 65 294 93"}));
}

// "х" with the member at T1's right end a unit wider than the upper row: entered by "∧" a filler
// line joins the row's end to the right rail; entered by "∨" the row stands at the left rail and
// the wire from T1's middle is a unit longer. With the widths equal neither is drawn (above).
TEST(PairTopWireTemplates, NarrowUpperRowIsJoinedAcrossTheGap)
{
    DrawerRig rig = pairRig();
    rig.virtualParts = {virtualRecord("拟组件1", kSeriesCode, {"电灯3∧", "电灯4∧", "电灯5∧"}, 3, 1)};
    addPair(rig, kHa, {"变阻器1○", "拟组件1∧", "电灯2∧", "变阻器2●"}, 4.5, 2.125);
    rig.draw("拟组件9∧", 30, 30, 432, 119);
    EXPECT_EQ(partsDrawn(rig), QStringList({"P1 54-151 @121 ^93", "C 150-247 @121", "D 246-343 @121", "E 342-439 @121",
                                            "P2 150-247 @65 ^37", "B 246-343 @65"}));
    EXPECT_EQ(ownLines(rig), framed(432, 119,
                                    {"line 54 37 54 121", "line 438 65 438 121", "line 102 65 102 93",
                                     "line 102 65 150 65", "line 342 65 438 65", "line 54 37 198 37"}));

    rig.canvas.clearCalls();
    rig.draw("拟组件9∨", 30, 30, 432, 119);
    EXPECT_EQ(partsDrawn(rig), QStringList({"B 54-151 @65", "P2 150-247 @65 ^37", "E 54-151 @121", "D 150-247 @121",
                                            "C 246-343 @121", "P1 342-439 @121 ^93"}));
    EXPECT_EQ(ownLines(rig), framed(432, 119,
                                    {"line 54 65 54 121", "line 438 37 438 121", "line 198 37 438 37",
                                     "line 246 65 390 65", "line 390 65 390 93"}));
}

// The other codes with an upper row under which a wider member stands: the filler line to the right
// rail entered by "∧", the longer wire from T1's middle entered by "∨".
TEST(PairTopWireTemplates, EveryNarrowUpperRowIsJoined)
{
    const VirtualPartTable blocks = {
        virtualRecord("拟组件1", kSeriesCode, {"电灯3∧", "电灯4∧", "电灯5∧"}, 3, 1),
        virtualRecord("拟组件2", kSeriesCode, {"电灯3∧", "电灯4∧", "电灯5∧", "电灯6∧"}, 4, 1),
    };
    struct GapCase {
        QString code;
        QStringList members;
        double W;
        QString filler, reachOver;
    };
    // clang-format off
    const GapCase cases[] = {
        {kSha, {"变阻器1○", "电灯1∧", "拟组件1∧", "电灯2∧", "变阻器2●"}, 5.5, "line 438 65 534 65", "line 246 65 390 65"},
        {kYu, {"变阻器1○", "电灯1∧", "拟组件1∧", "变阻器2●"}, 4.5, "line 342 65 438 65", "line 246 65 390 65"},
        {kDe, {"变阻器1○", "电灯1∧", "电灯2∧", "拟组件1∧", "变阻器2●"}, 5.5, "line 438 65 534 65", "line 246 65 390 65"},
        {kAcute, {"变阻器1○", "电灯1∧", "拟组件2∧", "电灯2∧", "变阻器2●"}, 5.5, "line 438 65 534 65",
         "line 342 65 486 65"},
    };
    // clang-format on
    for (const GapCase& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        DrawerRig rig = pairRig();
        rig.virtualParts = blocks;
        addPair(rig, c.code, c.members, c.W, 2.125);
        rig.draw("拟组件9∧", 30, 30, c.W * 96, 119);
        EXPECT_TRUE(ownLines(rig).contains(c.filler));
        rig.canvas.clearCalls();
        rig.draw("拟组件9∨", 30, 30, c.W * 96, 119);
        const QStringList reversed = ownLines(rig);
        EXPECT_TRUE(reversed.contains(c.reachOver));
        EXPECT_EQ(reversed.filter(QRegularExpression("^line \\d+ 65 \\d+ 65$")).size(), 1) << "no filler entered by ∨";
    }
}

// T1 and T2 face their stored sides entered by "∧" and the other way entered by "∨": a free branch
// at T1's "○" end is marked under its left lead facing left, over its right lead facing right.
TEST(PairTopWireTemplates, ThreeTerminalMembersTurnWithTheEntry)
{
    const auto ticks = [](const QString& entry, const QStringList& sides, const QString& attached) {
        DrawerRig rig = pairRig();
        addPair(rig, kEm, {"变阻器1○", "变阻器2●"}, 2.5, 2.125, sides);
        rig.attachments = {{attached}};
        rig.draw(entry, 30, 30, 240, 119);
        return markTicks(rig);
    };
    EXPECT_EQ(ticks("拟组件9∧", {kSideLeft, kSideLeft}, "变阻器1○"), QStringList({"line 66 121 66 131"}));
    EXPECT_EQ(ticks("拟组件9∨", {kSideLeft, kSideLeft}, "变阻器1○"), QStringList({"line 234 121 234 111"}));
    EXPECT_EQ(ticks("拟组件9∧", {kSideRight, kSideLeft}, "变阻器1○"), QStringList({"line 138 121 138 111"}));
    // T2 by the second side: "●" facing left is its right end, facing right its left end.
    EXPECT_EQ(ticks("拟组件9∧", {kSideLeft, kSideLeft}, "变阻器2●"), QStringList({"line 234 65 234 55"}));
    EXPECT_EQ(ticks("拟组件9∧", {kSideLeft, kSideRight}, "变阻器2●"), QStringList({"line 162 65 162 75"}));
    EXPECT_EQ(ticks("拟组件9∨", {kSideLeft, kSideLeft}, "变阻器2●"), QStringList({"line 66 65 66 75"}));
}

// The order of the members decides which of two parts in one node carries a free branch's number:
// the right node holds the far ends of the members after T1 and after T2. Entered by "∨", "х"
// draws the upper row first, "ш" the member under it first.
TEST(PairTopWireTemplates, CallOrderDecidesWhichPartIsMarked)
{
    const auto ticks = [](const QString& code, const QStringList& members, double W, const QString& entry,
                          const QStringList& record) {
        DrawerRig rig = pairRig();
        addPair(rig, code, members, W, 2.125);
        rig.attachments = {record};
        rig.draw(entry, 30, 30, int(W * 96), 119);
        return markTicks(rig);
    };
    const QStringList ha = {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"};
    // "∧": the member under the upper row (A, at 150-343) comes before the one after T2.
    EXPECT_EQ(ticks(kHa, ha, 3.5, "拟组件9∧", {"电灯2∨", "电灯1∨"}), QStringList({"line 318 121 318 111"}));
    // "∨": B, first in the upper row at the left rail, comes first.
    EXPECT_EQ(ticks(kHa, ha, 3.5, "拟组件9∨", {"电灯1∨", "电灯2∨"}), QStringList({"line 66 65 66 55"}));
    const QStringList sha = {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"};
    EXPECT_EQ(ticks(kSha, sha, 4.5, "拟组件9∨", {"电灯3∨", "电灯2∨"}), QStringList({"line 78 121 78 111"}));
}

// Entered by an end mark of a three-terminal part, or with a record short of the members its code
// names, only the two end leads are drawn.
TEST(PairTopWireTemplates, OnlyTheLeadsOtherwise)
{
    for (const char* mark : {"○", "◎", "●"}) {
        DrawerRig rig = pairRig();
        addPair(rig, kSha, {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"}, 4.5, 2.125);
        rig.draw(QStringLiteral("拟组件9") + mark, 30, 30, 432, 119);
        EXPECT_TRUE(partsDrawn(rig).isEmpty()) << mark;
        EXPECT_EQ(ownLines(rig), QStringList({"line 30 89 54 89", "line 462 89 438 89"})) << mark;
    }
    for (const char* entry : {"拟组件9∧", "拟组件9∨"}) {
        DrawerRig rig = pairRig();
        addPair(rig, kSha, {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"}, 4.5, 2.125);
        rig.draw(entry, 30, 30, 432, 119);
        EXPECT_TRUE(partsDrawn(rig).isEmpty()) << entry;
        EXPECT_EQ(ownLines(rig), QStringList({"line 30 89 54 89", "line 462 89 438 89"})) << entry;
    }
}

}  // namespace
}  // namespace qm
