#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/drag_configuration.h"
#include "model/flight_state.h"
#include "model/launch_spec.h"
#include "run/run.h"

// The numbers behind a run's curves: both projectiles' state at round times
// from the earlier launch to t, and at the instants that matter (each launch,
// each highest point, each return to the launch height, t itself), as data;
// and its texts, CSV and tab-separated text for a spreadsheet.
namespace balvento {

// A point of a projectile's path: an instant and the state there.
struct PathPoint {
    double t = 0.0;
    FlightState state{};
};

// The highest point and the return to the launch height of one projectile,
// each where it happens by the end time t.
struct CharacteristicPoints {
    // Launched upwards (Vo * s > 0) and at its top by t: free flight at the
    // model's rise time, to + (Vo * s) / 9.8; linear drag where vy = 0 in
    // closed form, to - (m * L) / C.
    std::optional<PathPoint> highest;
    // After the highest point, back down at its launch height by t: the last
    // instant at which the model's y is not below Yo, found by bisection down
    // to two adjacent doubles, the next of which is below.
    std::optional<PathPoint> back;
};

// Both points of a projectile in flight with free flight or (drag) linear
// drag from its launch until t; its states from stateAt.
CharacteristicPoints characteristicPointsOf(const LaunchSpec& spec, bool drag, std::int16_t t) noexcept;

// The steps between a table's round times, in tenths of a second: 0.1, 0.2,
// 0.5, 1, 2 and 5 s.
inline constexpr std::array<int, 6> kTableIntervals{1, 2, 5, 10, 20, 50};

// A table steps by the first interval whose round times number at most this.
inline constexpr int kMostRoundRows = 40;

// The round times tStart, tStart + h, ... up to t: how many there are.
int roundRowCount(const RunInputs& inputs, int intervalTenths) noexcept;

// The first of kTableIntervals that gives at most kMostRoundRows round rows.
int tableIntervalOf(const RunInputs& inputs) noexcept;

// What happens at an event row's instant.
enum class TableEvent { Launch, Highest, BackToLaunchHeight, End };

struct RowEvent {
    TableEvent kind = TableEvent::End;
    int projectile = 0;  // 1 or 2; 0 for End

    friend bool operator==(const RowEvent&, const RowEvent&) = default;
};

struct TableRow {
    double t = 0.0;
    // One of the round times tStart, tStart + h, ...; otherwise only an
    // event's own instant.
    bool roundTime = false;
    // Projectile 1's and 2's, each as the readout would show it at this instant; none
    // before its launch.
    std::array<std::optional<ShownState>, 2> projectiles{};
    // In the order of TableEvent, projectile 1 before 2; none for a row that
    // is only a round time.
    std::vector<RowEvent> events;
};

struct ValueTable {
    RunInputs inputs;
    DragConfiguration configuration = DragConfiguration::BothFree;
    int intervalTenths = 10;
    // By instant, each instant once: the round times and the events' instants.
    // The first is tStart, the last t.
    std::vector<TableRow> rows;
};

// A table only for a run that draws its curves; otherwise the run's outcome
// says why there is none (refused by the drawing gate, or resistance without
// mass), in the terms the screen tells it in.
struct ValueTableResult {
    RunOutcome outcome;
    std::optional<ValueTable> table;
};

// intervalTenths: one of kTableIntervals, or 0 for tableIntervalOf's.
ValueTableResult valueTableOf(const RunInputs& inputs, int intervalTenths = 0);

// The table's columns: t, then x, y, vx, vy, V and O of projectile 1 and of
// projectile 2, then the event.
enum class TableQuantity { Time, X, Y, Vx, Vy, V, O, Event };

struct TableColumn {
    TableQuantity quantity;
    int projectile;  // 1 or 2; 0 for the time and the event
};

inline constexpr std::size_t kTableColumnCount = 14;

inline constexpr std::array<TableColumn, kTableColumnCount> kTableColumns{{
    {TableQuantity::Time, 0},
    {TableQuantity::X, 1},
    {TableQuantity::Y, 1},
    {TableQuantity::Vx, 1},
    {TableQuantity::Vy, 1},
    {TableQuantity::V, 1},
    {TableQuantity::O, 1},
    {TableQuantity::X, 2},
    {TableQuantity::Y, 2},
    {TableQuantity::Vx, 2},
    {TableQuantity::Vy, 2},
    {TableQuantity::V, 2},
    {TableQuantity::O, 2},
    {TableQuantity::Event, 0},
}};

// The header a spreadsheet shows: "t", "x1", "vy2", "O1", "suceso".
std::string columnSymbol(const TableColumn& column);

// The header in words, as a screen reader says it: "instante", "posición
// horizontal del proyectil 1", "velocidad vertical del proyectil 2", "suceso".
std::string columnName(const TableColumn& column);

// "grados" for the direction; "" for the rest.
std::string columnUnit(const TableColumn& column);

// "lanzamiento 1", "altura máxima 2", "vuelve a la altura de lanzamiento 1",
// "final".
std::string eventText(const RowEvent& event);

// One line of texts per row, kTableColumnCount texts each.
using TextGrid = std::vector<std::vector<std::string>>;

// The texts of every row: t at a round time with as many decimals as the
// interval (one below a second, none from a second on), at an event's own
// instant with two, so that a highest point at 1.443 does not read as the
// round time 1.4 (or 1); the values as the readout writes them,
// with one decimal and the separator given; an empty text for a projectile
// not yet launched; the events joined by "; ".
TextGrid tableTexts(const ValueTable& table, std::string_view decimalSeparator = ".");

// The column symbols, as one line of texts.
std::vector<std::string> headerSymbols();

// ';' between fields where the decimal separator is a comma, ',' elsewhere.
char csvFieldSeparator(std::string_view decimalSeparator) noexcept;

// RFC 4180: fields between the separator, CRLF after every line, a field in
// double quotes (its quotes doubled) when it holds the separator, a quote, CR
// or LF. UTF-8 as the texts are.
std::string csvText(const TextGrid& lines, char fieldSeparator);

// The header symbols and every row, as CSV.
std::string tableCsv(const ValueTable& table, std::string_view decimalSeparator = ".");

// For the clipboard: tabs between fields, LF after every line, no quotes, so
// that a spreadsheet takes numbers written with the user's separator as
// numbers. A tab or line break inside a text becomes a space.
std::string tabSeparatedText(const TextGrid& lines);

}  // namespace balvento
