// A label painted from the picture it keeps of itself must look exactly as
// the label draws itself: an echo's white box for every value, a caption on
// the window's colour, and each after a change of value, colours, font or
// direction. On a textured background it draws itself.
#include <QImage>
#include <QLinearGradient>
#include <QTest>

#include "gui/widgets/pictured_label.h"
#include "gui/widgets/value_label.h"

using balvento::PicturedLabel;
using balvento::ValueLabel;

namespace {

// Two labels alike in one window: the first keeps a picture, the second
// draws itself as any label does (value boxes keep one of their own accord).
struct Pair {
    QWidget window;
    PicturedLabel* kept;
    PicturedLabel* plain;

    explicit Pair(bool valueBoxes)
    {
        if (valueBoxes) {
            kept = new ValueLabel(QStringLiteral("Label13"), QRect(10, 10, 40, 17), &window);
            plain = new ValueLabel(QStringLiteral("Label14"), QRect(10, 40, 40, 17), &window);
        } else {
            kept = new PicturedLabel(QStringLiteral("C1"), &window);
            plain = new PicturedLabel(QStringLiteral("C1"), &window);
            for (PicturedLabel* label : {kept, plain}) {
                label->setAlignment(Qt::AlignCenter);
                QPalette colours = label->palette();
                colours.setColor(QPalette::WindowText, QColor(0, 0, 255));
                label->setPalette(colours);
            }
            kept->setGeometry(10, 10, 25, 17);
            plain->setGeometry(10, 40, 25, 17);
        }
        kept->keepPicture();
        plain->keepPicture(false);
        window.resize(70, 70);
    }

    void setText(const QString& text)
    {
        kept->setText(text);
        plain->setText(text);
    }

    bool same() { return kept->grab().toImage() == plain->grab().toImage(); }
};

}  // namespace

class PicturedLabelTest : public QObject {
    Q_OBJECT

private slots:
    void keptPictureLooksAsTheLabelItself_data()
    {
        QTest::addColumn<bool>("valueBoxes");
        QTest::newRow("echo") << true;
        QTest::newRow("caption") << false;
    }

    void keptPictureLooksAsTheLabelItself()
    {
        QFETCH(bool, valueBoxes);
        Pair pair(valueBoxes);
        pair.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pair.window));
        QVERIFY(pair.same());
        QVERIFY(pair.same());
        for (const char* text : {"-100", "7", "0", "Vo", "100", "12345678"}) {
            pair.setText(QString::fromLatin1(text));
            QVERIFY2(pair.same(), text);
        }
        QFont larger = pair.window.font();
        larger.setPointSizeF(larger.pointSizeF() * 1.5);
        pair.window.setFont(larger);
        QVERIFY(pair.same());
        QPalette dark = pair.window.palette();
        dark.setColor(QPalette::Window, QColor(35, 38, 41));
        pair.window.setPalette(dark);
        QVERIFY(pair.same());
        pair.kept->setEnabled(false);
        pair.plain->setEnabled(false);
        QVERIFY(pair.same());
        pair.window.setLayoutDirection(Qt::RightToLeft);
        QVERIFY(pair.same());
    }

    void texturedBackgroundIsDrawnByTheLabel()
    {
        Pair pair(false);
        // Side by side, on a gradient that changes downwards only.
        pair.plain->move(40, 10);
        QLinearGradient gradient(0.0, 0.0, 0.0, 70.0);
        gradient.setColorAt(0.0, QColor(250, 250, 250));
        gradient.setColorAt(1.0, QColor(120, 130, 140));
        QPalette textured = pair.window.palette();
        textured.setBrush(QPalette::Window, gradient);
        pair.window.setPalette(textured);
        pair.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pair.window));
        // As the window shows them, each on its own part of the gradient.
        for (int paint = 0; paint < 2; ++paint) {
            const QPixmap window = pair.window.grab();
            const qreal ratio = window.devicePixelRatio();
            const auto part = [&window, ratio](const QRect& place) {
                // Both places start on whole device pixels (x 10 and 40, y 10).
                return window.copy(QRect(static_cast<int>(place.x() * ratio), static_cast<int>(place.y() * ratio),
                                         static_cast<int>(place.width() * ratio), static_cast<int>(place.height() * ratio)))
                    .toImage();
            };
            QCOMPARE(part(pair.kept->geometry()), part(pair.plain->geometry()));
        }
    }
};

QTEST_MAIN(PicturedLabelTest)
#include "pictured_label_test.moc"
