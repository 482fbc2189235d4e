/*
 * Renders a hidden widget tree once into its own backing store, between beginPaint() and
 * endPaint().
 */
#include "gui/screens/first_frame.h"

#include <QBackingStore>
#include <QRegion>
#include <QWidget>

namespace balvento {

void prepareFirstFrame(QWidget& window)
{
    window.ensurePolished();
    // Called for its effect: it creates the native window, without which a hidden window may have
    // no backing store.
    window.winId();
    QBackingStore* const store = window.backingStore();
    if (store == nullptr || window.isVisible()) return;
    store->resize(window.size());
    const QRegion whole(window.rect());
    store->beginPaint(whole);
    // Painted over in full when the window is first shown.
    if (QPaintDevice* const device = store->paintDevice()) {
        window.render(device, QPoint(), whole, QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    store->endPaint();
}

}  // namespace balvento
