/*
 * Connects widgets to Qt's accessibility queries. ControlInterface answers with words looked up
 * per query, and can also hand out a ShownText, which presents a callback's string as readable
 * text. SliderInterface adds a numeric value and step actions for a scroll bar, and ShownInterface
 * takes its name from a callback. Each interface_cast() handles its own type and passes the rest
 * to its base.
 */
#include "gui/accessibility/interfaces.h"

#include <optional>
#include <utility>

#include <QScrollBar>
#include <QtMath>

#include "gui/accessibility/accessible_texts.h"
#include "gui/widgets/value_label.h"

namespace balvento {

ShownText::ShownText(QWidget* widget, Source source, int length)
    : widget_(widget), source_(std::move(source)), length_(length)
{
}

QString ShownText::padded() const
{
    // Pads but never cuts: with length_ 10, "70.7" gains six spaces, while a 12-character text
    // stays at 12. Offsets and characterCount() both refer to this padded string.
    return source_().leftJustified(length_, QLatin1Char(' '));
}

QString ShownText::text(int startOffset, int endOffset) const
{
    const QString all = padded();
    if (endOffset < 0 || endOffset > all.size()) endOffset = static_cast<int>(all.size());
    if (startOffset < 0) startOffset = 0;
    // A negative end has become the full length, so (2, -1) on 10 characters gives the last eight.
    // The guard matters because mid() takes a length of -1 as "to the end": (5, 4) would otherwise
    // return text.
    return startOffset >= endOffset ? QString() : all.mid(startOffset, endOffset - startOffset);
}

int ShownText::characterCount() const
{
    return static_cast<int>(padded().size());
}

QRect ShownText::characterRect(int /*offset*/) const
{
    // Every character where the control is: a review reads it on the
    // control's line.
    return QRect(widget_->mapToGlobal(QPoint(0, 0)), widget_->size());
}

int ShownText::offsetAtPoint(const QPoint& point) const
{
    // All characters share one rectangle, so a point inside can only map to the first offset; -1
    // means outside.
    return QRect(widget_->mapToGlobal(QPoint(0, 0)), widget_->size()).contains(point) ? 0 : -1;
}

void ShownText::selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString ShownText::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

ControlInterface::ControlInterface(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

// Only this constructor fills shown_; with the other it stays null and no text interface is
// offered.
ControlInterface::ControlInterface(QWidget* widget, QAccessible::Role role, ShownText::Source shown, int length)
    : QAccessibleWidget(widget, role), shown_(std::make_unique<ShownText>(widget, std::move(shown), length))
{
}

ControlInterface::~ControlInterface() = default;

void* ControlInterface::interface_cast(QAccessible::InterfaceType t)
{
    // The caller casts the void* back to the text interface, so the pointer must be converted to
    // that type first.
    if (t == QAccessible::TextInterface && shown_) return static_cast<QAccessibleTextInterface*>(shown_.get());
    return QAccessibleWidget::interface_cast(t);
}

QString ControlInterface::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name && t != QAccessible::Description) return QAccessibleWidget::text(t);
    const std::optional<AccessibleWords> words = accessibleWordsOf(*widget());
    if (!words) return QAccessibleWidget::text(t);
    if (t == QAccessible::Description) return words->description;
    if (words->name.isEmpty()) return QAccessibleWidget::text(t);
    // The box reads as what it holds, then the value it shows now.
    if (const auto* value = qobject_cast<const ValueLabel*>(widget())) {
        return words->name + QStringLiteral(", ") + shownValueOf(*value);
    }
    return words->name;
}

QAccessible::State ControlInterface::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (role() == QAccessible::StaticText) state.readOnly = true;
    return state;
}

SliderInterface::SliderInterface(QScrollBar* slider) : ControlInterface(slider, QAccessible::Slider) {}

void* SliderInterface::interface_cast(QAccessible::InterfaceType t)
{
    // The value interface is a second base, whose address can differ from this; the cast picks the
    // right one.
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return ControlInterface::interface_cast(t);
}

QVariant SliderInterface::currentValue() const
{
    return slider()->value();
}

void SliderInterface::setCurrentValue(const QVariant& value)
{
    // Rounds to the nearest integer, 2.6 to 3; the slider then clamps the result to its range.
    slider()->setValue(qRound(value.toDouble()));
}

QVariant SliderInterface::maximumValue() const
{
    return slider()->maximum();
}

QVariant SliderInterface::minimumValue() const
{
    return slider()->minimum();
}

QVariant SliderInterface::minimumStepSize() const
{
    return slider()->singleStep();
}

QStringList SliderInterface::actionNames() const
{
    return ControlInterface::actionNames() << increaseAction() << decreaseAction();
}

void SliderInterface::doAction(const QString& action)
{
    if (action == increaseAction()) {
        // Moves by singleStep(), the amount minimumStepSize() reports, and stops at the range's
        // ends.
        slider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    } else if (action == decreaseAction()) {
        slider()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    } else {
        ControlInterface::doAction(action);
    }
}

QScrollBar* SliderInterface::slider() const
{
    // Valid without a check because the constructor accepts only a QScrollBar.
    return static_cast<QScrollBar*>(widget());
}

ShownInterface::ShownInterface(QWidget* widget, QAccessible::Role role, Name name)
    : ControlInterface(widget, role), name_(std::move(name))
{
}

// One callback serves as both name and readable text. The base is initialised first and gets a
// copy, so moving name afterwards is harmless.
ShownInterface::ShownInterface(QWidget* widget, QAccessible::Role role, Name name, int length)
    : ControlInterface(widget, role, name, length), name_(std::move(name))
{
}

QString ShownInterface::text(QAccessible::Text t) const
{
    // Calls name_ on each query, so it must hold a callable; descriptions still come from
    // accessibleWordsOf().
    return t == QAccessible::Name ? name_() : ControlInterface::text(t);
}

}  // namespace balvento
