// An echo label painted from the picture it keeps of itself must look
// exactly as the label draws itself, for every value, and follow each
// change of value, colours and font.
#include <QImage>
#include <QTest>

#include "app/value_label.h"

using balvento::ValueLabel;

namespace {

struct Pair {
    QWidget window;
    ValueLabel* kept;
    ValueLabel* plain;

    Pair()
        : kept(new ValueLabel(QStringLiteral("Label13"), QRect(10, 10, 40, 17), &window)),
          plain(new ValueLabel(QStringLiteral("Label14"), QRect(10, 40, 40, 17), &window))
    {
        kept->keepPicture();
        window.resize(70, 70);
    }

    void show(const QString& text)
    {
        kept->showValue(text);
        plain->showValue(text);
    }

    bool same() { return kept->grab().toImage() == plain->grab().toImage(); }
};

}  // namespace

class ValueLabelTest : public QObject {
    Q_OBJECT

private slots:
    void keptPictureLooksAsTheLabelItself()
    {
        Pair pair;
        pair.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pair.window));
        QVERIFY(pair.same());
        QVERIFY(pair.same());
        for (const char* text : {"-100", "7", "0", "-33", "100", "12345678"}) {
            pair.show(QString::fromLatin1(text));
            QVERIFY2(pair.same(), text);
        }
        QFont larger = pair.window.font();
        larger.setPointSizeF(larger.pointSizeF() * 1.5);
        pair.window.setFont(larger);
        QVERIFY(pair.same());
        pair.kept->setEnabled(false);
        pair.plain->setEnabled(false);
        QVERIFY(pair.same());
        pair.window.setLayoutDirection(Qt::RightToLeft);
        QVERIFY(pair.same());
    }
};

QTEST_MAIN(ValueLabelTest)
#include "value_label_test.moc"
