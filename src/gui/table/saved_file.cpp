/*
 * Turns a block of bytes into a file, or a failure into a Spanish message. On the desktop
 * saveWithDialog() gets a path from the user and passes it to saveWhole(), where an empty reason
 * means success; another reason goes through saveFailureText() to tellSaveFailure(). In a browser
 * build the bytes become a download and that chain is not entered. Nothing is kept between calls.
 */
#include "gui/table/saved_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>

namespace balvento {
namespace {

// The reason is a clause in lower case with no full stop, because saveFailureText() sets it after
// a colon and closes the sentence itself.
QString reasonOf(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return QCoreApplication::translate(
            "balvento::SavedFile", "no se ha podido crear el archivo en esa carpeta: puede que no exista o que no haya "
                                   "permiso para escribir en ella");
    case QFileDevice::RenameError:
        return QCoreApplication::translate("balvento::SavedFile",
                                           "no se ha podido poner el archivo nuevo en lugar del anterior");
    default:
        break;
    }
    return QCoreApplication::translate("balvento::SavedFile",
                                       "no se ha podido escribir entero: puede que el disco esté lleno o haya fallado");
}

}  // namespace

QString saveWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that write() says how much reached the file: through
    // the buffer a short write (a full disk, a size limit) was found to pass
    // unnoticed in commit(), leaving a cut file in the old one's place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return reasonOf(file.error());
    if (file.write(bytes) != bytes.size()) {
        // Taken before cancelWriting(), so that the reason told is the write's own.
        const QFileDevice::FileError error = file.error();
        // The bytes so far are in the temporary file; cancelled, they never take the place of the
        // file at path.
        file.cancelWriting();
        return reasonOf(error == QFileDevice::NoError ? QFileDevice::WriteError : error);
    }
    // Until commit() succeeds the new content is not under the name asked for, so its failure
    // counts as a failed save too.
    if (!file.commit()) return reasonOf(file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error());
    return {};
}

QString saveFailureText(const QString& what, const QString& path, const QString& reason)
{
    // The three texts go in through one arg() call, so that a "%1" within a file name is not taken
    // for a placeholder.
    return QCoreApplication::translate(
               "balvento::SavedFile",
               "No se ha guardado %1 en «%2»: %3. Si ya había un archivo con ese nombre, sigue como "
               "estaba.")
        .arg(what, QDir::toNativeSeparators(path), reason);
}

void tellSaveFailure(QWidget* parent, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning,
                                QCoreApplication::translate("balvento::SavedFile", "Balvento. No se ha guardado."),
                                text, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("saveFailure"));
    // open() returns at once and the box outlives this function, so it deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

void saveWithDialog(QWidget* parent, const QString& caption, const QString& fileName, const QString& filter,
                    const QByteArray& bytes, const QString& what)
{
#ifdef Q_OS_WASM
    // A page cannot write the user's files: the browser downloads them.
    Q_UNUSED(caption)
    Q_UNUSED(filter)
    Q_UNUSED(what)
    Q_UNUSED(parent)
    QFileDialog::saveFileContent(bytes, fileName);
#else
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString start = documents.isEmpty() ? fileName : QDir(documents).filePath(fileName);
    const QString path = QFileDialog::getSaveFileName(parent, caption, start, filter);
    // An empty path means the dialog was cancelled: nothing is written and nothing is told.
    if (path.isEmpty()) return;
    const QString reason = saveWhole(path, bytes);
    if (!reason.isEmpty()) tellSaveFailure(parent, saveFailureText(what, path, reason));
#endif
}

}  // namespace balvento
