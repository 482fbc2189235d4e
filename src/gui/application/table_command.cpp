/*
 * Turns the first step of an activity file into a CSV table for the terminal. tableCommand()
 * checks the interval, the file, its contents and the curves in that order, returns at the first
 * failure and writes nothing itself; printTable() does the writing. Intervals are whole tenths of
 * a second, so they compare exactly with kTableIntervals.
 */
#include "gui/application/table_command.h"

#include <cstdio>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include "gui/accessibility/accessible_texts.h"
#include "run/activity.h"
#include "run/slider_table.h"
#include "run/value_table.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace balvento {
namespace {

TableCommandOutput failed(int status, const std::string& message)
{
    return {status, {}, message + "\n"};
}

// "0,1; 0,2; 0,5; 1; 2 y 5"
std::string intervalList(const std::string& separator)
{
    std::string list;
    for (std::size_t i = 0; i < kTableIntervals.size(); ++i) {
        const int tenths = kTableIntervals.at(i);
        // The last item is joined with " y ", the ones between with "; ".
        if (i != 0)
            list += i + 1 == kTableIntervals.size()
                        ? QCoreApplication::translate("balvento::TableCommand", " y ").toStdString()
                        : "; ";
        list += std::to_string(tenths / 10);
        // Whole seconds drop the decimal: 5 tenths give "0,5", 20 give "2".
        if (tenths % 10 != 0) list += separator + std::to_string(tenths % 10);
    }
    return list;
}

}  // namespace

std::optional<int> intervalTenthsOf(const QString& seconds)
{
    // One or two digits, then at most one decimal: "0,50" and ",5" do not match.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})(?:[.,](\\d))?$"));
    const QRegularExpressionMatch match = pattern.match(seconds.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    // "0,5" gives 0 * 10 + 5 = 5; "2" has no second group and gives 20.
    const int tenths = (match.captured(1).toInt() * 10) + (match.hasCaptured(2) ? match.captured(2).toInt() : 0);
    for (const int step : kTableIntervals) {
        if (step == tenths) return tenths;
    }
    return std::nullopt;
}

TableCommandOutput tableCommand(const QString& path, const std::optional<QString>& interval,
                                const std::string& decimalSeparator)
{
    // Stays 0 when no interval was given, which asks valueTableOf() for the table's own.
    int tenths = 0;
    if (interval) {
        const std::optional<int> chosen = intervalTenthsOf(*interval);
        if (!chosen) {
            // Both texts go into one arg() call, so a "%2" typed by the user is not replaced in
            // turn. A long argument is cut to 40 characters.
            return failed(2, QCoreApplication::translate("balvento::TableCommand",
                                                         "El intervalo «%1» no es ninguno de %2 segundos.")
                                 .arg(interval->left(40), QString::fromStdString(intervalList(decimalSeparator)))
                                 .toStdString());
        }
        tenths = *chosen;
    }

    QFile file(path);
    const std::string heading = activity::faultHeading(QFileInfo(path).fileName().toStdString());
    if (!file.exists())
        return failed(1, heading + "\n" + activity::readFailureMessage(activity::ReadFailure::Vanished));
    // Checked before reading, so that a file over the limit is not loaded into memory.
    if (activity::tooLarge(static_cast<std::uintmax_t>(file.size()))) {
        return failed(1, heading + "\n" + activity::tooLargeMessage());
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return failed(1, heading + "\n" + activity::readFailureMessage(activity::ReadFailure::Unreadable));
    }
    const QByteArray bytes = file.readAll();
    const activity::Reading reading =
        activity::parseFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!reading.ok()) {
        std::string message = heading;
        for (const activity::Fault& fault : reading.faults) message += "\n" + fault.message;
        return failed(1, message);
    }

    // front() of an empty list is undefined, so a file without steps ends here with the heading
    // alone.
    if (reading.activity->steps.empty()) return failed(1, heading);
    const RunInputs inputs = runInputsOf(reading.activity->steps.front().sliders);
    const ValueTableResult result = valueTableOf(inputs, tenths);
    if (!result.table) {
        return failed(1, QCoreApplication::translate(
                             "balvento::TableCommand",
                             "El primer paso no dibuja trayectorias, así que no tiene tabla de valores: %1.")
                             .arg(noCurvesReason(result.outcome))
                             .toStdString());
    }
    return {0, tableCsv(*result.table, decimalSeparator), {}};
}

namespace {

void write(std::FILE* stream, const std::string& text)
{
    // The length comes from the string, not from a terminating zero.
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

}  // namespace

int printTable(const CommandLine& line)
{
#ifdef _WIN32
    // The CSV's CRLF as it is, not doubled by the console's text mode.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const TableCommandOutput output =
        tableCommand(line.tableFile, line.interval, QLocale().decimalPoint().toStdString());
    write(stdout, output.out);
    write(stderr, output.errors);
    return output.status;
}

}  // namespace balvento
