#pragma once

#include <array>

#include "gui/layout/twips.h"
#include "gui/screens/screen.h"

class QLabel;
class QPushButton;

namespace balvento {

// The title screen: the emblem, the maker, the program and its author, and the
// commands "Continuar" and "Salir". Resizable, but its controls stay where
// they are.
class Form2 final : public Screen {
    Q_OBJECT

public:
    Form2();

signals:
    void continueRequested();  // "Continuar"
    void exitRequested();      // "Salir"

protected:
    void scaleChanged(double scale) override;

private:
    QPushButton* command1_ = nullptr;  // "Continuar"
    std::array<QLabel*, 3> titles_{};  // the maker, the program and its author
};

}  // namespace balvento
