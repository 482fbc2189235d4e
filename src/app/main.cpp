/*
 * Sets up the application, with a translator that lives as long as the event loop, then starts the
 * navigation.
 */
#include <QApplication>
#include <QTranslator>

#include "app/application_setup.h"
#include "app/font_warm_up.h"
#include "app/navigation.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const balvento::FontWarmUp fontWarmUp;
    QTranslator qtSpanish;
    balvento::setUpApplication(qtSpanish);

    balvento::Navigation navigation;
    navigation.start();
    return QApplication::exec();
}
