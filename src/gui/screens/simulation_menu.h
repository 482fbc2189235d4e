#pragma once

class QMenu;
class QWidget;

namespace balvento {

class ActivityCommands;
class ResultCommands;

// The simulation screen's context menu, the screen's only addition to its
// layout: opened by a right click, the Menu key or Shift+F10. Built once, by
// buildSimulationMenu(), one section after another, each by one function in
// simulation_menu.cpp; each action's shortcut is the screen's too, so it
// works with the menu closed.
void buildSimulationMenu(QMenu& menu, QWidget& screen, ActivityCommands& activities, ResultCommands& results);

// Where the menu opens from the keyboard: beside the control with the focus.
void popUpFromKeyboard(QMenu& menu, QWidget& screen);

}  // namespace balvento
