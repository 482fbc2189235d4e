// Every stored run replayed against the core: the same plot calls and the
// same captions, to the bit, in every build the presets make.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "records/records_file.h"
#include "records/run_record.h"
#include "run/run.h"

namespace balvento::records {
namespace {

// Reads the record file on the first call and hands later calls the same object, so the two tests
// that use it share one read. A file that cannot be opened gives no runs and an error text;
// nothing fails here, so the callers have to check.
const ReadRecords& stored()
{
    static const ReadRecords records = [] {
        std::ifstream in(BALVENTO_RUN_RECORDS, std::ios::binary);
        if (!in) return ReadRecords{{}, "cannot open " BALVENTO_RUN_RECORDS};
        return readRecords(in);
    }();
    return records;
}

std::string recordText(const RunRecord& r)
{
    std::ostringstream out;
    out << resultName(r.result) << ", " << r.calls << " calls, digest " << std::hex << r.digest;
    return out.str();
}

// Where the two records part: the first span whose check differs, or the
// first span past the shorter run.
std::size_t firstDifferingSpan(const RunRecord& was, const RunRecord& now)
{
    // The form of std::mismatch that takes both ends stops at the end of the shorter list, so a
    // run with fewer spans is not read past its end. A result equal to was.spans.size() means that
    // no stored span differs.
    const auto [a, b] = std::mismatch(was.spans.begin(), was.spans.end(), now.spans.begin(), now.spans.end());
    return static_cast<std::size_t>(a - was.spans.begin());
}

std::string mismatch(const StoredRun& run, const RunRecord& now)
{
    std::ostringstream out;
    const std::size_t span = firstDifferingSpan(run.record, now);
    const std::size_t from = span * kSpanLength;
    out << "the run on line " << run.line << " (" << run.name << ") no longer matches its record\n"
        << "  sliders " << slidersText(run.inputs) << "\n"
        << "  stored: " << recordText(run.record) << "\n"
        << "  now:    " << recordText(now) << "\n"
        << "  the first call that differs is ";
    // Every span before this one matched, so when one of the runs has no call
    // here it ends exactly here.
    const std::size_t shorter = std::min(run.record.calls, now.calls);
    // With 2000 calls stored and 2300 now, and the first two spans equal, from is 2 * 1000 and
    // shorter is 2000, so call 2000 exists in the longer run only.
    if (from >= shorter) {
        out << "call " << from << ", which only one of them makes\n";
    } else {
        // With 2300 and 2500 calls and a difference in span 2, from is 2000 and the upper bound is
        // min(2999, 2300): call 2300 is the first that only the longer run makes.
        out << "among calls " << from << " to " << std::min(from + kSpanLength - 1, shorter) << "\n";
    }
    const std::vector<std::string> calls = listRun(run.inputs);
    const std::string file = "run_records.line" + std::to_string(run.line) + ".txt";
    std::ofstream listing(file);
    listing << "# " << slidersText(run.inputs) << "\n";
    for (const std::string& call : calls) listing << call << '\n';
    out << "  those calls now begin:\n";
    // Both bounds matter: from can lie at or past the end of the list when the present run is the
    // shorter one.
    for (std::size_t i = from; i < calls.size() && i < from + 5; ++i) out << "    " << calls[i] << "\n";
    out << "  every call now is in " << file << "; the same list from the build the records were made with:\n"
        << "    balvento_records --calls " << slidersText(run.inputs);
    return out.str();
}

TEST(RunRecordsFile, HoldsEveryKindOfRun)
{
    const ReadRecords& records = stored();
    ASSERT_EQ(records.error, "");
    EXPECT_GE(records.runs.size(), 2000u);
    std::set<RunResult> results;
    std::set<DragConfiguration> drawn;
    for (const StoredRun& run : records.runs) {
        results.insert(run.record.result);
        // The configuration is dereferenced unchecked, so it is asked for only where the stored
        // result is Drawn.
        if (run.record.result == RunResult::Drawn) drawn.insert(*selectDragConfiguration(run.inputs));
    }
    EXPECT_EQ(results.size(), 3u);
    EXPECT_EQ(drawn.size(), 4u);
}

TEST(RunRecords, MatchTheCore)
{
    const std::vector<StoredRun>& runs = stored().runs;
    ASSERT_FALSE(runs.empty()) << stored().error;
    std::size_t differing = 0;
    for (const StoredRun& run : runs) {
        const RunRecord now = recordRun(run.inputs);
        if (now == run.record) continue;
        // Only the first difference gets the long report, since mismatch runs the inputs once more
        // and writes a file; the others are just counted. ADD_FAILURE does not end the test, so
        // the count covers all the runs.
        if (differing++ == 0) ADD_FAILURE() << mismatch(run, now);
    }
    EXPECT_EQ(differing, 0u) << "runs that differ from their records, of " << runs.size();
}

struct DigestCase {
    const char* bytes;
    std::uint64_t digest;

    friend void PrintTo(const DigestCase& c, std::ostream* os) { *os << '"' << c.bytes << '"'; }
};

class Digest : public ::testing::TestWithParam<DigestCase> {};

// The published FNV-1a 64 values: the records mean the same on every platform.
TEST_P(Digest, IsFnv1a64)
{
    Fnv1a64 h;
    h.add(GetParam().bytes);
    EXPECT_EQ(h.value(), GetParam().digest);
}

INSTANTIATE_TEST_SUITE_P(Published, Digest,
                         ::testing::Values(DigestCase{"", 0xcbf29ce484222325ULL},
                                           DigestCase{"a", 0xaf63dc4c8601ec8cULL},
                                           DigestCase{"foobar", 0x85944171f73967e8ULL}));

}  // namespace
}  // namespace balvento::records
