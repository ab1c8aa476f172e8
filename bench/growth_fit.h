// The growth of a cost over sizes: the exponent of a least-squares line through log(time) over
// log(size), and the median of repeated timings that feed it. The timings are the thread's CPU
// time: other programs on a shared machine then move them far less than the wall time.
#pragma once

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

namespace qm::bench {

inline double growthExponent(const std::vector<double>& sizes, const std::vector<double>& times)
{
    const double n = double(sizes.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const double x = std::log(sizes[i]), y = std::log(times[i]);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

inline double threadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

// The median CPU time in milliseconds of `runs` calls of run().
template <typename Run>
double medianMilliseconds(int runs, Run run)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = threadCpuMilliseconds();
        run();
        times.push_back(threadCpuMilliseconds() - start);
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

}  // namespace qm::bench
