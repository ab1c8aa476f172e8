// Three-terminal parts folded by the fold rules from small netlists and painted at the size the
// rule gives them: every pixel stays inside the part's box (the right lead may reach one pixel
// past it), the junction dots are black, and each member's leads meet its picture. Set
// QM_DIAGRAM_PNG to a file name to keep the pictures for a look.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "diagram/drawer/diagram_lines.h"
#include "diagram/rules/branch_composites.h"
#include "diagram/rules/three_terminal_branches.h"
#include "diagram/rules/three_terminal_junctions.h"
#include "diagram/rules/three_terminal_patterns.h"
#include "drawer_rig.h"
#include "render_checks.h"
#include "model/components.h"
#include "diagram/fold/layout_folds.h"
#include "support/qstring_printer.h"

namespace qm {
namespace {

// Grid unit sizes in pixels; a record's width and height in units are multiplied by these to give
// the part's box. For example, 2.5 x 2.25 units gives a 240 x 126 px box.
constexpr int kUnitWidth = 96;
constexpr int kUnitHeight = 56;

using Rule = bool (*)(NodeList&, VirtualPartTable&, int&);

// A "$" whose right end later carries a hanging parallel pair turns into a "~" of the composite
// rule, which must leave room for the quarter unit of lead the template draws.
bool branchThenComposite(NodeList& nodes, VirtualPartTable& virtualParts, int& counter)
{
    // Three folds run in order: the branch fold makes the three-terminal part, the parallel fold
    // merges the lamps hanging from its right end, and the composite fold joins the two. Only the
    // composite fold's result is returned, so the test's check on the rule's result covers that
    // last step alone.
    foldThreeTerminalBranches(nodes, virtualParts, counter);
    foldParallel(nodes, FoldMode::Layout, virtualParts, counter);
    return foldBranchComposites(nodes, virtualParts, counter);
}

// One netlist, the rule that must fold it, and how to draw the result. code is the kind the made
// record must carry, entry is the end mark appended to that record's name, and side and
// middleLeadDown go straight to drawDiagramPart.
struct RenderCase {
    const char* name;
    Rule rule;
    NodeList nodes;
    char16_t code;  // what the rule must make
    QString entry;  // the made part's end it is entered by
    QString side;
    int middleLeadDown;
};

// Three rheostats P1 to P3 and six lamps; 'A' + i - 1 labels the lamps A for i = 1 through F for i
// = 6.
QList<Component> renderParts()
{
    QList<Component> parts;
    for (int i = 1; i <= 3; ++i)
        parts << diagramPart(QStringLiteral("变阻器%1").arg(i), QStringLiteral("P%1").arg(i));
    for (int i = 1; i <= 6; ++i)
        parts << diagramPart(QStringLiteral("电灯%1").arg(i), QString(QChar('A' + i - 1)));
    return parts;
}

QList<RenderCase> renderCases()
{
    // Each node is one group of joined terminals: ○, ◎ and ● mark the rheostat ends, ∧ and ∨ the
    // lamp ends. An empty side is passed through as it stands.
    const QString L = kSideLeft;
    // clang-format off
    return {
        {"three rheostats in parallel", foldThreeTerminalPatterns,
         {{{"变阻器1○", "变阻器2○", "变阻器3●", "电灯1∧"}},
          {{"变阻器1◎", "变阻器2◎", "变阻器3◎", "电灯2∧"}},
          {{"变阻器1●", "变阻器2●", "变阻器3○", "电灯3∧"}}},
         u'\u2261', "○", L, 0},
        {"two in parallel with the middle lead down", foldThreeTerminalPatterns,
         {{{"变阻器1○", "变阻器2○", "电灯1∧"}}, {{"变阻器1◎", "变阻器2◎", "电灯2∧"}}, {{"变阻器1●", "变阻器2●", "电灯3∧"}}},
         u'\u2261', "○", L, 1},
        {"two in parallel, one outer end alone", foldThreeTerminalPatterns,
         {{{"变阻器1○", "变阻器2○"}}, {{"变阻器1◎", "变阻器2◎", "电灯1∧"}}, {{"变阻器1●", "变阻器2●", "电灯1∨"}}},
         u'\u002f', "∨", {}, 0},
        {"a lamp hanging at the left end", foldThreeTerminalBranches,
         {{{"变阻器1○", "电灯1∧"}}, {{"变阻器1◎", "电灯2∧"}}, {{"变阻器1●", "电灯2∨"}}}, u'\u0021', "∨", {}, 0},
        {"a lamp hanging at the middle", foldThreeTerminalBranches,
         {{{"变阻器1○", "电灯2∧"}}, {{"变阻器1◎", "电灯1∧"}}, {{"变阻器1●", "电灯2∨"}}}, u'\u0024', "∧", {}, 0},
        {"lamps hanging at both outer ends", foldThreeTerminalBranches,
         {{{"变阻器1○", "电灯1∧"}}, {{"变阻器1◎", "电灯3∧", "电灯4∧"}}, {{"变阻器1●", "电灯2∧"}}}, u'\u005e', "∧", {}, 0},
        {"lamps hanging at the middle and the right end", foldThreeTerminalBranches,
         {{{"变阻器1○", "电灯3∧", "电灯4∧"}}, {{"变阻器1◎", "电灯1∧"}}, {{"变阻器1●", "电灯2∧"}}}, u'\u007e', "∧", {}, 0},
        {"a hanging pair joined to the middle-branch part's right end", branchThenComposite,
         {{{"变阻器1○", "电灯5∧", "电灯6∧"}}, {{"变阻器1◎", "电灯1∧"}}, {{"变阻器1●", "电灯2∧", "电灯4∧"}},
          {{"电灯2∨", "电灯4∨"}}},
         u'\u007e', "∧", {}, 0},
        {"lamps across all three pairs of ends", foldThreeTerminalJunctions,
         {{{"变阻器1○", "电灯1∧", "电灯2∧", "电灯4∧"}},
          {{"变阻器1◎", "电灯2∨", "电灯3∧"}},
          {{"变阻器1●", "电灯1∨", "电灯3∨"}}},
         u'\u2542', "○", L, 0},
        {"lamps across the outer ends and the left half, facing right, lead down", foldThreeTerminalJunctions,
         {{{"变阻器1○", "电灯1∧", "电灯2∧", "电灯4∧"}}, {{"变阻器1◎", "电灯2∨"}}, {{"变阻器1●", "电灯1∨"}}},
         u'\u2541', "●", kSideRight, 1},
        {"a lamp across the middle and the right end", foldThreeTerminalJunctions,
         {{{"变阻器1○", "电灯4∧"}}, {{"变阻器1◎", "电灯3∧"}}, {{"变阻器1●", "电灯3∨"}}}, u'\u2546', "○", L, 0},
    };
    // clang-format on
}

TEST(ThreeTerminalTemplatesRendered, FoldedPartsFillTheirBoxes)
{
    DiagramSymbolPictures pictures;
    pictures.load();
    // One zeroed use record per rheostat, shared by both drawing contexts below.
    OneBasedList<ThreeTerminalUse> table;
    for (int i = 1; i <= 3; ++i)
        table.append({QStringLiteral("变阻器%1").arg(i), 0, 0, 0});
    const QList<Component> parts = renderParts();
    const QList<RenderCase> cases = renderCases();
    // One 520 x 300 strip per case, stacked downwards, so the sheet grows with the case count.
    QImage sheet(520, 300 * int(cases.size()), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    int row = 0;
    for (const RenderCase& c : cases) {
        SCOPED_TRACE(c.name);
        NodeList nodes = c.nodes;
        VirtualPartTable virtualParts;
        int counter = 0;
        // ASSERT returns from the whole test body, so a rule that folds nothing also stops every
        // later case and the picture save.
        ASSERT_TRUE(c.rule(nodes, virtualParts, counter));
        // The search runs from the back, so the newest record of the wanted kind is taken even
        // when the rule made records of other kinds first.
        const auto it = std::find_if(virtualParts.crbegin(), virtualParts.crend(),
                                     [&](const VirtualPart& v) { return v.kindCode == kindCodeText(c.code); });
        ASSERT_NE(it, virtualParts.crend());
        const VirtualPart& made = *it;
        const QString terminal = made.name + c.entry;
        // The box in pixels, from the record's size in units.
        const double w = made.width * kUnitWidth, h = made.height * kUnitHeight;
        constexpr int bx = 40, by = 40;
        AttachmentList attachments;

        // The same draw runs twice with identical arguments: the recording gives the dot and
        // picture positions, and the painted image gives the pixels to check them against.
        RecordingCanvas recording(520, 300);
        DiagramContext recorder(recording, pictures, table);
        drawDiagramPart(recorder, terminal, attachments, parts, virtualParts, bx, by, w, h, 0, c.middleLeadDown,
                        c.side);
        PainterCanvas canvas(520, 300);
        DiagramContext context(canvas, pictures, table);
        drawDiagramPart(context, terminal, attachments, parts, virtualParts, bx, by, w, h, 0, c.middleLeadDown, c.side);
        const QImage& img = *canvas.image();

        // Nothing outside the box but the one extra pixel of a right lead or a middle lead down.
        const int right = bx + int(w) + 1, bottom = by + int(h) + 1;
        // right and bottom lie one pixel past the box. For a 240 px wide box at x 40, right = 40 +
        // 240 + 1 = 281.
        EXPECT_EQ(paintedOutside(img, bx, by, right, bottom), 0);

        // Each case must place at least one part picture.
        const QStringList pictureCalls = recording.calls().filter(QRegularExpression("^picture "));
        EXPECT_FALSE(pictureCalls.isEmpty());
        // Only pure black counts, so a blended or grey pixel fails the check.
        const auto black = [&](int x, int y) { return img.pixel(x, y) == qRgb(0, 0, 0); };
        // A dot call reads "dot x y"; the pixel at that point must be black.
        for (const QString& call : recording.calls().filter(QRegularExpression("^dot "))) {
            const QStringList f = call.split(' ');
            EXPECT_TRUE(black(f.at(1).toInt(), f.at(2).toInt())) << call.toStdString();
        }
        // The pixels 1 and 32 to the right of each picture's origin, 12 down, must both be black,
        // which shows a drawn lead reaches both sides of the picture.
        for (const QString& call : pictureCalls) {
            const QStringList f = call.split(' ');
            const int x = f.at(1).toInt(), y = f.at(2).toInt();
            EXPECT_TRUE(black(x + 1, y + 12) && black(x + 32, y + 12))
                << "leads meet the picture at " << call.toStdString();
        }
        // row++ moves each case's image to the next 300 px strip.
        QPainter(&sheet).drawImage(0, 300 * row++, img);
    }
    // The sheet is saved only when the variable is set. The name is made by replacing ".png", so
    // "out.png" becomes "out-three-terminal.png"; a name without ".png" is used unchanged.
    const QString path = qEnvironmentVariable("QM_DIAGRAM_PNG");
    if (!path.isEmpty())
        sheet.save(QString(path).replace(QStringLiteral(".png"), QStringLiteral("-three-terminal.png")));
}

}  // namespace
}  // namespace qm
