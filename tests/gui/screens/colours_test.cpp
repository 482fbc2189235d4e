// Both screens readable under every desktop palette of kDesktopPalettes,
// measured on what the widgets paint (their grabs) with WCAG 2's contrast
// ratio: every text at least 4.5:1 against its own ground, the captions in
// the projectiles' colours at least 3:1 where those colours are kept exactly
// (on light palettes), and the plot's lines and traces, the focus frame and
// each slider's thumb against its track at least 3:1.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "gui/desktop_palettes.h"
#include "gui/gui_support.h"
#include "gui/screens/form1.h"
#include "gui/screens/form2.h"
#include "gui/widgets/plot_surface.h"
#include "gui/widgets/value_label.h"
#include "plot/plot_canvas.h"
#include "support/launch.h"

using balvento::Form1;
using balvento::Form2;
using balvento::ValueLabel;
using balvento::testing::child;
using balvento::testing::DesktopPalette;
using balvento::testing::kDesktopPalettes;
using balvento::testing::launch;
using balvento::testing::paletteOf;
using balvento::testing::partOf;

namespace {

constexpr double kTextContrast = 4.5;
constexpr double kPartContrast = 3.0;

// WCAG 2's relative luminance of an sRGB colour, and the contrast of two.
double luminance(QRgb colour)
{
    double sum = 0.0;
    for (const auto& [channel, weight] :
         {std::pair{qRed(colour), 0.2126}, {qGreen(colour), 0.7152}, {qBlue(colour), 0.0722}}) {
        const double c = channel / 255.0;
        sum += weight * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

double contrast(QRgb a, QRgb b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QImage pixelsOf(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour most pixels of an area have: what a text or a part stands on.
QRgb groundOf(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000];
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The pixel of an area that stands out most from the ground: the full colour
// of a glyph's stroke, where anti-aliasing has left it whole.
QRgb inkOf(const QImage& image, const QRect& area, QRgb ground)
{
    QRgb ink = ground;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (contrast(image.pixel(x, y), ground) > contrast(ink, ground)) ink = image.pixel(x, y) | 0xff000000;
        }
    }
    return ink;
}

// Whether some pixel of a picture is exactly the colour: a glyph's stroke
// where anti-aliasing has left it whole. (Blending with a greyish ground can
// leave a pixel darker than the colour itself, so that is not always the one
// that stands out most.)
bool holds(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) | 0xff000000) == colour) return true;
        }
    }
    return false;
}

// A widget's area in device pixels, less a margin of logical pixels.
QRect inner(const QImage& image, int margin)
{
    const int device = static_cast<int>(std::ceil(margin * image.devicePixelRatio()));
    return image.rect().adjusted(device, device, -device, -device);
}

QString rgb(QRgb colour)
{
    return QStringLiteral("#%1").arg(colour & 0xffffff, 6, 16, QLatin1Char('0'));
}

// A run whose plot has both traces, both axes and numbers along each.
const balvento::RunInputs kRun{launch(0, 0, 0, 20, 45), launch(1, -30, 10, 35, 70, 5, 2), 5};

// The colour itself if it reaches 3:1 against the window, otherwise the first
// of its shades towards black, in 64 steps, that does.
QColor shadeReaching(const QColor& colour, QRgb window)
{
    for (int step = 0; step <= 64; ++step) {
        const auto shade = [step](int channel) { return static_cast<int>(std::lround(channel * (64 - step) / 64.0)); };
        const QRgb candidate = qRgb(shade(colour.red()), shade(colour.green()), shade(colour.blue()));
        if (contrast(candidate, window) >= kPartContrast) return QColor::fromRgb(candidate);
    }
    return Qt::black;
}

}  // namespace

class ColoursTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The screens' font by family, whatever the machine's default is.
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("DejaVu Sans"));
    }

    void init()
    {
        QFETCH(int, desktop);
        palette_ = &kDesktopPalettes.at(static_cast<std::size_t>(desktop));
        QApplication::setPalette(paletteOf(*palette_));
    }

    void textsStandOutFromTheirGround_data() { palettes(); }

    void textsStandOutFromTheirGround()
    {
        Form1 form;
        Form2 title;
        for (QWidget* screen : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&title)}) {
            for (QLabel* label : screen->findChildren<QLabel*>()) {
                if (label->text().trimmed().isEmpty()) continue;
                const QImage shown = pixelsOf(label);
                const QRect area = inner(shown, label->frameWidth());
                const QRgb ground = groundOf(shown, area);
                const QRgb ink = inkOf(shown, area, ground);
                const double ratio = contrast(ink, ground);
                const QColor specified = specifiedColourOf(*label);
                // The projectiles' blue and red are kept exactly on a light
                // palette, and there are captions, not text to read.
                const double needed = specified.isValid() && specified.saturation() > 0 && !palette_->dark
                                          ? kPartContrast
                                          : kTextContrast;
                QVERIFY2(ratio >= needed, qPrintable(QStringLiteral("%1 \"%2\": %3 on %4, %5:1")
                                                         .arg(label->objectName(), label->text(), rgb(ink), rgb(ground))
                                                         .arg(ratio, 0, 'f', 2)));
                if (qobject_cast<ValueLabel*>(label) != nullptr) {
                    // The value boxes are black on white everywhere: a grey
                    // without hue where anti-aliasing leaves no pixel black.
                    QCOMPARE(rgb(ground), rgb(0xffffffff));
                    QVERIFY2(qRed(ink) == qGreen(ink) && qGreen(ink) == qBlue(ink), qPrintable(rgb(ink)));
                }
            }
            for (QPushButton* button : screen->findChildren<QPushButton*>()) {
                const QImage shown = pixelsOf(button);
                const QRect area = inner(shown, 3);
                const QRgb ground = groundOf(shown, area);
                const QRgb ink = inkOf(shown, area, ground);
                QVERIFY2(contrast(ink, ground) >= kTextContrast,
                         qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                        .arg(button->text(), rgb(ink), rgb(ground))
                                        .arg(contrast(ink, ground), 0, 'f', 2)));
            }
        }
    }

    void projectilesKeepTheirColours_data() { palettes(); }

    void projectilesKeepTheirColours()
    {
        // On a light palette the layout's colours exactly; on a dark one the
        // same hues, lighter, and "X" and "Y" in the window's text colour.
        // Anti-aliasing leaves some glyphs without a pixel of the full colour,
        // so each colour must show whole in one caption at least. The screen
        // is built under the light palette, then given the one under test:
        // the captions follow a change of palette.
        QApplication::setPalette(paletteOf(kDesktopPalettes.front()));
        Form1 form;
        form.setPalette(paletteOf(*palette_));
        int coloured = 0;
        std::map<QRgb, bool> wholeSomewhere;
        for (QLabel* label : form.findChildren<QLabel*>()) {
            const QColor specified = specifiedColourOf(*label);
            if (!specified.isValid()) continue;
            ++coloured;
            const QImage shown = pixelsOf(label);
            const QRgb ground = groundOf(shown, shown.rect());
            const QRgb ink = inkOf(shown, shown.rect(), ground);
            const QString what = label->objectName();
            if (!palette_->dark) {
                // Nearly the colour, mixed with a tenth of the ground at most:
                // the layout's own where it reaches 3:1 against the window,
                // otherwise the least darker shade of it that does.
                const QColor expected = shadeReaching(specified, palette_->window);
                QVERIFY2(expected.hue() == specified.hue() && expected.value() <= specified.value(),
                         qPrintable(what + QStringLiteral(": the shade ") + rgb(expected.rgb())));
                const auto near = [&](int shownChannel, int expectedChannel, int groundChannel) {
                    return std::abs(shownChannel - expectedChannel)
                           <= std::abs(groundChannel - expectedChannel) / 10 + 1;
                };
                QVERIFY2(
                    near(qRed(ink), expected.red(), qRed(ground)) && near(qGreen(ink), expected.green(), qGreen(ground))
                        && near(qBlue(ink), expected.blue(), qBlue(ground)),
                    qPrintable(what + QStringLiteral(": ") + rgb(ink) + QStringLiteral(" for ") + rgb(expected.rgb())));
                wholeSomewhere[expected.rgb()] |= holds(shown, expected.rgb());
            } else if (specified.saturation() == 0) {
                QVERIFY2(ink == palette_->windowText, qPrintable(what + QStringLiteral(": ") + rgb(ink)));
            } else {
                // Lighter where the colour itself would not be read.
                const QColor shownColour = QColor::fromRgb(ink);
                QVERIFY2(shownColour.hue() == specified.hue() && shownColour.lightness() >= specified.lightness()
                             && contrast(ink, ground) >= kTextContrast,
                         qPrintable(what + QStringLiteral(": ") + rgb(ink)));
            }
        }
        QCOMPARE(coloured, 10);
        for (const auto& [colour, whole] : wholeSomewhere) QVERIFY2(whole, qPrintable(rgb(colour)));
    }

    void plotStandsOutFromItsGround_data() { palettes(); }

    void plotStandsOutFromItsGround()
    {
        // Drawn under the light palette, then shown under the one under test.
        QApplication::setPalette(paletteOf(kDesktopPalettes.front()));
        Form1 form;
        balvento::testing::setSliders(form, kRun);
        QTest::mouseClick(child<QPushButton>(&form, "Command1"), Qt::LeftButton);
        form.setPalette(paletteOf(*palette_));
        const QImage shown = form.plot().raster().convertToFormat(QImage::Format_RGB32);
        const QRgb ground = groundOf(shown, shown.rect());
        // Both traces and the black lines, as drawn.
        for (const QRgb part :
             {qRgb(balvento::kFirstTrace.r, balvento::kFirstTrace.g, balvento::kFirstTrace.b),
              qRgb(balvento::kSecondTrace.r, balvento::kSecondTrace.g, balvento::kSecondTrace.b), qRgb(0, 0, 0)}) {
            bool drawn = false;
            for (int y = 0; y < shown.height() && !drawn; ++y) {
                for (int x = 0; x < shown.width() && !drawn; ++x) drawn = (shown.pixel(x, y) | 0xff000000) == part;
            }
            QVERIFY2(drawn, qPrintable(rgb(part)));
            QVERIFY2(
                contrast(part, ground) >= kPartContrast,
                qPrintable(QStringLiteral("%1 on %2: %3:1").arg(rgb(part), rgb(ground)).arg(contrast(part, ground))));
        }
        // The numbers, where nothing else is drawn: left of the plot area
        // (x below 500 twips) this run has only the start of the first
        // number of the horizontal scale, "-30.0".
        const qreal ratio = shown.devicePixelRatio();
        const QRect margin(0, 0, static_cast<int>(std::floor(500 / 15 * ratio)), shown.height());
        const QRgb ink = inkOf(shown, margin, ground);
        QVERIFY2(contrast(ink, ground) >= kTextContrast,
                 qPrintable(QStringLiteral("%1 on %2: %3:1").arg(rgb(ink), rgb(ground)).arg(contrast(ink, ground))));
    }

    void thumbsStandOutFromTheirTracks_data() { palettes(); }

    void thumbsStandOutFromTheirTracks()
    {
        Form1 form;
        for (QScrollBar* slider : form.findChildren<QScrollBar*>()) {
            // At both ends and in the middle, where one track lies on each side.
            for (const int value :
                 {slider->minimum(), (slider->minimum() + slider->maximum()) / 2, slider->maximum()}) {
                slider->setValue(value);
                const QImage shown = pixelsOf(slider);
                const qreal ratio = shown.devicePixelRatio();
                const auto device = [ratio](const QRect& logical) {
                    return QRectF(logical.topLeft() * ratio, logical.size() * ratio)
                        .toAlignedRect()
                        .adjusted(2, 2, -2, -2);
                };
                const QRgb thumb = groundOf(shown, device(partOf(slider, QStyle::SC_ScrollBarSlider)));
                for (const QStyle::SubControl part : {QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage}) {
                    const QRect area = device(partOf(slider, part));
                    if (area.width() < 1 || area.height() < 1) continue;
                    const QRgb track = groundOf(shown, area);
                    QVERIFY2(contrast(thumb, track) >= kPartContrast,
                             qPrintable(QStringLiteral("%1 at %2: thumb %3, track %4, %5:1")
                                            .arg(slider->objectName())
                                            .arg(value)
                                            .arg(rgb(thumb), rgb(track))
                                            .arg(contrast(thumb, track), 0, 'f', 2)));
                }
            }
        }
    }

    void focusFrameStandsOut_data() { palettes(); }

    void focusFrameStandsOut()
    {
        // What changes when a control takes the focus: a ring two pixels wide
        // just inside its edge, each pixel of its sides at least 3:1 against
        // what it covers. The edge itself stays as the style draws it, so
        // "Aceptar" keeps its mark as the default button, and the frame is
        // more: a square ring inside the mark, in another colour.
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        for (const char* name : {"HScroll1", "HScroll15", "Command1", "Command4"}) {
            auto* control = child<QWidget>(&form, name);
            QWidget* other = child<QWidget>(&form, name == QByteArray("HScroll1") ? "HScroll3" : "HScroll1");
            other->setFocus();
            QVERIFY(!control->hasFocus());
            const QImage plain = pixelsOf(control);
            control->setFocus();
            QVERIFY(control->hasFocus());
            const QImage focused = pixelsOf(control);
            // In device pixels: those wholly inside the outermost logical
            // pixel, the edge, stay; those wholly inside the next two, the
            // ring, change. Those they share at a fractional ratio may do either.
            const qreal ratio = plain.devicePixelRatio();
            const int edge = static_cast<int>(std::floor(ratio));
            const int ringStart = static_cast<int>(std::ceil(ratio));
            const int ringEnd = static_cast<int>(std::floor(3 * ratio));
            const QRect kept = plain.rect().adjusted(edge, edge, -edge, -edge);
            const QRect ring = plain.rect().adjusted(ringStart, ringStart, -ringStart, -ringStart);
            const QRect within = plain.rect().adjusted(ringEnd, ringEnd, -ringEnd, -ringEnd);
            // The ring's four corners aside, where a style's rounded outline
            // may reach in.
            const auto inCorner = [&](int x, int y) {
                return (x < within.left() || x > within.right()) && (y < within.top() || y > within.bottom());
            };
            double weakest = 21.0;
            for (int y = 0; y < plain.height(); ++y) {
                for (int x = 0; x < plain.width(); ++x) {
                    const double change = contrast(plain.pixel(x, y), focused.pixel(x, y));
                    if (!kept.contains(x, y)) {
                        QVERIFY2(change == 1.0,
                                 qPrintable(QStringLiteral("%1: edge at %2,%3").arg(name).arg(x).arg(y)));
                    } else if (ring.contains(x, y) && !within.contains(x, y) && !inCorner(x, y)) {
                        weakest = std::min(weakest, change);
                    }
                }
            }
            QVERIFY2(
                weakest >= kPartContrast,
                qPrintable(QStringLiteral("%1: the frame %2:1 against the unfocused control").arg(name).arg(weakest)));
        }
    }

private:
    void palettes()
    {
        QTest::addColumn<int>("desktop");
        for (std::size_t i = 0; i < kDesktopPalettes.size(); ++i) {
            QTest::newRow(kDesktopPalettes.at(i).name) << static_cast<int>(i);
        }
    }

    // The colour the layout gives a caption, read from the screen's own
    // table through the name: invalid for those in the desktop's colour.
    static QColor specifiedColourOf(const QLabel& label)
    {
        static const std::map<QString, QColor> kColours{
            {QStringLiteral("rowMarkerFirst"), QColor(0, 0, 255)},
            {QStringLiteral("rowMarkerSecond"), QColor(255, 0, 0)},
            {QStringLiteral("captionC1"), QColor(0, 0, 255)},
            {QStringLiteral("captionC2"), QColor(255, 0, 0)},
            {QStringLiteral("rowMarkerFirstLower"), QColor(0, 0, 255)},
            {QStringLiteral("rowMarkerSecondLower"), QColor(255, 0, 0)},
            {QStringLiteral("readoutFirst"), QColor(0, 0, 255)},
            {QStringLiteral("readoutSecond"), QColor(255, 0, 0)},
            {QStringLiteral("readoutX"), QColor(0, 0, 0)},
            {QStringLiteral("readoutY"), QColor(0, 0, 0)},
        };
        const auto found = kColours.find(label.objectName());
        return found != kColours.end() ? found->second : QColor();
    }

    const DesktopPalette* palette_ = nullptr;
};

QTEST_MAIN(ColoursTest)
#include "colours_test.moc"
