// Two three-terminal parts stacked in bands with both middle leads up, or in one row with the
// first middle lead down. Boxes are drawn at the part's own size in units of 96 x 56 px from
// (30, 30), so every quarter and eighth of a unit lands on a whole pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QMap>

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

struct LeadsCase {
    const char* name;
    char16_t code;
    int members;
    double width, height;  // the part's own size for members of one unit each
    QStringList lines;  // the template's own lines and dots, in drawing order, for "∧"
};

void PrintTo(const LeadsCase& c, std::ostream* out) { *out << c.name; }

// Members of one grid unit that draw nothing, so the canvas holds only the template's lines.
void fillBlankRig(DrawerRig& rig, char16_t code, int count, double width, double height,
                  const QList<double>& widths = {})
{
    QStringList members;
    for (int i = 1; i <= count; ++i) {
        rig.virtualParts << virtualRecord(QStringLiteral("拟组件%1").arg(i), kBlank, {}, widths.value(i - 1, 1), 1);
        members << QStringLiteral("拟组件%1").arg(i) + (i == 1 || i == count ? "○" : "∧");
    }
    rig.virtualParts << virtualRecord("拟组件9", kindCodeText(code), members, width, height,
                                      {QStringLiteral("左"), QStringLiteral("右")});
}

void drawWhole(DrawerRig& rig, const QString& mark, double width, double height)
{
    rig.draw(QStringLiteral("拟组件9") + mark, 30, 30, width * kUnitWidth, height * kUnitHeight);
}

// A line's two ends in a fixed order, so lines given from either end compare equal.
QString normalised(const QString& call)
{
    QStringList f = call.split(' ');
    if (f.at(0) == "line" &&
        (f.at(3).toInt() < f.at(1).toInt() || (f.at(3) == f.at(1) && f.at(4).toInt() < f.at(2).toInt()))) {
        f.swapItemsAt(1, 3);
        f.swapItemsAt(2, 4);
    }
    return f.join(' ');
}

QStringList normalisedSet(const QStringList& calls)
{
    QStringList out;
    for (const QString& call : calls)
        out << normalised(call);
    out.sort();
    return out;
}

QStringList mirrored(const QStringList& calls, double width)
{
    return mirroredCalls(calls, 2 * 30 + int(width * kUnitWidth));
}

class PairLeadsLines : public testing::TestWithParam<LeadsCase> {};

TEST_P(PairLeadsLines, ForwardLayout)
{
    const LeadsCase& c = GetParam();
    DrawerRig rig;
    fillBlankRig(rig, c.code, c.members, c.width, c.height);
    drawWhole(rig, "∧", c.width, c.height);
    EXPECT_EQ(rig.calls({"line", "dot"}), c.lines);
}

// Members of equal widths fill every column, so "∨" is the exact mirror image (a line may be
// drawn from its other end).
TEST_P(PairLeadsLines, MirroredLayout)
{
    const LeadsCase& c = GetParam();
    DrawerRig rig;
    fillBlankRig(rig, c.code, c.members, c.width, c.height);
    drawWhole(rig, "∨", c.width, c.height);
    EXPECT_EQ(normalisedSet(rig.calls({"line", "dot"})), normalisedSet(mirrored(c.lines, c.width)));
}

TEST_P(PairLeadsLines, UnknownMarkDrawsOnlyTheEndLeads)
{
    const LeadsCase& c = GetParam();
    DrawerRig rig;
    fillBlankRig(rig, c.code, c.members, c.width, c.height);
    drawWhole(rig, "◎", c.width, c.height);
    EXPECT_EQ(rig.calls({"line", "dot"}), c.lines.mid(0, 2));
}

// clang-format off
const LeadsCase kLeadsCases[] = {
    {"dotAbove", u'\u02d9', 5, 4.5, 3,
     {"line 30 114 54 114", "line 462 114 438 114", "line 54 58 54 170", "line 438 114 438 170",
      "line 150 170 438 170", "line 102 114 102 142", "line 102 114 150 114", "line 150 58 294 58",
      "line 294 58 294 86", "dot 54 114", "dot 438 114"}},
    {"ya", u'\u311a', 6, 4.5, 3,
     {"line 30 114 54 114", "line 462 114 438 114", "line 54 58 54 170", "line 438 114 438 170",
      "line 198 114 198 142", "line 198 114 246 114", "line 246 58 390 58", "line 390 58 390 86",
      "dot 54 114", "dot 438 114"}},
    {"ai", u'\u311e', 6, 5.5, 2.125,
     {"line 30 89 54 89", "line 558 89 534 89", "line 54 37 54 121", "line 534 65 534 121",
      "line 198 65 198 93", "line 198 65 246 65", "line 54 37 390 37", "dot 54 89", "dot 534 89"}},
    {"an", u'\u3122', 6, 5.5, 3,
     {"line 30 114 54 114", "line 558 114 534 114", "line 54 58 54 170", "line 534 114 534 170",
      "line 246 170 534 170", "line 198 114 198 142", "line 198 114 246 114", "line 246 58 390 58",
      "line 390 58 390 86", "dot 54 114", "dot 534 114"}},
    {"er", u'\u3126', 6, 4.5, 3,
     {"line 30 114 54 114", "line 462 114 438 114", "line 54 58 54 170", "line 438 114 438 170",
      "line 102 114 102 142", "line 102 114 150 114", "line 150 58 294 58", "line 294 58 294 86",
      "dot 54 114", "dot 438 114"}},
    {"po", u'\u3106', 7, 5.5, 3,
     {"line 30 114 54 114", "line 558 114 534 114", "line 54 58 54 170", "line 534 114 534 170",
      "line 198 114 198 142", "line 198 114 246 114", "line 246 58 390 58", "line 390 58 390 86",
      "dot 54 114", "dot 534 114"}},
    {"te", u'\u310a', 2, 2.5, 1.25,
     {"line 30 65 54 65", "line 270 65 246 65", "line 54 37 54 65", "line 246 93 246 65",
      "line 54 37 198 37", "line 102 93 246 93", "dot 54 65", "dot 246 65"}},
    {"ge", u'\u310d', 3, 3.5, 1.25,
     {"line 30 65 54 65", "line 366 65 342 65", "line 54 37 54 65", "line 342 65 342 93",
      "line 54 37 294 37", "line 198 93 342 93", "dot 54 65", "dot 342 65"}},
    {"ji", u'\u3110', 3, 2.5, 2.125,
     {"line 30 89 54 89", "line 270 89 246 89", "line 54 37 54 89", "line 246 121 246 65",
      "line 54 37 198 37", "line 102 93 102 121", "line 102 121 150 121", "dot 54 65", "dot 246 89"}},
    {"chi", u'\u3114', 4, 3.5, 2.125,
     {"line 30 89 54 89", "line 366 89 342 89", "line 54 37 54 89", "line 342 65 342 121",
      "line 54 37 294 37", "line 198 93 198 121", "line 198 121 246 121", "dot 54 65", "dot 342 89"}},
    {"yi", u'\u3127', 4, 4.5, 1.25,
     {"line 30 65 54 65", "line 462 65 438 65", "line 54 37 54 65", "line 438 65 438 93",
      "line 54 37 294 37", "line 198 93 438 93", "dot 54 65", "dot 438 65"}},
    {"mo", u'\u3107', 5, 4.5, 2.125,
     {"line 30 89 54 89", "line 462 89 438 89", "line 54 37 54 89", "line 438 65 438 121",
      "line 54 37 294 37", "line 198 93 198 121", "line 198 121 246 121", "dot 54 65", "dot 438 89"}},
    {"shi", u'\u3115', 4, 4.5, 1.25,
     {"line 30 65 54 65", "line 462 65 438 65", "line 54 37 54 65", "line 438 65 438 93",
      "line 54 37 390 37", "line 198 93 438 93", "dot 54 65", "dot 438 65"}},
    {"ce", u'\u3118', 4, 3.5, 2.125,
     {"line 30 89 54 89", "line 366 89 342 89", "line 54 37 54 89", "line 342 121 342 65",
      "line 54 37 294 37", "line 102 93 102 121", "line 102 121 150 121", "dot 54 65", "dot 342 89"}},
    {"wu", u'\u3128', 5, 4.5, 2.125,
     {"line 30 89 54 89", "line 462 89 438 89", "line 54 37 54 89", "line 438 65 438 121",
      "line 54 37 390 37", "line 198 93 198 121", "line 198 121 246 121", "dot 54 65", "dot 438 89"}},
    {"au", u'\u3120', 5, 5.5, 1.25,
     {"line 30 65 54 65", "line 558 65 534 65", "line 54 37 54 65", "line 534 65 534 93",
      "line 54 37 390 37", "line 198 93 534 93", "dot 54 65", "dot 534 65"}},
    {"le", u'\u310c', 6, 5.5, 2.125,
     {"line 30 89 54 89", "line 558 89 534 89", "line 54 37 54 89", "line 534 65 534 121",
      "line 54 37 390 37", "line 198 93 198 121", "line 198 121 246 121", "dot 54 65", "dot 534 89"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Codes, PairLeadsLines, testing::ValuesIn(kLeadsCases), test::ByName());

// Rheostats wired on all three ends and lamps; `wide` members (1-based place, grid width) are
// blank virtual parts that take room and draw nothing.
void fillRealRig(DrawerRig& rig, char16_t code, int count, double width, double height,
                 const QMap<int, double>& wide = {})
{
    rig.parts = {diagramPart("变阻器1", "P"), diagramPart("变阻器2", "Q")};
    rig.table.append({"变阻器1", 0, 0, 0});
    rig.table.append({"变阻器2", 0, 0, 0});
    QStringList members;
    for (int i = 1; i <= count; ++i) {
        if (wide.contains(i)) {
            // A virtual member's size is read from the record at the place its name gives.
            const QString name = QStringLiteral("拟组件%1").arg(rig.virtualParts.size() + 1);
            rig.virtualParts << virtualRecord(name, kBlank, {}, wide.value(i), 1);
            members << name + "∧";
        } else if (i == 1 || i == count) {
            members << QStringLiteral("变阻器%1○").arg(i == 1 ? 1 : 2);
        } else {
            rig.parts << diagramPart(QStringLiteral("电灯%1").arg(i), QStringLiteral("L%1").arg(i));
            members << QStringLiteral("电灯%1∧").arg(i);
        }
    }
    rig.virtualParts << virtualRecord("拟组件9", kindCodeText(code), members, width, height,
                                      {QStringLiteral("左"), QStringLiteral("右")});
}

// "ㄚ" with a top member wider than the bottom band's run: mirrored, the first part and the lamp
// after it keep their left alignment in the mirrored left column, and the filler closes the gap
// on the right to the exit rail.
TEST(PairLeadsTemplates, PackedBandKeepsItsLeftAlignmentWhenMirrored)
{
    DrawerRig rig;
    fillRealRig(rig, u'\u311a', 6, 5.5, 3, {{5, 3}});
    drawWhole(rig, "∧", 5.5, 3);
    // Forward: lamp 3, rheostat 1, then the filler to the column's end and lamp 4 stretched over C2.
    EXPECT_EQ(partsDrawn(rig), QStringList({"L3 54-151 @170", "P 150-247 @170 ^142", "L4 342-535 @170",
                                            "L2 342-439 @114", "Q 438-535 @114 ^86"}));
    EXPECT_TRUE(ownLines(rig).contains("line 246 170 342 170"));

    rig.canvas.clearCalls();
    drawWhole(rig, "∨", 5.5, 3);
    // Mirrored calls: lamp 4, rheostat 2, lamp 2, the top member, rheostat 1, lamp 3.
    EXPECT_EQ(partsDrawn(rig), QStringList({"L4 54-247 @170", "Q 54-151 @114 ^86", "L2 150-247 @114",
                                            "P 246-343 @170 ^142", "L3 342-439 @170"}));
    const QStringList lines = ownLines(rig);
    EXPECT_TRUE(lines.contains("line 246 114 294 114"));  // lamp 2's right end to rheostat 1's middle
    EXPECT_TRUE(lines.contains("line 438 170 534 170"));  // the filler after lamp 3
    EXPECT_FALSE(lines.contains("line 246 170 342 170"));
}

// "ㄘ" with a lower member wider than the row's run: mirrored, the second part and the lamp are
// packed from the left, a filler runs on to the first part, whose middle lead still goes down.
TEST(PairLeadsTemplates, PackedRowKeepsItsLeftAlignmentWhenMirrored)
{
    DrawerRig rig;
    fillRealRig(rig, u'\u3118', 4, 4.5, 2.125, {{3, 3}});
    drawWhole(rig, "∨", 4.5, 2.125);
    EXPECT_EQ(partsDrawn(rig), QStringList({"Q 54-151 @65 ^37", "L2 150-247 @65", "P 342-439 @65 v93"}));
    const QStringList lines = ownLines(rig);
    EXPECT_TRUE(lines.contains("line 246 65 342 65"));  // filler from the lamp to the first part
    EXPECT_TRUE(lines.contains("line 102 37 438 37"));  // upper line from the second part's centre
    EXPECT_TRUE(lines.contains("line 342 121 390 121"));  // lower member's end to the middle lead
    EXPECT_TRUE(lines.contains("line 390 121 390 93"));
    EXPECT_EQ(rig.calls({"dot"}), QStringList({"dot 54 89", "dot 438 65"}));

    // Members exactly as wide as their column draw no filler.
    DrawerRig exact;
    fillRealRig(exact, u'\u3118', 4, 3.5, 2.125, {{3, 2}});
    drawWhole(exact, "∨", 3.5, 2.125);
    for (const QString& line : ownLines(exact)) {
        const QStringList f = line.split(' ');
        EXPECT_FALSE(f.at(0) == "line" && f.at(2) == "65" && f.at(4) == "65") << line.toStdString();
    }
}

// A middle band whose middle lies below mid-height: the exit rail runs from the bottom band up to
// mid-height and the exit dot moves to the middle band's middle; mirrored, on the left.
TEST(PairLeadsTemplates, LowMiddleBandMovesTheExitDot)
{
    DrawerRig rig;
    for (int i = 1; i <= 5; ++i)
        rig.virtualParts << virtualRecord(QStringLiteral("拟组件%1").arg(i), kBlank, {}, 1, i == 3 ? 2 : 1);
    rig.virtualParts << virtualRecord("拟组件9", kindCodeText(u'\u02d9'),
                                      {"拟组件1○", "拟组件2∧", "拟组件3∧", "拟组件4∧", "拟组件5○"}, 4.5, 4,
                                      {"左", "右"});
    drawWhole(rig, "∧", 4.5, 4);
    QStringList lines = rig.calls({"line", "dot"});
    EXPECT_TRUE(lines.contains("line 438 226 438 142"));
    EXPECT_EQ(lines.mid(lines.size() - 2), QStringList({"dot 54 142", "dot 438 170"}));
    rig.canvas.clearCalls();
    drawWhole(rig, "∨", 4.5, 4);
    lines = rig.calls({"line", "dot"});
    EXPECT_TRUE(lines.contains("line 54 226 54 142"));
    // The mirror keeps the rows' order: the entry dot's image first.
    EXPECT_EQ(lines.mid(lines.size() - 2), QStringList({"dot 438 142", "dot 54 170"}));

    // At exactly mid-height the rail runs down from the band and the dot stays at mid-height.
    DrawerRig level;
    fillBlankRig(level, u'\u02d9', 5, 4.5, 3);
    drawWhole(level, "∧", 4.5, 3);
    EXPECT_TRUE(level.calls().contains("line 438 114 438 170"));
}

// Mirrored, the members are called in the code's own order, the parts keep their middle lead
// (the first part's down) and face the other way, and the two-terminal members are entered by
// their other end: the free-branch marks show each.
TEST(PairLeadsTemplates, MirroredCallsSidesAndPartners)
{
    DrawerRig rig;
    fillRealRig(rig, u'\u310d', 3, 3.5, 1.25);
    rig.attachments = {{"变阻器1○"}, {"电灯2∧"}};
    drawWhole(rig, "∧", 3.5, 1.25);
    EXPECT_EQ(partsDrawn(rig), QStringList({"L2 54-151 @65", "P 150-247 @65 v93", "Q 246-343 @65 ^37"}));
    // The lamp's "∧" is on its left; rheostat 1 faces left: "○" is its left end, the mark points down.
    EXPECT_EQ(markTicks(rig), QStringList({"line 66 65 66 55", "line 162 65 162 75"}));

    DrawerRig mirrored;
    fillRealRig(mirrored, u'\u310d', 3, 3.5, 1.25);
    mirrored.attachments = {{"变阻器1○"}, {"电灯2∧"}};
    drawWhole(mirrored, "∨", 3.5, 1.25);
    EXPECT_EQ(partsDrawn(mirrored), QStringList({"Q 54-151 @65 ^37", "P 150-247 @65 v93", "L2 246-343 @65"}));
    EXPECT_EQ(markTicks(mirrored), QStringList({"line 234 65 234 55", "line 330 65 330 55"}));
}

// Every three-terminal member of the band codes has its middle lead up, in both drawings; in the
// row codes only the last one.
TEST(PairLeadsTemplates, MiddleLeadDirections)
{
    for (const char16_t code : {u'\u02d9', u'\u311a', u'\u311e', u'\u3122', u'\u3126', u'\u3106', u'\u310a', u'\u3107',
                                u'\u3118', u'\u3128', u'\u3120', u'\u310c'}) {
        const bool bands = code == u'\u02d9' ||
                           (code >= u'\u311a' && code != u'\u3120' && code != u'\u3128' && code != u'\u3127') ||
                           code == u'\u3106';
        const LeadsCase* c = nullptr;
        for (const LeadsCase& k : kLeadsCases)
            if (k.code == code)
                c = &k;
        ASSERT_NE(c, nullptr);
        for (const char* mark : {"∧", "∨"}) {
            DrawerRig rig;
            fillRealRig(rig, code, c->members, c->width, c->height);
            drawWhole(rig, mark, c->width, c->height);
            for (const QString& part : partsDrawn(rig)) {
                if (part.startsWith("P ")) {
                    EXPECT_TRUE(part.contains(bands ? " ^" : " v")) << mark << " " << part.toStdString();
                }
                if (part.startsWith("Q ")) {
                    EXPECT_TRUE(part.contains(" ^")) << mark << " " << part.toStdString();
                }
            }
        }
    }
}

// A record shorter than its code (members or sides missing) draws what it has and no more.
TEST(PairLeadsTemplates, ShortRecordsDrawWhatTheyHave)
{
    for (const LeadsCase& c : kLeadsCases) {
        for (const char* mark : {"∧", "∨"}) {
            DrawerRig rig;
            fillRealRig(rig, c.code, c.members, c.width, c.height);
            rig.virtualParts.last().members = rig.virtualParts.last().members.mid(0, 2);
            rig.virtualParts.last().sides.clear();
            drawWhole(rig, mark, c.width, c.height);
            EXPECT_EQ(rig.pictureCalls().size(), 2) << c.name << " " << mark;
        }
    }
}

// A few of the codes drawn in pixels: every recorded line is black along its length, the dots are
// solid and each symbol's leads meet it. QM_PAIR_LEADS_PNG=path saves the picture.
TEST(PairLeadsTemplates, RenderedInPixels)
{
    struct Placed {
        char16_t code;
        int members;
        double width, height;
        int x, y;
        const char* mark;
    };
    const Placed placed[] = {
        {u'\u311a', 6, 4.5, 3, 20, 20, "∧"},      {u'\u3106', 7, 5.5, 3, 470, 20, "∨"},
        {u'\u310a', 2, 2.5, 1.25, 20, 210, "∧"},  {u'\u3107', 5, 4.5, 2.125, 260, 210, "∨"},
        {u'\u311e', 6, 5.5, 2.125, 20, 350, "∨"}, {u'\u3110', 3, 2.5, 2.125, 560, 350, "∧"},
    };
    DrawerRig rig;
    rig.pictures.load();
    PainterCanvas canvas(1020, 500);
    DiagramContext painter(canvas, rig.pictures, rig.table);
    int n = 0;
    for (const Placed& p : placed) {
        DrawerRig one;
        fillRealRig(one, p.code, p.members, p.width, p.height);
        // Real members only, so the records may take any place.
        VirtualPart v = one.virtualParts.last();
        v.name = QStringLiteral("拟组件%1").arg(++n);
        rig.virtualParts << v;
        rig.parts << one.parts;
        rig.table = one.table;
    }
    n = 0;
    for (const Placed& p : placed) {
        n += 1;
        const QString name = QStringLiteral("拟组件%1").arg(n);
        rig.draw(name + p.mark, p.x, p.y, p.width * 64, p.height * 48);
        AttachmentList none;
        drawDiagramPart(painter, name + p.mark, none, rig.parts, rig.virtualParts, p.x, p.y, p.width * 64,
                        p.height * 48);
    }
    const QImage& img = *canvas.image();
    const QString path = qEnvironmentVariable("QM_PAIR_LEADS_PNG");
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
    EXPECT_GT(lines, 80);
    for (const QString& call : rig.calls({"dot"})) {
        const QStringList f = call.split(' ');
        const int x = f.at(1).toInt(), y = f.at(2).toInt();
        EXPECT_TRUE(black(x - 2, y) && black(x + 2, y) && black(x, y - 2) && black(x, y + 2)) << call.toStdString();
    }
    EXPECT_EQ(rig.pictureCalls().size(), 6 + 7 + 2 + 5 + 6 + 3);
    for (const QString& call : rig.pictureCalls()) {
        const QStringList f = call.split(' ');
        const int x = f.at(1).toInt(), y = f.at(2).toInt();
        EXPECT_TRUE(black(x - 1, y + 12) && black(x + 35, y + 12)) << "leads meet " << call.toStdString();
    }
}

}  // namespace
}  // namespace qm
