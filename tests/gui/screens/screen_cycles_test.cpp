// A classroom keeps the program open all lesson long, opening and closing the
// simulation screen again and again: a thousand builds and close boxes must
// leave nothing behind. Here the resident size stays flat and no window is
// left over; under the address sanitizer build the same run is also checked
// for leaks when the process ends (where the sanitizer's own quarantine of
// freed memory makes the resident size meaningless, so it is only reported).
//
//   BALVENTO_SCREEN_CYCLES   how many cycles after the warm-up (default 1000)
#include <cstdint>

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "gui/gui_support.h"
#include "gui/screens/form1.h"
#include "gui/screens/form2.h"
#include "gui/screens/navigation.h"
#include "support/resident_memory.h"

#if defined(__SANITIZE_ADDRESS__)
#define BALVENTO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BALVENTO_ADDRESS_SANITIZER 1
#endif
#endif

using balvento::Form1;
using balvento::Navigation;
using balvento::testing::child;
using balvento::testing::residentBytes;

namespace {

// The offscreen platform says so at every "Continuar".
QtMessageHandler previousHandler = nullptr;
void quietRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QStringLiteral("This plugin does not support raise()")) return;
    previousHandler(type, context, message);
}

// "Continuar", a few sliders, "Aceptar" and its repaint, the close box.
bool cycle(Navigation& navigation, int n)
{
    QTest::mouseClick(child<QPushButton>(&navigation.titleScreen(), "Command1"), Qt::LeftButton);
    Form1* form = navigation.simulationScreen();
    if (form == nullptr || !form->isVisible()) return false;
    const auto set = [form](const char* name, int value) { child<QScrollBar>(form, name)->setValue(value); };
    set("HScroll7", 30 + n % 50);
    set("HScroll9", 20 + n % 60);
    set("HScroll8", 60);
    set("HScroll10", 35);
    set("HScroll14", 4 + n % 20);
    set("HScroll11", 10);
    set("HScroll13", n % 3);
    QTest::mouseClick(child<QPushButton>(form, "Command1"), Qt::LeftButton);
    QCoreApplication::processEvents();
    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return navigation.simulationScreen() == nullptr && navigation.titleScreen().isVisible();
}

}  // namespace

class ScreenCyclesTest : public QObject {
    Q_OBJECT

private slots:
    void buildingAndClosingLeavesNothingBehind()
    {
        previousHandler = qInstallMessageHandler(quietRaiseWarnings);
        bool ok = false;
        int cycles = qEnvironmentVariableIntValue("BALVENTO_SCREEN_CYCLES", &ok);
        if (!ok) cycles = 1000;

        Navigation navigation([](int) {});
        navigation.start();
        // Fonts, glyph caches, the style's pixmaps: filled once, by the first
        // cycles.
        constexpr int kWarmUp = 50;
        for (int n = 0; n < kWarmUp; ++n) QVERIFY(cycle(navigation, n));
        const qsizetype windows = QApplication::topLevelWidgets().size();
        const std::int64_t before = residentBytes();

        for (int n = 0; n < cycles; ++n) {
            if (!cycle(navigation, kWarmUp + n)) QFAIL(qPrintable(QStringLiteral("cycle %1 went wrong").arg(n)));
        }
        const std::int64_t after = residentBytes();
        qInfo("screen cycles: %d after %d of warm-up; resident %.2f MiB before, %.2f MiB after, growth %.1f KiB",
              cycles, kWarmUp, static_cast<double>(before) / 1048576.0, static_cast<double>(after) / 1048576.0,
              static_cast<double>(after - before) / 1024.0);

        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
#if defined(BALVENTO_ADDRESS_SANITIZER)
        qInfo("screen cycles: resident growth not checked under the address sanitizer (its quarantine keeps freed "
              "memory)");
#else
        QVERIFY2(after - before < 1024 * 1024, "the resident size grew by 1 MiB or more");
#endif
    }
};

QTEST_MAIN(ScreenCyclesTest)
#include "screen_cycles_test.moc"
