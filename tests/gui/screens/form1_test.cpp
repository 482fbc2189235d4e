// The simulation screen as a user meets it: a fresh screen, the places of its
// controls, and the sliders' echoes.
#include <algorithm>

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "gui/gui_support.h"
#include "gui/layout/window_frame.h"
#include "gui/screens/form1.h"
#include "gui/widgets/plot_surface.h"

using balvento::Form1;
using balvento::PlotSurface;
using balvento::testing::child;
using balvento::testing::kReadoutLabels;
using balvento::testing::partOf;
using balvento::testing::rasterIsBlank;
using balvento::testing::twips;

namespace {

// One label for each of the fifteen sliders, in label order rather than slider order: HScroll2
// echoes into Label16 and HScroll3 into Label14. A slider's number can't be used as an index here;
// the pairs are spelled out in the test tables.
const char* const kEchoLabels[] = {"Label13", "Label14", "Label15", "Label16", "Label17",
                                   "Label18", "Label19", "Label20", "Label21", "Label22",
                                   "Label23", "Label24", "Label25", "Label26", "Label41"};

// One user action on a scroll bar, by its name in the tables below.
void act(QScrollBar* bar, const QString& action)
{
    // The part's rectangle is asked for at every click, because the thumb moves between actions
    // and the track on either side of it changes size with it. After "End", for example, "track-"
    // must hit the stretch left of the thumb's new place.
    const auto click = [bar](QStyle::SubControl part) {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, partOf(bar, part).center());
    };
    // Built on the first call and shared by all later ones. Key words are the fallback of the
    // chain below, so a new key needs only an entry here, while a new mouse action needs its own
    // branch.
    static const QHash<QString, Qt::Key> keys{
        {"Right", Qt::Key_Right}, {"Left", Qt::Key_Left}, {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown},
        {"Home", Qt::Key_Home},   {"End", Qt::Key_End},   {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down}};
    // The four mouse words are matched first, then the key table. An unknown word ends in QFAIL,
    // which marks the running test as failed but returns only from this helper, so the caller's
    // loop goes on to its next action.
    if (action == "arrow+")
        click(QStyle::SC_ScrollBarAddLine);
    else if (action == "arrow-")
        click(QStyle::SC_ScrollBarSubLine);
    else if (action == "track+")
        click(QStyle::SC_ScrollBarAddPage);
    else if (action == "track-")
        click(QStyle::SC_ScrollBarSubPage);
    else if (keys.contains(action))
        QTest::keyClick(bar, keys.value(action));
    else
        QFAIL(qPrintable("unknown action " + action));
}

}  // namespace

// Checks a Form1 from the outside, through its child widgets' object names and geometry and
// through plot() and runInputs(). Each test builds its own form, so no state passes from one test
// or data row to the next and their order doesn't matter. The form is never shown; mouse and key
// events go straight to the scroll bars. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void freshScreenShowsZeroesAndAnEmptyPlot()
    {
        Form1 form;
        // The sliders are named HScroll1 to HScroll15 without a gap, so the names can be built
        // from the number.
        for (int n = 1; n <= 15; ++n) {
            auto* bar = form.findChild<QScrollBar*>(QStringLiteral("HScroll%1").arg(n));
            QVERIFY(bar != nullptr);
            QCOMPARE(bar->value(), 0);
        }
        // Zero is also the starting value of sliders whose range begins below it, such as HScroll3
        // from -100, so a fresh echo is "0" there too and not the minimum.
        for (const char* name : kEchoLabels) QCOMPARE(child<QLabel>(&form, name)->text(), QStringLiteral("0"));
        for (const char* name : kReadoutLabels) QCOMPARE(child<QLabel>(&form, name)->text(), QStringLiteral("0"));
        QVERIFY(rasterIsBlank(form.plot()));
    }

    void slidersHaveTheirRangesStepsAndPlaces_data()
    {
        // Column names and types must match the QFETCH lines of the test exactly, and each row
        // must stream its values in this order.
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("smallStep");
        QTest::addColumn<int>("largeStep");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("echo");
        QTest::addColumn<QRect>("echoPlace");
        // Takes only what differs between sliders. Every slider is 975 by 255 twips, and its echo
        // sits on the same y with the same height, so one y places both.
        const auto row = [](const char* slider, int minimum, int maximum, int small, int large, int x, int y,
                            const char* echo, int echoX, int echoWidth) {
            QTest::newRow(slider) << QString::fromLatin1(slider) << minimum << maximum << small << large
                                  << twips(x, y, 975, 255) << QString::fromLatin1(echo)
                                  << twips(echoX, y, echoWidth, 255);
        };
        // Sliders come in pairs for the two launches, the second 480 twips below the first: y 600
        // and 1080 in the upper block, 2040 and 2520 in the lower one.
        row("HScroll1", 0, 30, 1, 5, 600, 600, "Label13", 1800, 615);
        row("HScroll2", 0, 30, 1, 5, 600, 1080, "Label16", 1800, 615);
        row("HScroll3", -100, 100, 5, 10, 2640, 600, "Label14", 3840, 615);
        row("HScroll4", -100, 100, 5, 10, 2640, 1080, "Label18", 3840, 615);
        row("HScroll5", -100, 100, 5, 10, 4680, 600, "Label15", 5880, 615);
        row("HScroll6", -100, 100, 5, 10, 4680, 1080, "Label20", 5880, 615);
        row("HScroll7", 0, 100, 5, 10, 6720, 600, "Label17", 7920, 615);
        row("HScroll8", 0, 100, 5, 10, 6720, 1080, "Label21", 7920, 615);
        row("HScroll9", -90, 90, 1, 5, 8760, 600, "Label19", 9960, 615);
        row("HScroll10", -90, 90, 1, 5, 8760, 1080, "Label22", 9960, 615);
        row("HScroll11", 0, 100, 1, 5, 600, 2040, "Label23", 1800, 615);
        row("HScroll12", 0, 100, 1, 5, 600, 2520, "Label26", 1800, 615);
        row("HScroll13", 0, 200, 1, 5, 2640, 2040, "Label24", 3840, 615);
        // The numbering breaks its pattern here: HScroll15, not HScroll14, is the second launch's
        // partner of HScroll13, and it sits to its right instead of below. Its echo is the only
        // one 735 twips wide.
        row("HScroll15", 0, 200, 1, 5, 4680, 2040, "Label41", 5880, 735);
        // Belongs to neither launch: runInputs() reads t from it.
        row("HScroll14", 0, 30, 1, 5, 6960, 2040, "Label25", 8160, 615);
    }

    void slidersHaveTheirRangesStepsAndPlaces()
    {
        QFETCH(QString, slider);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, smallStep);
        QFETCH(int, largeStep);
        QFETCH(QRect, place);
        QFETCH(QString, echo);
        QFETCH(QRect, echoPlace);
        Form1 form;
        auto* bar = form.findChild<QScrollBar*>(slider);
        auto* label = form.findChild<QLabel*>(echo);
        // Both lookups give null for a wrong name, so they are checked before the first use and a
        // misnamed control fails its row instead of crashing the run.
        QVERIFY(bar != nullptr);
        QVERIFY(label != nullptr);
        QCOMPARE(bar->orientation(), Qt::Horizontal);
        QCOMPARE(bar->minimum(), minimum);
        QCOMPARE(bar->maximum(), maximum);
        QCOMPARE(bar->singleStep(), smallStep);
        QCOMPARE(bar->pageStep(), largeStep);
        QCOMPARE(bar->geometry(), place);
        QCOMPARE(label->geometry(), echoPlace);

        // Its own echo label, and no other, follows it.
        act(bar, "End");
        // No row has a maximum of 0, so this can't pass on the text the label had from the start.
        QCOMPARE(label->text(), QString::number(maximum));
        // Catches a slider wired to a second label as well as its own. The other fourteen must
        // still show their starting zero.
        for (const char* other : kEchoLabels) {
            if (echo != QLatin1String(other)) QCOMPARE(child<QLabel>(&form, other)->text(), QStringLiteral("0"));
        }
    }

    void readoutAndCommandsHaveTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        // Two columns of four readouts, at x 720 and 1620, with the same four heights in both, 480
        // twips apart.
        QTest::newRow("Label27") << "Label27" << twips(720, 3600, 780, 255) << "0";
        QTest::newRow("Label28") << "Label28" << twips(720, 4080, 780, 255) << "0";
        QTest::newRow("Label29") << "Label29" << twips(720, 4560, 780, 255) << "0";
        QTest::newRow("Label30") << "Label30" << twips(720, 5040, 780, 255) << "0";
        QTest::newRow("Label35") << "Label35" << twips(1620, 3600, 780, 255) << "0";
        QTest::newRow("Label36") << "Label36" << twips(1620, 4080, 780, 255) << "0";
        QTest::newRow("Label37") << "Label37" << twips(1620, 4560, 780, 255) << "0";
        QTest::newRow("Label38") << "Label38" << twips(1620, 5040, 780, 255) << "0";
        QTest::newRow("Command1") << "Command1" << twips(480, 6000, 1455, 375) << "Aceptar";
        QTest::newRow("Command4") << "Command4" << twips(480, 6960, 1455, 375) << "Regresar";
    }

    void readoutAndCommandsHaveTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        Form1 form;
        auto* control = form.findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->geometry(), place);
        // QWidget has no text(), so the control is tried as a label and as a button, and the cast
        // that doesn't fit gives null and is skipped. A row naming some other kind of widget would
        // have its place compared but not its text.
        if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), text);
        if (auto* button = qobject_cast<QPushButton*>(control)) QCOMPARE(button->text(), text);
    }

    void captionsHaveTheirTextsAndColours_data()
    {
        // Captions are identified by place, since their texts repeat: "1" and "2" each stand on
        // three rows. That is why no column holds an object name.
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");  // invalid: the desktop's own
        const QColor blue(0, 0, 255);
        const QColor red(255, 0, 0);
        const auto row = [](const char* tag, QRect place, const char* text, QColor colour) {
            QTest::newRow(tag) << place << QString::fromLatin1(text) << colour;
        };
        // The empty braces make a default QColor, which is invalid and so selects the desktop's
        // own text colour in the test.
        row("to", twips(960, 120, 375, 255), "to", {});
        row("Xo", twips(3000, 120, 375, 255), "Xo", {});
        row("Yo", twips(5040, 120, 375, 255), "Yo", {});
        row("Vo", twips(7080, 120, 375, 255), "Vo", {});
        row("Oo", twips(9000, 120, 375, 255), "Oo", {});
        row("row 1", twips(120, 600, 255, 255), "1", blue);
        row("row 2", twips(120, 1080, 255, 255), "2", red);
        row("m", twips(960, 1560, 375, 255), "m", {});
        row("C1", twips(3000, 1560, 375, 255), "C1", blue);
        row("C2", twips(4920, 1560, 495, 255), "C2", red);
        row("t", twips(7320, 1560, 375, 255), "t", {});
        row("lower row 1", twips(120, 2040, 255, 255), "1", blue);
        row("lower row 2", twips(120, 2520, 255, 255), "2", red);
        row("readout 1", twips(840, 3120, 375, 255), "1", blue);
        row("readout 2", twips(1680, 3120, 375, 255), "2", red);
        // Black is asked for by name here, unlike V and O below: these two stay black even where
        // the desktop's text colour is something else.
        row("X", twips(120, 3600, 375, 255), "X", QColor(Qt::black));
        row("Y", twips(120, 4080, 375, 255), "Y", QColor(Qt::black));
        row("V", twips(120, 4560, 375, 255), "V", {});
        row("O", twips(120, 5040, 375, 255), "O", {});
    }

    void captionsHaveTheirTextsAndColours()
    {
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        Form1 form;
        const QLabel* found = nullptr;
        // Only an exact match of position and size counts, so a caption that is off by one pixel
        // is reported as not found. Were two labels to share a place, the last one visited would
        // be taken.
        for (const QLabel* label : form.findChildren<QLabel*>()) {
            if (label->geometry() == place) found = label;
        }
        QVERIFY(found != nullptr);
        QCOMPARE(found->text(), text);
        QVERIFY(found->alignment().testFlag(Qt::AlignHCenter));
        // A default QPalette carries the application's colours, so the expectation follows the
        // desktop the test runs on instead of fixing a colour.
        const QColor expected = colour.isValid() ? colour : QPalette().color(QPalette::WindowText);
        QCOMPARE(found->palette().color(QPalette::WindowText), expected);
    }

    void echoShowsTheCommittedValue_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("echo");
        // Holds words known to act(), separated by single spaces and carried out from left to
        // right on one form.
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("shown");
        QTest::newRow("HScroll3 to its left end") << "HScroll3"
                                                  << "Label14"
                                                  << "Home"
                                                  << "-100";
        QTest::newRow("HScroll9 to its left end") << "HScroll9"
                                                  << "Label19"
                                                  << "Home"
                                                  << "-90";
        // One arrow click moves by the small step, here 5, and one click on the track by the large
        // step, here 10.
        QTest::newRow("HScroll7 arrow") << "HScroll7"
                                        << "Label17"
                                        << "arrow+"
                                        << "5";
        QTest::newRow("HScroll7 track") << "HScroll7"
                                        << "Label17"
                                        << "track+"
                                        << "10";
        // Already at the minimum of 0, so the step is cut off and the echo must stay "0" rather
        // than show -5.
        QTest::newRow("HScroll7 arrow at the minimum") << "HScroll7"
                                                       << "Label17"
                                                       << "arrow-"
                                                       << "0";
        // From 0 to 100 with End, then 95, then 90: two small steps back.
        QTest::newRow("HScroll7 two arrows back") << "HScroll7"
                                                  << "Label17"
                                                  << "End arrow- arrow-"
                                                  << "90";
        QTest::newRow("HScroll7 track back") << "HScroll7"
                                             << "Label17"
                                             << "End track-"
                                             << "90";
        QTest::newRow("HScroll11 arrow") << "HScroll11"
                                         << "Label23"
                                         << "arrow+"
                                         << "1";
        QTest::newRow("HScroll3 arrows left") << "HScroll3"
                                              << "Label14"
                                              << "arrow- arrow-"
                                              << "-10";
        // One large step gets from 0 to -10, where the row above needs two small ones. The thumb
        // starts in the middle of this range, so there is track on both sides of it.
        QTest::newRow("HScroll3 track left") << "HScroll3"
                                             << "Label14"
                                             << "track-"
                                             << "-10";
        QTest::newRow("HScroll15 into Label41") << "HScroll15"
                                                << "Label41"
                                                << "Right"
                                                << "1";
        QTest::newRow("HScroll14 into Label25") << "HScroll14"
                                                << "Label25"
                                                << "PageDown"
                                                << "5";
        QTest::newRow("Right key") << "HScroll8"
                                   << "Label21"
                                   << "Right Right Right"
                                   << "15";
        QTest::newRow("Left key") << "HScroll10"
                                  << "Label22"
                                  << "Left"
                                  << "-1";
        // PageUp, like Up and Left, lowers the value, while PageDown, Down and Right raise it.
        QTest::newRow("PageUp key") << "HScroll4"
                                    << "Label18"
                                    << "PageUp"
                                    << "-10";
        QTest::newRow("PageDown key") << "HScroll6"
                                      << "Label20"
                                      << "PageDown PageDown"
                                      << "20";
        QTest::newRow("Down key") << "HScroll2"
                                  << "Label16"
                                  << "Down"
                                  << "1";
        QTest::newRow("Up key") << "HScroll5"
                                << "Label15"
                                << "Up"
                                << "-5";
        QTest::newRow("End key") << "HScroll13"
                                 << "Label24"
                                 << "End"
                                 << "200";
        // Mixes all three kinds of move: 30 at the end, less the large step of 5 is 25, less the
        // small step of 1 is 24.
        QTest::newRow("End then back") << "HScroll1"
                                       << "Label13"
                                       << "End PageUp Left"
                                       << "24";
        QTest::newRow("Home key at the minimum") << "HScroll12"
                                                 << "Label26"
                                                 << "Home"
                                                 << "0";
    }

    void echoShowsTheCommittedValue()
    {
        QFETCH(QString, slider);
        QFETCH(QString, echo);
        QFETCH(QString, actions);
        QFETCH(QString, shown);
        Form1 form;
        auto* bar = form.findChild<QScrollBar*>(slider);
        auto* label = form.findChild<QLabel*>(echo);
        QVERIFY(bar != nullptr);
        QVERIFY(label != nullptr);
        // Taken before the first action as an image of its own, so that drawing on the plot later
        // would show up as a difference.
        const QImage plotBefore = form.plot().raster();
        for (const QString& action : actions.split(' ')) act(bar, action);
        QCOMPARE(label->text(), shown);
        // The label and the bar are both held to the table's value, so an echo that lags one
        // action behind fails even if the bar is right.
        QCOMPARE(QString::number(bar->value()), shown);
        // Echoing is all a slider does: no run, no drawing.
        QCOMPARE(form.plot().raster(), plotBefore);
        for (const char* name : kReadoutLabels) QCOMPARE(child<QLabel>(&form, name)->text(), QStringLiteral("0"));
    }

    void draggedThumbEchoesOnlyOnRelease()
    {
        Form1 form;
        auto* bar = child<QScrollBar>(&form, "HScroll7");
        auto* label = child<QLabel>(&form, "Label17");
        QVERIFY(bar != nullptr);
        QVERIFY(label != nullptr);
        // Thumb and groove sizes depend on the style in use, so the drag is worked out from the
        // bar's real parts and not from fixed pixels.
        const QRect thumb = partOf(bar, QStyle::SC_ScrollBarSlider);
        const QPoint grip = thumb.center();
        // The bar starts at its minimum with the thumb at the left end, so only a move to the
        // right can change it. A third of the groove is far enough to pass several steps.
        const QPoint dropped = grip + QPoint(partOf(bar, QStyle::SC_ScrollBarGroove).width() / 3, 0);

        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, grip);
        QVERIFY(bar->isSliderDown());
        // Built by hand to be a true drag: no button changed with this event, but the left one is
        // still held. A scroll bar ignores moves that don't report a held button.
        QMouseEvent move(QEvent::MouseMove, dropped, bar->mapToGlobal(dropped), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &move);
        // During the drag the thumb's position runs ahead of the value. The value, and the echo
        // with it, is committed only when the button is let go.
        QVERIFY(bar->sliderPosition() > 0);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(label->text(), QStringLiteral("0"));

        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, dropped);
        QVERIFY(bar->value() > 0);
        // The exact number depends on the style's thumb size, so the echo is compared with the bar
        // and not with a constant.
        QCOMPARE(label->text(), QString::number(bar->value()));
    }

    void runInputsComeFromTheirSliders()
    {
        Form1 form;
        // Each slider gets its own number as its value, so every field read back names the slider
        // it came from. All of 1 to 15 lie within every range, so none is clamped.
        for (int n = 1; n <= 15; ++n) form.findChild<QScrollBar*>(QStringLiteral("HScroll%1").arg(n))->setValue(n);
        const balvento::RunInputs inputs = form.runInputs();
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(inputs.first, (balvento::LaunchSpec{1, 3, 5, 7, 9, 11, 13}));
        // Even sliders up to 12, then 15 where the pattern would suggest 14, which is left for t.
        QCOMPARE(inputs.second, (balvento::LaunchSpec{2, 4, 6, 8, 10, 12, 15}));
        QCOMPARE(static_cast<int>(inputs.t), 14);
    }

    void plotSurfaceHoldsTheWholeSurface()
    {
        Form1 form;
        const PlotSurface& plot = form.plot();
        QCOMPARE(plot.objectName(), QStringLiteral("Picture1"));
        QCOMPARE(plot.pos(), QPoint(168, 168));
        // The frame is left out of this size, so the full drawing area is measured whatever the
        // frame's width.
        const QSize interior = plot.contentsRect().size();
        // 8000 x 5500 twips, and not a pixel more than that takes.
        QVERIFY(interior.width() * 15 >= 8000 && (interior.width() - 1) * 15 < 8000);
        QVERIFY(interior.height() * 15 >= 5500 && (interior.height() - 1) * 15 < 5500);
        // Compared in device-independent units, since on a scaled display the raster may hold more
        // real pixels than the widget's size says.
        QCOMPARE(plot.raster().deviceIndependentSize().toSize(), interior);
        QVERIFY(plot.frameWidth() > 0);
    }

    void windowIsFixedAndHoldsEveryControl()
    {
        Form1 form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Balvento. Tesmorel."));
        // Equal limits are what make the window impossible to resize.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        // This hint switches off the platform's default set of title bar buttons, so that leaving
        // out the minimize and maximize hints has an effect.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // The application's icon, the program's (setUpApplication): none of
        // its own, which would be its pictures decoded once more.
        QVERIFY(!form.testAttribute(Qt::WA_SetWindowIcon));
        QVERIFY(balvento::programIcon().availableSizes().contains(QSize(32, 32)));
        // Every control must keep 8 pixels clear of each edge of the form.
        const QRect inner = form.rect().marginsRemoved(QMargins(8, 8, 8, 8));
        // Direct children only: a deeper widget's geometry is relative to its own parent and
        // couldn't be compared with the form's rectangle.
        for (const QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isWindow()) continue;  // the context menu
            QVERIFY2(inner.contains(control->geometry()), qPrintable(control->objectName()));
        }
        // The outer size as laid out less a frame, or what the controls need.
        QCOMPARE(form.width(), 722 - 6);
        // The height is 513, or more if the lowest control needs it. QRect's bottom() is the last
        // row inside the rectangle, hence the 1, and the 8 is the margin checked above.
        QCOMPARE(form.height(), std::max(542 - 29, form.childrenRect().bottom() + 1 + 8));
    }
};

// Supplies main() with the application object that widgets need. The .moc include must stay after
// the class, because Q_OBJECT is used in a source file here and not in a header.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
