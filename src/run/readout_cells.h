#pragma once

#include <array>
#include <cstddef>

#include "run/run.h"
#include "run/words.h"

// The readout block's eight value labels, each written once: which projectile
// and which quantity it shows, its object name and its place; and the quantities
// themselves, by the caption of their row and in words. The screen, the run,
// what a screen reader reads, the records and the tests all read them here.
namespace balvento {

// The readout's rows, as their captions name them.
enum class ReadoutRow { X, Y, V, O };

struct ReadoutQuantity {
    ReadoutRow row;
    const char* caption;  // the row's caption on the screen
    const char* words;    // what it is, in Spanish, as a screen reader says it ("readout" context)
    const char* unit;     // the unit the teachers' guide gives it, or "" (the same)
};

inline constexpr std::array<ReadoutQuantity, 4> kReadoutQuantities{{
    {ReadoutRow::X, "X", QT_TRANSLATE_NOOP("readout", "posición horizontal"), ""},
    {ReadoutRow::Y, "Y", QT_TRANSLATE_NOOP("readout", "altura"), ""},
    {ReadoutRow::V, "V", QT_TRANSLATE_NOOP("readout", "rapidez"), ""},
    {ReadoutRow::O, "O", QT_TRANSLATE_NOOP("readout", "dirección"), QT_TRANSLATE_NOOP("readout", "grados")},
}};

struct ReadoutCell {
    ReadoutLabel label;
    int projectile;  // 1 or 2
    ReadoutRow row;
    const char* name;  // the label's object name
    // Where the box stands on the simulation screen, in twips; all are
    // kRowHeight high.
    int x;
    int y;
    int width;
};

// The height of every slider, label and value box of the simulation screen's
// rows, in twips.
inline constexpr int kRowHeight = 255;

// In the order of ReadoutLabel: projectile 1's column, then projectile 2's,
// each row by row. The layout's boxes (615 and 735 twips wide, projectile 2's
// at x 1560) do not hold "-7510,0" at the screen's own size: both columns are
// 780 wide, and projectile 2's stands further right, in the gap before the plot.
inline constexpr std::array<ReadoutCell, 8> kReadoutCells{{
    {ReadoutLabel::Label27, 1, ReadoutRow::X, "Label27", 720, 3600, 780},
    {ReadoutLabel::Label28, 1, ReadoutRow::Y, "Label28", 720, 4080, 780},
    {ReadoutLabel::Label29, 1, ReadoutRow::V, "Label29", 720, 4560, 780},
    {ReadoutLabel::Label30, 1, ReadoutRow::O, "Label30", 720, 5040, 780},
    {ReadoutLabel::Label35, 2, ReadoutRow::X, "Label35", 1620, 3600, 780},
    {ReadoutLabel::Label36, 2, ReadoutRow::Y, "Label36", 1620, 4080, 780},
    {ReadoutLabel::Label37, 2, ReadoutRow::V, "Label37", 1620, 4560, 780},
    {ReadoutLabel::Label38, 2, ReadoutRow::O, "Label38", 1620, 5040, 780},
}};

constexpr const ReadoutCell& cellOf(ReadoutLabel label) noexcept
{
    return kReadoutCells[static_cast<std::size_t>(label)];
}

constexpr const ReadoutQuantity& quantityOf(ReadoutRow row) noexcept
{
    return kReadoutQuantities[static_cast<std::size_t>(row)];
}

// The label that shows this quantity of this projectile (1 or 2).
constexpr ReadoutLabel readoutLabelOf(int projectile, ReadoutRow row) noexcept
{
    for (const ReadoutCell& cell : kReadoutCells) {
        if (cell.projectile == projectile && cell.row == row) return cell.label;
    }
    return ReadoutLabel::Label27;
}

constexpr ReadoutRow readoutRowOf(ReadoutLabel label) noexcept
{
    return cellOf(label).row;
}

// The simulation screen's stops of the Tab key, in order: the sliders row by
// row as they stand, then the two commands, the readout and the plot.
inline constexpr std::array<const char*, 19> kTabOrder{
    "HScroll1",  "HScroll3", "HScroll5",  "HScroll7",     "HScroll9",  "HScroll2",  "HScroll4",
    "HScroll6",  "HScroll8", "HScroll10", "HScroll11",    "HScroll13", "HScroll15", "HScroll14",
    "HScroll12", "Command1", "Command4",  "readoutGroup", "Picture1"};

}  // namespace balvento
