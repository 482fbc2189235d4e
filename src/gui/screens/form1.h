#pragma once

#include <array>
#include <memory>

#include "gui/accessibility/accessible_texts.h"
#include "gui/layout/twips.h"
#include "gui/screens/screen.h"
#include "model/launch_spec.h"
#include "run/run.h"
#include "run/slider_table.h"

class QContextMenuEvent;
class QDragEnterEvent;
class QDropEvent;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;

namespace balvento {

class ActivityCommands;
class LabelReadout;
class ReadoutGroup;
class ParameterSlider;
class PlotSurface;
class ResultCommands;
class ValueLabel;

// The simulation screen: fifteen sliders with their echoes, "Aceptar" and
// "Regresar", the readout block and the plot. A freshly built screen has
// every slider at 0, every label at "0" and an empty plot.
class Form1 final : public Screen {
    Q_OBJECT

public:
    Form1();
    ~Form1() override;

    // The fifteen slider positions at this moment.
    RunInputs runInputs() const;

    const PlotSurface& plot() const noexcept { return *picture1_; }

    // The table of values and the plot's picture (result_commands.h).
    ResultCommands& results() const noexcept { return *results_; }

    // The fifteen slider positions in the order of kSliders, and setting
    // them as the user would, each echo following its slider.
    SliderValues sliderValues() const;
    void setSliderValues(const SliderValues& values);

    // Opening, saving and walking activities (activity_commands.h).
    ActivityCommands& activities() const noexcept { return *activities_; }
    // The context menu (simulation_menu.h).
    QMenu& contextMenu() const noexcept { return *menu_; }

signals:
    // "Regresar": back to the title screen, keeping everything.
    void returnRequested();

protected:
    // Esc goes back as "Regresar" does; Enter runs "Aceptar" from any slider.
    QPushButton* buttonForKey(const QKeyEvent& event) const override;
    // As a run is told (ReadoutGroup).
    void tell(const QString& text, QWidget* about) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A file dropped on the screen is opened as an activity.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scaleChanged(double scale) override;
    QRect unplacedExtent(double scale) const override;

private:
    // "Aceptar": one run on a snapshot of the sliders, on this thread, from
    // start to end.
    RunOutcome runSimulation();

    void buildPanel();
    // The coloured captions in the colours the palette calls for
    // (captionColour()): set when the screen is built and at each change of
    // palette.
    void colourCaptions();
    void buildReadout();
    void buildCommands();
    // Tab walks the sliders in the order of kSliderRows, then the commands,
    // the readout and the plot.
    void orderTabStops();
    // Every number the readout and the echoes can show fits its box whole, in
    // the screen's font; only a font whose digits are unusually wide for its
    // size is made smaller, as far as the widest number needs, and the
    // readout never smaller than the echoes.
    void fitTexts();
    // Where the plot's border has its top-left corner at a scale.
    static QPoint plotCorner(double scale);

    std::array<ParameterSlider*, 15> sliders_{};  // in the order of kSliders
    QPushButton* command1_ = nullptr;             // "Aceptar", the default button
    QPushButton* command4_ = nullptr;             // "Regresar"
    PlotSurface* picture1_ = nullptr;
    std::unique_ptr<LabelReadout> readout_;
    std::array<ValueLabel*, 15> echoes_{};  // in the order of kSliders
    std::array<QLabel*, 19> captions_{};    // in the order of kCaptionRows
    ReadoutGroup* readoutGroup_ = nullptr;  // the readout, for the Tab key and screen readers
    PlotDetailCursor plotCursor_;           // where the arrow keys are in the plot's details
    ResultCommands* results_ = nullptr;
    ActivityCommands* activities_ = nullptr;
    QMenu* menu_ = nullptr;
};

}  // namespace balvento
