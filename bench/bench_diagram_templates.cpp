// The templates alone: every one-three-terminal code and the pair codes laid out in rows, each
// entered by "∧" and by "∨", drawn with real parts into boxes at the part's own size (96 x 56 px a
// unit) and into boxes stretched by a third, on one reused canvas. What it watches: the row engine
// that draws these codes costs no more than the layouts it replaced; a drawing of a whole diagram
// spends most of its time in such templates.
#include <benchmark/benchmark.h>

#include <QImage>

#include "bench/offscreen_main.h"
#include "diagram/drawer/diagram_context.h"
#include "diagram/drawer/diagram_symbols.h"
#include "diagram/drawer/drawer.h"
#include "diagram/fold/kind_codes.h"
#include "platform/canvas.h"

using namespace qm;

namespace {

struct Code {
    char16_t code;
    int members;
    double width, height;
};

// The one-three-terminal codes: member 1 a rheostat, lamps after it.
const Code kOneThree[] = {
    {kindCode::Alpha, 2, 2.75, 1.25},      {kindCode::Epsilon, 2, 2.5, 2},          {kindCode::Gamma, 2, 2.25, 1.25},
    {kindCode::Zeta, 3, 2.5, 2},           {kindCode::Beta, 3, 3.75, 1.25},         {kindCode::WhiteStar, 3, 3.5, 2},
    {kindCode::WhiteTriangle, 4, 3.5, 2},  {kindCode::WhiteDiamond, 5, 3.5, 2},     {kindCode::BlackStar, 4, 4.5, 3},
    {kindCode::BlackTriangle, 5, 4.5, 3},  {kindCode::BlackDiamond, 6, 4.5, 3},     {kindCode::NotLess, 3, 2.5, 2.125},
    {kindCode::Union, 4, 3.5, 2.125},      {kindCode::Proportional, 4, 2.5, 3},     {kindCode::AllEqual, 5, 3.5, 3},
    {kindCode::NotGreater, 4, 3.5, 3.125}, {kindCode::Intersection, 5, 3.5, 3.125}, {kindCode::Infinity, 5, 3.5, 4},
    {kindCode::ReversedTilde, 6, 3.5, 4},
};

// Pair codes in rows: the first and last members rheostats, lamps between.
const Code kPairs[] = {
    {kindCode::Theta, 2, 2, 1},     {kindCode::Mu, 3, 3, 1},        {kindCode::Eta, 2, 3, 1.5},
    {kindCode::Lambda, 3, 4, 2.5},  {kindCode::Rho, 4, 4, 2.5},     {kindCode::Nu, 3, 3.5, 2},
    {kindCode::Sigma, 4, 3.5, 2},   {kindCode::Iota, 2, 2.5, 2},    {kindCode::Xi, 3, 3.5, 2},
    {kindCode::Tau, 4, 3.5, 2},     {kindCode::Kappa, 2, 3, 2.5},   {kindCode::Pi, 3, 4, 2.5},
    {kindCode::Omicron, 3, 4, 2.5}, {kindCode::Upsilon, 4, 4, 2.5}, {kindCode::CyrIo, 3, 3.5, 3},
};

struct Scene {
    QList<Component> parts;
    OneBasedList<ThreeTerminalUse> table;
    VirtualPartTable records;
};

Component part(const QString& id)
{
    Component c;
    c.id = id;
    c.label = QStringLiteral("R");
    c.labelIsAscii = 1;
    return c;
}

Scene scene(bool pairs)
{
    Scene s;
    s.parts = {part("变阻器1"), part("变阻器2")};
    s.table.append({"变阻器1", 0, 0, 0});
    s.table.append({"变阻器2", 0, 0, 0});
    for (int i = 1; i <= 6; ++i)
        s.parts << part(QStringLiteral("电灯%1").arg(i));
    int n = 0;
    for (const Code& c : pairs ? std::span<const Code>(kPairs) : std::span<const Code>(kOneThree)) {
        QStringList members{"变阻器1●"};
        for (int i = 2; i <= c.members; ++i)
            members << (pairs && i == c.members ? QStringLiteral("变阻器2○") : QStringLiteral("电灯%1∧").arg(i - 1));
        VirtualPart v;
        v.name = QStringLiteral("拟组件%1").arg(++n);
        v.kindCode = kindCodeText(c.code);
        v.members = members;
        v.sides = {"右", "左"};
        v.width = c.width;
        v.height = c.height;
        s.records.append(v);
    }
    return s;
}

void drawAll(benchmark::State& state, bool pairs)
{
    const Scene s = scene(pairs);
    DiagramSymbolPictures pictures;
    pictures.load();
    QImage reuse;
    for (auto _ : state) {
        PainterCanvas canvas(std::move(reuse), 1200, 700);
        DiagramContext context(canvas, pictures, s.table);
        for (const VirtualPart& v : s.records)
            for (const char* mark : {"∧", "∨"})
                for (const double stretch : {1.0, 4.0 / 3}) {
                    AttachmentList attachments;
                    drawDiagramPart(context, v.name + QString::fromUtf8(mark), attachments, s.parts, s.records, 10, 10,
                                    v.width * 96 * stretch, v.height * 56 * stretch);
                }
        reuse = *canvas.image();
        benchmark::DoNotOptimize(reuse);
    }
    state.counters["drawings"] = double(s.records.size() * 4);
}

void BM_DrawOneThreeTerminalTemplates(benchmark::State& state) { drawAll(state, false); }
BENCHMARK(BM_DrawOneThreeTerminalTemplates)->Unit(benchmark::kMillisecond);

void BM_DrawPairRowTemplates(benchmark::State& state) { drawAll(state, true); }
BENCHMARK(BM_DrawPairRowTemplates)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runOffscreenBenchmarks(argc, argv); }
