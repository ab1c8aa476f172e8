// The main of a benchmark program that needs widgets: one offscreen QApplication for the run.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace qm {

inline int runOffscreenBenchmarks(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace qm
