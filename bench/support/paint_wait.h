#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

// What the benchmarks of the screens wait for: a widget's next paint event.
namespace balvento::bench {

// Counts the paint events one widget receives.
class PaintCounter final : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// Lets the event loop handle what is posted until the widget has been painted
// once more than before; false if it never is.
inline bool awaitPaint(const PaintCounter& counter, int before)
{
    for (int round = 0; round < 1000; ++round) {
        if (counter.count > before) return true;
        QCoreApplication::processEvents();
    }
    return counter.count > before;
}

}  // namespace balvento::bench
