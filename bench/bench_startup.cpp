// Start-up time of the program: from starting the process to its main window's first paint
// (offscreen), beside two peers started the same way in the same run, and the in-process part of
// it (building and starting the application). The peers are a small program that links only Qt
// Widgets (bench/peers/bare_window): a bare window, and the same window with one line of the
// program's Chinese text in the program's font. Goal: the program's start at most twice the bare
// window's (the ratio counter).
#include <QApplication>
#include <QFont>
#include <benchmark/benchmark.h>

#include "bench/offscreen_main.h"
#include "bench/process_start.h"
#include "bench/repetition_spread.h"
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "platform/settings_store.h"

namespace {

using qm::programPath;

// The peer, built beside this benchmark.
std::string peerPath()
{
    return (std::filesystem::canonical("/proc/self/exe").parent_path() / "peers" / "bare_window").string();
}

// What the peer with text is given: the program's placing hint, and the program's font as the
// program sets it (a family name, the family that stands in for it, the size).
std::vector<std::pair<const char*, std::string>> programTextAndFont()
{
    qm::installProgramFont();
    const QFont font = QApplication::font();
    return {{"QM_PEER_TEXT", qm::placingUsageHint().toStdString()},
            {"QM_PEER_FAMILY", font.family().toStdString()},
            {"QM_PEER_SUBSTITUTE", QFont::substitute(font.family()).toStdString()},
            {"QM_PEER_POINTS", std::to_string(font.pointSize())}};
}

double startPeerWithText(const std::string& peer, const std::vector<std::pair<const char*, std::string>>& given)
{
    for (const auto& [name, value] : given)
        setenv(name, value.c_str(), 1);
    const double seconds = qm::timeOneStart(peer);
    for (const auto& entry : given)
        unsetenv(entry.first);
    return seconds;
}

// Each iteration starts the program, the bare window and the window with text, one after the
// other, so that the machine's slow and fast spells fall on all three alike. The time is the
// program's; the counters give the peers' and the ratios of each pair, whose median is the figure.
void BM_ProcessStartToMainWindowShown(benchmark::State& state)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QM_EXIT_WHEN_SHOWN", "1", 1);
    setenv("QM_SETTINGS_BACKEND", "memory", 1);
    const std::string program = programPath();
    const std::string peer = peerPath();
    const auto textAndFont = programTextAndFont();
    for (auto _ : state) {
        const double shown = qm::timeOneStart(program);
        const double bare = qm::timeOneStart(peer);
        const double text = startPeerWithText(peer, textAndFont);
        if (shown < 0 || bare < 0 || text < 0) {
            state.SkipWithError("a window did not report its first paint");
            break;
        }
        state.SetIterationTime(shown);
        state.counters["bare_ms"] = bare * 1e3;
        state.counters["text_ms"] = text * 1e3;
        state.counters["ratio"] = shown / bare;
        state.counters["text_ratio"] = text / bare;
    }
}
BENCHMARK(BM_ProcessStartToMainWindowShown)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(31)
    ->Apply(qm::bench::reportMinAndMax)
    ->ReportAggregatesOnly(true);

void BM_ApplicationStartInProcess(benchmark::State& state)
{
    for (auto _ : state) {
        qm::Application app(std::make_unique<qm::MemorySettingsStore>(), qm::modelDocumentServices());
        qm::StartOptions options;
        options.maximise = false;
        app.start(options);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ApplicationStartInProcess)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return qm::runOffscreenBenchmarks(argc, argv); }
