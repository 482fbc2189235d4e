#include "gui/application/window_frame.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <QGuiApplication>
#include <QPixmap>
#include <QResource>
#include <QScreen>
#include <QWidget>

#include "gui/application/twips.h"

namespace balvento {

QImage builtPicture(const QString& path)
{
    // Four 32-bit words ("BVPX", width, height, bytes per line), then the
    // rows; see cmake/artwork_pixels.cpp.
    const QResource resource(path);
    const QByteArray bytes = resource.uncompressedData();
    std::array<std::uint32_t, 4> header{};
    if (bytes.size() < static_cast<qsizetype>(sizeof header)) return {};
    std::memcpy(header.data(), bytes.constData(), sizeof header);
    const auto [magic, width, height, stride] = header;
    if (magic != 0x58505642u || width == 0 || height == 0 || width > 4096 || height > 4096 || stride != width * 4u
        || bytes.size() != static_cast<qsizetype>(sizeof header + std::size_t{stride} * height)) {
        return {};
    }
    QImage picture(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
    // Copied, not wrapped: the resource's bytes need not be aligned for a
    // QImage of 32-bit pixels.
    for (int y = 0; y < picture.height(); ++y) {
        std::memcpy(picture.scanLine(y), bytes.constData() + sizeof header + std::size_t{stride} * static_cast<std::size_t>(y), stride);
    }
    return picture;
}

QString windowCaption()
{
    return QStringLiteral("Balvento. Tesmorel.");
}

QIcon programIcon()
{
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64}) {
        icon.addPixmap(QPixmap::fromImage(builtPicture(QStringLiteral(":/balvento/icons/balvento-%1.pixels").arg(side))));
    }
    return icon;
}

QSize clientSizeFor(QSize outer, const QWidget& window)
{
    const QRect extent = window.childrenRect();
    const int margin = pixelsFromTwips(120);
    const QSize client = outer.shrunkBy(kNominalFrame);
    return client.expandedTo(QSize(extent.right() + 1 + margin, extent.bottom() + 1 + margin));
}

void dressWindow(QWidget& window)
{
    window.setWindowTitle(windowCaption());
    // The application's icon is rendered once at start; every window shares
    // its pixmaps instead of rendering the artwork again.
    const QIcon shared = QGuiApplication::windowIcon();
    window.setWindowIcon(shared.isNull() ? programIcon() : shared);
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
