// Start-up time of the program: from starting the process to its main window shown
// (offscreen), beside a bare Qt window started the same way in the same run (this program itself,
// run with QM_BARE_WINDOW=1), and the in-process part of it (building and starting the
// application). Goal: the program's start at most twice the bare window's.
#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

#include "bench/offscreen_main.h"
#include "bench/process_start.h"
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/application.h"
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

void BM_ProcessStartToBareQtWindowShown(benchmark::State& state)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QM_BARE_WINDOW", "1", 1);
    const std::string program = selfPath();
    qm::timeStarts(state, program, "the bare window did not report itself shown");
    unsetenv("QM_BARE_WINDOW");
}
BENCHMARK(BM_ProcessStartToBareQtWindowShown)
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

// The peer: a bare window of the main window's size, reporting itself shown as the program does.
int runBareWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1024, 700);
    window.show();
    QMetaObject::invokeMethod(
        &app,
        [] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("shown %lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
            QApplication::exit(0);
        },
        Qt::QueuedConnection);
    return app.exec();
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIntValue("QM_BARE_WINDOW") == 1)
        return runBareWindow(argc, argv);
    return qm::runOffscreenBenchmarks(argc, argv);
}
