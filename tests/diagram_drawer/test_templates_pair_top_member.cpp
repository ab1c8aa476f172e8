// Two rheostats chained middle to end under a top member ("п", "т", "ф", "ц", "ч", "щ", "ъ",
// "ы", "я", "ˇ", "ㄓ"), drawn with 96 x 56 px grid units: exact coordinates for the mirrored
// "п" at both outcomes of the exit rail's test, for "ы" and "ч" laid out row by row both ways,
// and for every code, both ways, at the size its fold rule gives it, that each line the template
// draws is joined at both ends and nothing leaves the box. Set QM_DIAGRAM_PNG to a file name to
// keep the pictures for a look.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>

#include "drawer_rig.h"
#include "part_probe.h"
#include "render_checks.h"
#include "model/components.h"
#include "diagram/fold/fold_helpers.h"
#include "support/qstring_printer.h"

namespace qm {
namespace {

constexpr int kUnitWidth = 96;
constexpr int kUnitHeight = 56;
const QString kPe = kindCodeText(u'\u043f');  // п

// Rheostats P1 (always the first part) and P2 (always the second); lamps A to H; a series pair
// of lamps (2 x 1 units), a parallel pair (1.5 x 2 units) and a series of three (3 x 1) as larger
// members.
DrawerRig pairRig()
{
    DrawerRig rig;
    rig.parts = {diagramPart("变阻器1", "P1"), diagramPart("变阻器2", "P2")};
    for (int i = 1; i <= 8; ++i)
        rig.parts << diagramPart(QStringLiteral("电灯%1").arg(i), QString(QChar('A' + i - 1)));
    rig.table.append({"变阻器1", 0, 0, 0});
    rig.table.append({"变阻器2", 0, 0, 0});
    rig.virtualParts = {virtualRecord("拟组件1", kSeriesCode, {"电灯5∧", "电灯6∧"}, 2, 1),
                        virtualRecord("拟组件2", kParallelCode, {"电灯7∧", "电灯8∧"}, 1.5, 2),
                        virtualRecord("拟组件3", kSeriesCode, {"电灯6∧", "电灯7∧", "电灯8∧"}, 3, 1)};
    return rig;
}

// "п" with real members: T1 under the top lamp, T2 alone in the middle row, whose middle lies
// exactly at mid-height, so the exit rail starts there and its dot sits at mid-height.
TEST(PairTopMemberTemplates, PeBothWays)
{
    DrawerRig rig = pairRig();
    rig.virtualParts << virtualRecord("拟组件4", kPe, {"变阻器1○", "电灯1∧", "变阻器2○"}, 2.5, 3,
                                      {kSideLeft, kSideRight});
    rig.draw("拟组件4∧", 30, 30, 240, 168);
    EXPECT_EQ(partsDrawn(rig), QStringList({"P1 54-151 @170 ^142", "P2 150-247 @114 ^86", "A 54-151 @58"}));
    EXPECT_EQ(ownLines(rig),
              QStringList({"line 30 114 54 114", "line 270 114 246 114", "line 54 58 54 170", "line 246 114 246 170",
                           "line 150 170 246 170", "line 102 114 102 142", "line 102 114 150 114", "line 150 58 198 58",
                           "line 198 58 198 86", "dot 54 114", "dot 246 114"}));

    // Entered by "∨": the mirror image, T2 first, the top member last and entered from its other end.
    rig.canvas.clearCalls();
    rig.attachments = {{"电灯1∨"}};
    rig.draw("拟组件4∨", 30, 30, 240, 168);
    EXPECT_EQ(partsDrawn(rig), QStringList({"P2 54-151 @114 ^86", "P1 150-247 @170 ^142", "A 150-247 @58"}));
    EXPECT_EQ(ownLines(rig),
              QStringList({"line 30 114 54 114", "line 270 114 246 114", "line 246 58 246 170", "line 54 114 54 170",
                           "line 150 170 54 170", "line 198 114 198 142", "line 198 114 150 114", "line 150 58 102 58",
                           "line 102 58 102 86", "dot 246 114", "dot 54 114"}));
    EXPECT_EQ(markTicks(rig).size(), 1);
    EXPECT_TRUE(rig.attachments.at(0).isEmpty());

    // Any other entry mark: the two end leads only.
    for (const char* mark : {"○", "◎", "●"}) {
        DrawerRig bare = pairRig();
        bare.virtualParts = rig.virtualParts;
        bare.draw(QStringLiteral("拟组件4") + mark, 30, 30, 240, 168);
        EXPECT_EQ(bare.calls(), QStringList({"line 30 114 54 114", "line 270 114 246 114"})) << mark;
    }
}

// A top member taller than T1 puts the middle row's middle below mid-height: the exit rail then
// runs from mid-height down and its dot moves to the middle row's middle; entered by "∨" the same
// happens on the left rail and the right rail's dot stays at mid-height. The series pair in the
// middle row reverses its lamps when entered from its other end.
TEST(PairTopMemberTemplates, ExitRailFollowsTheMiddleRow)
{
    DrawerRig rig = pairRig();
    rig.virtualParts << virtualRecord("拟组件4", kPe, {"变阻器1○", "拟组件2∧", "变阻器2○"}, 3, 4,
                                      {kSideLeft, kSideLeft});
    rig.draw("拟组件4∧", 30, 30, 288, 224);
    QStringList own = ownLines(rig);
    EXPECT_TRUE(own.contains("line 294 142 294 226")) << own.join(" | ").toStdString();
    EXPECT_EQ(own.mid(own.size() - 2), QStringList({"dot 54 142", "dot 294 170"}));
    // T1 is stretched to the taller top member's width, the parallel pair's 1.5 units.
    EXPECT_EQ(partsDrawn(rig),
              QStringList({"P1 54-199 @226 ^198", "P2 198-295 @170 ^142", "G 78-175 @58", "H 78-175 @114"}));

    rig.canvas.clearCalls();
    rig.draw("拟组件4∨", 30, 30, 288, 224);
    own = ownLines(rig);
    EXPECT_TRUE(own.contains("line 54 142 54 226")) << own.join(" | ").toStdString();
    EXPECT_EQ(own.mid(own.size() - 2), QStringList({"dot 294 142", "dot 54 170"}));

    // "ц" with T2's right-hand member beside it: the middle row still meets the rail.
    DrawerRig tse = pairRig();
    tse.virtualParts << virtualRecord("拟组件4", kindCodeText(u'\u0446'),
                                      {"变阻器1○", "电灯1∧", "拟组件1∧", "变阻器2○"}, 4.5, 3, {kSideLeft, kSideLeft});
    tse.draw("拟组件4∧", 30, 30, 432, 168);
    EXPECT_EQ(partsDrawn(tse), QStringList({"A 54-151 @58", "P1 54-151 @170 ^142", "P2 150-247 @114 ^86",
                                            "E 246-343 @114", "F 342-439 @114"}));
    own = ownLines(tse);
    EXPECT_TRUE(own.contains("line 438 114 438 170")) << own.join(" | ").toStdString();

    // Mirrored, the series pair at the left rail is entered from its other end: its lamps swap.
    tse.canvas.clearCalls();
    tse.draw("拟组件4∨", 30, 30, 432, 168);
    EXPECT_EQ(partsDrawn(tse), QStringList({"F 54-151 @114", "E 150-247 @114", "P2 246-343 @114 ^86",
                                            "P1 342-439 @170 ^142", "A 342-439 @58"}));
    own = ownLines(tse);
    EXPECT_TRUE(own.contains("line 54 114 54 170")) << own.join(" | ").toStdString();
}

// "ы" with real members, laid out row by row both ways: entered by "∨" the middle row and the
// bottom row's right-hand member start at the left rail, every two-terminal member is entered
// from its other end and the rheostats face the other way (the mark at P1's "○" end moves from
// its left to its right).
TEST(PairTopMemberTemplates, YeruBothWays)
{
    DrawerRig rig = pairRig();
    rig.virtualParts << virtualRecord("拟组件4", kindCodeText(u'\u044b'),
                                      {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "电灯4∧", "变阻器2○"}, 4.5, 3,
                                      {kSideLeft, kSideRight});
    rig.attachments = {{"变阻器1○"}};
    rig.draw("拟组件4∧", 30, 30, 432, 168);
    EXPECT_EQ(partsDrawn(rig), QStringList({"A 54-151 @170", "P1 150-247 @170 ^142", "B 246-439 @170",
                                            "P2 246-343 @114 ^86", "C 54-247 @58", "D 342-439 @114"}));
    EXPECT_EQ(ownLines(rig), QStringList({"line 30 114 54 114", "line 462 114 438 114", "line 54 58 54 170",
                                          "line 438 114 438 170", "line 198 114 198 142", "line 198 114 246 114",
                                          "line 246 58 294 58", "line 294 58 294 86", "dot 54 114", "dot 438 114"}));
    QStringList ticks = markTicks(rig);
    ASSERT_EQ(ticks.size(), 1);
    EXPECT_LT(ticks.at(0).split(' ').at(1).toInt(), 198) << ticks.at(0).toStdString();

    rig.canvas.clearCalls();
    rig.attachments = {{"变阻器1○"}};
    rig.draw("拟组件4∨", 30, 30, 432, 168);
    EXPECT_EQ(partsDrawn(rig), QStringList({"B 54-247 @170", "D 54-151 @114", "P2 150-247 @114 ^86", "C 246-439 @58",
                                            "P1 246-343 @170 ^142", "A 342-439 @170"}));
    EXPECT_EQ(ownLines(rig),
              QStringList({"line 30 114 54 114", "line 462 114 438 114", "line 54 114 54 170", "line 438 58 438 170",
                           "line 198 58 198 86", "line 198 58 246 58", "line 246 114 294 114", "line 294 114 294 142",
                           "dot 54 114", "dot 438 114"}));
    ticks = markTicks(rig);
    ASSERT_EQ(ticks.size(), 1);
    EXPECT_GT(ticks.at(0).split(' ').at(1).toInt(), 294) << ticks.at(0).toStdString();
}

// "ч" under a top member wider than the bottom row's left part: a filler line joins T1's right
// end to the member at the left column's edge; entered by "∨" the row starts at T1's column and
// the filler runs on to the right rail.
TEST(PairTopMemberTemplates, CheFillsTheShortBottomRow)
{
    DrawerRig rig = pairRig();
    rig.virtualParts << virtualRecord("拟组件4", kindCodeText(u'\u0447'),
                                      {"变阻器1○", "电灯1∧", "电灯2∧", "拟组件3∧", "变阻器2○"}, 4.5, 3,
                                      {kSideLeft, kSideLeft});
    rig.draw("拟组件4∧", 30, 30, 432, 168);
    EXPECT_EQ(partsDrawn(rig), QStringList({"A 54-151 @170", "P1 150-247 @170 ^142", "B 342-439 @170",
                                            "P2 342-439 @114 ^86", "F 54-151 @58", "G 150-247 @58", "H 246-343 @58"}));
    EXPECT_EQ(ownLines(rig),
              QStringList({"line 30 114 54 114", "line 462 114 438 114", "line 54 58 54 170", "line 438 114 438 170",
                           "line 246 170 342 170", "line 198 114 198 142", "line 198 114 342 114", "line 342 58 390 58",
                           "line 390 58 390 86", "dot 54 114", "dot 438 114"}));

    rig.canvas.clearCalls();
    rig.draw("拟组件4∨", 30, 30, 432, 168);
    EXPECT_EQ(partsDrawn(rig), QStringList({"B 54-151 @170", "P2 54-151 @114 ^86", "H 150-247 @58", "G 246-343 @58",
                                            "F 342-439 @58", "P1 150-247 @170 ^142", "A 246-343 @170"}));
    EXPECT_EQ(ownLines(rig),
              QStringList({"line 30 114 54 114", "line 462 114 438 114", "line 54 114 54 170", "line 438 58 438 170",
                           "line 102 58 102 86", "line 102 58 150 58", "line 150 114 198 114", "line 198 114 198 142",
                           "line 342 170 438 170", "dot 54 114", "dot 438 114"}));
}

// A record short of members for its code draws its leads only rather than stacking what it has.
TEST(PairTopMemberTemplates, ShortRecordDrawsTheLeadsOnly)
{
    DrawerRig rig = pairRig();
    rig.virtualParts << virtualRecord("拟组件4", kindCodeText(u'\u044b'), {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2○"},
                                      4.5, 3, {kSideLeft, kSideLeft});
    rig.draw("拟组件4∧", 30, 30, 432, 168);
    EXPECT_EQ(rig.calls(), QStringList({"line 30 114 54 114", "line 462 114 438 114"}));
}

// ---- every code at its fold rule's size --------------------------------------------------------

struct Sized {
    QString terminal;
    double w, h;
};

struct CodeCase {
    const char* name;
    char16_t code;
    QStringList members;  // T1 first, T2 last
};

double W(const DrawerRig& rig, const QString& t)
{
    return virtualPartWidth(componentNameOfTerminal(t), rig.virtualParts);
}
double H(const DrawerRig& rig, const QString& t)
{
    return virtualPartHeight(componentNameOfTerminal(t), rig.virtualParts);
}

// The width and height the fold rules give each code, written with the rules' own roles.
std::pair<double, double> ruleSize(const DrawerRig& rig, char16_t code, const QStringList& m)
{
    const auto w = [&](int i) { return W(rig, m.at(i - 1)); };
    const auto h = [&](int i) { return H(rig, m.at(i - 1)); };
    const auto mx = [](double a, double b) { return maxTolerant(a, b); };
    switch (code) {
    case u'\u043f':  // п: A, T, B
        return {mx(w(2), w(1)) + w(3) + 0.5, h(2) + h(1) + h(3)};
    case u'\u0442':  // т: A, P, T, B
        return {mx(w(3), w(2) + w(1)) + w(4) + 0.5, mx(h(2), h(1)) + h(3) + h(4)};
    case u'\u0444':  // ф: A, Q, T, B
        return {mx(w(1), w(3)) + mx(w(2), w(4)) + 0.5, mx(h(2), h(1)) + h(3) + h(4)};
    case u'\u0446':  // ц: A, T, S, B
        return {mx(w(1), w(2)) + w(4) + w(3) + 0.5, h(1) + h(2) + mx(h(4), h(3))};
    case u'\u0447':  // ч: A, P, Q, T, B
        return {mx(w(2) + w(1), w(4)) + mx(w(5), w(3)) + 0.5, maxOfFive(h(1), h(2), h(3)) + h(4) + h(5)};
    case u'\u0449':  // щ: A, P, T, S, B
        return {mx(w(2) + w(1), w(3)) + w(5) + w(4) + 0.5, mx(h(1), h(2)) + h(3) + mx(h(5), h(4))};
    case u'\u044a':  // ъ: A, Q, T, S, B
        return {mx(w(1), w(3)) + mx(w(2), w(5) + w(4)) + 0.5, mx(h(1), h(2)) + h(3) + mx(h(5), h(4))};
    case u'\u044b':
        return {mx(w(2) + w(1), w(4)) + mx(w(6) + w(5), w(3)) + 0.5,
                maxOfFive(h(1), h(2), h(3)) + h(4) + mx(h(6), h(5))};
    case u'\u044f':
        return {mx(w(1), w(3)) + w(2) + w(4) + 0.5, h(1) + h(3) + mx(h(4), h(2))};
    case u'\u02c7':
        return {mx(w(3) + w(1), w(4)) + w(2) + w(5) + 0.5, mx(h(1), h(3)) + h(4) + mx(h(5), h(2))};
    default:  // ㄓ
        return {mx(w(1), w(4)) + mx(w(2) + w(5), w(3)) + 0.5, mx(h(1), h(3)) + h(4) + mx(h(5), h(2))};
    }
}

// Lamps are "电灯k∧"; S is the series pair (2 x 1), Q the parallel pair (1.5 x 2).
QList<CodeCase> codeCases()
{
    const QString T1 = "变阻器1○", T2 = "变阻器2○", S = "拟组件1∧", Q = "拟组件2∧";
    const auto lamp = [](int k) { return QStringLiteral("电灯%1∧").arg(k); };
    return {
        {"п, wide top member", u'\u043f', {T1, S, T2}},
        {"п, tall top member", u'\u043f', {T1, Q, T2}},
        {"т, real", u'\u0442', {T1, lamp(1), lamp(2), T2}},
        {"т, top member wider than the bottom row", u'\u0442', {T1, lamp(1), {}, T2}},
        {"ф, real", u'\u0444', {T1, lamp(1), lamp(2), T2}},
        {"ф, wide member under T2", u'\u0444', {T1, S, lamp(2), T2}},
        {"ц, real", u'\u0446', {T1, lamp(1), lamp(2), T2}},
        {"ц, tall member beside T2", u'\u0446', {T1, lamp(1), Q, T2}},
        {"ч, real", u'\u0447', {T1, lamp(1), lamp(2), lamp(3), T2}},
        {"ч, top member wider than the bottom left part", u'\u0447', {T1, lamp(1), lamp(2), {}, T2}},
        {"щ, real", u'\u0449', {T1, lamp(1), lamp(2), lamp(3), T2}},
        {"щ, wide top member", u'\u0449', {T1, lamp(1), {}, lamp(3), T2}},
        {"ъ, real", u'\u044a', {T1, lamp(1), lamp(2), lamp(3), T2}},
        {"ъ, middle row shorter than the member under it", u'\u044a', {T1, {}, lamp(2), lamp(3), T2}},
        {"ы, real", u'\u044b', {T1, lamp(1), lamp(2), lamp(3), lamp(4), T2}},
        {"ы, both fillers", u'\u044b', {T1, lamp(1), {}, {}, lamp(4), T2}},
        {"я, real", u'\u044f', {T1, lamp(1), lamp(2), T2}},
        {"я, tall link", u'\u044f', {T1, Q, S, T2}},
        {"ˇ, real", u'\u02c7', {T1, lamp(1), lamp(2), lamp(3), T2}},
        {"ˇ, wide top member", u'\u02c7', {T1, lamp(1), lamp(2), {}, T2}},
        {"ㄓ, real", u'\u3113', {T1, lamp(1), lamp(2), lamp(3), T2}},
        {"ㄓ, middle row shorter than the member under it", u'\u3113', {T1, lamp(1), {}, lamp(3), T2}},
    };
}

// A series of three lamps (3 x 1 units) for the member left open in a case: wider than the
// parts beside or under it, so the stretched member or the filler line appears.
QStringList fillIn(const QStringList& members)
{
    QStringList out = members;
    for (QString& m : out)
        if (m.isEmpty())
            m = QStringLiteral("拟组件3∧");
    return out;
}

struct Segment {
    int x1, y1, x2, y2;
    bool touches(int x, int y) const
    {
        const int lx = std::min(x1, x2) - 1, hx = std::max(x1, x2) + 1;
        const int ly = std::min(y1, y2) - 1, hy = std::max(y1, y2) + 1;
        return x >= lx && x <= hx && y >= ly && y <= hy;
    }
};

Segment segmentOf(const QString& call)
{
    const QStringList f = call.split(' ');
    return {f.at(1).toInt(), f.at(2).toInt(), f.at(3).toInt(), f.at(4).toInt()};
}

TEST(PairTopMemberTemplates, EveryCodeJoinedAndInsideItsBox)
{
    DiagramSymbolPictures pictures;
    pictures.load();
    const QList<CodeCase> cases = codeCases();
    QImage sheet(1100, 320 * int(cases.size()), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    int row = 0;
    for (const CodeCase& c : cases) {
        for (const QString& mark : {QStringLiteral("∧"), QStringLiteral("∨")}) {
            SCOPED_TRACE(std::string(c.name) + " " + mark.toStdString());
            DrawerRig rig = pairRig();
            const QStringList members = fillIn(c.members);
            const auto [gw, gh] = ruleSize(rig, c.code, members);
            rig.virtualParts << virtualRecord("拟组件4", kindCodeText(c.code), members, gw, gh,
                                              {kSideLeft, kSideRight});
            const int bx = 20, by = 20;
            const double w = gw * kUnitWidth, h = gh * kUnitHeight;
            rig.draw("拟组件4" + mark, bx, by, w, h);

            // Every real part drawn once: the two rheostats with their middle leads up.
            const QStringList parts = partsDrawn(rig);
            EXPECT_EQ(parts.filter(QRegularExpression("^P[12] .* \\^")).size(), 2) << parts.join(" | ").toStdString();

            // Each end of each line of the template meets another line: a lead, a rail, a member's
            // lead, or the box edge where the part's own leads start.
            const QStringList calls = rig.canvas.calls();
            QList<Segment> all;
            for (const QString& call : calls)
                if (call.startsWith("line "))
                    all << segmentOf(call);
            const QStringList own = ownLines(rig);
            for (const QString& call : own) {
                if (!call.startsWith("line "))
                    continue;
                const Segment s = segmentOf(call);
                for (const auto& [px, py] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
                    if (px == bx || px == bx + int(w))
                        continue;
                    int met = 0;
                    for (const Segment& o : all)
                        if (o.touches(px, py))
                            ++met;
                    EXPECT_GE(met, 2) << call.toStdString() << " loose at " << px << "," << py;
                }
            }
            // Every dot sits where lines meet.
            for (const QString& call : own.filter(QRegularExpression("^dot "))) {
                const QStringList f = call.split(' ');
                int met = 0;
                for (const Segment& o : all)
                    if (o.touches(f.at(1).toInt(), f.at(2).toInt()))
                        ++met;
                EXPECT_GE(met, 2) << call.toStdString();
            }

            PainterCanvas canvas(1100, 320);
            DiagramContext context(canvas, pictures, rig.table);
            AttachmentList none;
            drawDiagramPart(context, "拟组件4" + mark, none, rig.parts, rig.virtualParts, bx, by, w, h, 0, 0, {});
            const QImage& img = *canvas.image();
            const int right = bx + int(w) + 1, bottom = by + int(h) + 1;
            EXPECT_EQ(paintedOutside(img, bx, by, right, bottom), 0);
            for (const QString& call : own.filter(QRegularExpression("^dot "))) {
                const QStringList f = call.split(' ');
                EXPECT_EQ(img.pixel(f.at(1).toInt(), f.at(2).toInt()), qRgb(0, 0, 0)) << call.toStdString();
            }
            if (mark == QStringLiteral("∧"))
                QPainter(&sheet).drawImage(0, 320 * row, img.copy(0, 0, 550, 320));
            else
                QPainter(&sheet).drawImage(550, 320 * row, img.copy(0, 0, 550, 320));
        }
        ++row;
    }
    const QString path = qEnvironmentVariable("QM_DIAGRAM_PNG");
    if (!path.isEmpty())
        sheet.save(QString(path).replace(QStringLiteral(".png"), QStringLiteral("-pair-top-member.png")));
}

}  // namespace
}  // namespace qm
