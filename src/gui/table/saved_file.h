#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace balvento {

// What the program writes, the table's CSV and the plot's picture: written
// whole or not at all, through a temporary file renamed over the old one
// (QSaveFile), so that a failed write leaves an old file as it was. Returns
// the reason of a failure as a Spanish sentence, or an empty string.
QString saveWhole(const QString& path, const QByteArray& bytes);

// The sentence that tells a failed save: what was not saved, where, why, and
// that the old file is whole.
QString saveFailureText(const QString& what, const QString& path, const QString& reason);

// Asks where to save (on the desktop a file dialog, opening in the user's
// Documents folder with the file name given) and saves there; in the browser
// the bytes are downloaded under that name. A failure is told in a message
// box over the parent that does not block. `what` names the thing saved, as
// "la tabla de valores".
void saveWithDialog(QWidget* parent, const QString& caption, const QString& fileName, const QString& filter,
                    const QByteArray& bytes, const QString& what);

// The message box over the parent, not blocking: a failure to save.
void tellSaveFailure(QWidget* parent, const QString& text);

}  // namespace balvento
