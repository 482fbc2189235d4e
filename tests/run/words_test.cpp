/*
 * Checks that numbered places in a sentence pattern are filled from given values, and that a
 * translator handed to setTranslate changes the fault messages parseFile returns. The table of
 * cases goes through say with no translator set here. The other test sets one, parses a faulty
 * line, clears it and parses the same line again, since the translator is shared state that would
 * otherwise outlive the test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "run/activity.h"
#include "run/words.h"

namespace balvento::words {
namespace {

struct Said {
    const char* pattern;
    std::vector<std::string> values;  // none, one or two
    const char* text;
};

class Saying : public ::testing::TestWithParam<Said> {};

TEST_P(Saying, FillsEachPlaceOnce)
{
    const Said& said = GetParam();
    const std::vector<std::string>& v = said.values;
    // A braced list has its length fixed in the source, so the number of values picks the call; a
    // third value in a case would not reach say.
    const std::string text = v.empty()       ? say("test", said.pattern)
                             : v.size() == 1 ? say("test", said.pattern, {v[0]})
                                             : say("test", said.pattern, {v[0], v[1]});
    EXPECT_EQ(text, said.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Saying,
    ::testing::Values(Said{"Línea %1: %2", {"4", "falla"}, "Línea 4: falla"},
                      Said{"%2 antes que %1", {"uno", "dos"}, "dos antes que uno"},
                      Said{"«%1»", {"%2 y %1"}, "«%2 y %1»"},                          // a value's own places stay
                      Said{"tras «%» van dos cifras", {}, "tras «%» van dos cifras"},  // not a place
                      Said{"%1 de %3", {"a", "b"}, "a de %3"},                         // no value for it
                      Said{"100%", {"x"}, "100%"}));

// Another language's patterns, installed as the program installs them,
// reach the activity reader's sentences; none installed, Spanish again.
TEST(Translating, ReachesTheActivitiesFaults)
{
    const std::map<std::string, std::string> catalan{
        {"Línea %1: %2", "Línia %1: %2"},
        {"%1 va de %2 a %3; no puede valer %4.", "%1 va de %2 a %3; no pot valer %4."},
    };
    setTranslate([&catalan](const char* context, const char* pattern) {
        const auto found = catalan.find(pattern);
        return std::string(context) == "activity" && found != catalan.end() ? found->second : std::string(pattern);
    });
    const activity::Reading translated = activity::parseFile("Vo1 = 150\n");
    // Clearing comes before the assertions because the lambda holds catalan by reference, and a
    // failed ASSERT leaves the function at once.
    setTranslate({});
    const activity::Reading spanish = activity::parseFile("Vo1 = 150\n");
    ASSERT_EQ(translated.faults.size(), 1u);
    EXPECT_EQ(translated.faults[0].message, "Línia 1: Vo1 va de 0 a 100; no pot valer «150».");
    ASSERT_EQ(spanish.faults.size(), 1u);
    EXPECT_EQ(spanish.faults[0].message, "Línea 1: Vo1 va de 0 a 100; no puede valer «150».");
}

}  // namespace
}  // namespace balvento::words
