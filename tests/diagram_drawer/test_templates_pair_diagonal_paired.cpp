// Two three-terminal parts acting as one, drawn as a three-terminal part: steered by its middle
// lead's direction and the side it faces, never by the entry mark. Boxes of 1.75 x 2.375 units
// of 96 x 56 px from (30, 30).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSet>

#include <functional>
#include <numeric>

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
        {0, "左", {"line 54 72 54 128", "line 174 72 174 156", "line 114 30 114 44", "line 102 44 162 44",
                   "line 150 72 174 72", "line 102 156 174 156", "line 162 44 162 128", "line 162 128 150 128",
                   "dot 54 96", "dot 174 96", "dot 114 44"}},
        {0, "右", {"line 174 72 174 128", "line 54 72 54 156", "line 114 30 114 44", "line 126 44 66 44",
                   "line 78 72 54 72", "line 126 156 54 156", "line 66 44 66 128", "line 66 128 78 128",
                   "dot 174 96", "dot 54 96", "dot 114 44"}},
        {1, "左", {"line 54 65 54 121", "line 174 37 174 121", "line 114 163 114 149", "line 102 149 162 149",
                   "line 150 121 174 121", "line 102 37 174 37", "line 162 149 162 65", "line 162 65 150 65",
                   "dot 54 96", "dot 174 96", "dot 114 149"}},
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

// The drawing read back as joined ends: lines meet where an end of one lies on the other (a line
// crossing another with neither ending there joins nothing). Each of the pair's three terminals
// (its end leads' outer ends and its middle lead's) lists the members' lead ends it reaches, "<"
// the left, ">" the right and "^" the middle one; an end no terminal reaches is listed as "alone".
QString terminalsReached(const DrawerRig& rig, const QStringList& terminals)
{
    struct Segment {
        QPoint a, b;
    };
    const auto segment = [](const QString& call) {
        const QStringList f = call.split(' ');
        return Segment{{f.at(1).toInt(), f.at(2).toInt()}, {f.at(3).toInt(), f.at(4).toInt()}};
    };
    const auto touches = [](const Segment& s, QPoint p) {
        const int dx = std::max({0, std::min(s.a.x(), s.b.x()) - p.x(), p.x() - std::max(s.a.x(), s.b.x())});
        const int dy = std::max({0, std::min(s.a.y(), s.b.y()) - p.y(), p.y() - std::max(s.a.y(), s.b.y())});
        return dx + dy <= 1;
    };
    QList<Segment> lines;
    for (const QString& call : ownLines(rig))
        if (call.startsWith("line "))
            lines << segment(call);
    // The members' lead ends, named by label and side.
    QList<QPair<QString, QPoint>> ends;
    const QStringList calls = rig.canvas.calls();
    for (const LeadRun& run : leadRuns(calls)) {
        if (run.picture < 0)
            continue;
        ends << qMakePair(run.label + "<", segment(calls.at(run.first)).a)
             << qMakePair(run.label + ">", segment(calls.at(run.first + 1)).b);
        if (run.end - run.first == 3)
            ends << qMakePair(run.label + "^", segment(calls.at(run.first + 2)).a);
    }
    std::vector<int> group(lines.size());
    std::iota(group.begin(), group.end(), 0);
    const std::function<int(int)> root = [&](int i) { return group[i] == i ? i : group[i] = root(group[i]); };
    for (int i = 0; i < lines.size(); ++i)
        for (int j = 0; j < lines.size(); ++j)
            if (touches(lines.at(j), lines.at(i).a) || touches(lines.at(j), lines.at(i).b))
                group[root(i)] = root(j);
    const auto groupOf = [&](QPoint p) {
        for (int i = 0; i < lines.size(); ++i)
            if (touches(lines.at(i), p))
                return root(i);
        return -1;
    };
    QStringList out;
    QSet<QString> reached;
    for (const QString& terminal : terminals) {
        const QStringList f = terminal.split(' ');
        const int g = groupOf({f.at(1).toInt(), f.at(2).toInt()});
        QStringList names;
        for (const auto& [name, at] : ends)
            if (g >= 0 && groupOf(at) == g) {
                names << name;
                reached << name;
            }
        names.sort();
        out << f.at(0) + ":" + names.join(',');
    }
    QStringList alone;
    for (const auto& [name, at] : ends)
        if (!reached.contains(name))
            alone << name;
    alone.sort();
    if (!alone.isEmpty())
        out << "alone:" + alone.join(',');
    return out.join(' ');
}

// With real rheostats in all four layouts, each terminal reaches one end of each member and no
// other terminal: the wire from the middle terminal down (or up) to the second member's right end
// passes the first member's right lead end without touching it. Facing right the drawing is the
// mirror image, so the left terminal takes the ends the right one takes facing left.
TEST(PairedThreeTerminalTemplate, EveryTerminalJoinsItsOwnEndsOnly)
{
    struct Case {
        int middleLeadDown;
        const char* side;
        const char* reached;
    };
    const Case cases[] = {
        {0, "左", "L:P<,Q< R:P>,Q^ M:P^,Q>"},
        {0, "右", "L:P<,Q^ R:P>,Q> M:P^,Q<"},
        {1, "左", "L:P<,Q< R:P>,Q^ M:P^,Q>"},
        {1, "右", "L:P<,Q^ R:P>,Q> M:P^,Q<"},
    };
    // The grid units of the layout, and units whose boxes cut to whole pixels unevenly (a member
    // stretched over a wider column gets such units).
    for (const double unitX : {96.0, 95.3}) {
        const int x = unitX == 96.0 ? 30 : 31;
        const double unitY = unitX - 40, w = 1.75 * unitX, h = 2.375 * unitY;
        const int mid = int(x + h / 2), centre = int(x + w / 2);
        for (const Case& c : cases) {
            DrawerRig rig;
            rig.parts = {diagramPart("变阻器1", "P"), diagramPart("变阻器2", "Q")};
            rig.table.append({"变阻器1", 0, 0, 0});
            rig.table.append({"变阻器2", 0, 0, 0});
            rig.virtualParts << virtualRecord("拟组件9", kPaired, {"变阻器1○", "变阻器2●"}, 1.75, 2.375, {"左", "左"});
            rig.draw("拟组件9∧", x, x, w, h, 0, c.middleLeadDown, c.side);
            const QStringList terminals = {
                QStringLiteral("L %1 %2").arg(x).arg(mid), QStringLiteral("R %1 %2").arg(int(x + w)).arg(mid),
                QStringLiteral("M %1 %2").arg(centre).arg(c.middleLeadDown ? int(x + h) : x)};
            EXPECT_EQ(terminalsReached(rig, terminals).toStdString(), c.reached)
                << unitX << " " << c.middleLeadDown << c.side;
        }
    }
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
