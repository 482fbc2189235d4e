// Which language the program speaks, from the user's languages in order of
// preference, and the texts each language brings: the program's own and
// Qt's.
#include <QCoreApplication>
#include <QTest>

#include "gui/application/languages.h"

using balvento::chooseLanguage;
using balvento::preferredLanguages;
using balvento::Translations;

// Table-driven checks of chooseLanguage, preferredLanguages and Translations. For a test with a
// slot of the same name ending in _data, QTest runs that slot first and then the test once for
// each row, handing over the values by column name. The choice rows pass in lists as
// preferredLanguages would read them, so the choosing is checked apart from the environment. The
// environment test changes the process's variables and the text tests install translators on the
// application, so both put things back for the tests that follow.
class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void choice_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("language");
        const auto row = [](const char* name, const QStringList& preferred, const char* language) {
            QTest::newRow(name) << preferred << QString::fromLatin1(language);
        };
        row("Spain's Spanish", {"es_ES.UTF-8"}, "es");
        row("Mexico's Spanish", {"es-MX"}, "es");
        row("Catalan", {"ca_ES.UTF-8"}, "ca");
        // The territory, the encoding and the modifier after "@" don't count:
        // "ca_ES.UTF-8@valencia" comes down to "ca".
        row("Valencian", {"ca_ES.UTF-8@valencia"}, "ca");
        row("Valencian, no encoding", {"ca_ES@valencia"}, "ca");
        row("Catalan as Windows names it", {"ca-ES"}, "ca");
        row("Basque", {"eu_ES.UTF-8"}, "eu");
        row("Galician", {"gl_ES"}, "gl");
        row("British English", {"en_GB.UTF-8"}, "en");
        row("American English, Windows", {"en-US", "es-ES"}, "en");
        row("upper case", {"EU"}, "eu");
        // C and POSIX name no language, and give Spanish.
        row("C", {"C"}, "es");
        row("C.UTF-8", {"C.UTF-8"}, "es");
        row("POSIX", {"POSIX"}, "es");
        row("French alone", {"fr_FR.UTF-8"}, "es");
        // A language the program doesn't speak is passed over and the next one is tried: "fr" is
        // skipped, "gl" is taken. With nothing left to try, as for French alone, the choice is
        // Spanish.
        row("French, then Galician", {"fr", "gl"}, "gl");
        row("Basque, then Spanish", {"eu", "es"}, "eu");
        row("Spanish, then Basque", {"es", "eu"}, "es");
        // C is not passed over as French is: it settles on Spanish at once, and the "ca" after it
        // is not reached.
        row("C before Catalan", {"C", "ca"}, "es");
        row("nothing", {}, "es");
    }

    void choice()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, language);
        QCOMPARE(chooseLanguage(preferred), language);
    }

#ifndef Q_OS_WIN
    // LANGUAGE, LC_ALL, LC_MESSAGES and LANG, the first that is set.
    void environment_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("preferred");
        // LANGUAGE may hold several languages, parted by colons: "eu:es" becomes two entries. Each
        // variable here has a different language, so reading the wrong one shows.
        QTest::newRow("LANGUAGE first") << QStringList{"eu:es", "gl_ES.UTF-8", "ca_ES.UTF-8", "en_GB.UTF-8"}
                                        << QStringList{"eu", "es"};
        // An empty variable counts as not set. The value comes back whole, encoding included,
        // since cutting it down is left to chooseLanguage.
        QTest::newRow("then LC_ALL") << QStringList{"", "gl_ES.UTF-8", "ca_ES.UTF-8", "en_GB.UTF-8"}
                                     << QStringList{"gl_ES.UTF-8"};
        QTest::newRow("then LC_MESSAGES")
            << QStringList{"", "", "ca_ES.UTF-8@valencia", "en_GB.UTF-8"} << QStringList{"ca_ES.UTF-8@valencia"};
        QTest::newRow("then LANG") << QStringList{"", "", "", "en_GB.UTF-8"} << QStringList{"en_GB.UTF-8"};
        QTest::newRow("none") << QStringList{"", "", "", ""} << QStringList{};
    }

    void environment()
    {
        QFETCH(QStringList, values);
        QFETCH(QStringList, preferred);
        // In the order of each row's values, which are matched to the names by index.
        const char* const names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
        QList<QByteArray> saved;
        for (int i = 0; i < 4; ++i) {
            saved << qgetenv(names[i]);
            qputenv(names[i], values.at(i).toUtf8());
        }
        const QStringList read = preferredLanguages();
        // Restored before the comparison, because a failing QCOMPARE returns from the function at
        // once and would leave the row's values set for later tests.
        for (int i = 0; i < 4; ++i) qputenv(names[i], saved.at(i));
        QCOMPARE(read, preferred);
    }
#endif

    // Qt's texts: Debian's Spanish, Catalan and English, and the program's
    // own Basque and Galician.
    void qtTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("scrollHere");
        QTest::addColumn<QString>("cancel");
        // QTest reads a plain literal in a QString column as UTF-8, so the accented letters arrive
        // intact.
        QTest::newRow("es") << "es"
                            << "Desplazar hasta aquí"
                            << "Cancelar";
        QTest::newRow("ca") << "ca"
                            << "Desplaça aquí"
                            << "Cancel·la";
        QTest::newRow("eu") << "eu"
                            << "Korritu hona"
                            << "Utzi";
        QTest::newRow("gl") << "gl"
                            << "Desprazar ata aquí"
                            << "Cancelar";
        QTest::newRow("en") << "en"
                            << "Scroll here"
                            << "Cancel";
    }

    void qtTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, scrollHere);
        QFETCH(QString, cancel);
        Translations translations;
        QVERIFY(translations.load(language));
        translations.install();
        QCOMPARE(QCoreApplication::translate("QScrollBar", "Scroll here"), scrollHere);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        translations.remove();
        // With the translators gone, translate gives back the source text, which shows that remove
        // undoes install.
        QCOMPARE(QCoreApplication::translate("QScrollBar", "Scroll here"), QStringLiteral("Scroll here"));
    }

    void unknownLanguage()
    {
        QVERIFY(!Translations().load(QStringLiteral("fr")));
    }
};

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
