// The repaint draws again only what changed since the last one. After any change the picture must
// be the one a repaint of everything draws: nothing stale left behind, nothing new missing.
#include <QPainter>
#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>

#include "render_bench.h"

namespace qm::test {
namespace {

// The picture a repaint of everything draws for the same experiment, settings and motion.
QImage drawnAfresh(const RenderBench& b)
{
    RenderBench fresh(b.display.width(), b.display.height());
    fresh.doc = b.doc;
    fresh.settings = b.settings;
    fresh.circuit = b.circuit;
    fresh.motion = b.motion;
    fresh.currentColour = b.currentColour;
    fresh.clockFrozen = b.clockFrozen;
    static_cast<CanvasGesture&>(fresh.gesture) = b.gesture;
    fresh.repaint->redrawExperiment(0);
    return fresh.image().copy();
}

// Pixels that differ by more than a few shades in a channel: drawing through a clip may round a
// smoothed edge's shade differently, while anything stale or missing differs by far more.
qint64 pixelsApart(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return qint64(a.width()) * a.height() + 1;
    constexpr int kShades = 8;
    qint64 apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            apart += std::abs(qRed(p) - qRed(q)) > kShades || std::abs(qGreen(p) - qGreen(q)) > kShades ||
                     std::abs(qBlue(p) - qBlue(q)) > kShades;
        }
    return apart;
}

// The classroom lab in the top-left corner of a large canvas, and a field of resistors and wires
// beside and below it, so that a change in the lab leaves most of the picture as it was.
constexpr QSize kLarge{1600, 1100};
void buildLabInAField(RenderBench& b)
{
    buildLab(b);
    for (int i = 0; i < 24; ++i) {
        const int r = b.place(kind::Resistor, 1050 + (i % 3) * 180, 80 + (i / 3) * 120);
        if (i % 3 != 0)
            b.wire(r - 1, mark::Negative, r, mark::Positive, 0x008000);
    }
    for (int i = 0; i < 6; ++i)
        b.place(kind::Bell, 100 + i * 160, 700 + (i % 2) * 150);
}

qint64 areaOf(const QRegion& region)
{
    qint64 area = 0;
    for (const QRect& r : region)
        area += qint64(r.width()) * r.height();
    return area;
}

struct Change {
    const char* what;
    std::function<void(RenderBench&)> make;
    bool local;  // draws again only a part of the picture
};

TEST(PartialRepaint, AfterEveryKindOfChangeThePictureIsTheWholeRepaints)
{
    // clang-format off
    const Change changes[] = {
        {"a part moved", [](RenderBench& b) { b.part(3).x += 37; b.part(3).y -= 11; }, true},
        {"a switch opened", [](RenderBench& b) { b.part(2).state = 0; }, true},
        {"a lamp's glow", [](RenderBench& b) { b.part(3).state = 6; }, true},
        {"a label renamed", [](RenderBench& b) { b.part(3).label = QStringLiteral("L9"); }, true},
        {"a slider moved", [](RenderBench& b) { b.part(4).state = 80; }, true},
        {"a needle turned", [](RenderBench& b) { b.part(5).needleAngle += 0.4; }, true},
        {"a wire recoloured", [](RenderBench& b) { b.doc.wireList.at1(2).colour = 0x00FF00; }, true},
        {"a wire bent", [](RenderBench& b) { b.doc.wireList.at1(1).points[1] += QPoint(30, 60); }, true},
        {"a part deleted", [](RenderBench& b) { b.doc.componentList.removeAt(2); }, true},
        {"a wire deleted", [](RenderBench& b) { b.doc.wireList.removeAt(0); }, true},
        {"a bell rings", [](RenderBench& b) { b.part(31).ringing = 1; b.motion.frame = 1; }, true},
        {"the first part brought over the others", [](RenderBench& b) {
             b.doc.componentList.move(0, b.doc.componentList.size() - 1);
             b.part(1).x = b.part(b.doc.componentList.size()).x;  // now two parts share a place
         }, false},
        {"a part put under another", [](RenderBench& b) { b.part(6).x = b.part(5).x + 20; b.part(6).y = b.part(5).y; }, true},
        {"a note added", [](RenderBench& b) {
             Annotation note;
             note.x = 400;
             note.y = 300;
             note.font.angle = 450;
             note.text = QStringLiteral("斜着\r\n两行");
             b.doc.annotationList.append(note);
         }, true},
        {"an arrow added", [](RenderBench& b) { b.doc.arrowList.append(Arrow{1, 0xFF0000, 20, 4, 100, 500, 200, -90}); }, true},
        {"thicker wires", [](RenderBench& b) { b.settings.wireThickness = 6; }, false},
        {"labels hidden", [](RenderBench& b) { b.settings.partLabelVisibility = kLabelsNone; }, false},
        {"rheostat marks", [](RenderBench& b) { b.settings.rheostatMarkMode = 2; }, true},
        {"a wire being drawn", [](RenderBench& b) {
             b.gesture.wirePending = 1;
             b.gesture.pendingWirePoints = {QPoint(10, 10), QPoint(500, 400), QPoint(700, 100)};
         }, true},
    };
    // clang-format on
    const qint64 whole = qint64(kLarge.width()) * kLarge.height();
    for (const Change& change : changes) {
        RenderBench b(kLarge.width(), kLarge.height());
        buildLabInAField(b);
        b.solve();  // the first repaint draws everything
        ASSERT_EQ(areaOf(b.repaint->lastDrawnRegion()), whole);
        change.make(b);
        b.repaint->redrawExperiment(0);
        EXPECT_EQ(pixelsApart(b.image(), drawnAfresh(b)), 0) << change.what;
        const qint64 drawn = areaOf(b.repaint->lastDrawnRegion());
        EXPECT_GT(drawn, 0) << change.what;
        if (change.local) {
            EXPECT_LT(drawn, whole / 2) << change.what;
        }
    }
}

TEST(PartialRepaint, ARepaintWithNothingChangedDrawsNothing)
{
    RenderBench b(kLarge.width(), kLarge.height());
    buildLabInAField(b);
    b.solve();
    const QImage before = b.image().copy();
    b.repaint->redrawExperiment(1);
    EXPECT_TRUE(b.repaint->lastDrawnRegion().isEmpty());
    EXPECT_EQ(pixelsApart(b.image(), before), 0);
}

TEST(PartialRepaint, TheClockTurnsOnlyWhatMovesAndLeavesTheRestAsTheWholeRepaintDraws)
{
    RenderBench b(kLarge.width(), kLarge.height());
    buildWorkshop(b);
    for (int i = 0; i < 30; ++i)
        b.place(kind::Resistor, 1050 + (i % 3) * 180, 80 + (i / 3) * 100);
    b.solve();
    for (int frame = 1; frame <= 6; ++frame) {
        b.motion.frame = frame;
        b.motion.heatingMinutes = 7 + frame;
        b.motion.flaskCelsius.insert(b.part(5).id, 38.0 + frame);
        b.circuit.flaskHeating = frame % 2;  // the clock face comes and goes
        b.repaint->redrawExperiment(0);
        EXPECT_EQ(pixelsApart(b.image(), drawnAfresh(b)), 0) << "frame " << frame;
        EXPECT_LT(areaOf(b.repaint->lastDrawnRegion()), qint64(kLarge.width()) * kLarge.height() / 2);
    }
}

TEST(PartialRepaint, ATurningRotorOrAStrikingHammerDrawsAgainOnlyWhereItsPictureChanges)
{
    RenderBench b(kLarge.width(), kLarge.height());
    buildWorkshop(b);
    b.solve();
    const Component& motor = b.part(3);
    const Component& bell = b.part(4);
    ASSERT_EQ(motor.kind, kind::Motor);
    ASSERT_EQ(bell.kind, kind::Bell);
    struct Step {
        const char* what;
        std::function<void(RenderBench&)> make;
        QRect picture;  // the moving part's whole picture
    };
    const QRect motorBox(QPoint(motor.x, motor.y), partPictureSize(kind::Motor));
    const QRect bellBox(QPoint(bell.x, bell.y), partPictureSize(kind::Bell));
    const QString motorId = motor.id;
    // clang-format off
    const Step steps[] = {
        {"the rotor a quarter on", [&](RenderBench& r) { r.motion.motorFrames.insert(motorId, 1); }, motorBox},
        {"the rotor on again", [&](RenderBench& r) { r.motion.motorFrames.insert(motorId, 2); }, motorBox},
        {"the hammer strikes", [](RenderBench& r) { r.part(4).ringing = 1; r.motion.frame = 1; }, bellBox},
        {"the hammer back", [](RenderBench& r) { r.motion.frame = 2; }, bellBox},
    };
    // clang-format on
    for (const Step& step : steps) {
        step.make(b);
        b.repaint->redrawExperiment(0);
        EXPECT_EQ(pixelsApart(b.image(), drawnAfresh(b)), 0) << step.what;
        const QRegion drawn = b.repaint->lastDrawnRegion();
        EXPECT_GT(areaOf(drawn), 0) << step.what;
        // Less than the picture itself: a change of the whole part would draw all the tiles it touches.
        EXPECT_LT(areaOf(drawn), qint64(step.picture.width()) * step.picture.height()) << step.what;
    }
}

TEST(PartialRepaint, ANewSizeOrSomethingElseDrawingOnThePictureMeansAWholeRepaint)
{
    RenderBench b(1000, 560);
    buildLab(b);
    b.solve();
    // A stroke over the picture that is not the repaint's (a trail), then a repaint that changes
    // nothing of the experiment: the stroke must go.
    {
        QPainter p(&b.display.backImage());
        p.fillRect(QRect(0, 0, 1000, 40), Qt::red);
    }
    b.repaint->redrawExperiment(0);
    EXPECT_EQ(pixelsApart(b.image(), drawnAfresh(b)), 0);

    b.display.resize(700, 400);
    b.repaint->redrawExperiment(0);
    ASSERT_EQ(b.image().size(), QSize(700, 400));
    EXPECT_EQ(pixelsApart(b.image(), drawnAfresh(b)), 0);

    b.display.resize(1200, 700);
    b.part(1).x = 1050;  // only the larger window shows it
    b.repaint->redrawExperiment(0);
    ASSERT_EQ(b.image().size(), QSize(1200, 700));
    EXPECT_EQ(pixelsApart(b.image(), drawnAfresh(b)), 0);
}

// Bells and motors among many parts piled on one another, under many wires: each frame draws again
// only the changed pieces, cut where the pictures change rather than on any grid, and the parts
// hidden there under an opaque one are left out. Not one pixel may differ from a whole repaint.
TEST(PartialRepaint, ACrowdOfBellsAndMotorsRepaintsEveryPixelAsTheWholeRepaint)
{
    RenderBench b(900, 600);
    const QString kinds[] = {kind::Bell, kind::Motor, kind::Resistor, kind::Switch,
                             kind::Bell, kind::Motor, kind::Lamp,     kind::PowerSource};
    QRandomGenerator random(41);
    for (int i = 0; i < 160; ++i) {
        const int p = b.place(kinds[i % 8], int(random.bounded(-40, 820)), int(random.bounded(-30, 520)));
        b.part(p).ringing = i % 24 == 0 ? 1 : 0;
        b.part(p).motorSpeed = 1 + i % 3;
    }
    for (int w = 0; w < 120; ++w) {
        const int from = 1 + int(random.bounded(160)), to = 1 + int(random.bounded(160));
        b.route(from, mark::Positive, to, mark::Negative, int(random.bounded(0x1000000)),
                {QPoint(b.part(from).x + 20, int(random.bounded(600)))});
    }
    b.repaint->redrawExperiment(0);
    const qint64 whole = qint64(b.image().width()) * b.image().height();
    for (int frame = 1; frame <= 8; ++frame) {
        b.motion.frame = frame;
        for (int i = 2; i <= 160; i += 24)
            b.motion.motorFrames.insert(b.part(i).id, (frame * (1 + i % 3)) % 4);
        b.repaint->redrawExperiment(0);
        EXPECT_TRUE(b.image() == drawnAfresh(b)) << "frame " << frame;
        const qint64 drawn = areaOf(b.repaint->lastDrawnRegion());
        EXPECT_GT(drawn, 0) << "frame " << frame;
        EXPECT_LT(drawn, whole / 2) << "frame " << frame;
    }
}

// Turning motors, some half off the canvas's edges: the pixels their rotors change lie partly
// outside it, and only the part inside is drawn again. So many that their changed boxes are
// marked on tiles instead, the picture is still the whole repaint's.
TEST(PartialRepaint, TurningMotorsPartlyOffTheCanvasRepaintAsTheWholeRepaint)
{
    const struct {
        const char* what;
        QSize canvas;
        int columns, rows;
        QSize apart;  // motors set out from (-150, -60)
    } cases[] = {
        {"a few", {400, 300}, 3, 3, {170, 130}},
        {"more than are kept as boxes", {4600, 2100}, 24, 22, {200, 100}},
    };
    for (const auto& c : cases) {
        RenderBench b(c.canvas.width(), c.canvas.height());
        for (int row = 0; row < c.rows; ++row)
            for (int column = 0; column < c.columns; ++column)
                b.place(kind::Motor, -150 + c.apart.width() * column, -60 + c.apart.height() * row);
        b.repaint->redrawExperiment(0);
        const qint64 whole = qint64(c.canvas.width()) * c.canvas.height();
        for (int frame = 1; frame <= 3; ++frame) {
            b.motion.frame = frame;
            for (int i = 1; i <= c.columns * c.rows; ++i)
                b.motion.motorFrames.insert(b.part(i).id, frame % 4);
            b.repaint->redrawExperiment(0);
            EXPECT_TRUE(b.image() == drawnAfresh(b)) << c.what << ", frame " << frame;
            const qint64 drawn = areaOf(b.repaint->lastDrawnRegion());
            EXPECT_GT(drawn, 0) << c.what << ", frame " << frame;
            EXPECT_LT(drawn, whole / 2) << c.what << ", frame " << frame;
        }
    }
}

TEST(PartialRepaint, APictureKeptFromAnEarlierRepaintDoesNotChangeWithTheNextOne)
{
    RenderBench b(1000, 560);
    buildLab(b);
    b.solve();
    const QImage kept = b.image();  // shares the pixels, as a saved picture would
    const QImage copy = kept.copy();
    b.part(3).x += 50;
    b.repaint->redrawExperiment(0);
    EXPECT_EQ(pixelsApart(kept, copy), 0);
    EXPECT_GT(pixelsApart(b.image(), copy), 0);
}

}  // namespace
}  // namespace qm::test
