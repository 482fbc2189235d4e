#include "gui/accessibility/picture_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "gui/widgets/emblem_view.h"
#include "gui/widgets/plot_surface.h"

namespace balvento {
namespace {

// Asked with each class name from the object's own up to QObject: the first
// interface returned is the one used.
QAccessibleInterface* pictureInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String(PlotSurface::staticMetaObject.className())
        && className != QLatin1String(EmblemView::staticMetaObject.className())) {
        return nullptr;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    return widget != nullptr ? new QAccessibleWidget(widget, QAccessible::Graphic) : nullptr;
}

}  // namespace

void usePictureAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&pictureInterface);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace balvento
