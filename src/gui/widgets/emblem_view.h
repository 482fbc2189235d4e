#pragma once

#include <QIcon>
#include <QWidget>

namespace balvento {

// Image1 on the title screen: the emblem at its natural size of 162 x 142
// pixels, drawn from the picture rendered for the screen's density (1x or
// 2x) so that it stays sharp on high-density screens.
class EmblemView final : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kNaturalSize{162, 142};

    EmblemView(const QString& name, const QRect& place, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Holds both renderings; it picks the one for the screen painted on.
    QIcon picture_;
};

}  // namespace balvento
