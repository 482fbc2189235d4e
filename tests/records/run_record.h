#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/launch_spec.h"
#include "plot/plot_canvas.h"
#include "run/run.h"

// A run's record: a digest of everything the run hands to the plot and the
// readout, in the order it does so. Two builds that agree on every record
// show a student the same plot and the same numbers, to the last bit of every
// coordinate.
namespace balvento::records {

// FNV-1a with 64 bits: a few lines, and the same value on every compiler and
// platform, which std::hash does not promise.
class Fnv1a64 {
public:
    void add(std::uint8_t byte) noexcept { value_ = (value_ ^ byte) * kPrime; }

    // Least significant byte first, whatever the machine's byte order.
    void add(std::uint32_t word) noexcept
    {
        std::uint64_t value = value_;
        for (unsigned shift = 0; shift < 32; shift += 8) value = (value ^ ((word >> shift) & 0xFFU)) * kPrime;
        value_ = value;
    }

    void add(std::string_view bytes) noexcept
    {
        std::uint64_t value = value_;
        for (const char c : bytes) value = (value ^ static_cast<std::uint8_t>(c)) * kPrime;
        value_ = value;
    }

    std::uint64_t value() const noexcept { return value_; }

private:
    static constexpr std::uint64_t kPrime = 0x100000001b3ULL;
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

// The digest so far is kept after every this many calls, so that a record
// that no longer matches also tells where in the run the first difference
// lies.
inline constexpr std::size_t kSpanLength = 1000;

struct RunRecord {
    RunResult result = RunResult::Refused;
    std::size_t calls = 0;             // canvas calls and captions together
    std::uint64_t digest = 0;          // of all of them
    std::vector<std::uint32_t> spans;  // the digest after each span of kSpanLength calls, and at the end, folded

    friend bool operator==(const RunRecord&, const RunRecord&) = default;
};

// Runs the inputs against a fresh plot and readout and records what they get.
RunRecord recordRun(const RunInputs& inputs);

// The same calls, one line each, numbered from 0, for a person to read and to
// diff: every coordinate as its shortest decimal and its bit pattern.
std::vector<std::string> listRun(const RunInputs& inputs);

std::string_view resultName(RunResult result) noexcept;

}  // namespace balvento::records
