#include "gui/widgets/emblem_view.h"

#include <QGuiApplication>
#include <QPainter>

#include "gui/layout/window_frame.h"

namespace balvento {

EmblemView::EmblemView(const QString& name, const QRect& place, QWidget* parent) : QWidget(parent)
{
    // The 2x picture only where the program starts on a high-density screen,
    // as QIcon would take it from the 1x picture's name.
    picture_.addPixmap(pngPicture(QStringLiteral(":/balvento/emblem.png")));
    if (qGuiApp->devicePixelRatio() > 1.0) picture_.addPixmap(pngPicture(QStringLiteral(":/balvento/emblem@2x.png")));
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
