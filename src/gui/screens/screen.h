#pragma once

#include <QWidget>

class QCloseEvent;
class QKeyEvent;
class QPushButton;

namespace balvento {

// What both screens do as windows: the caption, the icon and the frame's
// buttons; the close box announced before the window goes; and Enter, which
// a plain window (unlike a dialog) does not send to its default button.
class Screen : public QWidget {
    Q_OBJECT

public:
    explicit Screen(const QString& name);

    // Shown, the window and its controls are new to screen readers
    // (renewAccessibleObjects()).
    void setVisible(bool visible) override;

signals:
    // The close box: the screen is about to be closed.
    void closing();

protected:
    // Drawn and announced as the default; Enter presses it unless another
    // button has the focus.
    void setDefaultButton(QPushButton* button);

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* defaultButton_ = nullptr;
};

}  // namespace balvento
