#include <QApplication>
#include <QTranslator>

#include "gui/application/application_setup.h"
#include "gui/application/font_warm_up.h"
#include "gui/screens/navigation.h"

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
