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
                      TextCase{-89.999279, "-90.0"}, TextCase{1e20, "100000000000000000000.0"},
                      // Just below and just above the tie in binary.
                      TextCase{0.15, "0.1"}, TextCase{0.35, "0.3"}, TextCase{0.45, "0.5"}, TextCase{9.95, "9.9"},
                      // The first doubles without a fraction bit, and far beyond.
                      TextCase{4503599627370495.5, "4503599627370495.5"},
                      TextCase{9007199254740994.0, "9007199254740994.0"},
                      TextCase{1152921504606846976.0, "1152921504606846976.0"},
                      TextCase{7e22, "70000000000000004194304.0"},
                      // Far below a tenth.
                      TextCase{1e-17, "0.0"}, TextCase{-1e-300, "0.0"}, TextCase{4.9e-324, "0.0"}));

// Two and three decimals, from the binary value: 1.445 is a hair above the
// tie and 2.675 a hair below; 1.125 and 0.0625 are ties, exact in binary,
// that go to the even digit.
TEST(FixedText, MoreDecimalsRoundTheBinaryValue)
{
    EXPECT_EQ(fixedText(1.4426, 2), "1.44");
    EXPECT_EQ(fixedText(1.445, 2), "1.45");
    EXPECT_EQ(fixedText(2.675, 2), "2.67");
    EXPECT_EQ(fixedText(1.125, 2), "1.12");
    EXPECT_EQ(fixedText(1.375, 2), "1.38");
    EXPECT_EQ(fixedText(0.0625, 3), "0.062");
    EXPECT_EQ(fixedText(30.0, 2, ","), "30,00");
    EXPECT_EQ(fixedText(2.0049999, 2, ","), "2,00");
    EXPECT_EQ(fixedText(-0.004, 2), "0.00");
    EXPECT_EQ(fixedText(-0.005001, 2), "-0.01");
    EXPECT_EQ(fixedText(1e-19, 3), "0.000");
    EXPECT_EQ(fixedText(70.710548, 1), numberText(70.710548));
}

TEST(NumberTextSeparator, UsesTheGivenDecimalSeparator)
{
    EXPECT_EQ(numberText(-51.789192, ","), "-51,8");
    EXPECT_EQ(numberText(1234.5, ","), "1234,5");  // no grouping, whatever the locale
    EXPECT_EQ(numberText(-0.01, ","), "0,0");
}

TEST(NumberTextSeparator, LargestDoubleFits)
{
    // Every digit of the exact value, 2^1024 - 2^971.
    EXPECT_EQ(numberText(-1.7976931348623157e308),
              "-17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863276"
              "687817154045895351438246423432132688946418276846754670353751698604991057655128207624549009038932"
              "894407586850845513394230458323690322294816580855933212334827479782620414472316873817718091929988"
              "1250404026184124858368.0");
}

}  // namespace
}  // namespace balvento
