#pragma once

#include "gui/application/twips.h"
#include "gui/screens/screen.h"

class QPushButton;

namespace balvento {

// The title screen: the emblem, the maker, the program and its author, and the
// commands "Continuar" and "Salir". Resizable, but its controls stay where
// they are.
class Form2 final : public Screen {
    Q_OBJECT

public:
    // Outer size of the window as laid out.
    static constexpr QSize kOuterSize{pixelsFromTwips(9030), pixelsFromTwips(7785)};

    Form2();

signals:
    void continueRequested();  // "Continuar"
    void exitRequested();      // "Salir"

private:
    QPushButton* command1_ = nullptr;  // "Continuar"
};

}  // namespace balvento
