#include "app/emblem_view.h"

#include <QPainter>

#include "app/picture_accessibility.h"

namespace balvento {

EmblemView::EmblemView(const QString& name, const QRect& place, QWidget* parent)
    : QWidget(parent), artwork_(QStringLiteral(":/balvento/emblem.svg"))
{
    usePictureAccessibility();
    setObjectName(name);
    setGeometry(place);
}

void EmblemView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Top-left, unscaled: a picture box shows its picture at its own size.
    artwork_.render(&painter, QRectF(QPointF(0, 0), kNaturalSize));
}

}  // namespace balvento
