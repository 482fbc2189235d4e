/*
 * Holds the places and words of the simulation screen's sliders and captions as constant tables,
 * and checks while compiling that they agree with the run's tables. Each slider row points into
 * kSliders: sliderSpec() finds the element by name, rowIndicesBySlider() turns the pointer back
 * into an index, and sliderRowOf() uses the resulting array to go from a slider to its row without
 * a search. The order of the slider rows matters as well, since it has to match the start of
 * kTabOrder. An unknown name, a slider used twice or a different order stops the build.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include <QtGlobal>

#include "run/readout_cells.h"
#include "run/slider_table.h"

// The simulation screen's sliders and captions, one row each: where it
// stands, in twips, and the Spanish words a screen reader reads for it
// (translated in the context "balvento::Controls"). What
// a slider sets, its range, its steps and its echo label's name are the run's
// (kSliders), which the row points at.
namespace balvento {

// 65 pixels at scale 1. In each row the echo label starts 1200 twips to the right of its slider's
// left edge, which leaves 225 twips, or 15 pixels, between the two.
inline constexpr int kSliderWidth = 975;

// The slider with this object name, found while compiling: a name that is
// none of kSliders' does not build.
consteval const SliderSpec* sliderSpec(std::string_view name)
{
    // Taken by reference, because the address returned must be that of the element in kSliders
    // itself: the row index is later computed from it.
    for (const SliderSpec& spec : kSliders) {
        // The string_view makes this a comparison of characters, not of addresses.
        if (name == spec.name) return &spec;
    }
    // Reached when no name matched. A throw cannot be evaluated in a constant expression, so the
    // compiler reports an error here and nothing is thrown while the program runs.
    throw "no slider of that name";
}

// One slider together with its echo label. The three texts are the Spanish source texts:
// QT_TRANSLATE_NOOP only marks them for the translation tools, so whoever shows or speaks them has
// to translate them in the context "balvento::Controls" at that moment.
struct SliderRow {
    // Points at an element of kSliders, not at a copy, since rowIndicesBySlider() subtracts the
    // array's start from it.
    const SliderSpec* slider;
    int x;  // the slider's top-left corner; its echo label stands on its row
    int y;
    // Measured from the same origin as x, not from the slider: the slider at 600 has its echo at
    // 1800.
    int echoX;
    // 615 twips, 41 pixels, except for HScroll15, whose echo has 735, 49 pixels.
    int echoWidth;
    const char* spokenName;  // what a screen reader calls the slider
    const char* about;       // what the caption above it stands for
    const char* echoSpokenName;
};

// In the order of the Tab key: row by row from the top, left to right.
inline constexpr std::array<SliderRow, kSliderCount> kSliderRows{{
    {sliderSpec("HScroll1"), 600, 600, 1800, 615,
     QT_TRANSLATE_NOOP("balvento::Controls", "Tiempo de lanzamiento del proyectil 1"),
     QT_TRANSLATE_NOOP("balvento::Controls", "to en la pantalla, el instante en que sale el proyectil 1."),
     QT_TRANSLATE_NOOP("balvento::Controls", "Valor del tiempo de lanzamiento del proyectil 1")},
    {sliderSpec("HScroll3"), 2640, 600, 3840, 615,
     QT_TRANSLATE_NOOP("balvento::Controls", "Posición horizontal de lanzamiento del proyectil 1"),
     QT_TRANSLATE_NOOP("balvento::Controls", "Xo en la pantalla, desde dónde sale a lo largo del eje horizontal."),
     QT_TRANSLATE_NOOP("balvento::Controls", "Valor de la posición horizontal de lanzamiento del proyectil 1")},
    {sliderSpec("HScroll5"), 4680, 600, 5880, 615,
     QT_TRANSLATE_NOOP("balvento::Controls", "Altura de lanzamiento del proyectil 1"),
     QT_TRANSLATE_NOOP("balvento::Controls", "Yo en la pantalla, la posición vertical desde la que sale."),
     QT_TRANSLATE_NOOP("balvento::Controls", "Valor de la altura de lanzamiento del proyectil 1")},
    {sliderSpec("HScroll7"), 6720, 600, 7920, 615,
     QT_TRANSLATE_NOOP("balvento::Controls", "Rapidez de lanzamiento del proyectil 1"),
     QT_TRANSLATE_NOOP("balvento::Controls", "Vo en la pantalla, la rapidez con la que sale."),
     QT_TRANSLATE_NOOP("balvento::Controls", "Valor de la rapidez de lanzamiento del proyectil 1")},
    {sliderSpec("HScroll9"), 8760, 600, 9960, 615,
     QT_TRANSLATE_NOOP("balvento::Controls", "Ángulo de lanzamiento del proyectil 1"),
     QT_TRANSLATE_NOOP("balvento::Controls",
                       "Oo en la pantalla, en grados. 0 es horizontal, 90 hacia arriba y -90 hacia abajo."),
     QT_TRANSLATE_NOOP("balvento::Controls", "Valor del ángulo de lanzamiento del proyectil 1")},
    {sliderSpec("HScroll2"), 600, 1080, 1800, 615,
     QT_TRANSLATE_NOOP("balvento::Controls", "Tiempo de lanzamiento del proyectil 2"),
     QT_TRANSLATE_NOOP("balvento::Controls", "to en la pantalla, el instante en que sale el proyectil 2."),
     QT_TRANSLATE_NOOP("balvento::Controls", "Valor del tiempo de lanzamiento del proyectil 2")},
    {sliderSpec("HScroll4"), 2640, 1080, 3840, 615,
     QT_TRANSLATE_NOOP("balvento::Controls", "Posición horizontal de lanzamiento del proyectil 2"),
     QT_TRANSLATE_NOOP("balvento::Controls", "Xo en la pantalla, desde dónde sale a lo largo del eje horizontal."),
     QT_TRANSLATE_NOOP("balvento::Controls", "Valor de la posición horizontal de lanzamiento del proyectil 2")},
    {sliderSpec("HScroll6"), 4680, 1080, 5880, 615,
     QT_TRANSLATE_NOOP("balvento::Controls", "Altura de lanzamiento del proyectil 2"),
     QT_TRANSLATE_NOOP("balvento::Controls", "Yo en la pantalla, la posición vertical desde la que sale."),
     QT_TRANSLATE_NOOP("balvento::Controls", "Valor de la altura de lanzamiento del proyectil 2")},
    {sliderSpec("HScroll8"), 6720, 1080, 7920, 615,
     QT_TRANSLATE_NOOP("balvento::Controls", "Rapidez de lanzamiento del proyectil 2"),
     QT_TRANSLATE_NOOP("balvento::Controls", "Vo en la pantalla, la rapidez con la que sale."),
     QT_TRANSLATE_NOOP("balvento::Controls", "Valor de la rapidez de lanzamiento del proyectil 2")},
    {sliderSpec("HScroll10"), 8760, 1080, 9960, 615,
     QT_TRANSLATE_NOOP("balvento::Controls", "Ángulo de lanzamiento del proyectil 2"),
     QT_TRANSLATE_NOOP("balvento::Controls",
                       "Oo en la pantalla, en grados. 0 es horizontal, 90 hacia arriba y -90 hacia abajo."),
     QT_TRANSLATE_NOOP("balvento::Controls", "Valor del ángulo de lanzamiento del proyectil 2")},
    {sliderSpec("HScroll11"), 600, 2040, 1800, 615, QT_TRANSLATE_NOOP("balvento::Controls", "Masa del proyectil 1"),
     QT_TRANSLATE_NOOP("balvento::Controls", "m en la pantalla, en la fila del proyectil 1."),
     QT_TRANSLATE_NOOP("balvento::Controls", "Valor de la masa del proyectil 1")},
    {sliderSpec("HScroll13"), 2640, 2040, 3840, 615,
     QT_TRANSLATE_NOOP("balvento::Controls", "Coeficiente de resistencia del aire del proyectil 1"),
     QT_TRANSLATE_NOOP("balvento::Controls", "C1 en la pantalla. 0 es sin resistencia del aire."),
     QT_TRANSLATE_NOOP("balvento::Controls", "Valor del coeficiente de resistencia del aire del proyectil 1")},
    {sliderSpec("HScroll15"), 4680, 2040, 5880, 735,
     QT_TRANSLATE_NOOP("balvento::Controls", "Coeficiente de resistencia del aire del proyectil 2"),
     QT_TRANSLATE_NOOP("balvento::Controls", "C2 en la pantalla. 0 es sin resistencia del aire."),
     QT_TRANSLATE_NOOP("balvento::Controls", "Valor del coeficiente de resistencia del aire del proyectil 2")},
    {sliderSpec("HScroll14"), 6960, 2040, 8160, 615,
     QT_TRANSLATE_NOOP("balvento::Controls", "Tiempo final, común a los dos proyectiles"),
     QT_TRANSLATE_NOOP("balvento::Controls",
                       "t en la pantalla, el instante en que termina la simulación y al que se refieren X, Y, V y O."),
     QT_TRANSLATE_NOOP("balvento::Controls", "Valor del tiempo final")},
    {sliderSpec("HScroll12"), 600, 2520, 1800, 615, QT_TRANSLATE_NOOP("balvento::Controls", "Masa del proyectil 2"),
     QT_TRANSLATE_NOOP("balvento::Controls", "m en la pantalla, en la fila del proyectil 2."),
     QT_TRANSLATE_NOOP("balvento::Controls", "Valor de la masa del proyectil 2")},
}};

// Where each of kSliders has its row: every slider has exactly one, or
// this does not build.
consteval std::array<std::size_t, kSliderCount> rowIndicesBySlider()
{
    // Both arrays are indexed by a slider's place in kSliders, not by its row.
    std::array<std::size_t, kSliderCount> rows{};
    std::array<bool, kSliderCount> seen{};
    for (std::size_t row = 0; row < kSliderRows.size(); ++row) {
        // The distance from the start of kSliders is the slider's index in it. A row left out of
        // the initializer would have a null slider, and this subtraction would then fail to
        // compile.
        const auto slider = static_cast<std::size_t>(kSliderRows[row].slider - kSliders.data());
        // There are as many rows as sliders, so if none comes twice, none is missing either, and
        // no second pass has to look for gaps. Naming HScroll1 in two rows, for example, stops the
        // build at the second of them.
        if (seen[slider]) throw "a slider with two rows";
        seen[slider] = true;
        rows[slider] = row;
    }
    return rows;
}

// Worked out by the compiler, so moving a row needs no change here. The entry for HScroll2 is 5,
// because its row is the sixth, after those of HScroll1, 3, 5, 7 and 9.
inline constexpr std::array<std::size_t, kSliderCount> kRowIndexOfSlider = rowIndicesBySlider();

// Goes from the slider's address to its index in kSliders, from there to its row's index, and so
// to the row. The argument has to be an element of kSliders itself: a copied SliderSpec has the
// same contents at another address, the subtraction would give a meaningless index, and nothing
// checks for that at run time.
constexpr const SliderRow& sliderRowOf(const SliderSpec& slider) noexcept
{
    return kSliderRows[kRowIndexOfSlider[static_cast<std::size_t>(&slider - kSliders.data())]];
}

// The run's Tab stops (kTabOrder, read by the drivers of whole sessions)
// begin with the sliders in the order of these rows.
consteval bool tabOrderBeginsWithTheRows()
{
    // Only as many stops as there are slider rows are compared; what follows them in kTabOrder is
    // not looked at here.
    for (std::size_t row = 0; row < kSliderRows.size(); ++row) {
        // Names are compared, not pointers, because kTabOrder is a list of its own with its own
        // strings.
        if (std::string_view(kTabOrder[row]) != kSliderRows[row].slider->name) return false;
    }
    return true;
}
// Moving a slider's row therefore needs the same move in kTabOrder: HScroll3, for instance, has to
// be second in both.
static_assert(tabOrderBeginsWithTheRows(), "kTabOrder and kSliderRows give the sliders in different orders");

// A caption's text colour: the desktop's own label colour, or one of the
// layout's (captionColour() makes blue and red readable on a dark palette).
enum class CaptionInk { Desktop, Blue, Red, Black };

// One caption label. Places are in twips from the same origin as the slider rows. The spoken name,
// the description and any addition to it are marked for translation and have to be translated when
// used; the short text on the label carries no such mark.
struct CaptionRow {
    // Different in each row, which the text is not, so a label can be told from the others by its
    // name alone.
    const char* name;  // the label's object name
    const char* text;
    int x;
    int y;
    int width;  // all are kRowHeight high
    // Blue marks what belongs to projectile 1 alone and Red what belongs to projectile 2, like
    // their curves, so a new caption for one of them should keep to that.
    CaptionInk ink;
    const char* spokenName;
    const char* description;  // one short sentence
    // Give "" when there is nothing to add: a member left out of the initializer would be a null
    // pointer instead. Only rowMarkerFirstLower has a text here, because its description is taken
    // up by C2 and t.
    const char* more;         // what the tooltip adds after it, or ""
};

// The count is kept by hand. A row too many does not compile, but a row too few does, and leaves a
// last row of null strings, so change the number together with the rows. Nothing ties these places
// to kSliderRows either: the headings stand 480 twips above the sliders they head (120 over 600,
// 1560 over 2040), and the row markers share the sliders' y (600, 1080, 2040 and 2520). Moving a
// line of sliders means moving its captions here as well.
inline constexpr std::array<CaptionRow, 19> kCaptionRows{{
    {"captionTo", "to", 960, 120, 375, CaptionInk::Desktop,
     QT_TRANSLATE_NOOP("balvento::Controls", "to, tiempo de lanzamiento"),
     QT_TRANSLATE_NOOP("balvento::Controls", "Encabeza la columna de los proyectiles 1 y 2."), ""},
    {"captionXo", "Xo", 3000, 120, 375, CaptionInk::Desktop,
     QT_TRANSLATE_NOOP("balvento::Controls", "Xo, posición horizontal de lanzamiento"),
     QT_TRANSLATE_NOOP("balvento::Controls", "Encabeza la columna de los proyectiles 1 y 2."), ""},
    {"captionYo", "Yo", 5040, 120, 375, CaptionInk::Desktop,
     QT_TRANSLATE_NOOP("balvento::Controls", "Yo, altura de lanzamiento"),
     QT_TRANSLATE_NOOP("balvento::Controls", "Encabeza la columna de los proyectiles 1 y 2."), ""},
    {"captionVo", "Vo", 7080, 120, 375, CaptionInk::Desktop,
     QT_TRANSLATE_NOOP("balvento::Controls", "Vo, rapidez de lanzamiento"),
     QT_TRANSLATE_NOOP("balvento::Controls", "Encabeza la columna de los proyectiles 1 y 2."), ""},
    {"captionOo", "Oo", 9000, 120, 375, CaptionInk::Desktop,
     QT_TRANSLATE_NOOP("balvento::Controls", "Oo, ángulo de lanzamiento, en grados"),
     QT_TRANSLATE_NOOP("balvento::Controls", "Encabeza la columna de los proyectiles 1 y 2."), ""},
    // The captions "1" and "2" stand three times each for a projectile: as
    // row markers of the upper and lower panel and as readout columns.
    {"rowMarkerFirst", "1", 120, 600, 255, CaptionInk::Blue,
     QT_TRANSLATE_NOOP("balvento::Controls", "Fila del proyectil 1"),
     QT_TRANSLATE_NOOP("balvento::Controls", "Azul, como su trayectoria."), ""},
    {"rowMarkerSecond", "2", 120, 1080, 255, CaptionInk::Red,
     QT_TRANSLATE_NOOP("balvento::Controls", "Fila del proyectil 2"),
     QT_TRANSLATE_NOOP("balvento::Controls", "Roja, como su trayectoria."), ""},
    {"captionM", "m", 960, 1560, 375, CaptionInk::Desktop, QT_TRANSLATE_NOOP("balvento::Controls", "m, masa"),
     QT_TRANSLATE_NOOP("balvento::Controls", "Encabeza la columna de las masas."), ""},
    {"captionC1", "C1", 3000, 1560, 375, CaptionInk::Blue,
     QT_TRANSLATE_NOOP("balvento::Controls", "C1, coeficiente de resistencia del aire del proyectil 1"),
     QT_TRANSLATE_NOOP("balvento::Controls", "Encabeza el control de debajo."), ""},
    {"captionC2", "C2", 4920, 1560, 495, CaptionInk::Red,
     QT_TRANSLATE_NOOP("balvento::Controls", "C2, coeficiente de resistencia del aire del proyectil 2"),
     QT_TRANSLATE_NOOP("balvento::Controls", "Encabeza el control de debajo."), ""},
    {"captionT", "t", 7320, 1560, 375, CaptionInk::Desktop,
     QT_TRANSLATE_NOOP("balvento::Controls", "t, tiempo final, común a los dos proyectiles"),
     QT_TRANSLATE_NOOP("balvento::Controls", "Encabeza el control de debajo."), ""},
    {"rowMarkerFirstLower", "1", 120, 2040, 255, CaptionInk::Blue,
     QT_TRANSLATE_NOOP("balvento::Controls", "Fila de la masa y la resistencia del proyectil 1"),
     QT_TRANSLATE_NOOP("balvento::Controls", "En ella están también C2 y t."),
     QT_TRANSLATE_NOOP("balvento::Controls", "Azul, como su trayectoria.")},
    {"rowMarkerSecondLower", "2", 120, 2520, 255, CaptionInk::Red,
     QT_TRANSLATE_NOOP("balvento::Controls", "Fila de la masa del proyectil 2"),
     QT_TRANSLATE_NOOP("balvento::Controls", "Roja, como su trayectoria."), ""},
    {"readoutFirst", "1", 840, 3120, 375, CaptionInk::Blue,
     QT_TRANSLATE_NOOP("balvento::Controls", "Columna del proyectil 1"),
     QT_TRANSLATE_NOOP("balvento::Controls", "Azul, como su trayectoria."), ""},
    {"readoutSecond", "2", 1680, 3120, 375, CaptionInk::Red,
     QT_TRANSLATE_NOOP("balvento::Controls", "Columna del proyectil 2"),
     QT_TRANSLATE_NOOP("balvento::Controls", "Roja, como su trayectoria."), ""},
    {"readoutX", "X", 120, 3600, 375, CaptionInk::Black,
     QT_TRANSLATE_NOOP("balvento::Controls", "Fila de la posición horizontal"),
     QT_TRANSLATE_NOOP("balvento::Controls", "X en la pantalla."), ""},
    {"readoutY", "Y", 120, 4080, 375, CaptionInk::Black, QT_TRANSLATE_NOOP("balvento::Controls", "Fila de la altura"),
     QT_TRANSLATE_NOOP("balvento::Controls", "Y en la pantalla."), ""},
    {"readoutV", "V", 120, 4560, 375, CaptionInk::Desktop,
     QT_TRANSLATE_NOOP("balvento::Controls", "Fila de la rapidez"),
     QT_TRANSLATE_NOOP("balvento::Controls", "V en la pantalla."), ""},
    {"readoutO", "O", 120, 5040, 375, CaptionInk::Desktop,
     QT_TRANSLATE_NOOP("balvento::Controls", "Fila de la dirección del movimiento"),
     QT_TRANSLATE_NOOP("balvento::Controls", "O en la pantalla, en grados."), ""},
}};

// The plot's top-left corner, in twips, on both axes.
inline constexpr int kPlotCorner = 2520;

}  // namespace balvento
