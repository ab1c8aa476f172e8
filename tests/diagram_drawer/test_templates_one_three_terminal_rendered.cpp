// Every one-three-terminal-part code drawn in pixels, entered by "∧" (left column) and by "∨"
// (right column), with real parts at the sizes their folds give them, and a "△" whose lone part
// is wider than the fork part above it: no part's lead may end in the air, and member 1's middle
// lead must meet a wire. QM_DIAGRAM_PNG names a file for the picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>

#include "drawer_rig.h"
#include "support/qstring_printer.h"

namespace qm {
namespace {

// One code to draw, with its member count and its box in grid units; width times kUnitX and height
// times kUnitY give the box in pixels.
struct Sized {
    char16_t code;
    int members;
    double width, height;
};

// clang-format off
const Sized kCodes[] = {
    {u'\u03b1', 2, 2.75, 1.25}, {u'\u03b5', 2, 2.5, 2},     {u'\u03b3', 2, 2.25, 1.25}, {u'\u03b6', 3, 2.5, 2},
    {u'\u03b2', 3, 3.75, 1.25}, {u'\u2606', 3, 3.5, 2},     {u'\u25b3', 4, 3.5, 2},     {u'\u25c7', 5, 3.5, 2},
    {u'\u2605', 4, 4.5, 3},     {u'\u25b2', 5, 4.5, 3},     {u'\u25c6', 6, 4.5, 3},     {u'\u226e', 3, 2.5, 2.125},
    {u'\u222a', 4, 3.5, 2.125}, {u'\u221d', 4, 2.5, 3},     {u'\u224c', 5, 3.5, 3},     {u'\u226f', 4, 3.5, 3.125},
    {u'\u2229', 5, 3.5, 3.125}, {u'\u221e', 5, 3.5, 4},     {u'\u223d', 6, 3.5, 4},
};
// clang-format on

constexpr double kUnitX = 96;
constexpr double kUnitY = 56;
// The "∨" drawings start this far right of the "∧" ones; the widest box is 4.5 units, 432 px, so
// from x 30 it ends at 462, short of 550, and the canvas is two columns wide.
constexpr int kColumn = 520;

// Each drawing's label and pixel box, so a failing pixel can be named by boxOf and ends on a box
// edge can be excused by onOuterEdge.
struct Drawn {
    QString what;
    int x, y, w, h;
};

// Draws every code twice into the context; the virtual records go to `virtualParts`.
QList<Drawn> drawAll(DiagramContext& context, QList<Component>& parts, VirtualPartTable& virtualParts)
{
    // Member 1 is the rheostat "P" and lamps L2 to L6 follow, enough for the six members of the
    // largest code.
    parts = {diagramPart("变阻器1", "P")};
    for (int i = 2; i <= 6; ++i)
        parts << diagramPart(QStringLiteral("电灯%1").arg(i), QStringLiteral("L%1").arg(i));
    // Record 1 is the source, so each new record is named one past the table's size: the first
    // code's record is "拟组件2".
    virtualParts = {virtualRecord("拟电源1", kSourceCode, {"", "电源1∧", ""}, 1, 1)};
    AttachmentList attachments;
    QList<Drawn> drawn;
    int y = 20;
    for (const Sized& c : kCodes) {
        QStringList members = {"变阻器1○"};
        for (int i = 2; i <= c.members; ++i)
            members << QStringLiteral("电灯%1∧").arg(i);
        // The record is appended once and drawn under both marks, so both columns show the same
        // members at the same y.
        const QString name = QStringLiteral("拟组件%1").arg(virtualParts.size() + 1);
        virtualParts << virtualRecord(name, kindCodeText(c.code), members, c.width, c.height, {"左"});
        // Truncated to whole pixels: 2.125 units give int(119.0) = 119 px.
        const int w = int(c.width * kUnitX), h = int(c.height * kUnitY);
        for (const QString& mark : {QStringLiteral("∧"), QStringLiteral("∨")}) {
            const int x = mark == QStringLiteral("∧") ? 30 : 30 + kColumn;
            drawDiagramPart(context, name + mark, attachments, parts, virtualParts, x, y, w, h);
            drawn.append({kindCodeText(c.code) + mark, x, y, w, h});
        }
        // Rows stack with a 24 px gap: "α" at y 20 is 70 px high, so the next code starts at 114.
        y += int(c.height * kUnitY) + 24;
    }
    // "△" whose lone part (member 2, a parallel group two units wide) is wider than the fork part
    // above it.
    const QString wide = QStringLiteral("拟组件%1").arg(virtualParts.size() + 1);
    // A parallel group of lamp 2, two units wide, used below as member 2 of the "△".
    virtualParts << virtualRecord(wide, kParallelCode, {"电灯2∧"}, 2, 1);
    const QString name = QStringLiteral("拟组件%1").arg(virtualParts.size() + 1);
    virtualParts << virtualRecord(name, kindCodeText(u'\u25b3'), {"变阻器1○", wide + "∧", "电灯3∧", "电灯4∧"}, 4.5, 2,
                                  {"左"});
    for (const QString& mark : {QStringLiteral("∧"), QStringLiteral("∨")}) {
        const int x = mark == QStringLiteral("∧") ? 30 : 30 + kColumn;
        drawDiagramPart(context, name + mark, attachments, parts, virtualParts, x, y, 4.5 * kUnitX, 2 * kUnitY);
        drawn.append({QStringLiteral("wide △") + mark, x, y, int(4.5 * kUnitX), int(2 * kUnitY)});
    }
    return drawn;
}

// The same layout is drawn twice, once onto a recording canvas for the call list and once onto a
// painter for pixels; drawAll rebuilds parts and records each time, so call coordinates match the
// image.
TEST(OneThreeTerminalRendered, EveryLeadMeetsAWire)
{
    const OneBasedList<ThreeTerminalUse> table = {{"变阻器1", 0, 0, 0}};
    DiagramSymbolPictures pictures;
    pictures.load();
    // The rows sum to 49.25 units plus 20 gaps of 24 px, for 19 codes and the wide "△", so 50
    // units and 20 gaps fit.
    const int height = 20 + 24 * 20 + int(kUnitY * 50);
    RecordingCanvas recording(2 * kColumn, height);
    DiagramContext recorder(recording, pictures, table);
    QList<Component> parts;
    VirtualPartTable virtualParts;
    const QList<Drawn> drawn = drawAll(recorder, parts, virtualParts);

    PainterCanvas canvas(2 * kColumn, height);
    DiagramContext context(canvas, pictures, table);
    drawAll(context, parts, virtualParts);
    const QImage& img = *canvas.image();
    const QString path = qEnvironmentVariable("QM_DIAGRAM_PNG");
    if (!path.isEmpty())
        img.save(path);

    const auto black = [&](int x, int y) { return img.pixel(x, y) == qRgb(0, 0, 0); };
    // Reaches one pixel past a box's right edge because real parts' right leads end there.
    const auto boxOf = [&](int x, int y) -> QString {
        for (const Drawn& d : drawn)
            if (x >= d.x && x <= d.x + d.w + 1 && y >= d.y && y <= d.y + d.h)
                return d.what;
        return QStringLiteral("?");
    };
    // Lead ends on a box's left edge or one past its right edge are the box's end leads, which
    // meet wires outside this picture, so they are not checked.
    const auto onOuterEdge = [&](int x) {
        for (const Drawn& d : drawn)
            if (x == d.x || x == d.x + d.w + 1)
                return true;
        return false;
    };

    const QStringList calls = recording.calls();
    int pictureCount = 0, middleLeads = 0;
    for (int k = 0; k < calls.size(); ++k) {
        if (!calls.at(k).startsWith("picture "))
            continue;
        ++pictureCount;
        const QStringList f = calls.at(k).split(' ');
        // Picture origin plus (17, 12) is the part's centre, as in the other file's placed().
        const int cx = f.at(1).toInt() + 17, cy = f.at(2).toInt() + 12;
        // The part's two leads are the two lines before its picture that lie at its centre height;
        // find where they end.
        const QRegularExpression lead(QStringLiteral("^line (\\d+) %1 (\\d+) %1$").arg(cy));
        int left = -1, right = -1;
        // Walks back from the picture to the nearest lines at the centre height: the left lead
        // ends at cx - 15, so its free end is x1; the right lead starts at cx + 15, so its free
        // end is x2.
        for (int j = k - 1; j >= 0 && (left < 0 || right < 0); --j) {
            const QRegularExpressionMatch m = lead.match(calls.at(j));
            if (!m.hasMatch())
                continue;
            if (m.captured(2).toInt() == cx - 15 && left < 0)
                left = m.captured(1).toInt();
            else if (m.captured(1).toInt() == cx + 15 && right < 0)
                right = m.captured(2).toInt();
        }
        ASSERT_GE(left, 0) << calls.at(k).toStdString();
        ASSERT_GE(right, 0) << calls.at(k).toStdString();
        const QString where = boxOf(cx, cy) + " at " + QString::number(cx) + "," + QString::number(cy);
        if (!onOuterEdge(left)) {
            EXPECT_TRUE(black(left - 1, cy) || black(left, cy - 1) || black(left, cy + 1))
                << "left end of " << where.toStdString();
        }
        if (!onOuterEdge(right)) {
            // Beyond the left end's checks, pixels diagonally above and below one to the left also
            // count, so an end reaching a pixel past a rail still meets it.
            EXPECT_TRUE(black(right + 1, cy) || black(right, cy - 1) || black(right, cy + 1) ||
                        black(right - 1, cy - 1) || black(right - 1, cy + 1))
                << "right end of " << where.toStdString();
        }
        // The rheostat's middle lead runs from its box's top edge down to the picture.
        const QRegularExpression middle(QStringLiteral("^line %1 (\\d+) %1 %2$").arg(cx).arg(cy - 10));
        for (int j = k - 1; j >= 0; --j) {
            const QRegularExpressionMatch m = middle.match(calls.at(j));
            if (!m.hasMatch())
                continue;
            const int top = m.captured(1).toInt();
            ++middleLeads;
            EXPECT_TRUE(black(cx, top - 1) || black(cx - 2, top) || black(cx + 2, top))
                << "middle lead of " << where.toStdString();
            break;
        }
    }
    // One middle lead per drawing: 19 codes and the wide "△", each drawn under both marks.
    EXPECT_EQ(middleLeads, 40);
    int members = 0;
    for (const Sized& c : kCodes)
        members += 2 * c.members;
    // Each code's members are drawn twice, plus the wide "△"'s four members twice.
    EXPECT_EQ(pictureCount, members + 2 * 4);
    for (const QString& call : calls.filter(QRegularExpression("^dot "))) {
        const QStringList f = call.split(' ');
        // A dot drawn at its point must leave black two pixels right of its centre.
        EXPECT_TRUE(black(f.at(1).toInt() + 2, f.at(2).toInt())) << call.toStdString();
    }
}

}  // namespace
}  // namespace qm
