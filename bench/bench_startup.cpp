// Start-up time of the program: from starting the process to its main window's first paint
// (offscreen), beside a bare Qt window started the same way in the same run (this program itself,
// run with QM_BARE_WINDOW=1), and the in-process part of it (building and starting the
// application). Goal: the program's start at most twice the bare window's (the ratio counter).
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <benchmark/benchmark.h>

#include "bench/offscreen_main.h"
#include "bench/process_start.h"
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/application.h"
#include "app/shown_report.h"
#include "platform/settings_store.h"

namespace {

using qm::programPath;

std::string selfPath() { return std::filesystem::canonical("/proc/self/exe").string(); }

// Each iteration starts the program, the bare window and the bare window with text, one after the
// other, so that the machine's slow and fast spells fall on all three alike. The time is the
// program's; the counters give the peers' and the ratios of each pair, whose median is the figure.
// The window with text shows the program's placing hint in the program's font: what starting
// the font machinery and drawing Chinese text alone costs.
void BM_ProcessStartToMainWindowShown(benchmark::State& state)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QM_EXIT_WHEN_SHOWN", "1", 1);
    setenv("QM_SETTINGS_BACKEND", "memory", 1);
    const std::string program = programPath();
    const std::string self = selfPath();
    auto start = [](const std::string& path, const char* bare) {
        if (bare)
            setenv("QM_BARE_WINDOW", bare, 1);
        else
            unsetenv("QM_BARE_WINDOW");
        return qm::timeOneStart(path);
    };
    for (auto _ : state) {
        const double shown = start(program, nullptr);
        const double bare = start(self, "1");
        const double text = start(self, "2");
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
    unsetenv("QM_BARE_WINDOW");
}
BENCHMARK(BM_ProcessStartToMainWindowShown)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(21)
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

// The peer: a bare window of the main window's size, reporting its first paint as the program does;
// with text, it also shows one line of the program's Chinese text in the program's font.
int runBareWindow(int argc, char** argv, bool withText)
{
    QApplication app(argc, argv);
    if (withText)
        qm::installProgramFont();
    QWidget window;
    window.resize(1024, 700);
    if (withText) {
        auto* hint = new QLabel(qm::placingUsageHint(), &window);
        hint->setGeometry(5, 573, 1000, 44);
        hint->setWordWrap(true);
    }
    qm::exitOnceWindowPainted(window);
    window.show();
    return app.exec();
}

int main(int argc, char** argv)
{
    if (const int bare = qEnvironmentVariableIntValue("QM_BARE_WINDOW"); bare == 1 || bare == 2)
        return runBareWindow(argc, argv, bare == 2);
    return qm::runOffscreenBenchmarks(argc, argv);
}
