/*
 * Plays a run of the core into a recorder that takes the place of both the plot and the readout,
 * and turns what arrives into a digest or a list of lines. runSimulation is given the one Recorder
 * twice, so canvas calls and captions share one digest and one count, in the order they come. Each
 * callback feeds its tag and arguments to the digest and then calls commit, which counts the call
 * and closes a full span. finish comes last and once, because it closes the partial span and moves
 * the spans out.
 */
#include "records/run_record.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "run/readout_cells.h"
#include "support/bits.h"

namespace balvento::records {
namespace {

// "1240.7015 [449b1676]": the fewest significant digits that read back as
// the same float, and the float's bits. Through printf and strtof, which every
// build's C library has and rounds correctly.
std::string floatText(float value)
{
    std::array<char, 32> buffer{};
    // Nine significant digits are enough to bring back any finite float, so the loop has a usable
    // text by then at the latest. A NaN never equals itself and takes all nine rounds.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer.data(), buffer.size(), "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer.data(), nullptr) == value) break;
    }
    std::string text(buffer.data());
    constexpr std::string_view kHex = "0123456789abcdef";
    text += " [";
    const std::uint32_t bits = bitsOf(value);
    for (int shift = 28; shift >= 0; shift -= 4) text += kHex[(bits >> static_cast<unsigned>(shift)) & 0xFU];
    text += ']';
    return text;
}

// Receives everything a run sends. Each call goes into the digest in a fixed
// form: a tag, floats as their bits, colours as three bytes, texts with their
// length first.
class Recorder : public PlotCanvas, public ReadoutSink {
public:
    explicit Recorder(std::vector<std::string>* listing) : listing_(listing) {}

    RunRecord finish(RunResult result)
    {
        // With 2300 calls commit has closed two spans and the last 300 calls get theirs here; with
        // 2000 there is nothing left to close.
        if (calls_ % kSpanLength != 0) closeSpan();
        return RunRecord{result, calls_, digest_.value(), std::move(spans_)};
    }

    void setCaption(ReadoutLabel label, std::string_view text) override
    {
        const auto index = static_cast<std::size_t>(label);
        digest_.add(static_cast<std::uint8_t>('r'));
        digest_.add(static_cast<std::uint8_t>(index));
        string(text);
        commit([&] { return "caption " + std::string(cellOf(label).name) + " \"" + std::string(text) + '"'; });
    }

protected:
    void paintClear() override
    {
        digest_.add(static_cast<std::uint8_t>('c'));
        commit([] { return std::string("clear"); });
    }

    void paintLine(SurfacePoint from, SurfacePoint to) override
    {
        digest_.add(static_cast<std::uint8_t>('l'));
        point(from);
        point(to);
        commit([&] {
            return "line " + floatText(from.x) + ' ' + floatText(from.y) + " to " + floatText(to.x) + ' '
                   + floatText(to.y);
        });
    }

    void paintPoint(float x, float y, Rgb colour) override
    {
        digest_.add(static_cast<std::uint8_t>('p'));
        point({x, y});
        digest_.add(colour.r);
        digest_.add(colour.g);
        digest_.add(colour.b);
        commit([&] {
            return "point " + floatText(x) + ' ' + floatText(y) + " rgb " + std::to_string(colour.r) + ' '
                   + std::to_string(colour.g) + ' ' + std::to_string(colour.b);
        });
    }

    void paintText(SurfacePoint at, std::string_view text) override
    {
        digest_.add(static_cast<std::uint8_t>('t'));
        point(at);
        string(text);
        commit([&] { return "text \"" + std::string(text) + "\" at " + floatText(at.x) + ' ' + floatText(at.y); });
    }

private:
    void point(SurfacePoint p)
    {
        digest_.add(bitsOf(p.x));
        digest_.add(bitsOf(p.y));
    }

    // The length keeps neighbouring fields apart: without it the end of a text and the tag of the
    // next call could trade bytes and leave the digest unchanged.
    void string(std::string_view text)
    {
        digest_.add(static_cast<std::uint32_t>(text.size()));
        digest_.add(text);
    }

    // describe runs only when a listing is wanted, so recordRun does not pay for formatting. The
    // number is taken before the increment, which makes the first call 0.
    template <typename Describe>
    void commit(Describe describe)
    {
        if (listing_ != nullptr) listing_->push_back(std::to_string(calls_) + ' ' + describe());
        if (++calls_ % kSpanLength == 0) closeSpan();
    }

    void closeSpan()
    {
        // The digest is not reset between spans, so each value covers the run from its start. A
        // changed call therefore carries on into the spans after it, and the first span that
        // differs marks the place.
        const std::uint64_t h = digest_.value();
        spans_.push_back(static_cast<std::uint32_t>(h ^ (h >> 32U)));
    }

    std::vector<std::string>* listing_;
    Fnv1a64 digest_;
    std::size_t calls_ = 0;
    std::vector<std::uint32_t> spans_;
};

}  // namespace

RunRecord recordRun(const RunInputs& inputs)
{
    Recorder recorder(nullptr);
    const RunResult result = runSimulation(inputs, recorder, recorder);
    return recorder.finish(result);
}

std::vector<std::string> listRun(const RunInputs& inputs)
{
    std::vector<std::string> listing;
    Recorder recorder(&listing);
    runSimulation(inputs, recorder, recorder);
    return listing;
}

std::string_view resultName(RunResult result) noexcept
{
    switch (result) {
    case RunResult::Refused:
        return "refused";
    case RunResult::FrameOnly:
        return "frame";
    case RunResult::Drawn:
        return "drawn";
    }
    return "?";
}

}  // namespace balvento::records
