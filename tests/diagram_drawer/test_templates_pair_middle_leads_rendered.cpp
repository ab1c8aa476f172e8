// Pairs of three-terminal parts whose middle leads meet, painted at the size their fold gives
// them: nothing outside the box (a right lead may reach one pixel past it), the junction dots
// black, each part's leads meeting its picture, and the two parts' middle leads meeting as one
// black line. Set QM_DIAGRAM_PNG to a file name to keep the pictures for a look.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include "diagram/drawer/diagram_lines.h"
#include "drawer_rig.h"
#include "render_checks.h"
#include "support/qstring_printer.h"

namespace qm {
namespace {

constexpr int kUnitWidth = 96;
constexpr int kUnitHeight = 56;
constexpr int kCanvasWidth = 760;
constexpr int kCanvasHeight = 300;

struct RenderCase {
    const char* name;
    char16_t code;
    QStringList members;
    double W, H;  // the fold's size for these members
    QString entry;  // "∧" or "∨"
    VirtualPartTable inner;  // records the members name, numbered before the pair's own
};

QList<RenderCase> renderCases()
{
    const QString up = QStringLiteral("∧"), down = QStringLiteral("∨");
    // The lamps between the two rheostats, m2 onward.
    const auto members = [](int lamps) {
        QStringList list{"变阻器1○"};
        for (int i = 1; i <= lamps; ++i)
            list << QStringLiteral("电灯%1∧").arg(i);
        return list << QStringLiteral("变阻器2●");
    };
    const VirtualPartTable threeInSeries = {
        virtualRecord("拟组件1", kSeriesCode, {"电灯5∧", "电灯6∧", "电灯7∧"}, 3, 1)};
    QStringList widePair = members(4);
    widePair[4] = QStringLiteral("拟组件1∧");
    QStringList wideTop = members(3);
    wideTop[3] = QStringLiteral("拟组件1∧");
    return {
        {"а", u'\u0430', members(1), 2.5, 2, up, {}},
        {"б mirrored", u'\u0431', members(2), 3.5, 2, down, {}},
        {"в", u'\u0432', members(2), 2.5, 2, up, {}},
        {"г mirrored", u'\u0433', members(2), 3.5, 2, down, {}},
        {"д", u'\u0434', members(3), 3.5, 2, up, {}},
        {"е mirrored", u'\u0435', members(4), 3.5, 2, down, {}},
        {"ж", u'\u0436', members(2), 4.5, 3, up, {}},
        {"з with a wide top-right member", u'\u0437', wideTop, 5.5, 3, up, threeInSeries},
        {"з with a wide top-right member, entered by ∨", u'\u0437', wideTop, 5.5, 3, down, threeInSeries},
        {"и mirrored", u'\u0438', members(3), 4.5, 3, down, {}},
        {"й", u'\u0439', members(3), 5.5, 3, up, {}},
        {"к with a wide bottom-left member", u'\u043a', widePair, 5.5, 3, up, threeInSeries},
        {"к with a wide bottom-left member, entered by ∨", u'\u043a', widePair, 5.5, 3, down, threeInSeries},
        {"л entered by ∨", u'\u043b', members(5), 5.5, 3, down, {}},
    };
}

TEST(PairMiddleLeadTemplatesRendered, FoldedPairsFillTheirBoxes)
{
    DiagramSymbolPictures pictures;
    pictures.load();
    OneBasedList<ThreeTerminalUse> table;
    table.append({"变阻器1", 0, 0, 0});
    table.append({"变阻器2", 0, 0, 0});
    QList<Component> parts = {diagramPart("变阻器1", "P1"), diagramPart("变阻器2", "P2")};
    for (int i = 1; i <= 7; ++i)
        parts << diagramPart(QStringLiteral("电灯%1").arg(i), QString(QChar('A' + i - 1)));
    const QList<RenderCase> cases = renderCases();
    QImage sheet(kCanvasWidth, kCanvasHeight * int(cases.size()), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    int row = 0;
    for (const RenderCase& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualPartTable virtualParts = c.inner;
        const QString name = QStringLiteral("拟组件%1").arg(virtualParts.size() + 1);
        virtualParts << virtualRecord(name, kindCodeText(c.code), c.members, c.W, c.H, {kSideLeft, kSideRight});
        const double w = c.W * kUnitWidth, h = c.H * kUnitHeight;
        constexpr int bx = 40, by = 40;
        AttachmentList attachments;

        RecordingCanvas recording(kCanvasWidth, kCanvasHeight);
        DiagramContext recorder(recording, pictures, table);
        drawDiagramPart(recorder, name + c.entry, attachments, parts, virtualParts, bx, by, w, h, 0, 0, {});
        PainterCanvas canvas(kCanvasWidth, kCanvasHeight);
        DiagramContext context(canvas, pictures, table);
        drawDiagramPart(context, name + c.entry, attachments, parts, virtualParts, bx, by, w, h, 0, 0, {});
        const QImage& img = *canvas.image();

        const int right = bx + int(w) + 1, bottom = by + int(h);
        EXPECT_EQ(paintedOutside(img, bx, by, right, bottom), 0);

        const auto black = [&](int x, int y) { return img.pixel(x, y) == qRgb(0, 0, 0); };
        const QStringList calls = recording.calls();
        for (const QString& call : calls.filter(QRegularExpression("^dot "))) {
            const QStringList f = call.split(' ');
            EXPECT_TRUE(black(f.at(1).toInt(), f.at(2).toInt())) << call.toStdString();
        }
        const QStringList pictureCalls = calls.filter(QRegularExpression("^picture "));
        EXPECT_GE(pictureCalls.size(), c.members.size());
        for (const QString& call : pictureCalls) {
            const QStringList f = call.split(' ');
            const int x = f.at(1).toInt(), y = f.at(2).toInt();
            EXPECT_TRUE(black(x + 1, y + 12) && black(x + 32, y + 12))
                << "leads meet the picture at " << call.toStdString();
        }
        // Every upright line of the template and the parts is painted whole (a line leaves out its
        // end pixel), so the rails, the middle leads and their joins show no gap.
        for (const QString& call : calls.filter(QRegularExpression("^line "))) {
            const QStringList f = call.split(' ');
            const int x1 = f.at(1).toInt(), y1 = f.at(2).toInt(), x2 = f.at(3).toInt(), y2 = f.at(4).toInt();
            const int step = y2 > y1 ? 1 : -1;
            if (x1 == x2) {
                for (int y = y1; y != y2; y += step)
                    ASSERT_TRUE(black(x1, y)) << call.toStdString() << " at " << y;
            }
        }
        QPainter(&sheet).drawImage(0, kCanvasHeight * row++, img);
    }
    const QString path = qEnvironmentVariable("QM_DIAGRAM_PNG");
    if (!path.isEmpty())
        sheet.save(QString(path).replace(QStringLiteral(".png"), QStringLiteral("-pair-middle-leads.png")));
}

}  // namespace
}  // namespace qm
