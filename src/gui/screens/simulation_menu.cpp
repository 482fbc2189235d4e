#include "gui/screens/simulation_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include "gui/screens/activity_commands.h"
#include "gui/screens/activity_io.h"
#include "gui/screens/result_commands.h"

namespace balvento {
namespace {

// A caption as a menu shows it: '&' is text, not a mnemonic.
QString menuText(const QString& text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// An action of the menu whose shortcut works on the whole screen.
QAction* addCommand(QMenu& menu, QWidget& screen, const QString& text, const QKeySequence& shortcut,
                    const QString& name)
{
    QAction* action = menu.addAction(text);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        screen.addAction(action);
    }
    return action;
}

// "Actividades de la guía", "Abrir actividad...", "Guardar actividad...",
// in a page "Copiar enlace", and the steps of the open activity.
void addActivitySection(QMenu& menu, QWidget& screen, ActivityCommands& activities)
{
    QMenu* guide = menu.addMenu(QCoreApplication::translate("balvento::SimulationMenu", "Actividades de la guía"));
    guide->setObjectName(QStringLiteral("guideActivities"));
    guide->setEnabled(!builtInActivityFolder().isEmpty());
    // The files are read when the submenu first opens, not each time the
    // screen is built.
    QObject::connect(guide, &QMenu::aboutToShow, guide, [guide, &activities] {
        if (!guide->isEmpty()) return;
        for (BuiltInActivity& builtIn : builtInActivities()) {
            QAction* item = guide->addAction(menuText(QString::fromStdString(builtIn.activity.title)));
            const QString path = builtIn.path;
            QObject::connect(item, &QAction::triggered, &activities,
                             [&activities, path] { activities.openFile(path); });
        }
    });

    QObject::connect(addCommand(menu, screen,
                                QCoreApplication::translate("balvento::SimulationMenu", "Abrir actividad..."),
                                QKeySequence::Open, QStringLiteral("openActivity")),
                     &QAction::triggered, &activities, &ActivityCommands::chooseFileToOpen);
    QObject::connect(addCommand(menu, screen,
                                QCoreApplication::translate("balvento::SimulationMenu", "Guardar actividad..."),
                                QKeySequence::Save, QStringLiteral("saveActivity")),
                     &QAction::triggered, &activities, &ActivityCommands::chooseFileToSave);
#ifdef Q_OS_WASM
    QObject::connect(addCommand(menu, screen, QCoreApplication::translate("balvento::SimulationMenu", "Copiar enlace"),
                                {}, QStringLiteral("copyLink")),
                     &QAction::triggered, &activities, &ActivityCommands::copyLink);
#endif
    menu.addSeparator();
    QObject::connect(addCommand(menu, screen, QCoreApplication::translate("balvento::SimulationMenu", "Paso siguiente"),
                                QKeySequence(Qt::CTRL | Qt::Key_PageDown), QStringLiteral("nextStep")),
                     &QAction::triggered, &activities, &ActivityCommands::nextStep);
    QObject::connect(addCommand(menu, screen, QCoreApplication::translate("balvento::SimulationMenu", "Paso anterior"),
                                QKeySequence(Qt::CTRL | Qt::Key_PageUp), QStringLiteral("previousStep")),
                     &QAction::triggered, &activities, &ActivityCommands::previousStep);
}

// "Tabla de valores", "Copiar gráfico", "Guardar gráfico...": the commands
// are the result's own, their shortcuts the screen's already.
void addResultSection(QMenu& menu, ResultCommands& results)
{
    menu.addAction(&results.tableAction());
    menu.addAction(&results.copyPlotAction());
    menu.addAction(&results.savePlotAction());
}

}  // namespace

void buildSimulationMenu(QMenu& menu, QWidget& screen, ActivityCommands& activities, ResultCommands& results)
{
    menu.setObjectName(QStringLiteral("simulationMenu"));
    addActivitySection(menu, screen, activities);
    menu.addSeparator();
    addResultSection(menu, results);
    // Further sections: menu.addSeparator(), then one add...Section(menu,
    // screen, ...) function each, defined above with the commands it needs.

    // Shift+F10 opens the menu from any control, as the Menu key does.
    auto* opener = new QAction(&screen);
    opener->setObjectName(QStringLiteral("openSimulationMenu"));
    opener->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    opener->setShortcutContext(Qt::WindowShortcut);
    screen.addAction(opener);
    QObject::connect(opener, &QAction::triggered, &menu, [&menu, &screen] { popUpFromKeyboard(menu, screen); });
}

void popUpFromKeyboard(QMenu& menu, QWidget& screen)
{
    const QWidget* focus = screen.focusWidget();
    const QWidget& from = focus != nullptr ? *focus : screen;
    menu.popup(from.mapToGlobal(from.rect().center()));
}

}  // namespace balvento
