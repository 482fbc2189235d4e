/*
 * Turns the arguments into a CommandLine in two stages. answersWithoutWindow() scans the raw argv
 * without any Qt object, so it can run before the kind of application object is chosen;
 * readCommandLine() then parses in full with QCommandLineParser. Help, version and mistakes end
 * the process inside readCommandLine(), so a caller that gets a result has at most one positional
 * file, and an interval only together with --table.
 */
#include "gui/application/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

namespace balvento {

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "balvento::CommandLine", "Balvento: dos proyectiles, con y sin resistencia del aire.\n"
                                 "Con un ARCHIVO de actividad (*.balvento), abre la pantalla de simulación con los "
                                 "deslizadores del primer paso de la actividad."));
    // Qt's own options say their help in English; these say it in the program's language.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("balvento::CommandLine", "Muestra esta ayuda y termina."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("balvento::CommandLine", "Muestra la versión del programa y termina."));
    const QCommandLineOption table(
        QStringLiteral("table"),
        QCoreApplication::translate("balvento::CommandLine",
                                    "Escribe en la salida estándar, como CSV, la tabla de valores del "
                                    "primer paso de la actividad ARCHIVO, sin abrir ninguna ventana."),
        QCoreApplication::translate("balvento::CommandLine", "ARCHIVO"));
    const QCommandLineOption interval(
        QStringLiteral("interval"),
        QCoreApplication::translate("balvento::CommandLine",
                                    "Con --table: los segundos entre filas, 0,1; 0,2; 0,5; 1; 2 o 5 "
                                    "(sin él, el primero que da 40 filas o menos)."),
        QStringLiteral("S"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(table);
    parser.addOption(interval);
    parser.addPositionalArgument(
        QCoreApplication::translate("balvento::CommandLine", "ARCHIVO"),
        QCoreApplication::translate("balvento::CommandLine", "La actividad que se abre al empezar (*.balvento)."),
        QCoreApplication::translate("balvento::CommandLine", "[ARCHIVO]"));

    // Ends the program with status 1 on an unknown option or a missing value. Help and version
    // were added as plain options, so process() does not answer them; the next two lines do, ahead
    // of the file checks: "--help a b" still prints the help.
    parser.process(arguments);
    if (parser.isSet(help)) parser.showHelp(0);
    if (parser.isSet(version)) parser.showVersion();
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        // Both values go into one arg() call, so a "%1" inside the file's name is not replaced in
        // turn.
        const QString message =
            QCoreApplication::translate("balvento::CommandLine", "%1: se abre una sola actividad; sobra «%2».\n")
                .arg(QCoreApplication::applicationName(), files.at(1));
        std::fputs(message.toLocal8Bit().constData(), stderr);
        std::exit(1);
    }
    if (parser.isSet(interval) && !parser.isSet(table)) {
        const QString message = QCoreApplication::translate("balvento::CommandLine", "%1: --interval va con --table.\n")
                                    .arg(QCoreApplication::applicationName());
        std::fputs(message.toLocal8Bit().constData(), stderr);
        std::exit(1);
    }
    // The file after --table is that option's value, not a positional argument: "--table
    // a.balvento" leaves activityFile empty.
    CommandLine line{files.isEmpty() ? QString() : files.front(), parser.value(table), std::nullopt};
    // Kept optional so that "--interval=", given but empty, differs from no interval at all. The
    // text is passed on unchecked.
    if (parser.isSet(interval)) line.interval = parser.value(interval);
    return line;
}

bool answersWithoutWindow(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        for (const char* option : {"--table", "--interval", "-h", "--help", "-v", "--version"}) {
            const std::size_t length = std::strlen(option);
            // The option must end the argument or be followed by "=": "--table=a.balvento"
            // matches, "--tables" does not.
            if (std::strncmp(argument, option, length) == 0 && (argument[length] == '\0' || argument[length] == '=')) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace balvento
