#pragma once

#include <array>

#include <QColor>
#include <QPalette>

namespace balvento::testing {

// A desktop's colours, as its platform theme hands them to Qt: the window,
// its buttons, the views (value boxes and such) and the selection.
struct DesktopPalette {
    const char* name;
    bool dark;
    QRgb window;
    QRgb windowText;
    QRgb button;
    QRgb buttonText;
    QRgb base;
    QRgb text;
    QRgb highlight;
    QRgb highlightedText;
};

// The palettes the screens must stay readable under: the light ones they were
// made for and a greyish one (KDE Plasma's without its colour groups, on which
// the exact red falls short of 3:1), the dark ones of Fusion (Qt 6.5 and later), KDE Plasma (Breeze
// Dark's colour scheme) and GNOME (Adwaita-dark's GTK colours, as the gtk3
// platform theme passes them on), and the high-contrast ones of Windows.
inline constexpr std::array<DesktopPalette, 9> kDesktopPalettes{{
    {"Fusion", false, 0xffefefef, 0xff000000, 0xffefefef, 0xff000000, 0xffffffff, 0xff000000, 0xff308cc6, 0xffffffff},
    {"Breeze", false, 0xffeff0f1, 0xff232629, 0xfffcfcfc, 0xff232629, 0xffffffff, 0xff232629, 0xff3daee9, 0xffffffff},
    {"Adwaita", false, 0xfff6f5f4, 0xff2e3436, 0xfff6f5f4, 0xff2e3436, 0xffffffff, 0xff000000, 0xff3584e4, 0xffffffff},
    {"KDE without colour groups", false, 0xffd6d2d0, 0xff000000, 0xffd6d2d0, 0xff000000, 0xffffffff, 0xff000000,
     0xff3daee9, 0xffffffff},
    {"Fusion dark", true, 0xff323232, 0xfff0f0f0, 0xff323232, 0xfff0f0f0, 0xff242424, 0xfff0f0f0, 0xff308cc6,
     0xfff0f0f0},
    {"Breeze Dark", true, 0xff2a2e32, 0xfffcfcfc, 0xff31363b, 0xfffcfcfc, 0xff1b1e20, 0xfffcfcfc, 0xff3daee9,
     0xfffcfcfc},
    {"Adwaita-dark", true, 0xff353535, 0xffeeeeec, 0xff353535, 0xffeeeeec, 0xff2d2d2d, 0xffffffff, 0xff15539e,
     0xffffffff},
    {"High Contrast White", false, 0xffffffff, 0xff000000, 0xffffffff, 0xff000000, 0xffffffff, 0xff000000, 0xff37006e,
     0xffffffff},
    {"High Contrast Black", true, 0xff000000, 0xffffffff, 0xff000000, 0xffffffff, 0xff000000, 0xffffffff, 0xff1aebff,
     0xff000000},
}};

// The whole palette, the shades Qt derives from the button colour included.
inline QPalette paletteOf(const DesktopPalette& desktop)
{
    QPalette palette(QColor::fromRgb(desktop.button), QColor::fromRgb(desktop.window));
    palette.setColor(QPalette::WindowText, QColor::fromRgb(desktop.windowText));
    palette.setColor(QPalette::ButtonText, QColor::fromRgb(desktop.buttonText));
    palette.setColor(QPalette::Base, QColor::fromRgb(desktop.base));
    palette.setColor(QPalette::Text, QColor::fromRgb(desktop.text));
    palette.setColor(QPalette::Highlight, QColor::fromRgb(desktop.highlight));
    palette.setColor(QPalette::HighlightedText, QColor::fromRgb(desktop.highlightedText));
    return palette;
}

}  // namespace balvento::testing
