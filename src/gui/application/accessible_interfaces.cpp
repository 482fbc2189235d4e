#include "gui/application/accessible_interfaces.h"

#include <optional>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>

#include "gui/accessibility/accessible_texts.h"
#include "gui/accessibility/interfaces.h"
#include "gui/accessibility/readout_group.h"
#include "gui/screens/screen.h"
#include "gui/table/table_window.h"
#include "gui/widgets/emblem_view.h"
#include "gui/widgets/parameter_slider.h"
#include "gui/widgets/plot_surface.h"
#include "gui/widgets/value_label.h"

namespace balvento {
namespace {

// The lengths the texts of reviewed controls are padded to (ShownText):
// more than a value box, the readout's sentence or the plot's description
// ever holds.
constexpr int kReviewedValueLength = 32;
constexpr int kReviewedGroupLength = 400;
constexpr int kReviewedPlotLength = 1600;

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
    // A frame, as the screens are: Orca 43 reads a window's title only from
    // one. Its name is its title, its description the summary line.
    if (isNamed(className, TableWindow::staticMetaObject)) return new QAccessibleWidget(widget, QAccessible::Window);
    if (isNamed(className, ParameterSlider::staticMetaObject)) {
        return new SliderInterface(static_cast<QScrollBar*>(widget));
    }
    if (isNamed(className, ReadoutGroup::staticMetaObject)) {
        auto* group = static_cast<ReadoutGroup*>(widget);
        return new ShownInterface(
            group, QAccessible::Grouping, [group] { return group->summary(); }, kReviewedGroupLength);
    }
    // What a screen reader's review of the window reads, as it is now.
    if (isNamed(className, ValueLabel::staticMetaObject)) {
        auto* box = static_cast<ValueLabel*>(widget);
        return new ControlInterface(
            box, QAccessible::StaticText, [box] { return shownValueOf(*box); }, kReviewedValueLength);
    }
    if (isNamed(className, PlotSurface::staticMetaObject)) {
        auto* plot = static_cast<PlotSurface*>(widget);
        return new ControlInterface(
            plot, QAccessible::Graphic,
            [plot] {
                // The review reads the details after the summary.
                const std::optional<AccessibleWords> words = accessibleWordsOf(*plot);
                return words
                           ? words->name + QStringLiteral(". ") + plotReview(plot->account(), QLocale().decimalPoint())
                           : QString();
            },
            kReviewedPlotLength);
    }
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (isNamed(className, ResultNotice::staticMetaObject)) {
        auto* notice = static_cast<ResultNotice*>(widget);
        return new ShownInterface(notice, QAccessible::Notification, [notice] { return notice->text(); });
    }
#endif
    // The status bar says again what the last press of "Aceptar" told: Orca
    // reads the status bar at a double Insert+Intro.
    if (isNamed(className, ResultStatus::staticMetaObject)) {
        auto* group = qobject_cast<ReadoutGroup*>(widget->parentWidget());
        if (group == nullptr) return nullptr;
        return new ShownInterface(widget, QAccessible::StatusBar, [group] { return group->told(); });
    }
    // A picture, not the plain widget Qt would take it for.
    if (isNamed(className, EmblemView::staticMetaObject)) {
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
