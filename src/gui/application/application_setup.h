#pragma once

class QTranslator;

namespace balvento {

// What the program sets up once it has its QApplication: the desktop entry's
// id, the icon, Qt's Spanish texts (kept alive by the caller's translator),
// what screen readers read, and that only the screens decide when the
// program ends.
void setUpApplication(QTranslator& qtSpanish);

}  // namespace balvento
