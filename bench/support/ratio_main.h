#pragma once

#include <vector>

// Every benchmark executable states its speed goals as ratios of two of its
// own benchmarks, measured side by side in one process, and prints whether
// they were met. Absolute times depend on the machine; ratios much less so.
namespace balvento::bench {

struct RatioGoal {
    const char* numerator;    // benchmark name, as registered
    const char* denominator;  // benchmark name, as registered
    double goal;              // numerator / denominator at most this
};

// The fastest of the repetitions: on a shared machine the one least disturbed,
// so the ratios compare the costs themselves. Use with ComputeStatistics("min", ...).
double fastest(const std::vector<double>& times);

// Registers a goal at static initialisation; ratio_main.cpp's main() reports it.
class RegisterRatio {
public:
    RegisterRatio(const char* numerator, const char* denominator, double goal);
};

}  // namespace balvento::bench
