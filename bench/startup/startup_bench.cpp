// Start-up of the program against the least a Qt Widgets program can be,
// measured the same way on both, side by side in one run:
//   - from exec to the first window's first frame on the display;
//   - from the move to the next window ("Continuar") to its first frame;
//   - the peak resident memory of the whole process.
// Both programs carry the start-up probe (probe.cpp), which reports the
// moments on standard output; this driver stamps the exec itself, just before
// it, on the same monotonic clock. Pairs of runs alternate in a random order,
// so that neither program is favoured by what the machine does meanwhile.
//
//   startup_bench [--runs N] PROGRAM BASELINE
//
// Needs a display (scripts/bench-startup starts one under Xvfb).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Sample {
    double titleMs;  // exec to the first window's first frame
    double nextMs;   // the move to the next window to its first frame
    double peakMiB;  // the largest resident size the process ever had
};

constexpr int kTimeoutMs = 30000;

// One start of the program, to its end.
std::optional<Sample> runOnce(const char* program)
{
    int channel[2];
    if (pipe(channel) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        dup2(channel[1], STDOUT_FILENO);
        close(channel[0]);
        close(channel[1]);
        if (std::getenv("STARTUP_BENCH_VERBOSE") == nullptr) {
            const int quiet = open("/dev/null", O_WRONLY);
            if (quiet >= 0) dup2(quiet, STDERR_FILENO);
        }
        char stamp[64];
        const int length = std::snprintf(stamp, sizeof stamp, "exec %lld\n", monotonicNanoseconds());
        if (write(STDOUT_FILENO, stamp, static_cast<std::size_t>(length)) != length) _exit(126);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(channel[1]);

    std::string output;
    const long long deadline = monotonicNanoseconds() + kTimeoutMs * 1000000LL;
    bool timedOut = false;
    for (;;) {
        const long long left = (deadline - monotonicNanoseconds()) / 1000000LL;
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd readable{channel[0], POLLIN, 0};
        if (poll(&readable, 1, static_cast<int>(left)) <= 0) continue;
        char buffer[512];
        const ssize_t got = read(channel[0], buffer, sizeof buffer);
        if (got <= 0) break;
        output.append(buffer, static_cast<std::size_t>(got));
    }
    close(channel[0]);
    if (timedOut) kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (timedOut || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "startup_bench: %s %s\n", program,
                     timedOut ? "did not finish in time" : "did not end normally");
        return std::nullopt;
    }

    long long exec = -1, title = -1, move = -1, next = -1;
    std::istringstream lines(output);
    std::string what;
    long long when = 0;
    while (lines >> what >> when) {
        if (what == "exec") exec = when;
        if (what == "title") title = when;
        if (what == "continue") move = when;
        if (what == "next") next = when;
    }
    if (exec < 0 || title < exec || move < title || next < move) {
        std::fprintf(stderr, "startup_bench: %s reported no complete start-up:\n%s", program, output.c_str());
        return std::nullopt;
    }
    // ru_maxrss is in KiB on Linux.
    return Sample{static_cast<double>(title - exec) / 1e6, static_cast<double>(next - move) / 1e6,
                  static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double fastest(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

void compare(const char* what, const char* unit, const std::vector<double>& program,
             const std::vector<double>& baseline, double goal)
{
    const double ratio = median(program) / median(baseline);
    std::printf("ratio %s = %.3f (median %.1f %s / %.1f %s; fastest %.1f / %.1f, goal <= %.2f): %s\n", what, ratio,
                median(program), unit, median(baseline), unit, fastest(program), fastest(baseline), goal,
                ratio <= goal ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 40;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--runs") == 0) {
        runs = std::atoi(argv[2]);
        first = 3;
    }
    if (argc - first != 2 || runs < 1) {
        std::fprintf(stderr, "usage: startup_bench [--runs N] PROGRAM BASELINE\n");
        return 2;
    }
    const char* program = argv[first];
    const char* baseline = argv[first + 1];

    // Once each beforehand, unmeasured: libraries and fonts into the page
    // cache, the font cache built.
    if (!runOnce(program) || !runOnce(baseline)) return 1;

    std::vector<double> title[2], next[2], peak[2];
    std::mt19937 order(20240917u);
    for (int run = 0; run < runs; ++run) {
        const int start = static_cast<int>(order() & 1u);
        for (int k = 0; k < 2; ++k) {
            const int which = (start + k) % 2;
            const std::optional<Sample> sample = runOnce(which == 0 ? program : baseline);
            if (!sample) return 1;
            title[which].push_back(sample->titleMs);
            next[which].push_back(sample->nextMs);
            peak[which].push_back(sample->peakMiB);
        }
    }

    std::printf("%d runs of each, alternating: %s against %s\n", runs, program, baseline);
    compare("exec to first window shown", "ms", title[0], title[1], 1.3);
    compare("move to next window shown", "ms", next[0], next[1], 3.0);
    compare("peak resident memory", "MiB", peak[0], peak[1], 1.3);
    return 0;
}
