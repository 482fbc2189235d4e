#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include <QFont>
#include <QFrame>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include "gui/layout/twips.h"
#include "plot/plot_canvas.h"
#include "run/plot_account.h"

namespace balvento {

// Picture1, the plot surface. Everything a run draws goes into a raster at
// the screen's device pixel ratio, and the widget paints from that raster
// inside the frame Qt draws: the plot survives being covered, minimised or
// moved, and is lost only when the next run clears it. A surface pixel is a
// device-independent one, so at a device pixel ratio of 2 a point is a 2 x 2
// block and the curves look alike on every screen; at a fractional ratio a
// point and a line are as thick as at the ratio rounded up, everywhere. The surface also keeps
// what it was asked to draw since the last clear, and draws it again when the
// raster no longer fits: on a screen of another pixel ratio, in another
// palette or font, the plot shown stays sharp and in the surface's colours.
class PlotSurface final : public QFrame, public PlotCanvas {
    Q_OBJECT

public:
    // The 8000 x 5500 twips of the surface, in whole pixels at a layout
    // scale of 1: the border lies outside, so no point the plot can hold is
    // lost under it.
    static constexpr QSize kInterior{pixelsHolding(8000), pixelsHolding(5500)};

    PlotSurface(const QString& name, const QPoint& topLeft, QWidget* parent);

    // The surface at a layout scale, its border's top-left corner at a place
    // in the window: 15 / scale twips to the pixel. What it shows is drawn
    // again at the new scale.
    void setScale(double scale, const QPoint& topLeft);
    // Where the surface, border included, lies at a scale and a place.
    QRect extentAt(double scale, const QPoint& topLeft) const;

    QSize interior() const noexcept { return interior_; }
    double twipsPerPixel() const noexcept { return twipsPerPixel_; }

    // What the surface shows, for the screenshots and the tests: a blank
    // raster until something is drawn. Whoever keeps a copy shares its
    // pixels: the next point takes them anew.
    const QImage& raster() const;

    // A scale number as the surface set it: its text, the font it was drawn
    // in, the origin of its baseline and the box its ink lies in, in surface
    // pixels.
    struct PlacedNumber {
        QString text;
        QFont font;
        QPointF origin;
        QRectF ink;
    };
    // The scale numbers drawn since the last clear, in the order drawn.
    const std::vector<PlacedNumber>& numbers() const noexcept { return numbers_; }

    // The plot as a picture: everything kept since the last clear drawn
    // again on a blank raster at a device pixel ratio, in the surface's light
    // colours and font; the raster shown is left as it is.
    QImage pictureAt(qreal ratio);

    // Whether a point drawn in the colour still shows: no later drawing took
    // its pixel.
    bool shows(SurfacePoint at, Rgb colour) const;

    // What the last run that drew put on the surface, in a student's terms;
    // none before the first such run.
    void showAccount(const PlotAccount& account);
    const std::optional<PlotAccount>& account() const noexcept { return account_; }

signals:
    // An arrow key on the focused plot: Up and Down a line of its details
    // (-1, +1), Left and Right a sentence along one.
    void detailsStepped(int lines, int sentences);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

    void paintClear() override;
    void paintLine(SurfacePoint from, SurfacePoint to) override;
    void paintPoint(float x, float y, Rgb colour) override;
    void paintPoints(std::span<const TracePoint> points) override;
    void paintText(SurfacePoint at, std::string_view utf8) override;
    void paintScaleNumber(SurfacePoint at, std::string_view utf8, const ScaleNumberPlace& place) override;

private:
    // The background of a light desktop theme, for the surface on a dark one.
    static constexpr QRgb kLightBackground = 0xffefefef;

    // A line, or a text when text is not empty (a scale number when it has
    // its place), and how many of the points came before it.
    struct Stroke {
        SurfacePoint from;
        SurfacePoint to;
        QString text;
        std::size_t dotsBefore;
        std::optional<ScaleNumberPlace> place;
    };

    // A light background and dark numbers whatever the theme: the desktop's
    // colours when they are light, otherwise those of a light theme. Chosen
    // when the surface is made and again at each change of palette.
    void lightenPaletteIfDark();

    // The device pixels of a raster that holds the interior at a ratio.
    QSize rasterSize(qreal ratio) const;

    // Whether the raster is the one the widget's present device pixel ratio
    // calls for.
    bool rasterFits() const;

    // A blank raster at a device pixel ratio.
    QImage blankRaster(qreal ratio) const;
    // What a blank raster is filled with, and a blank surface painted with:
    // the palette's window colour, opaque.
    QColor background() const;
    // The raster made blank if there is none yet, before a drawing call.
    void makeRasterIfNone() const;

    // The repaint of what the raster shows, after a drawing call.
    void updateInterior();

    // Everything since the last clear drawn again on a blank raster at the
    // present pixel ratio, palette and font; the caller asks for the repaint
    // unless it is painting.
    void redraw();
    // Everything since the last clear drawn on the raster as it is.
    void drawKept();

    void drawLineOnRaster(SurfacePoint from, SurfacePoint to);
    void drawDotsOnRaster(std::span<const TracePoint> dots);
    // A point's device pixels at a ratio other than 1.
    void drawDotAtRatio(int column, int row, QRgb pixel);
    void drawTextOnRaster(SurfacePoint at, const QString& text);
    void drawNumberOnRaster(const QString& text, const ScaleNumberPlace& place);
    // Where the six scale numbers of the place's axis go, in one size, clear
    // of the frame's lines, of the numbers already drawn, of each other and
    // of the surface's edge.
    std::vector<PlacedNumber> placeAxis(const ScaleNumberPlace& place) const;

    // The raster's pixels as a run of points writes them, taken at the first
    // point after any other drawing (a painter may detach them) or after
    // the raster was handed out: asking the image at each point costs a
    // tenth of a click.
    struct PointPixels {
        QRgb* first = nullptr;
        qsizetype perLine = 0;
        qreal ratio = 1.0;
        QSize size;  // in device pixels
    };

    // None until the first drawing call (or the first look at it): a blank
    // surface is painted with its background alone, and the raster, 0.77
    // MiB at the reference scale, is made when there is something to keep.
    mutable QImage raster_;
    mutable PointPixels points_;
    std::optional<PlotAccount> account_;
    std::vector<Stroke> strokes_;        // since the last clear, in the order drawn
    std::vector<TracePoint> dots_;       // since the last clear, in the order drawn
    std::vector<PlacedNumber> numbers_;  // on the raster, in the order drawn
    // The places of the numbers of the axis being drawn, vertical and
    // horizontal, decided at its first number.
    std::array<std::vector<PlacedNumber>, 2> axisNumbers_;
    bool paletteLightened_ = false;  // the palette is the surface's own light one
    bool settingPalette_ = false;    // lightenPaletteIfDark() is setting the palette
    QSize interior_ = kInterior;
    double twipsPerPixel_ = kTwipsPerPixel;
};

}  // namespace balvento
