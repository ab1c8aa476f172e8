// The board's full repaint and the relinking of a dragged symbol, on a drawing of 40 symbols,
// 60 wires, 40 junctions and a few notes: both run on every mouse move of a drag.
// The window's mouse moves on a drawing of 1,000 symbols (with as many wires and junctions): a
// pan of the drawing and a drag of one symbol, each move with its paint. Goal: at most 8 ms a
// move.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "board/board_drawing.h"
#include "board/board_window.h"
#include "board/junctions.h"
#include "model/files.h"
#include "platform/back_image_widget.h"
#include "platform/canvas.h"
#include "platform/desktop.h"
#include "render/pictures.h"
#include "platform/settings_store.h"
#include "tests/support/quiet_board_host.h"

using namespace qm;

namespace {

// Symbols `columns` to a row, four nodes apart, with 1.5 wires and a junction each.
BoardDocument symbols(int count, int columns)
{
    BoardDocument b;
    const int codes[] = {25, 26, 21, 22, 39, 43, 29, 5, 47, 33};
    for (int i = 0; i < count; ++i) {
        Component c;
        c.id = QStringLiteral("电阻%1").arg(i + 1);
        c.label = QStringLiteral("R%1").arg(i + 1);
        c.picture = codes[i % 10];
        c.x = (i % columns) * 4;
        c.y = (i / columns) * 4;
        b.boardParts.append(c);
    }
    for (int i = 0; i < count * 3 / 2; ++i) {
        Wire w;
        w.number = ++b.boardHighestWireNumber;
        w.colour = 0xFF0000;
        const int x = (i % columns) * 4 + 2;
        const int y = (i / columns) * 4 + 1;
        w.points = {{x, y}, {x + 2, y}, {x + 2, y + 3}};
        b.boardWires.append(w);
    }
    for (int i = 0; i < count; ++i) {
        JunctionNode j;
        j.point = {(i % columns) * 4 + 2, (i / columns) * 4 + 1};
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

BoardDocument fortySymbols() { return symbols(40, 8); }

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

// The board window over 1,000 symbols, 40 to a row; the rig is the board's host.
struct BoardRig final : QuietBoardHost {
    BoardDocument board = symbols(1000, 40);
    BoardWindow* window = nullptr;

    BoardRig()
    {
        window = new BoardWindow(board, *this);
        window->show();
        QApplication::processEvents();
    }
    ~BoardRig() { delete window; }
    // One mouse move with the left button held, and its paint.
    void move(QPoint p)
    {
        window->onBoardCanvasMouseMoved(p.x(), p.y(), true);
        QApplication::processEvents();
    }
};

// range(0): 0 a pan from an empty place between the symbols, 1 a drag of a symbol.
void BM_BoardMouseMove(benchmark::State& state)
{
    BoardRig rig;
    const BoardGrid& grid = rig.window->grid();
    // A node inside the first symbol, or one between the first two rows of symbols.
    const QPoint press = state.range(0) == 1 ? grid.nodePixel({1, 1}) : grid.nodePixel({2, 3}) + QPoint(2, 2);
    rig.window->boardTool.clear();  // the pointer: a press selects, a move drags or pans
    rig.window->onBoardCanvasLeftPressed(press.x(), press.y());
    int step = 0;
    for (auto _ : state) {
        ++step;
        rig.move(press + QPoint(5 + step % 40, 3 + step % 30));
    }
    state.counters["panning"] = rig.window->gesture().boardPanning;
    state.counters["dragging"] = rig.window->gesture().boardPartDragging;
    rig.window->onBoardCanvasLeftReleased(press.x(), press.y());
}
BENCHMARK(BM_BoardMouseMove)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A full repaint of the window over the same drawing.
void BM_BoardRepaint(benchmark::State& state)
{
    BoardRig rig;
    for (auto _ : state) {
        rig.window->drawBoard();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BoardRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
