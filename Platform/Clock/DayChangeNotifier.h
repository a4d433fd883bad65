#pragma once

#include "Platform/Clock/Clock.h"

#include <QObject>
#include <QTimer>
#include <memory>

namespace vorlenk {

// Signals the change of the calendar day: at the next local midnight of the clock's time zone, and
// whenever told that the day may have changed (time-zone change, resume from sleep, tests).
// Main thread only: it lives on the thread that made it, its timer fires there, and the read model and
// views connected to dayChanged run there directly.
class DayChangeNotifier : public QObject {
    Q_OBJECT

public:
    explicit DayChangeNotifier(std::shared_ptr<const Clock> clock, QObject* parent = nullptr);

    // Arms the timer for the next midnight after the clock's now.
    void start();
    void stop();
    // Emits dayChanged now and re-arms the timer from the clock's now.
    void notifyDayChanged();

signals:
    void dayChanged();

private:
    void arm();

    std::shared_ptr<const Clock> clock_;
    QTimer timer_;
    bool started_ = false;
};

} // namespace vorlenk
