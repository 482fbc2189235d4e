#pragma once

#include <QSvgRenderer>
#include <QWidget>

namespace balvento {

// Image1 on the title screen: the emblem at its natural size of 162 x 142
// pixels, drawn from its vector artwork so it stays sharp at any pixel ratio.
class EmblemView final : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kNaturalSize{162, 142};

    EmblemView(const QString& name, const QRect& place, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer artwork_;
};

}  // namespace balvento
