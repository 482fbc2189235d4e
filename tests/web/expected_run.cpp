// What the simulation screen of this (Linux) build shows after one press of
// "Aceptar", for the browser test to compare the browser build's screen with:
//
//   expected_run PLOT_PNG [SLIDER=VALUE...]    e.g. expected_run plot.png HScroll7=35
//
// Saves the plot as PLOT_PNG and prints one line per readout label: its
// object name, its box relative to the plot's top-left corner (x y width
// height, in pixels) and its caption; then the same box of the first slider,
// HScroll1, and its value. Sliders not named stand at 0.
#include <cstdio>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QString>

#include "gui/screens/form1.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: expected_run PLOT_PNG [SLIDER=VALUE...]\n");
        return 2;
    }
    balvento::Form1 form1;
    for (int i = 2; i < argc; ++i) {
        const QStringList setting = QString::fromLocal8Bit(argv[i]).split(QLatin1Char('='));
        auto* slider = form1.findChild<QScrollBar*>(setting.value(0));
        bool number = false;
        const int value = setting.value(1).toInt(&number);
        if (setting.size() != 2 || slider == nullptr || !number || value < slider->minimum()
            || value > slider->maximum()) {
            std::fprintf(stderr, "expected_run: %s: not a value of a slider\n", argv[i]);
            return 2;
        }
        slider->setValue(value);
    }
    form1.show();
    form1.findChild<QPushButton*>(QStringLiteral("Command1"))->click();

    auto* plot = form1.findChild<QWidget*>(QStringLiteral("Picture1"));
    if (!plot->grab().save(QString::fromLocal8Bit(argv[1]))) return 1;
    const auto print = [&](const char* name, const QWidget& widget, const QString& text) {
        const QPoint at = widget.mapTo(&form1, QPoint(0, 0)) - plot->mapTo(&form1, QPoint(0, 0));
        std::printf("%s %d %d %d %d %s\n", name, at.x(), at.y(), widget.width(), widget.height(), qPrintable(text));
    };
    for (const char* name : {"Label27", "Label28", "Label29", "Label30", "Label35", "Label36", "Label37", "Label38"}) {
        const auto* label = form1.findChild<QLabel*>(QString::fromLatin1(name));
        print(name, *label, label->text());
    }
    const auto* first = form1.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
    print("HScroll1", *first, QString::number(first->value()));
    return 0;
}
