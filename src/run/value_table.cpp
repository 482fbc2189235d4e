/*
 * Builds a table of both projectiles' states over a run and turns it into texts. valueTableOf
 * gathers the evenly spaced instants and those of the events, sorts them by time, merges equal
 * ones into one row and computes each launched projectile's state there. tableTexts then writes
 * the rows as cells in the order of kTableColumns, the order headerSymbols also follows, and
 * csvText or tabSeparatedText joins such cells into one text. characteristicPointsOf supplies the
 * highest point and the return to launch height.
 */
#include "run/value_table.h"

#include <algorithm>
#include <cmath>

#include "model/angle.h"
#include "model/free_flight.h"
#include "model/linear_drag.h"
#include "plot/number_text.h"
#include "run/readout_cells.h"
#include "run/words.h"

namespace balvento {
namespace {

// The instant of the highest point of a projectile launched upwards.
std::optional<double> highestInstant(const LaunchSpec& spec, bool drag, std::int16_t t) noexcept
{
    // A launch with Vo 0, or one that is flat or downward, has no highest point of this kind. The
    // instant returned for the others may lie after t; characteristicPointsOf checks that.
    if (!(spec.Vo * AngleTerms(spec.Oo).s > 0.0)) return std::nullopt;
    return drag ? LinearDrag::apex(spec).tApex : FreeFlight::apex(spec, t).tApex;
}

// Between lo, not below the launch height, and hi, below it: halved until
// the two are adjacent doubles. Returns lo.
double lastNotBelow(const LaunchSpec& spec, bool drag, double lo, double hi) noexcept
{
    // The bracket holds throughout: lo is never below the launch height, hi always is. From lo 2
    // and hi 6 the middle is 4, which replaces lo when the height there is at least Yo and hi
    // otherwise. No tolerance is needed, because the middle of two adjacent doubles rounds to one
    // of them and ends the loop.
    for (;;) {
        const double mid = lo + ((hi - lo) / 2.0);
        if (mid <= lo || mid >= hi) return lo;
        (stateAt(spec, drag, mid).y >= spec.Yo ? lo : hi) = mid;
    }
}

// With a start at 2, an interval of 5 tenths and k 3 this is (20 + 15) / 10.0 = 3.5.
double roundTime(const RunInputs& inputs, int intervalTenths, int k) noexcept
{
    // In tenths, a whole number: the division gives the double nearest the
    // round time.
    return ((10 * tStart(inputs)) + (k * intervalTenths)) / 10.0;
}

// Every row's instant and events, before the values.
struct Instant {
    double t;
    std::vector<RowEvent> events;
    bool round = false;
};

// Not round in itself: an event that falls on a round time gets the flag when valueTableOf merges
// the two.
void addEvent(std::vector<Instant>& instants, double t, RowEvent event)
{
    instants.push_back({t, {event}, false});
}

std::string wholeNumberText(double value)
{
    // Ties to even, as the one-decimal texts round; t is never negative.
    return std::to_string(static_cast<long long>(std::nearbyint(value)));
}

// Only the event column's symbol is a word to translate; columnSymbol passes that one through
// words::say and uses the others as they stand.
const char* quantitySymbol(TableQuantity quantity) noexcept
{
    switch (quantity) {
    case TableQuantity::Time:
        return "t";
    case TableQuantity::X:
        return "x";
    case TableQuantity::Y:
        return "y";
    case TableQuantity::Vx:
        return "vx";
    case TableQuantity::Vy:
        return "vy";
    case TableQuantity::V:
        return "V";
    case TableQuantity::O:
        return "O";
    case TableQuantity::Event:
        break;
    }
    return QT_TRANSLATE_NOOP("valueTable", "suceso");
}

// These are source texts of the "readout" context, where columnName looks them up. The four
// quantities the readout shows take their words from its own table, so both name them alike.
const char* quantityWords(TableQuantity quantity) noexcept
{
    switch (quantity) {
    case TableQuantity::Time:
        return QT_TRANSLATE_NOOP("readout", "instante");
    case TableQuantity::X:
        return quantityOf(ReadoutRow::X).words;
    case TableQuantity::Y:
        return quantityOf(ReadoutRow::Y).words;
    case TableQuantity::Vx:
        return QT_TRANSLATE_NOOP("readout", "velocidad horizontal");
    case TableQuantity::Vy:
        return QT_TRANSLATE_NOOP("readout", "velocidad vertical");
    case TableQuantity::V:
        return quantityOf(ReadoutRow::V).words;
    case TableQuantity::O:
        return quantityOf(ReadoutRow::O).words;
    case TableQuantity::Event:
        break;
    }
    return QT_TRANSLATE_NOOP("readout", "suceso");
}

// Time and Event belong to no projectile's state; tableTexts writes those columns itself and does
// not ask for them here.
double valueOf(const ShownState& shown, TableQuantity quantity) noexcept
{
    switch (quantity) {
    case TableQuantity::X:
        return shown.state.x;
    case TableQuantity::Y:
        return shown.state.y;
    case TableQuantity::Vx:
        return shown.state.vx;
    case TableQuantity::Vy:
        return shown.state.vy;
    case TableQuantity::V:
        return shown.V;
    case TableQuantity::O:
        return shown.O;
    case TableQuantity::Time:
    case TableQuantity::Event:
        break;
    }
    return 0.0;
}

// The separator in use decides: "3,5" needs quotes between commas but none between semicolons.
bool needsQuotes(const std::string& field, char separator) noexcept
{
    return field.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string::npos;
}

}  // namespace

// A highest point exactly at t still counts. The return is looked for only after a highest point
// was found, and only when the projectile is strictly below Yo at t, because the search needs an
// upper end below the launch height.
CharacteristicPoints characteristicPointsOf(const LaunchSpec& spec, bool drag, std::int16_t t) noexcept
{
    CharacteristicPoints points;
    const std::optional<double> top = highestInstant(spec, drag, t);
    if (!top || *top > t) return points;
    points.highest = PathPoint{*top, stateAt(spec, drag, *top)};
    if (!(stateAt(spec, drag, t).y < spec.Yo)) return points;
    // At the launch itself y is Yo exactly; the top is higher but for the
    // last bits.
    const double from = points.highest->state.y >= spec.Yo ? *top : static_cast<double>(spec.to);
    // The search gives the last instant found not below the launch height, so the point stored is
    // at Yo or a hair above it.
    const double back = lastNotBelow(spec, drag, from, t);
    points.back = PathPoint{back, stateAt(spec, drag, back)};
    return points;
}

// The first row is at the start, hence the + 1, and the division drops a last partial step: from 0
// to 1 by 3 tenths gives 10 / 3 + 1 = 4 rows, at 0, 0.3, 0.6 and 0.9. The interval must not be 0.
int roundRowCount(const RunInputs& inputs, int intervalTenths) noexcept
{
    return ((10 * (inputs.t - tStart(inputs))) / intervalTenths) + 1;
}

// The first interval in the order of kTableIntervals that keeps within kMostRoundRows wins; when
// none does, the last one is taken however many rows it gives.
int tableIntervalOf(const RunInputs& inputs) noexcept
{
    for (const int tenths : kTableIntervals) {
        if (roundRowCount(inputs, tenths) <= kMostRoundRows) return tenths;
    }
    return kTableIntervals.back();
}

ValueTableResult valueTableOf(const RunInputs& inputs, int intervalTenths)
{
    ValueTableResult result;
    result.outcome = outcomeOf(inputs);
    // Without a drawn run there may be no configuration to compute states with, so the caller gets
    // the outcome and no table.
    if (result.outcome.result != RunResult::Drawn) return result;

    ValueTable table;
    table.inputs = inputs;
    table.configuration = *selectDragConfiguration(inputs);
    // An interval of 0 asks for the automatic choice.
    table.intervalTenths = intervalTenths == 0 ? tableIntervalOf(inputs) : intervalTenths;
    const std::array<const LaunchSpec*, 2> specs{&inputs.first, &inputs.second};
    const std::array<bool, 2> drag{firstHasDrag(table.configuration), secondHasDrag(table.configuration)};

    std::vector<Instant> instants;
    const int roundRows = roundRowCount(inputs, table.intervalTenths);
    for (int k = 0; k < roundRows; ++k) instants.push_back({roundTime(inputs, table.intervalTenths, k), {}, true});
    for (int p = 0; p < 2; ++p) {
        const int projectile = p + 1;
        addEvent(instants, specs[p]->to, {TableEvent::Launch, projectile});
        const CharacteristicPoints points = characteristicPointsOf(*specs[p], drag[p], inputs.t);
        if (points.highest) addEvent(instants, points.highest->t, {TableEvent::Highest, projectile});
        if (points.back) addEvent(instants, points.back->t, {TableEvent::BackToLaunchHeight, projectile});
    }
    // The end belongs to both projectiles, hence number 0. It also gives the table a row at t when
    // the interval does not land there.
    addEvent(instants, inputs.t, {TableEvent::End, 0});

    // The merging below compares each instant with the last row only, so equal times must stand
    // side by side.
    std::stable_sort(instants.begin(), instants.end(), [](const Instant& a, const Instant& b) { return a.t < b.t; });
    for (const Instant& instant : instants) {
        // Equality is exact. A launch at 2 joins the round row 20 / 10.0, while a highest point a
        // hair later gets a row of its own.
        if (table.rows.empty() || table.rows.back().t != instant.t) {
            TableRow row;
            row.t = instant.t;
            for (int p = 0; p < 2; ++p) {
                // Before its launch a projectile has no state, and its cells stay empty: with
                // launches at 3 and 7, the rows before 7 show only the first.
                if (instant.t >= specs[p]->to) {
                    row.projectiles[p] = shownStateOf(stateAt(*specs[p], drag[p], instant.t), drag[p]);
                }
            }
            table.rows.push_back(std::move(row));
        }
        // One round instant is enough to make the merged row round, whichever came first.
        table.rows.back().roundTime = table.rows.back().roundTime || instant.round;
        auto& events = table.rows.back().events;
        events.insert(events.end(), instant.events.begin(), instant.events.end());
    }
    for (TableRow& row : table.rows) {
        // Fixes the order of simultaneous events: by kind as TableEvent numbers them, then
        // projectile 1 before 2.
        std::sort(row.events.begin(), row.events.end(), [](const RowEvent& a, const RowEvent& b) {
            return a.kind != b.kind ? a.kind < b.kind : a.projectile < b.projectile;
        });
    }
    result.table = std::move(table);
    return result;
}

// Projectile 0 marks a column shared by both, which gets no number: "t", but "x1" and "x2".
std::string columnSymbol(const TableColumn& column)
{
    std::string symbol = column.quantity == TableQuantity::Event
                             ? words::say("valueTable", quantitySymbol(column.quantity))
                             : quantitySymbol(column.quantity);
    if (column.projectile != 0) symbol += std::to_string(column.projectile);
    return symbol;
}

// The name and the number fill one translated phrase, as in "altura del proyectil 1", so a
// translation can change their order.
std::string columnName(const TableColumn& column)
{
    const std::string name = words::say("readout", quantityWords(column.quantity));
    if (column.projectile == 0) return name;
    return words::say("valueTable", QT_TRANSLATE_NOOP("valueTable", "%1 del proyectil %2"),
                      {name, std::to_string(column.projectile)});
}

std::string columnUnit(const TableColumn& column)
{
    return column.quantity == TableQuantity::O ? words::say("readout", quantityOf(ReadoutRow::O).unit) : "";
}

std::string eventText(const RowEvent& event)
{
    const std::string projectile = std::to_string(event.projectile);
    switch (event.kind) {
    case TableEvent::Launch:
        return words::say("valueTable", QT_TRANSLATE_NOOP("valueTable", "lanzamiento %1"), {projectile});
    case TableEvent::Highest:
        return words::say("valueTable", QT_TRANSLATE_NOOP("valueTable", "altura máxima %1"), {projectile});
    case TableEvent::BackToLaunchHeight:
        return words::say("valueTable", QT_TRANSLATE_NOOP("valueTable", "vuelve a la altura de lanzamiento %1"),
                          {projectile});
    case TableEvent::End:
        break;
    }
    return words::say("valueTable", QT_TRANSLATE_NOOP("valueTable", "final"));
}

TextGrid tableTexts(const ValueTable& table, std::string_view decimalSeparator)
{
    const bool tenths = table.intervalTenths < 10;
    TextGrid lines;
    lines.reserve(table.rows.size());
    for (const TableRow& row : table.rows) {
        std::vector<std::string> line;
        line.reserve(kTableColumnCount);
        for (const TableColumn& column : kTableColumns) {
            if (column.quantity == TableQuantity::Time) {
                // Two decimals here, since an event can fall between round times.
                if (!row.roundTime) {
                    line.push_back(fixedText(row.t, 2, decimalSeparator));
                } else {
                    line.push_back(tenths ? numberText(row.t, decimalSeparator) : wholeNumberText(row.t));
                }
            } else if (column.quantity == TableQuantity::Event) {
                std::string events;
                for (const RowEvent& event : row.events) {
                    if (!events.empty()) events += "; ";
                    events += eventText(event);
                }
                line.push_back(std::move(events));
            } else {
                // Columns count projectiles from 1 and the array from 0; the shared columns, with
                // projectile 0, must be handled before this point.
                const auto& shown = row.projectiles.at(static_cast<std::size_t>(column.projectile - 1));
                line.push_back(shown ? numberText(valueOf(*shown, column.quantity), decimalSeparator) : "");
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> headerSymbols()
{
    std::vector<std::string> symbols;
    symbols.reserve(kTableColumnCount);
    for (const TableColumn& column : kTableColumns) symbols.push_back(columnSymbol(column));
    return symbols;
}

// A decimal comma would clash with a comma between fields, so the semicolon takes its place.
char csvFieldSeparator(std::string_view decimalSeparator) noexcept
{
    return decimalSeparator == "," ? ';' : ',';
}

std::string csvText(const TextGrid& lines, char fieldSeparator)
{
    std::string csv;
    for (const std::vector<std::string>& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i != 0) csv += fieldSeparator;
            const std::string& field = line[i];
            if (!needsQuotes(field, fieldSeparator)) {
                csv += field;
                continue;
            }
            csv += '"';
            for (const char c : field) {
                // A quote inside a quoted field is doubled: a"b is written as "a""b".
                if (c == '"') csv += '"';
                csv += c;
            }
            csv += '"';
        }
        csv += "\r\n";
    }
    return csv;
}

std::string tableCsv(const ValueTable& table, std::string_view decimalSeparator)
{
    TextGrid lines = tableTexts(table, decimalSeparator);
    lines.insert(lines.begin(), headerSymbols());
    return csvText(lines, csvFieldSeparator(decimalSeparator));
}

// There is no quoting here, so a tab or line break inside a cell becomes a space; left in, it
// would start a new cell or row.
std::string tabSeparatedText(const TextGrid& lines)
{
    std::string text;
    for (const std::vector<std::string>& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i != 0) text += '\t';
            for (const char c : line[i]) text += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
        }
        text += '\n';
    }
    return text;
}

}  // namespace balvento
