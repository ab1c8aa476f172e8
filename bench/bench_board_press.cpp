// One wire-tool press on a full board window: finding the node, the junction work, storing
// the wire, pushing the undo snapshot and the repaint onto the canvas, with 60 symbols and
// their wires on the grid. Goal: median <= 16 ms (one frame).
#include <QApplication>
#include <benchmark/benchmark.h>

#include "board/board_window.h"
#include "model/files.h"
#include "model/undo.h"
#include "platform/desktop.h"
#include "platform/settings_store.h"
#include "render/pictures.h"
#include "tests/support/quiet_board_host.h"

using namespace qm;

namespace {

void BM_BoardWirePress(benchmark::State& state)
{
    BoardDocument board;
    QuietBoardHost host;
    BoardWindow window(board, host);
    window.resize(1400, 1000);
    window.show();
    QApplication::processEvents();
    const BoardGrid& g = window.grid();
    // Rows of resistors three cells apart, every neighbour pair wired.
    window.boardTool = QStringLiteral("电阻");
    for (int row = 2; row + 2 < g.boardGridRows && board.boardParts.size() < 60; row += 4)
        for (int c = 2; c + 2 < g.boardGridColumns && board.boardParts.size() < 60; c += 6) {
            const QPoint p = g.nodePixel({c, row});
            window.onBoardCanvasLeftPressed(p.x(), p.y());
        }
    window.boardTool = QStringLiteral("导线");
    // Each iteration draws one wire between two resistors of the first row and takes it back.
    const QPoint a = g.nodePixel({3, 2});
    const QPoint b = g.nodePixel({7, 2});
    for (auto _ : state) {
        window.onBoardCanvasLeftPressed(a.x(), a.y());
        window.onBoardCanvasLeftPressed(b.x(), b.y());
        state.PauseTiming();
        if (board.boardWires.isEmpty()) {
            state.SkipWithError("the presses stored no wire");
            break;
        }
        window.undoBoardStep();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_BoardWirePress)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
