#pragma once

class QWidget;

namespace balvento {

// Paints the keyboard focus as a frame in the face's text colour just inside
// the widget's edge, for controls whose style shows it faintly or not at all:
// scroll bars show none, and a focused default button looks just like an
// unfocused one. The frame is unlike the default button's mark, a thin
// rounded outline in the selection colour, which stays visible around it.
// Called at the end of the widget's own paintEvent().
void paintFocusFrame(QWidget& widget);

// The same frame, whether the widget has the focus or not.
void drawFocusFrame(QWidget& widget);

}  // namespace balvento
