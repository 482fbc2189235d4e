/*
 * Runs the executable's benchmarks and then prints, for each registered goal, the ratio of two of
 * their times and whether it stays within the goal. RegisterRatio objects in the benchmark sources
 * fill the goal list during static initialisation, before main() starts. RatioReporter prints the
 * usual console report and keeps a time per benchmark name, which main() looks up once the runs
 * are over.
 */
#include "support/ratio_main.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace balvento::bench {
namespace {

// The list is a function-local static so that it exists on first use: RegisterRatio constructors
// in other source files may run before this file's own statics are set up.
std::vector<RatioGoal>& goals()
{
    static std::vector<RatioGoal> registered;
    return registered;
}

// Whether a run has no time to give, and whether for an error. Google
// Benchmark 1.8 replaced Run::error_occurred with Run::skipped, which also
// tells a skip the benchmark asked for from an error.
template <typename R>
bool untimed(const R& run, bool& error)
{
    // The member is tested on the template parameter R, so the branch naming a member this library
    // version lacks is discarded instead of failing to compile.
    if constexpr (requires { run.error_occurred; }) {
        error = run.error_occurred;
        return error;
    } else {
        using Skipped = decltype(run.skipped);
        error = run.skipped == Skipped::SkippedWithError;
        return run.skipped != Skipped::NotSkipped;
    }
}

// The console report as usual, and each benchmark's representative real time
// per iteration on the side: the fastest repetition when repeated (the median
// when no minimum was asked for), else the single run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : benchmark::ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& reports) override
    {
        benchmark::ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            bool error = false;
            if (untimed(run, error)) {
                // An error anywhere makes the exit status 1, while a skip the benchmark asked for
                // only leaves it without a time.
                failed_ = failed_ || error;
                continue;
            }
            // The function name carries no suffix for arguments or repetitions, so it matches the
            // plain names given to RegisterRatio.
            const std::string& name = run.run_name.function_name;
            // The adjusted time is per iteration in the run's own unit; dividing by units per
            // second gives seconds. For 287 us: 287 / 1e6 * 1e9 = 287000 ns.
            const double nanoseconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "min") minima_[name] = nanoseconds;
                if (run.aggregate_name == "median") medians_[name] = nanoseconds;
            } else {
                // Each repetition overwrites the one before, which does no harm where an aggregate
                // exists, since timeOf() prefers it.
                singles_[name] = nanoseconds;
            }
        }
    }

    bool anyFailed() const { return failed_; }

    bool timeOf(const std::string& name, double& nanoseconds) const
    {
        if (const auto it = minima_.find(name); it != minima_.end()) {
            nanoseconds = it->second;
            return true;
        }
        if (const auto it = medians_.find(name); it != medians_.end()) {
            nanoseconds = it->second;
            return true;
        }
        if (const auto it = singles_.find(name); it != singles_.end()) {
            nanoseconds = it->second;
            return true;
        }
        return false;
    }

private:
    std::map<std::string, double> minima_;
    std::map<std::string, double> medians_;
    std::map<std::string, double> singles_;
    bool failed_ = false;
};

}  // namespace

double fastest(const std::vector<double>& times)
{
    return times.empty() ? 0.0 : *std::min_element(times.begin(), times.end());
}

RegisterRatio::RegisterRatio(const char* numerator, const char* denominator, double goal)
{
    goals().push_back({numerator, denominator, goal});
}

}  // namespace balvento::bench

int main(int argc, char** argv)
{
    using balvento::bench::goals;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    balvento::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::cout.flush();
    for (const balvento::bench::RatioGoal& g : goals()) {
        double num = 0.0;
        double den = 0.0;
        // A goal is passed over silently when either benchmark has no time, for instance when a
        // filter left it out.
        if (!reporter.timeOf(g.numerator, num) || !reporter.timeOf(g.denominator, den)) continue;
        const double ratio = num / den;
        char line[256];
        std::snprintf(line, sizeof line, "ratio %s / %s = %.3f (%.1f us / %.1f us, goal <= %.2f): %s", g.numerator,
                      g.denominator, ratio, num / 1000.0, den / 1000.0, g.goal, ratio <= g.goal ? "met" : "MISSED");
        std::cout << line << std::endl;
    }
    benchmark::Shutdown();
    // A missed goal is only printed; the exit status reflects benchmark errors alone.
    return reporter.anyFailed() ? 1 : 0;
}
