#pragma once

#include <functional>

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class QScrollBar;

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

// A slider as a slider, not a scroll bar: its value is a number to set, not a
// place in a document. The value is committed as the keys commit it.
class SliderInterface final : public ControlInterface, public QAccessibleValueInterface {
public:
    explicit SliderInterface(QScrollBar* slider);

    void* interface_cast(QAccessible::InterfaceType t) override;

    QVariant currentValue() const override;
    // Whole numbers only; setValue() keeps it inside the range.
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    QScrollBar* slider() const;
};

// A control named by what it shows now: the readout group by the values of
// the block, the notice by what it told.
class ShownInterface final : public ControlInterface {
public:
    using Name = std::function<QString()>;

    ShownInterface(QWidget* widget, QAccessible::Role role, Name name);

    QString text(QAccessible::Text t) const override;

private:
    Name name_;
};

}  // namespace balvento
