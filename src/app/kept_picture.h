#pragma once

#include <functional>

#include <QPixmap>

class QPainter;
class QWidget;

namespace balvento {

// A control's own drawing, kept as a picture for as long as what it shows
// stays the same. A screen of sixty controls paints each one whenever it is
// shown or uncovered, and the style's gradients and a label's text layout
// cost far more than copying a small picture; the picture is made on the
// first paint, when the screen is made ready off the screen.
//
// Only for controls that paint every one of their pixels opaquely: the
// picture then holds exactly what painting them again would give.
class KeptPicture {
public:
    // Paints the widget from the picture, first drawing the picture anew
    // with `draw` when `unchanged` is false or there is none of the
    // widget's size and pixel ratio.
    void paint(QWidget& widget, bool unchanged, const std::function<void(QPainter&)>& draw);

    // Forgets the picture.
    void clear() { picture_ = QPixmap(); }

private:
    QPixmap picture_;
};

}  // namespace balvento
