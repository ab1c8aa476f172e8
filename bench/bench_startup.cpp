// Start-up time of the program: from starting the process to its main window shown
// (offscreen), beside a bare Qt window started the same way in the same run (this program itself,
// run with QM_BARE_WINDOW=1), and the in-process part of it (building and starting the
// application). Goal: the program's start at most twice the bare window's.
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

void BM_ProcessStartToMainWindowShown(benchmark::State& state)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QM_EXIT_WHEN_SHOWN", "1", 1);
    setenv("QM_SETTINGS_BACKEND", "memory", 1);
    const std::string program = programPath();
    qm::timeStarts(state, program, "the program did not report its window shown");
}
BENCHMARK(BM_ProcessStartToMainWindowShown)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// Arg 0: the bare window. Arg 1: the same window showing the program's placing hint in the
// program's font, which shows what starting the font machinery and drawing Chinese text alone costs.
void BM_ProcessStartToBareQtWindowShown(benchmark::State& state)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QM_BARE_WINDOW", state.range(0) == 0 ? "1" : "2", 1);
    const std::string program = selfPath();
    qm::timeStarts(state, program, "the bare window did not report itself shown");
    unsetenv("QM_BARE_WINDOW");
}
BENCHMARK(BM_ProcessStartToBareQtWindowShown)
    ->ArgName("text")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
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
