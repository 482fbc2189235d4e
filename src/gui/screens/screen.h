#pragma once

#include <vector>

#include <QPointer>
#include <QRect>
#include <QWidget>

class QCloseEvent;
class QKeyEvent;
class QPushButton;
class QScreen;

#include <QtGlobal>

namespace balvento {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
class ResultNotice;
#endif

// What both screens do as windows: the caption, the icon and the frame's
// buttons; the close box announced before the window goes; Enter, which a
// plain window (unlike a dialog) does not send to its default button; and
// the layout scale, with the zoom keys.
//
// The layout scale s multiplies every place and size the layout gives in
// twips. The desktop's font asks for one (fontLayoutScale()), the zoom keys
// multiply it (Ctrl++, Ctrl+-, Ctrl+0, nothing kept), and the screen the
// window is on caps it so that the window fits there whole. The screen's
// font follows the cap and the zoom in proportion, so that the texts keep
// their proportion to their boxes. It is worked out when the screen is
// built, when the desktop's font changes and when the window moves to
// another screen.
class Screen : public QWidget {
    Q_OBJECT

public:
    // The zoom steps, from the desktop's own scale up.
    static constexpr double kZoomSteps[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

    enum class Border { Fixed, Resizable };

    // The outer size of the window as laid out, in twips.
    Screen(const QString& name, QSize outerTwips, Border border);

    // Shown, the window and its controls are new to screen readers
    // (renewAccessibleObjects()).
    void setVisible(bool visible) override;

    // The layout scale in effect.
    double layoutScale() const noexcept { return scale_; }
    // What the desktop's font asks for, before the zoom and the cap.
    double desktopScale() const noexcept { return desktopScale_; }
    double zoom() const noexcept { return kZoomSteps[zoomStep_]; }

    // Puts the window on a screen (the primary one when none is given), laid
    // out for it and centred in its free area, its caption bar on the screen.
    void centreOn(QScreen* screen);

    void zoomIn();
    void zoomOut();
    void resetZoom();

signals:
    // The close box: the screen is about to be closed.
    void closing();

protected:
    // Drawn and announced as the default; Enter presses it unless another
    // button has the focus.
    void setDefaultButton(QPushButton* button);

    // A control at its place in twips, kept there at every layout scale.
    void place(QWidget* control, const QRect& twips);

    // Works the layout scale out and lays the screen out at it. Each screen
    // calls it once its controls are built.
    void rescale();

    // What a screen scales beyond the places of its controls, after they
    // have taken their places for a new scale.
    virtual void scaleChanged(double scale) = 0;
    // Where the controls not placed by place() reach at a scale, in pixels.
    virtual QRect unplacedExtent(double /*scale*/) const { return {}; }

    // Tells a screen reader something about a control without moving the focus.
    virtual void tell(const QString& text, QWidget* about);

    // The button a key presses on this screen, or none. Enter presses the
    // focused button, or the default one when another control has the focus.
    virtual QPushButton* buttonForKey(const QKeyEvent& event) const;

    void closeEvent(QCloseEvent* event) override;
    // A key that presses a button holds it down and clicks it when released,
    // as Space does a focused button: see keyReleaseEvent().
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The window's client size at a scale: the layout's outer size less the
    // desktop's frame, never less than what holds every control whole.
    QSize clientAt(double scale) const;
    // The border and caption bar around the client area: the desktop's own
    // once the window has them, never less than the nominal ones.
    QMargins frame() const;
    void layOut(double scale);
    // Another zoom step, the window growing or shrinking about its centre.
    void zoomTo(int step);
    // Moves the window, caption bar included, into its screen's free area.
    void keepOnScreen();
    // Centres the window, its frame included, in its screen's free area.
    void centreInArea();
    // The native window the size of the widget again, after a move to a
    // screen of another pixel ratio.
    void fitWindowToScreen();

    struct Place {
        QPointer<QWidget> control;
        QRect twips;
    };
    std::vector<Place> places_;
    QSize outerTwips_;
    Border border_;
    double scale_ = 1.0;
    double desktopScale_ = 1.0;
    int zoomStep_ = 0;
    bool layingOut_ = false;
    // What the last layout was for.
    bool laidOut_ = false;
    QFont laidOutFont_;
    qreal laidOutRatio_ = 0;
    bool capped_ = false;  // the screen holds less than the font and zoom ask
    bool watchingScreen_ = false;
    QPushButton* defaultButton_ = nullptr;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // What tell() shows for a moment (ResultNotice), made when first needed.
    ResultNotice* notice_ = nullptr;
#endif
    // The button held down by a key, and that key.
    QPointer<QPushButton> held_;
    int heldKey_ = 0;
};

}  // namespace balvento
