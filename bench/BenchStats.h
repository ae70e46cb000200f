#pragma once
// The figure every benchmark prints over its rounds.

#include <algorithm>
#include <chrono>
#include <vector>

// The middle of the rounds' values (the upper middle for an even count); steadier than the mean
// when a round is slowed by something else on the machine.
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The mean wall time of one call, in microseconds, over `times` calls of work(i).
template <class Work>
double microsecondsPerCall(int times, Work work)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i)
        work(i);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / times;
}
