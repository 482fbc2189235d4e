// Drives the real screens as a user would and saves what they show:
//   balvento_screenshots ACTIVITIES OUTPUT_DIR
// writes OUTPUT_DIR/titulo.png (the title screen), then goes through every
// step of every activity of the teachers' guide in order, setting the fifteen
// sliders and pressing "Aceptar", and saves the simulation screen after each
// step that names a screenshot. Meant for a real X server such as Xvfb; see
// scripts/screenshots.
#include <cstdio>
#include <exception>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "gui/application/application_setup.h"
#include "gui/application/languages.h"
#include "gui/screens/navigation.h"
#include "guide/activities.h"

namespace {

bool save(QWidget& window, const QDir& directory, const QString& file)
{
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    const QString path = directory.filePath(file);
    if (!window.grab().save(path)) return false;
    std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
    return true;
}

bool press(QWidget& screen, const char* button)
{
    auto* command = screen.findChild<QPushButton*>(QString::fromLatin1(button));
    if (command == nullptr) return false;
    QTest::mouseClick(command, Qt::LeftButton);
    return true;
}

// Sets the sliders as the step says and presses "Aceptar".
bool run(QWidget& simulation, const balvento::guide::Step& step)
{
    for (std::size_t i = 0; i < balvento::kSliderCount; ++i) {
        auto* slider = simulation.findChild<QScrollBar*>(QString::fromLatin1(balvento::kSliders.at(i).name));
        if (slider == nullptr) return false;
        slider->setValue(step.sliders.at(i));
    }
    return press(simulation, "Command1");
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: balvento_screenshots ACTIVITIES OUTPUT_DIR\n");
        return 2;
    }
    std::vector<balvento::guide::Activity> activities;
    try {
        activities = balvento::guide::loadActivities(arguments.at(1).toStdString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "balvento_screenshots: %s\n", e.what());
        return 1;
    }
    QDir directory(arguments.at(2));
    if (!directory.mkpath(QStringLiteral("."))) return 1;

    balvento::Translations translations;
    balvento::setUpApplication(translations);
    balvento::Navigation navigation([](int) {});
    navigation.start();

    balvento::Form2& title = navigation.titleScreen();
    if (!save(title, directory, QStringLiteral("titulo.png"))) return 1;

    if (!press(title, "Command1")) return 1;
    balvento::Form1* simulation = navigation.simulationScreen();
    if (simulation == nullptr) return 1;
    for (const balvento::guide::Activity& activity : activities) {
        for (const balvento::guide::Step& step : activity.steps) {
            if (!run(*simulation, step)) return 1;
            if (step.screenshot.empty()) continue;
            if (!save(*simulation, directory, QString::fromStdString(step.screenshot))) return 1;
        }
    }
    return 0;
}
