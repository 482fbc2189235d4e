#pragma once

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

#include "gui/widgets/kept_picture.h"

class QPainter;
class QStyle;

namespace balvento {

// A label of plain text that can paint from a kept picture of itself while
// its text and look stay the same: for the many labels of a screen that are
// painted with every frame of it and change seldom or never.
class PicturedLabel : public QLabel {
    Q_OBJECT

public:
    explicit PicturedLabel(const QString& text, QWidget* parent = nullptr);

    // From now on the label paints from its picture, or, with false, draws
    // itself every time as any label does. Its background is drawn into the
    // picture, so the picture is used only while that background is a plain
    // colour; on a textured one the label draws itself.
    void keepPicture(bool keep = true) { keepsPicture_ = keep; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Everything the label's look depends on.
    struct Look {
        QString text;
        QRect rect;
        qint64 palette;
        QFont font;
        bool enabled;
        const QStyle* style;
        Qt::LayoutDirection direction;

        friend bool operator==(const Look&, const Look&) = default;
    };

    // What the label draws: its background, its border and its text, laid
    // out as a label lays out plain text.
    void drawLook(QPainter& painter);

    bool keepsPicture_ = false;
    KeptPicture<Look> picture_;
};

}  // namespace balvento
