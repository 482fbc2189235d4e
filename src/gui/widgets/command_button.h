#pragma once

#include <QPushButton>

namespace balvento {

// A command of either screen: a push button that shows clearly when it has
// the keyboard focus and leaves Enter to its screen.
class CommandButton final : public QPushButton {
    Q_OBJECT

public:
    CommandButton(const QString& name, const QString& text, const QRect& place, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter is the screen's to handle (Screen), for the default button too.
    void keyPressEvent(QKeyEvent* event) override;
    // Pressed and released, it is painted with the event loop's next pass.
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace balvento
