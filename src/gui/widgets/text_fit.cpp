#include "gui/widgets/text_fit.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPainter>

namespace balvento {
namespace {

// Below this a number is no longer readable in class; nothing reachable needs
// it at the sizes desktops use.
constexpr qreal kSmallestPoints = 5.0;
constexpr qreal kPointStep = 0.25;
constexpr qreal kSmallestPixels = 7.0;

QChar widestDigit(const QFontMetricsF& metrics)
{
    QChar widest = QLatin1Char('0');
    for (char16_t d = u'1'; d <= u'9'; ++d) {
        if (metrics.horizontalAdvance(QChar(d)) > metrics.horizontalAdvance(widest)) widest = QChar(d);
    }
    return widest;
}

// How wide a line of text a label shows whole: its contents less its margins
// and the indent QLabel gives the text of a framed label without an indent of
// its own (half an 'x').
qreal roomIn(const QLabel& label, int halfX)
{
    const int margin = label.margin();
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0) indent = halfX - margin;
    return label.contentsRect().width() - 2 * margin - std::max(indent, 0);
}

// How much of its room the widest text of the needs takes in a font: at most
// 1 when every text fits. The labels are on one screen, so one set of metrics
// serves them all, and each text is measured once.
qreal fullness(const QFont& font, const std::vector<TextNeed>& needs)
{
    if (needs.empty()) return 0;
    const QFontMetricsF metrics(font, needs.front().label);
    const QChar digit = widestDigit(metrics);
    const int halfX = QFontMetrics(font, needs.front().label).horizontalAdvance(QLatin1Char('x')) / 2;
    QHash<QString, qreal> advances;
    qreal fullest = 0;
    for (const TextNeed& need : needs) {
        const qreal room = roomIn(*need.label, halfX);
        for (const QString& text : need.texts) {
            auto known = advances.constFind(text);
            if (known == advances.constEnd()) {
                known =
                    advances.insert(text, metrics.horizontalAdvance(QString(text).replace(QLatin1Char('D'), digit)));
            }
            fullest = std::max(fullest, *known / room);
        }
    }
    return fullest;
}

bool fits(const QFont& font, const std::vector<TextNeed>& needs)
{
    return fullness(font, needs) <= 1.0;
}

// A font of the desktop's with only its size set, in points or in pixels as
// the screen's font gives it.
QFont sizedFont(QFont font, bool inPoints, qreal size)
{
    if (inPoints) {
        font.setPointSizeF(size);
    } else {
        font.setPixelSize(static_cast<int>(size));
    }
    return font;
}

// Whether every text's ink, drawn from a column, ends inside a width: the
// pixels at least halfway from the background to black, as the eye takes ink.
bool inkFits(const QFont& font, const QStringList& texts, int column, int width, qreal ratio)
{
    const QFontMetricsF metrics(font);
    const QChar digit = widestDigit(metrics);
    for (const QString& shape : texts) {
        const QString text = QString(shape).replace(QLatin1Char('D'), digit);
        const int spare = static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + 8;
        QImage image(static_cast<int>(std::ceil((width - column + spare) * ratio)),
                     static_cast<int>(std::ceil(metrics.height() * ratio)), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The picture starts at the device column the text starts in, and the
        // text at the same fraction of it as on the surface, so that it
        // falls on the device pixels alike.
        const int origin = static_cast<int>(std::floor(column * ratio));
        painter.drawText(QPointF(column - origin / ratio, metrics.ascent()), text);
        painter.end();
        // The first device column the surface does not show, and every one
        // after it.
        const int edge = static_cast<int>(std::floor(width * ratio)) - origin;
        for (int y = 0; y < image.height(); ++y) {
            const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = std::max(edge, 0); x < image.width(); ++x) {
                if (qRed(pixels[x]) < 128 || qGreen(pixels[x]) < 128 || qBlue(pixels[x]) < 128) return false;
            }
        }
    }
    return true;
}

}  // namespace

QFont fittingInkFont(const QFont& screenFont, const QStringList& texts, int column, int width, qreal ratio)
{
    if (inkFits(screenFont, texts, column, width, ratio)) return {};
    const bool inPoints = screenFont.pointSizeF() > 0;
    const qreal step = inPoints ? kPointStep : 1.0;
    const qreal smallest = inPoints ? kSmallestPoints : kSmallestPixels;
    qreal size = inPoints ? screenFont.pointSizeF() : screenFont.pixelSize();
    do {
        size -= step;
    } while (size > smallest && !inkFits(sizedFont(screenFont, inPoints, size), texts, column, width, ratio));
    return sizedFont(QFont(), inPoints, size);
}

QFont fittingFont(const QFont& screenFont, const std::vector<TextNeed>& needs, const QFont* floor)
{
    const qreal fullest = fullness(screenFont, needs);
    if (fullest <= 1.0) return {};
    // Text grows about in proportion to the size, not exactly (glyphs are
    // fitted to whole pixels): start from the size that proportion gives, on
    // the steps, then go up while the next step still fits, or down until one
    // does. Each size tried is a font loaded, so the guess saves most of them.
    const bool inPoints = screenFont.pointSizeF() > 0;
    const qreal screenSize = inPoints ? screenFont.pointSizeF() : screenFont.pixelSize();
    const qreal step = inPoints ? kPointStep : 1.0;
    qreal smallest = inPoints ? kSmallestPoints : kSmallestPixels;
    if (floor != nullptr) smallest = std::max(smallest, inPoints ? floor->pointSizeF() : floor->pixelSize());
    const auto sized = [inPoints](const QFont& font, qreal size) { return sizedFont(font, inPoints, size); };
    qreal size = std::max(std::floor(screenSize / fullest / step) * step, smallest);
    if (fits(sized(screenFont, size), needs)) {
        while (size + step < screenSize && fits(sized(screenFont, size + step), needs)) size += step;
    } else {
        while (size - step >= smallest && !fits(sized(screenFont, size - step), needs)) size -= step;
        size = std::max(size - step, smallest);
    }
    return sized(QFont(), size);
}

}  // namespace balvento
