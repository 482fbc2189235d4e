#include "gui/screens/form2.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

#include "gui/accessibility/accessible_texts.h"
#include "gui/application/twips.h"
#include "gui/application/window_frame.h"
#include "gui/widgets/command_button.h"
#include "gui/widgets/emblem_view.h"

namespace balvento {
namespace {

QLabel* titleLabel(const QString& name, const QString& text, const QRect& place, qreal pointSize, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    QFont face(QStringLiteral("Arial"));
    face.setPointSizeF(pointSize);
    label->setFont(face);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

}  // namespace

Form2::Form2() : Screen(QStringLiteral("Form2"))
{
    new EmblemView(QStringLiteral("Image1"),
                   QRect(QPoint(pixelsFromTwips(3120), pixelsFromTwips(240)), EmblemView::kNaturalSize), this);
    titleLabel(QStringLiteral("Label2"), QStringLiteral("Corvanel"), rectFromTwips(1680, 2760, 5415, 1455), 18.0, this);
    titleLabel(QStringLiteral("Label1"), QStringLiteral(" Balvento"), rectFromTwips(1560, 4560, 5655, 855), 18.0, this);
    titleLabel(QStringLiteral("Label3"), QStringLiteral("Tesmorel"), rectFromTwips(2520, 5760, 4095, 495), 15.75, this);

    command1_ = new CommandButton(QStringLiteral("Command1"), QStringLiteral("Continuar"),
                                  rectFromTwips(840, 6600, 2895, 615), this);
    setDefaultButton(command1_);
    connect(command1_, &QPushButton::clicked, this, &Form2::continueRequested);

    auto* command2 = new CommandButton(QStringLiteral("Command2"), QStringLiteral("Salir"),
                                       rectFromTwips(5160, 6600, 2895, 615), this);
    connect(command2, &QPushButton::clicked, this, &Form2::exitRequested);

    // The focus starts here; a window not shown yet keeps it for when it
    // first becomes active.
    command1_->setFocus();
    describeTitleScreen(*this);

    resize(clientSizeFor(kOuterSize, *this));
}

}  // namespace balvento
