#pragma once

#include <optional>
#include <vector>

#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QSize>

#include "gui/widgets/number_glyphs.h"
#include "gui/widgets/point_batch.h"
#include "gui/application/twips.h"
#include "plot/plot_canvas.h"

namespace balvento {

// Picture1, the plot surface. Everything a run draws goes into a retained
// raster at the screen's device pixel ratio, and the widget paints from that
// raster: the plot survives being covered, minimised or moved, and is lost
// only when the next run clears it. A surface pixel is a device-independent
// one, so at a device pixel ratio of 2 a point is a 2 x 2 block and the curves
// look alike on every screen.
class PlotSurface final : public QFrame, public PlotCanvas {
    Q_OBJECT

public:
    // The 8000 x 5500 twips of the surface, in whole pixels: the border lies
    // outside, so no point the plot can hold is lost under it.
    static constexpr QSize kInterior{pixelsHolding(8000), pixelsHolding(5500)};

    PlotSurface(const QString& name, const QPoint& topLeft, QWidget* parent);

    // What the surface shows, for the screenshots and the tests.
    const QImage& raster() const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    void paintClear() override;
    void paintLine(SurfacePoint from, SurfacePoint to) override;
    void paintPoint(float x, float y, Rgb colour) override;
    void paintText(SurfacePoint at, std::string_view utf8) override;

private:
    // A blank raster at the screen's pixel ratio.
    void makeRaster() const;
    // The raster, made if there is none yet; it follows a change of screen
    // only when cleared.
    void ensureRaster() const;
    void blank();
    // The frame around the raster, on the window's colour.
    void paintBorder(QPainter& painter);
    // Surface pixels in black, at a whole device pixel ratio.
    void fillBlack(const QRect& pixels);
    // The points drawn since are written into the raster when it is next
    // looked at or drawn on otherwise.
    void writePendingPoints() const;
    // One painter for all the frame's lines and numbers in a run, not one for
    // each; it is ended before the raster is looked at.
    QPainter& framePainter();
    void endFramePainting() const;
    // One repaint per run, not one per point: after the first request the
    // whole widget is already due for painting.
    void scheduleRepaint()
    {
        if (repaintPending_) return;
        repaintPending_ = true;
        update();
    }

    // Mutable: what the surface shows is the raster with the pending points
    // in it, so writing them in does not change it.
    mutable QImage raster_;
    mutable PointBatch points_;
    // After the raster, so that it ends before the raster goes.
    mutable QPainter painter_;
    // The border as the style draws it, at a whole device pixel ratio; drawn
    // again after a change of palette, style or ratio.
    struct BorderPiece {
        QPoint at;
        QImage image;
    };
    std::vector<BorderPiece> borderPieces_;
    qreal borderRatio_ = 0.0;
    // Made on the first number drawn, again after a change of font.
    std::optional<NumberGlyphs> numberGlyphs_;
    qreal textAscent_ = 0.0;  // of the font on the raster, while painter_ is active
    mutable int wholeRatio_ = 1;  // the device pixel ratio when it is whole, else 0
    bool repaintPending_ = false;
};

}  // namespace balvento
