// Timing a program's start from outside: spawn it and read the moment it reports its window
// shown ("shown <steady-clock ns>" on its standard output, as QM_EXIT_WHEN_SHOWN=1 makes it).
#pragma once

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace qm {

// The program under test: QM_PROGRAM, else the one built beside this benchmark.
inline std::string programPath()
{
    if (const char* p = std::getenv("QM_PROGRAM"))
        return p;
    return (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" / "quenmoor").string();
}

// Runs the program until it reports its window shown; returns the seconds from the
// spawn to that report, or a negative value when it did not report.
inline double timeOneStart(const std::string& program)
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

// Each iteration one start of the program, timed by hand (UseManualTime).
inline void timeStarts(benchmark::State& state, const std::string& program, const char* whatFailed)
{
    for (auto _ : state) {
        const double seconds = timeOneStart(program);
        if (seconds < 0) {
            state.SkipWithError(whatFailed);
            break;
        }
        state.SetIterationTime(seconds);
    }
}

}  // namespace qm
