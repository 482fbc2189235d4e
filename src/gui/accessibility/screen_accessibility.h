#pragma once

class QWidget;

namespace balvento {

// Gives the window and its controls new accessible objects, for a window
// about to show. Qt 6.4 tells screen readers when a window starts or stops
// showing but never that it became visible, and Orca 43 keeps what it read:
// met while the window was hidden (started then, say), the window stays
// invisible to it for good and reads as blank. New objects are read afresh;
// the old ones are gone for every reader. Only where Qt speaks to screen
// readers through AT-SPI: the desktops of Linux and the other Unixes.
void renewAccessibleObjects(QWidget& window);

}  // namespace balvento
