#pragma once

#include <QImage>
#include <QPalette>
#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWidget>

#include "gui/screens/form1.h"
#include "gui/widgets/plot_surface.h"
#include "model/launch_spec.h"

namespace balvento::testing {

// Twips as the layout gives them, to pixels, worked out here on its own so
// that the screens' arithmetic is checked, not repeated.
inline QRect twips(int x, int y, int width, int height)
{
    const auto px = [](int t) { return (t + 7) / 15; };
    return {px(x), px(y), px(width), px(height)};
}

// A named child; a null pointer fails the calling test through QVERIFY there.
template <typename T>
T* child(const QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QString::fromLatin1(name));
}

// Where the style draws one part of a scroll bar: an arrow, the track on
// either side of the thumb, or the thumb.
inline QRect partOf(const QScrollBar* bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// Whether the simulation screen's plot shows nothing but its background.
inline bool plotIsBlank(const Form1& form)
{
    const QImage& raster = form.plot().raster();
    const QRgb background = form.plot().palette().color(QPalette::Window).rgb();
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            if (raster.pixel(x, y) != background) return false;
        }
    }
    return true;
}

// Puts a run's settings on the simulation screen's sliders, as a user
// dragging each thumb to its place would.
inline void setSliders(Form1& form, const RunInputs& run)
{
    const auto set = [&form](int number, int value) {
        form.findChild<QScrollBar*>(QStringLiteral("HScroll%1").arg(number))->setValue(value);
    };
    const LaunchSpec& a = run.first;
    const LaunchSpec& b = run.second;
    set(1, a.to), set(3, a.Xo), set(5, a.Yo), set(7, a.Vo), set(9, a.Oo), set(11, a.m), set(13, a.C);
    set(2, b.to), set(4, b.Xo), set(6, b.Yo), set(8, b.Vo), set(10, b.Oo), set(12, b.m), set(15, b.C);
    set(14, run.t);
}

}  // namespace balvento::testing
