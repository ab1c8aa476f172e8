// A repaint over its own documents and a display widget, for the render tests and the benchmark:
// parts placed with their real defaults, wires laid between terminal anchors, and the texts the
// repaint wrote recorded.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <memory>

#include "model/components.h"
#include "model/document.h"
#include "platform/back_image_widget.h"
#include "render/pictures.h"
#include "platform/settings_values.h"
#include "render/experiment_repaint.h"
#include "solver/circuit_solver.h"

namespace qm::test {

// The anchor of a terminal (offset from the part's top-left), for the kinds the tests wire.
inline QPoint terminalAnchor(const Component& c, const QString& mark)
{
    const bool positive = mark == mark::Positive;
    const QString& k = c.kind;
    if (k == kind::PowerSource && c.state >= 1 && c.state <= 4)
        return (positive == (c.state2 == 0)) ? QPoint(0, 17) : QPoint(72 * c.state, 17);
    if (k == kind::PowerSource && c.state == 0)
        return (positive == (c.state2 == 0)) ? QPoint(21, 5) : QPoint(54, 5);
    if (k == kind::Switch)
        return positive ? QPoint(23, 62) : QPoint(129, 62);
    if (k == kind::Lamp || k == kind::TemperatureLamp)
        return positive ? QPoint(22, 96) : QPoint(128, 96);
    if (k == kind::Resistor)
        return positive ? QPoint(26, 22) : QPoint(123, 22);
    if (k == kind::Bell)
        return positive ? QPoint(62, 105) : QPoint(89, 105);
    if (k == kind::Motor)
        return positive ? QPoint(104, 103) : QPoint(28, 89);
    if (k == kind::Flask)
        return positive ? QPoint(40, 225) : QPoint(80, 225);
    if (k == kind::TerminalPost)
        return {49, 23};
    if (k == kind::Rheostat) {
        if (mark == QStringLiteral("左∧"))
            return {48, 56};
        if (mark == QStringLiteral("左∨"))
            return {9, 12};
        if (mark == QStringLiteral("右∧"))
            return {200, 12};
        return {160, 56};
    }
    if (k == kind::AmmeterDual || k == kind::VoltmeterDual)
        return positive ? (c.state == 1 ? QPoint(74, 139) : QPoint(121, 139)) : QPoint(29, 139);
    if (meterGeometry(k).needleLength > 0)
        return positive ? QPoint(121, 139) : QPoint(29, 139);
    return {};
}

// Keeps what the repaint writes besides its image.
struct RecordedTargets final : RepaintTargets {
    QString contactText;
    int contactWrites = 0;
    QString hint;
    int instrumentRedraws = 0;

    void setContactTexts(const QString& text) override
    {
        contactText = text;
        ++contactWrites;
    }
    void setHint(const QString& text) override { hint = text; }
    void redrawInstrumentViews() override { ++instrumentRedraws; }
};

struct RenderBench {
    ExperimentDocument doc;
    SettingsValues settings;
    CircuitState circuit;
    CanvasGesture gesture;
    ApparatusMotion motion;
    PictureCache pictures;
    int currentColour = 0x0000FF;
    int clockFrozen = 0;
    int circuitHintsHidden = 0;
    QString usageHint = QStringLiteral("放置元件：测试用的说明。");
    BackImageWidget display;
    RecordedTargets targets;
    std::unique_ptr<ExperimentRepaint> repaint;
    QString& contactText = targets.contactText;
    int& contactWrites = targets.contactWrites;
    QString& hint = targets.hint;
    int& instrumentRedraws = targets.instrumentRedraws;

    explicit RenderBench(int width = 640, int height = 480)
    {
        display.resize(width, height);
        RepaintSources sources{doc,         settings,           circuit,  gesture, motion, pictures, currentColour,
                               clockFrozen, circuitHintsHidden, usageHint};
        repaint = std::make_unique<ExperimentRepaint>(sources, display, &targets);
    }

    // A part of the kind with its defaults, placed at (x, y); returns its index (1-based).
    int place(const QString& kindText, int x, int y)
    {
        Component c;
        const KindInfo* info = kindInfo(kindText);
        const int serial = info && info->slot > 0 ? ++doc.kindCounter(info->slot) : 1;
        initComponent(kindText, doc.componentList, kExperimentMode, serial, x, y, c);
        doc.componentList.append(c);
        if (kindText == kind::Multimeter) {
            doc.multimeterIndex = int(doc.componentList.size());
            Component& m = doc.componentList.last();
            m.probe1X = x - 1;
            m.probe1Y = y + 348;
            m.probe2X = x + 77;
            m.probe2Y = y + 348;
        }
        return int(doc.componentList.size());
    }
    Component& part(int index) { return doc.componentList.at1(index); }

    QPoint anchorOf(int index, const QString& mark)
    {
        const Component& c = part(index);
        return QPoint(c.x, c.y) + terminalAnchor(c, mark);
    }

    // A wire from one terminal to another through the given bends.
    void route(int from, const QString& fromMark, int to, const QString& toMark, int colour, const QList<QPoint>& bends)
    {
        Wire w;
        w.colour = colour;
        w.startTerminal = part(from).id + fromMark;
        w.endTerminal = part(to).id + toMark;
        w.points = QList<QPoint>{anchorOf(from, fromMark)} + bends + QList<QPoint>{anchorOf(to, toMark)};
        doc.wireList.append(w);
    }

    // A wire from one terminal to another, bent once at a right angle (through `via` when given).
    void wire(int from, const QString& fromMark, int to, const QString& toMark, int colour = 0x0000C0,
              QPoint via = QPoint(-1, -1))
    {
        const QPoint a = anchorOf(from, fromMark), b = anchorOf(to, toMark);
        route(from, fromMark, to, toMark, colour, {via.x() >= 0 ? via : QPoint(b.x(), a.y())});
    }

    void solve()
    {
        SolverSettings s;
        s.manualZeroing = settings.manualZeroing;
        solveCircuit(doc, s, circuit);
        repaint->redrawExperiment(1);
    }

    const QImage& image() const { return display.backImage(); }
    QRgb pixel(int x, int y) const { return display.backImage().pixel(x, y); }
};

// The classroom lab: three dry cells, a switch, a lamp and a rheostat in series with a dual-range
// ammeter (3 A), and a dual-range voltmeter (15 V) across the lamp. Needs a canvas of 1000 x 560.
inline void buildLab(RenderBench& b, bool switchClosed = true)
{
    const QString P = mark::Positive, N = mark::Negative;
    const QString slider = QStringLiteral("右∧"), coil = QStringLiteral("左∧");
    const int source = b.place(kind::PowerSource, 40, 60);
    const int sw = b.place(kind::Switch, 330, 10);
    const int lamp = b.place(kind::Lamp, 600, 0);
    const int rheostat = b.place(kind::Rheostat, 528, 250);
    const int ammeter = b.place(kind::AmmeterDual, 300, 280);
    const int voltmeter = b.place(kind::VoltmeterDual, 820, 150);
    b.part(sw).state = switchClosed ? 1 : 0;
    b.part(ammeter).state = 2;
    b.part(voltmeter).state = 2;
    b.part(rheostat).state = 30;
    const int red = 0x0000C0, black = 0x202020, green = 0x00A000;
    b.route(source, P, sw, P, red, {{20, 77}, {20, 40}, {353, 40}});
    b.route(sw, N, lamp, P, red, {{622, 72}});
    b.route(lamp, N, rheostat, slider, red, {});
    b.route(rheostat, coil, ammeter, P, black, {{576, 495}, {421, 495}});
    b.route(ammeter, N, source, N, black, {{329, 515}, {285, 515}, {285, 77}});
    b.route(lamp, P, voltmeter, P, green, {{622, 140}, {775, 140}, {775, 345}, {941, 345}});
    b.route(lamp, N, voltmeter, N, green, {{790, 96}, {790, 330}, {849, 330}});
}

// The workshop: a 6 V source and a switch feeding a motor, a bell and a heating flask in
// parallel, the multimeter's probes on the motor's terminals (10 V range), a note and an arrow.
// Needs a canvas of 1000 x 560.
inline void buildWorkshop(RenderBench& b)
{
    const QString P = mark::Positive, N = mark::Negative;
    const int source = b.place(kind::PowerSource, 30, 200);
    b.part(source).state = 0;
    b.part(source).value = 6.0;
    const int sw = b.place(kind::Switch, 150, 20);
    b.part(sw).state = 1;
    const int motor = b.place(kind::Motor, 340, 20);
    const int bell = b.place(kind::Bell, 520, 20);
    const int flask = b.place(kind::Flask, 760, 40);
    b.part(flask).state2 = 1;
    b.motion.flaskCelsius.insert(b.part(flask).id, 38.0);
    b.motion.heatingMinutes = 7;
    const int mm = b.place(kind::Multimeter, 140, 215);
    Component& m = b.part(mm);
    m.state = 13;
    m.probe1X = b.anchorOf(motor, P).x();
    m.probe1Y = b.anchorOf(motor, P).y();
    m.probe2X = b.anchorOf(motor, N).x();
    m.probe2Y = b.anchorOf(motor, N).y();
    const int red = 0x0000C0, black = 0x202020;
    b.route(source, P, sw, P, red, {{51, 82}});
    b.route(sw, N, motor, P, red, {{300, 82}, {300, 165}, {444, 165}});
    b.route(sw, N, bell, P, red, {{300, 82}, {300, 165}, {582, 165}});
    b.route(sw, N, flask, P, red, {{300, 82}, {300, 165}, {700, 165}, {700, 265}});
    b.route(motor, N, source, N, black, {{368, 500}, {110, 500}, {110, 180}, {84, 180}});
    b.route(bell, N, source, N, black, {{609, 500}, {110, 500}, {110, 180}, {84, 180}});
    b.route(flask, N, source, N, black, {{900, 265}, {900, 500}, {110, 500}, {110, 180}, {84, 180}});
    for (auto [probe, mark] : {std::pair{mark::Positive, P}, {mark::Negative, N}}) {
        Wire link;  // a probe resting on a terminal
        link.startTerminal = m.id + probe;
        link.endTerminal = b.part(motor).id + mark;
        b.doc.wireList.append(link);
    }
    Annotation note;
    note.x = 620;
    note.y = 515;
    note.colour = 0x800000;
    note.font.size = 12;
    note.text = QStringLiteral("并联电路：各支路电压相等");
    b.doc.annotationList.append(note);
    b.doc.arrowList.append(Arrow{0, 0x0000FF, 15, 3, 720, 420, 40, -40});
}

}  // namespace qm::test
