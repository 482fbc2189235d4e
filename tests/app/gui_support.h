#pragma once

#include <QImage>
#include <QPalette>
#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWidget>

#include "app/form1.h"
#include "app/plot_surface.h"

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

}  // namespace balvento::testing
