/*
 * Turns a line-based text of guide activities into Activity values, each a titled run of steps
 * with slider positions and the expected outcome. The parser reads a line at a time and dispatches
 * on its first word, filling one open activity and, inside it, one open step. Nothing closes a
 * step or an activity explicitly: the next heading or the end of the input does, and the checks
 * for completeness run at that moment. The first fault ends the parse with an exception naming the
 * file and line, so a caller gets the whole list or none of it.
 */
#include "guide/activities.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace balvento::guide {
namespace {

constexpr std::array<const char*, 4> kReadoutNames{"X", "Y", "V", "O"};
constexpr std::size_t kScaleMarks = 6;
// Sliders 0 to 6 belong to the first projectile, 7 to 13 to the second, and 14 is the end time.
constexpr std::size_t kLaunchSliders = 7;
constexpr std::size_t kEndTimeSlider = 14;

// Good for one parse: the result is moved out at the end and the stream is held by reference, so
// it must outlive the parser.
class Parser {
public:
    Parser(std::istream& in, std::string fileName) : in_(in), fileName_(std::move(fileName)) {}

    std::vector<Activity> parse()
    {
        std::string text;
        while (std::getline(in_, text)) {
            ++line_;
            std::istringstream words(text);
            std::vector<std::string> tokens;
            for (std::string word; words >> word;) {
                // A word that starts with '#' drops the rest of the line, even inside a title:
                // "step Launch #2" yields the title "Launch". A '#' further inside a word is kept.
                if (word.front() == '#') break;
                tokens.push_back(word);
            }
            if (!tokens.empty()) take(tokens);
        }
        // No heading follows the last activity, so it is closed here; without this it would be
        // lost unchecked.
        finishActivity();
        if (activities_.empty()) fail("no activity");
        return std::move(activities_);
    }

private:
    // Being noreturn lets projectile() end without a return value. The line reported is the last
    // one read, which for a check made on closing a step lies beyond that step, hence the step's
    // own line in those messages.
    [[noreturn]] void fail(const std::string& message) const
    {
        throw std::runtime_error(fileName_ + ":" + std::to_string(line_) + ": " + message);
    }

    int number(const std::string& word) const
    {
        int value = 0;
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        // from_chars stops at the first character it cannot use, so "12x" is caught by the end
        // check and an overflowing number by the error code.
        if (ec != std::errc{} || end != word.data() + word.size()) fail("not a whole number: " + word);
        return value;
    }

    int projectile(const std::string& word) const
    {
        if (word == "first") return 1;
        if (word == "second") return 2;
        fail("expected first or second, not " + word);
    }

    // The words after the first, as one text.
    static std::string rest(const std::vector<std::string>& tokens)
    {
        std::string text;
        for (std::size_t i = 1; i < tokens.size(); ++i) text += (i > 1 ? " " : "") + tokens[i];
        return text;
    }

    // A title of "title" or "title.LANG" ("step.LANG"), once per language.
    void translate(Titles& titles, const std::string& key, const std::string& text)
    {
        const std::size_t dot = key.find('.');
        // A key without a dot stands for the first guide language.
        const std::string language =
            dot == std::string::npos ? std::string(kGuideLanguages.front()) : key.substr(dot + 1);
        if (std::find(kGuideLanguages.begin(), kGuideLanguages.end(), language) == kGuideLanguages.end()) {
            fail("no guide in the language of " + key);
        }
        // emplace leaves an existing entry alone and reports it, which is how a repeated language
        // is noticed.
        if (!titles.emplace(language, text).second) fail("a second " + key);
    }

    // Every language's title, or the line where they were due fails.
    void requireTitles(const Titles& titles, const std::string& what)
    {
        for (std::string_view language : kGuideLanguages) {
            if (titles.find(language) == titles.end()) fail(what + " has no title in " + std::string(language));
        }
    }

    Step& step()
    {
        if (!step_) fail("a step's line before any step");
        return *step_;
    }

    void take(const std::vector<std::string>& tokens)
    {
        const std::string& key = tokens.front();
        const std::size_t count = tokens.size() - 1;
        if (key == "activity") {
            if (count != 1) fail("activity NAME");
            // Closing the previous activity first puts it in the list, so the search for a
            // repeated name below covers it too.
            finishActivity();
            for (const Activity& a : activities_) {
                if (a.name == tokens[1]) fail("a second activity named " + tokens[1]);
            }
            activity_ = Activity{tokens[1], {}, {}, {}};
        } else if (key == "title" || key.starts_with("title.")) {
            if (count == 0) fail(key + " TEXT");
            // A step stays open until the next step or activity, so an open step means the titles'
            // place has passed.
            if (!activity_ || step_) fail("an activity's title comes before its first step");
            translate(activity_->titles, key, rest(tokens));
            if (key == "title") activity_->title = rest(tokens);
        } else if (key == "step") {
            if (count == 0) fail("step TITLE");
            if (!activity_) fail("a step before any activity");
            finishStep();
            step_ = Step{};
            step_->line = line_;
            step_->title = rest(tokens);
            // The heading itself supplies the first language's title, so a "step.LANG" line for
            // that language counts as a duplicate.
            step_->titles[std::string(kGuideLanguages.front())] = step_->title;
            set_.fill(false);
        } else if (key.starts_with("step.")) {
            if (count == 0) fail(key + " TITLE");
            translate(step().titles, key, rest(tokens));
        } else if (key == "first" || key == "second") {
            if (count != 2 * kLaunchSliders) fail(key + " to N Xo N Yo N Vo N Oo N m N C N");
            const std::size_t base = key == "first" ? 0 : kLaunchSliders;
            for (std::size_t i = 0; i < kLaunchSliders; ++i) {
                // Names and values alternate after the key: for i = 2, tokens 5 and 6 hold "Yo"
                // and its number, and "second" puts them in slider 7 + 2 = 9.
                setSlider(base + i, key + "." + tokens[1 + 2 * i], tokens[2 + 2 * i]);
            }
        } else if (key == "t") {
            if (count != 1) fail("t N");
            setSlider(kEndTimeSlider, "t", tokens[1]);
        } else if (key == "result") {
            if (count != 1) fail("result drawn|refused|frame-only");
            if (tokens[1] == "drawn") {
                step().result = RunResult::Drawn;
            } else if (tokens[1] == "refused") {
                step().result = RunResult::Refused;
            } else if (tokens[1] == "frame-only") {
                step().result = RunResult::FrameOnly;
            } else {
                fail("no such result: " + tokens[1]);
            }
            resultGiven_ = true;
        } else if (key == "readout") {
            if (count != 1 + 2 * kReadoutNames.size()) fail("readout first|second X N Y N V N O N");
            const int p = projectile(tokens[1]);
            ReadoutRow& row = step().readout.at(static_cast<std::size_t>(p - 1));
            // Tokens are never empty, so an empty first cell means this projectile has no readout
            // yet. The values are kept as text, not parsed.
            if (!row.front().empty()) fail("a second readout of projectile " + std::to_string(p));
            for (std::size_t i = 0; i < kReadoutNames.size(); ++i) {
                if (tokens[2 + 2 * i] != kReadoutNames.at(i)) fail(std::string("expected ") + kReadoutNames.at(i));
                row.at(i) = tokens[3 + 2 * i];
            }
        } else if (key == "y-scale" || key == "x-scale") {
            if (count != kScaleMarks) fail(key + " takes six numbers");
            std::vector<std::string>& scale = key == "y-scale" ? step().yScale : step().xScale;
            if (!scale.empty()) fail("a second " + key);
            scale.assign(tokens.begin() + 1, tokens.end());
        } else if (key == "terminal-speed") {
            if (count != 2) fail("terminal-speed first|second N");
            step().terminalSpeeds.push_back({projectile(tokens[1]), tokens[2]});
        } else if (key == "screenshot") {
            if (count != 1) fail("screenshot FILE");
            const std::string& file = tokens[1];
            // Five characters is the least that leaves a name before ".png", and the length test
            // also keeps size() - 4 from wrapping. The permitted characters exclude slashes, so
            // the name cannot lead into another directory.
            if (file.size() < 5 || file.substr(file.size() - 4) != ".png"
                || file.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-.") != std::string::npos) {
                fail("a screenshot is a lower-case name ending in .png: " + file);
            }
            if (!step().screenshot.empty()) fail("a second screenshot");
            step().screenshot = file;
        } else {
            fail("unknown line: " + key);
        }
    }

    void setSlider(std::size_t index, const std::string& field, const std::string& word)
    {
        const SliderSpec& slider = kSliders.at(index);
        // The order is fixed: each name must match the slider table's entry at that index, so
        // swapped fields fail instead of setting the wrong slider.
        if (field != slider.field) fail(std::string("expected ") + slider.field + ", not " + field);
        const int value = number(word);
        if (value < slider.range.minimum || value > slider.range.maximum) {
            fail(field + " " + word + " is outside its slider's range");
        }
        step().sliders.at(index) = value;
        set_.at(index) = true;
    }

    // Checks the open step as a whole and moves it into the activity; does nothing when no step is
    // open.
    void finishStep()
    {
        if (!step_) return;
        const Step& s = *step_;
        for (bool set : set_) {
            if (!set) fail("the step at line " + std::to_string(s.line) + " does not set all fifteen sliders");
        }
        if (!resultGiven_) fail("the step at line " + std::to_string(s.line) + " has no result");
        const bool drawn = s.result == RunResult::Drawn;
        const bool framed = s.result != RunResult::Refused;
        // Equality here means a mismatch: drawn with an empty readout, or not drawn with one
        // present. The scales below use the same test, but a frame-only step must have them.
        if (drawn == s.readout[0].front().empty() || drawn == s.readout[1].front().empty()) {
            fail("the step at line " + std::to_string(s.line)
                 + ": a drawn step reads out both projectiles, no "
                   "other step does");
        }
        if (framed == s.yScale.empty() || framed == s.xScale.empty()) {
            fail("the step at line " + std::to_string(s.line)
                 + ": a framed step has both scales, a refused one "
                   "none");
        }
        for (const TerminalSpeed& speed : s.terminalSpeeds) {
            const LaunchSpec& spec = speed.projectile == 1 ? s.inputs().first : s.inputs().second;
            if (spec.C == 0 || spec.m == 0) {
                fail("the step at line " + std::to_string(s.line) + ": a terminal speed needs resistance and mass");
            }
        }
        requireTitles(s.titles, "the step at line " + std::to_string(s.line));
        if (activity_->steps.empty() && !drawn) {
            fail("the first step of activity " + activity_->name + " must draw");
        }
        // s refers into step_, so the copy has to be made before the reset.
        activity_->steps.push_back(s);
        step_.reset();
        resultGiven_ = false;
    }

    void finishActivity()
    {
        // The last step must be added before the activity is tested for having steps.
        finishStep();
        if (!activity_) return;
        if (activity_->steps.empty()) fail("activity " + activity_->name + " has no step");
        if (activity_->title.empty()) fail("activity " + activity_->name + " has no title");
        requireTitles(activity_->titles, "activity " + activity_->name);
        activities_.push_back(std::move(*activity_));
        // Moving from the optional's value leaves it engaged, so the reset is what marks that no
        // activity is open.
        activity_.reset();
    }

    std::istream& in_;
    std::string fileName_;
    int line_ = 0;
    std::vector<Activity> activities_;
    std::optional<Activity> activity_;
    std::optional<Step> step_;
    // Which sliders the open step has set; 0 is a valid position, so the values alone cannot tell.
    std::array<bool, kSliderCount> set_{};
    bool resultGiven_ = false;
};

}  // namespace

std::vector<Activity> parseActivities(std::istream& in, const std::string& fileName)
{
    return Parser(in, fileName).parse();
}

std::vector<Activity> loadActivities(const std::string& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    // The path doubles as the file name in error messages.
    return parseActivities(in, path);
}

}  // namespace balvento::guide
