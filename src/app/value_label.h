#pragma once

#include <optional>

#include <QLabel>
#include <QRect>

#include "app/kept_picture.h"

class QPainter;
class QStyle;

namespace balvento {

// A white box with a thin border that shows one value: the echo of a slider or
// one number of the readout. Starts at "0".
class ValueLabel final : public QLabel {
    Q_OBJECT

public:
    ValueLabel(const QString& name, const QRect& place, QWidget* parent);

    // What the value stands for, in words. A screen reader reads an accessible
    // name instead of a label's text, so the name is this meaning followed by
    // the value, and follows every value shown.
    void setMeaning(const QString& meaning);
    const QString& meaning() const noexcept { return meaning_; }

    void showValue(const QString& text);

    // Paints from a kept picture of itself while its text and look stay the
    // same: for a label whose value changes only now and then, painted far
    // more often than it changes (the echo of a slider).
    void keepPicture() { keepsPicture_ = true; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Everything the label's look depends on.
    struct Look {
        QString text;
        QRect rect;
        qint64 palette;
        QString font;
        bool enabled;
        const QStyle* style;
        Qt::LayoutDirection direction;

        friend bool operator==(const Look&, const Look&) = default;
    };

    void nameAfterValue();
    // What the label draws: its white box, its border and its text, laid
    // out as a label lays them out.
    void drawLook(QPainter& painter);

    QString meaning_;
    bool keepsPicture_ = false;
    std::optional<Look> look_;
    KeptPicture picture_;
};

}  // namespace balvento
