#pragma once

#include <QIcon>
#include <QMargins>
#include <QPixmap>
#include <QSize>

class QWidget;

namespace balvento {

// The caption both windows carry.
QString windowCaption();

// One of the program's pictures, read as the PNG it is. Asked to tell the
// format from the contents, Qt first loads every image plug-in it has.
QPixmap pngPicture(const QString& path);

// The program's icon, at every size a desktop asks for: the application's
// (setUpApplication), which every window shows. Its six pictures are decoded
// as it is made, so it is made once.
QIcon programIcon();

// The border and caption bar of the desktop the screens were laid out on. A
// window's outer size less these is its client size; the real decorations
// differ a little from desktop to desktop.
inline constexpr QMargins kNominalFrame{3, 26, 3, 3};

// Caption and a close box without minimise or maximise buttons.
void setCaptionAndCloseBox(QWidget& window);

}  // namespace balvento
