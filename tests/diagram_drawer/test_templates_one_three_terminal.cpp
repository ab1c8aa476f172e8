#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>

#include "drawer_rig.h"
#include "support/qstring_printer.h"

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
    // Member i replaced by a virtual part: a series group of one lamp, gridW by gridH.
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

QString code(char16_t c)
{
    return kindCodeText(c);
}

// "α" with real parts: every line of the layout at its place, the members between the top and
// the bottom wire, the junction dot last.
TEST(OneThreeTerminalTemplates, AlphaForwardExactly)
{
    OneRig rig(code(u'\u03b1'), 2, 2.75, 1.25);
    rig.drawAs("∧");
    // x 30, y 20, unit 96 x 56, box 264 x 70: mid-height 55.
    const QStringList lines = rig.lines();
    for (const char* own : {"line 30 55 54 55",     // entry lead
                               "line 54 55 54 23",     // up the left rail
                               "line 54 23 126 23",    // top wire to the middle lead
                               "line 126 23 126 27",   // down to member 1's box
                               "line 270 55 294 55",   // exit lead
                               "line 78 55 78 86",     // member 1's left end down
                               "line 270 55 270 86",   // right rail
                               "line 78 86 270 86"})   // bottom wire
        EXPECT_TRUE(lines.contains(own)) << own;
    // Member 1 from 0.5 (78) over W1, member 2 after it, both 0.125 units below the top.
    EXPECT_EQ(rig.placed(), QStringList({"A@126,55", "B@222,55"}));
    EXPECT_EQ(rig.dotCalls(), QStringList({"dot 270 55"}));
    const QStringList all = rig.canvas.calls();
    const int dot = all.indexOf("dot 270 55");
    EXPECT_EQ(all.at(dot - 1), "pen solid 5 #000000");
    EXPECT_EQ(all.at(dot + 1), "pen solid 0 #000000");
}

// The mirror codes entered by "∨": the same picture mirrored about the box's centre line (the
// real parts' right leads reach one pixel past their box, so ends may differ by one pixel).
struct MirrorCase {
    char16_t code;
    int members;
    double width, height;
    QStringList turnedOrder;  // labels in call order entered by "∨"
};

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
        const QString mirrored = QStringLiteral("%1@%2,%3").arg(p.left(1)).arg(int(2 * axis) - f.at(0).toInt()).arg(f.at(1));
        EXPECT_TRUE(turned.placed().contains(mirrored)) << mirrored.toStdString();
    }
    QList<Segment> turnedLines;
    for (const QString& call : turned.lines())
        turnedLines << segmentOf(call);
    ASSERT_EQ(turnedLines.size(), forward.lines().size());
    for (const QString& call : forward.lines()) {
        const Segment m = segmentOf(call, axis);
        const auto hit = std::find_if(turnedLines.begin(), turnedLines.end(), [&](const Segment& s) { return near(s, m); });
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
    testing::Values(MirrorCase{u'\u03b1', 2, 2.75, 1.25, {"B", "A"}}, MirrorCase{u'\u03b5', 2, 2.5, 2, {"B", "A"}},
                    MirrorCase{u'\u03b3', 2, 2.25, 1.25, {"B", "A"}},
                    MirrorCase{u'\u03b6', 3, 2.5, 2, {"C", "B", "A"}},
                    MirrorCase{u'\u03b2', 3, 3.75, 1.25, {"C", "A", "B"}},
                    MirrorCase{u'\u2606', 3, 3.5, 2, {"C", "A", "B"}},
                    MirrorCase{u'\u25c7', 5, 3.5, 2, {"E", "C", "A", "D", "B"}},
                    MirrorCase{u'\u226e', 3, 2.5, 2.125, {"C", "A", "B"}},
                    MirrorCase{u'\u221d', 4, 2.5, 3, {"D", "B", "A", "C"}},
                    MirrorCase{u'\u224c', 5, 3.5, 3, {"E", "C", "A", "D", "B"}},
                    MirrorCase{u'\u226f', 4, 3.5, 3.125, {"D", "B", "A", "C"}},
                    MirrorCase{u'\u2229', 5, 3.5, 3.125, {"E", "B", "A", "D", "C"}},
                    MirrorCase{u'\u223d', 6, 3.5, 4, {"F", "D", "B", "A", "E", "C"}}));

}  // namespace
}  // namespace qm
