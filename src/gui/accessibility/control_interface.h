#pragma once

#include <QAccessibleWidget>

namespace balvento {

// A control of either screen as a screen reader sees it: Qt's interface for a
// plain widget, with the role given and the words of accessibleWordsOf(),
// looked up when they are read. A value box is named by what it stands for
// and then its value; a label is read-only, as Qt's own labels are.
class ControlInterface : public QAccessibleWidget {
public:
    ControlInterface(QWidget* widget, QAccessible::Role role);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
};

}  // namespace balvento
