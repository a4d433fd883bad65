#include "VorlenkCore/Sync/SyncPolicy.h"

#include "VorlenkCore/Dates/FirstWeekday.h"

#include <QHashFunctions>
#include <QLocale>
#include <QTimeZone>
#include <algorithm>
#include <cmath>

namespace vorlenk {

namespace {

qint64 milliseconds(double seconds) {
    return qint64(std::llround(seconds * 1000.0));
}

} // namespace

Calendar SyncPolicy::effectiveCalendar() const {
    if (calendar)
        return *calendar;
    return Calendar::gregorian(QTimeZone::systemTimeZone(), FirstWeekday::of(QLocale()));
}

double SyncPolicy::backoffDelay(int failures) const {
    if (failures < 1)
        return 0;
    const int exponent = std::min(failures, 30);
    return std::min(backoffCap, std::ldexp(1.0, exponent));
}

bool SyncPolicy::isDue(int failures, const std::optional<QDateTime>& inflightSince,
                       const QDateTime& now) const {
    if (failures < 1 || !inflightSince)
        return true;
    return inflightSince->addMSecs(milliseconds(backoffDelay(failures))) <= now;
}

bool SyncPolicy::isStuck(const std::optional<QDateTime>& inflightSince, const QDateTime& now) const {
    const QDateTime since = inflightSince.value_or(distantPast());
    return since.addMSecs(milliseconds(inflightTimeout)) < now;
}

size_t qHash(const SyncPolicy& policy, size_t seed) {
    const Calendar calendar = policy.calendar.value_or(Calendar{});
    return qHashMulti(seed, policy.maxFailures, policy.backoffCap, policy.inflightTimeout,
                      policy.reconcileInterval, bool(policy.calendar), calendar.timeZone.id(),
                      calendar.firstWeekday);
}

} // namespace vorlenk
