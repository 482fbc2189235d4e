#pragma once

class QWidget;

namespace balvento {

// The Spanish words a screen reader reads out for the controls of each
// screen, and the tooltips that tell a student what "to", "Xo" or "C1" mean.
// All of them live in the tables behind these two calls. The visible
// captions stay as they are.
void describeSimulationScreen(QWidget& form1);
void describeTitleScreen(QWidget& form2);

}  // namespace balvento
