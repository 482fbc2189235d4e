/*
 * Checks that the slider table ties each slider to one field of RunInputs, in both directions.
 * fieldOf finds a run's value by the field's name, which lets the first test move one slider at a
 * time and look at all the fields; the second looks for repeated names, echoes and fields.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "run/slider_table.h"

namespace balvento {
namespace {

// The field a slider's name says it sets, read back from a run.
int fieldOf(const RunInputs& in, const std::string& field)
{
    if (field == "t") return in.t;
    // rfind from position 0 is a starts-with test; a name with any other prefix is read from the
    // second launch.
    const LaunchSpec& s = field.rfind("first.", 0) == 0 ? in.first : in.second;
    const std::string member = field.substr(field.find('.') + 1);
    if (member == "to") return s.to;
    if (member == "Xo") return s.Xo;
    if (member == "Yo") return s.Yo;
    if (member == "Vo") return s.Vo;
    if (member == "Oo") return s.Oo;
    if (member == "m") return s.m;
    if (member == "C") return s.C;
    ADD_FAILURE() << "no field " << field;
    return 0;
}

TEST(SliderTable, EachSliderSetsTheFieldItNamesAndNoOther)
{
    for (std::size_t i = 0; i < kSliders.size(); ++i) {
        SliderValues values{};
        // One slider is at its maximum and the rest are at 0, so a swapped or shared field shows
        // up as a wrong value.
        values.at(i) = kSliders.at(i).range.maximum;
        const RunInputs in = runInputsOf(values);
        EXPECT_EQ(sliderValuesOf(in), values);
        for (const SliderSpec& other : kSliders) {
            const int expected = std::string(other.field) == kSliders.at(i).field ? kSliders.at(i).range.maximum : 0;
            EXPECT_EQ(fieldOf(in, other.field), expected) << kSliders.at(i).name << " read as " << other.field;
        }
    }
}

TEST(SliderTable, NamesEchoesAndFieldsAreEachUsedOnce)
{
    std::set<std::string> names;
    std::set<std::string> echoes;
    std::set<std::string> fields;
    for (const SliderSpec& s : kSliders) {
        names.insert(s.name);
        echoes.insert(s.echo);
        fields.insert(s.field);
        // Addresses are compared: the lookup must return the table's own entry, not a copy.
        EXPECT_EQ(&sliderNamed(s.name), &s);
    }
    // A set drops duplicates, so a repeated text makes its size fall below kSliderCount.
    EXPECT_EQ(names.size(), kSliderCount);
    EXPECT_EQ(echoes.size(), kSliderCount);
    EXPECT_EQ(fields.size(), kSliderCount);
    for (int n = 1; n <= 15; ++n) EXPECT_EQ(names.count("HScroll" + std::to_string(n)), 1u) << n;
    EXPECT_THROW(sliderNamed("HScroll16"), std::out_of_range);
}

}  // namespace
}  // namespace balvento
