/*
 * Answers a screen reader's queries from the control's current state: text() takes the name and
 * description from accessibleWordsOf() and falls back to Qt's answer where there are none, while
 * state() adjusts Qt's flags to the role. Nothing is cached, so each query sees the current value.
 */
#include "gui/accessibility/control_interface.h"

#include <optional>

#include "gui/accessibility/accessible_texts.h"
#include "gui/widgets/value_label.h"

namespace balvento {

ControlInterface::ControlInterface(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

QString ControlInterface::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name && t != QAccessible::Description) return QAccessibleWidget::text(t);
    const std::optional<AccessibleWords> words = accessibleWordsOf(*widget());
    if (!words) return QAccessibleWidget::text(t);
    if (t == QAccessible::Description) return words->description;
    // An empty name still leaves the description in use; only the name comes from Qt.
    if (words->name.isEmpty()) return QAccessibleWidget::text(t);
    // The box reads as what it holds, then the value it shows now.
    if (const auto* value = qobject_cast<const ValueLabel*>(widget())) {
        return words->name + QStringLiteral(": ") + value->text();
    }
    return words->name;
}

QAccessible::State ControlInterface::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (role() == QAccessible::StaticText) state.readOnly = true;
    return state;
}

}  // namespace balvento
