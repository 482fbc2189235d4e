#pragma once

class QTranslator;

namespace balvento {

// Loads Qt's own Spanish texts (the scroll bars' context menu and the like)
// into the translator. Every text on the screens is Spanish, whatever the
// user's locale; numbers still follow the user's locale. Looks in Qt's
// translations folder, then next to the program, then among the resources.
// False, and Qt's English texts, when the translation is in none of them.
bool loadQtSpanish(QTranslator& translator);

}  // namespace balvento
