#include "gui/application/qt_spanish.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace balvento {

bool loadQtSpanish(QTranslator& translator)
{
    const QString name = QStringLiteral("qtbase_es");
    // Where Qt keeps its translations (Debian's package), or next to the
    // program, where the Windows folder has its own copy.
    return translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
           || translator.load(name, QCoreApplication::applicationDirPath());
}

}  // namespace balvento
