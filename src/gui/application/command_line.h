#pragma once

#include <optional>

#include <QString>
#include <QStringList>

namespace balvento {

// What the command line asks for: balvento [--help] [--version] [ARCHIVO],
// or balvento --table ARCHIVO [--interval S].
struct CommandLine {
    QString activityFile;  // empty when none is named
    // --table: the activity whose first step's table is printed as CSV;
    // empty when not asked for.
    QString tableFile;
    // --interval: the seconds between the table's rows, as written.
    std::optional<QString> interval;
};

// Whether the arguments ask for something answered on the terminal alone
// (--table, --interval, --help, --version), which main() then does with a
// QCoreApplication and no display.
bool answersWithoutWindow(int argc, const char* const* argv);

// Reads the program's arguments. --help and --version print their text and
// end the program, as does a mistake, with its message and status 1.
// A new option is one QCommandLineOption in command_line.cpp and one field
// here.
CommandLine readCommandLine(const QStringList& arguments);

}  // namespace balvento
