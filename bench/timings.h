/*
 * Times a piece of work on the steady clock, and sums up a series of times.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <numeric>
#include <vector>

inline float MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Timings {
    /* The 0.0 makes the sum a double. An empty series gives NaN. */
    double Mean() const { return std::reduce(Milliseconds.begin(), Milliseconds.end(), 0.0) / Milliseconds.size(); }

    double Percentile(size_t percent) const {
        std::vector<float> sorted = Milliseconds;
        std::ranges::sort(sorted);
        /* Five samples at 50 percent give index 2, the middle one; an empty series makes at()
           throw. */
        return sorted.at(sorted.size() * percent / 100);
    }

    std::vector<float> Milliseconds;
};
