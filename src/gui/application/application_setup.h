#pragma once

class QTranslator;

namespace balvento {

// What the program sets up once it has its QApplication: the desktop entry's
// id, the icon, Qt's Spanish texts (kept alive by the caller's translator),
// what screen readers read, and that only the screens decide when the
// program ends.
void setUpApplication(QTranslator& qtSpanish);

// The program's name and version, which --version prints: set by
// setUpApplication(), and on its own where no window is made.
void nameProgram();

}  // namespace balvento
