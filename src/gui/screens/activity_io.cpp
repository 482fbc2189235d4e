/*
 * Turns files, raw text and link fragments into an OpenedActivity, and finds, describes and writes
 * activities. readActivityFile() checks the file and passes its bytes to readActivityText(); that
 * and readActivityLink() call the parser and let fromReading() turn the result into an activity or
 * a heading with faults. builtInActivities() reads the files of the folder that
 * builtInActivityFolder() picks through the same path. The functions keep no state between calls,
 * and failures come back as text for the caller to show.
 */
#include "gui/screens/activity_io.h"

#include <algorithm>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include "run/words.h"

namespace balvento {
namespace {

QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// The empty activity is what makes ok() false for the caller.
OpenedActivity refused(const QString& heading, const QStringList& faults)
{
    return {std::nullopt, heading, faults};
}

OpenedActivity fromReading(activity::Reading reading, const QString& heading)
{
    if (reading.ok()) return {std::move(reading.activity), {}, {}};
    QStringList faults;
    for (const activity::Fault& fault : reading.faults) faults << fromUtf8(fault.message);
    return refused(heading, faults);
}

QString fileHeading(const QString& fileName)
{
    return fromUtf8(activity::faultHeading(fileName.toStdString()));
}

// A sentence ends in its own stop, or gets one.
QString asSentence(const QString& text)
{
    static const QString stops = QStringLiteral(".!?…");
    if (!text.isEmpty() && stops.contains(text.back())) return text;
    return text + QLatin1Char('.');
}

// The number N of actividad-N-NAME.balvento; 0 for any other name.
int activityNumber(const QString& fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^actividad-([0-9]+)-"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

}  // namespace

// The checks run from cheapest to dearest, and each failure has its own message: missing, too
// large, unreadable, and last the parser's own faults.
OpenedActivity readActivityFile(const QString& path)
{
    const QFileInfo info(path);
    const QString heading = fileHeading(info.fileName());
    if (!info.exists()) {
        return refused(heading, {fromUtf8(activity::readFailureMessage(activity::ReadFailure::Vanished))});
    }
    // Refused before it is read: a large file is no activity, whatever it holds.
    if (activity::tooLarge(static_cast<std::uintmax_t>(info.size()))) {
        return refused(heading, {fromUtf8(activity::tooLargeMessage())});
    }
    QFile file(path);
    // A folder also passes exists(), so isFile() turns it away here, as unreadable.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        return refused(heading, {fromUtf8(activity::readFailureMessage(activity::ReadFailure::Unreadable))});
    }
    // One byte more than an activity may hold: a file that grew since its
    // size was taken is still refused whole by the reader.
    const QByteArray text = file.read(static_cast<qint64>(activity::kMaxBytes) + 1);
    // read() returns an empty array on an error as well as for an empty file; error() tells the
    // two apart, so that a failed read is not parsed as empty text.
    if (file.error() != QFileDevice::NoError) {
        return refused(heading, {fromUtf8(activity::readFailureMessage(activity::ReadFailure::Unreadable))});
    }
    return readActivityText(text, info.fileName());
}

OpenedActivity readActivityText(const QByteArray& text, const QString& fileName)
{
    const QString heading = fileHeading(fileName);
    if (activity::tooLarge(static_cast<std::uintmax_t>(text.size()))) {
        return refused(heading, {fromUtf8(activity::tooLargeMessage())});
    }
    return fromReading(activity::parseFile(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))),
                       heading);
}

OpenedActivity readActivityLink(const QByteArray& fragment)
{
    return fromReading(
        activity::parseLink(std::string_view(fragment.constData(), static_cast<std::size_t>(fragment.size()))),
        fromUtf8(activity::linkFaultHeading()));
}

QString droppedActivityFile(const QMimeData* data)
{
    // Two or more files, a web address or plain text give an empty path, which callers take as
    // nothing to open. Whether the file exists is left to readActivityFile().
    if (data == nullptr || data->urls().size() != 1 || !data->urls().front().isLocalFile()) return {};
    return data->urls().front().toLocalFile();
}

QString builtInActivityFolder()
{
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList places{QStringLiteral("actividades"), QStringLiteral("../share/balvento/actividades")};
#ifdef Q_OS_WASM
    // In a page the files are part of the program (--embed-file).
    places << QStringLiteral("/actividades");
#endif
    // The program's language's own copies, titled in it, in a folder of
    // their own; Spanish's in the folder itself.
    const QString language = QString::fromStdString(words::language());
    // The first place that is a folder wins, even if it holds no activities. Relative places are
    // resolved against the program's own folder, not the working directory; an absolute one is
    // used as it stands.
    for (const QString& place : places) {
        const QFileInfo folder(program.filePath(place));
        if (!folder.isDir()) continue;
        const QFileInfo translated(QDir(folder.absoluteFilePath()).filePath(language));
        if (translated.isDir()) return QDir::cleanPath(translated.absoluteFilePath());
        return QDir::cleanPath(folder.absoluteFilePath());
    }
    return {};
}

std::vector<BuiltInActivity> builtInActivities()
{
    std::vector<BuiltInActivity> found;
    const QString folder = builtInActivityFolder();
    if (folder.isEmpty()) return found;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("actividad-*.balvento")}, QDir::Files)) {
        // The wildcard above also lets through names without a number, such as
        // "actividad-uno.balvento"; they give 0 and are skipped, as is a number too large for an
        // int.
        if (activityNumber(name) == 0) continue;
        OpenedActivity opened = readActivityFile(dir.filePath(name));
        if (opened.ok()) found.push_back({dir.filePath(name), std::move(*opened.activity)});
    }
    // entryList() sorts by name, which puts "actividad-10-" before "actividad-2-"; comparing the
    // numbers puts 2 first.
    std::sort(found.begin(), found.end(), [](const BuiltInActivity& a, const BuiltInActivity& b) {
        return activityNumber(QFileInfo(a.path).fileName()) < activityNumber(QFileInfo(b.path).fileName());
    });
    return found;
}

// Step 1 of three, with the titles "Ondas" and "¿Qué cambia?", gives in Spanish "Ondas. Paso 2 de
// 3. ¿Qué cambia?". With a single step the count is left out. step counts from 0 and must be below
// the number of steps, or at() throws.
QString stepSentence(const activity::Activity& activity, std::size_t step, const QString& source)
{
    QString sentence = asSentence(activity.title.empty()
                                      ? QCoreApplication::translate("balvento::ActivityIo", "Actividad %1").arg(source)
                                      : fromUtf8(activity.title));
    const std::size_t count = activity.steps.size();
    if (count > 1) {
        sentence = QCoreApplication::translate("balvento::ActivityIo", "%1 Paso %2 de %3.")
                       .arg(sentence)
                       .arg(step + 1)
                       .arg(count);
    }
    const std::string& title = activity.steps.at(step).title;
    if (!title.empty()) sentence += QLatin1Char(' ') + asSentence(fromUtf8(title));
    return sentence;
}

QString writeActivityFile(const QString& path, const QByteArray& text)
{
    QSaveFile file(path);
    // The order matters: commit() is reached only after every byte was accepted, and only it
    // replaces the file at path. On an earlier failure QSaveFile discards its temporary file when
    // destroyed.
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit()) return {};
    return QCoreApplication::translate(
               "balvento::ActivityIo",
               "No se ha guardado la actividad en «%1»: no se ha podido escribir (no hay permiso para "
               "escribir en esa carpeta o el disco está lleno). Si el archivo ya existía, sigue como "
               "estaba.")
        .arg(QFileInfo(path).fileName());
}

}  // namespace balvento
