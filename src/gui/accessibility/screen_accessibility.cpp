#include "gui/accessibility/screen_accessibility.h"

#include <QAccessible>
#include <QWidget>

namespace balvento {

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
