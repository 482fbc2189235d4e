#pragma once

#include <QPixmap>
#include <QWidget>

namespace balvento {

// Image1 on the title screen: the emblem at its natural size of 162 x 142
// pixels, drawn from a picture of the screen's own resolution (1x or 2x) so
// that it stays sharp on high-density screens.
class EmblemView final : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kNaturalSize{162, 142};

    EmblemView(const QString& name, const QRect& place, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Read on the first paint, and again when the window moves to a screen
    // of another density.
    QPixmap picture_;
};

}  // namespace balvento
