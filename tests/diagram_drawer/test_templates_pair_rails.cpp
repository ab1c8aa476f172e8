// Two three-terminal parts stacked in one column, the first one's middle lead up to a top wire and
// the second one's down to a bottom wire ("ㄡ", "ω", "┌", "┎"). Boxes are drawn in units of
// 96 x 56 px from (30, 30), so quarter and eighth units land on whole pixels.
#include <gtest/gtest.h>

#include <QImage>

#include "blank_members.h"
#include "pair_mirror.h"
#include "part_probe.h"
#include "rendered_check.h"
#include "support/qstring_printer.h"
#include "support/readable_cases.h"

namespace qm {
namespace {

const char16_t kOu = u'\u3121', kOmega = u'\u03c9', kCorner = u'\u250c', kHeavyCorner = u'\u250e';

// Two rheostats and lamps between them; 拟组件1 is a lamp two units wide, 拟组件2 two lamps 1.5 by 2.
void fillRealRig(DrawerRig& rig, char16_t code, const QStringList& members, double width, double height)
{
    rig.parts = {diagramPart("变阻器1", "P"), diagramPart("变阻器2", "Q")};
    for (int i = 1; i <= 6; ++i)
        rig.parts << diagramPart(QStringLiteral("电灯%1").arg(i), QString(QChar('A' + i - 1)));
    rig.table.append({"变阻器1", 0, 0, 0});
    rig.table.append({"变阻器2", 0, 0, 0});
    rig.virtualParts << virtualRecord("拟组件1", kParallelCode, {"电灯5∧"}, 2, 1)
                     << virtualRecord("拟组件2", kParallelCode, {"电灯5∧", "电灯6∧"}, 1.5, 2);
    rig.virtualParts << virtualRecord("拟组件9", kindCodeText(code), members, width, height, {"左", "右"});
}

// ---- exact coordinates ----

struct Exact {
    const char* name;
    char16_t code;
    int members;
    QList<std::pair<int, double>> wide;
    double width, height;
    const char* mark;
    QStringList calls;  // lines and dots in drawing order
};

void PrintTo(const Exact& c, std::ostream* out) { *out << c.name; }

// clang-format off
const Exact kExact[] = {
    {"ou_forward", kOu, 4, {}, 2.75, 2.25, "∧",
     {"line 30 93 54 93", "line 294 93 270 93", "line 54 37 54 149", "line 270 65 270 121", "line 54 37 126 37",
      "line 54 149 126 149", "line 78 65 78 121", "dot 54 93", "dot 270 93"}},
    // Mirrored: the entry rail at the right, the wires running left to the column's centre.
    {"ou_backward", kOu, 4, {}, 2.75, 2.25, "∨",
     {"line 30 93 54 93", "line 294 93 270 93", "line 270 37 270 149", "line 54 65 54 121", "line 270 37 198 37",
      "line 270 149 198 149", "line 246 65 246 121", "dot 270 93", "dot 54 93"}},
    {"omega_forward", kOmega, 3, {}, 2.75, 2.25, "∧",
     {"line 30 93 54 93", "line 294 93 270 93", "line 54 37 54 149", "line 270 65 270 121", "line 54 37 126 37",
      "line 174 65 270 65", "line 78 65 78 121", "line 54 149 222 149", "dot 54 93", "dot 270 93"}},
    // A wide last part: the bottom wire ends over its centre, 0.25 + 0.5·W3 from the left.
    {"omega_backward_wide_last", kOmega, 3, {{3, 2}}, 3.75, 2.25, "∨",
     {"line 30 93 54 93", "line 390 93 366 93", "line 366 37 366 149", "line 54 65 54 121", "line 366 37 294 37",
      "line 246 65 54 65", "line 342 65 342 121", "line 366 149 150 149", "dot 366 93", "dot 54 93"}},
    {"corner_forward", kCorner, 4, {}, 3.75, 2.25, "∧",
     {"line 30 93 54 93", "line 390 93 366 93", "line 54 37 54 149", "line 366 65 366 121", "line 78 65 174 65",
      "line 54 37 222 37", "line 54 149 222 149", "line 78 65 78 121", "line 270 121 366 121", "dot 54 93",
      "dot 366 93"}},
    {"heavy_corner_forward", kHeavyCorner, 5, {}, 3.75, 2.25, "∧",
     {"line 30 93 54 93", "line 390 93 366 93", "line 54 37 54 149", "line 366 65 366 121", "line 78 65 174 65",
      "line 54 37 222 37", "line 54 149 222 149", "line 78 65 78 121", "dot 54 93", "dot 366 93"}},
};
// clang-format on

class PairRailExact : public testing::TestWithParam<Exact> {};

TEST_P(PairRailExact, LinesAndDots)
{
    const Exact& c = GetParam();
    DrawerRig rig;
    fillBlankRig(rig, c.code, c.members, c.width, c.height, c.wide);
    drawWhole(rig, c.mark, c.width, c.height);
    EXPECT_EQ(rig.calls({"line", "dot"}), c.calls);
}

INSTANTIATE_TEST_SUITE_P(Codes, PairRailExact, testing::ValuesIn(kExact), test::ByName());

// The pen is thin for the lines and thick only for the dots.
TEST(PairRailTemplates, PenThickOnlyForTheDots)
{
    DrawerRig rig;
    fillBlankRig(rig, kOu, 4, 2.75, 2.25);
    drawWhole(rig, "∧", 2.75, 2.25);
    const QStringList calls = rig.calls({"pen", "dot"});
    EXPECT_EQ(calls, QStringList({"pen solid 0 #000000", "pen solid 5 #000000", "dot 54 93", "dot 270 93",
                                  "pen solid 0 #000000"}));
}

// Any other entry mark draws the pen change and the two end leads only.
TEST(PairRailTemplates, UnknownMarkDrawsOnlyTheEndLeads)
{
    for (const char16_t code : {kOu, kOmega, kCorner, kHeavyCorner}) {
        DrawerRig rig;
        fillBlankRig(rig, code, 5, 3, 3);
        drawWhole(rig, "◎", 3, 3);
        EXPECT_EQ(rig.calls({"line", "dot", "pen"}),
                  QStringList({"pen solid 0 #000000", "line 30 114 54 114", "line 318 114 294 114"}));
    }
}

// ---- the mirror ----

const MirrorCase kNatural[] = {
    {"ou", kOu, 4, 2.75, 2.25},
    {"omega", kOmega, 3, 2.75, 2.25},
    {"corner", kCorner, 4, 3.75, 2.25},
    {"heavy_corner", kHeavyCorner, 5, 3.75, 2.25},
};

class PairRailMirror : public testing::TestWithParam<MirrorCase> {};

// At the part's own size, "∨" draws the mirror image of "∧" about the box's vertical centre line.
TEST_P(PairRailMirror, MirroredLayoutIsTheMirrorImage) { expectMirrorImage(GetParam(), 9); }

INSTANTIATE_TEST_SUITE_P(Codes, PairRailMirror, testing::ValuesIn(kNatural), test::ByName());

// ---- real members ----

// "ω": the first rheostat (held by its middle end) alone on top, its middle lead up to the top
// wire; the second one's lead down to the bottom wire. Mirrored: the lamp is entered by its other
// end, the rheostats change columns, the calls keep their order.
TEST(PairRailTemplates, OmegaMembersAndMiddleLeads)
{
    const QStringList members = {"变阻器1◎", "电灯1∧", "变阻器2●"};
    DrawerRig rig;
    fillRealRig(rig, kOmega, members, 2.75, 2.25);
    drawWhole(rig, "∧", 2.75, 2.25);
    EXPECT_EQ(partsDrawn(rig), QStringList({"P 78-175 @65 ^37", "A 78-175 @121", "Q 174-271 @121 v149"}));
    rig.canvas.clearCalls();
    drawWhole(rig, "∨", 2.75, 2.25);
    EXPECT_EQ(partsDrawn(rig), QStringList({"P 150-247 @65 ^37", "A 150-247 @121", "Q 54-151 @121 v149"}));
}

// "┎" mirrored calls m3, m4, m1, m5, m2.
TEST(PairRailTemplates, HeavyCornerMirroredCallOrder)
{
    const QStringList members = {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"};
    DrawerRig rig;
    fillRealRig(rig, kHeavyCorner, members, 3.75, 2.25);
    drawWhole(rig, "∨", 3.75, 2.25);
    QStringList labels;
    for (const QString& part : partsDrawn(rig))
        labels << part.section(' ', 0, 0);
    EXPECT_EQ(labels, QStringList({"B", "C", "P", "Q", "A"}));
}

// ---- painted ----

struct Painted {
    char16_t code;
    QStringList members;
    double width, height;
    const char* mark;
    int x, y;
};

// Painted at the sizes the fold rules give: every recorded line black, dots solid, leads meeting
// their symbols, nothing outside the boxes. Set QM_PAIR_RAILS_PNG to keep the picture.
TEST(PairRailTemplatesRendered, PaintsWhatItRecords)
{
    const Painted placed[] = {
        {kOu, {"变阻器1○", "电灯1∧", "拟组件1∧", "变阻器2●"}, 3.75, 2.25, "∧", 30, 30},
        {kOmega, {"变阻器1◎", "拟组件1∧", "变阻器2●"}, 3.75, 2.25, "∨", 450, 30},
        {kCorner, {"变阻器1○", "拟组件2∧", "电灯2∧", "变阻器2●"}, 4.25, 3.25, "∧", 30, 200},
        {kHeavyCorner, {"变阻器1○", "电灯1∧", "电灯2∧", "拟组件1∧", "变阻器2●"}, 4.75, 2.25, "∨", 30, 420},
    };
    DrawerRig rig;
    fillRealRig(rig, kOu, {}, 1, 1);
    rig.pictures.load();
    rig.virtualParts.removeLast();
    for (int i = 0; i < 4; ++i)
        rig.virtualParts << virtualRecord(QStringLiteral("拟组件%1").arg(10 + i), kindCodeText(placed[i].code),
                                          placed[i].members, placed[i].width, placed[i].height, {"左", "右"});
    PainterCanvas canvas(900, 580);
    DiagramContext painter(canvas, rig.pictures, rig.table);
    for (int i = 0; i < 4; ++i) {
        const Painted& p = placed[i];
        const QString terminal = QStringLiteral("拟组件%1").arg(10 + i) + p.mark;
        const double w = p.width * kUnitWidth, h = p.height * kUnitHeight;
        rig.draw(terminal, p.x, p.y, w, h);
        AttachmentList none;
        drawDiagramPart(painter, terminal, none, rig.parts, rig.virtualParts, p.x, p.y, w, h);
    }
    const QImage& img = *canvas.image();
    const QString path = qEnvironmentVariable("QM_PAIR_RAILS_PNG");
    if (!path.isEmpty())
        img.save(path);
    EXPECT_GT(expectRecordingPainted(rig, img), 60);
    int outside = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            bool inside = false;
            for (const Painted& p : placed)
                inside = inside || (x >= p.x && x <= p.x + p.width * kUnitWidth + 1 && y >= p.y &&
                                    y <= p.y + p.height * kUnitHeight + 1);
            if (!inside && img.pixel(x, y) != qRgb(255, 255, 255))
                ++outside;
        }
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace qm
