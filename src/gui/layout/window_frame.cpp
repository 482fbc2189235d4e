/*
 * Sets a window's title, icon and flags in one call, with the icon's pictures taken from embedded
 * resources.
 */
#include "gui/layout/window_frame.h"

#include <QGuiApplication>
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
    // CustomizeWindowHint drops the default title-bar hints, so only those listed apply.
    // setWindowFlags() hides a visible window: call this before showing.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint);
}

}  // namespace balvento
