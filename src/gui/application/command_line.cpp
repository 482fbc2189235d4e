#include "gui/application/command_line.h"

#include <cstdio>
#include <cstdlib>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

namespace balvento {

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Balvento: dos proyectiles, con y sin resistencia del aire.\n"
                       "Con un ARCHIVO de actividad (*.balvento), abre la pantalla de simulación con los "
                       "deslizadores del primer paso de la actividad."));
    // Qt's own options say their help in English; these say it in Spanish.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Muestra esta ayuda y termina."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Muestra la versión del programa y termina."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("ARCHIVO"),
                                 QStringLiteral("La actividad que se abre al empezar (*.balvento)."),
                                 QStringLiteral("[ARCHIVO]"));

    parser.process(arguments);
    if (parser.isSet(help)) parser.showHelp(0);
    if (parser.isSet(version)) parser.showVersion();
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        const QString message = QStringLiteral("%1: se abre una sola actividad; sobra «%2».\n")
                                    .arg(QCoreApplication::applicationName(), files.at(1));
        std::fputs(message.toLocal8Bit().constData(), stderr);
        std::exit(1);
    }
    return {files.isEmpty() ? QString() : files.front()};
}

}  // namespace balvento
