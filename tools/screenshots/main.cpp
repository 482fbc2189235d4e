// Drives the real screens as a user would and saves what they show:
//   balvento_screenshots OUTPUT_DIR
// writes OUTPUT_DIR/titulo.png (the title screen) and OUTPUT_DIR/simulacion.png
// (the simulation screen after "Aceptar"). Meant for a real X server such as
// Xvfb; see scripts/screenshots.
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>

#include "gui/application/application_setup.h"
#include "gui/screens/navigation.h"

namespace {

// Two flights worth showing: a free one from the origin and a later, higher
// one against the air.
struct Setting {
    const char* slider;
    int value;
};
constexpr Setting kSettings[] = {
    {"HScroll1", 0},  {"HScroll3", 0},   {"HScroll5", 0},  {"HScroll7", 35},  {"HScroll9", 60},
    {"HScroll11", 0}, {"HScroll13", 0},  {"HScroll2", 1},  {"HScroll4", -40}, {"HScroll6", 20},
    {"HScroll8", 45}, {"HScroll10", 35}, {"HScroll12", 4}, {"HScroll15", 1},  {"HScroll14", 7},
};

bool save(QWidget& window, const QDir& directory, const QString& file)
{
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    const QString path = directory.filePath(file);
    if (!window.grab().save(path)) return false;
    std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: balvento_screenshots OUTPUT_DIR\n");
        return 2;
    }
    QDir directory(arguments.at(1));
    if (!directory.mkpath(QStringLiteral("."))) return 1;

    QTranslator qtSpanish;
    balvento::setUpApplication(qtSpanish);
    balvento::Navigation navigation([](int) {});
    navigation.start();

    balvento::Form2& title = navigation.titleScreen();
    if (!save(title, directory, QStringLiteral("titulo.png"))) return 1;

    QTest::mouseClick(title.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    balvento::Form1* simulation = navigation.simulationScreen();
    if (simulation == nullptr) return 1;
    for (const Setting& setting : kSettings) {
        auto* slider = simulation->findChild<QScrollBar*>(QString::fromLatin1(setting.slider));
        if (slider == nullptr) return 1;
        slider->setValue(setting.value);
    }
    QTest::mouseClick(simulation->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    return save(*simulation, directory, QStringLiteral("simulacion.png")) ? 0 : 1;
}
