#include "gui/application/accessible_interfaces.h"

#include <QAccessible>
#include <QLabel>
#include <QScrollBar>

#include "gui/accessibility/interfaces.h"
#include "gui/accessibility/readout_group.h"
#include "gui/screens/screen.h"
#include "gui/widgets/emblem_view.h"
#include "gui/widgets/parameter_slider.h"
#include "gui/widgets/plot_surface.h"

namespace balvento {
namespace {

bool isNamed(const QString& className, const QMetaObject& type)
{
    return className == QLatin1String(type.className());
}

// Asked with each class name from the object's own up to QObject: the first
// interface returned is the one used, and kept for the object's lifetime.
QAccessibleInterface* screenInterface(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    if (isNamed(className, Screen::staticMetaObject)) return new ControlInterface(widget, QAccessible::Window);
    if (isNamed(className, ParameterSlider::staticMetaObject)) {
        return new SliderInterface(static_cast<QScrollBar*>(widget));
    }
    if (isNamed(className, ReadoutGroup::staticMetaObject)) {
        auto* group = static_cast<ReadoutGroup*>(widget);
        return new ShownInterface(group, QAccessible::Grouping, [group] { return group->summary(); });
    }
    if (isNamed(className, ResultNotice::staticMetaObject)) {
        auto* notice = static_cast<ResultNotice*>(widget);
        return new ShownInterface(notice, QAccessible::Notification, [notice] { return notice->text(); });
    }
    if (isNamed(className, ResultStatus::staticMetaObject)) return new ControlInterface(widget, QAccessible::StatusBar);
    // Pictures, not the empty panel and plain widget Qt would take them for.
    if (isNamed(className, PlotSurface::staticMetaObject) || isNamed(className, EmblemView::staticMetaObject)) {
        return new ControlInterface(widget, QAccessible::Graphic);
    }
    // A label's interface is first asked for when its own constructor sets
    // its text, before it has a name or even its own class: every label of a
    // screen gets one.
    if (isNamed(className, QLabel::staticMetaObject) && qobject_cast<const Screen*>(widget->window()) != nullptr) {
        return new ControlInterface(widget, QAccessible::StaticText);
    }
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(&screenInterface);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace balvento
