// Every text the screens show is whole: the readout's numbers at the widest
// the sliders reach, the echoes at the ends of their sliders, the captions,
// the buttons and the title screen, at application fonts from 8 to 12 points
// and under a '.' and a ',' locale. The scale factor comes from the test's
// registration (QT_SCALE_FACTOR).
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include "gui/gui_support.h"
#include "gui/screens/form1.h"
#include "gui/screens/form2.h"
#include "gui/widgets/value_label.h"
#include "run/slider_table.h"
#include "support/launch.h"

using balvento::Form1;
using balvento::Form2;
using balvento::RunInputs;
using balvento::testing::child;
using balvento::testing::launch;
using balvento::testing::setSliders;

namespace {

// Where a picture holds text ink: its dark pixels (a box's border is light
// grey, its background white).
QRect inkIn(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 150) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The ink of a text drawn in a font with room to spare, in device pixels.
QRect freeInk(const QString& text, const QFont& font, qreal ratio)
{
    const QFontMetrics metrics(font);
    const QSize logical(metrics.horizontalAdvance(text) + 40, metrics.height() + 20);
    QImage image(logical * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(20, 10 + metrics.ascent()), text);
    return inkIn(image);
}

// Empty when the label shows its text whole: the text's advance fits inside
// its border, and on the screen its ink is as wide as the text drawn with
// room to spare, clear of the border.
QString wholeIn(QLabel& label)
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
    const QRect inside(
        QPoint(static_cast<int>(std::ceil(label.contentsRect().left() * ratio)), 0),
        QPoint(static_cast<int>(std::floor((label.contentsRect().right() + 1) * ratio)) - 1, shown.height() - 1));
    const QRect ink = inkIn(shown);
    const QRect expected = freeInk(text, label.font(), ratio);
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

}  // namespace

Q_DECLARE_METATYPE(RunInputs)

class TextFitTest : public QObject {
    Q_OBJECT

    QFont defaultFont_;

private slots:
    void initTestCase() { defaultFont_ = QApplication::font(); }

    void everyTextIsWhole_data()
    {
        QTest::addColumn<qreal>("points");  // 0: the default font
        QTest::addColumn<QLocale>("locale");
        for (const qreal points : {0.0, 8.0, 9.0, 10.0, 11.0, 12.0}) {
            const QString size = points == 0 ? QStringLiteral("default font") : QStringLiteral("%1 pt").arg(points);
            QTest::newRow(qPrintable(size + QStringLiteral(", '.'")))
                << points << QLocale(QLocale::English, QLocale::UnitedStates);
            QTest::newRow(qPrintable(size + QStringLiteral(", ','")))
                << points << QLocale(QLocale::Spanish, QLocale::Spain);
        }
    }

    void everyTextIsWhole()
    {
        QFETCH(qreal, points);
        QFETCH(QLocale, locale);
        QFont font = defaultFont_;
        if (points > 0) font.setPointSizeF(points);
        QApplication::setFont(font);
        QLocale::setDefault(locale);

        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (const RunInputs& run : {widest(), widestSwapped(), straightDownAgainstTheAir()}) {
            setSliders(form, run);
            QTest::mouseClick(child<QPushButton>(&form, "Command1"), Qt::LeftButton);
            QVERIFY(child<QLabel>(&form, "Label28")->text() != QStringLiteral("0"));
            for (const char* name : balvento::testing::kReadoutLabels) {
                const QString fault = wholeIn(*child<QLabel>(&form, name));
                QVERIFY2(fault.isEmpty(), qPrintable(fault));
            }
        }
        for (const balvento::SliderSpec& spec : balvento::kSliders) {
            auto* slider = child<QScrollBar>(&form, spec.name);
            for (const int end : {spec.range.minimum, spec.range.maximum}) {
                slider->setValue(end);
                const QString fault = wholeIn(*child<QLabel>(&form, spec.echo));
                QVERIFY2(fault.isEmpty(), qPrintable(fault));
            }
        }
        for (QLabel* caption : form.findChildren<QLabel*>()) {
            if (qobject_cast<const balvento::ValueLabel*>(caption) != nullptr) continue;
            const QString fault = wholeIn(*caption);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        for (const QPushButton* button : form.findChildren<QPushButton*>())
            QVERIFY2(buttonWhole(*button).isEmpty(), qPrintable(buttonWhole(*button)));

        Form2 title;
        title.show();
        QVERIFY(QTest::qWaitForWindowExposed(&title));
        for (const QLabel* label : title.findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;  // the emblem
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->objectName()));
        }
        for (const QPushButton* button : title.findChildren<QPushButton*>())
            QVERIFY2(buttonWhole(*button).isEmpty(), qPrintable(buttonWhole(*button)));
        qInfo("%s: readout at %.2f pt, echoes at %.2f pt", QTest::currentDataTag(),
              child<QLabel>(&form, "Label28")->font().pointSizeF(),
              child<QLabel>(&form, "Label14")->font().pointSizeF());
    }

    void aChangeOfFontFitsAgain()
    {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* echo = child<QLabel>(&form, "Label14");
        child<QScrollBar>(&form, "HScroll3")->setValue(-100);
        QCOMPARE(echo->font().pointSizeF(), form.font().pointSizeF());
        for (const qreal points : {12.0, 8.0}) {
            QFont font = defaultFont_;
            font.setPointSizeF(points);
            QApplication::setFont(font);
            QTRY_COMPARE(form.font().pointSizeF(), points);
            // Made smaller only where the screen's own size does not fit.
            QCOMPARE(echo->font().pointSizeF() < points, points == 12.0);
            QCOMPARE(echo->font().family(), form.font().family());
            QVERIFY2(wholeIn(*echo).isEmpty(), qPrintable(wholeIn(*echo)));
        }
    }

    void cleanup()
    {
        QApplication::setFont(defaultFont_);
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
