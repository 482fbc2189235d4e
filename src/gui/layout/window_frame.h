#pragma once

#include <QIcon>
#include <QMargins>
#include <QSize>

class QScreen;
class QWidget;

namespace balvento {

// The caption both windows carry.
QString windowCaption();

// The program's icon, at every size a desktop asks for.
QIcon programIcon();

// The border and caption bar of the desktop the screens were laid out on. A
// window's outer size less these is its client size; the real decorations
// differ a little from desktop to desktop.
inline constexpr QMargins kNominalFrame{3, 26, 3, 3};

// Caption, icon, and a close box without minimise or maximise buttons.
void setCaptionIconAndCloseBox(QWidget& window);

// Places the window, decorations included, in the middle of the screen's
// free area (the primary screen when none is given), its caption bar on the
// screen.
void centreOnScreen(QWidget& window, QScreen* screen);

}  // namespace balvento
