// Files the loader accepts at its limits, built here, opened in the running program (打开) and
// worked on with the window's own mouse events on the experiment canvas (window 1280 x 800,
// canvas 1059 x 658). Each gesture is timed until the window is idle; openMs is 打开 up to idle.
// "long labels": 950 resistors, each labelled with 1,000 letters (a 1 MB file). A click (press and
// release selecting a part) and a drag (press, six moves, release). Goal: 250 ms at most each, and
// a resident size (rssMB; peakMB the process's high-water mark) of 1 GB at most, release build.
// "every limit": 5,000 parts, 10,000 wires of 200,000 points together, 1,000 notes and 1,000
// arrows, every text together at 1,000,000 characters. A click, a drag, placing a part, drawing a
// wire (each of these two undone afterwards, untimed) and 后退 after a drag. Goal: none over 1 s.
// BM_UndoHistoryAfterGestures: the bytes the snapshots of the undo history hold after 1,000
// gestures on "every limit" (historyMB), each a part moved and the snapshot pushed that a drag's
// release pushes. Goal: 256 MB at most. Past 1.5 GB it stops and carries the figure on at the rate
// so far (gestures says how many were made).
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

#include "app/application.h"
#include "app/main_window.h"
#include "canvas/experiment_canvas.h"
#include "canvas/terminals.h"
#include "model/components.h"
#include "model/field_ranges.h"
#include "model/kind_rules.h"
#include "model/undo_history.h"
#include "model/files.h"
#include "platform/back_image_widget.h"
#include "platform/settings_store.h"

using namespace qm;

namespace {

// A field of /proc/self/status ("VmRSS", "VmHWM") in megabytes.
double statusMegabytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

Component placed(const QList<Component>& parts, const QString& kindText, int serial, int x, int y)
{
    Component c;
    initComponent(kindText, parts, kExperimentMode, serial, x, y, c);
    return c;
}

// A file to open, and the resistors its gestures take: clicked in turn (so no two clicks make a
// double click) and dragged; the wire gesture joins the first two clicked.
struct LimitFile {
    ExperimentDocument doc;
    QList<int> clicked;
    int dragged = 0;
};

// 950 resistors over the canvas, rows overlapping, each labelled with 1,000 letters of its own.
// The last row lies on top: its parts are gripped.
LimitFile longLabels()
{
    LimitFile f;
    quint32 seed = 1;
    for (int i = 0; i < 950; ++i) {
        Component c = placed(f.doc.componentList, kind::Resistor, i + 1, 10 + (i % 19) * 50, 10 + (i / 19) * 12);
        c.label.clear();
        for (int n = 0; n < limit::textLength; ++n) {
            seed = seed * 1664525u + 1013904223u;
            c.label += QLatin1Char(char('a' + (seed >> 16) % 26));
        }
        c.labelIsAscii = 1;
        f.doc.componentList.append(c);
    }
    f.doc.kindCounter(kindInfo(kind::Resistor)->slot) = 950;
    f.clicked = {940, 945};
    f.dragged = 950;
    return f;
}

// Every list at its limit. Three resistors stand alone at the top left, where the gestures are
// made; below them, over 1,600 x 1,000 pixels, a grid of parts of the common kinds, wires of 20
// points each from a part's first terminal to the next part's last, arrows, and notes of
// 20-letter lines that bring every text together to its limit.
LimitFile everyLimit()
{
    const QString kinds[] = {kind::PowerSource, kind::Switch, kind::Lamp,          kind::Resistor,       kind::Bell,
                             kind::Rheostat,    kind::Diode,  kind::AmmeterSingle, kind::VoltmeterSingle};
    LimitFile f;
    ExperimentDocument& doc = f.doc;
    for (const QPoint at : {QPoint(20, 20), QPoint(20, 130), QPoint(250, 100)})
        doc.componentList.append(
            placed(doc.componentList, kind::Resistor, ++kindCounterOf(doc, kind::Resistor), at.x(), at.y()));
    f.clicked = {1, 2};
    f.dragged = 3;
    for (int i = 0; doc.componentList.size() < limit::parts; ++i) {
        const QString& k = kinds[i % std::size(kinds)];
        const int serial = ++kindCounterOf(doc, k);
        doc.componentList.append(placed(doc.componentList, k, serial, (i % 100) * 16, 260 + (i / 100) * 20));
    }
    qsizetype text = QStringLiteral("实验").size();  // the header's name counts too
    for (const Component& c : doc.componentList)
        text += c.id.size() + c.label.size() + c.kind.size();
    const int points = int(limit::allWirePoints / limit::wires);
    for (int w = 0; w < limit::wires; ++w) {
        const Component& a = doc.componentList.at(3 + w % (limit::parts - 4));
        const Component& b = doc.componentList.at(4 + w % (limit::parts - 4));
        const QList<TerminalBox> from = terminalBoxes(a), to = terminalBoxes(b);
        Wire wire;
        wire.startTerminal = a.id + from.first().mark;
        wire.endTerminal = b.id + to.last().mark;
        const QPoint p(a.x + from.first().anchorX, a.y + from.first().anchorY);
        const QPoint q(b.x + to.last().anchorX, b.y + to.last().anchorY);
        for (int i = 0; i < points; ++i)
            wire.points.append(p + (q - p) * i / (points - 1) + QPoint(0, i % 2 * 6));
        wire.colour = 0x0000C0;
        text += wire.startTerminal.size() + wire.endTerminal.size();
        doc.wireList.append(wire);
    }
    for (int n = 0; n < limit::arrows; ++n)
        doc.arrowList.append(Arrow{n % 2, 0xFF0000, 15, 3, (n % 40) * 40, 300 + (n / 40) * 40, 30, -20});
    for (int n = 0; n < limit::notes; ++n) {
        Annotation note;
        note.x = (n % 25) * 64;
        note.y = 300 + (n / 25) * 25;
        text += note.font.faceName.size();
        doc.annotationList.append(note);
    }
    const qsizetype each = (limit::allText - text) / limit::notes;
    qsizetype left = limit::allText - text - each * limit::notes;
    for (Annotation& note : doc.annotationList) {
        const qsizetype length = each + (left-- > 0 ? 1 : 0);
        for (qsizetype i = 0; i < length; ++i)
            note.text += i % 22 < 20 ? QChar(u'注') : QChar(i % 22 == 20 ? u'\r' : u'\n');
    }
    return f;
}

// The program started with the file open, idle, its window as large as the bench's canvas needs.
struct OpenProgram {
    explicit OpenProgram(const LimitFile& file)
        : app(std::make_unique<MemorySettingsStore>(), modelDocumentServices()), clicked(file.clicked),
          dragged(file.dragged)
    {
        app.desktop().setMessageHook([this](const MessageRequest& r) {
            messages << r.text;
            return MessageAnswer::Ok;
        });
        StartOptions options;
        options.maximise = false;
        app.start(options);
        app.window().resize(1280, 800);
        settle();
        path = dir.filePath(QStringLiteral("极限.aie"));
        saved = saveExperimentFile(path, file.doc, defaultPassPhrase());
        app.desktop().setOpenFileHook([this](const FileDialogRequest&) { return path; });
        QElapsedTimer clock;
        clock.start();
        app.openExperiment();
        settle();
        openMs = double(clock.nsecsElapsed()) / 1e6;
        openedWhole = saved && messages.isEmpty() && !doc().componentList.isEmpty();
        if (openedWhole)
            draggedHome = topLeft(dragged);
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    bool opened() const { return openedWhole; }

    ExperimentDocument& doc() { return app.experiment(); }
    QPoint topLeft(int part) { return {doc().componentList.at1(part).x, doc().componentList.at1(part).y}; }
    // A point of the resistor's own picture, clear of its terminals.
    QPoint body(int part) { return topLeft(part) + QPoint(25, 8); }
    QPoint terminal(int part, bool first)
    {
        const QList<TerminalBox> boxes = terminalBoxes(doc().componentList.at1(part));
        const TerminalBox& b = first ? boxes.first() : boxes.last();
        return topLeft(part) + QPoint(b.anchorX, b.anchorY);
    }

    QWindow* handle() { return app.window().windowHandle(); }
    QPoint inWindow(QPoint p) { return app.window().experimentCanvas()->mapTo(&app.window(), p); }
    void press(QPoint p) { QTest::mousePress(handle(), Qt::LeftButton, {}, inWindow(p)); }
    void release(QPoint p) { QTest::mouseRelease(handle(), Qt::LeftButton, {}, inWindow(p)); }
    void move(QPoint p) { QTest::mouseMove(handle(), inWindow(p)); }
    void click(QPoint p)
    {
        press(p);
        release(p);
    }
    void undo() { app.window().action(QStringLiteral("工具条:后退"))->trigger(); }

    QTemporaryDir dir;
    QString path;
    bool saved = false;
    bool openedWhole = false;
    Application app;
    QList<int> clicked;
    int dragged;
    QPoint draggedHome;
    QStringList messages;
    double openMs = 0;
};

// One program at a time: the benchmarks of a file share it, and the next file's replaces it.
std::unique_ptr<OpenProgram> program;

OpenProgram& programWith(LimitFile (*build)())
{
    static LimitFile (*opened)() = nullptr;
    if (opened != build) {
        program.reset();
        opened = build;
        program = std::make_unique<OpenProgram>(build());
    }
    return *program;
}

void reportMemory(benchmark::State& state, const OpenProgram& p)
{
    state.counters["openMs"] = p.openMs;
    state.counters["rssMB"] = statusMegabytes("VmRSS");
    state.counters["peakMB"] = statusMegabytes("VmHWM");
}

// A gesture: made ready untimed, then timed until the window is idle; what it added is undone
// afterwards, untimed, when `undone` is set.
using Step = std::function<bool(OpenProgram&, int iteration)>;
struct Gesture {
    const char* name;
    Step ready;
    Step act;
    bool undone = false;
};

void runGesture(benchmark::State& state, OpenProgram& p, const Gesture& gesture)
{
    state.SetLabel(gesture.name);
    if (!p.opened()) {
        const std::string why = "the file did not open: " + p.messages.join(QLatin1Char(' ')).toStdString();
        state.SkipWithError(why.c_str());
        return;
    }
    int iteration = 0;
    p.messages.clear();
    for (auto _ : state) {
        p.app.selectTool();
        OpenProgram::settle();
        bool done = !gesture.ready || gesture.ready(p, iteration);
        OpenProgram::settle();
        QElapsedTimer clock;
        clock.start();
        done = done && gesture.act(p, iteration++);
        OpenProgram::settle();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!done) {
            state.SkipWithError("the gesture did not do what it should");
            break;
        }
        if (gesture.undone && p.messages.isEmpty()) {
            p.undo();
            OpenProgram::settle();
        }
    }
    // At a limit the editor refuses the gesture: the figure is then the time to the refusal.
    state.counters["refused"] = p.messages.isEmpty() ? 0 : 1;
    p.messages.clear();
    reportMemory(state, p);
}

bool clickPart(OpenProgram& p, int iteration)
{
    const int part = p.clicked.at(iteration % p.clicked.size());
    p.click(p.body(part));
    return p.doc().selectedComponent == part;
}

// Press, six moves and release: 60 pixels left and up from where the file had the part, or back.
bool dragPart(OpenProgram& p, int)
{
    const QPoint was = p.topLeft(p.dragged);
    const QPoint from = p.body(p.dragged), by = was == p.draggedHome ? QPoint(-60, -60) : p.draggedHome - was;
    p.press(from);
    for (int step = 1; step <= 6; ++step)
        p.move(from + by * step / 6);
    p.release(from + by);
    return p.topLeft(p.dragged) == was + by;
}

bool placeResistor(OpenProgram& p, int iteration)
{
    const qsizetype before = p.doc().componentList.size();
    p.app.canvas().selectPartTool(kind::Resistor);
    p.click(QPoint(150 + iteration % 2 * 30, 200));
    return p.doc().componentList.size() == before + 1 || !p.messages.isEmpty();
}

// With the wire tool, from the first clicked resistor's first terminal to the second's last.
bool drawWire(OpenProgram& p, int)
{
    const qsizetype before = p.doc().wireList.size();
    QTest::mouseClick(p.app.window().client()->findChild<QRadioButton*>(QStringLiteral("实物_导线")), Qt::LeftButton);
    const QPoint from = p.terminal(p.clicked.at(0), true), to = p.terminal(p.clicked.at(1), false);
    p.click(from);
    p.move((from + to) / 2 + QPoint(7, 0));
    p.move(to);
    p.click(to);
    return p.doc().wireList.size() == before + 1 || !p.messages.isEmpty();
}

// 后退 after a drag: the part is back where it was.
bool undoDrag(OpenProgram& p, int)
{
    const QPoint moved = p.topLeft(p.dragged);
    p.undo();
    return p.topLeft(p.dragged) != moved;
}

const Gesture kLongLabelGestures[] = {
    {"click", {}, clickPart},
    {"drag", {}, dragPart},
};

void BM_LongLabels(benchmark::State& state)
{
    runGesture(state, programWith(longLabels), kLongLabelGestures[state.range(0)]);
}
BENCHMARK(BM_LongLabels)
    ->DenseRange(0, std::size(kLongLabelGestures) - 1)
    ->UseManualTime()
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

const Gesture kEveryLimitGestures[] = {
    {"click", {}, clickPart},
    {"drag", {}, dragPart},
    {"place a part", {}, placeResistor, true},
    {"draw a wire", {}, drawWire, true},
    {"undo a drag", dragPart, undoDrag},
};

void BM_EveryLimit(benchmark::State& state)
{
    runGesture(state, programWith(everyLimit), kEveryLimitGestures[state.range(0)]);
}
BENCHMARK(BM_EveryLimit)
    ->DenseRange(0, std::size(kEveryLimitGestures) - 1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The bytes the history holds, as it counts them against its budget.
double historyMegabytes(const UndoHistory& history) { return double(history.bytes()) / 1048576.0; }

void BM_UndoHistoryAfterGestures(benchmark::State& state)
{
    OpenProgram& p = programWith(everyLimit);
    if (!p.opened()) {
        state.SkipWithError("the file did not open");
        return;
    }
    constexpr int kGestures = 1000;
    // Past this the machine's memory is at stake: the figure is then carried on at the rate so far.
    constexpr double kStopMB = 1500;
    int done = 0;
    for (auto _ : state) {
        for (; done < kGestures && historyMegabytes(p.doc().experimentUndoStack) < kStopMB; ++done) {
            Component& c = p.doc().componentList[done % 50];
            c.x += done % 2 ? -1 : 1;
            p.app.pushExperimentSnapshot();
        }
    }
    const double held = historyMegabytes(p.doc().experimentUndoStack);
    state.counters["gestures"] = done;
    state.counters["historyMB"] = done == kGestures ? held : held * kGestures / done;
    state.counters["snapshots"] = double(p.doc().experimentUndoStack.size());
    reportMemory(state, p);
}
BENCHMARK(BM_UndoHistoryAfterGestures)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program.reset();  // the program's windows go before the application
    return 0;
}
