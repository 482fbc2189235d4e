#pragma once

class QPainter;
class QWidget;

namespace balvento {

// Paints the keyboard focus as a frame in the selection colour along the
// widget's edge, for controls whose style shows it faintly or not at all:
// scroll bars show none, and a focused default button looks just like an
// unfocused one. Called at the end of the widget's own paintEvent().
void paintFocusFrame(QWidget& widget);
// The same with a painter already on the widget or on a picture of it.
void paintFocusFrame(QPainter& painter, const QWidget& widget);

}  // namespace balvento
