/*
 * Feeds small activity texts to parseActivities and checks both what it accepts and how it
 * refuses. A complete good step of 21 lines is the shared base. The first two tests read it
 * reordered or extended and compare the parsed fields, and the parameterised test damages one spot
 * per case and expects a std::runtime_error. The texts go through string streams, so no file is
 * opened. The "x" passed with each stream is the name that error messages begin with.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "guide/activities.h"

namespace balvento::guide {
namespace {

// One drawn step, line by line, for the cases below to spoil.
const std::string kGoodStep = "activity a\n"
                              "title la primera\n"
                              "title.ca la primera\n"
                              "title.eu lehenengoa\n"
                              "title.gl a primeira\n"
                              "title.en the first\n"
                              "step Todo   a 0\n"
                              "step.ca Tot a 0\n"
                              "step.eu Dena 0an\n"
                              "step.gl Todo a 0\n"
                              "step.en All at 0\n"
                              "first to 0 Xo 1 Yo 2 Vo 3 Oo 4 m 5 C 6\n"
                              "second to 7 Xo 8 Yo 9 Vo 10 Oo 11 m 12 C 13\n"
                              "t 14\n"
                              "result drawn\n"
                              "readout first X 1.0 Y 2.0 V 3.0 O 4.0\n"
                              "readout second X 5.0 Y 6.0 V 7.0 O 8.0\n"
                              "y-scale 6 5 4 3 2 1\n"
                              "x-scale 1 2 3 4 5 6\n"
                              "terminal-speed first 8.2\n"
                              "screenshot a-1.png\n";

// The titles of an activity may come in any order of their languages.
TEST(ActivitiesFile, TakesTheTitlesInAnyOrder)
{
    std::string text = kGoodStep;
    const std::string spanish = "title la primera\n";
    text.erase(text.find(spanish), spanish.size());
    // The position is looked up after the erase, so it fits the shortened text. The Spanish title
    // now follows the English one, as the last title before the first step.
    text.insert(text.find("step Todo"), spanish);
    std::istringstream in(text);
    const std::vector<Activity> activities = parseActivities(in, "x");
    ASSERT_EQ(activities.size(), 1u);
    EXPECT_EQ(activities[0].title, "la primera");
    // A title line without a language suffix is the Spanish one, so it fills both title and the
    // "es" entry.
    EXPECT_EQ(activities[0].titles.at("es"), "la primera");
    EXPECT_EQ(activities[0].titles.at("en"), "the first");
}

TEST(ActivitiesFile, ReadsEverySliderInTheSlidersOrder)
{
    std::istringstream in("# a comment\n" + kGoodStep
                          + "step Otra vez # the same again, refused\n"
                            "step.ca Un altre cop\nstep.eu Berriz\nstep.gl Outra vez\nstep.en Once more\n"
                            "first to 0 Xo 1 Yo 2 Vo 3 Oo 4 m 5 C 6\n"
                            "second to 7 Xo 8 Yo 9 Vo 10 Oo 11 m 12 C 13\n"
                            "t 0\nresult refused\n");
    const std::vector<Activity> activities = parseActivities(in, "x");
    ASSERT_EQ(activities.size(), 1u);
    ASSERT_EQ(activities[0].steps.size(), 2u);
    const Step& step = activities[0].steps[0];
    EXPECT_EQ(activities[0].title, "la primera");
    EXPECT_EQ(activities[0].titles.at("eu"), "lehenengoa");
    // The step line is the seventh of the good step. The comment line put in front counts too,
    // which makes it 8.
    EXPECT_EQ(step.line, 8);
    EXPECT_EQ(step.title, "Todo a 0");
    EXPECT_EQ(
        step.titles,
        (Titles{{"es", "Todo a 0"}, {"ca", "Tot a 0"}, {"eu", "Dena 0an"}, {"gl", "Todo a 0"}, {"en", "All at 0"}}));
    // The text from '#' on is not part of the title.
    EXPECT_EQ(activities[0].steps[1].title, "Otra vez");
    // Each value equals its own index, so a swapped or skipped slider shows at once: 0 to 6 are
    // the first projectile's, 7 to 13 the second's and 14 is t.
    EXPECT_EQ(step.sliders, (SliderValues{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(step.inputs().second.C, 13);
    // Readout values are compared as text, so "5.0" must keep its decimal.
    EXPECT_EQ(step.readout[1], (ReadoutRow{"5.0", "6.0", "7.0", "8.0"}));
    EXPECT_EQ(step.yScale.front(), "6");
    EXPECT_EQ(step.xScale.back(), "6");
    ASSERT_EQ(step.terminalSpeeds.size(), 1u);
    EXPECT_EQ(step.terminalSpeeds[0].projectile, 1);
    EXPECT_EQ(step.screenshot, "a-1.png");
    EXPECT_EQ(activities[0].steps[1].result, RunResult::Refused);
    // A refused step is accepted without any readout or scale lines.
    EXPECT_TRUE(activities[0].steps[1].yScale.empty());
}

// One way to damage the good step. Both texts may be a fragment of a line or whole lines. When a
// newline goes too, the lines below move up, and the expected number counts lines in the damaged
// text.
struct Spoiled {
    const char* name;
    std::string from;   // a line of the good step
    std::string to;     // what it becomes
    const char* where;  // the line the message must name
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const Spoiled& s, std::ostream* os)
{
    *os << s.name;
}

class SpoiledActivities : public ::testing::TestWithParam<Spoiled> {};

TEST_P(SpoiledActivities, AreRefusedWithTheirLine)
{
    const Spoiled& s = GetParam();
    std::string text = kGoodStep;
    const std::size_t at = text.find(s.from);
    // Stops a case whose fragment no longer occurs in the good step, before replace is given npos.
    // Only the first occurrence is replaced.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, s.from.size(), s.to);
    std::istringstream in(text);
    try {
        parseActivities(in, "x");
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
        // A result of 0 from rfind with position 0 means the message starts with the prefix. The
        // closing colon keeps an expected "x:1:" from matching "x:12:".
        EXPECT_EQ(std::string(e.what()).rfind(std::string("x:") + s.where + ":", 0), 0u) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpoiledActivities,
    ::testing::Values(Spoiled{"UnknownLine", "t 14\n", "t 14\nwind 3\n", "15"},
                      Spoiled{"OutOfRange", "Oo 4 m", "Oo 91 m", "12"},
                      Spoiled{"SlidersOutOfOrder", "to 0 Xo 1", "Xo 1 to 0", "12"},
                      Spoiled{"NotANumber", "Vo 3 ", "Vo 3.5 ", "12"}, Spoiled{"MissingSlider", "t 14\n", "", "20"},
                      Spoiled{"DrawnWithoutReadout", "readout second X 5.0 Y 6.0 V 7.0 O 8.0\n", "", "20"},
                      Spoiled{"ShortScale", "x-scale 1 2 3 4 5 6", "x-scale 1 2 3 4 5", "19"},
                      Spoiled{"FirstStepDoesNotDraw", "result drawn", "result frame-only", "21"},
                      Spoiled{"TerminalSpeedWithoutMass", "m 5 C 6", "m 0 C 6", "21"},
                      Spoiled{"ScreenshotNotPng", "a-1.png", "a 1.jpg", "21"},
                      Spoiled{"StepWithoutTitle", "step Todo   a 0", "step", "7"},
                      Spoiled{"StepWithoutBasqueTitle", "step.eu Dena 0an\n", "", "20"},
                      Spoiled{"StepInAnotherLanguage", "step.gl", "step.fr", "10"},
                      Spoiled{"StepTitleTwice", "step.en All at 0\n", "step.en All at 0\nstep.en Again\n", "12"},
                      Spoiled{"ActivityWithoutTitle", "title la primera\n", "", "20"},
                      Spoiled{"ActivityWithoutEnglishTitle", "title.en the first\n", "", "20"},
                      Spoiled{"TitleAfterAStep", "step Todo   a 0\n", "step Todo   a 0\ntitle.ca una altra\n", "8"},
                      Spoiled{"StepBeforeActivity", "activity a\n", "", "1"}),
    [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
}  // namespace balvento::guide
