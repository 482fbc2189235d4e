#pragma once

#include <optional>
#include <string>

#include <QString>

#include "gui/application/command_line.h"

namespace balvento {

// `balvento --table FILE.balvento [--interval S]`: the table of values of the
// file's first step as CSV, without any window. What it prints and the exit
// status, for main() to write out and for the tests.
struct TableCommandOutput {
    int status = 0;      // 0 printed; 1 a bad file or a run without curves; 2 a bad interval
    std::string out;     // the CSV, for standard output
    std::string errors;  // Spanish sentences, one a line, for standard error
};

// interval: seconds as the user wrote them ("0,5", "0.5", "2"), or none for
// the table's own; the decimal separator of the CSV's numbers is the given
// one (the user's), and its fields are separated as a spreadsheet in that
// locale expects.
TableCommandOutput tableCommand(const QString& path, const std::optional<QString>& interval,
                                const std::string& decimalSeparator);

// The interval in tenths of a second, if it is one of kTableIntervals.
std::optional<int> intervalTenthsOf(const QString& seconds);

// The command line's --table: the CSV written on standard output and the
// reasons on standard error; the exit status.
int printTable(const CommandLine& line);

}  // namespace balvento
