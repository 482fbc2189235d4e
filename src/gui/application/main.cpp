#include <QApplication>

#ifdef Q_OS_WASM
#include <emscripten.h>

#include <QScreen>
#endif

#include "gui/application/application_setup.h"
#include "gui/application/command_line.h"
#include "gui/application/languages.h"
#include "gui/application/table_command.h"
#include "gui/screens/activity_commands.h"
#include "gui/screens/navigation.h"
#ifdef Q_OS_WASM
#include "gui/application/page_link.h"
#include "gui/screens/screen.h"

namespace {

// The page is the program's screen. When the browser's window is resized or
// zoomed, the page tells Qt the new size, and both windows, shown or not, are
// laid out for it again and centred, as they are when first shown.
void followThePage()
{
    QScreen* page = QGuiApplication::primaryScreen();
    if (page == nullptr) return;
    QObject::connect(page, &QScreen::availableGeometryChanged, page, [page] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* screen = qobject_cast<balvento::Screen*>(window)) screen->centreOn(page);
        }
    });
}

}  // namespace
#endif

int main(int argc, char* argv[])
{
#ifndef Q_OS_WASM
    // --table (and --interval), --help and --version answer on the terminal and need no
    // display: no QApplication is made for them.
    if (balvento::answersWithoutWindow(argc, argv)) {
        const QCoreApplication terminal(argc, argv);
        balvento::nameProgram();
        // In the user's language, as the screens would be, Qt's own words of
        // the help ("Usage:", "Options:") too.
        balvento::Translations translations;
        (void)translations.load(balvento::chooseLanguage(balvento::preferredLanguages()));
        translations.install();
        return balvento::printTable(balvento::readCommandLine(QCoreApplication::arguments()));
    }
#endif
    QApplication application(argc, argv);
    balvento::Translations translations;
    balvento::setUpApplication(translations);

#ifdef Q_OS_WASM
    followThePage();
    // A page cannot close itself: once both windows are gone, the page shows
    // its closing message in place of the program (data/web/index.html).
    balvento::Navigation navigation(
        [](int) { emscripten_run_script("if (typeof balventoEnded === 'function') balventoEnded();"); });
    // A page's link may carry an activity, at start and whenever it changes.
    balvento::followPageLink(navigation);
#else
    const balvento::CommandLine line = balvento::readCommandLine(QCoreApplication::arguments());
    balvento::Navigation navigation;
    if (line.activityFile.isEmpty()) {
        navigation.start();
    } else {
        navigation.startWith(
            [&line](balvento::ActivityCommands& activities) { activities.openFile(line.activityFile); });
    }
#endif
    // In the browser this hands control to the page's event loop and the
    // program goes on running there, main's locals with it.
    return QApplication::exec();
}
