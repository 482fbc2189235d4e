// Every text the screens show is whole, in every language the program speaks,
// in four font families at sizes from 8 to 16 points, under a '.' and a ','
// locale, on a light and a dark palette,
// on each of the three screens of tests/support/screens.json (a large one, a
// 1366 x 768 laptop and a 1024 x 768 projector): the readout's numbers at the
// widest the sliders reach, at the screen's own size and never smaller than
// the echoes; the echoes at the ends of their sliders; the captions, the
// buttons, the title screen; the plot's scale numbers inside the surface;
// and both windows inside their screen, as large as the screen lets them be.
// The scale factor comes from the test's registration (QT_SCALE_FACTOR).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include "gui/application/languages.h"
#include "gui/gui_support.h"
#include "gui/layout/window_frame.h"
#include "gui/screens/form1.h"
#include "gui/screens/form2.h"
#include "gui/widgets/plot_surface.h"
#include "gui/widgets/value_label.h"
#include "run/run.h"
#include "run/slider_table.h"
#include "support/launch.h"
#include "support/recording_canvas.h"

using balvento::Form1;
using balvento::Form2;
using balvento::PlotSurface;
using balvento::RunInputs;
using balvento::Screen;
using balvento::testing::CanvasCall;
using balvento::testing::child;
using balvento::testing::launch;
using balvento::testing::setSliders;

namespace {

// How far apart two colours are: in the channel where they differ most.
int distance(QRgb a, QRgb b)
{
    return std::max(std::max(std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b))),
                    std::abs(qBlue(a) - qBlue(b)));
}

// Where a picture holds the ink of a text colour inside a region: the pixels
// at least halfway from the background to the text's colour, so that a box's
// light border is not ink and black on a dark grey still is.
QRect inkIn(const QImage& picture, const QRect& region, QColor background, QColor colour)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb paper = background.rgb();
    const int threshold = std::max(1, distance(colour.rgb(), paper) / 2);
    int left = region.right() + 1;
    int right = region.left() - 1;
    int top = region.bottom() + 1;
    int bottom = region.top() - 1;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = region.left(); x <= region.right(); ++x) {
            if (distance(line[x], paper) < threshold) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < left ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The ink of a text drawn in a font and colours with room to spare, in
// device pixels.
QRect freeInk(const QString& text, const QFont& font, qreal ratio, QColor ink, QColor background)
{
    const QFontMetrics metrics(font);
    const QSize logical(metrics.horizontalAdvance(text) + 40, metrics.height() + 20);
    QImage image(logical * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QPointF(20, 10 + metrics.ascent()), text);
    painter.end();
    return inkIn(image, image.rect(), background, ink);
}

// Empty when the label shows its text whole: the text's advance fits inside
// its border, and on the screen its ink, looked for inside the border, is as
// wide as the text drawn with room to spare and clear of the border. The
// ink's height goes to *height when asked for.
QString wholeIn(QLabel& label, int* height = nullptr)
{
    const QString text = label.text();
    const QFontMetricsF metrics(label.font(), &label);
    if (metrics.horizontalAdvance(text) > label.contentsRect().width()) {
        return QStringLiteral("%1 \"%2\": advance %3 in %4")
            .arg(label.objectName(), text)
            .arg(metrics.horizontalAdvance(text))
            .arg(label.contentsRect().width());
    }
    const QImage shown = label.grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    const QRect contents = label.contentsRect();
    const QRect inside(QPoint(static_cast<int>(std::ceil(contents.left() * ratio)),
                              static_cast<int>(std::ceil(contents.top() * ratio))),
                       QPoint(static_cast<int>(std::floor((contents.right() + 1) * ratio)) - 1,
                              static_cast<int>(std::floor((contents.bottom() + 1) * ratio)) - 1));
    const QColor background = label.palette().color(label.backgroundRole());
    const QColor colour = label.palette().color(label.foregroundRole());
    const QRect ink = inkIn(shown, inside, background, colour);
    const QRect expected = freeInk(text, label.font(), ratio, colour, background);
    if (height != nullptr) *height = ink.height();
    if (ink.width() < expected.width() - 1 || ink.right() >= inside.right() || ink.left() <= inside.left()) {
        return QStringLiteral("%1 \"%2\": ink %3..%4 (%5 wide, %6 drawn freely) inside %7..%8")
            .arg(label.objectName(), text)
            .arg(ink.left())
            .arg(ink.right())
            .arg(ink.width())
            .arg(expected.width())
            .arg(inside.left())
            .arg(inside.right());
    }
    return {};
}

QString buttonWhole(const QPushButton& button)
{
    const int room = button.width() - 2 * button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    const int advance = QFontMetrics(button.font()).horizontalAdvance(button.text());
    if (advance > room)
        return QStringLiteral("%1 \"%2\": %3 in %4").arg(button.objectName(), button.text()).arg(advance).arg(room);
    return {};
}

// Empty when the window lies in its screen's free area, frame included, and
// is as large as the screen lets it be: when its scale is capped, one step
// more would not fit.
QString insideItsScreen(const Screen& window)
{
    const QRect area = window.screen()->availableGeometry();
    // The window with its frame, and with room for a desktop's caption bar
    // and border, which may be larger than the offscreen platform's own.
    const QRect outer = window.frameGeometry();
    const QSize decorated = window.size().grownBy(balvento::kNominalFrame).expandedTo(outer.size());
    const QString where = QStringLiteral("%1 at scale %2 on %3")
                              .arg(window.objectName())
                              .arg(window.layoutScale())
                              .arg(window.screen()->name());
    if (!area.contains(outer) || decorated.width() > area.width() || decorated.height() > area.height()) {
        return where
               + QStringLiteral(": %1,%2 %3x%4 outside the screen's free area %5,%6 %7x%8")
                     .arg(outer.x())
                     .arg(outer.y())
                     .arg(outer.width())
                     .arg(outer.height())
                     .arg(area.x())
                     .arg(area.y())
                     .arg(area.width())
                     .arg(area.height());
    }
    if (window.layoutScale() < window.desktopScale() * window.zoom()) {
        // One hundredth more of the scale would not fit.
        const double growWidth = window.width() * 0.01 / window.layoutScale();
        const double growHeight = window.height() * 0.01 / window.layoutScale();
        if (area.width() - decorated.width() > growWidth + 2 && area.height() - decorated.height() > growHeight + 2)
            return where
                   + QStringLiteral(": capped although it could grow, %1x%2 in %3x%4")
                         .arg(decorated.width())
                         .arg(decorated.height())
                         .arg(area.width())
                         .arg(area.height());
    }
    return {};
}

// The settings of the widest numbers: X, Y and V at their extremes in both
// columns, and a direction of -90.0.
RunInputs widest()
{
    return {launch(0, -100, -100, 100, -90), launch(0, 100, 100, 100, 0), 30};
}
RunInputs widestSwapped()
{
    return {launch(0, 100, 100, 100, 0), launch(0, -100, -100, 100, -90), 30};
}
RunInputs straightDownAgainstTheAir()
{
    return {launch(0, -100, 100, 5, -89, 1, 50), launch(0, 100, -100, 5, -89, 1, 50), 1};
}

// Empty when every scale number the run prints lies inside the surface: its
// ink, drawn where the surface draws it on a picture with room beyond the
// surface's edges, stays inside them. The right-hand numbers of a box left
// of zero (at column 7650) may run off the edge, as the plot's frame allows.
QString numbersInside(const PlotSurface& plot, const RunInputs& run, const QFont& font)
{
    balvento::testing::RecordingCanvas canvas;
    balvento::testing::RecordingReadout readout;
    balvento::runSimulation(run, canvas, readout, QLocale().decimalPoint().toStdString());
    const qreal ratio = plot.raster().devicePixelRatio();
    const QSize room(80, 40);
    // The device pixels wholly inside the surface: the window shows no other.
    const QRect surface(0, 0, static_cast<int>(std::floor(plot.interior().width() * ratio)),
                        static_cast<int>(std::floor(plot.interior().height() * ratio)));
    // One picture for every number, each drawn on white and wiped after:
    // Qt's bounding rectangle of a text covers every pixel it draws, so its
    // ink is looked for there, with a line's height to spare on every side.
    QImage image((plot.interior() + room) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    const QFontMetricsF metrics(font, &image);
    for (const CanvasCall& call : canvas.ofKind(CanvasCall::Kind::Text)) {
        if (call.x1 == 7650.0f) continue;
        const QString text = QString::fromStdString(call.text);
        const QPointF origin(balvento::surfacePixel(call.x1, plot.twipsPerPixel()),
                             balvento::surfacePixel(call.y1, plot.twipsPerPixel()) + metrics.ascent());
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(origin, text);
        painter.end();
        const qreal spare = metrics.height();
        const QRectF bounds = metrics.boundingRect(text).translated(origin).adjusted(-spare, -spare, spare, spare);
        const QRect region =
            QRectF(bounds.topLeft() * ratio, bounds.bottomRight() * ratio).toAlignedRect() & image.rect();
        const QRect ink = inkIn(image, region, Qt::white, Qt::black);
        for (int y = region.top(); y <= region.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::fill(line + region.left(), line + region.right() + 1, qRgb(255, 255, 255));
        }
        if (!surface.contains(ink)) {
            return QStringLiteral("\"%1\" at %2,%3 twips: ink %4..%5 x %6..%7 in %8 x %9 device pixels")
                .arg(text)
                .arg(call.x1)
                .arg(call.y1)
                .arg(ink.left())
                .arg(ink.right())
                .arg(ink.top())
                .arg(ink.bottom())
                .arg(surface.width())
                .arg(surface.height());
        }
    }
    return {};
}

QPalette darkPalette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    return dark;
}

}  // namespace

Q_DECLARE_METATYPE(RunInputs)

class TextFitTest : public QObject {
    Q_OBJECT

    QFont defaultFont_;
    QPalette defaultPalette_;
    balvento::Translations translations_;

private slots:
    void initTestCase()
    {
        defaultFont_ = QApplication::font();
        defaultPalette_ = QApplication::palette();
        QCOMPARE(QGuiApplication::screens().size(), 3);
    }

    // Every family at every size in every language, in Spanish under both
    // separators and palettes, when BALVENTO_TEXT_FIT is "all" (the slow
    // registrations);
    // otherwise one row per size and language, each family, separator and
    // palette met at a small and at a large size, and each language at a
    // small, a middle and the largest size.
    void everyTextIsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("dark");
        struct Case {
            QString language;
            const char* family;
            qreal points;
            bool comma;
            bool dark;
        };
        std::vector<Case> cases{
            {"es", "DejaVu Sans", 8.0, false, false},    {"es", "Liberation Sans", 9.0, true, true},
            {"es", "Cantarell", 10.0, true, false},      {"es", "Noto Sans", 11.0, false, true},
            {"es", "DejaVu Sans", 12.0, true, true},     {"es", "Liberation Sans", 14.0, false, false},
            {"es", "Cantarell", 16.0, false, true},      {"es", "Noto Sans", 16.0, true, false},
            {"ca", "Noto Sans", 8.0, true, false},       {"ca", "Cantarell", 12.0, false, true},
            {"ca", "DejaVu Sans", 16.0, true, false},    {"eu", "Cantarell", 8.0, true, true},
            {"eu", "Noto Sans", 12.0, true, false},      {"eu", "Liberation Sans", 16.0, false, true},
            {"gl", "Liberation Sans", 8.0, true, false}, {"gl", "DejaVu Sans", 11.0, false, false},
            {"gl", "Noto Sans", 16.0, true, true},       {"en", "DejaVu Sans", 9.0, false, true},
            {"en", "Cantarell", 11.0, false, false},     {"en", "Cantarell", 16.0, true, false},
        };
        if (qEnvironmentVariable("BALVENTO_TEXT_FIT") == QLatin1String("all")) {
            cases.clear();
            const std::vector<qreal> sizes{8.0, 9.0, 10.0, 11.0, 12.0, 14.0, 16.0};
            for (const QString& language : balvento::kLanguages) {
                for (const char* family : {"DejaVu Sans", "Liberation Sans", "Cantarell", "Noto Sans"}) {
                    for (std::size_t i = 0; i < sizes.size(); ++i) {
                        // Spanish under both separators and palettes; the
                        // others under their locale's separator, the palettes
                        // in turn.
                        if (language != balvento::kLanguages.first()) {
                            cases.push_back({language, family, sizes[i], language != QLatin1String("en"), i % 2 == 1});
                            continue;
                        }
                        for (const bool comma : {false, true}) {
                            for (const bool dark : {false, true})
                                cases.push_back({language, family, sizes[i], comma, dark});
                        }
                    }
                }
            }
        }
        for (const Case& c : cases) {
            QTest::addRow("%s, %s %g pt, '%c', %s", qPrintable(c.language), c.family, c.points, c.comma ? ',' : '.',
                          c.dark ? "dark" : "light")
                << c.language << QString::fromLatin1(c.family) << c.points
                << (c.comma ? QLocale(QLocale::Spanish, QLocale::Spain)
                            : QLocale(QLocale::English, QLocale::UnitedStates))
                << c.dark;
        }
    }

    void everyTextIsWhole()
    {
        QFETCH(QString, language);
        QFETCH(QString, family);
        QFETCH(qreal, points);
        QFETCH(QLocale, locale);
        QFETCH(bool, dark);
        QFont font(family);
        font.setPointSizeF(points);
        QApplication::setFont(font);
        QCOMPARE(QFontInfo(QApplication::font()).family(), family);
        QLocale::setDefault(locale);
        if (dark) QApplication::setPalette(darkPalette());
        QVERIFY(translations_.load(language));
        translations_.install();

        Form1 form;
        Form2 title;
        for (QScreen* screen : QGuiApplication::screens()) {
            form.centreOn(screen);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QCOMPARE(form.screen(), screen);
            QVERIFY2(insideItsScreen(form).isEmpty(), qPrintable(insideItsScreen(form)));
            // On a screen that holds it, the scale the font asks for. The
            // texts are looked at on that screen and on the one that holds
            // the least, the laptop's lying between.
            const bool primary = screen == QGuiApplication::primaryScreen();
            if (primary) QCOMPARE(form.layoutScale(), form.desktopScale());
            if (primary || screen == QGuiApplication::screens().last()) checkSimulationScreen(form);
            if (QTest::currentTestFailed()) return;

            title.centreOn(screen);
            title.show();
            QVERIFY(QTest::qWaitForWindowExposed(&title));
            QVERIFY2(insideItsScreen(title).isEmpty(), qPrintable(insideItsScreen(title)));
            for (const QLabel* label : title.findChildren<QLabel*>()) {
                if (label->text().isEmpty()) continue;  // the emblem
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->objectName()));
            }
            for (const QPushButton* button : title.findChildren<QPushButton*>())
                QVERIFY2(buttonWhole(*button).isEmpty(), qPrintable(buttonWhole(*button)));
        }
    }

    void cleanup()
    {
        translations_.remove();
        QApplication::setFont(defaultFont_);
        QApplication::setPalette(defaultPalette_);
        QLocale::setDefault(QLocale::c());
    }

private:
    static void checkSimulationScreen(Form1& form)
    {
        const QString where = QStringLiteral(" (scale %1 on %2)").arg(form.layoutScale()).arg(form.screen()->name());
        int readoutHeight = 0;
        for (const RunInputs& run : {widest(), widestSwapped(), straightDownAgainstTheAir()}) {
            setSliders(form, run);
            QTest::mouseClick(child<QPushButton>(&form, "Command1"), Qt::LeftButton);
            QVERIFY(child<QLabel>(&form, "Label28")->text() != QStringLiteral("0"));
            for (const char* name : balvento::testing::kReadoutLabels) {
                auto* label = child<QLabel>(&form, name);
                // At the screen's own size, and whole.
                QCOMPARE(label->font().pointSizeF(), form.font().pointSizeF());
                int height = 0;
                const QString fault = wholeIn(*label, &height);
                QVERIFY2(fault.isEmpty(), qPrintable(fault + where));
                if (label->text() == QStringLiteral("3100") + QLocale().decimalPoint() + QStringLiteral("0"))
                    readoutHeight = height;
            }
            const QString fault = numbersInside(form.plot(), run, form.plot().font());
            QVERIFY2(fault.isEmpty(), qPrintable(fault + where));
        }
        QVERIFY(readoutHeight > 0);
        // The plot's numbers smaller than the screen's only as far as they
        // must be: one step larger, the widest would not be whole.
        QFont plotFont = form.plot().font();
        if (QFontInfo(plotFont).pixelSize() < QFontInfo(form.font()).pixelSize()) {
            if (plotFont.pointSizeF() > 0) {
                plotFont.setPointSizeF(plotFont.pointSizeF() + 0.25);
            } else {
                plotFont.setPixelSize(plotFont.pixelSize() + 1);
            }
            QVERIFY2(!numbersInside(form.plot(), widest(), plotFont).isEmpty(), qPrintable(where));
        }
        for (const balvento::SliderSpec& spec : balvento::kSliders) {
            auto* slider = child<QScrollBar>(&form, spec.name);
            auto* echo = child<QLabel>(&form, spec.echo);
            QCOMPARE(echo->font().pointSizeF(), form.font().pointSizeF());
            for (const int end : {spec.range.minimum, spec.range.maximum}) {
                slider->setValue(end);
                int height = 0;
                const QString fault = wholeIn(*echo, &height);
                QVERIFY2(fault.isEmpty(), qPrintable(fault + where));
                // The results' digits at least as tall as the echoes'.
                if (end == 100) QVERIFY2(readoutHeight >= height, qPrintable(spec.echo + where));
            }
        }
        for (QLabel* caption : form.findChildren<QLabel*>()) {
            if (qobject_cast<const balvento::ValueLabel*>(caption) != nullptr) continue;
            const QString fault = wholeIn(*caption);
            QVERIFY2(fault.isEmpty(), qPrintable(fault + where));
        }
        for (const QPushButton* button : form.findChildren<QPushButton*>())
            QVERIFY2(buttonWhole(*button).isEmpty(), qPrintable(buttonWhole(*button) + where));
    }
};

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
