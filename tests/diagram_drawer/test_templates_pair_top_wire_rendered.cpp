// Pairs linked from the first part's middle to the second one's end, painted at the sizes their
// fold rules give them: nothing outside the box (a right lead may reach one pixel past it), the
// dots black, every picture met by its leads, and the top wire reaching T2's middle lead. Set
// QM_DIAGRAM_PNG to a file name to keep the pictures for a look.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <cstdlib>
#include <iterator>

#include "diagram/drawer/diagram_lines.h"
#include "drawer_rig.h"
#include "render_checks.h"
#include "support/qstring_printer.h"

namespace qm {
namespace {

// One painted case: code is the kind code given to 拟组件3, members its member list, W and H its size
// in units (scaled by 96 and 56 px), and entry the mark appended to its name to pick the drawing
// direction.
struct PaintCase {
    const char* name;
    char16_t code;
    QStringList members;
    double W, H;
    QString entry;
};

TEST(PairTopWireTemplatesRendered, PairsFillTheirBoxes)
{
    // The pictures are loaded so that the painted canvas draws real symbols, whose lead pixels the
    // checks below look for.
    DiagramSymbolPictures pictures;
    pictures.load();
    OneBasedList<ThreeTerminalUse> table;
    QList<Component> parts;
    for (int i = 1; i <= 2; ++i) {
        parts << diagramPart(QStringLiteral("变阻器%1").arg(i), QStringLiteral("P%1").arg(i));
        table.append({QStringLiteral("变阻器%1").arg(i), 0, 0, 0});
    }
    for (int i = 1; i <= 6; ++i)
        parts << diagramPart(QStringLiteral("电灯%1").arg(i), QString(QChar('A' + i - 1)));
    // Each case copies these two blocks and adds its own 拟组件3. 拟组件1 packs three lamps into three
    // units; 拟组件2 packs two lamps into 1.5 by 2.
    const VirtualPartTable blocks = {
        virtualRecord("拟组件1", kSeriesCode, {"电灯4∧", "电灯5∧", "电灯6∧"}, 3, 1),
        virtualRecord("拟组件2", kParallelCode, {"电灯4∧", "电灯5∧"}, 1.5, 2),
    };
    const PaintCase cases[] = {
        {"м", u'\u043c', {"变阻器1○", "变阻器2●"}, 2.5, 2.125, "∧"},
        {"у reversed", u'\u0443', {"变阻器1○", "电灯1∧", "电灯2∧", "变阻器2●"}, 4.5, 2.125, "∨"},
        {"х with a wide member under a narrow row",
         u'\u0445',
         {"变阻器1○", "拟组件1∧", "电灯2∧", "变阻器2●"},
         4.5,
         2.125,
         "∧"},
        {"х reversed, the row at the left rail",
         u'\u0445',
         {"变阻器1○", "拟组件1∧", "电灯2∧", "变阻器2●"},
         4.5,
         2.125,
         "∨"},
        {"э with a tall member before T1", u'\u044d', {"变阻器1○", "电灯1∧", "拟组件2∧", "变阻器2●"}, 5, 3.125, "∧"},
        {"ˊ reversed", u'\u02ca', {"变阻器1○", "电灯1∧", "电灯2∧", "电灯3∧", "变阻器2●"}, 4.5, 2.125, "∨"},
    };
    // Each case gets a 640 x 280 px band of the sheet, with its box drawn from (40, 40). For "м",
    // W 2.5 gives w = 240 px, so the box with its one-pixel right allowance ends at x 281.
    constexpr int bx = 40, by = 40, sheetW = 640, rowH = 280;
    QImage sheet(sheetW, rowH * int(std::size(cases)), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    int row = 0;
    for (const PaintCase& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualPartTable virtualParts = blocks;
        virtualParts << virtualRecord("拟组件3", kindCodeText(c.code), c.members, c.W, c.H, {kSideLeft, kSideLeft});
        const double w = c.W * 96, h = c.H * 56;
        AttachmentList attachments;
        // The part is drawn twice with the same arguments: once to record its calls as text and
        // once to paint pixels. The checks read coordinates from the first and test them against
        // the second.
        RecordingCanvas recording(sheetW, rowH);
        DiagramContext recorder(recording, pictures, table);
        drawDiagramPart(recorder, "拟组件3" + c.entry, attachments, parts, virtualParts, bx, by, w, h);
        PainterCanvas canvas(sheetW, rowH);
        DiagramContext context(canvas, pictures, table);
        drawDiagramPart(context, "拟组件3" + c.entry, attachments, parts, virtualParts, bx, by, w, h);
        const QImage& img = *canvas.image();
        const auto black = [&](int x, int y) { return img.pixel(x, y) == qRgb(0, 0, 0); };

        const int right = bx + int(w) + 1, bottom = by + int(h) + 1;
        EXPECT_EQ(paintedOutside(img, bx, by, right, bottom), 0);

        // Each recorded "dot x y" call must land on a black pixel.
        for (const QString& call : recording.calls().filter(QRegularExpression("^dot "))) {
            const QStringList f = call.split(' ');
            EXPECT_TRUE(black(f.at(1).toInt(), f.at(2).toInt())) << call.toStdString();
        }
        const QStringList pictureCalls = recording.calls().filter(QRegularExpression("^picture "));
        // There is one picture per member, plus the extra lamps inside a block: 拟组件1 adds 2 (three
        // lamps for one member), and 拟组件2 adds 1.
        EXPECT_EQ(pictureCalls.size(), c.members.size() + (c.members.contains("拟组件1∧") ? 2 : 0) +
                                           (c.members.contains("拟组件2∧") ? 1 : 0));
        for (const QString& call : pictureCalls) {
            const QStringList f = call.split(' ');
            const int x = f.at(1).toInt(), y = f.at(2).toInt();
            // The symbol's leads are looked for 12 px down from its corner, at x + 1 and x + 32.
            EXPECT_TRUE(black(x + 1, y + 12) && black(x + 32, y + 12))
                << "leads meet the picture at " << call.toStdString();
        }
        // The top wire: from the rail at the top margin along to T2's middle lead, which meets it.
        const int wireY = by + 7, railX = c.entry == "∧" ? bx + 24 : bx + int(w) - 24;
        EXPECT_TRUE(black(railX, wireY + 1));
        int along = railX;
        const int step = c.entry == "∧" ? 1 : -1;
        // This walks along the wire row away from the rail while the next pixel is black, so along
        // stops on the wire's last black pixel.
        while (black(along + step, wireY))
            along += step;
        EXPECT_TRUE(black(along, wireY + 1) || black(along + step, wireY + 1))
            << "the wire ends at a lead, x " << along;
        // The wire must run more than 48 px from the rail, which is half a unit.
        EXPECT_GT(std::abs(along - railX), 48);
        // Each case's picture is copied into its own band of the sheet.
        QPainter(&sheet).drawImage(0, rowH * row++, img);
    }
    // The saved name gets "-pair-top-wire" before ".png", so "out.png" becomes
    // "out-pair-top-wire.png".
    const QString path = qEnvironmentVariable("QM_DIAGRAM_PNG");
    if (!path.isEmpty())
        sheet.save(QString(path).replace(QStringLiteral(".png"), QStringLiteral("-pair-top-wire.png")));
}

}  // namespace
}  // namespace qm
