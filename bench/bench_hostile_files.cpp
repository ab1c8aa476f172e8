// Files no pupil makes, and what the program does with them.
// BM_DiagramAnswer: the diagram window's work for 电路图 up to its answer (the drawing, or the
// refusal "beyond the drawing" or the size message) on circuits far past any experiment. Goal:
// 200 ms at most for every one, release build.
// BM_OpenFile: opening a file of about 50 MB, enciphered as saved; refused past the limits or
// opened. Goal: 2 s at most and a peak resident size of 300 MB at most ("peakMB": the whole
// process's high-water mark from the moment the file is written and the memory that took is given
// back, so it includes what the process held before).
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <malloc.h>

#include "bench/offscreen_main.h"
#include "bench/random_crowd.h"
#include "diagram/diagram_driver.h"
#include "diagram/drawer/diagram_context.h"
#include "diagram/drawer/diagram_symbols.h"
#include "diagram/window/diagram_drawing.h"
#include "model/components.h"
#include "model/field_ranges.h"
#include "model/files.h"
#include "platform/canvas.h"

using namespace qm;

namespace {

// The peak resident size since the last reset, from the kernel's own high-water mark.
double peakResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

// Starts the high-water mark afresh at what the process holds now (Linux 4.0 and later).
void resetPeakResident()
{
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

Wire wire(const QString& from, const QString& to)
{
    Wire w;
    w.startTerminal = from;
    w.endTerminal = to;
    return w;
}

Component part(const QString& kindText, int serial)
{
    Component c;
    initComponent(kindText, {}, kExperimentMode, serial, 10, 10, c);
    return c;
}

struct Circuit {
    QList<Component> parts;
    QList<Wire> wires;
};

// Pairs of lamps in parallel, the pairs in series, a resistor hanging from every fourth joint:
// about 2.25 parts a pair.
Circuit ladder(int parts)
{
    Circuit e;
    e.parts << part(kind::PowerSource, 1);
    QString joint = e.parts.first().id + mark::Positive;
    for (int k = 1; e.parts.size() + 2 <= parts; ++k) {
        const Component a = part(kind::Lamp, 2 * k - 1), b = part(kind::Lamp, 2 * k);
        e.parts << a << b;
        e.wires << wire(joint, a.id + mark::Positive) << wire(joint, b.id + mark::Positive)
                << wire(a.id + mark::Negative, b.id + mark::Negative);
        joint = a.id + mark::Negative;
        if (k % 4 == 0 && e.parts.size() < parts) {
            const Component r = part(kind::Resistor, k);
            e.parts << r;
            e.wires << wire(joint, r.id + mark::Positive);
        }
    }
    e.wires << wire(joint, e.parts.first().id + mark::Negative);
    return e;
}

// Resistors in one loop round the source.
Circuit seriesLoop(int parts)
{
    Circuit e;
    e.parts << part(kind::PowerSource, 1);
    QString joint = e.parts.first().id + mark::Positive;
    for (int k = 1; k < parts; ++k) {
        const Component r = part(kind::Resistor, k);
        e.parts << r;
        e.wires << wire(joint, r.id + mark::Positive);
        joint = r.id + mark::Negative;
    }
    e.wires << wire(joint, e.parts.first().id + mark::Negative);
    return e;
}

// Parts strewn about, none wired.
Circuit strewn(int parts)
{
    Circuit e;
    e.parts << part(kind::PowerSource, 1);
    for (int k = 1; k < parts; ++k)
        e.parts << part(kind::Resistor, k);
    return e;
}

// Parts of every kind wired at random, two wires a part.
Circuit randomCrowd(int parts)
{
    ExperimentDocument doc;
    bench::buildRandomCrowd(doc, parts, 2 * parts, [&doc](const QString& k, int x, int y) {
        Component c;
        const KindInfo* info = kindInfo(k);
        initComponent(k, doc.componentList, kExperimentMode, info && info->slot > 0 ? ++doc.kindCounter(info->slot) : 1,
                      x, y, c);
        doc.componentList.append(c);
        return int(doc.componentList.size());
    });
    return Circuit{doc.componentList, doc.wireList};
}

// The board's form of the same circuit: each group of wired terminals one junction.
QList<JunctionNode> asJunctions(const Circuit& e)
{
    QHash<QString, QString> root;
    std::function<QString(const QString&)> find = [&](const QString& t) {
        const QString up = root.value(t, t);
        if (up == t)
            return t;
        const QString top = find(up);
        root[t] = top;
        return top;
    };
    for (const Wire& w : e.wires)
        root[find(w.startTerminal)] = find(w.endTerminal);
    QHash<QString, qsizetype> at;
    QList<JunctionNode> junctions;
    for (const Wire& w : e.wires)
        for (const QString& t : {w.startTerminal, w.endTerminal}) {
            const QString r = find(t);
            if (!at.contains(r)) {
                at.insert(r, junctions.size());
                junctions.append(JunctionNode{});
            }
            QStringList& list = junctions[at.value(r)].terminals;
            if (!list.contains(t))
                list.append(t);
        }
    return junctions;
}

struct DiagramCase {
    const char* name;
    int source;
    Circuit (*make)(int);
    int parts;
};

const DiagramCase kDiagramCases[] = {
    {"ladder of 20,000 parts", diagramSource::Experiment, ladder, 20'000},
    {"series loop of 100,000 parts", diagramSource::Experiment, seriesLoop, 100'000},
    {"300,000 parts strewn", diagramSource::Experiment, strewn, 300'000},
    {"board series loop of 100,000 parts", diagramSource::Board, seriesLoop, 100'000},
    {"ladder of the most parts folded", diagramSource::Experiment, ladder, kMostDiagramParts},
    {"series loop of the most parts folded", diagramSource::Experiment, seriesLoop, kMostDiagramParts},
    {"board ladder of the most parts folded", diagramSource::Board, ladder, kMostDiagramParts},
    {"the most parts folded, of every kind wired at random", diagramSource::Experiment, randomCrowd, kMostDiagramParts},
    {"the same as a board drawing", diagramSource::Board, randomCrowd, kMostDiagramParts},
    {"one part more, of every kind wired at random", diagramSource::Experiment, randomCrowd, kMostDiagramParts + 1},
};

// As the window does it: fold, lay out, refuse a picture past the largest, else draw.
void BM_DiagramAnswer(benchmark::State& state)
{
    const DiagramCase& c = kDiagramCases[state.range(0)];
    state.SetLabel(c.name);
    const Circuit e = c.make(c.parts);
    const QList<JunctionNode> junctions = c.source == diagramSource::Board ? asJunctions(e) : QList<JunctionNode>{};
    const QList<Wire> wires = c.source == diagramSource::Board ? QList<Wire>{} : e.wires;
    DiagramSymbolPictures pictures;
    pictures.load();
    const DiagramRuleSets rules = builtDiagramRuleSets();
    for (auto _ : state) {
        FoldedDiagram d = foldDiagram(c.source, e.parts, wires, junctions, rules);
        bool drawn = false;
        if (d.outcome == DiagramFoldOutcome::Folded) {
            const DiagramLayout l = layoutDiagram(d, 0, 96, 56);
            if (diagramFits(l)) {
                PainterCanvas canvas(l.canvasWidth, l.canvasHeight);
                DiagramContext context(canvas, pictures, d.threeTerminalTable);
                drawFoldedDiagram(context, d, l, 96, 56);
                benchmark::DoNotOptimize(canvas.image());
                drawn = true;
            }
        }
        state.counters["outcome"] = int(d.outcome);
        state.counters["drawn"] = drawn ? 1 : 0;
    }
}
BENCHMARK(BM_DiagramAnswer)->DenseRange(0, std::size(kDiagramCases) - 1)->Unit(benchmark::kMillisecond);

struct FileCase {
    const char* name;
    ExperimentDocument (*make)();
};

// Parts with labels of a hundred letters: about 160 bytes a part, so 330,000 are 50 MB.
ExperimentDocument manyParts()
{
    ExperimentDocument doc;
    const Circuit e = strewn(330'000);
    for (const Component& c : e.parts) {
        doc.componentList.append(c);
        doc.componentList.last().label = QString(100, QLatin1Char('R'));
    }
    return doc;
}

// A file at every limit at once: the largest an experiment file can be and still open.
ExperimentDocument fullest()
{
    ExperimentDocument doc;
    const Circuit e = seriesLoop(limit::parts);
    for (const Component& c : e.parts)
        doc.componentList.append(c);
    for (int w = 0; w < limit::wires; ++w) {
        Wire wire = e.wires.at(w % e.wires.size());
        const int points = w < limit::allWirePoints / limit::wirePoints ? limit::wirePoints : 0;
        for (int i = 0; i < points; ++i)
            wire.points.append(QPoint(100'000 + i % 1000, 100'000 + w * 100 + i / 1000));
        doc.wireList.append(wire);
    }
    qsizetype text = 0;
    for (const Component& c : doc.componentList)
        text += c.id.size() + c.label.size() + c.kind.size();
    for (const Wire& w : doc.wireList)
        text += w.startTerminal.size() + w.endTerminal.size();
    for (int n = 0; n < limit::notes && text < limit::allText - 2 * limit::noteLength; ++n) {
        Annotation note;
        note.text = QString(limit::noteLength / 2, QChar(u'注'));
        text += note.text.size() + note.font.faceName.size();
        doc.annotationList.append(note);
    }
    return doc;
}

// Just under the largest file: some 270,000 parts, refused by their count.
ExperimentDocument nearlyTheLargest()
{
    ExperimentDocument doc;
    const Circuit e = strewn(270'000);
    for (const Component& c : e.parts)
        doc.componentList.append(c);
    return doc;
}

const FileCase kFileCases[] = {
    {"330,000 parts (50 MB): refused", manyParts},
    {"just under the largest file: refused", nearlyTheLargest},
    {"every limit at once: opened", fullest},
};

void BM_OpenFile(benchmark::State& state)
{
    const FileCase& c = kFileCases[state.range(0)];
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("大.aie"));
    const QString pass = defaultPassPhrase();
    if (!saveExperimentFile(path, c.make(), pass)) {
        state.SkipWithError("could not write the file");
        return;
    }
    state.SetLabel(c.name);
    state.counters["fileMB"] = QFileInfo(path).size() / 1048576.0;
    resetPeakResident();
    for (auto _ : state) {
        ExperimentDocument doc;
        LoadProblem problem;
        const bool opened = loadExperimentFile(path, doc, pass, &problem);
        state.counters["opened"] = opened ? 1 : 0;
        benchmark::DoNotOptimize(doc);
    }
    state.counters["peakMB"] = peakResidentMegabytes();
}
BENCHMARK(BM_OpenFile)->DenseRange(0, std::size(kFileCases) - 1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runOffscreenBenchmarks(argc, argv); }
