#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "plot/number_text.h"

namespace balvento {
namespace {

struct TextCase {
    double value;
    const char* text;

    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.value; }
};

class NumberText : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberText, OneDecimalNoGrouping)
{
    EXPECT_EQ(numberText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberText,
    ::testing::Values(TextCase{70.710548, "70.7"}, TextCase{-51.789192, "-51.8"}, TextCase{3100, "3100.0"},
                      TextCase{0.049, "0.0"}, TextCase{0.05, "0.1"},  // 0.05 is a hair above in binary
                      TextCase{0.25, "0.2"}, TextCase{0.75, "0.8"},   // exact ties go to the even digit
                      TextCase{-0.000551, "0.0"}, TextCase{-0.0, "0.0"}, TextCase{-0.05, "-0.1"},
                      TextCase{-4410, "-4410.0"}, TextCase{1234567.89, "1234567.9"}, TextCase{89.99957, "90.0"},
                      TextCase{-89.999279, "-90.0"}, TextCase{1e20, "100000000000000000000.0"}));

TEST(NumberTextSeparator, UsesTheGivenDecimalSeparator)
{
    EXPECT_EQ(numberText(-51.789192, ","), "-51,8");
    EXPECT_EQ(numberText(1234.5, ","), "1234,5");  // no grouping, whatever the locale
    EXPECT_EQ(numberText(-0.01, ","), "0,0");
}

TEST(NumberTextSeparator, LargestDoubleFits)
{
    const std::string text = numberText(-1.7976931348623157e308);
    EXPECT_EQ(text.size(), 1u + 309u + 2u);
    EXPECT_EQ(text.substr(text.size() - 2), ".0");
}

}  // namespace
}  // namespace balvento
