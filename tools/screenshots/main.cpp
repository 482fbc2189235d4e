// Drives the real screens as a user would and saves what they show:
//   balvento_screenshots [--font FAMILY,POINTS] [--palette NAME] STEPS OUTPUT_DIR
// writes OUTPUT_DIR/titulo.png (the title screen), then goes through every
// step of STEPS in order, setting the fifteen sliders and pressing "Aceptar",
// and saves the simulation screen after each step that names a screenshot.
// STEPS is the teachers' guide's activities file, whose steps name their
// pictures, or an activity file (*.balvento), whose every step is saved, as
// paso-1.png, paso-2.png, ...
//
// The screens speak the language of the environment, as the program does,
// and write numbers as its locale does (see scripts/screenshots). The font
// and the palette are the desktop's unless given: a font as QFont reads it
// ("Cantarell,11") and a palette by the name tests/gui/desktop_palettes.h
// gives it ("Breeze Dark"), as a platform theme would hand them to Qt. Meant
// for a real X server such as Xvfb.
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFont>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "gui/application/application_setup.h"
#include "gui/application/languages.h"
#include "gui/desktop_palettes.h"
#include "gui/screens/navigation.h"
#include "guide/activities.h"
#include "run/activity.h"

namespace {

// A step to press, and the picture to save after it (none when empty).
struct Shot {
    balvento::SliderValues sliders;
    std::string picture;
};

// The guide's steps, with the pictures they name.
std::vector<Shot> guideShots(const std::string& path)
{
    std::vector<Shot> shots;
    for (const balvento::guide::Activity& activity : balvento::guide::loadActivities(path)) {
        for (const balvento::guide::Step& step : activity.steps) shots.push_back({step.sliders, step.screenshot});
    }
    return shots;
}

// An activity file's steps, each with a picture of its own.
std::vector<Shot> activityShots(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) throw std::runtime_error(path + ": cannot be read");
    const balvento::activity::Reading reading = balvento::activity::parseFile(text.str());
    if (!reading.ok()) throw std::runtime_error(path + ": " + reading.faults.front().message);
    std::vector<Shot> shots;
    for (const balvento::activity::Step& step : reading.activity->steps) {
        shots.push_back({step.sliders, "paso-" + std::to_string(shots.size() + 1) + ".png"});
    }
    return shots;
}

bool save(QWidget& window, const QDir& directory, const QString& file)
{
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    const QString path = directory.filePath(file);
    // Quality 0: the strongest compression Qt has, as the repository keeps
    // every language's pictures.
    if (!window.grab().save(path, "PNG", 0)) return false;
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
bool run(QWidget& simulation, const balvento::SliderValues& sliders)
{
    for (std::size_t i = 0; i < balvento::kSliderCount; ++i) {
        auto* slider = simulation.findChild<QScrollBar*>(QString::fromLatin1(balvento::kSliders.at(i).name));
        if (slider == nullptr) return false;
        slider->setValue(sliders.at(i));
    }
    return press(simulation, "Command1");
}

// The desktop's look as the options give it; false, with a message, on one
// that names no font or palette.
bool lookAsAsked(const QCommandLineParser& options)
{
    if (options.isSet(QStringLiteral("font"))) {
        QFont font;
        if (!font.fromString(options.value(QStringLiteral("font")))) {
            std::fprintf(stderr, "balvento_screenshots: not a font: %s\n",
                         qPrintable(options.value(QStringLiteral("font"))));
            return false;
        }
        QApplication::setFont(font);
    }
    if (options.isSet(QStringLiteral("palette"))) {
        const QString name = options.value(QStringLiteral("palette"));
        for (const balvento::testing::DesktopPalette& desktop : balvento::testing::kDesktopPalettes) {
            if (name == QString::fromLatin1(desktop.name)) {
                QApplication::setPalette(balvento::testing::paletteOf(desktop));
                return true;
            }
        }
        std::fprintf(stderr, "balvento_screenshots: no palette called %s\n", qPrintable(name));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QCommandLineParser options;
    options.addOption({QStringLiteral("font"), QStringLiteral("The desktop's font."), QStringLiteral("FAMILY,POINTS")});
    options.addOption({QStringLiteral("palette"), QStringLiteral("The desktop's palette."), QStringLiteral("NAME")});
    options.addPositionalArgument(QStringLiteral("STEPS"),
                                  QStringLiteral("The guide's activities or an activity file."));
    options.addPositionalArgument(QStringLiteral("OUTPUT_DIR"), QStringLiteral("Where the pictures go."));
    options.process(application);
    const QStringList arguments = options.positionalArguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: balvento_screenshots [--font FAMILY,POINTS] [--palette NAME] STEPS OUTPUT_DIR\n");
        return 2;
    }
    std::vector<Shot> shots;
    try {
        const std::string steps = arguments.at(0).toStdString();
        shots = arguments.at(0).endsWith(QStringLiteral(".balvento")) ? activityShots(steps) : guideShots(steps);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "balvento_screenshots: %s\n", e.what());
        return 1;
    }
    QDir directory(arguments.at(1));
    if (!directory.mkpath(QStringLiteral("."))) return 1;

    balvento::Translations translations;
    balvento::setUpApplication(translations);
    if (!lookAsAsked(options)) return 2;
    balvento::Navigation navigation([](int) {});
    navigation.start();

    balvento::Form2& title = navigation.titleScreen();
    if (!save(title, directory, QStringLiteral("titulo.png"))) return 1;

    if (!press(title, "Command1")) return 1;
    balvento::Form1* simulation = navigation.simulationScreen();
    if (simulation == nullptr) return 1;
    for (const Shot& shot : shots) {
        if (!run(*simulation, shot.sliders)) return 1;
        if (shot.picture.empty()) continue;
        if (!save(*simulation, directory, QString::fromStdString(shot.picture))) return 1;
    }
    return 0;
}
