// The board's full repaint and the relinking of a dragged symbol, on a drawing of 40 symbols,
// 60 wires, 40 junctions and a few notes: both run on every mouse move of a drag.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "board/board_drawing.h"
#include "board/junctions.h"
#include "platform/canvas.h"

using namespace qm;

namespace {

BoardDocument fortySymbols()
{
    BoardDocument b;
    const int codes[] = {25, 26, 21, 22, 39, 43, 29, 5, 47, 33};
    for (int i = 0; i < 40; ++i) {
        Component c;
        c.id = QStringLiteral("电阻%1").arg(i + 1);
        c.label = QStringLiteral("R%1").arg(i + 1);
        c.picture = codes[i % 10];
        c.x = (i % 8) * 4;
        c.y = (i / 8) * 4;
        b.boardParts.append(c);
    }
    for (int i = 0; i < 60; ++i) {
        Wire w;
        w.number = ++b.boardHighestWireNumber;
        w.colour = 0xFF0000;
        const int x = (i % 8) * 4 + 2;
        const int y = (i / 8) * 4 + 1;
        w.points = {{x, y}, {x + 2, y}, {x + 2, y + 3}};
        b.boardWires.append(w);
    }
    for (int i = 0; i < 40; ++i) {
        JunctionNode j;
        j.point = {(i % 8) * 4 + 2, (i / 8) * 4 + 1};
        j.startingWires = {i + 1};
        j.terminals = {QStringLiteral("电阻%1∨").arg(i + 1), QStringLiteral("电阻%1∧").arg(i + 2)};
        j.dot = 1;
        b.boardJunctions.append(j);
    }
    for (int i = 0; i < 5; ++i) {
        Annotation n;
        n.x = 50 * i;
        n.y = 500;
        n.lineHeight = 14;
        n.text = QStringLiteral("说明\r\nnote");
        b.boardAnnotations.append(n);
    }
    return b;
}

void BM_DrawBoard(benchmark::State& state)
{
    const BoardDocument board = fortySymbols();
    const BoardSymbolImages symbols = makeBoardSymbolImages();
    PainterCanvas back(1000, 700);
    PainterCanvas front(1000, 700);
    BoardGrid grid;
    BoardDisplay display;
    BoardGestureView gesture;
    BoardPainter painter(back, board, grid, display, gesture, symbols, NoteFont{});
    for (auto _ : state)
        painter.drawBoard(&front);
}
BENCHMARK(BM_DrawBoard)->Unit(benchmark::kMillisecond);

void BM_RelinkDraggedSymbol(benchmark::State& state)
{
    const BoardDocument start = fortySymbols();
    for (auto _ : state) {
        state.PauseTiming();
        BoardDocument board = start;
        state.ResumeTiming();
        detachBoardPartTerminals(board, 20);
        rebuildPartJunctions(board, 20);
        benchmark::DoNotOptimize(board.boardJunctions.size());
    }
}
BENCHMARK(BM_RelinkDraggedSymbol)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
