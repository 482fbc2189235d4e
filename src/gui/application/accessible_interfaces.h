#pragma once

namespace balvento {

// How a screen reader reads both screens: each window as a frame named by its
// caption, the sliders as sliders with their values and steps, the labels
// with their words, the plot and the emblem as pictures, and the readout
// group with its notice. Installed once, at start-up, before any window of
// the program is made; later calls change nothing.
void installAccessibleInterfaces();

}  // namespace balvento
