#include "gui/screens/form1.h"

#include <cstddef>
#include <string>
#include <vector>

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>

#include "gui/accessibility/accessible_texts.h"
#include "gui/accessibility/readout_group.h"
#include "gui/layout/simulation_controls.h"
#include "gui/layout/twips.h"
#include "gui/layout/window_frame.h"
#include "gui/screens/activity_commands.h"
#include "gui/screens/activity_io.h"
#include "gui/screens/label_readout.h"
#include "gui/screens/result_commands.h"
#include "gui/screens/simulation_menu.h"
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

// A caption's colour as the layout gives it; invalid for the desktop's own.
QColor layoutColourOf(CaptionInk ink)
{
    switch (ink) {
    case CaptionInk::Blue:
        return {0, 0, 255};
    case CaptionInk::Red:
        return {255, 0, 0};
    case CaptionInk::Black:
        return Qt::black;
    case CaptionInk::Desktop:
        break;
    }
    return {};
}

}  // namespace

Form1::Form1() : Screen(QStringLiteral("Form1"), QSize(10830, 8130), Border::Fixed)
{
    buildPanel();
    buildReadout();
    buildCommands();
    picture1_ = new PlotSurface(QStringLiteral("Picture1"), plotCorner(1.0), this);
    // The plot's details, a sentence for each arrow key, told as a run is.
    connect(picture1_, &PlotSurface::detailsStepped, this, [this](int lines, int sentences) {
        readoutGroup_->mention(
            plotCursor_.step(plotDetails(picture1_->account(), QLocale().decimalPoint()), lines, sentences), picture1_);
    });
    results_ = new ResultCommands(*this, *picture1_);
    orderTabStops();
    activities_ = new ActivityCommands(
        *this, {[this] { return sliderValues(); }, [this](const SliderValues& values) { setSliderValues(values); }},
        [this](const QString& sentence) { readoutGroup_->say(sentence); });
    menu_ = new QMenu(this);
    buildSimulationMenu(*menu_, *this, *activities_, *results_);
    setAcceptDrops(true);
    describeSimulationScreen(*this);
    rescale();
}

QPoint Form1::plotCorner(double scale)
{
    return {pixelsFromTwips(kPlotCorner, scale), pixelsFromTwips(kPlotCorner, scale)};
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
    for (const SliderRow& row : kSliderRows) {
        const SliderSpec& spec = *row.slider;
        const QRect at(row.x, row.y, kSliderWidth, kRowHeight);
        auto* slider = new ParameterSlider(QString::fromUtf8(spec.name), spec.range, rectFromTwips(at, 1.0), this);
        Screen::place(slider, at);
        const QRect echoAt(row.echoX, row.y, row.echoWidth, kRowHeight);
        auto* echo = new ValueLabel(QString::fromUtf8(spec.echo), rectFromTwips(echoAt, 1.0), this);
        Screen::place(echo, echoAt);
        slider->echoInto(echo);
        sliders_.at(static_cast<std::size_t>(&spec - kSliders.data())) = slider;
        echoes_.at(static_cast<std::size_t>(&spec - kSliders.data())) = echo;
    }
    for (const CaptionRow& row : kCaptionRows) {
        auto* caption = new QLabel(QString::fromUtf8(row.text), this);
        caption->setObjectName(QString::fromUtf8(row.name));
        Screen::place(caption, QRect(row.x, row.y, row.width, kRowHeight));
        caption->setAlignment(Qt::AlignCenter);
        captions_.at(static_cast<std::size_t>(&row - kCaptionRows.data())) = caption;
    }
    colourCaptions();
}

void Form1::colourCaptions()
{
    for (std::size_t i = 0; i < kCaptionRows.size(); ++i) {
        const QColor colour = layoutColourOf(kCaptionRows.at(i).ink);
        if (!colour.isValid()) continue;
        // Only the text's colour is the caption's own; the rest follows the window.
        QPalette colours;
        colours.setColor(QPalette::WindowText, captionColour(colour, palette()));
        captions_.at(i)->setPalette(colours);
    }
}

void Form1::buildReadout()
{
    std::array<ValueLabel*, 8> labels{};
    for (const ReadoutCell& cell : kReadoutCells) {
        ValueLabel*& label = labels.at(static_cast<std::size_t>(cell.label));
        const QRect at(cell.x, cell.y, cell.width, kRowHeight);
        label = new ValueLabel(QString::fromUtf8(cell.name), rectFromTwips(at, 1.0), this);
        label->standFor(cell.label);
        Screen::place(label, at);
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
    const QRect aceptar(480, 6000, 1455, 375);
    command1_ = new CommandButton(QStringLiteral("Command1"), tr("Aceptar"), rectFromTwips(aceptar, 1.0), this);
    place(command1_, aceptar);
    setDefaultButton(command1_);
    connect(command1_, &QPushButton::clicked, this, [this] { readoutGroup_->tell(runSimulation()); });

    const QRect regresar(480, 6960, 1455, 375);
    command4_ = new CommandButton(QStringLiteral("Command4"), tr("Regresar"), rectFromTwips(regresar, 1.0), this);
    place(command4_, regresar);
    connect(command4_, &QPushButton::clicked, this, &Form1::returnRequested);
}

void Form1::orderTabStops()
{
    // The sliders in the order of their rows, the two commands, then the
    // readout and the plot, to be read again.
    std::vector<QWidget*> stops;
    for (const SliderRow& row : kSliderRows) {
        stops.push_back(sliders_.at(static_cast<std::size_t>(row.slider - kSliders.data())));
    }
    stops.insert(stops.end(), {command1_, command4_, readoutGroup_, picture1_});
    for (std::size_t i = 1; i < stops.size(); ++i) setTabOrder(stops.at(i - 1), stops.at(i));
}

RunInputs Form1::runInputs() const
{
    return runInputsOf(sliderValues());
}

SliderValues Form1::sliderValues() const
{
    SliderValues values{};
    for (std::size_t i = 0; i < kSliders.size(); ++i) values.at(i) = sliders_.at(i)->value();
    return values;
}

void Form1::setSliderValues(const SliderValues& values)
{
    for (std::size_t i = 0; i < kSliders.size(); ++i) sliders_.at(i)->setValue(values.at(i));
}

RunOutcome Form1::runSimulation()
{
    // The user's own decimal separator; the core never groups digits.
    const std::string separator = QLocale().decimalPoint().toStdString();
    PlotListener listener;
    const RunInputs inputs = runInputs();
    const RunOutcome outcome = balvento::runSimulation(inputs, *picture1_, *readout_, separator, &listener);
    if (outcome.result != RunResult::Refused) {
        // What the curves look like now that both are drawn: where the red
        // one covers the blue, the blue does not show.
        picture1_->showAccount(listener.account(
            inputs, outcome.box, [this](SurfacePoint at, Rgb colour) { return picture1_->shows(at, colour); }));
        plotCursor_.reset();
        QAccessibleEvent described(picture1_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
    results_->ran(inputs, outcome);
    return outcome;
}

void Form1::fitTexts()
{
    // The echoes first: the readout is never made smaller than they are.
    std::vector<TextNeed> echoes;
    for (std::size_t i = 0; i < kSliders.size(); ++i) {
        QStringList shapes;
        for (const int end : {kSliders.at(i).range.minimum, kSliders.at(i).range.maximum}) {
            shapes << QString::fromStdString(withDigitsAsD(std::to_string(end)));
        }
        echoes.push_back({echoes_.at(i), shapes});
    }
    const QFont echoFont = fittingFont(font(), echoes);
    for (ValueLabel* label : echoes_) label->setFont(echoFont);

    std::vector<TextNeed> readout;
    const std::string separator = QLocale().decimalPoint().toStdString();
    for (std::size_t i = 0; i < readout_->labels().size(); ++i) {
        const ReadoutRow row = readoutRowOf(static_cast<ReadoutLabel>(i));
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

void Form1::tell(const QString& text, QWidget* about)
{
    readoutGroup_->mention(text, about);
}

QPushButton* Form1::buttonForKey(const QKeyEvent& event) const
{
    // Esc, passed on by any control, goes back as "Regresar" does.
    if (event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier) return command4_;
    return Screen::buttonForKey(event);
}

void Form1::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Mouse) {
#ifdef Q_OS_WASM
        // A page shows the menu a right click opens only from a loop of its
        // own, as a slider's (emscripten's Asyncify).
        menu_->exec(event->globalPos());
#else
        menu_->popup(event->globalPos());
#endif
    } else {
        popUpFromKeyboard(*menu_, *this);
    }
    event->accept();
}

void Form1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedActivityFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event)
{
    const QString path = droppedActivityFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    activities_->openFile(path);
}

}  // namespace balvento
