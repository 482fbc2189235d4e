#include "gui/application/qt_spanish.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace balvento {

bool loadQtSpanish(QTranslator& translator)
{
    const QString name = QStringLiteral("qtbase_es");
    // Where Qt keeps its translations (Debian's package), next to the
    // program, where the Windows folder has its own copy, or among the
    // resources, where the browser build carries it.
    return translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
           || translator.load(name, QCoreApplication::applicationDirPath())
           || translator.load(name, QStringLiteral(":/balvento/translations"));
}

}  // namespace balvento
