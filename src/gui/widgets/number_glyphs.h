#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include <QGlyphRun>
#include <QPointF>
#include <QRawFont>

class QFont;
class QPaintDevice;

namespace balvento {

// The plot's scale numbers as glyphs of one font, without laying out their
// text each time: a number is a sign, digits and a decimal separator, and
// laying it out is most of what drawing it costs. The glyphs and their
// advances are taken once; a number's glyphs then stand one after the other.
//
// That is only what the text layout itself would do when the font neither
// kerns nor substitutes any two of these characters. Whether it does is
// checked once, against the layout, for every pair; a font that does is left
// to the text layout.
class NumberGlyphs {
public:
    // The font as the painter on `device` resolves it.
    NumberGlyphs(const QFont& font, QPaintDevice* device);

    // Whether numbers can be drawn from the glyphs with this font at all.
    bool usable() const noexcept { return usable_; }

    // The number's glyph run, with its origin on the baseline at the start of
    // the text; nullptr when a character is not a number's, or the font is
    // not usable. Valid until the next call.
    const QGlyphRun* layOut(std::string_view text);

private:
    // The characters of a number in any locale: digits, sign, point and comma.
    static constexpr std::string_view kCharacters = "0123456789-.,";
    // The longest number drawn from the glyphs; anything longer is laid out.
    static constexpr std::size_t kLongest = 32;

    // The glyphs and advances, from the text layout of every pair; whether
    // the layout put each character where its advances alone would.
    bool takeFromTextLayout(const QFont& font, QPaintDevice* device);

    QRawFont font_;
    std::array<quint32, kCharacters.size()> glyphs_{};
    std::array<QPointF, kCharacters.size()> advances_{};
    std::array<int, 128> slot_{};  // index into glyphs_ per ASCII character, or -1
    bool usable_ = false;
    // The glyph run's own arrays: it refers to them, it keeps no copy.
    std::array<quint32, kLongest> indexes_{};
    std::array<QPointF, kLongest> positions_{};
    QGlyphRun run_;
};

}  // namespace balvento
