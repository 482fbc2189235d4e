#include "gui/application/application_setup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include "gui/application/accessible_interfaces.h"
#include "gui/application/languages.h"
#include "gui/layout/window_frame.h"

namespace balvento {

void nameProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("balvento"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BALVENTO_VERSION));
}

void setUpApplication(Translations& translations)
{
    nameProgram();
    // The desktop entry's id, so the desktop ties the windows to the menu
    // entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("es.tesmorel.Balvento"));
    QApplication::setWindowIcon(programIcon());
    // Closing the last window is not what ends the program: the title
    // screen's close box and "Salir" are.
    QApplication::setQuitOnLastWindowClosed(false);
    // The desktop's language, or the browser's; Spanish when the program does
    // not speak it.
    (void)translations.load(chooseLanguage(preferredLanguages()));
    translations.install();
#ifdef Q_OS_WASM
    // A browser lends Qt none of its fonts. The program brings the desktop's:
    // Debian's default, DejaVu Sans at 9 points (Qt's copy), instead of Qt's
    // 12-point default, and Liberation Sans for Arial, as fontconfig maps it.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QFontDatabase::addApplicationFont(QStringLiteral(":/balvento/fonts/LiberationSans-Regular.ttf"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
#endif
    // Before the first window: a screen reader reads the screens' own words.
    installAccessibleInterfaces();
}

}  // namespace balvento
