#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "run/activity.h"

class QMimeData;

// Activities as the screens meet them: read from a file or a page's link,
// their faults as one message, the guide's activities that come with the
// program, and the sentence that tells which step is on the sliders.
namespace balvento {

// An activity that opened, or the message that says why it did not: the
// heading that names its source, then one line per fault.
struct OpenedActivity {
    std::optional<activity::Activity> activity;
    QString heading;     // the source named, and that nothing changed
    QStringList faults;  // each a whole sentence that starts with its line

    bool ok() const noexcept { return activity.has_value(); }
};

// Reads the file at path: refused unread when it is larger than an activity
// can be, and read through the activity reader otherwise.
OpenedActivity readActivityFile(const QString& path);
// The same for text already read, as the browser's file picker gives it.
OpenedActivity readActivityText(const QByteArray& text, const QString& fileName);
// A page's link fragment, with or without its '#'.
OpenedActivity readActivityLink(const QByteArray& fragment);

// The one local file a drag carries, or nothing.
QString droppedActivityFile(const QMimeData* data);

// The folder of the guide's activities that come with the program: beside
// it, "actividades" (Windows, the build tree), in the share folder above it,
// "../share/balvento/actividades" (Linux), or in a page's own file system,
// "/actividades". Empty when none holds one.
QString builtInActivityFolder();

struct BuiltInActivity {
    QString path;
    activity::Activity activity;
};
// The guide's activities in that folder, in the order of their numbers
// (actividad-N-NAME.balvento); a file that does not read is left out.
std::vector<BuiltInActivity> builtInActivities();

// What the status bar and a screen reader are told of the step on the
// sliders: "Actividad 1: .... Paso 2 de 3. Title of the step."
// An activity without a title is called by its source, as "Actividad
// «clase.balvento»".
QString stepSentence(const activity::Activity& activity, std::size_t step, const QString& source);

// Writes text to path whole or not at all (a temporary file renamed when
// complete); on failure the message to show, empty on success.
QString writeActivityFile(const QString& path, const QByteArray& text);

}  // namespace balvento
