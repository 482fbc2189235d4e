#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QPointer>

#include "gui/screens/form1.h"
#include "gui/screens/form2.h"

namespace balvento {

// Moves between the title screen and the simulation screen and ends the
// program. Exactly one of the two is visible at a time; the simulation screen
// is built on the first "Continuar" and again after its close box discarded it.
// So that "Continuar" only has to show it, a fresh one is made ready, hidden,
// while the title screen waits for the user; it becomes the simulation screen
// at "Continuar" and goes with the program otherwise.
class Navigation final : public QObject {
    Q_OBJECT

public:
    // How the program ends; by default the event loop returns with the code.
    using EndProgram = std::function<void(int)>;

    explicit Navigation(EndProgram endProgram = {});
    ~Navigation() override;

    // Program start: the title screen opens, the simulation screen is not built.
    void start();

    Form2& titleScreen() const noexcept { return *form2_; }
    // Null while the simulation screen is not built.
    Form1* simulationScreen() const noexcept { return form1_; }

protected:
    // The title screen's exposures: the first frame shown is the moment to
    // get a simulation screen ready.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prepareSimulation();
    void continueToSimulation();
    void returnToTitle();
    void simulationClosing();
    void endProgram();

    EndProgram endProgram_;
    std::unique_ptr<Form2> form2_;
    QPointer<Form1> form1_;
    // Built, never shown, not yet the simulation screen.
    std::unique_ptr<Form1> ready_;
    bool preparing_ = false;
    bool ended_ = false;
};

}  // namespace balvento
