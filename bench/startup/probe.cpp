// Linked only into the start-up benchmark's builds, never into the shipped
// program: reports on standard output, with the system's monotonic clock,
// when the first window has shown its first frame, then, after a person's
// reaction time, makes the move to the next window ("Continuar" where the
// window has it) and reports when that one has shown its first frame, and
// ends the program.
//
//   title <ns>        the first window has handled its first exposure
//   continue <ns>     just before the move to the next window
//   next <ns>         the next window has handled its first exposure
//
// A window handles its first exposure by painting every widget and flushing
// the frame to the display, synchronously; a queued call made while the
// exposure arrives runs right after that.
#include <cstdio>
#include <ctime>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Nobody presses "Continuar" sooner than this after the title screen
// appears; both programs wait the same before the move.
constexpr int kReactionMs = 300;

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void report(const char* what)
{
    std::printf("%s %lld\n", what, monotonicNanoseconds());
    std::fflush(stdout);
}

QWidget* widgetOf(const QWindow* window)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window) return widget;
    }
    return nullptr;
}

class StartupProbe final : public QObject {
public:
    explicit StartupProbe(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose) return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (window == nullptr || !window->isExposed()) return false;
        if (first_ == nullptr) {
            first_ = window;
            QMetaObject::invokeMethod(
                this, [this] { titleShown(); }, Qt::QueuedConnection);
        } else if (window != first_ && !nextSeen_) {
            nextSeen_ = true;
            QMetaObject::invokeMethod(
                this,
                [] {
                    report("next");
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    void titleShown()
    {
        report("title");
        QTimer::singleShot(kReactionMs, this, [this] { moveToNext(); });
    }

    void moveToNext()
    {
        QWidget* shown = widgetOf(first_);
        if (shown == nullptr) {
            QCoreApplication::exit(1);
            return;
        }
        if (auto* next = shown->findChild<QPushButton*>(QStringLiteral("Command1"))) {
            report("continue");
            next->click();
            return;
        }
        // A window without such a command: the least that moving to another
        // window costs, a new empty one of the same size in its place.
        report("continue");
        auto* other = new QWidget;
        other->setAttribute(Qt::WA_DeleteOnClose);
        other->resize(shown->size());
        other->show();
        shown->hide();
    }

    QPointer<QWindow> first_;
    bool nextSeen_ = false;
};

void installProbe()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new StartupProbe(application));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
