#pragma once

#include <vector>

#include <QFont>
#include <QStringList>

class QLabel;

namespace balvento {

// One label and the texts it must be able to show whole. A 'D' in a text
// stands for any digit.
struct TextNeed {
    const QLabel* label;
    QStringList texts;
};

// The size for labels that share one font: the screen's own, made smaller only
// as far as every label needs to show each of its texts whole, and never
// smaller than the floor font's size when one is given. The font has only its
// size set, so that everything else follows the screen's font; it sets
// nothing at all when the screen's own size fits.
QFont fittingFont(const QFont& screenFont, const std::vector<TextNeed>& needs, const QFont* floor = nullptr);

// The size for texts printed from a column of a picture: the screen's own,
// made smaller only as far as the ink of each text, drawn with its left edge
// at the column (in pixels, at a device pixel ratio), needs to stay inside a
// picture that many pixels wide. Sized like fittingFont().
QFont fittingInkFont(const QFont& screenFont, const QStringList& texts, int column, int width, qreal ratio);

}  // namespace balvento
