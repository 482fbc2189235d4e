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
    // Over the whole box, which is its natural size at a layout scale of 1: a
    // picture box shows its picture at its own size. Only another layout
    // scale, or a density other than 1 or 2, scales it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_.pixmap(size(), devicePixelRatioF()));
}

}  // namespace balvento
