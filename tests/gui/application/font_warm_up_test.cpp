// The font list read on a thread of its own while the screens draw their
// first text: what they draw is the same as without it, and the thread has
// ended when the warm-up goes.
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "gui/application/font_warm_up.h"

namespace {

QImage caption(const QFont& font)
{
    QImage image(240, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(QRectF(image.rect()), Qt::AlignCenter, QStringLiteral("Balvento -27.9"));
    return image;
}

}  // namespace

class FontWarmUpTest : public QObject {
    Q_OBJECT

private slots:
    void textDrawnMeanwhileIsTheSame()
    {
        QFont arial(QStringLiteral("Arial"));
        arial.setPointSizeF(18.0);
        QImage during;
        {
            const balvento::FontWarmUp warmUp;
            // At once, while the list may still be being read.
            during = caption(arial);
        }
        QVERIFY(!QFontDatabase::families().isEmpty());
        QCOMPARE(during, caption(arial));
    }

    void manyInTurn()
    {
        // Each one ends before the next begins, and text drawn while any of
        // them reads is the same.
        const QFont system;
        const QImage first = caption(system);
        for (int i = 0; i < 20; ++i) {
            const balvento::FontWarmUp warmUp;
            QCOMPARE(caption(system), first);
        }
    }
};

QTEST_MAIN(FontWarmUpTest)
#include "font_warm_up_test.moc"
