// Two three-terminal parts acting as one, drawn as a three-terminal part: steered by its middle
// lead's direction and the side it faces, never by the entry mark. Boxes of 1.75 x 2.375 units
// of 96 x 56 px from (30, 30).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "part_probe.h"
#include "rendered_check.h"
#include "support/qstring_printer.h"

namespace qm {
namespace {

const QString kPaired = QStringLiteral("〓");

void fillPaired(DrawerRig& rig, const QStringList& members)
{
    rig.virtualParts << virtualRecord("拟组件1", QStringLiteral("?"), {}, 1, 1)
                     << virtualRecord("拟组件2", QStringLiteral("?"), {}, 1, 1)
                     << virtualRecord("拟组件9", kPaired, members, 1.75, 2.375, {"左", "左"});
}

void drawPaired(DrawerRig& rig, int middleLeadDown, const QString& side, const QString& mark = "∧")
{
    rig.canvas.clearCalls();
    rig.draw("拟组件9" + mark, 30, 30, 1.75 * 96, 2.375 * 56, 0, middleLeadDown, side);
}

const QStringList kEndLeads = {"line 30 96 54 96", "line 198 96 174 96"};

TEST(PairedThreeTerminalTemplate, FourLayouts)
{
    struct Case {
        int middleLeadDown;
        const char* side;
        QStringList lines;
    };
    // clang-format off
    const Case cases[] = {
        {0, "左", {"line 54 72 54 128", "line 174 72 174 156", "line 114 30 114 44", "line 102 44 150 44",
                   "line 150 72 174 72", "line 102 156 174 156", "line 150 44 150 128", "dot 54 96", "dot 174 96",
                   "dot 114 44"}},
        {0, "右", {"line 174 72 174 128", "line 54 72 54 156", "line 114 30 114 44", "line 126 44 78 44",
                   "line 78 72 54 72", "line 126 156 54 156", "line 78 44 78 128", "dot 174 96", "dot 54 96",
                   "dot 114 44"}},
        {1, "左", {"line 54 65 54 121", "line 174 37 174 121", "line 114 163 114 149", "line 102 149 150 149",
                   "line 150 121 174 121", "line 102 37 174 37", "line 150 149 150 65", "dot 54 96", "dot 174 96",
                   "dot 114 149"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        DrawerRig rig;
        fillPaired(rig, {"拟组件1○", "拟组件2●"});
        drawPaired(rig, c.middleLeadDown, c.side);
        EXPECT_EQ(rig.calls({"line", "dot"}), kEndLeads + c.lines) << c.middleLeadDown << c.side;
        EXPECT_EQ(rig.calls({"pen"}),
                  QStringList({"pen solid 0 #000000", "pen solid 5 #000000", "pen solid 0 #000000"}));
    }
}

// No side, another side or a middle-lead value other than 0 and 1: the two end leads only. The
// entry mark changes nothing.
TEST(PairedThreeTerminalTemplate, SteeredBySideAndLeadOnly)
{
    DrawerRig rig;
    fillPaired(rig, {"拟组件1○", "拟组件2●"});
    for (const auto& [lead, side] :
         {std::pair{0, QString()}, std::pair{1, QStringLiteral("上")}, std::pair{2, QStringLiteral("左")}}) {
        drawPaired(rig, lead, side);
        EXPECT_EQ(rig.calls({"line", "dot"}), kEndLeads) << lead << side.toStdString();
    }
    drawPaired(rig, 1, "右", "∧");
    const QStringList positive = rig.calls();
    drawPaired(rig, 1, "右", "∨");
    EXPECT_EQ(rig.calls(), positive);
    drawPaired(rig, 1, "右", "◎");
    EXPECT_EQ(rig.calls(), positive);
    EXPECT_GT(positive.size(), 8);
}

// Real rheostats, middle lead down and facing right: m2 on top at X 0.5 with its lead up, m1 below
// with its lead down; each faces the other way than its own side says.
TEST(PairedThreeTerminalTemplate, MembersMirroredWithLeadDown)
{
    DrawerRig rig;
    rig.parts = {diagramPart("变阻器1", "P"), diagramPart("变阻器2", "Q")};
    rig.table.append({"变阻器1", 0, 0, 0});
    rig.table.append({"变阻器2", 0, 0, 0});
    rig.virtualParts << virtualRecord("拟组件9", kPaired, {"变阻器1○", "变阻器2○"}, 1.75, 2.375, {"左", "右"});
    drawPaired(rig, 1, "右");
    const QStringList mirrored = partsDrawn(rig);
    ASSERT_EQ(mirrored.size(), 2);
    EXPECT_TRUE(mirrored.at(0).startsWith("Q 78-")) << mirrored.at(0).toStdString();
    EXPECT_TRUE(mirrored.at(0).endsWith("^37")) << mirrored.at(0).toStdString();
    EXPECT_TRUE(mirrored.at(1).startsWith("P 78-")) << mirrored.at(1).toStdString();
    EXPECT_TRUE(mirrored.at(1).endsWith("v149")) << mirrored.at(1).toStdString();
    const QStringList mirroredPictures = rig.pictureCalls();

    // The same rheostats drawn by themselves with the swapped sides give the same pictures.
    DrawerRig alone;
    alone.parts = rig.parts;
    alone.table = rig.table;
    alone.draw("变阻器2○", 78, 37, 96, 56, 0, 0, "左");
    alone.draw("变阻器1○", 78, 93, 96, 56, 0, 1, "右");
    EXPECT_EQ(mirroredPictures, alone.pictureCalls());
}

// Painted in its four layouts with real rheostats: every recorded line black, nothing outside the
// box. Set QM_DIAGRAM_PNG to keep a look.
TEST(PairedThreeTerminalTemplateRendered, PaintsWhatItRecords)
{
    QImage sheet(4 * 240, 200, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    int column = 0;
    for (const int lead : {0, 1})
        for (const QString& side : {kSideLeft, kSideRight}) {
            DrawerRig rig;
            rig.parts = {diagramPart("变阻器1", "P"), diagramPart("变阻器2", "Q")};
            rig.table.append({"变阻器1", 0, 0, 0});
            rig.table.append({"变阻器2", 0, 0, 0});
            rig.virtualParts << virtualRecord("拟组件9", kPaired, {"变阻器1○", "变阻器2○"}, 1.75, 2.375, {"左", "右"});
            drawPaired(rig, lead, side);
            PainterCanvas canvas(240, 200);
            DiagramContext context(canvas, rig.pictures, rig.table);
            AttachmentList attachments;
            drawDiagramPart(context, "拟组件9∧", attachments, rig.parts, rig.virtualParts, 30, 30, 1.75 * 96,
                            2.375 * 56, 0, lead, side);
            const QImage& img = *canvas.image();
            EXPECT_GE(expectRecordingPainted(rig, img), 13) << lead << side.toStdString();
            EXPECT_EQ(rig.pictureCalls().size(), 2);
            int outside = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixel(x, y) != qRgb(255, 255, 255) &&
                        (x < 30 || x > 30 + 168 + 1 || y < 30 || y > 30 + 133 + 1))
                        ++outside;
            EXPECT_EQ(outside, 0) << lead << side.toStdString();
            QPainter(&sheet).drawImage(240 * column++, 0, img);
        }
    const QString path = qEnvironmentVariable("QM_DIAGRAM_PNG");
    if (!path.isEmpty())
        sheet.save(QString(path).replace(QStringLiteral(".png"), QStringLiteral("-paired.png")));
}

}  // namespace
}  // namespace qm
