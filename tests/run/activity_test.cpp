/*
 * Checks how activities are read from and written to two text forms, a file and a link. Tables of
 * cases feed parseFile and parseLink a text and compare the outcome with the expected titles and
 * slider values, or with the exact list of Spanish fault messages. The round-trip tests go the
 * other way: they draw activities from a seeded generator, write them with writeFile and
 * writeLink, and expect the parsers to give the same sliders and the cleaned titles back. Expected
 * values are built by key through sliders(), which relies on kKeys having the order of
 * SliderValues.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "run/activity.h"
#include "support/split_mix64.h"

namespace balvento::activity {
namespace {

// The keys in the order of the sliders, as the teachers' guide lists them.
const std::vector<std::string> kKeys{"to1", "Xo1", "Yo1", "Vo1", "Oo1", "m1", "C1", "to2",
                                     "Xo2", "Yo2", "Vo2", "Oo2", "m2",  "C2", "t"};

// Sliders from key = value pairs; the rest at 0.
SliderValues sliders(std::initializer_list<std::pair<const char*, int>> set)
{
    SliderValues values{};
    for (const auto& [key, value] : set) {
        // A key that is not in kKeys makes at() throw std::out_of_range once i reaches the end, so
        // a misspelt case stops with an error instead of searching on.
        std::size_t i = 0;
        while (kKeys.at(i) != key) ++i;
        values.at(i) = value;
    }
    return values;
}

struct GoodCase {
    const char* name;
    std::string text;
    Activity expected;

    // GoogleTest picks this up when it prints a parameter, so a failure shows the case's name
    // rather than the bytes of the struct.
    friend void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }
};

class GoodFile : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodFile, ReadsAsWritten)
{
    const Reading reading = parseFile(GetParam().text);
    // Fatal, because the next line dereferences the activity. The faults are tested for empty
    // first, so that printing the message does not touch a missing element.
    ASSERT_TRUE(reading.ok()) << (reading.faults.empty() ? "" : reading.faults.front().message);
    EXPECT_EQ(*reading.activity, GetParam().expected);
}

// A text without step lines gives one untitled step. With them each step starts again from 0: the
// second of Dos pasos has t = 4 and no Vo1. A # after a value or a closed step line starts a
// comment, but inside a title it stays, as in Tiro #2; the step title [a] # b runs to the last
// bracket. A step may set nothing as long as another does. The literal after \xAD is split because
// a hex escape takes in every hex digit that follows, and d and a are hex digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoodFile,
    ::testing::Values(
        GoodCase{"OneSliderTheRestAtZero", "Vo1 = 40\n", {"", {{"", sliders({{"Vo1", 40}})}}}},
        GoodCase{"EveryKeyAtItsSlider",
                 "to1=1\nXo1=-2\nYo1=3\nVo1=4\nOo1=-5\nm1=6\nC1=7\nto2=8\nXo2=9\nYo2=-10\nVo2=11\nOo2=12\nm2=13\n"
                 "C2=14\nt=15",
                 {"", {{"", {1, -2, 3, 4, -5, 6, 7, 8, 9, -10, 11, 12, 13, 14, 15}}}}},
        GoodCase{"CommentsBlanksAndSpaces",
                 "# Actividad de prueba\n\n  titulo =  Tiro #2: a 30 grados  \n\t Vo1\t=\t40   # rapidez\n"
                 "  # otra nota\nOo1 = +30\n",
                 {"Tiro #2: a 30 grados", {{"", sliders({{"Vo1", 40}, {"Oo1", 30}})}}}},
        GoodCase{"RangeEnds",
                 "Xo1 = -100\nXo2 = 100\nOo1 = -90\nC2 = 200\nt = 30\nto1 = -0\n",
                 {"", {{"", sliders({{"Xo1", -100}, {"Xo2", 100}, {"Oo1", -90}, {"C2", 200}, {"t", 30}})}}}},
        GoodCase{"WindowsLineEndsAndByteOrderMark",
                 "\xEF\xBB\xBFtitulo = Ca\xC3\xAD"
                 "da\r\nVo1 = 5\r\n",
                 {"Caída", {{"", sliders({{"Vo1", 5}})}}}},
        GoodCase{"StepsEachFromZero",
                 "titulo = Dos pasos\n[paso]\nVo1 = 40\nt = 8\n\n[paso   Más tarde ]  # el segundo\nt = 4\n"
                 "[paso [a] # b]\nm1 = 1\n",
                 {"Dos pasos",
                  {{"", sliders({{"Vo1", 40}, {"t", 8}})},
                   {"Más tarde", sliders({{"t", 4}})},
                   {"[a] # b", sliders({{"m1", 1}})}}}},
        GoodCase{"AnEmptyStep", "[paso]\nVo1 = 1\n[paso Vacío]\n", {"", {{"", sliders({{"Vo1", 1}})}, {"Vacío", {}}}}},
        GoodCase{"ATabInATitle", "titulo = a\tb\n Vo1 = 1", {"a b", {{"", sliders({{"Vo1", 1}})}}}}),
    [](const auto& tc) { return std::string(tc.param.name); });

struct BadCase {
    const char* name;
    std::string text;
    std::vector<std::string> messages;  // every fault, in order
    std::vector<int> lines;

    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

class BadFile : public ::testing::TestWithParam<BadCase> {};

// Collects messages and line numbers into two lists and compares each as a whole, so a missing,
// extra or reordered fault fails the case as surely as a wrong word.
TEST_P(BadFile, GivesEveryFaultAndNothingElse)
{
    const Reading reading = parseFile(GetParam().text);
    EXPECT_FALSE(reading.ok());
    std::vector<std::string> messages;
    std::vector<int> lines;
    for (const Fault& f : reading.faults) {
        messages.push_back(f.message);
        lines.push_back(f.line);
    }
    EXPECT_EQ(messages, GetParam().messages);
    EXPECT_EQ(lines, GetParam().lines);
}

// Longer than what a message quotes: the expected text cuts the value and ends it with an
// ellipsis.
const std::string kLong(70, 'x');

// A line whose value is refused still claims its slider, and repeating a key is a fault even with
// the same value, though another step may set it again. A number too long for 64 bits counts as
// out of range, not as malformed. Plain prose without a setting gets a single fault for the whole
// text, not one for each line. The binary case passes its length, 16, because a std::string made
// from the pointer alone would stop at the first null byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFile,
    ::testing::Values(
        BadCase{"UnknownKeyInLowerCase",
                "Vo1 = 40\nvo1 = 40\n",
                {"Línea 2: «vo1» no es el nombre de ningún deslizador. ¿Vo1?"},
                {2}},
        BadCase{"UnknownKeyWithoutItsProjectile",
                "t = 5\nVo = 40\n",
                {"Línea 2: «Vo» no es el nombre de ningún deslizador. ¿Vo1 o Vo2?"},
                {2}},
        BadCase{"UnknownKeyWithAZeroForAnO",
                "t = 5\nV01 = 40\n",
                {"Línea 2: «V01» no es el nombre de ningún deslizador. ¿Vo1?"},
                {2}},
        BadCase{"TitleWithAnAccent",
                "título = Tiro\nt = 5\n",
                {"Línea 1: «título» no es el nombre de ningún deslizador. ¿titulo?"},
                {1}},
        BadCase{"UnknownKeyNothingNear",
                "t = 5\nviento = 3\n",
                {"Línea 2: «viento» no es el nombre de ningún deslizador. Los nombres son to1, Xo1, Yo1, Vo1, Oo1, "
                 "m1, C1, to2, Xo2, Yo2, Vo2, Oo2, m2, C2, t y titulo."},
                {2}},
        BadCase{"NotAnInteger",
                "Vo1 = 40.5\nOo1 = treinta\nm1 = 4 0\nC1 = -\n",
                {"Línea 1: el valor de Vo1, «40.5», no es un número entero.",
                 "Línea 2: el valor de Oo1, «treinta», no es un número entero.",
                 "Línea 3: el valor de m1, «4 0», no es un número entero.",
                 "Línea 4: el valor de C1, «-», no es un número entero."},
                {1, 2, 3, 4}},
        BadCase{"NoValue", "Vo1 = 40\nt =  # luego\n", {"Línea 2: t no tiene valor; ha de ser un número entero."}, {2}},
        BadCase{"OutsideItsRange",
                "Vo1 = 150\nXo2 = -101\nOo1 = 91\nC2 = 201\nto1 = -1\nt = 99999999999999999999999\n",
                {"Línea 1: Vo1 va de 0 a 100; no puede valer «150».",
                 "Línea 2: Xo2 va de -100 a 100; no puede valer «-101».",
                 "Línea 3: Oo1 va de -90 a 90; no puede valer «91».",
                 "Línea 4: C2 va de 0 a 200; no puede valer «201».", "Línea 5: to1 va de 0 a 30; no puede valer «-1».",
                 "Línea 6: t va de 0 a 30; no puede valer «99999999999999999999999»."},
                {1, 2, 3, 4, 5, 6}},
        BadCase{"AKeyTwiceInOneStep",
                "[paso]\nVo1 = 40\nt = 8\nVo1 = 45\n[paso]\nVo1 = 45\n",
                {"Línea 4: Vo1 ya tiene valor en este paso, en la línea 2."},
                {4}},
        BadCase{"AKeyTwiceWithoutSteps",
                "Vo1 = 40\nVo1 = 40\n",
                {"Línea 2: Vo1 ya tiene valor en esta actividad, en la línea 1."},
                {2}},
        BadCase{"TwoTitles",
                "titulo = Uno\ntitulo = Dos\nVo1 = 1\n",
                {"Línea 2: la actividad ya tiene título, en la línea 1."},
                {2}},
        BadCase{"ATitleInsideAStep",
                "[paso]\nVo1 = 1\ntitulo = Tarde\n",
                {"Línea 3: el título de la actividad va antes del primer «[paso]»; el de un paso va en su propia "
                 "línea, «[paso Título del paso]»."},
                {3}},
        BadCase{"ASliderBeforeTheFirstStep",
                "titulo = A\nVo1 = 40\n[paso]\nt = 8\n",
                {"Línea 2: Vo1 está antes del primer «[paso]»; en una actividad con pasos, cada deslizador va dentro "
                 "de un paso."},
                {2}},
        BadCase{"NotAStepLine",
                "[pasos]\nVo1 = 1\n[paso\n[Paso 2]\n",
                {"Línea 1: «[pasos]» no abre un paso; un paso empieza con «[paso]» o «[paso Título del paso]».",
                 "Línea 3: «[paso» no abre un paso; un paso empieza con «[paso]» o «[paso Título del paso]».",
                 "Línea 4: «[Paso 2]» no abre un paso; un paso empieza con «[paso]» o «[paso Título del paso]»."},
                {1, 3, 4}},
        BadCase{"NoEqualsSign",
                "Vo1 = 40\nOo1 30  # ángulo\n= 5\n",
                {"Línea 2: «Oo1 30» no es de la forma «clave = valor», como «Vo1 = 40».",
                 "Línea 3: falta el nombre del deslizador antes del signo «=»."},
                {2, 3}},
        BadCase{"ALongValueIsCut",
                "t = " + kLong + "\n",
                {"Línea 1: el valor de t, «xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…», no es un número entero."},
                {1}},
        BadCase{"NotUtf8",
                "titulo = Ca\xED"
                "da\nVo1 = 40\nOo1 = 3\xC0\x80\n",
                {"Línea 1: el texto no está en UTF-8; guarde el archivo con la codificación UTF-8.",
                 "Línea 3: el texto no está en UTF-8; guarde el archivo con la codificación UTF-8."},
                {1, 3}},
        BadCase{"Binary",
                std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                {"El archivo no es una actividad de Balvento: no es un texto, sino datos binarios."},
                {0}},
        BadCase{
            "Empty",
            "",
            {"El archivo no es una actividad de Balvento: ninguna línea da valor a un deslizador (como «Vo1 = 40»)."},
            {0}},
        BadCase{"NoSettings",
                "# solo notas\ntitulo = Nada\n[paso]\n",
                {"El archivo no es una actividad de Balvento: ninguna línea da valor a un deslizador (como «Vo1 = "
                 "40»)."},
                {0}},
        BadCase{"SomeOtherText",
                "Querida clase:\nmañana no hay examen.\n",
                {"El archivo no es una actividad de Balvento: ninguna línea da valor a un deslizador (como «Vo1 = "
                 "40»)."},
                {0}},
        BadCase{"OverTheLimit",
                std::string(kMaxBytes + 1, '#'),
                {"El archivo ocupa más de 64 KiB, demasiado para ser una actividad de Balvento."},
                {0}},
        BadCase{"ManyFaultsAreCounted",
                "Vo1 = 40\n" +
                    [] {
                        std::string text;
                        for (int i = 0; i < 13; ++i) text += "t = x\n";
                        return text;
                    }(),
                {"Línea 2: el valor de t, «x», no es un número entero.",
                 "Línea 3: t ya tiene valor en esta actividad, en la línea 2.",
                 "Línea 4: t ya tiene valor en esta actividad, en la línea 2.",
                 "Línea 5: t ya tiene valor en esta actividad, en la línea 2.",
                 "Línea 6: t ya tiene valor en esta actividad, en la línea 2.",
                 "Línea 7: t ya tiene valor en esta actividad, en la línea 2.",
                 "Línea 8: t ya tiene valor en esta actividad, en la línea 2.",
                 "Línea 9: t ya tiene valor en esta actividad, en la línea 2.",
                 "Línea 10: t ya tiene valor en esta actividad, en la línea 2.",
                 "Línea 11: t ya tiene valor en esta actividad, en la línea 2.", "Y 3 errores más."},
                {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(ActivityFile, SizeLimitIsTheCallersFirstCheck)
{
    // 64 KiB is 65536 bytes and is still allowed; one byte more is not.
    EXPECT_FALSE(tooLarge(65536));
    EXPECT_TRUE(tooLarge(65537));
    EXPECT_EQ(tooLargeMessage(), "El archivo ocupa más de 64 KiB, demasiado para ser una actividad de Balvento.");
    // The setting and its line end take 8 bytes, so the text is exactly kMaxBytes long; the filler
    // starts with # and reads as a comment.
    EXPECT_TRUE(parseFile("Vo1 = 1\n" + std::string(kMaxBytes - 8, '#')).ok());
}

TEST(ActivityFile, MessagesForTheCaller)
{
    EXPECT_EQ(readFailureMessage(ReadFailure::Vanished),
              "El archivo ya no existe: puede que se haya movido o borrado.");
    EXPECT_EQ(readFailureMessage(ReadFailure::Unreadable),
              "No se ha podido leer el archivo: no hay permiso para leerlo o el disco ha fallado.");
    // Both headings tell the user that the sliders stay as they were, so a caller that shows one
    // must not have applied any part of the activity.
    EXPECT_EQ(faultHeading("tiro.balvento"),
              "No se ha abierto la actividad «tiro.balvento»; los deslizadores siguen como estaban.");
    EXPECT_EQ(linkFaultHeading(), "El enlace no trae una actividad válida; los deslizadores siguen como estaban.");
}

TEST(ActivityFile, TheScreensSaveIsTheFormatsExample)
{
    const SliderValues values = sliders({{"Vo1", 40}, {"Oo1", 30}, {"Vo2", 40}, {"Oo2", 60}, {"t", 8}});
    // The title loses its outer space and its line end, so it stays on one line. Sliders at 0 are
    // written too, in the order of kKeys.
    EXPECT_EQ(writeFile(values, " Alcance\n"), "# Actividad de Balvento: una línea por deslizador, «clave = valor».\n"
                                               "titulo = Alcance\n"
                                               "to1 = 0\nXo1 = 0\nYo1 = 0\nVo1 = 40\nOo1 = 30\nm1 = 0\nC1 = 0\n"
                                               "to2 = 0\nXo2 = 0\nYo2 = 0\nVo2 = 40\nOo2 = 60\nm2 = 0\nC2 = 0\n"
                                               "t = 8\n");
    // The link has no leading #. The space in the title becomes %20 and the degree sign its two
    // UTF-8 bytes, %C2%B0; & stands between parts.
    EXPECT_EQ(writeLink(Activity{"Tiro a 30°", {{"", values}}}),
              "titulo=Tiro%20a%2030%C2%B0&to1=0&Xo1=0&Yo1=0&Vo1=40&Oo1=30&m1=0&C1=0&to2=0&Xo2=0&Yo2=0&Vo2=40&Oo2=60"
              "&m2=0&C2=0&t=8");
}

// Titles made of what a teacher writes and what the formats give a meaning.
std::string randomTitle(testing::SplitMix64& random)
{
    // Several pieces would change meaning if a writer let them through as they are: %20 in a link
    // would read back as a space, & would start a new part, and = or # belongs to the syntax. The
    // last piece is a single character of four UTF-8 bytes.
    static const std::vector<std::string> pieces{
        "a", "Z", " ",   "  ", "\t", "#", "]", "[",    "=",      "&",
        "%", "+", "%20", "á",  "ñ",  "°", "€", "paso", "titulo", "\xF0\x9F\x9A\x80"};
    std::string title;
    const int length = random.below(8);
    for (int i = 0; i < length; ++i) title += pieces.at(static_cast<std::size_t>(random.below(int(pieces.size()))));
    return title;
}

// Draws the title, the number of steps, then each step's title and sliders. All come from the one
// generator, so adding or moving a draw changes the activities that follow for the same seed.
Activity randomActivity(testing::SplitMix64& random)
{
    Activity activity{randomTitle(random), {}};
    // At least one step, because the text has to set a slider somewhere or the parser refuses it.
    const int steps = 1 + random.below(4);
    for (int s = 0; s < steps; ++s) {
        Step step{randomTitle(random), {}};
        for (std::size_t i = 0; i < kSliderCount; ++i) {
            // Drawn within the slider's own range, as the parser refuses a value outside it.
            step.sliders.at(i) = random.between(kSliders.at(i).range.minimum, kSliders.at(i).range.maximum);
        }
        activity.steps.push_back(step);
    }
    return activity;
}

// What the writers keep of an activity: its titles as they read back.
Activity asReadBack(Activity activity)
{
    // The argument is a copy, so the caller still has the raw titles for its messages. Comparing
    // with those instead would fail on titles with tabs or outer blanks, which reading changes.
    activity.title = cleanTitle(activity.title);
    for (Step& step : activity.steps) step.title = cleanTitle(step.title);
    return activity;
}

TEST(ActivityRoundTrip, WhatIsSavedOpensToTheSameSliders)
{
    // A fixed seed repeats the same 2000 activities on every run, so a failure can be reproduced.
    testing::SplitMix64 random(20251229);
    for (int i = 0; i < 2000; ++i) {
        const Activity activity = randomActivity(random);
        const Reading file = parseFile(writeFile(activity));
        ASSERT_TRUE(file.ok()) << writeFile(activity) << "\n" << file.faults.front().message;
        EXPECT_EQ(*file.activity, asReadBack(activity)) << writeFile(activity);
        // writeLink gives the text without #, so the test adds it, in the form a URL fragment has.
        const Reading link = parseLink("#" + writeLink(activity));
        ASSERT_TRUE(link.ok()) << writeLink(activity) << "\n" << link.faults.front().message;
        EXPECT_EQ(*link.activity, asReadBack(activity)) << writeLink(activity);
    }
}

TEST(ActivityRoundTrip, TheScreensSlidersAsOneStep)
{
    testing::SplitMix64 random(7);
    for (int i = 0; i < 500; ++i) {
        SliderValues values{};
        for (std::size_t k = 0; k < kSliderCount; ++k) {
            values.at(k) = random.between(kSliders.at(k).range.minimum, kSliders.at(k).range.maximum);
        }
        // This call passes bare slider values and no title; they come back as one untitled step.
        const Reading reading = parseFile(writeFile(values));
        ASSERT_TRUE(reading.ok());
        ASSERT_EQ(reading.activity->steps.size(), 1u);
        EXPECT_EQ(reading.activity->steps.front().sliders, values);
        EXPECT_EQ(reading.activity->title, "");
    }
}

TEST(ActivityLink, ReadsPartsStepsAndEncodedTitles)
{
    // Parts are split before they are decoded, so %26 puts a & into the title without ending it.
    // Both + and %20 become spaces, which is why a plus sign has to be written %2B: m1=%2B5 reads
    // as +5, that is 5. The empty part between the two & is skipped, and paso opens an untitled
    // step with or without an = after it.
    const Reading reading =
        parseLink("#titulo=Ca%C3%ADda+libre%26m%C3%A1s&&paso&Vo1=40&Oo1=30&paso=Paso%202&t=4&paso=&m1=%2B5");
    ASSERT_TRUE(reading.ok()) << reading.faults.front().message;
    EXPECT_EQ(*reading.activity, (Activity{"Caída libre&más",
                                           {{"", sliders({{"Vo1", 40}, {"Oo1", 30}})},
                                            {"Paso 2", sliders({{"t", 4}})},
                                            {"", sliders({{"m1", 5}})}}}));
    // Neither the leading # nor a paso part is required; without paso the settings form a single
    // untitled step.
    const Reading plain = parseLink("Vo1=40&t=8");
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(*plain.activity, (Activity{"", {{"", sliders({{"Vo1", 40}, {"t", 8}})}}}));
}

// Like BadCase but without line numbers: the messages for single parts carry the number of the
// part, counted from 1.
struct BadLink {
    const char* name;
    std::string fragment;
    std::vector<std::string> messages;

    friend void PrintTo(const BadLink& c, std::ostream* os) { *os << c.name; }
};

class BadLinks : public ::testing::TestWithParam<BadLink> {};

TEST_P(BadLinks, GiveEveryFaultAndNothingElse)
{
    const Reading reading = parseLink(GetParam().fragment);
    EXPECT_FALSE(reading.ok());
    std::vector<std::string> messages;
    for (const Fault& f : reading.faults) messages.push_back(f.message);
    EXPECT_EQ(messages, GetParam().messages);
}

// In the first case part 6 is a valid title and so has no message. Oo1=91 is refused but still
// claims Oo1, which makes Oo1=3 a repeat. In a part with broken escapes on both sides of the =
// only the first is reported. The escapes in %E2%82 are well formed, but their two bytes are an
// incomplete character, hence the UTF-8 fault. For %€x the message quotes two whole characters
// after the %, not two bytes, which would cut the three-byte € apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLinks,
    ::testing::Values(
        BadLink{"EveryFaultOfAFile",
                "#vo1=40&Vo1=4.5&Oo1=91&Oo1=3&t&titulo=A&titulo=B&=3",
                {"Parte 1 del enlace: «vo1» no es el nombre de ningún deslizador. ¿Vo1?",
                 "Parte 2 del enlace: el valor de Vo1, «4.5», no es un número entero.",
                 "Parte 3 del enlace: Oo1 va de -90 a 90; no puede valer «91».",
                 "Parte 4 del enlace: Oo1 ya tiene valor en esta actividad, en la parte 3.",
                 "Parte 5 del enlace: «t» no es de la forma «clave=valor», como «Vo1=40».",
                 "Parte 7 del enlace: la actividad ya tiene título, en la parte 6.",
                 "Parte 8 del enlace: falta el nombre del deslizador antes del signo «=»."}},
        BadLink{"Steps",
                "Vo1=40&paso&t=8&t=9&paso&titulo=A",
                {"Parte 1 del enlace: Vo1 está antes del primer «paso»; en una actividad con pasos, cada deslizador "
                 "va dentro de un paso.",
                 "Parte 4 del enlace: t ya tiene valor en este paso, en la parte 3.",
                 "Parte 6 del enlace: el título de la actividad va antes del primer «paso»; el de un paso va en la "
                 "parte que lo abre, «paso=Título del paso»."}},
        BadLink{"BrokenEscapes",
                "titulo=100%&Vo1=4%G0&t=%E2%82&m1=1&%G1=%G2",
                {"Parte 1 del enlace: «%» no es un carácter codificado válido: tras «%» van dos cifras hexadecimales.",
                 "Parte 2 del enlace: «%G0» no es un carácter codificado válido: tras «%» van dos cifras "
                 "hexadecimales.",
                 "Parte 3 del enlace: el texto no está en UTF-8.",
                 "Parte 5 del enlace: «%G1» no es un carácter codificado válido: tras «%» van dos cifras "
                 "hexadecimales."}},
        BadLink{"AnEscapeCutsNoCharacter",
                "t=1&titulo=%€x",
                {"Parte 2 del enlace: «%€x» no es un carácter codificado válido: tras «%» van dos cifras "
                 "hexadecimales."}},
        BadLink{"NoSettings",
                "#titulo=Hola&paso",
                {"El enlace no trae una actividad de Balvento: no da valor a ningún deslizador (como «Vo1=40»)."}},
        BadLink{"Empty",
                "#",
                {"El enlace no trae una actividad de Balvento: no da valor a ningún deslizador (como «Vo1=40»)."}},
        BadLink{"OverTheLimit",
                "t=1&" + std::string(kMaxBytes, 'a'),
                {"El enlace es demasiado largo para ser una actividad de Balvento: pasa de 64 KiB."}}),
    [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
}  // namespace balvento::activity
