#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QPointer>

#include "gui/screens/form1.h"
#include "gui/screens/form2.h"

namespace balvento {

class ActivityCommands;

// Moves between the title screen and the simulation screen and ends the
// program. Exactly one of the two is visible at a time; the simulation screen
// is built on the first "Continuar" and again after its close box discarded it.
class Navigation final : public QObject {
    Q_OBJECT

public:
    // How the program ends; by default the event loop returns with the code.
    using EndProgram = std::function<void(int)>;

    explicit Navigation(EndProgram endProgram = {});
    ~Navigation() override;

    // Program start: the title screen opens, the simulation screen is not built.
    void start();
    // Program start with an activity: straight to the simulation screen,
    // where open is given the screen's activity commands ("Regresar" still
    // leads to the title screen). Later, while the program runs (a link
    // changed in the page), the same shows the simulation screen first;
    // once the program has ended, nothing.
    void startWith(const std::function<void(ActivityCommands&)>& open);
    void openActivity(const std::function<void(ActivityCommands&)>& open);

    Form2& titleScreen() const noexcept { return *form2_; }
    // Null while the simulation screen is not built.
    Form1* simulationScreen() const noexcept { return form1_; }

protected:
    // A file dropped on the title screen opens on the simulation screen.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void continueToSimulation();
    void returnToTitle();
    void simulationClosing();
    void endProgram();

    EndProgram endProgram_;
    std::unique_ptr<Form2> form2_;
    QPointer<Form1> form1_;
    bool ended_ = false;
};

}  // namespace balvento
