// Every screen test starts with the layouts' reference font, named by its
// family, whatever font the machine's font configuration calls "sans": the
// screens' sizes and their texts follow the font.
#include <QApplication>
#include <QFont>

namespace {

void useReferenceFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9.0);
    QApplication::setFont(font);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(useReferenceFont)
