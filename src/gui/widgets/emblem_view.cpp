#include "gui/widgets/emblem_view.h"

#include <QPainter>

#include "gui/accessibility/picture_accessibility.h"
#include "gui/application/window_frame.h"

namespace balvento {

EmblemView::EmblemView(const QString& name, const QRect& place, QWidget* parent) : QWidget(parent)
{
    usePictureAccessibility();
    setObjectName(name);
    setGeometry(place);
}

void EmblemView::paintEvent(QPaintEvent* /*event*/)
{
    const qreal ratio = devicePixelRatioF() > 1.0 ? 2.0 : 1.0;
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio) {
        picture_ = QPixmap::fromImage(
            builtPicture(ratio > 1.0 ? QStringLiteral(":/balvento/emblem@2x.pixels") : QStringLiteral(":/balvento/emblem.pixels")));
        picture_.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    // Top-left, at its natural size: a picture box shows its picture at its
    // own size. Only a density other than 1 or 2 scales it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QPointF(0, 0), picture_);
}

}  // namespace balvento
