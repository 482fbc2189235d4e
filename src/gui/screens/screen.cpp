#include "gui/screens/screen.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QToolTip>
#include <QWindow>

#include "gui/accessibility/accessible_texts.h"
#include "gui/accessibility/readout_group.h"
#include "gui/accessibility/screen_accessibility.h"
#include "gui/layout/layout_scale.h"
#include "gui/layout/twips.h"
#include "gui/layout/window_frame.h"

namespace balvento {
namespace {

// A new line typed rather than pressed, as xdotool's "type" and other tools
// that type text send it: X's Linefeed key, which Qt reports as the character
// '\n', not as Return.
constexpr int kLinefeed = '\n';

// Return, Enter on the keypad, or a typed new line, without other modifiers.
bool isEnterKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (event.key() == Qt::Key_Return || event.key() == kLinefeed) return modifiers == Qt::NoModifier;
    if (event.key() == Qt::Key_Enter) return modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier;
    return false;
}

constexpr int kZoomStepCount = static_cast<int>(std::size(Screen::kZoomSteps));

// The layouts' own margin on the far sides of the window, in twips.
constexpr int kMarginTwips = 120;

}  // namespace

Screen::Screen(const QString& name, QSize outerTwips, Border border) : outerTwips_(outerTwips), border_(border)
{
    setObjectName(name);
    setCaptionAndCloseBox(*this);

    // Ctrl++ (also Ctrl+=, the same key without Shift on many keyboards),
    // Ctrl+- and Ctrl+0, wherever the focus is on the window.
    const auto shortcut = [this](const QKeySequence& keys, void (Screen::*action)()) {
        auto* key = new QShortcut(keys, this);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus), &Screen::zoomIn);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), &Screen::zoomIn);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), &Screen::zoomOut);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), &Screen::resetZoom);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
#pragma message("Qt newer than 6.8: try the screens without renewAccessibleObjects() in Screen::setVisible()")
#endif

void Screen::setVisible(bool visible)
{
    // A workaround seen on Qt 6.4 (Debian 12), which never tells that a
    // window became visible, so that Orca keeps what it read of it before,
    // and on Qt 6.8 (Debian 13), where without it a screen reader is told
    // the labels' names changing while the screen is made. Kept on every Qt
    // until a newer one is tried without it (the build says so below): it
    // can go for a version on which, with this line removed, the sessions
    // of gui_atspi_session_test and scripts/screen-reader-check still pass
    // and Orca reads each window afresh after "Continuar" and "Regresar".
    if (visible && !isVisible()) renewAccessibleObjects(*this);
    // A key held down on a screen that goes presses nothing when released.
    if (!visible && held_ != nullptr) {
        held_->setDown(false);
        held_ = nullptr;
    }
    QWidget::setVisible(visible);
}

void Screen::setDefaultButton(QPushButton* button)
{
    button->setDefault(true);
    defaultButton_ = button;
}

void Screen::place(QWidget* control, const QRect& twips)
{
    places_.push_back({control, twips});
    control->setGeometry(rectFromTwips(twips, scale_));
}

QSize Screen::clientAt(double scale) const
{
    QRect extent = unplacedExtent(scale);
    for (const Place& place : places_) {
        if (place.control != nullptr && !place.control->isHidden()) extent |= rectFromTwips(place.twips, scale);
    }
    const int margin = pixelsFromTwips(kMarginTwips, scale);
    const QSize outer(pixelsFromTwips(outerTwips_.width(), scale), pixelsFromTwips(outerTwips_.height(), scale));
    return outer.shrunkBy(kNominalFrame).expandedTo(QSize(extent.right() + 1 + margin, extent.bottom() + 1 + margin));
}

QMargins Screen::frame() const
{
    QMargins frame = kNominalFrame;
    if (const QWindow* window = windowHandle(); window != nullptr && window->handle() != nullptr) {
        const QMargins real = window->frameMargins();
        frame = QMargins(std::max(frame.left(), real.left()), std::max(frame.top(), real.top()),
                         std::max(frame.right(), real.right()), std::max(frame.bottom(), real.bottom()));
    }
    return frame;
}

void Screen::rescale()
{
    desktopScale_ = fontLayoutScale(QApplication::font(), *this);
    const QScreen* on = screen();
    const double wanted = desktopScale_ * zoom();
    const double scale = on == nullptr ? wanted
                                       : fittingLayoutScale(wanted, on->availableGeometry(), frame(),
                                                            [this](double s) { return clientAt(s); });
    // The same scale for the same font and pixel ratio lays out the same.
    const QFont desktop = QApplication::font();
    if (laidOut_ && scale == scale_ && desktop == laidOutFont_ && devicePixelRatioF() == laidOutRatio_) return;
    laidOut_ = true;
    laidOutFont_ = desktop;
    laidOutRatio_ = devicePixelRatioF();
    capped_ = scale < wanted;
    layOut(scale);
}

void Screen::layOut(double scale)
{
    scale_ = scale;
    layingOut_ = true;
    // The desktop's font, in proportion to the scale it asks for: only the
    // size is set, everything else follows the desktop. Fonts come in whole
    // pixels; rounding down keeps every text within its proportion.
    const double factor = scale / desktopScale_;
    if (factor == 1.0) {
        setFont(QFont());
    } else {
        const QFont desktop = QApplication::font();
        const double pixels =
            desktop.pixelSize() > 0 ? desktop.pixelSize() : desktop.pointSizeF() * logicalDpiY() / 72.0;
        QFont sized;
        sized.setPixelSize(std::max(1, static_cast<int>(std::floor(pixels * factor + 1.0e-6))));
        setFont(sized);
    }
    for (const Place& place : places_) {
        if (place.control != nullptr) place.control->setGeometry(rectFromTwips(place.twips, scale));
    }
    scaleChanged(scale);
    const QSize client = clientAt(scale);
    if (border_ == Border::Fixed) {
        setFixedSize(client);
    } else {
        resize(client);
    }
    layingOut_ = false;
    if (!isVisible()) return;
    // Made smaller to fit its screen, the window stands in the middle of it.
    if (capped_) {
        centreInArea();
    } else {
        keepOnScreen();
    }
}

void Screen::centreInArea()
{
    const QScreen* on = screen();
    if (on == nullptr) return;
    const QRect area = on->availableGeometry();
    const QSize outer = size().grownBy(frame());
    // A window larger than the area keeps its caption bar and its left edge
    // on the screen.
    move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
         area.y() + std::max(0, (area.height() - outer.height()) / 2));
}

void Screen::fitWindowToScreen()
{
    // A window manager moves a window across screens keeping its device
    // pixels: on a screen of another ratio the native window is then larger
    // or smaller than the layout in Qt's pixels, although the widget, of a
    // size of its own, keeps it. Qt tells the new size only after the new
    // screen, so this comes once it has.
    QWindow* window = windowHandle();
    if (window != nullptr && window->size() != size()) window->resize(size());
}

void Screen::keepOnScreen()
{
    const QScreen* on = screen();
    if (on == nullptr) return;
    const QRect area = on->availableGeometry();
    const QMargins margins = frame();
    const QSize outer = size().grownBy(margins);
    // The frame's top-left corner; the caption bar stays on the screen even
    // when the window is wider or taller than the screen.
    const int x = std::max(area.left(), std::min(pos().x(), area.right() + 1 - outer.width()));
    const int y = std::max(area.top(), std::min(pos().y(), area.bottom() + 1 - outer.height()));
    if (QPoint(x, y) != pos()) move(x, y);
}

void Screen::centreOn(QScreen* target)
{
    if (target == nullptr) target = QGuiApplication::primaryScreen();
    if (target == nullptr) return;
    // The native window made now, not when first shown: a platform that
    // knows its frame before the window shows (the browser's) centres by it
    // the first time as every time after, when the page is resized.
    create();
    setScreen(target);
    rescale();
    centreInArea();
}

void Screen::zoomIn()
{
    // Only while the window still grows: at the screen's edge the step would
    // change nothing.
    if (zoomStep_ + 1 < kZoomStepCount && scale_ >= desktopScale_ * zoom()) zoomTo(zoomStep_ + 1);
}

void Screen::zoomOut()
{
    // Down to the first step that makes the window smaller than it is.
    int step = zoomStep_;
    while (step > 0 && desktopScale_ * kZoomSteps[--step] >= scale_) {}
    if (step != zoomStep_) zoomTo(step);
}

void Screen::resetZoom()
{
    if (zoomStep_ != 0) zoomTo(0);
}

void Screen::zoomTo(int step)
{
    zoomStep_ = step;
    const QPoint centre = frameGeometry().center();
    rescale();
    if (isVisible()) {
        move(pos() + centre - frameGeometry().center());
        keepOnScreen();
    }
}

bool Screen::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // The desktop's font changed: Qt tells every widget, the window first
    // among them or not, and the window's own font may not change with it.
    if (event->type() == QEvent::ApplicationFontChange && !layingOut_) rescale();
    return handled;
}

void Screen::showEvent(QShowEvent* event)
{
    // Another screen may ask for another scale, or hold less.
    if (!watchingScreen_ && windowHandle() != nullptr) {
        connect(windowHandle(), &QWindow::screenChanged, this, [this] {
            rescale();
            if (isVisible() && !capped_) keepOnScreen();
            QMetaObject::invokeMethod(this, &Screen::fitWindowToScreen, Qt::QueuedConnection);
        });
        watchingScreen_ = true;
    }
    QWidget::showEvent(event);
}

void Screen::closeEvent(QCloseEvent* event)
{
    emit closing();
    event->accept();
}

QPushButton* Screen::buttonForKey(const QKeyEvent& event) const
{
    if (defaultButton_ == nullptr || !isEnterKey(event)) return nullptr;
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    return focused != nullptr ? focused : defaultButton_;
}

void Screen::tell(const QString& text, QWidget* about)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(about, text);
    QAccessible::updateAccessibility(&announcement);
#else
    static_cast<void>(about);
    if (notice_ == nullptr) notice_ = new ResultNotice(this);
    notice_->tell(text);
#endif
}

void Screen::keyPressEvent(QKeyEvent* event)
{
    // Shift+F1, "What's this?": the focused control's longer explanation,
    // the one its tooltip shows, shown as its tooltip and told to a screen
    // reader. Not in Qt's own box for it, which takes the next key to close:
    // a blind student's Tab would be lost.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::ShiftModifier) {
        QWidget* focused = focusWidget();
        const QString explanation = focused != nullptr ? explanationOf(*focused) : QString();
        if (!explanation.isEmpty()) {
            const QString shown = focused->toolTip().isEmpty() ? explanation : focused->toolTip();
            QToolTip::showText(focused->mapToGlobal(focused->rect().center()), shown, focused);
            tell(explanation, focused);
        }
        event->accept();
        return;
    }
    // Only keys the focused control passed on arrive here; the buttons pass
    // Enter on (CommandButton).
    if (QPushButton* button = buttonForKey(*event)) {
#ifdef Q_OS_WASM
        // In the browser (Qt 6.4) Esc's release, after a slider's context
        // menu, presses nothing, and Orca does not read the page: the key
        // acts on its press there.
        if (!event->isAutoRepeat() && button->isEnabled()) button->click();
#else
        if (!event->isAutoRepeat() && button->isEnabled()) {
            held_ = button;
            heldKey_ = event->key();
            button->setDown(true);
        }
#endif
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Screen::keyReleaseEvent(QKeyEvent* event)
{
    // The press acts once the key is up, as Space does. A screen reader is
    // done with a key by its release: a screen changed on the press, while
    // Orca 48 is still handling the key, has its new focus taken silently.
    if (held_ != nullptr && event->key() == heldKey_ && !event->isAutoRepeat()) {
        QPushButton* button = held_;
        held_ = nullptr;
        button->setDown(false);
        if (button->isEnabled()) button->click();
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

}  // namespace balvento
