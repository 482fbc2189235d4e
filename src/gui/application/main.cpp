#include <QApplication>

#ifdef Q_OS_WASM
#include <emscripten.h>

#include <QScreen>
#endif

#include "gui/application/application_setup.h"
#include "gui/application/languages.h"
#include "gui/screens/navigation.h"
#ifdef Q_OS_WASM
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
    QApplication application(argc, argv);
    balvento::Translations translations;
    balvento::setUpApplication(translations);

#ifdef Q_OS_WASM
    followThePage();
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
