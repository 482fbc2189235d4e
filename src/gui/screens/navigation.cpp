#include "gui/screens/navigation.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>

#include "gui/screens/activity_commands.h"
#include "gui/screens/activity_io.h"
#include "gui/screens/form1.h"
#include "gui/screens/form2.h"

namespace balvento {
namespace {

// Shown at its own size everywhere: show() would fill the screen where the
// platform asks for that (the browser's), setVisible() never does.
void reveal(QWidget& window)
{
    window.setVisible(true);
}

void bringForward(QWidget& window)
{
    reveal(window);
    window.raise();
    window.activateWindow();
}

}  // namespace

Navigation::Navigation(EndProgram endProgram) : endProgram_(std::move(endProgram)), form2_(std::make_unique<Form2>())
{
    if (!endProgram_) {
        // exit(), not quit(): quit() would first ask every visible window to
        // close, and ending the program runs no window's closing handler.
        endProgram_ = [](int code) { QCoreApplication::exit(code); };
    }
    connect(form2_.get(), &Form2::continueRequested, this, &Navigation::continueToSimulation);
    connect(form2_.get(), &Form2::exitRequested, this, &Navigation::endProgram);
    connect(form2_.get(), &Form2::closing, this, &Navigation::endProgram);
    form2_->setAcceptDrops(true);
    form2_->installEventFilter(this);
}

bool Navigation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != form2_.get()) return false;
    if (event->type() == QEvent::DragEnter) {
        auto* entered = static_cast<QDragEnterEvent*>(event);
        if (!droppedActivityFile(entered->mimeData()).isEmpty()) entered->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* dropped = static_cast<QDropEvent*>(event);
        const QString path = droppedActivityFile(dropped->mimeData());
        if (path.isEmpty()) return true;
        dropped->acceptProposedAction();
        openActivity([path](ActivityCommands& activities) { activities.openFile(path); });
        return true;
    }
    return false;
}

Navigation::~Navigation()
{
    delete form1_.data();
}

void Navigation::start()
{
    form2_->centreOn(nullptr);
    reveal(*form2_);
}

void Navigation::startWith(const std::function<void(ActivityCommands&)>& open)
{
    // Where "Regresar" will show it.
    form2_->centreOn(nullptr);
    openActivity(open);
}

void Navigation::openActivity(const std::function<void(ActivityCommands&)>& open)
{
    if (ended_) return;
    continueToSimulation();
    open(form1_->activities());
}

void Navigation::continueToSimulation()
{
    if (form1_ == nullptr) {
        form1_ = new Form1;
        connect(form1_, &Form1::returnRequested, this, &Navigation::returnToTitle);
        connect(form1_, &Form1::closing, this, &Navigation::simulationClosing);
        form1_->centreOn(form2_->screen());
    }
    // Show the next window before hiding this one: never a moment with none.
    bringForward(*form1_);
    form2_->hide();
}

void Navigation::returnToTitle()
{
    bringForward(*form2_);
    form1_->hide();
}

void Navigation::simulationClosing()
{
    bringForward(*form2_);
    // Still inside its own close handler: delete it once that has returned.
    form1_->deleteLater();
    form1_ = nullptr;
}

void Navigation::endProgram()
{
    // Straight away: neither window is asked to close, and no hidden window
    // stays behind.
    ended_ = true;
    delete form1_.data();
    form2_->hide();
    endProgram_(0);
}

}  // namespace balvento
