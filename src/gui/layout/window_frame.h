#pragma once

#include <QIcon>
#include <QMargins>
#include <QSize>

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

}  // namespace balvento
