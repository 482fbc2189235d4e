#include "gui/application/qt_spanish.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace balvento {

bool loadQtSpanish(QTranslator& translator)
{
    return translator.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace balvento
