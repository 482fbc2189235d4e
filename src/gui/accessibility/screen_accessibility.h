#pragma once

class QWidget;

namespace balvento {

// How a screen reader reads both screens: each window as a frame named by its
// caption, the sliders as sliders with their values and steps, the labels
// with their words, the plot and the emblem as pictures, and the readout
// group with its notice. Called by each screen, and by the pictures, before
// anything can ask for their interfaces; once is enough.
void useAccessibleInterfaces();

// Gives the window and its controls new accessible objects, for a window
// about to show. Qt tells screen readers when a window starts or stops
// showing but never that it became visible, and a reader keeps what it read:
// one that met the window while it was hidden (started then, say) would take
// it for invisible for good and read it as blank. New objects are read
// afresh; the old ones are gone for every reader. Only where Qt speaks to
// screen readers through AT-SPI: the desktops of Linux and the other Unixes.
void renewAccessibleObjects(QWidget& window);

}  // namespace balvento
