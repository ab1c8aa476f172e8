// Start-up time of the program: from starting the process to its main window shown
// (offscreen), beside a bare Qt window started the same way in the same run (this program itself,
// run with QM_BARE_WINDOW=1), and the in-process part of it (building and starting the
// application). Goal: the program's start at most twice the bare window's.
#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

#include "bench/offscreen_main.h"
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "app/application.h"
#include "platform/settings_store.h"

extern char** environ;

namespace {

std::string programPath()
{
    if (const char* p = std::getenv("QM_PROGRAM"))
        return p;
    return (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "quenmoor").string();
}

std::string selfPath() { return std::filesystem::canonical("/proc/self/exe").string(); }

// Runs the program until it reports its window shown; returns the seconds from the
// spawn to that report, or a negative value when it did not report.
double timeOneStart(const std::string& program)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const auto started = std::chrono::steady_clock::now();
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return -1;
    }
    std::string text;
    char buffer[256];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const auto at = text.find("shown ");
    if (at == std::string::npos)
        return -1;
    const long long shownNs = std::atoll(text.c_str() + at + 6);
    return (shownNs - std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count()) / 1e9;
}

void BM_ProcessStartToMainWindowShown(benchmark::State& state)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QM_EXIT_WHEN_SHOWN", "1", 1);
    setenv("QM_SETTINGS_BACKEND", "memory", 1);
    const std::string program = programPath();
    for (auto _ : state) {
        const double seconds = timeOneStart(program);
        if (seconds < 0) {
            state.SkipWithError("the program did not report its window shown");
            break;
        }
        state.SetIterationTime(seconds);
    }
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
    for (auto _ : state) {
        const double seconds = timeOneStart(program);
        if (seconds < 0) {
            state.SkipWithError("the bare window did not report itself shown");
            break;
        }
        state.SetIterationTime(seconds);
    }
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
