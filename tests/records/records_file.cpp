/*
 * Turns stored runs into text lines and back. readRecords hands each line that is neither blank
 * nor a comment to readRun, which splits it at white space and checks the words; recordLine writes
 * the same words in the same order. The two sides have to change together: a field added or moved
 * on one side alone makes the reader reject the line or fill in wrong values.
 */
#include "records/records_file.h"

#include <array>
#include <charconv>
#include <istream>
#include <sstream>

namespace balvento::records {
namespace {

// readRun finds an outcome by comparing its word with the name of each entry, so a result absent
// from this list cannot be read back.
constexpr std::array<RunResult, 3> kResults{RunResult::Refused, RunResult::FrameOnly, RunResult::Drawn};

// Fills from the right, four bits a digit: 0x1a with 4 digits gives "001a". Bits beyond the width
// are dropped.
std::string hex(std::uint64_t value, int digits)
{
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (auto i = text.size(); i-- > 0; value >>= 4U) text[i] = kHex[value & 0xFU];
    return text;
}

// The whole word must be a number that fits: "12x" fails, and so does "40000" for a 16-bit field.
template <typename Number>
bool parse(std::string_view word, Number& out, int base = 10)
{
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out, base);
    return ec == std::errc{} && end == word.data() + word.size();
}

bool readLaunch(std::istringstream& words, LaunchSpec& spec)
{
    for (std::int16_t* field : {&spec.to, &spec.Xo, &spec.Yo, &spec.Vo, &spec.Oo, &spec.m, &spec.C}) {
        std::string word;
        if (!(words >> word) || !parse(word, *field)) return false;
    }
    return true;
}

bool readRun(const std::string& line, StoredRun& run)
{
    std::istringstream words(line);
    std::string outcome, calls, digest;
    if (!(words >> run.name) || !readLaunch(words, run.inputs.first) || !readLaunch(words, run.inputs.second)) {
        return false;
    }
    std::string t;
    if (!(words >> t >> outcome >> calls >> digest) || !parse(t, run.inputs.t) || !parse(calls, run.record.calls)
        || digest.size() != 16 || !parse(digest, run.record.digest, 16)) {
        return false;
    }
    bool known = false;
    for (const RunResult r : kResults) {
        if (outcome == resultName(r)) {
            run.record.result = r;
            known = true;
        }
    }
    std::string span;
    while (words >> span) {
        std::uint32_t check = 0;
        if (span.size() != 8 || !parse(span, check, 16)) return false;
        run.record.spans.push_back(check);
    }
    // The last span may be short, so the division rounds up: one call more than two full spans
    // needs three checks, and no calls need none.
    return known && run.record.spans.size() == (run.record.calls + kSpanLength - 1) / kSpanLength;
}

void putLaunch(std::ostringstream& out, const LaunchSpec& s)
{
    out << ' ' << s.to << ' ' << s.Xo << ' ' << s.Yo << ' ' << s.Vo << ' ' << s.Oo << ' ' << s.m << ' ' << s.C;
}

}  // namespace

ReadRecords readRecords(std::istream& in)
{
    ReadRecords read;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos || line.front() == '#') continue;
        StoredRun run;
        run.line = number;
        if (!readRun(line, run)) {
            // One bad line discards the runs already read, so the caller gets either all runs or
            // an error.
            read.runs.clear();
            read.error = "line " + std::to_string(number) + " does not read as a run record: " + line;
            return read;
        }
        read.runs.push_back(std::move(run));
    }
    return read;
}

std::string slidersText(const RunInputs& inputs)
{
    std::ostringstream out;
    putLaunch(out, inputs.first);
    out << ' ';
    putLaunch(out, inputs.second);
    out << "  " << inputs.t;
    // putLaunch starts with a blank, which is cut off here.
    return out.str().substr(1);
}

std::string recordLine(const StoredRun& run)
{
    std::string line = run.name + "  " + slidersText(run.inputs) + "  " + std::string(resultName(run.record.result))
                       + ' ' + std::to_string(run.record.calls) + ' ' + hex(run.record.digest, 16);
    for (const std::uint32_t check : run.record.spans) line += ' ' + hex(check, 8);
    return line;
}

}  // namespace balvento::records
