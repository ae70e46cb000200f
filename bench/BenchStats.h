#pragma once
// The figure every benchmark prints over its rounds.

#include <algorithm>
#include <vector>

// The middle of the rounds' values (the upper middle for an even count); steadier than the mean
// when a round is slowed by something else on the machine.
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
