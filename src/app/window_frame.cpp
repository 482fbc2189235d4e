/*
 * Gives the program's windows their caption, icon, flags, size and centred position. Sizes rest on
 * kNominalFrame rather than a measured frame: clientSizeFor takes it off an outer size and
 * centreOnScreen adds it back, so the two must use the same margins.
 */
#include "app/window_frame.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>
#include <QWidget>

namespace balvento {

QString windowCaption()
{
    return QStringLiteral("Balvento. Tesmorel.");
}

QIcon programIcon()
{
    QSvgRenderer artwork(QStringLiteral(":/balvento/icons/balvento.svg"));
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        artwork.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QSize clientSizeFor(QSize outer, QSize controlsExtent)
{
    const QSize client = outer.shrunkBy(kNominalFrame);
    // The controls win over the arithmetic: the client area grows in either direction rather than
    // cut one off.
    return client.expandedTo(controlsExtent);
}

void dressWindow(QWidget& window)
{
    window.setWindowTitle(windowCaption());
    // The application's icon is rendered once at start; every window shares
    // its pixmaps instead of rendering the artwork again.
    const QIcon shared = QGuiApplication::windowIcon();
    window.setWindowIcon(shared.isNull() ? programIcon() : shared);
    // setWindowFlags() hides a window that is already on show, so dress it before show().
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint);
}

void centreOnScreen(QWidget& window, QScreen* screen)
{
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    // With no screen at all, the window stays where it is.
    if (screen == nullptr) return;
    window.setScreen(screen);
    const QSize outer = window.size().grownBy(kNominalFrame);
    const QRect area = screen->availableGeometry();
    window.move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

}  // namespace balvento
