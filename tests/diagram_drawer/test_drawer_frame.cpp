#include <gtest/gtest.h>

#include <QRegularExpression>

#include "diagram/drawer/diagram_lines.h"
#include "drawer_rig.h"

namespace qm {
namespace {

TEST(DrawerFrame, BoxMetricsAndEntryMark)
{
    const BoxMetrics m = boxMetrics(300, 112, 2.5, 2);
    EXPECT_DOUBLE_EQ(m.halfWidth, 150);
    EXPECT_DOUBLE_EQ(m.eighthWidth, 37.5);
    EXPECT_DOUBLE_EQ(m.halfHeight, 56);
    EXPECT_DOUBLE_EQ(m.unitX, 120);
    EXPECT_DOUBLE_EQ(m.quarterUnitX, 30);
    EXPECT_DOUBLE_EQ(m.halfUnitX, 60);
    EXPECT_DOUBLE_EQ(m.unitY, 56);
    EXPECT_DOUBLE_EQ(m.sixteenthUnitY, 3.5);
    EXPECT_DOUBLE_EQ(m.eighthUnitY, 7);
    EXPECT_DOUBLE_EQ(m.quarterUnitY, 14);
    EXPECT_EQ(entryMark(QStringLiteral("拟电源1∧")), QStringLiteral("∧"));
    EXPECT_EQ(entryMark(QStringLiteral("变阻器2◎")), QStringLiteral("◎"));
    EXPECT_EQ(entryMark(QString()), QString());
}

// A real part: leads from the box's left edge to 15 px before the centre and from 15 px after it
// to one pixel past the right edge, the symbol centred on the floor of the box's middle.
TEST(DrawerFrame, RealPartLeadsAndSymbol)
{
    DrawerRig rig;
    rig.parts = {diagramPart("电灯1", "L1")};
    rig.draw("电灯1∧", 30, 30, 96.5, 57);
    const QStringList calls = rig.calls({"pen", "line", "picture"});
    EXPECT_EQ(calls.mid(0, 5), QStringList({"pen solid 0 #000000", "pen solid 0 #000000", "line 30 58 63 58",
                                            "line 93 58 127 58", "pen solid 0 #000000"}));
    EXPECT_EQ(rig.pictureCalls(), QStringList({"picture 61 46 34x24"}));
    EXPECT_TRUE(rig.textCalls().contains("text 71 32 L"));
}

// A three-terminal part wired on all three ends gets a middle lead to the top or bottom edge.
TEST(DrawerFrame, FullThreeTerminalPartHasAMiddleLead)
{
    DrawerRig rig;
    rig.parts = {diagramPart("变阻器1", "P1")};
    rig.table.append({"变阻器1", 0, 0, 0});
    rig.draw("变阻器1○", 30, 30, 96, 56);
    EXPECT_TRUE(rig.calls().contains("line 78 30 78 48"));
    rig.canvas.clearCalls();
    rig.draw("变阻器1○", 30, 30, 96, 56, 0, 1);
    EXPECT_TRUE(rig.calls().contains("line 78 86 78 68"));

    // Classified otherwise, it is a two-terminal part: no middle lead.
    rig.canvas.clearCalls();
    rig.table.first().mode = 2;
    rig.draw("变阻器1∧", 30, 30, 96, 56);
    EXPECT_EQ(rig.calls({"line"}), QStringList({"line 30 58 63 58", "line 93 58 127 58"}));
}

struct MarkCase {
    const char* name;
    QString part;
    int mode;  // three-terminal table mode; -1 none
    QString terminal;
    QString attached;  // the branch's node holds this end
    int sourceOpen;
    int middleLeadDown;
    QString side;
    QStringList expected;  // the mark's calls
};

// The numbered mark of a free branch sits at the end of the part that its node holds: grey tick,
// circle and number on the lead (the right lead when that end is entered second); on an open
// source's row a black circle at the box edge; on a three-terminal part by its end and facing.
TEST(DrawerFrame, FreeBranchMarks)
{
    const QString L = kSideLeft, R = kSideRight;
    const QStringList grey = {"pen solid 0 #000000", "pen solid 0 #c0c0c0", "textcolour #c0c0c0"};
    const auto greyMark = [&](QStringList body) {
        return grey + body + QStringList{"pen solid 0 #000000", "textcolour #000000"};
    };
    // Box (30, 30, 96, 56): centre (78, 58), lead middles at 42 and 114, edges at 30 and 126.
    // clang-format off
    const MarkCase cases[] = {
        {"entered end on the left", "电灯1", -1, "电灯1∧", "电灯1∧", 0, 0, {},
         greyMark({"line 42 58 42 48", "brush #ffffff", "ellipse 40 45 45 50", "text 40 33 1"})},
        {"other end on the right", "电灯1", -1, "电灯1∧", "电灯1∨", 0, 0, {},
         greyMark({"line 114 58 114 48", "brush #ffffff", "ellipse 112 45 117 50", "text 112 33 1"})},
        {"entered by ∨, its ∨ end on the left", "电灯1", -1, "电灯1∨", "电灯1∨", 0, 0, {},
         greyMark({"line 42 58 42 48", "brush #ffffff", "ellipse 40 45 45 50", "text 40 33 1"})},
        {"open source row: black circle at the box edge", "开关1", -1, "开关1∨", "开关1∧", 1, 0, {},
         {"pen solid 0 #000000", "pen solid 0 #000000", "textcolour #000000", "brush #ffffff",
          "ellipse 124 56 129 61", "text 124 44 1"}},
        {"middle end, lead up", "变阻器1", 0, "变阻器1○", "变阻器1◎", 0, 0, L,
         greyMark({"line 78 39 88 39", "brush #ffffff", "ellipse 86 37 91 42", "text 93 39 1"})},
        {"middle end, lead down", "变阻器1", 0, "变阻器1○", "变阻器1◎", 1, 1, L,
         greyMark({"line 78 76 88 76", "brush #ffffff", "ellipse 86 74 91 79", "text 93 76 1"})},
        {"left end of a part facing left points down", "变阻器1", 0, "变阻器1○", "变阻器1○", 0, 0, L,
         greyMark({"line 42 58 42 68", "brush #ffffff", "ellipse 40 66 45 71", "text 46 60 1"})},
        {"○ of a part facing right is its right end", "变阻器1", 0, "变阻器1●", "变阻器1○", 0, 0, R,
         greyMark({"line 114 58 114 48", "brush #ffffff", "ellipse 112 45 117 50", "text 118 42 1"})},
        {"● of a part facing left is its right end", "变阻器1", 0, "变阻器1○", "变阻器1●", 0, 0, L,
         greyMark({"line 114 58 114 48", "brush #ffffff", "ellipse 112 45 117 50", "text 118 42 1"})},
        {"● of a part facing right is its left end", "变阻器1", 0, "变阻器1●", "变阻器1●", 0, 0, R,
         greyMark({"line 42 58 42 68", "brush #ffffff", "ellipse 40 66 45 71", "text 46 60 1"})},
    };
    // clang-format on
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        DrawerRig rig;
        if (c.mode >= 0)
            rig.table.append({c.part, c.mode, 0, 0});
        rig.attachments = {{QStringLiteral("电源1∧"), c.attached}};
        rig.draw(c.terminal, 30, 30, 96, 56, c.sourceOpen, c.middleLeadDown, c.side);
        // The mark's calls end the recording, after the symbol.
        const QStringList calls = rig.canvas.calls();
        ASSERT_GE(calls.size(), c.expected.size());
        EXPECT_TRUE(calls.at(calls.size() - c.expected.size() - 1).startsWith("picture "));
        EXPECT_EQ(calls.mid(calls.size() - c.expected.size()), c.expected);
        EXPECT_TRUE(rig.attachments.first().isEmpty());
    }
}

// A three-terminal end while the part faces neither way gets no mark; the record stays for a
// later part. A record naming no end of the part is left alone.
TEST(DrawerFrame, MarksThatDoNotApplyLeaveTheRecord)
{
    DrawerRig rig;
    rig.table.append({"变阻器1", 0, 0, 0});
    rig.attachments = {{"变阻器1○", "电灯1∧"}, {"电灯2∧"}};
    rig.draw("变阻器1○", 30, 30, 96, 56);
    EXPECT_TRUE(rig.calls({"ellipse"}).isEmpty());
    EXPECT_EQ(rig.attachments.at(0), QStringList({"变阻器1○", "电灯1∧"}));
    // The scan goes on past the end that drew nothing, to the lamp's end in the same record.
    rig.draw("电灯1∧", 30, 100, 96, 56);
    EXPECT_EQ(rig.calls({"ellipse"}), QStringList({"ellipse 40 115 45 120"}));
    EXPECT_TRUE(rig.attachments.at(0).isEmpty());
    EXPECT_EQ(rig.attachments.at(1), QStringList({"电灯2∧"}));
}

// Each number is drawn once, at the first drawn end in its node; records are numbered by place.
TEST(DrawerFrame, EachNumberAtTheFirstDrawnEndOfItsNode)
{
    DrawerRig rig;
    rig.virtualParts = {virtualRecord("拟组件1", kSeriesCode, {"电灯1∧", "电灯2∧"}, 2, 1)};
    rig.attachments = {{"电源1∨"}, {"电灯1∨", "电灯2∧"}, {"电灯2∨"}};
    rig.draw("拟组件1∧", 30, 30, 192, 56);
    // Lamp 1 spans 30-126 (right lead middle 114), lamp 2 126-222 (right lead middle 210).
    EXPECT_EQ(rig.textCalls().filter(QRegularExpression("^text \\d+ \\d+ \\d$")),
              QStringList({"text 112 33 2", "text 208 33 3"}));
    EXPECT_EQ(rig.attachments.at(0), QStringList({"电源1∨"}));
    EXPECT_TRUE(rig.attachments.at(1).isEmpty());
    EXPECT_TRUE(rig.attachments.at(2).isEmpty());
}

// Unknown codes draw nothing, one beside the kind codes as much as one far from them; so do a
// malformed record and a record that contains itself.
TEST(DrawerFrame, UnbuiltUnknownAndMalformedCodesDrawNothingAndEnd)
{
    DrawerRig rig;
    rig.virtualParts = {virtualRecord("拟组件1", QString(QChar(0x3012)), {"变阻器1○", "变阻器2○"}, 2, 1),
                        virtualRecord("拟组件2", "Z", {"电灯2∧"}, 1, 1),
                        virtualRecord("拟组件3", kSeriesCode + kParallelCode, {"电灯3∧"}, 1, 1),
                        virtualRecord("拟组件4", kSeriesCode, {"拟组件4∧", "电灯4∧"}, 2, 1),
                        virtualRecord("拟组件5", kBridgeCode, {"电灯5∧"}, 0, 0)};
    for (const char* t : {"拟组件1∧", "拟组件2∧", "拟组件3∧"}) {
        rig.draw(t, 30, 30, 200, 56);
        EXPECT_TRUE(rig.calls().isEmpty()) << t;
    }
    // A missing member, or the other end of one, names no part and draws nothing.
    for (const QString& t : {QString(), kNoPartner}) {
        rig.draw(t, 30, 30, 200, 56);
        EXPECT_TRUE(rig.calls().isEmpty()) << "[" << t.toStdString() << "]";
    }
    rig.draw("拟组件4∧", 30, 30, 200, 56);
    EXPECT_FALSE(rig.pictureCalls().isEmpty());
    // A record of zero size makes its grid unit infinite; members are missing.
    rig.draw("拟组件5∨", 30, 30, 200, 56);
    EXPECT_FALSE(rig.calls({"line"}).isEmpty());
    PainterCanvas canvas(300, 100);
    DiagramContext painter(canvas, rig.pictures, rig.table);
    drawDiagramPart(painter, "拟组件5∧", rig.attachments, rig.parts, rig.virtualParts, 30, 30, 200, 56);
    EXPECT_EQ(canvas.image()->pixel(20, 90), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace qm
