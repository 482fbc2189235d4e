/*
 * Supplies the windows' caption, icon and title bar; the icon is assembled from pictures read
 * through the same PNG loader.
 */
#include "gui/layout/window_frame.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QWidget>

namespace balvento {

QString windowCaption()
{
    return QStringLiteral("Balvento. Tesmorel.");
}

QPixmap pngPicture(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    // A failed read gives a null pixmap, which QIcon::addPixmap() ignores: that size is then
    // simply absent from the icon.
    return QPixmap::fromImage(reader.read());
}

QIcon programIcon()
{
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64}) {
        icon.addPixmap(pngPicture(QStringLiteral(":/balvento/icons/balvento-%1.png").arg(side)));
    }
    return icon;
}

void setCaptionAndCloseBox(QWidget& window)
{
    window.setWindowTitle(windowCaption());
    // Replaces all the window's flags; Qt hides a visible window when they change, so this belongs
    // before it is shown.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint);
}

}  // namespace balvento
