#include "gui/application/languages.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringView>

#include "run/words.h"

#ifdef Q_OS_WASM
#include <emscripten/val.h>
#endif

namespace balvento {

namespace {

// The folder of the translations built into the program.
const QString kResources = QStringLiteral(":/balvento/translations");

// Where Qt's own texts are: Qt's translations folder (Debian's
// qt6-translations-l10n), next to the program (the Windows folder's copies),
// or among the resources (the browser's copies, and Basque and Galician,
// which Qt does not translate and the program does).
bool loadQt(QTranslator& translator, const QString& language)
{
    const QString name = QStringLiteral("qtbase_") + language;
    return translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
           || translator.load(name, QCoreApplication::applicationDirPath()) || translator.load(name, kResources);
}

}  // namespace

QString chooseLanguage(const QStringList& preferred)
{
    for (const QString& name : preferred) {
        // The language alone, before a territory, an encoding or a variant:
        // "ca" of "ca_ES.UTF-8@valencia" and of "ca-ES". No regular
        // expression: its engine alone took a third of a megabyte more at
        // start-up.
        const auto end =
            std::find_if(name.begin(), name.end(), [](QChar c) { return QStringView(u"-_.@").contains(c); });
        const QString language = QStringView(name.begin(), end).toString().toLower();
        if (language == QLatin1String("c") || language == QLatin1String("posix")) break;
        if (kLanguages.contains(language)) return language;
    }
    return kLanguages.first();
}

QStringList preferredLanguages()
{
#if defined(Q_OS_WIN)
    return QLocale::system().uiLanguages();
#elif defined(Q_OS_WASM)
    // The page's language, which the page chose from its address and the
    // browser's languages (data/web/index.html).
    const emscripten::val page = emscripten::val::global("document")["documentElement"];
    return {QString::fromStdString(page["lang"].as<std::string>())};
#else
    const QString list = qEnvironmentVariable("LANGUAGE");
    if (!list.isEmpty()) return list.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) return {name};
    }
    return {};
#endif
}

bool Translations::load(const QString& language)
{
    remove();
    language_ = language;
    program_ = std::make_unique<QTranslator>();
    qt_ = std::make_unique<QTranslator>();
    const bool program =
        language == kLanguages.first() || program_->load(QStringLiteral("balvento_") + language, kResources);
    const bool qt = loadQt(*qt_, language);
    return program && qt;
}

void Translations::install()
{
    // The GUI-free code's sentences too (run/words.h).
    words::setLanguage(language_.toStdString());
    words::setTranslate([](const char* context, const char* pattern) {
        return QCoreApplication::translate(context, pattern).toStdString();
    });
    for (QTranslator* translator : {qt_.get(), program_.get()}) {
        if (translator != nullptr && !translator->isEmpty()) QCoreApplication::installTranslator(translator);
    }
}

void Translations::remove()
{
    words::setTranslate({});
    words::setLanguage(kLanguages.first().toStdString());
    for (QTranslator* translator : {program_.get(), qt_.get()}) {
        if (translator != nullptr) QCoreApplication::removeTranslator(translator);
    }
}

}  // namespace balvento
