#pragma once

#include <functional>
#include <memory>

#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class QScrollBar;

namespace balvento {

// What a control shows now, as the text of its accessible object, for a
// screen reader's review of the window. Orca 43 (Debian 12) reviews a window
// from a snapshot it keeps until the focus moves, so after a run started from
// a slider it would read the old result; it reads an object's text afresh
// each time, but only as far as the text was long when it took the snapshot.
// The text is therefore padded with spaces to a fixed length, which nothing
// it shows exceeds. Seen with Orca 43 only; the program cannot tell which
// screen reader reads it, so every build pads. It can go once the flat review
// of the screen-reader check (after a second run started from a slider) reads
// the new values unpadded under the Orca of every supported release.
class ShownText final : public QAccessibleTextInterface {
public:
    using Source = std::function<QString()>;

    ShownText(QWidget* widget, Source source, int length);

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    int selectionCount() const override { return 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QString padded() const;

    QWidget* widget_;
    Source source_;
    int length_;
};

// A control of either screen as a screen reader sees it: Qt's interface for a
// plain widget, with the role given and the words of accessibleWordsOf(),
// looked up when they are read. A value box is named by what it stands for
// and then its value; a label is read-only, as Qt's own labels are. A control
// given a shown text also offers it as its text.
class ControlInterface : public QAccessibleWidget {
public:
    ControlInterface(QWidget* widget, QAccessible::Role role);

    // With what it shows as its text, padded to the length.
    ControlInterface(QWidget* widget, QAccessible::Role role, ShownText::Source shown, int length);
    ~ControlInterface() override;

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

private:
    std::unique_ptr<ShownText> shown_;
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
    // Its name also as its text, padded to the length (ShownText).
    ShownInterface(QWidget* widget, QAccessible::Role role, Name name, int length);

    QString text(QAccessible::Text t) const override;

private:
    Name name_;
};

}  // namespace balvento
