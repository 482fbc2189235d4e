#include "gui/screens/form2.h"

#include <array>
#include <cstddef>

#include <QFont>
#include <QLabel>
#include <QPushButton>

#include "gui/accessibility/accessible_texts.h"
#include "gui/layout/twips.h"
#include "gui/layout/window_frame.h"
#include "gui/widgets/command_button.h"
#include "gui/widgets/emblem_view.h"

namespace balvento {
namespace {

// The texts in a face and size of their own, in points at a layout scale of 1.
struct TitleText {
    const char* name;
    const char* text;
    QRect place;
    qreal points;
};

const std::array<TitleText, 3> kTitleTexts{{
    {"Label2", "Corvanel", {1680, 2760, 5415, 1455}, 18.0},
    {"Label1", " Balvento", {1560, 4560, 5655, 855}, 18.0},
    {"Label3", "Tesmorel", {2520, 5760, 4095, 495}, 15.75},
}};

// The two buttons' places.
constexpr QRect kContinuePlace(840, 6600, 2895, 615);
constexpr QRect kExitPlace(5160, 6600, 2895, 615);

}  // namespace

Form2::Form2() : Screen(QStringLiteral("Form2"), QSize(9030, 7785), Border::Resizable)
{
    // The emblem's box is its natural size of 162 x 142 pixels.
    const QRect emblem(3120, 240, EmblemView::kNaturalSize.width() * kTwipsPerPixel,
                       EmblemView::kNaturalSize.height() * kTwipsPerPixel);
    place(new EmblemView(QStringLiteral("Image1"), rectFromTwips(emblem, 1.0), this), emblem);
    for (std::size_t i = 0; i < kTitleTexts.size(); ++i) {
        const TitleText& title = kTitleTexts.at(i);
        auto* label = new QLabel(QString::fromUtf8(title.text), this);
        label->setObjectName(QString::fromUtf8(title.name));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        place(label, title.place);
        titles_.at(i) = label;
    }

    command1_ =
        new CommandButton(QStringLiteral("Command1"), tr("Continuar"), rectFromTwips(kContinuePlace, 1.0), this);
    place(command1_, kContinuePlace);
    setDefaultButton(command1_);
    connect(command1_, &QPushButton::clicked, this, &Form2::continueRequested);

    auto* command2 = new CommandButton(QStringLiteral("Command2"), tr("Salir"), rectFromTwips(kExitPlace, 1.0), this);
    place(command2, kExitPlace);
    connect(command2, &QPushButton::clicked, this, &Form2::exitRequested);

    // The focus starts here; a window not shown yet keeps it for when it
    // first becomes active.
    command1_->setFocus();
    describeTitleScreen(*this);
    rescale();
}

void Form2::scaleChanged(double scale)
{
    // "Arial" at its own size, times the scale like every box.
    for (std::size_t i = 0; i < kTitleTexts.size(); ++i) {
        QFont face(QStringLiteral("Arial"));
        face.setPointSizeF(kTitleTexts.at(i).points * scale);
        titles_.at(i)->setFont(face);
    }
}

}  // namespace balvento
