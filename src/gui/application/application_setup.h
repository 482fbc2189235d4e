#pragma once

namespace balvento {

class Translations;

// What the program sets up once it has its QApplication: the desktop entry's
// id, the icon, the texts of the user's language (kept by the caller),
// what screen readers read, and that only the screens decide when the
// program ends.
void setUpApplication(Translations& translations);

// The program's name and version, which --version prints: set by
// setUpApplication(), and on its own where no window is made.
void nameProgram();

}  // namespace balvento
