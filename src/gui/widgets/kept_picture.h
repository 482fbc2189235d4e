#pragma once

#include <functional>
#include <optional>

#include <QPixmap>

class QPainter;
class QWidget;

namespace balvento {

// Paints the widget from the picture, first drawing the picture anew with
// `draw` when `unchanged` is false or it is not of the widget's size and
// pixel ratio.
void paintFromPicture(QPixmap& picture, QWidget& widget, bool unchanged, const std::function<void(QPainter&)>& draw);

// A control's own drawing, kept as a picture for as long as what it shows
// stays the same. A screen of sixty controls paints each one whenever it is
// shown or uncovered, and the style's gradients and a label's text layout
// cost far more than copying a small picture; the picture is made on the
// first paint, when the screen is made ready off the screen.
//
// Only for controls that paint every one of their pixels opaquely: the
// picture then holds exactly what painting them again would give. `Look`
// holds everything the control's drawing depends on, and compares with ==.
template <typename Look>
class KeptPicture {
public:
    // Paints the widget from the picture, drawing it anew with `draw` when
    // the look differs from the one it was drawn for.
    void paint(QWidget& widget, const Look& look, const std::function<void(QPainter&)>& draw)
    {
        const bool unchanged = look_.has_value() && *look_ == look;
        look_ = look;
        paintFromPicture(picture_, widget, unchanged, draw);
    }

private:
    std::optional<Look> look_;
    QPixmap picture_;
};

}  // namespace balvento
