#include "gui/screens/form1.h"

#include <cstddef>
#include <string>
#include <vector>

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "gui/accessibility/accessible_texts.h"
#include "gui/accessibility/readout_group.h"
#include "gui/application/twips.h"
#include "gui/application/window_frame.h"
#include "gui/screens/label_readout.h"
#include "gui/widgets/command_button.h"
#include "gui/widgets/contrast.h"
#include "gui/widgets/parameter_slider.h"
#include "gui/widgets/plot_surface.h"
#include "gui/widgets/text_fit.h"
#include "gui/widgets/value_label.h"
#include "run/plot_account.h"
#include "run/readout_cells.h"
#include "run/readout_reach.h"
#include "run/slider_table.h"

namespace balvento {
namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// Where a slider and its echo label sit on their row, in twips.
struct SliderPlace {
    const char* slider;
    int x;
    int y;
    int echoX;
    int echoWidth;
};

// In reading order, row by row.
constexpr std::array<SliderPlace, kSliderCount> kSliderPlaces{{
    {"HScroll1", 600, 600, 1800, 615},
    {"HScroll3", 2640, 600, 3840, 615},
    {"HScroll5", 4680, 600, 5880, 615},
    {"HScroll7", 6720, 600, 7920, 615},
    {"HScroll9", 8760, 600, 9960, 615},
    {"HScroll2", 600, 1080, 1800, 615},
    {"HScroll4", 2640, 1080, 3840, 615},
    {"HScroll6", 4680, 1080, 5880, 615},
    {"HScroll8", 6720, 1080, 7920, 615},
    {"HScroll10", 8760, 1080, 9960, 615},
    {"HScroll11", 600, 2040, 1800, 615},
    {"HScroll13", 2640, 2040, 3840, 615},
    {"HScroll15", 4680, 2040, 5880, 735},
    {"HScroll14", 6960, 2040, 8160, 615},
    {"HScroll12", 600, 2520, 1800, 615},
}};

constexpr int kSliderWidth = 975;
constexpr int kRowHeight = 255;

// A caption of the panel or the readout block, places in twips.
struct CaptionPlace {
    const char* name;
    const char* text;
    int x;
    int y;
    int width;
    QColor colour;  // invalid: the desktop's own label colour; see captionColour()
};

const std::array<CaptionPlace, 19> kCaptions{{
    {"captionTo", "to", 960, 120, 375, {}},
    {"captionXo", "Xo", 3000, 120, 375, {}},
    {"captionYo", "Yo", 5040, 120, 375, {}},
    {"captionVo", "Vo", 7080, 120, 375, {}},
    {"captionOo", "Oo", 9000, 120, 375, {}},
    {"rowMarkerFirst", "1", 120, 600, 255, kBlue},
    {"rowMarkerSecond", "2", 120, 1080, 255, kRed},
    {"captionM", "m", 960, 1560, 375, {}},
    {"captionC1", "C1", 3000, 1560, 375, kBlue},
    {"captionC2", "C2", 4920, 1560, 495, kRed},
    {"captionT", "t", 7320, 1560, 375, {}},
    {"rowMarkerFirstLower", "1", 120, 2040, 255, kBlue},
    {"rowMarkerSecondLower", "2", 120, 2520, 255, kRed},
    {"readoutFirst", "1", 840, 3120, 375, kBlue},
    {"readoutSecond", "2", 1680, 3120, 375, kRed},
    {"readoutX", "X", 120, 3600, 375, Qt::black},
    {"readoutY", "Y", 120, 4080, 375, Qt::black},
    {"readoutV", "V", 120, 4560, 375, {}},
    {"readoutO", "O", 120, 5040, 375, {}},
}};

}  // namespace

Form1::Form1() : Screen(QStringLiteral("Form1"), QSize(10830, 8130), Border::Fixed)
{
    buildPanel();
    buildReadout();
    buildCommands();
    picture1_ = new PlotSurface(QStringLiteral("Picture1"), QPoint(pixelsFromTwips(2520), pixelsFromTwips(2520)), this);
    orderTabStops();
    describeSimulationScreen(*this);
    rescale();
}

QPoint Form1::plotCorner(double scale)
{
    return {pixelsFromTwips(2520, scale), pixelsFromTwips(2520, scale)};
}

void Form1::scaleChanged(double scale)
{
    picture1_->setScale(scale, plotCorner(scale));
    fitTexts();
}

QRect Form1::unplacedExtent(double scale) const
{
    return picture1_->extentAt(scale, plotCorner(scale));
}

Form1::~Form1() = default;

void Form1::buildPanel()
{
    for (const SliderPlace& place : kSliderPlaces) {
        const SliderSpec& spec = sliderNamed(place.slider);
        auto* slider = new ParameterSlider(QString::fromUtf8(spec.name), spec.range,
                                           rectFromTwips(place.x, place.y, kSliderWidth, kRowHeight), this);
        Screen::place(slider, QRect(place.x, place.y, kSliderWidth, kRowHeight));
        auto* echo = new ValueLabel(QString::fromUtf8(spec.echo),
                                    rectFromTwips(place.echoX, place.y, place.echoWidth, kRowHeight), this);
        Screen::place(echo, QRect(place.echoX, place.y, place.echoWidth, kRowHeight));
        slider->echoInto(echo);
        sliders_.at(static_cast<std::size_t>(&spec - kSliders.data())) = slider;
        echoes_.at(static_cast<std::size_t>(&spec - kSliders.data())) = echo;
    }
    for (const CaptionPlace& place : kCaptions) {
        auto* caption = new QLabel(QString::fromUtf8(place.text), this);
        caption->setObjectName(QString::fromUtf8(place.name));
        Screen::place(caption, QRect(place.x, place.y, place.width, kRowHeight));
        caption->setAlignment(Qt::AlignCenter);
    }
    colourCaptions();
}

void Form1::colourCaptions()
{
    for (const CaptionPlace& place : kCaptions) {
        if (!place.colour.isValid()) continue;
        auto* caption = findChild<QLabel*>(QString::fromUtf8(place.name), Qt::FindDirectChildrenOnly);
        // Only the text's colour is the caption's own; the rest follows the window.
        QPalette colours;
        colours.setColor(QPalette::WindowText, captionColour(place.colour, palette()));
        caption->setPalette(colours);
    }
}

void Form1::buildReadout()
{
    std::array<ValueLabel*, 8> labels{};
    for (const ReadoutCell& cell : kReadoutCells) {
        ValueLabel*& label = labels.at(static_cast<std::size_t>(cell.label));
        label = new ValueLabel(QString::fromUtf8(cell.name),
                               rectFromTwips(cell.x, cell.y, cell.width, kReadoutBoxHeight), this);
        label->standFor(cell.label);
        Screen::place(label, QRect(cell.x, cell.y, cell.width, kReadoutBoxHeight));
    }
    readout_ = std::make_unique<LabelReadout>(labels);
    // The whole block, captions included, with room for the focus frame
    // above, below and to the right.
    const ReadoutCell& rightmost = kReadoutCells.back();
    const QRect block(120, 3060, rightmost.x + rightmost.width + 60 - 120, 2295);
    readoutGroup_ = new ReadoutGroup(labels, rectFromTwips(block, 1.0), this);
    Screen::place(readoutGroup_, block);
}

void Form1::buildCommands()
{
    command1_ = new CommandButton(QStringLiteral("Command1"), QStringLiteral("Aceptar"),
                                  rectFromTwips(480, 6000, 1455, 375), this);
    place(command1_, QRect(480, 6000, 1455, 375));
    setDefaultButton(command1_);
    connect(command1_, &QPushButton::clicked, this, [this] { readoutGroup_->tell(runSimulation()); });

    command4_ = new CommandButton(QStringLiteral("Command4"), QStringLiteral("Regresar"),
                                  rectFromTwips(480, 6960, 1455, 375), this);
    place(command4_, QRect(480, 6960, 1455, 375));
    connect(command4_, &QPushButton::clicked, this, &Form1::returnRequested);
}

void Form1::orderTabStops()
{
    // The sliders row by row, left to right, the two commands, then the
    // readout and the plot, to be read again.
    QWidget* previous = nullptr;
    for (const char* name : kTabOrder) {
        auto* stop = findChild<QWidget*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
        Q_ASSERT_X(stop != nullptr, "tab order", name);
        if (previous != nullptr && stop != nullptr) setTabOrder(previous, stop);
        previous = stop;
    }
}

RunInputs Form1::runInputs() const
{
    SliderValues values{};
    for (std::size_t i = 0; i < kSliders.size(); ++i) values.at(i) = sliders_.at(i)->value();
    return runInputsOf(values);
}

RunOutcome Form1::runSimulation()
{
    // The user's own decimal separator; the core never groups digits.
    const std::string separator = QLocale().decimalPoint().toStdString();
    PlotListener listener;
    const RunOutcome outcome = balvento::runSimulation(runInputs(), *picture1_, *readout_, separator, &listener);
    if (outcome.result != RunResult::Refused) {
        // What the curves look like now that both are drawn: where the red
        // one covers the blue, the blue does not show.
        picture1_->showAccount(listener.account(
            outcome.box, [this](SurfacePoint at, Rgb colour) { return picture1_->shows(at, colour); }));
        QAccessibleEvent described(picture1_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
    return outcome;
}

void Form1::fitTexts()
{
    // The echoes first: the readout is never made smaller than they are.
    std::vector<TextNeed> echoes;
    for (std::size_t i = 0; i < kSliders.size(); ++i) {
        QStringList shapes;
        for (const int end : {kSliders.at(i).range.minimum, kSliders.at(i).range.maximum}) {
            shapes << QString::fromStdString(shapeOf(std::to_string(end)));
        }
        echoes.push_back({echoes_.at(i), shapes});
    }
    const QFont echoFont = fittingFont(font(), echoes);
    for (ValueLabel* label : echoes_) label->setFont(echoFont);

    std::vector<TextNeed> readout;
    const std::string separator = QLocale().decimalPoint().toStdString();
    for (std::size_t i = 0; i < readout_->labels().size(); ++i) {
        const ReadoutRow row = rowOf(static_cast<ReadoutLabel>(i));
        QStringList shapes;
        for (const std::string& shape : widestShapes(row, separator)) shapes << QString::fromStdString(shape);
        readout.push_back({readout_->labels().at(i), shapes});
    }
    const QFont echoSize = echoFont.resolveMask() == 0 ? font() : echoFont;
    const QFont readoutFont = fittingFont(font(), readout, &echoSize);
    for (ValueLabel* label : readout_->labels()) label->setFont(readoutFont);

    // The plot's last scale number on the horizontal axis, printed 100 twips
    // left of the surface's last 600, is as wide as the widest X: whole inside
    // the surface, as at the reference font, in spite of the pixels' rounding.
    QStringList columns;
    for (const std::string& shape : widestShapes(ReadoutRow::X, separator)) columns << QString::fromStdString(shape);
    picture1_->setFont(fittingInkFont(font(), columns, surfacePixel(7400.0f, picture1_->twipsPerPixel()),
                                      picture1_->interior().width(), picture1_->devicePixelRatioF()));
}

void Form1::changeEvent(QEvent* event)
{
    // A new font comes with a new scale (Screen), which fits the texts again.
    if (event->type() == QEvent::LocaleChange) fitTexts();
    if (event->type() == QEvent::PaletteChange) colourCaptions();
    Screen::changeEvent(event);
}

QPushButton* Form1::buttonForKey(const QKeyEvent& event) const
{
    // Esc, passed on by any control, goes back as "Regresar" does.
    if (event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier) return command4_;
    return Screen::buttonForKey(event);
}

}  // namespace balvento
