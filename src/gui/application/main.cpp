#include <QApplication>
#include <QTranslator>

#ifdef Q_OS_WASM
#include <emscripten.h>
#endif

#include "gui/application/application_setup.h"
#include "gui/application/table_command.h"
#include "gui/screens/navigation.h"

int main(int argc, char* argv[])
{
    // The table on standard output needs no display: no QApplication is made.
    if (const std::optional<int> status = balvento::runTableCommandLine(argc, argv)) return *status;
    QApplication application(argc, argv);
    QTranslator qtSpanish;
    balvento::setUpApplication(qtSpanish);

#ifdef Q_OS_WASM
    // A page cannot close itself: once both windows are gone, the page shows
    // its closing message in place of the program (data/web/index.html).
    balvento::Navigation navigation(
        [](int) { emscripten_run_script("if (typeof balventoEnded === 'function') balventoEnded();"); });
#else
    balvento::Navigation navigation;
#endif
    navigation.start();
    // In the browser this hands control to the page's event loop and the
    // program goes on running there, main's locals with it.
    return QApplication::exec();
}
