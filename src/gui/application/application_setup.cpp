#include "gui/application/application_setup.h"

#include <QApplication>
#include <QTranslator>

#include "gui/application/accessible_interfaces.h"
#include "gui/application/qt_spanish.h"
#include "gui/application/window_frame.h"

namespace balvento {

void setUpApplication(QTranslator& qtSpanish)
{
    // The desktop entry's id, so the desktop ties the windows to the menu
    // entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("es.tesmorel.Balvento"));
    QApplication::setWindowIcon(programIcon());
    // Closing the last window is not what ends the program: the title
    // screen's close box and "Salir" are.
    QApplication::setQuitOnLastWindowClosed(false);
    if (loadQtSpanish(qtSpanish)) QCoreApplication::installTranslator(&qtSpanish);
    // Before the first window: a screen reader reads the screens' own words.
    installAccessibleInterfaces();
}

}  // namespace balvento
