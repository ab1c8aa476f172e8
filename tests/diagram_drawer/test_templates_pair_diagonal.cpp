// Two three-terminal parts joined crosswise through a bridge. Boxes are drawn at the part's own
// size in units of 96 x 56 px from (30, 30), so quarter units land on whole pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstdlib>

#include "pair_mirror.h"
#include "part_probe.h"
#include "rendered_check.h"
#include "support/qstring_printer.h"
#include "support/readable_cases.h"

namespace qm {
namespace {

// ---- exact coordinates ----

TEST(PairDiagonalTemplates, PlainCrossForward)
{
    DrawerRig rig;
    fillBlankRig(rig, u'\u2539', 3, 3.5, 3);  // ┹
    drawWhole(rig, "∧", 3.5, 3);
    EXPECT_EQ(rig.calls({"line", "dot", "pen"}),
              QStringList({"pen solid 0 #000000", "line 30 114 54 114", "line 366 114 342 114", "line 54 58 54 114",
                           "line 342 170 342 114", "line 102 86 102 170", "line 150 58 294 58", "line 102 114 150 114",
                           "line 246 114 294 114", "line 294 58 294 142", "line 102 170 246 170", "pen solid 5 #000000",
                           "dot 102 114", "dot 294 114", "pen solid 0 #000000"}));
}

// "┳": the upper path turns down at the bridge's right end; both dots on the middle row's middle,
// the second at the joint of the bridge and the member after it, in both variants.
TEST(PairDiagonalTemplates, UpperMemberAfterTheJoint)
{
    DrawerRig rig;
    fillBlankRig(rig, u'\u2533', 5, 4.5, 3);
    drawWhole(rig, "∧", 4.5, 3);
    EXPECT_EQ(rig.calls({"line", "dot"}),
              QStringList({"line 30 114 54 114", "line 462 114 438 114", "line 54 58 54 114", "line 438 170 438 114",
                           "line 102 86 102 170", "line 246 58 246 114", "line 102 114 150 114", "line 390 114 342 114",
                           "line 390 114 390 142", "line 102 170 342 170", "dot 102 114", "dot 246 114"}));
    rig.canvas.clearCalls();
    drawWhole(rig, "∨", 4.5, 3);
    EXPECT_EQ(rig.calls({"dot"}), QStringList({"dot 390 114", "dot 246 114"}));
}

// Any other entry mark draws the pen change and the two end leads only.
TEST(PairDiagonalTemplates, UnknownMarkDrawsOnlyTheEndLeads)
{
    for (const char16_t code : {u'\u2539', u'\u2531', u'\u253a', u'\u2532', u'\u253b', u'\u2533', u'\u2544', u'\u253c',
                                u'\u2545', u'\u253d'}) {
        DrawerRig rig;
        fillBlankRig(rig, code, 5, 3, 3);
        drawWhole(rig, "◎", 3, 3);
        EXPECT_EQ(rig.calls({"line", "dot", "pen"}),
                  QStringList({"pen solid 0 #000000", "line 30 114 54 114", "line 318 114 294 114"}));
    }
}

// ---- the mirror ----

struct Natural {
    const char* name;
    char16_t code;
    int members;
    double width;  // the part's own width for members of one unit; every height is 3
};

void PrintTo(const Natural& c, std::ostream* out) { *out << c.name; }

const Natural kNatural[] = {
    {"a", u'\u2539', 3, 3.5}, {"b", u'\u2531', 4, 3.5}, {"c", u'\u253a', 4, 4.5}, {"d", u'\u2532', 5, 4.5},
    {"e", u'\u253b', 5, 3.5}, {"f", u'\u2533', 5, 4.5}, {"g", u'\u2544', 5, 5.5}, {"h", u'\u253c', 6, 4.5},
    {"i", u'\u2545', 6, 5.5}, {"j", u'\u253d', 7, 5.5},
};

class PairDiagonalMirror : public testing::TestWithParam<Natural> {};

// At the part's own size "∨" draws the mirror image of "∧", and every line stays inside the box.
TEST_P(PairDiagonalMirror, MirroredLayoutIsTheMirrorImage)
{
    const Natural& c = GetParam();
    const MirrorDrawings drawings = expectMirrorImage({c.name, c.code, c.members, c.width, 3}, 11);
    for (const QString& call : drawings.forward) {
        const QStringList f = call.split(' ');
        for (int k : {1, 2, 3, 4})
            if (k < f.size()) {
                const int v = f.at(k).toInt();
                EXPECT_TRUE(v >= 30 && v <= 30 + int((k % 2 ? c.width * kUnitWidth : 3 * kUnitHeight)))
                    << call.toStdString();
            }
    }
    EXPECT_EQ(drawings.mirrored.filter(QStringLiteral("dot ")).size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Codes, PairDiagonalMirror, testing::ValuesIn(kNatural), test::ByName());

// ---- real members ----

void fillRealRig(DrawerRig& rig, char16_t code, const QStringList& members, double width, double height)
{
    rig.parts = {diagramPart("变阻器1", "P"), diagramPart("变阻器2", "Q")};
    for (int i = 1; i <= 5; ++i)
        rig.parts << diagramPart(QStringLiteral("电灯%1").arg(i), QString(QChar('A' + i - 1)));
    rig.table.append({"变阻器1", 0, 0, 0});
    rig.table.append({"变阻器2", 0, 0, 0});
    rig.virtualParts << virtualRecord("拟组件9", kindCodeText(code), members, width, height, {"左", "右"});
}

// "┹" entered by "∨": the second rheostat first at the left with its middle lead up, the bridge
// entered by its other end, the first rheostat last at the right with its middle lead down.
TEST(PairDiagonalTemplates, MirroredCallOrderAndLeads)
{
    DrawerRig rig;
    fillRealRig(rig, u'\u2539', {"变阻器1○", "电灯1∧", "变阻器2●"}, 3.5, 3);
    drawWhole(rig, "∧", 3.5, 3);
    const QStringList forward = partsDrawn(rig);
    rig.canvas.clearCalls();
    drawWhole(rig, "∨", 3.5, 3);
    const QStringList backward = partsDrawn(rig);
    ASSERT_EQ(forward.size(), 3);
    ASSERT_EQ(backward.size(), 3);
    EXPECT_TRUE(forward.at(0).startsWith("P 54-")) << forward.at(0).toStdString();
    EXPECT_TRUE(forward.at(0).endsWith("v86")) << forward.at(0).toStdString();
    EXPECT_TRUE(forward.at(2).startsWith("Q 246-")) << forward.at(2).toStdString();
    EXPECT_TRUE(forward.at(2).endsWith("^142")) << forward.at(2).toStdString();
    EXPECT_TRUE(backward.at(0).startsWith("Q 54-")) << backward.at(0).toStdString();
    EXPECT_TRUE(backward.at(0).endsWith("^142")) << backward.at(0).toStdString();
    EXPECT_TRUE(backward.at(1).startsWith("A 150-")) << backward.at(1).toStdString();
    EXPECT_TRUE(backward.at(2).startsWith("P 246-")) << backward.at(2).toStdString();
    EXPECT_TRUE(backward.at(2).endsWith("v86")) << backward.at(2).toStdString();
    // The entry rail now runs from the bottom row's middle, the exit rail from the top row's.
    EXPECT_TRUE(rig.calls({"line"}).contains("line 54 170 54 114"));
    EXPECT_TRUE(rig.calls({"line"}).contains("line 342 58 342 114"));
}

// Painted: every recorded line black, nothing outside the box. Set QM_DIAGRAM_PNG to keep a look.
TEST(PairDiagonalTemplatesRendered, PaintsWhatItRecords)
{
    const char16_t code = u'\u253d';  // ┽
    const QStringList members = {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "电灯4∧", "电灯5∧", "变阻器2●"};
    QImage sheet(2 * 620, 240, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    int column = 0;
    for (const char* mark : {"∧", "∨"}) {
        DrawerRig rig;
        fillRealRig(rig, code, members, 5.5, 3);
        drawWhole(rig, mark, 5.5, 3);
        PainterCanvas canvas(620, 240);
        DiagramContext context(canvas, rig.pictures, rig.table);
        AttachmentList attachments;
        drawDiagramPart(context, QStringLiteral("拟组件9") + mark, attachments, rig.parts, rig.virtualParts, 30, 30,
                        5.5 * kUnitWidth, 3 * kUnitHeight);
        const QImage& img = *canvas.image();
        EXPECT_GE(expectRecordingPainted(rig, img), 20) << mark;
        EXPECT_EQ(rig.pictureCalls().size(), 7);
        int outside = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != qRgb(255, 255, 255) &&
                    (x < 30 || x > 30 + 528 + 1 || y < 30 || y > 30 + 168 + 1))
                    ++outside;
        EXPECT_EQ(outside, 0) << mark;
        QPainter(&sheet).drawImage(620 * column++, 0, img);
    }
    const QString path = qEnvironmentVariable("QM_DIAGRAM_PNG");
    if (!path.isEmpty())
        sheet.save(QString(path).replace(QStringLiteral(".png"), QStringLiteral("-pair-diagonal.png")));
}

}  // namespace
}  // namespace qm
