/*
 * Measures how much larger a font is than the reference font.
 */
#include "gui/layout/layout_scale.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPaintDevice>

namespace balvento {

double fontLayoutScale(const QFont& font, const QPaintDevice& device)
{
    // pixelSize() is -1 for a font set in points; 9 points at 96 dpi give 12 pixels.
    const double em = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * device.logicalDpiY() / 72.0;
    const QFontMetricsF metrics(font, &device);
    double digit = 0;
    for (char16_t d = u'0'; d <= u'9'; ++d) digit = std::max(digit, metrics.horizontalAdvance(QChar(d)));
    return std::max({1.0, em / kReferenceEmPixels, digit / kReferenceDigitPixels});
}

}  // namespace balvento
