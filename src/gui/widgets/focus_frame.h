#pragma once

class QWidget;

namespace balvento {

// Paints the keyboard focus as a frame in the selection colour along the
// widget's edge, for controls whose style shows it faintly or not at all:
// scroll bars show none, and a focused default button looks just like an
// unfocused one. Called at the end of the widget's own paintEvent().
void paintFocusFrame(QWidget& widget);

}  // namespace balvento
