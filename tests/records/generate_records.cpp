// Writes the stored run records, or lists the calls of one run.
//
//   balvento_records --write FILE      rewrite the records from this build's core
//   balvento_records --calls S1 ... S15  list every call of the run with these
//                                      fifteen slider positions, numbered
//
// The records are rewritten only on purpose, by hand or with the build target
// update_run_records; nothing in the build or the tests runs --write.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "records/records_file.h"
#include "records/run_record.h"
#include "support/launch.h"
#include "sweep/random_settings.h"
#include "sweep/sweep_support.h"

namespace balvento::records {
namespace {

using testing::launch;

// The random records depend on both constants. Another seed replaces the random runs, while a
// larger count only appends to them, because they are drawn one after the other from a single
// generator.
constexpr std::uint64_t kSeed = 20260111;
constexpr int kRandomRuns = 2000;

// The name becomes the first word of the run's record line, and readRun takes it up to the next
// white space. It must therefore hold no blanks, and must not start with '#', which would turn the
// line into a comment.
struct Corner {
    const char* name;
    RunInputs inputs;
};

// Settings where a slip would show first: each side of every test of the
// gate, each configuration, vertical and standing launches, the ends of the
// sliders, and the worked runs.
std::vector<Corner> corners()
{
    // Each entry below gives the name, then projectile 1, projectile 2 and the end time. A launch
    // lists to, Xo, Yo, Vo, Oo, m and C; the shorter calls leave m and C to the defaults of
    // launch.
    const LaunchSpec worked = launch(0, 0, 0, 20, 45);
    return {
        // The gate's launch tests, each just refused and just passed.
        {"fresh-screen", {}},
        {"first-launched-at-the-end", {launch(3, 0, 0, 20, 45), launch(0, 0, 0, 20, 45), 3}},
        {"first-launched-just-before-the-end", {launch(2, 0, 0, 20, 45), launch(0, 0, 0, 20, 45), 3}},
        {"second-launched-at-the-end", {launch(0, 0, 0, 20, 45), launch(5, -10, 30, 20, 45), 5}},
        {"second-launched-just-before-the-end", {launch(0, 0, 0, 20, 45), launch(4, -10, 30, 20, 45), 5}},
        {"second-launched-at-the-end-with-drag",
         {launch(0, 10, -20, 60, 30, 40, 5), launch(12, -40, 30, 70, 60, 3, 7), 12}},
        {"second-launched-after-the-end", {launch(0, 0, 0, 20, 45), launch(9, 0, 0, 20, 45), 5}},
        {"both-launched-at-the-last-second", {launch(30, 5, 5, 50, 45), launch(30, 5, 5, 50, 45), 30}},
        {"narrowest-window", {launch(29, -60, 40, 35, 70), launch(29, 60, -40, 80, 15, 2, 9), 30}},
        {"drag-overflowing-before-the-launch", {launch(30, 0, 0, 100, 45, 1, 200), launch(0, 0, 0, 9, 9), 0}},
        // The gate's box tests.
        {"standing-together-no-width", {launch(0, 7, 0, 0, 0), launch(0, 7, 50, 0, 0), 5}},
        {"vertical-together-a-hair-wide", {launch(0, 7, 0, 50, 90), launch(0, 7, 50, 30, 90), 5}},
        {"massless-drag-on-both-no-width", {launch(0, 5, 5, 50, 45, 0, 10), launch(0, 5, 5, 50, 45, 0, 10), 5}},
        // Each configuration, and none.
        {"both-free", {worked, worked, 5}},
        {"both-free-without-mass", {launch(1, -50, 20, 70, 80, 0, 0), launch(3, 40, -30, 55, 35, 0, 0), 9}},
        {"first-drag", {launch(1, -30, 20, 60, 50, 4, 3), launch(0, 10, -10, 45, 70), 9}},
        {"second-drag", {launch(0, 10, -10, 45, 70), launch(1, -30, 20, 60, 50, 4, 3), 9}},
        {"both-drag", {launch(1, -30, 20, 60, 50, 4, 3), launch(2, 10, 10, 30, -30, 5, 2), 9}},
        {"first-drag-without-mass", {launch(0, 0, 0, 50, 45, 0, 10), launch(0, 20, 20, 30, 30), 4}},
        {"second-drag-without-mass", {launch(0, 20, 20, 30, 30), launch(0, 0, 0, 50, 45, 0, 10), 4}},
        // Vertical and standing launches, in both models.
        {"vertical-up", {launch(0, 10, 0, 50, 90), launch(0, 10, 0, 50, 90, 20, 4), 10}},
        {"vertical-down", {launch(0, -10, 80, 50, -90), launch(0, -10, 80, 50, -90, 20, 4), 4}},
        {"standing-start-on-the-box-edge", {launch(0, 5, 5, 0, 0), launch(0, 5, 0, 20, 45), 10}},
        {"standing-start-with-drag", {launch(0, -40, 60, 0, 30, 10, 50), launch(2, 40, 60, 0, -60), 8}},
        {"standing-apart", {launch(0, -40, 60, 0, 30), launch(0, 40, -60, 0, -60, 50, 50), 6}},
        // The ends of the sliders.
        {"sliders-at-the-top", {launch(0, 100, 100, 100, 90, 100, 200), launch(0, 100, 100, 100, 90, 100, 200), 30}},
        {"sliders-at-the-top-and-bottom",
         {launch(0, 100, 100, 100, 90, 100, 200), launch(0, -100, -100, 100, -90, 100, 200), 30}},
        {"sliders-at-the-bottom", {launch(0, -100, -100, 0, -90, 0, 0), launch(0, -100, -100, 0, -90, 0, 0), 30}},
        {"strongest-drag-lightest-body", {launch(0, 0, 0, 100, 45, 1, 200), launch(0, 0, 0, 100, 45, 1, 1), 30}},
        {"weakest-drag-heaviest-body", {launch(0, 0, 0, 100, 45, 100, 1), launch(0, 0, 0, 100, 45), 30}},
        {"drag-box-with-the-largest-squares", {launch(0, 0, 0, 100, 30, 100, 200), launch(0, 0, 0, 10, 60), 5}},
        {"fastest-longest-flight", {launch(0, -100, -100, 100, 45), launch(0, 100, 100, 100, 89), 30}},
        // Where the axes stand: left, crossing or right; bottom, crossing or top.
        {"all-to-the-left-and-below", {launch(0, -100, -20, 10, 10), launch(1, -90, -30, 20, -10), 5}},
        {"all-to-the-right-and-above", {launch(0, 20, 30, 10, 80, 5, 1), launch(0, 40, 50, 10, 70), 1}},
        // Worked runs.
        {"later-launch-joins-at-its-column", {launch(0, 0, 0, 30, 60), launch(4, -20, 10, 40, 30), 10}},
        {"downward-and-horizontal", {launch(2, 0, 10, 30, -30), launch(0, 0, 0, 20, 0, 4, 9), 6}},
        {"drag-downwards", {worked, launch(2, 10, 10, 30, -30, 5, 2), 6}},
        {"scale-number-on-a-rounding-edge",
         {launch(0, 71, -67, 0, 30, 96, 192), launch(5, -92, -18, 49, -70, 19, 78), 18}},
        // A single point that moves to the next float when a multiply and an
        // add are rounded once instead of twice; three in 300000 random runs.
        {"one-rounding-less-moves-a-point-1",
         {launch(6, 78, -74, 41, 11, 55, 105), launch(14, 89, -3, 13, 20, 77, 38), 17}},
        {"one-rounding-less-moves-a-point-2",
         {launch(3, -65, 29, 28, -64, 36, 121), launch(4, -76, 19, 79, -16, 36, 181), 20}},
        {"one-rounding-less-moves-a-point-3",
         {launch(11, 68, 52, 88, 41, 7, 137), launch(12, 98, -21, 27, -82, 55, 91), 15}},
    };
}

// Records the hand-chosen settings first, in the order of corners(), then the random ones, which
// share one name. The records hold whatever this build's core does, right or wrong. The line
// member stays 0, since these runs were not read from a file.
std::vector<StoredRun> allRuns()
{
    std::vector<StoredRun> runs;
    for (const Corner& c : corners()) runs.push_back({c.name, c.inputs, recordRun(c.inputs)});
    // One generator serves the whole loop. Seeding it anew for each run would give the same slider
    // positions 2000 times, and an extra draw anywhere would change the runs after it.
    testing::SplitMix64 rng(kSeed);
    for (int i = 0; i < kRandomRuns; ++i) {
        const RunInputs in = runInputsOf(sweep::randomSliderValues(rng));
        runs.push_back({"random", in, recordRun(in)});
    }
    return runs;
}

int write(const char* path)
{
    // All runs are recorded before the file is opened, because opening an ofstream this way
    // empties an existing file. If recording throws, the old records are still there.
    const std::vector<StoredRun> runs = allRuns();
    // Binary mode keeps each newline a single byte, so the same records give the same line ends on
    // Windows too.
    std::ofstream out(path, std::ios::binary);
    // Every line of this heading must begin with '#', or readRecords takes it for a run and
    // rejects the whole file. runs.size() counts both kinds: the settings of corners() plus the
    // 2000 random runs.
    out << "# Run records: for each run below, a digest of every call it makes on the plot (the clear,\n"
           "# every line, every point with its colour, every scale number with its position) and of\n"
           "# every readout caption, in the order made, every coordinate to the bit.\n"
           "# tests/records/records_test.cpp replays each run and compares.\n"
           "#\n"
           "# Made on purpose only, by balvento_records (tests/records/generate_records.cpp):\n"
           "#   cmake --build --preset release --target update_run_records\n"
           "# from a core that passes every worked value of the core's tests. "
        << runs.size() << " runs: " << corners().size()
        << " settings\n"
           "# chosen by hand, then "
        << kRandomRuns << " with every slider uniform over its range (SplitMix64, seed " << kSeed
        << ").\n"
           "#\n"
           "# Digest: FNV-1a 64 over each call as bytes: a tag ('c' clear, 'l' line, 'p' point, 't' text,\n"
           "# 'r' caption); coordinates as their single-precision bits, least significant byte first, a\n"
           "# line's start before its end, a text's position before the text; a point's colour as three\n"
           "# bytes r g b; a caption's label as one byte (0 to 7: Label27 to Label30, Label35 to Label38);\n"
           "# texts as a 32-bit length, then their bytes. Span checks: the digest so far after every "
        << kSpanLength
        << "\n"
           "# calls and after the last, its 64 bits folded to 32 (high xor low).\n"
           "#\n"
           "# name  to Xo Yo Vo Oo m C  to Xo Yo Vo Oo m C  t  outcome calls digest  span checks\n";
    for (const StoredRun& run : runs) out << recordLine(run) << '\n';
    // Closing flushes what is still buffered, so a full disk may show up only here; the test has
    // to come after it. The same test catches a path that could not be opened, as the stream has
    // been in a failed state since then and has dropped its output.
    out.close();
    if (!out) {
        std::cerr << "balvento_records: cannot write " << path << "\n";
        return 1;
    }
    std::cout << "balvento_records: " << runs.size() << " runs written to " << path << "\n";
    return 0;
}

// Reads as many strings as SliderValues has elements, in the order of kSliders; main checks the
// count before calling.
int list(char** sliders)
{
    SliderValues values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = std::atoi(sliders[i]);
        // A value within the range comes back unchanged, so a difference means that it lies
        // outside. It is refused, not moved to the nearest end, since the listing would then
        // belong to another run than the one asked for.
        if (values[i] != sweep::clampToSlider(values[i], kSliders[i].range)) {
            std::cerr << "balvento_records: " << kSliders[i].field << " out of its range\n";
            return 2;
        }
    }
    const RunInputs in = runInputsOf(values);
    const RunRecord record = recordRun(in);
    // The heading uses slidersText and resultName, as recordLine does, and adds the number of
    // calls, so a listing can be matched with a stored line.
    std::cout << "# " << slidersText(in) << "  " << resultName(record.result) << ' ' << record.calls << "\n";
    for (const std::string& line : listRun(in)) std::cout << line << '\n';
    return 0;
}

}  // namespace
}  // namespace balvento::records

// Each mode needs its exact number of arguments; anything else ends in the usage text and status
// 2. Status 1 comes from write, for a file that could not be written.
int main(int argc, char** argv)
{
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "--write" && argc == 3) return balvento::records::write(argv[2]);
    // 17 counts the program's name, the mode and fifteen sliders, so the pointer passed on starts
    // at the first slider.
    if (mode == "--calls" && argc == 17) return balvento::records::list(argv + 2);
    std::cerr << "usage: balvento_records --write FILE\n"
                 "       balvento_records --calls to Xo Yo Vo Oo m C to Xo Yo Vo Oo m C t\n";
    return 2;
}
