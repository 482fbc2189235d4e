#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "guide/activities.h"
#include "guide/guide_text.h"
#include "model/linear_drag.h"
#include "plot/number_text.h"
#include "run/activity.h"
#include "support/recording_canvas.h"

namespace balvento::guide {

// Stands outside the unnamed namespace because GoogleTest looks it up through the namespace of
// Activity; inside, that lookup would not find it.
void PrintTo(const Activity& activity, std::ostream* os)
{
    *os << activity.name;
}

namespace {

using balvento::testing::CanvasCall;
using balvento::testing::RecordingCanvas;
using balvento::testing::RecordingReadout;

const std::string kDocs = BALVENTO_DOCS_DIR;
const std::string kActivitiesFile = kDocs + "/actividades.txt";

// Binary mode keeps the bytes as they are on disk, which the check of the PNG signature needs. A
// file that cannot be opened gives an empty string, so it is the caller's comparison that fails.
std::string contentsOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Loaded at the first call, which comes while the parameterised tests are being registered, before
// a test body runs. The references that tests take into it stay valid to the end of the program.
const std::vector<Activity>& activities()
{
    static const std::vector<Activity> all = loadActivities(kActivitiesFile);
    return all;
}

// The guide in one of its languages.
const std::string& guideText(std::string_view language = kGuideLanguages.front())
{
    // The transparent comparison lets find take a string_view without building a string. Adding a
    // language later does not move the texts already stored, so references returned earlier remain
    // good.
    static std::map<std::string, std::string, std::less<>> texts;
    auto found = texts.find(language);
    if (found == texts.end()) {
        found = texts.emplace(std::string(language), contentsOf(kDocs + "/" + guideFileOf(language))).first;
    }
    return found->second;
}

// The tests of the guide's text run in each of its languages.
class GuideIn : public ::testing::TestWithParam<std::string_view> {
protected:
    const std::string& guide() const { return guideText(GetParam()); }
};

// Label i is compared with text i of the step's readout row, which runs X, Y, V, O; the order here
// has to match it.
constexpr std::array<ReadoutLabel, 4> kFirstLabels{ReadoutLabel::Label27, ReadoutLabel::Label28, ReadoutLabel::Label29,
                                                   ReadoutLabel::Label30};
constexpr std::array<ReadoutLabel, 4> kSecondLabels{ReadoutLabel::Label35, ReadoutLabel::Label36, ReadoutLabel::Label37,
                                                    ReadoutLabel::Label38};

std::vector<std::string> textsOf(const RecordingCanvas& canvas)
{
    std::vector<std::string> texts;
    for (const CanvasCall& call : canvas.ofKind(CanvasCall::Kind::Text)) texts.push_back(call.text);
    return texts;
}

// Every step of an activity pressed in order on one screen, as a class would:
// the readout labels carry over from step to step.
class GuideActivity : public ::testing::TestWithParam<Activity> {};

TEST_P(GuideActivity, EveryStepShowsWhatTheGuideSays)
{
    // One readout serves all the steps while each step gets a fresh canvas: labels are meant to
    // persist, drawings are checked step by step.
    RecordingReadout readout;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(kActivitiesFile + ":" + std::to_string(step.line));
        const RunInputs inputs = step.inputs();
        const std::map<ReadoutLabel, std::string> before = readout.captions;
        // The number of writes so far. Comparing captions alone would miss a label rewritten with
        // the text it already had.
        const std::size_t written = readout.order.size();
        RecordingCanvas canvas;

        // An assertion that ends the test, since the later steps build on the labels this one
        // leaves behind.
        ASSERT_EQ(runSimulation(inputs, canvas, readout), step.result);

        if (step.result == RunResult::Drawn) {
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(readout.captions[kFirstLabels.at(i)], step.readout[0].at(i));
                EXPECT_EQ(readout.captions[kSecondLabels.at(i)], step.readout[1].at(i));
            }
            EXPECT_FALSE(canvas.pointsIn(kFirstTrace).empty());
            EXPECT_FALSE(canvas.pointsIn(kSecondTrace).empty());
        } else {
            // A run that does not draw must leave the labels of the last drawn step untouched and
            // plot no points.
            EXPECT_EQ(readout.captions, before);
            EXPECT_EQ(readout.order.size(), written);
            EXPECT_TRUE(canvas.ofKind(CanvasCall::Kind::Point).empty());
        }

        // A refused run leaves the canvas without a single call, while any other result, drawn or
        // not, still has the frame with its scales.
        if (step.result == RunResult::Refused) {
            EXPECT_TRUE(canvas.calls.empty());
        } else {
            // The frame prints the vertical scale from the top, then the
            // horizontal one from the left.
            std::vector<std::string> expected = step.yScale;
            expected.insert(expected.end(), step.xScale.begin(), step.xScale.end());
            EXPECT_EQ(textsOf(canvas), expected);
        }

        for (const TerminalSpeed& speed : step.terminalSpeeds) {
            const LaunchSpec& spec = speed.projectile == 1 ? inputs.first : inputs.second;
            EXPECT_EQ(numberText(LinearDrag::terminalSpeed(spec)), speed.text) << "projectile " << speed.projectile;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Activities, GuideActivity, ::testing::ValuesIn(activities()), [](const auto& tc) {
    std::string name = tc.param.name;
    for (char& ch : name) {
        // GoogleTest accepts only letters, digits and underscores here, so "a-b" becomes "a_b";
        // activity names that differ only in such characters would clash. The cast is needed
        // because isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
});

// Compares in both directions: each expected table must be in the guide with exactly that text,
// and a table in the guide that nothing generates is an error too.
TEST_P(GuideIn, TablesAreTheOnesTheActivitiesAndSlidersWrite)
{
    const std::map<std::string, std::string> expected = tablesFor(activities(), GetParam());
    const std::map<std::string, std::string> found = tablesIn(guide());
    for (const auto& [key, text] : expected) {
        const auto in = found.find(key);
        ASSERT_NE(in, found.end()) << "the guide has no table " << key;
        EXPECT_EQ(in->second, text) << "the guide's table " << key
                                    << " is stale: cmake --build --preset release --target guide_tables";
    }
    for (const auto& [key, text] : found) EXPECT_EQ(expected.count(key), 1u) << "nothing writes the table " << key;
}

// Decimal numbers as the program writes them under the language, and as the
// guide quotes them.
std::set<std::string> numbersIn(const std::string& text, char separator)
{
    // Whole numbers are left out: with a point as separator, "-3.5 a 12" gives only "-3.5".
    const std::regex number(separator == ',' ? R"(-?\d+,\d+)" : R"(-?\d+\.\d+)");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

TEST_P(GuideIn, QuotesOnlyNumbersItsTablesShow)
{
    const char separator = decimalSeparatorOf(GetParam());
    std::string prose = guide();
    std::set<std::string> shown;
    for (const auto& [key, text] : tablesIn(guide())) {
        const std::set<std::string> numbers = numbersIn(text, separator);
        shown.insert(numbers.begin(), numbers.end());
        // Cutting each table out leaves the prose, so a number cannot vouch for itself. The
        // table's text must occur in the guide exactly as tablesIn returned it, because erase
        // throws when find has no match.
        prose.erase(prose.find(text), text.size());
    }
    // The model's own constants: gravity and the value that stands for pi.
    shown.insert({std::string("9") + separator + "8", std::string("3") + separator + "1416"});
    for (const std::string& number : numbersIn(prose, separator)) {
        EXPECT_EQ(shown.count(number), 1u) << "the guide quotes " << number << ", which no table shows";
    }
}

// Every decimal number with the language's separator, never the other.
TEST_P(GuideIn, WritesEveryDecimalNumberWithItsLanguagesSeparator)
{
    // Looks for a digit on each side of the wrong separator, tables included. Where the comma is
    // the separator "7.5" fails; elsewhere "1,2" does, even when meant as a list, so lists need a
    // space after the comma.
    const std::regex other(decimalSeparatorOf(GetParam()) == ',' ? R"(\d\.\d)" : R"(\d,\d)");
    std::smatch found;
    EXPECT_FALSE(std::regex_search(guide(), found, other)) << "the guide writes " << found.str();
}

// Each activity's heading, the last one above its table, is "Actividad N:"
// (in the guide's language) and the activity's title, N counting the
// activities in their order.
TEST_P(GuideIn, HeadsEachActivityWithItsNumberAndTitle)
{
    for (std::size_t i = 0; i < activities().size(); ++i) {
        const Activity& activity = activities()[i];
        const std::size_t table = guide().find("<!-- tabla: actividad " + activity.name + " -->");
        ASSERT_NE(table, std::string::npos) << activity.name;
        // Searches backwards from the table's marker, which gives the nearest third-level heading
        // above it.
        const std::size_t heading = guide().rfind("\n### ", table);
        ASSERT_NE(heading, std::string::npos) << activity.name;
        const std::size_t end = guide().find('\n', heading + 1);
        // heading is the position of the line break, so 5 skips that and "### "; the length stops
        // just before the next line break.
        EXPECT_EQ(guide().substr(heading + 5, end - heading - 5), headingOf(i + 1, activity, GetParam()));
    }
}

// The headings as the guide's readers see them, against what the activities
// file says on its own.
TEST(GuideText, HeadingsReadAsWrittenInEachLanguage)
{
    // The expected texts are spelled out because the test above takes them from headingOf: a
    // mistake made alike there and in a guide would pass it. In Basque the number comes first.
    const Activity& first = activities().front();
    EXPECT_EQ(headingOf(1, first, "es"), "Actividad 1: el mismo disparo a distintos ángulos");
    EXPECT_EQ(headingOf(1, first, "ca"), "Activitat 1: el mateix tret amb angles diferents");
    EXPECT_EQ(headingOf(1, first, "eu"), "1. jarduera: jaurtiketa bera angelu desberdinetan");
    EXPECT_EQ(headingOf(1, first, "gl"), "Actividade 1: o mesmo disparo con distintos ángulos");
    EXPECT_EQ(headingOf(1, first, "en"), "Activity 1: the same shot at different angles");
}

// The files the program opens: each activity with every step, titled as the
// guide heads it.
TEST(GuideActivityFiles, AreTheGuidesActivities)
{
    const std::string files = BALVENTO_ACTIVITY_FILES;  // the build's list, '|' between names
    // The bars stand between the names, so three files have two bars, hence the 1 added.
    ASSERT_EQ(static_cast<std::size_t>(std::count(files.begin(), files.end(), '|')) + 1, activities().size()) << files;
    for (std::size_t i = 0; i < activities().size(); ++i) {
        const Activity& activity = activities()[i];
        const std::string path = std::string(BALVENTO_ACTIVITY_DIR) + "/actividad-" + std::to_string(i + 1) + "-"
                                 + activity.name + ".balvento";
        SCOPED_TRACE(path);
        // The list must hold the path exactly as it is put together here, folder included.
        EXPECT_NE(files.find(path), std::string::npos);
        const balvento::activity::Reading reading = balvento::activity::parseFile(contentsOf(path));
        // A reading can fail without a fault to report, so the message checks before taking the
        // first one.
        ASSERT_TRUE(reading.ok()) << (reading.faults.empty() ? "empty" : reading.faults.front().message);
        EXPECT_EQ(reading.activity->title, "Actividad " + std::to_string(i + 1) + ": " + activity.title);
        ASSERT_EQ(reading.activity->steps.size(), activity.steps.size());
        for (std::size_t k = 0; k < activity.steps.size(); ++k) {
            EXPECT_EQ(reading.activity->steps[k].title, activity.steps[k].title) << "step " << k + 1;
            EXPECT_EQ(reading.activity->steps[k].sliders, activity.steps[k].sliders) << "step " << k + 1;
        }
    }
}

// The same files in each other language, in a folder of its own, titled as
// that language's guide heads the activity and names its steps.
void activityFilesIn(std::string_view language)
{
    for (std::size_t i = 0; i < activities().size(); ++i) {
        const Activity& activity = activities()[i];
        // Only the folder changes with the language: the file name keeps "actividad-", the number
        // and the activity's name.
        const std::string path = std::string(BALVENTO_ACTIVITY_DIR) + "/" + std::string(language) + "/actividad-"
                                 + std::to_string(i + 1) + "-" + activity.name + ".balvento";
        SCOPED_TRACE(path);
        const balvento::activity::Reading reading = balvento::activity::parseFile(contentsOf(path));
        ASSERT_TRUE(reading.ok());
        EXPECT_EQ(reading.activity->title, headingOf(i + 1, activity, language));
        ASSERT_EQ(reading.activity->steps.size(), activity.steps.size());
        for (std::size_t k = 0; k < activity.steps.size(); ++k) {
            // The language must be one that the step has a title in, since the result of find is
            // used directly.
            EXPECT_EQ(reading.activity->steps[k].title, activity.steps[k].titles.find(language)->second);
            EXPECT_EQ(reading.activity->steps[k].sliders, activity.steps[k].sliders);
        }
    }
}

TEST(GuideActivityFiles, AreTitledInEachLanguage)
{
    for (const std::string_view language : kGuideLanguages) {
        if (language == kGuideLanguages.front()) continue;  // the files of the folder itself, above
        activityFilesIn(language);
    }
}

// The texts of the code blocks after `after` in `text`, in order.
std::vector<std::string> codeBlocksAfter(const std::string& text, const std::string& after)
{
    std::vector<std::string> blocks;
    std::size_t at = text.find(after);
    while (at != std::string::npos) {
        const std::size_t open = text.find("```\n", at);
        if (open == std::string::npos) break;
        const std::size_t close = text.find("\n```", open + 4);
        if (close == std::string::npos) break;
        // Keeps the block's last line break. With the opening fence at 0 and "ab" inside, close is
        // 6 and the three characters from 4 on are "ab" and the line break.
        blocks.push_back(text.substr(open + 4, close + 1 - open - 4));
        // Moves past the closing fence, which would otherwise be taken for the opening of the next
        // block.
        at = close + 4;
    }
    return blocks;
}

std::string codeBlockAfter(const std::string& text, const std::string& after)
{
    const std::vector<std::string> blocks = codeBlocksAfter(text, after);
    return blocks.empty() ? std::string() : blocks.front();
}

// A text that could not be read gives no steps, so the comparison with the expected sliders fails
// and prints the text, and the absent activity is never accessed.
std::vector<SliderValues> slidersOf(const balvento::activity::Reading& reading)
{
    std::vector<SliderValues> steps;
    if (reading.ok()) {
        for (const auto& step : reading.activity->steps) steps.push_back(step.sliders);
    }
    return steps;
}

// The format's examples, in the guide and the README, read as the steps of
// activity 1 they say they are: in the guide, the first code block of its
// section 7 is a file of the first two steps, and the one after it a link to
// the first.
TEST_P(GuideIn, ExamplesOfTheFormatAreTheFirstActivitysSteps)
{
    const std::vector<Step>& steps = activities().at(0).steps;
    // The line break in front ties the match to the start of a line, so neither a "###" heading
    // nor a mention in the prose is taken for the section.
    const std::vector<std::string> blocks = codeBlocksAfter(guide(), "\n## 7. ");
    ASSERT_GE(blocks.size(), 2u);
    const std::string& file = blocks[0];
    EXPECT_EQ(slidersOf(balvento::activity::parseFile(file)),
              (std::vector<SliderValues>{steps.at(0).sliders, steps.at(1).sliders}))
        << file;
    const std::string& link = blocks[1];
    ASSERT_NE(link.find('#'), std::string::npos) << link;
    // Passes on the part from '#', included, without the line break that the block ends in: of
    // "u#ab" and a line break, "#ab" remains.
    EXPECT_EQ(slidersOf(balvento::activity::parseLink(link.substr(link.find('#'), link.size() - link.find('#') - 1))),
              std::vector<SliderValues>{steps.at(0).sliders})
        << link;
}

TEST(GuideText, ReadmesExampleOfTheFormatIsTheFirstActivitysFirstStep)
{
    const std::vector<Step>& steps = activities().at(0).steps;
    const std::string readme = contentsOf(kDocs + "/../README.md");
    // The sentence is quoted from the README; if it is reworded there, no block is found and it
    // has to be changed here as well.
    const std::string readmeExample = codeBlockAfter(readme, "cada paso de una actividad de varios:");
    EXPECT_EQ(slidersOf(balvento::activity::parseFile(readmeExample)), std::vector<SliderValues>{steps.at(0).sliders})
        << readmeExample;
}

// Each guide shows the screens in its own language: the Spanish one the
// pictures in docs/screenshots/, the others those in docs/screenshots/LANG/.
TEST_P(GuideIn, ShowsItsOwnLanguagesScreenshotsThatExist)
{
    const std::string folder =
        GetParam() == "es" ? std::string("screenshots/") : "screenshots/" + std::string(GetParam()) + "/";
    static const std::regex image(R"(\]\((screenshots/[^)]+)\))");
    std::set<std::string> files;
    for (auto it = std::sregex_iterator(guide().begin(), guide().end(), image); it != std::sregex_iterator(); ++it) {
        files.insert((*it)[1].str());
    }
    EXPECT_EQ(files.count(folder + "titulo.png"), 1u);
    for (const Activity& activity : activities()) {
        for (const Step& step : activity.steps) {
            if (!step.screenshot.empty()) {
                EXPECT_EQ(files.count(folder + step.screenshot), 1u) << step.screenshot;
            }
        }
    }
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        EXPECT_EQ(file.substr(0, file.rfind('/') + 1), folder) << file << " is another language's picture";
        EXPECT_EQ(contentsOf(kDocs + "/" + file).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8))
            << file << " is not a PNG picture";
    }
}

// The links of the guide's HTML page in the browser folder that open the
// page beside it, as (address, text) in the order the page gives them, the
// address as the browser reads it (the page writes '&' as "&amp;").
std::vector<std::pair<std::string, std::string>> pageLinksOf(const std::string& page)
{
    static const std::regex link(R"re(<a href="(index\.html[^"]*)">([^<]*)</a>)re");
    std::vector<std::pair<std::string, std::string>> links;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), link); it != std::sregex_iterator(); ++it) {
        links.emplace_back(std::regex_replace((*it)[1].str(), std::regex("&amp;"), "&"), (*it)[2].str());
    }
    return links;
}

// In the browser folder's guide, above each activity's table a link opens the
// whole activity in the page beside it, and each step's sentence is a link
// that opens that step alone, both in the guide's language. Read by the
// program's own link reader, each gives the titles the guide heads them with
// and the sliders the activities file gives, and nothing else.
TEST_P(GuideIn, BrowserFoldersPageLinksEveryActivityAndEveryStep)
{
    const std::string language(GetParam());
    std::string name = guideFileOf(language);
    name.replace(name.size() - 3, 3, ".html");
    const std::string page = contentsOf(std::string(BALVENTO_BROWSER_GUIDE_DIR) + "/" + name);
    ASSERT_FALSE(page.empty()) << BALVENTO_BROWSER_GUIDE_DIR << "/" << name;
    const std::vector<std::pair<std::string, std::string>> links = pageLinksOf(page);
    const std::string address = language == "es" ? "index.html#" : "index.html?lang=" + language + "#";

    std::size_t next = 0;
    // The next link, which opens WHAT and whose text holds NAMED.
    const auto read = [&](const std::string& what,
                          const std::string& named) -> std::optional<balvento::activity::Activity> {
        if (next == links.size()) {
            ADD_FAILURE() << "no link for " << what;
            return std::nullopt;
        }
        const auto& [link, text] = links[next++];
        SCOPED_TRACE(what + ": " + link);
        EXPECT_EQ(link.substr(0, address.size()), address);
        EXPECT_FALSE(text.empty());
        EXPECT_NE(text.find(named), std::string::npos) << text;
        const balvento::activity::Reading reading = balvento::activity::parseLink(link.substr(link.find('#')));
        if (!reading.ok()) {
            ADD_FAILURE() << reading.faults.front().message;
            return std::nullopt;
        }
        return reading.activity;
    };
    for (std::size_t i = 0; i < activities().size(); ++i) {
        const Activity& activity = activities()[i];
        const std::string heading = headingOf(i + 1, activity, language);
        const auto whole = read(activity.name, "");
        if (!whole) continue;
        EXPECT_EQ(whole->title, heading);
        ASSERT_EQ(whole->steps.size(), activity.steps.size()) << activity.name;
        for (std::size_t k = 0; k < activity.steps.size(); ++k) {
            const Step& step = activity.steps[k];
            const std::string& title = step.titles.find(language)->second;
            EXPECT_EQ(whole->steps[k].title, title);
            EXPECT_EQ(whole->steps[k].sliders, step.sliders) << activity.name << " step " << k + 1;

            const std::string what = activity.name + " step " + std::to_string(k + 1);
            const auto alone = read(what, title);
            if (!alone) continue;
            EXPECT_EQ(alone->title, heading);
            ASSERT_EQ(alone->steps.size(), 1u) << what;
            EXPECT_EQ(alone->steps[0].title, title);
            EXPECT_EQ(alone->steps[0].sliders, step.sliders) << what;
        }
    }
    EXPECT_EQ(next, links.size()) << "links to the page that open no activity of the guide";
}

// The language code becomes the end of the test's name, so a failure shows which guide is
// concerned.
INSTANTIATE_TEST_SUITE_P(Languages, GuideIn, ::testing::ValuesIn(kGuideLanguages),
                         [](const auto& tc) { return std::string(tc.param); });

}  // namespace
}  // namespace balvento::guide
