// The text-fitting sizes for boxes too narrow for the screen's font: the size
// found holds every text, one step larger does not, and the smallest size
// allowed (5 points, 7 pixels, or the floor font's) is kept however narrow the
// box. Whether a text fits is measured here on its own: its advance, with
// every 'D' each of the ten digits in turn, against the width of a label
// without frame, margin or indent.
#include <algorithm>
#include <vector>

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>

#include "gui/widgets/text_fit.h"

using balvento::fittingFont;
using balvento::TextNeed;

namespace {

// The widest the text gets in a font, any digit standing for the 'D's.
qreal widestAdvance(const QFont& font, const QLabel& label, const QString& text)
{
    const QFontMetricsF metrics(font, &label);
    qreal widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        widest =
            std::max(widest, metrics.horizontalAdvance(QString(text).replace(QLatin1Char('D'), QLatin1Char(digit))));
    }
    return widest;
}

bool holds(const QFont& font, const QLabel& label, const QString& text)
{
    return widestAdvance(font, label, text) <= label.contentsRect().width();
}

// The screen's font with another size, in its own unit.
QFont resized(QFont font, bool inPoints, qreal size)
{
    if (inPoints) {
        font.setPointSizeF(size);
    } else {
        font.setPixelSize(static_cast<int>(size));
    }
    return font;
}

}  // namespace

class TextFitUnitTest : public QObject {
    Q_OBJECT

private slots:
    void shrinksAsFarAsTheBoxNeeds_data()
    {
        QTest::addColumn<bool>("inPoints");
        QTest::addColumn<qreal>("size");       // the screen's font
        QTest::addColumn<int>("width");        // the box, in pixels
        QTest::addColumn<qreal>("floorSize");  // 0: no floor font
        QTest::addColumn<qreal>("expected");   // 0: the largest size that holds the text
        // Short of the text at the screen's size, a little and by half.
        QTest::newRow("points, a little short") << true << 12.0 << 60 << 0.0 << 0.0;
        QTest::newRow("points, half") << true << 12.0 << 35 << 0.0 << 0.0;
        QTest::newRow("pixels, a little short") << false << 16.0 << 60 << 0.0 << 0.0;
        QTest::newRow("pixels, half") << false << 16.0 << 40 << 0.0 << 0.0;
        // Too narrow for any readable size: the smallest allowed.
        QTest::newRow("points, no room") << true << 12.0 << 4 << 0.0 << 5.0;
        QTest::newRow("pixels, no room") << false << 16.0 << 4 << 0.0 << 7.0;
        // Never below the floor font, though the text would need it.
        QTest::newRow("points, under the floor") << true << 12.0 << 35 << 10.0 << 10.0;
        QTest::newRow("pixels, under the floor") << false << 16.0 << 40 << 13.0 << 13.0;
    }

    void shrinksAsFarAsTheBoxNeeds()
    {
        QFETCH(bool, inPoints);
        QFETCH(qreal, size);
        QFETCH(int, width);
        QFETCH(qreal, floorSize);
        QFETCH(qreal, expected);
        const QString text = QStringLiteral("-DDDD,D");
        QLabel label;
        label.setIndent(0);
        label.setMargin(0);
        label.resize(width, 30);
        const QFont screenFont = resized(QFont(QStringLiteral("DejaVu Sans")), inPoints, size);
        label.setFont(screenFont);
        QVERIFY(!holds(screenFont, label, text));

        const QFont floorFont = floorSize > 0 ? resized(QFont(), inPoints, floorSize) : QFont();
        const QFont fitted = fittingFont(screenFont, {TextNeed{&label, {text}}}, floorSize > 0 ? &floorFont : nullptr);
        // Only the size is set, in the screen font's unit.
        QCOMPARE(fitted.resolveMask(), static_cast<uint>(QFont::SizeResolved));
        const qreal got = inPoints ? fitted.pointSizeF() : fitted.pixelSize();
        if (expected > 0) {
            QCOMPARE(got, expected);
            return;
        }
        const qreal step = inPoints ? 0.25 : 1.0;
        QVERIFY2(got < size, qPrintable(QString::number(got)));
        QVERIFY(holds(resized(screenFont, inPoints, got), label, text));
        QVERIFY2(!holds(resized(screenFont, inPoints, got + step), label, text), qPrintable(QString::number(got)));
    }

    // A box that holds the text at the screen's size changes nothing.
    void leavesAFittingFontAlone()
    {
        QLabel label;
        label.setIndent(0);
        label.setMargin(0);
        label.resize(400, 30);
        QFont screenFont(QStringLiteral("DejaVu Sans"));
        screenFont.setPointSizeF(12.0);
        QCOMPARE(fittingFont(screenFont, {TextNeed{&label, {QStringLiteral("-DDDD,D")}}}).resolveMask(), 0U);
    }
};

QTEST_MAIN(TextFitUnitTest)
#include "text_fit_test.moc"
