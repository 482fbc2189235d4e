#include "gui/layout/window_frame.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace balvento {

QString windowCaption()
{
    return QStringLiteral("Balvento. Tesmorel.");
}

QIcon programIcon()
{
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/balvento/icons/balvento-%1.png").arg(side), QSize(side, side));
    }
    return icon;
}

void setCaptionIconAndCloseBox(QWidget& window)
{
    window.setWindowTitle(windowCaption());
    window.setWindowIcon(programIcon());
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint);
}

void centreOnScreen(QWidget& window, QScreen* screen)
{
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    window.setScreen(screen);
    const QSize outer = window.size().grownBy(kNominalFrame);
    const QRect area = screen->availableGeometry();
    // A window larger than the area keeps its caption bar and its left edge
    // on the screen.
    window.move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
                area.y() + std::max(0, (area.height() - outer.height()) / 2));
}

}  // namespace balvento
