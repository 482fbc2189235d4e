#pragma once

#include <memory>

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace balvento {

// The languages the program speaks. Spanish is the one every text is written
// in; the others have a translation of the program's texts of their own.
inline const QStringList kLanguages{QStringLiteral("es"), QStringLiteral("ca"), QStringLiteral("eu"),
                                    QStringLiteral("gl"), QStringLiteral("en")};

// The language to speak for the user's languages in order of preference, as
// the environment or QLocale::uiLanguages() name them ("ca_ES@valencia",
// "eu-ES", "en"): the first one the program speaks. "C" or "POSIX" before
// any of them, or none of them at all, is Spanish.
QString chooseLanguage(const QStringList& preferred);

// The user's languages in order of preference: on Windows the display
// languages (QLocale::uiLanguages()); in the browser the page's language,
// which the page chose from its address and the browser's languages;
// elsewhere the first of LANGUAGE (a list joined by ':'), LC_ALL, LC_MESSAGES
// and LANG that is set, as Qt and gettext read them.
QStringList preferredLanguages();

// The texts of one language: the program's own and Qt's (the scroll bars'
// context menu, the buttons of message boxes and file dialogs). Spanish needs
// only Qt's. Numbers are not the language's business: they keep following
// the user's locale.
class Translations {
public:
    // Loads the language's texts, replacing what was loaded. False when one
    // of them is missing (then the screens speak Spanish, and Qt English).
    bool load(const QString& language);
    // Installs them into the application, the GUI-free code's sentences
    // included (run/words.h), or removes them.
    void install();
    void remove();

private:
    QString language_ = kLanguages.first();
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> qt_;
};

}  // namespace balvento
