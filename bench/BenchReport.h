// One line of a benchmark's result: the best and the mean of the rounds.
#pragma once

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

inline void Report(const char* what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const double sum = std::accumulate(ms.begin(), ms.end(), 0.0);
    std::printf("%-42s best %7.2f ms   mean %7.2f ms\n", what, ms.front(), sum / static_cast<double>(ms.size()));
}
