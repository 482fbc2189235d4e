#pragma once

#include <array>

#include <QString>
#include <QWidget>

class QPaintEvent;

namespace balvento {

class ResultNotice;
class ValueLabel;

// The readout block as one stop of the Tab key, after "Regresar": a screen
// reader reads its eight values as the group's name. It lies over the block,
// draws nothing but the focus frame and lets the mouse through to the labels
// and their tooltips.
class ReadoutGroup final : public QWidget {
    Q_OBJECT

public:
    // The value labels in the order of ReadoutLabel.
    ReadoutGroup(const std::array<ValueLabel*, 8>& values, const QRect& place, QWidget* parent);

    // The block in one sentence, as the labels show it now.
    QString summary() const;

    // A run wrote the readout: readers of the group's name learn it changed,
    // and the notice tells the new values without the focus moving.
    void announce();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<ValueLabel*, 8> values_;
    ResultNotice* notice_;
};

// What a run told, as a screen reader's notification: a widget without size
// that shows for a moment and hides again, since a screen reader reads a
// notification out when it shows. It stays hidden otherwise, so showing the
// screen again does not tell an old result twice.
class ResultNotice final : public QWidget {
    Q_OBJECT

public:
    explicit ResultNotice(QWidget* parent);

    const QString& text() const noexcept { return text_; }
    void tell(const QString& text);

private:
    QString text_;
};

}  // namespace balvento
