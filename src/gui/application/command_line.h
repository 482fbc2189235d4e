#pragma once

#include <QString>
#include <QStringList>

namespace balvento {

// What the command line asks for: balvento [--help] [--version] [ARCHIVO].
struct CommandLine {
    QString activityFile;  // empty when none is named
};

// Reads the program's arguments. --help and --version print their text and
// end the program, as does a mistake, with its message and status 1.
// A new option is one QCommandLineOption in command_line.cpp and one field
// here.
CommandLine readCommandLine(const QStringList& arguments);

}  // namespace balvento
