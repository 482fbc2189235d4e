#include "gui/widgets/number_glyphs.h"

#include <QFont>
#include <QString>
#include <QTextLayout>

namespace balvento {
namespace {

// Every ordered pair of the characters side by side, each pair once.
QString everyPair(std::string_view characters)
{
    QString pairs;
    pairs.reserve(static_cast<qsizetype>(2 * characters.size() * characters.size()));
    for (const char first : characters) {
        for (const char second : characters) {
            pairs.append(QLatin1Char(first));
            pairs.append(QLatin1Char(second));
        }
    }
    return pairs;
}

}  // namespace

NumberGlyphs::NumberGlyphs(const QFont& font, QPaintDevice* device)
{
    slot_.fill(-1);
    usable_ = takeFromTextLayout(font, device);
    if (usable_) run_.setRawFont(font_);
}

bool NumberGlyphs::takeFromTextLayout(const QFont& font, QPaintDevice* device)
{
    constexpr qsizetype count = static_cast<qsizetype>(kCharacters.size());
    const QString pairs = everyPair(kCharacters);
    QTextLayout layout(pairs, font, device);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid() || line.textLength() != pairs.size()) return false;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // More than one run: some character comes from another font.
    if (runs.size() != 1) return false;
    const QList<quint32> indexes = runs.front().glyphIndexes();
    const QList<QPointF> positions = runs.front().positions();
    // A glyph count other than the characters': some were substituted.
    if (indexes.size() != pairs.size() || positions.size() != pairs.size()) return false;
    font_ = runs.front().rawFont();

    // Character i starts the pairs from 2 * i * count on.
    for (qsizetype i = 0; i < count; ++i) glyphs_[static_cast<std::size_t>(i)] = indexes[2 * i * count];
    if (!font_.advancesForGlyphIndexes(glyphs_.data(), advances_.data(), static_cast<int>(count))) return false;
    for (qsizetype i = 0; i < count; ++i) {
        slot_[static_cast<unsigned char>(kCharacters[static_cast<std::size_t>(i)])] = static_cast<int>(i);
    }
    // Every character laid out as its own glyph, exactly where the advances
    // of those before it put it.
    QPointF pen = positions.front();
    for (qsizetype j = 0; j < pairs.size(); ++j) {
        const auto slot = static_cast<std::size_t>(slot_[pairs[j].unicode()]);
        if (indexes[j] != glyphs_[slot] || positions[j].x() != pen.x() || positions[j].y() != pen.y()) return false;
        pen += advances_[slot];
    }
    return true;
}

const QGlyphRun* NumberGlyphs::layOut(std::string_view text)
{
    if (!usable_ || text.empty() || text.size() > kLongest) return nullptr;
    QPointF pen(0.0, 0.0);
    std::size_t n = 0;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        const int slot = code < slot_.size() ? slot_[code] : -1;
        if (slot < 0) return nullptr;
        indexes_[n] = glyphs_[static_cast<std::size_t>(slot)];
        positions_[n] = pen;
        pen += advances_[static_cast<std::size_t>(slot)];
        ++n;
    }
    run_.setRawData(indexes_.data(), positions_.data(), static_cast<int>(n));
    return &run_;
}

}  // namespace balvento
