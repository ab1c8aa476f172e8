// What the repaint decides besides the pictures: which labels it writes, what the hint box and the
// contact boxes say, the order of its last layers, and the primitives it draws with.
#include <QRgb>
#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "drawing/drawing.h"
#include "render/experiment_clock.h"
#include "render/hint_texts.h"
#include "render/instrument_faces.h"
#include "render_bench.h"
#include "solver/hints.h"
#include "solver/meter_dial.h"

namespace qm::test {
namespace {

bool isBackground(QRgb p) { return qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245; }

// Non-background pixels in a box of the back image.
int inkIn(const QImage& img, QRect box)
{
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ink += !isBackground(img.pixel(x, y));
    return ink;
}

QRgb rgbOf(int bgr) { return colourFromBgr(bgr).rgb(); }

// ------------------------------------------------------------------ labels

TEST(Labels, VisibilityByKind)
{
    struct Case {
        QString visibility;
        QString kind;
        bool shown;
    };
    // clang-format off
    const Case cases[] = {
        {kLabelsAll, kind::PowerSource, true},     {kLabelsAll, kind::Lamp, true},
        {kLabelsNoSource, kind::PowerSource, false}, {kLabelsNoSource, kind::Lamp, true},
        {kLabelsNoSource, kind::Rheostat, true},   {kLabelsNone, kind::PowerSource, false},
        {kLabelsNone, kind::Lamp, false},          {QStringLiteral("乱码"), kind::PowerSource, true},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(partLabelShown(c.kind, c.visibility), c.shown)
            << c.visibility.toStdString() << " " << c.kind.toStdString();
}

TEST(Labels, RepaintWritesOnlyTheVisibleLabelsUnderTheirParts)
{
    struct Case {
        QString visibility;
        bool sourceLabel, lampLabel;
    };
    for (const Case& c :
         {Case{kLabelsAll, true, true}, Case{kLabelsNoSource, false, true}, Case{kLabelsNone, false, false}}) {
        RenderBench b(500, 200);
        b.settings.partLabelVisibility = c.visibility;
        b.place(kind::PowerSource, 10, 10);  // three cells, 217 x 35
        b.place(kind::Lamp, 300, 10);  // 154 x 114
        b.repaint->redrawExperiment(0);
        const QRect underSource(10, 46, 217, 22), underLamp(300, 125, 154, 24);
        EXPECT_EQ(inkIn(b.image(), underSource) > 0, c.sourceLabel) << c.visibility.toStdString();
        EXPECT_EQ(inkIn(b.image(), underLamp) > 0, c.lampLabel) << c.visibility.toStdString();
    }
}

TEST(Labels, SubscriptLayoutOnTheExperimentAndTheDiagram)
{
    RecordingCanvas canvas(200, 100);
    drawSubscriptLabel(canvas, LabelTarget::Experiment, QStringLiteral("R12"), 1, 50, 20, QStringLiteral("Arial"), 1);
    const QStringList& calls = canvas.calls();
    ASSERT_EQ(calls.size(), 4);
    EXPECT_EQ(calls[0], QStringLiteral("font Arial 14bi 0"));
    EXPECT_EQ(calls[1], QStringLiteral("text 49 20 R"));  // italic R, one pixel left
    EXPECT_EQ(calls[2], QStringLiteral("font Arial 10 0"));
    EXPECT_TRUE(calls[3].startsWith(QStringLiteral("text "))) << calls[3].toStdString();
    EXPECT_TRUE(calls[3].endsWith(QStringLiteral(" 25 12")));  // 5 px lower

    struct Case {
        LabelTarget target;
        QString label;
        int style, italicSetting;
        QStringList expected;  // font and text calls, digits' x left out
    };
    const Case cases[] = {
        {LabelTarget::Experiment,
         QStringLiteral("R1"),
         1,
         0,
         {"font F 14b 0", "text 50 20 R", "font F 10 0", "20+5 1"}},
        {LabelTarget::Experiment,
         QStringLiteral("灯2"),
         0,
         1,
         {"font F 11 0", "text 50 20 灯", "font F 10 0", "20+3 2"}},
        {LabelTarget::Experiment, QStringLiteral("电源"), 0, 1, {"font F 11 0", "text 50 20 电源"}},
        {LabelTarget::Diagram, QStringLiteral("L3"), 1, 1, {"font F 11 0", "text 50 20 L", "font F 8 0", "20+3 3"}},
        {LabelTarget::Diagram, QStringLiteral("R3"), 1, 1, {"font F 11i 0", "text 49 20 R", "font F 8 0", "20+3 3"}},
        {LabelTarget::Diagram, QStringLiteral("灯3"), 0, 0, {"font F 9 0", "text 50 20 灯", "font F 8 0", "20+2 3"}},
        {LabelTarget::Board, QStringLiteral("RP4"), 1, 1, {"font F 14b 0", "text 50 20 RP", "font F 10 0", "20+5 4"}},
    };
    for (const Case& c : cases) {
        RecordingCanvas rec(200, 100);
        drawSubscriptLabel(rec, c.target, c.label, c.style, 50, 20, QStringLiteral("F"), c.italicSetting);
        ASSERT_EQ(rec.calls().size(), c.expected.size()) << c.label.toStdString();
        for (int i = 0; i < c.expected.size(); ++i) {
            const QString& want = c.expected[i];
            if (want.contains(QLatin1Char('+'))) {
                // "y+drop digits": the digits after the letters, lower by the drop.
                const QStringList parts = rec.calls()[i].split(QLatin1Char(' '));
                const int y = want.section(QLatin1Char('+'), 0, 0).toInt();
                const int drop = want.section(QLatin1Char('+'), 1).section(QLatin1Char(' '), 0, 0).toInt();
                EXPECT_GT(parts[1].toInt(), 50) << c.label.toStdString();
                EXPECT_EQ(parts[2].toInt(), y + drop) << c.label.toStdString();
                EXPECT_EQ(parts[3], want.section(QLatin1Char(' '), 1)) << c.label.toStdString();
            } else {
                EXPECT_EQ(rec.calls()[i], want) << c.label.toStdString();
            }
        }
    }
}

// ------------------------------------------------------------------ hints

TEST(Hints, FilterHidesOnlyCircuitHintsWhileHidden)
{
    struct Case {
        int hidden;
        QString text;
        QString expected;
    };
    const QString meter = hintOverRange(QStringLiteral("A1"));
    const Case cases[] = {
        {1, kHintCircuitClosed, kCircuitHintsHiddenText},
        {1, kHintNoClosedPath, kCircuitHintsHiddenText},
        {1, kHintSourceShortedIdeal, kCircuitHintsHiddenText},
        {1, QStringLiteral("提示：开关短接了"), kCircuitHintsHiddenText},
        {1, meter, meter},
        {1, QString(), QString()},
        {0, kHintCircuitClosed, kHintCircuitClosed},
        {0, kHintNoClosedPath, kHintNoClosedPath},
        {2, kHintCircuitClosed, kHintCircuitClosed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filterCircuitHint(c.hidden, c.text), c.expected) << c.hidden << " " << c.text.toStdString();
    // Every circuit hint the solver gives hides; the part hints never do.
    for (const QString& circuit :
         {kHintCircuitClosed, kHintNoClosedPath, kHintNoSource, kHintSourceShortedIdeal, hintSourceShorted(3.0)})
        EXPECT_EQ(filterCircuitHint(1, circuit), kCircuitHintsHiddenText) << circuit.toStdString();
    for (const QString& part : {hintLampBurnt(QStringLiteral("L1")), hintReversed(QStringLiteral("V1")),
                                hintOhmsInLiveCircuit(), kHintUnsolvable})
        EXPECT_EQ(filterCircuitHint(1, part), part) << part.toStdString();
}

TEST(Hints, ColourStripTextFollowsTheTool)
{
    EXPECT_EQ(colourStripHint(QStringLiteral("导线")),
              QStringLiteral("当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。"));
    EXPECT_EQ(colourStripHint(QStringLiteral("注释")),
              QStringLiteral("当注释按钮处于按下状态时，点击右下角彩条可输入相应色彩文字注释。"));
    EXPECT_EQ(colourStripHint(QStringLiteral("箭头")),
              QStringLiteral("当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。"));
    for (const QString& other : {QString(), QStringLiteral("染色"), QStringLiteral("电灯")})
        EXPECT_TRUE(colourStripHint(other).startsWith(QStringLiteral("颜料刷子用法："))) << other.toStdString();
}

TEST(Hints, HintBoxShowsUsageWithoutWiresAndTheFilteredCircuitHintWithThem)
{
    RenderBench b(1000, 560);
    b.repaint->redrawExperiment(1);
    EXPECT_EQ(b.hint, b.usageHint);

    buildLab(b);
    b.solve();  // repaints with hints
    EXPECT_EQ(b.circuit.hintText, kHintCircuitClosed);
    EXPECT_EQ(b.hint, kHintCircuitClosed);
    EXPECT_EQ(b.instrumentRedraws, 2);

    b.circuitHintsHidden = 1;
    b.repaint->redrawExperiment(0);
    EXPECT_EQ(b.hint, kCircuitHintsHiddenText);
    EXPECT_EQ(b.instrumentRedraws, 2);  // only a repaint with hints redraws the dial windows

    // A meter's warning shows even while the circuit hints are hidden; a repaint with hints names
    // the meter as it is named now.
    Component& ammeter = b.part(5);
    ASSERT_EQ(ammeter.kind, kind::AmmeterDual);
    ammeter.label = QStringLiteral("A1");
    b.circuit.hints.meters = {{PartHint::Kind::OverRange, ammeter.id}};
    b.repaint->redrawExperiment(1);
    EXPECT_EQ(b.hint, hintOverRange(QStringLiteral("电流表A1")));
    ammeter.label = QStringLiteral("A2");
    b.repaint->redrawExperiment(1);
    EXPECT_EQ(b.hint, hintOverRange(QStringLiteral("电流表A2")));

    // Without hints the last composed text stays.
    b.circuit.hints = {};
    b.circuitHintsHidden = 0;
    b.repaint->redrawExperiment(0);
    EXPECT_EQ(b.hint, hintOverRange(QStringLiteral("电流表A2")));

    b.doc.wireList.clear();
    b.repaint->redrawExperiment(1);
    EXPECT_EQ(b.hint, b.usageHint);
}

// ------------------------------------------------------------------ contact boxes

TEST(ContactBoxes, TheSelectedLampTellsItsState)
{
    struct Case {
        QString kind;
        int state, valueHidden;
        bool selected;
        QString expected;  // empty: the boxes are not written
    };
    const Case cases[] = {
        {kind::Lamp, 7, 0, true, QStringLiteral("断路")},
        {kind::Lamp, -1, 0, true, QStringLiteral("短路")},
        {kind::Lamp, 0, 0, true, QStringLiteral("正常")},
        {kind::Lamp, 4, 0, true, QStringLiteral("正常")},
        {kind::TemperatureLamp, 7, 0, true, QStringLiteral("断路")},
        {kind::TemperatureLamp, -1, 0, true, QStringLiteral("短路")},
        {kind::Lamp, 7, 1, true, QString()},  // values hidden
        {kind::Lamp, 7, 0, false, QString()},  // not the selected part
        {kind::Resistor, 1, 0, true, QString()},
    };
    for (const Case& c : cases) {
        RenderBench b(300, 200);
        b.place(kind::Switch, 100, 100);
        const int i = b.place(c.kind, 10, 10);
        b.part(i).state = c.state;
        b.part(i).valueHidden = c.valueHidden;
        b.doc.selectedComponent = c.selected ? i : 1;
        b.repaint->redrawExperiment(0);
        EXPECT_EQ(b.contactWrites, c.expected.isEmpty() ? 0 : 1) << c.kind.toStdString() << " " << c.state;
        EXPECT_EQ(b.contactText, c.expected) << c.kind.toStdString() << " " << c.state;
    }
}

// ------------------------------------------------------------------ layers

TEST(Layers, ThePendingWireAndTheArrowBeingDrawnLieOverEverything)
{
    RenderBench b(500, 300);
    const int lamp = b.place(kind::Lamp, 100, 50);
    b.part(lamp).state = 6;
    Annotation note;
    note.x = 100;
    note.y = 120;
    note.text = QStringLiteral("████████");
    note.font.size = 20;
    b.doc.annotationList.append(note);
    b.doc.arrowList.append(Arrow{0, 0x00FF00, 20, 6, 90, 130, 200, 0});
    b.currentColour = 0xFF00FF;

    b.gesture.wirePending = 1;
    b.gesture.pendingWirePoints = {{20, 130}, {400, 130}, {400, 280}};
    b.gesture.arrowDrawn = 1;  // the pending wire takes precedence
    b.gesture.pressX = 150;
    b.gesture.pressY = 10;
    b.gesture.arrowEndX = 150;
    b.gesture.arrowEndY = 290;
    b.repaint->redrawExperiment(0);
    for (int x : {40, 120, 177, 250, 300})
        EXPECT_EQ(b.pixel(x, 130), rgbOf(0xFF00FF)) << x;
    EXPECT_NE(b.pixel(150, 60), rgbOf(0xFF00FF));  // no arrow while the wire is pending

    b.gesture.wirePending = 0;
    b.repaint->redrawExperiment(0);
    for (int y : {20, 80, 130, 200})
        EXPECT_EQ(b.pixel(150, y), rgbOf(0xFF00FF)) << y;
    EXPECT_NE(b.pixel(300, 130), rgbOf(0xFF00FF));
}

// A note whose line height (read from a file) sends its later lines far off the canvas still
// draws its first line where it stands, and nothing overflows on the way.
TEST(Layers, ANoteWithAnAbsurdLineHeightDrawsItsFirstLine)
{
    RenderBench b(300, 200);
    Annotation note;
    note.x = 40;
    note.y = 60;
    note.lineHeight = 2000000000;
    note.text = QStringLiteral("██\r\n██\r\n██");
    note.font.size = 20;
    note.colour = 0x0000FF;
    b.doc.annotationList.append(note);
    b.repaint->redrawExperiment(0);
    EXPECT_EQ(b.pixel(45, 70), rgbOf(0x0000FF));
    for (int y = 100; y < 200; y += 10)
        EXPECT_NE(b.pixel(45, y), rgbOf(0x0000FF)) << y;
}

TEST(Layers, WiresLieOverPartsAndLabelsOverWires)
{
    RenderBench b(400, 260);
    const int r = b.place(kind::Resistor, 50, 50);
    const int post = b.place(kind::TerminalPost, 250, 50);
    b.wire(r, mark::Negative, post, mark::Positive, 0x00C000);
    b.doc.wireList.last().points = {
        b.anchorOf(r, mark::Negative), {173, 110}, {299, 110}, b.anchorOf(post, mark::Positive)};
    b.settings.wireThickness = 6;
    b.repaint->redrawExperiment(0);
    // The wire leaves the terminal over the resistor's own picture.
    EXPECT_EQ(b.pixel(173, 80), rgbOf(0x00C000));
    EXPECT_EQ(b.pixel(173, 90), rgbOf(0x00C000));
}

TEST(Layers, MovingPiecesAndProbeTipsSitOnTheirTerminals)
{
    RenderBench b(800, 600);
    const int bench = b.place(kind::TestBench, 10, 500);
    b.part(bench).state = 200;
    b.part(bench).state2 = 300;
    const int mm = b.place(kind::Multimeter, 300, 10);
    b.part(mm).probe1X = 600;
    b.part(mm).probe1Y = 300;
    b.repaint->redrawExperiment(0);
    // The clips' posts are where the bench's terminals are (s1 + 17, 17) and (s2 + 26, 17).
    EXPECT_FALSE(isBackground(b.pixel(10 + 200 + 17, 500 + 17)));
    EXPECT_FALSE(isBackground(b.pixel(10 + 300 + 26, 500 + 17)));
    // The probe tips are where the record puts them.
    EXPECT_FALSE(isBackground(b.pixel(600, 299)));
    EXPECT_FALSE(isBackground(b.pixel(300 + 77, 10 + 347)));
    // Nothing of the clips is left at the default positions.
    EXPECT_TRUE(isBackground(b.pixel(10 + 106 + 17, 500 - 1)));
}

// The probe cables are drawn with the wires' pen: a thicker wire setting thickens them too.
TEST(Layers, ProbeCablesFollowTheWireThickness)
{
    auto cableInk = [](int thickness) {
        RenderBench b(700, 500);
        b.settings.wireThickness = thickness;
        const int mm = b.place(kind::Multimeter, 20, 10);
        b.part(mm).probe1X = 560;  // the red cable hangs across the canvas
        b.part(mm).probe1Y = 300;
        b.repaint->redrawExperiment(0);
        int ink = 0;
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 700; ++x) {
                const QRgb p = b.pixel(x, y);
                ink += qRed(p) > 160 && qGreen(p) < 70 && qBlue(p) < 70;
            }
        return ink;
    };
    int last = 0;
    for (int thickness : {3, 4, 5, 6}) {
        const int ink = cableInk(thickness);
        EXPECT_GT(ink, last + 100) << thickness;
        last = ink;
    }
}

// The resistance box's knobs point at the digits of its resistance, as the panel's dials do.
TEST(Layers, ResistanceBoxKnobsPointAtTheDigits)
{
    struct Case {
        double ohms;
        std::array<int, 5> digits;
    };
    const Case cases[] = {
        {0.0, {0, 0, 0, 0, 0}},
        {1234.5, {1, 2, 3, 4, 5}},
        {9999.9, {9, 9, 9, 9, 9}},
        {12.34, {0, 0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        RenderBench b(260, 160);
        b.settings.partLabelVisibility = kLabelsNone;
        const int box = b.place(kind::ResistanceBox, 30, 20);
        b.part(box).resistance = c.ohms;
        b.repaint->redrawExperiment(0);
        for (int decade = 0; decade < 5; ++decade) {
            const QPoint centre = QPoint(30, 20) + resistanceBoxKnobCentre(decade);
            auto at = [&](int digit) {
                const double a = digit * 36.0 * M_PI / 180.0;
                return centre + QPoint(int(std::lround(5 * std::sin(a))), -int(std::lround(5 * std::cos(a))));
            };
            const int pointed = c.digits[decade];
            EXPECT_GT(qGray(b.pixel(at(pointed).x(), at(pointed).y())), 170) << c.ohms << " decade " << decade;
            const int across = (pointed + 5) % 10;  // the other side of the knob stays dark
            EXPECT_LT(qGray(b.pixel(at(across).x(), at(across).y())), 110) << c.ohms << " decade " << decade;
        }
    }
}

// Every flask has its thermometer, the column at the oil's temperature; a right click (state2 1)
// adds the close-up of the scale beside the stem, centred on the reading.
TEST(Layers, FlasksShowTheirThermometerAndTheCloseUpOnlyWhenAsked)
{
    const FlaskThermometer t;
    auto isRed = [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90; };
    for (int closeUp : {0, 1}) {
        for (double celsius : {20.0, 50.0, 95.0}) {
            RenderBench b(300, 460);
            b.settings.partLabelVisibility = kLabelsNone;
            const int flask = b.place(kind::Flask, 20, 20);
            b.part(flask).state2 = closeUp;
            b.motion.flaskCelsius.insert(b.part(flask).id, celsius);
            b.repaint->redrawExperiment(0);
            const int top = 20 + t.columnTop(celsius);
            EXPECT_TRUE(isRed(b.pixel(20 + t.columnX, top + 2))) << closeUp << " " << celsius;
            EXPECT_FALSE(isRed(b.pixel(20 + t.columnX, top - 3))) << closeUp << " " << celsius;
            // The close-up's box right of the stem.
            const QRect box(20 + 72, std::max(24, top - 30), 44, 60);
            EXPECT_EQ(inkIn(b.image(), box) > 300, closeUp == 1) << closeUp << " " << celsius;
            if (closeUp == 1) {
                // Its column, a few pixels right of the box's edge, ends at the reading.
                int columnTop = -1;
                for (int y = 20; y < 240 && columnTop < 0; ++y)
                    if (isRed(b.pixel(20 + 70 + 12, y)))
                        columnTop = y;
                EXPECT_NEAR(columnTop, top, 2) << celsius;
            }
        }
    }
}

// The small multimeter on the canvas marks the selector's 20 stops where the knob points, and
// names the stops in the colours the panel gives their groups (ohms, volts, currents).
TEST(Pictures, MultimeterStopsAndLegendSitWhereTheSelectorPoints)
{
    PictureCache pictures;
    const QImage& mm = pictures.part({kind::Multimeter});
    const QPoint c = kMultimeterKnobCentre;
    auto at = [&](double degrees, double r) {
        const double a = (degrees - 90.0) * M_PI / 180.0;
        return c + QPoint(int(std::lround(r * std::cos(a))), int(std::lround(r * std::sin(a))));
    };
    auto brightest = [&](QPoint p) {  // around p: a thin tick is antialiased over its neighbours
        int grey = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                grey = std::max(grey, qGray(mm.pixel(p + QPoint(dx, dy))));
        return grey;
    };
    for (int position = 1; position <= 20; ++position) {
        const int degrees = selectorDegrees(position);
        EXPECT_GT(brightest(at(degrees, 29)), 120) << position;
        EXPECT_LT(brightest(at(degrees + 9, 29)), 80) << position;
    }
    enum Group { Ohms, Volts, Amperes };
    auto groupOf = [](QRgb p) {
        const int r = qRed(p), g = qGreen(p), b = qBlue(p);
        if (r > 140 && r > b + 50 && r > g)
            return Ohms;  // orange
        if (b > 140 && b > r + 40)
            return Volts;  // light blue
        if (g > 140 && g > r + 25 && g > b + 25)
            return Amperes;  // light green
        return Group(-1);
    };
    for (auto [position, group] :
         {std::pair{2, Ohms}, {3, Ohms}, {11, Volts}, {13, Volts}, {15, Volts}, {18, Amperes}}) {
        const QPoint centre = at(selectorDegrees(position), 42);
        int inGroup = 0;
        for (int y = centre.y() - 7; y <= centre.y() + 7; ++y)
            for (int x = centre.x() - 9; x <= centre.x() + 9; ++x)
                inGroup += groupOf(mm.pixel(x, y)) == group;
        EXPECT_GE(inGroup, 3) << "label of stop " << position;
    }
}

// On the ×1 ohm range the needle of the small multimeter points at the number of the resistance
// its probes touch: the ohm scale is drawn where the needle really goes, not spread evenly.
TEST(Pictures, MultimeterOhmNumbersStandWhereItsNeedlePoints)
{
    for (double ohms : {5.0, 10.0, 20.0, 50.0}) {
        RenderBench b(600, 500);
        const int r = b.place(kind::Resistor, 300, 50);
        b.part(r).resistance = ohms;
        const int mm = b.place(kind::Multimeter, 20, 20);
        b.part(mm).state = 2;  // ×1
        for (auto [probe, mark] : {std::pair{mark::Positive, mark::Positive}, {mark::Negative, mark::Negative}}) {
            Wire link;
            link.startTerminal = b.part(mm).id + probe;
            link.endTerminal = b.part(r).id + mark;
            b.doc.wireList.append(link);
        }
        b.solve();
        ASSERT_NEAR(b.part(mm).probeResistance, ohms, 1e-6);
        const double a = storedNeedleRadians(b.part(mm), b.settings.manualZeroing);
        const MeterGeometry g = meterGeometry(kind::Multimeter);
        const QImage& face = b.pictures.part({kind::Multimeter});
        // A labelled number has a long tick, reaching in to radius 59.
        const QPoint onTick = g.pivot + QPoint(int(std::lround(61 * std::cos(a))), int(std::lround(61 * std::sin(a))));
        int darkest = 255;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                darkest = std::min(darkest, qGray(face.pixel(onTick + QPoint(dx, dy))));
        EXPECT_LT(darkest, 120) << ohms << " Ω";
    }
}

TEST(Layers, FireOnlyOnAShortedSourceAndOnlyWithTheSetting)
{
    for (int fire : {1, 0}) {
        RenderBench b(400, 200);
        b.settings.fireEffect = fire;
        const int s = b.place(kind::PowerSource, 100, 100);
        b.part(s).state = 1;
        const int ok = b.place(kind::PowerSource, 250, 100);
        b.part(ok).state = 1;
        b.wire(s, mark::Positive, s, mark::Negative);
        b.doc.wireList.last().points = {{100, 117}, {100, 170}, {172, 170}, {172, 117}};
        b.solve();
        EXPECT_TRUE(sourceShorted(b.part(s)));
        EXPECT_FALSE(sourceShorted(b.part(ok)));
        // The flames rise over the shorted source only.
        EXPECT_EQ(inkIn(b.image(), QRect(110, 40, 50, 50)) > 100, fire == 1);
        EXPECT_EQ(inkIn(b.image(), QRect(260, 40, 50, 50)), 0);
    }
}

TEST(Layers, TheClockShowsInItsCornerWhileAFlaskHeats)
{
    for (int shown : {1, 0}) {
        for (int heating : {1, 0}) {
            RenderBench b(500, 200);
            b.settings.showPoweredClock = shown;
            b.circuit.flaskHeating = heating;
            b.repaint->redrawExperiment(0);
            const QRect corner(500 - 135, 0, 135, 78);
            EXPECT_EQ(inkIn(b.image(), corner) > 0, shown == 1 && heating == 1) << shown << heating;
            EXPECT_EQ(inkIn(b.image(), QRect(0, 0, 500 - 135, 200)), 0);
        }
    }
}

TEST(Layers, ABurntLampShowsItsBrokenBulbOnlyWithTheSetting)
{
    RenderBench broken(200, 150), dark(200, 150), cold(200, 150);
    broken.part(broken.place(kind::Lamp, 10, 10)).state = 7;
    dark.settings.burntLampLook = 0;
    dark.part(dark.place(kind::Lamp, 10, 10)).state = 7;
    cold.part(cold.place(kind::Lamp, 10, 10)).state = 0;
    for (RenderBench* b : {&broken, &dark, &cold})
        b->repaint->redrawExperiment(0);
    EXPECT_EQ(dark.image(), cold.image());
    EXPECT_NE(broken.image(), cold.image());
}

TEST(Layers, OddRecordsFromAFileDrawWithoutHarm)
{
    RenderBench b(300, 200);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const int diode = b.place(kind::Diode, 10, 10);
    b.part(diode).value = nan;
    const int meter = b.place(kind::AmmeterSingle, 100, 10);
    b.part(meter).needleAngle = nan;
    b.part(meter).state2 = 99;
    const int lamp = b.place(kind::Lamp, -50, 150);
    b.part(lamp).state = 99;
    const int rheostat = b.place(kind::Rheostat, 20, 100);
    b.part(rheostat).state = -500;
    const int source = b.place(kind::PowerSource, 2000000, -2000000);
    b.part(source).state = 42;
    b.part(b.place(kind::ResistanceBox, 120, 120)).resistance = nan;
    const int flask = b.place(kind::Flask, 200, -100);
    b.part(flask).state2 = 1;
    b.motion.flaskCelsius.insert(b.part(flask).id, nan);
    Component unknown;
    unknown.kind = QStringLiteral("未知");
    unknown.label = QStringLiteral("X1");
    b.doc.componentList.append(unknown);
    b.doc.multimeterIndex = 77;  // names no part
    b.doc.wireList.append(Wire{0, {{5, 5}}, 0xFF, {}, {}});
    b.doc.arrowList.append(Arrow{0, 0, 15, 3, 0, 0, 1000000000, -1000000000});
    Annotation note;
    note.lineHeight = -4;
    note.text = QStringLiteral("\r\n\r\n");
    b.doc.annotationList.append(note);
    b.repaint->redrawExperiment(1);
    EXPECT_EQ(b.image().size(), QSize(300, 200));
    // The meter's needle rests at zero when its stored angle is unusable.
    const MeterGeometry g = meterGeometry(kind::AmmeterSingle);
    const double zero = kNeedleZeroDegrees * M_PI / 180.0;
    const QPoint half(100 + g.pivot.x() + int(g.needleLength / 2 * std::cos(zero)),
                      10 + g.pivot.y() + int(g.needleLength / 2 * std::sin(zero)));
    EXPECT_LT(qGray(b.pixel(half.x(), half.y())), 80);
}

TEST(Layers, TheBackImageFollowsTheDisplaySize)
{
    RenderBench b(300, 200);
    b.repaint->redrawExperiment(0);
    EXPECT_EQ(b.image().size(), QSize(300, 200));
    b.display.resize(420, 310);
    b.repaint->redrawExperiment(0);
    EXPECT_EQ(b.image().size(), QSize(420, 310));
}

// ------------------------------------------------------------------ primitives

TEST(Primitives, ArrowTypesAndDegenerateArrows)
{
    RecordingCanvas none(100, 100);
    drawArrow(none, 2, 0xFF, 15, 3, 10, 10, 50, 0);
    drawArrow(none, -1, 0xFF, 15, 3, 10, 10, 50, 0);
    drawArrow(none, 0, 0xFF, 15, 3, 10, 10, 0, 0);
    EXPECT_TRUE(none.calls().isEmpty());

    RecordingCanvas solid(100, 100);
    drawArrow(solid, 0, 0xFF, 16, 3, 10, 20, 60, 0);
    EXPECT_TRUE(solid.calls().contains(QStringLiteral("polygon 70,20 54,28 54,12")))
        << solid.calls().join('\n').toStdString();

    RecordingCanvas open(100, 100);
    drawArrow(open, 1, 0xFF, 16, 3, 10, 20, 60, 0);
    EXPECT_TRUE(open.calls().contains(QStringLiteral("line 10 20 70 20")));
    EXPECT_TRUE(open.calls().contains(QStringLiteral("line 70 20 54 28")));
    EXPECT_TRUE(open.calls().contains(QStringLiteral("line 70 20 54 12")));
    EXPECT_FALSE(open.calls().join('\n').contains(QStringLiteral("polygon")));

    // An arrow whose end lies beyond the int range (a damaged file) ends at the range's edge.
    RecordingCanvas far(100, 100);
    drawArrow(far, 1, 0xFF, 16, 3, INT_MAX - 40, 20, 100, 0);
    EXPECT_TRUE(far.calls().contains(QStringLiteral("line %1 20 %2 20").arg(INT_MAX - 40).arg(INT_MAX)))
        << far.calls().join('\n').toStdString();

    // Drawn, the tip and the shaft carry the colour in any direction.
    for (auto [dx, dy] : {std::pair{60, 0}, {0, -60}, {-42, 42}}) {
        for (int type : {0, 1}) {
            PainterCanvas canvas(200, 200);
            drawArrow(canvas, type, 0x0000FF, 15, 3, 100, 100, dx, dy);
            EXPECT_EQ(canvas.image()->pixel(100 + dx / 2, 100 + dy / 2), rgbOf(0x0000FF)) << dx << dy << type;
            EXPECT_EQ(canvas.image()->pixel(100 + dx * 95 / 100, 100 + dy * 95 / 100), rgbOf(0x0000FF))
                << dx << dy << type;
        }
    }
}

TEST(Primitives, PolylineUsesTheGivenPen)
{
    RecordingCanvas canvas(100, 100);
    drawPolyline(canvas, {{1, 2}, {30, 2}, {30, 40}}, 5, 0x123456);
    ASSERT_EQ(canvas.calls().size(), 2);
    EXPECT_EQ(canvas.calls()[0], QStringLiteral("pen solid 5 #123456"));
    EXPECT_TRUE(canvas.calls()[1].startsWith(QStringLiteral("polyline 1,2 30,2 30,40")));
}

// The rotor picture of a motor after a number of clock frames.
QImage rotorAfter(int frames, int speed)
{
    RenderBench b(170, 125);
    b.settings.partLabelVisibility = kLabelsNone;
    b.part(b.place(kind::Motor, 0, 0)).motorSpeed = speed;
    b.motion.frame = frames;
    b.repaint->redrawExperiment(0);
    return b.image();
}

TEST(Motion, RotorsNeverStepMoreThanOnePictureAFrameAndTurnByTheirSign)
{
    // The four rotor pictures in clockwise order.
    QList<QImage> clockwise;
    PictureCache pictures;
    for (int frame = 0; frame < 4; ++frame) {
        PartLook look{kind::Motor};
        look.frame = frame;
        PainterCanvas canvas(170, 125, true);
        canvas.drawPicture(0, 0, pictures.part(look));
        clockwise << *canvas.image();
    }
    auto pictureOf = [&](const QImage& img) { return int(clockwise.indexOf(img)); };
    for (int speed : {1, 2, 3, -1, -3}) {
        int previous = pictureOf(rotorAfter(0, speed));
        int moved = 0;
        for (int frame = 1; frame <= 12; ++frame) {
            const int now = pictureOf(rotorAfter(frame, speed));
            ASSERT_GE(now, 0) << speed;
            const int step = ((now - previous) % 4 + 4) % 4;
            EXPECT_EQ(step, step == 0 ? 0 : (speed > 0 ? 1 : 3)) << speed << " frame " << frame;
            moved += step != 0;
            previous = now;
        }
        EXPECT_EQ(moved, 12 * std::abs(speed) / 3) << speed;  // faster classes turn more often
    }
    EXPECT_EQ(rotorAfter(5, 0), rotorAfter(0, 0));  // a still motor stays
}

// Every kind in every state and polarity, as the repaint places it: each terminal's anchor (where
// a wire end attaches) is drawn, not background.
TEST(Layers, EveryTerminalAnchorLandsOnTheDrawnPart)
{
    struct Case {
        QString kind;
        int state, state2;
        QList<QPoint> anchors;  // offsets from the part
    };
    QList<Case> cases;
    for (int pol = 0; pol <= 1; ++pol) {
        cases.append({kind::PowerSource, 0, pol, {{21, 5}, {54, 5}}});
        for (int n = 1; n <= 4; ++n)
            cases.append({kind::PowerSource, n, pol, {{0, 17}, {72 * n, 17}}});
    }
    cases.append({kind::PowerSource, 5, 0, {{115, 60}, {38, 48}}});
    cases.append({kind::PowerSource, 5, 1, {{39, 51}, {116, 63}}});
    cases.append({kind::PowerSource, 6, 0, {{116, 60}, {138, 47}}});
    cases.append({kind::PowerSource, 6, 1, {{137, 49}, {116, 64}}});
    cases.append({kind::PowerSource, 7, 0, {{115, 60}, {84, 21}}});
    cases.append({kind::PowerSource, 7, 1, {{85, 23}, {115, 63}}});
    for (int s = 0; s <= 1; ++s)
        cases.append({kind::Switch, s, 0, {{23, 62}, {129, 62}}});
    for (int s = 0; s <= 3; ++s)
        cases.append({kind::DoubleThrow, s, 0, {{23, 62}, {94, 67}, {182, 62}}});
    for (const QString& lamp : {kind::Lamp, kind::TemperatureLamp})
        for (int s = -1; s <= 7; ++s)
            cases.append({lamp, s, 0, {{22, 96}, {128, 96}}});
    cases.append({kind::Bell, 0, 0, {{62, 105}, {89, 105}}});
    for (int s = -1; s <= 1; ++s)
        cases.append({kind::Resistor, s, 0, {{26, 22}, {123, 22}}});
    cases.append({kind::ResistanceBox, 0, 0, {{20, 48}, {154, 48}}});
    for (int s : {0, 50, 100})
        cases.append({kind::Rheostat, s, 0, {{48, 56}, {9, 12}, {200, 12}, {160, 56}}});
    cases.append({kind::Motor, 0, 0, {{28, 89}, {104, 103}}});
    cases.append({kind::Diode, 0, 0, {{42, 158}, {58, 143}}});
    cases.append({kind::Diode, 0, 1, {{43, 143}, {60, 158}}});
    for (const QString& single : {kind::Galvanometer, kind::AmmeterSingle, kind::VoltmeterSingle})
        cases.append({single, 0, 1, {{29, 139}, {121, 139}}});
    for (const QString& dual : {kind::AmmeterDual, kind::VoltmeterDual})
        for (int s = 0; s <= 2; ++s)
            cases.append({dual, s, 1, {{29, 139}, {74, 139}, {121, 139}}});
    cases.append({kind::TerminalPost, 0, 0, {{49, 23}}});
    for (auto [s1, s2] : {std::pair{13, 42}, {106, 428}, {496, 525}})
        cases.append({kind::TestBench, s1, s2, {{s1 + 17, 17}, {s2 + 26, 17}}});
    for (int t = 0; t <= 1; ++t)
        cases.append({kind::Flask, 0, t, {{40, 225}, {80, 225}}});
    for (const Case& c : cases) {
        RenderBench b(700, 500);
        b.settings.partLabelVisibility = kLabelsNone;
        const int i = b.place(c.kind, 30, 30);
        b.part(i).state = c.state;
        b.part(i).state2 = c.state2;
        b.repaint->redrawExperiment(0);
        for (const QPoint& offset : c.anchors) {
            const QPoint at = QPoint(30, 30) + offset;
            EXPECT_FALSE(isBackground(b.pixel(at.x(), at.y())))
                << c.kind.toStdString() << " " << c.state << "/" << c.state2 << " at " << offset.x() << ","
                << offset.y();
        }
    }
}

TEST(Motion, TheThermometerAndTheClockShowWhatTheInstrumentsClockKept)
{
    RenderBench b(700, 500);
    const int flask = b.place(kind::Flask, 100, 20);
    b.part(flask).state2 = 1;  // thermometer shown
    const int source = b.place(kind::PowerSource, 300, 300);
    b.wire(source, mark::Positive, flask, mark::Positive);
    b.wire(flask, mark::Negative, source, mark::Negative);
    b.solve();
    ASSERT_EQ(b.circuit.flaskHeating, 1);

    // Shown, never frozen, and the repaint is the test's own.
    struct RunningClock final : ClockHost {
        bool clockShown() const override { return true; }
        bool clockFrozen() const override { return false; }
        void setClockFrozen(bool) override {}
        void redrawWithoutHints() override {}
    } running;
    ExperimentClock clock(b.doc, running, nullptr);
    const FlaskThermometer t;
    const QPoint column(100 + t.columnX, 20 + t.columnTop(30.0));
    auto red = [&] {
        return qRed(b.pixel(column.x(), column.y())) > 150 && qGreen(b.pixel(column.x(), column.y())) < 90;
    };

    b.motion = motionOf(clock, b.doc);
    b.repaint->redrawExperiment(0);
    EXPECT_FALSE(red()) << "at room temperature the column stays below 30 °C";
    const QImage cold = b.image();

    for (int i = 0; i < 1500; ++i)
        clock.tick();
    b.motion = motionOf(clock, b.doc);
    EXPECT_GT(b.motion.celsius(b.part(flask).id), 30.0);
    EXPECT_DOUBLE_EQ(b.motion.heatingMinutes, clock.clockMinutes());
    b.repaint->redrawExperiment(0);
    EXPECT_TRUE(red()) << "the heated column passes 30 °C";
    // The clock's hand has moved on too.
    const QRect corner(700 - 135, 0, 135, 78);
    EXPECT_NE(b.image().copy(corner), cold.copy(corner));
}

// Labels as long as a file may hold, and many of them: each picture stops at the widest a label
// can show, the kept ones stay under their bound, and short labels beside them still show.
TEST(Repaint, LongAndManyLabelsKeepTheirPicturesBounded)
{
    RenderBench b(800, 600);
    const int shortOne = b.place(kind::Resistor, 40, 40);
    b.part(shortOne).label = QStringLiteral("R1");
    b.part(shortOne).labelIsAscii = 1;
    const int longOne = b.place(kind::Resistor, 300, 40);
    b.part(longOne).label = QString(10'000, QLatin1Char('W'));
    b.part(longOne).labelIsAscii = 1;
    b.repaint->redrawExperiment();
    ASSERT_GE(b.repaint->labelPicturesKept(), 2);
    EXPECT_LE(b.repaint->labelPictureBytes(), 2 * 40 * 4 * qint64(ExperimentRepaint::kWidestLabel));
    const QSize size = partPictureSize(kind::Resistor, b.part(shortOne).state);
    EXPECT_GT(inkIn(b.image(), {40, 40 + size.height(), size.width(), 30}), 0);  // R1 under its resistor

    // Labels typed one after another: the kept pictures never pass their bound.
    for (int i = 0; i < 80; ++i) {
        b.part(longOne).label = QString(3'000, QLatin1Char('W')) + QString::number(i);
        b.repaint->redrawExperiment();
        ASSERT_LE(b.repaint->labelPictureBytes(), ExperimentRepaint::kMostLabelBytes) << i;
    }
    EXPECT_GT(inkIn(b.image(), {40, 40 + size.height(), size.width(), 30}), 0);
}

// A label of 1,000 letters of its own, as long as a file may hold.
QString longLabel(quint32 seed)
{
    QString letters;
    for (int n = 0; n < 1000; ++n) {
        seed = seed * 1664525u + 1013904223u;
        letters += QLatin1Char(char('a' + (seed >> 16) % 26));
    }
    return letters;
}

// A label wider than the canvas: its picture holds only what shows, and what shows is what the
// whole label writes there. The reference is the same label whole on a canvas wide enough for it.
TEST(Repaint, ALabelWiderThanTheCanvasKeepsOnlyWhatShowsAndDrawsItAlike)
{
    const QString label = longLabel(7);
    struct Case {
        int canvasWidth;
        int partX;
    };
    const auto draw = [&label](Case c) {
        auto b = std::make_unique<RenderBench>(c.canvasWidth, 200);
        const int part = b->place(kind::Resistor, c.partX, 40);
        b->part(part).label = label;
        b->part(part).labelIsAscii = 1;
        b->repaint->redrawExperiment();
        return b;
    };
    const auto shown = draw({800, 300});
    const auto whole = draw({4600, 2400});  // the label's 4,096 pixels from x = 400 on
    const qint64 canvasRows = 800 * 40 * 4;
    ASSERT_GT(whole->repaint->labelPictureBytes(), canvasRows) << "the label is no wider than the canvas";
    EXPECT_LE(shown->repaint->labelPictureBytes(), canvasRows);
    const QRect under(0, 40 + partPictureSize(kind::Resistor).height(), 800, 40);
    ASSERT_GT(inkIn(shown->image(), under), 1000);
    EXPECT_EQ(shown->image().copy(under), whole->image().copy(under.translated(2100, 0)));

    // Half off the canvas's left edge, and past its bottom: still alike, and past the bottom nothing.
    shown->part(1).x = -900;
    whole->part(1).x = 1200;
    shown->repaint->redrawExperiment();
    whole->repaint->redrawExperiment();
    EXPECT_EQ(shown->image().copy(under), whole->image().copy(under.translated(2100, 0)));
    shown->part(1).y = 200;
    const qint64 drawn = shown->repaint->labelPicturesDrawn();
    shown->repaint->redrawExperiment();
    EXPECT_EQ(shown->repaint->labelPicturesDrawn(), drawn);
    EXPECT_EQ(inkIn(shown->image(), QRect(0, 0, 800, 200)), 0);
}

// Long labels whose pictures together pass the bound of kept pictures: a repaint after a part
// moved draws that part's label again and no other, however many there are.
TEST(Repaint, ManyLongLabelsAreNotDrawnAgainAtEveryRepaint)
{
    RenderBench b(1600, 500);
    for (int i = 0; i < 400; ++i) {
        const int part = b.place(kind::Resistor, 10 + (i % 20) * 75, 10 + (i / 20) * 20);
        b.part(part).label = longLabel(quint32(i));
        b.part(part).labelIsAscii = 1;
    }
    b.repaint->redrawExperiment();
    // All kept, though past the bound: the canvas shows them all.
    EXPECT_GT(b.repaint->labelPictureBytes(), ExperimentRepaint::kMostLabelBytes);
    EXPECT_EQ(b.repaint->labelPicturesKept(), 400);
    EXPECT_EQ(b.repaint->labelPicturesDrawn(), 400);
    // What shows bounds them: each picture is at most the canvas's width across, and as deep as the
    // lowest row of labels writes under its parts (a thousand letters each hold every letter). A
    // last row of ink too faint to change a pixel is allowed for.
    const QImage shown = b.image();
    const QRgb blank = shown.pixel(shown.width() - 1, shown.height() - 1);
    const int lowestTop = 10 + 19 * 20 + partPictureSize(kind::Resistor).height() + 1;
    int inkBottom = lowestTop;
    for (int y = lowestTop; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != blank)
                inkBottom = y + 1;
    ASSERT_GT(inkBottom, lowestTop) << "the lowest labels show";
    ASSERT_LT(inkBottom, shown.height()) << "the lowest labels end above the canvas's bottom";
    const qint64 labelRows = inkBottom - lowestTop + 1;
    EXPECT_LE(b.repaint->labelPictureBytes(), 400 * qint64(shown.width()) * labelRows * 4);
    for (int step = 1; step <= 3; ++step) {
        b.part(150).x += 30;
        b.repaint->redrawExperiment();
        EXPECT_EQ(b.repaint->labelPicturesDrawn(), 400 + step);
    }
    b.repaint->redrawExperiment();
    EXPECT_EQ(b.repaint->labelPicturesDrawn(), 403);
}

// A note of many lines joined by CR LF, each of letters of its own.
QString longNote(int lines, char16_t first)
{
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << QString(12, QChar(char16_t(first + i % 40))) + QStringLiteral("abc");
    return text.join(QStringLiteral("\r\n"));
}

// Long notes are measured once: repaints after a part moved measure none again, while a note
// whose text or font changed is measured again and shows as a repaint from nothing shows it.
TEST(Repaint, ANoteIsMeasuredAgainOnlyWhenItsTextOrFontChanges)
{
    RenderBench b(800, 400);
    const int part = b.place(kind::Resistor, 20, 20);
    for (const QPoint at : {QPoint(200, 20), QPoint(420, 60), QPoint(600, 250)}) {
        Annotation note;
        note.x = at.x();
        note.y = at.y();
        note.colour = 0x800000;
        note.text = longNote(60, u'注' + char16_t(at.x()));  // runs past the canvas's bottom
        b.doc.annotationList.append(note);
    }
    b.repaint->redrawExperiment();
    EXPECT_EQ(b.repaint->notesMeasured(), 3);
    for (int step = 1; step <= 3; ++step) {
        b.part(part).x += 20;
        b.repaint->redrawExperiment();
        EXPECT_EQ(b.repaint->notesMeasured(), 3) << step;
    }
    EXPECT_GT(inkIn(b.image(), QRect(200, 20, 150, 380)), 1000);

    struct Edit {
        const char* what;
        std::function<void(Annotation&)> change;
    };
    const Edit edits[] = {
        {"a letter", [](Annotation& n) { n.text[3] = u'改'; }},
        {"a line more", [](Annotation& n) { n.text.prepend(QStringLiteral("新的一行\r\n")); }},
        {"the size", [](Annotation& n) { n.font.size = 14; }},
        {"bold", [](Annotation& n) { n.font.bold = 1; }},
        {"the face", [](Annotation& n) { n.font.faceName = QStringLiteral("Liberation Sans"); }},
        {"the slant", [](Annotation& n) { n.font.angle = 300; }},
    };
    qint64 measured = 3;
    for (const Edit& edit : edits) {
        edit.change(b.doc.annotationList.at1(2));
        b.repaint->redrawExperiment();
        EXPECT_EQ(b.repaint->notesMeasured(), ++measured) << edit.what;
        RenderBench fresh(800, 400);
        fresh.doc = b.doc;
        fresh.repaint->redrawExperiment();
        EXPECT_EQ(b.image(), fresh.image()) << edit.what;
    }
}

}  // namespace
}  // namespace qm::test
