// Two three-terminal parts stacked in two bands under a top member, the exit lead joining the
// bands through a centre rail ("φ", "└", "┕", "┖", "┏" with a bottom wire; "ㄥ", "ψ", "┍", "┗",
// "┘" with a bottom member). Boxes are drawn in units of 96 x 56 px from (30, 30).
#include <gtest/gtest.h>

#include <QImage>

#include "pair_mirror.h"
#include "part_probe.h"
#include "rendered_check.h"
#include "support/qstring_printer.h"
#include "support/readable_cases.h"

namespace qm {
namespace {

const char16_t kPhi = u'\u03c6', kUpRight = u'\u2514', kUpRightHeavy = u'\u2515', kUpHeavyRight = u'\u2516',
               kDownRightHeavy = u'\u250f', kEng = u'\u3125', kPsi = u'\u03c8', kDownRight = u'\u250d',
               kUpRightBothHeavy = u'\u2517', kUpLeft = u'\u2518';

struct Size {
    int place;
    double width, height;
};

// Members that take room but draw nothing, one grid unit unless given a size of their own.
void fillSizedRig(DrawerRig& rig, char16_t code, int count, double width, double height, const QList<Size>& sizes)
{
    QStringList members;
    for (int i = 1; i <= count; ++i) {
        double w = 1, h = 1;
        for (const Size& s : sizes)
            if (s.place == i) {
                w = s.width;
                h = s.height;
            }
        rig.virtualParts << virtualRecord(QStringLiteral("拟组件%1").arg(i), kBlank, {}, w, h);
        members << QStringLiteral("拟组件%1").arg(i) + (i == 1 || i == count ? "○" : "∧");
    }
    rig.virtualParts << virtualRecord("拟组件9", kindCodeText(code), members, width, height, {"左", "右"});
}

// ---- exact coordinates ----

TEST(PairCentreRailTemplates, TwoPointForward)
{
    DrawerRig rig;
    fillBlankRig(rig, kPhi, 5, 3.5, 3.125);
    drawWhole(rig, "∧", 3.5, 3.125);
    EXPECT_EQ(rig.calls({"line", "dot"}),
              QStringList({"line 30 117 54 117", "line 366 117 342 117", "line 54 58 54 198", "line 342 114 342 170",
                           "line 150 58 198 58", "line 198 58 198 86", "line 150 114 150 170", "line 54 198 198 198",
                           "dot 54 117", "dot 342 117"}));
}

TEST(PairCentreRailTemplates, ThreePointBothWays)
{
    DrawerRig rig;
    fillBlankRig(rig, kEng, 5, 3.5, 4);
    drawWhole(rig, "∧", 3.5, 4);
    EXPECT_EQ(rig.calls({"line", "dot"}),
              QStringList({"line 30 142 54 142", "line 366 142 342 142", "line 54 58 54 226", "line 342 114 342 170",
                           "line 150 58 198 58", "line 198 58 198 86", "line 150 114 150 170", "line 150 226 198 226",
                           "line 198 198 198 226", "line 246 170 342 170", "dot 54 142", "dot 342 142"}));
    // Mirrored: the entry rail and the centre rail change places; the entry dot comes first.
    rig.canvas.clearCalls();
    drawWhole(rig, "∨", 3.5, 4);
    EXPECT_EQ(rig.calls({"line", "dot"}),
              QStringList({"line 30 142 54 142", "line 366 142 342 142", "line 342 58 342 226", "line 54 114 54 170",
                           "line 246 58 198 58", "line 198 58 198 86", "line 246 114 246 170", "line 246 226 198 226",
                           "line 198 198 198 226", "line 150 170 54 170", "dot 342 142", "dot 54 142"}));
}

// Where mid-height lies between the bands decides the centre rail's ends and its dot.
struct RailCase {
    const char* name;
    char16_t code;
    int members;
    QList<Size> sizes;
    double width, height;
    const char* mark;
    const char* rail;
    const char* railDot;
};

void PrintTo(const RailCase& c, std::ostream* out) { *out << c.name; }

const RailCase kRailCases[] = {
    // A tall top member pushes the upper band's middle below mid-height.
    {"two_point_tall_top", kPhi, 5, {{2, 1, 3}}, 3.5, 5.125, "∧", "line 342 173 342 282", "dot 342 226"},
    {"two_point_tall_top_mirrored", kPhi, 5, {{2, 1, 3}}, 3.5, 5.125, "∨", "line 54 173 54 282", "dot 54 226"},
    // A deep bottom member lifts both bands above mid-height.
    {"three_point_deep_bottom", kEng, 5, {{4, 1, 3}}, 3.5, 6, "∧", "line 342 114 342 198", "dot 342 170"},
    {"three_point_tall_top", kEng, 5, {{2, 1, 3}}, 3.5, 6, "∧", "line 342 198 342 282", "dot 342 226"},
    {"three_point_deep_bottom_mirrored", kPsi, 6, {{4, 1, 3}}, 3.5, 6, "∨", "line 54 114 54 198", "dot 54 170"},
};

class PairCentreRailCases : public testing::TestWithParam<RailCase> {};

TEST_P(PairCentreRailCases, RailEndsAndDot)
{
    const RailCase& c = GetParam();
    DrawerRig rig;
    fillSizedRig(rig, c.code, c.members, c.width, c.height, c.sizes);
    drawWhole(rig, c.mark, c.width, c.height);
    const QStringList calls = rig.calls({"line", "dot"});
    ASSERT_GE(calls.size(), 4);
    EXPECT_EQ(calls.at(3), c.rail);
    EXPECT_EQ(calls.last(), c.railDot);
}

INSTANTIATE_TEST_SUITE_P(Cases, PairCentreRailCases, testing::ValuesIn(kRailCases), test::ByName());

TEST(PairCentreRailTemplates, UnknownMarkDrawsOnlyTheEndLeads)
{
    for (const char16_t code : {kPhi, kUpRight, kUpRightHeavy, kUpHeavyRight, kDownRightHeavy, kEng, kPsi, kDownRight,
                                kUpRightBothHeavy, kUpLeft}) {
        DrawerRig rig;
        fillBlankRig(rig, code, 7, 3, 3);
        drawWhole(rig, "◎", 3, 3);
        EXPECT_EQ(rig.calls({"line", "dot", "pen"}),
                  QStringList({"pen solid 0 #000000", "line 30 114 54 114", "line 318 114 294 114"}));
    }
}

// ---- the mirror and the call order ----

struct Natural {
    const char* name;
    char16_t code;
    int members;
    double width, height;
    QStringList mirroredLabels;  // members A.. in the order "∨" calls them
};

void PrintTo(const Natural& c, std::ostream* out) { *out << c.name; }

// Members are lamps A, B, ... except the first and last, the rheostats P and Q.
const Natural kNatural[] = {
    {"phi", kPhi, 5, 3.5, 3.125, {"B", "C", "P", "Q", "A"}},
    {"up_right", kUpRight, 4, 3.5, 3.125, {"P", "Q", "A", "B"}},
    {"up_right_heavy", kUpRightHeavy, 5, 4.5, 3.125, {"C", "P", "Q", "A", "B"}},
    {"up_heavy_right", kUpHeavyRight, 5, 4.5, 3.125, {"C", "Q", "A", "P", "B"}},
    {"down_right_heavy", kDownRightHeavy, 6, 4.5, 3.125, {"C", "D", "P", "Q", "A", "B"}},
    {"eng", kEng, 5, 3.5, 4, {"B", "P", "Q", "A", "C"}},
    {"psi", kPsi, 6, 3.5, 4, {"B", "D", "P", "Q", "A", "C"}},
    {"down_right", kDownRight, 5, 3.5, 4, {"P", "Q", "A", "B", "C"}},
    {"up_right_both_heavy", kUpRightBothHeavy, 6, 4.5, 4, {"C", "P", "Q", "A", "B", "D"}},
    {"up_left", kUpLeft, 7, 4.5, 4, {"C", "E", "P", "Q", "A", "B", "D"}},
};

void fillRealRig(DrawerRig& rig, const Natural& c)
{
    rig.parts = {diagramPart("变阻器1", "P"), diagramPart("变阻器2", "Q")};
    rig.table.append({"变阻器1", 0, 0, 0});
    rig.table.append({"变阻器2", 0, 0, 0});
    QStringList members{"变阻器1○"};
    for (int i = 1; i <= c.members - 2; ++i) {
        rig.parts << diagramPart(QStringLiteral("电灯%1").arg(i), QString(QChar('A' + i - 1)));
        members << QStringLiteral("电灯%1∧").arg(i);
    }
    members << "变阻器2●";
    rig.virtualParts << virtualRecord("拟组件9", kindCodeText(c.code), members, c.width, c.height, {"左", "右"});
}

class PairCentreRailMirror : public testing::TestWithParam<Natural> {};

// At the part's own size, "∨" draws the mirror image of "∧" and calls the members in its order.
TEST_P(PairCentreRailMirror, MirroredLayoutIsTheMirrorImage)
{
    const Natural& c = GetParam();
    expectMirrorImage({c.name, c.code, c.members, c.width, c.height}, 10);

    DrawerRig real;
    fillRealRig(real, c);
    drawWhole(real, "∨", c.width, c.height);
    QStringList labels;
    for (const QString& part : partsDrawn(real))
        labels << part.section(' ', 0, 0);
    EXPECT_EQ(labels, c.mirroredLabels);
}

INSTANTIATE_TEST_SUITE_P(Codes, PairCentreRailMirror, testing::ValuesIn(kNatural), test::ByName());

// The middle leads: the first part's up to the top member's wire, the second part's down.
TEST(PairCentreRailTemplates, MiddleLeads)
{
    DrawerRig rig;
    fillRealRig(rig, kNatural[0]);
    drawWhole(rig, "∧", 3.5, 3.125);
    EXPECT_EQ(partsDrawn(rig), QStringList({"A 54-151 @58", "P 150-247 @114 ^86", "B 246-343 @114",
                                            "Q 150-247 @170 v198", "C 246-343 @170"}));
}

// ---- painted ----

TEST(PairCentreRailTemplatesRendered, PaintsWhatItRecords)
{
    const int origins[][2] = {{30, 30}, {500, 30}, {30, 300}, {500, 300}};
    const int picks[] = {0, 3, 5, 9};
    const char* marks[] = {"∧", "∨", "∨", "∧"};
    DrawerRig rig;
    rig.pictures.load();
    PainterCanvas canvas(1000, 600);
    DiagramContext painter(canvas, rig.pictures, rig.table);
    for (int i = 0; i < 4; ++i) {
        DrawerRig one;
        fillRealRig(one, kNatural[picks[i]]);
        rig.parts = one.parts;
        rig.table = one.table;
        rig.virtualParts = one.virtualParts;
        const Natural& c = kNatural[picks[i]];
        const double w = c.width * kUnitWidth, h = c.height * kUnitHeight;
        rig.draw(QStringLiteral("拟组件9") + marks[i], origins[i][0], origins[i][1], w, h);
        AttachmentList none;
        drawDiagramPart(painter, QStringLiteral("拟组件9") + marks[i], none, rig.parts, rig.virtualParts, origins[i][0],
                        origins[i][1], w, h);
    }
    const QImage& img = *canvas.image();
    const QString path = qEnvironmentVariable("QM_PAIR_CENTRE_RAIL_PNG");
    if (!path.isEmpty())
        img.save(path);
    EXPECT_GT(expectRecordingPainted(rig, img), 40);
}

}  // namespace
}  // namespace qm
