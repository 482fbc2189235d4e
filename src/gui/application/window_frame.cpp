/*
 * Gives a window its caption, icon, title bar buttons, least size and place. Sizing and centring
 * both reckon with kNominalFrame instead of the real frame.
 */
#include "gui/application/window_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "gui/application/twips.h"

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

QSize clientSizeFor(QSize outer, const QWidget& window)
{
    // Explicitly hidden children do not count, and the others must already be in place.
    const QRect extent = window.childrenRect();
    const int margin = pixelsFromTwips(120);
    const QSize client = outer.shrunkBy(kNominalFrame);
    // right() is the last column inside the rectangle, hence the + 1; the margin is 120 / 15 = 8
    // pixels.
    return client.expandedTo(QSize(extent.right() + 1 + margin, extent.bottom() + 1 + margin));
}

void dressWindow(QWidget& window)
{
    window.setWindowTitle(windowCaption());
    window.setWindowIcon(programIcon());
    // CustomizeWindowHint turns off the default buttons, so maximising is not offered.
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
    window.move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

}  // namespace balvento
