#include "gui/screens/form1.h"

#include <cstddef>
#include <string>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "gui/accessibility/accessible_texts.h"
#include "gui/widgets/command_button.h"
#include "gui/application/default_button.h"
#include "gui/screens/label_readout.h"
#include "gui/widgets/parameter_slider.h"
#include "gui/widgets/plot_surface.h"
#include "gui/application/twips.h"
#include "gui/widgets/value_label.h"
#include "gui/application/window_frame.h"

namespace balvento {
namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

constexpr ParameterSlider::Range kLaunchTime{0, 30, 1, 5};
constexpr ParameterSlider::Range kPosition{-100, 100, 5, 10};
constexpr ParameterSlider::Range kSpeed{0, 100, 5, 10};
constexpr ParameterSlider::Range kAngle{-90, 90, 1, 5};
constexpr ParameterSlider::Range kMass{0, 100, 1, 5};
constexpr ParameterSlider::Range kResistance{0, 200, 1, 5};

// One slider and its echo label on the same row, places in twips.
struct SliderPlace {
    int number;  // HScroll<number>
    ParameterSlider::Range range;
    int x;
    int y;
    int echo;  // Label<echo>
    int echoX;
    int echoWidth;
};

// In reading order, row by row, which is also the order Tab walks them.
constexpr std::array<SliderPlace, 15> kSliders{{
    {1, kLaunchTime, 600, 600, 13, 1800, 615},
    {3, kPosition, 2640, 600, 14, 3840, 615},
    {5, kPosition, 4680, 600, 15, 5880, 615},
    {7, kSpeed, 6720, 600, 17, 7920, 615},
    {9, kAngle, 8760, 600, 19, 9960, 615},
    {2, kLaunchTime, 600, 1080, 16, 1800, 615},
    {4, kPosition, 2640, 1080, 18, 3840, 615},
    {6, kPosition, 4680, 1080, 20, 5880, 615},
    {8, kSpeed, 6720, 1080, 21, 7920, 615},
    {10, kAngle, 8760, 1080, 22, 9960, 615},
    {11, kMass, 600, 2040, 23, 1800, 615},
    {13, kResistance, 2640, 2040, 24, 3840, 615},
    {15, kResistance, 4680, 2040, 41, 5880, 735},
    {14, kLaunchTime, 6960, 2040, 25, 8160, 615},
    {12, kMass, 600, 2520, 26, 1800, 615},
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
    QColor colour;  // invalid: the desktop's own label colour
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

QString labelName(int number)
{
    return QStringLiteral("Label%1").arg(number);
}

}  // namespace

Form1::Form1()
{
    setObjectName(QStringLiteral("Form1"));
    dressWindow(*this);
    buildPanel();
    buildReadout();
    buildCommands();
    picture1_ = new PlotSurface(QStringLiteral("Picture1"), QPoint(pixelsFromTwips(2520), pixelsFromTwips(2520)), this);
    describeSimulationScreen(*this);

    setFixedSize(clientSizeFor(kOuterSize, *this));
}

Form1::~Form1() = default;

void Form1::buildPanel()
{
    for (const SliderPlace& place : kSliders) {
        auto* slider = new ParameterSlider(QStringLiteral("HScroll%1").arg(place.number), place.range,
                                           rectFromTwips(place.x, place.y, kSliderWidth, kRowHeight), this);
        auto* echo = new ValueLabel(labelName(place.echo), rectFromTwips(place.echoX, place.y, place.echoWidth, kRowHeight),
                                    this);
        slider->echoInto(echo);
        sliders_.at(static_cast<std::size_t>(place.number - 1)) = slider;
    }
    for (const CaptionPlace& place : kCaptions) {
        auto* caption = new QLabel(QString::fromUtf8(place.text), this);
        caption->setObjectName(QString::fromUtf8(place.name));
        caption->setGeometry(rectFromTwips(place.x, place.y, place.width, kRowHeight));
        caption->setAlignment(Qt::AlignCenter);
        if (place.colour.isValid()) {
            QPalette colours = caption->palette();
            colours.setColor(QPalette::WindowText, place.colour);
            caption->setPalette(colours);
        }
    }
}

void Form1::buildReadout()
{
    struct ReadoutPlace {
        int number;
        int x;
        int y;
        int width;
    };
    // In the order of ReadoutLabel.
    constexpr std::array<ReadoutPlace, 8> kPlaces{{
        {27, 720, 3600, 615},
        {28, 720, 4080, 615},
        {29, 720, 4560, 615},
        {30, 720, 5040, 615},
        {35, 1560, 3600, 735},
        {36, 1560, 4080, 735},
        {37, 1560, 4560, 735},
        {38, 1560, 5040, 735},
    }};
    std::array<ValueLabel*, 8> labels{};
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        const ReadoutPlace& place = kPlaces.at(i);
        labels.at(i) = new ValueLabel(labelName(place.number), rectFromTwips(place.x, place.y, place.width, kRowHeight),
                                      this);
    }
    readout_ = std::make_unique<LabelReadout>(labels);
}

void Form1::buildCommands()
{
    command1_ = new CommandButton(QStringLiteral("Command1"), QStringLiteral("Aceptar"),
                                  rectFromTwips(480, 6000, 1455, 375), this);
    // Drawn and announced as the default; Enter reaches it through keyPressEvent().
    command1_->setDefault(true);
    connect(command1_, &QPushButton::clicked, this, [this] { runSimulation(); });

    command4_ = new CommandButton(QStringLiteral("Command4"), QStringLiteral("Regresar"),
                                  rectFromTwips(480, 6960, 1455, 375), this);
    connect(command4_, &QPushButton::clicked, this, &Form1::returnRequested);

    // Tab walks the sliders row by row, left to right, then the two commands.
    QWidget* previous = nullptr;
    for (const SliderPlace& place : kSliders) {
        QWidget* slider = sliders_.at(static_cast<std::size_t>(place.number - 1));
        if (previous != nullptr) setTabOrder(previous, slider);
        previous = slider;
    }
    setTabOrder(previous, command1_);
    setTabOrder(command1_, command4_);
}

RunInputs Form1::runInputs() const
{
    const auto at = [this](int number) { return i16(sliders_.at(static_cast<std::size_t>(number - 1))->value()); };
    RunInputs inputs;
    inputs.first = LaunchSpec{at(1), at(3), at(5), at(7), at(9), at(11), at(13)};
    inputs.second = LaunchSpec{at(2), at(4), at(6), at(8), at(10), at(12), at(15)};
    inputs.t = at(14);
    return inputs;
}

RunResult Form1::runSimulation()
{
    // The user's own decimal separator; the core never groups digits.
    const std::string separator = QLocale().decimalPoint().toStdString();
    return balvento::runSimulation(runInputs(), *picture1_, *readout_, separator);
}

void Form1::closeEvent(QCloseEvent* event)
{
    emit closing();
    event->accept();
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    // Only keys the focused control passed on arrive here: Return and Enter
    // from a slider or "Regresar" ("Aceptar" takes them itself), Esc from any.
    if (isEnterKey(*event)) {
        pressForEnter(*this, *command1_);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        command4_->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace balvento
