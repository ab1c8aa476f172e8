// Two three-terminal parts with one middle lead down: in a row under a top member (the first
// part's lead down) or stacked with the second part's lead down. Boxes are drawn at the part's own
// size in units of 96 x 56 px from (30, 30), so quarter and eighth units land on whole pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QLine>

#include "blank_members.h"
#include "pair_mirror.h"
#include "part_probe.h"
#include "rendered_check.h"
#include "support/qstring_printer.h"
#include "support/readable_cases.h"

namespace qm {
namespace {

const char16_t kZ = u'\u3117', kO = u'\u311b', kEn = u'\u3123', kN = u'\u310b', kE = u'\u311c', kAng = u'\u3124',
               kF = u'\u3108', kH = u'\u310f', kQ = u'\u3111', kX = u'\u3112', kR = u'\u3116', kS = u'\u3119',
               kIu = u'\u3129', kEh = u'\u311d';

// Two rheostats wired on all three ends and lamps between them; lamp groups stand in for wide or
// tall members. (The rig's context refers to its own canvas, so a rig is filled in place.)
void fillRealRig(DrawerRig& rig, char16_t code, const QStringList& members, double width, double height,
                 const QStringList& sides = {"左", "右"})
{
    rig.parts = {diagramPart("变阻器1", "P"), diagramPart("变阻器2", "Q")};
    for (int i = 1; i <= 9; ++i)
        rig.parts << diagramPart(QStringLiteral("电灯%1").arg(i), QString(QChar('A' + i - 1)));
    rig.table.append({"变阻器1", 0, 0, 0});
    rig.table.append({"变阻器2", 0, 0, 0});
    // 拟组件1: one lamp three units wide; 拟组件2: two lamps, 1.5 by 2; 拟组件3: three, 1.5 by 3;
    // 拟组件4: one lamp four units wide; 拟组件5: one lamp two units wide.
    rig.virtualParts << virtualRecord("拟组件1", kParallelCode, {"电灯7∧"}, 3, 1)
                     << virtualRecord("拟组件2", kParallelCode, {"电灯8∧", "电灯9∧"}, 1.5, 2)
                     << virtualRecord("拟组件3", kParallelCode, {"电灯7∧", "电灯8∧", "电灯9∧"}, 1.5, 3)
                     << virtualRecord("拟组件4", kParallelCode, {"电灯7∧"}, 4, 1)
                     << virtualRecord("拟组件5", kParallelCode, {"电灯7∧"}, 2, 1);
    rig.virtualParts << virtualRecord("拟组件9", kindCodeText(code), members, width, height, sides);
}

// ---- exact coordinates ----

TEST(PairUnderTemplates, RowUnderTopMemberForward)
{
    DrawerRig rig;
    fillBlankRig(rig, kZ, 4, 3.5, 2.125);
    drawWhole(rig, "∧", 3.5, 2.125);
    EXPECT_EQ(rig.calls({"line", "dot", "pen"}),
              QStringList({"pen solid 0 #000000", "line 30 89 54 89", "line 366 89 342 89", "line 54 58 54 114",
                           "line 342 89 342 142", "line 246 58 294 58", "line 294 58 294 86", "line 198 142 342 142",
                           "pen solid 5 #000000", "dot 54 89", "dot 342 114", "pen solid 0 #000000"}));
}

// "ㄋ" entered by "∨" with its lower member wider than the packed pair above it: the pair keeps
// to the left end of its column, and a filler joins it to the column's right end.
TEST(PairUnderTemplates, MirroredPackedMembersKeepLeft)
{
    DrawerRig rig;
    fillBlankRig(rig, kN, 6, 5.5, 3, {{3, 3}});
    drawWhole(rig, "∨", 5.5, 3);
    EXPECT_EQ(rig.calls({"line", "dot"}),
              QStringList({"line 30 114 54 114", "line 558 114 534 114", "line 246 114 342 114", "line 534 58 534 114",
                           "line 54 170 54 114", "line 342 170 390 170", "line 390 170 390 142", "line 198 58 198 86",
                           "line 198 58 342 58", "dot 534 114", "dot 54 114"}));
}

// "ㄑ": mirrored, the members swap places but every line stays where it was.
TEST(PairUnderTemplates, OneRowKeepsItsLinesMirrored)
{
    const QStringList lines = {"line 30 65 54 65",  "line 366 65 342 65", "line 54 37 54 65", "line 342 93 342 65",
                               "line 54 37 294 37", "line 342 93 102 93", "dot 54 65",        "dot 342 65"};
    for (const char* mark : {"∧", "∨"}) {
        DrawerRig rig;
        fillBlankRig(rig, kQ, 3, 3.5, 1.25);
        drawWhole(rig, mark, 3.5, 1.25);
        EXPECT_EQ(rig.calls({"line", "dot"}), lines) << mark;
    }
}

// "ㄩ" with the first part's middle above mid-height and the last part's below: the exit rail
// runs between them, the dot at mid-height.
TEST(PairUnderTemplates, StackedWithBottomCornerMember)
{
    DrawerRig rig;
    fillBlankRig(rig, kIu, 4, 2.5, 4);
    drawWhole(rig, "∧", 2.5, 4);
    EXPECT_EQ(rig.calls({"line", "dot"}),
              QStringList({"line 30 142 54 142", "line 270 142 246 142", "line 54 58 54 226", "line 246 114 246 170",
                           "line 150 58 198 58", "line 198 58 198 86", "line 150 114 150 170", "line 150 226 198 226",
                           "line 198 198 198 226", "dot 54 142", "dot 246 142"}));
}

// Any other entry mark draws the pen change and the two end leads only.
TEST(PairUnderTemplates, UnknownMarkDrawsOnlyTheEndLeads)
{
    for (const char16_t code : {kZ, kO, kEn, kN, kE, kAng, kF, kH, kQ, kX, kR, kS, kIu, kEh}) {
        DrawerRig rig;
        fillBlankRig(rig, code, 4, 3, 3);
        drawWhole(rig, "◎", 3, 3);
        EXPECT_EQ(rig.calls({"line", "dot", "pen"}),
                  QStringList({"pen solid 0 #000000", "line 30 114 54 114", "line 318 114 294 114"}));
    }
}

// ---- the mirror ----

// clang-format off
const MirrorCase kNatural[] = {
    {"z", kZ, 4, 3.5, 2.125}, {"o", kO, 4, 2.5, 3},   {"en", kEn, 5, 3.5, 3}, {"n", kN, 6, 4.5, 3},
    {"e", kE, 5, 4.5, 2.125}, {"ang", kAng, 5, 3.5, 3}, {"f", kF, 6, 4.5, 3},  {"h", kH, 7, 5.5, 3},
    {"x", kX, 3, 2.5, 3.125}, {"r", kR, 3, 2.75, 2.25}, {"s", kS, 4, 3.5, 3.125}, {"iu", kIu, 4, 2.5, 4},
    {"eh", kEh, 4, 3.5, 3.125},
};
// clang-format on

class PairUnderMirror : public testing::TestWithParam<MirrorCase> {};

// At the part's own size with members of one unit (nothing packed short), "∨" draws the mirror
// image of "∧" about the box's vertical centre line.
TEST_P(PairUnderMirror, MirroredLayoutIsTheMirrorImage) { expectMirrorImage(GetParam(), 8); }

INSTANTIATE_TEST_SUITE_P(Codes, PairUnderMirror, testing::ValuesIn(kNatural), test::ByName());

// ---- real members ----

// "ㄗ": the top lamp over the packed lamp and first rheostat, whose middle lead goes down; the
// second rheostat's goes up. Mirrored: the second rheostat first, at the left; the lamps entered
// by their other ends; the lead directions kept.
TEST(PairUnderTemplates, MembersAndMiddleLeads)
{
    const QStringList members = {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"};
    DrawerRig rig;
    fillRealRig(rig, kZ, members, 3.5, 2.125);
    drawWhole(rig, "∧", 3.5, 2.125);
    EXPECT_EQ(partsDrawn(rig),
              QStringList({"B 54-247 @58", "A 54-151 @114", "P 150-247 @114 v142", "Q 246-343 @114 ^86"}));
    rig.canvas.clearCalls();
    drawWhole(rig, "∨", 3.5, 2.125);
    EXPECT_EQ(partsDrawn(rig),
              QStringList({"Q 54-151 @114 ^86", "P 150-247 @114 v142", "A 246-343 @114", "B 150-343 @58"}));

    // "ㄑ": mirrored, the first rheostat at the left takes the lead down.
    DrawerRig row;
    fillRealRig(row, kQ, {"变阻器1○", "电灯1∧", "变阻器2●"}, 3.5, 1.25);
    drawWhole(row, "∧", 3.5, 1.25);
    EXPECT_EQ(partsDrawn(row), QStringList({"P 246-343 @65 ^37", "A 150-247 @65", "Q 54-151 @65 v93"}));
    row.canvas.clearCalls();
    drawWhole(row, "∨", 3.5, 1.25);
    EXPECT_EQ(partsDrawn(row), QStringList({"Q 246-343 @65 ^37", "A 150-247 @65", "P 54-151 @65 v93"}));
}

// The sides: mirrored, the first rheostat faces the other way, and its free-branch mark shows it.
TEST(PairUnderTemplates, MirroredSidesAndPartnerTerminals)
{
    const QStringList members = {"变阻器1○", "电灯1∧", "变阻器2○"};
    for (const char* mark : {"∧", "∨"}) {
        DrawerRig rig;
        fillRealRig(rig, kX, members, 2.5, 3.125);
        rig.attachments = {{"变阻器1○"}};
        drawWhole(rig, mark, 2.5, 3.125);
        for (const QStringList& record : rig.attachments)
            EXPECT_TRUE(record.isEmpty()) << mark;
        // Forward the first rheostat faces left, so its "○" end is its left end and the mark points
        // down; mirrored it faces right and the mark on its "○" end points up.
        const QStringList ticks = markTicks(rig);
        ASSERT_EQ(ticks.size(), 1);
        const QStringList first = ticks.at(0).split(' ');
        const bool down = first.at(4).toInt() > first.at(2).toInt();
        EXPECT_EQ(down, QString(mark) == "∧") << ticks.at(0).toStdString();
    }
}

// ---- every line meets something ----

struct Wired {
    const char* name;
    char16_t code;
    QStringList members;
    double width, height;
};

void PrintTo(const Wired& c, std::ostream* out) { *out << c.name; }

// Unit members, and members wide or tall enough to draw the fillers and every rail case.
const Wired kWired[] = {
    {"z", kZ, {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"}, 3.5, 2.125},
    {"z_wide_top", kZ, {"变阻器1○", "电灯1∧", "拟组件1∧", "变阻器2●"}, 4.5, 2.125},
    {"o", kO, {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"}, 2.5, 3},
    {"o_wide_top", kO, {"变阻器1○", "电灯1∧", "拟组件5∧", "变阻器2●"}, 3.5, 3},
    {"o_tall_lower", kO, {"变阻器1○", "拟组件2∧", "电灯2∧", "变阻器2●"}, 3, 4},
    {"en", kEn, {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"}, 3.5, 3},
    {"en_tall_lower", kEn, {"变阻器1○", "电灯1∧", "拟组件2∧", "电灯3∧", "变阻器2●"}, 4, 4},
    {"n", kN, {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "电灯4∧", "变阻器2●"}, 4.5, 3},
    {"n_wide_lower", kN, {"变阻器1○", "电灯1∧", "拟组件1∧", "电灯3∧", "电灯4∧", "变阻器2●"}, 5.5, 3},
    {"e", kE, {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"}, 4.5, 2.125},
    {"e_wide_top", kE, {"变阻器1○", "电灯1∧", "电灯2∧", "拟组件1∧", "变阻器2●"}, 5.5, 2.125},
    {"ang", kAng, {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"}, 3.5, 3},
    {"ang_wide_lower", kAng, {"变阻器1○", "电灯1∧", "拟组件1∧", "电灯3∧", "变阻器2●"}, 4.5, 3},
    {"f", kF, {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "电灯4∧", "变阻器2●"}, 4.5, 3},
    {"f_wide", kF, {"变阻器1○", "电灯1∧", "电灯2∧", "拟组件1∧", "拟组件1∧", "变阻器2●"}, 6.5, 3},
    {"h", kH, {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "电灯4∧", "电灯5∧", "变阻器2●"}, 5.5, 3},
    {"h_wide_lower", kH, {"变阻器1○", "电灯1∧", "电灯2∧", "拟组件4∧", "电灯4∧", "电灯5∧", "变阻器2●"}, 6.5, 3},
    {"h_tall_lower", kH, {"变阻器1○", "电灯1∧", "电灯2∧", "拟组件3∧", "电灯4∧", "电灯5∧", "变阻器2●"}, 5.5, 5},
    {"q", kQ, {"变阻器1○", "电灯1∧", "变阻器2●"}, 3.5, 1.25},
    {"x", kX, {"变阻器1○", "电灯1∧", "变阻器2○"}, 2.5, 3.125},
    {"x_tall_top", kX, {"变阻器1○", "拟组件2∧", "变阻器2○"}, 3, 4.125},
    {"r", kR, {"变阻器1○", "电灯1∧", "变阻器2○"}, 2.75, 2.25},
    {"s", kS, {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2○"}, 3.5, 3.125},
    {"s_tall_top", kS, {"变阻器1○", "拟组件2∧", "电灯2∧", "变阻器2○"}, 4, 4.125},
    {"iu", kIu, {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2○"}, 2.5, 4},
    {"iu_tall_top", kIu, {"变阻器1○", "拟组件3∧", "电灯2∧", "变阻器2○"}, 3, 6},
    {"iu_tall_bottom", kIu, {"变阻器1○", "电灯1∧", "拟组件3∧", "变阻器2○"}, 3, 6},
    {"eh", kEh, {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2○"}, 3.5, 3.125},
    {"eh_tall_top", kEh, {"变阻器1○", "拟组件2∧", "电灯2∧", "变阻器2○"}, 4, 4.125},
};

class PairUnderWiring : public testing::TestWithParam<Wired> {};

bool touches(const QPoint& p, const QLine& s)
{
    const int x1 = std::min(s.x1(), s.x2()), x2 = std::max(s.x1(), s.x2());
    const int y1 = std::min(s.y1(), s.y2()), y2 = std::max(s.y1(), s.y2());
    // A real part's right lead ends one pixel past its box.
    return p.x() >= x1 - 1 && p.x() <= x2 + 1 && p.y() >= y1 && p.y() <= y2 && (x1 == x2 || y1 == y2);
}

// Every end of every line, the template's and the parts' leads alike, lies on another line, in
// a symbol, or on the part's own outer edge: no wire stops short of what it should join.
TEST_P(PairUnderWiring, EveryLineEndMeetsAnother)
{
    const Wired& c = GetParam();
    for (const char* mark : {"∧", "∨"}) {
        DrawerRig rig;
        fillRealRig(rig, c.code, c.members, c.width, c.height);
        drawWhole(rig, mark, c.width, c.height);
        QList<QLine> lines;
        QList<QRect> symbols;
        for (const QString& call : rig.calls({"line", "picture"})) {
            const QStringList f = call.split(' ');
            if (f.at(0) == "line")
                lines << QLine(f.at(1).toInt(), f.at(2).toInt(), f.at(3).toInt(), f.at(4).toInt());
            else
                symbols << QRect(f.at(1).toInt(), f.at(2).toInt(), 34, 24);
        }
        const int right = 30 + int(c.width * kUnitWidth);
        int ends = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            for (const QPoint& p : {lines.at(i).p1(), lines.at(i).p2()}) {
                if (p.x() <= 30 || p.x() >= right)
                    continue;
                bool inSymbol = false;
                for (const QRect& r : symbols)
                    inSymbol = inSymbol || r.contains(p);
                if (inSymbol)
                    continue;
                bool met = false;
                for (qsizetype k = 0; k < lines.size() && !met; ++k)
                    met = k != i && touches(p, lines.at(k));
                EXPECT_TRUE(met) << mark << " line " << i << " end " << p.x() << "," << p.y();
                ++ends;
            }
        }
        EXPECT_GT(ends, 10) << mark;
        // Every member's symbol lies inside the part's box.
        for (const QRect& r : symbols)
            EXPECT_TRUE(QRect(30, 30, right - 30, int(c.height * kUnitHeight)).contains(r)) << mark;
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, PairUnderWiring, testing::ValuesIn(kWired), test::ByName());

// The rails follow the rows: a tall lower band lifts the row above mid-height, so the entry rail
// runs down to mid-height and the exit rail takes the dot at mid-height.
TEST(PairUnderTemplates, RailsFollowTheRowsMiddle)
{
    DrawerRig rig;
    fillRealRig(rig, kEn, {"变阻器1○", "电灯1∧", "拟组件2∧", "电灯3∧", "变阻器2●"}, 4, 4);
    drawWhole(rig, "∧", 4, 4);
    const QStringList calls = rig.calls({"line", "dot"});
    EXPECT_TRUE(calls.contains("line 54 58 54 142"));  // top band's middle down to mid-height
    EXPECT_TRUE(calls.contains("line 390 198 390 114"));  // lower band's middle up to the row's
    EXPECT_EQ(calls.mid(calls.size() - 2), QStringList({"dot 54 114", "dot 390 142"}));
}

// "ㄤ" entered by "∨" with its lower member wider than the lamps above it: the line from the
// second rheostat's middle lead reaches the top member's left end across the gap.
TEST(PairUnderTemplates, MirroredUpperLineReachesTheTopMember)
{
    DrawerRig rig;
    fillRealRig(rig, kAng, {"变阻器1○", "电灯1∧", "拟组件1∧", "电灯3∧", "变阻器2●"}, 4.5, 3);
    drawWhole(rig, "∨", 4.5, 3);
    const QStringList calls = rig.calls({"line"});
    EXPECT_TRUE(calls.contains("line 102 58 102 86"));
    EXPECT_TRUE(calls.contains("line 102 58 342 58"));
    EXPECT_TRUE(calls.contains("line 342 58 375 58"));  // the top lamp's own left lead
}

// A few of the codes drawn in pixels: every recorded line is black along its length, the dots
// are solid and each symbol's leads meet it. QM_PAIR_UNDER_PNG=path saves the picture.
// "ㄑ" runs its bottom wire along the row's bottom edge, under m2: a bypassed lamp as m2 keeps its
// own bypass wire more than 4 px above that wire (nearer, the two read as one), entered either way.
TEST(PairUnderTemplates, BottomWireStandsApartFromM2sBypassWire)
{
    for (const char* mark : {"∧", "∨"}) {
        DrawerRig rig;
        fillRealRig(rig, kQ, {"变阻器1◎", "拟组件7∧", "变阻器2◎"}, 3.75, 1.375, {"左", "左"});
        rig.virtualParts << virtualRecord("拟组件7", kBypassedCode, {"电灯1∧"}, 1.25, 1.125);  // the 7th record
        rig.draw(QStringLiteral("拟组件9") + mark, 30, 30, 3.75 * 96, 1.375 * 56);
        QList<int> below;  // the rows of the horizontal lines under the members' leads
        for (const QString& line : rig.calls({"line"})) {
            const QStringList f = line.split(' ');
            if (f.at(2) == f.at(4) && f.at(2).toInt() > 30 + 1.375 * 28 && !below.contains(f.at(2).toInt()))
                below << f.at(2).toInt();
        }
        std::sort(below.begin(), below.end());
        ASSERT_EQ(below.size(), 2) << mark;
        EXPECT_GT(below.at(1) - below.at(0), 4) << mark;
    }
}

TEST(PairUnderTemplates, RenderedInPixels)
{
    struct Placed {
        const Wired& wired;
        int x, y;
        const char* mark;
    };
    const Placed placed[] = {{kWired[1], 30, 30, "∧"},
                             {kWired[8], 30, 200, "∨"},
                             {kWired[18], 30, 420, "∨"},
                             {kWired[20], 620, 30, "∧"},
                             {kWired[24], 620, 300, "∨"}};
    DrawerRig rig;
    fillRealRig(rig, kZ, {}, 1, 1);
    rig.pictures.load();
    rig.virtualParts.removeLast();
    for (int i = 0; i < 5; ++i)
        rig.virtualParts << virtualRecord(QStringLiteral("拟组件%1").arg(10 + i), kindCodeText(placed[i].wired.code),
                                          placed[i].wired.members, placed[i].wired.width, placed[i].wired.height,
                                          {"左", "右"});
    PainterCanvas canvas(1000, 560);
    DiagramContext painter(canvas, rig.pictures, rig.table);
    for (int i = 0; i < 5; ++i) {
        const Placed& p = placed[i];
        const QString terminal = QStringLiteral("拟组件%1").arg(10 + i) + p.mark;
        const double w = p.wired.width * kUnitWidth, h = p.wired.height * kUnitHeight;
        rig.draw(terminal, p.x, p.y, w, h);
        AttachmentList none;
        drawDiagramPart(painter, terminal, none, rig.parts, rig.virtualParts, p.x, p.y, w, h);
    }
    const QImage& img = *canvas.image();
    const QString path = qEnvironmentVariable("QM_PAIR_UNDER_PNG");
    if (!path.isEmpty())
        img.save(path);

    EXPECT_GT(expectRecordingPainted(rig, img), 60);
}

}  // namespace
}  // namespace qm
