/*
 * Moves slider settings between the simulation window and files, links or file pickers. Each way
 * of opening ends in open(), which keeps the activity and has showStep() write one step through
 * sliders_ and announce it through tell(); nextStep() and previousStep() move step_ and do the
 * same. Saving and copying go the other way, from sliders_.read() to text. activity_, source_ and
 * step_ belong together: the first two change only when an activity opens without faults.
 */
#include "gui/screens/activity_commands.h"

#include <string>
#include <utility>

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#ifdef Q_OS_WASM
#include <emscripten.h>
#endif

namespace balvento {
namespace {

// What a saved activity is called until the user names it.
const char* const kDefaultFileName = QT_TRANSLATE_NOOP("balvento::ActivityCommands", "actividad.balvento");

#ifndef Q_OS_WASM
QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
#endif

// The page's address without its fragment; empty outside a page.
QString pageAddress()
{
#ifdef Q_OS_WASM
    return QString::fromUtf8(emscripten_run_script_string("location.href.split('#')[0]"));
#else
    return {};
#endif
}

// Returns at once, before the user answers; the box is the window's child and deletes itself when
// closed.
void showMessage(QWidget& window, QMessageBox::Icon icon, const QString& text, const QString& details,
                 const QString& name)
{
    auto* box = new QMessageBox(icon, window.windowTitle(), text, QMessageBox::Ok, &window);
    box->setObjectName(name);
    box->setInformativeText(details);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Over the screen, without a loop of its own: the page has only one.
    // Shown at its own size: show() would fill a page.
    box->setWindowModality(Qt::WindowModal);
    box->setVisible(true);
}

}  // namespace

ActivityCommands::ActivityCommands(QWidget& window, Sliders sliders, std::function<void(const QString&)> tell)
    : QObject(&window), window_(window), sliders_(std::move(sliders)), tell_(std::move(tell))
{
    window_.installEventFilter(this);
}

void ActivityCommands::tell(const QString& sentence)
{
    tell_(sentence);
    // Only the latest unheard sentence is kept, and one told to an active window clears it, so an
    // outdated step is not repeated later.
    unheard_ = window_.isActiveWindow() ? QString() : sentence;
}

bool ActivityCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::WindowActivate && !unheard_.isEmpty()) {
        // After the window's own title and focus have been read.
        QTimer::singleShot(0, this, [this] {
            // Checked again because the sentence may have been cleared between the activation and
            // this call, for instance by a newer one told meanwhile.
            if (unheard_.isEmpty()) return;
            tell_(unheard_);
            unheard_.clear();
        });
    }
    // The event is only observed: false lets the window handle it as usual.
    return false;
}

QString ActivityCommands::fileFilter()
{
    return tr("Actividades de Balvento (*.balvento)");
}

// A faulty activity returns before any member changes, so the one already open keeps its step and
// can still be walked.
bool ActivityCommands::open(OpenedActivity opened, const QString& source)
{
    if (!opened.ok()) {
        showFaults(opened);
        return false;
    }
    activity_ = std::move(opened.activity);
    source_ = source;
    // Back to the first step before showStep() indexes with it: the new activity may have fewer
    // steps than the old one.
    step_ = 0;
    showStep();
    return true;
}

bool ActivityCommands::openFile(const QString& path)
{
    return open(readActivityFile(path), QStringLiteral("«%1»").arg(QFileInfo(path).fileName()));
}

bool ActivityCommands::openLink(const QByteArray& fragment)
{
    return open(readActivityLink(fragment), tr("del enlace"));
}

void ActivityCommands::chooseFileToOpen()
{
#ifdef Q_OS_WASM
    // The browser's own picker, which hands over the file's contents.
    QPointer<ActivityCommands> self(this);
    // The answer comes later, when this object may be gone; the QPointer is then null. An empty
    // name means that no file was chosen.
    QFileDialog::getOpenFileContent(fileFilter(), [self](const QString& fileName, const QByteArray& content) {
        if (self == nullptr || fileName.isEmpty()) return;
        self->open(readActivityText(content, fileName), QStringLiteral("«%1»").arg(fileName));
    });
#else
    auto* dialog = new QFileDialog(&window_, tr("Abrir actividad"), documentsFolder(), fileFilter());
    dialog->setObjectName(QStringLiteral("openActivityDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, &ActivityCommands::openFile);
    dialog->open();
#endif
}

void ActivityCommands::chooseFileToSave()
{
#ifdef Q_OS_WASM
    // A download: the browser asks where, or puts it in its downloads.
    QFileDialog::saveFileContent(savedText(), tr(kDefaultFileName));
#else
    auto* dialog = new QFileDialog(&window_, tr("Guardar actividad"), documentsFolder(), fileFilter());
    dialog->setObjectName(QStringLiteral("saveActivityDialog"));
    // The dialog asks before it replaces a file.
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // Added to a name typed without an extension: "clase" is saved as "clase.balvento".
    dialog->setDefaultSuffix(QStringLiteral("balvento"));
    dialog->selectFile(tr(kDefaultFileName));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, &ActivityCommands::saveFile);
    dialog->open();
#endif
}

QByteArray ActivityCommands::savedText() const
{
    return QByteArray::fromStdString(activity::writeFile(sliders_.read()));
}

bool ActivityCommands::saveFile(const QString& path)
{
    const QString failure = writeActivityFile(path, savedText());
    if (!failure.isEmpty()) {
        showMessage(window_, QMessageBox::Warning, failure, {}, QStringLiteral("activitySaveFailure"));
        return false;
    }
    tell(tr("Actividad guardada en «%1».").arg(QFileInfo(path).fileName()));
    return true;
}

void ActivityCommands::copyLink()
{
    // One step holding the current sliders, with both the activity's and the step's title left
    // empty.
    const activity::Activity shown{{}, {{{}, sliders_.read()}}};
    const QString link = pageAddress() + QLatin1Char('#') + QString::fromStdString(activity::writeLink(shown));
    QGuiApplication::clipboard()->setText(link);
    tell(tr("Enlace de la actividad copiado."));
}

void ActivityCommands::nextStep()
{
    if (!activity_ || activity_->steps.size() < 2) {
        tell(tr("No hay abierta ninguna actividad con pasos."));
    } else if (step_ + 1 == activity_->steps.size()) {
        // The sentence is repeated but the sliders are not written, so values moved by hand stay.
        // With 3 steps this is the case at step_ 2.
        tell(tr("Es el último paso. %1").arg(stepSentence(*activity_, step_, source_)));
    } else {
        ++step_;
        showStep();
    }
}

void ActivityCommands::previousStep()
{
    if (!activity_ || activity_->steps.size() < 2) {
        tell(tr("No hay abierta ninguna actividad con pasos."));
    } else if (step_ == 0) {
        tell(tr("Es el primer paso. %1").arg(stepSentence(*activity_, step_, source_)));
    } else {
        --step_;
        showStep();
    }
}

// Needs an open activity and step_ within its steps. The values replace whatever the user had set
// on the sliders.
void ActivityCommands::showStep()
{
    sliders_.write(activity_->steps.at(step_).sliders);
    tell(stepSentence(*activity_, step_, source_));
}

void ActivityCommands::showFaults(const OpenedActivity& opened)
{
    showMessage(window_, QMessageBox::Warning, opened.heading, opened.faults.join(QLatin1Char('\n')),
                QStringLiteral("activityFaults"));
}

}  // namespace balvento
