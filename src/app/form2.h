#pragma once

#include <QWidget>

#include "app/twips.h"

namespace balvento {

// The title screen: the emblem, the maker, the program and its author, and the
// commands "Continuar" and "Salir". Resizable, but its controls stay where
// they are.
class Form2 final : public QWidget {
    Q_OBJECT

public:
    // Outer size of the window as laid out.
    static constexpr QSize kOuterSize{pixelsFromTwips(9030), pixelsFromTwips(7785)};

    Form2();

signals:
    void continueRequested();  // "Continuar"
    void exitRequested();      // "Salir"
    void closing();            // the close box

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace balvento
