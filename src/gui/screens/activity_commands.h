#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include <QObject>
#include <QString>

#include "gui/screens/activity_io.h"
#include "run/slider_table.h"

class QWidget;

namespace balvento {

// What the simulation screen does with activities: opens one from a file, a
// file picker, a dropped file, a link or the guide's own, walks its steps,
// and saves the sliders as a one-step activity. Opening sets the sliders of
// the first step and tells the activity and the step; it never runs
// "Aceptar". A faulty activity is shown in a message box, named and fault by
// fault, and changes nothing.
class ActivityCommands final : public QObject {
    Q_OBJECT

public:
    struct Sliders {
        std::function<SliderValues()> read;
        std::function<void(const SliderValues&)> write;
    };
    // tell: what the status bar shows and a screen reader hears.
    ActivityCommands(QWidget& window, Sliders sliders, std::function<void(const QString&)> tell);

    // An activity read from source (a file's name, or "del enlace"): its
    // first step on the sliders, or its faults in a message box.
    bool open(OpenedActivity opened, const QString& source);
    bool openFile(const QString& path);
    bool openLink(const QByteArray& fragment);

    // "Abrir actividad...": a file dialog on the desktop, the browser's own
    // file picker in a page.
    void chooseFileToOpen();
    // "Guardar actividad...": a file dialog in the Documents folder on the
    // desktop, which asks before it replaces a file; a download in a page.
    void chooseFileToSave();
    // The sliders as a one-step activity at path, whole or not at all; a
    // failure is told in a message box.
    bool saveFile(const QString& path);
    // The sliders as a one-step activity, as a file holds them.
    QByteArray savedText() const;
    // "Copiar enlace": the page's address with the sliders in its fragment,
    // on the clipboard. In a page only.
    void copyLink();

    // Ctrl+Av Pág, Ctrl+Re Pág: the next or the previous step on the sliders.
    void nextStep();
    void previousStep();

    const std::optional<activity::Activity>& activity() const noexcept { return activity_; }
    std::size_t step() const noexcept { return step_; }

    // The filter of the file dialogs.
    static QString fileFilter();

protected:
    // A sentence told while the window was not active (at start-up, after a
    // drop) may have gone unheard: it is told again once the window is.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tell(const QString& sentence);
    void showStep();
    void showFaults(const OpenedActivity& opened);

    QWidget& window_;
    Sliders sliders_;
    std::function<void(const QString&)> tell_;
    std::optional<activity::Activity> activity_;
    QString source_;
    std::size_t step_ = 0;
    QString unheard_;
};

}  // namespace balvento
