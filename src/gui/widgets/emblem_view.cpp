#include "gui/widgets/emblem_view.h"

#include <QPainter>

namespace balvento {

EmblemView::EmblemView(const QString& name, const QRect& place, QWidget* parent)
    : QWidget(parent), picture_(QStringLiteral(":/balvento/emblem.png"))
{
    setObjectName(name);
    setGeometry(place);
}

void EmblemView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Top-left, at its natural size: a picture box shows its picture at its
    // own size. Only a density other than 1 or 2 scales it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QPoint(0, 0), picture_.pixmap(kNaturalSize, devicePixelRatioF()));
}

}  // namespace balvento
