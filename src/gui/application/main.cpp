#include <QApplication>
#include <QTranslator>

#include "gui/application/application_setup.h"
#include "gui/screens/navigation.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTranslator qtSpanish;
    balvento::setUpApplication(qtSpanish);

    balvento::Navigation navigation;
    navigation.start();
    return QApplication::exec();
}
