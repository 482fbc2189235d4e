/*
 * Redraws a kept pixmap only when the caller reports a change or its size or pixel ratio no longer
 * fits, then copies it onto the widget.
 */
#include "gui/widgets/kept_picture.h"

#include <cmath>

#include <QPainter>
#include <QWidget>

namespace balvento {

void paintFromPicture(QPixmap& picture, QWidget& widget, bool unchanged, const std::function<void(QPainter&)>& draw)
{
    const qreal ratio = widget.devicePixelRatioF();
    // Rounded up so a fractional ratio leaves no edge uncovered: 101 wide at 1.25 is 126.25, so
    // 127.
    const QSize device(static_cast<int>(std::ceil(widget.width() * ratio)),
                       static_cast<int>(std::ceil(widget.height() * ratio)));
    const bool fits = !picture.isNull() && picture.size() == device && picture.devicePixelRatio() == ratio;
    if (!unchanged || !fits) {
        if (!fits) {
            picture = QPixmap(device);
            picture.setDevicePixelRatio(ratio);
        }
        // A new pixmap starts uninitialised, and a reused one still holds the old drawing.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        // As a painter on the widget itself starts.
        painter.setFont(widget.font());
        painter.setPen(widget.palette().color(widget.foregroundRole()));
        draw(painter);
    }
    QPainter painter(&widget);
    painter.drawPixmap(0, 0, picture);
}

}  // namespace balvento
