// Activities on the simulation screen: the context menu, opening a file or a
// link, the steps, saving, and what the status bar and a screen reader are
// told, driven as a user drives them.
#include <unistd.h>

#include <memory>
#include <random>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "gui/accessibility/readout_group.h"
#include "gui/application/accessible_interfaces.h"
#include "gui/application/command_line.h"
#include "gui/gui_support.h"
#include "gui/screens/activity_commands.h"
#include "gui/screens/form1.h"
#include "gui/screens/form2.h"
#include "gui/screens/navigation.h"

using balvento::Form1;
using balvento::testing::child;
using balvento::testing::showActive;
using balvento::testing::writeText;

namespace {

// What a menu offers, in order: each action's text and its shortcut, a
// separator as "-".
QStringList itemsOf(const QMenu& menu)
{
    // The shortcut is spelled portably, so the expected lists hold whatever language the desktop
    // uses. An action without a shortcut leaves the bar at the end, as in "Copiar gráfico|".
    QStringList items;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            items << QStringLiteral("-");
        } else {
            items << action->text() + QLatin1Char('|') + action->shortcut().toString(QKeySequence::PortableText);
        }
    }
    return items;
}

// Every slider with its echo and a value of its own range, none of them 0,
// as the layout names them: the file below sets exactly these.
struct Setting {
    // The name the activity file and a link give the slider, case included: "vo2" is not "Vo2".
    const char* key;
    // Object names of the slider and of the label that echoes it, looked up with child().
    const char* slider;
    const char* echo;
    int value;
};
// The order of the rows is a contract: each array of fifteen values in these tests is matched to
// them by position. Indexes 0 to 6 are the keys ending in 1, 7 to 13 those ending in 2, and 14 is
// t, so Vo1 is at 3 and Vo2 at 10. Moving a row silently changes what those arrays mean.
constexpr Setting kSettings[] = {
    {"to1", "HScroll1", "Label13", 2},    {"Xo1", "HScroll3", "Label14", -35}, {"Yo1", "HScroll5", "Label15", 7},
    {"Vo1", "HScroll7", "Label17", 40},   {"Oo1", "HScroll9", "Label19", -90}, {"m1", "HScroll11", "Label23", 5},
    {"C1", "HScroll13", "Label24", 200},  {"to2", "HScroll2", "Label16", 30},  {"Xo2", "HScroll4", "Label18", 100},
    {"Yo2", "HScroll6", "Label20", -100}, {"Vo2", "HScroll8", "Label21", 99},  {"Oo2", "HScroll10", "Label22", 61},
    {"m2", "HScroll12", "Label26", 100},  {"C2", "HScroll15", "Label41", 1},   {"t", "HScroll14", "Label25", 8},
};

// A file that can't be opened reads as empty, so a caller can tell it from a real one only by
// expecting some content.
QByteArray readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each slider's value and its echo's text, by the slider's name.
QStringList shownValues(const Form1& screen)
{
    QStringList shown;
    for (const Setting& setting : kSettings) {
        const auto* slider = child<QScrollBar>(&screen, setting.slider);
        const auto* echo = child<QLabel>(&screen, setting.echo);
        // A missing widget gives a value outside the range of the sliders, or "?", so that the
        // comparison fails with the slider's name in it instead of crashing: "HScroll7=-999/?"
        // against "HScroll7=40/40".
        shown << QStringLiteral("%1=%2/%3")
                     .arg(QLatin1String(setting.slider))
                     .arg(slider != nullptr ? slider->value() : -999)
                     .arg(echo != nullptr ? echo->text() : QStringLiteral("?"));
    }
    return shown;
}

// What shownValues() gives when the sliders hold these values.
QStringList expectedValues(const std::array<int, 15>& values)
{
    QStringList shown;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // arg() replaces both %2 with the same number, so the echo is expected to show exactly the
        // slider's value: Xo1 at -35 gives "HScroll3=-35/-35".
        shown << QStringLiteral("%1=%2/%2").arg(QLatin1String(kSettings[i].slider)).arg(values.at(i));
    }
    return shown;
}

std::array<int, 15> settingValues()
{
    // The size must stay equal to the number of rows in kSettings, which the loop indexes without
    // a check of its own.
    std::array<int, 15> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values.at(i) = kSettings[i].value;
    return values;
}

// Sets the sliders by hand, by their names.
void setBySlider(Form1& screen, const std::array<int, 15>& values)
{
    // setValue() silently clamps to the slider's range, so callers must pass values inside it, or
    // expectedValues() of the same array won't match.
    for (std::size_t i = 0; i < values.size(); ++i) {
        child<QScrollBar>(&screen, kSettings[i].slider)->setValue(values.at(i));
    }
}

// A "?" means that the screen has no readout group, an empty string that the group is there and
// has been told nothing. aBadFileChangesNothing relies on the difference.
QString toldBy(const Form1& screen)
{
    const auto* group = screen.findChild<balvento::ReadoutGroup*>();
    return group != nullptr ? group->told() : QStringLiteral("?");
}

// The message box the screen opened, with its text and its list.
QStringList messageOf(const Form1& screen, const char* name)
{
    // findChild() also returns hidden boxes, so the box must be visible as well. The callers look
    // for it after the command has returned, which holds only while the box is shown without
    // waiting for an answer.
    const auto* box = screen.findChild<QMessageBox*>(QString::fromLatin1(name));
    if (box == nullptr || !box->isVisible()) return {QStringLiteral("no message box")};
    // The text comes first, then one entry for each line of the informative text. An empty
    // informative text still splits into one empty entry, which is why the failed save expects a
    // QString() at the end.
    return QStringList{box->text()} + box->informativeText().split(QLatin1Char('\n'));
}

// Drags the data over a window and drops it there, as from the file manager;
// whether the window took the drag.
bool dropOnto(QWidget& window, const QMimeData& data)
{
    // The order matters: Qt delivers a drop only where the drag was accepted on entering, so a
    // refused drag ends here without one. The data stays the caller's and must outlive both
    // events.
    QDragEnterEvent entered(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &entered);
    if (!entered.isAccepted()) return false;
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &dropped);
    return true;
}

}  // namespace

// Qt Test runs the private slots in the order of declaration, and init() and cleanup() around
// every test and every row of a _data slot. The tests share only home_, set up once; the screen
// and the files in dir_ are new each time, so no test may count on what an earlier one left.
class ActivityTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        balvento::installAccessibleInterfaces();
        // A Documents folder of the test's own, named as the desktop names it
        // (xdg-user-dirs).
        QVERIFY(QDir(home_.path()).mkpath(QStringLiteral("Documentos")));
        QVERIFY(!writeText(home_, QStringLiteral("user-dirs.dirs"),
                           "XDG_DOCUMENTS_DIR=\"" + home_.filePath(QStringLiteral("Documentos")).toUtf8() + "\"\n")
                     .isEmpty());
        // QStandardPaths looks for user-dirs.dirs in this folder, so from here on the whole
        // process finds Documents inside home_ and not in the real user's home.
        // theDialogsOfferActivitiesInDocuments depends on it.
        qputenv("XDG_CONFIG_HOME", home_.path().toUtf8());
    }

    void init()
    {
        // Each test's files on their own.
        for (const QString& name : QDir(dir_.path()).entryList(QDir::Files))
            QVERIFY(QFile::remove(dir_.filePath(name)));
        screen_ = std::make_unique<Form1>();
        screen_->setVisible(true);
        // Exposed means only that the window is on the screen. Tests that move the focus or press
        // keys also need it active and call showActive() themselves.
        QVERIFY(QTest::qWaitForWindowExposed(screen_.get()));
    }

    // Destroying the screen takes its menu, dialogs and message boxes with it, so a window left
    // open by a failed check doesn't reach the next test.
    void cleanup() { screen_.reset(); }

    void theMenuOffersTheActivities()
    {
        // The event carries the same point twice, within the screen and on the desktop.
        // sendEvent() returns once it has been handled, so the menu must open without waiting for
        // a choice, or the test would hang here.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), screen_->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(screen_.get(), &click);
        const QMenu& menu = screen_->contextMenu();
        QVERIFY(menu.isVisible());
        QCOMPARE(itemsOf(menu), QStringList({
                                    QStringLiteral("Actividades de la guía|"),
                                    QStringLiteral("Abrir actividad...|Ctrl+O"),
                                    QStringLiteral("Guardar actividad...|Ctrl+S"),
                                    QStringLiteral("-"),
                                    QStringLiteral("Paso siguiente|Ctrl+PgDown"),
                                    QStringLiteral("Paso anterior|Ctrl+PgUp"),
                                    QStringLiteral("-"),
                                    QStringLiteral("Tabla de valores|Ctrl+T"),
                                    QStringLiteral("Copiar gráfico|"),
                                    QStringLiteral("Guardar gráfico...|"),
                                }));
        // The guide's six, by number and title, as its headings say.
        QMenu* guide = menu.actions().front()->menu();
        QVERIFY(guide != nullptr && guide->isEnabled());
        // Filled as it opens.
        guide->popup(menu.pos());
        QCOMPARE(itemsOf(*guide), QStringList({
                                      QStringLiteral("Actividad 1: el mismo disparo a distintos ángulos|"),
                                      QStringLiteral("Actividad 2: el mismo tiro con y sin resistencia|"),
                                      QStringLiteral("Actividad 3: un segundo lanzamiento con retraso|"),
                                      QStringLiteral("Actividad 4: tiro vertical hacia arriba y hacia abajo|"),
                                      QStringLiteral("Actividad 5: hacia la velocidad límite|"),
                                      QStringLiteral("Actividad 6: la masa y el coeficiente de resistencia|"),
                                  }));
    }

    // Shift+F10 from any control; the Menu key, which the desktop's platform
    // delivers as a context menu event to the control with the focus, from
    // any but a slider (a scroll bar has a menu of its own).
    void theKeyboardOpensTheMenu_data()
    {
        // The focus column holds an object name, and menuKey picks the way in: a context menu
        // event sent to the control, or Shift+F10 sent to the window.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("menuKey");
        QTest::newRow("Shift+F10 on a slider") << "HScroll7" << false;
        QTest::newRow("Shift+F10 on Aceptar") << "Command1" << false;
        QTest::newRow("Shift+F10 on the plot") << "Picture1" << false;
        QTest::newRow("the Menu key on Aceptar") << "Command1" << true;
        QTest::newRow("the Menu key on the readout") << "readoutGroup" << true;
    }

    void theKeyboardOpensTheMenu()
    {
        QFETCH(QString, focus);
        QFETCH(bool, menuKey);
        auto* control = screen_->findChild<QWidget*>(focus);
        QVERIFY(control != nullptr);
        // setFocus() gives a control the keyboard only while its window is active, so this comes
        // first.
        QVERIFY(showActive(*screen_));
        control->setFocus();
        if (menuKey) {
            // The desktop position in this event is the mouse pointer's, wherever that is. A menu
            // opened there would usually miss the control, and the last check of this test would
            // catch it. An ignored context menu event goes on to the parent widgets, which is how
            // one sent to a button can reach the screen.
            QContextMenuEvent pressed(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
            QApplication::sendEvent(control, &pressed);
        } else {
            // The key goes to the window and not to the control, so that Qt passes it on to
            // whatever has the focus, as with a real key press.
            QTest::keyClick(screen_->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        }
        QVERIFY(screen_->contextMenu().isVisible());
        // Over the control, so that the eye finds it where the focus is.
        QVERIFY(control->rect().contains(control->mapFromGlobal(screen_->contextMenu().pos())));
    }

    void aFileSetsEverySliderAndItsEcho()
    {
        QByteArray text = "# Preparada en casa\ntitulo = Tiro de prueba\n";
        for (const Setting& setting : kSettings)
            text += QByteArray(setting.key) + " = " + QByteArray::number(setting.value) + "\n";
        const QString path = writeText(dir_, QStringLiteral("prueba.balvento"), text);
        QVERIFY(screen_->activities().openFile(path));
        QCOMPARE(shownValues(*screen_), expectedValues(settingValues()));
        // Told on the status bar and to a screen reader; "Aceptar" is not pressed.
        QCOMPARE(toldBy(*screen_), QStringLiteral("Tiro de prueba."));
        QVERIFY(balvento::testing::plotIsBlank(*screen_));
        QCOMPARE(child<QLabel>(screen_.get(), "Label27")->text(), QStringLiteral("0"));
    }

    void aBadFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("faults");
        // The first line is valid alone and would set Vo1 to 40. With the two faults after it
        // nothing may be applied: Vo1 has to stay at the 4 set beforehand. Both faults are
        // reported, in the order of the file, not just the first.
        QTest::newRow("two faults") << QByteArray("Vo1 = 40\nvo2 = 30\nOo1 = 150\n")
                                    << QStringList{
                                           QStringLiteral("Línea 2: «vo2» no es el nombre de ningún deslizador. ¿Vo2?"),
                                           QStringLiteral("Línea 3: Oo1 va de -90 a 90; no puede valer «150».")};
        // The literal is split because the E would otherwise be read as another hexadecimal digit
        // of \x7f. The length is given because the data has zero bytes: without it the array would
        // end at the first one, after 7 of the 10 bytes.
        QTest::newRow("binary")
            << QByteArray("\x7f"
                          "ELF\x02\x01\x01\0\0\0",
                          10)
            << QStringList{
                   QStringLiteral("El archivo no es una actividad de Balvento: no es un texto, sino datos binarios.")};
        // 65537 bytes, one over the limit. The content is a single long comment line, so nothing
        // but its size can be at fault.
        QTest::newRow("over 64 KiB")
            << QByteArray(64 * 1024 + 1, '#')
            << QStringList{
                   QStringLiteral("El archivo ocupa más de 64 KiB, demasiado para ser una actividad de Balvento.")};
    }

    void aBadFileChangesNothing()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, faults);
        // Fifteen different values, each within its slider's range, so that a slider that was
        // changed, cleared or swapped with another shows up in the comparison.
        const std::array<int, 15> before{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        setBySlider(*screen_, before);
        const QString path = writeText(dir_, QStringLiteral("mala.balvento"), text);
        QVERIFY(!screen_->activities().openFile(path));
        QCOMPARE(messageOf(*screen_, "activityFaults"),
                 QStringList{QStringLiteral(
                     "No se ha abierto la actividad «mala.balvento»; los deslizadores siguen como estaban.")}
                     + faults);
        QCOMPARE(shownValues(*screen_), expectedValues(before));
        QCOMPARE(toldBy(*screen_), QString());
    }

    void aVanishedFileChangesNothing()
    {
        // init() has emptied dir_ and this test writes nothing there, so the path names a file
        // that doesn't exist.
        QVERIFY(!screen_->activities().openFile(dir_.filePath(QStringLiteral("borrada.balvento"))));
        QCOMPARE(
            messageOf(*screen_, "activityFaults"),
            QStringList({QStringLiteral(
                             "No se ha abierto la actividad «borrada.balvento»; los deslizadores siguen como estaban."),
                         QStringLiteral("El archivo ya no existe: puede que se haya movido o borrado.")}));
    }

    void theStepsFollowCtrlAndThePageKeys()
    {
        // The second step has no name, so what is told about it ends after "Paso 2 de 3.". The
        // comma in the third name belongs to the name.
        const QString path = writeText(dir_, QStringLiteral("pasos.balvento"),
                                       "titulo = Tres tiros\n[paso Primero]\nVo1 = 10\n[paso]\nVo1 = 20\nt = 3\n"
                                       "[paso Tercero, más alto]\nVo1 = 30\nOo1 = 45\n");
        QVERIFY(screen_->activities().openFile(path));
        const auto vo1 = [this] { return child<QScrollBar>(screen_.get(), "HScroll7")->value(); };
        QCOMPARE(vo1(), 10);
        QCOMPARE(toldBy(*screen_), QStringLiteral("Tres tiros. Paso 1 de 3. Primero."));
        QVERIFY(showActive(*screen_));
        // The focus is on the very slider the steps change. A scroll bar moves by a page on the
        // page keys, so the exact values below also show that with Ctrl they change the step and
        // not the slider.
        child<QWidget>(screen_.get(), "HScroll7")->setFocus();
        const auto press = [this](Qt::Key key) { QTest::keyClick(screen_->windowHandle(), key, Qt::ControlModifier); };
        press(Qt::Key_PageDown);
        // Index 3 is Vo1 and index 14 is t, the two that the second step names; the sliders it
        // leaves out read 0.
        QCOMPARE(shownValues(*screen_), expectedValues({0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}));
        QCOMPARE(toldBy(*screen_), QStringLiteral("Tres tiros. Paso 2 de 3."));
        press(Qt::Key_PageDown);
        QCOMPARE(vo1(), 30);
        QCOMPARE(toldBy(*screen_), QStringLiteral("Tres tiros. Paso 3 de 3. Tercero, más alto."));
        // There is no step after the third: the sliders stay, and what is told begins with the
        // reason. The press before the first step, further down, does the same.
        press(Qt::Key_PageDown);
        QCOMPARE(vo1(), 30);
        QCOMPARE(toldBy(*screen_), QStringLiteral("Es el último paso. Tres tiros. Paso 3 de 3. Tercero, más alto."));
        press(Qt::Key_PageUp);
        press(Qt::Key_PageUp);
        QCOMPARE(vo1(), 10);
        press(Qt::Key_PageUp);
        QCOMPARE(toldBy(*screen_), QStringLiteral("Es el primer paso. Tres tiros. Paso 1 de 3. Primero."));
    }

    void theGuidesActivityOpensFromTheMenu()
    {
        QMenu* guide = screen_->contextMenu().actions().front()->menu();
        // The submenu is filled as it opens, so it has to be shown before at(1), the second
        // activity counting from 0, can be taken from it.
        guide->popup(QPoint());
        guide->actions().at(1)->trigger();
        // Activity 2's first step, as docs/actividades.txt gives it.
        QCOMPARE(shownValues(*screen_), expectedValues({0, 0, 0, 30, 45, 0, 0, 0, 0, 0, 30, 45, 2, 1, 5}));
        QCOMPARE(toldBy(*screen_), QStringLiteral("Actividad 2: el mismo tiro con y sin resistencia. Paso 1 de 2. "
                                                  "Sin resistencia y con ella (m = 2, C = 1)."));
    }

    void whatIsSavedOpensBitForBit()
    {
        // The seed is fixed so that a failing round comes back on the next run. The generator's
        // numbers are set by the C++ standard, but how the distribution maps them to a range is
        // left to the library, so another one may draw other values.
        std::mt19937 random(20261229);
        for (int round = 0; round < 20; ++round) {
            std::array<int, 15> values{};
            // The sliders' limits in the order of kSettings. A wider range here would make
            // setValue() clamp, and the comparison would fail although saving and opening work.
            // The distribution includes both ends, so the limits themselves can be drawn.
            const int ranges[15][2] = {{0, 30},  {-100, 100}, {-100, 100}, {0, 100},    {-90, 90},
                                       {0, 100}, {0, 200},    {0, 30},     {-100, 100}, {-100, 100},
                                       {0, 100}, {-90, 90},   {0, 100},    {0, 200},    {0, 30}};
            for (std::size_t i = 0; i < values.size(); ++i) {
                values.at(i) = std::uniform_int_distribution<int>(ranges[i][0], ranges[i][1])(random);
            }
            setBySlider(*screen_, values);
            // The same name in every round, so from the second round on the save also has to
            // replace an existing file.
            const QString path = dir_.filePath(QStringLiteral("guardada.balvento"));
            QVERIFY(screen_->activities().saveFile(path));
            // A new screen in each round, so the values compared can have come only from the file.
            Form1 other;
            QVERIFY(other.activities().openFile(path));
            QCOMPARE(shownValues(other), expectedValues(values));
        }
        QCOMPARE(toldBy(*screen_), QStringLiteral("Actividad guardada en «guardada.balvento»."));
    }

    void aFailedSaveLeavesTheOldFileWhole()
    {
        const QString path = writeText(dir_, QStringLiteral("vieja.balvento"), "Vo1 = 40\n");
        // The folder loses its write permission, not the file. Creating or renaming a file needs
        // the folder's, while overwriting in place needs only the file's own, so for an ordinary
        // user this also tells the two ways of saving apart.
        QVERIFY(QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // The superuser writes anywhere: the save is tried as nobody.
        const bool asRoot = geteuid() == 0;
        // Only the effective user changes. The real one is still the superuser, which is what
        // allows the way back two lines below.
        if (asRoot) QCOMPARE(seteuid(65534), 0);
        // The result is kept and checked later: a failing check returns from the test at once, and
        // would leave the process as nobody and the folder read-only, so that init() couldn't
        // empty it for the next test.
        const bool saved = screen_->activities().saveFile(path);
        if (asRoot) QCOMPARE(seteuid(0), 0);
        QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!saved);
        QCOMPARE(readText(path), QByteArray("Vo1 = 40\n"));
        // The old file is the only one: no half-written or temporary file may remain beside it.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("vieja.balvento")});
        QCOMPARE(
            messageOf(*screen_, "activitySaveFailure"),
            QStringList({QStringLiteral("No se ha guardado la actividad en «vieja.balvento»: no se ha podido escribir "
                                        "(no hay permiso para escribir en esa carpeta o el disco está lleno). Si el "
                                        "archivo ya existía, sigue como estaba."),
                         QString()}));
    }

    void theDialogsOfferActivitiesInDocuments()
    {
        screen_->activities().chooseFileToSave();
        auto* save = screen_->findChild<QFileDialog*>(QStringLiteral("saveActivityDialog"));
        QVERIFY(save != nullptr && save->isVisible());
        QCOMPARE(save->nameFilters(), QStringList{QStringLiteral("Actividades de Balvento (*.balvento)")});
        QCOMPARE(save->acceptMode(), QFileDialog::AcceptSave);
        // With this option off, the dialog itself asks before an existing file is replaced.
        QVERIFY(!save->testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(QDir(save->directory()).absolutePath(), home_.filePath(QStringLiteral("Documentos")));
        QCOMPARE(save->selectedFiles(), QStringList{home_.filePath(QStringLiteral("Documentos/actividad.balvento"))});
        // Closed before the other dialog is asked for, so that the two are never open together.
        // Rejecting chooses no file, so nothing is saved.
        save->reject();
        screen_->activities().chooseFileToOpen();
        auto* open = screen_->findChild<QFileDialog*>(QStringLiteral("openActivityDialog"));
        QVERIFY(open != nullptr && open->isVisible());
        QCOMPARE(open->nameFilters(), QStringList{QStringLiteral("Actividades de Balvento (*.balvento)")});
        QCOMPARE(open->fileMode(), QFileDialog::ExistingFile);
        open->reject();
    }

    void aLinkSetsTheSliders()
    {
        // The link's parts are separated by "&", a "+" stands for a space, and a bare "paso"
        // begins a step. Opening stops at the first of the two steps, so Vo1 is 40 and not 45.
        QVERIFY(screen_->activities().openLink("#titulo=Enlace+de+clase&paso&Vo1=40&Oo1=30&paso&Vo1=45"));
        QCOMPARE(child<QScrollBar>(screen_.get(), "HScroll7")->value(), 40);
        QCOMPARE(toldBy(*screen_), QStringLiteral("Enlace de clase. Paso 1 de 2."));
        // Without the "#" the text is still read as a link, and faults are counted in parts, as a
        // link has no lines. The value 400 is refused and not clamped: Vo1 stays at 40 below,
        // where clamping would give 100.
        QVERIFY(!screen_->activities().openLink("Vo1=400"));
        QCOMPARE(messageOf(*screen_, "activityFaults"),
                 QStringList(
                     {QStringLiteral("El enlace no trae una actividad válida; los deslizadores siguen como estaban."),
                      QStringLiteral("Parte 1 del enlace: Vo1 va de 0 a 100; no puede valer «400».")}));
        QCOMPARE(child<QScrollBar>(screen_.get(), "HScroll7")->value(), 40);
    }

    // balvento FILE: straight to the simulation screen with the file's
    // sliders; "Regresar" leads to the title screen.
    void aFileAtStartGoesStraightToTheSimulation()
    {
        const QString path = writeText(dir_, QStringLiteral("inicio.balvento"), "Vo2 = 55\nt = 9\n");
        // As in argv, the program's own name comes first and the file after it. With the name
        // alone, activityFile is empty.
        const balvento::CommandLine line = balvento::readCommandLine({QStringLiteral("balvento"), path});
        QCOMPARE(line.activityFile, path);
        QCOMPARE(balvento::readCommandLine({QStringLiteral("balvento")}).activityFile, QString());
        balvento::Navigation navigation([](int) {});
        // The function is given the simulation screen's commands and opens the file through them.
        // It holds line by reference, which works because line is declared before navigation and
        // so outlives it.
        navigation.startWith(
            [&line](balvento::ActivityCommands& activities) { activities.openFile(line.activityFile); });
        Form1* simulation = navigation.simulationScreen();
        QVERIFY(simulation != nullptr && simulation->isVisible());
        QVERIFY(!navigation.titleScreen().isVisible());
        // Vo2 is at index 10 and t at index 14. The file has no title, so what is told names the
        // file instead.
        QCOMPARE(shownValues(*simulation), expectedValues({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 55, 0, 0, 0, 9}));
        QCOMPARE(toldBy(*simulation), QStringLiteral("Actividad «inicio.balvento»."));
        child<QPushButton>(simulation, "Command4")->click();
        QVERIFY(navigation.titleScreen().isVisible());
        QVERIFY(!simulation->isVisible());
    }

    // A file dragged from the file manager onto either screen.
    void aDroppedFileOpens()
    {
        const QString path = writeText(dir_, QStringLiteral("soltada.balvento"), "Oo1 = -45\n");
        QMimeData data;
        // A file manager hands over dragged files as URLs, not as plain paths. The same data
        // serves for both drops below.
        data.setUrls({QUrl::fromLocalFile(path)});
        QVERIFY(dropOnto(*screen_, data));
        QCOMPARE(child<QScrollBar>(screen_.get(), "HScroll9")->value(), -45);

        balvento::Navigation navigation([](int) {});
        navigation.start();
        QVERIFY(dropOnto(navigation.titleScreen(), data));
        // Asked for after the drop: it was made on the title screen, and the simulation screen has
        // to have taken its place with the file already open.
        Form1* simulation = navigation.simulationScreen();
        QVERIFY(simulation != nullptr && simulation->isVisible());
        QVERIFY(!navigation.titleScreen().isVisible());
        QCOMPARE(child<QScrollBar>(simulation, "HScroll9")->value(), -45);
    }

    // "Copiar enlace": the sliders in a link's fragment (the page's address
    // before it, in a page), which opens to the same sliders.
    void theLinkCopiedOpensToTheSameSliders()
    {
        setBySlider(*screen_, settingValues());
        screen_->activities().copyLink();
        const QString link = QGuiApplication::clipboard()->text();
        // The minus sign has to appear in the link as it is, not percent-encoded. A failure prints
        // the whole link.
        QVERIFY2(link.startsWith(QLatin1Char('#')) && link.contains(QStringLiteral("Xo1=-35")), qPrintable(link));
        // The link is opened on another screen, so the sliders that were copied can't pass for the
        // ones that were read. What the first screen is told stays about the copying.
        Form1 other;
        QVERIFY(other.activities().openLink(link.toUtf8()));
        QCOMPARE(shownValues(other), expectedValues(settingValues()));
        QCOMPARE(toldBy(*screen_), QStringLiteral("Enlace de la actividad copiado."));
    }

private:
    // Holds the Documents folder and its user-dirs.dirs for the whole run; QTemporaryDir deletes
    // it with its contents at the end.
    QTemporaryDir home_;
    // The folder for the tests' activity files, emptied by init(). It must be writable again
    // whenever a test ends.
    QTemporaryDir dir_;
    // Made by init() and destroyed by cleanup(), so it is null between tests.
    std::unique_ptr<Form1> screen_;
};

// Creates the QApplication before the fixture, as widgets need one, and then runs the tests. The
// .moc file is included below because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(ActivityTest)
#include "activity_test.moc"
