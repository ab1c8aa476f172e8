// One golden picture per family of parts and states, drawn by the repaint as the program draws
// them: look at tests/render/golden/*.png to see what a pupil sees.
#include <gtest/gtest.h>

#include "golden.h"
#include "render_bench.h"
#include "solver/meter_dial.h"

namespace qm::test {
namespace {

TEST(Golden, PowerSourcesInEveryTypeAndPolarityWithFireWhenShorted)
{
    RenderBench b(900, 520);
    struct Case {
        int type, polarity, x, y;
    };
    // Each case puts a type in state and a polarity in state2 at its own spot on the 900 × 520
    // bench, so one picture covers types 0, 1, 2, 4, 5, 6 and 7.
    for (const Case& c : {Case{0, 0, 10, 20}, Case{0, 1, 100, 20}, Case{1, 0, 200, 20}, Case{2, 1, 300, 20},
                          Case{4, 0, 10, 170}, Case{5, 0, 10, 280}, Case{6, 1, 200, 280}, Case{7, 0, 420, 280}}) {
        const int i = b.place(kind::PowerSource, c.x, c.y);
        b.part(i).state = c.type;
        b.part(i).state2 = c.polarity;
    }
    // Shorted by a plain wire: it burns.
    const int shorted = b.place(kind::PowerSource, 560, 100);
    b.part(shorted).state = 1;
    b.wire(shorted, mark::Positive, shorted, mark::Negative, 0x0000C0, QPoint(560, 170));
    // The wire's route is replaced by four points: down from y 117 to 170, across from x 560 to
    // 632, then back up. The loop is drawn round the source rather than across it.
    b.doc.wireList.last().points = {{560, 117}, {560, 170}, {632, 170}, {632, 117}};
    // Solving before the picture lets the wire that joins the source's own terminals register as a
    // short, which the comment above says makes it burn; most other tests below draw with
    // redrawExperiment alone.
    b.solve();
    EXPECT_TRUE(matchesGolden(b.image(), QStringLiteral("sources")));
}

TEST(Golden, SwitchesOpenClosedAndEveryThrow)
{
    RenderBench b(700, 300);
    b.part(b.place(kind::Switch, 10, 10)).state = 0;
    b.part(b.place(kind::Switch, 180, 10)).state = 1;
    for (int s = 0; s < 4; ++s)
        b.part(b.place(kind::DoubleThrow, 10 + 220 * (s % 3), 110 + 100 * (s / 3))).state = s;
    b.repaint->redrawExperiment(0);
    EXPECT_TRUE(matchesGolden(b.image(), QStringLiteral("switches")));
}

TEST(Golden, LampsFromShortedThroughEveryGlowToBurnt)
{
    RenderBench b(860, 300);
    const int states[] = {-1, 0, 1, 3, 5, 6, 7};
    for (int i = 0; i < 7; ++i)
        b.part(b.place(i % 2 ? kind::TemperatureLamp : kind::Lamp, 10 + 165 * (i % 5), 10 + 140 * (i / 5))).state =
            states[i];
    b.repaint->redrawExperiment(0);
    EXPECT_TRUE(matchesGolden(b.image(), QStringLiteral("lamps")));
}

TEST(Golden, ResistorsRheostatsWithAllMarksBoxAndPost)
{
    RenderBench b(720, 320);
    // The mark mode is set before placing, and the italic letter below only before the redraw.
    // Both are read when drawing, not when placing.
    b.settings.rheostatMarkMode = 2;
    b.part(b.place(kind::Resistor, 10, 10)).state = 0;
    b.part(b.place(kind::Resistor, 180, 10)).state = 1;
    b.part(b.place(kind::Resistor, 350, 10)).state = -1;
    b.place(kind::ResistanceBox, 520, 10);
    b.part(b.place(kind::Rheostat, 20, 140)).state = 0;
    b.part(b.place(kind::Rheostat, 260, 140)).state = 100;
    b.place(kind::TerminalPost, 520, 140);
    b.settings.italicResistorLetter = 1;
    b.repaint->redrawExperiment(0);
    EXPECT_TRUE(matchesGolden(b.image(), QStringLiteral("resistors")));
}

TEST(Golden, MetersWithNeedlesAndZeroScrews)
{
    RenderBench b(820, 420);
    struct Case {
        QString kind;
        double fraction;
        int screw;
    };
    // Fractions below zero and above one push needles past the scale's ends. The screw value goes
    // into state2 and turns the zero screw.
    const Case cases[] = {{kind::Galvanometer, -0.5, 1},
                          {kind::AmmeterSingle, 0.4, 3},
                          {kind::VoltmeterSingle, 1.3, 5},
                          {kind::AmmeterDual, 0.75, 7},
                          {kind::VoltmeterDual, -0.2, 10}};
    for (int i = 0; i < 5; ++i) {
        const int m = b.place(cases[i].kind, 10 + 160 * i, 10);
        Component& c = b.part(m);
        c.state2 = cases[i].screw;
        // Only the galvanometer gets true as the third argument of needleAngle.
        c.needleAngle = needleAngle(kNeedleZeroDegrees, cases[i].fraction, cases[i].kind == kind::Galvanometer);
    }
    // A meter the solver has not reached rests at zero.
    b.place(kind::VoltmeterDual, 10, 220);
    b.repaint->redrawExperiment(0);
    EXPECT_TRUE(matchesGolden(b.image(), QStringLiteral("meters")));
}

TEST(Golden, MultimeterWithProbesAndCablesAndTheTestBench)
{
    RenderBench b(800, 520);
    const int mm = b.place(kind::Multimeter, 20, 10);
    Component& m = b.part(mm);
    m.state = 9;  // a volts range
    m.needleAngle = needleAngle(kNeedleZeroDegrees, 0.6, false);
    // Only the first probe is moved; the second keeps its placed position.
    m.probe1X = 300;
    m.probe1Y = 200;
    const int bench = b.place(kind::TestBench, 200, 430);
    b.part(bench).state = 60;
    b.part(bench).state2 = 400;
    b.repaint->redrawExperiment(0);
    EXPECT_TRUE(matchesGolden(b.image(), QStringLiteral("multimeter")));
}

TEST(Golden, MotorBellDiodesAndAHeatingFlaskWithItsThermometerAndClock)
{
    RenderBench b(900, 480);
    // Frame and heating minutes are set on the bench's motion state directly, so the motor's frame
    // and the clock's hands are fixed for the picture.
    b.motion.frame = 1;
    b.motion.heatingMinutes = 20;
    const int motor = b.place(kind::Motor, 10, 10);
    b.part(motor).motorSpeed = 2;
    const int bell = b.place(kind::Bell, 200, 10);
    b.part(bell).ringing = 1;
    for (int colour = 0; colour < 3; ++colour) {
        // Colours 0 and 2 are lit and colour 1 is dark. state2 is set only for colour 2.
        const int d = b.place(kind::Diode, 10 + 110 * colour, 200);
        b.part(d).value = colour;
        b.part(d).diodeLit = colour != 1;
        b.part(d).state2 = colour == 2;
    }
    const int flask = b.place(kind::Flask, 420, 30);
    b.part(flask).state2 = 1;
    // Temperatures are looked up by the flask's id, so this entry needs the placed part's id.
    b.motion.flaskCelsius.insert(b.part(flask).id, 45.0);
    b.circuit.flaskHeating = 1;
    // Heating and a frozen clock are both set, so the thermometer and the stopped clock appear
    // together.
    b.clockFrozen = 1;
    b.repaint->redrawExperiment(0);
    EXPECT_TRUE(matchesGolden(b.image(), QStringLiteral("motion")));
}

TEST(Golden, NotesArrowsLabelsAndThePendingWire)
{
    RenderBench b(640, 360);
    Annotation plain;
    plain.x = 20;
    plain.y = 20;
    plain.colour = 0x000080;
    // The CRLF line break and the mixed scripts test line splitting and glyph fallback in one
    // note.
    plain.text = QStringLiteral("串联电路\r\n第二行 Line 2");
    plain.font.size = 12;
    b.doc.annotationList.append(plain);
    Annotation slanted = plain;
    slanted.x = 300;
    slanted.y = 120;
    // This copy of the first note changes position, angle, weight, underline, colour and text,
    // while keeping the font size.
    slanted.font.angle = 300;
    slanted.font.bold = 1;
    slanted.font.underline = 1;
    slanted.colour = 0x008000;
    slanted.text = QStringLiteral("斜体注释");
    b.doc.annotationList.append(slanted);
    b.doc.arrowList.append(Arrow{0, 0x0000FF, 15, 3, 40, 200, 120, 0});
    b.doc.arrowList.append(Arrow{1, 0xFF0000, 20, 4, 60, 300, 100, -60});
    const int lamp = b.place(kind::Lamp, 420, 200);
    b.part(lamp).label = QStringLiteral("灯泡2");
    b.part(lamp).labelIsAscii = 0;
    // A pending wire with three points is drawn as the wire still being laid, from the fixed bench
    // state rather than from mouse input.
    b.gesture.wirePending = 1;
    b.gesture.pendingWirePoints = {{380, 330}, {380, 250}, {600, 250}};
    b.repaint->redrawExperiment(0);
    EXPECT_TRUE(matchesGolden(b.image(), QStringLiteral("notes")));
}

TEST(Golden, TheSolvedClassroomLab)
{
    RenderBench b(1000, 560);
    buildLab(b);
    b.solve();
    // The whole prebuilt lab is drawn only after solving, so lamps and meters show solved states.
    EXPECT_TRUE(matchesGolden(b.image(), QStringLiteral("lab")));
}

TEST(Golden, TheWorkshopWithMotorBellFlaskAndMultimeter)
{
    RenderBench b(1000, 560);
    buildWorkshop(b);
    b.solve();
    // These checks confirm the solve lit the flask's heating, rang part 4 and ran part 3's motor
    // forward. A golden mismatch then points at the drawing rather than at the circuit.
    EXPECT_EQ(b.circuit.flaskHeating, 1);
    EXPECT_NE(b.part(4).ringing, 0);
    EXPECT_GT(b.part(3).motorSpeed, 0);
    EXPECT_TRUE(matchesGolden(b.image(), QStringLiteral("workshop")));
}

}  // namespace
}  // namespace qm::test
