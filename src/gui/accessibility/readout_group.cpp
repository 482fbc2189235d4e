#include "gui/accessibility/readout_group.h"

#include <cstddef>

#include <QAccessible>

#include "gui/accessibility/accessible_texts.h"
#include "gui/widgets/focus_frame.h"
#include "gui/widgets/value_label.h"

namespace balvento {
namespace {

// A change of an accessible name that only the interface knows: a screen
// reader that kept the old name reads it again.
void announceNameChange(QWidget* widget)
{
    QAccessibleEvent renamed(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

constexpr int kAway = 20000;

}  // namespace

ReadoutGroup::ReadoutGroup(const std::array<ValueLabel*, 8>& values, const QRect& place, QWidget* parent)
    : QWidget(parent), values_(values), status_(new ResultStatus(this))
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
      ,
      notice_(new ResultNotice(status_))
#endif
{
    setObjectName(QStringLiteral("readoutGroup"));
    setGeometry(place);
    // Reached with Tab only: the mouse reads the labels underneath.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

std::array<QString, 8> ReadoutGroup::captions() const
{
    std::array<QString, 8> captions;
    for (std::size_t i = 0; i < values_.size(); ++i) captions.at(i) = values_.at(i)->text();
    return captions;
}

QString ReadoutGroup::summary() const
{
    return readoutSummary(captions(), values_.front()->wasWritten());
}

void ReadoutGroup::tell(const RunOutcome& outcome)
{
    if (outcome.result == RunResult::Drawn) announceNameChange(this);
    say(runSentence(outcome, captions()));
}

void ReadoutGroup::say(const QString& sentence)
{
    told_ = sentence;
    announceNameChange(status_);
    announce(sentence, this);
}

void ReadoutGroup::mention(const QString& text, QWidget* about)
{
    announce(text, about);
}

void ReadoutGroup::announce(const QString& text, QWidget* source)
{
    emit spoken(text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(source, text);
    QAccessible::updateAccessibility(&announcement);
#else
    static_cast<void>(source);
    notice_->tell(text);
#endif
}

ResultStatus::ResultStatus(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("resultStatus"));
    // Far above and left of the window: Orca's review of the window passes
    // over what lies outside the screen, and a status bar that holds the
    // notice would read "barra de estado" there.
    setGeometry(-kAway, -kAway, 0, 0);
}

void ReadoutGroup::paintEvent(QPaintEvent* /*event*/)
{
    // A keyboard user must see that the block has the focus.
    paintFocusFrame(*this);
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
ResultNotice::ResultNotice(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("resultNotice"));
    setGeometry(0, 0, 0, 0);
    hide();
}

void ResultNotice::tell(const QString& text)
{
    text_ = text;
    announceNameChange(this);
    show();
    hide();
}
#endif

}  // namespace balvento
