// Activities on the simulation screen: the context menu, opening a file or a
// link, the steps, saving, and what the status bar and a screen reader are
// told, driven as a user drives them.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "gui/accessibility/readout_group.h"
#include "gui/application/accessible_interfaces.h"
#include "gui/gui_support.h"
#include "gui/screens/activity_commands.h"
#include "gui/screens/form1.h"

using balvento::Form1;
using balvento::testing::child;

namespace {

// What a menu offers, in order: each action's text and its shortcut, a
// separator as "-".
QStringList itemsOf(const QMenu& menu)
{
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

}  // namespace

class ActivityTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { balvento::installAccessibleInterfaces(); }

    void init()
    {
        screen_ = std::make_unique<Form1>();
        screen_->setVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(screen_.get()));
    }

    void cleanup() { screen_.reset(); }

    void theMenuOffersTheActivities()
    {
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
        const QMenu* guide = menu.actions().front()->menu();
        QVERIFY(guide != nullptr);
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
        QApplication::setActiveWindow(screen_.get());
        control->setFocus();
        if (menuKey) {
            QContextMenuEvent pressed(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
            QApplication::sendEvent(control, &pressed);
        } else {
            QTest::keyClick(screen_->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        }
        QVERIFY(screen_->contextMenu().isVisible());
        // Over the control, so that the eye finds it where the focus is.
        QVERIFY(control->rect().contains(control->mapFromGlobal(screen_->contextMenu().pos())));
    }

private:
    std::unique_ptr<Form1> screen_;
};

QTEST_MAIN(ActivityTest)
#include "activity_test.moc"
