// Both screens in each language the program speaks beside Spanish: every
// text a user reads or hears (captions, buttons, tooltips, accessible names,
// descriptions and values, window titles, menus and actions, and what each
// kind of run tells) walked once in Spanish and once in the language; a text
// that reads the same in both is one left untranslated, unless it is a
// symbol, a name or a number, or a word the two languages share.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "gui/application/accessible_interfaces.h"
#include "gui/application/languages.h"
#include "gui/gui_support.h"
#include "gui/screens/activity_commands.h"
#include "gui/screens/form1.h"
#include "gui/screens/form2.h"
#include "gui/screens/result_commands.h"
#include "support/launch.h"

using balvento::Form1;
using balvento::Form2;
using balvento::RunInputs;
using balvento::Translations;
using balvento::testing::child;
using balvento::testing::launch;
using balvento::testing::setSliders;
using balvento::testing::writeText;

namespace {

// What reads the same in every language: the parameters' symbols, the row and
// column markers, and the names on the title screen and in the caption.
const QStringList kSameEverywhere{
    "to",       "Xo",        "Yo",       "Vo",       "Oo", "m", "C1", "C2",
    "t",        "X",         "Y",        "V",        "O",  "1", "2",  "Balvento. Tesmorel.",
    "Balvento", " Balvento", "Corvanel", "Tesmorel",
};

// Words a language writes as Spanish does: a text made of these alone (and of
// the symbols and names) may read the same in both.
const QMap<QString, QStringList> kSharedWords{
    {"ca", {"Continuar", "Copiar", "Emblema", "de", "El", "programa"}},
    {"eu", {"masa"}},
    {"gl",
     {"Aceptar", "Continuar", "Copiar", "Intervalo", "entre", "filas", "Pantalla", "de", "simulación", "título", "Paso",
      "anterior", "masa", "instante", "suceso", "Emblema"}},
};

// Whether every word of a text is a symbol, a name or a word the language
// shares with Spanish.
bool sharedWithSpanish(const QString& text, const QString& language)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}[\\p{L}\\d]*"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString found = it.next().captured();
        if (!kSameEverywhere.contains(found) && !kSharedWords.value(language).contains(found)) return false;
    }
    return true;
}

// A number, a list of numbers, a sign, or seconds ("0,5 s"): no words.
bool wordless(const QString& text)
{
    static const QRegularExpression noLetters(QStringLiteral("^[^\\p{L}]*( s)?$"));
    return noLetters.match(text).hasMatch();
}

// Every text of a window and what it holds, by where it stands.
QMap<QString, QString> textsOf(QWidget& window)
{
    QMap<QString, QString> texts;
    const auto add = [&texts](const QString& where, const QString& text) {
        if (!text.trimmed().isEmpty()) texts.insert(where, text.trimmed());
    };
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        const QString name = window.objectName() + "/" + widget->objectName() + "/" + widget->metaObject()->className();
        add(name + " title", widget->isWindow() ? widget->windowTitle() : QString());
        add(name + " tooltip", widget->toolTip());
        add(name + " status tip", widget->statusTip());
        add(name + " what's this", widget->whatsThis());
        if (const auto* label = qobject_cast<QLabel*>(widget)) add(name + " text", label->text());
        if (const auto* button = qobject_cast<QAbstractButton*>(widget)) add(name + " text", button->text());
        if (const auto* box = qobject_cast<QMessageBox*>(widget)) {
            add(name + " informative text", box->informativeText());
            add(name + " detailed text", box->detailedText());
        }
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget)) {
            add(name + " accessible name", accessible->text(QAccessible::Name));
            add(name + " accessible description", accessible->text(QAccessible::Description));
            add(name + " accessible value", accessible->text(QAccessible::Value));
            for (int i = 0; i < accessible->childCount(); ++i) {
                QAccessibleInterface* part = accessible->child(i);
                if (part == nullptr || part->object() != nullptr) continue;  // widgets are walked on their own
                add(name + QStringLiteral(" part %1 name").arg(i), part->text(QAccessible::Name));
                add(name + QStringLiteral(" part %1 description").arg(i), part->text(QAccessible::Description));
                add(name + QStringLiteral(" part %1 value").arg(i), part->text(QAccessible::Value));
            }
        }
        const QList<QAction*> actions = widget->actions();
        for (int i = 0; i < actions.size(); ++i) {
            const QAction* action = actions.at(i);
            const QString where = name + QStringLiteral(" action %1 ").arg(i) + action->objectName();
            add(where + " text", action->text());
            add(where + " tooltip",
                action->toolTip() == QString(action->text()).remove('&') ? QString() : action->toolTip());
            add(where + " status tip", action->statusTip());
        }
    }
    return texts;
}

// The screens as a user meets them, each stage's texts: the title screen, the
// fresh simulation screen, a drawn run with its table of values open, a
// refused run, a run that draws only the axes, and a faulty activity's
// message.
QMap<QString, QString> walk()
{
    QMap<QString, QString> texts;
    const auto stage = [&texts](const QString& name, QWidget& window) {
        const QMap<QString, QString> found = textsOf(window);
        for (auto it = found.begin(); it != found.end(); ++it) texts.insert(name + ": " + it.key(), it.value());
    };
    Form2 title;
    title.show();
    stage("title", title);
    Form1 form;
    form.show();
    stage("fresh", form);
    const auto press = [&form](const RunInputs& run) {
        setSliders(form, run);
        QTest::mouseClick(child<QPushButton>(&form, "Command1"), Qt::LeftButton);
    };
    press({launch(0, 0, 0, 40, 30), launch(0, 0, 0, 40, 60, 2, 1), 8});
    form.results().tableAction().trigger();
    stage("drawn", form);
    press({launch(0, 0, 0, 40, 30), launch(8, 0, 0, 40, 60), 8});
    stage("refused", form);
    press({launch(0, 0, 0, 40, 30), launch(0, 0, 0, 40, 60, 0, 1), 8});
    stage("axes only", form);
    QTemporaryDir folder;
    const QString faulty =
        writeText(folder, QStringLiteral("faulty.balvento"), "vo1 = 40\nVo1 = 150\nOo1 = treinta\nt\n[pasos]\n");
    // Without its file the walk is empty, which the callers' checks refuse.
    if (faulty.isEmpty()) return {};
    form.activities().openFile(faulty);
    stage("faulty activity", form);
    return texts;
}

}  // namespace

class LanguageWalkTest : public QObject {
    Q_OBJECT

    QMap<QString, QString> spanish_;

private slots:
    void initTestCase()
    {
        balvento::installAccessibleInterfaces();
        // In Spanish as the program speaks it, Qt's own texts included.
        Translations spanish;
        QVERIFY(spanish.load(QStringLiteral("es")));
        spanish.install();
        spanish_ = walk();
        spanish.remove();
        QVERIFY(spanish_.size() > 100);
    }

    void nothingLeftInSpanish_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"ca", "eu", "gl", "en"}) QTest::newRow(language) << QString::fromLatin1(language);
    }

    void nothingLeftInSpanish()
    {
        QFETCH(QString, language);
        Translations translations;
        QVERIFY(translations.load(language));
        translations.install();
        const QMap<QString, QString> shown = walk();
        translations.remove();
        QCOMPARE(shown.keys(), spanish_.keys());
        QStringList left;
        for (auto it = shown.begin(); it != shown.end(); ++it) {
            const QString& text = it.value();
            if (text != spanish_.value(it.key()) || wordless(text) || kSameEverywhere.contains(text)
                || sharedWithSpanish(text, language))
                continue;
            left << it.key() + ": " + text;
        }
        for (const QString& text : left) qWarning("left in Spanish: %s", qPrintable(text));
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1 texts left in Spanish").arg(left.size())));
    }
};

QTEST_MAIN(LanguageWalkTest)
#include "language_walk_test.moc"
