#include "Platform/Clock/DayChangeNotifier.h"

#include <algorithm>

namespace vorlenk {

DayChangeNotifier::DayChangeNotifier(std::shared_ptr<const Clock> clock, QObject* parent)
    : QObject(parent), clock_(std::move(clock)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::VeryCoarseTimer);
    connect(&timer_, &QTimer::timeout, this, &DayChangeNotifier::notifyDayChanged);
}

void DayChangeNotifier::start() {
    started_ = true;
    arm();
}

void DayChangeNotifier::stop() {
    started_ = false;
    timer_.stop();
}

void DayChangeNotifier::notifyDayChanged() {
    // Not the timer's state: a single-shot timer is no longer active when its own timeout calls here.
    if (started_)
        arm();
    emit dayChanged();
}

void DayChangeNotifier::arm() {
    const QDateTime now = clock_->now();
    const QDateTime local = now.toTimeZone(clock_->timeZone());
    const QDateTime midnight = QDateTime(local.date().addDays(1), QTime(0, 0), clock_->timeZone());
    // A second late, so the new day has surely begun when the signal arrives; QTimer takes an int.
    const qint64 wait = std::clamp<qint64>(now.msecsTo(midnight) + 1000, 1000, 24 * 3600 * 1000);
    timer_.start(int(wait));
}

} // namespace vorlenk

#include "moc_DayChangeNotifier.cpp"
