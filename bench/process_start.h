// Measuring a program from outside: spawn it, read what it prints and what its process cost. Its
// start is timed to the moment it reports its window shown ("shown <steady-clock ns>" on its
// standard output, as QM_EXIT_WHEN_SHOWN=1 makes it).
#pragma once

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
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

// A run of a program to its end: what it printed on its standard output and what its whole
// process cost (every thread's CPU time, its peak resident size, its page faults).
struct ProgramRun {
    bool ran = false;
    std::chrono::steady_clock::time_point started;
    std::string output;
    rusage usage{};
};

inline ProgramRun runProgram(const std::string& program)
{
    ProgramRun run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    run.started = std::chrono::steady_clock::now();
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return run;
    }
    char buffer[256];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
        run.output.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    run.ran = wait4(pid, &status, 0, &run.usage) == pid;
    return run;
}

// Runs the program until it reports its window shown; returns the seconds from the
// spawn to that report, or a negative value when it did not report.
inline double timeOneStart(const std::string& program)
{
    const ProgramRun run = runProgram(program);
    const auto at = run.output.find("shown ");
    if (!run.ran || at == std::string::npos)
        return -1;
    const long long shownNs = std::atoll(run.output.c_str() + at + 6);
    return (shownNs - std::chrono::duration_cast<std::chrono::nanoseconds>(run.started.time_since_epoch()).count()) /
           1e9;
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
