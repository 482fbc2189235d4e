#pragma once

#include <array>

#include <QString>
#include <QWidget>
#include <QtGlobal>

#include "run/run.h"

class QPaintEvent;

namespace balvento {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
class ResultNotice;
#endif
class ResultStatus;
class ValueLabel;

// The readout block as one stop of the Tab key, after "Regresar": a screen
// reader reads its eight values as the group's name. It lies over the block,
// draws nothing but the focus frame and lets the mouse through to the labels
// and their tooltips.
class ReadoutGroup final : public QWidget {
    Q_OBJECT

public:
    // The value labels in the order of ReadoutLabel.
    ReadoutGroup(const std::array<ValueLabel*, 8>& values, const QRect& place, QWidget* parent);

    // The block in words, as the labels show it now, or that it holds no
    // result yet.
    QString summary() const;

    // What a press of "Aceptar" did, told without the focus moving: the new
    // values, or why nothing or only the axes were drawn. Readers of the
    // group's name learn when it changed.
    void tell(const RunOutcome& outcome);
    // Any other sentence about the screen, told the same way and kept as
    // the status bar's name: which activity and step the sliders show.
    void say(const QString& sentence);

    // What the last press told; empty before the first.
    const QString& told() const noexcept { return told_; }

    // Tells a screen reader something the way a run is told, without the
    // status bar taking it up: the plot's details on demand, a control's
    // explanation. From the control it is about: Orca 48 drops a second
    // announcement within 0.1 s unless it comes from the focused control.
    void mention(const QString& text, QWidget* about);

signals:
    // Everything told to a screen reader, runs and details alike.
    void spoken(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QString, 8> captions() const;
    void announce(const QString& text, QWidget* source);

    std::array<ValueLabel*, 8> values_;
    QString told_;
    ResultStatus* status_;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    ResultNotice* notice_;
#endif
};

// A status bar of no size, named by what the last press of "Aceptar" told:
// Orca's status bar command says it again. Before Qt 6.8 it holds the notice.
class ResultStatus final : public QWidget {
    Q_OBJECT

public:
    explicit ResultStatus(QWidget* parent);
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Before Qt 6.8 there is no announcement for screen readers (Qt 6.4 on
// Debian 12, with Orca 43), so what a run tells is a
// notification: a widget without size that shows for a moment and hides
// again, since Orca reads a notification out when it shows. It stays hidden
// otherwise, so showing the screen again does not tell an old result twice.
// It sits in a status bar of no size (ResultStatus): Orca 43 says
// "notificación" before any other notification's words. Built with Qt 6.8 or
// later the class does not exist; it goes once no supported release has an
// older Qt.
class ResultNotice final : public QWidget {
    Q_OBJECT

public:
    explicit ResultNotice(QWidget* parent);

    const QString& text() const noexcept { return text_; }
    void tell(const QString& text);

private:
    QString text_;
};
#endif

}  // namespace balvento
