// Two three-terminal parts wired to each other, laid out in one row or in two rows. Boxes are
// drawn at the part's own size in units of 96 x 56 px from (30, 30), so every offset of a quarter
// unit or an eighth of a unit lands on a whole pixel (a sixteenth is cut down).
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>

#include "drawer_rig.h"
#include "part_probe.h"
#include "support/qstring_printer.h"
#include "support/readable_cases.h"

namespace qm {
namespace {

constexpr int kUnitWidth = 96;
constexpr int kUnitHeight = 56;

// A member that takes room but draws nothing: a code no template knows.
const QString kBlank = QStringLiteral("?");

// Two rheostats wired on all three ends and the lamps between them.
// (The rig's context refers to its own canvas, so a rig is filled in place, never returned.)
void fillRealRig(DrawerRig& rig, const QString& code, const QStringList& members, double width, double height,
                 const QStringList& sides)
{
    rig.parts = {diagramPart("变阻器1", "P"), diagramPart("变阻器2", "Q"), diagramPart("电灯1", "A"),
                 diagramPart("电灯2", "B")};
    rig.table.append({"变阻器1", 0, 0, 0});
    rig.table.append({"变阻器2", 0, 0, 0});
    rig.virtualParts << virtualRecord("拟组件9", code, members, width, height, sides);
}

struct OwnLinesCase {
    const char* name;
    char16_t code;
    int members;
    double width, height;  // the part's own size for members of one unit each
    QStringList lines;  // the template's own lines and dots, in drawing order, for "∧"
    QStringList pictures;  // each member's symbol (top-left corner) in calling order, for "∧"
};

void PrintTo(const OwnLinesCase& c, std::ostream* out) { *out << c.name; }

// Members of one grid unit that draw nothing, so the canvas holds only the template's lines.
void fillBlankRig(DrawerRig& rig, const OwnLinesCase& c)
{
    QStringList members;
    for (int i = 1; i <= c.members; ++i) {
        rig.virtualParts << virtualRecord(QStringLiteral("拟组件%1").arg(i), kBlank, {}, 1, 1);
        members << QStringLiteral("拟组件%1").arg(i) + (i == 1 || i == c.members ? "◎" : "∧");
    }
    rig.virtualParts << virtualRecord("拟组件9", kindCodeText(c.code), members, c.width, c.height,
                                      {QStringLiteral("左"), QStringLiteral("右")});
}

void drawWhole(DrawerRig& rig, const QString& mark, double width, double height)
{
    rig.draw(QStringLiteral("拟组件9") + mark, 30, 30, width * kUnitWidth, height * kUnitHeight);
}

class PairOwnLines : public testing::TestWithParam<OwnLinesCase> {};

TEST_P(PairOwnLines, ForwardLayout)
{
    const OwnLinesCase& c = GetParam();
    DrawerRig rig;
    fillBlankRig(rig, c);
    drawWhole(rig, "∧", c.width, c.height);
    EXPECT_EQ(rig.calls({"line", "dot"}), c.lines);
}

// Entered by "∨" the drawing is the mirror image about the box's vertical centre line.
TEST_P(PairOwnLines, MirroredLayout)
{
    const OwnLinesCase& c = GetParam();
    DrawerRig rig;
    fillBlankRig(rig, c);
    drawWhole(rig, "∨", c.width, c.height);
    const int mirrorSum = 2 * 30 + int(c.width * kUnitWidth);
    QStringList expected = mirroredCalls(c.lines, mirrorSum);
    // The end leads keep their order (entry first), so compare as sets.
    QStringList drawn = rig.calls({"line", "dot"});
    drawn.sort();
    expected.sort();
    EXPECT_EQ(drawn, expected);
}

// Any other mark: the end leads alone, and nothing at all for the two codes without them.
TEST_P(PairOwnLines, UnknownMarkDrawsOnlyTheEndLeads)
{
    const OwnLinesCase& c = GetParam();
    DrawerRig rig;
    fillBlankRig(rig, c);
    drawWhole(rig, "◎", c.width, c.height);
    const bool endLeads = c.code != u'\u03b8' && c.code != u'\u03bc';
    EXPECT_EQ(rig.calls({"line", "dot"}), endLeads ? c.lines.mid(0, 2) : QStringList());
}

// clang-format off
const OwnLinesCase kOwnLines[] = {
    {"theta", u'\u03b8', 2, 2, 1.125, {"line 78 37 174 37"}, {"61 49", "157 49"}},
    {"mu", u'\u03bc', 3, 3, 1.125, {"line 78 37 270 37"}, {"61 49", "157 49", "253 49"}},
    {"eta",
     u'\u03b7',
     2,
     3,
     1.25,
     {"line 30 65 54 65", "line 318 65 294 65", "line 54 65 54 37", "line 294 65 294 37", "line 54 37 126 37",
      "line 294 37 222 37", "line 78 65 78 96", "line 270 65 270 96", "line 78 96 270 96"}, {"109 53", "205 53"}},
    {"lambda",
     u'\u03bb',
     3,
     4,
     2.125,
     {"line 30 89 54 89", "line 414 89 390 89", "line 54 89 54 37", "line 390 89 390 37", "line 54 37 126 37",
      "line 174 65 270 65", "line 390 37 318 37", "line 78 65 78 121", "line 366 65 366 121", "line 78 121 174 121",
      "line 366 121 270 121"}, {"109 53", "205 109", "301 53"}},
    {"rho",
     u'\u03c1',
     4,
     4,
     2.125,
     {"line 30 89 54 89", "line 414 89 390 89", "line 54 89 54 37", "line 390 89 390 37", "line 54 37 126 37",
      "line 390 37 318 37", "line 366 65 366 65", "line 78 65 78 121", "line 366 65 366 121"}, {"109 53", "205 53", "301 53", "205 109"}},
    {"nu",
     u'\u03bd',
     3,
     3.5,
     2,
     {"line 30 86 54 86", "line 366 86 342 86", "line 54 86 54 114", "line 342 86 342 114", "line 102 58 102 86",
      "line 102 58 150 58", "line 294 58 294 86", "line 294 58 246 58", "line 150 114 246 114"}, {"85 102", "181 46", "277 102"}},
    {"sigma",
     u'\u03c3',
     4,
     3.5,
     2,
     {"line 30 86 54 86", "line 366 86 342 86", "line 54 86 54 114", "line 342 86 342 114", "line 102 58 102 86",
      "line 102 58 150 58", "line 294 58 294 86", "line 294 58 246 58"}, {"85 102", "181 46", "181 102", "277 102"}},
    {"iota",
     u'\u03b9',
     2,
     2.5,
     2,
     {"line 30 86 54 86", "line 270 86 246 86", "line 54 86 54 58", "line 246 86 246 114", "line 102 86 102 114",
      "line 102 114 150 114", "line 150 58 198 58", "line 198 58 198 86"}, {"85 46", "181 102"}},
    {"xi",
     u'\u03be',
     3,
     3.5,
     2,
     {"line 30 86 54 86", "line 366 86 342 86", "line 54 86 54 58", "line 342 86 342 114", "line 102 86 102 114",
      "line 102 114 246 114", "line 246 58 294 58", "line 294 58 294 86"}, {"85 46", "181 46", "277 102"}},
    {"tau",
     u'\u03c4',
     4,
     3.5,
     2,
     {"line 30 86 54 86", "line 366 86 342 86", "line 54 86 54 58", "line 342 86 342 114", "line 102 86 102 114",
      "line 102 114 150 114", "line 246 58 294 58", "line 294 58 294 86"}, {"85 46", "181 46", "181 102", "277 102"}},
    {"kappa",
     u'\u03ba',
     2,
     2.75,
     2.125,
     {"line 30 89 54 89", "line 294 89 270 89", "line 54 89 54 37", "line 54 37 126 37", "line 78 65 78 121",
      "line 78 121 174 121", "line 174 65 222 65", "line 222 65 222 93", "line 270 121 270 89"}, {"109 53", "205 109"}},
    {"pi",
     u'\u03c0',
     3,
     3.75,
     2.125,
     {"line 30 89 54 89", "line 390 89 366 89", "line 54 89 54 37", "line 54 37 126 37", "line 78 65 78 121",
      "line 78 121 270 121", "line 270 65 318 65", "line 318 65 318 93", "line 366 121 366 89"}, {"109 53", "205 53", "301 109"}},
    {"omicron",
     u'\u03bf',
     3,
     3.75,
     2.125,
     {"line 30 89 54 89", "line 390 89 366 89", "line 54 89 54 37", "line 54 37 126 37", "line 78 65 78 121",
      "line 78 121 174 121", "line 174 65 318 65", "line 318 65 318 93", "line 366 121 366 89"}, {"109 53", "205 109", "301 109"}},
    {"upsilon",
     u'\u03c5',
     4,
     3.75,
     2.125,
     {"line 30 89 54 89", "line 390 89 366 89", "line 54 89 54 37", "line 54 37 126 37", "line 78 65 78 121",
      "line 270 65 318 65", "line 318 65 318 93", "line 366 121 366 89"}, {"109 53", "205 53", "157 109", "301 109"}},
    {"io",
     u'\u0451',
     3,
     3.5,
     3,
     {"line 30 114 54 114", "line 366 114 342 114", "line 54 58 54 170", "line 342 58 342 170", "line 150 58 342 58",
      "line 102 86 102 114", "line 102 114 150 114", "line 294 114 246 114", "line 294 142 294 114",
      "line 54 170 246 170", "dot 54 114", "dot 342 114"}, {"85 46", "181 102", "277 158"}},
};
// clang-format on

// Real parts in the boxes: two rheostats wired on all three ends and lamps between them.
TEST_P(PairOwnLines, MembersInTheirBoxes)
{
    const OwnLinesCase& c = GetParam();
    QStringList members = {"变阻器1○"};
    for (int i = 2; i < c.members; ++i)
        members << QStringLiteral("电灯%1∧").arg(i - 1);
    members << "变阻器2○";
    DrawerRig rig;
    fillRealRig(rig, kindCodeText(c.code), members, c.width, c.height, {"左", "右"});
    drawWhole(rig, "∧", c.width, c.height);
    QStringList expected;
    for (const QString& at : c.pictures)
        expected << "picture " + at + " 34x24";
    EXPECT_EQ(rig.pictureCalls(), expected);

    // Mirrored, each symbol's centre moves to the mirror image of its centre.
    rig.canvas.clearCalls();
    drawWhole(rig, "∨", c.width, c.height);
    const int mirrorSum = 2 * 30 + int(c.width * kUnitWidth);
    QStringList mirrored;
    for (const QString& at : c.pictures)
        mirrored << QStringLiteral("picture %1 %2 34x24")
                        .arg(mirrorSum - at.section(' ', 0, 0).toInt() - 34)
                        .arg(at.section(' ', 1, 1));
    QStringList drawn = rig.pictureCalls();
    drawn.sort();
    mirrored.sort();
    EXPECT_EQ(drawn, mirrored);
}

INSTANTIATE_TEST_SUITE_P(Codes, PairOwnLines, testing::ValuesIn(kOwnLines), test::ByName());

// "ν": the parts in the bottom row, the lamp between their middle leads in the top row. Entered
// by "∨", the second part is drawn first, both parts face the other way and the lamp is entered
// by its other end; the free branches' marks show all three.
TEST(PairTemplates, MirroredCallsSidesAndPartnerTerminals)
{
    const QStringList members = {"变阻器1●", "电灯1∧", "变阻器2●"};
    DrawerRig rig;
    fillRealRig(rig, kindCodeText(u'\u03bd'), members, 3.5, 2, {"右", "左"});
    rig.attachments = {{"变阻器2●", "变阻器1○"}, {"电灯1∨"}};
    drawWhole(rig, "∧", 3.5, 2);
    EXPECT_EQ(rig.pictureCalls(),
              QStringList({"picture 85 102 34x24", "picture 181 46 34x24", "picture 277 102 34x24"}));
    // Each middle lead runs up to its box's top, where the tap takes it on.
    EXPECT_TRUE(rig.calls().contains("line 102 86 102 104"));
    EXPECT_TRUE(rig.calls().contains("line 294 86 294 104"));
    // Rheostat 1 is drawn first and faces right: its "○" end is on its right, the mark points up.
    // The lamp is entered by "∧": its "∨" end is on its right.
    EXPECT_EQ(rig.calls({"ellipse"}), QStringList({"ellipse 136 101 141 106", "ellipse 232 45 237 50"}));

    DrawerRig mirrored;
    fillRealRig(mirrored, kindCodeText(u'\u03bd'), members, 3.5, 2, {"右", "左"});
    mirrored.attachments = {{"变阻器2●", "变阻器1○"}, {"电灯1∨"}};
    drawWhole(mirrored, "∨", 3.5, 2);
    // Rheostat 2 first, now facing right: its "●" end is its left end, the mark points down.
    EXPECT_EQ(mirrored.calls({"ellipse"}), QStringList({"ellipse 64 122 69 127", "ellipse 160 45 165 50"}));
    EXPECT_TRUE(mirrored.attachments.at(0).isEmpty() && mirrored.attachments.at(1).isEmpty());
}

// "ν" entered by "∨" with a wider second part: it takes the left of the bottom row at its own
// width, and the lamp starts right after it.
TEST(PairTemplates, MirroredRowsUseTheirOwnWidths)
{
    DrawerRig rig;
    fillRealRig(rig, kindCodeText(u'\u03bd'), {"变阻器1●", "电灯1∧", "拟组件1◎"}, 4.5, 2, {"右", "左"});
    rig.virtualParts.prepend(virtualRecord("拟组件1", kBlank, {}, 2, 1));
    drawWhole(rig, "∨", 4.5, 2);
    EXPECT_EQ(rig.pictureCalls(), QStringList({"picture 277 46 34x24", "picture 373 102 34x24"}));
    // The wide part's tap rises from its centre and runs right to the lamp's right end.
    EXPECT_TRUE(rig.calls().contains("line 150 58 150 86"));
    EXPECT_TRUE(rig.calls().contains("line 150 58 246 58"));
    // The tap of rheostat 1 rises from its own centre, at its left edge plus half its width.
    EXPECT_TRUE(rig.calls().contains("line 390 58 390 86"));
    EXPECT_TRUE(rig.calls().contains("line 390 58 342 58"));
}

// "ι": the first part's middle lead goes down into the bottom row, the second's up; the mirror
// keeps each part's lead direction.
TEST(PairTemplates, FirstMiddleLeadDown)
{
    const QStringList members = {"变阻器1○", "变阻器2○"};
    for (const char* mark : {"∧", "∨"}) {
        DrawerRig rig;
        fillRealRig(rig, kindCodeText(u'\u03b9'), members, 2.5, 2, {"左", "右"});
        drawWhole(rig, mark, 2.5, 2);
        const QStringList lines = rig.calls({"line"});
        const bool forward = QString(mark) == "∧";
        // Forward, rheostat 1 sits top left with its lead down; mirrored, rheostat 2 comes first,
        // bottom left, with its lead up.
        const QStringList leads = forward ? QStringList{"line 102 86 102 68", "line 198 86 198 104"}
                                          : QStringList{"line 102 86 102 104", "line 198 86 198 68"};
        for (const QString& lead : leads)
            EXPECT_TRUE(lines.contains(lead)) << mark << " " << lead.toStdString();
        EXPECT_EQ(rig.pictureCalls().first(), forward ? "picture 85 46 34x24" : "picture 85 102 34x24");
    }
}

// "ρ" with the lower member wider than the top row: the top row keeps its widths from the entry
// side and a filler at its middle reaches the inner rail on the far side.
TEST(PairTemplates, WideLowerMemberAndFiller)
{
    const QStringList members = {"变阻器1◎", "电灯1∧", "拟组件1∧", "变阻器2◎"};
    DrawerRig rig;
    fillRealRig(rig, kindCodeText(u'\u03c1'), members, 5, 2.125, {"左", "右"});
    rig.virtualParts.prepend(virtualRecord("拟组件1", kBlank, {}, 4, 1));
    drawWhole(rig, "∧", 5, 2.125);
    EXPECT_EQ(rig.pictureCalls(),
              QStringList({"picture 109 53 34x24", "picture 205 53 34x24", "picture 301 53 34x24"}));
    EXPECT_TRUE(rig.calls().contains("line 462 65 366 65"));
    EXPECT_TRUE(rig.calls().contains("line 78 65 78 121"));
    EXPECT_TRUE(rig.calls().contains("line 462 65 462 121"));

    rig.canvas.clearCalls();
    drawWhole(rig, "∨", 5, 2.125);
    // Calls: rheostat 2, the lamp, rheostat 1, the wide member; the top row ends at the right margin.
    EXPECT_EQ(rig.pictureCalls(),
              QStringList({"picture 205 53 34x24", "picture 301 53 34x24", "picture 397 53 34x24"}));
    EXPECT_TRUE(rig.calls().contains("line 78 65 174 65"));
}

// "τ": the tap into the second part's middle lead drops at that part's centre whatever the
// column's widths; the column's members share the widest width.
TEST(PairTemplates, ColumnWidthAndTap)
{
    const QStringList members = {"变阻器1○", "电灯1∧", "拟组件1∧", "变阻器2○"};
    DrawerRig rig;
    fillRealRig(rig, kindCodeText(u'\u03c4'), members, 4.5, 2, {"左", "右"});
    rig.virtualParts.prepend(virtualRecord("拟组件1", kBlank, {}, 2, 1));
    drawWhole(rig, "∧", 4.5, 2);
    // Rheostat 1, the lamp stretched over two units, rheostat 2.
    EXPECT_EQ(rig.pictureCalls(),
              QStringList({"picture 85 46 34x24", "picture 229 46 34x24", "picture 373 102 34x24"}));
    EXPECT_TRUE(rig.calls().contains("line 342 58 390 58"));
    EXPECT_TRUE(rig.calls().contains("line 390 58 390 86"));
    EXPECT_TRUE(rig.calls().contains("line 390 86 390 104"));  // rheostat 2's own middle lead
}

// "ё" is the one code of these with junction dots: last, with the wide pen, then back to 0.
TEST(PairTemplates, DotsComeLastWithTheWidePen)
{
    DrawerRig rig;
    fillRealRig(rig, kindCodeText(u'\u0451'), {"变阻器1○", "电灯1∧", "变阻器2●"}, 3.5, 3, {"左", "左"});
    drawWhole(rig, "∧", 3.5, 3);
    const QStringList calls = rig.calls({"pen", "line", "dot", "picture"});
    EXPECT_EQ(calls.mid(calls.size() - 5), QStringList({"line 54 170 246 170", "pen solid 5 #000000", "dot 54 114",
                                                        "dot 342 114", "pen solid 0 #000000"}));
    // The bottom row: rheostat 2 at the bottom right, its middle lead up to the wire from the lamp.
    EXPECT_EQ(rig.pictureCalls(),
              QStringList({"picture 85 46 34x24", "picture 181 102 34x24", "picture 277 158 34x24"}));
    EXPECT_TRUE(rig.calls().contains("line 102 86 102 68"));  // rheostat 1's lead down
}

// A record shorter than its code (members or sides missing) draws what it has.
TEST(PairTemplates, ShortRecordsDrawWhatTheyHave)
{
    for (const char16_t code : {u'\u03c1', u'\u03c5', u'\u03c3', u'\u03b8'}) {
        for (const char* mark : {"∧", "∨"}) {
            DrawerRig rig;
            fillRealRig(rig, kindCodeText(code), {"变阻器1◎", "电灯1∧"}, 4, 2.125, {});
            drawWhole(rig, mark, 4, 2.125);
            EXPECT_EQ(rig.pictureCalls().size(), 2) << mark;
            DrawerRig empty;
            fillRealRig(empty, kindCodeText(code), {}, 4, 2.125, {});
            drawWhole(empty, mark, 4, 2.125);
            EXPECT_TRUE(empty.pictureCalls().isEmpty());
        }
    }
}

// "θ" and "μ" have no end leads of their own: the members' leads meet the wires of the part around
// them on the row of the box's middle, also where the box's top cuts to whole pixels unevenly.
TEST(PairTemplates, OneRowWithoutLeadsKeepsTheBoxMiddle)
{
    const struct {
        char16_t code;
        QStringList members;
        double width;
    } codes[] = {{u'\u03b8', {"变阻器1○", "变阻器2●"}, 2}, {u'\u03bc', {"变阻器1○", "电灯1∧", "变阻器2●"}, 3}};
    for (const auto& c : codes) {
        for (const double unitY : {44.0, 55.3, 56.0, 60.7}) {
            for (const char* mark : {"∧", "∨"}) {
                DrawerRig rig;
                fillRealRig(rig, kindCodeText(c.code), c.members, c.width, 1.125, {"左", "左"});
                const double h = 1.125 * unitY;
                rig.draw(QStringLiteral("拟组件9") + mark, 31, 31, c.width * kUnitWidth, h);
                const QStringList drawn = partsDrawn(rig);
                ASSERT_EQ(drawn.size(), c.members.size());
                for (const QString& part : drawn)
                    EXPECT_TRUE(part.contains(QStringLiteral(" @%1").arg(int(31 + h / 2))))
                        << qPrintable(part) << " unit " << unitY << " " << mark;
            }
        }
    }
}

// Six of the codes drawn in pixels: every line the recording holds is black in the picture along
// its length, the dots are solid, and each symbol's leads meet it. QM_PAIR_ROWS_PNG=path saves it.
TEST(PairTemplates, RenderedInPixels)
{
    struct Placed {
        char16_t code;
        QStringList members;
        QStringList sides;
        double width, height;
        int x, y;
    };
    const Placed placed[] = {
        {u'\u03b7', {"变阻器1◎", "变阻器2◎"}, {"左", "右"}, 3, 1.25, 30, 30},
        {u'\u03bd', {"变阻器1●", "电灯1∧", "变阻器2●"}, {"右", "左"}, 3.5, 2, 30, 150},
        {u'\u03ba', {"变阻器1◎", "变阻器2○"}, {"左", "右"}, 2.75, 2.125, 30, 320},
        {u'\u03b9', {"变阻器1○", "变阻器2○"}, {"左", "右"}, 2.5, 2, 430, 30},
        {u'\u0451', {"变阻器1○", "电灯1∧", "变阻器2●"}, {"左", "左"}, 3.5, 3, 430, 190},
        {u'\u03c5', {"变阻器1◎", "电灯1∧", "电灯2∧", "变阻器2○"}, {"左", "右"}, 3.75, 2.125, 430, 420},
    };
    DrawerRig rig;
    fillRealRig(rig, kindCodeText(u'\u03b7'), {}, 1, 1, {});
    rig.pictures.load();
    rig.virtualParts.clear();
    for (int i = 0; i < 6; ++i)
        rig.virtualParts << virtualRecord(QStringLiteral("拟组件%1").arg(i + 1), kindCodeText(placed[i].code),
                                          placed[i].members, placed[i].width, placed[i].height, placed[i].sides);
    PainterCanvas canvas(820, 580);
    DiagramContext painter(canvas, rig.pictures, rig.table);
    for (int i = 0; i < 6; ++i) {
        const Placed& p = placed[i];
        // The left column forward, the right column mirrored.
        const QString terminal = QStringLiteral("拟组件%1").arg(i + 1) + (p.x < 400 ? "∧" : "∨");
        rig.draw(terminal, p.x, p.y, p.width * kUnitWidth, p.height * kUnitHeight);
        AttachmentList none;
        drawDiagramPart(painter, terminal, none, rig.parts, rig.virtualParts, p.x, p.y, p.width * kUnitWidth,
                        p.height * kUnitHeight);
    }
    const QImage& img = *canvas.image();
    const QString path = qEnvironmentVariable("QM_PAIR_ROWS_PNG");
    if (!path.isEmpty())
        img.save(path);

    const auto black = [&](int x, int y) { return img.pixel(x, y) == qRgb(0, 0, 0); };
    int lines = 0;
    for (const QString& call : rig.calls({"line"})) {
        const QStringList f = call.split(' ');
        const int x1 = f.at(1).toInt(), y1 = f.at(2).toInt(), x2 = f.at(3).toInt(), y2 = f.at(4).toInt();
        for (int k = 1; k < 4; ++k) {
            const int px = x1 + (x2 - x1) * k / 4, py = y1 + (y2 - y1) * k / 4;
            EXPECT_TRUE(black(px, py)) << call.toStdString() << " at " << px << "," << py;
        }
        ++lines;
    }
    EXPECT_GT(lines, 60);
    for (const QString& call : rig.calls({"dot"})) {
        const QStringList f = call.split(' ');
        const int x = f.at(1).toInt(), y = f.at(2).toInt();
        EXPECT_TRUE(black(x - 2, y) && black(x + 2, y) && black(x, y - 2) && black(x, y + 2)) << call.toStdString();
    }
    for (const QString& call : rig.pictureCalls()) {
        const QStringList f = call.split(' ');
        const int x = f.at(1).toInt(), y = f.at(2).toInt();
        EXPECT_TRUE(black(x - 1, y + 12) && black(x + 35, y + 12)) << "leads meet " << call.toStdString();
    }
}

}  // namespace
}  // namespace qm
