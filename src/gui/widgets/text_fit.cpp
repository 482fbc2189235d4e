#include "gui/widgets/text_fit.h"

#include <algorithm>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>

namespace balvento {
namespace {

// Below this a number is no longer readable in class; nothing reachable needs
// it at the sizes desktops use.
constexpr qreal kSmallestPoints = 5.0;
constexpr qreal kPointStep = 0.25;

QChar widestDigit(const QFontMetricsF& metrics)
{
    QChar widest = QLatin1Char('0');
    for (char16_t d = u'1'; d <= u'9'; ++d) {
        if (metrics.horizontalAdvance(QChar(d)) > metrics.horizontalAdvance(widest)) widest = QChar(d);
    }
    return widest;
}

bool fits(const QFont& font, const std::vector<TextNeed>& needs)
{
    for (const TextNeed& need : needs) {
        const QFontMetricsF metrics(font, need.label);
        const QChar digit = widestDigit(metrics);
        const qreal room = textRoom(*need.label, font);
        for (QString text : need.texts) {
            if (metrics.horizontalAdvance(text.replace(QLatin1Char('D'), digit)) > room) return false;
        }
    }
    return true;
}

}  // namespace

qreal textRoom(const QLabel& label, const QFont& font)
{
    const int margin = label.margin();
    int indent = label.indent();
    // What QLabel does for a framed label without an indent of its own.
    if (indent < 0 && label.frameWidth() > 0)
        indent = QFontMetrics(font, &label).horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    return label.contentsRect().width() - 2 * margin - std::max(indent, 0);
}

QFont fittingFont(const QFont& screenFont, const std::vector<TextNeed>& needs)
{
    if (fits(screenFont, needs)) return {};
    QFont font = screenFont;
    QFont fitted;
    if (screenFont.pointSizeF() > 0) {
        for (qreal points = screenFont.pointSizeF() - kPointStep; points >= kSmallestPoints; points -= kPointStep) {
            font.setPointSizeF(points);
            fitted.setPointSizeF(points);
            if (fits(font, needs)) break;
        }
    } else {
        for (int pixels = screenFont.pixelSize() - 1; pixels >= 7; --pixels) {
            font.setPixelSize(pixels);
            fitted.setPixelSize(pixels);
            if (fits(font, needs)) break;
        }
    }
    return fitted;
}

}  // namespace balvento
