#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>

#include "drawer_rig.h"
#include "support/qstring_printer.h"
#include "support/readable_cases.h"

namespace qm {
namespace {

constexpr int kX = 30;
constexpr int kY = 20;
constexpr double kUnitX = 96;
constexpr double kUnitY = 56;

// A rheostat wired on all three ends as member 1, lamps labelled B, C, ... as members 2 on; the
// record under test is "拟组件2" (record 1 is the source). Extra records may follow.
struct OneRig : DrawerRig {
    OneRig(const QString& code, int memberCount, double width, double height, const QString& side = "右")
    {
        parts = {diagramPart("变阻器1", "A")};
        table.append({"变阻器1", 0, 0, 0});
        QStringList members = {"变阻器1●"};
        for (int i = 2; i <= memberCount; ++i) {
            parts << diagramPart(QStringLiteral("电灯%1").arg(i), QString(QChar('A' + i - 1)));
            members << QStringLiteral("电灯%1∧").arg(i);
        }
        virtualParts = {virtualRecord("拟电源1", kSourceCode, {"", "电源1∧", ""}, 1, 1),
                        virtualRecord("拟组件2", code, members, width, height, {side})};
        w = width * kUnitX;
        h = height * kUnitY;
    }
    void drawAs(const QString& mark) { draw("拟组件2" + mark, kX, kY, w, h); }
    // Member i replaced by a virtual part gridW by gridH: a series group of the one lamp, which
    // takes the group's first grid unit from the left.
    void widen(int i, double gridW, double gridH)
    {
        const QString name = QStringLiteral("拟组件%1").arg(virtualParts.size() + 1);
        virtualParts.append(virtualRecord(name, kSeriesCode, {QStringLiteral("电灯%1∧").arg(i)}, gridW, gridH));
        virtualParts[1].members[i - 1] = name + "∧";
    }
    // Each real part's label and the centre of its picture (drawn after the label), in drawing
    // order: "B@174,58".
    QStringList placed() const
    {
        QStringList out;
        const QStringList all = calls({"picture", "text"});
        for (int k = 0; k + 1 < all.size(); ++k) {
            const QStringList t = all.at(k).split(' '), p = all.at(k + 1).split(' ');
            if (p.first() == "picture" && t.first() == "text" && t.size() == 4 && t.at(3).size() == 1)
                out << QStringLiteral("%1@%2,%3").arg(t.at(3)).arg(p.at(1).toInt() + 17).arg(p.at(2).toInt() + 12);
        }
        return out;
    }
    QStringList lines() const { return calls({"line"}); }
    QStringList dotCalls() const { return calls({"dot"}); }
    double w = 0;
    double h = 0;
};

QString code(char16_t c) { return kindCodeText(c); }

// "α" with real parts: every line of the layout at its place, the members between the top and
// the bottom wire, the junction dot last.
TEST(OneThreeTerminalTemplates, AlphaForwardExactly)
{
    OneRig rig(code(u'\u03b1'), 2, 2.75, 1.25);
    rig.drawAs("∧");
    // x 30, y 20, unit 96 x 56, box 264 x 70: mid-height 55.
    const QStringList lines = rig.lines();
    for (const char* own : {"line 30 55 54 55",  // entry lead
                            "line 54 55 54 27",  // up the left rail
                            "line 54 27 126 27",  // top wire to the middle lead
                            "line 126 27 126 30",  // down to member 1's box
                            "line 270 55 295 55",  // exit lead, a pixel past the edge
                            "line 78 55 78 83",  // member 1's left end down
                            "line 270 55 270 83",  // right rail
                            "line 78 83 270 83"})  // bottom wire
        EXPECT_TRUE(lines.contains(own)) << own;
    // Member 1 from 0.5 (78) over W1, member 2 after it, both centred under the top wire.
    EXPECT_EQ(rig.placed(), QStringList({"A@126,55", "B@222,55"}));
    EXPECT_EQ(rig.dotCalls(), QStringList({"dot 270 55"}));
    const QStringList all = rig.canvas.calls();
    const int dot = all.indexOf("dot 270 55");
    EXPECT_EQ(all.at(dot - 1), "pen solid 5 #000000");
    EXPECT_EQ(all.at(dot + 1), "pen solid 0 #000000");
}

// "≯" with real parts: three rows under a top wire at an eighth of a unit, every line in place.
TEST(OneThreeTerminalTemplates, NotGreaterForwardExactly)
{
    OneRig rig(code(u'\u226f'), 4, 3.5, 3.125);
    rig.drawAs("∧");
    // Box 336 x 175 at (30, 20); mid-height 107.
    EXPECT_EQ(rig.lines().mid(0, 4),
              QStringList({"line 30 107 54 107", "line 366 107 342 107", "line 54 55 54 167", "line 342 27 342 167"}));
    for (const char* own : {"line 54 55 150 55",  // left rail to member 1's left end
                            "line 342 27 198 27",  // top wire to the middle lead
                            "line 198 27 198 45",  // the middle lead
                            "line 246 55 246 111",  // member 1's right end down to m2's
                            "line 150 111 150 167",  // m2's left end down to the bottom row
                            "line 150 167 246 167"})  // the wire under the column
        EXPECT_TRUE(rig.lines().contains(own)) << own;
    EXPECT_EQ(rig.placed(), QStringList({"C@102,167", "B@198,111", "A@198,55", "D@294,167"}));
    EXPECT_EQ(rig.dotCalls(), QStringList({"dot 54 107", "dot 342 107", "dot 150 167"}));
}

// "★" entered by "∨" keeps its staircase and exchanges m3 and m4 (places, sizes, lines); the
// exchanged members are entered by their other ends, m2 by itself, member 1 facing the other way.
TEST(OneThreeTerminalTemplates, BlackStarTurnedExchangesTheTopMembers)
{
    OneRig forward(code(u'\u2605'), 4, 5.5, 3, "右");
    forward.widen(3, 2, 1);
    forward.drawAs("∧");
    EXPECT_EQ(forward.placed(), QStringList({"C@102,48", "B@294,104", "A@390,160", "D@486,48"}));
    EXPECT_TRUE(forward.lines().contains("line 246 48 438 48"));

    OneRig turned(code(u'\u2605'), 4, 5.5, 3, "右");
    turned.widen(3, 2, 1);
    turned.attachments = {{"电灯4∨"}, {"电灯2∧"}, {"变阻器1○"}};
    turned.drawAs("∨");
    EXPECT_EQ(turned.placed(), QStringList({"D@102,48", "B@198,104", "A@294,160", "C@390,48"}));
    // The upper wire starts after m4 (one unit) and reaches the wide m3; the joint's dot with it.
    EXPECT_TRUE(turned.lines().contains("line 150 48 342 48"));
    EXPECT_EQ(turned.dotCalls(), QStringList({"dot 54 104", "dot 534 104", "dot 150 48"}));
    // m4's "∨" end, m2's "∧" end on their left; member 1 faces left, so "○" is its left end.
    EXPECT_EQ(turned.calls({"ellipse"}),
              QStringList({"ellipse 64 35 69 40", "ellipse 160 91 165 96", "ellipse 256 168 261 173"}));
}

// "◆" entered by "∨" exchanges the column of m5 over m3 with that of m6 over m4.
TEST(OneThreeTerminalTemplates, BlackDiamondTurnedExchangesTheColumns)
{
    OneRig turned(code(u'\u25c6'), 6, 4.5, 3);
    turned.drawAs("∨");
    EXPECT_EQ(turned.placed(),
              QStringList({"F@102,48", "D@102,160", "B@198,104", "A@294,160", "E@390,48", "C@390,160"}));
}

// "△" and "▲" have layouts of their own for "∨": the lone part's column moves to the right.
TEST(OneThreeTerminalTemplates, TrianglesTurnedHaveTheirOwnLayouts)
{
    OneRig white(code(u'\u25b3'), 4, 3.5, 2);
    white.drawAs("∨");
    EXPECT_EQ(white.placed(), QStringList({"D@102,48", "A@198,104", "C@294,48", "B@294,104"}));
    EXPECT_TRUE(white.lines().contains("line 54 104 150 104"));  // left rail to member 1
    EXPECT_EQ(white.dotCalls(), QStringList({"dot 54 76", "dot 342 76", "dot 198 48"}));

    OneRig black(code(u'\u25b2'), 5, 4.5, 3);
    black.drawAs("∨");
    EXPECT_EQ(black.placed(), QStringList({"E@102,48", "B@198,104", "A@294,160", "D@390,48", "C@390,160"}));
    EXPECT_TRUE(black.lines().contains("line 54 160 246 160"));  // left rail under m2 to member 1
    EXPECT_EQ(black.dotCalls(), QStringList({"dot 54 104", "dot 438 104", "dot 150 48"}));
}

// A lone part wider than the fork part beside it: the upper row of "△" is built on the
// column's width, so the tap meets member 1's middle lead and m4 reaches the right rail.
TEST(OneThreeTerminalTemplates, WhiteTriangleUpperRowFollowsTheWideColumn)
{
    OneRig forward(code(u'\u25b3'), 4, 4.5, 2);
    forward.widen(2, 2, 1);
    forward.drawAs("∧");
    EXPECT_EQ(forward.placed(), QStringList({"C@150,48", "B@102,104", "A@294,104", "D@390,48"}));
    const QStringList lines = forward.lines();
    EXPECT_TRUE(lines.contains("line 294 48 294 76"));  // the tap, over member 1's middle lead
    EXPECT_TRUE(lines.contains("line 294 76 294 94"));  // the middle lead itself
    EXPECT_TRUE(lines.contains("line 246 48 342 48"));  // the wire over member 1
    EXPECT_TRUE(lines.contains("line 405 48 439 48"));  // m4's right lead, to the rail at 438
    EXPECT_TRUE(lines.contains("line 438 48 438 104"));
    EXPECT_TRUE(forward.dotCalls().contains("dot 294 48"));

    OneRig turned(code(u'\u25b3'), 4, 4.5, 2);
    turned.widen(2, 2, 1);
    turned.drawAs("∨");
    // m3 takes the whole column, so its right end too reaches the rail.
    EXPECT_EQ(turned.placed(), QStringList({"D@102,48", "A@198,104", "C@342,48", "B@294,104"}));
    EXPECT_TRUE(turned.lines().contains("line 198 48 198 76"));
    EXPECT_TRUE(turned.lines().contains("line 357 48 439 48"));
}

// The two wires that are not mirror images: "∪" overshoots its joint entered by "∧", "∞" by "∨".
TEST(OneThreeTerminalTemplates, BottomWiresOfUnionAndInfinity)
{
    struct Case {
        char16_t code;
        int members;
        double width, height;
        const char* forwardWire;
        const char* turnedWire;
    };
    for (const Case& c : {Case{u'\u222a', 4, 3.5, 2.125, "line 150 111 270 111", "line 246 111 150 111"},
                          Case{u'\u221e', 5, 3.5, 4, "line 150 216 246 216", "line 270 216 150 216"}}) {
        OneRig forward(code(c.code), c.members, c.width, c.height);
        forward.drawAs("∧");
        EXPECT_TRUE(forward.lines().contains(c.forwardWire)) << c.forwardWire;
        OneRig turned(code(c.code), c.members, c.width, c.height);
        turned.drawAs("∨");
        EXPECT_TRUE(turned.lines().contains(c.turnedWire)) << c.turnedWire;
    }
}

// The entry rail of "∝" starts at the higher of mid-height and member 1's row middle, and its dot
// sits at the lower one.
TEST(OneThreeTerminalTemplates, ProportionalEntryRailFollowsTheHeightTest)
{
    struct Case {
        const char* name;
        int widened;  // member made taller
        double gridH, boxH;
        const char* mark;
        const char* rail;
        const char* dot;
    };
    const Case cases[] = {
        {"member 1's row below the middle", 2, 2, 4, "∧", "line 54 132 54 216", "dot 54 160"},
        {"the same, mirrored", 2, 2, 4, "∨", "line 246 132 246 216", "dot 246 160"},
        {"member 1's row above the middle", 3, 3, 5, "∧", "line 54 104 54 216", "dot 54 160"},
        {"rows level", 0, 1, 3, "∧", "line 54 104 54 160", "dot 54 104"},
    };
    for (const Case& c : cases) {
        OneRig rig(code(u'\u221d'), 4, 2.5, c.boxH);
        if (c.widened)
            rig.widen(c.widened, 1, c.gridH);
        rig.drawAs(c.mark);
        EXPECT_TRUE(rig.lines().contains(c.rail)) << c.name;
        EXPECT_TRUE(rig.dotCalls().contains(c.dot)) << c.name;
    }
}

// "γ" has no entry lead: entered by "∧" only the exit lead, entered by "∨" only the entry lead.
TEST(OneThreeTerminalTemplates, GammaHasOneEndLead)
{
    OneRig forward(code(u'\u03b3'), 2, 2.25, 1.25);
    forward.drawAs("∧");
    EXPECT_EQ(forward.placed().first(), "A@78,55");  // member 1 from the box's left edge
    EXPECT_TRUE(forward.lines().contains("line 222 55 247 55"));
    EXPECT_FALSE(forward.lines().contains("line 54 55 29 55"));
    OneRig turned(code(u'\u03b3'), 2, 2.25, 1.25);
    turned.drawAs("∨");
    EXPECT_TRUE(turned.lines().contains("line 54 55 29 55"));
    EXPECT_FALSE(turned.lines().contains("line 222 55 247 55"));
    EXPECT_EQ(turned.placed().last(), "A@198,55");
}

// "γ", "α" and "β" stacked right under an "@", whose bypass wire runs along the bottom of its box:
// the top wire stays more than 4 px below that wire, the lowest wire an eighth of a unit above the
// box's bottom edge, where a wire of the part around may run, and the members' leads keep to the
// row of the end leads, at grid units that cut to whole pixels differently.
TEST(OneThreeTerminalTemplates, TopWireUnderABypassWireStandsApart)
{
    const struct {
        char16_t code;
        int members;
        double width;
    } codes[] = {{u'\u03b3', 2, 2.25}, {u'\u03b1', 2, 2.75}, {u'\u03b2', 3, 3.75}};
    for (const auto& c : codes) {
        for (const double unitY : {32.0, 40.0, 44.0, 56.0, 60.0}) {
            for (const QString& mark : {QStringLiteral("∧"), QStringLiteral("∨")}) {
                const QString what =
                    QStringLiteral("%1, unit %2, entered by %3").arg(code(c.code)).arg(unitY).arg(mark);
                OneRig rig(code(c.code), c.members, c.width, 1.25);
                rig.parts << diagramPart("电灯9", "Z");
                rig.virtualParts.append(virtualRecord("拟组件9", kBypassedCode, {"电灯9∧"}, c.width, 1.125));
                const double bypassH = 1.125 * unitY, height = 1.25 * unitY;
                rig.draw("拟组件9∧", kX, kY, c.width * kUnitX, bypassH);
                const int wireY = rig.lines().last().split(' ').at(2).toInt();  // the bypass wire, drawn last
                const int top = int(kY + bypassH);
                const qsizetype before = rig.lines().size();
                rig.draw("拟组件2" + mark, kX, top, c.width * kUnitX, height);
                int highest = top + int(height), lowest = top;
                for (const QString& line : rig.lines().mid(before)) {
                    const QStringList f = line.split(' ');
                    if (f.at(2) == f.at(4)) {
                        highest = std::min(highest, f.at(2).toInt());
                        lowest = std::max(lowest, f.at(2).toInt());
                    }
                }
                EXPECT_GT(highest - wireY, 4) << qPrintable(what);
                EXPECT_GE(int(top + height) - lowest, int(unitY / 8)) << qPrintable(what);
                const int mid = int(top + height / 2);
                for (const QString& placed : rig.placed()) {
                    if (placed.startsWith('Z'))
                        continue;
                    EXPECT_TRUE(placed.endsWith(QStringLiteral(",%1").arg(mid))) << qPrintable(what + ": " + placed);
                }
            }
        }
    }
}

// The members of "γ", "α" and "β" keep their middles on mid-height in a box stretched to an uneven
// height: 82 px for 1.25 units puts mid-height on a whole pixel, 61, that a row's top and height
// added up in pixels would miss by a hair and cut to 60.
TEST(OneThreeTerminalTemplates, RowMiddleStaysOnMidHeightInAStretchedBox)
{
    const struct {
        char16_t code;
        int members;
        double width;
    } codes[] = {{kindCode::Gamma, 2, 2.25}, {kindCode::Alpha, 2, 2.75}, {kindCode::Beta, 3, 3.75}};
    for (const auto& c : codes)
        for (const QString& mark : {QStringLiteral("∧"), QStringLiteral("∨")}) {
            OneRig rig(code(c.code), c.members, c.width, 1.25);
            rig.h = 82;
            rig.drawAs(mark);
            const QString what = code(c.code) + mark;
            ASSERT_EQ(rig.placed().size(), c.members) << qPrintable(what);
            for (const QString& placed : rig.placed())
                EXPECT_TRUE(placed.endsWith(",61")) << qPrintable(what + ": " + placed);
        }
}

// A mark other than "∧" and "∨" draws the end leads only, or nothing where a code has no
// common leads.
TEST(OneThreeTerminalTemplates, UnknownEntryMarkDrawsOnlyTheLeads)
{
    OneRig epsilon(code(u'\u03b5'), 2, 2.5, 2);
    epsilon.drawAs("◎");
    EXPECT_EQ(epsilon.calls(), QStringList({"line 30 76 54 76", "line 270 76 246 76"}));
    OneRig alpha(code(u'\u03b1'), 2, 2.75, 1.25);
    alpha.drawAs("◎");
    EXPECT_TRUE(alpha.calls().isEmpty());
}

// The call order decides where a free branch's number goes: "α" entered by "∨" draws m2 first.
TEST(OneThreeTerminalTemplates, TurnedCallOrderPlacesTheBranchNumber)
{
    OneRig forward(code(u'\u03b1'), 2, 2.75, 1.25);
    forward.attachments = {{"变阻器1◎", "电灯2∧"}};
    forward.drawAs("∧");
    EXPECT_EQ(forward.calls({"ellipse"}).size(), 1);
    EXPECT_TRUE(forward.calls({"ellipse"}).first().startsWith("ellipse 134 "));  // member 1's middle end
    EXPECT_TRUE(forward.attachments.first().isEmpty());

    OneRig turned(code(u'\u03b1'), 2, 2.75, 1.25);
    turned.attachments = {{"变阻器1◎", "电灯2∧"}};
    turned.drawAs("∨");
    EXPECT_EQ(turned.calls({"ellipse"}), QStringList({"ellipse 136 42 141 47"}));  // m2's right end
}

// A record holding fewer members than its code lays out draws the members it has.
TEST(OneThreeTerminalTemplates, ShortRecordDrawsWhatItHolds)
{
    OneRig rig(code(u'\u25c7'), 2, 3.5, 2);
    rig.virtualParts[1].sides.clear();
    rig.drawAs("∧");
    EXPECT_EQ(rig.placed().size(), 2);
    rig.canvas.clearCalls();
    rig.virtualParts[1].members.clear();
    rig.drawAs("∨");
    // Not even a stray part for the missing members' "other ends".
    EXPECT_TRUE(rig.pictureCalls().isEmpty());
    EXPECT_EQ(rig.dotCalls().size(), 3);
    // The end leads, the rails, the wire over member 1's place and its tap.
    EXPECT_EQ(rig.lines().size(), 6) << rig.lines().join(" | ").toStdString();
}

// The mirror codes entered by "∨": the same picture mirrored about the box's centre line (the
// real parts' right leads reach one pixel past their box, so ends may differ by one pixel).
struct MirrorCase {
    const char* name;
    char16_t code;
    int members;
    double width, height;
    QStringList turnedOrder;  // labels in call order entered by "∨"
};

void PrintTo(const MirrorCase& c, std::ostream* out) { *out << c.name; }

class MirrorCodes : public testing::TestWithParam<MirrorCase> {};

struct Segment {
    int x1, y1, x2, y2;
};

Segment segmentOf(const QString& call, double mirrorAbout = -1)
{
    const QStringList f = call.split(' ');
    Segment s{f.at(1).toInt(), f.at(2).toInt(), f.at(3).toInt(), f.at(4).toInt()};
    if (mirrorAbout >= 0) {
        s.x1 = int(2 * mirrorAbout) - s.x1;
        s.x2 = int(2 * mirrorAbout) - s.x2;
    }
    if (s.x1 > s.x2 || (s.x1 == s.x2 && s.y1 > s.y2)) {
        std::swap(s.x1, s.x2);
        std::swap(s.y1, s.y2);
    }
    return s;
}

bool near(const Segment& a, const Segment& b)
{
    return std::abs(a.x1 - b.x1) <= 1 && std::abs(a.x2 - b.x2) <= 1 && a.y1 == b.y1 && a.y2 == b.y2;
}

TEST_P(MirrorCodes, TurnedIsTheMirrorImage)
{
    const MirrorCase c = GetParam();
    OneRig forward(code(c.code), c.members, c.width, c.height);
    forward.drawAs("∧");
    OneRig turned(code(c.code), c.members, c.width, c.height);
    turned.drawAs("∨");
    const double axis = kX + forward.w / 2;

    QStringList labels;
    for (const QString& p : turned.placed())
        labels << p.left(1);
    EXPECT_EQ(labels, c.turnedOrder);
    for (const QString& p : forward.placed()) {
        const QStringList f = p.mid(2).split(',');
        const QString mirrored =
            QStringLiteral("%1@%2,%3").arg(p.left(1)).arg(int(2 * axis) - f.at(0).toInt()).arg(f.at(1));
        EXPECT_TRUE(turned.placed().contains(mirrored)) << mirrored.toStdString();
    }
    QList<Segment> turnedLines;
    for (const QString& call : turned.lines())
        turnedLines << segmentOf(call);
    ASSERT_EQ(turnedLines.size(), forward.lines().size());
    for (const QString& call : forward.lines()) {
        const Segment m = segmentOf(call, axis);
        const auto hit =
            std::find_if(turnedLines.begin(), turnedLines.end(), [&](const Segment& s) { return near(s, m); });
        EXPECT_NE(hit, turnedLines.end()) << "no mirror of " << call.toStdString();
        if (hit != turnedLines.end())
            turnedLines.erase(hit);
    }
    QStringList mirroredDots;
    for (const QString& call : forward.dotCalls()) {
        const QStringList f = call.split(' ');
        mirroredDots << QStringLiteral("dot %1 %2").arg(int(2 * axis) - f.at(1).toInt()).arg(f.at(2));
    }
    QStringList turnedDots = turned.dotCalls();
    mirroredDots.sort();
    turnedDots.sort();
    EXPECT_EQ(turnedDots, mirroredDots);
}

INSTANTIATE_TEST_SUITE_P(
    RealParts, MirrorCodes,
    testing::Values(MirrorCase{"alpha", kindCode::Alpha, 2, 2.75, 1.25, {"B", "A"}},
                    MirrorCase{"epsilon", kindCode::Epsilon, 2, 2.5, 2, {"B", "A"}},
                    MirrorCase{"gamma", kindCode::Gamma, 2, 2.25, 1.25, {"B", "A"}},
                    MirrorCase{"zeta", kindCode::Zeta, 3, 2.5, 2, {"C", "B", "A"}},
                    MirrorCase{"beta", kindCode::Beta, 3, 3.75, 1.25, {"C", "A", "B"}},
                    MirrorCase{"white_star", kindCode::WhiteStar, 3, 3.5, 2, {"C", "A", "B"}},
                    MirrorCase{"white_diamond", kindCode::WhiteDiamond, 5, 3.5, 2, {"E", "C", "A", "D", "B"}},
                    MirrorCase{"not_less", kindCode::NotLess, 3, 2.5, 2.125, {"C", "A", "B"}},
                    MirrorCase{"proportional", kindCode::Proportional, 4, 2.5, 3, {"D", "B", "A", "C"}},
                    MirrorCase{"all_equal", kindCode::AllEqual, 5, 3.5, 3, {"E", "C", "A", "D", "B"}},
                    MirrorCase{"not_greater", kindCode::NotGreater, 4, 3.5, 3.125, {"D", "B", "A", "C"}},
                    MirrorCase{"intersection", kindCode::Intersection, 5, 3.5, 3.125, {"E", "B", "A", "D", "C"}},
                    MirrorCase{"reversed_tilde", kindCode::ReversedTilde, 6, 3.5, 4, {"F", "D", "B", "A", "E", "C"}}),
    test::ByName());

}  // namespace
}  // namespace qm
