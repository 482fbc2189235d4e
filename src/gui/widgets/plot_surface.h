#pragma once

#include <optional>

#include <QFrame>
#include <QImage>
#include <QSize>

#include "gui/application/twips.h"
#include "plot/plot_canvas.h"
#include "run/plot_account.h"

namespace balvento {

// Picture1, the plot surface. Everything a run draws goes into a raster at
// the screen's device pixel ratio, and the widget paints from that raster
// inside the frame Qt draws: the plot survives being covered, minimised or
// moved, and is lost only when the next run clears it. A surface pixel is a
// device-independent one, so at a device pixel ratio of 2 a point is a 2 x 2
// block and the curves look alike on every screen.
class PlotSurface final : public QFrame, public PlotCanvas {
    Q_OBJECT

public:
    // The 8000 x 5500 twips of the surface, in whole pixels: the border lies
    // outside, so no point the plot can hold is lost under it.
    static constexpr QSize kInterior{pixelsHolding(8000), pixelsHolding(5500)};

    PlotSurface(const QString& name, const QPoint& topLeft, QWidget* parent);

    // What the surface shows, for the screenshots and the tests.
    const QImage& raster() const noexcept { return raster_; }

    // Whether a point drawn in the colour still shows: no later drawing took
    // its pixel.
    bool shows(SurfacePoint at, Rgb colour) const;

    // What the last run that drew put on the surface, in a student's terms;
    // none before the first such run.
    void showAccount(const PlotAccount& account);
    const std::optional<PlotAccount>& account() const noexcept { return account_; }

protected:
    void paintEvent(QPaintEvent* event) override;

    void paintClear() override;
    void paintLine(SurfacePoint from, SurfacePoint to) override;
    void paintPoint(float x, float y, Rgb colour) override;
    void paintText(SurfacePoint at, std::string_view utf8) override;

private:
    // The background of a light desktop theme, for the surface on a dark one.
    static constexpr QRgb kLightBackground = 0xffefefef;

    // A light background and dark numbers whatever the theme, chosen when the
    // surface is made.
    void keepLight();

    // A blank raster at the widget's present device pixel ratio.
    QImage blankRaster() const;

    QImage raster_;
    std::optional<PlotAccount> account_;
};

}  // namespace balvento
