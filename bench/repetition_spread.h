// The fastest and the slowest repetition beside the mean, median and deviation that Google
// Benchmark gives: two modes hide behind a median, not behind its extremes.
#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace qm::bench {

// For ->Apply(): adds "min" and "max" to the aggregates of the repetitions.
inline void reportMinAndMax(benchmark::internal::Benchmark* b)
{
    b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
    b->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

}  // namespace qm::bench
