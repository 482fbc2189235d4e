#pragma once

#include <QColor>

class QPalette;

namespace balvento {

// The contrast ratio of two colours as WCAG 2 defines it, from 1 (the same
// luminance) to 21 (black on white): 4.5 makes ordinary text readable, 3
// large text, lines and the parts of a control.
double contrastRatio(const QColor& one, const QColor& other);

// A palette whose window is darker than its text: a dark desktop theme.
bool isDarkPalette(const QPalette& palette);

// The colour moved from `from` towards `towards` only as far as it needs to
// reach `ratio` against `against` (all the way if that is not enough): a
// tint of a hue moved towards white keeps the hue.
QColor contrastingMix(const QColor& from, const QColor& towards, const QColor& against, double ratio);

// A caption's colour on the screen's palette: the colour the layout gives it,
// exactly, on a light palette where it reaches 3:1 against the window, and
// otherwise the least darker shade of it that does. On a dark one
// the blue and red of the projectiles become lighter tints of themselves,
// readable as text on the window, and black becomes the window's text colour.
QColor captionColour(const QColor& specified, const QPalette& palette);

}  // namespace balvento
