#include <QApplication>

#ifdef Q_OS_WASM
#include <emscripten.h>
#endif

#include "gui/application/application_setup.h"
#include "gui/application/languages.h"
#include "gui/screens/navigation.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    balvento::Translations translations;
    balvento::setUpApplication(translations);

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
