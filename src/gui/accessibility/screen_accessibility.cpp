#include "gui/accessibility/screen_accessibility.h"

#include <functional>
#include <utility>

#include <QAccessible>
#include <QScrollBar>
#include <QtMath>

#include "gui/accessibility/control_interface.h"
#include "gui/accessibility/readout_group.h"
#include "gui/screens/screen.h"
#include "gui/widgets/emblem_view.h"
#include "gui/widgets/parameter_slider.h"
#include "gui/widgets/plot_surface.h"

namespace balvento {
namespace {

// A slider as a slider, not a scroll bar: its value is a number to set, not a
// place in a document. The value is committed as the keys commit it.
class SliderInterface final : public ControlInterface, public QAccessibleValueInterface {
public:
    explicit SliderInterface(QScrollBar* slider) : ControlInterface(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return ControlInterface::interface_cast(t);
    }

    QVariant currentValue() const override { return slider()->value(); }
    // Whole numbers only; setValue() keeps it inside the range.
    void setCurrentValue(const QVariant& value) override { slider()->setValue(qRound(value.toDouble())); }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

    QStringList actionNames() const override
    {
        return ControlInterface::actionNames() << increaseAction() << decreaseAction();
    }

    void doAction(const QString& action) override
    {
        if (action == increaseAction()) {
            slider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        } else if (action == decreaseAction()) {
            slider()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        } else {
            ControlInterface::doAction(action);
        }
    }

private:
    QScrollBar* slider() const { return static_cast<QScrollBar*>(widget()); }
};

// A control named by what it shows now: the readout group by the values of
// the block, the notice by what it told.
class ShownInterface final : public ControlInterface {
public:
    using Name = std::function<QString()>;

    ShownInterface(QWidget* widget, QAccessible::Role role, Name name)
        : ControlInterface(widget, role), name_(std::move(name))
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? name_() : ControlInterface::text(t);
    }

private:
    Name name_;
};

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
    // Pictures, not the empty panel and plain widget Qt would take them for.
    if (isNamed(className, PlotSurface::staticMetaObject) || isNamed(className, EmblemView::staticMetaObject)) {
        return new ControlInterface(widget, QAccessible::Graphic);
    }
    // A label's interface is first asked for when its own constructor sets
    // its text, before it has a name or even its own class: every label of a
    // screen gets one.
    if (className == QLatin1String("QLabel") && qobject_cast<const Screen*>(widget->window()) != nullptr) {
        return new ControlInterface(widget, QAccessible::StaticText);
    }
    return nullptr;
}

}  // namespace

void useAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(&screenInterface);
        return true;
    }();
    static_cast<void>(installed);
}

void renewAccessibleObjects(QWidget& window)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // Without a reader nobody has met them.
    if (!QAccessible::isActive()) return;
    const auto renew = [](QObject* object) {
        if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(object)) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
        }
    };
    renew(&window);
    for (QWidget* control : window.findChildren<QWidget*>()) renew(control);
#else
    // Other platforms' readers ask whether a control is on the screen when
    // they need to know; the objects they met stay good.
    static_cast<void>(window);
#endif
}

}  // namespace balvento
